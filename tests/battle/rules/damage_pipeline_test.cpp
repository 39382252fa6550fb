// The damage calculation end to end: the prologue's softened stats and
// powers, a worked plain attack through the whole pipeline (rows, critical,
// evasion), a worked spell against each affinity, and the class paths.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/rules/damage/damage.h"
#include "damage_fixture.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DamageFixture;
using testing_support::DrawsBetween;
using testing_support::kFoe;
using testing_support::kHero;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::Within;

// Each case builds a fresh fixture, lets the chosen slot act with action 3 and checks the stats
// and powers that the formula call copies into the returned DamageCalc. Slots from 4 up are
// enemies, and they take different bounds from members.
TEST(DamagePrologue, SoftenedStatsAndPowers) {
  struct Case {
    std::string name;
    std::function<void(DamageFixture&)> setup;
    int actor;
    std::function<void(const DamageCalc&)> check;
  } cases[] = {
      {"strength above vitality + 30 comes half way back", [](DamageFixture& f) { f.Member(kHero, 10, 120, 40); },
       kHero,
       [](const DamageCalc& c) {
         EXPECT_EQ(c.ActorVitality, 40);
         // Strength 120 is over vitality 40 + 30 = 70, so only half of the excess counts: 70 + 25
         // = 95.
         EXPECT_EQ(c.ActorStrength, 95);  // (120 + 40 + 30) \ 2
         EXPECT_EQ(c.StrengthPower, 11);  // 95 x 10 / 128 + 4 = 11.42
         EXPECT_EQ(c.SturdyPower, 9);     // (60 + 95) x 10 / 2.25 / 128 + 4 = 9.38
         EXPECT_EQ(c.StaminaPower, 10);   // (80 + 95) x 10 / 2.25 / 128 + 4 = 10.08
       }},
      {"magic above 2 x vitality + 50", [](DamageFixture& f) { f.Member(kHero, 1, 0, 10, 100, 45); }, kHero,
       [](const DamageCalc& c) {
         EXPECT_EQ(c.ActorMagic, 85);  // (100 + 70) \ 2
         EXPECT_EQ(c.ActorSpeed, 42);  // (45 + 40) \ 2
       }},
      {"a member's strength of 0 stays 0", [](DamageFixture& f) { f.Member(kHero, 1, 0, 0); }, kHero,
       [](const DamageCalc& c) {
         // A member's strength of 0 is not raised to 1 as an enemy's magic and level are, while
         // vitality 0 still counts 1.
         EXPECT_EQ(c.ActorStrength, 0);
         EXPECT_EQ(c.ActorVitality, 1);
       }},
      {"vitality 81 counts 80", [](DamageFixture& f) { f.Member(kHero, 1, 0, 81); }, kHero,
       [](const DamageCalc& c) { EXPECT_EQ(c.ActorVitality, 80); }},
      {"vitality 80 stays", [](DamageFixture& f) { f.Member(kHero, 1, 0, 80); }, kHero,
       [](const DamageCalc& c) { EXPECT_EQ(c.ActorVitality, 80); }},
      {"an enemy's strength 120 counts 100, 0 counts 1", [](DamageFixture& f) { f.fr().StrengthBonus(5) = 120; },
       5,
       [](const DamageCalc& c) {
         // An enemy's strength is capped at 100 rather than softened half way.
         EXPECT_EQ(c.ActorStrength, 100);
         EXPECT_EQ(c.ActorMagic, 1);
         EXPECT_EQ(c.ActorLevel, 1);  // level 0 counts 1
       }},
      {"magic 60 at level 50: 15.71875 + ... rounds to 16",
       [](DamageFixture& f) { f.Member(kHero, 50, 0, 10, 60); }, kHero,
       [](const DamageCalc& c) { EXPECT_EQ(c.MagicPower, 16); }},
      {"a magic power of 4.5 goes to the even 4", [](DamageFixture& f) { f.Member(kHero, 128, 0, 10, 1); }, kHero,
       [](const DamageCalc& c) { EXPECT_EQ(c.MagicPower, 4); }},
      {"5.5 goes to 6", [](DamageFixture& f) { f.Member(kHero, 128, 0, 10, 3); }, kHero,
       [](const DamageCalc& c) { EXPECT_EQ(c.MagicPower, 6); }},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    c.setup(f);
    f.Acting(c.actor, 3);
    // The trace is opened after setup, so it labels the failures that the check raises.
    SCOPED_TRACE(c.name);
    c.check(f.Formula(kFoe));
  }
}

