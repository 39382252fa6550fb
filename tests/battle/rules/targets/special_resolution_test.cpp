// Special resolution of started actions: random enemies, spread targets,
// fallen and marked members, roulettes, the scripted rotations, the boss
// phases and the abilities that bend a single target.
#include "battle/rules/targets/special_resolution.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::DrawsBetween;
using testing_support::PinDraws;
using testing_support::Roll;

constexpr int kActor = 5;  // an enemy, row kActorId
// The enemy table row linked to kActor in SetUp; GiveActor writes innate abilities into this row.
constexpr int kActorId = 40;

// Holds one Game that RunCases replaces per case; RotationStepsWrap instead keeps it across
// several resolutions.
class SpecialResolutionTest : public ::testing::Test {
 public:
  // All 12 fighter slots start at 50 HP, so every member and enemy is living unless a case fells
  // it.
  void SetUp() override {
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = 100;
      fr().Hp(f) = 50;
    }
    fr().DataId(kActor) = kActorId;
  }
  // The queue head as the engine leaves it before the resolution.
  void Start(int action, int group, int target) {
    // Fills the queue head and the current action with the same actor and action, and records the
    // action in ResolvingAction. RunCases later checks that ResolvingAction still holds the queued
    // id even when the resolution rewrites the action.
    ActionQueueTable& q = g->battle.ActionQueue;
    q.Actor(0) = kActor;
    q.ActionId(0) = static_cast<int16_t>(action);
    q.TargetGroup(0) = static_cast<int16_t>(group);
    q.Target(0) = static_cast<int16_t>(target);
    g->battle.CurrentAction.Actor() = kActor;
    g->battle.CurrentAction.ActionId() = static_cast<int16_t>(action);
    g->battle.ResolvingAction = static_cast<int16_t>(action);
  }
  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  BattleVarsTable& vars() { return g->battle.BattleVars; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  // Only HP 0 marks a fighter fallen here; flags such as Absent and Vanished are set separately by
  // the cases that need them.
  void Fell(int f) { fr().Hp(f) = 0; }
  void GiveActor(int ability) { g->db.EnemyTable.InnateAbilities(kActorId, 0) = ability; }
  // The resolved action is read from the current action, while group and target come from queue
  // slot 0, so the expectations check both places.
  int action() const { return g->battle.CurrentAction.ActionId(); }
  int group() const { return g->battle.ActionQueue.TargetGroup(0); }
  int target() const { return g->battle.ActionQueue.Target(0); }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

using T = SpecialResolutionTest;

// One resolution: the action, group and target as queued, the draws it must use in order, the
// expected rewrite and an optional extra check that is given the case name.
struct Case {
  std::string name;
  std::function<void(T&)> setup;
  int action, group, target;  // as queued
  std::vector<DrawRange> draws;
  int expect_action, expect_group, expect_target;
  std::function<void(T&, const std::string&)> check = nullptr;
};

// For each case it builds a fresh Game, runs SetUp, Start and the setup, pins the draws and calls
// ResolveSpecialAction. It checks the draw count, the rewritten action, group and target, and the
// unchanged ResolvingAction before the optional check.
void RunCases(T& t, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    t.g = std::make_unique<Game>();
    t.SetUp();
    t.Start(c.action, c.group, c.target);
    c.setup(t);
    ASSERT_TRUE(PinDraws(t.g->rnd, c.draws)) << c.name;
    const Random before = t.g->rnd;
    ResolveSpecialAction(*t.g);
    EXPECT_EQ(DrawsBetween(before, t.g->rnd), static_cast<int>(c.draws.size())) << c.name;
    EXPECT_EQ(t.action(), c.expect_action) << c.name;
    EXPECT_EQ(t.group(), c.expect_group) << c.name;
    EXPECT_EQ(t.target(), c.expect_target) << c.name;
    EXPECT_EQ(t.g->battle.ResolvingAction, c.action) << c.name;
    if (c.check) c.check(t, c.name);
  }
}

// Fells every enemy slot from 4 to 11 except slot; a slot of -1 matches none, so every enemy
// falls.
auto OnlyEnemy(int slot) {
  return [slot](T& t) {
    for (int f = 4; f < 12; ++f)
      if (f != slot) t.Fell(f);
  };
}

