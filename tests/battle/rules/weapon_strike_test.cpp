// The weapon strike: the plain attack with and without criticals and the
// chance modifiers, bare hands, grips, elements, enchantments, jump-like
// strikes with the counter blow, and the weapon abilities.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/rules/damage/damage.h"
#include "damage_fixture.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DamageFixture;
using testing_support::DrawRange;
using testing_support::kFoe;
using testing_support::kHero;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::Within;

// The party actor: level 10, strength 50, vitality 40, magic 60: weapon
// multiplier 7. It holds a 40-attack sword (item 101) in the right hand;
// the gain of the weapon's attack is pinned to practically 0.
const DrawRange kNoGain = Within(0, 1e-3);
// Item id of the party actor's sword. Check gives it attack 40 and puts it in the hero's right
// hand, and several setups change its type, flags, element or granted ability through this id.
constexpr int kSword = 101;

// One expected outcome of the damage formula. draws holds only what the case pins after the
// weapon-gain draw, so an empty list means the action is expected to consume no roll. setup runs
// after the shared setup. amount and multiplier are compared to DamageCalc, and also, when set,
// runs extra checks on the fixture and the result.
struct StrikeCase {
  std::string name;
  int actor, action;
  std::vector<DrawRange> draws;  // after the gain
  std::function<void(DamageFixture&)> setup;
  double amount;
  float multiplier;
  // Left null by most rows; Check only calls it when set, so a row without it checks only the
  // amount and the multiplier.
  std::function<void(DamageFixture&, const DamageCalc&)> also = nullptr;
  double tolerance = 1e-4;  // of the multiplier
};

// Builds a fresh fixture per case, so no case sees another's statuses, flags or pinned draws. The
// order matters: the shared setup and Acting come first, then the case's setup, so its writes are
// the last ones; the draws are pinned just before Formula so they are the ones it consumes.
void Check(const StrikeCase& c) {
  DamageFixture f;
  f.Member(kHero, 10, 50, 40, 60);
  f.Weapon(kSword, 40);
  f.pr().RightHand(kHero) = kSword;
  // Actions 1 and 2 are the two ids the cases act with; the left-hand row acts with 2 and reads
  // the left hand's weapon.
  f.Action(1, 2, 1, 21);
  f.Action(2, 2, 1, 22);
  // Gives the enemy in slot 5 an attack of 40, so its rows expect the same amount 40 as the hero's
  // sword and differ only in the multiplier.
  f.enemies().Attack(f.EnemyId(5)) = 40;
  f.Acting(c.actor, c.action);
  c.setup(f);
  // The weapon-gain draw is always consumed first, so kNoGain leads and the case's draws follow in
  // the order they are consumed.
  std::vector<DrawRange> draws = {kNoGain};
  draws.insert(draws.end(), c.draws.begin(), c.draws.end());
  // Stops the case if the draws cannot be pinned, since Formula would then run on unpinned random
  // values.
  ASSERT_TRUE(PinDraws(f.g->rnd, draws)) << c.name;
  const DamageCalc calc = f.Formula(kFoe);
  // Amount is compared within 0.01, while the multiplier uses the case's own tolerance.
  EXPECT_NEAR(calc.Amount, c.amount, 0.01) << c.name;
  EXPECT_NEAR(calc.Multiplier, c.multiplier, c.tolerance) << c.name;
  // The trace is opened only around the extra checks, so their failures also carry the case name.
  if (c.also) {
    SCOPED_TRACE(c.name);
    c.also(f, calc);
  }
}

// Setup for rows that need nothing beyond the shared hero, sword and slot-5 enemy.
void Nothing(DamageFixture&) {}
// After Formula the flag reads 1 even when the setup carried 2, so a carried critical is
// normalised to 1.
void Critical(DamageFixture& f, const DamageCalc&) { EXPECT_EQ(f.vars().CriticalHit(), 1); }
void NotCritical(DamageFixture& f, const DamageCalc&) { EXPECT_EQ(f.vars().CriticalHit(), 0); }

