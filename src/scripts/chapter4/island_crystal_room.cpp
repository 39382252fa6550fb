// The room of the island's crystal (723) and the place where the allies'
// spell lands everyone (724). Arriving from the corridor, the party meets
// the four allies before the crystal; the antagonist joins them and speaks
// of the crystals and the shards, the ground quakes as a seal breaks, and
// the allies' mage carries everyone away. On the landing the allies talk of
// another world sealed by the crystals, go ahead alone and vanish; the
// airship waits on the world map.
//
// The allies (walkers 3..6) and the crystal vanish while flag 173 is set;
// the antagonist (walker 2) shows once flag 172 is set.
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookAntagonist = 5;
constexpr int16_t LookAlliesLeader = 44;
constexpr int16_t LookAllySecond = 43;
constexpr int16_t LookAllyThird = 9;
constexpr int16_t LookAllyMage = 50;

const Speaker& Leader() { return speakers::kAlliesLeader; }
const Speaker& Second() { return speakers::kAllySecond; }
const Speaker& Third() { return speakers::kAllyThird; }
const Speaker& Mage() { return speakers::kAllyMage; }
const Speaker& Him() { return speakers::kAntagonist; }

void Bottom(ScriptWriter& w, const Speaker& who, std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) w.Add(Says(who, line, OpMessageBottom));
}

// Several walkers turned to one facing, one command each.
void FaceAll(ScriptWriter& w, std::initializer_list<int32_t> slots, int32_t facing) {
  for (const int32_t slot : slots) w.Add(Face(slot, facing));
}

// Several walkers turned in the same frame: all chained but the last.
void FaceTogether(ScriptWriter& w, std::initializer_list<int32_t> slots, int32_t facing) {
  size_t left = slots.size();
  for (const int32_t slot : slots) {
    if (--left > 0) {
      w.Chain(Face(slot, facing));
    } else {
      w.Add(Face(slot, facing));
    }
  }
}

// Walkers stepping together, all chained but the last.
void StepTogether(ScriptWriter& w, int32_t first, int32_t last, int32_t direction) {
  for (int32_t slot = first; slot < last; ++slot) w.Chain(WalkerStep(slot, direction, 1));
  w.Add(WalkerStep(last, direction, 1));
}

// The allies (walkers 3..6) stand still; each vanishes while flag 173 is
// set.
struct Ally {
  int e, x, y, slot;
  int16_t look;
};
void PlaceAllies(ScriptWriter& w, std::initializer_list<Ally> allies, int c) {
  for (const Ally& a : allies) {
    const int16_t trigger = static_cast<int16_t>(1900 + a.slot);
    w.Event(a.e).At(a.x, a.y).Sprite(a.look).Trigger(trigger);
    w.Event(a.e + 1).At(a.x, a.y, 1).Sprite(LookInvisible).Trigger(trigger).Condition(c);
  }
}

// The allies before the crystal; the view pans to it and back.
void TheAlliesAhead(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  FaceAll(w, {3, 4, 5, 6}, FaceLeft);
  StepTogether(w, 3, 6, StepUp);
  StepTogether(w, 4, 6, StepUp);
  w.Add(Face(3, FaceDownAlt));
  Bottom(w, Leader(), {"けっきょく◆来たのか。"});
  FaceAll(w, {4, 5, 6}, FaceDownAlt);
  w.Add(WalkerStep(6, StepDown, 1));
  Bottom(w, Mage(), {std::string(names::kWingedMonster) + "は　もう◆ここには　いないわ。"});
  w.Add(WalkerStep(4, StepDown, 1));
  Bottom(w, Second(), {"それより◆あれを　見て。", "おくに◆なにか　あるわ。"});
  FaceAll(w, {4, 5, 6, 3}, FaceUpAlt);
  w.Add(PanView(0, 128, 0, 4));
  w.Add(Wait(32));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "クリスタルだ……！", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  w.Add(PanView(0, -128, 0, -8));
  w.Add(Wait(16));
  FaceAll(w, {4, 5, 6, 3}, FaceDownAlt);
  w.Add(WalkerStep(3, StepDown, 1));
  Bottom(w, Leader(),
         {"なぜ　" + std::string(names::kWingedMonster) + "は◆ここへ　来たのか。",
          "クリスタルに◆ひかれて　きたのか。", "それとも……。"});
  w.Speech(2, OpMessageBottom, {"ほかの　クリスタルは◆どう　なったの？", "まさか　もう……。"});
}

