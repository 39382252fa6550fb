// The island's caves (714..722, 725; 726..728 empty): the passages' exits
// and chests, the plant monster's room and the corridor of the flying
// monster and the allies.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class IslandCavesTest : public ::testing::Test {
 protected:
  // As in the other fixtures, g is declared after game_ so that it refers to the Game already
  // made.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// Each exit's row runs from the command whose index equals its event id: a single warp that ends
// the script.
TEST_F(IslandCavesTest, TheExitsOfThePassages) {
  const struct {
    int map, e, x, y;
    const char* warp;
  } kExits[] = {
      {714, 1, 14, 19, "0123 052 030 0 1"}, {714, 2, 11, 15, "0715 014 027 0 1"},
      {715, 1, 14, 28, "0714 011 016 0 1"}, {715, 2, 27, 4, "0716 011 016 0 1"},
      {715, 3, 33, 35, "0717 037 038 0 1"}, {715, 4, 5, 38, "0717 012 047 0 1"},
      {716, 1, 11, 17, "0715 027 005 0 1"}, {717, 1, 37, 37, "0715 033 034 0 1"},
      {717, 2, 12, 46, "0715 005 037 0 1"}, {717, 3, 31, 32, "0718 019 023 0 1"},
      {717, 4, 24, 31, "0718 007 014 0 1"}, {717, 5, 12, 23, "0720 011 016 0 1"},
      {717, 6, 16, 17, "0719 012 019 0 1"}, {717, 7, 28, 10, "0719 035 011 0 1"},
      {717, 8, 43, 11, "0721 020 031 0 1"}, {718, 1, 7, 15, "0717 024 032 0 1"},
      {718, 2, 19, 24, "0717 031 033 0 1"}, {718, 3, 11, 5, "0719 029 036 0 1"},
      {719, 1, 29, 37, "0718 011 006 0 1"}, {719, 2, 12, 20, "0717 016 018 0 1"},
      {719, 3, 35, 12, "0717 028 011 0 1"}, {720, 1, 11, 17, "0717 012 024 0 1"},
      {721, 1, 20, 32, "0717 043 012 0 1"}, {721, 2, 8, 16, "0722 012 022 0 1"},
      {722, 1, 12, 23, "0721 008 017 0 1"}, {722, 2, 12, 7, "0725 017 032 0 1"},
      {725, 1, 17, 33, "0722 012 008 0 1"}, {725, 2, 17, 13, "0723 017 032 0 1"},
  };
  // Paired exits land one cell off each other. 714's exit 2 at (11, 15) warps to 715's (14, 27),
  // one row above 715's exit 1 at (14, 28), and that exit warps back to (11, 16).
  for (const auto& x : kExits) {
    SCOPED_TRACE("map " + std::to_string(x.map));
    Enter(g, static_cast<int16_t>(x.map));
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.e}});
    ExpectCommands(g, {{x.e, OpWarp, x.warp, Last}});
  }
  // Map 714's event 3 stands on two cells with sprite 1000 and no commands.
  Enter(g, 714);
  ExpectEvents(g, {{3, 8, 18, 0, 1000, 0, 0, 0}, {3, 17, 18, 0, 1000, 0, 0, 0}});
  Enter(g, 720);
  // Event 47's script is command 2, a single sound, since command 1 is the map's exit; unlike the
  // exits, its index does not match its event id.
  ExpectEvents(g, {{47, 9, 8, 0, 1010, 2, 0, 2}});
  EXPECT_EQ(g.field.EventTable.EventPassage(47), 2);
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
}

