// A contact sheet of the type-6 effects: one tile a chosen frame, the whole
// screen drawn after the frames before it (so that kept places and moves
// show). Written for a look by eye; the test checks only that each drawing
// tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/techniques/type6.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type6Effects) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {540, kEnemy, 8, true},   {540, kEnemy, 40, true},    {540, kEnemy, 90, true}, {540, kEnemy, 126, true},
      {540, kEnemy, 150, true}, {1440, kMember, 150, true}, {856, kEnemy, 10, true}, {856, kEnemy, 25, true},
      {1725, 7, 40, true},      {858, kEnemy, 12, true},    {858, kEnemy, 27, true}, {854, kEnemy, 40, true},
      {854, kEnemy, 71, true},  {857, kEnemy, 5, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation06, "type6.png");
}

}  // namespace
}  // namespace qrzt
