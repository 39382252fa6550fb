// The last chapter's shared forms: the rows each writes and where it leaves
// the counter, checked against rows of the chapter's own maps.
#include "scripts/chapter8/chapter8_idioms.h"

#include <gtest/gtest.h>

#include <memory>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;
using namespace chapter8;

class Chapter8IdiomsTest : public testing::Test {
 protected:
  void SetUp() override {
    g.play.CurrentMapId = 1280;
    ScriptWriter(g, 1280).EraseTables(true);
  }
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(Chapter8IdiomsTest, WarpPadSlidesTheViewFromPadToDestination) {
  // Pads of the labyrinth's first floor: one whose destination lies up and
  // left, one whose x distance is negative.
  ScriptWriter w(g, 1280, 5);
  WarpPad(w, 10, 16, 25, 13, 19, 50);
  WarpPad(w, 11, 24, 25, 26, 18, 60);
  EXPECT_EQ(w.Here(), 21);
  ExpectEvents(g, {{10, 16, 25, 0, 1001, 2, 0, 5}, {11, 24, 25, 0, 1001, 2, 0, 13}});
  EXPECT_EQ(g.field.EventTable.EventPassage(10), 2);
  ExpectCommands(g, {{5, OpLockInput, "1", Add},
                     {6, OpHideLeader, "1", Add},
                     {7, OpPanView, "0048 0096 002 002", Add},
                     {8, OpWait, "00050", Add},
                     {9, OpPanView, "0000 0000 000 000", Chain},
                     {10, OpWarp, "1280 013 019 0 0", Add},
                     {11, OpHideLeader, "0", Add},
                     {12, OpLockInput, "0", Last},
                     {15, OpPanView, "-032 0112 -02 002", Add},
                     {18, OpWarp, "1280 026 018 0 0", Add}});
}

TEST_F(Chapter8IdiomsTest, PartyDoubleStacksTheFourMembersOverAnInvisibleBase) {
  ScriptWriter w(g, 1260);
  PartyDouble(w, 40, 13, 24, 11);
  EXPECT_EQ(w.Here(), 1);
  ExpectEvents(g, {{40, 13, 24, 0, 1001, 1905, 0, 0},
                   {41, 13, 24, 1, 65, 1905, 11, 0},
                   {42, 13, 24, 2, 13, 1905, 12, 0},
                   {43, 13, 24, 3, 39, 1905, 13, 0},
                   {44, 13, 24, 4, 6, 1905, 14, 0}});
  ExpectConditions(
      g, {{11, CondFlagSet, "250"}, {12, CondFlagSet, "251"}, {13, CondFlagSet, "252"}, {14, CondFlagSet, "253"}});
}

TEST_F(Chapter8IdiomsTest, RefusingRow) {
  ScriptWriter w(g, 1280);
  RefusingRow(w, 1, "もう　もどれない。").Area(21, 84, 23, 84);
  ExpectEvents(g, {{1, 21, 84, 0, 1000, 1, 0, 1}, {1, 23, 84, 0, 1000, 1, 0, 1}});
  ExpectCommands(g, {{1, OpMessage, "もう　もどれない。", Last}});
}

}  // namespace
}  // namespace qrzt
