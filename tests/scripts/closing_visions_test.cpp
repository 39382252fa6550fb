// The closing sequence: every map's arrival event starts at command 0 and
// ends in an instant warp to the next map; the narration pages, the loops'
// runs, the montage's waits, and the credits room with its clearing of the
// scenes' flags, the places lowered to known and the parked vehicles gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each TEST_F builds a fresh fixture, so every test starts from a default-constructed Game; g is
// only an alias for the object game_ owns.
class ClosingVisionsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // g must be declared after game_ because members initialise in declaration order; swapping the
  // two lines would bind g through a unique_ptr that is not yet set.
  Game& g = *game_;
};

TEST_F(ClosingVisionsTest, EveryMapArrivesAtCommandZeroAndWarpsOnAtOnce) {
  // map is the arrival map, (x, y) the tile of its single event, last the index of the closing
  // warp and warp that warp's argument text. Where the next map has its own row, the warp's first
  // field names it and the next two fields give its event's tile: 743 ends with "0744 019 009" and
  // row 744 sits at (19, 9).
  struct Row {
    int map, x, y, last;
    const char* warp;
  };
  for (const Row& r : {Row{743, 8, 10, 20, "0744 019 009 0 0"}, Row{744, 19, 9, 43, "0745 006 013 0 0"},
                       Row{745, 6, 13, 11, "0746 005 032 0 0"}, Row{746, 5, 32, 89, "0747 006 007 0 0"},
                       Row{747, 6, 7, 73, "0748 015 011 0 0"}, Row{748, 15, 11, 7, "0749 015 011 0 0"},
                       Row{749, 15, 11, 73, "0750 010 010 0 0"}, Row{750, 10, 10, 65, "0751 010 010 0 0"},
                       Row{751, 10, 10, 8, "0752 010 010 0 0"}, Row{752, 10, 10, 1, "0753 010 010 0 0"},
                       Row{758, 10, 10, 1, "0759 010 010 0 0"}, Row{763, 10, 10, 1, "0764 010 010 0 0"},
                       Row{764, 10, 10, 22, "0765 011 017 0 0"}}) {
    // All thirteen maps share this one loop body, so the trace tags any failure with the map it
    // came from.
    SCOPED_TRACE("map " + std::to_string(r.map));
    Enter(g, static_cast<int16_t>(r.map));
    // The eighth field is the event's first command, so 0 here means the arrival event starts at
    // command 0; the seventh field, also 0, is its condition row.
    ExpectEvents(g, {{1, r.x, r.y, 0, 1001, 2, 0, 0}});
    ExpectCommands(g, {{r.last, OpWarp, r.warp, Last}});
    // The slot after the warp must be empty. For map 752, last is 1, so command 2 must hold code
    // 0.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(r.last + 1), 0);
    // One unbroken run from command 0 to the warp.
    for (int i = 0; i < r.last; ++i) ASSERT_EQ(g.events.ScriptTable.ScriptNext(i), i + 1) << "command " << i;
    // Condition row 1 must stay at kind 0 on every one of these maps.
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  }
}

TEST_F(ClosingVisionsTest, TheMontageWaits) {
  // Each pair is a montage map and the argument of the wait at its command 0. Maps 752, 758 and
  // 763 also have last 1 in the arrival table, so on those maps this wait is followed directly by
  // the warp.
  const std::pair<int, const char*> rows[] = {{752, "00010"}, {753, "00005"}, {754, "00003"}, {755, "00002"},
                                              {756, "00002"}, {757, "00002"}, {758, "00002"}, {759, "00030"},
                                              {760, "00002"}, {761, "00002"}, {762, "00002"}, {763, "00002"}};
  for (const auto& [map, wait] : rows) {
    Enter(g, static_cast<int16_t>(map));
    ExpectCommands(g, {{0, OpWait, wait, Add}});
  }
}

