// The caves of the island entered from world sector 123: the passages
// 714..721 with their chests, the room where a plant monster guards a
// fragment (722), and the corridor where a huge flying monster strikes and
// the four allies come to the party's help (725). The crystal room and the
// landing beyond it (723, 724) have a file of their own; 726..728 are left
// empty.
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookSprout = 1061;
constexpr int16_t LookShard = 1012;
constexpr int16_t LookAlliesLeader = 44;
constexpr int16_t LookAllySecond = 43;
constexpr int16_t LookAllyThird = 9;
constexpr int16_t LookAllyMage = 50;

void Map714(ScriptWriter& w) {
  w.Exit(1, Warp(123, 52, 30, FaceKeep)).At(14, 19);
  w.Exit(2, Warp(715, 14, 27, FaceKeep)).At(11, 15);
  w.Blocker(3).At(8, 18).At(17, 18);
}

void Map715(ScriptWriter& w) {
  w.Exit(1, Warp(714, 11, 16, FaceKeep)).At(14, 28);
  w.Exit(2, Warp(716, 11, 16, FaceKeep)).At(27, 4);
  w.Exit(3, Warp(717, 37, 38, FaceKeep)).At(33, 35);
  w.Exit(4, Warp(717, 12, 47, FaceKeep)).At(5, 38);
  w.ExpectNext(5);
  w.Treasure(21, 4, 8, 818, 818, 1);
  w.Treasure(23, 21, 5, 11, 819, 2);
}

void Map716(ScriptWriter& w) {
  w.Exit(1, Warp(715, 27, 5, FaceKeep)).At(11, 17);
  w.Treasure(21, 14, 5, 223, 820, 1);
}

void Map717(ScriptWriter& w) {
  w.Exit(1, Warp(715, 33, 34, FaceKeep)).At(37, 37);
  w.Exit(2, Warp(715, 5, 37, FaceKeep)).At(12, 46);
  w.Exit(3, Warp(718, 19, 23, FaceKeep)).At(31, 32);
  w.Exit(4, Warp(718, 7, 14, FaceKeep)).At(24, 31);
  w.Exit(5, Warp(720, 11, 16, FaceKeep)).At(12, 23);
  w.Exit(6, Warp(719, 12, 19, FaceKeep)).At(16, 17);
  w.Exit(7, Warp(719, 35, 11, FaceKeep)).At(28, 10);
  w.Exit(8, Warp(721, 20, 31, FaceKeep)).At(43, 11);
  w.ExpectNext(9);
  w.Treasure(21, 37, 48, 282, 821, 1);
}

void Map718(ScriptWriter& w) {
  w.Exit(1, Warp(717, 24, 32, FaceKeep)).At(7, 15);
  w.Exit(2, Warp(717, 31, 33, FaceKeep)).At(19, 24);
  w.Exit(3, Warp(719, 29, 36, FaceKeep)).At(11, 5);
}

// Two chests: the first stands on a cell of its own, so that the second,
// written after it, does not take its place.
void Map719(ScriptWriter& w) {
  w.Exit(1, Warp(718, 11, 6, FaceKeep)).At(29, 37);
  w.Exit(2, Warp(717, 16, 18, FaceKeep)).At(12, 20);
  w.Exit(3, Warp(717, 28, 11, FaceKeep)).At(35, 12);
  w.ExpectNext(4);
  w.Treasure(21, 16, 28, 31, 822, 1);
  w.ExpectNext(8);
  w.Treasure(23, 22, 12, 8, 823, 2);
}

void Map720(ScriptWriter& w) {
  w.Exit(1, Warp(717, 12, 24, FaceKeep)).At(11, 17);
  w.SavePoint(47).At(9, 8);  // it chimes as it is walked over
}

void Map721(ScriptWriter& w) {
  w.Exit(1, Warp(717, 43, 12, FaceKeep)).At(20, 32);
  w.Exit(2, Warp(722, 12, 22, FaceKeep)).At(8, 16);
  w.Treasure(23, 21, 7, 868, 824, 2);
}

