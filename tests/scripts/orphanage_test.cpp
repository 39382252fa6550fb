// The orphanage's grounds (711, 811) and house (712, 812) in both worlds:
// the version follows flag 218 alone, whichever id is entered; the second
// world's attack arms the fight on the grounds; the house's furniture,
// pots, chests and recipe follow either version.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/passability.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Fixture with a fresh Game for each TEST_F. Enter clears the flags and every table before
// building, so loops that re-enter within one test start from the same state each time.
class OrphanageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // g binds to *game_ and must stay declared after game_, since members are initialized in
  // declaration order.
  Game& g = *game_;

  // Enters a map; the second world's ids are built by the blocks the range
  // 800..829 hands them to.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    // Ids below 800 go through Enter, which runs the area script of that id itself.
    if (id < 800) {
      Enter(g, id, flags);
      return;
    }
    // For ids from 800, Enter with id 0 is used for its reset: it clears every flag, sets those
    // given, and empties the grid, the event, condition, script and shop tables and their texts
    // before running area script 0.
    Enter(g, 0, flags);
    // Enter stored 0 here, so the real id is written back before the block is built.
    g.play.CurrentMapId = id;
    // BuildMapBlock reports whether one of OrphanageBlocks built this id. A false result records a
    // fatal failure and returns from EnterMap only, not from the calling test.
    ASSERT_TRUE(BuildMapBlock(g, id, OrphanageBlocks()));
  }
};

// With no flags set, the first-world id and the second-world id must build the same rows. This
// shows the version follows the flags, not the id.
TEST_F(OrphanageTest, TheGroundsOfTheFirstWorldAreWalledWithTheGateInTheSouth) {
  for (const int16_t id : {711, 811}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    // Event 99 appears on several wall cells with trigger and first command 0, so one table entry
    // serves many cells. Events 4 and 5 share (16, 12) on layers 0 and 1, and 5 carries condition
    // 4.
    ExpectEvents(g, {{1, 10, 13, 0, 1001, 2, 0, 1},
                     {2, 7, 5, 0, 1051, 2, 0, 2},
                     {99, 1, 2, 0, 1000, 0, 0, 0},
                     {99, 19, 17, 0, 1000, 0, 0, 0},
                     {99, 19, 18, 0, 1000, 0, 0, 0},
                     {99, 9, 18, 0, 1000, 0, 0, 0},
                     {3, 10, 18, 0, 1001, 2, 0, 3},
                     {4, 16, 12, 0, 1000, 1, 0, 4},
                     {5, 16, 12, 1, 1000, 1, 4, 0}});
    // Event 4 runs item, flag, sound and message, and Last on 7 ends it. Add means ScriptNext is i
    // + 1 and ScriptContinue is 0.
    ExpectCommands(g, {{1, OpWarp, "0712 018 025 0 1", Last},
                       {2, OpWarp, "0712 007 006 0 1", Last},
                       {3, OpWarp, "0107 068 034 0 1", Last},
                       {4, OpItem, "0824 1 0", Add},
                       {5, OpSetFlag, "0848 1", Add},
                       {6, OpSound, "0806", Add},
                       {7, OpMessage, g.events.ScriptText[7], Last}});
    // Condition 4 tests flag 848, the flag command 5 sets. Taking the item therefore brings event
    // 5 on layer 1 into play.
    ExpectConditions(g, {{4, CondFlagSet, "848"}});
    // The cells of the second world's fight events stay empty in the first world, on both layers
    // checked.
    ExpectEmpty(g, {{10, 14, 0}, {10, 15, 0}, {10, 14, 1}});
    // Code 0 at command 8 shows nothing was written after event 4's closing message.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(8), 0);
  }
}

