// The blast wave: its sounds and end, the explosions of a frame at the
// side's fixed points, and the answer queued at the end.
#include "animations/standard/blast_wave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::CountPaint;
using testing_support::PlayedSound;

constexpr int kType0 = 0;

class BlastWaveTest : public testing_support::Type0Frames {
 protected:
  void SetUp() override {
    testing_support::BlankEffectSheet(g);
    const SheetCell cells[] = {{400, 33, 14, 16}, {427, 0, 23, 26}, {400, 0, 27, 32}, {420, 27, 30, 23}};
    for (int k = 0; k < 4; ++k) testing_support::PaintCell(g, cells[k], Stage(k + 1));
  }
  static uint16_t Stage(int k) { return static_cast<uint16_t>(0xA000 + k); }
  void Frame(int f, int target) { Type0Frame(589, f, target); }
};

TEST_F(BlastWaveTest, WavesSoundAndTheTargetAnswersTheParty) {
  for (int target : {kMember, kEnemy}) {
    SCOPED_TRACE("target " + std::to_string(target));
    Reset();
    g.battle.BattleVars.PendingReactions() = 0;
    g.battle.BattleVars.ReactionTarget() = 0;
    const auto run = Play(kType0, 589, target);
    EXPECT_EQ(run.end, 70);
    std::vector<PlayedSound> want;
    for (int f : {1, 10, 11, 20, 21, 30, 31, 40, 41, 50}) want.push_back({f, 176});
    EXPECT_EQ(run.sounds, want);
    auto& q = g.battle.ActionQueue;
    EXPECT_EQ(q.Actor(0), target);
    EXPECT_EQ(q.ActionId(0), 775);
    EXPECT_EQ(q.TargetGroup(0), 1);
    EXPECT_EQ(q.Target(0), 0);
    EXPECT_EQ(g.battle.BattleVars.ReactionTarget(), target + 1);
    EXPECT_EQ(g.battle.BattleVars.PendingReactions(), 1);
  }
  // Cut short before frame 70: nothing is queued.
  Reset();
  for (int f = 1; f < 70; ++f) Frame(f, kEnemy);
  EXPECT_EQ(g.battle.ActionQueue.Actor(0), ActionQueueTable::Empty);
}

TEST_F(BlastWaveTest, ExplosionsStandAtTheSidesFixedPoints) {
  // Frame 1: point 0 of wave 0 alone, stage 1.
  struct Case {
    int target, x, y;
  } firsts[] = {{kMember, 202, 51}, {kEnemy, 52, 51}};
  for (const Case& c : firsts) {
    Frame(1, c.target);
    EXPECT_EQ(At(c.x, c.y), Stage(1)) << c.target;
    EXPECT_EQ(CountPaint(g, Stage(1)), 14 * 16) << c.target;
  }
  // Frame 13 (enemy side): wave 0's points 1..4 in stages 4, 3, 2, 1, wave
  // 1's point 0 in stage 1 at (122, 80); wave 0's point 0 has ended (its
  // place is point 4's), so two explosions show stage 1.
  Frame(13, kEnemy);
  EXPECT_EQ(At(50 - 13 - 4, 45 - 18 - 6), Stage(4));
  EXPECT_EQ(At(50 + 15 - 7, 45 - 13 - 9), Stage(3));
  EXPECT_EQ(At(50 - 27 - 2, 45 + 10 - 4), Stage(2));
  EXPECT_EQ(At(122, 80), Stage(1));
  EXPECT_EQ(CountPaint(g, Stage(1)), 2 * 14 * 16);
  // Point 3 of wave 2 against an enemy: (63, 127), stage 3 at (56, 118) on
  // frames 36 to 38.
  for (int f : {36, 38}) {
    Frame(f, kEnemy);
    EXPECT_EQ(At(56, 118), Stage(3)) << f;
  }
}

}  // namespace
}  // namespace qrzt