// A critical doubles the multiplier, from 7 to 14, and leaves the amount at 40. The rows move the
// roll threshold: 96 on a roll of 100 by default, 88 for a type-14 weapon, and the scaled
// thresholds in the row names.
TEST(WeaponStrike, CriticalHits) {
  const StrikeCase cases[] = {
      {"a plain attack below 96 is not critical", kHero, 1, {Roll(95, 100)}, Nothing, 40, 7, NotCritical},
      {"96 is critical: the multiplier doubles", kHero, 1, {Roll(96, 100)}, Nothing, 40, 14, Critical},
      {"a carried critical doubles it too",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.vars().CriticalHit() = 2; },
       40,
       14,
       Critical},
      {"a stale critical is cleared",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.vars().CriticalHit() = 1; },
       40,
       7,
       NotCritical},
      {"a keen weapon: 88 is critical",
       kHero,
       1,
       {Roll(88, 100)},
       [](DamageFixture& f) { f.items().Type(kSword) = 14; },
       40,
       14,
       Critical},
      {"a keen weapon: 87 is not",
       kHero,
       1,
       {Roll(87, 100)},
       [](DamageFixture& f) { f.items().Type(kSword) = 14; },
       40,
       7,
       NotCritical},
      {"action 343: 96 x 0.6 = 57.6, 57 is not",
       kHero,
       1,
       {Roll(57, 100)},
       [](DamageFixture& f) { f.g->battle.ResolvingAction = 343; },
       40,
       7,
       NotCritical},
      {"action 343: 58 is",
       kHero,
       1,
       {Roll(58, 100)},
       [](DamageFixture& f) { f.g->battle.ResolvingAction = 343; },
       40,
       14,
       Critical},
      {"ability 231: 96 x 0.8 = 76.8, 76 is not",
       kHero,
       1,
       {Roll(76, 100)},
       [](DamageFixture& f) { f.GiveMember(kHero, 231, 2); },
       40,
       7,
       NotCritical},
      {"a companion of kind 14: 77 is",
       kHero,
       1,
       {Roll(77, 100)},
       [](DamageFixture& f) { f.status(3, StatusHelper) = 20014; },
       40,
       14,
       Critical},
      // The enemy in slot 5 (level 0, counted 1; strength 1): multiplier 4.
      {"an enemy's plain attack never rolls a critical", 5, 1, {Roll(99, 100)}, Nothing, 40, 4, NotCritical},
      {"... unless the target has ability 511",
       5,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.GiveEnemy(kFoe, 511); },
       40,
       8,
       Critical},
      {"a creature killer always strikes its family critically",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // Ability 735 on the weapon with family value 5 in entry (50, 1) forces the critical even
         // on a roll of 0; the next row changes only that value, to 6, and the critical is gone.
         f.items().GrantedAbility(kSword) = 735;
         f.enemies().Family(50, 1) = 5;
       },
       40,
       14,
       Critical},
      {"... and no other family",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         f.items().GrantedAbility(kSword) = 735;
         f.enemies().Family(50, 1) = 6;
       },
       40,
       7,
       NotCritical},
      {"ability 733 strikes an undead-like target critically",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // Ability 733 pairs with the target's StatusUndead; the roll of 0 shows the critical
         // comes from that pair, not from the roll.
         f.items().GrantedAbility(kSword) = 733;
         f.status(kFoe, StatusUndead) = 1;
       },
       40,
       14,
       Critical},
      {"action 1373 is always critical",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.g->battle.ResolvingAction = 1373; },
       40,
       14,
       Critical},
      {"action 391 strikes x 1.5",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.g->battle.ResolvingAction = 391; },
       60,
       7},
      {"... x 2 with ability 824",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // Action 391 alone gives 40 x 1.5 = 60; with ability 824 it gives 40 x 2 = 80. The
         // multiplier stays 7 in both, so the factor is applied to the amount.
         f.g->battle.ResolvingAction = 391;
         f.GiveMember(kHero, 824, 2);
       },
       80,
       7},
  };
  // Each row gets its own fixture through Check.
  for (const StrikeCase& c : cases) Check(c);
}

