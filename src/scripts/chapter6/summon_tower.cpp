// The tower of the summon (1061..1072): the entrance floor, the main floor
// and its side rooms, upper floors with chests, four of which hold a
// monster, and a save point; and the top floor, built alike under five ids,
// whose row of tiles passes the party on from id to id until, on 1072, the
// summon's guardian is fought and grants the summon (74). Once it is
// granted the stairs lead straight to 1072 and the row does nothing.
#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kSummon = 970;

const Speaker kSummonGuardian{"召喚獣の番人"};

// The chests that hold a monster instead of an item: the battle, then the
// chest stays open.
constexpr int kChestMonsters = 288;
const char* const kChestMonster = "たからばこの　中には◆魔物が　ひそんで　いた！";

void Map1061(ScriptWriter& w) {
  w.Exit(1, Warp(1062, 24, 11, FaceKeep)).At(49, 54);
  w.Exit(2, Warp(1063, 15, 36, FaceKeep)).At(37, 45);
  w.Exit(3, Warp(1063, 4, 19, FaceKeep)).At(41, 38);
  w.Exit(4, Warp(1063, 31, 26, FaceKeep)).At(49, 38);
  w.Exit(5, Warp(1064, 8, 45, FaceKeep)).At(36, 30);
  w.Exit(6, Warp(1064, 44, 45, FaceKeep)).At(45, 30);
  w.Exit(7, Warp(1064, 21, 9, FaceKeep)).At(42, 10);
  w.Exit(8, Warp(1064, 30, 9, FaceKeep)).At(45, 10);
  w.ExpectNext(9);
  w.Treasure(20, 56, 18, 180, 631, 21);
  w.Treasure(22, 36, 33, 880, 632, 22);
}

void Map1062(ScriptWriter& w) {
  w.Exit(1, Warp(1001, 46, 92, FaceDownAlt)).At(21, 36);
  w.Exit(2, Warp(1061, 49, 55, FaceKeep)).At(24, 12);
  w.ExpectNext(3);
  MonsterChest(w, 31, 17, 15, kChestMonsters, 633, 21, kChestMonster);
}

void Map1063(ScriptWriter& w) {
  w.Exit(1, Warp(1061, 37, 46, FaceKeep)).At(15, 37);
  w.Exit(2, Warp(1061, 41, 39, FaceKeep)).At(4, 20);
  w.Exit(3, Warp(1061, 49, 39, FaceKeep)).At(31, 27);
  w.ExpectNext(4);
  MonsterChest(w, 31, 17, 18, kChestMonsters, 634, 21, kChestMonster);
  w.ExpectNext(9);
  w.Treasure(22, 21, 18, 176, 635, 22);
  w.Treasure(24, 15, 24, 171, 636, 23);
  w.Treasure(26, 30, 7, 178, 637, 24);
}

void Map1064(ScriptWriter& w) {
  w.Exit(1, Warp(1061, 36, 31, FaceKeep)).At(8, 46);
  w.Exit(2, Warp(1061, 45, 31, FaceKeep)).At(44, 46);
  w.Exit(3, Warp(1061, 42, 11, FaceKeep)).At(21, 10);
  w.Exit(4, Warp(1061, 45, 11, FaceKeep)).At(30, 10);
  w.Exit(5, Warp(1065, 12, 34, FaceKeep)).At(21, 3);
  w.Exit(6, Warp(1065, 18, 34, FaceKeep)).At(30, 3);
  w.Exit(7, Warp(1066, 22, 35, FaceKeep)).At(25, 2);
  w.Exit(8, Warp(1066, 23, 35, FaceKeep)).At(26, 2);
  w.ExpectNext(9);
  w.SavePoint(11).At(21, 19);
}

void Map1065(ScriptWriter& w) {
  w.Exit(1, Warp(1064, 21, 4, FaceKeep)).At(12, 35);
  w.Exit(2, Warp(1064, 30, 4, FaceKeep)).At(18, 35);
  w.Exit(3, Warp(1067, 10, 14, FaceKeep)).At(18, 3);
  w.ExpectNext(4);
  w.Treasure(20, 12, 10, 430, 638, 21);
}

