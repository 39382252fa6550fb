// The pedestal at the far end of the rift's wilds (1408), the place the
// elder calls the closest to the party's world. Walking north the party is
// ambushed on (11, 12) by six assassins who appear two by two (flags 2018,
// 2019 and 2020 show each pair; 2029 marks the ambush done). On (11, 9) two
// old companions who strayed into the rift arrive fighting monsters (flag
// 2021 shows them); after the battle fought together they hand back the
// stone that powered the party's airship (key item 6), which pulls the
// party out of the rift to map 661.
//
// Every figure stands on a tile of two events: an invisible walker event
// under a visible one whose condition is its flag, so setting the flag
// shows the figure and clearing it hides it again.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int32_t kAmbushWalker = 10;
constexpr int32_t kWalkerA = 7;
constexpr int32_t kWalkerB = 8;

const Speaker& Assassin() {
  static const Speaker assassin{"刺客"};
  return assassin;
}
const Speaker& CompanionA() {
  static const Speaker a{names::kRiftCompanionA};
  return a;
}
const Speaker& CompanionB() {
  static const Speaker b{names::kRiftCompanionB};
  return b;
}

// A figure: its invisible walker event, and the look over it while its
// condition holds.
void Figure(ScriptWriter& w, int e, int x, int y, int slot, int16_t look, int c) {
  w.Event(e).At(x, y, 0).Sprite(LookInvisible).Trigger(1900 + slot);
  w.Event(e + 1).At(x, y, 1).Sprite(look).Trigger(1900 + slot).Condition(c);
}

// A pair of assassins looking round four times; after the second time one
// of them speaks.
void LookRound(ScriptWriter& w, int a, int b, std::string_view line) {
  constexpr int32_t kTurns[4][2] = {{FaceLeftAlt, FaceRightAlt},
                                    {FaceUpAlt, FaceUpAlt},
                                    {FaceRightAlt, FaceLeftAlt},
                                    {FaceDownAlt, FaceDownAlt}};
  for (int i = 0; i <= 3; ++i) {
    for (const auto& [fa, fb] : kTurns) {
      w.Add(Face(a, fa));
      w.Chain(Face(b, fb));
      w.Add(Wait(2));
    }
    if (i == 1) w.Add(Says(Assassin(), line));
  }
}

// All six turning together, four times.
void AllLookRound(ScriptWriter& w) {
  constexpr int32_t kWalkers[6] = {5, 6, 1, 2, 3, 4};
  constexpr int32_t kTurns[4][6] = {
      {FaceLeftAlt, FaceRightAlt, FaceLeftAlt, FaceRightAlt, FaceRightAlt, FaceLeftAlt},
      {FaceUpAlt, FaceUpAlt, FaceUpAlt, FaceUpAlt, FaceUpAlt, FaceUpAlt},
      {FaceRightAlt, FaceLeftAlt, FaceRightAlt, FaceLeftAlt, FaceRightAlt, FaceLeftAlt},
      {FaceDownAlt, FaceDownAlt, FaceDownAlt, FaceDownAlt, FaceDownAlt, FaceDownAlt},
  };
  for (int i = 0; i <= 3; ++i) {
    for (const auto& turn : kTurns) {
      w.Add(Face(kWalkers[0], turn[0]));
      for (int k = 1; k < 6; ++k) w.Chain(Face(kWalkers[k], turn[k]));
      w.Add(Wait(2));
    }
    if (i == 1) w.Add(Says(Assassin(), "ここで　きさまらを◆しまつ　してやる！"));
  }
}

