// A contact sheet of the later type-7 groups: one tile a chosen frame, the
// whole screen drawn after the frames before it. Written for a look by eye;
// the test checks only that each drawing tile left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/feats/type7.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type7Later) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1330, kEnemy, 30, true}, {280, kMember, 20, true}, {1931, kEnemy, 40, true},  {1389, kEnemy, 20, true},
      {279, kEnemy, 4, true},   {1335, kEnemy, 40, true}, {1322, kMember, 30, true}, {1961, kEnemy, 68, true},
      {197, kEnemy, 10, true},  {1504, kEnemy, 20, true}, {1392, kEnemy, 40, true},  {1392, kEnemy, 75, true},
      {1969, kMember, 8, true}, {1969, kEnemy, 20, true}, {1342, kEnemy, 30, true},  {1342, kEnemy, 100, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation07, "type7-later.png");
}

}  // namespace
}  // namespace qrzt