// 326 with one living enemy still draws once, over a range of 1, and targets slot 9; with none it
// draws nothing and becomes 14 on group 0, target 1. 163's draw of 2 out of 8 lands on slot 4 + 2
// = 6.
TEST_F(SpecialResolutionTest, TargetsAndRoulettes) {
  auto none = [](T&) {};
  RunCases(*this,
           {
               {"326 with only slot 9 targetable", OnlyEnemy(9), 326, 1, 1, {Roll(0, 1)}, 326, 0, 9},
               {"326 with no targetable enemy becomes 14", OnlyEnemy(-1), 326, 1, 1, {}, 14, 0, 1},
               {"163: the third of eight enemies", none, 163, 0, 0, {Roll(2, 8)}, 163, 0, 6},
               {"285 queued on slot 6 spreads over the enemies",
                none,
                285,
                0,
                6,
                {},
                285,
                1,
                1,
                [](T& t, const std::string& n) { EXPECT_EQ(t.vars().SpreadOrigin(), 6) << n; }},
               {"285 queued on slot 2 spreads over the party", none, 285, 0, 2, {}, 285, 1, 0},
               {"1777 with no fallen member becomes 1776", none, 1777, 0, 2, {}, 1776, 0, 2},
               {"1777 queued on slot 0 first draws a member", none, 1777, 0, 0, {Roll(3, 4)}, 1776, 0, 3},
               {"1777 with members 1 and 3 fallen: the first",
                [](T& t) { t.Fell(1), t.Fell(3); },
                1777,
                0,
                2,
                {Roll(0, 2)},
                1777,
                0,
                1},
               {"1777 with members 1 and 3 fallen: the second",
                [](T& t) { t.Fell(1), t.Fell(3); },
                1777,
                0,
                2,
                {Roll(1, 2)},
                1777,
                0,
                3},
               {"1225 does not count an absent fallen member",
                [](T& t) { t.Fell(1), t.Fell(3), t.g->battle.FighterFlags.Absent(1) = 1; },
                1225,
                1,
                2,
                {Roll(0, 1)},
                1225,
                0,
                3},
               {"1379 with every member undead comes to nothing",
                [](T& t) {
                  // With all four members undead, 1379 turns into 869 and keeps the queued target.
                  for (int f = 0; f < 4; ++f) t.status(f, StatusUndead) = 9;
                },
                1379,
                0,
                2,
                {},
                869,
                0,
                2},
               {"1379 with one living member stays",
                [](T& t) {
                  // Member 3 is left without the status, and that alone keeps 1379 as queued.
                  for (int f = 0; f < 3; ++f) t.status(f, StatusUndead) = 9;
                },
                1379,
                0,
                2,
                {},
                1379,
                0,
                2},
               {"1385 with no undead member targets its actor", none, 1385, 1, 0, {}, 1385, 0, kActor},
               {"1385 picks the undead member",
                [](T& t) { t.status(3, StatusUndead) = 9; },
                1385,
                1,
                0,
                {Roll(0, 1)},
                1385,
                0,
                3},
               {"1484 queued on 0 draws, then the deflecting member",
                [](T& t) { t.status(1, StatusDeflect) = 9; },
                1484,
                1,
                0,
                {Roll(2, 4), Roll(0, 1)},
                1484,
                0,
                1},
               {"1529 with no deflecting member keeps its target", none, 1529, 0, 2, {}, 1529, 0, 2},
               {"1486 with no vanished member comes to nothing on the party", none, 1486, 0, 7, {}, 869, 1, 0},
               {"1486 with a vanished member stays",
                [](T& t) { t.g->battle.FighterFlags.Vanished(2) = 1; },
                1486,
                0,
                7,
                {},
                1486,
                0,
                7},
               {"1448, r = 6: 257 on the party", none, 1448, 0, 7, {Roll(6, 16)}, 257, 1, 0},
               {"1448, r = 15: 257 on the queued target", none, 1448, 0, 7, {Roll(15, 16)}, 257, 0, 7},
               {"1448, r = 3: 104 on the party", none, 1448, 0, 7, {Roll(3, 16)}, 104, 1, 0},
               {"1571, r = 0: 265 on the actor", none, 1571, 1, 0, {Roll(0, 21)}, 265, 0, kActor},
               {"1571, r = 5: 284 on the queued target", none, 1571, 0, 2, {Roll(5, 21)}, 284, 0, 2},
               {"1571, r = 11: 257 on the party", none, 1571, 0, 2, {Roll(11, 21)}, 257, 1, 0},
               {"an ordinary action is left alone", none, 120, 0, 9, {}, 120, 0, 9},
           });
}