// The multiplier 7 comes from the striking stat: Int(50 x 10 / 128) + 4 = Int(3.9) + 4 = 7 for
// strength. The weapon type swaps in magic or vitality, and the hand rules scale the amount.
TEST(WeaponStrike, HandsGripAndStrikingStat) {
  const StrikeCase cases[] = {
      {"two weapons strike x 0.9",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // A second weapon with attack 20 in the left hand gives 40 x 0.9 = 36: only the right
         // hand's 40 is scaled, and the left weapon's 20 is not added.
         f.Weapon(102, 20);
         f.pr().LeftHand(kHero) = 102;
       },
       36,
       7},
      {"a two-handed weapon with a shield strikes x 0.85",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // EquipFlags 200 on the sword with item 103, attack 0, in the left hand gives 40 x 0.85 =
         // 34.
         f.items().EquipFlags(kSword) = 200;
         f.Weapon(103, 0, 1, 3);
         f.pr().LeftHand(kHero) = 103;
       },
       34,
       7},
      {"the left-hand attack reads the left hand",
       kHero,
       2,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // Acting with action 2 reads the left weapon's 20: 20 x 0.9 = 18.
         f.Weapon(102, 20);
         f.pr().LeftHand(kHero) = 102;
       },
       18,
       7},
      {"the two-hand grip of job 4: x 1.75",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // EquipFlags 100 together with job 4 gives the grip: 40 x 1.75 = 70.
         f.items().EquipFlags(kSword) = 100;
         f.pr().Job(kHero) = 4;
       },
       70,
       7},
      {"no grip under action 8's family",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // Same weapon and job as the grip row, but with resolving action 710 the amount stays at
         // 40.
         f.items().EquipFlags(kSword) = 100;
         f.pr().Job(kHero) = 4;
         f.g->battle.ResolvingAction = 710;
       },
       40,
       7},
      {"a magic weapon strikes with magic: Int(60 x 10 / 128) + 4",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.items().Type(kSword) = 17; },
       40,
       8},
      {"a vitality weapon: Int(80 x 10 / 128) + 4",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // For the vitality weapon the row name gives Int(80 x 10 / 128) + 4 = Int(6.25) + 4 = 10.
         f.items().Type(kSword) = 18;
         f.fr().VitalityBonus(kHero) = 80;
       },
       40,
       10},
      {"the weapon's element on a right-hand strike",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.items().WeaponElement(kSword) = 5; },
       40,
       7,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.ElementFlags[5], 1); }},
      {"a weapon's element beyond 9 is ignored",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.items().WeaponElement(kSword) = 12; },
       40,
       7},
      {"the strike ids 1263..1280 skip the striking stat",
       kHero,
       1275,
       {},
       [](DamageFixture& f) { f.items().Type(kSword) = 17; },
       40,
       7},
  };
  // Each row gets its own fixture through Check.
  for (const StrikeCase& c : cases) Check(c);
}

// With an empty right hand, job 7 and strength bonus 0, the multiplier is 4 and the amount steps
// up at levels 20, 45, 70 and 95; for example, level 19 gives 22 and level 20 gives 31.
TEST(WeaponStrike, BareHands) {
  struct Case {
    int level;
    double amount;  // 3 for the empty hand + the bonus
  } cases[] = {{19, 22}, {20, 31}, {44, 64.6}, {45, 75}, {69, 113.4}, {70, 129}, {94, 172.2}, {95, 193}};
  // Each level runs on its own fixture.
  for (const Case& c : cases) {
    // The setup lambda captures c by reference; this is valid because Check runs it before the
    // loop moves on.
    const StrikeCase strike = {"bare hands at level " + std::to_string(c.level),
                               kHero,
                               1,
                               {Roll(0, 100)},
                               [&](DamageFixture& f) {
                                 // Clearing the right hand takes the bare-hand path; without it
                                 // the 40-attack sword would still strike.
                                 f.pr().RightHand(kHero) = 0;
                                 f.pr().Job(kHero) = 7;
                                 f.pr().Level(kHero) = c.level;
                                 f.fr().StrengthBonus(kHero) = 0;
                               },
                               c.amount,
                               4};
    // Each level runs on its own fixture through Check.
    Check(strike);
  }
  // With only the attack-0 item 103 in the left hand, the strike takes the armed path: amount 3
  // with the strength multiplier 7 instead of the bare-hand 4, and no level bonus.
  const StrikeCase shield = {"a shield alone takes the armed path",
                             kHero,
                             1,
                             {Roll(0, 100)},
                             [](DamageFixture& f) {
                               f.pr().RightHand(kHero) = 0;
                               f.Weapon(103, 0, 1, 3);
                               f.pr().LeftHand(kHero) = 103;
                               f.pr().Job(kHero) = 7;
                             },
                             3,
                             7};
  // Level and strength bonus are left at their defaults here, so the multiplier is the armed 7.
  Check(shield);
}

