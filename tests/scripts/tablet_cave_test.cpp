// The cave of the sealed tablet and the hidden town: the warp graph, the
// chests (item, gold and monster), the hidden passages, the dragon on each
// side of the other seven dragons' flags, the tablet scene and the chain of
// passing maps, the hole that switches the third map's stairs, the town's
// residents and the king's three denials and trial.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// gtest builds a new fixture, and so a new Game, for each test. Text reads the text of script
// command i.
class TabletCaveTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game &g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Entering must leave no script faults. The streamed front() is evaluated only when the check
  // fails, so an empty list is never read. The ASSERT returns from this helper alone, so the
  // calling test goes on after the failure is recorded.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // The command that a step or a check on (x, y) starts.
  int FirstAt(int x, int y) { return g.field.EventTable.EventScript(GetActiveEventAt(g, x, y)); }
};

TEST_F(TabletCaveTest, EveryExitLeadsBesideItsPartner) {
  struct Row {
    int16_t map;
    int x, y;
    std::string warp;
  };
  // Each row is an exit cell and the warp it must run, starting with the target map, x and y. Each
  // arrival lies one cell off the partner's exit: map 1150's exit at (9, 37) lands on 1151 at (23,
  // 16), and 1151's exit at (23, 15) returns to (9, 36).
  const Row rows[] = {
      {1150, 23, 5, "0142 035 018 1 1"},  {1150, 9, 37, "1151 023 016 0 1"},  {1150, 23, 37, "1151 038 016 0 1"},
      {1151, 23, 15, "1150 009 036 0 1"}, {1151, 38, 15, "1150 023 036 0 1"}, {1151, 23, 13, "1152 009 016 0 1"},
      {1151, 38, 13, "1152 023 016 0 1"}, {1151, 37, 37, "1152 023 040 0 1"}, {1152, 9, 15, "1151 023 012 0 1"},
      {1152, 23, 15, "1151 038 012 0 1"}, {1152, 23, 39, "1151 037 036 0 1"}, {1152, 37, 29, "1153 018 029 0 1"},
      {1153, 18, 30, "1152 037 030 0 1"}, {1159, 18, 30, "1152 037 030 0 1"}, {1159, 18, 6, "1160 009 036 0 1"},
      {1160, 9, 37, "1159 018 007 0 1"},  {1161, 19, 1, "1162 019 030 0 1"},  {1162, 19, 31, "1161 019 002 0 1"},
      {1162, 14, 2, "1163 005 027 0 1"},  {1162, 24, 2, "1163 015 027 0 1"},  {1163, 5, 28, "1162 014 003 0 1"},
      {1163, 15, 28, "1162 024 003 0 1"}, {1163, 10, 1, "1164 009 017 0 1"},  {1164, 9, 18, "1163 010 002 0 1"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map);
    const int e = GetActiveEventAt(g, r.x, r.y);
    ASSERT_GT(e, 0);
    EXPECT_EQ(g.field.EventTable.EventTrigger(e), TriggerStep);
    const int i = FirstAt(r.x, r.y);
    // Last on the exit's first command means the step runs the warp and nothing after it.
    ExpectCommands(g, {{i, OpWarp, r.warp, Last}});
  }
  // The way into the town shows its name and starts its music; the way out
  // of it brings back the cave's.
  EnterMap(1160);
  ExpectCommands(g,
                 {{2, OpCaption, Text(2), Add}, {3, OpWarp, "1161 019 022 0 1", Add}, {4, OpMusic, "110", Last}});
  // The caption is compared with Text(2) itself, so an empty text would pass that check; this line
  // rules it out.
  EXPECT_FALSE(Text(2).empty());
  EnterMap(1161);
  ExpectCommands(g, {{1, OpWarp, "1160 009 006 0 1", Add}, {2, OpMusic, "019", Last}});
}

TEST_F(TabletCaveTest, TheThirdMapsStairsLeadBehindTheTabletOnceTheHoleIsFound) {
  EnterMap(1152);
  // Condition 1 tests flag 082, which the scene behind the tablet sets in map 1159's command 7.
  ExpectConditions(g, {{1, CondFlagSet, "082"}});
  // Without the flag, the stairs at (37, 29) start at command 4, the warp into 1153 checked in the
  // exit table. With the flag, the cell's event turns to 5, and command 5 warps to 1159 at (18,
  // 29) instead.
  EXPECT_EQ(FirstAt(37, 29), 4);
  EXPECT_EQ(ActiveWith(g, 37, 29, {82}), 5);
  ExpectCommands(g, {{5, OpWarp, "1159 018 029 0 1", Last}, {6, OpSound, "0134", Last}});
  ExpectEvents(g, {{11, 23, 44, 0, 1010, 2, 0, 6}});
}

