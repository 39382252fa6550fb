// The ship graveyard: the cliff before and after the blast, the wrecks'
// exits in both worlds (chosen by the world flag, not by the id), their
// chests, the hand-written chest of four, the chest whose item follows the
// world, the extra save point and the ids without a block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Everything a block writes into the per-map tables, to compare two builds.
struct Built {
  // Each vector copies one table's raw entries and the defaulted operator== compares them member
  // by member, so two builds count as equal only if every grid cell, event, condition and command
  // entry and every text matches.
  std::vector<int16_t> grid, events, conditions, commands;
  std::vector<std::string> condition_texts, command_texts;
  bool operator==(const Built&) const = default;
};

// Each test gets its own Game, and every Go call rebuilds that one game's per-map tables in place,
// so a check reads whichever map was entered last.
class ShipGraveyardTest : public ::testing::Test {
 protected:
  // The Game sits on the heap and g at the next line is a reference to it; members initialize in
  // declaration order, so game_ has to stay declared before g or g would bind to a null pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Entering an id of the range, or a later version 900..906 that the
  // wrecks' range hands over to the graveyard's blocks.
  void Go(int16_t id, std::initializer_list<int> flags = {}) { Enter(g, id, flags); }

  // Copies the event grid, event table, condition table and script table, plus both text lists,
  // into a Built, so the snapshot survives a later Go that overwrites the live tables.
  Built Tables() const {
    const auto& f = g.field;
    const auto& e = g.events;
    return {{f.EventGrid.data.begin(), f.EventGrid.data.end()},
            {f.EventTable.data.begin(), f.EventTable.data.end()},
            {f.ConditionTable.data.begin(), f.ConditionTable.data.end()},
            {e.ScriptTable.data.begin(), e.ScriptTable.data.end()},
            {f.ConditionText.begin(), f.ConditionText.end()},
            {e.ScriptText.begin(), e.ScriptText.end()}};
  }