// CriticalHit counts down across Formula calls: 2 marks the next call's target, the first call
// steps it to 1 and the second call clears it.
TEST(DamagePrologue, CriticalCarryOverAndFormulaIds) {
  DamageFixture f;
  f.Acting(kHero, 3);
  f.vars().CriticalHit() = 2;  // marked for the next hit
  f.Formula(kFoe);
  EXPECT_EQ(f.vars().CriticalHit(), 1);
  f.Formula(kFoe);  // the next target's call clears the flag
  EXPECT_EQ(f.vars().CriticalHit(), 0);

  // Actions 1270 and 1263 share formula 1, while 1281 and 119 keep their own id. Action 1605 gets
  // 1599, or 1600 when recipe 5 restores HP. ActionId keeps the action in every case.
  struct Case {
    int action;
    int hp_restore;
    int formula;
  } cases[] = {{1270, 0, 1}, {1263, 0, 1}, {1281, 0, 1281}, {1605, 0, 1599}, {1605, 30, 1600}, {119, 0, 119}};
  for (const Case& c : cases) {
    // One fixture serves every case, so each case writes recipe 5's HP restore itself instead of
    // relying on the value the case before it left.
    f.g->db.RecipeTable.HpRestore(5) = static_cast<int16_t>(c.hp_restore);
    f.Acting(kHero, c.action);
    const DamageCalc calc = f.Formula(kFoe);
    EXPECT_EQ(calc.FormulaId, c.formula) << c.action;
    EXPECT_EQ(calc.ActionId, c.action) << c.action;
  }
}

// A plain attack of a member with a 60-attack sword and a weapon multiplier
// of 6 (strength 32 at level 8: Int(32 x 8 / 128) + 4), against enemies of
// defence 25. The draws: the weapon's gain (practically 0: attack 60), the
// critical roll (a hit below 96 or a critical from 96), the defence roll.
TEST(DamagePipeline, WorkedPhysicalHit) {
  // Each case rebuilds the same member and sword on a fresh fixture, pins exactly three draws, and
  // then checks the damage, the outcome, the critical flag, the draw count and the contact flag.
  struct Case {
    std::string name;
    int target;
    bool critical;
    std::function<void(DamageFixture&)> setup;
    double expect;
    int outcome;
    // Only the back-row weapon case expects 0: equip flag 10000 on the sword takes away the
    // contact mark.
    int contact = 1;  // the blow touched its target
  } cases[] = {
      // 60 - 25 = 35; Int(35 x 6) = 210.
      {"front row", kFoe, false, [](DamageFixture&) {}, 210, OutcomeHit},
      // Slot 6 stands behind the targetable slot 4: multiplier 3, 35 x 3.
      {"enemy in the back row", 6, false, [](DamageFixture&) {}, 105, OutcomeHit},
      {"slot 6 is in front when slot 4 has fallen", 6, false, [](DamageFixture& f) { f.fr().Hp(kFoe) = 0; }, 210,
       OutcomeHit},
      {"actor in the back row", kFoe, false, [](DamageFixture& f) { f.fr().Row(kHero) = 1; }, 105, OutcomeHit},
      {"a back-row weapon strikes fully from the back row", 6, false,
       [](DamageFixture& f) {
         f.fr().Row(kHero) = 1;
         f.items().EquipFlags(101) = 10000;
       },
       210, OutcomeHit, 0},
      {"an action without reach is never halved", 6, false, [](DamageFixture& f) { f.actions().Reach(1) = 0; },
       210, OutcomeHit},
      // Critical: multiplier 12, defence ignored: Int(60 x 12) = 720.
      {"critical", kFoe, true, [](DamageFixture&) {}, 720, OutcomeHit},
      {"critical on the back row: 60 x 6", 6, true, [](DamageFixture&) {}, 360, OutcomeHit},
      // Evasion 100 takes every roll from 1 up: no damage, and no critical.
      {"evaded", kFoe, true, [](DamageFixture& f) { f.Foe(kFoe, 25, 0, 100); }, 0, OutcomeEvaded},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Member(kHero, 8, 32, 10);
    f.Weapon(101, 60);
    f.pr().RightHand(kHero) = 101;
    f.Action(1, 2, 1, 21);
    // Every enemy slot from 4 to 11 gets defence 25, so the row checks see live foes both in front
    // of and behind the target.
    for (int s = 4; s < 12; ++s) f.Foe(s, 25);
    c.setup(f);
    f.Acting(kHero, 1);
    // The second draw is pinned inside the critical range or the hit range, as the case needs. The
    // third draw, the defence roll, uses one range for every case, so in the evaded case evasion
    // 100 alone decides the outcome.
    ASSERT_TRUE(PinDraws(
        f.g->rnd, {Within(0, 1e-4), c.critical ? Within(0.97, 0.029) : Within(0, 0.95), Within(0.05, 0.9)}));
    const Random before = f.g->rnd;
    EXPECT_EQ(f.Damage(c.target), c.expect) << c.name;
    EXPECT_EQ(f.outcome(c.target), c.outcome) << c.name;
    // A critical draw counts only when the blow lands, so the evaded case, though pinned critical,
    // expects 0.
    EXPECT_EQ(f.vars().CriticalHit(), c.critical && c.outcome == OutcomeHit ? 1 : 0) << c.name;
    // Three draws are spent even when the blow is evaded, so the number of draws taken does not
    // depend on the outcome.
    EXPECT_EQ(DrawsBetween(before, f.g->rnd), 3) << c.name;
    EXPECT_EQ(f.vars().ContactHit(), c.contact) << c.name;
  }
}

