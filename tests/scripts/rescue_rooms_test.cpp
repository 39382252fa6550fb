// The rescue rooms of the timed crossing: each room's stage (walker stacks
// and their flags), the scene's fixed commands (the countdown's pauses, the
// stage flags, the steps run together, the warp into the next corridor),
// and the third room's two versions on each side of the thirteen renamer
// flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// This fixture enters maps itself: EnterMap clears every flag, sets the given ones, sets the
// current map, erases the tables with the writer and runs the area script.
class RescueRoomsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of text i, for rows whose expected text is the table's own.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // ASSERT_TRUE inside this void helper ends only the helper when script faults are recorded; the
  // calling test goes on with its checks.
  void EnterMap(int16_t id, const std::vector<int>& flags = {}) {
    // Clearing every flag first stops the looped tests from carrying flags between passes. In the
    // third-room loop the clan pass runs first, so without this the thirteen renamer flags would
    // still be set for the battle pass.
    g.EventFlags.fill(0);
    for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    g.play.CurrentMapId = id;
    ScriptWriter(g, id).EraseTables(true);
    RunAreaScript(g, id);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Five rows share 13, 24 with fourth fields 0 to 4. Rows 41 to 44 carry conditions 11 to 14 on
  // flags 250 to 253, which each scene sets and clears.
  void ExpectDouble() {
    ExpectEvents(g, {{40, 13, 24, 0, 1001, 1905, 0, 0},
                     {41, 13, 24, 1, 65, 1905, 11, 0},
                     {42, 13, 24, 2, 13, 1905, 12, 0},
                     {43, 13, 24, 3, 39, 1905, 13, 0},
                     {44, 13, 24, 4, 6, 1905, 14, 0}});
    ExpectConditions(
        g,
        {{11, CondFlagSet, "250"}, {12, CondFlagSet, "251"}, {13, CondFlagSet, "252"}, {14, CondFlagSet, "253"}});
  }
  // The scene's opening: input locked, the countdown paused, a wait.
  void ExpectOpening() {
    // Event 10 at 13, 25 starts the scene at command 1. Each room's checked ending repeats special
    // 26 and ends by releasing input on the Last command.
    ExpectEvents(g, {{10, 13, 25, 0, 1001, 2, 0, 1}});
    ExpectCommands(g, {{1, OpLockInput, "1", Add}, {2, OpSpecial, "26", Add}, {3, OpWait, "00015", Add}});
  }
  // Thirteen flags, 265 to 277 inclusive.
  static std::vector<int> RenamerFlags() {
    std::vector<int> f;
    for (int k = 265; k <= 277; ++k) f.push_back(k);
    return f;
  }
};

