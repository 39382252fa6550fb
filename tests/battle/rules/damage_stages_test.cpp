// The stages after the formula, each entered with chosen values: the
// adjustments before defence with the affinity vote, and the details of the
// physical and magic paths.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/rules/damage/adjustments.h"
#include "battle/rules/damage/damage.h"
#include "battle/rules/queue/action_queue.h"
#include "battle/rules/resistances/resistances.h"
#include "damage_fixture.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DamageFixture;
using testing_support::kFoe;
using testing_support::kHero;
using testing_support::PinDraws;
using testing_support::Within;

// Builds a DamageCalc as the formula stage would leave it, with FormulaId equal to the action, so
// a stage can be entered with a chosen amount, multiplier and level without running the prologue.
// Every other field keeps DamageCalc's defaults.
DamageCalc Entering(int actor, int target, int action, double amount, float multiplier, int level = 10) {
  DamageCalc c;
  c.Actor = actor;
  c.Target = target;
  c.ActionId = action;
  c.FormulaId = action;
  c.ActorLevel = level;
  c.Amount = amount;
  c.Multiplier = multiplier;
  return c;
}

// The vote works on counts alone, and a mix can land on an affinity that no single element has:
// one absorb and one neutral give null, and two neutrals and one absorb give halve.
TEST(AffinityVote, Examples) {
  struct Case {
    std::string name;
    AffinityCounts counts;  // neutral, weak, null, halve, absorb
    int expect;
  } cases[] = {
      {"one weak element", {0, 1, 0, 0, 0}, AffinityWeak},
      {"one absorbed element", {0, 0, 0, 0, 1}, AffinityAbsorb},
      {"weak and halve", {0, 1, 0, 1, 0}, AffinityNeutral},
      {"weak and neutral", {1, 1, 0, 0, 0}, AffinityWeak},
      {"weak, null, null", {0, 1, 2, 0, 0}, AffinityNull},
      {"neutral and halve", {1, 0, 0, 1, 0}, AffinityHalve},
      {"neutral, neutral, halve", {2, 0, 0, 1, 0}, AffinityNeutral},
      {"absorb and neutral", {1, 0, 0, 0, 1}, AffinityNull},
      {"weak against two absorbs", {0, 1, 0, 0, 2}, AffinityAbsorb},
      {"two neutrals against one absorb", {2, 0, 0, 0, 1}, AffinityHalve},
      {"null and neutral", {1, 0, 1, 0, 0}, AffinityNull},
      {"two neutrals against a null", {2, 0, 1, 0, 0}, AffinityHalve},
      {"no element", {0, 0, 0, 0, 0}, AffinityNeutral},
  };
  for (const Case& c : cases) EXPECT_EQ(AffinityVote(c.counts), c.expect) << c.name;
}

// Weapon 101 is a type-21 weapon of attack 64, which makes the amount a share of the target's HP
// in place of the entering 999. The entering multiplier 6 is replaced by 1, and only a critical
// doubles it.
TEST(AdjustBeforeDefence, PercentWeapons) {
  struct Case {
    std::string name;
    std::function<void(DamageFixture&)> setup;
    int level;
    double amount;
    float multiplier;
  } cases[] = {
      // (1000 + 31) x (64 \ 8) \ 32 = 257.
      {"a share of the target's HP", [](DamageFixture&) {}, 10, 257, 1},
      {"capped at 32 x level", [](DamageFixture&) {}, 5, 160, 1},
      {"a critical doubles the multiplier only", [](DamageFixture& f) { f.vars().CriticalHit() = 1; }, 10, 257, 2},
      {"halved under action 326", [](DamageFixture& f) { f.g->battle.ResolvingAction = 326; }, 10, 128, 1},
      {"a type-21 item of kind 1 in the right hand is used once the left makes the rule apply",
       [](DamageFixture& f) {
         f.Weapon(105, 128, 21, 1);
         f.Weapon(106, 8, 21, 2);
         f.pr().RightHand(kHero) = 105;
         f.pr().LeftHand(kHero) = 106;
       },
       20, 515, 1},  // 1031 x 16 \ 32
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Weapon(101, 64, 21);
    f.pr().RightHand(kHero) = 101;
    f.Acting(kHero, 1);
    c.setup(f);
    // The level sets the cap of 32 x level: level 5 caps 257 at 160, while level 10 (320) and
    // level 20 (640) leave the share as it is.
    DamageCalc calc = Entering(kHero, kFoe, 1, 999, 6, c.level);
    AdjustBeforeDefence(*f.g, calc);
    EXPECT_EQ(calc.Amount, c.amount) << c.name;
    EXPECT_EQ(calc.Multiplier, c.multiplier) << c.name;
    // PercentWeapon is set in every case, including the one where the right-hand item decides the
    // share.
    EXPECT_EQ(calc.PercentWeapon, 1) << c.name;
  }
}

