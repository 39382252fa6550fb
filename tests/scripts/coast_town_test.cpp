// The coast town of mages: its edge, doors and temple door by story stage,
// the two worlds' townspeople, the statue's recipe, the hungry man's house
// with the cook and her shop, the mages' temple whose exit is command 0, and
// the procedure's own erase before its blocks.
#include <gtest/gtest.h>

#include <memory>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class CoastTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // This forwards to map_rows::ActiveWith with the fixture's game and gives the id of the event
  // active at (x, y) once the given flags are set. In the hungry man's house, calls with {} return
  // different ids after flags were passed earlier, so flags set by one call stay set for later
  // calls.
  int16_t ActiveWith(int x, int y, std::initializer_list<int> flags) {
    return map_rows::ActiveWith(g, x, y, flags);
  }
};

TEST_F(CoastTownTest, TheTownInTheFirstWorld) {
  Enter(g, 580);
  // Condition row 12 tests flag 599, which the statue's command 24 sets. Event 33, on layer 1 of
  // the statue tile, carries this condition in its seventh field.
  ExpectConditions(g, {{12, CondFlagSet, "0599"}});
  ExpectEvents(g, {{1, 1, 1, 0, 1001, 2, 0, 1},
                   {1, 38, 20, 0, 1001, 2, 0, 1},
                   {1, 20, 38, 0, 1001, 2, 0, 1},
                   {2, 13, 19, 0, 1001, 2, 0, 2},
                   {3, 23, 15, 0, 1001, 2, 0, 3},
                   {4, 30, 15, 0, 1001, 2, 0, 4},
                   {5, 30, 23, 0, 1001, 2, 0, 5},
                   {6, 35, 8, 0, 1001, 2, 0, 6},
                   {7, 35, 34, 0, 1001, 2, 0, 7},
                   {11, 22, 28, 0, 37, 1001, 0, 8},
                   {12, 27, 34, 0, 4, 1002, 0, 10},
                   {13, 35, 23, 0, 28, 1003, 0, 11},
                   {15, 24, 23, 0, 19, 1205, 0, 13},
                   {16, 17, 13, 0, 3, 1207, 0, 15},
                   {14, 16, 30, 0, 3, 1004, 0, 18},
                   {17, 34, 9, 0, 4, 1006, 0, 19},
                   {18, 10, 33, 0, 19, 1, 0, 20},
                   {32, 26, 22, 0, 1000, 1, 0, 21},
                   {33, 26, 22, 1, 1000, 1, 12, 0}});
  // The ring lies on rows and columns 1 and 38 only.
  EXPECT_EQ(CellsOf(g, 1), 148);
  // Cells just outside the ring (row or column 0) and just inside it (2 and 37) must be empty.
  ExpectEmpty(g, {{0, 0, 0}, {0, 20, 0}, {20, 0, 0}, {2, 2, 0}, {37, 20, 0}});
  // Commands 1–7 are the warps of events 1–7, in event order. The statue, event 32, starts at 21:
  // its message, sound, recipe 50, flag 599 and closing line run to 25.
  ExpectCommands(g, {{1, OpWarp, "0109 033 069 1 1", Last},
                     {2, OpWarp, "0582 012 025 0 1", Last},
                     {3, OpWarp, "0583 007 026 0 1", Last},
                     {4, OpWarp, "0583 022 026 0 1", Last},
                     {5, OpWarp, "0585 020 036 0 1", Last},
                     {6, OpWarp, "0584 009 017 0 1", Last},
                     {7, OpWarp, "0581 015 025 0 1", Last},
                     {8, OpMessage, g.events.ScriptText[8], Add},
                     {9, OpMessage, g.events.ScriptText[9], Last},
                     {10, OpMessage, g.events.ScriptText[10], Last},
                     {12, OpMessage, g.events.ScriptText[12], Last},
                     {14, OpMessage, g.events.ScriptText[14], Last},
                     {15, OpMessage, g.events.ScriptText[15], Add},
                     {16, OpPlaceKnown, "029", Add},
                     {17, OpMessage, g.events.ScriptText[17], Last},
                     {18, OpMessage, g.events.ScriptText[18], Last},
                     {19, OpMessage, g.events.ScriptText[19], Last},
                     {20, OpMessage, g.events.ScriptText[20], Last},
                     {21, OpMessage, g.events.ScriptText[21], Add},
                     {22, OpSound, "0806", Chain},
                     {23, OpLearnRecipe, "50", Add},
                     {24, OpSetFlag, "0599 1", Add},
                     {25, OpMessage, g.events.ScriptText[25], Last}});
  // The statue's run is the last one, so slot 26 is empty.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(26), 0);
  // Once the recipe is taken the statue still blocks and does nothing.
  EXPECT_EQ(ActiveWith(26, 22, {599}), 33);
}

