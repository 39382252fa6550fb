// A contact sheet of the type-6 scene groups: one tile a chosen frame, the
// whole screen drawn after the frames before it. Written for a look by eye;
// the test checks only that each drawing tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/techniques/type6.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type6Scenes) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  // The jolts, the rift and the swaps move fighters that the battle draws
  // itself; their tiles may stay empty.
  const std::vector<ScreenTile> tiles = {
      {1707, kEnemy, 10, false}, {872, kEnemy, 40, false}, {1201, kEnemy, 1, false}, {115, kEnemy, 9, true},
      {276, kEnemy, 5, true},    {276, kEnemy, 30, true},  {882, kMember, 10, true}, {882, kEnemy, 10, true},
      {273, kEnemy, 10, true},   {1412, kEnemy, 20, true}, {887, kEnemy, 60, true},  {1519, kEnemy, 61, true},
      {888, kEnemy, 12, true},   {886, kEnemy, 12, true},  {1501, kEnemy, 20, true}, {889, kEnemy, 24, true},
      {891, kEnemy, 19, true},   {891, kEnemy, 80, true},  {894, kEnemy, 5, true},   {894, kEnemy, 25, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation06, "type6-scene_.png");
}

}  // namespace
}  // namespace qrzt