TEST_F(TabletCaveTest, ChestsOpenOnceEachKind) {
  struct Row {
    int16_t map;
    int e, x, y, item, flag, c, first;
  };
  // In the first row, event 22 at (37, 9) gives item 0007 at command 13 and sets flag 0651 at
  // command 14. Event 23 on the same cell waits on condition 22, which tests that flag.
  const Row rows[] = {
      {1150, 22, 37, 9, 7, 651, 22, 13},    {1150, 24, 23, 21, 8, 652, 23, 17},
      {1150, 26, 23, 45, 6, 653, 24, 21},   {1151, 22, 20, 44, 23, 655, 22, 10},
      {1151, 24, 6, 48, 845, 656, 23, 14},  {1151, 26, 9, 33, 1113, 657, 24, 18},
      {1151, 28, 20, 30, 72, 658, 25, 22},  {1152, 20, 23, 32, 180, 660, 21, 7},
      {1152, 22, 9, 45, 3, 661, 22, 11},    {1152, 24, 6, 6, 62, 662, 23, 15},
      {1152, 26, 12, 6, 1115, 663, 24, 19}, {1152, 28, 12, 12, 7, 664, 25, 23},
      {1152, 30, 6, 12, 42, 665, 26, 27},   {1152, 32, 37, 20, 269, 666, 27, 31},
      {1152, 34, 23, 23, 839, 667, 28, 35}, {1152, 36, 37, 45, 2, 668, 29, 39},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.flag);
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    // Eight bytes hold four padded digits plus the terminator, and no item or flag here has more
    // than four digits; 845 becomes "0845".
    char item[8], flag[8];
    std::snprintf(item, sizeof item, "%04d", r.item);
    std::snprintf(flag, sizeof flag, "%04d", r.flag);
    ExpectCommands(g, {{r.first, OpItem, std::string(item) + " 1 0", Add},
                       {r.first + 1, OpSetFlag, std::string(flag) + " 1", Add}});
    ExpectConditions(g, {{r.c, CondFlagSet, flag}});
    // With the chest's flag set, the cell turns to the opened event e + 1, which starts no
    // command.
    EXPECT_EQ(ActiveWith(g, r.x, r.y, {r.flag}), r.e + 1);
  }
  // The gold chest and the two chests with a monster.
  EnterMap(1151);
  // Map 1151's gold chest at (37, 45) runs from command 6, and its monster chest at (20, 35) runs
  // from command 26. Each is closed afterwards by a second event under a flag condition.
  ExpectEvents(g, {{20, 37, 45, 0, 1002, 1, 0, 6},
                   {21, 37, 45, 1, 1026, 1, 21, 0},
                   {30, 20, 35, 0, 1002, 1, 0, 26},
                   {31, 20, 35, 1, 1026, 1, 26, 0}});
  ExpectCommands(g, {{6, OpGold, "0 00029999", Add},
                     {7, OpSetFlag, "0654 1", Add},
                     {8, OpSound, "0806", Add},
                     {9, OpMessage, Text(9), Last},
                     {26, OpLockInput, "1", Add},
                     {27, OpMessage, Text(27), Add},
                     {28, OpBattle, "00288", Add},
                     {29, OpSetFlag, "0659 1", Add},
                     {30, OpLockInput, "0", Last}});
  EXPECT_NE(Text(9).find("29999"), std::string::npos);
  ExpectConditions(g, {{21, CondFlagSet, "654"}, {26, CondFlagSet, "0659"}});
  EnterMap(1150);
  // Map 1150's monster chest at (9, 11) runs from command 8, fights the same battle, 00288, and
  // sets flag 0650.
  ExpectEvents(g, {{20, 9, 11, 0, 1002, 1, 0, 8}, {21, 9, 11, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{8, OpLockInput, "1", Add},
                     {10, OpBattle, "00288", Add},
                     {11, OpSetFlag, "0650 1", Add},
                     {12, OpLockInput, "0", Last}});
  for (int i = 4; i <= 7; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
}

TEST_F(TabletCaveTest, HiddenPassagesAreWalkableCells) {
  struct Row {
    int16_t map;
    std::vector<std::pair<int, int>> cells;
  };
  const Row rows[] = {{1150, {{27, 7}, {13, 6}, {41, 9}, {13, 30}}},
                      {1151, {{33, 42}, {27, 48}, {13, 20}, {13, 34}, {41, 33}, {41, 8}, {13, 46}}},
                      {1152, {{41, 33}, {13, 34}}}};
  for (const Row &r : rows) {
    EnterMap(r.map);
    // The same event 10 is placed on every listed cell and starts no command; the cell count below
    // rules out any extra cell.
    for (const auto &[x, y] : r.cells) ExpectEvents(g, {{10, x, y, 0, 1051, 2, 0, 0}});
    EXPECT_EQ(g.field.EventTable.EventPassage(10), 2);
    EXPECT_EQ(CellsOf(g, 10), static_cast<int>(r.cells.size())) << r.map;
  }
}

TEST_F(TabletCaveTest, TheDragonGivesTheJobOnlyAsTheLastOfTheEight) {
  const auto others = {2058, 2056, 370, 302, 362, 198, 200};
  EnterMap(1150, others);
  // Event 43 starts the fight at command 25. Event 44 on the same cell waits on condition 15, flag
  // 358, which command 28 sets right after the battle.
  ExpectEvents(g, {{43, 20, 33, 0, 74, 1101, 0, 25}, {44, 20, 33, 1, 1001, 1, 15, 0}});
  ExpectConditions(g, {{15, CondFlagSet, "358"}});
  ExpectCommands(g, {{25, OpLockInput, "1", Add},
                     {27, OpBattle, "00506", Add},
                     {28, OpSetFlag, "0358 1", Add},
                     {29, OpMessage, Text(29), Add},
                     {32, OpLeaderOverride, "00", Add},
                     {33, OpHoldMusic, "0", Chain},
                     {47, OpSound, "0809", Chain},
                     {48, OpWait, "00100", Chain},
                     {50, OpGrantJob, "99 036", Add},
                     {51, OpHoldMusic, "1", Add},
                     {52, OpLockInput, "0", Last}});
  // Six of the seven: no job, the event ends at once after the flag.
  for (const int missing : others) {
    // Each pass clears every flag, sets six of the seven and rebuilds map 1150's script under
    // them. With 2058 missing, for example, command 29 becomes the release of input that ends the
    // event.
    g.EventFlags.fill(0);
    for (const int f : others) g.EventFlags[static_cast<size_t>(f)] = f == missing ? 0 : 1;
    ScriptWriter(g, 1150).EraseTables(true);
    RunAreaScript(g, 1150);
    ExpectCommands(g, {{29, OpLockInput, "0", Last}});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(30), 0) << missing;
  }
  // After the win the cell turns to event 44, which starts no command.
  EXPECT_EQ(ActiveWith(g, 20, 33, {358}), 44);
}

