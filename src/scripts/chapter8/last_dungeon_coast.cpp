// The depths of the last dungeon between the labyrinth and the middle floors
// (1285..1294): the connecting area with its chests that vanish once opened,
// the coast with five doors into the temple, and the temple's two parts,
// where a beast bars the way on until it is beaten. Maps 1286..1289, 1291
// and 1294 are left empty.
#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace chapter8;

using namespace speakers;

// Builds the event scripts for maps 1285, 1290, 1292 and 1293, each function writing into the
// ScriptWriter it is handed. Each function places door warps, exits and step events whose commands
// follow in the order written, then chests, blockers, walkable tiles or a save point, with
// ExpectNext calls between the groups. Warps between maps land next to the matching door or step
// tile on the other map. Map1293's examine event runs TheBeast's commands, whose Blink is given
// kBeastGone, the flag that map's condition 1 tests.
void Map1285(ScriptWriter& w) {
  w.DoorWarp(1, names::kWarpLabyrinth, std::nullopt, Warp(1284, 10, 5, FaceKeep)).At(37, 57);
  // The step runs music 79, the caption, then the warp to (12,46) on 1290, one row off that map's
  // step tile (12,47), whose own warp returns to (46,5), one row off this tile.
  w.Step(2).At(46, 4);
  w.Chain(Music(79));
  w.Add(Caption(names::kFortressCoast));
  w.Last(Warp(1290, 12, 46, FaceKeep));
  w.ExpectNext(6);
  // Every chest on this map takes TreasureVanishing, which none of the other maps here pass.
  w.Treasure(20, 44, 5, 47, 421, 20, TreasureVanishing);
  w.Treasure(22, 47, 40, 863, 422, 21, TreasureVanishing);
  w.Treasure(24, 22, 57, 3, 423, 22, TreasureVanishing);
  w.Treasure(26, 20, 28, 6, 424, 23, TreasureVanishing);
  w.Treasure(28, 41, 36, 8, 425, 24, TreasureVanishing);
  w.Treasure(30, 30, 5, 37, 426, 25, TreasureVanishing);
  w.Treasure(32, 21, 5, 287, 427, 26, TreasureVanishing);
}

void Map1290(ScriptWriter& w) {
  w.Step(1).At(12, 47);
  w.Chain(Music(126));
  w.Add(Caption(names::kFortressDepths));
  w.Last(Warp(1285, 46, 5, FaceKeep));
  w.ExpectNext(4);
  const std::string_view temple = names::kFortressTemple;
  // Each door lands one tile beside its partner: this one at (44,48) sends the party to (15,57) on
  // 1292, and 1292's door at (15,58) returns it to (44,49).
  w.DoorWarp(2, temple, std::nullopt, Warp(1292, 15, 57, FaceKeep)).At(44, 48);
  w.DoorWarp(3, temple, std::nullopt, Warp(1293, 12, 4, FaceKeep)).At(43, 39);
  w.DoorWarp(4, temple, std::nullopt, Warp(1292, 23, 29, FaceKeep)).At(49, 40);
  w.DoorWarp(5, temple, std::nullopt, Warp(1293, 19, 37, FaceKeep)).At(49, 29);
  w.DoorWarp(6, temple, std::nullopt, Warp(1292, 15, 19, FaceKeep)).At(48, 21);
  w.ExpectNext(14);
  w.Treasure(20, 16, 29, 1118, 428, 20);
  w.Treasure(22, 41, 12, 84, 429, 21);
  w.Treasure(24, 42, 12, 862, 430, 22);
  w.Treasure(26, 50, 17, 884, 431, 23);
  // One blocker event covers both tiles, (39,38) and (46,37), and fires on step.
  w.Event(10).At(39, 38).At(46, 37).Sprite(LookBlocker).Trigger(TriggerStep);
}

