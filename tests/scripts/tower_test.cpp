// The ancient tower's ground floor in its three versions (sealed, opened,
// drained with the bard), the basement range's hand-over of the drained
// floor, and the floors above with their stairs and chests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// This fixture does not derive from MapTest. It owns a Game on the heap, binds g to it, and enters
// maps through the free Enter helper.
class TowerTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // The three chests of the ground floor from command c on.
  void ExpectGroundFloorChests(int c) {
    SCOPED_TRACE("chests from command " + std::to_string(c));
    // Each chest takes four command rows (item, flag, sound, message), so the second chest starts
    // at c + 4 and the third at c + 8. With c = 9, the chests start at rows 9, 13 and 17, and row
    // 21 must be empty.
    ExpectEvents(g, {{5, 13, 17, 0, 1002, 1, 0, c},
                     {6, 13, 17, 1, 1026, 1, 1, 0},
                     {7, 13, 18, 0, 1002, 1, 0, c + 4},
                     {8, 13, 18, 1, 1026, 1, 2, 0},
                     {9, 13, 19, 0, 1002, 1, 0, c + 8},
                     {10, 13, 19, 1, 1026, 1, 3, 0}});
    // Only some rows of the second and third chests are checked: the second chest's item and the
    // third chest's flag and message.
    ExpectCommands(g, {{c, OpItem, "0012 1 0", Add},
                       {c + 1, OpSetFlag, "0735 1", Add},
                       {c + 2, OpSound, "0806", Add},
                       {c + 3, OpMessage, g.events.ScriptText[static_cast<size_t>(c + 3)], Last},
                       {c + 4, OpItem, "0175 1 0", Add},
                       {c + 9, OpSetFlag, "0737 1", Add},
                       {c + 11, OpMessage, g.events.ScriptText[static_cast<size_t>(c + 11)], Last}});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(c + 12), 0);
    // These condition arguments carry a leading space before the flag, unlike the other maps'
    // arguments.
    ExpectConditions(g, {{1, CondFlagSet, " 735"}, {2, CondFlagSet, " 736"}, {3, CondFlagSet, " 737"}});
  }

  // The exits every version shares.
  void ExpectGroundFloorExits() {
    // The exits are strips from x 17 to 19 on row 25 and from x 8 to 10 on row 16.
    ExpectEvents(g, {{1, 17, 25, 0, 1001, 2, 0, 1},
                     {1, 19, 25, 0, 1001, 2, 0, 1},
                     {2, 8, 16, 0, 1001, 2, 0, 2},
                     {2, 10, 16, 0, 1001, 2, 0, 2}});
    ExpectCommands(g, {{1, OpWarp, "0108 010 080 1 1", Last}, {2, OpWarp, "0593 019 027 0 1", Last}});
  }

  void ExpectOpenedDoorAndStairs() {
    // The opened door is a strip from x 17 to 19 on row 14, where the sealed floor has a single
    // tile at 18,14. The stairs at 11,22 set music, show the basement caption and warp to 871.
    ExpectEvents(g, {{3, 17, 14, 0, 1001, 2, 0, 3}, {3, 19, 14, 0, 1001, 2, 0, 3}, {4, 11, 22, 0, 1001, 2, 0, 4}});
    ExpectCommands(g, {{3, OpWarp, "0592 020 027 0 1", Last},
                       {4, OpMusic, "002", Chain},
                       {5, OpCaption, names::kTowerBasement, Add},
                       {6, OpWarp, "0871 006 028 7 1", Last}});
  }
};

// Rows a block never writes, left over from an earlier map.
void PlantStaleRows(Game& g) {
  // Cell 99,99, event 480, condition 990, script row 990 and shop 2 are rows no tower script
  // writes, so any of them that survives shows which tables a script left alone.
  g.field.EventGrid(99, 99, 0) = 480;
  g.field.EventTable.EventSprite(480) = 12;
  g.field.ConditionTable.ConditionKind(990) = CondFlagSet;
  g.events.ScriptTable.ScriptCode(990) = OpMessage;
  g.events.ScriptText[990] = "a";
  g.events.ShopTable.ShopKind(2) = 3;
}

