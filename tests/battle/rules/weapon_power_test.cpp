// The weapon's attack value, the physical-defence roll with its windows,
// and the guard reaction.
#include "battle/rules/damage/weapon_power.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "damage_fixture.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DamageFixture;
using testing_support::DrawRange;
using testing_support::DrawsBetween;
using testing_support::kFoe;
using testing_support::kHero;
using testing_support::Near;
using testing_support::PinDraws;

// A draw for which RoundEven(Rnd x 100) is r.
DrawRange DefenceRoll(int r) { return {r == 0 ? 0.0 : (r - 0.2) / 100, (r + 0.2) / 100}; }

// Tests the weapon's attack value, the physical-defence roll and the guard reaction, each on a
// fresh DamageFixture with its draws pinned. WeaponAttackPower is checked per hand against the
// item's attack, granted abilities, the attack penalty and the resolving action, with the random
// gain pinned to 1. ResolvePhysicalDefense gets a roll out of 100 through DefenceRoll, and the
// tests read the outcome written for the target. The rows cover parry, block, image and evasion
// windows for a member, and evasion and special rules for an enemy. Further tests cover the image
// count, the calls that draw nothing, and the guard chance.
TEST(WeaponAttackPower, HandsAbilitiesAndGain) {
  // hand 1 reads the right hand and 2 the left, and 0 gives a member nothing. A value above 2
  // gives the attack stat, as enemy 5's 40 shows.
  struct Case {
    std::string name;
    int fighter, hand;
    std::function<void(DamageFixture&)> setup;
    double expect;  // with a gain of exactly 1
  } cases[] = {
      {"an empty right hand strikes for 3", kHero, 1, [](DamageFixture&) {}, 3},
      {"the item's attack", kHero, 1, [](DamageFixture& f) { f.pr().RightHand(kHero) = 101; }, 50},
      {"the left hand's item", kHero, 2, [](DamageFixture& f) { f.pr().LeftHand(kHero) = 101; }, 50},
      {"penalty 2 with ability 764: (100 - 14) / 100", kHero, 1,
       [](DamageFixture& f) {
         // Item 102 grants 764, so penalty 2 scales its 50 by (100 - 14) / 100 to 43.
         f.pr().RightHand(kHero) = 102;
         f.flags().AttackPenalty(kHero) = 2;
       },
       43},
      {"penalty 13: 0.09 is raised to 0.1", kHero, 1,
       [](DamageFixture& f) {
         // Penalty 13 gives (100 - 91) / 100 = 0.09, which is raised to the minimum of 0.1, so 50
         // becomes 5.
         f.pr().RightHand(kHero) = 102;
         f.flags().AttackPenalty(kHero) = 13;
       },
       5},
      {"the penalty counts only for the hand of the 764 item", kHero, 2,
       [](DamageFixture& f) {
         // The penalty stays with item 102 in the right hand, so the left hand's 101 strikes for
         // its full 50.
         f.pr().RightHand(kHero) = 102;
         f.pr().LeftHand(kHero) = 101;
         f.flags().AttackPenalty(kHero) = 13;
       },
       50},
      {"a pair of 777 items strikes for 70", kHero, 1,
       [](DamageFixture& f) {
         // Item 103 attacks for 20 and grants 777; held in both hands it strikes for 70.
         f.pr().RightHand(kHero) = 103;
         f.pr().LeftHand(kHero) = 103;
       },
       70},
      {"a 761 item in a plain attack keeps its attack", kHero, 1,
       [](DamageFixture& f) {
         // Action 1 is the plain attack, in which item 104, granting 761, keeps its 50.
         f.pr().RightHand(kHero) = 104;
         f.g->battle.ResolvingAction = 1;
       },
       50},
      {"a 761 item in another action strikes for 3", kHero, 1,
       [](DamageFixture& f) {
         // In action 30 the same item strikes for 3, as an empty hand does.
         f.pr().RightHand(kHero) = 104;
         f.g->battle.ResolvingAction = 30;
       },
       3},
      {"action 8 with a 761 item in either hand: 3 even for the attack stat", kHero, 8,
       [](DamageFixture& f) {
         // Action 8 with item 104 in the left hand gives 3, even though hand 8 asks for the attack
         // stat.
         f.pr().LeftHand(kHero) = 104;
         f.g->battle.ResolvingAction = 8;
       },
       3},
      {"a hand above 2 asks for the attack stat", 5, 1223, [](DamageFixture&) {}, 40},
      {"ability 519: x 0.8", 5, 1, [](DamageFixture& f) { f.GiveEnemy(5, 519); }, 32},
      {"ability 267: x 1.2", 5, 1, [](DamageFixture& f) { f.GiveEnemy(5, 267); }, 48},
      {"both", 5, 1,
       [](DamageFixture& f) {
         // The two factors multiply: 40 x 0.8 x 1.2 = 38.4.
         f.GiveEnemy(5, 519);
         f.GiveEnemy(5, 267);
       },
       38.4},
      {"a hand of 0 gives a member nothing", kHero, 0, [](DamageFixture& f) { f.pr().RightHand(kHero) = 101; }, 0},
  };
  // Items 101, 102 and 104 attack for 50 and item 103 for 20; enemy 5's attack stat is 40.
  for (const Case& c : cases) {
    DamageFixture f;
    f.Weapon(101, 50);
    f.Weapon(102, 50);
    f.items().GrantedAbility(102) = 764;
    f.Weapon(103, 20);
    f.items().GrantedAbility(103) = 777;
    f.Weapon(104, 50);
    f.items().GrantedAbility(104) = 761;
    f.enemies().Attack(f.EnemyId(5)) = 40;
    c.setup(f);
    // A draw near 0 makes the gain 1, so every expected value holds to 1e-9.
    ASSERT_TRUE(PinDraws(f.g->rnd, {Near(0)}));
    EXPECT_NEAR(WeaponAttackPower(*f.g, c.fighter, c.hand), c.expect, 1e-9) << c.name;
  }
  // The gain reaches just under 6.25 %.
  DamageFixture f;
  f.enemies().Attack(f.EnemyId(5)) = 80;
  // With attack 80, a draw near 0.99999 gives about 80 x 1.0625 = 85, within 1e-3.
  ASSERT_TRUE(PinDraws(f.g->rnd, {Near(0.99999)}));
  EXPECT_NEAR(WeaponAttackPower(*f.g, 5, 1), 85.0, 1e-3);
}

