// The seal guardian's tower: the floor circuit's warps, the chests, the
// walkway, the pads, and the guardian's battle, token and blink.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets a fresh heap-held Game. game_ is declared before g, so it is built first and g
// can bind to *game_; swapping the two declarations would bind g through a null pointer.
class SealTowerTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game &g = *game_;
  // The index is cast without a bounds check. Message expectations compare against whatever text
  // the map loaded, not fixed strings.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // ScriptFaults is not cleared here, so a fault left by an earlier Enter in the same test also
  // fails. A failing ASSERT returns only from this helper, and front() is evaluated only on
  // failure.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
};

// Each row gives an exit's map, event number, cell and warp argument string. The exit's one warp
// command has the same index as its event. For example, 1170 event 3 at (9,13) warps to "1171 037
// 042 0 1", and 1171 event 1 at (37,43) warps back to "1170 009 014 0 1", one row off the cell it
// came from.
TEST_F(SealTowerTest, EveryExitWarpsAsTheGraphSays) {
  struct Row {
    int16_t map;
    int e, x, y;
    std::string warp;
  };
  const Row rows[] = {
      {1170, 1, 15, 36, "0139 070 046 1 1"}, {1170, 2, 15, 29, "1179 009 017 0 1"},
      {1170, 3, 9, 13, "1171 037 042 0 1"},  {1170, 4, 24, 7, "1177 008 026 0 1"},
      {1171, 1, 37, 43, "1170 009 014 0 1"}, {1171, 2, 26, 15, "1172 038 046 0 1"},
      {1172, 1, 38, 47, "1171 026 016 0 1"}, {1172, 2, 38, 6, "1173 007 035 0 1"},
      {1173, 1, 7, 36, "1172 038 007 0 1"},  {1173, 2, 30, 4, "1174 008 024 0 1"},
      {1174, 1, 8, 25, "1173 030 005 0 1"},  {1174, 2, 24, 17, "1175 006 009 0 1"},
      {1174, 3, 8, 21, "1178 009 017 0 1"},  {1174, 4, 8, 5, "0139 070 043 7 1"},
      {1175, 1, 6, 8, "1174 024 016 0 1"},   {1175, 2, 31, 38, "1176 017 004 0 1"},
      {1176, 1, 17, 3, "1175 031 037 0 1"},  {1176, 2, 17, 47, "1177 026 010 0 1"},
      {1177, 1, 26, 9, "1176 017 046 0 1"},  {1177, 2, 8, 27, "1170 024 008 0 1"},
      {1178, 1, 9, 18, "1174 008 022 0 1"},  {1179, 1, 9, 18, "1170 015 030 0 1"},
  };
  for (const Row &r : rows) {
    // Labels any failure inside the loop with the map and event, since all rows share the same
    // expectations.
    SCOPED_TRACE(std::to_string(r.map) + " event " + std::to_string(r.e));
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1001, 2, 0, r.e}});
    ExpectCommands(g, {{r.e, OpWarp, r.warp, Last}});
  }
}

// Each chest is two events on one cell. Event e runs commands first and first+1, which give the
// item and then set the chest's flag. Event e+1 sits on the next layer under condition c, which
// tests that same flag, so the chest opens once.
TEST_F(SealTowerTest, TwelveChestsOpenOnce) {
  struct Row {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  const Row rows[] = {
      {1171, 20, 45, 24, 70, 686, 3, 20},   {1171, 22, 45, 10, 3, 687, 7, 21},
      {1172, 20, 37, 13, 41, 688, 3, 20},   {1172, 22, 39, 13, 42, 689, 7, 21},
      {1172, 24, 33, 19, 328, 690, 11, 22}, {1173, 20, 7, 5, 7, 691, 3, 20},
      {1175, 20, 18, 10, 4, 692, 3, 20},    {1175, 22, 19, 10, 8, 693, 7, 21},
      {1175, 24, 13, 33, 872, 694, 11, 22}, {1175, 26, 14, 33, 37, 695, 15, 23},
      {1176, 20, 23, 24, 320, 696, 3, 20},  {1177, 20, 10, 7, 883, 697, 3, 20},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.flag);
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    // Pads to four digits, e.g. item 70 becomes "0070" and flag 686 becomes "0686". The condition
    // text is compared in this padded form too.
    char item[8], flag[8];
    std::snprintf(item, sizeof item, "%04d", r.item);
    std::snprintf(flag, sizeof flag, "%04d", r.flag);
    ExpectCommands(g, {{r.first, OpItem, std::string(item) + " 1 0", Add},
                       {r.first + 1, OpSetFlag, std::string(flag) + " 1", Add}});
    ExpectConditions(g, {{r.c, CondFlagSet, flag}});
  }
}

