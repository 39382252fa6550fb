// The panel-door treasure dungeon below the guardians' castle: nine maps
// (1482..1490) of exits, chests, a save point and five panel doors. A panel
// door stays shut while any floor panel of its map is still unlit; once the
// last one is lit the door is gone, and crossing it sets the door's flag,
// which keeps it open on every later visit. The first floor's way out leads
// to the castle's save-point room.
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookDoorTop = 1354;
constexpr int16_t LookDoorBottom = 1379;

// The crossing of a door on its bottom tile (layer 0): the door's flag, then
// the way through.
void Crossing(ScriptWriter& w, int e, int x, int y, int flag, const ScriptCommand& through) {
  w.Step(e).At(x, y);
  w.Add(SetFlag(flag));
  w.Last(through);
}

// The door over the crossing: shut (layer 1) while a panel is unlit, open
// for good (layer 2) once its flag is set, the bottom tile then leading
// through at once. Its two conditions close the block.
void PanelDoor(ScriptWriter& w, int x, int y, int flag, const ScriptCommand& through) {
  w.Event(50).At(x, y, 1).Sprite(LookDoorTop).Trigger(TriggerExamine).Condition(1);
  w.Event(51).At(x, y + 1, 1).Sprite(LookDoorBottom).Trigger(TriggerExamine).Condition(1);
  w.Event(52).At(x, y, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  w.Event(53).At(x, y + 1, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2).Commands();
  w.Last(through);
  w.Condition(1, IfChip105Present());
  w.Condition(2, IfFlagSet(flag));
}

void Chest(ScriptWriter& w, int e, int x, int y, int item, int flag) {
  w.Treasure(e, x, y, item, flag, e, TreasureChest);
}

void FirstFloor(ScriptWriter& w) {
  w.Exit(1, Warp(1439, 10, 5, FaceKeep)).At(22, 31);
  Crossing(w, 2, 22, 4, 2077, Warp(1483, 17, 18, FaceKeep));
  w.ExpectNext(4);
  PanelDoor(w, 22, 3, 2077, Warp(1483, 17, 18, FaceKeep));
}

void Map1483(ScriptWriter& w) {
  w.Exit(1, Warp(1482, 22, 5, FaceKeep)).At(17, 19);
  Crossing(w, 2, 14, 41, 2078, Warp(1484, 5, 36, FaceKeep));
  w.ExpectNext(4);
  Chest(w, 20, 3, 21, 7, 1037);
  Chest(w, 22, 3, 23, 837, 1045);
  Chest(w, 24, 40, 13, 8, 1043);
  Chest(w, 26, 42, 13, 1541, 1044);
  w.ExpectNext(20);
  PanelDoor(w, 14, 40, 2078, Warp(1484, 5, 36, FaceKeep));
}

void Map1484(ScriptWriter& w) {
  w.Exit(1, Warp(1483, 14, 42, FaceKeep)).At(5, 37);
  w.Exit(2, Warp(1485, 24, 31, FaceKeep)).At(33, 4);
}

void Map1485(ScriptWriter& w) {
  w.Exit(1, Warp(1484, 33, 5, FaceKeep)).At(24, 32);
  w.Exit(2, Warp(1486, 7, 22, FaceKeep)).At(13, 6);
  Crossing(w, 3, 24, 9, 2079, Warp(1486, 18, 20, FaceKeep));
  w.ExpectNext(5);
  w.Exit(4, Warp(1486, 29, 22, FaceKeep)).At(35, 7);
  w.ExpectNext(6);
  PanelDoor(w, 24, 8, 2079, Warp(1486, 18, 20, FaceKeep));
}

// Three ways back into map 1485, the way on to 1487, four chests and a save
// point.
void Map1486(ScriptWriter& w) {
  w.Exit(1, Warp(1485, 33, 13, FaceKeep)).At(7, 23);
  w.Exit(2, Warp(1485, 24, 10, FaceKeep)).At(18, 21);
  w.Exit(3, Warp(1485, 35, 8, FaceKeep)).At(29, 23);
  w.Exit(4, Warp(1487, 22, 27, FaceKeep)).At(18, 4);
  w.ExpectNext(5);
  Chest(w, 20, 14, 12, 1297, 1038);
  Chest(w, 22, 22, 12, 1253, 1039);
  Chest(w, 24, 14, 13, 2, 1041);
  Chest(w, 26, 22, 13, 5, 1042);
  w.ExpectNext(21);
  w.SavePoint(47).At(18, 13);
}

void Map1487(ScriptWriter& w) {
  w.Exit(1, Warp(1486, 18, 5, FaceKeep)).At(22, 28);
  Crossing(w, 2, 22, 4, 2080, Warp(1490, 10, 5, FaceKeep));
  w.ExpectNext(4);
  w.Exit(3, Warp(1488, 8, 16, FaceKeep)).At(4, 9);
  w.ExpectNext(5);
  PanelDoor(w, 22, 3, 2080, Warp(1490, 10, 5, FaceKeep));
}

// The door leads into map 1489 one tile above that room's way back, so that
// the party lands on the floor and not on the exit that would send it
// straight back.
ScriptCommand IntoLastRoom() { return Warp(1489, 9, 15, FaceKeep); }

void Map1488(ScriptWriter& w) {
  w.Exit(1, Warp(1487, 4, 10, FaceKeep)).At(8, 17);
  Crossing(w, 2, 8, 7, 2081, IntoLastRoom());
  w.ExpectNext(4);
  PanelDoor(w, 8, 6, 2081, IntoLastRoom());
}

void Map1489(ScriptWriter& w) {
  w.Exit(1, Warp(1488, 8, 8, FaceKeep)).At(9, 16);
  w.ExpectNext(2);
  w.Treasure(20, 9, 6, 440, 1040, 20, TreasureChest);
}

void Map1490(ScriptWriter& w) { w.Exit(1, Warp(1487, 22, 5, FaceKeep)).At(10, 16); }

constexpr MapBlock kBlocks[] = {
    {1480, nullptr}, {1481, nullptr}, {1482, FirstFloor}, {1483, Map1483}, {1484, Map1484},
    {1485, Map1485}, {1486, Map1486}, {1487, Map1487},    {1488, Map1488}, {1489, Map1489},
    {1490, Map1490}, {1491, nullptr}, {1492, nullptr},    {1493, nullptr}, {1494, nullptr},
    {1495, nullptr}, {1496, nullptr}, {1497, nullptr},    {1498, nullptr}, {1499, nullptr},
};

}  // namespace

std::span<const MapBlock> PanelDungeonBlocks() { return kBlocks; }

}  // namespace qrzt
