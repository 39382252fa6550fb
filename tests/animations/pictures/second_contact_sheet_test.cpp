// A contact sheet of the second action-picture procedure's effects: one
// tile a chosen frame, the whole screen drawn after the frames before it.
// The action's picture is a stand-in: a disc in each 96-pixel cell, its
// colour telling the cell. Written for a look by eye; the test checks only
// that each drawing tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/pictures/second.h"
#include "animations/standard/effect_sheet.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

// Seven cells wide and three high; disc n in colour n of a small wheel.
platform::SurfaceRef StandInPicture(const Game& g) {
  constexpr int kW = 672, kH = 288;
  auto sheet = platform::MakeSurface(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const int n = (y / 96) * 7 + x / 96, dx = x % 96 - 48, dy = y % 96 - 48;
      const bool disc = dx * dx + dy * dy < 38 * 38;
      const platform::RgbColor c = platform::Rgb(60 + (n * 70) % 196, 60 + (n * 130) % 196, 255 - (n * 40) % 196);
      sheet->SetPixel(x, y, disc ? RgbToSurfaceColor(g, c) : testing_support::kSheetKey);
    }
  }
  sheet->SetColorKey(testing_support::kSheetKey);
  return sheet;
}

bool DrawWithStandIn(Game& g, int32_t id, int32_t target, int32_t& frame) {
  auto& sheet = g.display.EffectSheets[3];
  if (!sheet || sheet->Width() != 672) sheet = StandInPicture(g);
  return AttackAnimationPicture2(g, id, target, frame);
}

TEST(ContactSheet, PictureSecond) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1580, kEnemy, 5, true},  {1597, kEnemy, 10, true},  {1750, kEnemy, 18, true},  {1721, kEnemy, 3, true},
      {1720, kEnemy, 5, true},  {1727, kEnemy, 16, true},  {1727, kEnemy, 104, true}, {1727, kEnemy, 126, true},
      {904, kEnemy, 30, true},  {172, kEnemy, 40, true},   {905, kEnemy, 30, true},   {165, kEnemy, 50, true},
      {1845, kEnemy, 30, true}, {1399, kEnemy, 12, true},  {1405, kEnemy, 9, true},   {1751, kEnemy, 30, true},
      {1452, kEnemy, 80, true}, {1453, kMember, 60, true}, {902, kEnemy, 20, true},   {1451, kEnemy, 40, true},
  };
  testing_support::WriteScreenContactSheet(tiles, DrawWithStandIn, "picture-second.png");
}

}  // namespace
}  // namespace qrzt