TEST_F(SealTowerTest, TheWalkwayCoversExactlyItsRow) {
  EnterMap(1176);
  // x runs from 25 to 43 inclusive, which is 19 cells. CellsOf confirms there are no others, and
  // the empty cells at x 24 and 44 pin both ends.
  for (int x = 25; x <= 43; ++x) ExpectEvents(g, {{6, x, 24, 0, 1051, 2, 0, 0}});
  EXPECT_EQ(CellsOf(g, 6), 19);
  ExpectEmpty(g, {{24, 24, 0}, {44, 24, 0}});
}

TEST_F(SealTowerTest, TheGuardianGivesItsTokenOnceAndOpensThePad) {
  EnterMap(1178);
  // A 3x3 grid: k%3 gives x 8–10 and k/3 gives y 7–9, and each row of three adds 25 to the
  // graphic. For example, k=4 is event 6 at (9,8) with 1013+1+25=1039, the only one of the nine
  // with commands, starting at 2.
  for (int k = 0; k < 9; ++k) {
    ExpectEvents(g, {{2 + k, 8 + k % 3, 7 + k / 3, 0, 1013 + k % 3 + 25 * (k / 3), 2, 0, k == 4 ? 2 : 0}});
    EXPECT_EQ(g.field.EventTable.EventPassage(2 + k), 2);
  }
  ExpectCommands(g, {{2, OpWarp, "1179 009 009 1 1", Last}});
  ExpectEvents(g, {{11, 9, 10, 0, 1165, 1, 0, 0}, {12, 9, 10, 1, 1001, 2, 25, 0}});
  // Events 13 and 14 each cover the three cells of row 11, and 14 is the layer-1 twin under
  // condition 25.
  for (const int x : {8, 9, 10}) ExpectEvents(g, {{13, x, 11, 0, 1001, 2, 0, 3}, {14, x, 11, 1, 1001, 2, 25, 0}});
  ExpectConditions(g, {{25, CondFlagSet, "0126"}});
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {6, OpBattle, "00377", Add},
                     {7, OpSpecial, "14", Add},
                     {8, OpKeyItem, "11 0", Add},
                     {29, OpMessage, Text(29), Add},
                     {30, OpLockInput, "0", Last}});
  // These commands are checked only by opcode, not by text.
  for (const int i : {4, 5, 9, 10, 11, 12, 13, 14, 15, 16})
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  // Three rounds start at commands 17, 21 and 25: flag 126 off, wait 3, on, wait 3. Each round
  // ends with the flag set, which is what condition 25 tests.
  for (int k = 0; k < 3; ++k) {
    const int i = 17 + 4 * k;
    ExpectCommands(g, {{i, OpSetFlag, "0126 0", Add},
                       {i + 1, OpWait, "00003", Add},
                       {i + 2, OpSetFlag, "0126 1", Add},
                       {i + 3, OpWait, "00003", Add}});
  }
  // With flag 126 set, layer-1 event 12 replaces event 11 on cell (9,10).
  EXPECT_EQ(ActiveWith(g, 9, 10, {126}), 12);
  EXPECT_EQ(GetActiveEventAt(g, 9, 11), 14);
  EXPECT_EQ(GetActiveEventAt(g, 9, 8), 6);
}

// Events 6 and 16 share cell (9,8). Without flag 126, event 6 gives the message at command 2. With
// the flag, event 16 runs command 3, the warp back to 1178 at (9,9).
TEST_F(SealTowerTest, TheFarPadIsSealedUntilTheGuardianFalls) {
  EnterMap(1179);
  ExpectEvents(g, {{6, 9, 8, 0, 1039, 2, 0, 2}, {16, 9, 8, 1, 1039, 2, 25, 3}});
  EXPECT_EQ(g.field.EventTable.EventPassage(16), 2);
  ExpectCommands(g, {{2, OpMessage, Text(2), Last}, {3, OpWarp, "1178 009 009 1 1", Last}});
  ExpectConditions(g, {{25, CondFlagSet, "0126"}});
  EXPECT_EQ(GetActiveEventAt(g, 9, 8), 6);
  EXPECT_EQ(ActiveWith(g, 9, 8, {126}), 16);
}

}  // namespace
}  // namespace qrzt
