// The castle: the entrance hall's doors, shared guard line and people of
// both worlds, the west room's find and hidden recipe, the east room, and
// the throne room's court, the audience with the builder stepping in, the
// king afterwards, and the stacks that show the builder and the king.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

class CastleTest : public ::testing::Test {
 protected:
  // Declared before g so it is built first; g binds to this heap Game at construction, and
  // swapping the two declarations would bind g through a still-empty pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns a reference into the script text table, so a caller that must keep a line across a
  // later Enter copies it into its own string, as god and surprised do.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(CastleTest, TheEntranceHallInBothWorlds) {
  Enter(g, 553);
  // The last field is the command an event's script starts at, as EventScript confirms in the
  // other tests; events 7 and 8 both start at 7, so the two guards speak one shared line.
  ExpectEvents(g, {{1, 19, 38, 0, 1001, 2, 0, 1},
                   {1, 21, 38, 0, 1001, 2, 0, 1},
                   {2, 10, 19, 0, 1001, 2, 0, 2},
                   {3, 31, 19, 0, 1001, 2, 0, 3},
                   {4, 19, 6, 0, 1001, 2, 0, 4},
                   {5, 20, 6, 0, 1001, 2, 0, 5},
                   {6, 21, 6, 0, 1001, 2, 0, 6},
                   {7, 18, 34, 0, 36, 5, 0, 7},
                   {8, 22, 34, 0, 36, 3, 0, 7},
                   {9, 15, 27, 0, 25, 1001, 0, 8},
                   {10, 29, 32, 0, 36, 1002, 0, 10},
                   {11, 30, 10, 0, 4, 1003, 0, 12}});
  // Door 1 must cover three cells, one more than the two rows named for it above.
  EXPECT_EQ(CellsOf(g, 1), 3);
  // Each script ends on a Last command; the line at 8 is Add and runs on into 9, so event 9's
  // script is two commands long in this world.
  ExpectCommands(g, {{1, OpWarp, "0552 036 010 0 1", Last},
                     {2, OpWarp, "0554 009 017 0 1", Last},
                     {3, OpWarp, "0555 010 017 0 1", Last},
                     {4, OpWarp, "0556 010 027 0 1", Last},
                     {5, OpWarp, "0556 011 027 0 1", Last},
                     {6, OpWarp, "0556 012 027 0 1", Last},
                     {7, OpMessage, Text(7), Last},
                     {8, OpMessage, Text(8), Add},
                     {9, OpMessage, Text(9), Last},
                     {11, OpMessage, Text(11), Last},
                     {14, OpMessage, Text(14), Last}});
  // Nothing is written after command 14 in the first world; in the changed world command 15 is a
  // message.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(15), 0);
  // Copied before re-entering, so the second-world check compares against the first world's text
  // rather than whatever the table holds after the next Enter.
  const std::string god = Text(8);

  Enter(g, 553, {flags::kSecondWorld});
  // Event 10's script moves from 10 to 11 and event 11's from 12 to 14, while event 9 still starts
  // at 8.
  ExpectEvents(
      g, {{9, 15, 27, 0, 25, 1001, 0, 8}, {10, 29, 32, 0, 36, 1002, 0, 11}, {11, 30, 10, 0, 4, 1003, 0, 14}});
  // Event 9 now runs from 8 to 10, opening with the same line as before, so event 10 runs from 11
  // to 13 and event 11 from 14 to 15.
  ExpectCommands(g, {{8, OpMessage, god, Add},
                     {10, OpMessage, Text(10), Last},
                     {13, OpMessage, Text(13), Last},
                     {15, OpMessage, Text(15), Last}});
}