// The roll against a party member (slot 1) holding a sword of evade 25 in
// the right hand and a shield of evade 10 in the left, attacked by enemy 5.
TEST(ResolvePhysicalDefense, PartyWindows) {
  // roll is the value r that DefenceRoll pins, with RoundEven(Rnd x 100) = r. outcome is what the
  // target's slot holds after the call.
  struct Case {
    std::string name;
    int roll;
    std::function<void(DamageFixture&)> setup;
    int outcome;
  } cases[] = {
      {"a roll of 0 misses", 0, [](DamageFixture&) {}, OutcomeEvaded},
      {"1 is parried by the sword", 1, [](DamageFixture&) {}, OutcomeParried},
      {"24 is parried", 24, [](DamageFixture&) {}, OutcomeParried},
      {"25 is blocked by the shield", 25, [](DamageFixture&) {}, OutcomeBlocked},
      {"34 is blocked", 34, [](DamageFixture&) {}, OutcomeBlocked},
      {"35 hits", 35, [](DamageFixture&) {}, OutcomeHit},
      {"100 hits", 100, [](DamageFixture&) {}, OutcomeHit},
      // Image: B3 = RoundEven(Int(65 / 4) + 35) = 51.
      {"35 is evaded by the image", 35, [](DamageFixture& f) { f.g->battle.BattleAbilitySlots(1, 5) = 302; },
       OutcomeImage},
      {"50 is evaded by the image", 50, [](DamageFixture& f) { f.g->battle.BattleAbilitySlots(1, 5) = 302; },
       OutcomeImage},
      {"51 hits past the image", 51, [](DamageFixture& f) { f.g->battle.BattleAbilitySlots(1, 5) = 302; },
       OutcomeHit},
      // Companion 6: B4 = 35 + 65 \ 2 = 67.
      {"66 is evaded with a companion", 66, [](DamageFixture& f) { f.status(3, StatusHelper) = 20006; },
       OutcomeEvaded},
      {"67 hits past the companion", 67, [](DamageFixture& f) { f.status(3, StatusHelper) = 20006; }, OutcomeHit},
      // Ability 319 widens an evade of 25 by 20 and one of 10 by 10: 45, 65.
      {"44 is parried with ability 319", 44, [](DamageFixture& f) { f.GiveMember(1, 319, 2); }, OutcomeParried},
      {"64 is blocked with ability 319", 64, [](DamageFixture& f) { f.GiveMember(1, 319, 2); }, OutcomeBlocked},
      // Blindness: B5 = RoundEven(Int(65 / 2) + 35) = 67.
      {"a blind attacker misses at 66", 66, [](DamageFixture& f) { f.status(5, StatusBlind) = 9; }, OutcomeEvaded},
      {"a member striking itself has no hand windows", 20,
       [](DamageFixture& f) { f.g->battle.CurrentAction.Actor() = 1; }, OutcomeHit},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    // Sword 111 with evade 25 in the right hand and shield 112 with evade 10 in the left set the
    // windows. A roll of 0 misses, 1 to 24 are parried, 25 to 34 are blocked, and 35 and up hit.
    f.Weapon(111, 0, 1, 2);
    f.items().Evade(111) = 25;
    f.Weapon(112, 0, 1, 3);
    f.items().Evade(112) = 10;
    f.pr().RightHand(1) = 111;
    f.pr().LeftHand(1) = 112;
    // Enemy 5 acts with action 1 against member 1.
    f.Acting(5, 1);
    c.setup(f);
    ASSERT_TRUE(PinDraws(f.g->rnd, {DefenceRoll(c.roll)}));
    ResolvePhysicalDefense(*f.g, 1);
    EXPECT_EQ(f.outcome(1), c.outcome) << c.name;
  }
}

