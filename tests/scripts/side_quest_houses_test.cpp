// The side quests' small maps: the writer on each side of owning item 1118
// and his rewards by their flags, the old man's words and drops by the
// count of escapes, the synthesists, the cook, the boy's trade and the find
// spot, and the riding-bird forest with its shuffled birds on each side of
// flags 149 and 197 and of the airship's parked cell.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets its own Game; the helpers set the state a map reads while building, and only then
// enter it.
class SideQuestHousesTest : public ::testing::Test {
 protected:
  // The Game sits on the heap; game_ is declared before g so that g binds to an object that
  // already exists.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Copies script text entry i; i is expected to be a non-negative index.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // The count of item 1118 has to be set before entering 1084, because the build itself reads it:
  // with 0 owned the slot (12, 9, 3) stays empty, and with 2 owned event 33 fills it.
  void Library(int owned, std::initializer_list<int> flags) {
    g.inventory.Inventory.Count(1118) = static_cast<int16_t>(owned);
    EnterWithoutFaults(g, 1084, flags);
  }
  // BattleCounts[0] is set before entering 1085, because the built Text(4) carries this count, as
  // the loop below checks.
  void Hut(int escapes, std::initializer_list<int> flags = {}) {
    g.play.BattleCounts[0] = escapes;
    EnterWithoutFaults(g, 1085, flags);
  }
};

// Owning no 1118, the writer's cell (12, 9) holds events 30 to 32 in slots 0 to 2.
TEST_F(SideQuestHousesTest, TheLibrarysShelvesExitAndWriterWithoutTheItem) {
  Library(0, {});
  ExpectEvents(g, {{1, 11, 15, 0, 1001, 2, 0, 1},
                   {10, 5, 7, 0, 1001, 1, 0, 4},
                   {14, 13, 7, 0, 1001, 1, 0, 15},
                   {15, 14, 7, 0, 1000, 1, 0, 25},
                   {15, 15, 7, 0, 1000, 1, 0, 25},
                   {16, 14, 7, 1, 1001, 1, 21, 0},
                   {27, 17, 7, 0, 1001, 1, 0, 29},
                   {26, 16, 13, 0, 1001, 1, 0, 63},
                   {30, 12, 9, 0, 90, 3, 0, 66},
                   {31, 12, 9, 1, 90, 3, 1, 75},
                   {32, 12, 9, 2, 90, 3, 2, 78}});
  // Slot 3 of the writer's cell is left empty here and is filled only when the item is owned.
  ExpectEmpty(g, {{12, 9, 3}});
  // The exit script of event 1 clears flag 192 before warping, so the flag set by the writer scene
  // lasts only until the party leaves.
  ExpectCommands(g, {{1, OpMusic, "141", Chain},
                     {2, OpSetFlag, "0192 0", Add},
                     {3, OpWarp, "0516 018 025 2 1", Last},
                     {6, OpMessage, Text(6), Last},
                     {19, OpLearnRecipe, "65", Add},
                     {20, OpMessage, Text(20), Last},
                     {21, OpItem, "1210 1 0", Add},
                     {25, OpItem, "1210 1 0", Add},
                     {26, OpSetFlag, "0558 1", Add},
                     {65, OpMessage, Text(65), Last},
                     {73, OpSetFlag, "0180 1", Add},
                     {74, OpMessage, Text(74), Last},
                     {77, OpMessage, Text(77), Last},
                     {78, OpMessage, Text(78), Last}});
  // Each pair is a command index and the number of lines its message must have.
  ExpectMessageLines(g, OpMessage, {{4, 2},  {5, 3},  {6, 2},  {13, 2}, {14, 3}, {16, 3}, {20, 1}, {36, 2},
                                    {37, 1}, {38, 3}, {39, 3}, {43, 1}, {56, 1}, {58, 1}, {66, 3}, {67, 2},
                                    {68, 1}, {72, 2}, {74, 1}, {75, 3}, {76, 1}, {78, 3}});
  // rfind with position 0 matches only at the start, so this checks that Text(4) begins with "◆".
  EXPECT_EQ(Text(4).rfind("◆", 0), 0u);
  ExpectConditions(g, {{1, CondFlagSet, "180"},
                       {2, CondFlagSet, "184"},
                       {3, CondFlagSet, "192"},
                       {4, CondFlagSet, "2040"},
                       {21, CondFlagSet, "558"}});
}

