// A contact sheet of the type-4 creature effects: one tile a chosen frame,
// the whole screen drawn after the frames before it. Written for a look by
// eye; the test checks only that each drawing tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/enemy_specials/type4.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type4) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {155, kEnemy, 25, true}, {156, kEnemy, 30, true}, {156, kEnemy, 72, true},  {157, kEnemy, 15, true},
      {158, kEnemy, 40, true}, {159, kEnemy, 30, true}, {160, kEnemy, 30, true},  {161, kEnemy, 30, true},
      {162, kEnemy, 30, true}, {163, kEnemy, 40, true}, {164, kEnemy, 20, true},  {166, kEnemy, 12, true},
      {166, kEnemy, 52, true}, {167, kEnemy, 30, true}, {167, kMember, 50, true}, {1331, kEnemy, 50, true},
      {168, kEnemy, 25, true}, {169, kEnemy, 30, true}, {170, kEnemy, 26, true},  {171, kEnemy, 60, true},
      {901, kEnemy, 30, true}, {905, kEnemy, 30, true}, {906, kEnemy, 30, true},  {172, kEnemy, 30, false},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation04, "type4.png");
}

}  // namespace
}  // namespace qrzt