// The sprout is a monster; beaten, it leaves a fragment that grants a job,
// and the room stays empty afterwards.
void Map722(ScriptWriter& w) {
  w.Exit(1, Warp(721, 8, 17, FaceKeep)).At(12, 23);
  w.Exit(2, Warp(725, 17, 32, FaceKeep)).At(12, 7);
  w.ExpectNext(3);
  w.Event(3).At(12, 12).Sprite(LookSprout).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Speech(1, OpMessageBottom, {"こんな　ところに◆芽が　出てる。", "日も◆あたらないのに……。"});
  w.Speech(2, OpMessageBottom, {"あぶない！◆おそって　くるわ！"});
  w.Add(Battle(128));
  w.Add(SetFlag(flags::kShardOnStage));
  w.Speech(3, OpMessageBottom, {"見て！◆魔物が　なにか　もってる。"});
  w.Speech(4, OpMessageBottom,
           {"クリスタルの◆かけら……。", "かけらの　力で◆魔物に　なった◆植物だったのね。",
            std::string(names::kCrystalBeasts) + "と◆おなじ　しくみだわ。"});
  w.Speech(1, OpMessageBottom, {"あいつが◆ちかくに　いるのか。"});
  w.Speech(2, OpMessageBottom, {"かけらは◆もって　いきましょう。"});
  w.Add(MemberAsLeader(0));
  w.Add(ClearFlag(flags::kShardOnStage));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(27) + "」の◆ジョブを　さずかった！", {GrantJobToAll(27)});
  w.Add(SetFlag(flags::kIslandSproutBeaten));
  w.Last(UnlockInput());
  w.ExpectNext(45);
  w.Event(4).At(12, 12, 1).Sprite(LookShard).Trigger(TriggerExamine).Condition(1);
  w.Event(5).At(12, 12, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  w.Condition(1, IfFlagSet(flags::kShardOnStage));
  w.Condition(2, IfFlagSet(flags::kIslandSproutBeaten));
}

// The four allies step together: one step of walkers 3..6 (the last of
// them ends the frame's group).
void AlliesStep(ScriptWriter& w, int32_t direction, int32_t speed) {
  for (int slot = 3; slot <= 5; ++slot) w.Chain(WalkerStep(slot, direction, speed));
  w.Add(WalkerStep(6, direction, speed));
}

// The flying monster passes over, strikes, and the allies come down the
// corridor to drive it off.
void TheWingedMonster(ScriptWriter& w) {
  const std::string monster = names::kWingedMonster;
  w.Add(LockInput());
  w.Add(ShowOverlay(3, -90, 80, 0, 270, 100, 85));
  w.Add(Sound(166));
  w.Chain(MoveOverlay(384, 0, 16, 0));
  w.Add(Wait(40));
  w.Speech(1, OpMessage, {"いまのは　なんだ！？"});
  w.Speech(2, OpMessage, {monster + "……！◆空を　かける　魔物よ！"});
  w.Add(Music(186));
  w.Add(KeepFieldMusicInBattle(true));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(3, OpMessage, {"来るぞ！"});
  w.Add(MemberAsLeader(0));
  w.Add(Battle(482));
  w.Add(WalkerSprite(0, 1218));
  w.Add(Wait(10));
  w.Speech(1, OpMessage, {"だめだ……◆つよすぎる……。"});
  w.Add(RecoverParty());
  w.Add(MemberAsLeader(0));
  w.Add(Wait(20));
  w.Add(Says(speakers::kStranger, "そこまでだ！◆あとは　おれたちに◆まかせろ！", OpMessageBottom));
  w.Add(SetFlag(2002));
  w.ExpectNext(28);
  AlliesStep(w, StepDown, 1);
  for (int k = 0; k < 5; ++k) AlliesStep(w, StepDown, 4);
  w.ExpectNext(52);
  w.Add(KeepFieldMusicInBattle(false));
  w.Add(Battle(483));
  w.Add(Music(32));
  w.Add(SetFlag(flags::kWingedMonsterDrivenOff));
}