TEST_F(TabletCaveTest, TheTabletsMonsterCarriesThePartyThroughThePassingMaps) {
  EnterMap(1153);
  // The tablet's event 2 holds input from command 2, fights at command 11 and teaches technique 35
  // at command 13. It ends in the same "+001" warp that each passing map repeats.
  ExpectEvents(g, {{2, 18, 15, 0, 1001, 1, 0, 2}});
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {4, OpFace, "00 1", Add},
                     {7, OpFace, "00 7", Add},
                     {11, OpBattle, "00355", Add},
                     {13, OpLearnTechnique, "35", Add},
                     {14, OpSound, "0803", Add},
                     {15, OpShake, "020 020", Add},
                     {16, OpPanView, "0000 0096 000 001", Add},
                     {17, OpWait, "00040", Add},
                     {18, OpWarp, "+001 000 000 0 0", Last}});
  for (const int i : {3, 5, 6, 8, 9, 10, 12}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  for (const int16_t id : {1154, 1155, 1156, 1157, 1158}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    ExpectEvents(g, {{1, 18, 16, 0, 1001, 2, 0, 1}});
    // Each passing map only waits and then warps; map 1158 waits 00035, while the others wait
    // 00002.
    ExpectCommands(g, {{1, OpWait, id == 1158 ? "00035" : "00002", Add}, {2, OpWarp, "+001 000 000 0 0", Last}});
    EXPECT_EQ(CellsOf(g, 1), 1);
  }
  // Behind the tablet: the hole, once; the scene's held input released.
  EnterMap(1159);
  ExpectEvents(g, {{3, 18, 16, 0, 1001, 1, 0, 3}, {4, 18, 16, 1, 1001, 1, 1, 0}});
  ExpectCommands(g, {{3, OpSound, "0806", Add},
                     {4, OpMessageBottom, Text(4), Add},
                     {5, OpPanView, "0000 -096 000 -02", Add},
                     {6, OpWait, "00048", Add},
                     {7, OpSetFlag, "0082 1", Add},
                     {8, OpLockInput, "0", Last}});
  // Flag 082 from command 7 turns the hole's cell to event 4, so the scene plays once. The same
  // flag is the one map 1152's stairs test.
  EXPECT_EQ(ActiveWith(g, 18, 16, {82}), 4);
}

