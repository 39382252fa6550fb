// The sanctuary: the voice's trial, the main hall's two versions and their
// barriers on each side of the switch flags, the statue rooms' doors and
// their walker conditions, the switch rooms, the dragon on each side of the
// other dragons' flags, and the crystal shard's guardian scene.
#include <gtest/gtest.h>

#include <array>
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

// A number in the four digits of an item or flag field.
std::string Four(int n) {
  // %04d zero-pads to four digits: 23 gives "0023" and 548 gives "0548". The buffer keeps at most
  // seven characters.
  char text[8];
  std::snprintf(text, sizeof text, "%04d", n);
  return text;
}

class SanctuaryTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game &g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    // ASSERT_TRUE in a void helper returns only from the helper, not from the calling test. The
    // streamed front() is evaluated only on failure, so it is never read from an empty list.
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // The script start of whichever event GetActiveEventAt reports at the cell.
  int FirstAt(int x, int y) { return g.field.EventTable.EventScript(GetActiveEventAt(g, x, y)); }
  // Moves a walker slot by editing the walker table directly, so a statue can be put on or taken
  // off its mark without running any script.
  void PutWalker(int slot, int x, int y) {
    g.field.WalkerTable.X(slot) = static_cast<int16_t>(x);
    g.field.WalkerTable.Y(slot) = static_cast<int16_t>(y);
  }
};

TEST_F(SanctuaryTest, EveryPlainExitWarpsAsTheGraphSays) {
  struct Row {
    int16_t map;
    int x, y;
    std::string warp;
  };
  const Row rows[] = {
      {1090, 29, 42, "0146 068 063 1 1"}, {1090, 30, 42, "0146 068 063 1 1"}, {1090, 21, 9, "1091 040 059 0 1"},
      {1091, 40, 60, "1090 021 010 0 1"}, {1092, 28, 13, "1093 011 014 0 1"}, {1093, 11, 15, "1092 028 014 0 1"},
      {1093, 11, 7, "1094 026 032 0 1"},  {1094, 26, 33, "1093 011 008 0 1"}, {1095, 22, 35, "1094 026 017 0 1"},
      {1097, 15, 16, "1095 009 010 0 1"}, {1098, 10, 16, "1095 021 010 0 1"}, {1103, 11, 15, "1091 040 018 0 1"},
      {1103, 11, 7, "1096 028 044 0 1"},  {1096, 28, 45, "1103 011 008 0 1"}, {1104, 25, 38, "1096 013 009 0 1"},
      {1105, 20, 26, "1104 025 013 0 1"}, {1105, 24, 11, "1099 010 015 0 1"}, {1099, 10, 16, "1105 024 012 0 1"},
      {1100, 10, 16, "1105 018 012 0 1"}, {1101, 16, 25, "1091 059 041 0 1"}, {1101, 16, 5, "1102 008 017 0 1"},
      {1102, 8, 18, "1101 016 006 0 1"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map);
    // The cell's active event must have a script.
    const int i = FirstAt(r.x, r.y);
    ASSERT_GT(i, 0);
    // An exit may open with OpKeepFieldMusic before its warp; the warp is then the next command.
    const int warp = g.events.ScriptTable.ScriptCode(i) == OpKeepFieldMusic ? i + 1 : i;
    ExpectCommands(g, {{warp, OpWarp, r.warp, Last}});
  }
  // The way out to the world clears the kept field music first.
  EnterMap(1090);
  ExpectCommands(g, {{1, OpKeepFieldMusic, "0", Add}});
}