// 935 on the actor's row moves a single enemy target to slot 4 but leaves group 1 alone; 938
// redirects only single member targets.
TEST_F(SpecialResolutionTest, BendingAbilities) {
  RunCases(
      *this,
      {
          {"935 draws a single enemy target to slot 4", [](T& t) { t.GiveActor(935); }, 120, 0, 9, {}, 120, 0, 4},
          {"935 leaves a side", [](T& t) { t.GiveActor(935); }, 120, 1, 1, {}, 120, 1, 1},
          {"938 turns to the weakest active member",
           [](T& t) {
             t.GiveActor(938);
             // Member 1 at 0 HP is out, and members 2 and 3 tie at 20; the expected slot 2 shows
             // the lower index wins the tie.
             t.fr().Hp(0) = 30, t.fr().Hp(1) = 0, t.fr().Hp(2) = 20, t.fr().Hp(3) = 20;
           },
           120,
           0,
           0,
           {},
           120,
           0,
           2},
          {"938 with no active member: slot 0",
           [](T& t) {
             t.GiveActor(938);
             // With every member fallen, 938 falls back to slot 0 whatever the queued target.
             for (int f = 0; f < 4; ++f) t.Fell(f);
           },
           120,
           0,
           3,
           {},
           120,
           0,
           0},
          {"938 leaves an enemy target", [](T& t) { t.GiveActor(938); }, 120, 0, 7, {}, 120, 0, 7},
          {"after a random enemy, 935 still bends",
           [](T& t) { t.GiveActor(935); },
           326,
           0,
           0,
           {Roll(5, 8)},
           326,
           0,
           4},
      });
}

// Rotations key on ScriptStep and, for 1886, the actor's HP: at step 7, 3001 against 3002 and at
// step 6, even against odd HP pick different actions and groups.
TEST_F(SpecialResolutionTest, Rotations) {
  // Builds a setup with the step and the actor's HP; HP defaults to the fixture's 50.
  auto at = [](int step, int hp = 50) {
    return [step, hp](T& t) {
      t.vars().ScriptStep() = step;
      t.fr().Hp(kActor) = hp;
    };
  };
  // Checks the actor's GaugePreset: step 2 of 1886 presets 6399, while step 4 leaves 0.
  auto gauge = [](int value) {
    return [value](T& t, const std::string& n) {
      EXPECT_EQ(t.g->battle.FighterFlags.GaugePreset(kActor), value) << n;
    };
  };
  RunCases(*this, {
                      {"1712 step 0: one of three on the party", at(0), 1712, 0, 2, {Roll(1, 3)}, 132, 1, 0},
                      {"1712 step 4: a coin on the queued target", at(4), 1712, 0, 2, {Roll(1, 2)}, 117, 0, 2},
                      {"1712 step 5, set by another rule", at(5), 1712, 0, 2, {Roll(0, 2)}, 1598, 0, 2},
                      {"1712 step 7 is outside the table", at(7), 1712, 0, 2, {}, 1712, 0, 2},
                      {"1886 step 7 with 3001 HP: 1851 on the party", at(7, 3001), 1886, 0, 2, {}, 1851, 1, 0},
                      {"1886 step 7 with 3002 HP: 1859", at(7, 3002), 1886, 0, 2, {}, 1859, 1, 0},
                      {"1886 step 2 plays again", at(2), 1886, 0, 2, {}, 1863, 0, 2, gauge(6399)},
                      {"1886 step 4 does not", at(4), 1886, 0, 2, {}, 1865, 0, 2, gauge(0)},
                      {"1886 step 6, even HP: 1879 on the party", at(6, 50), 1886, 0, 2, {}, 1879, 1, 0},
                      {"1886 step 6, odd HP: 1883 on the queued target", at(6, 51), 1886, 0, 2, {}, 1883, 0, 2},
                      {"1963 step 11, 295: slot 4", at(11), 1963, 1, 0, {Roll(1, 2)}, 295, 0, 4},
                      {"1963 step 11, 269: the queued target", at(11), 1963, 1, 0, {Roll(0, 2)}, 269, 1, 0},
                      {"1962 step 9 repeats step 2", at(9), 1962, 0, 2, {}, 1961, 1, 0},
                      {"1885 in phases -15..-3 idles",
                       [](T& t) { t.vars().SecondStep() = -3; },
                       1885,
                       0,
                       2,
                       {Roll(0, 2)},
                       21,
                       0,
                       2},
                      {"1885 at phase -16 plays its row",
                       [](T& t) { t.vars().SecondStep() = -16; },
                       1885,
                       0,
                       2,
                       {Roll(0, 2)},
                       135,
                       0,
                       2},
                  });
}