// Every case enters with amount 100 and multiplier 1 against enemy slot 4, so each doubling, boost
// or dropped defence shows directly in the three outputs.
TEST(AdjustBeforeDefence, DoublingBoostsAndDefenceFactor) {
  struct Case {
    std::string name;
    int action;
    std::function<void(DamageFixture&, DamageCalc&)> setup;
    double amount;
    float multiplier;
    int defence_factor;
  } cases[] = {
      {"ability 271 doubles a cure on a member", 101,
       [](DamageFixture& f, DamageCalc& c) {
         // GiveMember gives the actor ability 271. Retargeting the cure to member 2 is what
         // doubles it, since the same ability aimed at enemy slot 4 leaves 100.
         f.GiveMember(kHero, 271, 2);
         c.Target = 2;
       },
       200, 1, 1},
      {"but not on an enemy", 101, [](DamageFixture& f, DamageCalc&) { f.GiveMember(kHero, 271, 2); }, 100, 1, 1},
      {"job 23 doubles a potion", 502, [](DamageFixture& f, DamageCalc&) { f.pr().Job(kHero) = 23; }, 200, 1, 1},
      {"ability 248 boosts category 4 by half", 200,
       [](DamageFixture& f, DamageCalc&) {
         f.GiveMember(kHero, 248, 2);
         f.actions().Category(200) = 4;
       },
       150, 1, 1},
      {"two boosting items for fire give one x 1.5", 200,
       [](DamageFixture& f, DamageCalc& c) {
         f.actions().Class(200) = 1;
         f.items().ElementAffinity(601, 1) = 5;
         f.items().ElementAffinity(602, 1) = 5;
         f.items().ElementAffinity(602, 2) = 5;
         f.pr().Head(kHero) = 601;
         f.pr().Body(kHero) = 602;
         // Item 602 boosts elements 1 and 2, item 601 boosts element 1, and the hit carries both
         // elements, yet the multiplier comes to 1.5 once, not 1.5 squared.
         c.ElementFlags[1] = 1;
         c.ElementFlags[2] = 1;
       },
       100, 1.5f, 1},
      {"a weak target takes no defence", 200,
       [](DamageFixture& f, DamageCalc& c) {
         // The hit carries element 3 and the target's column 20 reads weak, so DefenceFactor drops
         // to 0 while the amount stays 100.
         f.enemies()(50, 20) = AffinityWeak;
         c.ElementFlags[3] = 1;
       },
       100, 1, 0},
      {"a restorative hit takes no part in the vote", 200,
       [](DamageFixture& f, DamageCalc& c) {
         f.enemies()(50, 20) = AffinityWeak;
         // Only element 0 is flagged here, and it is left out of the vote, so the weak column
         // changes nothing and defence still counts.
         c.ElementFlags[0] = 1;
       },
       100, 1, 1},
      {"a type-19 weapon pierces defence on a plain attack", 1,
       [](DamageFixture& f, DamageCalc&) {
         // Weapon 107 of type 19 in the right hand drops defence on action 1, the plain attack.
         f.Weapon(107, 10, 19);
         f.pr().RightHand(kHero) = 107;
       },
       100, 1, 0},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Acting(kHero, c.action);
    DamageCalc calc = Entering(kHero, kFoe, c.action, 100, 1);
    c.setup(f, calc);
    AdjustBeforeDefence(*f.g, calc);
    EXPECT_EQ(calc.Amount, c.amount) << c.name;
    EXPECT_EQ(calc.Multiplier, c.multiplier) << c.name;
    EXPECT_EQ(calc.DefenceFactor, c.defence_factor) << c.name;
    // The stage copies each element flag of the calc into the battle's HitElements, so all ten
    // slots must match afterwards.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.g->battle.HitElements[i], calc.ElementFlags[i]) << c.name;
  }
}

