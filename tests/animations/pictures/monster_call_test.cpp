// The monster call: each call replays its performance nine frames late
// between the monster's flight in and out; the flickers of the first enemy
// slot; and the calls of several targets, which end together.
#include "animations/pictures/monster_call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/animation_table.h"
#include "animations/pictures/second.h"
#include "battle/display/fighter_sprites.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

constexpr int kCallType = 11;

class MonsterCallTest : public ::testing::Test, public AnimationBattle {
 protected:
  std::vector<uint16_t> Screen() const {
    const auto& b = *g.display.BackBuffer;
    std::vector<uint16_t> p;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) p.push_back(b.Pixel(x, y));
    return p;
  }
  void Clear() { ClearSurface(g.display.BackBuffer, 0x0842); }
  // The screen with only monster m drawn centred on (x, y).
  std::vector<uint16_t> MonsterAt(int m, int x, int y) {
    Clear();
    DrawCalledMonster(g, m, x, y);
    return Screen();
  }
  // Frame f of the call on target t, on a cleared screen; whether it ended.
  bool CallFrame(int id, int t, int f) {
    Clear();
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation11(g, id, t, frame));
    return frame == 0;
  }
  // The frame on which the performance of a call ends when played alone.
  int PerformanceEnd(int id) {
    static constexpr int kPerformers[] = {0, 2, 2, 6, -1, -1, 2, 5, 2, 2, -1, 0, -1};
    const int type = kPerformers[id - 1888];
    Reset();
    if (type >= 0) return Play(type, id, kEnemy).end;
    for (int f = 1; f <= 400; ++f) {
      int32_t frame = f;
      EndIfUnknown(AttackAnimationPicture2(g, id, kEnemy, frame), frame);
      if (frame == 0) return f;
    }
    return 0;
  }
};

TEST_F(MonsterCallTest, EachCallPerformsNineFramesLateAndLeavesOverTwelveFrames) {
  for (int id = 1888; id <= 1900; ++id) {
    SCOPED_TRACE("id " + std::to_string(id));
    const int performance = PerformanceEnd(id);
    ASSERT_GT(performance, 0);
    Reset();
    const auto call = Play(kCallType, id, kEnemy, 500);
    EXPECT_EQ(call.end, performance + 9 + 12);
    ASSERT_FALSE(call.sounds.empty());
    EXPECT_EQ(call.sounds.front(), (PlayedSound{1, 334}));
    // Through the action-picture head the call runs alone, not also the
    // family's own procedures.
    Reset();
    EXPECT_EQ(Play(100, id, kEnemy, 500).end, call.end);
    EXPECT_EQ(g.battle.MonsterCallTarget, 0);
    EXPECT_EQ(g.battle.MonsterCallPhase, 0);
  }
}

TEST_F(MonsterCallTest, TheMonsterFliesInStaysAndFliesAway) {
  const int id = 1888, m = 1;
  const int performance = PerformanceEnd(id);
  Reset();
  EXPECT_FALSE(CallFrame(id, kEnemy, 1));
  EXPECT_EQ(Screen(), MonsterAt(m, -40, -40));
  for (int f = 2; f < performance + 10; ++f) ASSERT_FALSE(CallFrame(id, kEnemy, f));
  EXPECT_EQ(g.battle.MonsterCallPhase, 1);
  EXPECT_FALSE(CallFrame(id, kEnemy, performance + 10));
  EXPECT_EQ(Screen(), MonsterAt(m, 120, 120));
  for (int f = performance + 11; f < performance + 21; ++f) ASSERT_FALSE(CallFrame(id, kEnemy, f));
  EXPECT_TRUE(CallFrame(id, kEnemy, performance + 21));
  EXPECT_EQ(Screen(), MonsterAt(m, 395, 395));
}

TEST_F(MonsterCallTest, TheFlickersSwapTheFirstEnemyAndKeepThePhaseCounter) {
  auto& v = g.battle.BattleVars;
  v.SecondStep() = 3;
  v.ScriptStep() = 5;
  auto& id4 = g.battle.FighterRecord.DataId(4);
  for (int f = 1; f < 15; ++f) CallFrame(1887, kEnemy, f);
  EXPECT_EQ(id4, kEnemyId);
  CallFrame(1887, kEnemy, 15);
  EXPECT_EQ(id4, 795);
  CallFrame(1887, kEnemy, 16);
  EXPECT_EQ(id4, 794);
  for (int f = 17; f <= 69; ++f) ASSERT_FALSE(CallFrame(1887, kEnemy, f));
  EXPECT_EQ(id4, 795);
  EXPECT_TRUE(CallFrame(1887, kEnemy, 70));
  EXPECT_EQ(v.SavedSecondStep(), 3);
  EXPECT_EQ(v.SecondStep(), 0);

  Reset();
  v.SavedSecondStep() = 3;
  v.ScriptStep() = 5;
  const auto run = Play(kCallType, 1901, kEnemy);
  EXPECT_EQ(run.end, 70);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 170}, {15, 171}}));
  EXPECT_EQ(id4, 794);  // frame 59 is odd
  EXPECT_EQ(v.SecondStep(), 3);
  EXPECT_EQ(v.ScriptStep(), 0);
}

TEST_F(MonsterCallTest, AnIdOutsideTheCallsIsNotItsOwn) {
  int32_t frame = 12;
  EXPECT_FALSE(AttackAnimation11(g, 1886, kEnemy, frame));
  EXPECT_FALSE(AttackAnimation11(g, 1902, kEnemy, frame));
  EXPECT_EQ(frame, 12);
}

TEST_F(MonsterCallTest, EveryTargetEndsWithTheOneThatDrawsTheMonster) {
  // Two running targets, called in slot order on every tick as the battle does.
  auto& hit = g.battle.HitState;
  const int first = kEnemy, second = 7;
  hit.AnimCounter(first) = hit.AnimCounter(second) = 1;
  int ended_first = 0, ended_second = 0;
  for (int f = 1; f <= 300 && (ended_first == 0 || ended_second == 0); ++f) {
    for (int t : {first, second}) {
      if (hit.AnimCounter(t) == 0) continue;
      int32_t frame = f;
      DrawAttackAnimation(g, kCallType, 1888, t, frame);
      if (frame == 0) {
        hit.AnimCounter(t) = 0;
        (t == first ? ended_first : ended_second) = f;
      }
    }
  }
  // Both performances share the effect's work values, so the first may end
  // early; whenever it does, the second ends on the same tick.
  EXPECT_GT(ended_first, 21);
  EXPECT_EQ(ended_second, ended_first);
}

TEST_F(MonsterCallTest, ACallLeftBehindByAnEarlierCutDoesNotHideTheMonster) {
  g.battle.MonsterCallTarget = 3;  // slot 2, whose animation is not running
  CallFrame(1888, kEnemy, 10);
  EXPECT_EQ(g.battle.MonsterCallTarget, 3);  // only the first frame takes the target over
  CallFrame(1888, kEnemy, 1);
  EXPECT_EQ(g.battle.MonsterCallTarget, kEnemy + 1);
  EXPECT_EQ(Screen(), MonsterAt(1, -40, -40));
}

}  // namespace
}  // namespace qrzt
