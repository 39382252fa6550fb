// The ancient tower: its ground floor in three versions (590 sealed, 591
// opened, 870 drained in the second world, with the travelling bard), the
// floors above it (592..597) with their stairs, a walkable decoration, a
// sound tile and six chests. The crystal chamber (598..601) has a file of its
// own. The basement range hands map 870 over to this procedure.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookBard = 81;
constexpr int16_t LookDecoration = 1051;

// Examining the sealed spot shakes the floor, opens the seal and reloads the
// floor opened, with the party where it stood.
void TheSeal(ScriptWriter& w) {
  w.Event(3).At(18, 14).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(20));
  w.Add(Sound(807));
  w.Add(SetFlag(flags::kTowerSealOpened));
  w.Last(Warp(591, 18, 15, FaceKeep, WarpAtOnce));
}

// The door up, open once the seal is broken, and the stairs to the basement.
void OpenedDoorAndStairs(ScriptWriter& w) {
  w.Exit(3, Warp(592, 20, 27, FaceKeep)).Area(17, 14, 19, 14);
  w.ExpectNext(4);
  w.Step(4).At(11, 22);
  w.Chain(Music(2));
  w.Add(Caption(names::kTowerBasement));
  w.Last(Warp(871, 6, 28, FaceUpAlt));
}

// The bard of the drained tower: his story once (greeting old friends by
// name), one line after it, and gone once the basement's key item is taken.
void TheBard(ScriptWriter& w) {
  w.Event(50).At(17, 20, 0).Sprite(LookBard).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  if (w.Flag(flags::kBardMet) == 1) {
    w.Add(Message("おお　また　会えたね！◆" + std::string(names::kBard) + "だよ。◆おぼえているかい？"));
  } else {
    w.Add(Message("やあ　旅の　かたがた。◆わたしは　さすらいの◆吟遊詩人さ。"));
  }
  w.Add(SetFlag(2050));
  w.Add(SetFlag(flags::kBardMet));
  for (const char* line : {"この塔には　むかし◆クリスタルが　あったんだ。",
                           "クリスタルを　うしなって◆塔を　かこむ　水も◆ひいてしまった。",
                           "その水が　地下への　道を◆かくしていたのさ。", "いまは　ごらんの　とおりだよ。"}) {
    w.Add(Message(line));
  }
  w.Add(PanView(48, 0, 1, 0));
  w.Add(Wait(48));
  w.Add(Message("この先に　なにが　あるのかは◆だれも　しらない。"));
  w.Add(PanView(-48, 0, -1, 0));
  w.Add(Wait(48));
  w.Last(UnlockInput());
  w.Event(51).At(17, 20, 1).Sprite(LookBard).Trigger(TriggerExamine).Condition(20).Commands();
  w.Last(Message("地下への　道か……。◆うたに　なりそうだね。"));
  w.Event(52).At(17, 20, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(21);
  w.Condition(20, IfFlagSet(2050));
  w.Condition(21, IfFlagSet(flags::kBasementFangTaken));
}

void GroundFloor(ScriptWriter& w) {
  const int16_t id = w.MapId();
  w.Exit(1, Warp(108, 10, 80, FaceDownAlt)).Area(17, 25, 19, 25);
  w.Exit(2, Warp(593, 19, 27, FaceKeep)).Area(8, 16, 10, 16);
  w.ExpectNext(3);
  if (id == 590) {
    TheSeal(w);
  } else {
    OpenedDoorAndStairs(w);
  }
  if (id == 870) {
    w.ExpectNext(7);
    TheBard(w);
  }
  // The chests follow the seal (3..8), the stairs (3..6) or the bard (7..21).
  const int chests = id == 590 ? 9 : id == 870 ? 22 : 7;
  w.ExpectNext(chests);
  w.Treasure(5, 13, 17, 12, 735, 1);
  w.ExpectNext(chests + 4);
  w.Treasure(7, 13, 18, 175, 736, 2);
  w.ExpectNext(chests + 8);
  w.Treasure(9, 13, 19, 831, 737, 3);
}

// The stairs down lead to the ground floor of the current world.
ScriptCommand GroundFloorWarp(const ScriptWriter& w, int x, int y) {
  return Warp(w.Flag(flags::kSecondWorld) == 0 ? 591 : 870, x, y, FaceKeep);
}

void Map592(ScriptWriter& w) {
  w.Exit(1, GroundFloorWarp(w, 18, 15)).Area(19, 28, 21, 28);
  w.Exit(2, Warp(595, 15, 7, FaceKeep)).At(4, 2);
  w.Exit(3, Warp(594, 10, 10, FaceKeep)).At(23, 2);
  w.Exit(4, Warp(593, 19, 5, FaceKeep)).At(7, 27);
}

void Map593(ScriptWriter& w) {
  w.Exit(1, Warp(592, 7, 26, FaceKeep)).At(19, 4);
  w.Exit(2, GroundFloorWarp(w, 9, 17)).Area(18, 28, 20, 28);
  w.Event(3).Area(6, 17, 8, 17).Sprite(LookDecoration).Trigger(TriggerStep).Passage(2);
  w.ExpectNext(3);
  w.Treasure(4, 2, 16, 22, 738, 1);
}

void Map594(ScriptWriter& w) {
  w.Exit(1, Warp(592, 23, 3, FaceKeep)).At(10, 11);
  w.ExpectNext(2);
  w.Treasure(4, 16, 10, 1118, 739, 1);
  w.ExpectNext(6);
  w.Treasure(6, 20, 10, 41, 740, 2);
  w.ExpectNext(10);
  w.Treasure(8, 10, 27, 104, 741, 3);
}

void Map595(ScriptWriter& w) {
  w.Exit(1, Warp(592, 4, 3, FaceKeep)).At(15, 8);
  w.Exit(2, Warp(596, 9, 15, FaceKeep)).At(15, 14);
}

void Map596(ScriptWriter& w) {
  w.Exit(1, Warp(597, 10, 20, FaceKeep)).At(9, 4);
  w.Exit(2, Warp(595, 15, 15, FaceKeep)).At(9, 16);
  w.SavePoint(3).At(9, 11);  // its chime sounds on every pass
}

// The stairs up lead to the chamber with its crystal until the shard is won,
// then to the emptied chamber.
void Map597(ScriptWriter& w) {
  w.Exit(1, Warp(596, 9, 5, FaceKeep)).At(10, 21);
  w.ExpectNext(2);
  w.Step(2).At(34, 33);
  w.Add(Warp(598, 21, 29, FaceKeep));
  w.Last(Music(184));
  w.ExpectNext(4);
  w.Step(12).At(34, 33, 1).Condition(1);
  w.Add(Warp(600, 21, 29, FaceKeep));
  w.Last(Music(184));
  w.Condition(1, IfFlagSet(flags::kSeaCalm));
  w.ExpectNext(6);
  w.Treasure(3, 37, 6, 8, 742, 3);
  w.ExpectNext(10);
  w.Treasure(5, 37, 29, 424, 743, 2);
}

// The basement's floors 871..879 are left empty here.
constexpr MapBlock kBlocks[] = {
    {590, GroundFloor}, {591, GroundFloor}, {870, GroundFloor}, {592, Map592},  {593, Map593},  {594, Map594},
    {595, Map595},      {596, Map596},      {597, Map597},      {871, nullptr}, {872, nullptr}, {873, nullptr},
    {874, nullptr},     {875, nullptr},     {876, nullptr},     {877, nullptr}, {878, nullptr}, {879, nullptr},
};

}  // namespace

std::span<const MapBlock> TowerBlocks() { return kBlocks; }

}  // namespace qrzt
