// The final adjustments and the caps, entered with a finished amount:
// accessory shields, reversals, per-action caps, the combined affinity,
// ability factors, repeated hits, the damage caps, what comes after them,
// contact statuses and transfers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/rules/damage/damage.h"
#include "battle/rules/resistances/resistances.h"
#include "damage_fixture.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DamageFixture;
using testing_support::kFoe;
using testing_support::kHero;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::Within;

// This id is used both as the action and as the formula id that Final fills in.
constexpr int kAction = 200;

// The setup runs after Final has filled in the defaults, so a case can replace ActionId or
// FormulaId, or edit any table, before the adjustments run.
struct Case {
  std::string name;
  double amount;  // entering
  std::function<void(DamageFixture&, DamageCalc&)> setup;
  double expect;
};

// The party actor's action 200 of class 3 on enemy slot 4, unless a case
// says otherwise.
double Final(const Case& c, DamageFixture& f) {
  // The action's class is set to 3. The absorb cases show that class 3 falls to the
  // physical-absorb flag, and that status 50 nulls it as non-physical.
  f.Action(kAction, 3);
  f.Acting(kHero, kAction);
  DamageCalc calc;
  calc.Actor = kHero;
  calc.Target = kFoe;
  calc.ActionId = kAction;
  calc.FormulaId = kAction;
  calc.Amount = c.amount;
  // Setup runs last so cases such as 136, 261 and 113 can overwrite the default ActionId.
  c.setup(f, calc);
  // Only the final adjustments run here, with no prologue or formula. This means the entering
  // amount is exactly what the caps and factors act on.
  FinalDamageAdjustments(*f.g, calc);
  return calc.Amount;
}

// The thousands digit of the hit flags selects the cap. With digit 0, amounts are held to ±9999.
// With digit 1, 45,000 passes in both directions. With digit 2, 150,000 is cut to 99,999. Repeated
// hits multiply before the cap, so 4000 x 3 = 12,000 is either capped to 9999 or kept.
TEST(FinalDamageAdjustments, Caps) {
  const Case cases[] = {
      {"9999 without the large-damage digit", 45000, [](DamageFixture&, DamageCalc&) {}, 9999},
      {"-9999 without it", -45000, [](DamageFixture&, DamageCalc&) {}, -9999},
      {"45,000 with it", 45000, [](DamageFixture& f, DamageCalc&) { f.actions().HitFlags(kAction) = 1000; },
       45000},
      {"-45,000 with it: no lower cap", -45000,
       [](DamageFixture& f, DamageCalc&) { f.actions().HitFlags(kAction) = 1000; }, -45000},
      {"99,999 in every case", 150000, [](DamageFixture& f, DamageCalc&) { f.actions().HitFlags(kAction) = 2000; },
       99999},
      // A large-damage amount is kept within the 32-bit table it is stored
      // in, with room for a reversal.
      {"a huge negative amount is held to the table", -3e9,
       [](DamageFixture& f, DamageCalc&) { f.actions().HitFlags(kAction) = 1000; }, -2147483647.0},
      {"repeated hits: 4000 x 3, then capped", 4000,
       [](DamageFixture& f, DamageCalc&) { f.g->battle.RepeatHits[kFoe] = 3; }, 9999},
      {"repeated hits with the large digit: 12,000", 4000,
       [](DamageFixture& f, DamageCalc&) {
         f.g->battle.RepeatHits[kFoe] = 3;
         f.actions().HitFlags(kAction) = 1000;
       },
       12000},
      {"capped at the target's MP", 500,
       [](DamageFixture& f, DamageCalc& c) {
         c.ActionId = 136;
         f.fr().Mp(kFoe) = 120;
       },
       120},
      {"capped at the MP, then reversed on an undead target", 500,
       [](DamageFixture& f, DamageCalc& c) {
         c.ActionId = 136;
         f.fr().Mp(kFoe) = 120;
         // Row 50 is slot 4's enemy row. Family value 3 in column 1 makes the reversal apply, and
         // it comes after the MP cap, giving -120 rather than -500.
         f.enemies().Family(50, 1) = 3;
       },
       -120},
      {"261: capped at the target's HP", 900,
       [](DamageFixture& f, DamageCalc& c) {
         c.ActionId = 261;
         f.fr().Hp(kFoe) = 500;
         f.fr().MaxHpBonus(kHero) = 1000;  // max HP 1000
         f.fr().Hp(kHero) = 100;
       },
       500},
      {"261: then at the HP the actor is missing", 900,
       [](DamageFixture& f, DamageCalc& c) {
         c.ActionId = 261;
         f.fr().MaxHpBonus(kHero) = 1000;
         // The target keeps the fixture's 1000 HP, so the 900 passes the HP cap. It is then cut to
         // the actor's missing 1000 - 700 = 300.
         f.fr().Hp(kHero) = 700;
       },
       300},
      {"ability 884 takes nothing above 1000", 1001, [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 884); },
       0},
      {"and 1000 of 1000", 1000, [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 884); }, 1000},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps table and status edits from leaking into the next case.
    DamageFixture f;
    EXPECT_EQ(Final(c, f), c.expect) << c.name;
  }
}

