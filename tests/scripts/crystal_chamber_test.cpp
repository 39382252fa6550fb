// The tower's crystal chamber: the first arrival's scene with the creature,
// the shard and the jobs; the empty chamber; the seizure by the dragoons;
// and the departure outside the tower.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class CrystalChamberTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Commands first..last are messages in the window, each going on.
  void ExpectMessages(int16_t window, int first, int last) {
    for (int i = first; i <= last; ++i) {
      SCOPED_TRACE("message " + std::to_string(i));
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), window);
      EXPECT_FALSE(Text(i).empty());
      EXPECT_EQ(g.events.ScriptTable.ScriptNext(i), i + 1);
    }
  }

  // The exit and the crystal every version of the chamber has.
  void ExpectExitAndCrystal(bool crystal) {
    ExpectEvents(g, {{1, 21, 30, 0, 1001, 2, 0, 1}});
    ExpectCommands(g, {{1, OpWarp, "0597 034 034 0 1", Add}, {2, OpMusic, "050", Last}});
    if (crystal) {
      ExpectEvents(g, {{3, 21, 18, 0, 1031, 1, 0, 0}, {4, 21, 19, 0, 1056, 1, 0, 0}, {5, 21, 20, 0, 1081, 1, 0, 0}});
    }
  }
};

TEST_F(CrystalChamberTest, TheFirstArrivalsFiguresAndCovers) {
  Enter(g, 598);
  ExpectExitAndCrystal(true);
  ExpectEvents(g, {{7, 21, 22, 1, 1001, 2, 4, 0},
                   {6, 21, 22, 0, 1001, 2, 0, 3},
                   {10, 23, 15, 0, 5, 1903, 0, 0},
                   {11, 23, 15, 1, 1001, 2, 3, 0},
                   {20, 21, 21, 0, 1001, 1904, 0, 0},
                   {21, 21, 21, 1, 42, 4, 1, 0},
                   {22, 21, 21, 2, 1012, 4, 2, 0},
                   {9, 21, 30, 1, 1001, 2, 4, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "075"}, {2, CondFlagSet, "076"}, {3, CondFlagSet, "077"}, {4, CondFlagSet, "078"}});

  // The scene and the exit work until the shard is won; then the covers,
  // which run nothing, are the tiles' events.
  EXPECT_EQ(GetActiveEventAt(g, 21, 22), 6);
  EXPECT_EQ(GetActiveEventAt(g, 21, 30), 1);
  g.EventFlags[78] = 1;
  EXPECT_EQ(GetActiveEventAt(g, 21, 22), 7);
  EXPECT_EQ(GetActiveEventAt(g, 21, 30), 9);
}

TEST_F(CrystalChamberTest, TheFirstArrivalsScene) {
  Enter(g, 598);
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpLeaderOverride, "01", Add},
                     {8, OpMessage, Text(8), Add},
                     {9, OpLeaderOverride, "01", Add},
                     {11, OpWait, "00030", Chain},
                     {12, OpMusic, "038", Chain},
                     {13, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {15, OpWalkerStep, "2 01 0 0 03 02 1", Add},
                     {16, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {18, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {20, OpLeaderOverride, "03", Add},
                     {25, OpLeaderOverride, "02", Add},
                     {28, OpLeaderOverride, "01", Add},
                     {31, OpWait, "00010", Chain},
                     {32, OpFace, "03 3", Add},
                     {34, OpWait, "00010", Chain},
                     {35, OpFace, "03 1", Add},
                     {37, OpLeaderOverride, "04", Add},
                     {40, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {41, OpWalkerStep, "1 01 0 0 03 02 1", Add},
                     {42, OpFace, "03 3", Add},
                     {44, OpFace, "04 1", Add},
                     {45, OpSound, "0171", Add},
                     {46, OpWait, "00020", Chain},
                     {47, OpSetFlag, "0075 1", Add},
                     {48, OpFace, "03 1", Add},
                     {49, OpFace, "04 1", Add},
                     {50, OpLeaderOverride, "01", Add},
                     {52, OpLeaderOverride, "03", Add},
                     {54, OpBattle, "00057", Add},
                     {55, OpLeaderOverride, "01", Add},
                     {87, OpSound, "0808", Add},
                     {102, OpMusic, "184", Chain},
                     {104, OpLeaderOverride, "04", Add},
                     {106, OpSetFlag, "0075 0", Add},
                     {107, OpSetFlag, "0076 0", Add},
                     {108, OpSetFlag, "0078 1", Add},
                     {109, OpLeaderOverride, "00", Add},
                     {110, OpHoldMusic, "0", Chain},
                     {111, OpFace, "00 2", Add},
                     {114, OpFace, "00 4", Add},
                     {123, OpFace, "00 2", Add},
                     {124, OpSound, "0809", Chain},
                     {125, OpWait, "00100", Chain},
                     {126, OpMessageBottom, Text(126), Add},
                     {127, OpGrantJob, "99 011", Add},
                     {128, OpGrantJob, "99 021", Add},
                     {129, OpHoldMusic, "1", Add},
                     {130, OpLeaderOverride, "01", Add},
                     {131, OpMessage, Text(131), Add},
                     {132, OpLeaderOverride, "00", Add},
                     {133, OpWarp, "0599 021 022 7 0", Add}});
  for (const int i : {5, 7, 10, 17, 19, 21, 26, 29, 30, 33, 36, 38, 39, 43, 51, 53, 103, 105}) {
    ExpectMessages(OpMessageBottom, i, i);
  }
  ExpectMessages(OpMessageBottom, 22, 24);
  ExpectMessages(OpMessageBottom, 56, 57);
  ExpectMessages(OpMessageBottom, 76, 86);
  // The shard flickers on nine times, the antagonist off seven: each flag
  // ends set.
  for (int k = 0; k < 9; ++k) {
    ExpectCommands(g, {{58 + 2 * k, OpWait, "00005", Chain},
                       {59 + 2 * k, OpSetFlag, k % 2 == 0 ? "0076 1" : "0076 0", Add}});
  }
  for (int k = 0; k < 7; ++k) {
    ExpectCommands(g, {{88 + 2 * k, OpWait, "00005", Chain},
                       {89 + 2 * k, OpSetFlag, k % 2 == 0 ? "0077 1" : "0077 0", Add}});
  }
  // Nothing follows the warp: the event runs into an empty command.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(134), 0);
}

TEST_F(CrystalChamberTest, TheEmptyChamberHoldsOnlyItsExit) {
  Enter(g, 600, {78});
  ExpectExitAndCrystal(false);
  int others = 0;
  for (int layer = 0; layer < kEventLayers; ++layer) {
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) others += g.field.EventGrid(x, y, layer) > 1 ? 1 : 0;
    }
  }
  EXPECT_EQ(others, 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(3), 0);
}

}  // namespace
}  // namespace qrzt