TEST_F(CoastTownTest, TheTownInTheSecondWorld) {
  // In the second world, event 16 is gone and the numbering shifts: event 12 now starts at 9
  // instead of 10, and event 15 at 15 instead of 13. The table then ends at 23.
  Enter(g, 580, {flags::kSecondWorld});
  EXPECT_EQ(CellsOf(g, 16), 0);
  ExpectEvents(g, {{11, 22, 28, 0, 37, 1001, 0, 8},
                   {12, 27, 34, 0, 4, 1002, 0, 9},
                   {13, 35, 23, 0, 28, 1003, 0, 11},
                   {15, 24, 23, 0, 19, 1205, 0, 15},
                   {14, 16, 30, 0, 3, 1004, 0, 16},
                   {17, 34, 9, 0, 4, 1006, 0, 17},
                   {18, 10, 33, 0, 19, 1, 0, 18},
                   {32, 26, 22, 0, 1000, 1, 0, 19},
                   {33, 26, 22, 1, 1000, 1, 12, 0}});
  ExpectCommands(g, {{8, OpMessage, g.events.ScriptText[8], Last},
                     {10, OpMessage, g.events.ScriptText[10], Last},
                     {13, OpMessage, g.events.ScriptText[13], Add},
                     {14, OpMessage, g.events.ScriptText[14], Last},
                     {15, OpMessage, g.events.ScriptText[15], Last},
                     {20, OpSound, "0806", Chain},
                     {23, OpMessage, g.events.ScriptText[23], Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(24), 0);
}

// Command 5 is the temple door's warp (event 5 at (30,23)). Flag 2035 sends it to 0815 whether or
// not the second-world flag is also set.
TEST_F(CoastTownTest, TheTempleDoorFollowsTheStory) {
  const struct {
    std::initializer_list<int> flags;
    const char* warp;
  } cases[] = {
      {{}, "0585 020 036 0 1"},
      {{flags::kSecondWorld}, "0800 020 036 0 1"},
      {{2035}, "0815 020 036 0 1"},  // whatever the world
      {{flags::kSecondWorld, 2035}, "0815 020 036 0 1"},
  };
  for (const auto& c : cases) {
    Enter(g, 580, c.flags);
    // ScriptText[5] is the argument of command 5, so comparing it compares the door's destination.
    EXPECT_EQ(g.events.ScriptText[5], c.warp);
  }
}

TEST_F(CoastTownTest, TheProcedureErasesTheEventTablesButNotTheShopRows) {
  // A marker object the loader placed, and a shop row, before the call.
  for (const int16_t id : {int16_t{586}, int16_t{589}, int16_t{584}}) {
    SCOPED_TRACE(id);
    // The planted event grid cell, sprite, condition and command must all be erased by the run,
    // while shop kind 9 must survive it.
    g.field.EventGrid(2, 2, 0) = 494;
    g.field.EventTable.EventSprite(494) = 1073;
    g.field.ConditionTable.ConditionKind(40) = CondFlagSet;
    g.events.ScriptTable.ScriptCode(40) = OpMessage;
    g.events.ShopTable.ShopKind(9) = ShopKindItems;
    // CurrentMapId is set to the same id that RunAreaScript is given.
    g.play.CurrentMapId = id;
    RunAreaScript(g, id);
    EXPECT_EQ(g.field.EventGrid(2, 2, 0), 0);
    EXPECT_EQ(g.field.EventTable.EventSprite(494), 0);
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(40), 0);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(40), 0);
    EXPECT_EQ(g.events.ShopTable.ShopKind(9), ShopKindItems);
    // Of the three ids, only 584's block places event 1 (its exit at (9,18)). So the count is 1
    // for 584 and 0 for 586 and 589, which shows the planted cell at (2,2) is gone.
    EXPECT_EQ(CellsOf(g, 1), id == 584 ? 1 : 0);
  }
}

