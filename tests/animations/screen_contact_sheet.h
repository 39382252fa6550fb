// A contact sheet of whole-screen tiles: each tile shows one effect id on a
// chosen frame, drawn after the frames before it (so that kept places and
// the moves of the fighters show), labelled with its id and frame. Written
// for a look by eye; a tile marked as drawing must leave a mark on the field.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace qrzt::testing_support {

struct ScreenTile {
  int id, target, frame;
  bool draws;
};

using AnimationProcedure = bool (*)(Game& g, int32_t action, int32_t target, int32_t& frame);

// Writes the sheet to animations/<file> in the scratch area.
inline void WriteScreenContactSheet(const std::vector<ScreenTile>& tiles, AnimationProcedure procedure,
                                    const char* file) {
  constexpr int kColumns = 4, kScreenW = 320, kScreenH = 240;
  AnimationBattle battle;
  battle.battle_settings = true;
  Game& g = battle.g;
  const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
  platform::Surface sheet(kScreenW * kColumns, kScreenH * rows);
  sheet.font = g.display.FormFont.get();
  sheet.fore_color = platform::Rgb(255, 255, 255);
  const uint16_t field = RgbToSurfaceColor(g, platform::Rgb(32, 32, 64));
  for (size_t i = 0; i < tiles.size(); ++i) {
    const ScreenTile& t = tiles[i];
    const std::string label = std::to_string(t.id) + " f" + std::to_string(t.frame);
    SCOPED_TRACE(label);
    battle.Reset();
    for (int f = 1; f <= t.frame; ++f) {
      ClearSurface(g.display.BackBuffer, field);
      StatusWindowSettings(g);
      int32_t frame = f;
      ASSERT_TRUE(procedure(g, t.id, t.target, frame));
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
  const std::filesystem::path out = ScratchRoot() / "animations" / file;
  std::filesystem::create_directories(out.parent_path());
  platform::SavePng(sheet, out);
}

}  // namespace qrzt::testing_support
