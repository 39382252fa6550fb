// A vehicle parked on the world map is there again, boardable, after the
// party leaves the sector and comes back, after a town visit, on the
// neighbouring sector that shows the same tile, and after a save and load.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "events/event_state.h"
#include "field/vehicles.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/save_file.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;
using testing_support::StartedGame;

// Enters map id at (x, y) through the frame loop, as a warp lands.
void EnterMap(Game& g, int16_t id, int16_t x, int16_t y) {
  PlaceInField(g, id, x, y);
  ASSERT_TRUE(RunFrame(g));
  ASSERT_EQ(g.play.CurrentMapId, id);
}

// The boat's boarding event on (x, y) of the current sector, with its
// command and the cover that holds while the party rides it.
void ExpectBoat(const Game& g, int x, int y) {
  EXPECT_EQ(g.field.EventGrid(x, y, 0), 103);
  EXPECT_EQ(g.field.EventGrid(x, y, 1), 123);
  const EventTableT& t = g.field.EventTable;
  EXPECT_EQ(t.EventSprite(103), 1046);
  EXPECT_EQ(t.EventScript(103), 910);
  EXPECT_EQ(t.EventCondition(123), 97);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(910), OpBoardVehicle);
  EXPECT_EQ(g.events.ScriptText[910], "003");
}

TEST(ParkedVehicleScenario, TheBoatIsFoundAgainAfterLeavingTheSectorAndAfterALoad) {
  auto game = StartedGame(1);
  Game& g = *game;
  EnterMap(g, 112, 40, 40);
  g.field.WalkerTable.X(0) = 85;  // near the right edge: sector 113 shows the tile too
  g.field.WalkerTable.Y(0) = 50;
  ParkVehicle(g, 3);
  ExpectBoat(g, 85, 50);

  EnterMap(g, 510, 20, 20);  // a town visit
  EnterMap(g, 112, 40, 40);
  ExpectBoat(g, 85, 50);
  EnterMap(g, 113, 40, 40);
  ExpectBoat(g, 5, 50);
  EnterMap(g, 114, 40, 40);
  EXPECT_EQ(g.field.EventTable.EventScript(103), 0);

  SaveImage saved;
  CaptureSaveImage(g, saved);
  const std::vector<uint8_t> bytes = SaveImageBytes(saved);
  auto loaded_game = StartedGame(1);
  Game& loaded = *loaded_game;
  SaveImage read;
  ReadSaveImage(bytes, "parked", read);
  ApplySaveImage(loaded, read);
  EnterMap(loaded, 112, 40, 40);
  ExpectBoat(loaded, 85, 50);
}

}  // namespace
}  // namespace qrzt
