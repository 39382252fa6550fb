// Status hit rolls by action: single, plain and double rolls against the
// target's resistance with the spread divisor, the recipes of state, level
// and kind, the kind-1 exclusions and the overrides of drawn actions and
// marked hits.
#include "battle/rules/status_rolls/status_rolls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::DrawsBetween;
using testing_support::Near;
using testing_support::PinDraws;
using testing_support::Within;

constexpr int kMember = 2;  // the usual target: every resistance 0
// A fighter slot tied to enemy row kEnemyId in SetUp, so EnemyTable values set for that row reach
// rolls against this target.
constexpr int kEnemy = 7;
constexpr int kEnemyId = 77;
// The current action's actor unless a case changes it; the 264 cases treat this default as an
// enemy acting and switch to slot 1 for a member.
constexpr int kEnemyActor = 5;

// Draws of Rnd x 100 in a roll against a resistance of 0: a roll of chance
// c is resisted when the draw is above c (or above c \ 2 when halved).
DrawRange Draw(double percent) { return Near(percent / 100.0); }
// A looser draw, from percent up to a tenth of a percent above, for cases
// of several draws.
DrawRange Loose(double percent) { return Within(percent / 100.0, 0.001); }

// Holds one Game; RunCases replaces g and calls SetUp again for each case, so cases share no
// state, not even the random stream.
class StatusRollsTest : public ::testing::Test {
 public:
  // Every one of the 12 fighter slots starts with the same X and 50 HP, so no target counts as
  // fallen unless a case sets its HP to 0.
  void SetUp() override {
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = 100;
      fr().Hp(f) = 50;
    }
    fr().DataId(kEnemy) = kEnemyId;
    g->battle.CurrentAction.Actor() = kEnemyActor;
    // Members resist statuses by 25 less their weight: body armour of
    // weight 25 leaves them 0.
    g->db.ItemTable.Kind(600) = 5;
    g->db.ItemTable.Weight(600) = 25;
    // All four party members wear item 600, so the resistance derived from its weight applies to
    // whichever member is the target; resist25 zeroes the weight for a resistance of 25.
    for (int m = 0; m < 4; ++m) g->party.PartyRecord.Body(m) = 600;
  }
  // Sets the action id and target group on the current action; RunCases calls it before the case's
  // setup, so setups run with the action already in place and may override it.
  void Act(int action, int group = 0) {
    g->battle.CurrentAction.ActionId() = static_cast<int16_t>(action);
    g->battle.CurrentAction.TargetGroup() = static_cast<int16_t>(group);
  }
  // These shortcuts go through g on each call, so after RunCases swaps in a new Game they reach
  // its tables, not the old ones.
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  BattleVarsTable& vars() { return g->battle.BattleVars; }
  // Returns a reference into the status table so setups can write a status value in place.
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  // Writes the action table's target type; in the spread cases type 1 halves 112's chance when the
  // group is 1 or 2, while type 2 keeps it whole.
  void TargetType(int action, int type) { g->db.ActionTable.Target(action) = static_cast<int16_t>(type); }
  // Marks the ability with slot type 1 and places it in kMember's ability slot 1; the 887 and 210
  // cases use this to give the member an ability.
  void GiveMember(int ability) {
    g->db.AbilityTable.SlotType(ability) = 1;
    g->party.PartyRecord.Abilities(kMember, 1) = ability;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

using T = StatusRollsTest;

// One call to RollActionStatus. Setup runs after SetUp and Act, draws lists the ranges the pinned
// stream must yield in order, and expect is the returned value: 1 when the status lands, 0 when it
// misses or is resisted.
struct Case {
  std::string name;
  std::function<void(T&)> setup;
  int action, group, target;
  std::vector<DrawRange> draws;
  int expect;
};

// For each case it builds a fresh Game, runs SetUp, Act and the setup, pins the draws and then
// rolls. It checks both the result and that exactly draws.size() numbers were used, so a roll that
// draws too few or too many fails even with the right result.
void RunCases(T& t, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    t.g = std::make_unique<Game>();
    t.SetUp();
    t.Act(c.action, c.group);
    c.setup(t);
    // ASSERT ends the whole test if the draws cannot be pinned, since the rest of the case would
    // run on an unknown stream.
    ASSERT_TRUE(PinDraws(t.g->rnd, c.draws)) << c.name;
    // A copy of the stream before the roll, so DrawsBetween counts only the draws the roll itself
    // made.
    const Random before = t.g->rnd;
    EXPECT_EQ(RollActionStatus(*t.g, c.target), c.expect) << c.name;
    EXPECT_EQ(DrawsBetween(before, t.g->rnd), static_cast<int>(c.draws.size())) << c.name;
  }
}

