// A contact sheet of the type-5 effects: one tile a group, the whole screen
// on a chosen frame of its first id, drawn after the frames before it (so
// that the moves of the fighters show). Written for a look by eye; the test
// checks only that each drawing group left a mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../animation_fixture.h"
#include "animations/abilities/type5.h"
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

TEST(ContactSheet, Type5Effects) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<Tile> tiles = {
      {346, kEnemy, 20, true},  {347, kMember, 20, true},  {551, kEnemy, 4, true},   {553, kEnemy, 12, true},
      {272, kEnemy, 7, true},   {743, kEnemy, 12, false},  {746, kEnemy, 12, true},  {747, kEnemy, 13, false},
      {274, kEnemy, 9, true},   {271, kEnemy, 4, true},    {268, kEnemy, 10, true},  {275, kEnemy, 14, true},
      {130, kEnemy, 9, true},   {803, kEnemy, 60, true},   {805, kEnemy, 20, false}, {808, kEnemy, 30, true},
      {113, kEnemy, 15, true},  {113, kEnemy, 45, true},   {809, kEnemy, 9, true},   {821, kMember, 20, true},
      {1252, kEnemy, 20, true}, {191, kEnemy, 19, true},   {259, kMember, 12, true},  {819, kEnemy, 30, true},
      {1813, kEnemy, 15, true}, {152, kMember, 21, true},  {146, kEnemy, 13, true},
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
      ASSERT_TRUE(AttackAnimation05(g, t.id, t.target, frame));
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
  const std::filesystem::path out = testing_support::ScratchRoot() / "animations" / "type5.png";
  std::filesystem::create_directories(out.parent_path());
  platform::SavePng(sheet, out);
}

}  // namespace
}  // namespace qrzt