TEST_F(RescueRoomsTest, FirstRoomTheCommanderHoldsTheBridgesGeneral) {
  EnterMap(1260);
  ExpectOpening();
  ExpectEvents(g, {{20, 13, 17, 0, 96, 1902, 0, 0},
                   {21, 13, 17, 1, 1000, 1902, 1, 0},
                   {23, 14, 17, 0, 1000, 1903, 0, 0},
                   {24, 14, 17, 1, 15, 1903, 2, 0}});
  // Conditions 1 and 2 test 248 and 249, which commands 28 and 31 set; rows 21 and 24 carry 1 and
  // 2 in their seventh field.
  ExpectConditions(g, {{1, CondFlagSet, "248"}, {2, CondFlagSet, "249"}});
  ExpectDouble();
  // Flag 0250 is set at 13, cleared at 24, set at 39 and cleared at 55. Each room's warp goes to
  // its own id minus seven, here 1260 to 1253 at 66, then 1254, 1255 and 1256 in the rooms below.
  ExpectCommands(g, {{4, OpFace, "02 1", Add},
                     {6, OpFace, "05 7", Add},
                     {8, OpLeaderOverride, "01", Add},
                     {10, OpPanView, "0000 0128 000 002", Add},
                     {12, OpLeaderOverride, "00", Add},
                     {13, OpSetFlag, "0250 1", Add},
                     {14, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                     {18, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                     {22, OpHideLeader, "1", Add},
                     {23, OpSetFlag, "0252 1", Add},
                     {24, OpSetFlag, "0250 0", Add},
                     {28, OpSetFlag, "0248 1", Add},
                     {29, OpStartEffect, "01 1 035", Add},
                     {30, OpWait, "00040", Add},
                     {31, OpSetFlag, "0249 1", Add},
                     {32, OpSetFlag, "0252 0", Add},
                     {33, OpSetFlag, "0253 1", Add},
                     {34, OpSetFlag, "0248 0", Add},
                     {39, OpSetFlag, "0250 1", Add},
                     {40, OpSetFlag, "0253 0", Add},
                     {42, OpWalkerStep, "2 00 0 0 05 02 1", Add},
                     {43, OpPanView, "0000 0256 000 001", Add},
                     {48, OpWalkerStep, "3 00 0 0 05 02 1", Add},
                     {49, OpFace, "02 8", Chain},
                     {50, OpFace, "03 8", Add},
                     {53, OpWalkerStep, "4 00 0 0 05 02 1", Chain},
                     {54, OpWalkerStep, "4 00 0 0 02 02 1", Add},
                     {55, OpSetFlag, "0250 0", Chain},
                     {56, OpWalkerStep, "4 00 0 0 03 04 1", Add},
                     {58, OpWalkerStep, "2 00 0 0 03 04 1", Add},
                     {61, OpFace, "03 8", Add},
                     {64, OpWait, "00015", Add},
                     {65, OpPanView, "0000 0000 000 000", Add},
                     {66, OpWarp, "1253 022 083 7 1", Add},
                     {67, OpSpecial, "26", Add},
                     {68, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{9, "*1"}, {25, "*3"}, {35, "*4"}, {41, "*1"}});
  // These indexes hold plain messages between the commands listed above.
  for (const int i : {7, 19, 20, 21, 26, 27, 36, 37, 38}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage);
}

TEST_F(RescueRoomsTest, SecondRoomTheSpiritHoldsTheSecondFoe) {
  EnterMap(1261);
  ExpectOpening();
  ExpectEvents(g, {{20, 13, 17, 0, 98, 1902, 0, 0},
                   {21, 13, 17, 1, 1001, 1902, 1, 0},
                   {23, 14, 24, 0, 1001, 1903, 0, 0},
                   {24, 14, 24, 1, 55, 1903, 2, 0}});
  ExpectDouble();
  // Flag 0251 is set at 49 and cleared at 56, the only stretch where condition 12's row is set by
  // this room. Flag 0253 runs from 21 to 34.
  ExpectCommands(g, {{7, OpPanView, "0000 0128 000 002", Add},
                     {10, OpSetFlag, "0250 1", Add},
                     {16, OpHideLeader, "1", Add},
                     {20, OpSetFlag, "0250 0", Add},
                     {21, OpSetFlag, "0253 1", Add},
                     {24, OpFace, "05 8", Add},
                     {27, OpStartEffect, "00 1 036", Add},
                     {33, OpSetFlag, "0250 1", Add},
                     {34, OpSetFlag, "0253 0", Add},
                     {37, OpSetFlag, "0249 1", Add},
                     {38, OpWalkerStep, "4 00 0 0 03 02 1", Add},
                     {41, OpWalkerStep, "4 00 0 0 03 02 1", Add},
                     {48, OpSetFlag, "0250 0", Add},
                     {49, OpSetFlag, "0251 1", Add},
                     {51, OpWalkerStep, "1 00 0 0 02 01 1", Add},
                     {56, OpSetFlag, "0251 0", Add},
                     {57, OpSetFlag, "0250 1", Add},
                     {60, OpWalkerStep, "2 00 0 0 05 02 1", Add},
                     {63, OpFace, "02 8", Chain},
                     {64, OpFace, "03 8", Add},
                     {66, OpWalkerStep, "3 00 0 0 05 02 1", Add},
                     {72, OpSetFlag, "0250 0", Add},
                     {74, OpWalkerStep, "4 00 0 0 02 04 1", Add},
                     {75, OpStartEffect, "01 1 036", Add},
                     {80, OpWalkerStep, "2 00 0 0 03 04 1", Add},
                     {83, OpWait, "00040", Add},
                     {84, OpPanView, "0000 0000 000 000", Add},
                     {85, OpWarp, "1254 022 083 7 1", Add},
                     {86, OpSpecial, "26", Add},
                     {87, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{23, "*4"}, {35, "*1"}, {42, "*1"}, {50, "*2"}, {59, "*1"}});
}

TEST_F(RescueRoomsTest, ThirdRoomStageIsTheSameInBothVersions) {
  for (const bool clan : {true, false}) {
    SCOPED_TRACE(clan ? "clan" : "battle");
    EnterMap(1262, clan ? RenamerFlags() : std::vector<int>{});
    ExpectOpening();
    // Event 19 is stacked on event 20 at 13, 16 and carries condition 15 on flag 262, the flag the
    // battle version switches off and on. The rows are the same with and without the renamer
    // flags.
    ExpectEvents(g, {{20, 13, 16, 0, 97, 1902, 0, 0},
                     {19, 13, 16, 1, 1001, 1902, 15, 0},
                     {27, 12, 22, 0, 1001, 1901, 0, 0},
                     {28, 12, 22, 1, 82, 1901, 1, 0},
                     {23, 14, 23, 0, 1001, 1903, 0, 0},
                     {24, 14, 23, 1, 82, 1903, 1, 0},
                     {25, 12, 23, 0, 1001, 1904, 0, 0},
                     {26, 12, 23, 1, 82, 1904, 1, 0},
                     {29, 12, 23, 2, 1196, 1904, 3, 0},
                     {21, 12, 23, 3, 1197, 1904, 4, 0},
                     {22, 12, 23, 4, 1198, 1904, 5, 0},
                     {31, 10, 23, 1, 82, 8, 1, 0},
                     {31, 9, 24, 1, 82, 8, 1, 0},
                     {31, 16, 24, 1, 82, 8, 1, 0}});
    // Event 31 covers 11 cells, three of which are listed above.
    EXPECT_EQ(CellsOf(g, 31), 11);
    ExpectEmpty(g, {{13, 23, 1}, {17, 24, 1}, {8, 24, 1}});
    ExpectConditions(g, {{1, CondFlagSet, "248"},
                         {3, CondFlagSet, "254"},
                         {4, CondFlagSet, "255"},
                         {5, CondFlagSet, "256"},
                         {15, CondFlagSet, "262"}});
    ExpectDouble();
    // Only the commands up to 26 are shared; from 27 the versions part, with a wait in the clan
    // version and special 26 in the battle version.
    ExpectCommands(g, {{6, OpPanView, "0000 0160 000 002", Add},
                       {11, OpFace, "04 7", Add},
                       {12, OpSetFlag, "0250 1", Add},
                       {18, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                       {19, OpHideLeader, "1", Add},
                       {22, OpSetFlag, "0252 1", Add},
                       {23, OpSetFlag, "0250 0", Add},
                       {26, OpFace, "05 8", Add}});
    ExpectSpeakers(g, {{25, "*3"}});
  }
}

TEST_F(RescueRoomsTest, ThirdRoomTheWholeClanHoldsTheFoe) {
  EnterMap(1262, RenamerFlags());
  // The clan version runs to 133. Flags 254, 255 and 256, set at 87, 89 and 91, are the ones
  // conditions 3, 4 and 5 test, and 0261 is set at 38.
  ExpectCommands(g, {{27, OpWait, "00010", Add},
                     {28, OpWalkerStep, "3 00 0 0 01 16 1", Add},
                     {32, OpSetFlag, "0248 1", Add},
                     {34, OpPanView, "0000 -128 000 -02", Add},
                     {36, OpSetFlag, "0251 1", Add},
                     {37, OpSetFlag, "0252 0", Add},
                     {38, OpSetFlag, "0261 1", Add},
                     {40, OpWalkerStep, "1 00 0 0 02 01 1", Chain},
                     {41, OpWalkerStep, "1 00 0 0 05 01 1", Add},
                     {51, OpSetFlag, "0253 1", Add},
                     {52, OpSetFlag, "0251 0", Add},
                     {60, OpWalkerStep, "4 00 0 0 01 04 1", Chain},
                     {62, OpWalkerStep, "4 00 0 0 04 04 1", Add},
                     {65, OpWalkerStep, "4 00 0 0 01 04 1", Add},
                     {68, OpWalkerStep, "2 00 0 0 01 04 1", Add},
                     {70, OpWalkerStep, "4 00 0 0 04 04 1", Chain},
                     {72, OpFace, "03 3", Chain},
                     {73, OpFace, "04 5", Add},
                     {79, OpSound, "0160", Add},
                     {81, OpFace, "05 3", Chain},
                     {82, OpWalkerStep, "2 00 1 1 04 08 1", Add},
                     {84, OpWalkerStep, "2 00 1 1 04 08 1", Add},
                     {87, OpSetFlag, "0254 1", Add},
                     {89, OpSetFlag, "0255 1", Add},
                     {91, OpSetFlag, "0256 1", Add},
                     {103, OpPanView, "0000 0096 000 004", Add},
                     {108, OpFace, "02 5", Chain},
                     {117, OpSetFlag, "0253 0", Add},
                     {121, OpWalkerStep, "3 00 0 0 01 04 1", Chain},
                     {122, OpWalkerStep, "2 00 0 0 03 04 1", Add},
                     {129, OpWait, "00040", Add},
                     {130, OpPanView, "0000 0000 000 000", Add},
                     {131, OpWarp, "1255 022 083 7 1", Add},
                     {132, OpSpecial, "26", Add},
                     {133, OpLockInput, "0", Last}});
  // The messages from 39 to 119 are in the bottom window, the last ones at
  // the top.
  for (const int i : {39, 45, 47, 49, 50, 53, 56, 57, 59, 77, 80, 94, 95, 98, 100, 118, 119}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
  for (const int i : {31, 125, 127, 128}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  ExpectSpeakers(g, {{39, "*2"}, {53, "*4"}, {100, "*4"}});
}

TEST_F(RescueRoomsTest, ThirdRoomWithoutTheWholeClanThePartyFightsAgainstTheClock) {
  // Any one of the thirteen flags missing is enough.
  for (const int missing : {265, 271, 277}) {
    SCOPED_TRACE(missing);
    // flags holds the twelve renamer flags other than missing.
    std::vector<int> flags;
    for (const int f : RenamerFlags()) {
      if (f != missing) flags.push_back(f);
    }
    EnterMap(1262, flags);
    // The battle 00412 at 28 sits between special 26 at 27 and 29, the command the opening uses at
    // 2. The warp to 1255 at 67 is the same as the clan version's warp at 131.
    ExpectCommands(g, {{27, OpSpecial, "26", Add},
                       {28, OpBattle, "00412", Add},
                       {29, OpSpecial, "26", Add},
                       {30, OpMessage, Text(30), Add},
                       {55, OpSetFlag, "0250 1", Add},
                       {56, OpSetFlag, "0252 0", Add},
                       {57, OpFace, "05 1", Add},
                       {59, OpWalkerStep, "3 00 0 0 02 04 1", Chain},
                       {60, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                       {64, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                       {65, OpSetFlag, "0250 0", Add},
                       {66, OpWait, "00040", Add},
                       {67, OpWarp, "1255 022 083 7 1", Add},
                       {68, OpSpecial, "26", Add},
                       {69, OpPanView, "0000 0000 000 000", Add},
                       {70, OpLockInput, "0", Last}});
    // Six blocks of four, from 31 to 54, clear and set flag 0262 with a wait of 3 after each. For
    // k = 5, i is 51, so the last block ends at 54, just before 0250 is set at 55.
    for (int k = 0; k < 6; ++k) {
      const int i = 31 + 4 * k;
      ExpectCommands(g, {{i, OpSetFlag, "0262 0", Add},
                         {i + 1, OpWait, "00003", Add},
                         {i + 2, OpSetFlag, "0262 1", Add},
                         {i + 3, OpWait, "00003", Add}});
    }
    ExpectSpeakers(g, {{58, "*1"}});
    // Code 0 follows the Last at 70, so no command of the clan version's longer chain sits at 71.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(71), 0);
  }
}

TEST_F(RescueRoomsTest, LastRoomTheOfficersHoldTheRevivedDoctor) {
  EnterMap(1263);
  ExpectOpening();
  // Three pairs stand at 13, 17, at 12, 24 and at 14, 24, and each pair's second row carries
  // condition 1 or 2.
  ExpectEvents(g, {{20, 13, 17, 0, 48, 1902, 0, 0},
                   {21, 13, 17, 1, 1001, 1902, 1, 0},
                   {23, 12, 24, 0, 1001, 1903, 0, 0},
                   {24, 12, 24, 1, 52, 1903, 2, 0},
                   {25, 14, 24, 0, 1001, 1904, 0, 0},
                   {26, 14, 24, 1, 51, 1904, 2, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "248"}, {2, CondFlagSet, "249"}});
  ExpectDouble();
  // Flag 0251 is set at 58 and 0252 at 71, each followed at once by clearing the flag before it.
  // The chain ends with the warp to 1256 and the release at 91.
  ExpectCommands(g, {{10, OpSetFlag, "0250 1", Add},
                     {16, OpHideLeader, "1", Add},
                     {24, OpFace, "05 1", Add},
                     {26, OpSetFlag, "0249 1", Add},
                     {27, OpWalkerStep, "4 00 0 0 03 02 1", Chain},
                     {28, OpWalkerStep, "4 00 0 0 04 02 1", Add},
                     {35, OpWalkerStep, "4 00 0 0 03 02 1", Chain},
                     {36, OpWalkerStep, "4 00 0 0 04 02 1", Add},
                     {37, OpFace, "03 5", Chain},
                     {38, OpFace, "04 3", Add},
                     {42, OpWalkerStep, "4 00 1 1 03 08 1", Add},
                     {43, OpWalkerStep, "1 00 1 1 03 08 1", Add},
                     {47, OpWalkerStep, "4 00 1 1 04 08 1", Add},
                     {50, OpFace, "02 1", Chain},
                     {51, OpFace, "03 7", Chain},
                     {52, OpFace, "05 3", Add},
                     {58, OpSetFlag, "0251 1", Add},
                     {59, OpSetFlag, "0250 0", Add},
                     {64, OpWalkerStep, "4 00 0 0 03 02 1", Chain},
                     {69, OpFace, "03 5", Chain},
                     {70, OpFace, "04 3", Add},
                     {71, OpSetFlag, "0252 1", Add},
                     {72, OpSetFlag, "0251 0", Add},
                     {75, OpWalkerStep, "2 00 0 0 05 02 1", Add},
                     {77, OpPanView, "0000 0096 000 002", Add},
                     {85, OpWalkerStep, "4 00 0 0 05 02 1", Add},
                     {86, OpSetFlag, "0252 0", Add},
                     {88, OpPanView, "0000 0000 000 000", Add},
                     {89, OpWarp, "1256 022 083 7 1", Add},
                     {90, OpSpecial, "26", Add},
                     {91, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{17, "*1"}, {60, "*2"}, {74, "*3"}});
}

}  // namespace
}  // namespace qrzt
