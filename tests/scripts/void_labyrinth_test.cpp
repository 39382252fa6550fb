// The labyrinth of the last dungeon: the first floor's and the main floor's
// exits, warp pads, barrier and chests, the side room's save point, the
// empty map 1283, and the doctor's ambush with its two battles and his
// blink-out, on each side of its flags.
#include "frame/story_flags.h"
#include "last_dungeon_rows.h"

namespace qrzt {
namespace {

using namespace last_dungeon_rows;

// Adds nothing to LastDungeonTest; the tests build maps 1280 to 1284 on the fixture's g.
class VoidLabyrinthTest : public LastDungeonTest {};

TEST_F(VoidLabyrinthTest, TheFirstFloorsExitsPadsAndChest) {
  Build(1280);
  // Pads 10 to 13 start at 5, 13, 21 and 29, eight commands apart. The chest's script follows at
  // 37, and its opened row 21 holds counter 20 in its seventh field.
  ExpectEvents(g, {{1, 20, 37, 0, 1001, 2, 0, 1},
                   {2, 19, 6, 0, 1001, 2, 0, 4},
                   {10, 16, 25, 0, 1001, 2, 0, 5},
                   {11, 24, 25, 0, 1001, 2, 0, 13},
                   {12, 29, 12, 0, 1001, 2, 0, 21},
                   {13, 12, 11, 0, 1001, 2, 0, 29},
                   {20, 12, 15, 0, 1002, 1, 0, 37},
                   {21, 12, 15, 1, 1026, 1, 20, 0}});
  // Each pad row's sixth field is 2, and EventPassage reads 2 for each pad, the same as for the
  // save point in 1282.
  for (const int pad : {10, 11, 12, 13}) EXPECT_EQ(g.field.EventTable.EventPassage(pad), 2) << pad;
  ExpectCommands(g, {{1, OpCaption, Text(1), Add},
                     {2, OpMusic, "191", Chain},
                     {3, OpWarp, "1278 010 006 0 1", Last},
                     {4, OpWarp, "1281 033 012 0 1", Last}});
  EXPECT_FALSE(Text(1).empty());
  // Each ExpectPad takes a view pan, a wait and a warp inside 1280. In every pan string the third
  // and fourth values carry the signs of the first and second, as in "-032 0112 -02 002".
  ExpectPad(5, "0048 0096 002 002", "00050", "1280 013 019 0 0");
  ExpectPad(13, "-032 0112 -02 002", "00060", "1280 026 018 0 0");
  ExpectPad(21, "0064 -288 002 -02", "00150", "1280 025 030 0 0");
  ExpectPad(29, "-048 -304 -02 -02", "00152", "1280 015 030 0 0");
  ExpectItemGet(37, "0016", "0416", 20);
}

TEST_F(VoidLabyrinthTest, TheMainFloorsPadsBarrierAndChests) {
  Build(1281);
  // Exit 1 at (33, 13) warps to 1280 at (19, 7), and 1280's exit at (19, 6) warps back to (33,
  // 12).
  ExpectEvents(g, {{1, 33, 13, 0, 1001, 2, 0, 1}, {2, 37, 20, 0, 1001, 2, 0, 2}, {3, 33, 15, 0, 1001, 2, 0, 3}});
  ExpectCommands(g, {{1, OpWarp, "1280 019 007 0 1", Last},
                     {2, OpWarp, "1282 007 013 0 1", Last},
                     {3, OpWarp, "1284 010 023 0 1", Last}});
  struct PadRow {
    int e, x, y;
    const char *pan, *wait, *warp;
  };
  const PadRow pads[] = {
      {10, 33, 8, "-096 -592 -02 -02", "00298", "1281 039 045 0 0"},
      {11, 17, 9, "-048 -624 -02 -02", "00312", "1281 020 048 0 0"},
      {12, 45, 10, "0032 -400 002 -02", "00200", "1281 043 035 0 0"},
      {13, 16, 32, "0048 0288 002 002", "00144", "1281 013 014 0 0"},
      {14, 21, 30, "-208 -080 -02 -02", "00104", "1281 034 035 0 0"},
      {15, 34, 41, "-144 0096 -02 002", "00072", "1281 043 035 0 0"},
      {16, 39, 41, "0528 -096 002 -02", "00270", "1281 006 047 0 0"},
      {17, 44, 41, "0384 -112 002 -02", "00190", "1281 020 048 0 0"},
      {18, 18, 20, "-336 -400 -02 -02", "00200", "1281 039 045 0 0"},
      {19, 34, 29, "0336 0240 002 002", "00166", "1281 013 014 0 0"},
      {20, 42, 31, "0144 0112 002 002", "00072", "1281 033 024 0 0"},
      {21, 45, 19, "0400 -464 002 -02", "00232", "1281 020 048 0 0"},
      {22, 29, 20, "-160 -400 -02 -02", "00200", "1281 039 045 0 0"},
      {23, 6, 42, "-224 -096 -02 -02", "00112", "1281 020 048 0 0"},
  };
  for (const PadRow& p : pads) {
    SCOPED_TRACE("pad " + std::to_string(p.e));
    // Pad scripts are eight commands long and follow the three exit commands: pad 10 starts at 4,
    // pad 11 at 12 and pad 23 at 108, so the first chest lands at 116.
    const int first = 4 + 8 * (p.e - 10);
    ExpectEvents(g, {{p.e, p.x, p.y, 0, 1001, 2, 0, first}});
    ExpectPad(first, p.pan, p.wait, p.warp);
    // No pad lands on a cell that holds an event.
    const int to_x = ArgField(p.warp, 6, 3), to_y = ArgField(p.warp, 10, 3);
    EXPECT_EQ(GetActiveEventAt(g, to_x, to_y), 0) << "(" << to_x << ", " << to_y << ")";
  }
  // The barrier: 42 tiles of walkable objects in three lines.
  EXPECT_EQ(CellsOf(g, 30), 42);
  ExpectEvents(g, {{30, 10, 49, 0, 1051, 2, 0, 0},
                   {30, 20, 49, 0, 1051, 2, 0, 0},
                   {30, 10, 26, 0, 1051, 2, 0, 0},
                   {30, 18, 26, 0, 1051, 2, 0, 0},
                   {30, 10, 37, 0, 1051, 2, 0, 0}});
  // The cells (21, 49) and (19, 26), next to the sampled line ends at x = 20 and x = 18, hold
  // nothing, and neither does (11, 30).
  ExpectEmpty(g, {{21, 49, 0}, {19, 26, 0}, {11, 30, 0}});
  // Chest scripts 116 to 128 sit four apart. Only the last chest, 46, has its opened row checked:
  // row 47, holding counter 23.
  ExpectEvents(g, {{40, 31, 32, 0, 1002, 1, 0, 116},
                   {42, 37, 32, 0, 1002, 1, 0, 120},
                   {44, 6, 44, 0, 1002, 1, 0, 124},
                   {46, 18, 22, 0, 1002, 1, 0, 128},
                   {47, 18, 22, 1, 1026, 1, 23, 0}});
  ExpectItemGet(116, "1674", "0417", 20);
  ExpectItemGet(120, "0038", "0418", 21);
  ExpectItemGet(124, "0035", "0419", 22);
  ExpectItemGet(128, "0179", "0420", 23);
}

TEST_F(VoidLabyrinthTest, TheSideRoomsSavePointAndTheEmptyMap) {
  Build(1282);
  ExpectEvents(g, {{1, 7, 14, 0, 1001, 2, 0, 1}, {7, 7, 10, 0, 1010, 2, 0, 2}});
  // The save point's passage is 2, the same as the exits' sixth field.
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  ExpectCommands(g, {{1, OpWarp, "1281 037 021 0 1", Last}, {2, OpSound, "0134", Last}});

  // Build runs again on the same fixture, and 1283 must build nothing.
  Build(1283);
  ExpectNothingBuilt();
}

TEST_F(VoidLabyrinthTest, TheDoctorsAmbushPlaysOnceAndHeBlinksOut) {
  Build(1284);
  // The ambush at (10, 18) starts at 4, and row 11 on the same tile names condition 1, flag 283.
  // The doctor's walker 20 at (10, 10) gives way to row 21, which names condition 2, flag 284.
  // Exit 1 at (10, 24) warps to 1281 at (33, 16), next to 1281's exit at (33, 15).
  ExpectEvents(g, {{1, 10, 24, 0, 1001, 2, 0, 1},
                   {2, 10, 4, 0, 1001, 2, 0, 2},
                   {10, 10, 18, 0, 1001, 2, 0, 4},
                   {11, 10, 18, 1, 1001, 2, 1, 0},
                   {20, 10, 10, 0, 48, 1902, 0, 0},
                   {21, 10, 10, 1, 1001, 1902, 2, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "283"}, {2, CondFlagSet, "284"}});
  // Flag 283 is set at 19, before the battles at 26 and 29, so the ambush tile switches to row 11
  // before either fight starts.
  ExpectCommands(g, {{1, OpWarp, "1281 033 016 0 1", Last},
                     {2, OpCaption, Text(2), Add},
                     {3, OpWarp, "1285 037 056 0 1", Last},
                     {4, OpLockInput, "1", Add},
                     {5, OpFace, "02 1", Add},
                     {6, OpPanView, "0000 0064 000 002", Add},
                     {7, OpMessageBottom, Text(7), Add},
                     {8, OpWait, "00032", Add},
                     {9, OpPanView, "0000 -064 000 -01", Add},
                     {10, OpWalkerStep, "1 00 0 0 02 01 0", Add},
                     {13, OpWalkerStep, "1 00 0 0 02 01 0", Add},
                     {14, OpMessageBottom, Text(14), Add},
                     {15, OpMessageBottom, Text(15), Add},
                     {16, OpLeaderOverride, "01", Add},
                     {17, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {18, OpWait, "00010", Add},
                     {19, OpSetFlag, "0283 1", Add},
                     {20, OpLeaderOverride, "01", Add},
                     {26, OpBattle, "00424", Add},
                     {29, OpBattle, "00427", Add},
                     {58, OpFace, "00 1", Add},
                     {59, OpLeaderOverride, "04", Add},
                     {61, OpLeaderOverride, "02", Add},
                     {63, OpLeaderOverride, "03", Add},
                     {66, OpFace, "00 4", Add},
                     {67, OpLeaderOverride, "00", Add},
                     {68, OpLockInput, "0", Last}});
  // Steps 11 and 12 repeat the step at 10 and 13, which gives four identical steps in a row.
  ExpectCommands(g, {{11, OpWalkerStep, "1 00 0 0 02 01 0", Add}, {12, OpWalkerStep, "1 00 0 0 02 01 0", Add}});
  // These indices are checked only for their opcode, not for their text.
  for (const int i : {22, 25, 27, 28, 30, 33, 64, 65})
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom);
  ExpectSpeakers(g, {{21, "*1「"}, {60, "*4「"}, {62, "*2「"}, {64, "*3「"}});
  // The blink-out block after the second battle starts at 34 and uses flags::kDoctorGone.
  ExpectBlinkOut(34, flags::kDoctorGone);
  // Once played, the ambush tile starts nothing; once he has vanished, his
  // walker's tile shows the invisible cover.
  EXPECT_EQ(GetActiveEventAt(g, 10, 18), 10);
  EXPECT_EQ(ActiveWith(g, 10, 18, {283}), 11);
  EXPECT_EQ(GetActiveEventAt(g, 10, 10), 20);
  EXPECT_EQ(ActiveWith(g, 10, 10, {284}), 21);
}

}  // namespace
}  // namespace qrzt
