// A contact sheet of the type-8 effects: one tile a chosen frame, the whole
// screen drawn after the frames before it. Written for a look by eye; the
// test checks only that each drawing tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/enemy_specials/type8.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type8) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1428, kEnemy, 30, true}, {1429, kEnemy, 35, true},  {1430, kMember, 30, true}, {1431, kEnemy, 30, true},
      {1431, kEnemy, 42, true}, {1432, kMember, 26, true}, {1433, kEnemy, 45, true},  {1434, kEnemy, 22, true},
      {1361, kEnemy, 8, true},  {1522, kEnemy, 8, true},   {1556, kEnemy, 20, true},  {1528, kEnemy, 5, true},
      {1449, kEnemy, 45, true}, {1449, kMember, 60, true}, {1442, kEnemy, 8, true},   {1442, kEnemy, 38, true},
      {1445, kEnemy, 20, true}, {1445, kEnemy, 50, true},  {1445, kMember, 75, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation08, "type8.png");
}

}  // namespace
}  // namespace qrzt
