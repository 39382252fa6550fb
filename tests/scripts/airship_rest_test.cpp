// The airship's resting place: the closed exit, the companion's stacked
// scenes and their order by flag, the guardian's flicker runs, the airship
// parked on every entry until it has left, and one boarding sequence per
// parked copy, as many as the command table holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test builds its own default Game and reads the events, commands and parked vehicle copies
// left by entering map 572 through the map_rows helpers.
class AirshipRestTest : public ::testing::Test {
 protected:
  // The reference g must stay declared after game_, because members are initialised in declaration
  // order and g binds to the object game_ already owns.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Vehicles are numbered from 1 here and shifted to a 0-based index; the tests use column 0 for a
  // copy's map and columns 1 and 2 for its cell.
  int16_t& Parked(int v, int k, int column) { return g.field.ParkedVehicles(v - 1, k, column); }
  // The event the party would start on a tile with these flags, after entry.
  int ActiveWith(int x, int y, std::initializer_list<int> flags) {
    // Flags 58 to 61 are cleared first so that flags left by an earlier call do not carry into
    // this one; flag 62 is not reset here.
    for (const int f : {58, 59, 60, 61}) g.EventFlags[static_cast<size_t>(f)] = 0;
    return map_rows::ActiveWith(g, x, y, flags);
  }
};

