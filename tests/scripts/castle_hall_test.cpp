// The castle hall (698): the exits of every version, the king's four
// events of the first world with the two audiences, and the second world's
// versions (captain gone, search, treasure) with the throne's mechanism.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The Game is allocated first and g is bound to it afterwards, in declaration order.
class CastleHallTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // The exits are shared by every version of the hall: three southern cells, plus the door at
  // (26,18), where event 3 on layer 1 under condition 9 leads to 1400 instead of 699.
  void ExpectExits() {
    ExpectEvents(g, {{1, 14, 28, 0, 1001, 2, 0, 1},
                     {1, 15, 28, 0, 1001, 2, 0, 1},
                     {1, 16, 28, 0, 1001, 2, 0, 1},
                     {2, 26, 18, 0, 1001, 2, 0, 2},
                     {3, 26, 18, 1, 1001, 2, 9, 3}});
    ExpectCommands(g, {{1, OpWarp, "0696 015 005 0 1", Last},
                       {2, OpWarp, "0699 006 015 0 1", Last},
                       {3, OpWarp, "1400 006 015 0 1", Last}});
    ExpectConditions(g, {{9, CondFlagSet, " 2013"}});
  }
  // Copies a registered script line for comparison with message commands.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(CastleHallTest, FirstWorldTheHallAndTheKingsFourEvents) {
  Enter(g, 698);
  ExpectExits();
  // The king at (15,10) stacks events 21 to 24 under conditions 0, 1, 2 and 4, which start the
  // audiences at 11 and 61 and the single lines at 60 and 216.
  ExpectEvents(g, {{17, 14, 10, 0, 30, 1, 0, 4},
                   {18, 16, 10, 0, 30, 1, 0, 6},
                   {16, 16, 10, 1, 30, 1, 4, 8},
                   {19, 21, 14, 0, 30, 1901, 0, 9},
                   {21, 15, 10, 0, 20, 1, 0, 11},
                   {22, 15, 10, 1, 20, 1, 1, 60},
                   {23, 15, 10, 2, 20, 1, 2, 61},
                   {24, 15, 10, 3, 20, 1, 4, 216},
                   {31, 15, 19, 0, 1001, 1903, 0, 0},
                   {32, 15, 19, 1, 44, 1903, 3, 0},
                   {34, 16, 19, 1, 43, 1904, 3, 0},
                   {36, 14, 19, 1, 9, 1905, 3, 0},
                   {38, 17, 19, 1, 50, 1906, 3, 0},
                   {39, 23, 13, 0, 1001, 1907, 0, 0},
                   {40, 23, 13, 1, 15, 1907, 4, 217},
                   {20, 9, 17, 0, 30, 1902, 0, 218}});
  ExpectConditions(
      g, {{1, CondFlagSet, " 137"}, {2, CondFlagSet, " 142"}, {3, CondFlagSet, " 146"}, {4, CondFlagSet, " 147"}});
  // Command 216 shows text 60 again, so the king's last state repeats his earlier bottom-screen
  // line.
  ExpectCommands(g, {{8, OpMessageBottom, Text(8), Last},
                     {60, OpMessageBottom, Text(60), Last},
                     {216, OpMessageBottom, Text(60), Last},
                     {217, OpMessage, Text(217), Last},
                     {218, OpMessage, Text(218), Last}});
  // With command 0 empty, events that start at 0, such as the row at y 19, run nothing.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
  // The king's tile by the story flags.
  EXPECT_EQ(ActiveWith(g, 15, 10, {}), 21);
  EXPECT_EQ(ActiveWith(g, 15, 10, {flags::kDoctorDead}), 23);  // 137 still clear
  // Flag 142 from the previous call is still set, so with 137 now also set the upper layer 2 keeps
  // event 23.
  EXPECT_EQ(ActiveWith(g, 15, 10, {flags::kLabOpen}), 23);
  EXPECT_EQ(ActiveWith(g, 15, 10, {flags::kCaptainReturned}), 24);
  // The throne flag turns on condition 9, which swaps the door's target from 699 to 1400.
  EXPECT_EQ(ActiveWith(g, 26, 18, {flags::kThroneMechanism}), 3);
}

