// The continent risen from the sea: the dark room's awakening, the friends'
// house on each side of flags 225 and 226, the storeroom's pots, the town's
// exits, people and hidden item, the shops' rows, the scholars' and the old
// man's recipes, and the hidden shop on each side of flag 261.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the scripted maps 779 through 789 by entering each one into a fresh Game and comparing
// its event rows, script commands, conditions, speakers and shop lists with fixed expectations.
// Each test gets its own heap-allocated Game from the fixture. EnterMap fails the test when
// building a map recorded any script fault. Several tests then ask which event a tile shows:
// GetActiveEventAt uses the current flags and ActiveWith uses a given set. Tests that visit
// several maps check each one right after entering it.
class RisenContinentTest : public ::testing::Test {
 protected:
  // Declared before g, so the Game exists by the time g binds to it; swapping the two members
  // would make g dereference a unique_ptr that has not been built yet.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Lets a message command be compared with whatever text the map's script table holds at index i;
  // a negative i would wrap when cast to size_t.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // Enters map id with the listed event flags set. It then ends this helper with a fatal failure
  // if building logged any script fault. The streamed front() runs only when that list is
  // non-empty.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
};

TEST_F(RisenContinentTest, TheDarkRoomSendsThePartyOnAtOnce) {
  EnterMap(779);
  // The one row at 7,10 starts at script 1. Its last listed command, 17, clears flags 225, 350 and
  // 351 and warps to map 780 at 7,10, the tile the next test calls the arrival tile.
  ExpectEvents(g, {{1, 7, 10, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpHoldMusic, "0", Add},
                     {6, OpFace, "00 3", Add},
                     {11, OpWait, "00030", Add},
                     {13, OpMessage, Text(13), Add},
                     {14, OpSetFlag, "0225 0", Add},
                     {15, OpSetFlag, "0350 0", Add},
                     {16, OpSetFlag, "0351 0", Add},
                     {17, OpWarp, "0780 007 010 0 0", Last}});
  ExpectSpeakers(g, {{12, "*1「"}, {13, "「"}});
}

