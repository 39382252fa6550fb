// A contact sheet of the type-6 effects: one tile a chosen frame, the whole
// screen drawn after the frames before it (so that kept places and moves
// show). Written for a look by eye; the test checks only that each drawing
// tile left a mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../animation_fixture.h"
#include "animations/techniques/type6.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "support/paths.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;

constexpr int kColumns = 4, kScreenW = 320, kScreenH = 240;

struct Tile {
  int id, target, frame;
  bool draws;
};

TEST(ContactSheet, Type6Effects) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<Tile> tiles = {
      {540, kEnemy, 8, true},   {540, kEnemy, 40, true},    {540, kEnemy, 90, true}, {540, kEnemy, 126, true},
      {540, kEnemy, 150, true}, {1440, kMember, 150, true}, {856, kEnemy, 10, true}, {856, kEnemy, 25, true},
      {1725, 7, 40, true},      {858, kEnemy, 12, true},    {858, kEnemy, 27, true}, {854, kEnemy, 40, true},
      {854, kEnemy, 71, true},  {857, kEnemy, 5, true},
  };
  AnimationBattle battle;
  Game& g = battle.g;
  const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
  platform::Surface sheet(kScreenW * kColumns, kScreenH * rows);
  sheet.font = g.display.FormFont.get();
  sheet.fore_color = platform::Rgb(255, 255, 255);
  const uint16_t field = RgbToSurfaceColor(g, platform::Rgb(32, 32, 64));
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    const std::string label = std::to_string(t.id) + " f" + std::to_string(t.frame);
    SCOPED_TRACE(label);
    battle.Reset();
    for (int f = 1; f <= t.frame; ++f) {
      ClearSurface(g.display.BackBuffer, field);
      int32_t frame = f;
      ASSERT_TRUE(AttackAnimation06(g, t.id, t.target, frame));
    }
    int drawn = 0;
    for (int py = 0; py < kScreenH; ++py)
      for (int px = 0; px < kScreenW; ++px) drawn += g.display.BackBuffer->Pixel(px, py) != field;
    if (t.draws) {
      EXPECT_GT(drawn, 0);
    }
    const int x = kScreenW * (static_cast<int>(i) % kColumns), y = kScreenH * (static_cast<int>(i) / kColumns);
    platform::Blit(sheet, x, y, *g.display.BackBuffer, {0, 0, kScreenW, kScreenH}, false);
    platform::DrawText(sheet, x + 2, y + 1, label);
  }
  const std::filesystem::path out = testing_support::ScratchRoot() / "animations" / "type6.png";
  std::filesystem::create_directories(out.parent_path());
  platform::SavePng(sheet, out);
}

}  // namespace
}  // namespace qrzt
