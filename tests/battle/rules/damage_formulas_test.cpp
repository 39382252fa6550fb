// One action of each formula family, and the variants of the families,
// worked by hand: the amount, the multiplier, the elements and the MP flag
// that the formula leaves for the pipeline.
#include <gtest/gtest.h>

#include <algorithm>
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
using testing_support::Near;
using testing_support::PinDraws;
using testing_support::Roll;
using testing_support::Within;

// The party actor: level 10, strength 50, vitality 40, magic 60, speed 20:
// magic power RoundEven(6.34) = 6, strength power RoundEven(7.91) = 8,
// weapon multiplier Int(3.91) + 4 = 7.
// The enemy actor in slot 5: level 16, attack 40, strength 8 + 24 = 32,
// vitality 32: weapon multiplier Int(32 x 16 / 128) + 4 = 8.
constexpr int kEnemyActor = 5;

// The draws are pinned before the formula runs. The elements list names every flag among 0..9 that
// must be set, and all the others must be 0. The tolerance applies to both the amount and the
// multiplier.
struct FormulaCase {
  std::string name;
  int actor, action;
  std::vector<DrawRange> draws;
  std::function<void(DamageFixture&)> setup;
  double amount;
  float multiplier;
  std::vector<int> elements = {};  // the flags set among 0..9
  int amount_is_mp = 0;
  double tolerance = 1e-6;  // of the amount and the multiplier
};

// Only the prologue and the formula run, so no affinity, factor or cap reaches the checked amount.
// Target row 50 has level 10 and the fixture's 5000 max HP and 1000 HP.
void Check(const FormulaCase& c, int target = kFoe) {
  DamageFixture f;
  f.Member(kHero, 10, 50, 40, 60, 20);
  // Slot 5 uses enemy row 51, so these values become the enemy actor's level and attack.
  f.enemies().Level(f.EnemyId(kEnemyActor)) = 16;
  f.enemies().Attack(f.EnemyId(kEnemyActor)) = 40;
  f.fr().StrengthBonus(kEnemyActor) = 24;
  // This matches the hero's level 10, which the party level-match case needs for its x 7. Setting
  // it to 11 breaks the match.
  f.enemies().Level(50) = 10;
  f.Acting(c.actor, c.action);
  c.setup(f);
  // A failed pin returns from Check only; the calling loop goes on with the next case.
  ASSERT_TRUE(PinDraws(f.g->rnd, c.draws)) << c.name;
  const DamageCalc calc = f.Formula(target);
  EXPECT_NEAR(calc.Amount, c.amount, c.tolerance) << c.name;
  EXPECT_NEAR(calc.Multiplier, c.multiplier, c.tolerance) << c.name;
  // All ten flags are checked, so an unexpected extra element fails as well as a missing one.
  for (int e = 0; e < 10; ++e) {
    const bool expected = std::find(c.elements.begin(), c.elements.end(), e) != c.elements.end();
    EXPECT_EQ(calc.ElementFlags[static_cast<size_t>(e)], expected ? 1 : 0) << c.name << ", element " << e;
  }
  EXPECT_EQ(f.vars().AmountIsMp(), c.amount_is_mp) << c.name;
}

void Nothing(DamageFixture&) {}