// A fire spell (action 119: Int(15 + 2 x Rnd), pinned to 16) cast by a
// member of magic power 16 on an enemy of magic defence 5.
TEST(DamagePipeline, WorkedMagicHit) {
  // Every case starts from magic power 16 (magic 60 at level 50, as in the prologue case) and a
  // pinned spell amount of 16, then changes one thing: the enemy's column 18 affinity, a status,
  // the spread or the gear.
  struct Case {
    std::string name;
    std::function<void(DamageFixture&)> setup;
    double expect;
  } cases[] = {
      {"neutral: (16 - 5) x 16", [](DamageFixture&) {}, 176},
      {"weak: defence ignored, 16 x 16 x 2", [](DamageFixture& f) { f.enemies()(50, 18) = 1; }, 512},
      {"halved: Int(176 / 2)", [](DamageFixture& f) { f.enemies()(50, 18) = 3; }, 88},
      {"nulled", [](DamageFixture& f) { f.enemies()(50, 18) = 2; }, 0},
      {"absorbed: 16 x 16 reversed", [](DamageFixture& f) { f.enemies()(50, 18) = 4; }, -256},
      {"magic barrier halves the multiplier: 11 x 8",
       [](DamageFixture& f) { f.status(kFoe, StatusMagicBarrier) = 100; }, 88},
      {"the magic stance halves the defence that counts: 13.5 x 16",
       [](DamageFixture& f) { f.status(kFoe, StatusMagicStance) = 1; }, 216},
      {"spread over a side: 11 x 8",
       [](DamageFixture& f) {
         // Target code 5 with target group 1 casts on a whole side, and that halves the multiplier
         // from 16 to 8.
         f.actions().Target(119) = 5;
         f.g->battle.CurrentAction.TargetGroup() = 1;
       },
       88},
      {"a spread with four items spent keeps its multiplier",
       [](DamageFixture& f) {
         f.actions().Target(119) = 5;
         f.g->battle.CurrentAction.TargetGroup() = 1;
         // With ItemsSpent at 4, the spread keeps its full multiplier of 16 even on a whole side.
         f.vars().ItemsSpent() = 4;
       },
       176},
      {"fire-boosting armour: 11 x 24",
       [](DamageFixture& f) {
         // Both pieces raise element 1, yet the boost is taken once: 16 x 1.5 = 24, not 16 x 2.25.
         f.items().ElementAffinity(601, 1) = 5;
         f.items().ElementAffinity(602, 1) = 5;
         f.pr().Head(kHero) = 601;
         f.pr().Body(kHero) = 602;
       },
       264},
      {"a doubling actor: 22 x 16 after the column is used",
       [](DamageFixture& f) { f.flags().DoubleMagic(kHero) = 1; }, 352},
  };
  // The doubling case doubles the amount after defence, 11 x 2 = 22, before the multiplier of 16
  // applies.
  for (const Case& c : cases) {
    DamageFixture f;
    f.Member(kHero, 50, 0, 10, 60);
    f.Action(119, 1);
    f.Foe(kFoe, 0, 5);
    f.Acting(kHero, 119);
    c.setup(f);
    ASSERT_TRUE(PinDraws(f.g->rnd, {Roll(1, 2)}));
    EXPECT_EQ(f.Damage(kFoe), c.expect) << c.name;
    // Element 1 is flagged as hit in every case, the nulled and absorbed ones included, so the
    // element mark does not depend on the affinity.
    EXPECT_EQ(f.g->battle.HitElements[1], 1) << c.name;
  }
  // No draw is pinned here, because only the doubling flag is checked after the cast: its 1 is
  // left as 10000, not cleared.
  DamageFixture f;
  f.Member(kHero, 50, 0, 10, 60);
  f.Action(119, 1);
  f.flags().DoubleMagic(kHero) = 1;
  f.Acting(kHero, 119);
  f.Damage(kFoe);
  EXPECT_EQ(f.flags().DoubleMagic(kHero), 10000);
}

// The target has magic defence 40 and no defence, and enemy slot 5 acts with a bare action, so
// each id's class and hit flags alone choose the path. Class 0 passes 100 unchanged, class 1 gives
// 100 - 40 = 60, and class 3 is capped at 9999, or at 99999 with hit digit 1000.
TEST(DamagePipeline, ClassPaths) {
  struct Case {
    std::string name;
    int action, cls, hit_flags;
    double expect;
  } cases[] = {
      {"plain: the amount x multiplier, no defence", 815, 0, 0, 100},
      {"class 3: unchanged, then the small cap", 1228, 3, 0, 9999},
      {"class 3 with the large-damage digit", 1228, 3, 1000, 99999},
      {"magic: a fixed amount takes magic defence", 815, 1, 0, 60},
      {"magic with evasion digit 1: no defence", 815, 1, 1, 100},
      {"an id without a formula comes out 0", 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DamageFixture f;
    f.Foe(kFoe, 0, 40);
    f.Action(c.action, c.cls, 0, 0, c.hit_flags);
    f.Acting(5, c.action);
    EXPECT_EQ(f.Damage(kFoe), c.expect) << c.name;
  }
}

}  // namespace
}  // namespace qrzt