TEST_F(RisenContinentTest, TheFriendsHouseAndTheReunion) {
  EnterMap(780);
  // The rows at 7,10, 12,10, 8,6 and 5,7 come in pairs. The second row of each pair names a
  // condition (2, 2, 1 and 12), and those conditions are the flag checks below. So which row shows
  // on those tiles depends on flags 225, 226 and 934.
  ExpectEvents(g, {{1, 7, 10, 0, 1001, 2, 0, 1},
                   {2, 7, 10, 1, 1001, 2, 2, 0},
                   {21, 12, 10, 0, 52, 1901, 0, 0},
                   {22, 12, 10, 1, 1001, 1901, 2, 0},
                   {23, 8, 6, 0, 1001, 1902, 0, 0},
                   {24, 8, 6, 1, 51, 1902, 1, 0},
                   {3, 13, 15, 0, 1001, 2, 0, 105},
                   {4, 8, 5, 0, 1001, 2, 0, 108},
                   {10, 5, 6, 0, 1009, 1, 0, 0},
                   {10, 5, 8, 0, 1009, 1, 0, 0},
                   {11, 5, 7, 0, 1009, 1, 0, 109},
                   {12, 5, 7, 1, 1009, 1, 12, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "225"}, {2, CondFlagSet, "226"}, {12, CondFlagSet, "934"}});
  // The reunion sets flag 225 at command 10, sets 226 at 94 and clears 225 again at 100. Commands
  // 105 to 107 leave the world view, mark place 053 visited and warp out. Command 108 leads to the
  // storeroom, and 109 to 112 give item 8 and set flag 934, which switches 5,7 to event 12.
  ExpectCommands(g, {{1, OpFace, "01 3", Chain},
                     {4, OpHoldMusic, "1", Chain},
                     {5, OpMusic, "026", Chain},
                     {7, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {10, OpSetFlag, "0225 1", Add},
                     {14, OpLeaderOverride, "01", Add},
                     {19, OpWalkerStep, "3 01 0 0 02 01 1", Add},
                     {33, OpWalkerStep, "4 01 1 1 02 08 1", Chain},
                     {34, OpWalkerStep, "4 01 1 1 01 08 1", Add},
                     {35, OpWalkerStep, "1 01 1 1 02 08 1", Chain},
                     {36, OpWalkerStep, "1 01 1 1 01 08 1", Add},
                     {37, OpMessageBottom, Text(37), Add},
                     {64, OpWalkerStep, "4 01 1 1 02 08 1", Add},
                     {65, OpWalkerStep, "1 01 1 1 02 08 1", Add},
                     {75, OpLeaderOverride, "00", Add},
                     {76, OpWalkerStep, "1 01 0 0 02 01 1", Chain},
                     {77, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {84, OpWalkerStep, "1 01 0 0 02 01 1", Chain},
                     {85, OpWalkerStep, "3 01 0 0 01 01 1", Add},
                     {92, OpWalkerStep, "1 01 0 0 02 01 1", Chain},
                     {93, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {94, OpSetFlag, "0226 1", Add},
                     {95, OpWalkerStep, "3 01 0 0 01 01 1", Chain},
                     {99, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {100, OpSetFlag, "0225 0", Add},
                     {102, OpWalkerStep, "3 01 0 0 02 16 1", Add},
                     {104, OpLockInput, "0", Last},
                     {105, OpNoWorldView, "0", Add},
                     {106, OpPlaceVisited, "053", Add},
                     {107, OpWarp, "0148 038 073 0 1", Last},
                     {108, OpWarp, "0781 010 014 0 1", Last},
                     {109, OpItem, "008 01 0", Add},
                     {110, OpSetFlag, "0934 1", Add},
                     {112, OpMessage, Text(112), Last}});
  ExpectSpeakers(g, {{9, "*1「"}, {31, "*2「"}, {40, "*4「"}});
  // After the reunion the arrival tile is covered and both friends are
  // gone; the second shows only between his greeting and his leaving.
  EXPECT_EQ(GetActiveEventAt(g, 7, 10), 1);
  EXPECT_EQ(ActiveWith(g, 7, 10, {226}), 2);
  EXPECT_EQ(ActiveWith(g, 12, 10, {226}), 22);
  // Clears every event flag, so the lookups at 8,6 start from none set, whatever the earlier
  // lookups may have set.
  g.EventFlags.fill(0);
  EXPECT_EQ(GetActiveEventAt(g, 8, 6), 23);
  // Event 24 needs flag 225 (condition 1). With that flag the lookup returns 24 instead of the 23
  // returned with no flags.
  EXPECT_EQ(ActiveWith(g, 8, 6, {225}), 24);
}

TEST_F(RisenContinentTest, TheStoreroomsPots) {
  EnterMap(781);
  // The pot at 10,7 starts at script 2 (sound, recipe 21, flag 576) and the one at 13,7 at script
  // 6 (item 84, flag 935). Each has a second row on the same tile whose condition, 12 or 13, keys
  // on the flag it sets. The pots at 11,7, 12,7 and 14,7 have script 0.
  ExpectEvents(g, {{1, 10, 15, 0, 1001, 2, 0, 1},
                   {4, 10, 7, 0, 1009, 1, 0, 2},
                   {3, 11, 7, 0, 1009, 1, 0, 0},
                   {3, 12, 7, 0, 1009, 1, 0, 0},
                   {6, 13, 7, 0, 1009, 1, 0, 6},
                   {3, 14, 7, 0, 1009, 1, 0, 0},
                   {5, 10, 7, 1, 1009, 1, 12, 0},
                   {7, 13, 7, 1, 1009, 1, 13, 0}});
  ExpectConditions(g, {{12, CondFlagSet, "0576"}, {13, CondFlagSet, "935"}});
  // Warp 1 leads back to map 780 at 8,6, beside the 8,5 door whose command 108 leads here.
  ExpectCommands(g, {{1, OpWarp, "0780 008 006 0 1", Last},
                     {2, OpSound, "0806", Chain},
                     {3, OpLearnRecipe, "21", Add},
                     {4, OpSetFlag, "0576 1", Add},
                     {5, OpMessage, Text(5), Last},
                     {6, OpItem, "084 01 0", Add},
                     {7, OpSetFlag, "0935 1", Add},
                     {9, OpMessage, Text(9), Last}});
}

TEST_F(RisenContinentTest, TheTownsEdgeDoorsPeopleAndHiddenItem) {
  EnterMap(782);
  // One exit: event e on tile x,y, whose script starts at first and consists of a single warp with
  // the given target text.
  struct Door {
    int e, x, y, first;
    const char* warp;
  };
  // The four edge tiles share event 1 and script 1, so each leads back to map 148 at the same
  // spot. The others lead into the town's buildings, and events 2 and 6 both enter map 784 at
  // different tiles.
  const Door doors[] = {
      {1, 1, 40, 1, "0148 051 068 1 1"},  {1, 58, 25, 1, "0148 051 068 1 1"}, {1, 30, 58, 1, "0148 051 068 1 1"},
      {1, 16, 25, 1, "0148 051 068 1 1"}, {2, 17, 44, 2, "0784 005 017 0 1"}, {3, 6, 49, 3, "0783 009 017 0 1"},
      {4, 26, 52, 4, "0786 013 026 0 1"}, {5, 26, 32, 5, "0785 009 015 0 1"}, {6, 20, 44, 6, "0784 015 017 0 1"},
      {7, 13, 34, 7, "0787 009 015 0 1"}, {8, 51, 54, 8, "0789 011 015 0 1"}};
  // Each door gets its own calls, so a failure reports that door's values; the shared event 1 is
  // checked again on every edge tile.
  for (const Door& d : doors) {
    ExpectEvents(g, {{d.e, d.x, d.y, 0, 1001, 2, 0, d.first}});
    ExpectCommands(g, {{d.first, OpWarp, d.warp, Last}});
  }
  EXPECT_EQ(g.field.EventGrid(30, 40, 0), 0);  // inside the town
  // Event 15 covers both 5,39 and 6,39 with script 22. Event 21 on 44,57 takes over under
  // condition 21, flag 578, which command 25 sets right after item 35 is given.
  ExpectEvents(g, {{10, 10, 56, 0, 25, 1001, 0, 9},
                   {11, 17, 48, 0, 45, 1102, 0, 11},
                   {12, 29, 54, 0, 35, 1903, 0, 13},
                   {13, 23, 41, 0, 28, 1004, 0, 16},
                   {14, 19, 31, 0, 33, 1005, 0, 19},
                   {15, 5, 39, 0, 1000, 1, 0, 22},
                   {15, 6, 39, 0, 1000, 1, 0, 22},
                   {20, 44, 57, 0, 1000, 1, 0, 24},
                   {21, 44, 57, 1, 1001, 1, 21, 0}});
  ExpectConditions(g, {{21, CondFlagSet, "578"}});
  ExpectCommands(g, {{10, OpMessage, Text(10), Last},
                     {12, OpMessage, Text(12), Last},
                     {14, OpPlaceKnown, "050", Add},
                     {15, OpMessage, Text(15), Last},
                     {18, OpMessage, Text(18), Last},
                     {21, OpMessage, Text(21), Last},
                     {23, OpMessage, Text(23), Last},
                     {24, OpItem, "035 01 0", Add},
                     {25, OpSetFlag, "0578 1", Add},
                     {27, OpMessage, Text(27), Last}});
}

TEST_F(RisenContinentTest, TheShopsRows) {
  EnterMap(783);
  // Rows 3 and 4 have script 0. The keeper rows 5 and 7 start at 2 and 4, and rows 9 and 10 start
  // at 5 and 6.
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1},
                   {3, 15, 12, 0, 23, 1, 0, 0},
                   {4, 11, 10, 0, 23, 3, 0, 0},
                   {5, 10, 10, 0, 1001, 0, 0, 2},
                   {7, 15, 13, 0, 1001, 0, 0, 4},
                   {9, 17, 14, 0, 69, 1, 0, 5},
                   {10, 17, 17, 0, 69, 1, 0, 6}});
  // The three-digit argument of each shop command matches a shop number checked below; for
  // example, command 6's 005 goes with the processing row 5.
  ExpectCommands(g, {{1, OpWarp, "0782 006 050 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {5, OpOpenShop, "004", Last},
                     {6, OpOpenShop, "005", Last}});
  ExpectShop(g, 1, ShopKindInn, {500});
  ExpectShop(g, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 3, ShopKindItems, {14, 1206, 4, 21, 22, 23, 815, 816});
  ExpectShop(g, 4, ShopKindIngredients, {1501, 1505, 1510, 1514, 1525, 1538, 1580, 1583});
  ExpectShop(g, 5, ShopKindProcessing, {1560, 1561, 1562, 1572, 1573, 1574, 1575, 1581});

  // One keeper turns to the weapon or the armour counter; two weapon rows.
  EnterMap(784);
  ExpectEvents(g, {{2, 15, 18, 0, 1001, 2, 0, 2},
                   {4, 10, 15, 0, 23, 1901, 0, 3},
                   {5, 5, 13, 0, 1001, 0, 0, 5},
                   {6, 9, 15, 0, 1001, 0, 0, 6},
                   {7, 11, 15, 0, 1001, 0, 0, 9},
                   {8, 15, 13, 0, 1001, 0, 0, 12},
                   {10, 8, 19, 0, 1051, 2, 0, 0},
                   {11, 11, 17, 0, 1000, 0, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(10), 2);
  // Event 6's script faces a direction at 6 and opens weapon row 4 at 8. Event 7's script faces at
  // 9 and opens armour row 2 at 11, so one keeper serves both counters.
  ExpectCommands(g, {{1, OpWarp, "0782 017 045 0 1", Last},
                     {2, OpWarp, "0782 020 045 0 1", Last},
                     {4, OpOpenShop, "005", Last},
                     {5, OpOpenShop, "001", Last},
                     {6, OpFace, "01 3", Add},
                     {8, OpOpenShop, "004", Last},
                     {9, OpFace, "01 5", Add},
                     {11, OpOpenShop, "002", Last},
                     {12, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindWeapons, {107, 143, 177, 196, 210, 261});
  ExpectShop(g, 2, ShopKindArmour, {426, 585, 707, 458, 476, 477, 556, 572});
  ExpectShop(g, 3, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856});
  ExpectShop(g, 4, ShopKindWeapons, {223, 244, 281, 298, 312});
  ExpectShop(g, 5, ShopKindAccessories, {846, 847, 848, 867});

  EnterMap(785);
  // Only shop 3's opening command is listed here, but all four six-item magic rows are still
  // checked below.
  ExpectEvents(g, {{3, 13, 10, 0, 1001, 0, 0, 2}, {6, 11, 8, 0, 1001, 0, 0, 5}, {9, 6, 8, 0, 23, 5, 0, 0}});
  ExpectCommands(g, {{1, OpWarp, "0782 026 033 0 1", Last}, {2, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindMagic, {928, 929, 930, 931, 932, 933});
  ExpectShop(g, 2, ShopKindMagic, {910, 911, 912, 913, 914, 915});
  ExpectShop(g, 3, ShopKindMagic, {946, 947, 948, 949, 950, 951});
  ExpectShop(g, 4, ShopKindMagic, {991, 992, 993, 994, 995, 996});
}

TEST_F(RisenContinentTest, TheScholarsAndTheOldMansRecipes) {
  EnterMap(786);
  ExpectEvents(g, {{1, 13, 27, 0, 1001, 2, 0, 1},
                   {11, 6, 21, 0, 4, 5, 0, 2},
                   {13, 5, 5, 0, 4, 1101, 0, 6},
                   {55, 4, 20, 0, 1000, 1, 0, 8},
                   {56, 4, 20, 1, 1001, 2, 12, 0}});
  ExpectConditions(g, {{12, CondFlagSet, "0577"}});
  // Commands 8 to 10 play the sound, teach recipe 90 and set flag 577, which is the flag condition
  // 12 checks for event 56 on the same tile.
  ExpectCommands(g, {{1, OpWarp, "0782 026 053 0 1", Last},
                     {3, OpMessage, Text(3), Last},
                     {7, OpMessage, Text(7), Last},
                     {8, OpSound, "0806", Chain},
                     {9, OpLearnRecipe, "90", Add},
                     {10, OpSetFlag, "0577 1", Add},
                     {11, OpMessage, Text(11), Last}});
  // Flag 577 alone is enough for event 56 to win at 4,20, which is the state the recipe spot's
  // script leaves behind.
  EXPECT_EQ(ActiveWith(g, 4, 20, {577}), 56);

  // The old man teaches once and muses afterwards.
  EnterMap(787);
  // Events 14 and 15 share 6,13. Event 15 needs condition 12, flag 177, and starts at script 13.
  ExpectEvents(g, {{13, 9, 11, 0, 38, 5, 0, 2},
                   {14, 6, 13, 0, 29, 1001, 0, 5},
                   {15, 6, 13, 1, 29, 1001, 12, 13},
                   {23, 9, 6, 0, 14, 1, 0, 14}});
  ExpectConditions(g, {{12, CondFlagSet, "0177"}});
  // The lesson's commands from 9 to 12 run on into 13, which is also where event 15 starts. So the
  // later talk is that one closing line.
  ExpectCommands(g, {{1, OpWarp, "0782 013 035 0 1", Last},
                     {2, OpPlaceKnown, "012", Add},
                     {4, OpMessage, Text(4), Last},
                     {9, OpSound, "0806", Chain},
                     {10, OpLearnRecipe, "75", Add},
                     {11, OpSetFlag, "0177 1", Add},
                     {12, OpMessage, Text(12), Add},
                     {13, OpMessage, Text(13), Last},
                     {14, OpMessageBottom, Text(14), Add},
                     {15, OpOpenShop, "006", Last}});
  ExpectShop(g, 6, ShopKindSynthesis, {1730, 1739, 1740});
  EXPECT_EQ(GetActiveEventAt(g, 6, 13), 14);
  EXPECT_EQ(ActiveWith(g, 6, 13, {177}), 15);
}

TEST_F(RisenContinentTest, TheHiddenShopsRenamerOnEachSideOfFlag261) {
  // Runs the same checks once with flag 261 clear and once with it set; SCOPED_TRACE labels any
  // failure with the case.
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "flag 261 set" : "flag 261 clear");
    if (gone) {
      EnterMap(789, {261});
    } else {
      EnterMap(789);
    }
    ExpectEvents(g, {{1, 11, 16, 0, 1001, 2, 0, 1}, {2, 11, 11, 0, 3, 1, 0, 0}, {3, 11, 12, 0, 1001, 0, 0, 2}});
    ExpectShop(g, 3, ShopKindMagic, {942, 961, 962, 964});
    // The renaming keeper's commands are written either way.
    ExpectCommands(g, {{1, OpWarp, "0782 051 055 0 1", Last},
                       {2, OpOpenShop, "003", Last},
                       {5, OpSetFlag, "0277 1", Add},
                       {6, OpSpecial, "18", Add},
                       {7, OpMessage, Text(7), Last}});
    // Only the grid differs between the two cases: event 17 sits at 13,13 while flag 261 is clear
    // and is gone once it is set.
    EXPECT_EQ(g.field.EventGrid(13, 13, 0), gone ? 0 : 17);
  }
  // Checked after the loop, when the last build had flag 261 set: the table still lists event 17
  // even though the grid no longer places it.
  EXPECT_EQ(g.field.EventTable.EventScript(17), 3);
}

TEST_F(RisenContinentTest, Map788IsEmpty) {
  EnterMap(788);
  // Indices 1 to 19 all hold code 0, and tile 10,10 carries no event.
  for (int i = 1; i < 20; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
  EXPECT_EQ(g.field.EventGrid(10, 10, 0), 0);
}

}  // namespace
}  // namespace qrzt