// The roll against an enemy of evasion 30, struck by the party actor.
TEST(ResolvePhysicalDefense, EnemyEvasionAndSpecialRules) {
  // With evasion 30, a roll of 0 misses, 1 to 29 are evaded, and 30 and up hit. Against a blind
  // attacker the evaded window runs to 64.
  struct Case {
    std::string name;
    int roll;
    std::function<void(DamageFixture&)> setup;
    int outcome;
  } cases[] = {
      {"0 misses", 0, [](DamageFixture&) {}, OutcomeEvaded},
      {"29 is evaded", 29, [](DamageFixture&) {}, OutcomeEvaded},
      {"30 hits", 30, [](DamageFixture&) {}, OutcomeHit},
      {"a blind attacker: 64 is evaded", 64, [](DamageFixture& f) { f.status(kHero, StatusBlind) = 5; },
       OutcomeEvaded},
      {"a blind attacker: 65 hits", 65, [](DamageFixture& f) { f.status(kHero, StatusBlind) = 5; }, OutcomeHit},
      // Accuracy -10 makes H 10: rolls up to 10 miss, the window runs to 40.
      {"10 misses on a weapon of accuracy -10", 10, [](DamageFixture& f) { f.items().Accuracy(101) = -10; },
       OutcomeEvaded},
      {"39 is evaded on it", 39, [](DamageFixture& f) { f.items().Accuracy(101) = -10; }, OutcomeEvaded},
      {"40 hits on it", 40, [](DamageFixture& f) { f.items().Accuracy(101) = -10; }, OutcomeHit},
      {"action 941 always misses", 90, [](DamageFixture& f) { f.g->battle.ResolvingAction = 941; }, OutcomeEvaded},
      {"ability 270 never misses", 0, [](DamageFixture& f) { f.GiveMember(kHero, 270, 2); }, OutcomeHit},
      {"ability 279 never misses with a plain attack", 0, [](DamageFixture& f) { f.GiveMember(kHero, 279, 2); },
       OutcomeHit},
      {"action 343 lands only as a critical", 90, [](DamageFixture& f) { f.g->battle.ResolvingAction = 343; },
       OutcomeEvaded},
      {"action 343 as a critical is rolled", 90,
       [](DamageFixture& f) {
         // With CriticalHit set, action 343 goes through the roll, and 90 hits.
         f.g->battle.ResolvingAction = 343;
         f.vars().CriticalHit() = 1;
       },
       OutcomeHit},
      {"a sure hit never misses", 0, [](DamageFixture& f) { f.vars().SureHit() = 1; }, OutcomeHit},
      {"an image at 20000 misses even a sure hit", 90,
       [](DamageFixture& f) {
         // Image 20000 turns even a sure hit into a miss at a roll of 90.
         f.status(kFoe, StatusImage) = 20000;
         f.vars().SureHit() = 1;
       },
       OutcomeEvaded},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    // The foe has evasion 30, the hero holds weapon 101 with attack 10 in the right hand, and the
    // hero acts with action 1.
    f.Foe(kFoe, 0, 0, 30);
    f.Weapon(101, 10);
    f.pr().RightHand(kHero) = 101;
    f.Acting(kHero, 1);
    c.setup(f);
    ASSERT_TRUE(PinDraws(f.g->rnd, {DefenceRoll(c.roll)}));
    ResolvePhysicalDefense(*f.g, kFoe);
    EXPECT_EQ(f.outcome(kFoe), c.outcome) << c.name;
  }
}