// A physical blow by the party actor (action 1, reach 1) on enemy slot 4 of
// defence 10, entering with amount 50 and multiplier 2; the defence roll
// hits.
TEST(PhysicalPath, Details) {
  // Each case starts from (50 - 10) x 2 = 80 and changes one factor. The single pinned draw is the
  // defence roll, pinned so the blow lands.
  struct Case {
    std::string name;
    std::function<void(DamageFixture&, DamageCalc&)> setup;
    double amount;
  } cases[] = {
      {"defence, then the multiplier: (50 - 10) x 2", [](DamageFixture&, DamageCalc&) {}, 80},
      {"a multiplier of 0.5 after the rows is raised to 1",
       [](DamageFixture& f, DamageCalc& c) {
         c.Multiplier = 1;
         f.fr().Row(kHero) = 1;
       },
       40},
      {"vulnerable counts twice: x 4",
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusVulnerable) = 100; }, 320},
      {"frozen: x 2.5", [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusFrozen) = 100; }, 200},
      {"shrunk: x 1.5", [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusShrunk) = 100; }, 120},
      {"a berserk actor: x 1.5", [](DamageFixture& f, DamageCalc&) { f.status(kHero, StatusBerserk) = 1; }, 120},
      {"a physical barrier halves",
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusPhysicalBarrier) = 1; }, 40},
      {"defending halves", [](DamageFixture& f, DamageCalc&) { f.flags().Defending(kFoe) = 1; }, 40},
      {"guarded takes nothing", [](DamageFixture& f, DamageCalc&) { f.flags().Guarded(kFoe) = 1; }, 0},
      {"a stance of 20016 adds 20 to defence: (50 - 30) x 2",
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusWard) = 20016; }, 40},
      {"the guard stance halves the defence that counts",
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusGuardStance) = 1; }, 90},
      {"evasion digit 3 ignores defence", [](DamageFixture& f, DamageCalc&) { f.actions().HitFlags(1) = 3; }, 100},
      {"job 7 at level 50 counts half the defence",
       [](DamageFixture& f, DamageCalc& c) {
         // Job 7 at level 50 counts defence 5: (50 - 5) x 2 = 90.
         f.pr().Job(kHero) = 7;
         c.ActorLevel = 50;
       },
       90},
      {"a fire blade on a fire-weak target: x 2, no defence",
       [](DamageFixture& f, DamageCalc& c) {
         // BladeCode 1 meets the weak fire column 18, which doubles the multiplier to 4 and drops
         // defence: 50 x 4 = 200.
         f.enemies()(50, 18) = AffinityWeak;
         c.BladeCode = 1;
       },
       200},
      {"a target in charge mode halves the rounded amount: 75.4 -> 37",
       [](DamageFixture& f, DamageCalc& c) {
         f.flags().ChargeMode(kFoe) = 1;
         // 85.4 - 10 = 75.4 is rounded to 75 first and only then halved, with the fraction
         // dropped, to 37.
         c.Amount = 85.4;
         c.Multiplier = 1;
       },
       37},
      {"an actor in charge mode: 40 x 1.5 x 2",
       [](DamageFixture& f, DamageCalc&) { f.flags().ChargeMode(kHero) = 1; }, 120},
      {"ability 952 takes nothing", [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 952); }, 0},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Action(1, 2, 1, 21);
    f.Foe(kFoe, 10);
    f.Acting(kHero, 1);
    DamageCalc calc = Entering(kHero, kFoe, 1, 50, 2);
    c.setup(f, calc);
    ASSERT_TRUE(PinDraws(f.g->rnd, {Within(0.5, 0.4)}));
    ResolveHitByClass(*f.g, calc);
    EXPECT_EQ(calc.Amount, c.amount) << c.name;
  }
}

