// The cave of the assassins' ambush: the ambush and the hologram scene with
// their covers, the dragon on each side of the other seven dragons' flags,
// the playful beast, the chests, the save point and the exits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class AssassinsCaveTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of command i's text. Passing it as the expected text makes a row check only the
  // opcode and the last column of that command.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(AssassinsCaveTest, TheAssassinsAmbushOnceAtTheFirstMouth) {
  EnterWithoutFaults(g, 930);
  // The last column is the first command each event runs. Event 1 runs the warp at command 1,
  // event 3 on both its cells runs the ambush from 3, and event 4 at 20,11 names condition 1.
  ExpectEvents(g, {{1, 20, 6, 0, 1001, 2, 0, 1},
                   {2, 20, 33, 0, 1001, 2, 0, 2},
                   {3, 19, 11, 0, 1000, 1, 0, 3},
                   {3, 21, 11, 0, 1000, 1, 0, 3},
                   {4, 20, 11, 1, 1001, 0, 1, 0},
                   {31, 12, 24, 0, 1002, 1, 0, 18},
                   {32, 12, 24, 1, 1026, 1, 21, 0}});
  // The ambush runs from 3 to 17: battle 172 at 15, then flag 2029 set at 16. Event 31's chest
  // gives item 3 and sets flag 921 at 18 and 19.
  ExpectCommands(g, {{1, OpWarp, "0134 063 089 1 1", Last},
                     {2, OpWarp, "0935 011 010 0 1", Last},
                     {3, OpLockInput, "1", Add},
                     {5, OpLeaderOverride, "01", Add},
                     {7, OpLeaderOverride, "00", Add},
                     {15, OpBattle, "00172", Add},
                     {16, OpSetFlag, "2029 1", Add},
                     {17, OpLockInput, "0", Last},
                     {18, OpItem, "0003 1 0", Add},
                     {19, OpSetFlag, "0921 1", Add},
                     {21, OpMessage, Text(21), Last}});
  // Commands 4 to 14 are messages except 5 and 7, which set the leader override to 01 and back to
  // 00.
  ExpectMessageLines(g, OpMessage, {{4, 2}, {6, 1}, {8, 2}, {9, 2}, {10, 3}, {11, 2}, {12, 2}, {13, 2}, {14, 2}});
  // Command 9 begins with a full-width space in place of a speaker name.
  ExpectSpeakers(g, {{4, "刺客「"}, {6, "*1「"}, {8, "刺客「"}, {9, "　"}});
  ExpectConditions(g, {{1, CondFlagSet, "2029"}, {21, CondFlagSet, "921"}});
  // Once flag 2029 is set, cell 21,11 answers with event 4 instead of the ambush's event 3.
  EXPECT_EQ(ActiveWith(g, 21, 11, {2029}), 4);
}

TEST_F(AssassinsCaveTest, TheVillainsHologramAndTheMachine) {
  EnterWithoutFaults(g, 931);
  ExpectEvents(g, {{1, 10, 6, 0, 1001, 2, 0, 1},
                   {2, 10, 16, 0, 1001, 2, 0, 2},
                   {10, 10, 8, 0, 1001, 2, 0, 0},
                   {11, 10, 8, 1, 1208, 2, 1, 0},
                   {3, 9, 11, 0, 1001, 2, 0, 3},
                   {3, 11, 11, 0, 1001, 2, 0, 3},
                   {4, 10, 11, 1, 1001, 0, 2, 0}});
  // The pan at 47 repeats the pan at 7 with its signs reversed. The shake started at 20 gets zero
  // arguments at 37, just before battle 490. Flag 2019 is set at 10, cleared at 50, and then flag
  // 2020 is set at 52.
  ExpectCommands(g, {{1, OpWarp, "0938 012 026 0 1", Last},
                     {2, OpWarp, "0933 007 003 0 1", Last},
                     {7, OpPanView, "0000 0064 000 001", Add},
                     {9, OpSound, "0188", Add},
                     {10, OpSetFlag, "2019 1", Add},
                     {19, OpSound, "0803", Add},
                     {20, OpShake, "999 999", Add},
                     {21, OpFace, "00 1", Add},
                     {30, OpSound, "0216", Add},
                     {35, OpLeaderOverride, "03", Add},
                     {37, OpShake, "000 000", Add},
                     {38, OpBattle, "00490", Add},
                     {40, OpFace, "00 7", Add},
                     {47, OpPanView, "0000 -064 000 -01", Add},
                     {50, OpSetFlag, "2019 0", Add},
                     {52, OpSetFlag, "2020 1", Add},
                     {54, OpLeaderOverride, "04", Add},
                     {58, OpLeaderOverride, "00", Add},
                     {59, OpLockInput, "0", Last}});
  ExpectMessageLines(g, OpMessage, {{4, 3},  {5, 1},  {6, 1},  {13, 1}, {15, 2}, {16, 3}, {17, 2}, {18, 2},
                                    {23, 2}, {29, 2}, {31, 3}, {32, 2}, {36, 2}, {39, 2}, {41, 3}, {42, 2},
                                    {43, 3}, {44, 3}, {45, 2}, {46, 1}, {55, 3}, {57, 2}});
  // While flag 2019 holds, cell 10,8 answers with event 11. Flag 2020, set near the scene's end,
  // moves cell 9,11 to event 4.
  EXPECT_EQ(ActiveWith(g, 10, 8, {2019}), 11);
  EXPECT_EQ(ActiveWith(g, 9, 11, {2020}), 4);
}