void Map1292(ScriptWriter& w) {
  const std::string_view coast = names::kFortressCoast;
  w.DoorWarp(1, coast, std::nullopt, Warp(1290, 48, 20, FaceKeep)).At(15, 18);
  w.DoorWarp(2, coast, std::nullopt, Warp(1290, 49, 39, FaceKeep)).At(23, 28);
  w.Exit(3, Warp(1293, 30, 37, FaceKeep)).At(31, 18);
  w.DoorWarp(4, coast, std::nullopt, Warp(1290, 44, 49, FaceKeep)).At(15, 58);
  w.ExpectNext(8);
  w.Treasure(20, 15, 32, 1541, 432, 20);
  w.Treasure(22, 52, 33, 96, 433, 21);
  w.Treasure(24, 20, 32, 1654, 434, 22);
  w.Treasure(26, 48, 33, 303, 435, 23);
  w.Treasure(28, 50, 33, 118, 436, 24);
  w.Treasure(30, 26, 32, 717, 437, 25);
  w.Treasure(32, 52, 55, 187, 438, 26);
  // Paths of walkable object tiles over the temple's floor.
  auto paths = WalkableObject(w, 40);
  for (int y = 51; y <= 52; ++y) paths.At(25, y);
  for (int y = 40; y <= 51; ++y) paths.At(34, y);
  for (int x = 47; x <= 50; ++x) paths.At(x, 40);
  for (int y = 35; y <= 40; ++y) paths.At(50, y);
  for (int y = 41; y <= 57; ++y) paths.At(39, y);
  // The runs meet at (50,40) and (39,57), so those two corner tiles are each added by two loops;
  // 53 tiles are added in all.
  for (int x = 39; x <= 50; ++x) paths.At(x, 57);
  w.ExpectNext(36);
  w.SavePoint(11).At(15, 35);
}

// The beast growls, fights, and blinks out of the way.
void TheBeast(ScriptWriter& w) {
  // Input stays locked from here through the talk, the battle and the blink until UnlockInput
  // closes the event.
  w.Add(LockInput());
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, kStranger, {"グルルルル……", "ガアアアアッ！！"});
  w.Add(Battle(425));
  Blink(w, flags::kBeastGone, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

void Map1293(ScriptWriter& w) {
  const std::string_view coast = names::kFortressCoast;
  w.DoorWarp(1, coast, std::nullopt, Warp(1290, 43, 38, FaceKeep)).At(12, 3);
  w.DoorWarp(2, coast, std::nullopt, Warp(1290, 49, 30, FaceKeep)).At(19, 38);
  w.Exit(3, Warp(1292, 31, 19, FaceKeep)).At(30, 38);
  w.Step(4).At(44, 3);
  w.Chain(Music(17));
  w.Add(Caption(names::kFortressMiddle));
  // Leaves for 1295 at (34,57); 1295's step at (34,58) warps back to (44,4), one row below this
  // tile.
  w.Last(Warp(1295, 34, 57, FaceKeep));
  w.Event(10).At(28, 37).At(18, 37).At(20, 37).Sprite(LookBlocker).Trigger(TriggerStep);
  w.ExpectNext(9);
  w.Treasure(20, 6, 32, 1671, 439, 20);
  w.Treasure(22, 44, 25, 573, 440, 21);
  w.Treasure(24, 48, 32, 714, 441, 22);
  w.Cover(14, 1).At(44, 5);
  w.ExpectNext(21);
  // The beast's examine event stands on the same tile, (44,5), as cover 14.
  w.Event(13).At(44, 5).Sprite(1207).Trigger(TriggerExamine).Commands();
  TheBeast(w);
  // kBeastGone is the flag handed to Blink in TheBeast.
  w.Condition(1, IfFlagSet(flags::kBeastGone));
}

// Lists every map id from 1285 to 1294 in order; nullptr marks maps with no events.
constexpr MapBlock kBlocks[] = {
    {1285, Map1285}, {1286, nullptr}, {1287, nullptr}, {1288, nullptr}, {1289, nullptr},
    {1290, Map1290}, {1291, nullptr}, {1292, Map1292}, {1293, Map1293}, {1294, nullptr},
};

}  // namespace

// Returns a span over the static array, so the entries stay valid for the whole program.
std::span<const MapBlock> LastDungeonCoastBlocks() { return kBlocks; }

}  // namespace qrzt