TEST_F(AirshipRestTest, TheFirstEntryHoldsTheScenesAndTheClosedExit) {
  // Job 11 is named so that the message at command 119 shows the job that OpGrantJob "99 011"
  // gives.
  g.db.JobTexts.Name(11) = "ジョブ１１";
  Enter(g, 572);
  // Pages 1 to 4 each need one of flags 58 to 61, in order.
  ExpectConditions(
      g, {{1, CondFlagSet, "0058"}, {2, CondFlagSet, "0059"}, {3, CondFlagSet, "0060"}, {4, CondFlagSet, "0061"}});
  // Event 101 points at command 130, where the departure sequence begins; events 1 and 2 share the
  // exit tile (13, 27), and 42 to 44 share (13, 26) as pages 0 to 2.
  ExpectEvents(g, {{1, 13, 27, 0, 1001, 2, 0, 0},
                   {2, 13, 27, 1, 1001, 2, 2, 1},
                   {89, 9, 15, 0, 1000, 0, 0, 0},
                   {89, 12, 17, 0, 1000, 0, 0, 0},
                   {89, 20, 24, 0, 1000, 0, 0, 0},
                   {42, 13, 26, 0, 40, 1909, 0, 2},
                   {43, 13, 26, 1, 40, 1909, 1, 39},
                   {44, 13, 26, 2, 1001, 1909, 2, 0},
                   {11, 12, 14, 0, 1001, 1907, 0, 0},
                   {12, 12, 14, 1, 41, 1907, 3, 0},
                   {13, 12, 14, 2, 1012, 1907, 4, 0},
                   {101, 11, 12, 0, 56, 2, 0, 130}});
  // Event 89 covers 10 cells in all; only three of them are pinned above.
  EXPECT_EQ(CellsOf(g, 89), 10);
  // Each scene ends in an entry marked Last, so the commands from 2 to 38, from 39 to 129 and from
  // 130 to 141 form separate sequences.
  ExpectCommands(g, {{1, OpWarp, "0571 014 011 0 1", Last},
                     // the arrival scene
                     {2, OpLockInput, "1", Add},
                     {3, OpFace, "09 8", Add},
                     {4, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {7, OpPanView, "0032 0160 002 008", Add},
                     {9, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {10, OpWalkerStep, "2 01 0 0 09 02 1", Add},
                     {11, OpWalkerStep, "2 01 0 0 09 02 1", Add},
                     {12, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {19, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {20, OpWait, "00020", Add},
                     {22, OpLeaderOverride, "02", Add},
                     {23, OpPanView, "-032 -080 -32 -80", Chain},
                     {24, OpWarp, "0572 011 022 7 0", Add},
                     {25, OpFace, "00 8", Add},
                     {26, OpPanView, "0000 -080 000 -08", Add},
                     {28, OpFace, "00 4", Add},
                     {32, OpFace, "00 2", Add},
                     {33, OpWait, "00020", Add},
                     {34, OpMessage, Text(34), Add},
                     {35, OpLeaderOverride, "00", Add},
                     {37, OpSetFlag, "0058 1", Add},
                     {38, OpLockInput, "0", Last},
                     // the guardian scene
                     {39, OpLockInput, "1", Add},
                     {41, OpSetFlag, "0058 0", Add},
                     {46, OpFace, "09 6", Add},
                     {48, OpWalkerStep, "4 01 0 0 09 04 1", Add},
                     {63, OpFace, "07 4", Add},
                     {65, OpLeaderOverride, "01", Add},
                     {66, OpMessageBottom, Text(66), Add},
                     {71, OpLeaderOverride, "03", Add},
                     {77, OpLeaderOverride, "01", Add},
                     {79, OpWalkerStep, "1 01 1 0 07 04 1", Add},
                     {80, OpWalkerStep, "1 01 1 0 07 04 1", Add},
                     {82, OpFace, "00 6", Add},
                     {83, OpBattle, "00043", Add},
                     {84, OpHoldMusic, "0", Chain},
                     {85, OpWalkerStep, "4 01 0 0 09 16 1", Add},
                     {86, OpSound, "0201", Add},
                     {88, OpWait, "00080", Add},
                     {104, OpLeaderOverride, "04", Add},
                     {107, OpWalkerStep, "1 01 0 0 09 16 1", Add},
                     {108, OpSetFlag, "0061 1", Add},
                     {114, OpSetFlag, "0060 0", Add},
                     {115, OpSetFlag, "0061 0", Add},
                     {116, OpLeaderOverride, "00", Add},
                     {117, OpSound, "0809", Chain},
                     {118, OpWait, "00100", Chain},
                     {119, OpMessage, "かけらから　「ジョブ１１」の◆ジョブを　さずかった！", Add},
                     {120, OpGrantJob, "99 011", Add},
                     {121, OpWait, "0030", Chain},
                     {123, OpHoldMusic, "1", Add},
                     {125, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {126, OpSetFlag, "0059 1", Add},
                     {128, OpWalkerStep, "2 01 0 0 09 02 1", Add},
                     {129, OpLockInput, "0", Last},
                     // the departure
                     {130, OpBoardVehicle, "001", Add},
                     {131, OpLockInput, "1", Add},
                     {135, OpPlaceKnown, "015", Add},
                     {139, OpSetFlag, "0062 1", Add},
                     {140, OpLockInput, "0", Add},
                     {141, OpWarp, "0113 082 054 2 1", Last}});
  // The guardian shows up in a run ending shown and fades in one ending hidden.
  for (int k = 0; k < 7; ++k) {
    // For k = 0 to 6, commands 49 to 62 start by setting flag 60 and alternate, so the run ends at
    // k = 6 (commands 61 and 62) with the guardian shown. Commands 90 to 103 start by clearing it,
    // so that run ends hidden.
    ExpectCommands(g, {{49 + 2 * k, OpSetFlag, k % 2 == 0 ? "0060 1" : "0060 0", Add},
                       {50 + 2 * k, OpWait, "00002", Add},
                       {90 + 2 * k, OpSetFlag, k % 2 == 0 ? "0060 0" : "0060 1", Add},
                       {91 + 2 * k, OpWait, "00002", Add}});
  }
  // Every gap between the pinned commands is checked by its code alone, so the message kind is
  // fixed without fixing the text.
  for (const int i : {5, 21, 47, 66, 67, 72, 73, 75, 76, 78, 105, 106, 110, 111, 112, 113, 122}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
  for (const int i : {132, 133, 134, 136, 137, 138}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  // Nothing is written after the departure's final warp at 141.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(142), 0);

  // The tiles as the flags move on while the party stays.
  EXPECT_EQ(ActiveWith(13, 26, {}), 42);
  // As each flag in the scene's order is added, the tile moves to its next page.
  EXPECT_EQ(ActiveWith(13, 26, {58}), 43);
  EXPECT_EQ(ActiveWith(13, 26, {58, 59}), 44);
  EXPECT_EQ(ActiveWith(13, 27, {}), 1);  // the exit does nothing
  EXPECT_EQ(ActiveWith(13, 27, {59}), 2);
  EXPECT_EQ(ActiveWith(12, 14, {60}), 12);
  EXPECT_EQ(ActiveWith(12, 14, {60, 61}), 13);
}

// This entry sets flags 58 to 61 but not 62, so the airship has not yet left.
TEST_F(AirshipRestTest, UntilTheAirshipLeavesItIsParkedHereOnEveryEntry) {
  // Copies of the airship and the ship elsewhere, and a boat copy that stays.
  Parked(1, 0, 0) = 113;
  Parked(1, 5, 0) = 572;
  Parked(1, 5, 1) = 4;
  Parked(2, 8, 0) = 114;
  Parked(2, 8, 1) = 30;
  Parked(3, 0, 0) = 114;
  // Entry pulls every airship copy here into slot 0. It clears the map column of the other airship
  // slots and of all ship slots, even those parked on other maps.
  Enter(g, 572, {58, 59, 60, 61});
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(Parked(1, k, 0), k == 0 ? 572 : 0) << k;
    EXPECT_EQ(Parked(2, k, 0), 0) << k;
  }
  // Slot 0 takes the cell (11, 12), which is where event 101 stands.
  EXPECT_EQ(Parked(1, 0, 1), 11);
  EXPECT_EQ(Parked(1, 0, 2), 12);
  // Only column 0 is cleared, so slot 5 keeps 4 as a stale cell.
  EXPECT_EQ(Parked(1, 5, 1), 4);  // cells of a copy taken away are kept
  EXPECT_EQ(Parked(2, 8, 1), 30);
  // The boat copy in vehicle 3 is left where it was.
  EXPECT_EQ(Parked(3, 0, 0), 114);
  EXPECT_EQ(CellsOf(g, 101), 1);
  ExpectEvents(g, {{101, 11, 12, 0, 56, 2, 0, 130}});
}

// With flag 62 set, boarding events come only from copies whose map column is 572.
TEST_F(AirshipRestTest, AfterTheDepartureOnlyCopiesParkedHereBoard) {
  Parked(1, 0, 0) = 113;
  Enter(g, 572, {62});
  EXPECT_EQ(Parked(1, 0, 0), 113);
  // The airship copy on map 113 adds no boarding event, so command 130 stays empty.
  for (int e = 101; e <= 111; ++e) EXPECT_EQ(CellsOf(g, e), 0) << e;
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(130), 0);

  // Two copies of the boat here: one event id on both cells, with the
  // sequence written last; each boards vehicle 1.
  Parked(3, 2, 0) = 572;
  Parked(3, 2, 1) = 5;
  Parked(3, 2, 2) = 6;
  Parked(3, 4, 0) = 572;
  Parked(3, 4, 1) = 7;
  Parked(3, 4, 2) = 8;
  Enter(g, 572, {62});
  // The event id is 100 plus the vehicle number. The first copy's sequence fills 130 to 141 and
  // the second fills 142 to 153, and the event keeps the later start.
  ExpectEvents(g, {{103, 5, 6, 0, 56, 2, 0, 142}, {103, 7, 8, 0, 56, 2, 0, 142}});
  ExpectCommands(g, {{130, OpBoardVehicle, "001", Add},
                     {141, OpWarp, "0113 082 054 2 1", Last},
                     {142, OpBoardVehicle, "001", Add},
                     {153, OpWarp, "0113 082 054 2 1", Last}});
}

TEST_F(AirshipRestTest, SequencesThatWouldRunPastTheCommandTableAreLeftOut) {
  // 99 copies here; 72 sequences of 12 fit between 130 and 999.
  for (int v = 1; v <= 11; ++v) {
    for (int k = 0; k < 9; ++k) {
      Parked(v, k, 0) = 572;
      Parked(v, k, 1) = static_cast<int16_t>(20 + k);
      Parked(v, k, 2) = static_cast<int16_t>(40 + v);
    }
  }
  // Vehicles 1 to 8 give 8 * 9 = 72 copies. The last one written is vehicle 8, k = 8, at cell (20
  // + 8, 40 + 8) = (28, 48).
  Enter(g, 572, {62});
  EXPECT_EQ(CellsOf(g, 108), 9);
  // Vehicle 9 would need a sequence past 999, so it and every vehicle after it get no cells.
  EXPECT_EQ(CellsOf(g, 109), 0);
  ExpectEvents(g, {{108, 28, 48, 0, 56, 2, 0, 982}});
  ExpectCommands(g, {{982, OpBoardVehicle, "001", Add}, {993, OpWarp, "0113 082 054 2 1", Last}});
  // Nothing is written past the last sequence that fits.
  for (int i = 994; i < kScriptCount; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
}

}  // namespace
}  // namespace qrzt