// Chance against resistance: 112 with chance 80 against resistance 0 lands on a draw of 79 and is
// resisted at 81; the enemy with resistance 30 keeps 80 - 30 = 50, so 55 is resisted.
TEST_F(StatusRollsTest, RollsAndTheSpreadDivisor) {
  auto none = [](T&) {};
  auto single_type = [](T& t) { t.TargetType(112, 1); };
  // Weightless armour: the member resists statuses by 25, so a chance of
  // 100 is resisted by draws above 75.
  auto resist25 = [](T& t) { t.g->db.ItemTable.Weight(600) = 0; };
  // The plain rolls 875 and 252 stay whole even on type 1. 1338 always makes both draws and lands
  // only when neither is resisted. 1548 stops after a first roll that lands, and otherwise tries a
  // second at 35, 80 - 25 = 55, so 54 lands and 81 fails. No recipe or an id past the table lands
  // with no draw.
  RunCases(*this,
           {
               {"112 (35, 80): a draw of 79 lands", none, 112, 0, kMember, {Draw(79)}, 1},
               {"112: a draw of 81 is resisted", none, 112, 0, kMember, {Draw(81)}, 0},
               {"a resistance of 30 leaves 50: a draw of 55 is resisted",
                [](T& t) { t.g->db.EnemyTable.Resistance(kEnemyId, 4) = 30; },
                112,
                0,
                kEnemy,
                {Draw(55)},
                0},
               {"spread over a side, 80 \\ 2 = 40: a draw of 41 is resisted",
                single_type,
                112,
                1,
                kMember,
                {Draw(41)},
                0},
               {"spread over everybody: a draw of 39 lands", single_type, 112, 2, kMember, {Draw(39)}, 1},
               {"after two repeat hits the chance is whole again",
                [](T& t) { t.TargetType(112, 1), t.g->battle.RepeatHits[kMember] = 2; },
                112,
                1,
                kMember,
                {Draw(41)},
                1},
               {"one repeat hit still halves",
                [](T& t) { t.TargetType(112, 1), t.g->battle.RepeatHits[kMember] = 1; },
                112,
                1,
                kMember,
                {Draw(41)},
                0},
               {"a side-wide target type is never halved",
                [](T& t) { t.TargetType(112, 2); },
                112,
                1,
                kMember,
                {Draw(41)},
                1},
               {"85 \\ 2 is 42: a draw of 42.5 is resisted",
                [](T& t) { t.TargetType(1339, 7); },
                1339,
                1,
                kMember,
                {Loose(42.5), Loose(10)},
                0},
               {"plain roll 875 (2, 30) is never halved",
                [](T& t) { t.TargetType(875, 1); },
                875,
                1,
                kMember,
                {Draw(29)},
                1},
               {"plain roll 252 (34, 40): 41 is resisted",
                [](T& t) { t.TargetType(252, 1); },
                252,
                1,
                kMember,
                {Draw(41)},
                0},
               // Two rolls.
               {"1338: both rolls are made; the second resisted",
                resist25,
                1338,
                0,
                kMember,
                {Loose(50), Loose(99.8)},
                0},
               {"1338: the first resisted, the second still drawn",
                resist25,
                1338,
                0,
                kMember,
                {Loose(99.8), Loose(1)},
                0},
               {"1338: neither resisted", resist25, 1338, 0, kMember, {Loose(50), Loose(50)}, 1},
               {"1548: the first not resisted lands with one draw", resist25, 1548, 0, kMember, {Draw(50)}, 1},
               {"1548: the first resisted, the second (35, 80 - 25) lands",
                resist25,
                1548,
                0,
                kMember,
                {Loose(99.8), Loose(54)},
                1},
               {"1548: both resisted", resist25, 1548, 0, kMember, {Loose(99.8), Loose(81)}, 0},
               // No recipe.
               {"an action without a recipe lands", none, 120, 0, kMember, {}, 1},
               {"an id outside the table lands", none, 4000, 0, kMember, {}, 1},
           });
}