// The cases below show the following results. Weak doubles, or multiplies by 1.33 with ability 966
// (399). Halve rounds 150.5 down. Absorb negates damage but leaves healing negative. Ability 942
// divides by 30, by 10 for a percentage weapon, or by 4 for formula 143. Ability 241 multiplies by
// 1.6 when the action has an MP cost. Ability 894 replaces the amount with the negated cost. Half
// healing truncates -150.5 toward zero.
TEST(FinalDamageAdjustments, AffinityAbilitiesAndReversals) {
  const Case cases[] = {
      {"weak doubles", 300, [](DamageFixture&, DamageCalc& c) { c.CombinedAffinity = AffinityWeak; }, 600},
      {"weak with ability 966: x 1.33", 300,
       [](DamageFixture& f, DamageCalc& c) {
         c.CombinedAffinity = AffinityWeak;
         f.GiveEnemy(kFoe, 966);
       },
       399},
      {"halve rounds down", 301, [](DamageFixture&, DamageCalc& c) { c.CombinedAffinity = AffinityHalve; }, 150},
      {"absorb reverses damage", 300, [](DamageFixture&, DamageCalc& c) { c.CombinedAffinity = AffinityAbsorb; },
       -300},
      {"absorb leaves healing", -300, [](DamageFixture&, DamageCalc& c) { c.CombinedAffinity = AffinityAbsorb; },
       -300},
      {"a cure hurts an undead target", -300,
       [](DamageFixture& f, DamageCalc& c) {
         // Element 0 is the one the healing formulas set (see the formula tests). On its own it
         // leaves healing negative on a living target.
         c.ElementFlags[0] = 1;
         f.status(kFoe, StatusUndead) = 1;
       },
       300},
      {"a cure heals a living target", -300, [](DamageFixture&, DamageCalc& c) { c.ElementFlags[0] = 1; }, -300},
      {"ability 247 turns a cure on an enemy into damage", -300,
       [](DamageFixture& f, DamageCalc& c) {
         c.ElementFlags[0] = 1;
         // The ability sits in the actor's type-2 slot, which GiveMember also records in the
         // ability table.
         f.GiveMember(kHero, 247, 2);
       },
       300},
      {"poison heals the undead", 300,
       [](DamageFixture& f, DamageCalc& c) {
         c.ElementFlags[ElementPoison] = 1;
         // This uses family column 2 of the target's row, where the MP case used column 1.
         f.enemies().Family(50, 2) = 3;
       },
       -300},
      {"column 28 absorbs magic", 300,
       [](DamageFixture& f, DamageCalc&) {
         // Class 1 makes the magic-absorb flag apply; the next case's default class 3 is taken by
         // the physical one instead.
         f.actions().Class(kAction) = 1;
         f.flags().AbsorbMagic(kFoe) = 1;
       },
       -300},
      {"column 29 absorbs the rest", 300,
       [](DamageFixture& f, DamageCalc&) { f.flags().AbsorbPhysical(kFoe) = 1; }, -300},
      {"ability 518 doubles damage", 300, [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 518); }, 600},
      {"ability 942: a thirtieth", 300, [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 942); }, 10},
      {"ability 942: a tenth of a percentage weapon", 300,
       [](DamageFixture& f, DamageCalc& c) {
         f.GiveEnemy(kFoe, 942);
         c.PercentWeapon = 1;
       },
       30},
      {"ability 942: a quarter of formula 143", 300,
       [](DamageFixture& f, DamageCalc& c) {
         f.GiveEnemy(kFoe, 942);
         c.FormulaId = 143;
       },
       75},
      {"ability 241: x 1.6 on a spell with a cost", 300,
       [](DamageFixture& f, DamageCalc&) {
         f.GiveMember(kHero, 241, 2);
         f.actions().MpCost(kAction) = 5;
       },
       480},
      {"ability 894 regains the spell's cost", 300,
       [](DamageFixture& f, DamageCalc&) {
         f.GiveEnemy(kFoe, 894);
         f.actions().MpCost(kAction) = 12;
       },
       -12},
      {"the non-elemental null stops a hit without an element", 300,
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusNonElementalNull) = 1; }, 0},
      {"but not a fire hit", 300,
       [](DamageFixture& f, DamageCalc& c) {
         f.status(kFoe, StatusNonElementalNull) = 1;
         // Any set element bypasses the non-elemental null, so the amount stays 300.
         c.ElementFlags[ElementFire] = 1;
       },
       300},
      {"ability 506 refuses healing", -300, [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 506); }, 0},
      {"ability 553 turns healing into damage", -300,
       [](DamageFixture& f, DamageCalc&) { f.GiveEnemy(kFoe, 553); }, 300},
      {"but not a dark one", -300,
       [](DamageFixture& f, DamageCalc& c) {
         f.GiveEnemy(kFoe, 553);
         c.ElementFlags[ElementDark] = 1;
       },
       -300},
      {"status 50 nulls non-physical damage", 300,
       [](DamageFixture& f, DamageCalc&) { f.status(kFoe, StatusMagicNull) = 1; }, 0},
      {"half healing: -301 \\ 2", -301, [](DamageFixture& f, DamageCalc&) { f.flags().HalfHealing(kFoe) = 1; },
       -150},
      {"a cure on a fallen target gives nothing", -300, [](DamageFixture& f, DamageCalc&) { f.fr().Hp(kFoe) = 0; },
       0},
      {"unless the action reaches the fallen", -300,
       [](DamageFixture& f, DamageCalc&) {
         f.fr().Hp(kFoe) = 0;
         // With TargetsFallen on the action, the cure goes through on a 0 HP target.
         f.actions().TargetsFallen(kAction) = 1;
       },
       -300},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    EXPECT_EQ(Final(c, f), c.expect) << c.name;
  }
}

