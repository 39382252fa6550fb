// The last tower: its warp graph and pad, the chests and the gold chest,
// the four possessed knights' stacked cells and scenes, and the top floor's
// walkers and long scene with its flickers and the place it makes known.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Zero-pads to four digits, as the scripts write flag and item fields: 7 gives "0007" and 698
// gives "0698".
std::string Four(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", n);
  return text;
}

// Holds the same state as the dungeon fixture; EnterMap asserts that the build reported no fault.
class LastTowerTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game &g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Goes through GetActiveEventAt, so the flags in force decide which stacked event's first
  // command is returned.
  int FirstAt(int x, int y) { return g.field.EventTable.EventScript(GetActiveEventAt(g, x, y)); }
  // Passes of a flicker from first: a wait, the flag to first_value, a
  // wait, the flag to the other value.
  void ExpectFlicker(int first, int passes, int flag, int wait, int first_value) {
    // The wait is padded to five digits, so 3 gives "00003". With first_value 0 a pass clears the
    // flag and then sets it; with 1 it sets it and then clears it. Each pass is four commands, so
    // three passes from 15 cover 15 to 26.
    char w[8];
    std::snprintf(w, sizeof w, "%05d", wait);
    for (int k = 0; k < passes; ++k) {
      const int i = first + 4 * k;
      ExpectCommands(g, {{i, OpWait, w, Add},
                         {i + 1, OpSetFlag, Four(flag) + " " + std::to_string(first_value), Add},
                         {i + 2, OpWait, w, Add},
                         {i + 3, OpSetFlag, Four(flag) + " " + std::to_string(1 - first_value), Add}});
    }
  }
};

// For each row, the active event at the cell must start a run that is a single warp ending on
// Last.
TEST_F(LastTowerTest, EveryExitWarpsAsTheGraphSays) {
  struct Row {
    int16_t map;
    int x, y;
    std::string warp;
  };
  // The arrival sits one cell past the return exit: 1182 (38, 39) lands on 1183 (38, 38), whose
  // exit at (38, 39) lands back on 1182 (38, 40).
  const Row rows[] = {
      {1181, 37, 58, "0139 070 043 1 1"}, {1181, 39, 58, "0139 070 043 1 1"}, {1181, 38, 14, "1182 038 014 0 1"},
      {1181, 38, 45, "1187 018 018 0 1"}, {1182, 38, 15, "1181 038 015 0 1"}, {1182, 38, 39, "1183 038 038 0 1"},
      {1183, 38, 39, "1182 038 040 0 1"}, {1183, 38, 29, "1190 016 024 0 1"}, {1183, 38, 25, "1190 016 016 0 1"},
      {1183, 38, 16, "1184 038 015 0 1"}, {1183, 35, 45, "1184 035 043 0 1"}, {1183, 41, 45, "1184 041 043 0 1"},
      {1184, 38, 16, "1183 038 017 0 1"}, {1184, 38, 23, "1185 038 022 0 1"}, {1184, 35, 44, "1183 035 046 0 1"},
      {1184, 41, 44, "1183 041 046 0 1"}, {1185, 38, 23, "1184 038 024 0 1"}, {1185, 38, 35, "1186 038 034 0 1"},
      {1186, 38, 35, "1185 038 036 0 1"}, {1186, 38, 38, "1188 012 011 0 1"}, {1186, 38, 21, "1191 016 024 0 1"},
      {1187, 18, 19, "1181 038 046 0 1"}, {1187, 18, 15, "1200 010 010 1 1"}, {1188, 12, 12, "1186 038 039 0 1"},
      {1188, 12, 14, "1189 012 017 0 1"}, {1189, 12, 18, "1188 012 015 0 1"}, {1190, 16, 15, "1183 038 024 0 1"},
      {1190, 16, 25, "1183 038 030 0 1"}, {1191, 16, 25, "1186 038 022 0 1"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map);
    const int i = FirstAt(r.x, r.y);
    // Stops the row at once if no event at the cell starts a command.
    ASSERT_GT(i, 0);
    ExpectCommands(g, {{i, OpWarp, r.warp, Last}});
  }
  // The pad: nine walkable cells; arriving on (18, 16) starts nothing.
  EnterMap(1187);
  for (int k = 0; k < 9; ++k) {
    // k walks the 3 by 3 block row by row: x is 17 + k % 3, y is 14 + k / 3, and the look steps by
    // 1 across and by 25 down. Only k = 4, the centre (18, 15), starts command 2, the pad's warp
    // to 1200 listed above.
    ExpectEvents(g, {{2 + k, 17 + k % 3, 14 + k / 3, 0, 1013 + k % 3 + 25 * (k / 3), 2, 0, k == 4 ? 2 : 0}});
    EXPECT_EQ(g.field.EventTable.EventPassage(2 + k), 2);
  }
  for (const int16_t id : {1190, 1191}) {
    EnterMap(id);
    // The same event 11 at (16, 20) plays sound 0134, starting at command 3 on 1190 and at command
    // 2 on 1191.
    ExpectEvents(g, {{11, 16, 20, 0, 1010, 2, 0, id == 1190 ? 3 : 2}});
    ExpectCommands(g, {{id == 1190 ? 3 : 2, OpSound, "0134", Last}});
  }
  EnterMap(1182);
  // Event 6 on 1182 runs nothing.
  ExpectEvents(g, {{6, 47, 34, 0, 1051, 2, 0, 0}});
}

