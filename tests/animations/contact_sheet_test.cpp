// A contact sheet of the strike styles and the type-3 effects: each tile
// holds every frame of one effect drawn over the last, on a dark field,
// labelled with its style or id. Written for a look by eye; the test checks
// only that each tile received some drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "animation_fixture.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "support/paths.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;

constexpr int kTileW = 160, kTileH = 100, kColumns = 6;
constexpr platform::Rect kTileSource = {20, 40, 20 + kTileW, 40 + kTileH};

struct Tile {
  std::string label;
  int type, effect, target, actor, style;
};

TEST(ContactSheet, StrikeStylesAndType3Effects) {
  std::vector<Tile> tiles;
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  // The enemy strikes the member with each style.
  for (int s : {0,  5, 30, 1,  6,  46, 2,  3,  11, 12, 13, 14, 15, 16, 17, 18, 19,  20,
                21, 4, 26, 27, 28, 29, 32, 33, 34, 35, 36, 37, 38, 39, 40, 45, 101, 102})
    tiles.push_back({"style " + std::to_string(s), 1, 1, kMember, kEnemy, s});
  // The member scans, learns, changes row and jumps.
  for (int id : {102, 1363, 1281, 51, 8})
    tiles.push_back({"type 3: " + std::to_string(id), 3, id, kEnemy, kMember, 0});
  for (int id : {4, 9}) tiles.push_back({"type 3: " + std::to_string(id), 3, id, kMember, kMember, 0});

  AnimationBattle battle;
  battle.battle_settings = true;
  Game& g = battle.g;
  const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
  platform::Surface sheet(kTileW * kColumns, kTileH * rows);
  sheet.font = g.display.FormFont.get();
  sheet.fore_color = platform::Rgb(255, 255, 255);
  const uint16_t field = RgbToSurfaceColor(g, platform::Rgb(64, 32, 32));

  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    SCOPED_TRACE(t.label);
    ClearSurface(g.display.BackBuffer, field);
    battle.Place(kMember, 140, 90, 27, 27);
    battle.Place(kEnemy, 60, 60, 48, 48);
    g.battle.FighterRecord.Row(kMember) = 0;
    g.battle.CurrentAction.Actor() = static_cast<int16_t>(t.actor);
    g.db.EnemyTable.StrikeStyle(AnimationBattle::kEnemyId) = t.style;
    battle.Play(t.type, t.effect, t.target, 60);
    const int x = kTileW * (static_cast<int>(i) % kColumns), y = kTileH * (static_cast<int>(i) / kColumns);
    platform::Blit(sheet, x, y, *g.display.BackBuffer, kTileSource, false);
    int drawn = 0;
    for (int py = kTileSource.top; py < kTileSource.bottom; ++py)
      for (int px = kTileSource.left; px < kTileSource.right; ++px)
        if (g.display.BackBuffer->Pixel(px, py) != field) ++drawn;
    if (t.style != 45) {  // the knock-back moves the target and draws nothing
      EXPECT_GT(drawn, 0);
    }
    platform::DrawText(sheet, x + 2, y + 1, t.label);
  }
  const std::filesystem::path out = testing_support::ScratchRoot() / "animations" / "strikes-and-type3.png";
  std::filesystem::create_directories(out.parent_path());
  platform::SavePng(sheet, out);
}

// The sheets show the shapes as a battle does: the status windows leave the
// back buffer filling its shapes, so the swelling circles of type-6 effect
// 891 are discs there. Without those settings only their rims are drawn and
// the centre keeps the field.
TEST(ContactSheet, ShapesAreFilledAsInABattle) {
  for (const bool settings : {false, true}) {
    SCOPED_TRACE(settings);
    AnimationBattle battle;
    battle.battle_settings = settings;
    Game& g = battle.g;
    platform::SurfaceRef blank = platform::MakeSurface(640, 640);  // no monster over the circles
    ClearSurface(blank, 0x0001);
    blank->SetColorKey(0x0001);
    g.display.EnemySheets[0] = blank;
    g.display.BackBuffer->fill_style = platform::FillTransparent;
    const uint16_t field = RgbToSurfaceColor(g, platform::Rgb(64, 32, 32));
    ClearSurface(g.display.BackBuffer, field);
    battle.Play(6, 891, AnimationBattle::kEnemy, 60);
    const uint16_t centre = g.display.BackBuffer->Pixel(160, 105);
    if (settings) {
      EXPECT_NE(centre, field);
    } else {
      EXPECT_EQ(centre, field);
    }
  }
}

}  // namespace
}  // namespace qrzt