TEST_F(SanctuaryTest, TheVoicesTrialBlocksTheWayInUntilPassed) {
  EnterMap(1090);
  // Event 10 starts the trial at 16. Cover 11 replaces it under condition 1, which tests flag
  // 0204. Event 30 sits on layer 1 with trigger 0 and no script.
  ExpectEvents(g,
               {{10, 21, 10, 0, 1000, 1, 0, 16}, {11, 21, 10, 1, 1001, 2, 1, 0}, {30, 31, 42, 1, 1000, 0, 0, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "0204"}});
  // The battle sits between OpKeepFieldMusic 0 and 1, and flag 204 is set only after it.
  ExpectCommands(g, {{16, OpLockInput, "1", Add},
                     {17, OpMessage, Text(17), Add},
                     {18, OpMessage, Text(18), Add},
                     {19, OpKeepFieldMusic, "0", Add},
                     {20, OpBattle, "00357", Add},
                     {21, OpKeepFieldMusic, "1", Add},
                     {22, OpSetFlag, "0204 1", Add},
                     {23, OpLockInput, "0", Last}});
  EXPECT_EQ(ActiveWith(g, 21, 10, {204}), 11);
  // The fields run e, x, y, item, flag, c, first. For example, the first chest writes "0023 1 0"
  // at 4 and "0548 1" at 5.
  struct Chest {
    int e, x, y, item, flag, c, first;
  };
  for (const Chest &k :
       {Chest{20, 40, 34, 23, 548, 20, 4}, Chest{22, 11, 19, 7, 549, 21, 8}, Chest{24, 16, 10, 72, 550, 22, 12}}) {
    ExpectEvents(g, {{k.e, k.x, k.y, 0, 1002, 1, 0, k.first}, {k.e + 1, k.x, k.y, 1, 1026, 1, k.c, 0}});
    ExpectCommands(
        g, {{k.first, OpItem, Four(k.item) + " 1 0", Add}, {k.first + 1, OpSetFlag, Four(k.flag) + " 1", Add}});
  }
}

TEST_F(SanctuaryTest, TheMainHallsBarriersGiveWayToExitsByTheSwitchFlags) {
  struct Row {
    std::vector<int> flags;
    int north, east, chest;
  };
  // The command of the north exit, of the east exit (0: barrier) and the
  // chest's first.
  const Row rows[] = {{{}, 0, 0, 5}, {{153}, 5, 0, 6}, {{154}, 0, 5, 6}, {{153, 154}, 5, 6, 7}};
  // Both hall versions, 1091 and 1092, must follow the same flag rules.
  for (const int16_t id : {1091, 1092}) {
    for (const Row &r : rows) {
      SCOPED_TRACE(std::to_string(id) + " with " + std::to_string(r.flags.size()) + " flags");
      // g is shared across rows, so flags and tables are reset before each rebuild; otherwise a
      // previous row's flags or events would remain.
      g.EventFlags.fill(0);
      for (const int f : r.flags) g.EventFlags[static_cast<size_t>(f)] = 1;
      ScriptWriter(g, id).EraseTables(true);
      RunAreaScript(g, id);
      if (r.north) {
        ExpectEvents(g, {{21, 40, 17, 0, 1001, 2, 0, r.north}});
        ExpectCommands(g, {{r.north, OpWarp, "1103 011 014 0 1", Last}});
        // The exit at (40, 17) comes instead of the barrier, so the barrier's corner (39, 14) must
        // be empty on layer 0.
        EXPECT_EQ(g.field.EventGrid(39, 14, 0), 0);
      } else {
        for (int k = 0; k < 15; ++k) {
          // Fifteen barrier events fill three columns by five rows. For k = 4: event 25 at (40,
          // 15), look 1226 + 1 + 25 = 1252. Each row's looks sit 25 apart.
          ExpectEvents(g, {{21 + k, 39 + k % 3, 14 + k / 3, 0, 1226 + k % 3 + 25 * (k / 3), 1, 0, 0}});
        }
      }
      if (r.east) {
        ExpectEvents(g, {{41, 59, 40, 0, 1001, 2, 0, r.east}});
        ExpectCommands(g, {{r.east, OpWarp, "1101 016 024 0 1", Last}});
      } else {
        for (int k = 0; k < 15; ++k) {
          ExpectEvents(g, {{41 + k, 58 + k % 3, 37 + k / 3, 0, 1226 + k % 3 + 25 * (k / 3), 1, 0, 0}});
        }
      }
      // The chest's script number follows the exits written before it: 5 with no exit, 6 with one,
      // 7 with both.
      ExpectEvents(g, {{60, 52, 37, 0, 1002, 1, 0, r.chest}, {61, 52, 37, 1, 1026, 1, 20, 0}});
      ExpectCommands(g, {{r.chest, OpItem, "0881 1 0", Add}, {r.chest + 1, OpSetFlag, "0551 1", Add}});
    }
  }
}