// Each chest is two rows on one cell. Event e on layer 0 starts the item run at first, and e + 1
// on layer 1 holds condition c, which tests the flag the run sets. The first row gives item 0007
// and sets 0698, and condition 20 tests 0698.
TEST_F(LastTowerTest, ChestsAndTheGoldChestOpenOnce) {
  struct Row {
    int16_t map;
    int e, x, y, item, flag, c, first;
  };
  // Within a map, first steps by four, one four-command run per chest; 1181's last chest runs 28
  // to 31, and the gold chest follows at 32.
  const Row rows[] = {
      {1181, 20, 34, 54, 7, 698, 20, 4},    {1181, 22, 42, 54, 7, 699, 21, 8},
      {1181, 24, 47, 45, 6, 500, 22, 12},   {1181, 26, 48, 45, 61, 501, 23, 16},
      {1181, 28, 28, 45, 2, 502, 24, 20},   {1181, 30, 29, 45, 60, 503, 25, 24},
      {1181, 32, 34, 14, 16, 504, 26, 28},  {1182, 20, 30, 23, 66, 506, 20, 3},
      {1182, 22, 45, 23, 67, 507, 21, 7},   {1182, 24, 34, 54, 711, 508, 22, 11},
      {1182, 26, 42, 54, 180, 509, 23, 15}, {1182, 28, 39, 54, 3, 510, 24, 19},
      {1182, 30, 37, 54, 5, 511, 25, 23},   {1183, 20, 38, 13, 7, 512, 20, 7},
      {1183, 22, 34, 42, 462, 513, 21, 11}, {1183, 24, 42, 42, 433, 514, 22, 15},
      {1184, 20, 34, 50, 35, 515, 20, 5},   {1184, 22, 42, 50, 152, 516, 21, 9},
      {1185, 20, 51, 22, 157, 517, 20, 3},  {1185, 22, 35, 36, 7, 518, 21, 7},
      {1185, 24, 37, 44, 23, 519, 22, 11},  {1185, 26, 23, 48, 250, 520, 23, 15},
      {1185, 28, 45, 46, 42, 521, 24, 19},  {1186, 20, 34, 54, 709, 522, 20, 4},
      {1186, 22, 42, 54, 37, 523, 21, 8},   {1186, 24, 38, 54, 8, 524, 22, 12},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.flag);
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    ExpectCommands(
        g, {{r.first, OpItem, Four(r.item) + " 1 0", Add}, {r.first + 1, OpSetFlag, Four(r.flag) + " 1", Add}});
    ExpectConditions(g, {{r.c, CondFlagSet, Four(r.flag)}});
  }
  EnterMap(1181);
  ExpectEvents(g, {{34, 42, 14, 0, 1002, 1, 0, 32}, {35, 42, 14, 1, 1026, 1, 27, 0}});
  // The gold chest pays 60000 and sets 0505, and its message must mention the sum.
  ExpectCommands(g, {{32, OpGold, "0 00060000", Add},
                     {33, OpSetFlag, "0505 1", Add},
                     {34, OpSound, "0806", Add},
                     {35, OpMessage, Text(35), Last}});
  EXPECT_NE(Text(35).find("60000"), std::string::npos);
}

