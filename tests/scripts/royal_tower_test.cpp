// The tower of the royal line: the hall, the floors' ways and side rooms,
// the chests, and the king's scene on the top floor with its covers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class RoyalTowerTest : public MapTest {};

// Each row gives a map, the exit event e on cell (x, y) and the command its script starts at. The
// exit must sit on layer 0 with look 1001, trigger 2 and no condition, and its one command is a
// warp that ends the script. Rows that share a map and e, such as 852's event 4 at x 57 and 59,
// check one event on two cells.
TEST_F(RoyalTowerTest, TheWaysOfTheHallFloorsAndSideRooms) {
  struct Exit {
    int16_t map;
    int e, x, y, first;
    std::string warp;
  };
  const Exit exits[] = {
      {850, 1, 8, 24, 1, "0118 056 039 0 1"},  {850, 2, 16, 21, 2, "0852 058 058 0 1"},
      {852, 1, 30, 12, 1, "0853 055 056 0 0"}, {852, 2, 34, 57, 2, "0852 059 013 0 0"},
      {852, 3, 59, 12, 3, "0852 034 056 0 0"}, {852, 4, 57, 57, 4, "0850 016 020 0 1"},
      {852, 4, 59, 57, 4, "0850 016 020 0 1"}, {853, 4, 55, 57, 4, "0852 030 013 0 0"},
      {853, 5, 55, 13, 5, "0860 009 015 0 1"}, {853, 5, 57, 13, 5, "0860 009 015 0 1"},
      {854, 1, 30, 12, 1, "0855 055 056 0 0"}, {855, 5, 56, 13, 5, "0861 009 015 0 1"},
      {856, 3, 59, 12, 3, "0856 034 056 0 0"}, {856, 5, 32, 13, 5, "0862 009 015 0 1"},
      {857, 4, 55, 57, 4, "0856 030 013 0 0"}, {857, 5, 56, 13, 5, "0862 009 015 0 1"},
      {858, 1, 30, 12, 1, "0859 055 056 0 0"}, {858, 5, 33, 43, 5, "0863 009 015 0 1"},
      {859, 1, 34, 57, 1, "0859 059 013 0 0"}, {859, 3, 59, 12, 2, "0859 034 056 0 0"},
      {859, 4, 55, 57, 3, "0858 030 013 0 0"}, {860, 1, 9, 16, 1, "0853 056 014 0 1"},
      {861, 1, 9, 16, 1, "0855 056 014 0 1"},  {862, 1, 9, 16, 1, "0857 056 014 0 1"},
      {863, 1, 9, 16, 1, "0858 033 044 0 1"},
  };
  for (const Exit& x : exits) {
    SCOPED_TRACE(std::to_string(x.map));
    EnterMap(x.map);
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
    ExpectCommands(g, {{x.first, OpWarp, x.warp, Last}});
  }
  // Map 863 also has event 11 at (9, 6), whose only command plays sound 0134: the same look and
  // sound the writer's SavePoint form uses.
  EnterMap(863);
  ExpectEvents(g, {{11, 9, 6, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
  EnterMap(859);
  EXPECT_EQ(CellsOf(g, 2), 0);  // the top floor has no way up
  // Ids 851, 864 and 869 build nothing: no cell holds event 1, and command 1 is empty.
  for (const int16_t id : {851, 864, 869}) {
    EnterMap(id);
    EXPECT_EQ(CellsOf(g, 1), 0);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  }
}

// Each chest is two events on one cell. e on layer 0 (look 1002, trigger 1) runs the script from
// first. e + 1 on layer 1 (look 1026) has no script and waits on condition c, which tests the
// chest's flag.
TEST_F(RoyalTowerTest, TheChestsGiveOnce) {
  struct Chest {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  const Chest chests[] = {
      {850, 31, 2, 18, 7, 984, 3, 1},  {852, 31, 36, 29, 1, 985, 5, 1}, {854, 31, 28, 29, 1, 986, 5, 1},
      {854, 33, 36, 44, 8, 987, 9, 2}, {856, 31, 28, 29, 3, 988, 6, 1}, {859, 31, 36, 29, 6, 989, 4, 1},
      {860, 31, 9, 6, 212, 991, 2, 1}, {861, 31, 9, 6, 226, 992, 2, 1}, {862, 31, 9, 6, 429, 993, 2, 1}};
  for (const Chest& c : chests) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    EnterMap(c.map);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    const std::string item = std::to_string(c.item);
    // The item is zero-padded to four digits, so item 7 gives "0007 1 0" and 212 gives "0212 1 0".
    // Every flag here has three digits, so one leading "0" pads it: 984 gives "0984 1".
    ExpectCommands(g, {{c.first, OpItem, std::string(4 - item.size(), '0') + item + " 1 0", Add},
                       {c.first + 1, OpSetFlag, "0" + std::to_string(c.flag) + " 1", Add},
                       {c.first + 3, OpMessage, Text(c.first + 3), Last}});
    ExpectConditions(g, {{c.c, CondFlagSet, std::to_string(c.flag)}});
    // With the flag set, the layer-1 cover e + 1 becomes the cell's active event, so an opened
    // chest's script no longer runs.
    EXPECT_EQ(ActiveWith(g, c.x, c.y, {c.flag}), c.e + 1);
  }
}

TEST_F(RoyalTowerTest, TheKingsSceneAndWhatStaysAfterIt) {
  EnterMap(859);
  // Event 41 is the king at (32, 10) with walker trigger 1901. Events 42 and 44 are layer-1 covers
  // on his cell and on (34, 14), both under condition 3. Event 43 at (34, 14) starts the scene at
  // command 9.
  ExpectEvents(g, {{5, 55, 56, 0, 1001, 2, 0, 8},
                   {41, 32, 10, 0, 20, 1901, 0, 0},
                   {42, 32, 10, 1, 1001, 3, 3, 0},
                   {44, 34, 14, 1, 1001, 3, 3, 0},
                   {43, 34, 14, 0, 1001, 2, 0, 9}});
  ExpectConditions(g, {{3, CondFlagSet, "307"}});
  // Commands 46 and 68 clear and then set flag 307, the flag that condition 3 tests, each followed
  // by a short wait. The battle is at 29, and item 966 and flag 2012 come at 73–74, before input
  // unlocks at 84.
  ExpectCommands(g, {{8, OpFace, "01 7", Last},
                     {9, OpLockInput, "1", Add},
                     {10, OpPanView, "-000 0048 -00 001", Add},
                     {11, OpWait, "00032", Add},
                     {12, OpLeaderOverride, "01", Add},
                     {15, OpWait, "00032", Add},
                     {16, OpPanView, "-000 -016 -00 -01", Add},
                     {17, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {18, OpWalkerStep, "3 01 0 0 01 01 1", Add},
                     {19, OpWalkerStep, "3 01 0 0 01 01 1", Add},
                     {20, OpPanView, "-000 -016 -00 -01", Add},
                     {22, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {29, OpBattle, "00202", Add},
                     {30, OpMusic, "144", Chain},
                     {32, OpLeaderOverride, "02", Add},
                     {46, OpSetFlag, "0307 0", Add},
                     {47, OpWait, "00003", Add},
                     {68, OpSetFlag, "0307 1", Add},
                     {69, OpWait, "00003", Add},
                     {70, OpLeaderOverride, "01", Add},
                     {72, OpLeaderOverride, "00", Add},
                     {73, OpItem, "0966 1 0", Add},
                     {74, OpSetFlag, "2012 1", Add},
                     {75, OpWait, "00010", Add},
                     {77, OpPanView, "-000 -016 -00 -01", Add},
                     {78, OpMusic, "066", Chain},
                     {79, OpLeaderOverride, "01", Add},
                     {81, OpLeaderOverride, "02", Add},
                     {83, OpLeaderOverride, "00", Add},
                     {84, OpLockInput, "0", Last}});
  // The prefixes *1「 and *2「 mark party members' lines, the same form the writer's Speech case
  // produces.
  ExpectSpeakers(
      g, {{13, "*1「"}, {25, "*1「"}, {33, "*2「"}, {43, "*2「"}, {71, "*1「"}, {80, "*1「"}, {82, "*2「"}});
  // rfind with position 0 matches only at the start, so each of these texts must begin with 王「.
  for (const int i : {23, 26, 31, 34, 44}) EXPECT_EQ(Text(i).rfind("王「", 0), 0u) << i;
  // Once the king is gone his tile hides him and the trigger does nothing.
  EXPECT_EQ(GetActiveEventAt(g, 34, 14), 43);
  // With flag 307 set, cover 44 takes the place of trigger 43.
  EXPECT_EQ(ActiveWith(g, 34, 14, {307}), 44);
  EXPECT_EQ(GetActiveEventAt(g, 32, 10), 42);
  EXPECT_EQ(GetActiveEventAt(g, 55, 56), 5);
}

}  // namespace
}  // namespace qrzt