// A landed blow clears the target's frozen and vulnerable marks, breaks the control link at both
// ends, resets the cursor phase that was set to 2 with member 2 at the head of the input queue,
// and removes the target's queued action.
TEST(PhysicalPath, LandedBlowEndsStatusesAndDequeues) {
  DamageFixture f;
  // All 21 queue entries are emptied first, so the target's action is the only one queued and its
  // removal shows in slot 0.
  for (int i = 0; i < 21; ++i) f.g->battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
  f.Action(1, 2, 1, 21);
  f.Acting(kHero, 1);
  QueueAction(*f.g, kFoe, 30, 0, 0, QueueOrdinary, 0);
  f.status(kFoe, StatusFrozen) = 100;
  f.status(kFoe, StatusVulnerable) = 100;
  f.status(kFoe, StatusControlLink) = 20001;
  // The link is held on both sides; member 2's value carries the foe's slot above 20000.
  f.status(2, StatusControlLink) = 20000 + kFoe;  // member 2 controls it
  f.g->battle.CursorState[BattleState::CursorPhaseIndex] = 2;
  f.g->battle.InputQueue[0] = 2;
  DamageCalc calc = Entering(kHero, kFoe, 1, 50, 1);
  // The defence roll, then the gauge push-backs of the two removals.
  ASSERT_TRUE(PinDraws(f.g->rnd, {Within(0.5, 0.4)}));
  ResolveHitByClass(*f.g, calc);
  EXPECT_EQ(f.status(kFoe, StatusFrozen), 0);
  EXPECT_EQ(f.status(kFoe, StatusVulnerable), 0);
  EXPECT_EQ(f.status(kFoe, StatusControlLink), 0);
  EXPECT_EQ(f.status(2, StatusControlLink), 0);
  EXPECT_EQ(f.g->battle.CursorState[BattleState::CursorPhaseIndex], 0);
  EXPECT_EQ(f.g->battle.ActionQueue.Actor(0), ActionQueueTable::Empty);

  // An evaded blow ends nothing. (A frozen target cannot act and so
  // cannot evade: the brittle status shows it.)
  DamageFixture e;
  e.Action(1, 2, 1, 21);
  // Evasion 100 on the target turns the same pinned roll into an evasion, so the amount is 0 and
  // the vulnerable mark stays at 100.
  e.Foe(kFoe, 0, 0, 100);
  e.Acting(kHero, 1);
  e.status(kFoe, StatusVulnerable) = 100;
  DamageCalc missed = Entering(kHero, kFoe, 1, 50, 1);
  ASSERT_TRUE(PinDraws(e.g->rnd, {Within(0.5, 0.4)}));
  ResolveHitByClass(*e.g, missed);
  EXPECT_EQ(missed.Amount, 0);
  EXPECT_EQ(e.outcome(kFoe), OutcomeEvaded);
  EXPECT_EQ(e.status(kFoe, StatusVulnerable), 100);
}

