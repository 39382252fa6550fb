// The effects that change the battle: the scripted step, the advance, the
// sliding picture's felling and the felling leap.
#include <gtest/gtest.h>

#include <string>

#include "step_frames.h"

namespace qrzt {
namespace {

using testing_support::kField;
using testing_support::kSheetKey;
using testing_support::PlayedSound;

// The accessors hand back references into the battle's variables, so each test seeds the script
// step and the fighters' data ids through them before a Draw and reads the results back the same
// way.
class Type6StepScript : public testing_support::StepFrames {
 protected:
  int32_t& Step() { return g.battle.BattleVars.ScriptStep(); }
  int32_t& Id(int s) { return g.battle.FighterRecord.DataId(s); }
};

// Each call to id 1212 adds one to the step; the call that brings it to 4 turns the ids 194 and
// 196 in slots 4 and 6 into 195 and 197, leaves slot 7's 100 alone and is the only one here that
// reports no end.
TEST_F(Type6StepScript, TheStepCountsOnEveryCallAndTheFourthTransforms) {
  Step() = 0;
  EXPECT_TRUE(Draw(1212, kEnemy, 1));
  EXPECT_EQ(Step(), 1);
  Step() = 3;
  Id(4) = 194;
  Id(6) = 196;
  Id(7) = 100;
  EXPECT_FALSE(Draw(1212, kEnemy, 1));
  EXPECT_EQ(Step(), 4);
  EXPECT_EQ(Id(4), 195);
  EXPECT_EQ(Id(6), 197);
  EXPECT_EQ(Id(7), 100);
  EXPECT_TRUE(Draw(1212, kEnemy, 2));
  EXPECT_EQ(Step(), 5);
}

// Ids 1213 and 1217 both zero the step and end at once, but only 1217 turns 195 and 197 back to
// 194 and 196; a slot already at 194 keeps it.
TEST_F(Type6StepScript, ResetsClearTheStepAndOneTurnsTheEnemiesBack) {
  Step() = 8;
  Id(4) = 195;
  Id(6) = 197;
  Id(7) = 194;
  EXPECT_TRUE(Draw(1213, kEnemy, 1));
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Id(4), 195);
  Step() = 8;
  EXPECT_TRUE(Draw(1217, kEnemy, 1));
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Id(4), 194);
  EXPECT_EQ(Id(6), 196);
  EXPECT_EQ(Id(7), 194);
}

// From x 140 the advance moves 15 right to 155 and the enemy takes id kEnemyId + 1; from 120 it
// reaches only 135 and keeps its id. Both cases set the gauge to 4000, put Y within 50 to 125 and
// zero HomeY.
TEST_F(Type6StepScript, AnAdvancePastTheLineTakesTheNextForm) {
  struct Case {
    int x, moved, id;
  } cases[] = {{140, 155, kEnemyId + 1}, {120, 135, kEnemyId}};
  for (const Case& c : cases) {
    Reset();
    g.battle.FighterRecord.X(kEnemy) = c.x;
    EXPECT_TRUE(Draw(1227, kEnemy, 1));
    const auto& fr = g.battle.FighterRecord;
    EXPECT_EQ(fr.X(kEnemy), c.moved);
    EXPECT_EQ(fr.DataId(kEnemy), c.id);
    EXPECT_EQ(fr.Gauge(kEnemy), 4000);
    EXPECT_GE(fr.Y(kEnemy), 50);
    EXPECT_LE(fr.Y(kEnemy), 125);
    EXPECT_EQ(g.battle.HomeY[kEnemy], 0);
  }
}

