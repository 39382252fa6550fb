// Leaving the ship, the canoe and the airship, parking them with their
// boarding events, and the airship's climb and descent.
#include "field/vehicles.h"

#include <gtest/gtest.h>

#include <memory>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/display.h"
#include "frame/game.h"
#include "modes/field_frame.h"
#include "modes/field_input.h"
#include "support/paths.h"
#include "walk_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

constexpr int16_t kSea = 0;

class VehicleTest : public testing::Test {
 protected:
  // The party at (10, 10) on a sea (chip 0, blocked on foot) with land to
  // the right of x 10.
  void SetUp() override {
    g.field.ChipPass[kSea] = 1111;
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y < 19; ++y) g.field.MapTiles(x, y) = kSea;
    }
  }
  struct Copy {
    int map, x, y;
    bool operator==(const Copy&) const = default;
  };
  Copy Parked(int v, int copy) const {
    const auto& p = g.field.ParkedVehicles;
    return {p(v - 1, copy, 0), p(v - 1, copy, 1), p(v - 1, copy, 2)};
  }

  std::unique_ptr<Game> game_ = RoomGame();
  Game& g = *game_;
  std::array<int32_t, 100>& v = g.GameVars;
};

TEST_F(VehicleTest, TheShipLandsAheadAndIsParkedWhereItStood) {
  v[Vehicle] = 1;
  g.field.WalkerTable.Facing(0) = 3;  // facing the sea: no landing
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 1);
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(Parked(1, 0).map, 0);

  g.play.CurrentMapId = 112;          // world 0
  g.field.WalkerTable.Facing(0) = 6;  // the second frame of facing right
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 0);
  EXPECT_EQ(g.play.MapX, 11);
  EXPECT_EQ(g.play.MapY, 10);
  EXPECT_EQ(v[PanX], 16);
  EXPECT_EQ(v[PanLeftX], -16);
  EXPECT_EQ(v[PanStepX], -2);
  EXPECT_EQ(g.frame.MusicRequest, 18);
  EXPECT_EQ(Parked(1, 0), (Copy{112, 10, 10}));
  // Its boarding event: a character look on layer 0 that runs command 900.
  const EventTableT& t = g.field.EventTable;
  EXPECT_EQ(g.field.EventGrid(10, 10, 0), 101);
  EXPECT_EQ(t.EventSprite(101), 56);
  EXPECT_EQ(t.EventTrigger(101), 1);
  EXPECT_EQ(t.EventScript(101), 900);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(900), OpBoardVehicle);
  EXPECT_EQ(g.events.ScriptText[900], "001");
  EXPECT_EQ(g.field.EventGrid(10, 10, 1), 121);
  EXPECT_EQ(t.EventSprite(121), LookInvisible);
  EXPECT_EQ(t.EventCondition(121), 99);
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(99), CondVehicle);
  EXPECT_EQ(g.field.ConditionText[99], "0001");
  EXPECT_EQ(g.field.ConditionText[96], "0004");
  // On land the parked ship blocks the party, and is found from the tile ahead.
  g.field.MapTiles(10, 10) = kFloor;
  g.field.WalkerTable.X(0) = 11;
  EXPECT_EQ(IsBlocked(g, 10, 10, MoveLeft), 1);
  EXPECT_EQ(GetActiveEventAt(g, 10, 10), 101);
}

TEST_F(VehicleTest, TheParkedShipIsBoardedWithTheCheckKeyFromTheTileAhead) {
  v[Vehicle] = 1;
  g.play.CurrentMapId = 600;
  g.field.WalkerTable.Facing(0) = 5;
  ToggleVehicle(g);
  ASSERT_EQ(g.play.MapX, 11);
  g.field.WalkerTable.X(0) = 11;
  for (int i = 0; i < 8; ++i) FieldInput(g);  // the camera eases; the party rests
  g.field.WalkerTable.Facing(0) = 3;
  g.host.keys.Press('X');
  FieldInput(g);
  g.host.keys.Release('X');
  EXPECT_EQ(v[Vehicle], 1);
  EXPECT_EQ(g.play.MapX, 10);  // back on board, on the ship's tile
  EXPECT_EQ(Parked(1, 0).map, 0);
  EXPECT_EQ(g.field.EventGrid(10, 10, 0), 0);
}