// The bush over the back way is walked into from the grounds with its
// passage left 0: its look opens the tile, even over a chip that blocks
// every side.
TEST_F(OrphanageTest, TheBackWayFromTheGroundsCanBeWalkedInBothWorlds) {
  // The same id 711 is entered once without flags and once with kSecondWorld, so the bush is
  // checked in both versions.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second);
    EnterMap(711, second ? std::initializer_list<int>{flags::kSecondWorld} : std::initializer_list<int>{});
    // The bush event is left with passage 0, which is what makes the look alone responsible for
    // opening the tile.
    EXPECT_EQ(g.field.EventTable.EventPassage(2), 0);
    ASSERT_EQ(g.field.EventGrid(7, 5, 0), 2);
    // 1111 is written as the chip passage of the tile under (7, 5); the comment above the test
    // calls it blocking every side.
    g.field.ChipPass[g.field.MapTiles(7, 5)] = 1111;
    // With event 2 on the cell, moving up from (7, 5) is not blocked despite that chip.
    EXPECT_EQ(IsBlocked(g, 7, 5, MoveUp), 0);
    // Clearing only the grid cell, with the chip untouched, turns the same move into blocked. The
    // event is the sole cause of the opening.
    g.field.EventGrid(7, 5, 0) = 0;  // without the bush the chip walls it off
    EXPECT_EQ(IsBlocked(g, 7, 5, MoveUp), 1);
  }
}

// kSecondWorld makes both ids build the second-world grounds.
TEST_F(OrphanageTest, TheGroundsOfTheSecondWorldLeadOutAlmostEverywhere) {
  for (const int16_t id : {711, 811}) {
    SCOPED_TRACE(id);
    EnterMap(id, {flags::kSecondWorld});
    // The exit warp, event 3, now stands on five cells. Events 10–12 stack on (10, 14) over layers
    // 0–2 and 14–15 on (10, 15). Event 4 now starts at 37 because the fight's commands take 4–36.
    ExpectEvents(g,
                 {{1, 10, 13, 0, 1001, 2, 0, 1},  {2, 7, 5, 0, 1051, 2, 0, 2},     {3, 1, 3, 0, 1001, 2, 0, 3},
                  {3, 18, 3, 0, 1001, 2, 0, 3},   {3, 19, 2, 0, 1001, 2, 0, 3},    {3, 19, 18, 0, 1001, 2, 0, 3},
                  {3, 10, 18, 0, 1001, 2, 0, 3},  {99, 18, 8, 0, 1000, 0, 0, 0},   {99, 18, 16, 0, 1000, 0, 0, 0},
                  {99, 1, 10, 0, 1000, 0, 0, 0},  {99, 1, 6, 0, 1000, 0, 0, 0},    {99, 2, 18, 0, 1000, 0, 0, 0},
                  {99, 6, 18, 0, 1000, 0, 0, 0},  {99, 12, 18, 0, 1000, 0, 0, 0},  {99, 15, 18, 0, 1000, 0, 0, 0},
                  {10, 10, 14, 0, 1001, 2, 0, 0}, {11, 10, 14, 1, 1001, 2, 10, 4}, {12, 10, 14, 2, 1001, 2, 12, 0},
                  {14, 10, 15, 0, 1001, 2, 0, 0}, {15, 10, 15, 1, 1012, 2, 11, 0}, {4, 16, 12, 0, 1000, 1, 0, 37},
                  {5, 16, 12, 1, 1000, 1, 4, 0}});
    // Events 10, 12 and 14 have passage 2, while the layer-1 event 11 that holds the fight keeps
    // 0.
    EXPECT_EQ(g.field.EventTable.EventPassage(10), 2);
    EXPECT_EQ(g.field.EventTable.EventPassage(12), 2);
    EXPECT_EQ(g.field.EventTable.EventPassage(14), 2);
    EXPECT_EQ(g.field.EventTable.EventPassage(11), 0);
    // The east column is x = 18: x = 19 holds nothing between the rows.
    ExpectEmpty(g, {{19, 3, 0}, {19, 10, 0}, {19, 17, 0}});
    // Commands 4–36 are event 11's script, opened by OpLockInput "1" and closed by "0". It sets
    // flag 303 at 11, clears it at 15 and sets 236 at 16. Chain on 9, 17, 31 and 32 runs the next
    // command in the same frame.
    ExpectCommands(g, {{1, OpWarp, "0812 018 025 0 1", Last},
                       {2, OpWarp, "0812 007 006 0 1", Last},
                       {3, OpWarp, "0107 068 034 1 1", Last},
                       {4, OpLockInput, "1", Add},
                       {5, OpWait, "00020", Add},
                       {6, OpShake, "000 000", Add},
                       {7, OpMessage, g.events.ScriptText[7], Add},
                       {8, OpBattle, "00193", Add},
                       {9, OpMusic, "104", Chain},
                       {10, OpMessage, g.events.ScriptText[10], Add},
                       {11, OpSetFlag, "0303 1", Add},
                       {14, OpMessage, g.events.ScriptText[14], Add},
                       {15, OpSetFlag, "0303 0", Add},
                       {16, OpSetFlag, "0236 1", Add},
                       {17, OpHoldMusic, "0", Chain},
                       {18, OpFace, "00 2", Add},
                       {19, OpFace, "00 6", Add},
                       {20, OpFace, "00 8", Add},
                       {21, OpFace, "00 4", Add},
                       {30, OpFace, "00 2", Add},
                       {31, OpSound, "0809", Chain},
                       {32, OpWait, "00100", Chain},
                       {33, OpMessage, g.events.ScriptText[33], Add},
                       {34, OpGrantJob, "99 031", Add},
                       {35, OpHoldMusic, "1", Add},
                       {36, OpLockInput, "0", Last},
                       {37, OpItem, "0824 1 0", Add},
                       {38, OpSetFlag, "0848 1", Add},
                       {40, OpMessage, g.events.ScriptText[40], Last}});
    // Condition 10 reads flag 202, which the house's attack scene sets at its command 109.
    // Condition 12 reads flag 236, which command 16 here sets.
    ExpectConditions(
        g,
        {{4, CondFlagSet, "848"}, {10, CondFlagSet, "202"}, {11, CondFlagSet, "303"}, {12, CondFlagSet, "236"}});
  }
}