TEST_F(CastleHallTest, TheFirstAudienceLetsThePartyIntoTheLaboratory) {
  Enter(g, 698);
  // The leader is overridden in turn through 01 to 04 and put back to 00 before command 58 sets
  // flag 137 and command 59 frees input.
  ExpectCommands(g, {{11, OpLockInput, "1", Add},
                     {13, OpLeaderOverride, "01", Add},
                     {25, OpLeaderOverride, "02", Add},
                     {32, OpLeaderOverride, "03", Add},
                     {37, OpFace, "00 1", Add},
                     {38, OpLeaderOverride, "01", Add},
                     {40, OpLeaderOverride, "02", Add},
                     {44, OpFace, "00 8", Add},
                     {45, OpLeaderOverride, "01", Add},
                     {51, OpLeaderOverride, "04", Add},
                     {53, OpLeaderOverride, "03", Add},
                     {55, OpLeaderOverride, "00", Add},
                     {58, OpSetFlag, "0137 1", Add},
                     {59, OpLockInput, "0", Last}});
  ExpectSpeakers(g,
                 {{12, names::kDragoonKing}, {14, "*1"}, {17, names::kDragoonKingShort}, {26, "*2"}, {52, "*4"}});
  // Every listed command is a bottom-screen message, including the spoken lines at 12, 14, 26 and
  // 52.
  for (const int i : {12, 14, 24, 26, 31, 33, 36, 39, 41, 43, 46, 50, 52, 54, 56, 57}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
}

TEST_F(CastleHallTest, TheSecondAudienceBringsTheCaptainAndTheUnit) {
  Enter(g, 698);
  // Flag 147 is set early at 75, while flag 146 is set at 106 and cleared again at 202, so 146
  // holds only during the scene.
  ExpectCommands(g, {{61, OpLockInput, "1", Add},
                     {72, OpMusic, "044", Chain},
                     {73, OpFace, "00 5", Add},
                     {74, OpFace, "07 3", Add},
                     {75, OpSetFlag, "0147 1", Add},
                     {76, OpWalkerStep, "2 01 0 0 07 01 1", Add},
                     {80, OpWalkerStep, "4 01 0 0 07 01 1", Add},
                     {84, OpWalkerStep, "2 01 0 0 07 01 1", Add},
                     {103, OpMessage, Text(103), Add},
                     {106, OpSetFlag, "0146 1", Add},
                     {108, OpMusic, "032", Chain},
                     {109, OpWalkerStep, "4 01 0 0 03 01 1", Chain},
                     {111, OpWalkerStep, "4 01 0 0 05 01 1", Chain},
                     {112, OpWalkerStep, "4 01 0 0 06 01 1", Add},
                     {128, OpWalkerStep, "4 01 0 0 06 01 1", Add},
                     {129, OpWalkerStep, "4 01 0 0 03 01 1", Add},
                     {136, OpWalkerStep, "1 01 0 0 03 01 1", Add},
                     {161, OpPlaceKnown, "052", Add},
                     {174, OpWalkerStep, "1 01 0 0 03 01 1", Chain},
                     {201, OpWalkerStep, "1 01 0 0 06 01 1", Add},
                     {202, OpSetFlag, "0146 0", Add},
                     {203, OpMusic, "114", Chain},
                     {214, OpLeaderOverride, "00", Add},
                     {215, OpLockInput, "0", Last}});
  for (const int i : {62, 71, 86, 96, 102, 205, 213})
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  for (const int i : {107, 130, 145, 148, 166, 173}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
}

TEST_F(CastleHallTest, SecondWorldWithTheCaptainAwayOnlyGuardsAndTheSoldier) {
  // Flags 260 and 2012 at entry leave only the guards and the soldier, whose commands are
  // renumbered to 8 and 10.
  Enter(g, 698, {flags::kSecondWorld, 260, 2012});
  ExpectExits();
  ExpectEvents(g, {{17, 14, 10, 0, 30, 1, 0, 4},
                   {18, 16, 10, 0, 30, 1, 0, 6},
                   {19, 21, 14, 0, 30, 1901, 0, 8},
                   {20, 9, 17, 0, 30, 1902, 0, 10}});
  // The captain, the search spot, the treasure tile and the king's tile are all absent.
  ExpectEmpty(g, {{16, 11, 0}, {15, 27, 0}, {15, 9, 0}, {15, 10, 0}});
  ExpectCommands(g, {{9, OpMessage, Text(9), Last}, {10, OpMessage, Text(10), Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(11), 0);
  // The second world renumbers its conditions, so condition 9 from the shared exits is separate
  // from these four.
  ExpectConditions(
      g,
      {{1, CondFlagSet, " 378"}, {2, CondFlagSet, " 2012"}, {3, CondFlagSet, " 2013"}, {4, CondFlagSet, " 2014"}});
}

TEST_F(CastleHallTest, SecondWorldTheSearchScene) {
  Enter(g, 698, {flags::kSecondWorld});
  // Without 2012, the captain speaks one line at 10 and event 30 at (15,27) starts the search;
  // events 31 and 32 sit above it under conditions 1 and 2.
  ExpectEvents(g, {{22, 16, 11, 0, 15, 1007, 0, 10},
                   {30, 15, 27, 0, 1001, 3, 0, 11},
                   {31, 15, 27, 1, 1001, 3, 1, 0},
                   {32, 15, 27, 2, 1001, 3, 2, 0},
                   {20, 9, 17, 0, 30, 1902, 0, 74}});
  ExpectEmpty(g, {{15, 9, 0}});
  ExpectCommands(g, {{10, OpMessage, Text(10), Last},
                     {11, OpLockInput, "1", Add},
                     {12, OpWait, "00010", Add},
                     {13, OpMessageBottom, Text(13), Add},
                     {14, OpPanView, "0000 0136 000 004", Add},
                     {15, OpWalkerStep, "1 01 0 0 07 16 1", Add},
                     {19, OpWalkerStep, "1 01 0 0 07 01 1", Add},
                     {22, OpPanView, "0000 -136 000 -01", Add},
                     {24, OpWalkerStep, "2 01 0 0 07 01 1", Add},
                     {31, OpWalkerStep, "1 01 0 0 07 01 1", Add},
                     {32, OpLeaderOverride, "02", Add},
                     {47, OpWalkerStep, "3 01 0 0 07 01 1", Add},
                     {52, OpWalkerStep, "1 01 0 0 07 01 1", Add},
                     {61, OpPlaceKnown, "046", Add},
                     {67, OpFace, "00 1", Add},
                     {68, OpMessage, Text(68), Add},
                     {72, OpSetFlag, "0378 1", Add},
                     {73, OpLockInput, "0", Last},
                     {74, OpMessage, Text(74), Last}});
  // Once command 72 sets 378, event 31 with no command covers the search spot.
  EXPECT_EQ(ActiveWith(g, 15, 27, {378}), 31);
}

TEST_F(CastleHallTest, SecondWorldTheTreasureSceneAndTheThronesMechanism) {
  Enter(g, 698, {flags::kSecondWorld, 2012});
  // The captain's three layers start at 10, 11 and 13, and the treasure tile at (15,9) starts the
  // shaking scene at 73 until condition 3 raises event 33.
  ExpectEvents(g, {{22, 16, 11, 0, 15, 1007, 0, 10},
                   {23, 16, 11, 1, 15, 1007, 3, 11},
                   {24, 16, 11, 2, 15, 1007, 5, 13},
                   {30, 15, 27, 0, 1001, 3, 0, 15},
                   {31, 15, 27, 1, 1001, 3, 4, 0},
                   {32, 15, 9, 0, 1000, 1, 0, 73},
                   {33, 15, 9, 1, 1000, 1, 3, 0},
                   {20, 9, 17, 0, 30, 1902, 0, 81}});
  ExpectConditions(g, {{3, CondFlagSet, " 2013"}, {4, CondFlagSet, " 2014"}, {5, CondFlagSet, " 497"}});
  // Event 23 runs on into event 24's two lines.
  ExpectCommands(g, {{11, OpMessage, Text(11), Add},
                     {12, OpMessage, Text(12), Add},
                     {13, OpMessage, Text(13), Add},
                     {14, OpMessage, Text(14), Last},
                     {15, OpLockInput, "1", Add},
                     {17, OpPanView, "0000 0136 000 004", Add},
                     {18, OpWalkerStep, "1 01 0 0 07 16 1", Add},
                     {25, OpPanView, "0000 -136 000 -01", Add},
                     {28, OpWalkerStep, "2 01 0 0 07 01 1", Add},
                     {36, OpLeaderOverride, "01", Add},
                     {37, OpFace, "01 1", Add},
                     {38, OpWait, "00030", Add},
                     {41, OpMessageBottom, Text(41), Add},
                     {48, OpWalkerStep, "4 01 0 0 07 01 1", Add},
                     {62, OpMessageBottom, Text(62), Add},
                     {69, OpWalkerStep, "3 01 0 0 07 01 1", Add},
                     {70, OpWalkerStep, "4 01 0 0 07 01 1", Add},
                     {71, OpSetFlag, "2014 1", Add},
                     {72, OpLockInput, "0", Last},
                     {73, OpLockInput, "1", Add},
                     {74, OpSound, "0803", Add},
                     {75, OpShake, "035 035", Add},
                     {76, OpWait, "00020", Add},
                     {77, OpSound, "0807", Add},
                     {78, OpSetFlag, "2013 1", Add},
                     {79, OpLockInput, "0", Add},
                     {80, OpMessage, Text(80), Last},
                     {81, OpMessage, Text(81), Last}});
  // The captain's talk by the flags, and the covers of the two tiles.
  EXPECT_EQ(ActiveWith(g, 16, 11, {}), 22);
  EXPECT_EQ(ActiveWith(g, 16, 11, {flags::kThroneMechanism}), 23);
  EXPECT_EQ(ActiveWith(g, 16, 11, {497}), 24);
  EXPECT_EQ(ActiveWith(g, 15, 9, {}), 33);
  // Flag 2013 from the earlier call is still set, which is why (15,9) gives 33, and why the door
  // below gives event 3 with an empty list.
  EXPECT_EQ(ActiveWith(g, 15, 27, {2014}), 31);
  EXPECT_EQ(ActiveWith(g, 26, 18, {}), 3);
}

TEST_F(CastleHallTest, TheCaptainsGreetingOrQuestionIsTheOnlyCommandFlag317Changes) {
  Enter(g, 698, {flags::kSecondWorld, 2012});
  // Texts 0 to 99 are recorded with flag 317 clear, and then compared after re-entering with it
  // set.
  std::string before[100];
  for (int i = 0; i < 100; ++i) before[i] = Text(i);
  EXPECT_NE(before[26].find("*1"), std::string::npos);  // the greeting names story member 1
  Enter(g, 698, {flags::kSecondWorld, 2012, 317});
  for (int i = 0; i < 100; ++i) {
    // Only text 26 may differ, and it must stay an ordinary message; every other command's text
    // must be unchanged.
    if (i == 26) {
      EXPECT_NE(Text(i), before[i]);
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(26), OpMessage);
    } else {
      EXPECT_EQ(Text(i), before[i]) << i;
    }
  }
}

}  // namespace
}  // namespace qrzt
