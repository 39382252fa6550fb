// The panel-door dungeon: every map's exits, the five doors (shut while a
// panel is unlit, the crossing once all are lit, open for good once the
// door's flag is set), the nine chests and the save point; the door of map
// 1488 lands the party beside the last room's way back, not on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class PanelDungeonTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Door of the map on (x, y) and (x, y + 1): the crossing event e with its
  // two commands from c, event 53's warp at d.
  void ExpectDoor(int x, int y, int e, int c, int d, const std::string& flag, const std::string& warp) {
    SCOPED_TRACE("door " + flag);
    ExpectEvents(g, {{e, x, y + 1, 0, 1001, 2, 0, c},
                     {50, x, y, 1, 1354, 1, 1, 0},
                     {51, x, y + 1, 1, 1379, 1, 1, 0},
                     {52, x, y, 2, 1001, 2, 2, 0},
                     {53, x, y + 1, 2, 1001, 2, 2, d}});
    ExpectCommands(g, {{c, OpSetFlag, flag + " 1", Add}, {c + 1, OpWarp, warp, Last}, {d, OpWarp, warp, Last}});
    ExpectConditions(g, {{1, CondChip105Present, "0"}, {2, CondFlagSet, flag}});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(d + 1), 0);
  }
  // The top event of (x, y) with some tile showing chip 105 or none, and
  // with the door's flag set or not.
  int16_t ActiveOn(int x, int y, bool panel_left, int flag, bool flag_set) {
    g.field.MapTiles.Fill(0);
    if (panel_left) g.field.MapTiles(40, 40) = 105;
    g.EventFlags[static_cast<size_t>(flag)] = flag_set ? 1 : 0;
    return GetActiveEventAt(g, x, y);
  }
};

TEST_F(PanelDungeonTest, TheDoorsOfTheFiveMaps) {
  Enter(g, 1482);
  ExpectEvents(g, {{1, 22, 31, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpWarp, "1439 010 005 0 1", Last}});
  ExpectDoor(22, 3, 2, 2, 4, "2077", "1483 017 018 0 1");
  Enter(g, 1483);
  ExpectDoor(14, 40, 2, 2, 20, "2078", "1484 005 036 0 1");
  Enter(g, 1485);
  ExpectDoor(24, 8, 3, 3, 6, "2079", "1486 018 020 0 1");
  Enter(g, 1487);
  ExpectDoor(22, 3, 2, 2, 5, "2080", "1490 010 005 0 1");
  Enter(g, 1488);
  ExpectDoor(8, 6, 2, 2, 4, "2081", "1489 009 015 0 1");
}

TEST_F(PanelDungeonTest, ADoorIsShutWhileAPanelIsUnlitAndOpenForGoodOnceCrossed) {
  Enter(g, 1482);
  // Shut: the door's two object tiles.
  EXPECT_EQ(ActiveOn(22, 3, true, 2077, false), 50);
  EXPECT_EQ(ActiveOn(22, 4, true, 2077, false), 51);
  // Every panel lit: nothing on the top tile, the crossing below.
  EXPECT_EQ(ActiveOn(22, 3, false, 2077, false), 0);
  EXPECT_EQ(ActiveOn(22, 4, false, 2077, false), 2);
  // Crossed once: open whatever the panels show.
  EXPECT_EQ(ActiveOn(22, 3, true, 2077, true), 52);
  EXPECT_EQ(ActiveOn(22, 4, true, 2077, true), 53);
}

TEST_F(PanelDungeonTest, TheExitsChestsAndSavePoint) {
  struct Row {
    int16_t map;
    int e, x, y;
    const char* warp;
  };
  constexpr Row kExits[] = {
      {1483, 1, 17, 19, "1482 022 005 0 1"}, {1484, 1, 5, 37, "1483 014 042 0 1"},
      {1484, 2, 33, 4, "1485 024 031 0 1"},  {1485, 1, 24, 32, "1484 033 005 0 1"},
      {1485, 2, 13, 6, "1486 007 022 0 1"},  {1485, 4, 35, 7, "1486 029 022 0 1"},
      {1486, 1, 7, 23, "1485 033 013 0 1"},  {1486, 2, 18, 21, "1485 024 010 0 1"},
      {1486, 3, 29, 23, "1485 035 008 0 1"}, {1486, 4, 18, 4, "1487 022 027 0 1"},
      {1487, 1, 22, 28, "1486 018 005 0 1"}, {1487, 3, 4, 9, "1488 008 016 0 1"},
      {1488, 1, 8, 17, "1487 004 010 0 1"},  {1489, 1, 9, 16, "1488 008 008 0 1"},
      {1490, 1, 10, 16, "1487 022 005 0 1"},
  };
  for (const Row& r : kExits) {
    SCOPED_TRACE(r.map);
    Enter(g, r.map);
    const int c = r.map == 1485 && r.e == 4 ? 5 : r.map == 1487 && r.e == 3 ? 4 : r.e;
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1001, 2, 0, c}});
    ExpectCommands(g, {{c, OpWarp, r.warp, Last}});
  }
  struct Chest {
    int16_t map;
    int e, x, y, first;
    const char* item;
    const char* flag;
  };
  constexpr Chest kChests[] = {
      {1483, 20, 3, 21, 4, "0007", "1037"},   {1483, 22, 3, 23, 8, "0837", "1045"},
      {1483, 24, 40, 13, 12, "0008", "1043"}, {1483, 26, 42, 13, 16, "1541", "1044"},
      {1486, 20, 14, 12, 5, "1297", "1038"},  {1486, 22, 22, 12, 9, "1253", "1039"},
      {1486, 24, 14, 13, 13, "0002", "1041"}, {1486, 26, 22, 13, 17, "0005", "1042"},
      {1489, 20, 9, 6, 2, "0440", "1040"},
  };
  for (const Chest& c : kChests) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    Enter(g, c.map);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.e, 0}});
    ExpectCommands(g, {{c.first, OpItem, std::string(c.item) + " 1 0", Add},
                       {c.first + 1, OpSetFlag, std::string(c.flag) + " 1", Add}});
    ExpectConditions(g, {{c.e, CondFlagSet, c.flag}});
  }
  Enter(g, 1486);
  ExpectEvents(g, {{47, 18, 13, 0, 1010, 2, 0, 21}});
  EXPECT_EQ(g.field.EventTable.EventPassage(47), 2);
  ExpectCommands(g, {{21, OpSound, "0134", Last}});
}

TEST_F(PanelDungeonTest, TheIdsOutsideTheDungeonRegisterNothing) {
  for (const int16_t id : {1480, 1481, 1491, 1499, 2000}) {
    Enter(g, id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