// The hit carries both fire and thunder. Fire clears frozen, and burning stays at 300 because
// neither element clears it. With ability 989, the target's ForcedEntry flag is set to 20007.
TEST(FinalDamageAdjustments, ElementsClearStatusesAndMarkForcedEntry) {
  DamageFixture f;
  f.status(kFoe, StatusFrozen) = 300;
  f.status(kFoe, StatusBurning) = 300;
  f.GiveEnemy(kFoe, 989);
  const Case fire_and_thunder = {"", 100,
                                 [](DamageFixture&, DamageCalc& c) {
                                   c.ElementFlags[ElementFire] = 1;
                                   c.ElementFlags[ElementThunder] = 1;
                                 },
                                 100};
  EXPECT_EQ(Final(fire_and_thunder, f), 100);
  EXPECT_EQ(f.status(kFoe, StatusFrozen), 0);
  EXPECT_EQ(f.status(kFoe, StatusBurning), 300);
  EXPECT_EQ(f.flags().ForcedEntry(kFoe), 20007);
}

// An enemy (slot 5) strikes a party member (slot 1) wearing a shielding
// accessory.
TEST(FinalDamageAdjustments, AccessoryShields) {
  struct ShieldCase {
    std::string name;
    int cls, hit_flags, ability;
    double amount;
    int accessory;
    int queued;  // the action queued for the member, 0 none
  } cases[] = {
      {"842 stops a physical hit and becomes 1204", 2, 0, 842, 0, 1204, 0},
      {"hundreds digit 3 does it without the ability", 2, 300, 0, 0, 1204, 0},
      {"843 stops it, is used up and answers with 1031", 2, 0, 843, 0, 0, 1031},
      {"digit 4 takes the physical group for a spell", 1, 400, 843, 0, 0, 1031},
      {"844 stops a spell and becomes 1205", 1, 0, 844, 0, 1205, 0},
      {"845 stops it and answers with 1032", 1, 0, 845, 0, 0, 1032},
      {"842 does not stop a spell", 1, 0, 842, 300, 77, 0},
      {"no shield for a plain hit", 0, 0, 844, 300, 77, 0},
  };
  for (const ShieldCase& c : cases) {
    DamageFixture f;
    // All 21 queue entries are emptied first, so a filled entry 0 can only come from the shield's
    // answer.
    for (int i = 0; i < 21; ++i) f.g->battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    f.Action(kAction, c.cls, 0, 0, c.hit_flags);
    f.Acting(5, kAction);
    f.pr().Accessory(1) = 77;
    if (c.ability != 0) f.items().GrantedAbility(77) = c.ability;
    DamageCalc calc;
    calc.Actor = 5;
    calc.Target = 1;
    calc.ActionId = kAction;
    calc.Amount = 300;
    FinalDamageAdjustments(*f.g, calc);
    EXPECT_EQ(calc.Amount, c.amount) << c.name;
    EXPECT_EQ(f.pr().Accessory(1), c.accessory) << c.name;
    const ActionQueueTable& q = f.g->battle.ActionQueue;
    // An empty entry 0 reads as 0 queued, which matches the cases with no answer.
    EXPECT_EQ(q.Actor(0) == ActionQueueTable::Empty ? 0 : q.ActionId(0), c.queued) << c.name;
    if (c.queued != 0) {
      EXPECT_EQ(q.Actor(0), 1);
      EXPECT_EQ(q.Target(0), 1);
      EXPECT_EQ(q.Kind(0), 3);
      // The queued answer is member 1 acting on itself with kind 3 and KeepGauge set.
      EXPECT_EQ(q.KeepGauge(0), 1);
    }
  }
}

