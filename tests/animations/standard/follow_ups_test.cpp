// The follow-up effects of hits that did not land normally: their end
// frames and sounds, the barrier of a turned-back hit and where it passes
// the action on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type2.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

constexpr int kType2 = 2;

class FollowUpTest : public ::testing::Test, public AnimationBattle {};

TEST_F(FollowUpTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    int id, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {10, 20, {{1, 103}}},
      {11, 20, {{1, 103}}},
      {23, 20, {{1, 103}}},
      {13, 13, {}},
      {14, 3, {}},
      {15, 1, {}},
      {20, 1, {}},
      {21, 1, {}},
      {1599, 1, {}},
      // The outcome no rule produces ends on its first frame.
      {12, 1, {}},
      {16, 18, {}},
      // An id with no effect ends at once rather than holding the battle up.
      {99, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("id " + std::to_string(c.id));
    Reset();
    const auto run = Play(kType2, c.id, kMember);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.sounds, c.sounds);
  }
}

// The barrier faces the other side: member 0 at (230, 40), centre (243, 53);
// the enemy at (60, 60) 48 wide, centre (84, 84).
TEST_F(FollowUpTest, TheTurnedBackBarrierFacesTheOtherSideOnFramesOneToFourteen) {
  struct Case {
    int target, x, y;
    SheetCell cell;
  } cases[] = {
      {kMember, 243 - 50, 53 - 25, {450, 150, 25, 50}},
      {kEnemy, 84 + 35, 84 - 25, {475, 150, 25, 50}},
  };
  constexpr uint16_t kBarrier = 0x7777;
  for (const Case& c : cases) {
    SCOPED_TRACE("target " + std::to_string(c.target));
    Reset();
    testing_support::BlankEffectSheet(g);
    testing_support::PaintCell(g, c.cell, kBarrier);
    for (int f = 1; f <= 17; ++f) {
      testing_support::ClearField(g);
      int32_t frame = f;
      AttackAnimation02(g, 16, c.target, frame);
      EXPECT_EQ(frame, f) << "no end before frame 18";
      EXPECT_EQ(testing_support::CountPaint(g, kBarrier), f <= 14 ? 25 * 50 : 0) << "frame " << f;
      if (f <= 14) {
        EXPECT_EQ(g.display.BackBuffer->Pixel(c.x, c.y), kBarrier);
        EXPECT_EQ(g.display.BackBuffer->Pixel(c.x + 24, c.y + 49), kBarrier);
      }
    }
  }
}

// At frame 18 the action goes on to the other side: one pick with delay 3,
// or, for a target that turns back all-foe actions, four picks among the
// party with delays 1, 4, 7 and 10.
TEST_F(FollowUpTest, ATurnedBackHitPassesTheActionOn) {
  constexpr int kAction = 300;
  struct Case {
    std::string name;
    int target, target_type;
    bool reflects_all;
    int picked, repeat_hits, delay;
  } cases[] = {
      {"member turns back: the one enemy left", kMember, 1, false, kEnemy, 1, 3},
      {"enemy turns back: the one member left", kEnemy, 1, false, kMember, 1, 3},
      // Four picks among a party of one: each adds a hit; the last delay stays.
      {"all foes turned back", kEnemy, 3, true, kMember, 4, 10},
      {"the choice type turned back", kEnemy, 5, true, kMember, 4, 10},
      {"a single-target action is passed on once", kEnemy, 1, true, kMember, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    g.battle.FighterRecord.X(1) = 0;  // member 1 and enemy 7 gone
    g.battle.FighterRecord.X(7) = 0;
    g.battle.RepeatHits.fill(0);
    g.battle.HitState.Fill(0);
    g.battle.ResolvingAction = kAction;
    g.db.ActionTable.Target(kAction) = static_cast<int16_t>(c.target_type);
    g.db.EnemyTable.InnateAbilities(kEnemyId, 0) = c.reflects_all ? 908 : 0;
    const auto run = Play(kType2, 16, c.target);
    EXPECT_EQ(run.end, 18);
    EXPECT_EQ(g.battle.RepeatHits[c.picked], c.repeat_hits);
    EXPECT_EQ(g.battle.HitState.AnimCounter(c.picked), 1);
    EXPECT_EQ(g.battle.HitState.AnimDelay(c.picked), c.delay);
  }
}

TEST_F(FollowUpTest, WithNobodyOnTheOtherSideNothingIsPassedOnAndTheEffectStillEnds) {
  for (int f = 4; f < 12; ++f) g.battle.FighterRecord.X(f) = 0;
  g.battle.RepeatHits.fill(0);
  g.battle.HitState.Fill(0);
  const auto run = Play(kType2, 16, kMember);
  EXPECT_EQ(run.end, 18);
  for (int f = 0; f < 12; ++f) {
    EXPECT_EQ(g.battle.RepeatHits[f], 0) << f;
    EXPECT_EQ(g.battle.HitState.AnimCounter(f), 0) << f;
  }
}

}  // namespace
}  // namespace qrzt