// Each case lists the reward flags already set, and the build hands out the next reward in order:
// 180 alone gives 1207 and sets 184, the set up to 188 gives 1275 and sets 2037, and the set up to
// 2039 gives 1278 and sets 2040.
TEST_F(SideQuestHousesTest, TheWriterGivesTheNextRewardForItem1118) {
  struct Case {
    // Flags set before entering.
    std::initializer_list<int> flags;
    // Expected text of command 86, the reward item.
    const char* item;
    // Expected text of command 87, the flag marking the reward as given.
    const char* flag;
    // Line count expected for message 90, the only count that differs between cases.
    int last_lines;
  };
  const Case cases[] = {
      {{180}, "1207 1 0", "0184 1", 3},
      {{180, 184, 185, 186, 187, 188}, "1275 1 0", "2037 1", 3},
      {{180, 184, 185, 186, 187, 188, 2037, 2038, 2039}, "1278 1 0", "2040 1", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Two of item 1118 are owned, so the writer's extra events are built.
    Library(2, c.flags);
    // Owning the item moves event 32 to 3 in the seventh field and to first command 101, and adds
    // event 33 with first command 102.
    ExpectEvents(g, {{31, 12, 9, 1, 90, 3, 1, 75}, {32, 12, 9, 2, 90, 3, 3, 101}, {33, 12, 9, 3, 90, 3, 4, 102}});
    // Command 82 takes one 1118 and command 83 sets flag 192, the flag that makes event 33 the
    // active one below.
    ExpectCommands(g, {{76, OpChoice, Text(76), Add},
                       {82, OpItem, "1118 1 1", Add},
                       {83, OpSetFlag, "0192 1", Add},
                       {85, OpSound, "0806", Chain},
                       {86, OpItem, c.item, Add},
                       {87, OpSetFlag, c.flag, Add},
                       {90, OpMessage, Text(90), Last},
                       {100, OpMessage, Text(100), Last},
                       {101, OpMessage, Text(101), Last},
                       {103, OpMessage, Text(103), Last}});
    // The choice text at command 76 has to begin with "100".
    EXPECT_EQ(Text(76).rfind("100", 0), 0u);
    ExpectMessageLines(
        g, OpMessage,
        {{75, 3}, {77, 2}, {78, 3}, {81, 3}, {84, 2}, {88, 1}, {89, 2}, {90, c.last_lines}, {100, 3}});
  }
  // With every reward given the scene ends after the thanks.
  Library(1, {180, 184, 185, 186, 187, 188, 2037, 2038, 2039, 2040});
  // With all reward flags set, command 87 is a Last message instead of setting a flag, so no item
  // is given after the sound.
  ExpectCommands(g, {{85, OpSound, "0806", Chain}, {87, OpMessage, Text(87), Last}});
  // With flag 192 set, the event found at (12, 9) is 33.
  EXPECT_EQ(ActiveWith(g, 12, 9, {192}), 33);
}

// Builds the hut with no escapes, then checks, for each count and flag set, which item command the
// build emits.
TEST_F(SideQuestHousesTest, TheOldMansWordsAndDropsByTheEscapes) {
  Hut(0);
  ExpectEvents(g, {{1, 11, 28, 0, 1001, 2, 0, 1},
                   {2, 3, 18, 0, 34, 1, 0, 2},
                   {3, 3, 18, 1, 34, 1, 1, 12},
                   {5, 10, 12, 0, 14, 3, 0, 13},
                   {6, 13, 12, 0, 14, 5, 0, 14},
                   {7, 10, 12, 1, 14, 3, 2, 15},
                   {8, 10, 12, 2, 14, 1, 3, 22},
                   {9, 13, 12, 1, 14, 5, 2, 24},
                   {10, 13, 12, 2, 14, 1, 4, 31}});
  ExpectCommands(g, {{1, OpWarp, "0142 042 014 1 1", Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpSetFlag, "0194 1", Add},
                     {6, OpSetFlag, "2047 1", Add},
                     {7, OpItem, "0165 1 0", Add},
                     {8, OpSetFlag, "0194 1", Add},
                     {10, OpMessage, Text(10), Add},
                     {11, OpLockInput, "0", Last},
                     {12, OpMessage, Text(4), Last},
                     {20, OpSetFlag, "2048 1", Add},
                     {21, OpOpenShop, "006", Last},
                     {23, OpOpenShop, "006", Last},
                     {30, OpOpenShop, "007", Last}});
  ExpectMessageLines(g, OpMessage, {{4, 3}, {5, 3}, {13, 1}, {15, 2}, {16, 3}, {19, 2}, {22, 3}});
  // Shops 6 and 7 are the synthesis shops opened by commands 21, 23 and 30.
  ExpectShop(g, 6, ShopKindSynthesis, {1756});
  ExpectShop(g, 7, ShopKindSynthesis, {1755});
  ExpectConditions(g, {{1, CondFlagSet, "194"},
                       {2, CondFlagSet, "2047"},
                       {3, CondFlagSet, "2048"},
                       {4, CondFlagSet, "2049"},
                       {20, CondFlagSet, "194"}});
  // Setting flag 2047 makes event 7 the active one at (10, 12).
  EXPECT_EQ(ActiveWith(g, 10, 12, {2047}), 7);

  struct Case {
    int escapes;
    std::initializer_list<int> flags;
    const char* item;  // nullptr: nothing drops
  };
  // Without 2047, counts 111, 1000 and 222 all drop 0117. With 2047, 111 drops 1118, 1000 and 22
  // drop 1674, and 111 with 195 also set drops 1541. A count of 5 drops nothing.
  const Case cases[] = {
      {111, {}, "0117 1 0"},  {111, {2047}, "1118 1 0"},  {111, {2047, 195}, "1541 1 0"},
      {1000, {}, "0117 1 0"}, {1000, {2047}, "1674 1 0"}, {22, {2047}, "1674 1 0"},
      {222, {}, "0117 1 0"},  {5, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("escapes " + std::to_string(c.escapes));
    // Each case rebuilds the hut with its own count and flags.
    Hut(c.escapes, c.flags);
    ExpectMessageLines(g, OpMessage, {{4, 3}});
    // Text(4) has to hold the count, so 111 escapes has to put the literal text "111" after the
    // prefix.
    EXPECT_NE(Text(4).find("◆かず……　 " + std::to_string(c.escapes)), std::string::npos) << Text(4);
    if (c.item == nullptr) {
      // With no drop, the scene ends at command 5 by releasing input.
      ExpectCommands(g, {{5, OpLockInput, "0", Last}});
      continue;
    }
    // A 0117 drop is preceded by setting flag 2047 at command 6, which pushes the item to command
    // 7; every other drop sits at command 6. For 111 with 2047 the item is at 6 and its message at
    // 9; for 111 without it they are at 7 and 10.
    const bool rouses = std::string(c.item) == "0117 1 0";
    const int get = rouses ? 7 : 6;
    ExpectCommands(g, {{get, OpItem, c.item, Add}, {get + 3, OpMessage, Text(get + 3), Add}});
    if (rouses) ExpectCommands(g, {{6, OpSetFlag, "2047 1", Add}});
    // The 1118 drop also sets flag 195 at get + 4 = 10, and that flag is what turns the next 111
    // case into 1541.
    if (std::string(c.item) == "1118 1 0") ExpectCommands(g, {{get + 4, OpSetFlag, "0195 1", Add}});
  }
}

// Maps 1086, 1087 and 1088 are each checked for their rows, commands and message line counts, and
// then four ids of the range must build nothing.
TEST_F(SideQuestHousesTest, TheCookTheBoyAndTheFindSpot) {
  EnterWithoutFaults(g, 1086);
  ExpectEvents(g, {{1, 10, 14, 0, 1001, 2, 0, 1},
                   {10, 10, 5, 0, 69, 2, 0, 2},
                   {11, 10, 5, 1, 69, 2, 1, 7},
                   {12, 10, 5, 2, 1001, 2, 2, 0},
                   {20, 5, 9, 0, 1000, 1, 0, 53},
                   {22, 14, 11, 0, 1000, 1, 0, 57}});
  ExpectCommands(g, {{1, OpWarp, "0608 011 020 0 1", Last},
                     {6, OpLockInput, "0", Last},
                     {14, OpSetFlag, "0174 1", Add},
                     {16, OpLockInput, "0", Last},
                     {52, OpLockInput, "0", Last},
                     {53, OpItem, "1523 1 0", Add},
                     {57, OpItem, "1534 1 0", Add},
                     {58, OpSetFlag, "0591 1", Add}});
  // The choice at command 11 has to begin with "050".
  EXPECT_EQ(Text(11).rfind("050", 0), 0u);
  ExpectMessageLines(g, OpMessage, {{3, 3}, {4, 2}, {5, 3}, {12, 3}, {13, 1}, {15, 3}, {50, 2}, {51, 2}});
  ExpectMessageLines(g, OpChoice, {{11, 3}});
  ExpectConditions(g, {{1, CondFlagSet, "169"}, {2, CondFlagSet, "174"}, {21, CondFlagSet, "401"}});

  // The boy's trade is four events on cell (13, 14) in slots 0 to 3, with first commands 2, 8, 9
  // and 101.
  EnterWithoutFaults(g, 1087);
  ExpectEvents(g, {{10, 13, 14, 0, 18, 1001, 0, 2},
                   {11, 13, 14, 1, 18, 1001, 1, 8},
                   {12, 13, 14, 2, 18, 1001, 2, 9},
                   {13, 13, 14, 3, 18, 1001, 3, 101}});
  // The trade runs from command 15: key item 21 with 1, flag 197 set, a sound, then one 1118
  // given.
  ExpectCommands(g, {{1, OpWarp, "0111 085 076 1 1", Last},
                     {6, OpSetFlag, "0136 1", Add},
                     {7, OpMessage, Text(7), Last},
                     {10, OpChoice, Text(10), Add},
                     {15, OpKeyItem, "21 1", Add},
                     {16, OpSetFlag, "0197 1", Add},
                     {17, OpSound, "0806", Add},
                     {18, OpItem, "1118 1 0", Add},
                     {19, OpMessage, Text(19), Last},
                     {100, OpMessage, Text(100), Last},
                     {102, OpMessage, Text(102), Last}});
  ExpectMessageLines(g, OpMessage,
                     {{2, 3},
                      {5, 3},
                      {7, 2},
                      {8, 3},
                      {9, 3},
                      {11, 1},
                      {12, 2},
                      {13, 2},
                      {14, 1},
                      {19, 1},
                      {100, 1},
                      {101, 2},
                      {102, 3}});

  // At the find spot, command 8 uses key item 21 with 0, and command 12 sets flag 196.
  EnterWithoutFaults(g, 1088);
  ExpectEvents(g, {{1, 26, 29, 0, 1001, 2, 0, 1}, {10, 13, 9, 0, 1000, 1, 0, 2}, {11, 13, 9, 1, 1001, 2, 1, 0}});
  ExpectCommands(g, {{1, OpWarp, "0112 037 060 3 1", Last},
                     {3, OpLeaderOverride, "01", Add},
                     {6, OpSound, "0806", Chain},
                     {8, OpKeyItem, "21 0", Add},
                     {9, OpLeaderOverride, "04", Add},
                     {12, OpSetFlag, "0196 1", Add},
                     {13, OpLockInput, "0", Last}});
  ExpectMessageLines(g, OpMessage, {{4, 2}, {5, 1}, {7, 1}, {10, 3}});
  // For each id, event 1 must have no cells and command 1 must be empty.
  for (const int16_t id : {int16_t{1081}, int16_t{1082}, int16_t{1083}, int16_t{1089}}) {
    EnterWithoutFaults(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

TEST_F(SideQuestHousesTest, TheBirdForestOnEachSideOfItsFlags) {
  // Each tile is packed as 100 * x + y, so 1509 is the cell (15, 9).
  const std::set<int> tiles = {1509, 2407, 2913, 3016, 2620, 2723, 3411, 2320, 2414, 1622, 1215, 1822, 2518};
  // Scans slot 0 of a 100 by 100 area, collecting events 20 to 31, and event 40 too when
  // last_event is 40.
  const auto bird_tiles = [&](int last_event) {
    std::set<int> found;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const int e = g.field.EventGrid(x, y, 0);
        if ((e >= 20 && e <= 31) || (e == 40 && last_event == 40)) found.insert(100 * x + y);
      }
    }
    return found;
  };
  // Setting flag 197 adds one command near the start, which shifts each later index below 100 by d
  // = 1.
  for (const bool traded : {false, true}) {
    SCOPED_TRACE(traded ? "flag 197 set" : "flag 197 clear");
    EnterWithoutFaults(g, 1080, traded ? std::initializer_list<int>{197} : std::initializer_list<int>{});
    const int d = traded ? 1 : 0;
    // The same 13 tiles are found whichever side of flag 197 the forest is built on.
    EXPECT_EQ(bird_tiles(40), tiles);
    ExpectCommands(g, {{1, OpWarp, "0136 085 076 1 1", Last},
                       {9 + d, OpMusic, "053", Chain},
                       {10 + d, OpPanView, "0032 0384 001 002", Add},
                       {13 + d, OpSetFlag, "0148 1", Add},
                       {19 + d, OpPanView, "-000 -096 -00 -04", Add},
                       {21 + d, OpLockInput, "0", Last},
                       {25 + d, OpLockInput, "1", Add},
                       {27 + d, OpChoice, Text(27 + d), Add},
                       {31 + d, OpWarp, "1080 070 070 1 1", Add},
                       {36 + d, OpWarp, "0136 085 076 1 1", Last},
                       {100, OpLockInput, "0", Last},
                       {103, OpChoice, Text(103), Add},
                       {107, OpSetFlag, "0149 1", Add},
                       {108, OpSpecial, "21", Add},
                       {109, OpMusic, "097", Add},
                       {110, OpWarp, "0136 085 076 1 1", Add},
                       {111, OpLockInput, "0", Last}});
    // All twelve birds run command 25 + d, and each event's trigger is 1781 + e, from 1801 for
    // event 20 up to 1812 for event 31.
    for (int e = 20; e <= 31; ++e) {
      EXPECT_EQ(g.field.EventTable.EventScript(e), 25 + d) << e;
      EXPECT_EQ(g.field.EventTable.EventTrigger(e), 1781 + e) << e;
    }
    // Speeds differ from bird to bird, and event 26's speed is -1.
    EXPECT_EQ(g.field.EventTable.EventSpeed(20), 0);
    EXPECT_EQ(g.field.EventTable.EventSpeed(23), 6);
    EXPECT_EQ(g.field.EventTable.EventSpeed(26), -1);
    EXPECT_EQ(g.field.EventTable.EventSpeed(31), 14);
    // Event 40 does not share the birds' script, trigger or speed values.
    EXPECT_EQ(g.field.EventTable.EventScript(40), 101);
    EXPECT_EQ(g.field.EventTable.EventTrigger(40), 1815);
    EXPECT_EQ(g.field.EventTable.EventSpeed(40), 2);
  }
  // Runs after the loop, so these checks read the build made with flag 197 set.
  ExpectMessageLines(g, OpMessage, {{3, 3}, {4, 3}, {5, 3}, {6, 1}, {7, 3}, {8, 3}, {9, 1}, {13, 3}});
  ExpectEvents(g, {{10, 26, 32, 0, 18, 1, 0, 2},
                   {11, 26, 32, 1, 1001, 2, 1, 0},
                   {13, 26, 26, 1, 18, 1, 1, 23},
                   {14, 26, 26, 2, 18, 1, 2, 24},
                   {16, 27, 26, 0, 1001, 2, 0, 0}});

  // The airship parked at (85, 76) on any map: the bird lands the party
  // one tile below it.
  g.field.ParkedVehicles(3, 0, 0) = 140;
  // Fields 1 and 2 hold x 85 and y 76, and the warp at command 110 lands on y 077, one more than
  // 76.
  g.field.ParkedVehicles(3, 0, 1) = 85;
  g.field.ParkedVehicles(3, 0, 2) = 76;
  EnterWithoutFaults(g, 1080);
  ExpectCommands(g, {{110, OpWarp, "0136 085 077 1 1", Add}});

  // With the party's bird joined the decoys only cry and no bird joins.
  EnterWithoutFaults(g, 1080, {149});
  // With flag 149 set, event 40 gets no cells.
  EXPECT_EQ(CellsOf(g, 40), 0);
  // Only the twelve birds are left, 13 tiles minus event 40's one.
  EXPECT_EQ(bird_tiles(31).size(), 12u);
  // Command 25 becomes a closing message, and commands 26 and 101 are left empty.
  ExpectCommands(g, {{25, OpMessage, Text(25), Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(26), 0);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(101), 0);
}

}  // namespace
}  // namespace qrzt
