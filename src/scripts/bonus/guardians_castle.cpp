// The guardians' castle on the second world's sector 139: the entrance hall
// (1435), the two side halls (1436, 1437), the inner hall (1438) and the
// save-point room (1439). No text and no flag tested while building: exits,
// most of them three tiles wide with an event and a warp for each tile, eight
// chests and a save point. The trial chamber beyond the inner hall (1442)
// has a file of its own.
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// A doorway of three tiles in a row from (x, y), events e, e + 1, e + 2,
// each leading to the matching one of three arrival tiles from (to_x, to_y).
void Doorway(ScriptWriter& w, int e, int x, int y, int map, int to_x, int to_y) {
  for (int k = 0; k < 3; ++k) w.Exit(e + k, Warp(map, to_x + k, to_y, FaceKeep)).At(x + k, y);
}

void EntranceHall(ScriptWriter& w) {
  w.Exit(1, Warp(139, 85, 68, FaceDownAlt)).At(12, 34);
  Doorway(w, 2, 11, 2, 1436, 18, 26);
  Doorway(w, 5, 29, 3, 1437, 39, 22);
  w.ExpectNext(8);
  w.Treasure(17, 30, 15, 305, 1021, 20);
}

void FirstSideHall(ScriptWriter& w) {
  Doorway(w, 1, 18, 27, 1435, 11, 3);
  Doorway(w, 4, 3, 6, 1437, 7, 8);
  w.ExpectNext(7);
  w.Treasure(20, 18, 7, 37, 1022, 20);
  w.Treasure(22, 20, 7, 42, 1023, 21);
  w.Treasure(24, 4, 22, 41, 1024, 22);
}

void SecondSideHall(ScriptWriter& w) {
  Doorway(w, 1, 7, 9, 1436, 3, 7);
  Doorway(w, 4, 39, 23, 1435, 29, 4);
  Doorway(w, 7, 13, 21, 1438, 17, 18);
  w.ExpectNext(10);
  w.Treasure(20, 33, 17, 1671, 1025, 20);
  w.Treasure(22, 34, 17, 38, 1026, 22);
  w.Treasure(24, 4, 30, 6, 1027, 24);
  w.Treasure(26, 6, 30, 157, 1028, 26);
}

void InnerHall(ScriptWriter& w) {
  w.Exit(1, Warp(1439, 10, 5, FaceKeep)).At(18, 24);
  Doorway(w, 2, 17, 17, 1437, 13, 20);
  Doorway(w, 5, 17, 2, 1442, 12, 25);
}

void SavePointRoom(ScriptWriter& w) {
  w.Exit(1, Warp(1438, 18, 23, FaceKeep)).At(10, 4);
  w.ExpectNext(2);
  w.SavePoint(47).At(10, 14);
}

constexpr MapBlock kBlocks[] = {
    {1435, EntranceHall}, {1436, FirstSideHall}, {1437, SecondSideHall}, {1438, InnerHall}, {1439, SavePointRoom},
};

}  // namespace

std::span<const MapBlock> GuardiansCastleBlocks() { return kBlocks; }

}  // namespace qrzt
