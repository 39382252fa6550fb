// The forest kingdom's town: the square's doors and border, its two
// versions (the elder's stack, the singer, the bird's cry), the crossing
// check started over at every entry, the shops with their rows, the odd
// house, and the range's ids that build nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Maps 602 to 606 and 615 to 619 are each entered as needed, several times on the same g.
class ForestTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // The cry before the north gate from command c on.
  void ExpectCry(int c) {
    // The trace shows which call of ExpectCry failed, since both worlds use it with different
    // command numbers.
    SCOPED_TRACE("the cry from command " + std::to_string(c));
    // Event 21 sits in layer 0 with condition 1, flag 116. Event 22 sits in layer 1 with condition
    // 2, flag 117, and runs nothing.
    ExpectEvents(g, {{21, 29, 10, 0, 1001, 2, 1, c}, {22, 29, 10, 1, 1001, 2, 2, 0}});
    // Command c + 3 sets flag 117, which lets event 22 cover event 21. The cry therefore plays
    // only once.
    ExpectCommands(g, {{c, OpLockInput, "1", Add},
                       {c + 1, OpWait, "00030", Add},
                       {c + 2, OpMessage, Text(c + 2), Add},
                       {c + 3, OpSetFlag, "0117 1", Add},
                       {c + 4, OpLockInput, "0", Add},
                       {c + 5, OpMessage, Text(c + 5), Last}});
    // The command after the cry is empty, so nothing runs past c + 5.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(c + 6), 0);
  }
};

TEST_F(ForestTownTest, TheSquaresDoorsBorderAndHintsInBothWorlds) {
  // The same doors, border and conditions must hold in both worlds. Enter is called on the same g
  // each time, so it must rebuild the map for every entry.
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second world" : "first world");
    if (second) {
      Enter(g, 602, {flags::kSecondWorld});
    } else {
      Enter(g, 602);
    }
    ExpectEvents(g, {{1, 0, 1, 0, 1001, 2, 0, 1},
                     {1, 48, 0, 0, 1001, 2, 0, 1},
                     {1, 0, 48, 0, 1001, 2, 0, 1},
                     {1, 48, 48, 0, 1001, 2, 0, 1},
                     {2, 9, 22, 0, 1001, 2, 0, 2},
                     {3, 21, 30, 0, 1001, 2, 0, 3},
                     {4, 10, 34, 0, 1001, 2, 0, 4},
                     {5, 39, 28, 0, 1001, 2, 0, 5},
                     {6, 41, 42, 0, 1001, 2, 0, 6},
                     {7, 28, 9, 0, 1001, 2, 0, 7},
                     {7, 30, 9, 0, 1001, 2, 0, 7},
                     {11, 13, 40, 0, 37, 1002, 0, 8},
                     {12, 19, 44, 0, 37, 1003, 0, 9}});
    // Rows 1 and 48 and columns 1 and 48, each from 0 to 48.
    EXPECT_EQ(CellsOf(g, 1), 4 * 49 - 4);
    // 0,0 lies on none of the four lines, 49,1 lies beyond them, and 2,2 lies inside the square.
    ExpectEmpty(g, {{0, 0, 0}, {49, 1, 0}, {2, 2, 0}});
    ExpectCommands(g, {{1, OpWarp, "0109 043 022 1 1", Last},
                       {2, OpWarp, "0607 018 024 0 1", Last},
                       {3, OpWarp, "0605 010 017 0 1", Last},
                       {4, OpWarp, "0606 012 017 0 1", Last},
                       {5, OpWarp, "0603 008 014 0 1", Last},
                       {6, OpWarp, "0604 005 017 0 1", Last},
                       {7, OpWarp, "0608 018 037 0 1", Last},
                       {8, OpMessage, Text(8), Last},
                       {9, OpMessage, Text(9), Last}});
    ExpectConditions(g, {{1, CondFlagSet, "116"},
                         {2, CondFlagSet, "117"},
                         {3, CondFlagSet, "119"},
                         {4, CondFlagSet, "149"},
                         {5, CondFlagSet, "150"},
                         {6, CondFlagSet, "152"},
                         {7, CondFlagSet, "151"}});
  }
}

