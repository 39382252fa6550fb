// A contact sheet of the type-5 effects: one tile a group, the whole screen
// on a chosen frame of its first id, drawn after the frames before it (so
// that the moves of the fighters show). Written for a look by eye; the test
// checks only that each drawing group left a mark.
#include <gtest/gtest.h>

#include "../screen_contact_sheet.h"
#include "animations/abilities/type5.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ScreenTile;

TEST(ContactSheet, Type5Effects) {
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {346, kEnemy, 20, true},  {347, kMember, 20, true}, {551, kEnemy, 4, true},   {553, kEnemy, 12, true},
      {272, kEnemy, 7, true},   {743, kEnemy, 12, false}, {746, kEnemy, 12, true},  {747, kEnemy, 13, false},
      {274, kEnemy, 9, true},   {271, kEnemy, 4, true},   {268, kEnemy, 10, true},  {275, kEnemy, 14, true},
      {130, kEnemy, 9, true},   {803, kEnemy, 60, true},  {805, kEnemy, 20, false}, {808, kEnemy, 30, true},
      {113, kEnemy, 15, true},  {113, kEnemy, 45, true},  {809, kEnemy, 9, true},   {821, kMember, 20, true},
      {1252, kEnemy, 20, true}, {191, kEnemy, 19, true},  {259, kMember, 12, true}, {819, kEnemy, 30, true},
      {1813, kEnemy, 15, true}, {152, kMember, 21, true}, {146, kEnemy, 13, true},
  };
  testing_support::WriteScreenContactSheet(tiles, AttackAnimation05, "type5.png");
}

}  // namespace
}  // namespace qrzt