// The fight's cells are traced on 811, with flags added step by step through ActiveWith.
TEST_F(OrphanageTest, TheFightOnTheGroundsWaitsForTheAttackAndPlaysOnce) {
  EnterMap(811, {flags::kSecondWorld});
  // With only kSecondWorld set, layer 0's event 10 is active, and its first command is 0.
  EXPECT_EQ(GetActiveEventAt(g, 10, 14), 10);  // nothing to run yet
  // ActiveWith sets flags on g and leaves them set. Every later call in this test therefore
  // carries kOrphanageAttacked too.
  EXPECT_EQ(ActiveWith(g, 10, 14, {flags::kOrphanageAttacked}), 11);
  // With both flags set, the event on the highest of the three layers is active, as its condition
  // now holds too.
  EXPECT_EQ(ActiveWith(g, 10, 14, {flags::kOrphanageMonsterBeaten}), 12);
  EXPECT_EQ(GetActiveEventAt(g, 10, 15), 14);
  // Flag 303, which condition 11 reads, switches (10, 15) from event 14 to event 15.
  EXPECT_EQ(ActiveWith(g, 10, 15, {303}), 15);
  // Taking the hidden item leaves the spot blocking and silent.
  EXPECT_EQ(ActiveWith(g, 16, 12, {848}), 5);
  // Event 5 has first command 0, so examining the spot after flag 848 runs nothing.
  EXPECT_EQ(g.field.EventTable.EventScript(5), 0);
  // With event 5 active, moving up from (16, 12) is reported as blocked.
  EXPECT_EQ(IsBlocked(g, 16, 12, MoveUp), 1);
}