TEST_F(AssassinsCaveTest, TheDragonGivesTheShardOnlyAsTheLastOfTheEight) {
  // These rows are shared by both forms of the dragon: the exits, the chests, and battle 274
  // followed by flag 198 at 23.
  const auto expect_chests_and_exits = [&] {
    ExpectCommands(g, {{1, OpWarp, "0935 011 032 0 1", Last},
                       {3, OpWarp, "0933 038 007 0 1", Last},
                       {4, OpItem, "0062 1 0", Add},
                       {8, OpItem, "0006 1 0", Add},
                       {12, OpItem, "0557 1 0", Add},
                       {16, OpItem, "0008 1 0", Add},
                       {17, OpSetFlag, "0925 1", Add},
                       {19, OpMessage, Text(19), Last},
                       {20, OpLockInput, "1", Add},
                       {22, OpBattle, "00274", Add},
                       {23, OpSetFlag, "0198 1", Add}});
    ExpectEvents(
        g, {{43, 18, 36, 0, 76, 1101, 0, 20}, {44, 18, 36, 1, 1001, 1, 7, 0}, {37, 35, 20, 0, 1002, 1, 0, 16}});
    EXPECT_EQ(g.field.EventTable.EventSpeed(43), 0);
  };
  // Six of the other seven (and the seventh at 2, which is not 1).
  EnterWithoutFaults(g, 932, {2058, 2056, 358, 370, 302, 362});
  // With only these six flags, the dragon's commands stop at 24, an input unlock marked Last.
  expect_chests_and_exits();
  ExpectCommands(g, {{24, OpLockInput, "0", Last}});
  // A value of 2 does not count as set, so the same six flags still give the short form.
  g.EventFlags[flags::kBardsCaveDragon] = 2;
  EnterWithoutFaults(g, 932, {2058, 2056, 358, 370, 302, 362});
  ExpectCommands(g, {{24, OpLockInput, "0", Last}});

  // Adding flag 200 lets the scene run on. Command 24 becomes a one-line message, and the scene
  // ends at 47 after the job grant at 45.
  EnterWithoutFaults(g, 932, {2058, 2056, 358, 370, 302, 362, 200});
  expect_chests_and_exits();
  ExpectMessageLines(g, OpMessage, {{21, 2}, {24, 1}, {25, 3}, {26, 2}, {44, 3}});
  ExpectCommands(g, {{27, OpLeaderOverride, "00", Add},
                     {28, OpHoldMusic, "0", Chain},
                     {29, OpFace, "00 2", Add},
                     {41, OpFace, "00 2", Add},
                     {42, OpSound, "0809", Chain},
                     {43, OpWait, "00100", Chain},
                     {45, OpGrantJob, "99 036", Add},
                     {46, OpHoldMusic, "1", Add},
                     {47, OpLockInput, "0", Last}});
  // Condition 7 tests flag 198, which is set after the battle, so cell 18,36 then answers with
  // event 44. Condition 24 tests flag 925 from the chest at 16 and 17.
  ExpectConditions(g, {{7, CondFlagSet, "198"}, {24, CondFlagSet, "925"}});
  EXPECT_EQ(ActiveWith(g, 18, 36, {198}), 44);
}