TEST_F(IslandCavesTest, TheChestsGiveTheirItemsOnce) {
  const struct {
    // Fields: the chest's event, its cell, its first command, the item, the flag it sets and the
    // condition its cover waits on.
    int map, e, x, y, first, item, flag, c;
  } kChests[] = {
      {715, 21, 4, 8, 5, 818, 818, 1},   {715, 23, 21, 5, 9, 11, 819, 2}, {716, 21, 14, 5, 2, 223, 820, 1},
      {717, 21, 37, 48, 9, 282, 821, 1}, {719, 23, 22, 12, 8, 8, 823, 2}, {721, 23, 21, 7, 3, 868, 824, 2},
  };
  for (const auto& c : kChests) {
    SCOPED_TRACE("map " + std::to_string(c.map) + " chest " + std::to_string(c.e));
    Enter(g, static_cast<int16_t>(c.map));
    // The chest is on layer 0 with sprite 1002; event e + 1 covers it on layer 1 with sprite 1026
    // under condition c.
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    char item[16], flag[16], cond[8];
    // Item and flag are padded to four digits, so item 11 gives "0011 1 0" and flag 819 gives
    // "0819 1", while the condition text is the bare number.
    std::snprintf(item, sizeof item, "%04d 1 0", c.item);
    std::snprintf(flag, sizeof flag, "%04d 1", c.flag);
    std::snprintf(cond, sizeof cond, "%d", c.flag);
    ExpectCommands(g, {{c.first, OpItem, item, Add},
                       {c.first + 1, OpSetFlag, flag, Add},
                       {c.first + 2, OpSound, "0806", Add},
                       {c.first + 3, OpMessage, g.events.ScriptText[static_cast<size_t>(c.first + 3)], Last}});
    ExpectConditions(g, {{c.c, CondFlagSet, cond}});
    // Once the chest's flag is set, the cover e + 1 is the cell's active event.
    EXPECT_EQ(ActiveWith(g, c.x, c.y, {c.flag}), c.e + 1);
  }
  // Map 721 writes no condition 1.
  Enter(g, 721);
  // Kind 0 shows condition 1 unwritten, since 721's chest uses condition 2.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
}

