// The guardians' trial (map 1442), beyond the castle's inner hall: stepping
// onto the middle of the room starts the trial once. An unseen voice greets
// the party, the first guardian flickers into view and fights it alone, the
// other three appear and all four fight together, and the party receives the
// white and the black sealed spell. The trial is the same one that the
// fortress of the sixth chapter holds; once either is passed (the one flag),
// this room's scene no longer starts.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookFirstGuardian = 86;
constexpr int16_t LookGuardian = 1159;
constexpr int32_t kWhiteSeal = 917;
constexpr int32_t kBlackSeal = 935;

const Speaker kVoice = speakers::kStranger;
const Speaker kFirstGuardian{names::kGuardianFirst};
const Speaker kSecondGuardian{names::kGuardianSecond};
const Speaker kThirdGuardian{names::kGuardianThird};

// The leader looks left, right and down, a moment each.
void LookAround(ScriptWriter& w) {
  for (const int facing : {FaceLeftAlt, FaceRightAlt, FaceDownAlt}) {
    w.Add(Face(0, facing));
    w.Add(Wait(5));
  }
}

void TheVoiceAndTheFirstGuardian(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(kVoice, "よくぞ　ここまで◆来た……", OpMessageBottom));
  LookAround(w);
  w.ExpectNext(12);
  Blink(w, flags::kTrialGuardianShown[0], 4, {.wait = 10});
  w.Add(Face(0, FaceUpAlt));
  Blink(w, flags::kTrialGuardianShown[0], 1, {.wait = 10});
  w.ExpectNext(33);
  w.Speech(1, OpMessageBottom, {"だれだ！"});
  w.Chain(PanView(0, 48, 0, 1));
  w.Steps(1, StepDown, 1, 3, {.through = false});
  w.Add(Says(kVoice, "封じられし　魔法を◆もとめる者に　われらは◆試練を　あたえる。"));
  w.Add(Says(kVoice, "おまえたちも　白と黒の◆封印魔法を　もとめるか？"));
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(2), "封印魔法って◆なんだ？"));
  w.Add(Says(kVoice, "白の『" + w.ItemName(kWhiteSeal) + "』と◆黒の『" + w.ItemName(kBlackSeal) +
                         "』。◆ふたつの　究極の　魔法だ。"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "ほしい！　ぜったい◆ほしい！"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "うかつに　言うな。◆相手の　ちからも◆わからないんだぞ。"));
  w.Add(MemberAsLeader(0));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(kVoice, "よかろう。◆ふたつとも　さずけよう。"));
  w.Add(Says(kVoice, "だが　そのまえに……"));
  w.Add(Says(kVoice, "おまえたちが　それに◆ふさわしいか　見せてもらう！"));
  w.ExpectNext(54);
  w.Add(Battle(338));
}

void TheOtherGuardians(ScriptWriter& w) {
  w.Steps(1, StepUp, 8, 3, {.through = false});
  w.Add(Says(kFirstGuardian, "ばかな……◆このおれが　やぶれるとは……"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "さあ　約束だよ！◆魔法を　ちょうだい！"));
  w.Add(Says(kFirstGuardian, "まだだ！◆まだ　みとめるわけには◆いかん！"));
  w.Add(Says(Member(4), "ずるい！"));
  w.Add(Says(kVoice, "もうよい。◆ひとりで　たちむかうなど◆おまえの　わるい　くせだ。"));
  w.ExpectNext(64);
  w.Add(MemberAsLeader(1));
  LookAround(w);
  w.Add(Says(Member(1), "いまの　声は……◆あいつの　声じゃない。"));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "まだ　ほかにも◆いるってことか。"));
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(0));
  w.Add(Says(kFirstGuardian, "すまん……◆つい　先走って　しまった。"));
  w.ExpectNext(77);
  w.Add(WalkerStep(1, StepDown, 1, {.through = false}));
  w.Add(Face(0, FaceLeftAlt));
  const StepOptions aside = {.no_count = true, .keep_facing = true, .through = true};
  w.Steps(1, StepLeft, 1, 4, aside);
  w.Add(WalkerStep(1, StepDown, 1, aside));
  w.ExpectNext(84);
  Blink(w, flags::kTrialGuardianShown[1], 3, {.wait = 3});
  w.Add(Face(0, FaceRightAlt));
  w.Add(Says(kVoice, "われらは　四人で◆ひとつの　守護者。"));
  Blink(w, flags::kTrialGuardianShown[2], 3, {.wait = 3});
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Says(kVoice, "四つの　ちからは◆ひとつと　なる。"));
  Blink(w, flags::kTrialGuardianShown[3], 3, {.wait = 3});
  w.Add(Face(0, FaceRightAlt));
  w.Add(Says(kVoice, "まことの　試練は◆いまから　はじまる！"));
  w.ExpectNext(126);
  w.Add(Battle(339));
}