TEST_F(SanctuaryTest, TheMainHallsVersionsSwitchOnTheirOwnCells) {
  EnterMap(1091);
  // Event 3 on these four cells switches to the other version. 1092 uses the mirror cells (42,
  // 31), (42, 32), (52, 45) and (52, 40), with -001 instead of +001.
  for (const auto &[x, y] : {std::pair{43, 31}, {43, 32}, {52, 46}, {52, 39}})
    ExpectEvents(g, {{3, x, y, 0, 1001, 2, 0, 3}});
  ExpectCommands(g, {{3, OpWarp, "+001 000 000 0 0", Last}});
  EXPECT_EQ(CellsOf(g, 3), 4);
  // The first way on is overwritten on its cell by the second.
  ExpectEvents(g, {{4, 28, 13, 0, 1001, 2, 0, 4}});
  ExpectCommands(g, {{2, OpWarp, "1093 011 014 0 1", Last}, {4, OpWarp, "1093 011 014 0 1", Last}});
  // Event 2 is left with no cells, though its command 2 remains.
  EXPECT_EQ(CellsOf(g, 2), 0);
  EnterMap(1092);
  for (const auto &[x, y] : {std::pair{42, 31}, {42, 32}, {52, 45}, {52, 40}})
    ExpectEvents(g, {{3, x, y, 0, 1001, 2, 0, 3}});
  ExpectCommands(g, {{3, OpWarp, "-001 000 000 0 0", Last}});
  EXPECT_EQ(g.field.EventGrid(43, 31, 0), 0);
}

