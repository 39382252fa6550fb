// The looping temple on the second world's sector 139: five maps in a row,
// the west hall (1450), the west room (1451), the long corridor where space
// bends (1452), the east room (1453) and the east hall with its recipe gift
// (1454). The corridor's north end leads on only once both doors of the
// tower's land have been opened (flags 8 and 13); otherwise it sends the
// party back into the west room. From the east side the way is always open.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookTempleKeeper = 95;

// An exit of this temple: its condition column is written as well.
void TempleExit(ScriptWriter& w, int e, int x, int y, const ScriptCommand& warp) {
  w.Exit(e, warp).At(x, y).Condition(0);
}

void WestHall(ScriptWriter& w) {
  TempleExit(w, 1, 9, 18, Warp(139, 32, 47, FaceDownAlt));
  TempleExit(w, 2, 9, 7, Warp(1451, 9, 17, FaceKeep));
  w.ExpectNext(3);
  w.Event(3).At(6, 12).Sprite(LookTempleKeeper).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Lines(OpMessage, {"この神殿は　むかし◆塔の　そびえる　地へ◆つづいていた。",
                      "だが　塔に　あつまった◆ちからが　この中の◆空間を　ねじまげてしまった。",
                      "もはや　塔へは◆たどりつけぬ。",
                      "ある扉を　ひらく　ちからを◆もつ者ならば　ここから◆先へ　すすめるだろう。"});
}

void WestRoom(ScriptWriter& w) {
  TempleExit(w, 1, 9, 18, Warp(1450, 9, 8, FaceKeep));
  TempleExit(w, 2, 9, 6, Warp(1452, 8, 94, FaceKeep));
}

// The north end leads on only when both flags are exactly 1 as the corridor
// is built; otherwise it turns the party back below the west room's exit.
void Corridor(ScriptWriter& w) {
  TempleExit(w, 1, 8, 95, Warp(1451, 9, 7, FaceKeep));
  const bool open = w.Flag(flags::kTowerLandWayFirst) == 1 && w.Flag(flags::kTowerLandWaySecond) == 1;
  w.ExpectNext(2);
  TempleExit(w, 2, 8, 3, open ? Warp(1453, 9, 7, FaceDownAlt) : Warp(1451, 9, 7, FaceDownAlt));
}

void EastRoom(ScriptWriter& w) {
  TempleExit(w, 1, 9, 6, Warp(1452, 8, 4, FaceUpAlt));
  TempleExit(w, 2, 9, 18, Warp(1454, 9, 8, FaceKeep));
}

void EastHall(ScriptWriter& w) {
  TempleExit(w, 1, 9, 7, Warp(1453, 9, 17, FaceKeep));
  TempleExit(w, 2, 9, 18, Warp(139, 37, 47, FaceKeep));
  w.ExpectNext(3);
  w.Event(55).At(3, 11).Sprite(LookPot).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(31), 1032, w.RecipeLearned(31));
  w.Condition(12, IfFlagSet(1032));
  w.Event(56).At(3, 11, 1).Sprite(LookPot).Trigger(TriggerStep).Condition(12);
  w.Event(3).At(3, 12).At(3, 13).At(3, 14).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(3).At(15, 11).At(15, 12).At(15, 13).At(15, 14).Sprite(LookPot).Trigger(TriggerExamine);
}

constexpr MapBlock kBlocks[] = {
    {1450, WestHall}, {1451, WestRoom}, {1452, Corridor}, {1453, EastRoom}, {1454, EastHall}, {1455, nullptr},
    {1456, nullptr},  {1457, nullptr},  {1458, nullptr},  {1459, nullptr},  {1460, nullptr},  {1461, nullptr},
    {1462, nullptr},  {1463, nullptr},  {1464, nullptr},  {1465, nullptr},  {1466, nullptr},  {1467, nullptr},
    {1468, nullptr},  {1469, nullptr},  {1470, nullptr},  {1471, nullptr},  {1472, nullptr},  {1473, nullptr},
    {1474, nullptr},  {1475, nullptr},  {1476, nullptr},  {1477, nullptr},  {1478, nullptr},  {1479, nullptr},
};

}  // namespace

std::span<const MapBlock> LoopingTempleBlocks() { return kBlocks; }

}  // namespace qrzt
