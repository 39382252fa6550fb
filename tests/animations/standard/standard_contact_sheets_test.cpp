// Contact sheets of the standard effects, one per family: each tile holds
// every frame of one id drawn over the last, on a dark field, labelled with
// its id. Written for a look by eye; the test checks only that each tile
// received some drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "frame/display.h"
#include "frame/game.h"
#include "platform/picture.h"
#include "platform/surface.h"
#include "support/paths.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;

// Renders each listed family of standard effects into one PNG contact sheet, one 200 x 180 tile
// per id, for viewing by eye. For every id the shared battle is reset, the member is placed, the
// back buffer is cleared to a dark field and the id is played over it, so every frame lands on the
// same buffer. The tile's top-left region is then copied into the sheet, checked for at least one
// pixel that differs from the field, and labelled with the id.
constexpr int kTileW = 200, kTileH = 180, kColumns = 6;
constexpr platform::Rect kTileSource = {0, 0, kTileW, kTileH};

// One sheet's worth of ids: the name goes into the trace and the file name, and type and target
// are passed to Play for each id.
struct Family {
  std::string name;
  int type;
  std::vector<int> ids;
  int target;
};

TEST(StandardContactSheets, OneSheetPerFamily) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<Family> families = {
      {"marks-and-sparks", 0, {19, 101, 103, 104, 178}, kEnemy},
      {"staged-burst", 0, {106, 109, 122, 124, 151, 752, 807}, kEnemy},
      {"columns", 0, {110, 121, 127, 133}, kEnemy},
      {"drops-and-shapes", 0, {108, 116, 119, 120}, kEnemy},
      {"sparkles-and-orbits", 0, {107, 112, 765, 125}, kEnemy},
      {"projectiles", 0, {143, 149}, kEnemy},
      {"blast-wave", 0, {589}, kEnemy},
      {"falling-objects", 0, {265, 313, 314}, kEnemy},
      {"target-moves", 0, {142}, kEnemy},
      {"crossing-sparkles", 0, {137, 1650}, kEnemy},
      {"follow-ups", 2, {16}, kMember},
      {"particles-and-layers", 2, {260, 255, 357, 356, 126, 325}, kEnemy},
      {"travelling-sprites", 2, {354, 348, 352, 335}, kEnemy},
      {"swings-and-sweeps", 2, {350, 349, 351, 194, 195, 196}, kEnemy},
      {"command-effects", 2, {399, 382, 340, 390}, kEnemy},
      {"fighter-moves", 2, {140, 766}, kEnemy},
      {"clock-dials", 0, {138, 141, 144, 251, 1424}, kEnemy},
      {"type2-projectiles", 2, {306, 266, 258, 131, 185, 1349}, kEnemy},
      {"type2-around-target", 2, {136, 1450, 105, 317, 738, 111}, kEnemy},
      {"type2-lines", 2, {308, 381, 372, 377, 148}, kEnemy},
      {"type2-pictures", 2, {257, 132, 186, 384, 128}, kEnemy},
      {"type2-curse", 2, {712, 573, 837, 852}, kEnemy},
      {"type2-field-wide", 2, {334, 336}, kEnemy},
      {"type2-fighter-changes", 2, {392}, kEnemy},
  };
  AnimationBattle battle;
  battle.battle_settings = true;
  Game& g = battle.g;
  const uint16_t field = RgbToSurfaceColor(g, platform::Rgb(32, 32, 64));
  for (const Family& fam : families) {
    SCOPED_TRACE(fam.name);
    // Ceiling division gives the rows: 7 ids make (7 + 5) / 6 = 2 rows, and columns = min(6, 7) =
    // 6, so the sheet is 1200 x 360.
    const int rows = (static_cast<int>(fam.ids.size()) + kColumns - 1) / kColumns;
    const int columns = std::min(kColumns, static_cast<int>(fam.ids.size()));
    platform::Surface sheet(kTileW * columns, kTileH * rows);
    sheet.font = g.display.FormFont.get();
    sheet.fore_color = platform::Rgb(255, 255, 255);
    for (size_t i = 0; i < fam.ids.size(); ++i) {
      const int id = fam.ids[i];
      // Resetting first keeps one id's state out of the next; the clear comes after Place so the
      // drawn count sees only what Play adds to the field.
      battle.Reset();
      battle.Place(kMember, 140, 90, 27, 27);
      ClearSurface(g.display.BackBuffer, field);
      battle.Play(fam.type, id, fam.target, 120);
      // Tiles fill left to right, six to a row: i = 7 gives x = 200, y = 180.
      const int x = kTileW * (static_cast<int>(i) % kColumns), y = kTileH * (static_cast<int>(i) / kColumns);
      platform::Blit(sheet, x, y, *g.display.BackBuffer, kTileSource, false);
      // Counts over the same source rectangle that was blitted, so a tile that stays
      // field-coloured fails.
      int drawn = 0;
      for (int py = kTileSource.top; py < kTileSource.bottom; ++py)
        for (int px = kTileSource.left; px < kTileSource.right; ++px)
          if (g.display.BackBuffer->Pixel(px, py) != field) ++drawn;
      EXPECT_GT(drawn, 0) << id;
      platform::DrawText(sheet, x + 2, y + 1, std::to_string(id));
    }
    const std::filesystem::path out =
        testing_support::ScratchRoot() / "animations" / ("standard-" + fam.name + ".png");
    // The directory is created first so the save has somewhere to write.
    std::filesystem::create_directories(out.parent_path());
    platform::SavePng(sheet, out);
  }
}

}  // namespace
}  // namespace qrzt