TEST_F(TowerTest, TheRangeErasesTheTablesAgainButNotTheShopsAndSoDoesTheDrainedFloorHandedOver) {
  for (const int16_t id : {595, 870}) {
    SCOPED_TRACE(id);
    // RunAreaScript is called directly rather than through Enter, with the current map id set to
    // the same id.
    g.play.CurrentMapId = id;
    PlantStaleRows(g);
    RunAreaScript(g, id);
    EXPECT_EQ(g.field.EventGrid(99, 99, 0), 0);
    EXPECT_EQ(g.field.EventTable.EventSprite(480), 0);
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(990), 0);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(990), 0);
    EXPECT_EQ(g.events.ScriptText[990], "");
    // Shop 2 keeps kind 3, so the erase that clears the event, condition and script tables leaves
    // the shop table untouched.
    EXPECT_EQ(g.events.ShopTable.ShopKind(2), 3);
  }
  // The basement range hands over only the drained floor: its other maps
  // are not erased a second time.
  PlantStaleRows(g);
  // The stale rows are planted afresh, and running the basement's area script for 871 leaves event
  // 480's sprite at 12.
  RunAreaScript(g, 871);
  EXPECT_EQ(g.field.EventTable.EventSprite(480), 12);
}

TEST_F(TowerTest, TheSealedFloor) {
  // The sealed version is map 590, entered with no flags.
  Enter(g, 590);
  ExpectGroundFloorExits();
  // The door here is one tile with passage 0. Its run plays a sound, shakes the screen, sets flag
  // 65 and warps to 591, the opened version.
  ExpectEvents(g, {{3, 18, 14, 0, 1000, 1, 0, 3}});
  EXPECT_EQ(g.field.EventTable.EventPassage(3), 0);
  ExpectCommands(g, {{3, OpSound, "0803", Add},
                     {4, OpShake, "035 035", Add},
                     {5, OpWait, "00020", Add},
                     {6, OpSound, "0807", Add},
                     {7, OpSetFlag, "0065 1", Add},
                     {8, OpWarp, "0591 018 015 0 0", Last}});
  // The door strip's ends, the stairs tile and the bard's tile 17,20 must all be empty.
  ExpectEmpty(g, {{17, 14, 0}, {19, 14, 0}, {11, 22, 0}, {17, 20, 0}});
  // The door's run takes rows 3 to 8, so the chests start at row 9.
  ExpectGroundFloorChests(9);
}

TEST_F(TowerTest, TheOpenedFloorInBothWorlds) {
  // The first world's version does not look at flag 218; the floor is the same.
  for (const bool second : {false, true}) {
    // Map 591 is entered once without and once with the second-world flag, and must build the same
    // floor both times.
    SCOPED_TRACE(second ? "second world" : "first world");
    if (second) {
      Enter(g, 591, {flags::kSecondWorld});
    } else {
      Enter(g, 591);
    }
    ExpectGroundFloorExits();
    ExpectOpenedDoorAndStairs();
    ExpectEmpty(g, {{17, 20, 0}});
    // The stairs run ends at row 6, so the chests start at row 7.
    ExpectGroundFloorChests(7);
  }
}

