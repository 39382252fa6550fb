// HP, gauge, level, drain and battle-wide recipes, one family at a time,
// and the weapon swap with its saved hands.
#include <string>
#include <vector>

#include "battle/rules/effects/effects.h"
#include "effects_fixture.h"

namespace qrzt::testing_support {
namespace {

// Each case resets the fixture, sets the enemy's maximum HP, family and half-healing flag, pins
// the draws its recipe needs, and acts from the member. It then compares the enemy's HP and
// whether the enemy was marked rather than merely hit.
TEST_F(EffectsTest, HpRecipes) {
  struct Case {
    std::string name;
    int action, group, hp, max_hp;
    bool family3, half_healing;
    std::vector<DrawRange> draws;
    int hp_after;
    bool marked;
  } cases[] = {
      {"19 fells and marks", 19, 0, 500, 1000, false, false, {}, 0, true},
      {"116 revives in full", 116, 0, 0, 1000, false, false, {}, 1000, false},
      {"116 on family 3 leaves it fallen, marked", 116, 0, 0, 1000, true, false, {}, 0, true},
      {"108: Int(800 / 8) - 1 = 99", 108, 0, 0, 800, false, false, {}, 99, false},
      {"108: Int(12 / 8) - 1 = 0 becomes 1", 108, 0, 0, 12, false, false, {}, 1, false},
      {"108: 5 HP of maximum gives 1", 108, 0, 0, 5, false, false, {}, 1, false},
      {"113 on a whole side heals nobody", 113, 1, 300, 1000, false, false, {}, 300, false},
      // RoundEven(0.3556 x 9 + 1) = RoundEven(4.2) = 4.
      {"113 on one family-3 target: 1..10 HP", 113, 0, 500, 1000, true, false, {Near(0.3556)}, 4, false},
      {"1681 with half healing: 1001 \\ 2 = 500", 1681, 0, 20, 1001, false, true, {}, 500, false},
      {"118 on 5 HP: r = 7 fells", 118, 0, 5, 1000, false, false, {Roll(6, 9)}, 0, false},
      {"118 on 5 HP: r = 3 is left", 118, 0, 5, 1000, false, false, {Roll(2, 9)}, 3, false},
      {"1833 on 999 HP halves", 1833, 0, 999, 1000, false, false, {}, 499, false},
      {"1833 on 5000 HP leaves 999", 1833, 0, 5000, 9999, false, false, {}, 999, false},
      {"1322 on 1 HP fells", 1322, 0, 1, 1000, false, false, {}, 0, true},
      {"1322 on 50 HP leaves 1", 1322, 0, 50, 1000, false, false, {}, 1, false},
      {"822 lands at 25 against attribute 51", 822, 0, 500, 1000, false, false, {Lands()}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    g->db.EnemyTable.MaxHp(kEnemyRow) = c.max_hp;
    if (c.family3) g->db.EnemyTable.Family(kEnemyRow, 0) = 3;
    if (c.half_healing) g->battle.FighterFlags.HalfHealing(kEnemy) = 20000;
    g->db.EnemyTable(kEnemyRow, 43) = 0;  // attribute 51
    Hp(kEnemy) = c.hp;
    Pin(c.draws);
    // The last argument is the target group; with group 1, 113 works on a whole side and heals
    // nobody.
    Act(kMember, c.action, kEnemy, c.group);
    EXPECT_EQ(Hp(kEnemy), c.hp_after);
    EXPECT_EQ(g->battle.HitState.Outcome(kEnemy), c.marked ? OutcomeMarked : OutcomeHit);
  }
}

TEST_F(EffectsTest, HalvingMaximumHpAndLevels) {
  // 1425: bonus 0 - (0 + 1000) \ 2 = -500.
  Act(kMember, 1425, kEnemy);
  EXPECT_EQ(g->battle.FighterRecord.MaxHpBonus(kEnemy), -500);
  EXPECT_EQ(Hp(kEnemy), 0);

  // 263 on level 45: 45 \ 2 = 22 off (level 23); again 23 \ 2 = 11 off (12).
  Act(kMember, 263, kOtherEnemy);
  EXPECT_EQ(g->battle.FighterRecord.LevelBonus(kOtherEnemy), -22);
  Act(kMember, 263, kOtherEnemy);
  EXPECT_EQ(g->battle.FighterRecord.LevelBonus(kOtherEnemy), -33);

  // 1784 hands the half to the actor.
  Act(kEnemy, 1784, 7);
  // 1784 moves the 22 levels taken from slot 7 onto the acting enemy, so the two bonuses cancel
  // out.
  EXPECT_EQ(g->battle.FighterRecord.LevelBonus(7), -22);
  EXPECT_EQ(g->battle.FighterRecord.LevelBonus(kEnemy), 22);
}

// The pinned roll lets the first 1377 move the enemy to the next row with 500 HP and haste 400. A
// second 1377 from row 1999 leaves the data id where it is.
TEST_F(EffectsTest, TheNextFormStopsAtTheLastEnemyRow) {
  Pin({Roll(0, 100)});
  Act(kMember, 1377, kEnemy);
  EXPECT_EQ(g->battle.FighterRecord.DataId(kEnemy), kEnemyRow + 1);
  EXPECT_EQ(Hp(kEnemy), 500);
  EXPECT_EQ(St(kEnemy, StatusHaste), 400);
  g->battle.FighterRecord.DataId(kEnemy) = 1999;
  Act(kMember, 1377, kEnemy);
  EXPECT_EQ(g->battle.FighterRecord.DataId(kEnemy), 1999);
}

TEST_F(EffectsTest, DrainsAndSharedAmounts) {
  // 136 drains unless the target holds ward code 5.
  Amount(kEnemy) = 120;
  // 136 writes the target's pending amount to the actor as healing (-120) and sets the actor's
  // number frame, unless ward 20005 is on the target; ward 20004 does not block it.
  St(kEnemy, StatusWard) = 20005;
  Act(kMember, 136, kEnemy);
  EXPECT_EQ(Amount(kMember), 0);
  St(kEnemy, StatusWard) = 20004;
  Act(kMember, 136, kEnemy);
  EXPECT_EQ(Amount(kMember), -120);
  EXPECT_EQ(g->battle.HitState.NumberFrame(kMember), 1);

  // 156: 301 \ 3 = 100 of healing on each of three active members.
  Fresh();
  Hp(3) = 0;
  Amount(kEnemy) = 301;
  Act(kMember, 156, kEnemy);
  for (int m : {0, 1, 2}) EXPECT_EQ(Amount(m), -100);
  EXPECT_EQ(Amount(3), 0);

  // With every member fallen there is no one to share with, so no amount is written, even though
  // an enemy acts.
  Fresh();
  for (int m = 0; m < 4; ++m) Hp(m) = 0;
  Amount(kEnemy) = 301;
  Act(kOtherEnemy, 156, kEnemy);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(Amount(m), 0);

  // 1590 drains into slot 4 and holds the target at the centre.
  Fresh();
  // Besides the drain, 1590 saves the target's X of 230, moves the target to 155 and sets
  // CannotAct to 20000.
  Amount(kMember) = 80;
  g->battle.FighterRecord.X(kMember) = 230;
  Act(4, 1590, kMember);
  EXPECT_EQ(Amount(4), -80);
  EXPECT_EQ(g->battle.BattleVars.HeldX(), 230);
  EXPECT_EQ(g->battle.FighterRecord.X(kMember), 155);
  EXPECT_EQ(g->battle.FighterFlags.CannotAct(kMember), 20000);
}

// Each gauge case starts from 5000. 705 and a landed 1543 set 1400 with a stun, 1872 takes 1000
// off, 154 fills the gauge to 6400, and a missed 1543 changes nothing.
TEST_F(EffectsTest, GaugeRecipes) {
  struct Case {
    std::string name;
    int action, target;
    std::vector<DrawRange> draws;
    int gauge_after, stunned;
  } cases[] = {
      {"705 stops for a tick and cancels", 705, kMember, {}, 1400, 1},
      {"1543 when its roll lands", 1543, kMember, {Lands()}, 1400, 1},
      {"1543 when it misses", 1543, kMember, {Misses()}, 5000, 0},
      {"1872: 1000 back", 1872, kMember, {}, 4000, 1},
      {"154 fills it", 154, kMember, {}, 6400, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Gauge(c.target) = 5000;
    Pin(c.draws);
    Act(kEnemy, c.action, c.target);
    EXPECT_EQ(Gauge(c.target), c.gauge_after);
    EXPECT_EQ(St(c.target, StatusStunned), c.stunned);
  }

  // 613 fills every member's gauge to 6400 and empties the acting enemy's own gauge.
  Fresh();
  Act(kEnemy, 613, kEnemy);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(Gauge(m), 6400);
  EXPECT_EQ(Gauge(kEnemy), 0);
}

// Action 3 by a member with gauge 6000 drops the gauge to 1400 with a stun and rewrites action
// 1721's category in the shared table from 21 to 14. A further action keeps 14; ResetBattleRun
// puts 21 back, and a second reset changes nothing.
TEST_F(EffectsTest, TheTechniqueCategoryChangeLastsUntilANewGameOrALoad) {
  g->db.ActionTable.Category(1721) = 21;
  Gauge(kMember) = 6000;
  Act(kMember, 3, kEnemy);
  EXPECT_EQ(Gauge(kMember), 1400);
  EXPECT_EQ(St(kMember, StatusStunned), 1);
  EXPECT_EQ(g->db.ActionTable.Category(1721), 14);
  Act(kMember, 4, kEnemy);
  EXPECT_EQ(g->db.ActionTable.Category(1721), 14);
  ResetBattleRun(*g);
  EXPECT_EQ(g->db.ActionTable.Category(1721), 21);
  ResetBattleRun(*g);
  EXPECT_EQ(g->db.ActionTable.Category(1721), 21);
}

// 1572 writes 30000 plus the actor's slot as the forced turn, and a second 1572 from another
// member does not overwrite it.
TEST_F(EffectsTest, BattleWideValues) {
  Act(kMember, 1572, kEnemy);
  EXPECT_EQ(g->battle.ForcedTurn, 30000 + kMember);
  Act(kOtherMember, 1572, kEnemy);
  EXPECT_EQ(g->battle.ForcedTurn, 30000 + kMember);

  Act(kMember, 140, kEnemy);
  EXPECT_EQ(g->battle.BattleTimers[1], 20000);

  // 1497 reads the right hand of a member; an enemy holds nothing.
  g->party.PartyRecord.RightHand(kOtherMember) = 40;
  // BattleVars[50] receives 10000 times the target slot plus a code: 23 for a member holding item
  // 40, and 24 for an enemy.
  Act(kEnemy, 1497, kOtherMember);
  EXPECT_EQ(g->battle.BattleVars[50], 10000 * kOtherMember + 23);
  Act(kMember, 1497, kEnemy);
  EXPECT_EQ(g->battle.BattleVars[50], 10000 * kEnemy + 24);

  // 1824 halves the healing of the active members only.
  Hp(3) = 0;
  // Only the members still standing get the half-healing value 20000; fallen member 3 keeps 0.
  Act(kEnemy, 1824, kMember);
  for (int m : {0, 1, 2}) EXPECT_EQ(g->battle.FighterFlags.HalfHealing(m), 20000);
  EXPECT_EQ(g->battle.FighterFlags.HalfHealing(3), 0);
  EXPECT_EQ(g->battle.EffectMessage, "回復効果が半減した！！");
}

TEST_F(EffectsTest, ReviveTheChosenFighterOnlyWhenTheChoiceIsAFighter) {
  Hp(7) = 0;
  // BattleVars[51] names the fighter to revive. 99 is not a fighter slot, so 170 does nothing
  // until the value is 7, which brings slot 7 back with 1000 HP.
  g->battle.BattleVars[51] = 99;
  Act(kMember, 170, kEnemy, 1);
  EXPECT_EQ(Hp(7), 0);
  g->battle.BattleVars[51] = 7;
  Act(kMember, 170, kEnemy, 1);
  EXPECT_EQ(Hp(7), 1000);
}

class WeaponSwapTest : public EffectsTest {
 protected:
  static constexpr int kSword = 40, kShield = 60, kNewWeapon = 41, kOtherWeapon = 42;
  // Gives the member job 1 and lets job 1 equip type 0. Marks the three weapons kind 2 and the
  // shield kind 3, and starts with the sword and shield in hand.
  void SetUp() override {
    EffectsTest::SetUp();
    g->party.PartyRecord.Job(kMember) = 1;
    g->db.JobEquipTable.Allowed(0, 1) = 1;  // equip type 0 for job 1
    for (int item : {kSword, kNewWeapon, kOtherWeapon}) g->db.ItemTable.Kind(item) = 2;
    g->db.ItemTable.Kind(kShield) = 3;
    Hands(kSword, kShield);
  }
  void Hands(int right, int left) {
    g->party.PartyRecord.RightHand(kMember) = right;
    g->party.PartyRecord.LeftHand(kMember) = left;
  }
  // Writes the chosen item to the member's command slot and acts 1753 on the member itself; item 0
  // swaps to no item.
  void Swap(int item) {
    g->battle.CommandItem[kMember] = static_cast<int16_t>(item);
    Act(kMember, 1753, kMember);
  }
  int Right() { return g->party.PartyRecord.RightHand(kMember); }
  int Left() { return g->party.PartyRecord.LeftHand(kMember); }
  // The saved hands are the ones held before the first swap, and they are put back before each
  // later swap.
  int SavedRight() { return g->battle.FighterFlags.SavedRightHand(kMember); }
  int SavedLeft() { return g->battle.FighterFlags.SavedLeftHand(kMember); }
};

TEST_F(WeaponSwapTest, TheChosenItemTakesTheWeaponHandAndTheShieldStays) {
  Swap(kNewWeapon);
  EXPECT_EQ(Right(), kNewWeapon);
  EXPECT_EQ(Left(), kShield);
  EXPECT_EQ(SavedRight(), kSword);
  EXPECT_EQ(SavedLeft(), kShield);
  EXPECT_EQ(g->battle.FighterFlags.SwappedRight(kMember), kNewWeapon);

  // Again: the saved sword and shield go back first, then the swap.
  Swap(kOtherWeapon);
  EXPECT_EQ(Right(), kOtherWeapon);
  EXPECT_EQ(Left(), kShield);
  // SavedRight stays the sword, not the first swapped weapon, because the saved hands go back
  // before the new swap saves again.
  EXPECT_EQ(SavedRight(), kSword);
}

TEST_F(WeaponSwapTest, ASwapThatLeftBothHandsEmptyStillPutsTheSavedHandsBack) {
  // The shield is not for this job: the swap to no item empties both hands.
  g->db.ItemTable.EquipType(kShield) = 5;
  Swap(0);
  EXPECT_EQ(Right(), 0);
  EXPECT_EQ(Left(), 0);
  EXPECT_EQ(g->battle.HandsSwapped[kMember], 1);
  Swap(kNewWeapon);
  EXPECT_EQ(Right(), kNewWeapon);
  EXPECT_EQ(SavedRight(), kSword);
  EXPECT_EQ(SavedLeft(), kShield);
}

TEST_F(WeaponSwapTest, AnEnemyTargetIsLeftAlone) {
  // With an enemy as target, 1753 writes nothing and leaves HandsSwapped at 0.
  g->battle.CommandItem[0] = kNewWeapon;
  Act(kMember, 1753, kEnemy);
  EXPECT_EQ(Right(), kSword);
  EXPECT_EQ(g->battle.HandsSwapped[kMember], 0);
}

}  // namespace
}  // namespace qrzt::testing_support