TEST(DamageFormulas, OneOfEachFamily) {
  const FormulaCase cases[] = {
      // The strike ids 1263..1280 strike as the plain attack, without its
      // critical roll: one draw only.
      {"weapon strike (1270)",
       kHero,
       1270,
       {Near(0)},
       [](DamageFixture& f) {
         // Item 101 gets attack 40 and the default kind 2 and type 1. The amount is that attack,
         // and the multiplier is the hero's weapon multiplier of 7.
         f.Weapon(101, 40);
         f.pr().RightHand(kHero) = 101;
       },
       40,
       7},
      {"weapon skill x 3 (1223)", kEnemyActor, 1223, {Near(0)}, Nothing, 40, 24},
      // 2 x 30; 20 x 10 / 128 + 50 x 10 / 128 + 2.
      {"thrown item (333)",
       kHero,
       333,
       {},
       [](DamageFixture& f) {
         // Item 120 gets attack 30 and is placed in the hero's first pending item, so the amount
         // is 2 x 30 = 60.
         f.Weapon(120, 30);
         f.g->battle.PendingItems(kHero, 0) = 120;
       },
       60,
       7.46875f},
      {"random spell (119): 15 + 0", kHero, 119, {Roll(0, 2)}, Nothing, 15, 6, {1}},
      {"strength spell (354): 25 + 2", kHero, 354, {Roll(2, 3)}, Nothing, 27, 8},
      // Int(60 x 10 / 128) + 4 = 8.
      {"magic-level spell (313): 45 + 5", kHero, 313, {Roll(5, 6)}, Nothing, 50, 8},
      {"fixed spell (117)", kHero, 117, {}, Nothing, 211, 6, {7}},
      {"healing spell (101)", kHero, 101, {}, Nothing, 17, -6, {0}},
      {"MP spell (162)", kHero, 162, {}, Nothing, 10, 6, {}, 1},
      {"fixed amount (1507)", kHero, 1507, {}, Nothing, 9999, 1, {3}},
      {"fixed restore (504)", kHero, 504, {}, Nothing, -40, 1, {0}, 1},
      {"recipe restore of HP (1605)",
       kHero,
       1605,
       {},
       [](DamageFixture& f) { f.g->db.RecipeTable.HpRestore(5) = 300; },
       -300,
       1,
       {0}},
      // (5000 + 7) \ 8.
      {"target HP fraction (1348)", kHero, 1348, {}, Nothing, 625, 1},
      // (5000 - 1000 + 1) \ 2.
      {"actor HP amount (1233)", kEnemyActor, 1233, {}, Nothing, 2000, 1},
      // (1 - 100 / 125) x ((99 + 1) \ 2) = 0.2 x 50.
      {"MP amount (276)",
       kHero,
       276,
       {},
       [](DamageFixture& f) {
         f.enemies()(50, 46) = 100;
         f.fr().Mp(kFoe) = 99;
       },
       10,
       1,
       {},
       1},
      {"special amount (1220): 50 x 10, doubled by ability 838",
       kHero,
       1220,
       {},
       [](DamageFixture& f) { f.GiveMember(kHero, 838, 2); },
       1000,
       1},
  };
  for (const FormulaCase& c : cases) Check(c);
}

TEST(DamageFormulas, WeaponSkillForms) {
  const FormulaCase cases[] = {
      {"x 0.5 (874)", kEnemyActor, 874, {Near(0)}, Nothing, 40, 4},
      // 8 x (150 x 0.5 + 1) / 100 = 6.08.
      {"random factor (889)",
       kEnemyActor,
       889,
       {Within(0, 2e-3), Within(0.5, 2e-3)},
       Nothing,
       40,
       6.08f,
       {},
       0,
       0.03},
      // 8 x 3 x 1000 / 5000.
      {"wound factor (1759)", kEnemyActor, 1759, {Near(0)}, Nothing, 40, 4.8f},
      {"wound factor with a max HP of 0 gives 0",
       kEnemyActor,
       1759,
       {Near(0)},
       [](DamageFixture& f) { f.enemies().MaxHp(f.EnemyId(kEnemyActor)) = 0; },
       40,
       0},
      // Sturdy power RoundEven((48 + 32) x 16 / 2.25 / 128 + 4) = 8, + 4.
      {"sturdy (1725)", kEnemyActor, 1725, {Near(0)}, Nothing, 40, 12},
      {"five sixths (397): (40 \\ 6) x 5", kEnemyActor, 397, {Near(0)}, Nothing, 30, 8},
      {"half (399)", kEnemyActor, 399, {Near(0)}, Nothing, 20, 8},
      {"level match of an enemy: x 1.25", kEnemyActor, 262, {Near(0)}, Nothing, 40, 10},
  };
  // The random-factor case has a 0.03 tolerance because its two draws are only pinned within 2e-3.
  for (const FormulaCase& c : cases) Check(c);

  // A party actor's level match: x 7 on a target of its own level, else 0.
  // Its attack stat is 3 bare-handed + 37.
  const FormulaCase match = {"level match, same level",
                             kHero,
                             294,
                             {Near(0)},
                             [](DamageFixture& f) { f.fr().AttackBonus(kHero) = 37; },
                             40,
                             49};
  // The amount is 3 + 37 = 40, and the multiplier is 7 x 7 = 49 at equal levels of 10.
  Check(match);
  const FormulaCase miss = {"level match, another level",
                            kHero,
                            294,
                            {Near(0)},
                            [](DamageFixture& f) {
                              f.fr().AttackBonus(kHero) = 37;
                              // With the target at level 11 the multiplier drops to 0, while the
                              // amount stays 40.
                              f.enemies().Level(50) = 11;
                            },
                            40,
                            0};
  Check(miss);
}