TEST_F(SanctuaryTest, StatueDoorsOpenWithEveryStatueOnItsMarkAndStayOpen) {
  // way - 2 and way - 1 are the closed door's tiles on (x, y) and (x, y + 1). way is the layer-1
  // opening under the walker chain at condition 1. way + 1 is the layer-2 opening under
  // used_condition, the door's flag. Both openings set the flag and then warp, from first.
  struct Door {
    int16_t map;
    int way, x, y, first, flag;
    std::string warp;
    std::vector<std::array<int, 3>> marks;  // slot, x, y
    int used_condition;
  };
  const Door doors[] = {
      {1094, 4, 26, 15, 2, 156, "1095 022 034 0 1", {{1, 16, 28}}, 2},
      {1095, 4, 21, 8, 2, 157, "1098 010 015 0 1", {{1, 21, 11}, {2, 9, 11}}, 3},
      {1095, 8, 9, 8, 4, 157, "1097 015 015 0 1", {{1, 21, 11}, {2, 9, 11}}, 3},
      {1096, 4, 13, 7, 2, 158, "1104 025 037 0 1", {{1, 13, 10}}, 2},
      {1104, 4, 25, 11, 2, 159, "1105 020 025 0 1", {{1, 41, 26}, {2, 10, 26}}, 3},
      {1105, 4, 18, 10, 3, 160, "1100 010 015 0 1", {{1, 17, 15}, {2, 19, 15}, {3, 21, 15}, {4, 23, 15}}, 5},
  };
  for (const Door &d : doors) {
    SCOPED_TRACE(std::to_string(d.map) + " door event " + std::to_string(d.way));
    EnterMap(d.map);
    ExpectEvents(g, {{d.way - 2, d.x, d.y, 0, 1116, 1, 0, 0},
                     {d.way - 1, d.x, d.y + 1, 0, 1117, 1, 0, 0},
                     {d.way, d.x, d.y, 1, 1001, 2, 1, d.first},
                     {d.way, d.x, d.y + 1, 1, 1001, 2, 1, d.first},
                     {d.way + 1, d.x, d.y, 2, 1001, 2, d.used_condition, d.first},
                     {d.way + 1, d.x, d.y + 1, 2, 1001, 2, d.used_condition, d.first}});
    char flag[8];
    std::snprintf(flag, sizeof flag, "%04d", d.flag);
    ExpectCommands(g, {{d.first, OpSetFlag, std::string(flag) + " 1", Add}, {d.first + 1, OpWarp, d.warp, Last}});
    ExpectConditions(g, {{d.used_condition, CondFlagSet, flag}});
    // Conditions 1 to n are the statues' CondWalkerAt checks, linked through ConditionNext, with
    // the last linking to 0. In 1095, cond 1 is "01 21 11" linking to 2, cond 2 is "02 09 11"
    // linking to 0, and cond 3 tests 0157.
    for (size_t k = 0; k < d.marks.size(); ++k) {
      const auto &[slot, x, y] = d.marks[k];
      char text[12];
      // Twelve bytes hold "ss xx yy" and its terminator.
      std::snprintf(text, sizeof text, "%02d %02d %02d", slot, x, y);
      const int c = 1 + static_cast<int>(k);
      EXPECT_EQ(g.field.ConditionTable.ConditionKind(c), CondWalkerAt);
      // The stored text is compared with the canonical form of the built text, not the raw string.
      EXPECT_EQ(g.field.ConditionText[static_cast<size_t>(c)], CanonicalConditionArg(CondWalkerAt, text));
      EXPECT_EQ(g.field.ConditionTable.ConditionNext(c), k + 1 < d.marks.size() ? c + 1 : 0);
    }
    // Every statue but the last on its mark: the door still blocks.
    for (int s = 1; s <= 16; ++s) PutWalker(s, 0, 0);
    for (size_t k = 0; k + 1 < d.marks.size(); ++k) PutWalker(d.marks[k][0], d.marks[k][1], d.marks[k][2]);
    EXPECT_EQ(GetActiveEventAt(g, d.x, d.y), d.way - 2);
    PutWalker(d.marks.back()[0], d.marks.back()[1], d.marks.back()[2]);
    EXPECT_EQ(GetActiveEventAt(g, d.x, d.y), d.way);
    // The last statue comes off again, but with the flag set the layer-2 event way + 1 answers, so
    // a used door stays open.
    PutWalker(d.marks.back()[0], 0, 0);
    EXPECT_EQ(ActiveWith(g, d.x, d.y + 1, {d.flag}), d.way + 1);
  }
}

TEST_F(SanctuaryTest, StatuesArePushedOneCellAndHiddenOnceTheirDoorWasUsed) {
  struct Statue {
    int16_t map;
    int e, x, y, look, slot, first, cover, c, flag;
  };
  const Statue statues[] = {
      {1094, 10, 26, 22, 1111, 1, 4, 11, 2, 156}, {1095, 10, 22, 24, 1136, 1, 6, 12, 3, 157},
      {1095, 11, 21, 24, 1111, 2, 7, 13, 3, 157}, {1098, 10, 10, 9, 1186, 1, 7, 11, 2, 153},
      {1096, 10, 30, 40, 1161, 1, 4, 11, 2, 158}, {1104, 10, 24, 34, 1136, 1, 4, 12, 3, 159},
      {1104, 11, 26, 34, 1111, 2, 5, 13, 3, 159}, {1105, 10, 19, 21, 1186, 1, 5, 14, 5, 160},
      {1105, 11, 20, 20, 1111, 2, 6, 15, 5, 160}, {1105, 12, 22, 21, 1136, 3, 7, 16, 5, 160},
      {1105, 13, 21, 20, 1161, 4, 8, 17, 5, 160}, {1099, 10, 10, 9, 1161, 1, 7, 11, 2, 154},
  };
  for (const Statue &s : statues) {
    SCOPED_TRACE(std::to_string(s.map) + " statue " + std::to_string(s.e));
    EnterMap(s.map);
    // Each statue is a walker event with trigger 1900 + slot and a one-command script. Its cover
    // on layer 1 waits on condition c, the door's flag.
    ExpectEvents(g,
                 {{s.e, s.x, s.y, 0, s.look, 1900 + s.slot, 0, s.first}, {s.cover, s.x, s.y, 1, 1001, 2, s.c, 0}});
    // The slot follows a literal "0", so slot 2 gives "5 01 0 0 02 04 0"; every slot here is
    // between 1 and 4.
    ExpectCommands(g, {{s.first, OpWalkerStep, "5 01 0 0 0" + std::to_string(s.slot) + " 04 0", Last}});
    EXPECT_EQ(ActiveWith(g, s.x, s.y, {s.flag}), s.cover);
  }
  // The statue stop below the first room's mark.
  EnterMap(1094);
  // Event 12 on layer 1 has no condition and no script, one cell below 1094's mark at (16, 28).
  ExpectEvents(g, {{12, 16, 29, 1, 1001, 2, 0, 0}});
}