TEST_F(AssassinsCaveTest, ThePlayfulBeastJoinsOnce) {
  EnterWithoutFaults(g, 936);
  // Event 31 at 10,28 starts the beast's scene at command 2, and event 32 on the same cell names
  // condition 21.
  ExpectEvents(g, {{1, 10, 1, 0, 1001, 2, 0, 1}, {31, 10, 28, 0, 1079, 1, 0, 2}, {32, 10, 28, 1, 1001, 3, 21, 0}});
  // Battle 232 at 10 comes before flag 379 at 15. Item 967 is given at 35, and input is unlocked
  // at 38, marked Last.
  ExpectCommands(g, {{1, OpWarp, "0933 010 021 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {10, OpBattle, "00232", Add},
                     {15, OpSetFlag, "0379 1", Add},
                     {16, OpSound, "0806", Add},
                     {17, OpLeaderOverride, "00", Add},
                     {18, OpHoldMusic, "0", Chain},
                     {33, OpWait, "00100", Chain},
                     {35, OpItem, "0967 1 0", Add},
                     {36, OpHoldMusic, "1", Chain},
                     {37, OpWait, "00010", Add},
                     {38, OpLockInput, "0", Last}});
  ExpectMessageLines(
      g, OpMessage,
      {{3, 1}, {4, 2}, {5, 2}, {6, 1}, {7, 3}, {8, 2}, {9, 1}, {11, 2}, {12, 1}, {13, 1}, {14, 2}, {34, 3}});
  ExpectSpeakers(g, {{3, "*1「"}, {4, "「"}, {5, "　"}});
  // rfind with position 0 matches only at the start, so message 34 must begin with the ◆ mark.
  EXPECT_EQ(Text(34).rfind("◆", 0), 0u);
  // With flag 379 set, event 32 replaces event 31 on the beast's cell, so the beast joins only
  // once.
  EXPECT_EQ(ActiveWith(g, 10, 28, {379}), 32);
}

TEST_F(AssassinsCaveTest, TheOtherRoomsExitsChestsAndSavePoint) {
  EnterWithoutFaults(g, 933);
  // Room 933's warps 1 to 5 lead to 931, to 932 twice, to 936 and to 934. Its chest commands from
  // 6 to 11 give items 16 and 23 and set flag 927.
  ExpectCommands(g, {{1, OpWarp, "0931 010 015 0 1", Last},
                     {2, OpWarp, "0932 024 028 0 1", Last},
                     {3, OpWarp, "0936 010 002 0 1", Last},
                     {4, OpWarp, "0934 010 004 0 1", Last},
                     {5, OpWarp, "0932 024 036 0 1", Last},
                     {6, OpItem, "0016 1 0", Add},
                     {10, OpItem, "0023 1 0", Add},
                     {11, OpSetFlag, "0927 1", Add}});
  // Event 5 runs the second warp into 932, and chest events 33 and 34 share cell 20,39, with the
  // second naming condition 22.
  ExpectEvents(g,
               {{5, 38, 6, 0, 1001, 2, 0, 5}, {33, 20, 39, 0, 1002, 1, 0, 10}, {34, 20, 39, 1, 1026, 1, 22, 0}});
  EnterWithoutFaults(g, 934);
  ExpectEvents(g, {{1, 10, 3, 0, 1001, 2, 0, 1}, {11, 10, 12, 0, 1010, 2, 0, 2}});
  // Event 11 at 10,12 runs only the sound at command 2, and its passage value is 2.
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  ExpectCommands(g, {{1, OpWarp, "0933 010 033 0 1", Last}, {2, OpSound, "0134", Last}});
  EnterWithoutFaults(g, 935);
  ExpectCommands(g, {{1, OpWarp, "0930 020 032 0 1", Last}, {2, OpWarp, "0932 024 003 0 1", Last}});
  EnterWithoutFaults(g, 937);
  ExpectEvents(g, {{1, 12, 5, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpWarp, "0109 045 069 1 1", Last}});
  EnterWithoutFaults(g, 938);
  ExpectEvents(g, {{1, 12, 5, 0, 1001, 2, 0, 1}, {2, 12, 27, 0, 1001, 2, 0, 3}});
  // Event 1 starts at command 1, which records place 029 ahead of the warp at 2. Event 2 starts at
  // the warp at 3.
  ExpectCommands(g, {{1, OpPlaceVisited, "029", Add},
                     {2, OpWarp, "0134 045 069 1 1", Last},
                     {3, OpWarp, "0931 010 007 0 1", Last}});
  EnterWithoutFaults(g, 939);
  // Room 939 has nothing written: no command 1 and no cell for event 1.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  EXPECT_EQ(CellsOf(g, 1), 0);
}

}  // namespace
}  // namespace qrzt