TEST_F(ForestTownTest, TheFirstWorldsElderSingerAndCry) {
  Enter(g, 602);
  // Tile 11,14 holds two events. Event 10 in layer 0 runs command 10. Event 16 in layer 1 is
  // conditioned on condition 3, flag 119.
  ExpectEvents(g, {{10, 11, 14, 0, 35, 1, 0, 10},
                   {16, 11, 14, 1, 35, 1, 3, 11},
                   {13, 31, 44, 0, 25, 3, 0, 15},
                   {14, 45, 30, 0, 26, 1004, 0, 16},
                   {15, 32, 34, 0, 30, 1005, 0, 20}});
  // Layer 2 is empty, so the first world's stack ends with event 16.
  ExpectEmpty(g, {{11, 14, 2}});
  ExpectCommands(g, {{10, OpMessage, Text(10), Last},
                     {11, OpMessage, Text(11), Add},
                     {14, OpMessage, Text(14), Last},
                     {15, OpMessage, Text(15), Last},
                     {16, OpMessage, Text(16), Add},
                     {17, OpMusic, "030", Chain},
                     {18, OpMessage, Text(18), Add},
                     {19, OpMusic, "060", Last},
                     {20, OpMessage, Text(20), Add},
                     {21, OpMessage, Text(21), Last}});
  // In the first world the cry runs from command 22 to 27, and command 28 is empty.
  ExpectCry(22);
  // The elder explains the bird once it is lent.
  EXPECT_EQ(ActiveWith(g, 11, 14, {}), 10);
  // Event 16's condition is flag 119, so this expects kBirdLent to be that flag.
  EXPECT_EQ(ActiveWith(g, 11, 14, {flags::kBirdLent}), 16);
}

TEST_F(ForestTownTest, TheCryIsHeardOnceAfterTheLetter) {
  Enter(g, 602);
  // Neither cry event lacks a condition, so with no flags the tile answers 0.
  EXPECT_EQ(ActiveWith(g, 29, 10, {}), 0);
  EXPECT_EQ(ActiveWith(g, 29, 10, {flags::kLetterRead}), 21);
  // kLetterRead stays set from the call above. Event 22, being higher, answers once its flag is
  // set as well.
  EXPECT_EQ(ActiveWith(g, 29, 10, {flags::kBirdIll}), 22);
}