// An enchantment is read from StatusBlade; the rows show that the code (16 or 18) comes through in
// BladeCode only when the weapon's EquipFlags is 10.
TEST(WeaponStrike, Enchantments) {
  const StrikeCase cases[] = {
      {"code 16 adds 50",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // EquipFlags 10 lets the sword carry the status; without it (the next row) BladeCode
         // stays 0 and the amount stays 40.
         f.items().EquipFlags(kSword) = 10;
         f.status(kHero, StatusBlade) = 20016;
       },
       90,
       7,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.BladeCode, 16); }},
      {"a weapon that cannot carry it keeps code 0",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.status(kHero, StatusBlade) = 20016; },
       40,
       7,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.BladeCode, 0); }},
      // 5 x 10 = 50 above 30 \ 4 = 7.
      {"code 18 drains MP: a quarter of the target's",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         f.items().EquipFlags(kSword) = 10;
         f.status(kHero, StatusBlade) = 20018;
         f.fr().Mp(kFoe) = 30;
       },
       7,
       1,
       [](DamageFixture& f, const DamageCalc&) { EXPECT_EQ(f.vars().AmountIsMp(), 1); }},
      {"code 18 at level 1: 5",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         f.items().EquipFlags(kSword) = 10;
         f.status(kHero, StatusBlade) = 20018;
         f.fr().Mp(kFoe) = 30;
         f.pr().Level(kHero) = 1;
       },
       5,
       1},
  };
  // Each row gets its own fixture through Check.
  for (const StrikeCase& c : cases) Check(c);
}

// Abilities carried by the weapon or the actor. Each changes either the amount, the multiplier or
// the action the strike resolves as.
TEST(WeaponStrike, WeaponAbilities) {
  const StrikeCase cases[] = {
      // 7 x 2 = 14 on the critical roll; then the weapon heals instead.
      {"a healing weapon",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.items().GrantedAbility(kSword) = 721; },
       52,
       -6.34375f,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.ElementFlags[0], 1); }},
      {"a weapon that resolves as action 761",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.items().GrantedAbility(kSword) = 722; },
       1,
       1,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.ActionId, 761); }},
      // Multiplier 10 (strength 48 at level 16), 50 kills: RoundEven(10 x 550) \ 500.
      {"hunting: 50 kills of the family add a tenth",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         f.Member(kHero, 16, 48, 40, 60);
         f.GiveMember(kHero, 246, 2);
         f.enemies().Family(50, 0) = 4;
         f.g->play.FamilyHuntCounts[4] = 50;
       },
       40,
       11},
      {"ability 279 strikes x 0.8",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.GiveMember(kHero, 279, 2); },
       32,
       7},
      {"an undead-like actor with ability 765 strikes x 1.5",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) {
         // Ability 765 takes effect only with the actor's own StatusUndead set; the amount becomes
         // 40 x 1.5 = 60.
         f.items().GrantedAbility(kSword) = 765;
         f.status(kHero, StatusUndead) = 1;
       },
       60,
       7},
  };
  // Each row gets its own fixture through Check.
  for (const StrikeCase& c : cases) Check(c);
}

TEST(WeaponStrike, ByActionId) {
  const StrikeCase cases[] = {
      {"717 halves the rounded multiplier", kHero, 717, {}, Nothing, 40, 3},
      {"851 doubles under haste",
       kHero,
       851,
       {},
       [](DamageFixture& f) { f.status(kHero, StatusHaste) = 9; },
       40,
       14},
      {"851 without haste", kHero, 851, {}, Nothing, 40, 7},
      {"856 doubles", kHero, 856, {}, Nothing, 40, 14},
      {"1222 is fire",
       kHero,
       1222,
       {},
       Nothing,
       40,
       7,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.ElementFlags[1], 1); }},
      {"1260 is poison",
       kHero,
       1260,
       {},
       Nothing,
       40,
       7,
       [](DamageFixture&, const DamageCalc& c) { EXPECT_EQ(c.ElementFlags[9], 1); }},
      {"1816 is critical on a party target only", kHero, 1816, {}, Nothing, 40, 7, NotCritical},
      {"action 326 halves the multiplier",
       kHero,
       1,
       {Roll(0, 100)},
       [](DamageFixture& f) { f.g->battle.ResolvingAction = 326; },
       40,
       3.5f},
      {"1757: x (1.5 x 0.5 + 0.5)", kHero, 1757, {Within(0.5, 1e-3)}, Nothing, 40, 8.75f, nullptr, 0.02},
      {"1720: x (1.25 x 0.2 + 0.5)", kHero, 1720, {Within(0.2, 1e-3)}, Nothing, 40, 5.25f, nullptr, 0.02},
      // 1726 and 1727 strike with the stamina power RoundEven((80 + 50) x 10
      // / 2.25 / 128 + 4) = 9.
      {"1727: 9 x (1.5 x 0 + 1.01)", kHero, 1727, {Within(0, 1e-3)}, Nothing, 40, 9.09f, nullptr, 0.02},
      // At half HP: 9 x (0.5 + 1.8 x 0.5).
      {"1726 by the HP the actor is missing",
       kHero,
       1726,
       {},
       [](DamageFixture& f) {
         // A maximum HP of 1000 with 500 left puts the missing fraction at 0.5: 9 x (0.5 + 1.8 x
         // 0.5) = 12.6.
         f.fr().MaxHpBonus(kHero) = 1000;
         f.fr().Hp(kHero) = 500;
       },
       40,
       12.6f},
  };
  // Each row gets its own fixture through Check.
  for (const StrikeCase& c : cases) Check(c);
}

