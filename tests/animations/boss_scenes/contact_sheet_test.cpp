// A contact sheet of the type-10 scenes: one tile a chosen frame, the whole
// screen drawn after the frames before it. Written for a look by eye; the
// test checks only that each drawing tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/boss_scenes/type10.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type10) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1909, kEnemy, 60, true},  {1909, kEnemy, 200, true}, {1915, kEnemy, 90, true},  {1927, kEnemy, 10, true},
      {1925, kMember, 30, true}, {346, kEnemy, 20, true},   {1723, kMember, 20, true}, {1726, kEnemy, 21, true},
      {1722, kEnemy, 9, true},   {1722, kEnemy, 22, true},  {1842, kEnemy, 100, true}, {1802, kEnemy, 10, true},
      {1753, kEnemy, 5, true},   {284, kEnemy, 7, true},    {1579, kEnemy, 5, true},   {1857, kEnemy, 15, true},
      {706, kEnemy, 12, true},   {706, kEnemy, 20, true},   {1918, kEnemy, 40, true},  {1922, kEnemy, 40, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation10, "type10.png");
}

}  // namespace
}  // namespace qrzt