// Recipes decided by state alone draw nothing: on a level-6 member 278 and 279 land while 277, 280
// and 287 miss, and 277 lands at level 10 or with ability 887.
TEST_F(StatusRollsTest, ConditionRecipes) {
  auto none = [](T&) {};
  // Builds a setup that sets kMember's level, so one case line can name the level it tests.
  auto level = [](int l) { return [l](T& t) { t.g->party.PartyRecord.Level(kMember) = l; }; };
  // 1874 compares current HP with the enemy row's MaxHp: 100 of 100 misses and 99 lands. The
  // revival 108 treats HP 0 as fallen, and the revive block turns it away even then; 1381 rolls
  // only while its target has HP.
  RunCases(*this,
           {
               // Level recipes on a level-6 member.
               {"278 on level 6", level(6), 278, 0, kMember, {}, 1},
               {"279 on level 6", level(6), 279, 0, kMember, {}, 1},
               {"277 on level 6", level(6), 277, 0, kMember, {}, 0},
               {"280 on level 6", level(6), 280, 0, kMember, {}, 0},
               {"287 on level 6", level(6), 287, 0, kMember, {}, 0},
               {"277 on level 6 with ability 887",
                [](T& t) { t.g->party.PartyRecord.Level(kMember) = 6, t.GiveMember(887); },
                277,
                0,
                kMember,
                {},
                1},
               {"277 on level 10", level(10), 277, 0, kMember, {}, 1},
               {"277 on an enemy immune to 51",
                [](T& t) {
                  // Level 10 lets 277 land on a member, and this case pairs that level with column
                  // 16 of the enemy's resistance row set to 100, which gives a miss.
                  t.g->db.EnemyTable.Level(kEnemyId) = 10, t.g->db.EnemyTable.Resistance(kEnemyId, 16) = 100;
                },
                277,
                0,
                kEnemy,
                {},
                0},
               {"1365 against the recorded level",
                [](T& t) { t.g->party.PartyRecord.Level(kMember) = 6, t.vars().RecordedLevel() = 6; },
                1365,
                0,
                kMember,
                {},
                1},
               {"1365 against another level",
                [](T& t) { t.g->party.PartyRecord.Level(kMember) = 6, t.vars().RecordedLevel() = 7; },
                1365,
                0,
                kMember,
                {},
                0},
               // HP and state.
               {"1874 misses at full HP",
                [](T& t) { t.g->db.EnemyTable.MaxHp(kEnemyId) = 100, t.fr().Hp(kEnemy) = 100; },
                1874,
                0,
                kEnemy,
                {},
                0},
               {"1874 hits one point down",
                [](T& t) { t.g->db.EnemyTable.MaxHp(kEnemyId) = 100, t.fr().Hp(kEnemy) = 99; },
                1874,
                0,
                kEnemy,
                {},
                1},
               {"a revival misses the living", none, 108, 0, kMember, {}, 0},
               {"a revival lands on the fallen", [](T& t) { t.fr().Hp(kMember) = 0; }, 108, 0, kMember, {}, 1},
               {"a revival misses a fallen fighter under the revive block",
                [](T& t) { t.fr().Hp(kMember) = 0, t.g->battle.FighterFlags.ReviveBlock(kMember) = 1; },
                108,
                0,
                kMember,
                {},
                0},
               {"1381 rolls on an active target", none, 1381, 0, kMember, {Draw(81)}, 0},
               {"1381 lands on a fallen target without a roll",
                [](T& t) { t.fr().Hp(kMember) = 0; },
                1381,
                0,
                kMember,
                {},
                1},
               {"106 lands on the shrunk without a roll",
                [](T& t) { t.status(kMember, StatusShrunk) = 5; },
                106,
                0,
                kMember,
                {},
                1},
               {"106 rolls (39, 70) otherwise", none, 106, 0, kMember, {Draw(71)}, 0},
               {"267 misses the shrunk without a roll",
                [](T& t) { t.status(kMember, StatusShrunk) = 5; },
                267,
                0,
                kMember,
                {},
                0},
               {"269 misses the marked even when the roll lands",
                [](T& t) { t.status(kMember, StatusActionCountdown) = 5; },
                269,
                0,
                kMember,
                {Draw(10)},
                0},
               {"1424 lands on its actor",
                [](T& t) { t.g->battle.CurrentAction.Actor() = kMember; },
                1424,
                0,
                kMember,
                {},
                1},
               {"1424 misses an unmarked other", none, 1424, 0, kMember, {}, 0},
               {"111 misses two images or more",
                [](T& t) { t.status(kMember, StatusImage) = 20002; },
                111,
                0,
                kMember,
                {},
                0},
               {"1588 lands with ability 210", [](T& t) { t.GiveMember(210); }, 1588, 0, kMember, {}, 1},
               {"288 misses its actor",
                [](T& t) { t.g->battle.CurrentAction.Actor() = kMember; },
                288,
                0,
                kMember,
                {},
                0},
               // Formations and the actor's side.
               {"748: a draw of 79 misses", none, 748, 0, kMember, {Loose(79), Loose(10)}, 0},
               {"748: a draw of 81 lands", none, 748, 0, kMember, {Loose(81), Loose(10)}, 1},
               {"748 misses in a boss formation",
                [](T& t) { t.g->battle.FormationId = 9, t.g->db.FormationTable.Boss(9) = 1; },
                748,
                0,
                kMember,
                {Loose(81), Loose(10)},
                0},
               {"573 misses in a boss formation, the roll made",
                [](T& t) { t.g->battle.FormationId = 9, t.g->db.FormationTable.Boss(9) = 1; },
                573,
                0,
                kMember,
                {Draw(10)},
                0},
               {"264 from an enemy: a draw of 51 misses", none, 264, 0, kMember, {Draw(51)}, 0},
               {"264 from an enemy: a draw of 50 lands", none, 264, 0, kMember, {Draw(50)}, 1},
               {"264 from a member draws nothing",
                [](T& t) { t.g->battle.CurrentAction.Actor() = 1; },
                264,
                0,
                kMember,
                {},
                1},
               {"711 misses an enemy target",
                [](T& t) { t.g->battle.CurrentAction.Actor() = 1; },
                711,
                0,
                kEnemy,
                {},
                0},
           });
}

