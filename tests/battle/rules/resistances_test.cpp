// Resistance values from the enemy table, worn items, abilities, statuses
// and ward codes; the affinity merge; the roll of a chance against a
// resistance.
#include "battle/rules/resistances/resistances.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/game.h"
#include "pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::DrawsBetween;
using testing_support::Near;
using testing_support::PinDraws;

constexpr int kMember = 2;
constexpr int kEnemy = 7;
constexpr int kEnemyId = 77;

class ResistancesTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Slot 7's DataId points at row 77 of the enemy table, where the enemy cases write their
    // columns.
    g->battle.FighterRecord.DataId(kEnemy) = kEnemyId;
    // With slot 5 acting, an enemy is the actor by default; the berserk cases turn on who acts.
    g->battle.CurrentAction.Actor() = 5;  // an enemy acts
  }
  EnemyData& enemies() { return g->db.EnemyTable; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  // Ward code k is stored as 20000 + k in the ward status.
  void Ward(int f, int k) { status(f, StatusWard) = static_cast<int16_t>(20000 + k); }
  // Fills the first of the enemy row's four innate slots still at 0; with all four taken, the
  // ability is not added.
  void GiveEnemy(int ability) {
    for (int k = 0; k < 4; ++k) {
      if (enemies().InnateAbilities(kEnemyId, k) == 0) {
        enemies().InnateAbilities(kEnemyId, k) = ability;
        return;
      }
    }
  }
  // A typed ability in the member's slot of that type.
  void GiveMember(int ability, int type) {
    // The type doubles as the slot index in the member's ability row, so each typed ability sits
    // in one slot.
    g->db.AbilityTable.SlotType(ability) = static_cast<int16_t>(type);
    g->party.PartyRecord.Abilities(kMember, type) = ability;
  }
  // Armour of kind 5 with an affinity code for one element, worn in a slot.
  void Wear(int item, int kind, int element, int code, int32_t& slot) {
    // The kind comes from the caller: the weapon case wears kind 2 in the right hand and the
    // shield case kind 3 in the left, and only the weapon's code goes unread.
    g->db.ItemTable.Kind(item) = kind;
    g->db.ItemTable.ElementAffinity(item, element) = code;
    // slot is a reference into the party record, so this assignment equips the item.
    slot = item;
  }
  PartyRecordTable& pr() { return g->party.PartyRecord; }
  // Body armour of the given weight.
  void Weigh(int weight) {
    // Item 600 is body armour whose weight lowers the member's base of 25.
    g->db.ItemTable.Kind(600) = 5;
    g->db.ItemTable.Weight(600) = weight;
    pr().Body(kMember) = 600;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

struct Case {
  std::string name;
  int fighter;
  int attribute;
  int32_t expect;
  std::function<void(ResistancesTest&)> setup;
};

// Enemy values come from a table column chosen per attribute, and attributes with no column read
// as 100; a member starts at 25 minus body weight, floored at 0 as weight 30 shows.
TEST_F(ResistancesTest, Values) {
  const Case cases[] = {
      // Enemy base values.
      {"an enemy without a column for 3 is immune", kEnemy, 3, 100, [](ResistancesTest&) {}},
      {"nor for 22, 43, 56, 70", kEnemy, 56, 100, [](ResistancesTest&) {}},
      {"ability 507 turns that into -100", kEnemy, 70, -100, [](ResistancesTest& t) { t.GiveEnemy(507); }},
      {"31 reads column 27", kEnemy, 31, 12, [](ResistancesTest& t) { t.enemies()(kEnemyId, 27) = 12; }},
      {"40 reads column 36", kEnemy, 40, 13, [](ResistancesTest& t) { t.enemies()(kEnemyId, 36) = 13; }},
      {"4 reads column 37", kEnemy, 4, 14, [](ResistancesTest& t) { t.enemies()(kEnemyId, 37) = 14; }},
      {"2 reads column 38", kEnemy, 2, 15, [](ResistancesTest& t) { t.enemies()(kEnemyId, 38) = 15; }},
      {"21 reads column 41", kEnemy, 21, 16, [](ResistancesTest& t) { t.enemies()(kEnemyId, 41) = 16; }},
      {"42 reads column 44", kEnemy, 42, 17, [](ResistancesTest& t) { t.enemies()(kEnemyId, 44) = 17; }},
      {"55 reads column 48", kEnemy, 55, 18, [](ResistancesTest& t) { t.enemies()(kEnemyId, 48) = 18; }},
      {"element 9 reads column 26", kEnemy, 69, 4, [](ResistancesTest& t) { t.enemies()(kEnemyId, 26) = 4; }},
      // Party base and status bonuses.
      {"a member starts at 25 - weight", kMember, 33, 25, [](ResistancesTest&) {}},
      {"weight 10 gives 15", kMember, 33, 15, [](ResistancesTest& t) { t.Weigh(10); }},
      {"weight 30 gives 0", kMember, 33, 0, [](ResistancesTest& t) { t.Weigh(30); }},
      {"weight 10 with abilities 318 and 321: 15 + 33 + 50", kMember, 33, 98,
       [](ResistancesTest& t) {
         // The 33 and 50 from 318 and 321 are added on top of the weight base; attributes 21 and
         // 53 below take neither.
         t.Weigh(10);
         t.GiveMember(318, 2);
         t.GiveMember(321, 3);
       }},
      {"21 stays 0 and takes no bonus", kMember, 21, 0, [](ResistancesTest& t) { t.GiveMember(318, 2); }},
      {"53 stays 0 and takes no bonus", kMember, 53, 0, [](ResistancesTest& t) { t.GiveMember(321, 2); }},
      {"an enemy's 100 with 318 and 321 is 183", kEnemy, 33, 183,
       [](ResistancesTest& t) {
         // Column 29 holds attribute 33 for the enemy, the same column the roll test writes.
         t.enemies()(kEnemyId, 29) = 100;
         t.GiveEnemy(318);
         t.GiveEnemy(321);
       }},
      {"an immunity ability sets exactly 100", kEnemy, 33, 100,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 29) = 100;
         t.GiveEnemy(318);
         t.GiveEnemy(321);
         // 803 replaces the raised 183 with 100 instead of adding to it.
         t.GiveEnemy(803);
       }},
      {"immunity off zeroes an exact 100", kEnemy, 33, 0,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 29) = 100;
         // ImmunityOff only touches a value of exactly 100; the next case's 183 passes through.
         t.g->battle.FighterFlags.ImmunityOff(kEnemy) = 1;
       }},
      {"immunity off leaves 183", kEnemy, 33, 183,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 29) = 100;
         t.GiveEnemy(318);
         t.GiveEnemy(321);
         t.g->battle.FighterFlags.ImmunityOff(kEnemy) = 1;
       }},
      {"the immunity status covers set B", kEnemy, 41, 100,
       [](ResistancesTest& t) { t.status(kEnemy, StatusImmunity) = 5; }},
      {"but not attribute 2", kEnemy, 2, 7,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 38) = 7;
         t.status(kEnemy, StatusImmunity) = 5;
       }},
      {"507 beats the immunity status", kEnemy, 41, -100,
       [](ResistancesTest& t) {
         t.status(kEnemy, StatusImmunity) = 5;
         // With 507 the status gives -100 instead of 100, as 507 does for an attribute with no
         // column.
         t.GiveEnemy(507);
       }},
      {"ward 12 covers set C", kEnemy, 6, 100, [](ResistancesTest& t) { t.Ward(kEnemy, 12); }},
      {"ward 12 leaves 41", kEnemy, 41, 9,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 42) = 9;
         t.Ward(kEnemy, 12);
       }},
      {"ward 4 guards against 31", kEnemy, 31, 100, [](ResistancesTest& t) { t.Ward(kEnemy, 4); }},
      {"ward 6 guards against 33", kMember, 33, 100, [](ResistancesTest& t) { t.Ward(kMember, 6); }},
      {"846 guards against 32", kMember, 32, 100, [](ResistancesTest& t) { t.GiveMember(846, 1); }},
      {"status 10 guards against 55", kMember, 55, 100,
       [](ResistancesTest& t) { t.status(kMember, StatusEffectShield) = 1; }},
      {"924 drops 53 to 0 under a restorative action", kEnemy, 53, 0,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 46) = 60;
         t.GiveEnemy(924);
         t.g->battle.ResolvingAction = 300;
         // The restorative flag of the resolving action lets 924 drop 53; the next case leaves
         // that flag unset and keeps 60.
         t.g->db.ActionTable.Restorative(300) = 1;
       }},
      {"924 keeps 53 otherwise", kEnemy, 53, 60,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 46) = 60;
         t.GiveEnemy(924);
         t.g->battle.ResolvingAction = 300;
       }},
      {"a party actor's berserk on a member is never resisted", kMember, 2, 0,
       [](ResistancesTest& t) {
         t.GiveMember(810, 1);
         // Actor 0 is a party member; the next case keeps the enemy actor from SetUp and gets 100.
         t.g->battle.CurrentAction.Actor() = 0;
       }},
      {"an enemy's berserk on a member is", kMember, 2, 100, [](ResistancesTest& t) { t.GiveMember(810, 1); }},
  };
  for (const Case& c : cases) {
    // A fresh Game for each case, then SetUp again, since the new Game lacks the enemy's DataId
    // and the acting enemy.
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(GetResistValue(*g, c.fighter, c.attribute), c.expect) << c.name;
  }
}

