// The home town and its buildings: doors and edge, the homecoming, the
// elders' shard scene and the lines of both worlds, the finds, the shop and
// inn rows, and the renaming service that leaves with flag 261.
#include <gtest/gtest.h>

#include <memory>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the home town map 510 and its buildings 511..515 by entering each with chosen flags and
// comparing event rows, command rows, conditions and shop stock against fixed tables. Several
// tests enter the same map twice, first plain and then with flags::kSecondWorld or flag 261, and
// check only the rows that move or change on the second pass. The fixture owns one Game per test.
// The elders' test writes a job name into the database before entering, so the job grant message
// can be matched as literal text.
class HomeTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(HomeTownTest, TheTownsDoorsEdgeAndHomecoming) {
  // Conditions are compared as the exact strings written, including widths and the leading space
  // in " 704".
  Enter(g, 510);
  ExpectConditions(g, {{1, CondFlagSet, "001"}, {2, CondFlagSet, "2062"}, {7, CondFlagSet, " 704"}});
  // Event 1 appears at three edge cells, all running the single warp command 1.
  ExpectEvents(g, {{1, 39, 0, 0, 1001, 2, 0, 1},
                   {1, 0, 39, 0, 1001, 2, 0, 1},
                   {1, 39, 20, 0, 1001, 2, 0, 1},
                   {4, 35, 12, 0, 1001, 2, 0, 4},
                   {7, 26, 23, 0, 1001, 2, 0, 9},
                   {8, 36, 28, 0, 27, 2, 0, 10},
                   {10, 23, 31, 0, 26, 1008, 0, 12},
                   {11, 10, 28, 0, 27, 1004, 0, 13},
                   {12, 34, 13, 0, 27, 2, 0, 15},
                   {9, 25, 13, 0, 25, 1002, 0, 16},
                   {13, 37, 30, 0, 1001, 2, 0, 17},
                   {14, 37, 30, 1, 1001, 2, 1, 0},
                   {21, 3, 37, 0, 1009, 1, 0, 25},
                   {22, 3, 37, 1, 1009, 1, 7, 0},
                   {23, 19, 34, 0, 1000, 2, 0, 29},
                   {30, 15, 36, 0, 35, 3, 0, 30},
                   {31, 15, 36, 1, 35, 3, 2, 36}});
  // Commands 17..22 are the homecoming, which sets flag 1, the flag checked by condition 1.
  ExpectCommands(g, {{1, OpWarp, "0112 019 064 2 1", Last},
                     {2, OpWarp, "0511 012 017 8 1", Last},
                     {4, OpCaption, g.events.ScriptText[4], Add},
                     {5, OpMusic, "085", Chain},
                     {6, OpWarp, "0513 009 015 8 1", Last},
                     {8, OpWarp, "0514 023 023 8 1", Last},
                     {17, OpLockInput, "1", Add},
                     {18, OpLeaderOverride, "01", Add},
                     {19, OpWait, "00010", Add},
                     {22, OpSetFlag, "0001 1", Add},
                     {24, OpWarp, "0511 012 017 8 1", Last},
                     {25, OpItem, "0008 1 0", Add},
                     {32, OpSound, "0806", Chain},
                     {33, OpLearnRecipe, "02", Add},
                     {34, OpSetFlag, "2062 1", Add}});
  EXPECT_EQ(g.field.EventGrid(0, 0, 0), 1);  // the loader's own event takes this cell later
  // 4*39 = 156 is the count CellsOf is expected to give for event 1.
  EXPECT_EQ(CellsOf(g, 1), 4 * 39);
  // The changed world: other lines, the same command numbers from 16 on.
  Enter(g, 510, {flags::kSecondWorld});
  ExpectEvents(g, {{10, 23, 31, 0, 26, 1008, 0, 11},
                   {11, 10, 28, 0, 27, 1004, 0, 12},
                   {12, 34, 13, 0, 27, 2, 0, 14},
                   {9, 25, 13, 0, 25, 1002, 0, 16}});
  // In this world, commands 10 and 15 are single messages that each end their event.
  ExpectCommands(g,
                 {{10, OpMessage, g.events.ScriptText[10], Last}, {15, OpMessage, g.events.ScriptText[15], Last}});
}