TEST_F(ClosingVisionsTest, TheNarrationScenesFiguresAndPages) {
  // Map 743 places four figures on a 2×2 block (columns 6 and 9, rows 8 and 9), each with first
  // command 0, the same command the arrival event runs.
  Enter(g, 743);
  ExpectEvents(g, {{2, 6, 8, 0, 34, 1001, 0, 0},
                   {3, 6, 9, 0, 34, 1002, 0, 0},
                   {4, 9, 8, 0, 34, 1003, 0, 0},
                   {5, 9, 9, 0, 34, 1004, 0, 0}});
  // These are sample commands rather than the whole run. The draw mode is set to "00" at command 0
  // and to "01" at 17, just before the last effect at 19 and the warp at 20.
  ExpectCommands(g, {{0, OpMapDrawMode, "00", Add},
                     {2, OpFace, "01 5", Chain},
                     {5, OpFace, "04 3", Add},
                     {6, OpStartEffect, "02 2 005", Add},
                     {7, OpStartEffect, "01 1 004", Add},
                     {9, OpStartEffect, "02 2 006", Add},
                     {14, OpWait, "0010", Add},
                     {16, OpWalkerStep, "1 01 1 1 02 01 1", Add},
                     {17, OpMapDrawMode, "01", Add},
                     {19, OpStartEffect, "02 2 000", Add}});

  Enter(g, 744);
  ExpectEvents(g, {{2, 21, 8, 0, 32, 1901, 0, 0}, {3, 16, 9, 0, 24, 1902, 0, 0}});
  ExpectCommands(g, {{0, OpFace, "01 7", Chain},
                     {1, OpFace, "02 1", Add},
                     {16, OpStartEffect, "02 2 008", Add},
                     {22, OpWalkerStep, "3 01 0 0 02 08 1", Add},
                     {26, OpFace, "02 4", Add},
                     {27, OpStartEffect, "02 2 009", Add},
                     {38, OpWalkerStep, "3 01 1 1 01 01 1", Chain},
                     {39, OpWalkerStep, "3 01 1 1 02 01 1", Add}});

  Enter(g, 745);
  ExpectEvents(g, {{2, 6, 14, 0, 55, 1901, 0, 0}});
  ExpectCommands(g, {{2, OpStartEffect, "02 2 010", Add}, {8, OpWalkerStep, "2 01 0 0 01 01 1", Add}});

  // The six events form a 3×2 block (columns 14–16, rows 9–10). The 100-unit wait at command 5
  // comes two slots before the warp at 7.
  Enter(g, 748);
  ExpectEvents(g, {{21, 14, 9, 0, 1104, 1, 0, 0},
                   {22, 15, 9, 0, 1105, 1, 0, 0},
                   {23, 16, 9, 0, 1106, 1, 0, 0},
                   {24, 14, 10, 0, 1129, 1, 0, 0},
                   {25, 15, 10, 0, 1130, 1, 0, 0},
                   {26, 16, 10, 0, 1131, 1, 0, 0}});
  ExpectCommands(g, {{3, OpStartEffect, "02 2 015", Add}, {5, OpWait, "00100", Add}});
}