// The fixed contents of the house from command c: pots, boxes, chests and
// the recipe, the same in both worlds.
void ExpectFixedContents(const Game& g, int c) {
  // The trace names c so failures from the calls at 87 and 112 can be told apart.
  SCOPED_TRACE("fixed contents from " + std::to_string(c));
  // First commands are offsets from c in steps of four, from c to c + 28. Each container has a
  // layer-1 twin whose condition, 4–8 then 10–12, takes over once the container's flag is set.
  ExpectEvents(
      g,
      {{6, 10, 10, 0, 1051, 2, 0, 0},      {6, 25, 10, 0, 1051, 2, 0, 0},      {6, 27, 10, 0, 1051, 2, 0, 0},
       {6, 27, 28, 0, 1051, 2, 0, 0},      {6, 24, 6, 0, 1051, 2, 0, 0},       {6, 26, 25, 0, 1051, 2, 0, 0},
       {6, 25, 23, 0, 1051, 2, 0, 0},      {6, 10, 9, 0, 1051, 2, 0, 0},       {6, 26, 15, 0, 1051, 2, 0, 0},
       {41, 23, 22, 0, 1009, 1, 0, 0},     {41, 23, 24, 0, 1009, 1, 0, 0},     {41, 23, 25, 0, 1009, 1, 0, 0},
       {41, 10, 14, 0, 1009, 1, 0, 0},     {41, 10, 15, 0, 1009, 1, 0, 0},     {42, 24, 25, 0, 1009, 1, 0, c},
       {43, 24, 25, 1, 1009, 1, 4, 0},     {44, 23, 23, 0, 1008, 1, 0, c + 4}, {45, 23, 23, 1, 1008, 1, 5, 0},
       {46, 24, 22, 0, 1008, 1, 0, c + 8}, {47, 24, 22, 1, 1008, 1, 6, 0},     {48, 26, 6, 0, 1002, 1, 0, c + 12},
       {49, 26, 6, 1, 1026, 1, 7, 0},      {50, 27, 6, 0, 1002, 1, 0, c + 16}, {51, 27, 6, 1, 1026, 1, 8, 0},
       {52, 6, 11, 0, 1009, 1, 0, c + 20}, {53, 6, 11, 1, 1009, 1, 10, 0},     {54, 7, 11, 0, 1008, 1, 0, c + 24},
       {55, 7, 11, 1, 1008, 1, 11, 0},     {56, 6, 17, 0, 1008, 1, 0, c + 28}, {57, 6, 17, 1, 1008, 1, 12, 0}});
  // Event 6 is one entry spread over many cells. CellsOf scans a 100 by 100 grid on every layer
  // and must find it on 41.
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 1);
  // Event 41 has no script; it is counted on five cells, the ones listed above.
  EXPECT_EQ(CellsOf(g, 41), 5);
  EXPECT_EQ(CellsOf(g, 6), 16 + 19 + 6);
  // Each container gives an item and then sets the flag its twin's condition reads. For example, c
  // + 20 gives item 0014 and c + 21 sets 854, which condition 10 tests.
  ExpectCommands(g, {{c, OpItem, "0821 1 0", Add},
                     {c + 1, OpSetFlag, "0849 1", Add},
                     {c + 3, OpMessage, g.events.ScriptText[static_cast<size_t>(c + 3)], Last},
                     {c + 4, OpItem, "0015 1 0", Add},
                     {c + 8, OpItem, "0002 1 0", Add},
                     {c + 12, OpItem, "0192 1 0", Add},
                     {c + 16, OpItem, "0023 1 0", Add},
                     {c + 20, OpItem, "0014 1 0", Add},
                     {c + 21, OpSetFlag, "0854 1", Add},
                     {c + 24, OpItem, "1653 1 0", Add},
                     {c + 25, OpSetFlag, "0855 1", Add},
                     {c + 28, OpSound, "0806", Chain},
                     {c + 29, OpLearnRecipe, "17", Add},
                     {c + 30, OpSetFlag, "0575 1", Add},
                     {c + 31, OpMessage, g.events.ScriptText[static_cast<size_t>(c + 31)], Last}});
  // Code 0 at c + 32 shows the fixed contents are the last commands written. Their start c follows
  // the last command of the version's people: 86 gives 87, and 111 gives 112.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(c + 32), 0);
  ExpectConditions(g, {{4, CondFlagSet, "849"},
                       {5, CondFlagSet, "850"},
                       {6, CondFlagSet, "851"},
                       {7, CondFlagSet, "852"},
                       {8, CondFlagSet, "853"},
                       {10, CondFlagSet, "854"},
                       {11, CondFlagSet, "855"},
                       {12, CondFlagSet, "0575"}});
}