// Each case pins only one draw, and the cap stage's chance abilities in the actor's type-2 slot
// read it. Ability 523 negates the amount when the draw is below 0.25, with 0.24 reversing and
// 0.26 not. Ability 532 zeroes the amount at 0.24.
TEST(FinalDamageAdjustments, ChancesAfterTheCaps) {
  struct ChanceCase {
    std::string name;
    int ability;
    double draw;
    double expect;
  } cases[] = {
      {"ability 523 reverses one blow in four", 523, 0.24, -300},
      {"... not the other three", 523, 0.26, 300},
      {"ability 532 loses one blow in four", 532, 0.24, 0},
  };
  for (const ChanceCase& c : cases) {
    DamageFixture f;
    f.GiveMember(kHero, c.ability, 2);
    ASSERT_TRUE(PinDraws(f.g->rnd, {Within(c.draw, 0.005)}));
    // The Case's expect field is unused here; the ChanceCase's own expect is checked.
    const Case plain = {"", 300, [](DamageFixture&, DamageCalc&) {}, 0};
    EXPECT_EQ(Final(plain, f), c.expect) << c.name;
  }
}

TEST(FinalDamageAdjustments, ContactStatusesDrainBladeAndTransfer) {
  // A melee blow on a fighter with both contact flags: 200 + 50 ticks of
  // status 5 and 200 + 99 of status 6, at battle speed 4.
  DamageFixture f;
  f.flags().ContactFreeze(kFoe) = 1;
  f.flags().ContactBurn(kFoe) = 1;
  f.vars().ContactHit() = 1;
  // The two rolls give 200 + 50 = 250 frozen and 200 + 99 = 299 burning, both put on the attacking
  // hero. A StatusTimeFactor of 1 at speed 4 leaves them unscaled.
  ASSERT_TRUE(PinDraws(f.g->rnd, {Roll(50, 100), Roll(99, 100)}));
  const Case blow = {"", 100, [](DamageFixture&, DamageCalc& c) { c.StatusTimeFactor = 1; }, 100};
  EXPECT_EQ(Final(blow, f), 100);
  EXPECT_EQ(f.status(kHero, StatusFrozen), 250);
  EXPECT_EQ(f.status(kHero, StatusBurning), 299);

  // The drain blade: the actor regains what the target loses.
  DamageFixture d;
  // Blade code 18 leaves the 35 on the target unchanged. It records -35 as the hero's own hit
  // amount and shows its number on frame 1.
  const Case drain = {"", 35, [](DamageFixture&, DamageCalc& c) { c.BladeCode = 18; }, 35};
  EXPECT_EQ(Final(drain, d), 35);
  EXPECT_EQ(d.g->battle.HitState.Amount(kHero), -35);
  EXPECT_EQ(d.g->battle.HitState.NumberFrame(kHero), 1);

  // Damage passed to slot 5 fills its HP up to its maximum (5000).
  DamageFixture t;
  t.GiveEnemy(kFoe, 888);
  t.fr().Hp(5) = 4800;
  const Case passed = {"", 300, [](DamageFixture&, DamageCalc&) {}, 300};
  // The amount on slot 4 itself stays 300; only slot 5's HP changes, from 4800 up to the fixture's
  // 5000 maximum.
  EXPECT_EQ(Final(passed, t), 300);
  EXPECT_EQ(t.fr().Hp(5), 5000);

  // A whole-side cure aimed at one fighter is marked for the scene.
  DamageFixture m;
  const Case cure = {"", -50, [](DamageFixture&, DamageCalc& c) { c.ActionId = 113; }, -50};
  // The returned amount is not checked; only the SingleTargetCure flag is. In the formula tests,
  // action 113 on a single target produces 0.
  Final(cure, m);
  EXPECT_EQ(m.vars().SingleTargetCure(), 1);
}

}  // namespace
}  // namespace qrzt