// The monster gets away; the allies warn the party and walk on.
void TheAlliesLeave(ScriptWriter& w) {
  w.Add(Says(speakers::kAlliesLeader, "ちっ　にげられたか。", OpMessageBottom));
  w.Add(Wait(15));
  w.Add(WalkerSprite(0, 1217));
  w.Add(Wait(15));
  w.Add(WalkerSprite(0, 0));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(Member(1), std::string(names::kAlliesLeader) + "！", OpMessageBottom));
  w.Add(WalkerStep(6, StepDown, 1));
  w.Add(Says(speakers::kAllyMage, "やっぱり◆来ちゃったのね。", OpMessageBottom));
  w.Add(WalkerStep(4, StepDown, 1));
  w.Add(Says(speakers::kAllySecond, "この　さきは　もっと◆あぶないわ。", OpMessageBottom));
  w.Add(Says(speakers::kAllySecond, "つぎは　たすけて◆あげられないかも。", OpMessageBottom));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "わたしたちも◆クリスタルを　さがしてるの。", OpMessageBottom));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "かけらの　ことも◆知りたいわ。", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  w.Add(WalkerStep(3, StepDown, 1));
  w.Add(Says(speakers::kAlliesLeader, "おれたちは◆さきへ　行く。", OpMessageBottom));
  w.Add(Says(speakers::kAlliesLeader, "つぎは◆たすけないぞ。", OpMessageBottom));
  w.Add(WalkerStep(4, StepDown, 1));
  w.Add(Says(speakers::kAllySecond, "じゃまだけは◆しないでね。", OpMessageBottom));
  w.Add(Face(3, FaceUpAlt));
  w.Add(Says(speakers::kAlliesLeader, "行くぞ。", OpMessageBottom));
  w.ExpectNext(81);
  for (int k = 0; k < 8; ++k) AlliesStep(w, StepUp, 1);
  w.Add(ClearFlag(2002));
  w.Add(Music(128));
  w.Last(UnlockInput());
}

void Map725(ScriptWriter& w) {
  w.Exit(1, Warp(722, 12, 8, FaceKeep)).At(17, 33);
  w.Exit(2, Warp(723, 17, 32, FaceKeep)).At(17, 13);
  w.ExpectNext(3);
  w.Step(3).Area(16, 24, 18, 24);
  TheWingedMonster(w);
  w.ExpectNext(56);
  TheAlliesLeave(w);
  w.ExpectNext(116);
  w.Event(4).Layer(1).Area(16, 24, 18, 24).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  // The allies: not drawn until they come down the corridor.
  const struct {
    int e, x, y, slot;
    int16_t look;
  } kAllies[] = {{31, 17, 16, 3, LookAlliesLeader},
                 {33, 18, 15, 4, LookAllySecond},
                 {35, 16, 15, 5, LookAllyThird},
                 {37, 17, 14, 6, LookAllyMage}};
  for (const auto& a : kAllies) {
    const int16_t trigger = static_cast<int16_t>(1900 + a.slot);
    w.Event(a.e).At(a.x, a.y).Sprite(LookInvisible).Trigger(trigger);
    w.Event(a.e + 1).At(a.x, a.y, 1).Sprite(a.look).Trigger(trigger).Condition(1);
  }
  w.Condition(1, IfFlagSet(2002));
  w.Condition(2, IfFlagSet(flags::kWingedMonsterDrivenOff));
}

constexpr MapBlock kBlocks[] = {
    {714, Map714}, {715, Map715}, {716, Map716}, {717, Map717},  {718, Map718},  {719, Map719},  {720, Map720},
    {721, Map721}, {722, Map722}, {725, Map725}, {726, nullptr}, {727, nullptr}, {728, nullptr},
};

}  // namespace

std::span<const MapBlock> IslandCavesBlocks() { return kBlocks; }

}  // namespace qrzt