TEST_F(HomeTownTest, TheEldersHouseHoldsThePartyUntilTheShardIsGiven) {
  // The grant message at 48 embeds the job's name, so the test sets job 8's name first and can
  // expect that literal text.
  g.db.JobTexts.Name(8) = "ジョブ８";
  Enter(g, 511, {14});
  ExpectConditions(
      g,
      {{1, CondFlagSet, "0170"}, {2, CondFlagSet, "0193"}, {3, CondFlagSet, "0014"}, {12, CondFlagSet, "0590"}});
  // Several cells stack a layer-1 event whose condition index matches a condition above; e.g.
  // event 9 at 9,8 uses 12, which checks flag 590 set by command 61.
  ExpectEvents(g, {{1, 12, 18, 0, 1001, 2, 0, 1},
                   {11, 12, 18, 1, 1001, 2, 2, 2},
                   {2, 6, 9, 0, 34, 6, 0, 3},
                   {12, 6, 9, 1, 34, 6, 2, 52},
                   {3, 6, 8, 0, 34, 6, 0, 53},
                   {8, 9, 8, 0, 34, 4, 0, 56},
                   {9, 9, 8, 1, 34, 4, 12, 63},
                   {5, 9, 9, 0, 34, 4, 0, 65},
                   {6, 9, 9, 1, 34, 4, 3, 69},
                   {18, 7, 10, 0, 1001, 1904, 0, 0},
                   {19, 7, 10, 1, 1012, 1904, 1, 0}});
  ExpectCommands(g, {{1, OpMessage, g.events.ScriptText[1], Last},
                     {2, OpWarp, "0510 007 009 2 1", Last},
                     {3, OpLockInput, "1", Add},
                     {8, OpLeaderOverride, "01", Add},
                     {11, OpSetFlag, "0170 1", Add},
                     {12, OpLeaderOverride, "02", Add},
                     {13, OpFace, "00 5", Add},
                     {19, OpLeaderOverride, "04", Add},
                     {26, OpSetFlag, "0170 0", Add},
                     {27, OpSetFlag, "0193 1", Add},
                     {32, OpHoldMusic, "0", Chain},
                     {45, OpFace, "00 2", Add},
                     {46, OpSound, "0809", Chain},
                     {47, OpWait, "00100", Chain},
                     {48, OpMessage, "かけらから　「ジョブ８」の◆ジョブを　さずかった！", Add},
                     {49, OpGrantJob, "99 008", Add},
                     {50, OpHoldMusic, "1", Add},
                     {51, OpLockInput, "0", Add},  // runs on into the elder's later words
                     {52, OpMessage, g.events.ScriptText[52], Last},
                     {59, OpSound, "0806", Chain},
                     {60, OpLearnRecipe, "03", Add},
                     {61, OpSetFlag, "0590 1", Add},
                     {62, OpMessage, g.events.ScriptText[62], Last},
                     {69, OpMessage, g.events.ScriptText[69], Last}});

  // Commands shift here: event 3 runs 54 instead of 53, event 8 runs 57 instead of 56, event 9
  // runs 65 instead of 63, and event 5 runs 67 instead of 65.
  Enter(g, 511, {flags::kSecondWorld, 14});
  ExpectEvents(g, {{3, 6, 8, 0, 34, 6, 0, 54},
                   {8, 9, 8, 0, 34, 4, 0, 57},
                   {9, 9, 8, 1, 34, 4, 12, 65},
                   {5, 9, 9, 0, 34, 4, 0, 67}});
  // The recipe commands move by two, from 59..61 to 61..63, yet 69 still holds a message that ends
  // its event.
  ExpectCommands(g, {{53, OpMessage, g.events.ScriptText[53], Last},
                     {61, OpSound, "0806", Chain},
                     {62, OpLearnRecipe, "03", Add},
                     {69, OpMessage, g.events.ScriptText[69], Last}});
  // CellsOf is expected to give 0 for event 6 on this pass; the first pass placed event 6 at 9,9.
  EXPECT_EQ(CellsOf(g, 6), 0);
}

TEST_F(HomeTownTest, TheHouseWithPotsGivesGoldAndARecipe) {
  Enter(g, 512);
  // Condition 11 checks flag 705, which the gold pot's command 4 sets, and condition 12 checks
  // 554, which the recipe pot sets. Each gates the emptied pot's layer-1 event.
  ExpectConditions(g, {{11, CondFlagSet, "0705"}, {12, CondFlagSet, "0554"}});
  ExpectEvents(g, {{1, 14, 18, 0, 1001, 2, 0, 1},
                   {2, 3, 5, 0, 1011, 1, 0, 0},
                   {3, 15, 5, 0, 1009, 1, 0, 0},
                   {4, 13, 5, 0, 1009, 1, 0, 2},
                   {5, 13, 5, 1, 1009, 1, 11, 0},
                   {6, 16, 5, 0, 1009, 1, 0, 6},
                   {7, 16, 5, 1, 1009, 1, 12, 0},
                   {10, 5, 9, 0, 29, 3, 0, 10}});
  // The literal message matches the gold amount, 250, given by command 3.
  ExpectCommands(g, {{2, OpSound, "0806", Chain},
                     {3, OpGold, "0 00000250", Add},
                     {4, OpSetFlag, "0705 1", Add},
                     {5, OpMessage, "「250Ｇ」を手に入れた", Last},
                     {7, OpLearnRecipe, "55", Add},
                     {8, OpSetFlag, "0554 1", Add},
                     {11, OpMessage, g.events.ScriptText[11], Last}});
}

