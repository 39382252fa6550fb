// The dungeon generator: the same seed gives the same dungeon, rooms and
// tiles keep their bounds, every room is reachable, the wall chips follow
// their neighbours, and the development start stands on a drawn map 499.
#include "field/dungeon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "modes/startup.h"
#include "platform/picture.h"
#include "support/run_program.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
namespace chip = DungeonChip;

bool IsFloorChip(int16_t c) {
  return c == chip::Floor || c == chip::FloorOverRightWall || c == chip::FloorOverWall ||
         c == chip::FloorOverLeftWall;
}

std::unique_ptr<Game> Generated(uint32_t seed) {
  auto g = std::make_unique<Game>();
  g->rnd.Seed(seed);
  GenerateDungeon(*g);
  return g;
}

// How many draws the generation took: the source's state after it, found by
// stepping a copy from the seed.
int DrawsTaken(uint32_t seed, const Random& after) {
  Random r(seed);
  for (int n = 0; n <= 300; ++n) {
    if (r.State() == after.State()) return n;
    r.Next();
  }
  return -1;
}

// Floor tiles reachable from (x, y) by steps between floor tiles.
std::vector<char> Reachable(const Game& g, int x0, int y0) {
  std::vector<char> seen(100 * 100, 0);
  const auto& m = g.field.MapTiles;
  std::queue<std::pair<int, int>> open;
  seen[static_cast<size_t>(x0 + 100 * y0)] = 1;
  open.push({x0, y0});
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop();
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      const int nx = x + dx[k], ny = y + dy[k];
      if (nx < 0 || ny < 0 || nx > 99 || ny > 99) continue;
      const size_t i = static_cast<size_t>(nx + 100 * ny);
      if (seen[i] || !IsFloorChip(m(nx, ny))) continue;
      seen[i] = 1;
      open.push({nx, ny});
    }
  }
  return seen;
}

TEST(Dungeon, TheSameSeedGivesTheSameDungeon) {
  const auto a = Generated(4242);
  const auto b = Generated(4242);
  EXPECT_EQ(a->field.MapTiles.data, b->field.MapTiles.data);
  EXPECT_EQ(a->dungeon.DungeonRooms.X, b->dungeon.DungeonRooms.X);
  EXPECT_EQ(a->rnd.State(), b->rnd.State());
  const auto c = Generated(4243);
  EXPECT_NE(a->field.MapTiles.data, c->field.MapTiles.data);

  // Entering again goes on drawing from the same source: another dungeon.
  const auto first = a->field.MapTiles.data;
  GenerateDungeon(*a);
  EXPECT_NE(a->field.MapTiles.data, first);
}

