// A contact sheet of the halo, tint, script, felling, banishment, ring,
// dive, shot and flitting effects, for a look by eye.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/techniques/type6.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type6Steps) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1793, kEnemy, 20, true}, {117, kEnemy, 55, true},   {117, kEnemy, 80, true},   {1907, kMember, 30, true},
      {1208, kEnemy, 30, true}, {1209, kMember, 60, true}, {332, kEnemy, 4, true},    {332, kEnemy, 15, true},
      {1254, kEnemy, 8, false}, {1244, kEnemy, 14, true},  {1245, kMember, 10, true}, {1203, kEnemy, 22, true},
      {1229, kEnemy, 10, true}, {1394, kMember, 30, true}, {1484, kEnemy, 60, true},  {1220, kEnemy, 6, true},
      {1220, 7, 15, true},      {269, kMember, 20, true},  {269, kEnemy, 45, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation06, "type6-step_.png");
}

}  // namespace
}  // namespace qrzt
