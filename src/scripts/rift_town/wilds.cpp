// The rift's wilds between the town and the pedestal: the way out of town
// with its save point (1403), the first stretch (1404), the crossing with
// five doors and a walkway to a chest (1405), a chamber of five chests
// (1406) and a small room with a save point (1407). No story plays here;
// the chests' flags 1000..1011 belong to the rift.
#include <array>

#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookWalkway = 1051;

void Map1403(ScriptWriter& w) {
  w.Step(1).At(6, 26);
  w.Add(Caption(names::kRift));
  w.Add(Warp(1404, 7, 6, FaceKeep));
  w.Last(Music(192));
  w.Step(2).At(11, 3);
  w.Add(Caption(names::kRiftTown));
  w.Add(Warp(1409, 12, 38, FaceKeep));
  w.Last(Music(176));
  w.SavePoint(7).At(11, 12);
  w.ExpectNext(8);
  w.Treasure(20, 17, 26, 3, 1000, 21);
}

// The chests stand at fixed commands, apart from the counter.
void Map1404(ScriptWriter& w) {
  w.Exit(1, Warp(1403, 6, 25, FaceKeep)).At(7, 5);
  w.Exit(2, Warp(1405, 23, 14, FaceKeep)).At(26, 22);
  for (const auto& [e, x, y, item, flag, first, c] :
       {std::array{20, 7, 22, 6, 1001, 6, 21}, std::array{22, 14, 19, 62, 1002, 34, 22},
        std::array{24, 14, 3, 67, 1003, 16, 23}}) {
    w.JumpTo(first);
    w.Treasure(e, x, y, item, flag, c);
  }
}

void Map1405(ScriptWriter& w) {
  w.Exit(1, Warp(1404, 26, 21, FaceKeep)).At(23, 13);
  w.Exit(2, Warp(1406, 15, 29, FaceKeep)).At(19, 25);
  w.Exit(3, Warp(1406, 15, 5, FaceKeep)).At(4, 37);
  w.Exit(4, Warp(1407, 10, 3, FaceKeep)).At(9, 7);
  w.Exit(5, Warp(1408, 11, 25, FaceKeep)).At(30, 13);
  // The walkway to the chest at its end: walked over, no commands.
  for (int x = 38; x <= 46; ++x) w.Event(6).At(x, 11).Sprite(LookWalkway).Trigger(TriggerStep).Passage(2);
  w.ExpectNext(6);
  w.Treasure(20, 48, 11, 1273, 1004, 21);
  w.Treasure(22, 17, 13, 23, 1005, 22);
  w.Treasure(24, 30, 45, 7, 1006, 23);
}

void Map1406(ScriptWriter& w) {
  w.Exit(1, Warp(1405, 19, 26, FaceKeep)).At(15, 30);
  w.Exit(2, Warp(1405, 4, 36, FaceKeep)).At(15, 4);
  w.ExpectNext(3);
  w.Treasure(20, 10, 14, 37, 1007, 21);
  w.Treasure(22, 11, 14, 15, 1008, 22);
  w.Treasure(24, 15, 17, 998, 1009, 23);
  w.Treasure(26, 19, 14, 41, 1010, 24);
  w.Treasure(28, 20, 14, 1523, 1011, 25);
}

void Map1407(ScriptWriter& w) {
  w.Exit(1, Warp(1405, 9, 6, FaceKeep)).At(10, 2);
  w.SavePoint(7).At(10, 8);
}

constexpr MapBlock kBlocks[] = {
    {1402, nullptr}, {1403, Map1403}, {1404, Map1404}, {1405, Map1405}, {1406, Map1406}, {1407, Map1407},
};

}  // namespace

std::span<const MapBlock> RiftWildsBlocks() { return kBlocks; }

}  // namespace qrzt
