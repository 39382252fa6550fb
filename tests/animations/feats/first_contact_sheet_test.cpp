// A contact sheet of the type-7 drawings: the falling mark, the line and
// slash, the streak, the projectile, the burst, the weapon swing and the
// giant. Written for a look by eye; each tile must leave a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/feats/type7.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type7First) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1381, kEnemy, 6, true},  {1381, kMember, 21, true}, {1247, kEnemy, 2, true},  {1247, kEnemy, 27, true},
      {1248, kEnemy, 27, true}, {1256, kEnemy, 20, true},  {1914, kEnemy, 58, true}, {748, kEnemy, 3, true},
      {770, kMember, 4, true},  {749, kEnemy, 2, true},    {749, kEnemy, 4, true},   {118, kMember, 10, true},
      {1255, kEnemy, 25, true}, {612, kEnemy, 45, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation07, "type7-first.png");
}

}  // namespace
}  // namespace qrzt
