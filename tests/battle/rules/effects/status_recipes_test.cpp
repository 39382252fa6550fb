// Status recipes: a recipe of each kind with its duration, the rolled
// ones with their draws, cancel, cure and the recipes that are code.
#include <string>
#include <vector>

#include "effects_fixture.h"

namespace qrzt::testing_support {
namespace {

// Lands any roll of chance 60 or more against no resistance, leaving the
// generator room for the draws between.
DrawRange LandsAt60() { return Within(0.0, 0.59); }

// A Roll(k, n) pins Int(Rnd x n) to k, so 144 gives 20 + 350 = 370 and 141 gives 99 + 400 = 499.
// At the fixture's speed 4 the durations are not scaled. Cases with no draws pin none.
TEST_F(EffectsTest, StatusesGivenWithTheirDurations) {
  struct Case {
    std::string name;
    int action, status;
    std::vector<DrawRange> draws;
    int value;
  } cases[] = {
      {"1249 stops for good", 1249, StatusStop, {}, 20000},
      {"144: D350 = Int(Rnd x 100) + 350", 144, StatusStop, {Roll(20, 100)}, 370},
      {"122: DP = Int(Rnd x 130) + 10000", 122, StatusPoison, {Roll(50, 130)}, 10050},
      {"123: 400 + Int(Rnd x 200)", 123, StatusSleep, {Roll(37, 200)}, 437},
      {"363: Int(Rnd x 200) + 250", 363, StatusParalysis, {Roll(10, 200)}, 260},
      {"269: a countdown of 600", 269, StatusActionCountdown, {}, 600},
      {"112: confusion at the long value", 112, StatusConfusion, {}, 10000},
      {"1879: Int(Rnd x 30) + 220", 1879, StatusMpDrain, {Roll(29, 30)}, 249},
      {"1935: 350 scaled", 1935, StatusPhysicalBarrier, {}, 350},
      {"141 hastes for D400", 141, StatusHaste, {Roll(99, 100)}, 499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Pin(c.draws);
    Act(kMember, c.action, kEnemy);
    EXPECT_EQ(St(kEnemy, c.status), c.value);
  }
}

// Acting on a target without image gives 20001, and 20000 goes up one to 20002. A value of 20001
// stays, as does the duration-like 300. No Fresh runs between cases, because each one writes the
// image value itself before acting.
TEST_F(EffectsTest, ImageStacksOnce) {
  struct Case {
    int before, after;
  } cases[] = {{0, 20001}, {20000, 20002}, {20001, 20001}, {300, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    St(kMember, StatusImage) = static_cast<int16_t>(c.before);
    Act(kMember, 111, kMember);
    EXPECT_EQ(St(kMember, StatusImage), c.after);
  }
}

// Within(a, w) pins a draw between a and a + w, read as r = draw x 100. Action 258 from a member
// lands whatever the roll, while an enemy's 258 depends on it. For 355, 70 against a resistance of
// 10 lands up to r = 60, so 59.5 lands and 60.5 misses.
TEST_F(EffectsTest, RollsLandAgainstTheResistance) {
  struct Case {
    std::string name;
    int actor, action, resistance_column, resistance;
    DrawRange roll;
    int status, value;
  } cases[] = {
      // Chance 100 against a resistance of 50 to attribute 2.
      {"258 by a member whatever the roll", kMember, 258, 38, 50, Misses(), StatusBerserk, 20000},
      {"258 by an enemy that misses", kOtherEnemy, 258, 38, 50, Misses(), StatusBerserk, 0},
      {"258 by an enemy that lands", kOtherEnemy, 258, 38, 50, Lands(), StatusBerserk, 20000},
      // Chance 70 against 10: r up to 60 lands.
      {"355 at r 59.5..59.9", kMember, 355, 31, 10, Within(0.595, 0.004), StatusConfusion, 10000},
      {"355 at r 60.5..60.9", kMember, 355, 31, 10, Within(0.605, 0.004), StatusConfusion, 0},
      {"1855 petrifies: the enemy falls", kMember, 1855, 33, 0, Lands(), StatusPetrify, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Every enemy uses row 10, so this writes the target's resistance in the given column.
    g->db.EnemyTable(kEnemyRow, c.resistance_column) = c.resistance;
    Pin({c.roll});
    Act(c.actor, c.action, kEnemy);
    EXPECT_EQ(St(kEnemy, c.status), c.value);
  }
  // Each case starts fresh, so this checks only the last case: the enemy petrified by 1855 has
  // fallen and its petrify shows 0.
  EXPECT_EQ(Hp(kEnemy), 0);  // the last case
}

// Both actions confuse the enemy at 10000 with a landed roll. Only 355 empties the enemy's queued
// command; after 1592 it is still there.
TEST_F(EffectsTest, ConfusionCancelsTheCommandOnlyWhereTheRecipeSaysSo) {
  for (int action : {1592, 355}) {
    SCOPED_TRACE(action);
    Fresh();
    g->battle.ActionQueue.Actor(0) = kEnemy;
    g->battle.ActionQueue.ActionId(0) = 50;
    Pin({Lands()});
    Act(kMember, action, kEnemy);
    EXPECT_EQ(St(kEnemy, StatusConfusion), 10000);
    EXPECT_EQ(g->battle.ActionQueue.Actor(0), action == 355 ? ActionQueueTable::Empty : kEnemy);
  }
}

// Action 273 rolls six statuses and draws a duration for poison and for slow, eight draws in all.
// The confusion roll is drawn even though column 31 at 100 blocks it, which is why the enemy keeps
// its queued command.
TEST_F(EffectsTest, SixRollsEachDrawnAConfusionImmuneTargetKeepsItsCommand) {
  g->db.EnemyTable(kEnemyRow, 31) = 100;  // immune to attribute 35
  g->battle.ActionQueue.Actor(0) = kEnemy;
  St(kEnemy, StatusHaste) = 300;
  // Poison roll, its duration, silence, blind, confusion, shrink, slow, its duration.
  Pin({LandsAt60(), Roll(0, 130), LandsAt60(), LandsAt60(), Within(0, 1), LandsAt60(), LandsAt60(), Roll(0, 200)});
  // The generator is copied before the act so the draws it uses can be counted.
  const Random before = g->rnd;
  Act(kMember, 273, kEnemy);
  EXPECT_EQ(DrawsBetween(before, g->rnd), 8);
  EXPECT_EQ(St(kEnemy, StatusPoison), 10000);
  EXPECT_EQ(St(kEnemy, StatusSilence), 20000);
  EXPECT_EQ(St(kEnemy, StatusBlind), 20000);
  EXPECT_EQ(St(kEnemy, StatusConfusion), 0);
  EXPECT_EQ(St(kEnemy, StatusShrunk), 20000);
  EXPECT_EQ(St(kEnemy, StatusHaste), 0);
  // Slow takes 500 + 0 from its pinned duration draw, and the haste of 300 is removed.
  EXPECT_EQ(St(kEnemy, StatusSlow), 500);
  EXPECT_EQ(g->battle.ActionQueue.Actor(0), kEnemy);
}

// Both actions slow for 500 with a 0 duration draw. Action 1554 also removes the haste of 300;
// 1252 keeps it.
TEST_F(EffectsTest, SlowWithAndWithoutRemovingHaste) {
  for (int action : {1252, 1554}) {
    SCOPED_TRACE(action);
    Fresh();
    St(kEnemy, StatusHaste) = 300;
    Pin({Lands(), Roll(0, 200)});
    Act(kMember, action, kEnemy);
    EXPECT_EQ(St(kEnemy, StatusSlow), 500);
    EXPECT_EQ(St(kEnemy, StatusHaste), action == 1252 ? 300 : 0);
  }
}

TEST_F(EffectsTest, StolenHasteGoesToTheActor) {
  // No haste on the target; ability 210 also stops it: Int(Rnd x 100) + 100.
  GiveAbility(kEnemy, 210);
  Pin({Roll(5, 100), Roll(10, 200)});
  Act(kMember, 1588, kEnemy);
  // The first draw gives the stop 5 + 100 = 105. The second, 10 of 200, ends as 510 on the actor.
  EXPECT_EQ(St(kEnemy, StatusStop), 105);
  EXPECT_EQ(St(kMember, StatusHaste), 510);
  EXPECT_EQ(St(kEnemy, StatusSlow), 0);
}

// The first act leaves statuses 71 to 79 clear when AnimWork[0] is 6. With 3 in it, the second act
// sets StatusElementWeakFirst + 2. No Fresh runs in between.
TEST_F(EffectsTest, RecipesThatReadWhatTheAnimationLeft) {
  g->battle.AnimWork[0] = 6;
  Act(kMember, 1528, kEnemy);
  for (int s = 71; s <= 79; ++s) EXPECT_EQ(St(kEnemy, s), 0);
  g->battle.AnimWork[0] = 3;
  Act(kMember, 1528, kEnemy);
  EXPECT_EQ(St(kEnemy, StatusElementWeakFirst + 2), 20000);
}

// A draw of 0 to 4 out of 5 picks the blessing: 0 gives the physical barrier at 600, 2 gives haste
// at 500, and 3 gives float at 20000.
TEST_F(EffectsTest, OneOfFiveBlessings) {
  struct Case {
    int drawn, status, value;
  } cases[] = {{0, StatusPhysicalBarrier, 600}, {2, StatusHaste, 500}, {3, StatusFloat, 20000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    Fresh();
    Pin({Roll(c.drawn, 5)});
    Act(kMember, 749, kMember);
    EXPECT_EQ(St(kMember, c.status), c.value);
  }
}

TEST_F(EffectsTest, TogglesAndCures) {
  // Petrify toggles: on, marked; off again.
  Act(kEnemy, 130, kMember);
  EXPECT_EQ(St(kMember, StatusPetrify), 20000);
  // Turning petrify on also shows the marked outcome on the member.
  EXPECT_EQ(g->battle.HitState.Outcome(kMember), OutcomeMarked);
  Act(kEnemy, 130, kMember);
  EXPECT_EQ(St(kMember, StatusPetrify), 0);

  Act(kEnemy, 106, kMember);
  EXPECT_EQ(St(kMember, StatusShrunk), 20000);
  Act(kEnemy, 106, kMember);
  EXPECT_EQ(St(kMember, StatusShrunk), 0);

  // Group 2 cures poison but not regen; group 3 then regen too (1620).
  St(kMember, StatusPoison) = 300;
  St(kMember, StatusRegen) = 300;
  // Action 110 is used by the other member, so the target's statuses are the only ones that
  // change.
  Act(kOtherMember, 110, kMember);
  EXPECT_EQ(St(kMember, StatusPoison), 0);
  EXPECT_EQ(St(kMember, StatusRegen), 300);
  St(kMember, StatusPoison) = 300;
  Act(kOtherMember, 1620, kMember);
  EXPECT_EQ(St(kMember, StatusPoison), 0);
  EXPECT_EQ(St(kMember, StatusRegen), 0);

  // The dispel (group 4) takes the barriers and the contact mark, nothing else.
  St(kEnemy, StatusMagicBarrier) = 20000;
  St(kEnemy, StatusPoison) = 300;
  g->battle.FighterFlags.ContactFreeze(kEnemy) = 20000;
  g->battle.FighterFlags.ContactBurn(kEnemy) = 20000;
  // The dispel clears ContactFreeze but keeps ContactBurn.
  Act(kMember, 162, kEnemy);
  EXPECT_EQ(St(kEnemy, StatusMagicBarrier), 0);
  EXPECT_EQ(St(kEnemy, StatusPoison), 300);
  EXPECT_EQ(g->battle.FighterFlags.ContactFreeze(kEnemy), 0);
  EXPECT_EQ(g->battle.FighterFlags.ContactBurn(kEnemy), 20000);
}

// Action 1484 removes deflect and haste and slows the enemy; its first draw gives slow 500 + 0.
// Ability 204 then stops it with the second draw, 350 + 0.
TEST_F(EffectsTest, ADeflectCuredSlowsAndAbility204Stops) {
  St(kEnemy, StatusDeflect) = 400;
  St(kEnemy, StatusHaste) = 400;
  GiveAbility(kEnemy, 204);
  Pin({Roll(0, 200), Roll(0, 100)});
  Act(kMember, 1484, kEnemy);
  EXPECT_EQ(St(kEnemy, StatusDeflect), 0);
  EXPECT_EQ(St(kEnemy, StatusHaste), 0);
  EXPECT_EQ(St(kEnemy, StatusSlow), 500);
  EXPECT_EQ(St(kEnemy, StatusStop), 350);
}

TEST_F(EffectsTest, MarkedMemberIsSetWhetherTheSlowLandsOrNot) {
  GiveAbility(kOtherMember, 811);  // immune to slow
  Pin({Misses()});
  Act(kEnemy, 1589, kOtherMember);
  EXPECT_EQ(St(kOtherMember, StatusSlow), 0);
  // The marked member is stored as slot + 1, here 3, even though the slow missed.
  EXPECT_EQ(g->battle.BattleVars.MarkedMember(), kOtherMember + 1);
}

}  // namespace
}  // namespace qrzt::testing_support
