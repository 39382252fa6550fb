#include "battle/engine/action_phases.h"

#include <gtest/gtest.h>

#include "battle/engine/engine_fixture.h"
#include "battle/rules/pinned_draws.h"

namespace qrzt {
namespace {

using testing_support::EngineFixture;

constexpr int16_t kBlow = 100;    // a physical enemy action
constexpr int16_t kSpell = 101;   // a spell (class 3)
constexpr int kNothingDrawn = 9;  // an animation type that draws nothing

TEST(ActionPhases, OneEnemyAttackFromStartToReturn) {
  EngineFixture fx;
  fx.actions().Class(kBlow) = 2;
  fx.actions().Animation(kBlow) = kNothingDrawn;
  fx.fr().Gauge(4) = 6400;
  fx.Begin(4, kBlow, {0}, 2);
  // Frame by frame: the enemy stands four frames (phase 1) and strikes on
  // the fourth; the target's animation runs frames 5..12 (8 frames); its
  // result shows on frames 12..30 (result frames 1..19) and the amount is
  // taken on result frame 18 (frame 29); frame 30 ends the execution, and
  // the enemy's return and the idle close take frame 31.
  struct Step {
    int frame;
    int16_t phase;
    int32_t anim;
    int32_t number;
  };
  const Step steps[] = {
      {1, PhaseStart, 1, 0},    {3, PhaseStart, 1, 0},    {4, PhaseExecute, 1, 0},   {5, PhaseExecute, 2, 0},
      {11, PhaseExecute, 8, 0}, {12, PhaseExecute, 0, 2}, {28, PhaseExecute, 0, 18}, {29, PhaseExecute, 0, 19},
      {30, PhaseReturn, 0, 0},  {31, PhaseIdle, 0, 0},
  };
  int frame = 0;
  for (const Step& s : steps) {
    while (frame < s.frame) {
      fx.SceneFrame();
      ++frame;
      if (frame == 5) {
        // The rules' amount and outcome of the hit, fixed for the case.
        fx.hs().Amount(0) = 120;
        fx.hs().Outcome(0) = OutcomeHit;
      }
      if (frame == 28) {
        EXPECT_EQ(fx.fr().Hp(0), 500);
      }
    }
    SCOPED_TRACE(frame);
    EXPECT_EQ(fx.b().ActionPhase, s.phase);
    EXPECT_EQ(fx.hs().AnimCounter(0), s.anim);
    EXPECT_EQ(fx.hs().NumberFrame(0), s.number);
  }
  EXPECT_EQ(fx.fr().Hp(0), 380);
  EXPECT_EQ(fx.b().CurrentAction.ActionId(), 0);
  EXPECT_EQ(fx.b().CurrentAction.Actor(), 0);
  EXPECT_EQ(fx.fr().Gauge(4), 0);  // the actor's full gauge is spent
}

TEST(ActionPhases, MemberStepsOutAndBack) {
  EngineFixture fx;
  fx.actions().Class(1) = 2;
  fx.Begin(0, 1, {5});
  for (int frame = 1; frame <= 9; ++frame) {
    fx.SceneFrame();
    EXPECT_EQ(fx.fr().X(0), 225 - 3 * frame) << frame;
    EXPECT_EQ(fx.b().ActionPhase, frame < 9 ? PhaseStart : PhaseExecute) << frame;
  }
  EXPECT_EQ(fx.vars().SteppedOut(), 1);
  // Two empty hands strike twice: the second blow follows as action 2.
  EXPECT_EQ(fx.b().ActionQueue.ActionId(0), 2);
  EXPECT_EQ(fx.b().ActionQueue.Kind(0), 6);

  // The return, as the end of the action leaves it, once the follow-up's
  // reaction phase is over.
  fx.vars().ReactionPhase() = 0;
  fx.b().ActionPhase = PhaseReturn;
  fx.b().PhaseTimer = 0;
  fx.b().ForcedTurn = 20000;  // member 0 has two forced actions
  for (int frame = 1; frame <= 9; ++frame) {
    fx.SceneFrame();
    EXPECT_EQ(fx.fr().X(0), 198 + 3 * frame) << frame;
  }
  EXPECT_EQ(fx.b().ActionPhase, PhaseIdle);
  EXPECT_EQ(fx.vars().SteppedOut(), 0);
  EXPECT_EQ(fx.b().ForcedTurn, 10000);
  EXPECT_EQ(fx.b().CurrentAction.ActionId(), 0);
}

TEST(ActionPhases, ForcedTurnCountsDownOnReturn) {
  struct Case {
    int16_t forced, after;
  };
  // 20003 after member 3's return is 10003; 10003 gives 3, below 100: 0;
  // another fighter's forced turn is left alone.
  const Case cases[] = {{20003, 10003}, {10003, 0}, {10002, 10002}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forced);
    EngineFixture fx;
    fx.actions().Class(kSpell) = 3;
    fx.Begin(3, kSpell, {4});
    fx.b().ActionPhase = PhaseReturn;
    fx.b().ForcedTurn = c.forced;
    fx.SceneFrame();
    // A spell caster never stepped out: it returns in its first frame.
    EXPECT_EQ(fx.b().ActionPhase, PhaseIdle);
    fx.b().ActionPhase = PhaseReturn;
    fx.b().PhaseTimer = 0;
    fx.b().CurrentAction.Actor() = 3;
    fx.b().CurrentAction.ActionId() = 1;
    fx.actions().Class(1) = 2;
    for (int i = 0; i < 9; ++i) fx.SceneFrame();
    EXPECT_EQ(fx.b().ForcedTurn, c.after);
  }
}

TEST(ActionPhases, SpellCasterHandsOverInItsFirstFrame) {
  EngineFixture fx;
  fx.actions().Class(kSpell) = 3;
  fx.Begin(1, kSpell, {6});
  fx.SceneFrame();
  EXPECT_EQ(fx.b().ActionPhase, PhaseExecute);
  EXPECT_EQ(fx.b().PhaseTimer, 9);
  EXPECT_EQ(fx.fr().X(1), 229);
  EXPECT_EQ(fx.vars().SteppedOut(), 0);
}

struct WeaponCase {
  const char* name;
  int16_t blade;  // status 24
  bool ability_275;
  int32_t granted;  // the right-hand weapon's ability
  double roll;      // r of the effect, 0..99
  int16_t queued;   // 0 none
};

TEST(ActionPhases, WeaponEffectsWithBladeCodes) {
  const WeaponCase cases[] = {
      {"code 5 makes it 708 and always fires", 20005, false, 0, 99, 754},
      {"702 fires below 25", 0, false, 702, 24, 315},
      {"702 misses at 25", 0, false, 702, 25, 0},
      {"code 7 gives no bonus: 702 misses at 30", 20007, false, 702, 30, 0},
      {"code 7 with 275: bonus 125, 702 fires at 99", 20007, true, 702, 99, 315},
  };
  for (const WeaponCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineFixture fx;
    constexpr int kSword = 150;
    ItemData& items = fx.g->db.ItemTable;
    items.Kind(kSword) = 2;
    items.GrantedAbility(kSword) = c.granted;
    fx.g->party.PartyRecord.RightHand(0) = kSword;
    fx.g->party.PartyRecord.LeftHand(0) = 0;
    if (c.ability_275) {
      fx.g->db.AbilityTable.SlotType(275) = 1;
      fx.g->party.PartyRecord.Abilities(0, 1) = 275;
    }
    fx.g->statuses.FighterStatus(0, StatusBlade) = c.blade;
    fx.actions().Class(1) = 2;
    fx.Begin(0, 1, {5});
    ASSERT_TRUE(testing_support::PinDraws(fx.g->rnd, {testing_support::Roll(static_cast<int>(c.roll), 100)}));
    for (int i = 0; i < 9; ++i) fx.SceneFrame();
    const ActionQueueTable& q = fx.b().ActionQueue;
    if (c.queued == 0) {
      EXPECT_EQ(q.Actor(0), ActionQueueTable::Empty);
      continue;
    }
    EXPECT_EQ(q.Actor(0), 0);
    EXPECT_EQ(q.ActionId(0), c.queued);
    EXPECT_EQ(q.Kind(0), 3);
    EXPECT_EQ(q.Target(0), 5);
    EXPECT_EQ(fx.vars().ReactionTarget(), 1);
  }
}

TEST(ActionPhases, IdleCreditsEachFallOnce) {
  EngineFixture fx;
  fx.fr().Hp(5) = 0;
  fx.g->db.EnemyTable.Family(EngineFixture::kFoeId + 5, 0) = 3;
  fx.g->party.PartyRecord.Job(0) = 26;  // a hunter counts the family
  fx.Begin(0, 1, {5});
  fx.fr().Gauge(0) = 6400;
  fx.b().ActionPhase = PhaseIdle;
  fx.SceneFrame();
  EXPECT_EQ(fx.g->play.FamilyHuntCounts[3], 1);
  EXPECT_EQ(fx.b().FighterFlags.FallCredited(5), 1);
  EXPECT_EQ(fx.fr().Gauge(0), 0);
  // A later action of the hunter does not count the same fall again.
  fx.Begin(0, 1, {4});
  fx.b().ActionPhase = PhaseIdle;
  fx.SceneFrame();
  EXPECT_EQ(fx.g->play.FamilyHuntCounts[3], 1);
}

// The counts a fall adds to stop at the ends of their columns: the hunt
// count of a hunter at 2^31 - 1, of a member with ability 527 at -2^31, the
// recorded count of a member with ability 215 at 32767.
TEST(ActionPhases, TheCountsOfAFallStopAtTheirEnds) {
  const struct {
    int ability;
    int32_t hunted, hunted_after;
    int16_t recorded, recorded_after;
  } cases[] = {
      {246, 5, 6, 0, 0}, {246, INT32_MAX, INT32_MAX, 0, 0}, {527, 5, 4, 0, 0}, {527, INT32_MIN, INT32_MIN, 0, 0},
      {215, 0, 0, 7, 8}, {215, 0, 0, INT16_MAX, INT16_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ability) + " from " + std::to_string(c.hunted) + ", " +
                 std::to_string(c.recorded));
    EngineFixture fx;
    fx.fr().Hp(5) = 0;
    const int id = EngineFixture::kFoeId + 5;
    fx.g->db.EnemyTable.Family(id, 0) = 3;
    fx.g->db.AbilityTable.SlotType(c.ability) = 4;
    fx.g->db.ItemTable.GrantedAbility(880) = static_cast<int16_t>(c.ability);
    fx.g->party.PartyRecord.Accessory(0) = 880;
    fx.g->play.FamilyHuntCounts[3] = c.hunted;
    fx.g->play.MonsterRecords(id, 0) = c.recorded;
    fx.Begin(0, 1, {5});
    fx.b().ActionPhase = PhaseIdle;
    fx.SceneFrame();
    EXPECT_EQ(fx.g->play.FamilyHuntCounts[3], c.hunted_after);
    EXPECT_EQ(fx.g->play.MonsterRecords(id, 0), c.recorded_after);
  }
}

TEST(ActionPhases, IdleDropsCommandsOfFightersThatCannotAct) {
  EngineFixture fx;
  ActionQueueTable& q = fx.b().ActionQueue;
  const int16_t entries[][2] = {{2, 0}, {2, 0}, {2, 1}, {3, 0}};  // actor, kind
  for (int i = 0; i < 4; ++i) {
    q.Actor(i) = entries[i][0];
    q.ActionId(i) = 1;
    q.Kind(i) = entries[i][1];
  }
  fx.fr().Hp(2) = 0;
  // Member 2's first command goes; the one that moves into its place is
  // looked at only in the next frame; its counter (kind 1) stays.
  fx.SceneFrame();
  EXPECT_EQ(q.Actor(0), 2);
  EXPECT_EQ(q.Kind(0), 0);
  EXPECT_EQ(q.Actor(3), ActionQueueTable::Empty);
  fx.SceneFrame();
  EXPECT_EQ(q.Actor(0), 2);
  EXPECT_EQ(q.Kind(0), 1);
  EXPECT_EQ(q.Actor(1), 3);
  EXPECT_EQ(q.Actor(2), ActionQueueTable::Empty);
}

}  // namespace
}  // namespace qrzt