TEST_F(Type6StepScript, TheSlidingPictureShakesAndFellsTheTarget) {
  // The text is cleared first, so a non-empty result means this frame wrote the message.
  const auto message = [&](int f) {
    g.frame.MessageText.clear();
    Draw(1254, kEnemy, f);
    return !g.frame.MessageText.empty();
  };
  EXPECT_FALSE(message(49));
  EXPECT_TRUE(message(50));
  EXPECT_TRUE(message(129));
  // The hit blink reads 20001 on frame 111; HP holds at 100 through frame 124 and drops to 0 on
  // 125, with the fall counter set to 1.
  Draw(1254, kEnemy, 111);
  EXPECT_EQ(g.battle.FighterFlags.HitBlink(kEnemy), 20001);
  Draw(1254, kEnemy, 124);
  EXPECT_EQ(g.battle.FighterRecord.Hp(kEnemy), 100);
  Draw(1254, kEnemy, 125);
  EXPECT_EQ(g.battle.FighterRecord.Hp(kEnemy), 0);
  EXPECT_EQ(g.battle.HitState.FallCounter(kEnemy), 1);
  EXPECT_FALSE(message(130));
  EXPECT_EQ(Play(6, 1254, kEnemy).end, 130);
}

// The hit sheet is keyed transparent except the 40 x 58 mark between corners (336, 48) and (376,
// 106). The formation is not a boss one, enemy 6 resists with 50 and slot 7's kind 9 with -50.
class Type6StepFelling : public Type6StepScript {
 protected:
  static constexpr int kResistColumn = 48;  // the enemy row's column for the felling attribute
  static constexpr uint16_t kMark = 0x0F0F;
  Type6StepFelling() {
    auto hits = platform::MakeSurface(400, 120);
    platform::Fill(*hits, {0, 0, 400, 120}, kSheetKey);
    platform::Fill(*hits, {336, 48, 376, 106}, kMark);
    hits->SetColorKey(kSheetKey);
    g.display.HitSheet = hits;
    g.db.FormationTable.Boss(g.battle.FormationId) = 0;
    Id(7) = 9;
    g.db.EnemyTable(kEnemyId, kResistColumn) = 50;
    g.db.EnemyTable(9, kResistColumn) = -50;
  }
  // The effect's choice for fighter s is read from AnimWork slot s.
  int Chosen(int s) const { return g.battle.AnimWork[static_cast<size_t>(s)]; }
};

TEST_F(Type6StepFelling, TheResistanceDecidesWhoFalls) {
  for (int round = 0; round < 5; ++round) {
    Draw(332, kEnemy, 1);
    EXPECT_EQ(Chosen(kEnemy), 1);
    EXPECT_EQ(Chosen(7), 0);
  }
  // Enemy 6 (60, 60, 48 x 48): the mark at (CX - 20, CY - 29), growing
  // 20 rows a frame, whole from frame 13.
  Draw(332, kEnemy, 11);
  // Frame 11 shows 20 of the mark's 58 rows; its left edge is at 64, which is 84 - 20, and its top
  // at 55, which is 84 - 29.
  EXPECT_EQ(Painted(kMark), 40 * 20);
  EXPECT_EQ(At(64, 55), kMark);
  EXPECT_EQ(At(63, 55), kField);
  Draw(332, kEnemy, 13);
  EXPECT_EQ(Painted(kMark), 40 * 58);
  Draw(332, kEnemy, 26);
  EXPECT_EQ(Painted(kMark), 0);
  EXPECT_EQ(g.battle.FighterFlags.Pose(kMember), 11);
}

// With the boss flag set and slot 7 holding kind 244, slot 7 is chosen instead of enemy 6 and a
// sound plays on frame 11. When slot 7 holds kEnemyId that sound is absent.
TEST_F(Type6StepFelling, InABossFormationOnlyItsMarkedKindFalls) {
  g.db.FormationTable.Boss(g.battle.FormationId) = 1;
  Reset();
  Id(7) = 244;
  const auto run = Play(6, 332, kEnemy);
  EXPECT_EQ(run.end, 30);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 244}, {11, 133}, {30, 262}}));
  EXPECT_EQ(Chosen(kEnemy), 0);
  EXPECT_EQ(Chosen(7), 1);
  Id(7) = kEnemyId;
  EXPECT_EQ(Play(6, 332, kEnemy).sounds, (std::vector<PlayedSound>{{1, 244}, {30, 262}}));
}

}  // namespace
}  // namespace qrzt