TEST(ResolvePhysicalDefense, ImageCountsDownAndSomeHitsDrawNothing) {
  DamageFixture f;
  f.Acting(kHero, 1);
  f.status(kFoe, StatusImage) = 20001;  // two more misses
  ResolvePhysicalDefense(*f.g, kFoe);
  EXPECT_EQ(f.status(kFoe, StatusImage), 20000);
  // The outcome is reset to Hit so the second call is not skipped as already written. That call
  // takes the image to 0 and writes Evaded.
  f.outcome(kFoe) = OutcomeHit;
  ResolvePhysicalDefense(*f.g, kFoe);
  EXPECT_EQ(f.status(kFoe, StatusImage), 0);
  EXPECT_EQ(f.outcome(kFoe), OutcomeEvaded);

  // An outcome already written, or an unevadable action: no roll.
  Random before = f.g->rnd;
  // The Evaded outcome left by the call above makes this call skip the roll.
  ResolvePhysicalDefense(*f.g, kFoe);
  f.outcome(kFoe) = OutcomeHit;
  // HitFlags 2 makes action 1 unevadable, so the call leaves Hit in place and draws nothing.
  f.actions().HitFlags(1) = 2;
  ResolvePhysicalDefense(*f.g, kFoe);
  EXPECT_EQ(f.outcome(kFoe), OutcomeHit);
  EXPECT_EQ(DrawsBetween(before, f.g->rnd), 0);
}

TEST(CheckGuardReaction, OneInFourAgainstEnemyMagic) {
  // draw is pinned near the given value, debug 1 is the development start, and draws is how many
  // draws the call consumes.
  struct Case {
    std::string name;
    int actor;
    double draw;
    int debug;
    int hit_flags;
    int outcome;
    // Against enemy 5, a draw below 0.25 guards and 0.25 does not. With debug 1 even 0.9 guards,
    // still drawing once. A party actor in slot 2, or hit flags 3, skips the draw.
    int draws;
  } cases[] = {
      {"24.9 guards", 5, 0.249, 0, 0, OutcomeGuarded, 1},
      {"25 does not", 5, 0.25, 0, 0, OutcomeHit, 1},
      {"the development start always guards", 5, 0.9, 1, 0, OutcomeGuarded, 1},
      {"a party actor's magic is never guarded", 2, 0.0, 0, 0, OutcomeHit, 0},
      {"an unevadable action is never guarded", 5, 0.0, 0, 3, OutcomeHit, 0},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    // Member 1 gets ability 322. Action 150, carrying the row's hit flags, is used by the row's
    // actor against that member.
    f.GiveMember(1, 322, 2);
    f.Action(150, 1, 0, 0, c.hit_flags);
    f.Acting(c.actor, 150);
    f.g->settings.DebugMode = static_cast<int16_t>(c.debug);
    ASSERT_TRUE(PinDraws(f.g->rnd, {Near(c.draw)}));
    const Random before = f.g->rnd;
    // The outcome and the draw count are both checked after this single call.
    CheckGuardReaction(*f.g, 1);
    EXPECT_EQ(f.outcome(1), c.outcome) << c.name;
    EXPECT_EQ(DrawsBetween(before, f.g->rnd), c.draws) << c.name;
  }
}

}  // namespace
}  // namespace qrzt