TEST_F(SpecialResolutionTest, RotationStepsWrap) {
  // 1712 run six times from step 0 visits steps 0, 1, 2, 3, 4 and 0.
  const int expected_steps[] = {1, 2, 3, 4, 0, 1};
  // Start runs before each resolution because the one before rewrote the current action; the step
  // is the only state carried from run to run.
  for (int run = 0; run < 6; ++run) {
    Start(1712, 0, 2);
    ResolveSpecialAction(*g);
    EXPECT_EQ(vars().ScriptStep(), expected_steps[run]) << run;
  }
  // Step 9 of 1886 yields 1887 and resets the step to 0; step 13 of 1963 below does the same with
  // 1793.
  vars().ScriptStep() = 9;
  Start(1886, 0, 2);
  ResolveSpecialAction(*g);
  EXPECT_EQ(action(), 1887);
  EXPECT_EQ(vars().ScriptStep(), 0);
  vars().ScriptStep() = 13;
  Start(1963, 0, 2);
  ResolveSpecialAction(*g);
  EXPECT_EQ(action(), 1793);
  EXPECT_EQ(vars().ScriptStep(), 0);
}

// Boss phases key on slot 4's row and SecondStep, and each use lowers the phase by one. For rows
// 785 and 794, CalledMonsterTimer becomes 3000 plus the new phase, for example 3005 at phase 5.
TEST_F(SpecialResolutionTest, BossPhases) {
  // Puts the boss row into fighter slot 4 and sets the phase counter before resolution.
  auto boss = [](int id, int phase) {
    return [id, phase](T& t) {
      t.fr().DataId(4) = id;
      t.vars().SecondStep() = phase;
    };
  };
  // Checks the phase, the timer and slot 11's speed bonus; the speed defaults to 0 for cases that
  // leave it alone.
  auto after = [](int phase, int timer, int speed = 0) {
    return [phase, timer, speed](T& t, const std::string& n) {
      EXPECT_EQ(t.vars().SecondStep(), phase) << n;
      EXPECT_EQ(t.vars().CalledMonsterTimer(), timer) << n;
      EXPECT_EQ(t.fr().SpeedBonus(11), speed) << n;
    };
  };
  // 785 restarts at 5 from 0 and 794 at 13 from 1, while row 700 idles at phase 0 with 21. 795
  // counts down past 0, setting slot 11's speed to 8999 at -2 and -8999 at -18.
  RunCases(
      *this,
      {
          // 785 gives 5 phases; from 0 the counter restarts at 5.
          {"785 at 0 restarts at phase 5: 295 on slot 4",
           boss(785, 0),
           1880,
           1,
           0,
           {Roll(2, 3)},
           295,
           0,
           4,
           after(5, 3005)},
          {"785 at 0 restarts at phase 5: 286 on the queued target",
           boss(785, 0),
           1880,
           1,
           0,
           {Roll(0, 3)},
           286,
           1,
           0,
           after(5, 3005)},
          {"the next use finds phase 4", boss(785, 5), 1880, 0, 2, {Roll(1, 2)}, 1370, 0, 2, after(4, 3004)},
          {"phase 2, r = 5: 347 on the party", boss(785, 3), 1880, 0, 2, {Roll(5, 10)}, 347, 1, 0, after(2, 3002)},
          {"phase 2, r = 6: 308 on the queued target",
           boss(785, 3),
           1880,
           0,
           2,
           {Roll(6, 10)},
           308,
           0,
           2,
           after(2, 3002)},
          {"phase 9, the second: 1209 on the party",
           boss(794, 10),
           1880,
           0,
           2,
           {Roll(1, 2)},
           1209,
           1,
           0,
           after(9, 3009)},
          {"phase 9, the first: 374 on the queued target",
           boss(794, 10),
           1880,
           0,
           2,
           {Roll(0, 2)},
           374,
           0,
           2,
           after(9, 3009)},
          {"794 restarts at phase 13", boss(794, 1), 1880, 0, 2, {Roll(3, 4)}, 1841, 1, 0, after(13, 3013)},
          {"another boss idles at phase 0", boss(700, 0), 1880, 0, 2, {}, 21, 0, 2, after(0, 0)},
          // The final boss counts below 0.
          {"795 at -1: -2 raises slot 11's speed", boss(795, -1), 1880, 0, 2, {}, 21, 0, 2, after(-2, 0, 8999)},
          {"795 at -6: -7 is 1889 on the party", boss(795, -6), 1880, 0, 2, {}, 1889, 1, 0, after(-7, 0)},
          {"795 at -17: -18 is 1900 and lowers the speed",
           boss(795, -17),
           1880,
           0,
           2,
           {},
           1900,
           1,
           0,
           after(-18, 0, -8999)},
          {"795 at -18: -19 is 1901", boss(795, -18), 1880, 0, 2, {}, 1901, 0, 2, after(-19, 0)},
      });
}

}  // namespace
}  // namespace qrzt