TEST_F(VehicleTest, ParkingAgainMovesTheCopiesOfThisMap) {
  g.play.CurrentMapId = 600;
  g.field.WalkerTable.X(0) = 4;
  g.field.WalkerTable.Y(0) = 4;
  ParkVehicle(g, 3);
  EXPECT_EQ(g.field.EventGrid(4, 4, 0), 103);
  g.field.WalkerTable.X(0) = 6;
  ParkVehicle(g, 3);
  EXPECT_EQ(g.field.EventGrid(4, 4, 0), 0);
  EXPECT_EQ(g.field.EventGrid(6, 4, 0), 103);
  EXPECT_EQ(Parked(3, 0), (Copy{600, 6, 4}));
  EXPECT_EQ(Parked(3, 1).map, 0);  // no neighbours off the world
}

TEST_F(VehicleTest, ParkingNearASectorEdgeCopiesOntoTheSectorsThatShowTheTile) {
  g.play.CurrentMapId = 107;  // row 1, column 1 of world 0
  g.field.WalkerTable.X(0) = 10;
  g.field.WalkerTable.Y(0) = 10;
  ParkVehicle(g, 4);
  EXPECT_EQ(Parked(4, 0), (Copy{107, 10, 10}));
  EXPECT_EQ(Parked(4, 1), (Copy{101, 90, 90}));  // up-left
  EXPECT_EQ(Parked(4, 2), (Copy{102, 10, 90}));  // up
  EXPECT_EQ(Parked(4, 3), (Copy{106, 90, 10}));  // left
  EXPECT_EQ(Parked(4, 4).map, 0);
  // The torus: right of column 4 is column 0, below row 4 is row 0.
  g.play.CurrentMapId = 125;
  g.field.WalkerTable.X(0) = 85;
  g.field.WalkerTable.Y(0) = 50;
  ParkVehicle(g, 4);
  EXPECT_EQ(Parked(4, 1), (Copy{121, 5, 50}));
  g.field.WalkerTable.X(0) = 50;
  ParkVehicle(g, 4);
  EXPECT_EQ(Parked(4, 0), (Copy{125, 50, 50}));
  EXPECT_EQ(Parked(4, 1).map, 0);
}

TEST_F(VehicleTest, TheCanoeIsLeftOnTheTileItFloatsOnAndIsWalkedOver) {
  v[Vehicle] = 3;
  g.play.CurrentMapId = 130;  // world 1
  g.field.MapTiles(10, 10) = 31;
  g.field.ChipPass[31] = 1111;  // not land: it stays on board
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 3);
  g.field.ChipPass[31] = 0;
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 0);
  EXPECT_EQ(g.frame.MusicRequest, 188);
  const EventTableT& t = g.field.EventTable;
  EXPECT_EQ(g.field.EventGrid(10, 10, 0), 103);
  EXPECT_EQ(t.EventSprite(103), 1046);
  EXPECT_EQ(t.EventTrigger(103), 2);
  EXPECT_EQ(t.EventPassage(103), 3);
  EXPECT_EQ(t.EventScript(103), 910);
  EXPECT_EQ(g.events.ScriptText[910], "003");
  // Hidden from use and walkable; boarded with the check key on its tile.
  EXPECT_EQ(GetActiveEventAt(g, 10, 10), 0);
  EXPECT_EQ(IsBlocked(g, 10, 10, MoveUp), 0);
}