TEST_F(TabletCaveTest, TheTownsResidentsSpeakTheirLines) {
  struct Row {
    int16_t map;
    int e, x, y, look, trigger, first, last;
  };
  // Map 1162's event 15 shows commands 12 and 13, then ends on 14. Map 1163's event 12 has 5 as
  // both its first and last command, so its talk is the single command 5.
  const Row rows[] = {
      {1161, 11, 20, 16, 27, 1, 4, 5},      {1161, 12, 8, 11, 35, 1002, 6, 7},
      {1161, 13, 26, 11, 38, 1003, 8, 9},   {1162, 11, 19, 34, 29, 1, 4, 5},
      {1162, 12, 13, 25, 31, 1001, 6, 7},   {1162, 13, 26, 24, 33, 1002, 8, 9},
      {1162, 14, 3, 19, 45, 1803, 10, 11},  {1162, 15, 5, 20, 28, 1004, 12, 14},
      {1162, 16, 35, 19, 26, 1005, 15, 16}, {1162, 17, 19, 9, 25, 1006, 17, 18},
      {1163, 12, 5, 20, 3, 1001, 5, 5},     {1163, 13, 15, 10, 4, 1002, 6, 7},
      {1163, 14, 9, 4, 19, 1, 8, 8},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " event " + std::to_string(r.e));
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, r.look, r.trigger, 0, r.first}});
    // Every command before the last must be a message that goes on; the last must end the talk.
    for (int i = r.first; i < r.last; ++i) ExpectCommands(g, {{i, OpMessage, Text(i), Add}});
    ExpectCommands(g, {{r.last, OpMessage, Text(r.last), Last}});
  }
  EnterMap(1163);
  ExpectEvents(g, {{11, 10, 5, 0, 1010, 2, 0, 4}});
  ExpectCommands(g, {{4, OpSound, "0134", Last}});
}

TEST_F(TabletCaveTest, TheKingDeniesThriceThenTriesTheParty) {
  EnterMap(1164);
  // Five versions of the king share (9, 6), numbered 0 to 4, each under the next condition, and
  // they start at commands 2, 5, 8, 11 and 40.
  ExpectEvents(g, {{12, 9, 6, 0, 34, 1, 0, 2},
                   {13, 9, 6, 1, 34, 1, 1, 5},
                   {14, 9, 6, 2, 34, 1, 2, 8},
                   {15, 9, 6, 3, 34, 1, 3, 11},
                   {16, 9, 6, 4, 34, 1, 4, 40}});
  // Conditions 1 to 3 test the flags the three denials set at commands 3, 6 and 9. Condition 4
  // tests 087, which command 18 sets after the trial's battle.
  ExpectConditions(
      g, {{1, CondFlagSet, "083"}, {2, CondFlagSet, "084"}, {3, CondFlagSet, "085"}, {4, CondFlagSet, "087"}});
  ExpectCommands(g, {{3, OpSetFlag, "0083 1", Add},
                     {4, OpMessage, Text(4), Last},
                     {6, OpSetFlag, "0084 1", Add},
                     {9, OpSetFlag, "0085 1", Add},
                     {10, OpMessage, Text(10), Last},
                     {11, OpLockInput, "1", Add},
                     {17, OpBattle, "00356", Add},
                     {18, OpSetFlag, "0087 1", Add},
                     {20, OpHoldMusic, "0", Chain},
                     {21, OpFace, "00 2", Add},
                     {33, OpFace, "00 2", Add},
                     {34, OpSound, "0809", Chain},
                     {35, OpWait, "00100", Chain},
                     {37, OpItem, "0969 1 0", Add},
                     {38, OpHoldMusic, "1", Add},
                     {39, OpLockInput, "0", Last},
                     {42, OpMessage, Text(42), Last}});
  // Each talk moves him on to the next version.
  EXPECT_EQ(GetActiveEventAt(g, 9, 6), 12);
  // Flag 83 brings up the second version, and so on up to flag 87, which brings up event 16, whose
  // talk starts at command 40.
  EXPECT_EQ(ActiveWith(g, 9, 6, {83}), 13);
  EXPECT_EQ(ActiveWith(g, 9, 6, {84}), 14);
  EXPECT_EQ(ActiveWith(g, 9, 6, {85}), 15);
  EXPECT_EQ(ActiveWith(g, 9, 6, {87}), 16);
}

TEST_F(TabletCaveTest, TheRangesLastIdsAreEmpty) {
  // The five ids after map 1164 hold no command and place event 1 on no cell.
  for (const int16_t id : {1165, 1166, 1167, 1168, 1169}) {
    EnterMap(id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
