// Redrawing one fighter over an effect, and the bolt path's chain of
// segments, on blank sheets with single cells painted.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "animations/bolt_path.h"
#include "animations/effect_drawing.h"
#include "enemy_specials/type4_fixture.h"

namespace qrzt {
namespace {

using testing_support::ClearField;
using testing_support::kField;
using testing_support::kOtherPaint;
using testing_support::kPaint;

class RedrawAndBolt : public testing_support::Type4Battle {
 protected:
  static constexpr int kMember3 = 3;
  RedrawAndBolt() {
    Place(kMember3, 200, 150, 27, 27);
    g.db.EnemyTable.Sheet(kEnemyId) = 1;
    for (int k = 0; k < 4; ++k) g.db.EnemyTable.SpriteRect(kEnemyId, k) = std::array{0, 0, 48, 48}[k];
    Paint(g.display.EnemySheets[0], 0, 0, 48, 48);
  }
  // Pixels inside fighter s's box that are no longer the field.
  int DrawnIn(int s) const {
    const auto& r = g.battle.FighterRecord;
    int n = 0;
    for (int y = r.Y(s); y < r.Y(s) + r.Height(s); ++y)
      for (int x = r.X(s); x < r.X(s) + r.Width(s); ++x) n += At(x, y) != kField ? 1 : 0;
    return n;
  }
  int Redrawn(int s) {
    ClearField(g);
    RedrawFighter(g, s);
    return DrawnIn(s);
  }
};

TEST_F(RedrawAndBolt, OnlyFightersOnTheFieldAreRedrawn) {
  EXPECT_GT(Redrawn(kMember3), 0) << "slot 3 goes to the party's drawer";
  EXPECT_EQ(Redrawn(kEnemy), 48 * 48) << "slot 6 goes to the enemy's drawer";
  EXPECT_EQ(At(60, 60), kPaint);
  struct Case {
    const char* name;
    void (*set)(Game&, int);
  } cases[] = {
      {"vanished", [](Game& g, int s) { g.battle.FighterFlags.Vanished(s) = 2; }},
      {"absent", [](Game& g, int s) { g.battle.FighterFlags.Absent(s) = 1; }},
      {"never drawn (ability 913)",
       [](Game& g, int s) {
         g.db.EnemyTable.InnateAbilities(kEnemyId, 0) = 913;
         const int type = g.db.AbilityTable.SlotTypeOr0(913);
         if (s < 4 && type == 0) g.battle.BattleAbilitySlots(s, 0) = 913;
         if (s < 4 && type > 0) g.party.PartyRecord.Abilities(s, type) = 913;
       }},
  };
  for (const Case& c : cases) {
    for (int s : {kMember3, kEnemy}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(s));
      Reset();
      Place(kMember3, 200, 150, 27, 27);
      c.set(g, s);
      EXPECT_EQ(Redrawn(s), 0);
    }
  }
  g.db.EnemyTable.InnateAbilities(kEnemyId, 0) = 0;
}

TEST_F(RedrawAndBolt, RedrawRepeatsTheLastPose) {
  g.battle.FighterFlags.Pose(kMember3) = 11;
  g.battle.FighterFlags.Pose(kEnemy) = 0;
  RedrawFighter(g, kMember3);
  RedrawFighter(g, kEnemy);
  EXPECT_EQ(g.battle.FighterFlags.Pose(kMember3), 11);
  EXPECT_EQ(g.battle.FighterFlags.Pose(kEnemy), 0);
}

// An enemy row whose sheet number names no loaded sheet draws nothing.
TEST_F(RedrawAndBolt, EnemyOfAnUnloadedSheetDrawsNothing) {
  for (int sheet : {0, 15, -3}) {
    SCOPED_TRACE(sheet);
    g.db.EnemyTable.Sheet(kEnemyId) = sheet;
    EXPECT_EQ(Redrawn(kEnemy), 0);
  }
}

class BoltPath : public RedrawAndBolt {
 protected:
  BoltPath() {
    const auto& sheet = g.display.EffectSheets[1];
    Paint(sheet, 384, 96, 60, 60);                // every cell of the first shade
    Paint(sheet, 384, 288, 60, 60, kOtherPaint);  // and of the second
  }
  void Bolt(double x, double y, double shade, std::vector<int16_t> codes) {
    ClearField(g);
    DrawBoltPath(g, x, y, shade, codes);
  }
};

TEST_F(BoltPath, SegmentsChainFromPointToPoint) {
  // Corners (185, 70), (155, 90), (140, 115); the point ends at (155, 145),
  // where a level segment starts at (155, 130).
  Bolt(215, 75, 0, {1, 1, 2, 6});
  EXPECT_EQ(At(185, 70), kPaint);
  EXPECT_EQ(At(184, 70), kField);
  EXPECT_EQ(At(140, 115), kPaint);
  EXPECT_EQ(At(155, 130), kPaint);
  EXPECT_EQ(At(184, 159), kPaint);
  EXPECT_EQ(At(185, 159), kField);
  // The steep moves are not mirror images: 19 moves 22 sideways, 17 15.
  Bolt(100, 200, 0, {19, 6});
  EXPECT_EQ(At(122, 155), kPaint);
  EXPECT_EQ(At(121, 155), kField);
  Bolt(100, 200, 0, {17, 4});
  EXPECT_EQ(At(84, 155), kPaint);
  EXPECT_EQ(At(85, 155), kField);
}

TEST_F(BoltPath, ShadesAndTheElevenSegmentLimit) {
  for (double shade : {1.0, -1.0, 0.5}) {
    Bolt(100, 100, shade, {6});
    EXPECT_EQ(Painted(kOtherPaint), 900) << shade;
    EXPECT_EQ(Painted(), 0) << shade;
  }
  // Twelve level segments from x -45: the first two lie off the screen,
  // nine more are drawn, and the twelfth is never read.
  Bolt(-45, 100, 0, std::vector<int16_t>(12, 6));
  EXPECT_EQ(Painted(), 9 * 900);
  EXPECT_EQ(At(285, 100), kField);
}

}  // namespace
}  // namespace qrzt