  // Reads script text entry i as a copy; the cast to size_t means i is expected to be a
  // non-negative index into the text list.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

// Builds map 563 with flag 49 and without it and requires identical tables, then checks the rows
// of that single build.
TEST_F(ShipGraveyardTest, TheBuriedCliffAndItsBlastScene) {
  // The companion's flag is a condition, not a build-time test: both sides build the same.
  Go(563, {49});
  // Taken before the second Go, because that call overwrites the tables this snapshot is compared
  // against.
  const Built with_companion = Tables();
  Go(563);
  EXPECT_TRUE(Tables() == with_companion);
  // Flag 49 shows up only as condition 1's text, which is why the two builds above can match.
  ExpectConditions(g, {{1, CondFlagSet, "049"}});
  // Rows read event, x, y, four further fields, then the first command, as the use of ExpectEvents
  // with WreckExit shows; events 2 and 3 share cell (16, 21) in the fourth field's slots 0 and 1,
  // and only event 3 starts a script, at command 2.
  ExpectEvents(g, {{1, 16, 22, 0, 1001, 2, 0, 1},
                   {41, 16, 19, 0, 1001, 1909, 0, 0},
                   {42, 16, 19, 1, 40, 1909, 1, 0},
                   {2, 16, 21, 0, 1001, 2, 0, 0},
                   {3, 16, 21, 1, 1001, 1, 1, 2}});
  // The scene's script is commands 2 to 39, and it ends on a warp whose text names 0564, the open
  // cliff that the next test enters.
  ExpectCommands(g, {{1, OpWarp, "0113 086 060 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpPanView, "0000 0048 000 016", Add},
                     {4, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {5, OpWait, "00020", Add},
                     {6, OpMessageBottom, Text(6), Add},
                     {7, OpPanView, "0048 0048 002 002", Add},
                     {10, OpWalkerStep, "4 01 0 0 09 02 1", Add},
                     {11, OpFace, "09 2", Chain},
                     {12, OpWait, "00024", Add},
                     {15, OpPanView, "-048 -032 -04 -04", Add},
                     {17, OpLeaderOverride, "04", Add},
                     {18, OpMessage, Text(18), Add},
                     {19, OpFace, "09 8", Chain},
                     {20, OpLeaderOverride, "00", Add},
                     {22, OpWait, "00012", Add},
                     {23, OpFace, "09 2", Chain},
                     {25, OpWalkerStep, "4 01 0 0 09 04 1", Add},
                     {28, OpWalkerStep, "2 01 0 0 09 04 1", Add},
                     {29, OpFace, "09 6", Chain},
                     {30, OpMessageBottom, Text(30), Add},
                     {31, OpWalkerStep, "1 01 0 0 09 04 1", Add},
                     {33, OpWalkerStep, "1 01 0 0 09 04 1", Add},
                     {34, OpFace, "09 8", Chain},
                     {35, OpFlash, "020", Add},
                     {36, OpSound, "0803", Add},
                     {37, OpShake, "020 020", Add},
                     {38, OpWait, "00010", Add},
                     {39, OpWarp, "0564 016 021 7 0", Last}});
  // Commands 13, 14, 21 and 24 are left out of the list above, so only their opcode is checked
  // here; 6 and 30 are checked a second time.
  for (const int i : {6, 13, 14, 21, 24, 30}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  // Command 40 being 0 shows the script stops after the Last warp at command 39.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(40), 0);
}

// The open cliff's cave exit is command 19; the same id 564 builds with a different warp target
// depending only on the world flag.
TEST_F(ShipGraveyardTest, TheOpenCliffCarriesTheSceneOnAndItsCaveFollowsTheWorld) {
  Go(564);
  ExpectConditions(g, {{1, CondFlagSet, "050"}});
  ExpectEvents(g, {{1, 16, 22, 0, 1001, 2, 0, 1},
                   {42, 14, 16, 0, 40, 1909, 0, 0},
                   {43, 14, 16, 1, 1001, 1909, 1, 0},
                   {3, 16, 21, 0, 1001, 2, 0, 2},
                   {5, 16, 21, 1, 1001, 2, 1, 0},
                   {10, 14, 12, 0, 1001, 2, 0, 19}});
  ExpectCommands(g, {{2, OpFace, "09 8", Chain},
                     {3, OpFace, "00 8", Chain},
                     {4, OpSound, "0807", Add},
                     {5, OpMessageBottom, Text(5), Add},
                     {6, OpWait, "00020", Add},
                     {7, OpFace, "09 2", Chain},
                     {8, OpMessageBottom, Text(8), Add},
                     {9, OpWalkerStep, "3 01 0 0 09 02 1", Add},
                     {10, OpWalkerStep, "3 01 0 0 09 02 1", Add},
                     {11, OpPanView, "0000 -064 000 -02", Add},
                     {12, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {15, OpWalkerStep, "1 01 0 0 09 02 1", Add},
                     {16, OpMessageBottom, Text(16), Add},
                     {17, OpSetFlag, "0050 1", Add},
                     {18, OpLockInput, "0", Last},
                     {19, OpWarp, "0565 012 016 0 1", Last}});
  // Only the target changes: 0565 becomes 0900, which is 565 + 335, the offset the wreck test
  // below applies to every id.
  Go(564, {flags::kSecondWorld});
  ExpectCommands(g, {{19, OpWarp, "0900 012 016 0 1", Last}});
}

// Every exit of the wrecks with its event, cell and first command; the
// second world's text is the same with the 900-series map.
struct WreckExit {
  // First-world id of the wreck; its later version is map + 335, so 565 maps to 900 and 571 to
  // 906.
  int16_t map;
  // Event number, its cell (x, y) and the index of its first command, which is also where the
  // expected warp sits.
  int e, x, y, first;
  // Warp text expected without the world flag; the next field is the text expected with it, and
  // the first row's two texts match.
  const char* first_world;
  const char* second_world;
};
// Map 571 has only event 2 listed, and its first command is 3 rather than 2.
constexpr WreckExit kExits[] = {
    {565, 1, 12, 17, 1, "0564 014 013 0 1", "0564 014 013 0 1"},
    {565, 2, 14, 7, 2, "0566 013 025 0 1", "0901 013 025 0 1"},
    {566, 1, 20, 8, 1, "0568 014 036 0 1", "0903 014 036 0 1"},
    {566, 2, 21, 20, 2, "0567 004 005 0 1", "0902 004 005 0 1"},
    {566, 3, 13, 26, 3, "0565 014 008 0 1", "0900 014 008 0 1"},
    {567, 1, 4, 4, 1, "0566 021 019 0 1", "0901 021 019 0 1"},
    {568, 1, 18, 24, 1, "0569 011 027 2 1", "0904 011 027 2 1"},
    {568, 2, 30, 27, 2, "0569 027 029 0 1", "0904 027 029 0 1"},
    {568, 3, 14, 37, 3, "0566 020 009 0 1", "0901 020 009 0 1"},
    {569, 1, 31, 9, 1, "0570 013 027 0 1", "0905 013 027 0 1"},
    {569, 2, 27, 28, 2, "0568 030 026 0 1", "0903 030 026 0 1"},
    {569, 3, 11, 26, 3, "0568 018 025 2 1", "0903 018 025 2 1"},
    {570, 1, 13, 5, 1, "0571 011 025 0 1", "0906 011 025 0 1"},
    {570, 2, 13, 28, 2, "0569 031 010 0 1", "0904 031 010 0 1"},
    {571, 2, 11, 26, 3, "0570 013 006 0 1", "0905 013 006 0 1"},
};

// Each exit is checked under both ids of its wreck and under both worlds, four builds per row.
TEST_F(ShipGraveyardTest, TheWrecksExitsFollowTheWorldFlagWhateverTheId) {
  for (const WreckExit& x : kExits) {
    SCOPED_TRACE(x.map);
    // x.map + 335 is computed as int and cast back to int16_t; for row 565 the loop enters 565 and
    // then 900.
    for (const int16_t id : {x.map, static_cast<int16_t>(x.map + 335)}) {
      SCOPED_TRACE(id);
      Go(id);
      // Checks only the exit's row and command; the other rows of the map are not compared here.
      ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
      ExpectCommands(g, {{x.first, OpWarp, x.first_world, Last}});
      // Same id again, now with the world flag, so any change in the warp text can come only from
      // the flag.
      Go(id, {flags::kSecondWorld});
      ExpectCommands(g, {{x.first, OpWarp, x.second_world, Last}});
    }
  }
  // A first-world id in the second world builds exactly its later version, and the other way round.
  for (int16_t id = 565; id <= 571; ++id) {
    SCOPED_TRACE(id);
    Go(id, {flags::kSecondWorld});
    // Snapshot before the next Go, because that call overwrites the tables.
    const Built first_id = Tables();
    Go(static_cast<int16_t>(id + 335), {flags::kSecondWorld});
    EXPECT_TRUE(Tables() == first_id);
    Go(static_cast<int16_t>(id + 335));
    // Second snapshot, taken for the reverse comparison that enters the first-world id.
    const Built later_id = Tables();
    Go(id);
    EXPECT_TRUE(Tables() == later_id);
  }
}

// One chest each on 565, 902 and 569, the four chests of 568, and the blocked cells of 566.
TEST_F(ShipGraveyardTest, TheChestsAndTheWalls) {
  Go(565);
  // Condition texts are compared as written, so " 726" with a leading space is not the same text
  // as "0726".
  ExpectConditions(g, {{1, CondFlagSet, " 726"}});
  // The chest uses two events on one cell: 20 in slot 0 runs command 3, and 21 in slot 1 has no
  // first command.
  ExpectEvents(g, {{20, 17, 14, 0, 1002, 1, 0, 3}, {21, 17, 14, 1, 1026, 1, 1, 0}});
  ExpectCommands(g, {{3, OpItem, "0008 1 0", Add}, {4, OpSetFlag, "0726 1", Add}, {6, OpMessage, Text(6), Last}});

  Go(566);
  // Event 89 is placed on two neighbouring cells and has no first command.
  ExpectEvents(g, {{89, 15, 15, 0, 1000, 0, 0, 0}, {89, 15, 14, 0, 1000, 0, 0, 0}});

  // 902 is 567 + 335; entered without the world flag it builds the same tables as 567, as the
  // wreck test above requires.
  Go(902);
  ExpectConditions(g, {{1, CondFlagSet, " 727"}});
  ExpectEvents(g, {{20, 11, 14, 0, 1002, 1, 0, 2}, {21, 11, 14, 1, 1026, 1, 1, 0}});
  ExpectCommands(g, {{2, OpItem, "0811 1 0", Add}, {5, OpMessage, Text(5), Last}});

  // Four chests need four flag conditions, 728 to 731; each chest's second event takes the next
  // value, 1 to 4, in the seventh field.
  Go(568);
  ExpectConditions(
      g, {{1, CondFlagSet, "0728"}, {2, CondFlagSet, " 729"}, {3, CondFlagSet, " 730"}, {4, CondFlagSet, " 731"}});
  ExpectEvents(g, {{4, 18, 29, 0, 1010, 2, 0, 4},
                   {5, 31, 24, 0, 1051, 2, 0, 0},
                   {5, 34, 24, 0, 1051, 2, 0, 0},
                   {20, 5, 34, 0, 1002, 1, 0, 5},
                   {21, 5, 34, 1, 1026, 1, 1, 0},
                   {22, 3, 22, 0, 1002, 1, 0, 12},
                   {23, 3, 22, 1, 1026, 1, 2, 0},
                   {24, 26, 29, 0, 1002, 1, 0, 16},
                   {25, 26, 29, 1, 1026, 1, 3, 0},
                   {26, 36, 26, 0, 1002, 1, 0, 20},
                   {27, 36, 26, 1, 1026, 1, 4, 0}});
  // Event 5 has only two listed rows but covers four cells in all.
  EXPECT_EQ(CellsOf(g, 5), 4);
  EXPECT_EQ(g.field.EventTable.EventPassage(4), 2);
  EXPECT_EQ(g.field.EventTable.EventPassage(5), 2);
  // Commands 5 and 8 both give item 0010, and command 9 sets flag 0728, the flag behind condition
  // 1.
  ExpectCommands(g, {{4, OpSound, "0134", Last},
                     {5, OpItem, "0010 1 0", Add},
                     {8, OpItem, "0010 1 0", Add},
                     {9, OpSetFlag, "0728 1", Add},
                     {10, OpSound, "0806", Add},
                     {11, OpMessage, Text(11), Last},
                     {12, OpItem, "0008 1 0", Add},
                     {16, OpItem, "0803 1 0", Add},
                     {20, OpItem, "0002 1 0", Add},
                     {23, OpMessage, Text(23), Last}});

  // One flag for the chest of both worlds; its item follows the world.
  Go(569);
  // One flag condition, " 732", serves the chest in both worlds.
  ExpectConditions(g, {{1, CondFlagSet, " 732"}});
  ExpectEvents(g, {{20, 30, 19, 0, 1002, 1, 0, 4},
                   {21, 30, 19, 1, 1026, 1, 1, 0},
                   {89, 20, 14, 1, 1000, 0, 0, 0},
                   {89, 22, 13, 1, 1000, 0, 0, 0},
                   {89, 33, 20, 1, 1000, 0, 0, 0}});
  // Event 89 covers 19 cells, and only three of them are listed above.
  EXPECT_EQ(CellsOf(g, 89), 19);
  // The cell (20, 14) holds event 89 at 1 in the row's fourth field and must be empty at 0.
  ExpectEmpty(g, {{20, 14, 0}});
  ExpectCommands(g, {{4, OpItem, "0022 1 0", Add}, {5, OpSetFlag, "0732 1", Add}});
  // Rebuilding with the world flag changes command 4's item from 0022 to 0711, while command 5 and
  // condition 1 stay the same.
  Go(569, {flags::kSecondWorld});
  ExpectCommands(g, {{4, OpItem, "0711 1 0", Add}, {5, OpSetFlag, "0732 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, " 732"}});
}

// In the first world event 3 has no cells and command 4 is empty; the second world's version 906
// adds both and moves the exit warp to 0907.
TEST_F(ShipGraveyardTest, TheLastWreckCaptionsTheRestingPlaceAndSavesOnlyInTheSecondWorld) {
  Go(571);
  ExpectEvents(g, {{1, 13, 10, 0, 1001, 2, 0, 1},
                   {1, 15, 10, 0, 1001, 2, 0, 1},
                   {89, 15, 22, 1, 1000, 0, 0, 0},
                   {89, 9, 23, 1, 1000, 0, 0, 0}});
  // Event 1 covers three cells, one more than the two listed.
  EXPECT_EQ(CellsOf(g, 1), 3);
  EXPECT_EQ(CellsOf(g, 3), 0);
  EXPECT_FALSE(Text(1).empty());
  // The caption text is read from the table itself, so only its presence and its opcode are
  // checked, not its wording.
  ExpectCommands(g, {{1, OpCaption, Text(1), Add}, {2, OpWarp, "0572 013 026 0 1", Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(4), 0);

  // 906 is 571 + 335, entered here with the world flag.
  Go(906, {flags::kSecondWorld});
  ExpectEvents(g, {{3, 19, 18, 0, 1010, 2, 0, 4}});
  EXPECT_EQ(g.field.EventTable.EventPassage(3), 2);
  // The save point's script is the single sound at command 4, marked Last.
  ExpectCommands(g, {{2, OpWarp, "0907 013 026 0 1", Last}, {4, OpSound, "0134", Last}});
}

// 908 and 909 follow 906 and 907, and building them must leave event 1 without cells and command 1
// empty.
TEST_F(ShipGraveyardTest, IdsWithoutABlockBuildNothing) {
  for (const int16_t id : {908, 909}) {
    SCOPED_TRACE(id);
    // Calls Enter directly with no flags, which is what Go(id) does.
    Enter(g, id);
    EXPECT_EQ(CellsOf(g, 1), 0);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  }
}

}  // namespace
}  // namespace qrzt