// The first broken rule of a generated dungeon, or an empty text.
std::string BrokenRule(const Game& g, uint32_t seed) {
  const DungeonState& d = g.dungeon;
  const DungeonRoomTable& t = d.DungeonRooms;
  if (g.field.MapLastX != 99 || g.field.MapLastY != 99) return "size";
  if (g.field.ChipsetId != 31) return "chip set";
  if (g.world.EncounterRange[0] != 300 || g.world.EncounterRange[1] != 400) return "encounter range";
  if (d.SplitAttempts < 1 || d.SplitAttempts > 21) return "attempt count";
  const int draws = DrawsTaken(seed, g.rnd);
  if (draws <= 0 || draws > 278) return "draws " + std::to_string(draws);
  // The first attempt always splits room 0, which keeps its corner.
  if (t.X[0] != 4 || t.Y[0] != 4 || t.X[1] < 0) return "room 0 or 1";
  for (int r = 0; r < kDungeonRooms; ++r) {
    if (t.X[r] < 0) continue;
    const std::string room = "room " + std::to_string(r) + ": ";
    if (t.Width[r] < 3 || t.Height[r] < 3) return room + "smaller than 3 x 3";
    if (t.Y[r] < 4 || t.X[r] + t.Width[r] > 34 || t.Y[r] + t.Height[r] > 34) return room + "outside the region";
    // The inner area never touches the room's first or last row or column.
    if (t.InnerWidth[r] < 1 || t.InnerHeight[r] < 1 || t.InnerX[r] < t.X[r] + 1 ||
        t.InnerX[r] + t.InnerWidth[r] > t.X[r] + t.Width[r] - 1 || t.InnerY[r] < t.Y[r] + 1 ||
        t.InnerY[r] + t.InnerHeight[r] > t.Y[r] + t.Height[r] - 1)
      return room + "inner area";
    // Every cell of the room is its own: rooms never overlap.
    for (int x = t.X[r]; x < t.X[r] + t.Width[r]; ++x) {
      for (int y = t.Y[r]; y < t.Y[r] + t.Height[r]; ++y) {
        const bool inner = x >= t.InnerX[r] && x < t.InnerX[r] + t.InnerWidth[r] && y >= t.InnerY[r] &&
                           y < t.InnerY[r] + t.InnerHeight[r];
        if (d.DungeonCells(x, y) != (inner ? DungeonInnerCell : DungeonRoomCell) + r) return room + "cell value";
      }
    }
  }
  // Floor cells give four floor tiles, every other cell rock or wall.
  for (int x = 0; x < 50; ++x) {
    for (int y = 0; y < 50; ++y) {
      const bool floor = d.DungeonCorridors(x, y) == 1 || d.DungeonCells(x, y) >= DungeonInnerCell;
      for (int k = 0; k < 4; ++k)
        if (IsFloorChip(g.field.MapTiles(2 * x + k % 2, 2 * y + k / 2)) != floor)
          return "tiles of cell " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

TEST(Dungeon, RoomsCellsAndTilesKeepTheirBoundsOverManySeeds) {
  auto g = std::make_unique<Game>();
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    g->rnd.Seed(seed * 7919u);
    GenerateDungeon(*g);
    ASSERT_EQ(BrokenRule(*g, seed * 7919u), "") << "seed " << seed * 7919u;
  }
}

TEST(Dungeon, EveryRoomIsReachableFromTheStart) {
  // A seed whose dungeon has the development start's tile (20, 20) on its floor.
  const auto g = Generated(92);
  ASSERT_TRUE(IsFloorChip(g->field.MapTiles(20, 20)));
  const std::vector<char> seen = Reachable(*g, 20, 20);
  const DungeonRoomTable& t = g->dungeon.DungeonRooms;
  int rooms = 0;
  for (int r = 0; r < kDungeonRooms; ++r) {
    if (t.X[r] < 0) continue;
    ++rooms;
    for (int x = 2 * t.InnerX[r]; x < 2 * (t.InnerX[r] + t.InnerWidth[r]); ++x)
      for (int y = 2 * t.InnerY[r]; y < 2 * (t.InnerY[r] + t.InnerHeight[r]); ++y)
        EXPECT_TRUE(seen[static_cast<size_t>(x + 100 * y)]) << "room " << r << " at " << x << "," << y;
  }
  EXPECT_GE(rooms, 4);
  // And no floor lies apart from the rest.
  for (int i = 0; i < 100 * 100; ++i) {
    if (IsFloorChip(g->field.MapTiles.data[static_cast<size_t>(i)])) {
      EXPECT_TRUE(seen[static_cast<size_t>(i)]) << i;
    }
  }
}

// A hand-made cell layout turned into tiles: a 3 x 2 inner area at cells
// (10..12, 10..11) with a corridor cell below its middle, and one upward.
class DungeonWallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = std::make_unique<Game>();
    for (int x = 10; x <= 12; ++x)
      for (int y = 10; y <= 11; ++y) g_->dungeon.DungeonCells(x, y) = DungeonInnerCell + 3;
  }
  void Build() {
    ConvertDungeonCells(*g_);
    PlaceDungeonWalls(*g_);
  }
  int16_t At(int x, int y) const { return g_->field.MapTiles(x, y); }
  std::unique_ptr<Game> g_;
};