void Map1066(ScriptWriter& w) {
  w.Exit(1, Warp(1064, 25, 3, FaceKeep)).At(22, 36);
  w.Exit(2, Warp(1064, 26, 3, FaceKeep)).At(23, 36);
  w.Exit(3, Warp(1068, 38, 49, FaceKeep)).At(22, 3);
  w.Exit(4, Warp(1068, 39, 49, FaceKeep)).At(23, 3);
  // Once the summon is granted, the stairs lead straight to its floor.
  w.Exit(5, Warp(1072, 38, 49, FaceKeep)).At(22, 3, 1).Condition(25);
  w.Exit(6, Warp(1072, 39, 49, FaceKeep)).At(23, 3, 1).Condition(25);
  w.Condition(25, IfFlagSet(flags::kSummonTowerGranted));
  w.ExpectNext(7);
  MonsterChest(w, 31, 14, 23, kChestMonsters, 640, 21, kChestMonster);
  MonsterChest(w, 33, 31, 23, kChestMonsters, 641, 22, kChestMonster);
}

void Map1067(ScriptWriter& w) {
  w.Exit(1, Warp(1065, 18, 4, FaceKeep)).At(10, 15);
  w.Treasure(20, 10, 5, 344, 639, 21);
}

// The summon's guardian greets the party, is fought and grants the summon.
void SummonsGuardian(ScriptWriter& w) {
  w.Add(Sound(113));
  w.Add(Wait(20));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(1), "ここが◆塔の　てっぺん……。"));
  w.Add(MemberAsLeader(0));
  w.Add(Face(0, FaceUpAlt));
  Talk(w, OpMessage, kSummonGuardian,
       {"よくぞ◆ここまで　来た。", "わたしは　召喚獣の　番人。", "力を　求める　者よ。",
        "その　力が　本物か◆たしかめさせて　もらう！"});
  w.ExpectNext(14);
  w.Add(Battle(293));
  Talk(w, OpMessage, kSummonGuardian,
       {"みごとだ……。◆おまえたちは　ふさわしい。", "召喚獣の　力を◆持って　いくが　よい。"});
  w.Add(PanView(0, -48, 0, -1));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(19);
  w.Fanfare(OpMessage, "召喚獣の　力を◆手に入れた！", {Item(kSummon), SetFlag(flags::kSummonTowerGranted)});
  w.Last(UnlockInput());
}

// The top floor under five ids: the row passes the party on to the next id,
// on the same tile, until the last one holds the guardian.
void Map1068To1072(ScriptWriter& w) {
  w.Exit(1, Warp(1066, 22, 4, FaceKeep)).At(38, 50);
  w.Exit(2, Warp(1066, 23, 4, FaceKeep)).At(39, 50);
  w.Cover(5, 25).Area(37, 44, 40, 44);
  w.Step(4).Area(37, 44, 40, 44);
  w.ExpectNext(3);
  const ScriptCommand next_floor = WarpBy(1, 0, 0, FaceKeep, WarpAtOnce);
  switch (w.MapId()) {
    case 1068:
      w.Add(LockInput());
      w.Add(PanView(0, 48, 0, 1));
      w.Last(next_floor);
      break;
    case 1072: SummonsGuardian(w); break;
    default:
      w.Add(Sound(113));
      w.Add(Wait(20));
      w.Last(next_floor);
      break;
  }
  w.Condition(25, IfFlagSet(flags::kSummonTowerGranted));
}

constexpr MapBlock kBlocks[] = {
    {1061, Map1061},       {1062, Map1062},       {1063, Map1063},       {1064, Map1064},
    {1065, Map1065},       {1066, Map1066},       {1067, Map1067},       {1068, Map1068To1072},
    {1069, Map1068To1072}, {1070, Map1068To1072}, {1071, Map1068To1072}, {1072, Map1068To1072},
    {1060, nullptr},       {1073, nullptr},       {1074, nullptr},       {1075, nullptr},
    {1076, nullptr},       {1077, nullptr},       {1078, nullptr},       {1079, nullptr},
};

}  // namespace

std::span<const MapBlock> SummonTowerBlocks() { return kBlocks; }

}  // namespace qrzt
