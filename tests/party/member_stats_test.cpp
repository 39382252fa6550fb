// A member's derived stats, worked out by hand from the formulas: level
// factors, raised job bonuses, percentages of abilities, equipment sums and
// the attack rules of the two hands.
#include "party/member_stats.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/game.h"

namespace qrzt {
namespace {

// Member 1 is tested so that member 0's row stays empty; the loop checks that member 0 still reads
// max HP 0.
constexpr int kM = 1;  // the member under test

// Only the database rows a case names are set; everything else is 0.
struct Fixture {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  // Level 10 with HP and MP factors of 10000 makes the level step neutral (base x 10000 / 10000),
  // so each case starts from its base field. Job 1 has no bonus unless a case sets one.
  Fixture() {
    pr().Level(kM) = 10;
    pr().Job(kM) = 1;
    g->db.LevelHpTable[10] = 10000;
    g->db.LevelMpTable[10] = 10000;
  }
  PartyRecordTable& pr() { return g->party.PartyRecord; }
  ItemData& items() { return g->db.ItemTable; }
  // Puts the ability into the member's slot of the given type.
  void Give(int ability, int type) {
    g->db.AbilityTable.SlotType(ability) = static_cast<int16_t>(type);
    pr().Abilities(kM, type) = ability;
  }
  // Job j's bonus k: 0 HP, 1 MP, 2 strength, 3 vitality, 4 magic, 5 speed.
  void JobBonus(int job, int k, int bonus) { g->db.JobTable.StatBonus(job, k) = static_cast<int16_t>(bonus); }
  // Kind 2 marks the item as a weapon. Flags 200 are used below for two-handed weapons and 100 for
  // the weapons the grip cases act on.
  void Weapon(int id, int attack, int flags = 0) {
    items().Kind(id) = 2;
    items().Attack(id) = attack;
    items().EquipFlags(id) = flags;
  }
};

// A named case: setup writes into a fresh Fixture, then the stat is read for member kM and
// compared with expect.
struct Case {
  std::string name;
  int stat;
  int32_t expect;
  std::function<void(Fixture&)> setup;
};

TEST(GetMemberStat, WorkedCases) {
  const Case cases[] = {
      // Maximum HP.
      {"HP over 9999 is held", StatMaxHp, 9999,
       [](Fixture& f) {
         // 5000 x 20000 / 10000 = 10000, which is held at 9999.
         f.pr().HpBase(kM) = 5000;
         f.g->db.LevelHpTable[10] = 20000;
       }},
      {"job bonus then ability percentage", StatMaxHp, 1540,
       [](Fixture& f) {
         // 1000 x 110 / 100 = 1100, and ability 829 then adds 40%, giving 1540.
         f.pr().HpBase(kM) = 1000;
         f.JobBonus(1, 0, 10);
         f.Give(829, 2);
       }},
      {"each step truncates", StatMaxHp, 1714,
       [](Fixture& f) {
         // 999 x 12345 / 10000 = 1233; x 107 \ 100 = 1319; x 130 \ 100 = 1714.
         f.pr().HpBase(kM) = 999;
         f.g->db.LevelHpTable[10] = 12345;
         f.JobBonus(1, 0, 7);
         // Ability 851 in the type-3 slot supplies the +30% step.
         f.Give(851, 3);
       }},
      {"HP penalties below -100% count as -100%", StatMaxHp, 0,
       [](Fixture& f) {
         // Four HP penalty abilities in slots 1 to 4 add up to less than -100%, so 1000 falls to 0
         // and not below it.
         f.pr().HpBase(kM) = 1000;
         f.Give(537, 1);
         f.Give(539, 2);
         f.Give(541, 3);
         f.Give(543, 4);
       }},
      {"ability raises the bonus to another job's", StatMaxHp, 1250,
       [](Fixture& f) {
         // Ability 402 replaces job 1's 10% with job 6's 25%: 1000 x 125 / 100 = 1250.
         f.pr().HpBase(kM) = 1000;
         f.JobBonus(1, 0, 10);
         f.JobBonus(6, 0, 25);
         f.Give(402, 1);
       }},
      {"a higher own bonus is kept", StatMaxHp, 1300,
       [](Fixture& f) {
         // The member's own 30% beats job 6's 25%, giving 1300.
         f.pr().HpBase(kM) = 1000;
         f.JobBonus(1, 0, 30);
         f.JobBonus(6, 0, 25);
         f.Give(402, 1);
       }},
      {"an ability granted by a worn item counts", StatMaxHp, 1200,
       [](Fixture& f) {
         // Ability 419 comes only from accessory 40 and adds 20%: 1200.
         f.pr().HpBase(kM) = 1000;
         f.items().GrantedAbility(40) = 419;
         f.pr().Accessory(kM) = 40;
       }},
      {"a level outside the level table has factor 0", StatMaxHp, 0,
       [](Fixture& f) {
         f.pr().HpBase(kM) = 1000;
         // Level 300 has no entry in the level table, so both the factor and the HP are 0.
         f.pr().Level(kM) = 300;
       }},
      {"a job outside the job table has bonus 0", StatMaxHp, 1000,
       [](Fixture& f) {
         f.pr().HpBase(kM) = 1000;
         // Job 60 reads no bonus, so 1000 is left as it is.
         f.pr().Job(kM) = 60;
       }},
      // Maximum MP.
      {"MP penalties of -110% give 0", StatMaxMp, 0,
       [](Fixture& f) {
         // MP penalties that add up to -110% give 0, not a negative MP.
         f.pr().MpBase(kM) = 100;
         f.Give(538, 1);
         f.Give(540, 2);
         f.Give(542, 3);
         f.Give(544, 4);
       }},
      {"MP over 999 is held", StatMaxMp, 999, [](Fixture& f) { f.pr().MpBase(kM) = 2000; }},
      {"MP keeps the higher own bonus, then -25%", StatMaxMp, 225,
       [](Fixture& f) {
         // Job 1's 50% beats the 20% of job 27 that ability 414 offers: 200 x 150 / 100 = 300.
         // Ability 273 then takes 25%, giving 225.
         f.pr().MpBase(kM) = 200;
         f.JobBonus(1, 1, 50);
         f.JobBonus(27, 1, 20);
         f.Give(414, 1);
         f.Give(273, 2);
       }},
      // Strength, vitality, speed, magic.
      {"strength growth, job bonus and equipment", StatStrength, 19,
       [](Fixture& f) {
         // trunc(1234 x 120 / 10000) = 14, + 3 + 2.
         f.pr().StrengthBase(kM) = 1234;
         f.JobBonus(1, 2, 20);
         f.items().Strength(50) = 3;
         f.items().Strength(51) = 2;
         f.pr().RightHand(kM) = 50;
         f.pr().Accessory(kM) = 51;
       }},
      {"strength bonus of job 4 through ability 421", StatStrength, 17,
       [](Fixture& f) {
         // Ability 421 takes job 4's 40%: trunc(1234 x 140 / 10000) = 17.
         f.pr().StrengthBase(kM) = 1234;
         f.JobBonus(4, 2, 40);
         f.Give(421, 1);
       }},
      {"vitality bonus of job 15 through ability 408", StatVitality, 26,
       [](Fixture& f) {
         // Ability 408 takes job 15's 10%: 2000 x 110 / 10000 = 22, plus the worn vitality of 4
         // gives 26.
         f.pr().VitalityBase(kM) = 2000;
         f.JobBonus(15, 3, 10);
         f.Give(408, 1);
         f.items().Vitality(52) = 4;
         f.pr().Head(kM) = 52;
       }},
      {"speed counts half", StatSpeed, 5, [](Fixture& f) { f.pr().SpeedBase(kM) = 1000; }},
      {"speed bonus of job 8 through ability 422", StatSpeed, 7,
       [](Fixture& f) {
         // 1000 x 150 / 10000 = 15, halved and truncated to 7. Job 8's magic bonus of 90 would
         // give another number, so ability 422 reads the speed column.
         f.pr().SpeedBase(kM) = 1000;
         f.JobBonus(8, 5, 50);
         f.JobBonus(8, 4, 90);  // job 8's magic bonus is not the one taken
         f.Give(422, 2);
       }},
      {"magic times 0.8 with ability 519, then equipment", StatMagic, 9,
       [](Fixture& f) {
         // 1000 x 100 / 10000 = 10, times 0.8 from ability 519 gives 8, then worn magic 1 gives 9.
         // The factor is applied before the equipment is added.
         f.pr().MagicBase(kM) = 1000;
         f.Give(519, 4);
         f.items().Magic(53) = 1;
         f.pr().Body(kM) = 53;
       }},
      {"magic bonus of job 25 through ability 413", StatMagic, 21,
       [](Fixture& f) {
         // 1500 x 130 / 10000 = 19.5, truncated to 19, plus 2 gives 21. Job 25's speed bonus of 80
         // is not the one used.
         f.pr().MagicBase(kM) = 1500;
         f.JobBonus(25, 4, 30);
         f.JobBonus(25, 5, 80);
         f.Give(413, 1);
         f.items().Magic(53) = 2;
         f.pr().Body(kM) = 53;
       }},
      // Attack.
      {"two-handed weapon beside a shield gives 85%", StatAttack, 85,
       [](Fixture& f) {
         // A two-handed weapon with attack 100 beside item 61 of kind 3 gives 100 x 0.85 = 85. The
         // next case shows the same weapon alone, even in the left hand, keeps 100.
         f.Weapon(60, 100, 200);
         f.items().Kind(61) = 3;
         f.pr().RightHand(kM) = 60;
         f.pr().LeftHand(kM) = 61;
       }},
      {"two-handed weapon alone gives its attack", StatAttack, 100,
       [](Fixture& f) {
         f.Weapon(60, 100, 200);
         f.pr().LeftHand(kM) = 60;
       }},
      {"two weapons give 90% of their sum", StatAttack, 90,
       [](Fixture& f) {
         // One weapon id in both hands: (50 + 50) x 0.9 = 90.
         f.Weapon(62, 50);
         f.pr().RightHand(kM) = 62;
         f.pr().LeftHand(kM) = 62;
       }},
      {"two-handed beside a weapon: 85%, then 90%", StatAttack, 104,
       [](Fixture& f) {
         // (90 x 0.85 + 40) x 0.9 = 104.85.
         f.Weapon(60, 90, 200);
         f.Weapon(63, 40);
         f.pr().RightHand(kM) = 60;
         f.pr().LeftHand(kM) = 63;
       }},
      {"grip ability with a one-hand weapon alone", StatAttack, 90,
       [](Fixture& f) {
         // Ability 202 with a flag-100 weapon held alone gives 50 x 1.8 = 90. The next case gives
         // job 4 the same result with the weapon in the left hand.
         f.Weapon(64, 50, 100);
         f.pr().RightHand(kM) = 64;
         f.Give(202, 1);
       }},
      {"job 4 with a one-hand weapon in the left hand", StatAttack, 90,
       [](Fixture& f) {
         f.Weapon(64, 50, 100);
         f.pr().LeftHand(kM) = 64;
         f.pr().Job(kM) = 4;
       }},
      {"grip does not apply with both hands full", StatAttack, 58,
       [](Fixture& f) {
         // (50 + 15) x 0.9 = 58.5.
         f.Weapon(64, 50, 100);
         // With item 65 in the left hand the grip factor is not applied.
         f.Weapon(65, 15);
         f.pr().RightHand(kM) = 64;
         f.pr().LeftHand(kM) = 65;
         f.Give(202, 1);
       }},
      {"no attack at all gives 3", StatAttack, 3, [](Fixture& f) { f.pr().Body(kM) = 70; }},
      {"bare hands of job 7", StatAttack, 43,
       [](Fixture& f) {
         // Level 20 with job 7 and no weapon gives 43 from bare hands.
         f.pr().Level(kM) = 20;
         f.pr().Job(kM) = 7;
       }},
      {"bare hands with ability 405 in the type-3 slot", StatAttack, 43,
       [](Fixture& f) {
         // Ability 405 in the type-3 slot gives the same 43 as job 7, and head 71's attack of 9
         // does not raise it.
         f.pr().Level(kM) = 20;
         f.Give(405, 3);
         f.items().Attack(71) = 9;
         f.pr().Head(kM) = 71;
       }},
      {"a pair of weapons granting 777 gives 140, then x 0.8", StatAttack, 112,
       [](Fixture& f) {
         f.Weapon(66, 30);
         f.items().GrantedAbility(66) = 777;
         f.pr().RightHand(kM) = 66;
         f.pr().LeftHand(kM) = 66;
         f.Give(519, 4);
       }},
      {"armour attack is added, then x 1.2", StatAttack, 66,
       [](Fixture& f) {
         // (50 + 5) x 1.2 from ability 267 = 66, so armour attack is added before the percentage.
         f.Weapon(62, 50);
         f.items().Attack(71) = 5;
         f.pr().RightHand(kM) = 62;
         f.pr().Head(kM) = 71;
         f.Give(267, 2);
       }},
      {"an item id outside the table reads as nothing", StatAttack, 3,
       [](Fixture& f) { f.pr().RightHand(kM) = 5000; }},
      // Defence, magic defence, evasion, weight.
      {"defence is the equipment sum", StatDefence, 30,
       [](Fixture& f) {
         // 10 + 20 = 30; the other slots hold item 0, whose defence is 0 in this case.
         f.items().Defence(72) = 10;
         f.items().Defence(73) = 20;
         f.pr().Head(kM) = 72;
         f.pr().Body(kM) = 73;
       }},
      {"empty slots add the empty item's row", StatDefence, 5, [](Fixture& f) { f.items().Defence(0) = 1; }},
      {"ability 501 removes defence", StatDefence, 0,
       [](Fixture& f) {
         // Ability 501 zeroes defence even with head 72's 10.
         f.items().Defence(72) = 10;
         f.pr().Head(kM) = 72;
         f.Give(501, 1);
       }},
      {"a changed form removes defence", StatDefence, 0,
       [](Fixture& f) {
         // A nonzero ChangedForm value takes effect, whether it is 3 here or 20000 in the next
         // case.
         f.items().Defence(72) = 10;
         f.pr().Head(kM) = 72;
         f.g->statuses.FighterStatus(kM, StatusChangedForm) = 3;
       }},
      {"a changed form halves magic defence", StatMagicDefence, 7,
       [](Fixture& f) {
         // (7 + 8) / 2 = 7.5, truncated to 7.
         f.items().MagicDefence(72) = 7;
         f.items().MagicDefence(73) = 8;
         f.pr().Head(kM) = 72;
         f.pr().Body(kM) = 73;
         f.g->statuses.FighterStatus(kM, StatusChangedForm) = 20000;
       }},
      {"ability 507 removes magic defence", StatMagicDefence, 0,
       [](Fixture& f) {
         // Ability 507 in slot 2 zeroes magic defence.
         f.items().MagicDefence(72) = 7;
         f.pr().Head(kM) = 72;
         f.Give(507, 2);
       }},
      {"evasion is the equipment sum", StatEvasion, 7,
       [](Fixture& f) {
         // 3 + 4 = 7, from the head and the accessory.
         f.items().Evade(72) = 3;
         f.items().Evade(74) = 4;
         f.pr().Head(kM) = 72;
         f.pr().Accessory(kM) = 74;
       }},
      {"weight is the equipment sum", StatWeight, 11,
       [](Fixture& f) {
         // 5 + 6 = 11, from the left hand and the body.
         f.items().Weight(62) = 5;
         f.items().Weight(73) = 6;
         f.pr().LeftHand(kM) = 62;
         f.pr().Body(kM) = 73;
       }},
      {"stat 12 has no value", 12, 0, [](Fixture& f) { f.pr().HpBase(kM) = 1000; }},
      {"stat 0 has no value", 0, 0, [](Fixture& f) { f.pr().HpBase(kM) = 1000; }},
  };
  // Each case builds its own Fixture, so no setup carries over to the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setup(f);
    EXPECT_EQ(GetMemberStat(*f.g, kM, c.stat), c.expect);
    // The other members' rows are not what it reads.
    EXPECT_EQ(GetMemberStat(*f.g, 0, StatMaxHp), 0);
  }
}

}  // namespace
}  // namespace qrzt
