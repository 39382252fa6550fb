// Fighters' effective stats with their battle bonuses and adjustments, the
// ability test of one fighter, the fighter state, and the ability tests of
// a member outside battle and of the whole party.
#include "party/fighter_stats.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"

namespace qrzt {
namespace {

// Fighter index 6 stands for an enemy here. Its stats come from the enemy table row named by its
// DataId, while indices 0..3 read the party record and follow the member rules.
constexpr int kEnemy = 6;  // an enemy slot
constexpr int kEnemyId = 321;

// Each test gets a fresh Game from the member initializer, so nothing written by one test reaches
// another. SetUp then adds only what every test relies on.
class FighterStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points enemy slot 6 at row 321, so the values written through enemies() at kEnemyId are the
    // ones Stat(kEnemy, ...) reads.
    g->battle.FighterRecord.DataId(kEnemy) = kEnemyId;
    // A level-1 factor of 10000 with every member at level 1 keeps member HP and MP bases unscaled
    // (base x 10000 / 10000). So HpBase 9000 starts as 9000 before bonuses and caps apply.
    g->db.LevelHpTable[1] = 10000;
    g->db.LevelMpTable[1] = 10000;
    for (int m = 0; m < 4; ++m) pr().Level(m) = 1;
  }
  PartyRecordTable& pr() { return g->party.PartyRecord; }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  EnemyData& enemies() { return g->db.EnemyTable; }
  // Returns double because the ability bonus in TerrainBonusKeepsTheFraction leaves a fraction
  // (68.4). Integer expectations still compare exactly.
  double Stat(int f, int stat) const { return GetFighterStat(*g, f, stat); }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// Traced for a member: base 3 is raised to 10; 9000 + 3000 = 12000 is held at 9999; 9000 - 8995 =
// 5 is raised to 10; MP 500 + 100000 is held at 99999. The enemy's 50000, 150000 and 3 pass
// unchanged, so the cap and the floor of 10 apply to members only.
TEST_F(FighterStatsTest, MaxHpAndMpCapsApplyToMembersOnly) {
  pr().HpBase(0) = 3;
  EXPECT_EQ(Stat(0, StatMaxHp), 10);
  pr().HpBase(0) = 9000;
  fr().MaxHpBonus(0) = 3000;
  EXPECT_EQ(Stat(0, StatMaxHp), 9999);
  fr().MaxHpBonus(0) = -8995;
  EXPECT_EQ(Stat(0, StatMaxHp), 10);
  pr().MpBase(0) = 500;
  fr().MaxMpBonus(0) = 100000;
  EXPECT_EQ(Stat(0, StatMaxMp), 99999);

  enemies().MaxHp(kEnemyId) = 50000;
  enemies().MaxMp(kEnemyId) = 150000;
  EXPECT_EQ(Stat(kEnemy, StatMaxHp), 50000);
  EXPECT_EQ(Stat(kEnemy, StatMaxMp), 150000);
  enemies().MaxHp(kEnemyId) = 3;
  EXPECT_EQ(Stat(kEnemy, StatMaxHp), 3);
}

TEST_F(FighterStatsTest, EnemyStatsComeFromItsRowPlusTheBonusColumns) {
  enemies().Level(kEnemyId) = 7;
  // With only level 7 set in the row, strength reads 3 and vitality 14, while weight stays 0.
  EXPECT_EQ(Stat(kEnemy, StatStrength), 3);
  EXPECT_EQ(Stat(kEnemy, StatVitality), 14);
  EXPECT_EQ(Stat(kEnemy, StatLevel), 7);
  EXPECT_EQ(Stat(kEnemy, StatWeight), 0);

  // Each bonus column goes to its own stat.
  struct Case {
    int stat;
    // A reference into the fighter record, so assigning c.bonus in the loop changes what Stat
    // reads. Weight and level both use LevelBonus.
    int32_t& bonus;
    int base;
  };
  enemies().Speed(kEnemyId) = 20;
  enemies().Magic(kEnemyId) = 30;
  enemies().Attack(kEnemyId) = 40;
  enemies().Defence(kEnemyId) = 50;
  enemies().MagicDefence(kEnemyId) = 60;
  enemies().Evade(kEnemyId) = 70;
  const Case cases[] = {
      {StatStrength, fr().StrengthBonus(kEnemy), 3},
      {StatVitality, fr().VitalityBonus(kEnemy), 14},
      {StatSpeed, fr().SpeedBonus(kEnemy), 20},
      {StatMagic, fr().MagicBonus(kEnemy), 30},
      {StatAttack, fr().AttackBonus(kEnemy), 40},
      {StatDefence, fr().DefenceBonus(kEnemy), 50},
      {StatMagicDefence, fr().MagicDefenceBonus(kEnemy), 60},
      {StatEvasion, fr().EvadeBonus(kEnemy), 70},
      {StatWeight, fr().LevelBonus(kEnemy), 0},
      {StatLevel, fr().LevelBonus(kEnemy), 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stat);
    // Each stat must pick up its own column: base + 5, e.g. speed 20 becomes 25 and level 7
    // becomes 12.
    c.bonus = 5;
    EXPECT_EQ(Stat(kEnemy, c.stat), c.base + 5);
    c.bonus = -1000;  // a stat driven below 0 reads 0
    EXPECT_EQ(Stat(kEnemy, c.stat), 0);
    // The reset is needed because weight and level share LevelBonus, and each later case expects
    // every column back at 0.
    c.bonus = 0;
  }

  // An enemy id outside the enemy table reads as an empty row.
  fr().DataId(kEnemy) = 2500;
  // Id 2500 lies past the enemy table, and both max HP and level read 0, as an all-zero row would.
  EXPECT_EQ(Stat(kEnemy, StatMaxHp), 0);
  EXPECT_EQ(Stat(kEnemy, StatLevel), 0);
}

// Level is held at 256 for both kinds of fighter: enemy 300 reads 256, member 99 + 200 = 299 reads
// 256, but 99 + 3 = 102 passes. A LevelOne status of 12 then forces 1 whatever the sum.
TEST_F(FighterStatsTest, LevelIsHeldAt256AndStatusLevelOneMakesIt1) {
  enemies().Level(kEnemyId) = 300;
  EXPECT_EQ(Stat(kEnemy, StatLevel), 256);
  pr().Level(2) = 99;
  fr().LevelBonus(2) = 200;
  EXPECT_EQ(Stat(2, StatLevel), 256);
  fr().LevelBonus(2) = 3;
  EXPECT_EQ(Stat(2, StatLevel), 102);
  g->statuses.FighterStatus(2, StatusLevelOne) = 12;
  EXPECT_EQ(Stat(2, StatLevel), 1);
}

// Member weight is the worn item's weight plus LevelBonus, floored at 0: 5 + 3 = 8, and 5 - 10 =
// -5 reads 0.
TEST_F(FighterStatsTest, MemberWeightFollowsTheLevelBonus) {
  g->db.ItemTable.Weight(80) = 5;
  pr().Body(1) = 80;
  EXPECT_EQ(Stat(1, StatWeight), 5);
  fr().LevelBonus(1) = 3;
  EXPECT_EQ(Stat(1, StatWeight), 8);
  fr().LevelBonus(1) = -10;
  EXPECT_EQ(Stat(1, StatWeight), 0);
}

TEST_F(FighterStatsTest, TerrainBonusKeepsTheFraction) {
  enemies().Attack(kEnemyId) = 57;
  enemies().InnateAbilities(kEnemyId, 2) = 268;
  g->battle.BattleBackgroundId = 6;
  EXPECT_DOUBLE_EQ(Stat(kEnemy, StatAttack), 68.4);
  g->battle.BattleBackgroundId = 5;
  EXPECT_EQ(Stat(kEnemy, StatAttack), 57);

  // A member wearing an item that grants it.
  g->battle.BattleBackgroundId = 6;
  // Kind 2 makes item 81 the weapon: attack 50 plus AttackBonus 7 gives 57. Accessory 82 carries
  // ability 268, so the member reaches the same 68.4 as the enemy.
  g->db.ItemTable.Kind(81) = 2;
  g->db.ItemTable.Attack(81) = 50;
  g->db.ItemTable.GrantedAbility(82) = 268;
  pr().RightHand(0) = 81;
  pr().Accessory(0) = 82;
  fr().AttackBonus(0) = 7;
  EXPECT_DOUBLE_EQ(Stat(0, StatAttack), 68.4);
}

TEST_F(FighterStatsTest, DefenceStanceAndTheAbilitiesAndStatusThatRemoveDefence) {
  enemies().Defence(kEnemyId) = 40;
  enemies().MagicDefence(kEnemyId) = 25;
  auto& status = g->statuses.FighterStatus;
  // GuardStance 20016 lifts defence 40 to 70, while 20015 leaves 40. In these cases the stance
  // counts only from 20016 up.
  status(kEnemy, StatusGuardStance) = 20016;
  EXPECT_EQ(Stat(kEnemy, StatDefence), 70);
  status(kEnemy, StatusGuardStance) = 20015;
  EXPECT_EQ(Stat(kEnemy, StatDefence), 40);
  status(kEnemy, StatusGuardStance) = 20016;
  // NoDefence 4 zeroes both defences even with the stance on. The innate cases after it show that
  // 507 zeroes only magic defence and 501 zeroes both.
  status(kEnemy, StatusNoDefence) = 4;
  EXPECT_EQ(Stat(kEnemy, StatDefence), 0);
  EXPECT_EQ(Stat(kEnemy, StatMagicDefence), 0);
  status(kEnemy, StatusNoDefence) = 0;
  enemies().InnateAbilities(kEnemyId, 0) = 507;
  EXPECT_EQ(Stat(kEnemy, StatDefence), 70);
  EXPECT_EQ(Stat(kEnemy, StatMagicDefence), 0);
  enemies().InnateAbilities(kEnemyId, 0) = 501;
  EXPECT_EQ(Stat(kEnemy, StatDefence), 0);
  EXPECT_EQ(Stat(kEnemy, StatMagicDefence), 0);
}

// Stat numbers 0, 13 and -1 read 0 for an enemy and for a member alike, even with max HP set.
TEST_F(FighterStatsTest, StatNumbersOutsideOneToTwelveReadZero) {
  enemies().MaxHp(kEnemyId) = 100;
  for (int stat : {0, 13, -1}) {
    EXPECT_EQ(Stat(kEnemy, stat), 0);
    EXPECT_EQ(Stat(0, stat), 0);
  }
}

// The slot type decides where an ability is looked for. Type 0 is found only in
// BattleAbilitySlots, never in the party's Commands. Type 2 is found only in Abilities slot 2, not
// slot 1. Worn items count whatever the type, so 310 of type 7 is found on the left hand, and 1500
// still counts through item 92.
TEST_F(FighterStatsTest, HasAbilityLooksAtEverySourceOfItsFighter) {
  auto& abilities = g->db.AbilityTable;
  abilities.SlotType(30) = 0;   // a command
  abilities.SlotType(300) = 2;  // a type-2 ability
  abilities.SlotType(310) = 7;  // no slot of this type
  // A command counts from the battle copy of the command slots only.
  pr().Commands(1, 0) = 30;
  EXPECT_EQ(HasAbility(*g, 1, 30), 0);
  g->battle.BattleAbilitySlots(1, 3) = 30;
  EXPECT_EQ(HasAbility(*g, 1, 30), 1);
  // A typed ability counts from the slot of its own type only.
  pr().Abilities(1, 1) = 300;
  EXPECT_EQ(HasAbility(*g, 1, 300), 0);
  pr().Abilities(1, 2) = 300;
  EXPECT_EQ(HasAbility(*g, 1, 300), 1);
  // Set and worn at once, or worn only.
  g->db.ItemTable.GrantedAbility(90) = 300;
  pr().Head(1) = 90;
  EXPECT_EQ(HasAbility(*g, 1, 300), 1);
  // Member 2 wears nothing and has no slots set, so the same ability is not found for it.
  EXPECT_EQ(HasAbility(*g, 2, 300), 0);
  g->db.ItemTable.GrantedAbility(91) = 310;
  pr().LeftHand(1) = 91;
  EXPECT_EQ(HasAbility(*g, 1, 310), 1);
  // An ability id outside the table is no slot's; a worn item may still name it.
  g->db.ItemTable.GrantedAbility(92) = 1500;
  pr().Body(1) = 92;
  EXPECT_EQ(HasAbility(*g, 1, 1500), 1);
  EXPECT_EQ(HasAbility(*g, 1, 1600), 0);

  // An enemy: its innate abilities, counter codes included, listed once or twice.
  enemies().InnateAbilities(kEnemyId, 1) = 400;
  enemies().InnateAbilities(kEnemyId, 3) = 400;
  enemies().InnateAbilities(kEnemyId, 2) = 1005;
  EXPECT_EQ(HasAbility(*g, kEnemy, 400), 1);
  EXPECT_EQ(HasAbility(*g, kEnemy, 1005), 1);
  EXPECT_EQ(HasAbility(*g, kEnemy, 300), 0);
  // Fighter kEnemy + 1 has no DataId set, so the innate abilities of row 321 are not its own.
  EXPECT_EQ(HasAbility(*g, kEnemy + 1, 400), 0);
}

// Traced from the table. HP 10 gives 1, HP 0 gives 0 and HP -5 gives 1, so only exactly 0 is down.
// HP 0 reads 1 only with WasActive 1 and ReactionPhase 1. Petrify 9 gives 0 unless WasActive 1
// meets ReactionPhase 2. Absent 1 or X 0 give 2, and absence still gives 2 over HP 0 and
// petrification.
TEST_F(FighterStatsTest, FighterStateByHpPetrificationReactionsAndAbsence) {
  struct Case {
    int hp, petrify, was_active, reaction_phase, absent, x;
    int16_t expect;
  };
  const Case cases[] = {
      {10, 0, 0, 0, 0, 100, 1}, {0, 0, 0, 0, 0, 100, 0}, {-5, 0, 0, 0, 0, 100, 1},        {0, 0, 1, 1, 0, 100, 1},
      {0, 0, 1, 0, 0, 100, 0},  {0, 0, 0, 2, 0, 100, 0}, {10, 9, 0, 0, 0, 100, 0},        {10, 9, 1, 2, 0, 100, 1},
      {10, 0, 0, 0, 1, 100, 2}, {10, 0, 1, 1, 0, 0, 2},  {0, 20000, 1, 1, 20000, 100, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " " << c.petrify << " " << c.was_active << " " << c.reaction_phase
                                    << " " << c.absent << " " << c.x);
    // All six inputs are written on every pass, so no case inherits a value from the one before.
    BattleState& b = g->battle;
    b.FighterRecord.Hp(kEnemy) = c.hp;
    g->statuses.FighterStatus(kEnemy, StatusPetrify) = static_cast<int16_t>(c.petrify);
    b.HitState.WasActive(kEnemy) = c.was_active;
    b.BattleVars.ReactionPhase() = c.reaction_phase;
    b.FighterFlags.Absent(kEnemy) = static_cast<int16_t>(c.absent);
    b.FighterRecord.X(kEnemy) = c.x;
    EXPECT_EQ(GetFighterState(*g, kEnemy), c.expect);
  }
}

// Only HP of exactly 0, or a nonzero petrify value, makes a member unable: -3 and 40 are able,
// petrify 1 is not.
TEST_F(FighterStatsTest, MemberIsAbleUnlessHpIsExactlyZeroOrPetrified) {
  pr().Hp(3) = 0;
  EXPECT_EQ(IsMemberAble(*g, 3), 0);
  pr().Hp(3) = -3;
  EXPECT_EQ(IsMemberAble(*g, 3), 1);
  pr().Hp(3) = 40;
  EXPECT_EQ(IsMemberAble(*g, 3), 1);
  g->statuses.FighterStatus(3, StatusPetrify) = 1;
  EXPECT_EQ(IsMemberAble(*g, 3), 0);
}

TEST_F(FighterStatsTest, PartyAbilityCountsOnlyMembersThatCanActExceptTypeFour) {
  auto& abilities = g->db.AbilityTable;
  abilities.SlotType(350) = 1;
  abilities.SlotType(450) = 4;
  abilities.SlotType(30) = 0;
  abilities.SlotType(360) = 3;
  for (int m = 0; m < 4; ++m) {
    pr().Hp(m) = 50;
    fr().Hp(m) = 50;
    // X 225 keeps every fighter out of the state-2 case that X 0 gives in the fighter state test,
    // so here only HP decides.
    fr().X(m) = 225;
  }
  pr().Abilities(2, 1) = 350;
  pr().Abilities(2, 4) = 450;
  g->db.ItemTable.GrantedAbility(95) = 360;
  pr().Accessory(0) = 95;

  // In battle a member counts while its fighter is active.
  g->frame.GameMode = ModeBattle;
  EXPECT_EQ(PartyHasAbility(*g, 350), 1);
  EXPECT_EQ(PartyHasAbility(*g, 360), 1);
  // Fighter HP 0 drops member 2's 350 in battle while its party-record HP is still 50, so battle
  // mode reads the fighter record.
  fr().Hp(2) = 0;
  EXPECT_EQ(PartyHasAbility(*g, 350), 0);
  EXPECT_EQ(PartyHasAbility(*g, 450), 1);  // type 4 works from a fallen member
  // In the field the party record decides: HP 0 drops 350, type-4 ability 450 still counts, and HP
  // -1 counts as able.
  pr().Hp(2) = 0;
  g->frame.GameMode = ModeField;
  EXPECT_EQ(PartyHasAbility(*g, 350), 0);
  EXPECT_EQ(PartyHasAbility(*g, 450), 1);
  pr().Hp(2) = -1;  // in the field a negative HP counts as able
  EXPECT_EQ(PartyHasAbility(*g, 350), 1);
  // Petrifying member 0 removes the 360 that its accessory grants.
  g->statuses.FighterStatus(0, StatusPetrify) = 20000;
  EXPECT_EQ(PartyHasAbility(*g, 360), 0);

  // Commands never count, nor ability ids outside the table.
  pr().Commands(1, 0) = 30;
  g->battle.BattleAbilitySlots(1, 0) = 30;
  // A command placed in both the party slots and the battle slots still gives 0, and id 1200 past
  // the table gives 0.
  EXPECT_EQ(PartyHasAbility(*g, 30), 0);
  EXPECT_EQ(PartyHasAbility(*g, 1200), 0);
}

}  // namespace
}  // namespace qrzt