// Reading: map 719's first chest (item 31, flag 822, commands 4..7) stands
// on a cell of its own, so that the second does not take its place.
TEST_F(IslandCavesTest, Map719KeepsBothChests) {
  Enter(g, 719);
  EXPECT_EQ(g.field.EventTable.EventSprite(21), 1002);
  EXPECT_EQ(g.field.EventTable.EventScript(21), 4);
  // Each row of the first chest fills exactly one cell; its cover, event 22, waits on condition 1,
  // which tests flag 822.
  EXPECT_EQ(CellsOf(g, 21), 1);
  EXPECT_EQ(CellsOf(g, 22), 1);
  EXPECT_EQ(g.field.EventTable.EventCondition(22), 1);
  // The second chest's cell, (22, 12), holds event 23 on layer 0, as the chest table expects.
  EXPECT_EQ(g.field.EventGrid(22, 12, 0), 23);
  ExpectCommands(g, {{4, OpItem, "0031 1 0", Add}, {5, OpSetFlag, "0822 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, "822"}, {2, CondFlagSet, "823"}});
}

TEST_F(IslandCavesTest, ThePlantMonstersRoom) {
  Enter(g, 722);
  // Three rows are stacked on (12, 12): the scene on layer 0, event 4 under condition 1 (flag 170)
  // and event 5 under condition 2 (flag 171).
  ExpectEvents(g, {{3, 12, 12, 0, 1061, 1, 0, 3}, {4, 12, 12, 1, 1012, 1, 1, 0}, {5, 12, 12, 2, 1001, 2, 2, 0}});
  // Flag 170 is set at 10, after battle 128, and cleared at 22, so event 4 is active only in
  // between. Flag 171 is set at 43, after the job is granted.
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpLeaderOverride, "01", Add},
                     {6, OpMessageBottom, g.events.ScriptText[6], Add},
                     {7, OpLeaderOverride, "02", Add},
                     {9, OpBattle, "00128", Add},
                     {10, OpSetFlag, "0170 1", Add},
                     {11, OpLeaderOverride, "03", Add},
                     {13, OpLeaderOverride, "04", Add},
                     {17, OpLeaderOverride, "01", Add},
                     {19, OpLeaderOverride, "02", Add},
                     {21, OpLeaderOverride, "00", Add},
                     {22, OpSetFlag, "0170 0", Add},
                     {23, OpLeaderOverride, "00", Add},
                     {24, OpHoldMusic, "0", Chain},
                     {25, OpFace, "00 2", Add},
                     {37, OpFace, "00 2", Add},
                     {38, OpSound, "0809", Chain},
                     {39, OpWait, "00100", Chain},
                     {40, OpMessage, g.events.ScriptText[40], Add},
                     {41, OpGrantJob, "99 027", Add},
                     {42, OpHoldMusic, "1", Add},
                     {43, OpSetFlag, "0171 1", Add},
                     {44, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{5, "*1"}, {8, "*2"}, {12, "*3"}, {14, "*4"}, {18, "*1"}, {20, "*2"}});
  ExpectConditions(g, {{1, CondFlagSet, "170"}, {2, CondFlagSet, "171"}});
  // With flag 171 on, event 5 takes the cell, and it runs no commands, so the scene cannot start
  // again.
  EXPECT_EQ(ActiveWith(g, 12, 12, {171}), 5);
  EXPECT_EQ(g.field.EventTable.EventScript(5), 0);
}

TEST_F(IslandCavesTest, TheCorridorOfTheFlyingMonster) {
  Enter(g, 725);
  // Events 31..38 pair a sprite-1001 row on layer 0 with a figure sprite on layer 1 under
  // condition 1. The figures show while flag 2002 is on: it is set at 27 and cleared at 113.
  ExpectEvents(g, {{3, 16, 24, 0, 1001, 2, 0, 3},
                   {3, 18, 24, 0, 1001, 2, 0, 3},
                   {4, 16, 24, 1, 1001, 2, 2, 0},
                   {4, 18, 24, 1, 1001, 2, 2, 0},
                   {31, 17, 16, 0, 1001, 1903, 0, 0},
                   {32, 17, 16, 1, 44, 1903, 1, 0},
                   {33, 18, 15, 0, 1001, 1904, 0, 0},
                   {34, 18, 15, 1, 43, 1904, 1, 0},
                   {35, 16, 15, 0, 1001, 1905, 0, 0},
                   {36, 16, 15, 1, 9, 1905, 1, 0},
                   {37, 17, 14, 0, 1001, 1906, 0, 0},
                   {38, 17, 14, 1, 50, 1906, 1, 0}});
  ExpectCommands(g, {{3, OpLockInput, "1", Add},
                     {4, OpShowOverlay, "003--90,080-000,270-100,085", Add},
                     {5, OpSound, "0166", Add},
                     {6, OpMoveOverlay, "0384 0000 016 000", Chain},
                     {7, OpWait, "00040", Add},
                     {12, OpMusic, "186", Add},
                     {13, OpKeepFieldMusic, "1", Add},
                     {14, OpFace, "00 1", Add},
                     {17, OpLeaderOverride, "00", Add},
                     {18, OpBattle, "00482", Add},
                     {19, OpWalkerSprite, "00 1218", Add},
                     {23, OpRecoverParty, "", Add},
                     {26, OpMessageBottom, g.events.ScriptText[26], Add},
                     {27, OpSetFlag, "2002 1", Add},
                     {28, OpWalkerStep, "1 01 0 0 03 01 1", Chain},
                     {31, OpWalkerStep, "1 01 0 0 06 01 1", Add},
                     {32, OpWalkerStep, "1 01 0 0 03 04 1", Chain},
                     {51, OpWalkerStep, "1 01 0 0 06 04 1", Add},
                     {52, OpKeepFieldMusic, "0", Add},
                     {53, OpBattle, "00483", Add},
                     {54, OpMusic, "032", Add},
                     {55, OpSetFlag, "2003 1", Add},
                     {58, OpWalkerSprite, "00 1217", Add},
                     {60, OpWalkerSprite, "00 0000", Add},
                     {62, OpFace, "00 7", Add},
                     {64, OpWalkerStep, "1 01 0 0 06 01 1", Add},
                     {79, OpFace, "03 7", Add},
                     {81, OpWalkerStep, "4 01 0 0 03 01 1", Chain},
                     {112, OpWalkerStep, "4 01 0 0 06 01 1", Add},
                     {113, OpSetFlag, "2002 0", Add},
                     {114, OpMusic, "128", Add},
                     {115, OpLockInput, "0", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "2002"}, {2, CondFlagSet, "2003"}});
  // Cell (17, 24), between the two cells listed above, also gives event 4 once flag 2003 is on;
  // command 55, after battle 483, sets it.
  EXPECT_EQ(ActiveWith(g, 17, 24, {2003}), 4);
}

TEST_F(IslandCavesTest, TheMapsWithoutASetUpHaveNoEvents) {
  // The id is streamed into each failure message, as this loop has no trace.
  for (const int16_t id : {726, 727, 728}) {
    Enter(g, id);
    // Code 0 at command 1 and no cells for event 1 show that Enter wrote nothing for these maps.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