// The first-world house, built the same from 712 and from 812 with no flags.
TEST_F(OrphanageTest, TheHouseOfTheFirstWorld) {
  for (const int16_t id : {712, 812}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    // The shelf at (24, 17) stacks events 13–16 on layers 0–3, with conditions 0–3, so each flag
    // shifts which event runs.
    ExpectEvents(g, {{1, 18, 26, 0, 1001, 2, 0, 1},
                     {2, 7, 5, 0, 1001, 2, 0, 2},
                     {10, 22, 20, 0, 1001, 0, 0, 3},
                     {11, 22, 19, 0, 61, 1, 0, 6},
                     {12, 22, 19, 1, 61, 1, 1, 31},
                     {13, 24, 17, 0, 1001, 1, 0, 0},
                     {14, 24, 17, 1, 1001, 1, 1, 32},
                     {15, 24, 17, 2, 1012, 1, 2, 0},
                     {16, 24, 17, 3, 1001, 1, 3, 0},
                     {17, 17, 24, 0, 45, 5, 0, 65},
                     {18, 11, 23, 0, 46, 1005, 0, 66},
                     {19, 12, 15, 0, 26, 1406, 0, 69},
                     {20, 14, 6, 0, 45, 1007, 0, 70},
                     {21, 14, 6, 1, 45, 1007, 9, 84}});
    // Event 11's scene runs 6–30 and ends by setting 181. Event 14's runs from 32 and sets 182 at
    // 35 and 183 at 42 and again at 63.
    ExpectCommands(g, {{1, OpWarp, "0711 010 014 0 1", Last},
                       {2, OpWarp, "0711 007 004 0 1", Last},
                       {3, OpMessageBottom, g.events.ScriptText[3], Add},
                       {4, OpMessageBottom, g.events.ScriptText[4], Add},
                       {5, OpOpenShop, "001", Last},
                       {6, OpLockInput, "1", Add},
                       {8, OpLeaderOverride, "01", Add},
                       {22, OpLeaderOverride, "02", Add},
                       {24, OpLeaderOverride, "00", Add},
                       {29, OpLockInput, "0", Add},
                       {30, OpSetFlag, "0181 1", Last},
                       {31, OpMessage, g.events.ScriptText[31], Last},
                       {32, OpLeaderOverride, "01", Add},
                       {35, OpSetFlag, "0182 1", Add},
                       {36, OpMessageBottom, g.events.ScriptText[36], Add},
                       {37, OpLeaderOverride, "04", Add},
                       {39, OpLeaderOverride, "03", Add},
                       {42, OpSetFlag, "0183 1", Add},
                       {43, OpLeaderOverride, "00", Add},
                       {44, OpHoldMusic, "0", Chain},
                       {45, OpFace, "00 2", Add},
                       {57, OpFace, "00 2", Add},
                       {58, OpSound, "0809", Chain},
                       {59, OpWait, "00100", Chain},
                       {61, OpGrantJob, "99 023", Add},
                       {62, OpHoldMusic, "1", Add},
                       {63, OpSetFlag, "0183 1", Add},
                       {64, OpLockInput, "0", Last},
                       {65, OpMessage, g.events.ScriptText[65], Last},
                       {68, OpMessage, g.events.ScriptText[68], Last},
                       {69, OpMessage, g.events.ScriptText[69], Last},
                       {81, OpMessage, g.events.ScriptText[81], Add},
                       {82, OpSetFlag, "0189 1", Add},
                       {83, OpMessage, g.events.ScriptText[83], Last},
                       {86, OpMessage, g.events.ScriptText[86], Last}});
    // Shop row 1 is the inn that command 5 opens with "001". Its goods hold only 1, and the next
    // slot must be 0.
    ExpectShop(g, 1, ShopKindInn, {1});
    // Conditions 1–3 read the flags the shelf's scenes set, and condition 9 reads 189 from command
    // 82.
    ExpectConditions(
        g, {{1, CondFlagSet, "181"}, {2, CondFlagSet, "182"}, {3, CondFlagSet, "183"}, {9, CondFlagSet, "189"}});
    // The shelf runs nothing before the story; after it, the fragment once.
    EXPECT_EQ(GetActiveEventAt(g, 24, 17), 13);
    // Flags accumulate through ActiveWith, so each step has all earlier flags too, and the next
    // layer up becomes active.
    EXPECT_EQ(ActiveWith(g, 24, 17, {181}), 14);
    EXPECT_EQ(ActiveWith(g, 24, 17, {182}), 15);
    EXPECT_EQ(ActiveWith(g, 24, 17, {183}), 16);
    ExpectFixedContents(g, 87);
  }
}

