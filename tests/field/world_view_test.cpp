// The world overview on the sample data: modes 20, 21 and 22 in turn, the
// world's colours from chip set 13's attributes, the markers of places,
// vehicles and party, and the way back to the field's chip set.
#include "field/world_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "field/map_load.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "modes/startup.h"
#include "platform/picture.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using platform::Rgb;
using platform::RgbTo565;

class WorldViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = testing_support::StartedGame(11);
    Game& g = *g_;
    // On a town map of chip set 2, having left the world from sector 107.
    g.frame.GameMode = ModeField;
    g.play.CurrentMapId = 504;
    g.field.ChipsetId = 2;
    LoadMapChipset(g, 2);
    g.world.WorldReturnMap = 107;
    g.world.WorldReturnX = 50;
    g.world.WorldReturnY = 30;
    g.EventFlags.fill(0);
    g.db.PlaceTable.Fill(0);
    g.play.PlaceStatus.fill(0);
    g.field.ParkedVehicles.Fill(0);
  }
  void Place(int i, int16_t sector, int16_t x, int16_t y, int16_t status, int16_t hide = 0) {
    PlaceData& p = g_->db.PlaceTable;
    p.Sector(i) = sector;
    p.X(i) = x;
    p.Y(i) = y;
    p.HideFlag(i) = hide;
    g_->play.PlaceStatus[static_cast<size_t>(i)] = status;
  }
  // Runs the overview's handler on a given frame of the cycle.
  void Frame(int cycle) {
    g_->frame.FrameCycle = static_cast<int16_t>(cycle);
    WorldViewFrame(*g_);
  }
  void Open() {
    g_->frame.GameMode = ModeWorldViewStart;
    Frame(0);
    Frame(0);
  }
  uint16_t Pixel(OverviewPoint p, int dx = 0, int dy = 0) const {
    return g_->display.BackBuffer->Pixel(p.x + dx, p.y + dy);
  }

  std::unique_ptr<Game> g_;
};