// Books 20..27 stand on row 8 at x 5..13 but skip x 9, which the empty-cell check at 9,8 confirms.
TEST_F(HomeTownTest, TheBeginnersHallsBooksPotAndMonsterChest) {
  Enter(g, 513);
  ExpectConditions(g, {{12, CondFlagSet, " 706"}, {13, CondFlagSet, "707"}});
  ExpectEvents(g, {{1, 9, 16, 0, 1001, 2, 0, 1},
                   {2, 8, 14, 0, 19, 5, 0, 3},
                   {3, 7, 11, 0, 28, 2, 0, 6},
                   {4, 6, 11, 0, 1009, 1, 0, 7},
                   {6, 11, 11, 0, 28, 2, 0, 11},
                   {7, 11, 11, 1, 28, 2, 13, 12},
                   {8, 12, 11, 0, 1002, 1, 0, 14},
                   {9, 12, 11, 1, 1026, 2, 13, 0},
                   {20, 5, 8, 0, 1001, 0, 0, 20},
                   {21, 6, 8, 0, 1001, 0, 0, 24},
                   {22, 7, 8, 0, 1001, 0, 0, 32},
                   {23, 8, 8, 0, 1001, 0, 0, 41},
                   {24, 10, 8, 0, 1001, 0, 0, 48},
                   {25, 11, 8, 0, 1001, 0, 0, 55},
                   {26, 12, 8, 0, 1001, 0, 0, 60},
                   {27, 13, 8, 0, 1001, 0, 0, 68}});
  // Each book's script runs from its own first command to the message just before the next book's
  // first, e.g. book 20 covers 20..23 and book 27 covers 68..73.
  ExpectEmpty(g, {{{9, 8, 0}}});
  // The monster chest at 15..18 fights battle 5, gives item 801 and sets flag 707, the flag
  // checked by condition 13.
  ExpectCommands(g, {{1, OpMusic, "056", Chain},
                     {2, OpWarp, "0510 035 013 2 1", Last},
                     {15, OpBattle, "00005", Add},
                     {16, OpItem, "0801 1 0", Add},
                     {17, OpSetFlag, "0707 1", Add},
                     {18, OpSound, "0806", Add},
                     {23, OpMessage, g.events.ScriptText[23], Last},
                     {31, OpMessage, g.events.ScriptText[31], Last},
                     {40, OpMessage, g.events.ScriptText[40], Last},
                     {47, OpMessage, g.events.ScriptText[47], Last},
                     {54, OpMessage, g.events.ScriptText[54], Last},
                     {59, OpMessage, g.events.ScriptText[59], Last},
                     {67, OpMessage, g.events.ScriptText[67], Last},
                     {73, OpMessage, g.events.ScriptText[73], Last}});
}

// Counters 3 and 6 open shops 1 and 4; shop 1 holds weapons and shop 4 holds magic.
TEST_F(HomeTownTest, TheShopHallsCountersAndHiddenRecipe) {
  Enter(g, 514);
  ExpectEvents(g, {{3, 26, 15, 0, 1001, 0, 0, 3},
                   {6, 6, 12, 0, 1001, 0, 0, 6},
                   {7, 22, 14, 0, 23, 1, 0, 0},
                   {8, 5, 20, 0, 23, 5, 0, 0},
                   {9, 6, 23, 0, 1000, 0, 0, 0},
                   {10, 16, 10, 0, 1000, 1, 0, 7},
                   {11, 16, 10, 1, 1000, 1, 12, 0}});
  ExpectCommands(g, {{1, OpWarp, "0510 006 024 2 1", Last},
                     {3, OpOpenShop, "001", Last},
                     {6, OpOpenShop, "004", Last},
                     {7, OpSound, "0806", Chain},
                     {8, OpLearnRecipe, "89", Add},
                     {9, OpSetFlag, "0555 1", Add}});
  // Lists are checked per shop, in the order given; e.g. the items shop lists 10 before 8.
  ExpectShop(g, 1, ShopKindWeapons, {102, 130, 170, 190});
  ExpectShop(g, 2, ShopKindArmour, {420, 451, 551, 552, 701, 801});
  ExpectShop(g, 3, ShopKindItems, {1, 9, 10, 8, 21, 1206});
  ExpectShop(g, 4, ShopKindMagic, {901, 902, 903, 919, 920, 921});
}

// Event 11 at 16,14 runs commands 3..7, which set flag 265 after the special at 5.
TEST_F(HomeTownTest, TheInnAndTheRenamingServiceThatLeaves) {
  Enter(g, 515);
  ExpectEvents(g, {{1, 11, 18, 0, 1001, 2, 0, 1},
                   {2, 10, 5, 0, 1009, 1, 0, 0},
                   {4, 14, 13, 0, 1001, 0, 0, 2},
                   {5, 14, 12, 0, 23, 1, 0, 0},
                   {11, 16, 14, 0, 82, 1, 0, 3}});
  ExpectCommands(g, {{2, OpOpenShop, "001", Last},
                     {5, OpSpecial, "18", Add},
                     {6, OpSetFlag, "0265 1", Add},
                     {7, OpMessage, g.events.ScriptText[7], Last}});
  ExpectShop(g, 1, ShopKindInn, {20});
  // With flag 261 set, the renaming service's cell is empty.
  Enter(g, 515, {261});
  // The service's commands stay loaded even though its cell is now empty.
  ExpectEmpty(g, {{{16, 14, 0}}});
  ExpectCommands(g, {{5, OpSpecial, "18", Add}});
}

}  // namespace
}  // namespace qrzt