TEST_F(CastleTest, TheWestAndEastRooms) {
  Enter(g, 554);
  // Each condition belongs to a scriptless level-1 event stacked on a find: condition 22 tests the
  // flag command 9 sets, condition 12 the flag command 14 sets.
  ExpectConditions(g, {{12, CondFlagSet, "563"}, {22, CondFlagSet, " 564"}});
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1},
                   {2, 5, 12, 0, 4, 1001, 0, 2},
                   {3, 13, 13, 0, 4, 1002, 0, 6},
                   {22, 10, 9, 0, 1000, 1, 0, 8},
                   {23, 10, 9, 1, 1001, 1, 22, 0},
                   {24, 8, 9, 0, 1000, 1, 0, 12},
                   {25, 8, 9, 1, 1001, 2, 12, 0}});
  // The find gives item 1516 then sets flag 564; the hidden recipe plays a sound, teaches recipe
  // 25 and sets flag 563, so after either runs, the condition of the level-1 row above it holds.
  ExpectCommands(g, {{1, OpWarp, "0553 010 020 0 1", Last},
                     {4, OpPlaceKnown, "014", Add},
                     {5, OpMessage, Text(5), Last},
                     {7, OpMessage, Text(7), Last},
                     {8, OpItem, "1516 1 0", Add},
                     {9, OpSetFlag, "0564 1", Add},
                     {11, OpMessage, Text(11), Last},
                     {12, OpSound, "0806", Chain},
                     {13, OpLearnRecipe, "25", Add},
                     {14, OpSetFlag, "0563 1", Add},
                     {15, OpMessage, Text(15), Last}});
  // The changed world's three lines move the finds' commands on by one; a
  // flag value of 2 is not the changed world here.
  Enter(g, 554, {flags::kSecondWorld});
  ExpectEvents(g, {{22, 10, 9, 0, 1000, 1, 0, 9}, {24, 8, 9, 0, 1000, 1, 0, 13}});
  // Command 8 now ends the preceding script, pushing the item to 9.
  ExpectCommands(g,
                 {{8, OpMessage, Text(8), Last}, {9, OpItem, "1516 1 0", Add}, {16, OpMessage, Text(16), Last}});
  EnterWithValue(g, 554, flags::kSecondWorld, 2);
  EXPECT_EQ(g.field.EventTable.EventScript(22), 8);

  Enter(g, 555);
  ExpectEvents(g, {{1, 10, 18, 0, 1001, 2, 0, 1}, {2, 8, 11, 0, 4, 1002, 0, 2}, {3, 13, 13, 0, 4, 1001, 0, 5}});
  ExpectCommands(g, {{1, OpWarp, "0553 031 020 0 1", Last},
                     {3, OpPlaceKnown, "010", Add},
                     {4, OpMessage, Text(4), Last},
                     {6, OpMessage, Text(6), Last}});
}