// A spread 285 reaches only fighters matching SpreadOrigin: members by job, enemies by their
// DataId row. A target that fails to match, or an origin out of range, misses without drawing.
TEST_F(StatusRollsTest, SpreadOriginMatchesJobOrEnemyRow) {
  auto origin = [](int slot) {
    return [slot](T& t) {
      PartyRecordTable& pr = t.g->party.PartyRecord;
      // Members 0, 1 and 2 share job 5 and member 3 has job 6, so origin 1 matches kMember but not
      // slot 3.
      pr.Job(0) = 5, pr.Job(1) = 5, pr.Job(kMember) = 5, pr.Job(3) = 6;
      // Slot 8 gets the same row as kEnemy, so origin 8 matches slot 7, while slot 9 keeps the
      // Game's default row and misses.
      t.fr().DataId(8) = kEnemyId;
      t.vars().SpreadOrigin() = slot;
    };
  };
  // Origin 40 is past the 12 fighter slots and matches nobody; the enemy origin 8 never matches a
  // member, even with jobs set.
  RunCases(*this, {
                      {"a member of the origin's job rolls", origin(1), 285, 1, kMember, {Draw(10)}, 1},
                      {"a member of the origin's job resists", origin(1), 285, 1, kMember, {Draw(91)}, 0},
                      {"a member of another job misses without a roll", origin(1), 285, 1, 3, {}, 0},
                      {"an enemy of the origin's row rolls", origin(8), 285, 1, kEnemy, {Draw(10)}, 1},
                      {"another enemy row misses", origin(8), 285, 1, 9, {}, 0},
                      {"an origin outside the fighters matches nobody", origin(40), 285, 1, kMember, {}, 0},
                      {"an enemy origin matches no member", origin(8), 285, 1, kMember, {}, 0},
                  });
}

// Float on the target blocks 869 outright and 1358 only after its draw. A drawn action, or a
// marked outcome with no repeat hit, lands whatever the roll.
TEST_F(StatusRollsTest, ExclusionsAndOverrides) {
  // Sets kMember's float status to 9, the flying state these cases test.
  auto flying = [](T& t) { t.status(kMember, StatusFloat) = 9; };
  RunCases(*this, {
                      {"869 misses a flying target", flying, 869, 0, kMember, {}, 0},
                      {"869 lands on others", [](T&) {}, 869, 0, kMember, {}, 1},
                      {"1358 rolls, then misses a flying target", flying, 1358, 0, kMember, {Draw(10)}, 0},
                      {"a drawn action lands on a flying target",
                       [](T& t) { t.status(kMember, StatusFloat) = 9, t.vars().DrawnAction() = 1; },
                       869,
                       0,
                       kMember,
                       {},
                       1},
                      {"a drawn action lands on a resisting target",
                       [](T& t) { t.vars().DrawnAction() = 1; },
                       112,
                       0,
                       kMember,
                       {Draw(99)},
                       1},
                      {"a marked hit with no repeat lands",
                       [](T& t) { t.g->battle.HitState.Outcome(kMember) = OutcomeMarked; },
                       112,
                       0,
                       kMember,
                       {Draw(99)},
                       1},
                      {"a marked hit after a repeat rolls",
                       [](T& t) {
                         // With one repeat hit recorded, the marked outcome no longer forces a
                         // landing: the draw of 99 is resisted and the roll returns 0.
                         t.g->battle.HitState.Outcome(kMember) = OutcomeMarked,
                         t.g->battle.RepeatHits[kMember] = 1;
                       },
                       112,
                       0,
                       kMember,
                       {Draw(99)},
                       0},
                  });
}

}  // namespace
}  // namespace qrzt