void Ambush(ScriptWriter& w) {
  w.Event(11).At(11, 12, 1).Sprite(LookInvisible).Trigger(1900 + kAmbushWalker).Condition(1).Passage(1);
  w.Event(10).At(11, 12, 0).Sprite(LookInvisible).Trigger(1900 + kAmbushWalker).Passage(1).Commands();
  w.Add(LockInput());
  w.Add(SetFlag(flags::kAssassinsAmbushDone));
  w.Add(Face(1, FaceDownAlt));
  for (int walker = 2; walker <= 6; ++walker) w.Chain(Face(walker, FaceDownAlt));
  w.Add(Says(speakers::kStranger, "きたな……◆やつらだ。"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "だれだ！？"));
  w.Add(MemberAsLeader(0));
  w.Add(SetFlag(flags::kSecondMemberOnStage));
  w.ExpectNext(15);
  LookRound(w, 1, 2, "われらが　なにものか◆おしえて　やろう。");
  w.ExpectNext(64);
  w.Add(Says(Assassin(), "われらは　転送の　装置を◆こわした　あの方に◆つかわされた　刺客。"));
  w.Add(SetFlag(flags::kHologramShown));
  LookRound(w, 3, 4, "きさまらが　はざまで◆いきのびて　いた　ときの◆ために　な。");
  w.ExpectNext(115);
  w.Add(Says(Assassin(), "われらも◆きさまらと　ともに◆はざまへ　おくられたのだ。"));
  w.Add(SetFlag(flags::kHologramSceneOver));
  LookRound(w, 5, 6, "まさか　ほんとうに◆いきて　いたとはな。");
  w.ExpectNext(166);
  w.Add(Says(Assassin(), "ごあんしんを。◆かならずや　しとめて◆みせます。"));
  AllLookRound(w);
  w.ExpectNext(280);
  w.Add(Battle(172));
  w.Add(ClearFlag(flags::kSecondMemberOnStage));
  w.Add(ClearFlag(flags::kHologramShown));
  w.Add(ClearFlag(flags::kHologramSceneOver));
  w.Last(UnlockInput());
}

// The companions run up from the south: five steps up together, then each
// to one side of the party's column.
void CompanionsRunUp(ScriptWriter& w) {
  for (int k = 0; k < 5; ++k) {
    w.Add(WalkerStep(kWalkerA, StepUp, 4));
    w.Chain(WalkerStep(kWalkerB, StepUp, 4));
  }
  w.Add(WalkerStep(kWalkerA, StepLeft, 4));
  w.Chain(WalkerStep(kWalkerB, StepUp, 4));
  w.Add(WalkerStep(kWalkerB, StepUp, 4));
  w.Add(WalkerStep(kWalkerB, StepRight, 4));
}

void TheReunion(ScriptWriter& w) {
  const StepOptions in_place{.no_count = true, .keep_facing = true};
  w.Add(Face(kWalkerA, FaceDownAlt));
  w.Add(Says(CompanionA(), "おまえたち！◆こんな　ところで　あうとは！"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "どうして　ふたりが◆ここに？"));
  w.Add(MemberAsLeader(0));
  w.Add(Face(kWalkerB, FaceDownAlt));
  w.Add(Says(CompanionB(), "あなたたちを　おって◆きたのよ。"));
  w.Add(Says(CompanionB(), "かえろうと　転送装置を◆つかったら　この世界に◆まよいこんで　しまって。"));
  w.Add(Face(kWalkerA, FaceUpAlt));
  w.Add(Face(kWalkerB, FaceUpAlt));
  w.Add(Says(CompanionA(), "どうやったら　もとの◆世界に　もどれるんだ？"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "この　台座が　もとの◆世界に　いちばん　ちかいと◆きいて　きたんだ。"));
  w.Add(WalkerStep(kWalkerB, StepUp, 8, in_place));
  w.Add(WalkerStep(kWalkerB, StepDown, 8, in_place));
  w.Add(Says(CompanionB(), "それじゃあ　もどる◆方法は　ないの……？"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "なにか　おこる◆はずなのに◆なにも　おきないな。"));
  w.Add(Face(kWalkerB, FaceDownAlt));
  w.Add(Says(CompanionB(), "どうしたら◆いいの……。"));
  w.Add(Face(kWalkerA, FaceDownAlt));
  w.Add(Says(CompanionA(), "おまえたちに　かえす◆ものが　あったんだがな。"));
  w.Add(Says(CompanionA(), "いまと　なっては◆いみも　ないか……。"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "かえす　もの？"));
  w.Add(Face(kWalkerB, FaceDownAlt));
  w.Add(Face(kWalkerA, FaceDownAlt));
  w.Add(WalkerStep(kWalkerA, StepUp, 1));
  w.Add(Face(kWalkerA, FaceRightAlt));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Face(kWalkerB, FaceUpAlt));
  w.Add(Says(CompanionA(), "この　石だ。"));
  w.Add(Says(CompanionA(), "おまえたちの◆飛空艇を◆うごかして　いた　石さ。"));
}

