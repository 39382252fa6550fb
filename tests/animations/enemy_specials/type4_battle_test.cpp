// Type-4 effects that change the battle: the push, the quake, the instant
// fall, the party's blink and the slashes replayed on every enemy.
#include <gtest/gtest.h>

#include "type4_fixture.h"

namespace qrzt {
namespace {

using testing_support::kPaint;
using testing_support::Type4Battle;

constexpr int32_t kFallColumn = 48;  // the enemy table's resistance to the instant fall

class Type4Changes : public Type4Battle {
 protected:
  int X(int s) const { return g.battle.FighterRecord.X(s); }
};

TEST_F(Type4Changes, PushKeepsTheSlotFromZero) {
  Place(kEnemy, 12, 60, 48, 48);  // centre 36: the first push on frame 42
  PlayTo(163, kEnemy, 41);
  EXPECT_EQ(g.battle.HomeX[kEnemy], 12);
  EXPECT_EQ(X(kEnemy), 12);
  PlayTo(163, kEnemy, 42);
  EXPECT_EQ(X(kEnemy), 1) << "0 would mark the slot empty";
  Draw(163, kEnemy, 43);
  EXPECT_EQ(X(kEnemy), 1);
  Draw(163, kEnemy, 44);
  EXPECT_EQ(X(kEnemy), -11);
}

// A target right of the creature's goal: pushed from frame 12 when its
// centre is up to 11 pixels right of x 220, from frame 10 when further.
TEST_F(Type4Changes, PushStartsEarlyOnATargetFarRight) {
  struct Case {
    int x, first;
  } cases[] = {{210, 12}, {230, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Reset();
    Place(kMember, c.x, 40, 27, 27);
    PlayTo(163, kMember, c.first - 1);
    EXPECT_EQ(X(kMember), c.x);
    Draw(163, kMember, c.first);
    EXPECT_EQ(X(kMember), c.x - 12);
  }
}

TEST_F(Type4Changes, QuakeJigglesTheEnemiesAndPutsThemBack) {
  BattleState& b = g.battle;
  PlayTo(164, kEnemy, 12);
  EXPECT_EQ(b.AnimWork[kEnemy], 60);
  EXPECT_EQ(b.AnimWork[kEnemy + 16], 60);
  EXPECT_EQ(b.AnimWork[4], 0) << "an empty slot is kept as it was";
  EXPECT_NEAR(X(kEnemy), 60, 3);
  EXPECT_NEAR(b.FighterRecord.Y(7), 120, 3);
  EXPECT_NEAR(b.BattleVars.BattleShakeX(), 0, 6);
  EXPECT_NEAR(b.BattleVars.BattleShakeY(), 6, 6);
  PlayFrom(164, kEnemy, 13, 49);
  EXPECT_NEAR(X(kEnemy), 60, 3) << "about the place of frame 12, not drifting";
  Draw(164, kEnemy, 50);
  EXPECT_EQ(b.BattleVars.BattleShakeX(), 0);
  EXPECT_EQ(b.BattleVars.BattleShakeY(), 0);
  EXPECT_EQ(X(kEnemy), 60);
  EXPECT_EQ(b.FighterRecord.Y(7), 120);
  EXPECT_EQ(X(4), 0);
}

// The strongest resistance among the targetable enemies decides; with none
// above -1 the fall is cancelled as well, ending on frame 1 unchanged.
TEST_F(Type4Changes, InstantFallIsCancelledByTheStrongestResistance) {
  struct Case {
    const char* name;
    int resist6, resist7;
    bool cancelled;
  } cases[] = {
      {"immune", 0, 100, true},
      {"none above -1", -1, -100, true},
      {"no resistance", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    g.battle.FighterRecord.DataId(7) = kEnemyId + 1;
    g.db.EnemyTable(kEnemyId, kFallColumn) = static_cast<int16_t>(c.resist6);
    g.db.EnemyTable(kEnemyId + 1, kFallColumn) = static_cast<int16_t>(c.resist7);
    EXPECT_EQ(Draw(168, kEnemy, 1) == 0, c.cancelled);
  }
}

TEST_F(Type4Changes, InstantFallFellsTheTargetableEnemies) {
  g.db.EnemyTable(kEnemyId, kFallColumn) = 0;
  g.battle.FighterFlags.Absent(7) = 1;  // not targetable: left alone
  BattleState& b = g.battle;
  PlayTo(168, kEnemy, 31);
  EXPECT_EQ(b.FighterFlags.HitBlink(kEnemy), 20001);
  EXPECT_EQ(b.FighterRecord.Hp(kEnemy), 100);
  PlayTo(168, kEnemy, 39);
  EXPECT_EQ(b.FighterFlags.HitBlink(kEnemy), 39 + 19970);
  EXPECT_EQ(b.FighterRecord.Hp(kEnemy), 0);
  EXPECT_EQ(b.HitState.FallCounter(kEnemy), 1);
  EXPECT_EQ(b.FighterRecord.Hp(7), 100);
  EXPECT_EQ(b.FighterFlags.HitBlink(7), 0);
}

// The party blinks on frames 31 to 39 and shows again on 40; the bars grow
// only on targetable members.
TEST_F(Type4Changes, PartyBlinksThenBarsGrowOnTargetableMembers) {
  BattleState& b = g.battle;
  for (const auto& [f, hidden] : {std::pair{31, 1}, std::pair{32, 0}, std::pair{39, 1}, std::pair{40, 0}}) {
    b.BattleVars.HidePartySprites() = 7;
    Draw(167, kEnemy, f);
    EXPECT_EQ(b.BattleVars.HidePartySprites(), hidden) << f;
  }
  Paint(g.display.EffectSheets[0], 475, 150, 25, 50);  // the bar of 167 against an enemy
  b.FighterFlags.Absent(1) = 1;
  // g = 25: member 0 (centre 243, 53) has its resting bar, 50 high at
  // (278, 28); member 1 is left out.
  Draw(167, kEnemy, 65);
  EXPECT_EQ(Painted(), 25 * 50);
  EXPECT_EQ(At(278, 28), kPaint);
  // g = 2: 10 + 8 = 18 high at x 243 - 45 + 16 = 214, top 53 - 9.
  Draw(167, kEnemy, 42);
  EXPECT_EQ(Painted(), 25 * 18);
  EXPECT_EQ(At(214, 44), kPaint);
  b.FighterFlags.Absent(1) = 0;
  Draw(167, kEnemy, 42);
  EXPECT_EQ(Painted(), 2 * 25 * 18);
}

// With one targetable enemy, frame 23 replays the slashes of frame 10 and
// hands the closing step frame 30.
TEST_F(Type4Changes, SlashesReplayOnEveryEnemy) {
  Paint(g.display.EffectSheets[0], 450, 350, 50, 50);
  g.battle.FighterFlags.Absent(7) = 1;
  EXPECT_EQ(Draw(166, kEnemy, 10), 10);
  const int first = Painted();
  EXPECT_GT(first, 0);
  EXPECT_EQ(Draw(166, kEnemy, 23), 30);
  EXPECT_EQ(Painted(), first);
  EXPECT_EQ(At(84 - 40, 84 - 50), kPaint);
  g.battle.FighterFlags.Absent(7) = 0;
  EXPECT_EQ(Draw(166, kEnemy, 23), 30);
  EXPECT_EQ(Painted(), 2 * first) << "enemy 7 shows the same frame";
  EXPECT_EQ(Draw(166, kEnemy, 61), 49) << "a replayed claw stays renumbered";
}

}  // namespace
}  // namespace qrzt
