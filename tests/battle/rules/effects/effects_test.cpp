// The frame of the side effects: durations scaled by the battle speed, the
// redirected-action exit, enemy-skill learning, the coded statuses, the
// recipe halves, and the closing steps (cancel, mark, held statuses,
// petrified enemies, recoil, messages).
#include <string>

#include "battle/rules/effects/effect_call.h"
#include "battle/rules/queue/action_queue.h"
#include "effects_fixture.h"

namespace qrzt::testing_support {
namespace {

// Each case starts from a fresh game at its own speed. Speed 4 leaves a duration as written, and
// each step away from 4 changes the factor by 0.125: speed 1 gives 1.375 x 2000 = 2750, and speed
// 7 gives 0.625 x 2000 = 1250. A half result goes to the even value (0.875 x 300 = 262.5 becomes
// 262); any other fraction rounds to the nearest (218.75 becomes 219).
TEST_F(EffectsTest, DurationsAreScaledByTheBattleSpeedOnceWhenWritten) {
  struct Case {
    std::string name;
    int speed, action;
    // Whether the action makes a resistance roll, which must be pinned to land so that the
    // duration gets written at all.
    bool roll;
    int status, value;
  } cases[] = {
      {"D2000 at speed 4", 4, 198, false, StatusImmunity, 2000},
      {"D2000 at speed 1: 1.375 x 2000", 1, 198, false, StatusImmunity, 2750},
      {"D2000 at speed 7: 0.625 x 2000", 7, 198, false, StatusImmunity, 1250},
      {"speed 5: 0.875 x 300 = 262.5 goes to the even 262", 5, 746, true, StatusParalysis, 262},
      {"speed 5: 0.875 x 250 = 218.75", 5, 157, true, StatusParalysis, 219},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh rebuilds the game and reruns SetUp, which puts the speed back to 4, so Speed has to
    // follow it.
    Fresh();
    Speed(c.speed);
    // Actions without a roll pin nothing, because their durations here draw nothing.
    if (c.roll) Pin({Lands()});
    Act(kMember, c.action, kEnemy);
    EXPECT_EQ(St(kEnemy, c.status), c.value);
  }
}

// The setup alone would teach the member action 260 (see the next test), and action 1249 elsewhere
// stops its target at 20000. With DrawnAction at 1, neither happens.
TEST_F(EffectsTest, ARedirectedActionChangesNothing) {
  g->db.ActionTable.Category(260) = 5;
  g->party.PartyRecord.Job(kMember) = 22;
  g->battle.BattleVars.DrawnAction() = 1;
  Act(kEnemy, 260, kMember);
  Act(kEnemy, 1249, kMember);
  // The skill of action 260 is recorded at index 9.
  EXPECT_EQ(g->battle.EnemySkillsThisBattle[9], 0);
  EXPECT_EQ(St(kMember, StatusStop), 0);
}

// A member learns an enemy skill when it is hit and is of job 22, or when it stands by with
// ability 244 and job 22 and still has HP. Nothing is learned when an enemy is hit or when the
// party already knows the skill.
TEST_F(EffectsTest, EnemySkillsAreLearnedByTheMemberHitOrAnActiveBystander) {
  struct Case {
    std::string name;
    int target;
    // target_learns and bystander_learns give job 22, bystander_244 gives ability 244,
    // bystander_down sets the bystander's HP to 0, and known marks the skill as already learned.
    bool target_learns, bystander_244, bystander_learns, bystander_down, known;
    int learned;
  } cases[] = {
      {"a member of job 22 is hit", kMember, true, false, false, false, false, 1},
      {"an enemy is hit", kEnemy, true, false, false, false, false, 0},
      {"a bystander with 244 and job 22", kMember, false, true, true, false, false, 1},
      {"a bystander of job 22 without 244", kMember, false, false, true, false, false, 0},
      {"a fallen bystander", kMember, false, true, true, true, false, 0},
      {"a skill the party knows", kMember, true, false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Category 5 makes action 260 an enemy skill; every case needs it.
    g->db.ActionTable.Category(260) = 5;
    if (c.target_learns) g->party.PartyRecord.Job(kMember) = 22;
    if (c.bystander_244) GiveAbility(kOtherMember, 244);
    if (c.bystander_learns) g->party.PartyRecord.Job(kOtherMember) = 22;
    if (c.bystander_down) Hp(kOtherMember) = 0;
    // A 1 here means the party already knows the skill at index 9.
    if (c.known) g->party.LearnedEnemySkills[9] = 1;
    Act(kEnemy, 260, c.target);
    EXPECT_EQ(g->battle.EnemySkillsThisBattle[9], c.learned);
  }
}

// Actions 250 and 300 carry the same category 5 and are used by a member of job 22, yet they fall
// outside the range that holds 260, so no entry of the array changes.
TEST_F(EffectsTest, AnEnemySkillCategoryOutsideTheSkillRangeTeachesNothing) {
  g->db.ActionTable.Category(300) = 5;
  g->db.ActionTable.Category(250) = 5;
  g->party.PartyRecord.Job(kMember) = 22;
  Act(kEnemy, 300, kMember);
  Act(kEnemy, 250, kMember);
  for (int16_t v : g->battle.EnemySkillsThisBattle) EXPECT_EQ(v, 0);
}

TEST_F(EffectsTest, CodedStatusesOfIdRanges) {
  // The actor's HolyAttack flag is set before action 175 so the test can show that the action uses
  // it and clears it.
  g->battle.FighterFlags.HolyAttack(kMember) = 20000;
  Act(kMember, 175, kOtherMember);
  EXPECT_EQ(St(kOtherMember, StatusBlade), 20003);
  EXPECT_EQ(g->battle.FighterFlags.HolyAttack(kMember), 0);

  // 210 is also an image recipe: ward code 11, then image 0 becomes 20001.
  Act(kMember, 210, kOtherMember);
  // Action 210 writes two coded statuses in one act: the ward code and the image step.
  EXPECT_EQ(St(kOtherMember, StatusWard), 20011);
  EXPECT_EQ(St(kOtherMember, StatusImage), 20001);

  // Action 1303 targets an enemy but writes the helper status on the actor.
  Act(kMember, 1303, kEnemy);
  EXPECT_EQ(St(kMember, StatusHelper), 20003);
  // A following 1305 leaves the actor's helper at the 20003 that 1303 wrote.
  Act(kMember, 1305, kEnemy);
  EXPECT_EQ(St(kMember, StatusHelper), 20003);
}

// Queue slot 0 holds the target's pending command, action 50 of kind 0. Both actions empty the
// slot, and a member's four stored actions are zeroed. An enemy's gauge is set to 1400 + 0.5 x
// 2000 = 2400, while a member's is kept; only action 123 caps it, so 6000 becomes 3500.
TEST_F(EffectsTest, CancelRemovesThePendingCommand) {
  struct Case {
    std::string name;
    int target, action, gauge, gauge_after;
  } cases[] = {
      {"a member keeps its gauge", kMember, 1925, 6000, 6000},
      {"an enemy is pushed back to 1400 + Rnd x 2000", kEnemy, 1925, 5000, 2400},
      {"cancel and cap: a member's 6000 becomes 3500", kMember, 123, 6000, 3500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ActionQueueTable& q = g->battle.ActionQueue;
    q.Actor(0) = static_cast<int16_t>(c.target);
    q.ActionId(0) = 50;
    q.Kind(0) = 0;
    Gauge(c.target) = c.gauge;
    // Stored actions start at 7 so that zeroing them can be seen; enemies have no such row.
    if (c.target < 4)
      for (int col = 0; col < 4; ++col) g->battle.StoredActions(c.target, col) = 7;
    // The sleep duration draws first, then the push-back.
    if (c.action == 123)
      Pin({Roll(0, 200), Within(0.5, 0.0002)});
    else
      Pin({Near(0.5)});
    // The actor is the other enemy, so the target's own queue entry is the only one involved.
    Act(kOtherEnemy, c.action, c.target);
    EXPECT_EQ(q.Actor(0), ActionQueueTable::Empty);
    EXPECT_EQ(Gauge(c.target), c.gauge_after);
    if (c.target < 4) {
      for (int col = 0; col < 4; ++col) EXPECT_EQ(g->battle.StoredActions(c.target, col), 0);
    }
  }
}

TEST_F(EffectsTest, AMarkedHitShowsTheMarkedOutcome) {
  // Action 1511 changes three things: the marked outcome, entry 45 of the battle variables, and
  // the target's Absent flag at 20000.
  Act(kEnemy, 1511, kMember);
  EXPECT_EQ(g->battle.HitState.Outcome(kMember), OutcomeMarked);
  EXPECT_EQ(g->battle.BattleVars[45], 1);
  EXPECT_EQ(g->battle.FighterFlags.Absent(kMember), 20000);
}

TEST_F(EffectsTest, Ability508HoldsStatusesItHadOrHasAtALongValue) {
  GiveAbility(kEnemy, 508);
  St(kEnemy, StatusPoison) = 40;
  St(kEnemy, StatusSilence) = 20000;
  Act(kMember, 103, kEnemy);  // cures poison
  // The cure leaves poison at the long value 10000, neither removed nor at its earlier 40.
  // Silence, already held, stays, and blind, never held, is not added.
  EXPECT_EQ(St(kEnemy, StatusPoison), 10000);
  EXPECT_EQ(St(kEnemy, StatusSilence), 20000);
  EXPECT_EQ(St(kEnemy, StatusBlind), 0);
}

// Action 5 on a petrified enemy takes its HP to 0 and clears the petrify. On a petrified member it
// changes neither its 500 HP nor its petrify.
TEST_F(EffectsTest, APetrifiedEnemyIsFelledAtOnceAPetrifiedMemberIsNot) {
  St(kEnemy, StatusPetrify) = 20000;
  St(kMember, StatusPetrify) = 20000;
  Act(kMember, 5, kEnemy);
  Act(kEnemy, 5, kMember);
  EXPECT_EQ(Hp(kEnemy), 0);
  EXPECT_EQ(St(kEnemy, StatusPetrify), 0);
  EXPECT_EQ(Hp(kMember), 500);
  EXPECT_EQ(St(kMember, StatusPetrify), 20000);
}

TEST_F(EffectsTest, RecoilOnTheActor) {
  struct Case {
    std::string name;
    int action, ability, target_amount, actor_amount;
  } cases[] = {
      {"ability 522: 103 \\ 4 = 25", 5, 522, 103, 25},
      {"ability 522 on a heal adds nothing", 5, 522, -80, 0},
      {"action 397: (991 + 9) \\ 5 = 200", 397, 0, 50, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    if (c.ability) GiveAbility(kMember, c.ability);
    g->db.EnemyTable.MaxHp(kEnemyRow) = 991;
    Amount(kEnemy) = c.target_amount;
    Act(kMember, c.action, kEnemy);
    EXPECT_EQ(Amount(kMember), c.actor_amount);
    EXPECT_EQ(g->battle.HitState.NumberFrame(kMember), c.actor_amount != 0 ? 1 : 0);
  }
}

// With HP at -5 the act clears poison, held at 300, while shrink, held at 20000, stays.
TEST_F(EffectsTest, HpBelowZeroClearsTheNonLastingStatuses) {
  Hp(kEnemy) = -5;
  St(kEnemy, StatusPoison) = 300;
  St(kEnemy, StatusShrunk) = 20000;
  Act(kMember, 5, kEnemy);
  EXPECT_EQ(St(kEnemy, StatusPoison), 0);
  EXPECT_EQ(St(kEnemy, StatusShrunk), 20000);
}

// Action 1613 is recipe row 13. With both restores set, the regen roll gives 500 + Int(0.5 x 600)
// = 800, and the MP half goes into queue slot 0 as follow-up 1599, keeping the target group 1
// passed to Act.
TEST_F(EffectsTest, RecipeHalves) {
  // Row 13 (action 1613) restores HP and MP: its MP half follows as 1599.
  g->db.RecipeTable.HpRestore(13) = 1;
  g->db.RecipeTable.MpRestore(13) = 1;
  Pin({Near(0.5)});
  Act(kMember, 1613, kOtherMember, 1);
  EXPECT_EQ(St(kOtherMember, StatusRegen), 800);  // 500 + Int(0.5 x 600)
  EXPECT_EQ(g->battle.ActionQueue.ActionId(0), 1599);
  EXPECT_EQ(g->battle.ActionQueue.Kind(0), QueueFollowUp);
  EXPECT_EQ(g->battle.ActionQueue.TargetGroup(0), 1);

  // A 1599 of a recipe without HP runs the recipe's own effects.
  Fresh();
  // Act writes ResolvingAction only while it is 0, so presetting 1613 makes the 1599 run inside
  // that recipe, whose restores are all 0 after Fresh.
  g->battle.ResolvingAction = 1613;
  Pin({Near(0.5)});
  Act(kMember, 1599, kOtherMember);
  EXPECT_EQ(St(kOtherMember, StatusRegen), 800);

  // Outside a recipe 1599 has no effects.
  Fresh();
  // With ResolvingAction 5, no recipe is being resolved, and 1599 leaves regen at 0.
  g->battle.ResolvingAction = 5;
  Act(kMember, 1599, kOtherMember);
  EXPECT_EQ(St(kOtherMember, StatusRegen), 0);
}

TEST_F(EffectsTest, SpecialEffectMessages) {
  // Message ids 0 and 17 leave both the text and the timer untouched.
  ShowSpecialEffectMessage(*g, 0);
  ShowSpecialEffectMessage(*g, 17);
  EXPECT_EQ(g->battle.EffectMessage, "");
  EXPECT_EQ(g->battle.EffectMessageTimer, 0);
  // Action 1785 sets the message with a timer of 30 and writes 20000 into each status from 71 to
  // 79 on the member.
  Act(kEnemy, 1785, kMember);
  EXPECT_EQ(g->battle.EffectMessage, "全属性に弱くなった！！");
  EXPECT_EQ(g->battle.EffectMessageTimer, 30);
  for (int s = 71; s <= 79; ++s) EXPECT_EQ(St(kMember, s), 20000);
}

// No id from 0 to 3999 may match both a status recipe and a battle recipe; the streamed id names
// the one that fails.
TEST_F(EffectsTest, EveryActionIdHasAtMostOneRecipe) {
  for (int id = 0; id < 4000; ++id)
    EXPECT_FALSE(effects::FindStatusRecipe(id) && effects::FindBattleRecipe(id)) << id;
}

}  // namespace
}  // namespace qrzt::testing_support