void TheSpells(ScriptWriter& w) {
  w.Chain(SetFlag(flags::kGuardiansTrialPassed));
  for (const int flag :
       {flags::kTrialGuardianShown[0], flags::kTrialGuardianShown[1], flags::kTrialGuardianShown[2]})
    w.Chain(ClearFlag(flag));
  w.Add(ClearFlag(flags::kTrialGuardianShown[3]));
  w.Add(Face(0, FaceDownAlt));
  w.Chain(PanView(0, -48, 0, -1));
  w.Add(Says(kSecondGuardian, "みごとだ。◆われらの　まけだ。"));
  w.Add(Says(kThirdGuardian,
             "約束どおり◆『" + w.ItemName(kWhiteSeal) + "』と◆『" + w.ItemName(kBlackSeal) + "』を　授ける。"));
  w.Add(Says(kThirdGuardian, "そのちから◆ただしく　つかうのだぞ。"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "やったあ！◆やっと　手に入った！"));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(140);
  w.Fanfare(OpMessage,
            "白の封印魔法「" + w.ItemName(kWhiteSeal) + "」と◆黒の封印魔法「" + w.ItemName(kBlackSeal) +
                "」を◆手に入れた！",
            {Item(kWhiteSeal), Item(kBlackSeal)});
  w.ExpectNext(160);
  w.Last(UnlockInput());
}

void TrialChamber(ScriptWriter& w) {
  for (int k = 0; k < 3; ++k) w.Exit(1 + k, Warp(1438, 17 + k, 3, FaceKeep)).At(12 + k, 26);
  w.Inert(5).At(13, 15, 1).Condition(5);
  w.ExpectNext(4);
  w.Step(4).At(13, 15);
  TheVoiceAndTheFirstGuardian(w);
  TheOtherGuardians(w);
  TheSpells(w);
  for (int k = 0; k < 4; ++k) w.Condition(1 + k, IfFlagSet(flags::kTrialGuardianShown[k]));
  w.Condition(5, IfFlagSet(flags::kGuardiansTrialPassed));
  // Each guardian: invisible until its flag shows it. The last two both name
  // walker slot 3.
  struct Guardian {
    int e, x, y, look;
    int16_t trigger;
  };
  constexpr Guardian kGuardians[] = {{10, 13, 12, LookFirstGuardian, WalkerTrigger(9, 1)},
                                     {12, 17, 13, LookGuardian, WalkerTrigger(9, 2)},
                                     {14, 9, 17, LookGuardian, WalkerTrigger(9, 3)},
                                     {16, 17, 17, LookGuardian, WalkerTrigger(9, 3)}};
  int c = 1;
  for (const Guardian& k : kGuardians) {
    w.Event(k.e).At(k.x, k.y, 0).Sprite(LookInvisible).Trigger(k.trigger);
    w.Event(k.e + 1).At(k.x, k.y, 1).Sprite(k.look).Trigger(k.trigger).Condition(c++);
  }
}

constexpr MapBlock kBlocks[] = {{1442, TrialChamber}};

}  // namespace

std::span<const MapBlock> GuardiansTrialBlocks() { return kBlocks; }

}  // namespace qrzt