// Each case enters with amount 50 from a member wielding weapon 101 and reads what the blow wrote
// back to the actor's own hit slot. The number frame is set only when that amount is non-zero.
TEST(PhysicalPath, DrainAndRecoilReachTheActor) {
  struct Case {
    std::string name;
    std::function<void(DamageFixture&)> setup;
    double amount;
    int actor_amount;
  } cases[] = {
      // 50 taken, the actor regains 50 (a negative amount heals).
      {"a draining weapon", [](DamageFixture& f) { f.items().GrantedAbility(101) = 713; }, 50, -50},
      {"resisted by half",
       [](DamageFixture& f) {
         f.items().GrantedAbility(101) = 713;
         // Column 47 of enemy row 50, set to 50, halves what the actor regains, while the target
         // still takes the full 50.
         f.enemies()(50, 47) = 50;
       },
       50, -25},
      {"an undead target is healed and the actor hurt",
       [](DamageFixture& f) {
         f.items().GrantedAbility(101) = 713;
         // Family 3 turns both signs: the target is healed by 50 and the actor takes 50.
         f.enemies().Family(50, 0) = 3;
       },
       -50, 50},
      {"ward 5 blocks the drain",
       [](DamageFixture& f) {
         f.items().GrantedAbility(101) = 713;
         f.status(kFoe, StatusWard) = 20005;
       },
       50, 0},
      // Recoil: 50 x 1.3 = 65 dealt, 13 taken.
      {"recoil", [](DamageFixture& f) { f.GiveMember(kHero, 277, 2); }, 65, 13},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Action(1, 2, 1, 21);
    f.Weapon(101, 10);
    f.pr().RightHand(kHero) = 101;
    f.Acting(kHero, 1);
    c.setup(f);
    DamageCalc calc = Entering(kHero, kFoe, 1, 50, 1);
    ASSERT_TRUE(PinDraws(f.g->rnd, {Within(0.5, 0.4)}));
    ResolveHitByClass(*f.g, calc);
    EXPECT_EQ(calc.Amount, c.amount) << c.name;
    EXPECT_EQ(f.g->battle.HitState.Amount(kHero), c.actor_amount) << c.name;
    EXPECT_EQ(f.g->battle.HitState.NumberFrame(kHero), c.actor_amount != 0 ? 1 : 0) << c.name;
  }
}

// Each case enters with amount 50 and multiplier 2 against magic defence 20 and changes one
// factor, such as the sign of the multiplier, the MP flag, an ability or a ward.
TEST(MagicPath, Details) {
  struct Case {
    std::string name;
    std::function<void(DamageFixture&, DamageCalc&)> setup;
    double amount;
  } cases[] = {
      {"magic defence, then the multiplier: (50 - 20) x 2", [](DamageFixture&, DamageCalc&) {}, 60},
      {"a healing multiplier takes no defence: Int(50 x -2)",
       [](DamageFixture&, DamageCalc& c) { c.Multiplier = -2; }, -100},
      {"an amount aimed at MP ignores magic defence",
       [](DamageFixture& f, DamageCalc&) { f.vars().AmountIsMp() = 1; }, 100},
      {"ability 206 halves the multiplier", [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 206); }, 30},
      {"a ward of 20016 adds 10: (50 - 30) x 2",
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusWard) = 20016; }, 40},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Action(119, 1);
    f.Foe(kFoe, 0, 20);
    f.Acting(kHero, 119);
    DamageCalc calc = Entering(kHero, kFoe, 119, 50, 2);
    c.setup(f, calc);
    ResolveHitByClass(*f.g, calc);
    EXPECT_EQ(calc.Amount, c.amount) << c.name;
  }
  // Ability 321 cancels a positive hit one time in four.
  for (double draw : {0.2, 0.3}) {
    DamageFixture f;
    f.Action(119, 1);
    // No Foe setup is done here, and the expectation of 50 x 2 = 100 shows no magic defence taken
    // off. A pinned draw below 0.25 cancels the hit, and a draw of 0.3 lets it through.
    f.GiveEnemy(kFoe, 321);
    f.Acting(kHero, 119);
    DamageCalc calc = Entering(kHero, kFoe, 119, 50, 2);
    ASSERT_TRUE(PinDraws(f.g->rnd, {Within(draw, 0.01)}));
    ResolveHitByClass(*f.g, calc);
    EXPECT_EQ(calc.Amount, draw < 0.25 ? 0 : 100) << draw;
  }
}

}  // namespace
}  // namespace qrzt
