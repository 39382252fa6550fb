// The cave between the two entrances of world sector 137 (820..826): seven
// floors with nine chests and, deep inside (824), a crystal that turns into
// a monster and, once beaten, gives every member a job. Maps 823 and 825
// are one floor in two states: 825 has one way more, to the upper part of
// 826, and shares its chests' flags with 823. The ids 816..819 and
// 827..829 hold no map.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

void Map820(ScriptWriter& w) {
  w.Exit(1, Warp(137, 73, 68, FaceLeftAlt)).At(12, 33).At(12, 34).At(12, 35);
  w.Exit(2, Warp(821, 9, 17, FaceKeep)).At(51, 34);
  w.Exit(3, Warp(821, 9, 18, FaceKeep)).At(51, 35);
  w.Treasure(11, 42, 39, 5, 962, 1);
}

void Map821(ScriptWriter& w) {
  w.Exit(1, Warp(822, 31, 39, FaceKeep)).At(19, 8);
  w.Exit(2, Warp(822, 32, 39, FaceKeep)).At(20, 8);
  w.Exit(3, Warp(820, 50, 34, FaceKeep)).At(8, 17);
  w.Exit(4, Warp(820, 50, 35, FaceKeep)).At(8, 18);
  w.Exit(5, Warp(823, 9, 46, FaceKeep)).At(50, 37);
  w.Exit(6, Warp(823, 9, 47, FaceKeep)).At(50, 38);
  w.Treasure(11, 16, 32, 457, 963, 1);
  w.Treasure(13, 33, 14, 7, 964, 2);
}

void Map822(ScriptWriter& w) {
  w.Exit(1, Warp(821, 19, 9, FaceKeep)).At(31, 40);
  w.Exit(2, Warp(821, 20, 9, FaceKeep)).At(32, 40);
  w.Treasure(11, 32, 19, 177, 965, 1);
  w.Treasure(13, 31, 19, 23, 966, 2);
}

// One floor in two states: 825 also leads up into the upper part of 826.
void Map823And825(ScriptWriter& w) {
  w.Exit(1, Warp(821, 49, 37, FaceKeep)).At(8, 46);
  w.Exit(2, Warp(821, 49, 38, FaceKeep)).At(8, 47);
  w.Exit(3, Warp(824, 10, 35, FaceKeep)).At(51, 20);
  w.Exit(4, Warp(824, 10, 36, FaceKeep)).At(51, 21);
  w.Exit(5, Warp(826, 20, 24, FaceKeep)).At(40, 26);
  // A glint on the floor: stepping on it plays a sound and nothing else.
  w.SavePoint(11).At(18, 28);
  if (w.MapId() == 825) w.Exit(6, Warp(826, 13, 7, FaceKeep)).At(32, 21);
  w.Treasure(13, 35, 29, 2, 967, 2);
  w.Treasure(15, 32, 15, 139, 968, 1);
}

// The crystal turns into a monster; once beaten, its shard gives a job.
void CrystalScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(MessageBottom("（クリスタル……？）"));
  for (int k = 0; k < 2; ++k) {
    w.Add(Sound(134));
    w.Add(Flash(9));
    w.Add(Wait(10));
  }
  w.Add(MessageBottom("クリスタルが　魔物に◆すがたを　かえた！"));
  w.Add(MessageBottom("（" + std::string(names::kCrystalBeasts) + "だ！）"));
  w.Add(Battle(164));
  w.ExpectNext(15);
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  Talk(w, OpMessageBottom, Member(2), {"こんな　魔物が　まだ◆世界に　いたなんて。", "気を　つけないと　ね。"});
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessageBottom, Member(1), {"こいつらを◆さがせば……", "クリスタルの　力を◆かりられる　かもしれない。"});
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessageBottom, Member(4), {"いつもの　ように◆もらって　いこう！"});
  w.ExpectNext(24);
  w.Add(SetFlag(flags::kShardCaveBeastBeaten));
  w.Add(MemberAsLeader(0));
  w.FanfareSpin();
  w.Add(Message("クリスタルの　かけらから◆「" + w.JobName(29) + "」の　力を◆さずかった！"));
  w.Add(Wait(30));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessageBottom, Member(1), {"おれたちも……◆クリスタルの　かけら◆なのかな。"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(47);
  w.Add(GrantJobToAll(29));
  w.Add(ResumeMusic());
  w.Last(UnlockInput());
}

void Map824(ScriptWriter& w) {
  w.Exit(1, Warp(823, 50, 20, FaceKeep)).At(9, 35);
  w.Exit(2, Warp(823, 50, 21, FaceKeep)).At(9, 36);
  w.Exit(3, Warp(137, 86, 70, FaceDownAlt)).Area(50, 24, 50, 27);
  w.Event(11).At(35, 36).Sprite(1012).Trigger(TriggerExamine).Commands();
  CrystalScene(w);
  w.Event(12).At(35, 36, 1).Sprite(LookInvisible).Trigger(3).Condition(1);
  w.Condition(1, IfFlagSet(flags::kShardCaveBeastBeaten));
}

void Map826(ScriptWriter& w) {
  w.Exit(1, Warp(823, 40, 27, FaceKeep)).At(20, 25);
  w.Exit(2, Warp(825, 32, 20, FaceKeep)).At(13, 6);
  w.Treasure(11, 28, 12, 574, 969, 1);
}

constexpr MapBlock kBlocks[] = {{816, nullptr}, {817, nullptr},      {818, nullptr}, {819, nullptr},
                                {820, Map820},  {821, Map821},       {822, Map822},  {823, Map823And825},
                                {824, Map824},  {825, Map823And825}, {826, Map826},  {827, nullptr},
                                {828, nullptr}, {829, nullptr}};

}  // namespace

std::span<const MapBlock> ShardCaveBlocks() { return kBlocks; }

}  // namespace qrzt