// The second-world house, built the same from 712 and from 812 once kSecondWorld is set.
TEST_F(OrphanageTest, TheHouseOfTheSecondWorld) {
  for (const int16_t id : {712, 812}) {
    SCOPED_TRACE(id);
    EnterMap(id, {flags::kSecondWorld});
    // Numbers take new roles here. The shelf is 14–16 on layers 0–2, and the people stand on layer
    // 0 with layer-1 twins under condition 15. Events 21 and 22 stack at (18, 25).
    ExpectEvents(g, {{1, 18, 26, 0, 1001, 2, 0, 1},
                     {2, 7, 5, 0, 1001, 2, 0, 2},
                     {14, 24, 17, 0, 1001, 1, 0, 3},
                     {15, 24, 17, 1, 1012, 1, 2, 0},
                     {16, 24, 17, 2, 1001, 1, 3, 0},
                     {12, 18, 21, 0, 61, 1001, 0, 34},
                     {17, 8, 23, 0, 45, 1404, 0, 35},
                     {18, 9, 23, 0, 46, 1405, 0, 36},
                     {19, 8, 24, 0, 26, 1406, 0, 37},
                     {20, 10, 23, 0, 45, 1007, 0, 38},
                     {25, 18, 21, 1, 61, 1001, 15, 41},
                     {27, 8, 23, 1, 45, 1404, 15, 46},
                     {28, 9, 23, 1, 46, 1405, 15, 47},
                     {29, 8, 24, 1, 26, 1406, 15, 48},
                     {26, 10, 23, 1, 45, 1007, 15, 49},
                     {21, 18, 25, 0, 1001, 2, 0, 52},
                     {22, 18, 25, 1, 1001, 2, 14, 0}});
    // Cells that held the first world's events 10, 11 and 17 hold nothing in this version.
    ExpectEmpty(g, {{22, 20, 0}, {22, 19, 0}, {17, 24, 0}});
    // No shop row is written here, so row 1 stays at its cleared values.
    EXPECT_EQ(g.events.ShopTable.ShopKind(1), 0);
    EXPECT_EQ(g.events.ShopTable.ShopGoods(1, 0), 0);
    // Commands 52–111 are event 21's attack scene. It ends by setting flag 202, which condition 14
    // and the grounds' condition 10 both read.
    ExpectCommands(g, {{1, OpWarp, "0811 010 014 0 1", Last},
                       {2, OpWarp, "0811 007 004 0 1", Last},
                       {3, OpLeaderOverride, "01", Add},
                       {6, OpSetFlag, "0182 1", Add},
                       {7, OpMessageBottom, g.events.ScriptText[7], Add},
                       {8, OpLeaderOverride, "03", Add},
                       {11, OpSetFlag, "0183 1", Add},
                       {12, OpLeaderOverride, "00", Add},
                       {13, OpHoldMusic, "0", Chain},
                       {27, OpSound, "0809", Chain},
                       {28, OpWait, "00100", Chain},
                       {30, OpGrantJob, "99 023", Add},
                       {32, OpSetFlag, "0183 1", Add},
                       {33, OpLockInput, "0", Last},
                       {34, OpMessage, g.events.ScriptText[34], Last},
                       {37, OpMessage, g.events.ScriptText[37], Last},
                       {40, OpMessage, g.events.ScriptText[40], Last},
                       {45, OpMessage, g.events.ScriptText[45], Last},
                       {48, OpMessage, g.events.ScriptText[48], Last},
                       {51, OpMessage, g.events.ScriptText[51], Last},
                       {52, OpLockInput, "1", Add},
                       {53, OpFace, "01 1", Add},
                       {54, OpWait, "00015", Add},
                       {57, OpWalkerStep, "1 00 0 0 01 01 0", Add},
                       {58, OpLeaderOverride, "01", Add},
                       {64, OpFace, "00 1", Add},
                       {66, OpFace, "00 7", Add},
                       {75, OpWait, "00010", Add},
                       {76, OpSound, "0223", Add},
                       {77, OpShake, "020 020", Add},
                       {79, OpWalkerStep, "4 00 1 1 01 08 1", Add},
                       {80, OpWalkerStep, "1 00 1 1 01 08 1", Add},
                       {82, OpMusic, "086", Chain},
                       {88, OpWalkerStep, "1 00 0 0 01 01 0", Add},
                       {89, OpWalkerStep, "1 00 0 0 01 01 0", Add},
                       {90, OpLeaderOverride, "04", Add},
                       {104, OpLeaderOverride, "00", Add},
                       {107, OpWait, "00010", Add},
                       {108, OpMessage, g.events.ScriptText[108], Add},
                       {109, OpSetFlag, "0202 1", Add},
                       {110, OpShake, "999 999", Add},
                       {111, OpLockInput, "0", Last}});
    ExpectConditions(
        g, {{2, CondFlagSet, "182"}, {3, CondFlagSet, "183"}, {14, CondFlagSet, "202"}, {15, CondFlagSet, "236"}});
    // The fixed contents follow the attack scene's last command, 111.
    ExpectFixedContents(g, 112);
  }
}