// Each knight stacks three rows at its cell: event 11 on layer 0 is the knight, 12 on layer 1
// shows under condition 1 (the flicker flag), and 13 on layer 2 shows under condition 2 (the done
// flag).
TEST_F(LastTowerTest, EachPossessedKnightIsFoughtOnceAndLeavesAShard) {
  struct Knight {
    int16_t map;
    int x, y, look, flicker, done, first, battle, flicker_first, shard_message, last;
    std::string formation, shard;
    std::vector<int> techniques;
  };
  const Knight knights[] = {
      {1181, 38, 18, 50, 239, 240, 36, 52, 60, 79, 80, "00401", "1220 1 0", {}},
      {1183, 38, 18, 43, 241, 242, 19, 27, 36, 54, 55, "00402", "1219 1 0", {}},
      {1185, 38, 14, 9, 243, 244, 23, 30, 40, 58, 61, "00403", "1218 1 0", {30, 31}},
      {1186, 38, 44, 44, 293, 294, 16, 22, 35, 53, 55, "00404", "1217 1 0", {21}},
  };
  for (const Knight &k : knights) {
    SCOPED_TRACE(k.map);
    EnterMap(k.map);
    ExpectEvents(g, {{11, k.x, k.y, 0, k.look, 1, 0, k.first},
                     {12, k.x, k.y, 1, 1012, 1, 1, 0},
                     {13, k.x, k.y, 2, 1001, 2, 2, 0}});
    ExpectConditions(g, {{1, CondFlagSet, Four(k.flicker)}, {2, CondFlagSet, Four(k.done)}});
    ExpectCommands(g, {{k.first, OpLockInput, "1", Add}, {k.battle, OpBattle, k.formation, Add}});
    ExpectFlicker(k.flicker_first, 3, k.flicker, 3, 0);
    // Three passes take twelve commands, so for the first knight the flicker fills 60 to 71, and
    // the leader reset and the message are 72 and 73.
    const int i = k.flicker_first + 12;
    ExpectCommands(g, {{i, OpLeaderOverride, "00", Add}, {i + 1, OpMessage, Text(i + 1), Add}});
    // These are the four commands before the shard message. For the first knight: wait at 75, done
    // flag 0240 at 76, jingle at 77, shard item at 78, message at 79 and unlock at 80.
    const int tail = k.shard_message - 4;
    ExpectCommands(g, {{tail, OpWait, "00003", Add},
                       {tail + 1, OpSetFlag, Four(k.done) + " 1", Add},
                       {tail + 2, OpSound, "0806", Add},
                       {tail + 3, OpItem, k.shard, Add},
                       {k.shard_message, OpMessage, Text(k.shard_message), Add},
                       {k.last, OpLockInput, "0", Last}});
    // Techniques follow the shard message, one per command: 1185 learns 30 at 59 and 31 at 60, so
    // its unlock is at 61, and 1186 learns 21 at 54.
    for (size_t t = 0; t < k.techniques.size(); ++t) {
      ExpectCommands(g, {{k.shard_message + 1 + static_cast<int>(t), OpLearnTechnique,
                          std::to_string(k.techniques[t]), Add}});
    }
    // The knight blocks; during the flicker the shard shows; afterwards the
    // cell is empty and passable.
    EXPECT_EQ(GetActiveEventAt(g, k.x, k.y), 11);
    EXPECT_EQ(ActiveWith(g, k.x, k.y, {k.flicker}), 12);
    EXPECT_EQ(ActiveWith(g, k.x, k.y, {k.done}), 13);
  }
  EnterMap(1181);
  // Only the first knight's map is checked for OpSpecial 24, at 74, between its message at 73 and
  // its tail from 75.
  ExpectCommands(g, {{74, OpSpecial, "24", Add}});
}