TEST_F(DungeonWallsTest, WallsRoundARoomWithACorridorBelow) {
  g_->dungeon.DungeonCorridors(11, 12) = 1;
  Build();
  // Cell (10, 10) is tiles (20..21, 20..21).
  for (int x : {20, 21})
    for (int y : {20, 21}) EXPECT_EQ(g_->dungeon.DungeonFloorMask(x, y), 1);
  const std::vector<std::vector<int16_t>> expected = {
      // x = 19 .. 26
      {94, 62, 62, 62, 62, 62, 62, 34},  // y 18: wall tops, the corners turning down
      {33, 92, 92, 92, 92, 92, 92, 31},  // y 19: the face over the floor
      {33, 32, 32, 32, 32, 32, 32, 31}, {33, 32, 32, 32, 32, 32, 32, 31}, {33, 32, 32, 32, 32, 32, 32, 31},
      {64, 2, 3, 32, 32, 1, 2, 4},  // y 23: the last row over rock or the corridor's walls
      {0, 0, 33, 32, 32, 31, 0, 0},     {0, 0, 64, 2, 2, 4, 0, 0},        {0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (size_t row = 0; row < expected.size(); ++row)
    for (size_t col = 0; col < expected[row].size(); ++col)
      EXPECT_EQ(At(19 + static_cast<int>(col), 18 + static_cast<int>(row)), expected[row][col])
          << "tile " << 19 + col << "," << 18 + row;
  // A tile with no floor beside, above or below stays rock.
  EXPECT_EQ(At(40, 40), 0);
}

TEST_F(DungeonWallsTest, ACorridorUpwardGetsFacesAndTopsWithSides) {
  g_->dungeon.DungeonCorridors(11, 9) = 1;
  Build();
  EXPECT_EQ(At(22, 19), chip::Floor);
  EXPECT_EQ(At(21, 19), chip::WallFaceRight);  // floor on its right and below
  EXPECT_EQ(At(24, 19), chip::WallFaceLeft);   // floor on its left and below
  EXPECT_EQ(At(21, 18), chip::WallTopRight);
  EXPECT_EQ(At(24, 18), chip::WallTopLeft);
  EXPECT_EQ(At(22, 17), chip::WallFace);
  EXPECT_EQ(At(22, 16), chip::WallTop);
  EXPECT_EQ(At(21, 17), chip::LeftWall);  // rock beside a face
}

TEST(DungeonCorridors, ARunWithoutADividerStopsAtTheGridsEdge) {
  auto g = std::make_unique<Game>();
  DungeonRoomTable& t = g->dungeon.DungeonRooms;
  // Two rooms side by side whose divider was never marked, and two above
  // each other likewise: the runs find no divider.
  const auto room = [&t](int r, int x, int y, int w, int h) {
    t.X[r] = static_cast<int16_t>(x);
    t.Y[r] = static_cast<int16_t>(y);
    t.Width[r] = static_cast<int16_t>(w);
    t.Height[r] = static_cast<int16_t>(h);
    t.InnerX[r] = static_cast<int16_t>(x + 1);
    t.InnerY[r] = static_cast<int16_t>(y + 1);
    t.InnerWidth[r] = 1;
    t.InnerHeight[r] = 1;
  };
  room(0, 4, 4, 5, 5);
  room(1, 10, 4, 5, 5);
  room(2, 4, 20, 5, 5);
  g->rnd.Seed(7);
  ConnectRooms(*g, 0, 1);
  ConnectRooms(*g, 0, 2);
  const auto& c = g->dungeon.DungeonCorridors;
  EXPECT_EQ(c(100, 5), 1);  // the rightward run reached the last column
  EXPECT_EQ(c(0, 5), 1);    // the leftward run stopped at the first
  EXPECT_EQ(c(5, 100), 1);
  EXPECT_EQ(c(5, 0), 1);
}

// The development start (display code 4701) enters map 499 and draws it.
TEST(DungeonScenario, TheDevelopmentStartStandsInAGeneratedDungeon) {
  const fs::path data = testing_support::LinkedSampleData("dungeon-dev-data", "config.txt");
  std::ofstream(data / "config.txt") << "4701\r\n6\r\n2\r\n";

  auto game = testing_support::StartedGame(5, data);
  Game& g = *game;
  ASSERT_EQ(g.settings.DebugMode, 1);
  ASSERT_EQ(g.frame.GameMode, ModeField);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(RunFrame(g));
  EXPECT_EQ(g.play.CurrentMapId, 499);
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.field.ChipsetId, 31);
  EXPECT_EQ(g.play.MapX, 20);
  EXPECT_EQ(g.play.MapY, 20);
  ASSERT_TRUE(g.display.ChipsetSheet);
  EXPECT_EQ(g.field.ChipPass[chip::Floor], 0);
  EXPECT_EQ(g.field.ChipPass[chip::WallFace], 1111);

  const platform::Surface& screen = *g.display.BackBuffer;
  const fs::path shot = testing_support::ScratchRoot() / "dungeon-499.png";
  platform::SavePng(screen, shot);
  // The view shows the map's tiles: the tile right of the leader is drawn
  // from its chip's cell of the sheet.
  const int16_t c = g.field.MapTiles(21, 20);
  const platform::Surface& sheet = *g.display.ChipsetSheet;
  int differ = 0;
  for (int dy = 0; dy < 16; ++dy)
    for (int dx = 0; dx < 16; ++dx)
      if (screen.Pixel(40 + 16 * 8 + dx, 16 + 16 * 6 + dy) != sheet.Pixel(16 * (c % 30) + dx, 16 * (c / 30) + dy))
        ++differ;
  EXPECT_LE(differ, c == 0 ? 1 : 0) << "chip " << c;  // chip 0's key pixel is transparent
}

}  // namespace
}  // namespace qrzt
