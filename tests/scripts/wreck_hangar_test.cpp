// The wrecks' hangar in the second world: the ids around it, the hangar on
// each side of flag kBookTaken, its two scenes, and the parked ship on each side
// of flag kHangarAmbushPlayed.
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

class WreckHangarTest : public ::testing::Test {
 protected:
  // game_ is declared before g, so it is built first and the reference g binds to a live Game;
  // swapping the two declarations would bind g through a pointer not yet made.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Gives the text the loaded map holds at script line i, so message commands are checked against
  // that same text rather than a copied literal.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Counts non-zero cells over every layer of the 100 by 100 grid, so a cell used in two layers
  // counts twice.
  int EventsOnTheMap() const {
    int n = 0;
    for (int layer = 0; layer < kEventLayers; ++layer) {
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) n += g.field.EventGrid(x, y, layer) != 0 ? 1 : 0;
      }
    }
    return n;
  }
  // Writes slot k of vehicle v as map, x and y in columns 0, 1 and 2; a map of 0 is what the tests
  // read for a slot taken off its map.
  void Park(int v, int k, int map, int x, int y) {
    g.field.ParkedVehicles(v, k, 0) = static_cast<int16_t>(map);
    g.field.ParkedVehicles(v, k, 1) = static_cast<int16_t>(x);
    g.field.ParkedVehicles(v, k, 2) = static_cast<int16_t>(y);
  }
};

TEST_F(WreckHangarTest, TheHallsAreTheGraveyardsAndTheIdsAfterTheHangarStayEmpty) {
  // Every id from 900 to 906 must resolve to the block whose range starts at 563.
  for (int16_t id = 900; id <= 906; ++id) {
    const auto resolved = ResolveMapBlock(id);
    ASSERT_TRUE(resolved.has_value()) << id;
    EXPECT_EQ(resolved->range->first, 563) << id;
  }
  for (const int16_t id : {int16_t{908}, int16_t{909}}) {
    Park(0, 0, id, 5, 5);
    Enter(g, id, {2009, 218});
    EXPECT_EQ(EventsOnTheMap(), 0) << id;
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
  }
}

TEST_F(WreckHangarTest, WithoutFlag2009OnlyTheExitAndTheBlockersStand) {
  for (const int16_t value : {int16_t{0}, int16_t{2}}) {
    SCOPED_TRACE(value);
    // The ship is parked on the very tile where, with the flag, its event 101 stands; here it must
    // draw nothing.
    Park(0, 0, 907, 11, 12);
    EnterWithValue(g, 907, flags::kBookTaken, value);
    ExpectEvents(g,
                 {{1, 13, 27, 0, 1001, 2, 0, 1}, {89, 10, 17, 1, 1000, 0, 0, 0}, {89, 20, 24, 1, 1000, 0, 0, 0}});
    EXPECT_EQ(CellsOf(g, 89), 5);
    // Six cells: one for the exit and five for 89, with no vehicle event among them.
    EXPECT_EQ(EventsOnTheMap(), 6);
    ExpectCommands(g, {{1, OpWarp, "0906 014 011 0 1", Last}});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(2), 0);
  }
}

