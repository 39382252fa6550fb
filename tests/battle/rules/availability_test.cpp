// The availability tests: targetable, present, a side's targets, acting
// now, taking a command, creature families.
#include "battle/rules/queue/availability.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/game.h"

namespace qrzt {
namespace {

constexpr int kMember = 1;
constexpr int kEnemy = 6;
// This is the table row set on slot 6 in SetUp, where GiveEnemy and the family cases write.
constexpr int kEnemyId = 40;

// Every slot holds a living fighter on the field; the enemy in slot 6 is
// row kEnemyId of the enemy table.
class AvailabilityTest : public ::testing::Test {
 public:
  // Giving every slot X 100 and 50 HP makes each fighter both present and targetable until a case
  // takes one of these away.
  void SetUp() override {
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = 100;
      fr().Hp(f) = 50;
    }
    fr().DataId(kEnemy) = kEnemyId;
  }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  FighterFlagsTable& flags() { return g->battle.FighterFlags; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  // This writes only the first innate ability column of the enemy's row.
  void GiveEnemy(int ability) { g->db.EnemyTable.InnateAbilities(kEnemyId, 0) = ability; }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// A vanish value of 1 keeps a fighter on the field, while 2 removes it. A fallen or petrified
// fighter and one with X 0 stay present but lose targeting. An absent flag or ability 913 removes
// both.
TEST_F(AvailabilityTest, TargetableAndPresent) {
  struct Case {
    std::string name;
    std::function<void(AvailabilityTest&)> setup;
    int targetable, present;
  } cases[] = {
      {"an active enemy", [](AvailabilityTest&) {}, 1, 1},
      {"vanished 1 is still on the field", [](AvailabilityTest& t) { t.flags().Vanished(kEnemy) = 1; }, 1, 1},
      {"vanished 2 is off the field", [](AvailabilityTest& t) { t.flags().Vanished(kEnemy) = 2; }, 0, 0},
      {"a fallen enemy is present", [](AvailabilityTest& t) { t.fr().Hp(kEnemy) = 0; }, 0, 1},
      {"a petrified enemy is present", [](AvailabilityTest& t) { t.status(kEnemy, StatusPetrify) = 1; }, 0, 1},
      {"absent by flag", [](AvailabilityTest& t) { t.flags().Absent(kEnemy) = 1; }, 0, 0},
      {"absent without a screen position: present by its flags", [](AvailabilityTest& t) { t.fr().X(kEnemy) = 0; },
       0, 1},
      {"ability 913 is never a target", [](AvailabilityTest& t) { t.GiveEnemy(913); }, 0, 0},
  };
  // A fresh game is built and SetUp run again for every case, because each setup writes into
  // shared state.
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(IsTargetable(*g, kEnemy), c.targetable) << c.name;
    EXPECT_EQ(IsPresent(*g, kEnemy), c.present) << c.name;
  }
}

// The slot passed in only chooses the side: 0 to 3 is the party and 4 to 11 the enemies.
TEST_F(AvailabilityTest, SideHasTargetsLooksAtTheSlotsSide) {
  for (int f = 4; f < 12; ++f) fr().Hp(f) = 0;
  EXPECT_EQ(SideHasTargets(*g, 2), 1);
  EXPECT_EQ(SideHasTargets(*g, 4), 0);
  EXPECT_EQ(SideHasTargets(*g, 11), 0);
  // A single living enemy in the last slot is enough to give that side targets.
  fr().Hp(11) = 1;
  EXPECT_EQ(SideHasTargets(*g, 4), 1);
  // Absent members stop counting even at full HP.
  for (int f = 0; f < 4; ++f) flags().Absent(f) = 1;
  EXPECT_EQ(SideHasTargets(*g, 0), 0);
  EXPECT_EQ(SideHasTargets(*g, 3), 0);
}

TEST_F(AvailabilityTest, CanAct) {
  struct Case {
    std::string name;
    std::function<void(AvailabilityTest&)> setup;
    int expect;
  } cases[] = {
      {"an active fighter", [](AvailabilityTest&) {}, 1},
      {"a fallen fighter", [](AvailabilityTest& t) { t.fr().Hp(kEnemy) = 0; }, 0},
      {"the fallen actor of a reaction still acts",
       [](AvailabilityTest& t) {
         t.fr().Hp(kEnemy) = 0;
         t.g->battle.CurrentAction.Actor() = kEnemy;
         t.g->battle.CurrentAction.Origin() = 1;
       },
       1},
      {"the fallen current actor acts under the scene's override",
       [](AvailabilityTest& t) {
         t.fr().Hp(kEnemy) = 0;
         t.g->battle.CurrentAction.Actor() = kEnemy;
         t.g->battle.BattleVars.CounterChoice() = 1;
       },
       1},
      {"the override is the current actor's only",
       [](AvailabilityTest& t) {
         t.fr().Hp(kEnemy) = 0;
         t.g->battle.CurrentAction.Actor() = 5;
         t.g->battle.CurrentAction.Origin() = 1;
       },
       0},
      {"an absent actor of a reaction does not act",
       [](AvailabilityTest& t) {
         t.flags().Absent(kEnemy) = 1;
         t.g->battle.CurrentAction.Actor() = kEnemy;
         t.g->battle.CurrentAction.Origin() = 1;
       },
       0},
      {"stop wins over the reaction",
       [](AvailabilityTest& t) {
         t.fr().Hp(kEnemy) = 0;
         t.g->battle.CurrentAction.Actor() = kEnemy;
         t.g->battle.CurrentAction.Origin() = 1;
         t.status(kEnemy, StatusStop) = 1;
       },
       0},
      {"asleep", [](AvailabilityTest& t) { t.status(kEnemy, StatusSleep) = 5; }, 0},
      {"paralysed", [](AvailabilityTest& t) { t.status(kEnemy, StatusParalysis) = 5; }, 0},
      {"held", [](AvailabilityTest& t) { t.status(kEnemy, StatusHeld) = 5; }, 0},
      {"frozen", [](AvailabilityTest& t) { t.status(kEnemy, StatusFrozen) = 5; }, 0},
      {"stunned", [](AvailabilityTest& t) { t.status(kEnemy, StatusStunned) = 1; }, 0},
      {"the cannot-act flag", [](AvailabilityTest& t) { t.flags().CannotAct(kEnemy) = 1; }, 0},
      {"berserk still acts", [](AvailabilityTest& t) { t.status(kEnemy, StatusBerserk) = 9; }, 1},
  };
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(CanAct(*g, kEnemy), c.expect) << c.name;
    // In every case the override is 0 after the call, so it is consumed when it is used and never
    // set otherwise.
    EXPECT_EQ(g->battle.BattleVars.CounterChoice(), 0) << c.name;
  }
}

// Only the first call sees the override, and the second one already reports the fallen fighter as
// unable to act.
TEST_F(AvailabilityTest, TheOverrideServesOneCall) {
  fr().Hp(kEnemy) = 0;
  g->battle.CurrentAction.Actor() = kEnemy;
  g->battle.BattleVars.CounterChoice() = 1;
  EXPECT_EQ(CanAct(*g, kEnemy), 1);
  EXPECT_EQ(CanAct(*g, kEnemy), 0);
}

// The result is 2 when another slot's forced turn is pending, even for a fallen member. Berserk,
// confusion and a helper return 0, and so does ability 505 granted through the equipped item 70.
TEST_F(AvailabilityTest, CanTakeCommand) {
  struct Case {
    std::string name;
    std::function<void(AvailabilityTest&)> setup;
    int expect;
  } cases[] = {
      {"an able member", [](AvailabilityTest&) {}, 1},
      {"berserk", [](AvailabilityTest& t) { t.status(kMember, StatusBerserk) = 1; }, 0},
      {"confused", [](AvailabilityTest& t) { t.status(kMember, StatusConfusion) = 1; }, 0},
      {"with a companion", [](AvailabilityTest& t) { t.status(kMember, StatusHelper) = 20002; }, 0},
      {"berserk by a granted ability 505",
       [](AvailabilityTest& t) {
         t.g->db.ItemTable.GrantedAbility(70) = 505;
         t.g->party.PartyRecord.Accessory(kMember) = 70;
       },
       0},
      {"its own forced turn", [](AvailabilityTest& t) { t.g->battle.ForcedTurn = 20000 + kMember; }, 1},
      {"another fighter's forced turn, even when unable",
       [](AvailabilityTest& t) {
         t.g->battle.ForcedTurn = 10005;
         t.fr().Hp(kMember) = 0;
       },
       2},
  };
  for (const Case& c : cases) {
    g = std::make_unique<Game>();
    SetUp();
    c.setup(*this);
    EXPECT_EQ(CanTakeCommand(*g, kMember), c.expect) << c.name;
  }
}

// The enemy's family columns 0 and 2 hold 3 and 9, so only those two families match.
TEST_F(AvailabilityTest, CreatureFamilies) {
  g->db.EnemyTable.Family(kEnemyId, 0) = 3;
  g->db.EnemyTable.Family(kEnemyId, 2) = 9;
  EXPECT_EQ(FighterIsKind(*g, kEnemy, 3), 1);
  EXPECT_EQ(FighterIsKind(*g, kEnemy, 9), 1);
  EXPECT_EQ(FighterIsKind(*g, kEnemy, 2), 0);
  EXPECT_EQ(FighterIsKind(*g, kEnemy, 1), 0);
  // Every member is of family 2 and of no other.
  EXPECT_EQ(FighterIsKind(*g, kMember, 2), 1);
  EXPECT_EQ(FighterIsKind(*g, kMember, 3), 0);
  // Status 3 makes any fighter family 1 as well.
  status(kMember, StatusFloat) = 20000;
  EXPECT_EQ(FighterIsKind(*g, kMember, 1), 1);
  EXPECT_EQ(FighterIsKind(*g, kMember, 2), 1);
  // So does ability 208, whatever the family columns hold.
  GiveEnemy(208);
  EXPECT_EQ(FighterIsKind(*g, kEnemy, 1), 1);
  EXPECT_EQ(FighterIsKind(*g, kEnemy, 3), 1);
}

}  // namespace
}  // namespace qrzt