TEST_F(TowerTest, TheDrainedFloorAndItsBard) {
  Enter(g, 870, {flags::kSecondWorld});
  ExpectGroundFloorExits();
  ExpectOpenedDoorAndStairs();
  // Tile 17,20 has three layers. Event 50 runs from row 7, event 51 waits on condition 20 (flag
  // 2050) and runs row 21, and event 52 waits on condition 21 (flag 497).
  ExpectEvents(g, {{50, 17, 20, 0, 81, 1, 0, 7}, {51, 17, 20, 1, 81, 1, 20, 21}, {52, 17, 20, 2, 1001, 2, 21, 0}});
  ExpectConditions(g, {{20, CondFlagSet, "2050"}, {21, CondFlagSet, "497"}});
  // The lambda reads the script text at call time, so after the second Enter it returns the
  // rebuilt rows.
  const auto text = [&](int i) { return g.events.ScriptText[static_cast<size_t>(i)]; };
  // The first meeting sets flag 2050, which brings up event 51 with its single message. It also
  // sets 2005, which changes row 8's text on the next build.
  ExpectCommands(g, {{7, OpLockInput, "1", Add},
                     {8, OpMessage, text(8), Add},
                     {9, OpSetFlag, "2050 1", Add},
                     {10, OpSetFlag, "2005 1", Add},
                     {11, OpMessage, text(11), Add},
                     {14, OpMessage, text(14), Add},
                     {15, OpPanView, "0048 0000 001 000", Add},
                     {16, OpWait, "00048", Add},
                     {17, OpMessage, text(17), Add},
                     {18, OpPanView, "-048 0000 -01 000", Add},
                     {19, OpWait, "00048", Add},
                     {20, OpLockInput, "0", Last},
                     {21, OpMessage, text(21), Last}});
  // A stranger introduces himself without his name; old friends hear it.
  EXPECT_EQ(text(8).find(names::kBard), std::string::npos) << text(8);
  // The bard's run ends in row 21, so the chests start at row 22.
  ExpectGroundFloorChests(22);

  // With flag 2005 set at entry, row 8 now names the bard, while the chests still start at row 22.
  Enter(g, 870, {flags::kSecondWorld, 2005});
  EXPECT_NE(text(8).find(names::kBard), std::string::npos) << text(8);
  ExpectGroundFloorChests(22);
}

TEST_F(TowerTest, TheFirstFloorAndTheSideRoomLeadDownToTheCurrentWorld) {
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "second world" : "first world");
    // Both the way down from 592 and the one from 593 lead to 870 in the second world and to 591
    // in the first, for example "0870 018 015 0 1".
    const std::string ground = second ? "0870" : "0591";
    if (second) {
      Enter(g, 592, {flags::kSecondWorld});
    } else {
      Enter(g, 592);
    }
    ExpectEvents(g, {{1, 19, 28, 0, 1001, 2, 0, 1},
                     {1, 21, 28, 0, 1001, 2, 0, 1},
                     {2, 4, 2, 0, 1001, 2, 0, 2},
                     {3, 23, 2, 0, 1001, 2, 0, 3},
                     {4, 7, 27, 0, 1001, 2, 0, 4}});
    ExpectCommands(g, {{1, OpWarp, ground + " 018 015 0 1", Last},
                       {2, OpWarp, "0595 015 007 0 1", Last},
                       {3, OpWarp, "0594 010 010 0 1", Last},
                       {4, OpWarp, "0593 019 005 0 1", Last}});

    if (second) {
      Enter(g, 593, {flags::kSecondWorld});
    } else {
      Enter(g, 593);
    }
    ExpectEvents(g, {{1, 19, 4, 0, 1001, 2, 0, 1},
                     {2, 18, 28, 0, 1001, 2, 0, 2},
                     {2, 20, 28, 0, 1001, 2, 0, 2},
                     {3, 6, 17, 0, 1051, 2, 0, 0},
                     {3, 8, 17, 0, 1051, 2, 0, 0},
                     {4, 2, 16, 0, 1002, 1, 0, 3},
                     {5, 2, 16, 1, 1026, 1, 1, 0}});
    // Event 3 on 593 is a strip with look 1051 and passage 2 but no script row.
    EXPECT_EQ(g.field.EventTable.EventPassage(3), 2);
    ExpectCommands(g, {{1, OpWarp, "0592 007 026 0 1", Last},
                       {2, OpWarp, ground + " 009 017 0 1", Last},
                       {3, OpItem, "0022 1 0", Add},
                       {4, OpSetFlag, "0738 1", Add},
                       {6, OpMessage, g.events.ScriptText[6], Last}});
    ExpectConditions(g, {{1, CondFlagSet, " 738"}});
  }
}