TEST_F(SanctuaryTest, SwitchRoomsTakeABarrierAwayOnceTheirStatueIsOnItsMark) {
  // The two switch rooms differ only in the flag, 153 or 154: the flags the main hall's barrier
  // rows test.
  for (const auto &[id, flag] : {std::pair{int16_t{1098}, 153}, {int16_t{1099}, 154}}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    // Event 2 runs the switch under condition 1, walker 1 at (10, 6). Event 3 on layer 1 replaces
    // it under condition 2, the flag.
    ExpectEvents(g, {{2, 10, 11, 0, 1001, 2, 1, 2}, {3, 10, 11, 1, 1001, 2, 2, 0}});
    ExpectCommands(g, {{2, OpSound, "0803", Add},
                       {3, OpShake, "035 035", Add},
                       {4, OpWait, "00020", Add},
                       {5, OpSetFlag, Four(flag) + " 1", Add},
                       {6, OpMessage, Text(6), Last}});
    ExpectConditions(g, {{1, CondWalkerAt, "01 10 06"}, {2, CondFlagSet, Four(flag)}});
    for (int s = 1; s <= 16; ++s) PutWalker(s, 0, 0);
    // With no statue on the mark, the cell has no active event.
    EXPECT_EQ(GetActiveEventAt(g, 10, 11), 0);
    PutWalker(1, 10, 6);
    EXPECT_EQ(GetActiveEventAt(g, 10, 11), 2);
    // Once the flag is set, the scriptless event 3 answers instead of the switch.
    EXPECT_EQ(ActiveWith(g, 10, 11, {flag}), 3);
  }
  EnterMap(1103);
  ExpectEvents(g, {{11, 11, 10, 0, 1010, 2, 0, 3}});
  ExpectCommands(g, {{3, OpSound, "0134", Last}});
  EnterMap(1097);
  ExpectEvents(g, {{20, 10, 11, 0, 1002, 1, 0, 2}});
  ExpectCommands(g, {{2, OpItem, "0146 1 0", Add}, {3, OpSetFlag, "0552 1", Add}});
  EnterMap(1100);
  ExpectEvents(g, {{20, 10, 6, 0, 1002, 1, 0, 2}});
  ExpectCommands(g, {{2, OpItem, "0559 1 0", Add}, {3, OpSetFlag, "0553 1", Add}});
}