TEST_F(OrphanageTest, TheAttackPlaysOnceAndThePeopleThankThePartyAfterTheFight) {
  EnterMap(812, {flags::kSecondWorld});
  // Before the attack flag, event 21's scene is the one active at the door cell; afterwards layer
  // 1's event 22 takes over.
  EXPECT_EQ(GetActiveEventAt(g, 18, 25), 21);
  EXPECT_EQ(ActiveWith(g, 18, 25, {flags::kOrphanageAttacked}), 22);
  EXPECT_EQ(GetActiveEventAt(g, 18, 21), 12);  // the attack seen, the fight not yet won
  EXPECT_EQ(ActiveWith(g, 18, 21, {flags::kOrphanageMonsterBeaten}), 25);
  // The flags set through ActiveWith above stay set, so the layer-1 twin 26 is active over event
  // 20.
  EXPECT_EQ(GetActiveEventAt(g, 10, 23), 26);
  // A fragment taken in the first world is gone here too.
  EnterMap(812, {flags::kSecondWorld, 183});
  // Flag 183 meets condition 3, so layer 2's event 16 is active, and it has no script.
  EXPECT_EQ(GetActiveEventAt(g, 24, 17), 16);
  EXPECT_EQ(g.field.EventTable.EventScript(16), 0);
}

}  // namespace
}  // namespace qrzt