TEST_F(WorldViewTest, ModesPrepareDrawAndReturnWithTheMapsChipSet) {
  Game& g = *g_;
  const int16_t town_attr_0 = g.field.ChipAttr[0];
  g.frame.GameMode = ModeWorldViewStart;
  Frame(0);
  EXPECT_EQ(g.frame.GameMode, ModeWorldViewDraw);
  EXPECT_EQ(g.GameVars[ReturnChipset], 2);
  EXPECT_EQ(g.field.ChipsetId, 2) << "the map's chip set number stays";
  EXPECT_EQ(g.field.ChipAttr[0], 1030) << "chip set 13's attributes are in";

  Frame(0);
  EXPECT_EQ(g.frame.GameMode, ModeWorldView);
  // Every second tile of a sector's inner part is one pixel in its colour.
  const auto colour_of = [&g](int x, int y, int w) {
    const int16_t attr = g.field.ChipAttr[static_cast<size_t>(g.world.WorldTileMap(x, y, w))];
    if (attr >= 1000 && attr <= 1999) return RgbTo565(Rgb(0, 0, 250));
    if (attr == 2000) return RgbTo565(Rgb(250, 150, 0));
    if (attr == 2001) return RgbTo565(Rgb(0, 100, 100));
    if (attr == 2100) return RgbTo565(Rgb(200, 200, 0));
    return RgbTo565(Rgb(30, 170, 170));
  };
  int checked = 0;
  for (int s = 1; s <= 25; s += 6) {
    for (int x = 10; x <= 88; x += 26) {
      for (int y = 10; y <= 88; y += 18) {
        const int column = (s - 1) % 5, row = (s - 1) / 5;
        EXPECT_EQ(Pixel(WorldOverviewPoint(s, x, y)), colour_of(x + 100 * column, y + 100 * row, 0))
            << s << ":" << x << "," << y;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 50);
  EXPECT_EQ(g.display.BackBuffer->Pixel(39, 100), 0) << "outside the 200 x 200 picture";

  Frame(0);
  EXPECT_EQ(g.frame.GameMode, ModeWorldView);
  g.host.keys.Press('X');
  Frame(1);
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.field.ChipAttr[0], town_attr_0) << "the map's attributes and passability are back";
}

TEST_F(WorldViewTest, ThePartyIsMarkedOnTheWorldOrAtItsReturnPoint) {
  Game& g = *g_;
  Open();
  // On a town map: the world return point (50, 30) of sector 107.
  const OverviewPoint at = WorldOverviewPoint(7, 50, 30);
  EXPECT_EQ(at.x, 40 + 40 + 20);
  EXPECT_EQ(at.y, 12 + 40 + 10);
  Frame(0);
  EXPECT_EQ(Pixel(at), RgbTo565(Rgb(250, 0, 0)));
  EXPECT_EQ(Pixel(at, -1, -1), RgbTo565(Rgb(250, 0, 0)));
  EXPECT_EQ(Pixel(at, 1, 1), RgbTo565(Rgb(250, 0, 0)));
  Frame(1);
  EXPECT_EQ(Pixel(at), RgbTo565(Rgb(125, 0, 0)));

  // On a world sector: its own tile.
  g.play.CurrentMapId = 113;
  g.play.MapX = 89;
  g.play.MapY = 10;
  Frame(2);
  EXPECT_EQ(Pixel(WorldOverviewPoint(13, 89, 10)), RgbTo565(Rgb(250, 0, 0)));
}

TEST_F(WorldViewTest, PlacesShowByStatusWorldAndHideFlag) {
  Game& g = *g_;
  Place(1, 103, 20, 20, 0);       // not yet known: small, pulsing
  Place(2, 104, 20, 20, 3);       // visited: large, blinking
  Place(3, 130, 20, 20, 2);       // second world
  Place(4, 105, 20, 20, 2, 400);  // hidden while flag 400 is set
  Place(5, 106, 20, 20, -1);      // negative status: nothing
  g.EventFlags[400] = 1;
  Open();
  const OverviewPoint small = WorldOverviewPoint(3, 20, 20), large = WorldOverviewPoint(4, 20, 20);
  struct Case {
    int cycle;
    int small_grey, large_grey;
  };
  for (const Case& c : {Case{0, 220, 40}, Case{4, 150, 220}, Case{8, 80, 40}, Case{12, 150, 220}}) {
    Frame(c.cycle);
    EXPECT_EQ(Pixel(small), RgbTo565(Rgb(c.small_grey, c.small_grey, c.small_grey))) << c.cycle;
    EXPECT_EQ(Pixel(small, -1, -1), RgbTo565(Rgb(c.small_grey, c.small_grey, c.small_grey)));
    EXPECT_EQ(Pixel(large), RgbTo565(Rgb(c.large_grey, c.large_grey, c.large_grey))) << c.cycle;
    EXPECT_EQ(Pixel(large, 1, 1), RgbTo565(Rgb(c.large_grey, c.large_grey, c.large_grey)));
  }
  // Sector position 5 holds the hidden place and the second world's place;
  // neither shows (the grey of a large marker on frame 12 would be 220).
  EXPECT_NE(Pixel(WorldOverviewPoint(5, 20, 20), 1, 1), RgbTo565(Rgb(220, 220, 220)));
  EXPECT_NE(Pixel(WorldOverviewPoint(6, 20, 20)), RgbTo565(Rgb(150, 150, 150)));

  // The second world: the overview draws world 1, where sector 130 shows.
  g.EventFlags[flags::kSecondWorld] = 1;
  Open();
  Frame(1);
  EXPECT_EQ(Pixel(WorldOverviewPoint(5, 20, 20), 1, 1), RgbTo565(Rgb(40, 40, 40)));
}

TEST_F(WorldViewTest, ParkedVehiclesBlinkOnTheirSectors) {
  Game& g = *g_;
  const auto park = [&g](int vehicle, int16_t map, int16_t x, int16_t y) {
    g.field.ParkedVehicles(vehicle - 1, 0, 0) = map;
    g.field.ParkedVehicles(vehicle - 1, 0, 1) = x;
    g.field.ParkedVehicles(vehicle - 1, 0, 2) = y;
  };
  park(1, 109, 40, 40);
  park(3, 121, 60, 60);
  park(4, 512, 40, 40);                       // not on a world sector: not drawn
  g.field.ParkedVehicles(3 - 1, 1, 0) = 110;  // only copy 0 counts
  g.field.ParkedVehicles(3 - 1, 1, 1) = 40;
  g.field.ParkedVehicles(3 - 1, 1, 2) = 40;
  Open();
  Frame(2);  // (2 div 2) mod 2 = 1: full brightness
  EXPECT_EQ(Pixel(WorldOverviewPoint(9, 40, 40)), RgbTo565(Rgb(250, 0, 250)));
  EXPECT_EQ(Pixel(WorldOverviewPoint(21, 60, 60), 1, 1), RgbTo565(Rgb(250, 250, 0)));
  EXPECT_NE(Pixel(WorldOverviewPoint(10, 40, 40)), RgbTo565(Rgb(250, 250, 0)));
  EXPECT_NE(Pixel(WorldOverviewPoint(12, 40, 40)), RgbTo565(Rgb(250, 0, 0)));
  Frame(4);
  EXPECT_EQ(Pixel(WorldOverviewPoint(9, 40, 40)), RgbTo565(Rgb(125, 0, 125)));
}

// The sample world's second half with its places, for the eye: written to
// world-view.png in the test folder.
TEST(WorldViewScreen, TheSampleSecondWorldWithItsPlaces) {
  auto game = testing_support::StartedGame(11);
  Game& g = *game;
  g.EventFlags[flags::kSecondWorld] = 1;
  for (int p = 1; p < 200; ++p) g.play.PlaceStatus[static_cast<size_t>(p)] = static_cast<int16_t>(p % 4);
  g.play.CurrentMapId = 131;
  g.play.MapX = 50;
  g.play.MapY = 50;
  g.field.ParkedVehicles(0, 0, 0) = 137;
  g.field.ParkedVehicles(0, 0, 1) = 30;
  g.field.ParkedVehicles(0, 0, 2) = 60;
  g.frame.GameMode = ModeWorldViewStart;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.frame.GameMode, ModeWorldView);
  const fs::path shot = testing_support::ScratchRoot() / "world-view.png";
  fs::create_directories(shot.parent_path());
  platform::SavePng(*g.display.BackBuffer, shot);
}

}  // namespace
}  // namespace qrzt