// Action 8 with abilities 263 and 752 and a type-15 weapon: f = 249; the
// multiplier is folded into the amount: Int(40 x 2.49 x 7) = 697.
TEST(WeaponStrike, JumpAndCounterBlow) {
  // Built by hand because the counter blow needs a second gain draw and checks on HitState, which
  // Check does not make.
  DamageFixture f;
  f.Member(kHero, 10, 50, 40, 60);
  f.Weapon(kSword, 40, 15);
  f.pr().RightHand(kHero) = kSword;
  f.GiveMember(kHero, 263, 2);
  f.GiveMember(kHero, 752, 3);
  // Attack 50 and level 10 of enemy record 50 feed the counter blow: Int(10 x 5 / 128) + 4 = 4,
  // and Int(4 x 50 x 1.33) = 266.
  f.enemies().Attack(50) = 50;
  f.enemies().Level(50) = 10;
  // The counter-blow status on the hero is what makes the target strike back; the last check shows
  // it is used up.
  f.flags().CounterBlow(kHero) = 20000;
  f.Acting(kHero, 8);
  // The actor's gain, then the target's.
  ASSERT_TRUE(PinDraws(f.g->rnd, {Within(0, 1e-3), Within(0, 1e-3)}));
  const DamageCalc c = f.Formula(kFoe);
  // Compared exactly, because the multiplier is folded in with Int.
  EXPECT_EQ(c.Amount, 697);
  EXPECT_EQ(c.Multiplier, 7);  // kept: the physical path applies it again
  // The target strikes back: 50 x 1.33 with the plain multiplier
  // Int(10 x 5 / 128) + 4 = 4: Int(4 x 66.5) = 266.
  EXPECT_EQ(f.g->battle.HitState.Amount(kHero), 266);
  EXPECT_EQ(f.g->battle.HitState.NumberFrame(kHero), 1);
  EXPECT_EQ(f.flags().CounterBlow(kHero), 0);
}

// A plain attack with a critical through the whole pipeline, against the
// same attack without one.
TEST(WeaponStrike, ThroughThePipeline) {
  // Runs the same attack twice on fresh fixtures, once with a critical roll and once without,
  // through the full Damage path.
  for (bool critical : {false, true}) {
    DamageFixture f;
    f.Member(kHero, 10, 50, 40, 60);
    f.Weapon(kSword, 40);
    f.pr().RightHand(kHero) = kSword;
    f.Action(1, 2, 1, 21);
    // The foe gets 12, which the non-critical amount subtracts from the weapon's 40.
    f.Foe(kFoe, 12);
    f.Acting(kHero, 1);
    // Scaled to the roll of 100, the first range lands at 97 or more, above the threshold of 96,
    // and the second stays at 95 or less.
    const DrawRange roll = critical ? Within(0.97, 0.029) : Within(0, 0.95);
    // The gain draw, then the critical roll, then a draw kept inside 0.05 to 0.95.
    ASSERT_TRUE(PinDraws(f.g->rnd, {kNoGain, roll, Within(0.05, 0.9)}));
    // (40 - 12) x 7 = 196; critical: 40 x 14 = 560.
    EXPECT_EQ(f.Damage(kFoe), critical ? 560 : 196);
  }
}

}  // namespace
}  // namespace qrzt