TEST_F(TowerTest, TheTreasureRoomAndTheStairRooms) {
  Enter(g, 594);
  ExpectEvents(g, {{1, 10, 11, 0, 1001, 2, 0, 1},
                   {4, 16, 10, 0, 1002, 1, 0, 2},
                   {5, 16, 10, 1, 1026, 1, 1, 0},
                   {6, 20, 10, 0, 1002, 1, 0, 6},
                   {7, 20, 10, 1, 1026, 1, 2, 0},
                   {8, 10, 27, 0, 1002, 1, 0, 10},
                   {9, 10, 27, 1, 1026, 1, 3, 0}});
  // A sum of zero means neither event 2 nor event 3 places any cell on 594.
  EXPECT_EQ(CellsOf(g, 2) + CellsOf(g, 3), 0);
  // The chests' item rows are four apart at 2, 6 and 10. Only the last chest's flag row, 11
  // setting flag 741, is checked.
  ExpectCommands(g, {{1, OpWarp, "0592 023 003 0 1", Last},
                     {2, OpItem, "1118 1 0", Add},
                     {6, OpItem, "0041 1 0", Add},
                     {10, OpItem, "0104 1 0", Add},
                     {11, OpSetFlag, "0741 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, " 739"}, {2, CondFlagSet, " 740"}, {3, CondFlagSet, " 741"}});

  Enter(g, 595);
  ExpectEvents(g, {{1, 15, 8, 0, 1001, 2, 0, 1}, {2, 15, 14, 0, 1001, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "0592 004 003 0 1", Last}, {2, OpWarp, "0596 009 015 0 1", Last}});

  Enter(g, 596);
  ExpectEvents(g, {{1, 9, 4, 0, 1001, 2, 0, 1}, {2, 9, 16, 0, 1001, 2, 0, 2}, {3, 9, 11, 0, 1010, 2, 0, 3}});
  // Event 3 has look 1010 and passage 2, and only plays sound 0134, like event 11 on 875.
  EXPECT_EQ(g.field.EventTable.EventPassage(3), 2);
  ExpectCommands(
      g,
      {{1, OpWarp, "0597 010 020 0 1", Last}, {2, OpWarp, "0595 015 015 0 1", Last}, {3, OpSound, "0134", Last}});
}

TEST_F(TowerTest, TheTopFloorsStairsLeadToTheEmptyChamberOnceTheShardIsWon) {
  Enter(g, 597);
  // The stairs at 34,33 have two layers. Event 2 warps to 598, while event 12 waits on condition 1
  // (flag 078) and warps to 600. Both follow the warp with music 184 in the next row.
  ExpectEvents(g, {{1, 10, 21, 0, 1001, 2, 0, 1},
                   {2, 34, 33, 0, 1001, 2, 0, 2},
                   {12, 34, 33, 1, 1001, 2, 1, 4},
                   {3, 37, 6, 0, 1002, 1, 0, 6},
                   {4, 37, 6, 1, 1026, 1, 3, 0},
                   {5, 37, 29, 0, 1002, 1, 0, 10},
                   {6, 37, 29, 1, 1026, 1, 2, 0}});
  // The chest at 37,6 waits on condition 3 (flag 742) and the one at 37,29 on condition 2 (flag
  // 743), so the flags do not follow the chests' order.
  ExpectConditions(g, {{1, CondFlagSet, "078"}, {2, CondFlagSet, " 743"}, {3, CondFlagSet, " 742"}});
  ExpectCommands(g, {{1, OpWarp, "0596 009 005 0 1", Last},
                     {2, OpWarp, "0598 021 029 0 1", Add},
                     {3, OpMusic, "184", Last},
                     {4, OpWarp, "0600 021 029 0 1", Add},
                     {5, OpMusic, "184", Last},
                     {6, OpItem, "0008 1 0", Add},
                     {10, OpItem, "0424 1 0", Add},
                     {13, OpMessage, g.events.ScriptText[13], Last}});
}

}  // namespace
}  // namespace qrzt