// The antagonist steps in and speaks of the crystals and the shards.
void TheStranger(ScriptWriter& w) {
  const std::string him = names::kAntagonist;
  w.Add(Wait(16));
  w.Add(Face(2, FaceLeftAlt));
  w.Add(MessageBottom("ふっふっふ……。"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "この　わらいごえは！", OpMessageBottom));
  Bottom(w, Him(), {"ひさしぶりだな。"});
  w.Chain(Music(38));
  w.Add(SetFlag(flags::kAntagonistAtIsland));
  FaceTogether(w, {0, 3, 4, 5, 6}, FaceRightAlt);
  w.Add(Says(Member(1), him + "！", OpMessageBottom));
  w.Add(WalkerStep(3, StepDown, 1));
  w.Add(WalkerStep(3, StepRight, 1));
  w.Add(MemberAsLeader(0));
  Bottom(w, Leader(), {"きさまが◆" + him + "か。"});
  w.Add(WalkerStep(2, StepLeft, 1));
  Bottom(w, Him(), {"これは　これは◆おそろいで。"});
  w.Add(WalkerStep(4, StepDown, 1));
  w.Add(WalkerStep(4, StepRight, 1));
  Bottom(w, Second(), {"なにを◆しに　来たの！"});
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(WalkerStep(2, StepRight, 1));
  w.Add(Face(2, FaceLeftAlt));
  Bottom(w, Him(), {"そう　かまえるな。", "きょうは　たたかいに◆来たのでは　ない。"});
  w.Add(Face(3, FaceDownAlt));
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Leader(), {"しんじられるか。"});
  w.Add(Face(0, FaceRightAlt));
  w.Add(Face(3, FaceRightAlt));
  Bottom(w, Him(),
         {"クリスタルは◆この世界を　ささえる◆はしら。", "そして　なにかを◆ふうじる　かぎでも　ある。",
          "おまえたちの◆もつ　かけら。", "あれも　もとは◆クリスタルの　一部だ。",
          "かけらには◆クリスタルの　力が◆やどって　いる。"});
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Face(2, FaceLeftAlt));
  Bottom(w, Him(), {"かつて　クリスタルは◆もう　ひとつ　あった。"});
  w.Add(Face(2, FaceDownAlt));
  Bottom(w, Him(), {"いまは◆もう　ないがな。"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(1), "どういう　ことだ？", OpMessageBottom));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Face(2, FaceLeftAlt));
  Bottom(w, Him(), {"くだけちったのさ。◆その　かけらと　なってな。"});
  w.Add(WalkerStep(3, StepRight, 1));
  Bottom(w, Leader(), {"なんだと……！"});
}

// The ground quakes; the mage carries everyone away while the allies,
// the crystal and the leader blink out.
void TheQuake(ScriptWriter& w) {
  w.Add(Sound(803));
  w.Add(Shake(999, 999));
  Bottom(w, Him(), {"おっと……◆はじまったか。", "もう　あまり　時間は◆ないようだ。"});
  w.Speech(3, OpMessageBottom, {"じめんが◆ゆれてる！"});
  Bottom(w, Him(), {"ふういんが　ひとつ◆やぶれたのだ。"});
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "ふういん……？", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  Bottom(w, Third(),
         {"このゆれ……◆ただごとでは　ないぞ。", "島が　うきあがって◆おるのじゃ！", "ここも　もたんぞ！"});
  Bottom(w, Him(), {"では　わたしは◆これで　しつれいする。"});
  Bottom(w, Mage(), {"じめんが　くずれる！", "ここに　いたら◆あぶない！"});
  Bottom(w, Leader(), {"ちかくの　島へ◆にげるぞ！"});
  Bottom(w, Mage(), {"みんな　あつまって！", "テレポ！"});
  w.Add(Sound(808));
  w.Add(Wait(2));
  w.ExpectNext(119);
  const int values[] = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1};
  for (size_t k = 0; k < std::size(values); ++k) {
    w.Chain(HideLeaderSprite(values[k] == 1));
    w.Add(SetFlag(flags::kAlliesAway, values[k]));
    if (k + 1 < std::size(values)) w.Add(Wait(2));
  }
  Bottom(w, Him(), {"また　会おう。◆クリスタルに　えらばれし◆者たちよ。"});
  w.Add(Shake(0, 0));
  w.Add(Warp(724, 13, 20, FaceUpAlt));
  w.Last(UnlockInput());
}