TEST_F(ForestTownTest, TheSecondWorldsElderSetsTheRideAndRewardsIt) {
  Enter(g, 602, {flags::kSecondWorld});
  // The elder's stack has five layers. Events 17 to 20 use conditions 4 to 7, which are flags 149,
  // 150, 152 and 151, and start at commands 12, 16, 17 and 24.
  ExpectEvents(g, {{16, 11, 14, 0, 35, 1, 0, 10},
                   {17, 11, 14, 1, 35, 1, 4, 12},
                   {18, 11, 14, 2, 35, 1, 5, 16},
                   {19, 11, 14, 3, 35, 1, 6, 17},
                   {20, 11, 14, 4, 35, 1, 7, 24},
                   {13, 31, 44, 0, 25, 3, 0, 26},
                   {14, 45, 30, 0, 26, 1004, 0, 27},
                   {15, 32, 34, 0, 30, 1005, 0, 32}});
  // Event 10 belongs to the first world and is not placed here.
  EXPECT_EQ(CellsOf(g, 10), 0);
  // The question at 12 to 15 sets flag 150 at 14. The reward at 19 to 23 gives item 404 and sets
  // flag 151 at 21. Commands 17 and 18 are not listed, but the after-talk is compared with them
  // below.
  ExpectCommands(
      g, {{10, OpMessage, Text(10), Add},  {11, OpMessage, Text(11), Last}, {12, OpMessage, Text(12), Add},
          {13, OpSpecial, "22", Add},      {14, OpSetFlag, "0150 1", Add},  {15, OpMessage, Text(15), Last},
          {16, OpMessage, Text(16), Last}, {19, OpMessage, Text(19), Add},  {20, OpItem, "0404 1 0", Add},
          {21, OpSetFlag, "0151 1", Add},  {22, OpSound, "0806", Add},      {23, OpMessage, Text(23), Last},
          {24, OpMessage, Text(24), Add},  {25, OpMessage, Text(25), Last}, {26, OpMessage, Text(26), Last},
          {27, OpMusic, "090", Chain},     {28, OpMessage, Text(28), Add},  {29, OpWait, "001300", Add},
          {30, OpMessage, Text(30), Add},  {31, OpMusic, "060", Last},      {34, OpMessage, Text(34), Last}});
  // Searching for item 404's name keeps the check tied to the item table's wording.
  EXPECT_NE(Text(23).find(g.db.ItemTexts.MessageNameOr0(404)), std::string::npos) << Text(23);
  // The after-talk repeats the reward's first two lines.
  EXPECT_EQ(Text(24), Text(17));
  EXPECT_EQ(Text(25), Text(18));
  ExpectCry(35);

  // The topmost version whose flag is set answers.
  const struct {
    std::initializer_list<int> flags;
    int e;
  } stack[] = {{{}, 16}, {{149}, 17}, {{150}, 18}, {{152}, 19}, {{151}, 20}};
  for (const auto& row : stack) {
    EXPECT_EQ(ActiveWith(g, 11, 14, row.flags), row.e);
  }
  // Before the reward, a crossing that cleared flag 152 brings back the
  // question; after it, the after-talk stays.
  g.EventFlags[151] = 0;
  g.EventFlags[flags::kBirdWentRound] = 0;
  // This gives 18 only if kBirdWentRound is flag 152, the condition of event 19.
  EXPECT_EQ(GetActiveEventAt(g, 11, 14), 18);
  g.EventFlags[151] = 1;
  // Event 20 is topmost, so restoring flag 151 brings it back whatever 152 holds.
  EXPECT_EQ(GetActiveEventAt(g, 11, 14), 20);
}

TEST_F(ForestTownTest, EveryEntryOfTheSquareStartsTheCrossingCheckOver) {
  // Both latches are forced to 1 before each entry. The entry must reset them whether or not the
  // flags include 150 in the second world.
  for (const bool accepted : {false, true}) {
    g.field.CrossingLatch = 1;
    g.field.CrossingArmed = 1;
    if (accepted) {
      Enter(g, 602, {flags::kSecondWorld, 150});
    } else {
      Enter(g, 602);
    }
    EXPECT_EQ(g.field.CrossingLatch, 0);
    EXPECT_EQ(g.field.CrossingArmed, 0);
  }
}