TEST_F(CoastTownTest, TheHungryMansHouse) {
  // The man's tile (8,12) stacks events 2, 3 and 4 on layers 0–2, with conditions none, flag 174
  // and flag 175. The cook's tile (11,12) stacks events 6, 7 and 8, with conditions none, 174 and
  // 176. Event 6 starts at command 0 and so does nothing.
  Enter(g, 584);
  ExpectConditions(
      g,
      {{1, CondFlagSet, "0174"}, {2, CondFlagSet, "0175"}, {3, CondFlagSet, "0176"}, {12, CondFlagSet, "0400"}});
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1},
                   {2, 8, 12, 0, 38, 1, 0, 2},
                   {3, 8, 12, 1, 38, 5, 1, 4},
                   {4, 8, 12, 2, 38, 5, 2, 13},
                   {6, 11, 12, 0, 1001, 2, 0, 0},
                   {7, 11, 12, 1, 69, 3, 1, 15},
                   {8, 11, 12, 2, 69, 3, 3, 23},
                   {32, 13, 11, 0, 1000, 1, 0, 28},
                   {33, 13, 11, 1, 1001, 2, 12, 0}});
  // The reward run (4–12) locks input, sets flag 175, gives item 1212 and unlocks. Flag 175 is the
  // condition of event 4, so afterwards only the thanks at 13–14 remain. Command 14 reuses text 7.
  ExpectCommands(g, {{1, OpWarp, "0580 035 009 0 1", Last},
                     {2, OpSetFlag, "0169 1", Add},
                     {3, OpMessage, g.events.ScriptText[3], Last},
                     {4, OpLockInput, "1", Add},
                     {5, OpSetFlag, "0175 1", Add},
                     {8, OpMessage, g.events.ScriptText[8], Add},
                     {9, OpSound, "0806", Chain},
                     {10, OpItem, "1212 1 0", Add},
                     {11, OpMessage, g.events.ScriptText[11], Add},
                     {12, OpLockInput, "0", Last},
                     {13, OpMessage, g.events.ScriptText[13], Add},
                     {14, OpMessage, g.events.ScriptText[7], Last},
                     {15, OpLockInput, "1", Add},
                     {16, OpSetFlag, "0176 1", Add},
                     {20, OpMessage, g.events.ScriptText[20], Add},
                     {21, OpOpenShop, "001", Add},
                     {22, OpLockInput, "0", Last},
                     {23, OpLockInput, "1", Add},
                     {25, OpMessage, g.events.ScriptText[25], Add},
                     {26, OpOpenShop, "001", Add},
                     {27, OpLockInput, "0", Last},
                     {28, OpSound, "0806", Chain},
                     {29, OpLearnRecipe, "40", Add},
                     {30, OpSetFlag, "0400 1", Add},
                     {31, OpMessage, g.events.ScriptText[31], Last}});
  // Both of the cook's runs, the first talk at 15–22 and the shorter greeting at 23–27, open this
  // same ingredient row 001.
  ExpectShop(g, 1, ShopKindIngredients, {1505, 1510, 1538, 1565, 1571, 1580, 1583});

  // The man: his complaint, then the reward once the cook has come (even
  // before she is spoken to), then only thanks. The cook's tile is empty
  // until she comes; her first talk, then the shorter greeting.
  EXPECT_EQ(ActiveWith(8, 12, {}), 2);
  // With no flags set, the cook's tile resolves to event 6, the layer-0 event that starts at
  // command 0.
  EXPECT_EQ(ActiveWith(11, 12, {}), 6);
  EXPECT_EQ(ActiveWith(8, 12, {174}), 3);
  // The same empty flag list now gives 7, because flag 174 from the call above is still set and
  // meets event 7's condition.
  EXPECT_EQ(ActiveWith(11, 12, {}), 7);
  EXPECT_EQ(ActiveWith(11, 12, {176}), 8);
  // With flags 174, 175 and 176 all set, layer 2's event 4 wins over layer 1's event 3.
  EXPECT_EQ(ActiveWith(8, 12, {175}), 4);
  EXPECT_EQ(ActiveWith(13, 11, {400}), 33);
}

TEST_F(CoastTownTest, TheMagesTempleBeginsAtCommandZero) {
  // The exit, event 1, runs command 0. It is listed on two cells, but CellsOf counts three.
  Enter(g, 585);
  ExpectEvents(g, {{1, 19, 37, 0, 1001, 2, 0, 0},
                   {1, 21, 37, 0, 1001, 2, 0, 0},
                   {2, 8, 21, 0, 3, 1, 0, 1},
                   {3, 12, 26, 0, 3, 1002, 0, 3},
                   {4, 25, 31, 0, 4, 1003, 0, 5},
                   {5, 28, 32, 0, 3, 1004, 0, 6},
                   {6, 10, 31, 0, 3, 1005, 0, 8},
                   {7, 18, 34, 0, 19, 1, 0, 9},
                   {8, 10, 20, 0, 19, 1006, 0, 11},
                   {9, 17, 24, 0, 19, 1007, 0, 12}});
  EXPECT_EQ(CellsOf(g, 1), 3);
  ExpectCommands(g, {{0, OpWarp, "0580 030 024 0 1", Last},
                     {1, OpMessage, g.events.ScriptText[1], Add},
                     {2, OpMessage, g.events.ScriptText[2], Last},
                     {5, OpMessage, g.events.ScriptText[5], Last},
                     {8, OpMessage, g.events.ScriptText[8], Last},
                     {12, OpMessage, g.events.ScriptText[12], Add},
                     {13, OpMessage, g.events.ScriptText[13], Last}});
  // The temple's table ends after the message pair at 12–13.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(14), 0);
}

}  // namespace
}  // namespace qrzt