TEST_F(SanctuaryTest, TheDragonKeepsTheFieldMusicAndGivesTheJobAsTheLast) {
  // These seven flags are set before the map builds. With flag 200 among them, the full scene is
  // written, with the battle at 6 and the job grant at 30.
  EnterMap(1101, {2058, 2056, 358, 302, 362, 198, 200});
  // Cover 74 under condition 15 takes the dragon's place once flag 370, set right after the
  // battle, is on.
  ExpectEvents(g, {{73, 14, 7, 0, 78, 1101, 0, 3}, {74, 14, 7, 1, 1001, 1, 15, 0}});
  ExpectConditions(g, {{15, CondFlagSet, "0370"}});
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpKeepFieldMusic, "0", Add},
                     {6, OpBattle, "00473", Add},
                     {7, OpSetFlag, "0370 1", Add},
                     {8, OpKeepFieldMusic, "1", Add},
                     {12, OpLeaderOverride, "00", Add},
                     {13, OpHoldMusic, "0", Chain},
                     {30, OpGrantJob, "99 036", Add},
                     {31, OpHoldMusic, "1", Add},
                     {32, OpLockInput, "0", Last}});
  // Without flag 200 the script unlocks input at 9 and stops, and command 10 stays empty.
  EnterMap(1101, {2058, 2056, 358, 302, 362, 198});
  ExpectCommands(g, {{9, OpLockInput, "0", Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(10), 0);
}

TEST_F(SanctuaryTest, TheShardsGuardianLeavesATokenAndTheShardAJob) {
  EnterMap(1102);
  // Guardian 12 and its layer-1 form (look 88, condition 1 on flag 162) share (9, 17) and trigger
  // 1901. The shard 10 at (8, 9) starts the scene at 2, and its cover 11 waits on flag 163.
  ExpectEvents(g, {{12, 9, 17, 0, 1001, 1901, 0, 0},
                   {13, 9, 17, 1, 88, 1901, 1, 0},
                   {10, 8, 9, 0, 1012, 1, 0, 2},
                   {11, 8, 9, 1, 1001, 2, 2, 0}});
  // Event 14 blocks nine cells in an arch that rises from (4, 10) to y 7 and falls to (12, 10).
  for (const auto &[x, y] :
       {std::pair{4, 10}, {5, 9}, {6, 8}, {7, 7}, {8, 7}, {9, 7}, {10, 8}, {11, 9}, {12, 10}}) {
    ExpectEvents(g, {{14, x, y, 0, 1000, 1, 0, 0}});
  }
  EXPECT_EQ(CellsOf(g, 14), 9);
  ExpectConditions(g, {{1, CondFlagSet, "0162"}, {2, CondFlagSet, "0163"}});
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {3, OpLeaderOverride, "01", Add},
                     {5, OpWalkerStep, "2 01 0 0 01 16 1", Add},
                     {10, OpLeaderOverride, "04", Add},
                     {11, OpFace, "00 1", Add},
                     {13, OpMusic, "039", Chain},
                     {14, OpSetFlag, "0162 1", Add},
                     {15, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {19, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {25, OpLeaderOverride, "00", Add},
                     {31, OpKeepFieldMusic, "0", Add},
                     {32, OpBattle, "00358", Add},
                     {33, OpKeepFieldMusic, "1", Add},
                     {46, OpSpecial, "14", Add},
                     {47, OpKeyItem, "11 0", Add},
                     {48, OpFace, "01 1", Add},
                     {74, OpSetFlag, "0163 1", Add},
                     {75, OpLeaderOverride, "00", Add},
                     {76, OpHoldMusic, "0", Chain},
                     {93, OpGrantJob, "99 035", Add},
                     {94, OpHoldMusic, "1", Add},
                     {95, OpMusic, "099", Chain},
                     {96, OpLockInput, "0", Last}});
  // Five passes from 49 leave the guardian hidden.
  for (int k = 0; k < 5; ++k) {
    // i = 49 + 4k gives 49, 53, 57, 61 and 65, so the last pass fills 65–68 and command 69 is a
    // message.
    const int i = 49 + 4 * k;
    ExpectCommands(g, {{i, OpSetFlag, "0162 1", Add},
                       {i + 1, OpWait, "00003", Add},
                       {i + 2, OpSetFlag, "0162 0", Add},
                       {i + 3, OpWait, "00003", Add}});
  }
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(69), OpMessage);
  // Flag 163, set at 74, brings up the shard's cover 11.
  EXPECT_EQ(ActiveWith(g, 8, 9, {163}), 11);
}

TEST_F(SanctuaryTest, TheRangesLastIdsAreEmpty) {
  // Ids 1106–1109 end the range with no command 1 and no cells for event 1.
  for (const int16_t id : {1106, 1107, 1108, 1109}) {
    EnterMap(id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