TEST_F(WreckHangarTest, TheShipFoundAndTheGuardiansAmbush) {
  Enter(g, 907, {2009});
  // The streamed front() is evaluated only when the assertion fails, that is when the fault list
  // has entries.
  ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  // Two tiles each hold a pair of events; the last field of 40 and 42 is 2 and 14, the first
  // script lines of the two scenes checked below.
  ExpectEvents(g, {{41, 13, 26, 1, 1001, 3, 1, 0},
                   {40, 13, 26, 0, 1001, 2, 0, 2},
                   {44, 11, 16, 1, 1143, 1, 3, 0},
                   {45, 11, 16, 0, 1001, 1, 0, 0},
                   {43, 11, 18, 1, 1001, 3, 2, 0},
                   {42, 11, 18, 0, 1001, 2, 0, 14}});
  ExpectConditions(g, {{1, CondFlagSet, "363"}, {2, CondFlagSet, "364"}, {3, CondFlagSet, "365"}});
  // The two pans are exact opposites, (32, 192, 2, 2) and (-32, -192, -2, -2), so the view ends
  // where it began; each scene closes by unlocking input on its Last command.
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {3, OpWait, "00030", Add},
                     {4, OpLeaderOverride, "02", Add},
                     {5, OpMessageBottom, Text(5), Add},
                     {6, OpPanView, "0032 0192 002 002", Add},
                     {9, OpLeaderOverride, "00", Add},
                     {10, OpPanView, "-032 -192 -02 -02", Add},
                     {12, OpSetFlag, "0363 1", Add},
                     {13, OpLockInput, "0", Last},
                     {14, OpLockInput, "1", Add},
                     {15, OpSetFlag, "0364 1", Add},
                     {16, OpMessage, Text(16), Add},
                     {17, OpMessage, Text(17), Add},
                     {18, OpMessageBottom, Text(18), Add},
                     {19, OpLeaderOverride, "03", Add},
                     {21, OpLeaderOverride, "00", Add},
                     {23, OpWait, "00010", Add},
                     {24, OpSetFlag, "0365 0", Add},
                     {25, OpWait, "00003", Add},
                     {47, OpWait, "00003", Add},
                     {50, OpBattle, "00225", Add},
                     {51, OpSpecial, "14", Add},
                     {52, OpKeyItem, "11 0", Add},
                     {53, OpMessageBottom, Text(53), Add},
                     {56, OpSetFlag, "0365 1", Add},
                     {78, OpSetFlag, "0365 0", Add},
                     {80, OpMessageBottom, Text(80), Add},
                     {81, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{5, "*2「"}, {20, "*3「"}, {53, std::string(names::kGuardians[10]) + "「"}});
  // After the scenes the covers answer on both tiles.
  EXPECT_EQ(ActiveWith(g, 13, 26, {363}), 41);
  EXPECT_EQ(ActiveWith(g, 11, 18, {364}), 43);
}

TEST_F(WreckHangarTest, TheShipIsParkedBeforeTheAmbushAndLeftWhereItWasAfter) {
  // Before the ambush: every copy of the ship and the second vehicle comes
  // off its map, and the ship stands north of the ambush tile.
  Park(0, 3, 120, 40, 40);
  // A second vehicle on another map, to see that it too is taken off.
  Park(1, 0, 130, 7, 7);
  // Flag 364 is unset, so this is the entry before the ambush.
  Enter(g, 907, {2009});
  EXPECT_EQ(g.field.ParkedVehicles(0, 3, 0), 0);
  EXPECT_EQ(g.field.ParkedVehicles(1, 0, 0), 0);
  EXPECT_EQ(g.field.ParkedVehicles(0, 0, 0), 907);
  ExpectEvents(g, {{101, 11, 12, 0, 56, 2, 0, 82}});
  ExpectCommands(g, {{82, OpBoardVehicle, "001", Add},
                     {83, OpLockInput, "1", Add},
                     {84, OpMessageBottom, Text(84), Add},
                     {87, OpLockInput, "0", Add},
                     {88, OpSetFlag, "0366 1", Add},
                     {89, OpWarp, "0139 012 062 2 1", Last}});
  ExpectSpeakers(g, {{84, "*4「"}, {85, "*1「"}, {86, "　"}});

  // After it: the ship where it was left, and any other vehicle left here
  // boards the ship too, each copy with its own scene.
  g.field.ParkedVehicles = {};
  // After the ambush: vehicles 0 and 2 both on the hangar, vehicle 3 on map 104.
  Park(0, 0, 907, 5, 5);
  Park(2, 1, 907, 6, 6);
  Park(3, 0, 104, 9, 9);
  Enter(g, 907, {2009, 364});
  // x stays 5: the ship is not moved back to (11, 12).
  EXPECT_EQ(g.field.ParkedVehicles(0, 0, 1), 5);
  // Each copy on the hangar gets its own event number and its own script start, 82 and 90.
  ExpectEvents(g, {{101, 5, 5, 0, 56, 2, 0, 82}, {103, 6, 6, 0, 56, 2, 0, 90}});
  ExpectEmpty(g, {{11, 12, 0}});
  // The vehicle on map 104 puts no event here.
  EXPECT_EQ(CellsOf(g, 104), 0);
  // The second copy's script runs from 90 to 97, eight script lines like the first's 82 to 89,
  // with the same boarding and warp.
  ExpectCommands(g, {{90, OpBoardVehicle, "001", Add}, {97, OpWarp, "0139 012 062 2 1", Last}});
}

}  // namespace
}  // namespace qrzt