// The stone pulls the party out: the leader flickers and is gone, and the
// companions are left behind.
void PulledOut(ScriptWriter& w) {
  w.Add(KeyItem(6));
  w.Speech(2, OpMessage, {"これは……◆あの　石！"});
  w.Add(Face(0, FaceDownAlt));
  w.Speech(1, OpMessage, {"石に　ひっぱられる！", "みんな　つかまれ！"});
  w.Add(MemberAsLeader(0));
  w.Add(Sound(188));
  w.ExpectNext(352);
  for (int i = 0; i <= 4; ++i) {
    w.Add(HideLeaderSprite(false));
    w.Add(Wait(3));
    w.Add(HideLeaderSprite(true));
    w.Add(Wait(3));
  }
  w.Add(Wait(20));
  w.Add(WalkerStep(kWalkerB, StepUp, 1));
  w.Add(Face(kWalkerB, FaceLeftAlt));
  w.Add(Says(CompanionB(), "みんな……　どこへ◆いったの？"));
  w.Add(Face(kWalkerA, FaceDownAlt));
  w.Add(Says(CompanionA(), "おれたちは◆どうなるんだ？"));
  w.Add(Face(kWalkerB, FaceDownAlt));
  w.Add(Says(CompanionB(), "もう　あの子たちには◆あえないのかしら……", OpMessageBottom));
  w.Add(Says(CompanionB(), "げんきでね……。", OpMessageBottom));
  w.Add(Wait(50));
  w.ExpectNext(382);
  w.Add(Warp(661, 15, 12, FaceKeep, WarpLateWipe));
  w.Chain(Music(127));
  w.Last(UnlockInput());
}

void Map1408(ScriptWriter& w) {
  w.Exit(1, Warp(1405, 30, 12, FaceKeep)).At(11, 24);
  w.ExpectNext(2);
  Ambush(w);
  Figure(w, 20, 10, 13, 1, 45, 2);
  Figure(w, 22, 12, 13, 2, 46, 2);
  Figure(w, 24, 10, 14, 3, 46, 3);
  Figure(w, 26, 12, 14, 4, 45, 3);
  Figure(w, 28, 10, 15, 5, 45, 4);
  Figure(w, 30, 12, 15, 6, 46, 4);
  w.ExpectNext(285);
  w.Step(12).At(11, 9);
  w.Add(LockInput());
  w.Add(WalkerStep(kAmbushWalker, StepLeft, 16, {.no_count = true, .keep_facing = true}));
  w.Add(Says(speakers::kStranger, "かかって　こい！◆魔物ども！"));
  w.Add(SetFlag(flags::kRiftCompanionsShown));
  CompanionsRunUp(w);
  w.Add(Face(kWalkerA, FaceUpAlt));
  w.Add(Face(kWalkerB, FaceUpAlt));
  w.Add(Face(0, FaceDownAlt));
  w.Add(KeepFieldMusicInBattle(true));
  w.Add(Battle(484));
  w.Add(KeepFieldMusicInBattle(false));
  w.Chain(Music(26));
  w.ExpectNext(310);
  TheReunion(w);
  w.ExpectNext(343);
  PulledOut(w);
  Figure(w, 32, 11, 15, kWalkerA, 51, 5);
  Figure(w, 34, 11, 17, kWalkerB, 52, 5);
  w.Condition(1, IfFlagSet(flags::kAssassinsAmbushDone));
  w.Condition(2, IfFlagSet(flags::kSecondMemberOnStage));
  w.Condition(3, IfFlagSet(flags::kHologramShown));
  w.Condition(4, IfFlagSet(flags::kHologramSceneOver));
  w.Condition(5, IfFlagSet(flags::kRiftCompanionsShown));
}

constexpr MapBlock kBlocks[] = {{1408, Map1408}};

}  // namespace

std::span<const MapBlock> RiftPedestalBlocks() { return kBlocks; }

}  // namespace qrzt