void Map723(ScriptWriter& w) {
  w.Exit(1, Warp(725, 17, 14, FaceKeep)).At(17, 33);
  w.ExpectNext(2);
  w.Step(2).At(17, 32);
  TheAlliesAhead(w);
  w.ExpectNext(47);
  TheStranger(w);
  w.ExpectNext(98);
  TheQuake(w);
  w.ExpectNext(152);
  w.Cover(3, 1).At(17, 32);
  // The crystal's three parts, each with a cover of its own.
  w.Event(21).At(20, 23).Sprite(1031).Trigger(TriggerExamine);
  w.Event(22).At(20, 24).Sprite(1056).Trigger(TriggerExamine);
  w.Event(23).At(20, 25).Sprite(1081).Trigger(TriggerExamine);
  w.Event(26).At(20, 23, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(2);
  w.Event(24).At(20, 24, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(2);
  w.Event(25).At(20, 25, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(2);
  PlaceAllies(w,
              {{31, 16, 30, 3, LookAlliesLeader},
               {33, 15, 29, 4, LookAllySecond},
               {35, 14, 30, 5, LookAllyThird},
               {37, 17, 31, 6, LookAllyMage}},
              2);
  // The antagonist: not drawn until he steps in.
  w.Event(39).At(19, 31).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 2));
  w.Event(40).At(19, 31, 1).Sprite(LookAntagonist).Trigger(WalkerTrigger(9, 2)).Condition(1);
  w.Condition(1, IfFlagSet(flags::kAntagonistAtIsland));
  w.Condition(2, IfFlagSet(flags::kAlliesAway));
}

// The allies show again, talk of another world and go ahead alone.
void TheLanding(ScriptWriter& w) {
  w.Add(ClearFlag(flags::kAlliesAway));
  w.Chain(LockInput());
  w.Add(MemberAsLeader(1));
  // The allies face down and the leader up, in one frame.
  for (const int32_t slot : {3, 4, 5, 6}) w.Chain(Face(slot, FaceDownAlt));
  w.ExpectNext(8);
  w.Add(Face(0, FaceUpAlt));
  w.Add(Wait(20));
  w.Chain(Music(32));
  w.Add(WalkerStep(3, StepDown, 1));
  Bottom(w, Leader(), {"ここは……　どこだ？"});
  w.Add(PlaceKnown(51));
  w.Speech(1, OpMessageBottom,
           {std::string(names::kAntagonist) + "は　なにを◆知って　いるんだ。", "あいつの　ねらいは◆いったい……。"});
  w.Add(WalkerStep(5, StepRight, 1));
  w.Add(Face(5, FaceDownAlt));
  Bottom(w, Third(), {"みな◆ちょっと　きいて　くれんか。"});
  FaceTogether(w, {0, 3, 4, 6}, FaceLeftAlt);
  Bottom(w, Third(), {"もう　ひとつの◆世界の　話を◆知っとるか？"});
  w.Add(Says(Member(1), "もう　ひとつの……？", OpMessageBottom));
  w.Add(Face(5, FaceDownAlt));
  Bottom(
      w, Third(),
      {"むかし◆この世界とは　べつの◆世界が　あったと　いう。",
       "その世界は◆クリスタルの　力で◆ふうじられたのじゃ。", "ふういんが　とければ◆その世界が　もどって　くる。"});
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(3), "ふういんが◆もう　ひとつ……。", OpMessageBottom));
  FaceTogether(w, {3, 4, 5, 6}, FaceDownAlt);
  w.Add(WalkerStep(3, StepDown, 1));
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Leader(), {"クリスタルと◆ふういん……　つながって◆いるのかも　しれん。"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(
      Says(Member(1), "もう　いちど◆" + std::string(names::kAntagonist) + "に　会わなくちゃ。", OpMessageBottom));
  w.Add(Says(Member(1), "たしかめないと◆いけない。", OpMessageBottom));
  w.Speech(4, OpMessageBottom, {"こんどは　いばしょも◆わかってるものね。"});
  w.Add(WalkerStep(3, StepDown, 1));
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Leader(),
         {"この　さきは　もっと◆きけんだ。", "おまえたちを　まきこむ◆わけには　いかない。",
          "ひきかえすなら◆いまだぞ。"});
  w.Speech(2, OpMessageBottom, {"ひきかえしたり◆しないわ。"});
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(4), "わたしたちも◆行くわ。", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Leader(),
         {"……わかった。", "おれたちは◆ひと足　さきに　行く。",
          "また　会おう。◆" + std::string(names::kWingedMonster) + "の◆さいごの　ときにな。"});
  w.Add(WalkerStep(6, StepDown, 1));
  Bottom(w, Mage(), {"テレポ！"});
  w.Add(Sound(808));
  w.ExpectNext(64);
  for (const int v : {1, 0, 1, 0, 1, 0, 0, 1, 0, 1}) {
    w.Add(Wait(2));
    w.Add(SetFlag(flags::kAlliesAway, v));
  }
  w.Speech(3, OpMessageBottom, {"行って◆しまったか。"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(1), "ぼくたちも　行こう。", OpMessageBottom));
  w.Add(Says(Member(1), "飛空艇が　まってる。", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  w.Add(ParkAirshipAt123());
  w.Add(Warp(123, 40, 24, FaceDownAlt));
  w.Last(UnlockInput());
}

void Map724(ScriptWriter& w) {
  w.Step(1).At(13, 20);
  TheLanding(w);
  w.ExpectNext(94);
  PlaceAllies(w,
              {{31, 13, 17, 3, LookAlliesLeader},
               {33, 12, 16, 4, LookAllySecond},
               {35, 10, 18, 5, LookAllyThird},
               {37, 15, 17, 6, LookAllyMage}},
              2);
  w.Condition(2, IfFlagSet(flags::kAlliesAway));
}

constexpr MapBlock kBlocks[] = {{723, Map723}, {724, Map724}};

}  // namespace

std::span<const MapBlock> IslandCrystalRoomBlocks() { return kBlocks; }

}  // namespace qrzt