// Attributes 61 to 69 are elements 1 to 9 (attribute minus 60); the enemy's code is in column 17 +
// element, so 61 reads 18, 62 reads 19 and 69 reads 26.
TEST_F(ResistancesTest, ElementAffinities) {
  const Case cases[] = {
      {"weak and null armour cancel", kMember, 61, AffinityNeutral,
       [](ResistancesTest& t) {
         // Element index 1 is attribute 61; the codes from head and body are merged.
         t.Wear(501, 4, 1, AffinityWeak, t.pr().Head(kMember));
         t.Wear(502, 5, 1, AffinityNull, t.pr().Body(kMember));
       }},
      {"absorb wins over null", kMember, 61, AffinityAbsorb,
       [](ResistancesTest& t) {
         t.Wear(501, 4, 1, AffinityNull, t.pr().Head(kMember));
         t.Wear(502, 6, 1, AffinityAbsorb, t.pr().Accessory(kMember));
       }},
      {"a weapon's code is never read", kMember, 62, AffinityNeutral,
       [](ResistancesTest& t) { t.Wear(503, 2, 2, AffinityNull, t.pr().RightHand(kMember)); }},
      {"a shield's code is", kMember, 62, AffinityHalve,
       [](ResistancesTest& t) { t.Wear(504, 3, 2, AffinityHalve, t.pr().LeftHand(kMember)); }},
      {"status 61 nulls fire", kEnemy, 61, AffinityNull,
       [](ResistancesTest& t) { t.status(kEnemy, StatusElementNulledFirst) = 1; }},
      {"statuses 65 and 75 cancel", kEnemy, 65, AffinityNeutral,
       [](ResistancesTest& t) {
         // StatusElementNulledFirst + 4 and StatusElementWeakFirst + 4 are statuses 65 and 75,
         // both for element 5, attribute 65.
         t.status(kEnemy, StatusElementNulledFirst + 4) = 1;
         t.status(kEnemy, StatusElementWeakFirst + 4) = 1;
       }},
      {"status 72 makes an absorbing enemy neutral", kEnemy, 62, AffinityNeutral,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 19) = AffinityAbsorb;
         t.status(kEnemy, StatusElementWeakFirst + 1) = 1;
       }},
      {"ward 3 halves thunder", kEnemy, 63, AffinityHalve, [](ResistancesTest& t) { t.Ward(kEnemy, 3); }},
      {"status 12 nulls cold", kEnemy, 62, AffinityNull,
       [](ResistancesTest& t) { t.status(kEnemy, StatusElementShieldFirst + 1) = 1; }},
      {"ward 7 nulls fire over a halving table code", kEnemy, 61, AffinityNull,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 18) = AffinityHalve;
         // Ward 7's null overrides the table's halving code; wards 4 and 10 below likewise set
         // poison over absorb and over weak.
         t.Ward(kEnemy, 7);
       }},
      {"ward 15 absorbs thunder", kEnemy, 63, AffinityAbsorb, [](ResistancesTest& t) { t.Ward(kEnemy, 15); }},
      {"ward 4 sets poison to halve over absorb", kEnemy, 69, AffinityHalve,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 26) = AffinityAbsorb;
         t.Ward(kEnemy, 4);
       }},
      {"ward 10 sets poison to null over weak", kEnemy, 69, AffinityNull,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 26) = AffinityWeak;
         t.Ward(kEnemy, 10);
       }},
      {"ward 17 absorbs holy", kEnemy, 67, AffinityAbsorb, [](ResistancesTest& t) { t.Ward(kEnemy, 17); }},
      {"507 makes null neutral", kEnemy, 64, AffinityNeutral,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 21) = AffinityNull;
         // 507 turns null into neutral but leaves absorb, as the next case shows.
         t.GiveEnemy(507);
       }},
      {"507 keeps absorb", kEnemy, 64, AffinityAbsorb,
       [](ResistancesTest& t) {
         t.enemies()(kEnemyId, 21) = AffinityAbsorb;
         t.GiveEnemy(507);
       }},
  };
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(GetResistValue(*g, c.fighter, c.attribute), c.expect) << c.name;
  }
}