TEST_F(CastleTest, TheThroneRoomsCourtAndTheKingAfterwards) {
  Enter(g, 556);
  // Condition 1 tests flag 48, which the audience sets at command 45, and condition 2 tests flag
  // 49, which it sets at 107 just before input is unlocked.
  ExpectConditions(g, {{1, CondFlagSet, "048"}, {2, CondFlagSet, "049"}});
  // At the king's cell (11,10) event 9 (the audience, from 13) lies under event 10 (condition 2,
  // lines from 109); at (3,11) events 11 to 13 have no script, level 1 on condition 1 and level 2
  // on condition 2.
  ExpectEvents(g, {{1, 10, 28, 0, 1001, 2, 0, 1},
                   {3, 12, 28, 0, 1001, 2, 0, 3},
                   {4, 16, 17, 0, 4, 1, 0, 4},
                   {5, 7, 10, 0, 4, 2, 0, 7},
                   {8, 13, 20, 0, 36, 3, 0, 8},
                   {7, 9, 20, 0, 36, 5, 0, 10},
                   {99, 10, 10, 0, 36, 1, 0, 11},
                   {99, 12, 10, 0, 36, 1, 0, 11},
                   {9, 11, 10, 0, 20, 2, 0, 13},
                   {10, 11, 10, 1, 20, 1, 2, 109},
                   {11, 3, 11, 0, 1001, 1909, 0, 0},
                   {12, 3, 11, 1, 40, 1909, 1, 0},
                   {13, 3, 11, 2, 1001, 1909, 2, 0}});
  ExpectCommands(g, {{1, OpWarp, "0553 019 007 0 1", Last},
                     {2, OpWarp, "0553 020 007 0 1", Last},
                     {3, OpWarp, "0553 021 007 0 1", Last},
                     {6, OpMessage, Text(6), Last},
                     {7, OpMessage, Text(7), Last},
                     {9, OpMessage, Text(9), Last},
                     {10, OpMessage, Text(10), Last},
                     {12, OpMessage, Text(12), Last},
                     {109, OpMessage, Text(109), Last}});
  // In the first world without flag 499 the king's later line is the single command 109.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(110), 0);

  // The changed world: one line fewer for the first courtier, one more for
  // the second, and the king's three lines whatever flag 499 holds.
  Enter(g, 556, {flags::kSecondWorld, 499});
  ExpectEvents(g, {{5, 7, 10, 0, 4, 2, 0, 6}, {8, 13, 20, 0, 36, 3, 0, 8}, {10, 11, 10, 1, 20, 1, 2, 109}});
  ExpectCommands(g, {{5, OpMessage, Text(5), Last},
                     {6, OpMessage, Text(6), Add},
                     {7, OpMessage, Text(7), Last},
                     {110, OpMessage, Text(110), Add},
                     {111, OpMessage, Text(111), Last}});
  // The builder found safe, in the first world: the king's two lines.
  Enter(g, 556, {499});
  // Flag 499 alone gives the king commands 109 and 110; with the changed world set as well, 110
  // runs on into 111.
  ExpectCommands(g, {{109, OpMessage, Text(109), Add}, {110, OpMessage, Text(110), Last}});

  // Before the audience the king plays it and walker 9 is invisible; while
  // the builder has come forward she shows; once the audience is over the
  // king speaks his later lines and walker 9 is gone again, although flag
  // 48 stays set until the scene at the town gate.
  Enter(g, 556);
  const struct {
    std::initializer_list<int> flags;
    int king, walker;
  } stages[] = {{{}, 9, 11}, {{48}, 9, 12}, {{48, 49}, 10, 13}};
  for (const auto& s : stages) {
    // Cleared each time so a stage sees only its own flags, not those left by the stage before or
    // by Enter.
    g.EventFlags.fill(0);
    for (const int f : s.flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    // With no flags both cells show level 0; flag 48 satisfies condition 1 and lifts the walker to
    // 12; adding 49 satisfies condition 2 at both cells, giving king 10 and walker 13.
    EXPECT_EQ(GetActiveEventAt(g, 11, 10), s.king);
    EXPECT_EQ(GetActiveEventAt(g, 3, 11), s.walker);
  }
}

TEST_F(CastleTest, TheAudience) {
  Enter(g, 556);
  // The audience runs from the lock at 13 to the unlock at 108; flag 48 at 45 brings up the
  // walker's level 1, and flag 49 at 107 puts event 10 on top at the king's cell for later visits.
  ExpectCommands(g, {{13, OpLockInput, "1", Add},
                     {14, OpPanView, "0000 0016 000 002", Add},
                     {16, OpLeaderOverride, "01", Add},
                     {20, OpLeaderOverride, "02", Add},
                     {23, OpFace, "00 1", Add},
                     {24, OpLeaderOverride, "01", Add},
                     {26, OpLeaderOverride, "02", Add},
                     {28, OpFace, "00 7", Add},
                     {29, OpLeaderOverride, "00", Add},
                     {34, OpLeaderOverride, "04", Add},
                     {35, OpFace, "00 1", Add},
                     {37, OpFace, "00 7", Add},
                     {40, OpHoldMusic, "0", Chain},
                     {41, OpWait, "00010", Add},
                     {42, OpHoldMusic, "1", Chain},
                     {43, OpMusic, "022", Chain},
                     {44, OpFace, "00 4", Chain},
                     {45, OpSetFlag, "0048 1", Add},
                     {46, OpPanView, "0096 0000 008 000", Add},
                     {47, OpWait, "00020", Add},
                     {48, OpPanView, "-096 0000 -02 000", Add},
                     {49, OpWalkerStep, "3 01 0 0 09 02 1", Add},
                     {55, OpWalkerStep, "3 01 0 0 09 02 1", Add},
                     {59, OpFace, "09 8", Chain},
                     {61, OpFace, "00 8", Chain},
                     {64, OpFace, "09 2", Chain},
                     {66, OpFace, "00 4", Chain},
                     {67, OpLeaderOverride, "03", Add},
                     {69, OpFace, "09 6", Chain},
                     {71, OpFace, "09 2", Chain},
                     {72, OpFace, "09 4", Chain},
                     {73, OpFace, "09 8", Chain},
                     {74, OpFace, "09 6", Chain},
                     {78, OpFace, "09 6", Chain},
                     {79, OpFace, "09 2", Chain},
                     {80, OpMessage, Text(80), Add},
                     {81, OpFace, "00 2", Chain},
                     {82, OpLeaderOverride, "04", Add},
                     {84, OpFace, "09 6", Chain},
                     {86, OpFace, "00 4", Chain},
                     {89, OpLeaderOverride, "00", Add},
                     {92, OpFace, "09 2", Chain},
                     {94, OpFace, "09 6", Chain},
                     {96, OpPanView, "0000 -016 000 -02", Add},
                     {97, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {106, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {107, OpSetFlag, "0049 1", Add},
                     {108, OpLockInput, "0", Last}});
  const std::string stranger = "？？？";
  const std::string builder = names::kShipBuilder;
  // Each *N line follows a leader override to that member, as 16 then 17 under *1 or 34 then 36
  // under *4; the builder speaks under the stranger label at 39, 57 and 70 and by name at 85 and
  // 93.
  ExpectSpeakers(g, {{17, "*1"},
                     {21, "*2"},
                     {25, "*1"},
                     {27, "*2"},
                     {36, "*4"},
                     {39, stranger},
                     {56, "*4"},
                     {57, stranger},
                     {70, stranger},
                     {68, "*3"},
                     {83, "*4"},
                     {85, builder},
                     {87, "*4"},
                     {93, builder}});

  // Member 4's line follows what the party heard at the mansion, as it
  // stood when the throne room was entered.
  const std::string surprised = Text(83);
  // Flag 2048 is the one the mansion's command 19 sets.
  Enter(g, 556, {2048});
  EXPECT_NE(Text(83), surprised);
  // rfind from position 0 only matches at the start, so this asserts the new line still opens with
  // member 4's label.
  EXPECT_EQ(Text(83).rfind("*4", 0), 0u);
  // The layout is unchanged, with event 10 still starting at 109, so flag 2048 changes only the
  // text.
  EXPECT_EQ(g.field.EventTable.EventScript(10), 109);
}

}  // namespace
}  // namespace qrzt