// Map 1189 runs one scene from command 3 to the unlock at 218, started by event 9 at (12, 11).
// Event 8 on layer 1 of that cell holds condition 1, flag 0295.
TEST_F(LastTowerTest, TheTopFloorsSceneRunsOnceAndLeavesTheRoomEmpty) {
  EnterMap(1189);
  ExpectEvents(g, {{2, 12, 17, 0, 1001, 2, 0, 2},
                   {11, 12, 10, 0, 63, 1901, 0, 0},
                   {12, 12, 10, 1, 1001, 1901, 1, 0},
                   {13, 13, 8, 0, 1001, 1902, 0, 0},
                   {14, 13, 8, 1, 87, 1902, 2, 0},
                   {9, 12, 11, 0, 1001, 2, 0, 3},
                   {8, 12, 11, 1, 1001, 2, 1, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "0295"}, {2, CondFlagSet, "0296"}});
  ExpectCommands(g, {{2, OpFace, "01 1", Last},
                     {3, OpLockInput, "1", Add},
                     {4, OpMusic, "148", Chain},
                     {7, OpLeaderOverride, "01", Add},
                     {12, OpBattle, "00405", Add},
                     {13, OpMusic, "207", Chain},
                     {27, OpWait, "00030", Add},
                     {28, OpFace, "00 1", Add},
                     {43, OpLeaderOverride, "03", Add},
                     {44, OpFace, "00 7", Add},
                     {46, OpMusic, "160", Chain},
                     {71, OpMusic, "039", Chain},
                     {72, OpFace, "02 1", Add},
                     {93, OpPanView, "0000 0048 000 001", Add},
                     {94, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {95, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {96, OpFace, "01 5", Chain},
                     {97, OpFace, "02 3", Add},
                     {98, OpFace, "01 5", Chain},
                     {101, OpLeaderOverride, "03", Add},
                     {103, OpFace, "01 1", Chain},
                     {110, OpWalkerStep, "4 00 0 0 01 01 1", Add},
                     {114, OpWalkerStep, "2 00 0 0 02 01 1", Add},
                     {122, OpWalkerStep, "4 00 0 0 01 01 1", Add},
                     {123, OpWalkerStep, "4 00 0 0 01 01 1", Add},
                     {149, OpLeaderOverride, "04", Add},
                     {151, OpLeaderOverride, "03", Add},
                     {154, OpLeaderOverride, "01", Add},
                     {156, OpWalkerStep, "4 00 0 0 02 01 1", Add},
                     {160, OpFace, "02 1", Add},
                     {165, OpLeaderOverride, "02", Add},
                     {167, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {173, OpLeaderOverride, "01", Add},
                     {201, OpWait, "00030", Add},
                     {202, OpPanView, "0000 -048 000 -01", Add},
                     {203, OpMusic, "207", Chain},
                     {204, OpFace, "00 1", Add},
                     {205, OpLeaderOverride, "03", Add},
                     {208, OpLeaderOverride, "01", Add},
                     {211, OpPlaceKnown, "011", Add},
                     {213, OpLeaderOverride, "04", Add},
                     {215, OpLeaderOverride, "02", Add},
                     {217, OpLeaderOverride, "00", Add},
                     {218, OpLockInput, "0", Last}});
  // The flickers abut the listed commands: 15 to 26 before the wait at 27, 31 to 42 before 43, 47
  // to 58, 73 to 92 before the pan at 93, 124 to 147 with waits of 5, and 177 to 200 before the
  // wait at 201.
  ExpectFlicker(15, 3, flags::kGuardianAtGate, 3, 0);
  ExpectFlicker(31, 3, flags::kGuardianAtGate, 3, 0);
  ExpectFlicker(47, 3, flags::kGuardianAtGate, 3, 1);
  ExpectFlicker(73, 5, flags::kLieutenantShown, 3, 0);
  ExpectFlicker(124, 6, flags::kGuardianAtGate, 5, 0);
  ExpectFlicker(177, 6, flags::kLieutenantShown, 5, 1);
  // Of the 29 commands from 148 to 176, eight are listed above (149, 151, 154, 156, 160, 165, 167
  // and 173), leaving 21 messages.
  int messages = 0;
  for (int i = 148; i <= 176; ++i) messages += g.events.ScriptTable.ScriptCode(i) == OpMessage ? 1 : 0;
  EXPECT_EQ(messages, 21);
  // Afterwards the antagonist's place shows nothing and the tile is silent.
  EXPECT_EQ(ActiveWith(g, 12, 11, {295}), 8);
  EXPECT_EQ(GetActiveEventAt(g, 12, 10), 12);
}

TEST_F(LastTowerTest, TheRangesOtherIdsAreEmpty) {
  // These ids lie inside the range but have no content: after entering, neither command 1 nor
  // event 1 exists.
  for (const int16_t id : {1180, 1192, 1195, 1199}) {
    EnterMap(id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