TEST_F(ForestTownTest, TheArmsShopAndItsSynthesisCounter) {
  Enter(g, 603);
  // Rows whose last value is 0 belong to the keepers. Counter events 5 to 9 run commands 2 to 5.
  ExpectEvents(g, {{1, 8, 15, 0, 1001, 2, 0, 1},
                   {2, 12, 10, 0, 23, 3, 0, 0},
                   {2, 12, 11, 0, 23, 3, 0, 0},
                   {3, 13, 12, 0, 23, 1, 0, 0},
                   {5, 11, 10, 0, 1001, 0, 0, 2},
                   {6, 11, 11, 0, 1001, 0, 0, 3},
                   {7, 13, 13, 0, 1001, 0, 0, 4},
                   {8, 14, 12, 0, 14, 1, 0, 0},
                   {9, 14, 13, 0, 1001, 0, 0, 5}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);  // the keepers run nothing
  // The commands open shops 001, 002, 003 and 005. Shop 004 is never opened.
  ExpectCommands(g, {{1, OpWarp, "0602 039 029 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last},
                     {5, OpMessageBottom, Text(5), Add},
                     {6, OpOpenShop, "005", Last}});
  ExpectShop(g, 1, ShopKindWeapons, {105, 135, 194, 208, 275, 276, 277, 278});
  ExpectShop(g, 2, ShopKindArmour, {424, 454, 474, 554, 561, 705});
  ExpectShop(g, 3, ShopKindAccessories, {803, 813, 814, 815, 836, 838, 840, 841});
  ExpectShop(g, 5, ShopKindSynthesis, {1704, 1705, 1706});
  // Shop 4 has no kind, which matches the fact that no command opens it.
  EXPECT_EQ(g.events.ShopTable.ShopKind(4), 0);
  // Entering the same map again in the second world rebuilds shop 5 with a fourth item, 1747.
  Enter(g, 603, {flags::kSecondWorld});
  ExpectShop(g, 5, ShopKindSynthesis, {1704, 1705, 1706, 1747});
}

TEST_F(ForestTownTest, TheInnAndTheMagicShop) {
  Enter(g, 604);
  ExpectEvents(g, {{1, 5, 18, 0, 1001, 2, 0, 1},
                   {3, 2, 10, 0, 23, 1, 0, 0},
                   {3, 5, 10, 0, 23, 1, 0, 0},
                   {4, 4, 10, 0, 69, 1, 0, 0},
                   {5, 5, 11, 0, 1001, 0, 0, 2},
                   {6, 3, 11, 0, 1001, 0, 0, 3},
                   {7, 2, 11, 0, 1001, 0, 0, 4},
                   {8, 4, 11, 0, 1001, 0, 0, 5}});
  // Only commands 2 and 5 are checked here. Shops 2 and 3 are checked through the shop table
  // below.
  ExpectCommands(
      g, {{1, OpWarp, "0602 041 043 0 1", Last}, {2, OpOpenShop, "001", Last}, {5, OpOpenShop, "004", Last}});
  ExpectShop(g, 1, ShopKindInn, {300});
  ExpectShop(g, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 3, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  ExpectShop(g, 4, ShopKindIngredients, {1501, 1502, 1503, 1504, 1511, 1514, 1538, 1551});

  Enter(g, 605);
  // The magic shop's three counters, events 3 to 5, run commands 2 to 4.
  ExpectEvents(g, {{1, 10, 18, 0, 1001, 2, 0, 1},
                   {2, 8, 11, 0, 23, 1, 0, 0},
                   {2, 12, 11, 0, 23, 1, 0, 0},
                   {3, 8, 12, 0, 1001, 0, 0, 2},
                   {4, 10, 12, 0, 1001, 0, 0, 3},
                   {5, 12, 12, 0, 1001, 0, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0602 021 031 0 1", Last}, {4, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindMagic, {922, 923, 925, 926, 927});
  ExpectShop(g, 2, ShopKindMagic, {904, 905, 907, 908, 909});
  ExpectShop(g, 3, ShopKindMagic, {940, 941, 943, 944});
}

TEST_F(ForestTownTest, TheOddHouse) {
  Enter(g, 606);
  // Event 10 runs two messages, 2 and 3. Event 11 runs one, message 4.
  ExpectEvents(g, {{1, 12, 18, 0, 1001, 2, 0, 1}, {10, 13, 8, 0, 33, 1005, 0, 2}, {11, 5, 15, 0, 25, 1004, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0602 010 035 0 1", Last},
                     {2, OpMessage, Text(2), Add},
                     {3, OpMessage, Text(3), Last},
                     {4, OpMessage, Text(4), Last}});
}

TEST_F(ForestTownTest, TheRangesOtherIdsBuildNothing) {
  // Each id is entered on the same g, so any row left over from the previous id would show up
  // here.
  for (const int16_t id : {615, 616, 617, 618, 619}) {
    SCOPED_TRACE(id);
    Enter(g, id);
    int cells = 0;
    // Event 0 is skipped. An event counts once if its sprite is nonzero, however many tiles it
    // stands on.
    for (int e = 1; e < kEventCount; ++e) cells += g.field.EventTable.EventSprite(e) != 0 ? 1 : 0;
    EXPECT_EQ(cells, 0);
    // Command 1 must be empty, so the map runs no script either.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  }
}

}  // namespace
}  // namespace qrzt