// Each Roll(k, n) here is the top or a fixed point of its range. Battle kind 5 scales the amount
// by 0.9, or by 0.85 only for an enemy actor: 180 x 0.85 = 153. A floating target multiplies the
// multiplier by 1.5, so 6 becomes 9. Ability 550 on the foe gives fixed-power 1305 its 225, and a
// living target gets 0. Action 113 gives 0 on one target and -6 on a side.
TEST(DamageFormulas, SpellVariants) {
  const FormulaCase cases[] = {
      {"15 + k x Rnd gives 16 at most", kHero, 119, {Roll(1, 2)}, Nothing, 16, 6, {1}},
      {"a party actor's side (317): 110 + 19", kHero, 317, {Roll(19, 20)}, Nothing, 129, 6, {1}},
      // An enemy of magic 0 (counted 1) at level 16: magic power 4.
      {"an enemy's side (317): 25 + 5", kEnemyActor, 317, {Roll(5, 6)}, Nothing, 30, 4, {1}},
      {"battle kind 5 (1449): 140 x 0.9",
       kHero,
       1449,
       {Roll(10, 30)},
       [](DamageFixture& f) { f.g->battle.BattleKind = 5; },
       126,
       6,
       {1, 2, 3}},
      {"battle kind 5 for an enemy only (1839), party actor",
       kHero,
       1839,
       {Roll(0, 36)},
       [](DamageFixture& f) { f.g->battle.BattleKind = 5; },
       180,
       6,
       {1}},
      {"... enemy actor: 180 x 0.85",
       kEnemyActor,
       1839,
       {Roll(0, 36)},
       [](DamageFixture& f) { f.g->battle.BattleKind = 5; },
       153,
       4,
       {1}},
      {"a flying target (1386): multiplier x 1.5",
       kHero,
       1386,
       {Roll(0, 30)},
       [](DamageFixture& f) { f.status(kFoe, StatusFloat) = 20000; },
       100,
       9},
      {"all nine elements (1884)", kHero, 1884, {Roll(0, 39)}, Nothing, 185, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"1394 draws 140 + 22 at most", kHero, 1394, {Roll(22, 23)}, Nothing, 162, 6, {2}},
      {"1845 draws 140 + 31 at most", kHero, 1845, {Roll(31, 32)}, Nothing, 171, 6, {2}},
      {"an enemy's strength spell by side (1359): 125 + 9",
       kEnemyActor,
       1359,
       {Roll(9, 10)},
       Nothing,
       134,
       8,
       {6}},
      {"an enemy's strength spell in battle kind 5 (1703): 130 x 0.9",
       kEnemyActor,
       1703,
       {Roll(10, 22)},
       [](DamageFixture& f) { f.g->battle.BattleKind = 5; },
       117,
       8,
       {4}},
      {"fixed power by side (1336), enemy", kEnemyActor, 1336, {}, Nothing, 115, 4, {2}},
      {"fixed power on an undead target (1305)",
       kHero,
       1305,
       {},
       [](DamageFixture& f) { f.GiveEnemy(kFoe, 550); },
       225,
       6},
      {"... on a living one", kHero, 1305, {}, Nothing, 0, 6},
      {"a whole-side cure on a single target does nothing (113)", kHero, 113, {}, Nothing, 0, 1},
      {"the whole-side cure on a side",
       kHero,
       113,
       {},
       [](DamageFixture& f) { f.g->battle.CurrentAction.TargetGroup() = 1; },
       190,
       -6,
       {0}},
  };
  // Each case gets a fresh fixture through Check.
  for (const FormulaCase& c : cases) Check(c);
}