TEST_F(ClosingVisionsTest, TheLoopsRunsTakeTheirIndexes) {
  // The two figures stand directly south of column 5's arrival event at (5, 32).
  Enter(g, 746);
  ExpectEvents(g, {{2, 6, 32, 0, 40, 1001, 0, 0}, {3, 6, 33, 0, 57, 1002, 0, 0}});
  // Each of the three rounds of the square, 20 commands apart.
  for (const int base : {7, 27, 47}) {
    SCOPED_TRACE("round from " + std::to_string(base));
    // The offsets are relative to each base. With bases 7, 27 and 47, a round's closing step (at
    // 26 or 46) lies right before the next round's opening step, and the third round closes at 66.
    ExpectCommands(g, {{base, OpWalkerStep, "3 01 0 0 02 08 1", Add},
                       {base + 2, OpFace, "01 5", Add},
                       {base + 6, OpFace, "01 7", Add},
                       {base + 10, OpFace, "01 3", Add},
                       {base + 15, OpFace, "01 1", Add},
                       {base + 19, OpWalkerStep, "3 01 0 0 02 08 1", Add}});
  }
  // After the rounds, steps with other arguments follow at 68 and 73, then effect 012 at 82, ahead
  // of the warp at 89.
  ExpectCommands(g, {{68, OpWalkerStep, "3 01 0 0 02 04 1", Add},
                     {73, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {82, OpStartEffect, "02 2 012", Add}});

  Enter(g, 747);
  // Map 747's only checked figure, event 3, lies on layer 1 (the fourth field) and starts at
  // command 58.
  ExpectEvents(g, {{3, 7, 15, 1, 58, 1902, 0, 0}});
  // The bases are six apart except from 40 to 48. The pass at 40 ends at 45, which leaves 46 and
  // 47 for the turn and the draw-mode change checked below.
  for (const int base : {28, 34, 40, 48, 54, 60, 66}) {
    ExpectCommands(g, {{base, OpWait, "00010", Add},
                       {base + 1, OpWalkerStep, "4 01 1 1 01 08 1", Add},
                       {base + 5, OpWalkerStep, "1 01 1 1 02 08 1", Add}});
  }
  ExpectCommands(
      g,
      {{18, OpWalkerStep, "2 01 0 0 01 02 1", Chain}, {46, OpFace, "02 3", Add}, {47, OpMapDrawMode, "01", Add}});

  // The dance's second page comes after the fourth pass and nowhere else.
  Enter(g, 749);
  // The bases are eight apart until 37. That pass ends at 44, so 45 and 46 hold the turn and
  // effect 017 (the second page) before the last pass at 47.
  for (const int base : {13, 21, 29, 37, 47}) {
    ExpectCommands(g, {{base, OpWalkerStep, "4 01 0 0 03 04 1", Chain},
                       {base + 2, OpWalkerStep, "2 01 0 0 03 04 1", Chain},
                       {base + 7, OpWalkerStep, "2 01 0 0 04 04 1", Add}});
  }
  ExpectCommands(g, {{45, OpFace, "01 7", Add}, {46, OpStartEffect, "02 2 017", Add}});

  Enter(g, 750);
  // Six pairs cover commands 4–15, each an "01" step chained to an "02" step.
  for (int base = 4; base <= 14; base += 2) {
    ExpectCommands(
        g, {{base, OpWalkerStep, "4 01 0 0 01 01 1", Chain}, {base + 1, OpWalkerStep, "4 01 0 0 02 01 1", Add}});
  }
  // Seven pairs cover commands 49–62 with the longer "08" argument, ending two slots before the
  // warp at 65.
  for (int base = 49; base <= 61; base += 2) {
    ExpectCommands(
        g, {{base, OpWalkerStep, "4 01 0 0 01 08 1", Chain}, {base + 1, OpWalkerStep, "4 01 0 0 02 08 1", Add}});
  }
  // This lone pair at 39–40 mixes a "4" step with a "3" step, unlike the pairs around it.
  ExpectCommands(g, {{39, OpWalkerStep, "4 01 0 0 01 08 1", Chain}, {40, OpWalkerStep, "3 01 0 0 02 08 1", Add}});
}

TEST_F(ClosingVisionsTest, TheShakeStartsAfterTheNarrationAndTheCreditsEndIt) {
  Enter(g, 751);
  // The "999 999" shake starts at command 5 and is not stopped anywhere on this map. It runs on
  // through the montage maps until the credits room sets "000 000".
  ExpectCommands(
      g, {{5, OpShake, "999 999", Add}, {6, OpStartEffect, "01 1 000", Add}, {7, OpMapDrawMode, "00", Add}});
  Enter(g, 764);
  // In the credits room, the 100-unit wait comes first and the shake stops at command 1. Flags
  // 0214, 2018 and 0222 are cleared. Music 168 plays between a hold and a release, and the wait of
  // 2650 runs beside effect 033, before the warp at 22.
  ExpectCommands(g, {{0, OpWait, "00100", Add},
                     {1, OpShake, "000 000", Add},
                     {3, OpSetFlag, "0214 0", Add},
                     {4, OpSetFlag, "2018 0", Add},
                     {11, OpSetFlag, "0222 0", Add},
                     {12, OpMapDrawMode, "01", Add},
                     {13, OpHoldMusic, "0", Add},
                     {15, OpHoldMusic, "1", Chain},
                     {16, OpMusic, "168", Chain},
                     {17, OpStartEffect, "01 2 033", Add},
                     {18, OpWait, "02650", Add},
                     {19, OpHoldMusic, "0", Add},
                     {21, OpHoldMusic, "1", Add}});
}

TEST_F(ClosingVisionsTest, EnteringTheCreditsRoomLowersVisitedPlacesAndUnparksEveryVehicle) {
  // Clearing the whole array first means the only nonzero entries are the five set here; place 4
  // stays at 0 as a control.
  g.play.PlaceStatus = {};
  g.play.PlaceStatus[0] = 3;
  g.play.PlaceStatus[1] = 1;
  g.play.PlaceStatus[2] = 2;
  g.play.PlaceStatus[3] = 3;
  g.play.PlaceStatus[199] = 3;
  // The four filled cells include (0,0) and (10,8), the lowest and highest vehicle/slot pair that
  // the loop below checks, in three different channels.
  g.field.ParkedVehicles(0, 0, 0) = 104;
  g.field.ParkedVehicles(0, 0, 1) = 40;
  g.field.ParkedVehicles(10, 8, 0) = 742;
  g.field.ParkedVehicles(10, 8, 2) = 12;
  Enter(g, 764);
  // A status of 3 drops to 2, while 1 and 2 are left unchanged and 0 stays 0. Place 0 goes from 3
  // to 2, place 1 stays 1, and place 199 shows the lowering reaches the far end of the array.
  constexpr std::pair<int, int> kAfter[] = {{0, 2}, {1, 1}, {2, 2}, {3, 2}, {4, 0}, {199, 2}};
  for (const auto& [place, status] : kAfter) {
    EXPECT_EQ(g.play.PlaceStatus[static_cast<size_t>(place)], status) << "place " << place;
  }
  // Every one of the 11 × 9 × 3 = 297 cells must be zero, not only the four set. ASSERT stops at
  // the first non-empty cell rather than reporting all of them.
  for (int v = 0; v < 11; ++v) {
    for (int k = 0; k < 9; ++k) {
      for (int c = 0; c < 3; ++c) ASSERT_EQ(g.field.ParkedVehicles(v, k, c), 0) << v << " " << k << " " << c;
    }
  }
  // A second entry changes nothing more.
  Enter(g, 764);
  // Lowering happens once per status, not once per entry. Place 3, already lowered to 2, is not
  // lowered again, and place 1 stays at 1.
  EXPECT_EQ(g.play.PlaceStatus[1], 1);
  EXPECT_EQ(g.play.PlaceStatus[3], 2);
}

}  // namespace
}  // namespace qrzt