// The table is symmetric: code 0 on either side yields the other code, equal codes yield
// themselves, and 1 against 2 or 4 yields 0.
TEST(CombineAffinity, TheWholeTable) {
  const int32_t expect[5][5] = {
      {0, 1, 2, 3, 4}, {1, 1, 0, 1, 0}, {2, 0, 2, 2, 4}, {3, 1, 2, 3, 4}, {4, 0, 4, 4, 4},
  };
  for (int current = 0; current < 5; ++current) {
    for (int added = 0; added < 5; ++added)
      EXPECT_EQ(CombineAffinity(current, added), expect[current][added]) << current << " + " << added;
    // Added codes outside 0 to 4, such as 5 or -1, leave the current code unchanged.
    EXPECT_EQ(CombineAffinity(current, 5), current);
    EXPECT_EQ(CombineAffinity(current, -1), current);
  }
}

TEST_F(ResistancesTest, RollAgainstResistance) {
  struct RollCase {
    std::string name;
    double draw;  // r = draw x 100
    int chance, resist, mode;
    int expect;
  } cases[] = {
      {"chance - resist 100 lands on the highest roll", 0.99999, 130, 30, 0, 1},
      {"chance - resist -1 never lands", 0.0, 29, 30, 0, 0},
      {"chance = resist lands on r = 0", 0.0, 30, 30, 0, 1},
      {"chance = resist fails on r = 0.1", 0.001, 30, 30, 0, 0},
      {"r = 49.99 lands under 50", 0.4999, 80, 30, 0, 1},
      {"r = 50.01 fails above 50", 0.5001, 80, 30, 0, 0},
      {"mode 2: 55 \\ 2 = 27, r = 26.99 lands (result 0)", 0.2699, 55, 0, 2, 0},
      {"mode 2: r = 27.01 is resisted (result 1)", 0.2701, 55, 0, 2, 1},
      {"mode 1: r = 59.99 lands under 80 - 20", 0.5999, 80, 20, 1, 0},
  };
  for (const RollCase& c : cases) {
    // g is reused across cases; only the resist column and the pinned draw change.
    g->db.EnemyTable(kEnemyId, 29) = c.resist;
    // Near pins the draw within a millionth above the listed value.
    ASSERT_TRUE(PinDraws(g->rnd, {Near(c.draw)}));
    const Random before = g->rnd;
    EXPECT_EQ(RollAgainstResistance(*g, kEnemy, 33, c.chance, c.mode), c.expect) << c.name;
    // Each call takes exactly one draw, whatever the mode.
    EXPECT_EQ(DrawsBetween(before, g->rnd), 1) << c.name;
  }
}

}  // namespace
}  // namespace qrzt