TEST(DamageFormulas, RestoresAndFractions) {
  const FormulaCase cases[] = {
      {"the actor's HP as healing (260)", kEnemyActor, 260, {}, Nothing, -1000, 1, {0}},
      {"2000 on another target (1350)", kHero, 1350, {}, Nothing, -2000, 1, {0}},
      {"a recipe without HP restores MP (1605)",
       kHero,
       1605,
       {},
       [](DamageFixture& f) { f.g->db.RecipeTable.MpRestore(5) = 40; },
       -40,
       1,
       {0},
       1},
      {"half the HP, up: HP 1", kHero, 143, {}, [](DamageFixture& f) { f.fr().Hp(kFoe) = 1; }, 1, 1},
      {"half the HP, up: HP 0", kHero, 143, {}, [](DamageFixture& f) { f.fr().Hp(kFoe) = 0; }, 0, 1},
      {"all HP but one: HP 1", kHero, 1450, {}, [](DamageFixture& f) { f.fr().Hp(kFoe) = 1; }, 0, 1},
      {"a random third of 1000 HP", kHero, 275, {Roll(0, 33)}, Nothing, 330, 1},
      {"nine tenths of max HP: 45009 \\ 10", kHero, 1916, {}, Nothing, 4500, 1},
      {"a quarter of max HP with thunder (1232)", kHero, 1232, {}, Nothing, 1250, 1, {3}},
      {"healing an eighth: max HP 9",
       kHero,
       400,
       {},
       [](DamageFixture& f) { f.enemies().MaxHp(50) = 9; },
       -2,
       1,
       {0}},
      {"healing an eighth: max HP 8",
       kHero,
       400,
       {},
       [](DamageFixture& f) { f.enemies().MaxHp(50) = 8; },
       -1,
       1,
       {0}},
      {"healing an eighth, doubled by ability 822",
       kHero,
       400,
       {},
       [](DamageFixture& f) {
         f.enemies().MaxHp(50) = 9;
         f.GiveMember(kHero, 822, 2);
       },
       -4,
       1,
       {0}},
      {"healing a quarter: -(5003) \\ 4", kHero, 1459, {}, Nothing, -1250, 1},
      {"healing to full", kHero, 1874, {}, Nothing, -4000, 1},
      {"the lowest party max HP, minus 1",
       kHero,
       1405,
       {},
       [](DamageFixture& f) {
         // Members are at level 1 with max HP bonuses of 500 to 800, so the lowest is 500 and the
         // amount is 499.
         for (int m = 0; m < 4; ++m) f.fr().MaxHpBonus(m) = 500 + 100 * m;
       },
       499,
       1},
      {"the spared blow on an enemy: 1000 + 100 + 500", kHero, 859, {Within(0.5, 1e-9)}, Nothing, 1600, 1},
      {"a poison tick: Int(5000 / 16), poison", kEnemyActor, 6, {}, Nothing, 312, 1, {9}},
      {"a poison tick that heals (ability 278)",
       kEnemyActor,
       6,
       {},
       [](DamageFixture& f) { f.GiveEnemy(kEnemyActor, 278); },
       -312,
       1,
       {9}},
      {"all the target's MP", kHero, 1882, {}, [](DamageFixture& f) { f.fr().Mp(kFoe) = 77; }, 77, 1, {}, 1},
      {"MP by level (839): 2 + 10 \\ 2", kHero, 839, {Roll(2, 3)}, Nothing, 7, 1, {}, 1},
      {"MP restore by level", kHero, 1430, {}, Nothing, -30, 1, {}, 1},
      {"MP restore by stats: -Int(40 x 10 / 255)", kHero, 5, {}, Nothing, -1, 1, {}, 1},
      {"regeneration tick: -Int(40 x 10 / 4)", kHero, 7, {}, Nothing, -100, 1},
      {"level and chance: 39 + 100", kHero, 331, {Roll(39, 40)}, Nothing, 139, 1},
      {"steps \\ 64", kHero, 274, {}, [](DamageFixture& f) { f.g->play.PlayRecord[1] = 6463; }, 100, 1},
      {"defeats x 1.5",
       kHero,
       1229,
       {},
       [](DamageFixture& f) {
         // Both monster rows count toward the defeats: 10 + 7 = 17, and 17 x 1.5 = 25.5.
         f.g->play.MonsterRecords(3, 1) = 10;
         f.g->play.MonsterRecords(1999, 1) = 7;
       },
       25.5,
       1},
      {"hits the animation counted",
       kHero,
       1433,
       {},
       [](DamageFixture& f) {
         // Only entries 1 and 10 are counted, and those two hits give 2000.
         f.g->battle.AnimWork[0] = kFoe;  // entry 0 does not count
         f.g->battle.AnimWork[1] = kFoe;
         f.g->battle.AnimWork[10] = kFoe;
         f.g->battle.AnimWork[11] = kFoe;  // nor does 11
       },
       2000,
       1},
      {"the fixed-multiplier burst of a member: 50 + 149", kHero, 146, {Roll(149, 150)}, Nothing, 199, 8},
      {"... of an enemy: 40 + 129", kEnemyActor, 146, {Roll(129, 130)}, Nothing, 169, 8},
      {"an id without a formula", kHero, 3, {}, Nothing, 0, 1},
  };
  // The self-targeted and slot-0 cases need a different target, so they run through Check's second
  // argument.
  for (const FormulaCase& c : cases) Check(c);

  // The 2000 restore on the actor itself, and the spared blow on slot 0.
  const FormulaCase self = {"2000 on the actor itself", kHero, 1350, {}, Nothing, 0, 1, {0}};
  // With action 1350 aimed at the actor itself, the amount is 0, yet element 0 is still set.
  Check(self, kHero);
  const FormulaCase spared = {"the spared blow on slot 0 with HP 1",      kHero, 859, {},
                              [](DamageFixture& f) { f.fr().Hp(0) = 1; }, 0,     1};
  // With no draws pinned and the target at 1 HP, the spared blow on slot 0 comes to 0.
  Check(spared, 0);
}

}  // namespace
}  // namespace qrzt