TEST_F(VehicleTest, TheAirshipRefusesEventsAndForbiddenGround) {
  v[Vehicle] = 4;
  g.play.CurrentMapId = 1001;
  g.play.MapX = 12;
  g.field.MapTiles(12, 10) = 127;
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 4);
  EXPECT_EQ(v[HopCounter], 1);  // climbs again

  v[HopCounter] = 0;
  g.field.MapTiles(12, 10) = 20;
  g.field.ChipAttr[20] = 2100;
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 4);

  v[HopCounter] = 0;
  g.field.ChipAttr[20] = 0;
  PlaceEvent(g, 30, 12, 10, 4, LookInvisible, 1);
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 4);

  v[HopCounter] = 0;
  g.field.EventGrid(12, 10, 4) = 0;
  g.field.WalkerTable.X(0) = 12;
  ToggleVehicle(g);
  EXPECT_EQ(v[Vehicle], 0);
  EXPECT_EQ(g.frame.MusicRequest, 31);
  EXPECT_EQ(Parked(4, 0), (Copy{1001, 12, 10}));
  EXPECT_EQ(g.field.EventTable.EventSprite(104), 1054);
  EXPECT_EQ(g.field.EventTable.EventTrigger(104), 3);
}

TEST_F(VehicleTest, TheCheckKeyOnAHighAirshipStartsADescentThatEndsInALandingTest) {
  g.host.data = platform::DataFolder(testing_support::SampleDataDir());
  OpenDisplay(g, 320, 240, false);
  v[Vehicle] = 4;
  v[HopCounter] = 17;
  g.play.MapX = 12;
  g.field.WalkerTable.X(0) = 12;
  g.field.MapTiles(12, 10) = 127;  // no landing here
  g.host.keys.Press('X');
  FieldInput(g);
  g.host.keys.Release('X');
  EXPECT_EQ(v[HopCounter], -17);
  EXPECT_EQ(v[Vehicle], 4);
  for (int i = 0; i < 16; ++i) FieldFrame(g);
  EXPECT_EQ(v[HopCounter], -1);
  FieldFrame(g);  // reaches 0: the landing is tested, refused, and it climbs
  EXPECT_EQ(v[Vehicle], 4);
  EXPECT_EQ(v[HopCounter], 1);
}

// The field frame sends the party to the next sector as soon as a step
// crosses the sector's margin, on foot (counting the step) or by airship
// (counting nothing); the next frame enters the sector from the world map.
TEST_F(VehicleTest, ASectorEdgeIsCrossedOnFootAndByAirship) {
  struct Case {
    int vehicle;
    int16_t map;
    int key;
    int16_t x, y;
    int16_t next_map, next_x, next_y;
    int counted;
  };
  const Case cases[] = {
      {0, 101, platform::VkLeft, 10, 50, 105, 89, 50, 2},  // column 0 wraps to column 4
      {4, 103, platform::VkUp, 50, 10, 123, 50, 89, 0},    // row 0 wraps to row 4
      {0, 121, platform::VkDown, 50, 89, 101, 50, 10, 2},  // row 4 wraps to row 0
  };
  for (const Case& c : cases) {
    auto fresh = RoomGame();
    Game& h = *fresh;
    h.host.data = platform::DataFolder(testing_support::SampleDataDir());
    OpenDisplay(h, 320, 240, false);
    h.play.CurrentMapId = c.map;
    h.field.MapLastX = 99;
    h.field.MapLastY = 99;
    h.field.MapTiles.Fill(6);
    h.play.MapX = c.x;
    h.play.MapY = c.y;
    h.GameVars[Vehicle] = c.vehicle;
    h.world.EncounterThreshold = 500;
    h.world.EncounterSteps = 10;
    h.host.keys.Press(c.key);
    FieldFrame(h);
    h.host.keys.Release(c.key);
    EXPECT_EQ(h.GameVars[WarpMap], c.next_map);
    EXPECT_EQ(h.GameVars[WarpNow], 1);
    EXPECT_EQ(h.world.EncounterSteps, 10 + c.counted);
    FieldFrame(h);
    EXPECT_EQ(h.play.CurrentMapId, c.next_map);
    EXPECT_EQ(h.play.MapX, c.next_x);
    EXPECT_EQ(h.play.MapY, c.next_y);
    EXPECT_EQ(h.frame.GameMode, ModeMapEntered);
    EXPECT_EQ(h.world.SavedEncounterSteps, 10 + c.counted);   // the count goes on in the new sector
    EXPECT_NE(h.field.StepOffsetX + h.field.StepOffsetY, 0);  // the slide goes on too
  }
}

}  // namespace
}  // namespace qrzt
