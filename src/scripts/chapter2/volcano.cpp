// The volcano's caves on the island east of the forest kingdom: the entrance
// cave (631), the first hall (632), the central cavern in three versions
// (634, 635, 636: one block, with two blocking tiles in the later ones), two
// lever caves (637 with a save point, 638 with a chest) and the volcano's
// heart (639), where the party finds a crystal shard, fights the voice that
// guards it and receives a job. The levers of 637 and 638 cycle flags 80 and
// 81, which choose the version of the cavern the caves' exits lead into.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookShard = 1012;
constexpr int16_t LookLever[3] = {1043, 1044, 1045};

void Map631(ScriptWriter& w) {
  w.Exit(1, Warp(106, 27, 22, FaceDownAlt)).At(16, 25);
  w.Exit(2, Warp(632, 13, 15, FaceKeep)).At(16, 4);
  w.Event(3).At(15, 24).At(17, 24).Sprite(LookBlocker).Trigger(0);
}

void Map632(ScriptWriter& w) {
  w.Exit(1, Warp(631, 16, 5, FaceDownAlt)).At(13, 16);
  // The way into the cavern always sets both levers back.
  w.Step(2).At(14, 4);
  w.Add(ClearFlag(flags::kVolcanoLeverOne));
  w.Add(ClearFlag(flags::kVolcanoLeverTwo));
  w.Last(Warp(634, 22, 26, FaceKeep));
  w.ExpectNext(5);
  w.Treasure(8, 8, 9, 255, 869, 3);
}

// The two chests carry the same flags in every version of the cavern.
void CentralCavern(ScriptWriter& w) {
  w.Exit(1, Warp(639, 9, 24, FaceKeep)).At(17, 8);
  w.Exit(2, Warp(638, 13, 6, FaceKeep)).At(2, 21);
  w.Exit(3, Warp(637, 9, 6, FaceKeep)).At(8, 35);
  w.Exit(4, Warp(632, 14, 5, FaceKeep)).At(22, 27);
  w.ExpectNext(5);
  w.Treasure(8, 29, 21, 861, 870, 2);
  w.Treasure(10, 9, 25, 825, 871, 3);
  if (w.MapId() == 635) w.Event(20).At(19, 26).At(21, 26).Sprite(LookBlocker).Trigger(TriggerExamine);
  if (w.MapId() == 636) w.Event(20).At(20, 26).At(24, 26).Sprite(LookBlocker).Trigger(TriggerExamine);
}

// The way back to the cavern, stacked by the lever flags: the version that
// the flags name when the party steps on it.
void WayToCavern(ScriptWriter& w, int x, int y, int to_x, int to_y) {
  w.Exit(1, Warp(634, to_x, to_y, FaceKeep)).At(x, y, 0);
  w.Exit(2, Warp(635, to_x, to_y, FaceKeep)).At(x, y, 1).Condition(1);
  w.Exit(3, Warp(636, to_x, to_y, FaceKeep)).At(x, y, 2).Condition(2);
}

// The lever in its three positions, each found on its layer as the flags
// stand: (0, 0) to (1, 0) to (1, 1) and back to (0, 0).
void Lever(ScriptWriter& w, int x, int y) {
  for (int k = 0; k < 3; ++k) {
    w.Event(4 + k).At(x, y, k).Sprite(LookLever[k]).Trigger(TriggerExamine).Condition(k).Commands();
    w.Add(Sound(803));
    w.Add(Shake(35, 35));
    w.Add(Wait(20));
    w.Add(Sound(807));
    if (k == 0) w.Last(SetFlag(flags::kVolcanoLeverOne));
    if (k == 1) w.Last(SetFlag(flags::kVolcanoLeverTwo));
    if (k == 2) {
      w.Add(ClearFlag(flags::kVolcanoLeverOne));
      w.Last(ClearFlag(flags::kVolcanoLeverTwo));
    }
  }
  w.Condition(1, IfFlagSet(flags::kVolcanoLeverOne));
  w.Condition(2, IfFlagSet(flags::kVolcanoLeverTwo));
}

void Map637(ScriptWriter& w) {
  WayToCavern(w, 9, 5, 8, 34);
  w.ExpectNext(4);
  Lever(w, 4, 7);
  w.ExpectNext(20);
  w.SavePoint(7).At(10, 13);
  w.Event(20).At(8, 16).Sprite(LookBlocker).Trigger(TriggerExamine);
}

void Map638(ScriptWriter& w) {
  WayToCavern(w, 13, 5, 2, 20);
  w.ExpectNext(4);
  Lever(w, 13, 16);
  w.ExpectNext(20);
  w.Treasure(10, 17, 17, 173, 872, 3);
}

// The shard in the volcano's heart, the voice that guards it, its battle
// (the second world's stronger formation) and the job the shard gives.
void TheShard(ScriptWriter& w) {
  const auto voice = [&w](const char* line, int16_t window = OpMessageBottom) {
    w.Add(Says(speakers::kStranger, line, window));
  };
  w.Add(LockInput());
  w.Speech(1, OpMessageBottom, {"あれは……◆クリスタルの　かけら！"});
  w.Speech(2, OpMessageBottom, {"こんな◆ところに……。"});
  voice("フハハハ……。");
  voice("クリスタルに◆さそわれて◆また　人間が　来たか。");
  w.Add(MemberAsLeader(3));
  w.Chain(Wait(10));
  w.Add(Face(0, FaceLeft));
  w.Chain(Wait(10));
  w.Add(Face(0, FaceRight));
  w.Chain(Wait(10));
  w.Add(Says(Member(3), "この　におい……◆ガスだ！　あたりに◆ガスが　みちてくる！"));
  w.Add(Face(0, FaceDown));
  w.Add(MemberAsLeader(0));
  voice("ちょうど　はらが◆へっていた　ところだ。");
  voice("まとめて　くらって◆やろう！");
  w.Add(Face(0, FaceUpAlt));
  w.ExpectNext(23);
  w.Add(Battle(w.Flag(flags::kSecondWorld) == 0 ? 73 : 498));
  voice("グオォォ……！", OpMessage);
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDown));
  w.Add(Says(Member(1), std::string("いまのが◆") + names::kVolcanoMaster + "……◆この山の　主だったんだ。",
             OpMessageBottom));
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(Member(4), "かけらは◆わたしたちが◆あずかりましょう。"));
  w.Add(SetFlag(flags::kVolcanoShardTaken));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(33);
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(15) + "」の◆ジョブを　さずかった！", {GrantJobToAll(15)});
  w.ExpectNext(52);
  w.Last(UnlockInput());
}

void Map639(ScriptWriter& w) {
  // Back to the cavern it was left by: its third version.
  w.Step(1).At(9, 25);
  w.Add(ClearFlag(flags::kVolcanoLeverOne));
  w.Add(SetFlag(flags::kVolcanoLeverTwo));
  w.Last(Warp(636, 17, 9, FaceKeep));
  w.ExpectNext(4);
  w.Event(2).At(9, 7, 0).Sprite(LookShard).Trigger(WalkerTrigger(9, 4)).Commands();
  TheShard(w);
  w.Event(3).At(9, 7, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(1);
  w.Condition(1, IfFlagSet(flags::kVolcanoShardTaken));
}

constexpr MapBlock kBlocks[] = {
    {631, Map631},        {632, Map632}, {633, nullptr}, {634, CentralCavern}, {635, CentralCavern},
    {636, CentralCavern}, {637, Map637}, {638, Map638},  {639, Map639},        {640, nullptr},
};

}  // namespace

std::span<const MapBlock> VolcanoBlocks() { return kBlocks; }

}  // namespace qrzt
