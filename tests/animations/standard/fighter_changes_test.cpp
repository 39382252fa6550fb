// The effects that change fighters: every id's end and sounds, the actor's
// fall at frame 15, the bursts on odd frames, the revival of slots 6 to 11
// with their blink, and the trembling that comes back to its start.
#include "animations/standard/fighter_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001;

class FighterChangesTest : public testing_support::Type2SheetFrames {};

TEST_F(FighterChangesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {{{392, 745, 1709}, 60, {{1, 128}, {23, 128}}}, {{720, 721, 722, 724, 725}, 28, {}}};
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      Reset();
      g.battle.CurrentAction.Actor() = kEnemy;
      const auto run = Play(kType2, id, kMember);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

// The enemy actor (centre 84, 84) bursts on odd frames 1..14, the member
// (centre 243, 53) on odd frames 21..36, the painted cell on 1..4 and
// 21..24; the actor falls at frame 15.
TEST_F(FighterChangesTest, TheActorBurstsFallsAndTheBurstPassesToTheTarget) {
  PaintCell(g, {0, 416, 33, 32}, kA);
  BattleState& b = g.battle;
  b.CurrentAction.Actor() = kEnemy;
  b.HitState.WasActive(kEnemy) = 1;
  for (int f = 1; f <= 40; ++f) {
    Type2Frame(392, f, kMember);
    const bool on_actor = f <= 4;
    const bool on_target = f >= 21 && f <= 24;
    const bool drawn = f % 2 == 1 && (on_actor || on_target);
    EXPECT_EQ(CountPaint(g, kA), drawn ? 33 * 32 : 0) << f;
    if (drawn) {
      EXPECT_EQ(At(on_actor ? 84 - 16 : 243 - 16, on_actor ? 84 - 16 : 53 - 16), kA) << f;
    }
    EXPECT_EQ(b.FighterRecord.Hp(kEnemy), f >= 15 ? 0 : 100) << f;
  }
  EXPECT_EQ(b.HitState.WasActive(kEnemy), 0);
}

// Slots 6 to 11 come back whole at frame 40, whatever their HP; 4 and 5 are
// left alone; the blink puts them off the screen on odd frames 41..59 and
// back at 60.
TEST_F(FighterChangesTest, TheRevivalRefillsSlotsSixToElevenAndBlinksThem) {
  BattleState& b = g.battle;
  b.CurrentAction.Actor() = 4;
  std::vector<int> xs;
  for (int k = 4; k < 12; ++k) {
    b.FighterRecord.Hp(k) = k == 8 ? 5 : 0;
    b.FighterFlags.Absent(k) = 1;
    b.FighterRecord.X(k) = 10 * k;
    xs.push_back(10 * k);
  }
  int32_t frame = 0;
  for (int f = 1; f <= 60; ++f) {
    frame = f;
    AttackAnimation02(g, 745, kMember, frame);
    for (int k = 6; k < 12; ++k) {
      const bool away = f >= 41 && f % 2 == 1;
      EXPECT_EQ(b.FighterRecord.X(k), xs[static_cast<size_t>(k - 4)] - (away ? 1000 : 0)) << f << " " << k;
    }
    if (f == 39) {
      EXPECT_EQ(b.FighterFlags.Absent(6), 1) << "nobody comes back before frame 40";
    }
  }
  EXPECT_EQ(frame, 0);
  for (int k = 6; k < 12; ++k) {
    EXPECT_EQ(b.FighterFlags.Absent(k), 0) << k;
    EXPECT_EQ(b.FighterRecord.Hp(k), static_cast<int32_t>(GetFighterStat(g, k, StatMaxHp))) << k;
  }
  EXPECT_GT(b.FighterRecord.Hp(6), 0);
  EXPECT_EQ(b.FighterFlags.Absent(5), 1);
  EXPECT_EQ(b.FighterRecord.Hp(5), 0);
  EXPECT_EQ(b.FighterRecord.X(5), 50);
}

// -2 on 1, 2; +2 on 3..6; -2 on 7..10 ... +2 on 27, 28; +1 down on odd
// frames and back up on even ones.
TEST_F(FighterChangesTest, TheTargetTremblesAndComesBack) {
  auto& r = g.battle.FighterRecord;
  const int x0 = r.X(kEnemy), y0 = r.Y(kEnemy);
  int32_t frame = 1;
  AttackAnimation02(g, 720, kEnemy, frame);
  EXPECT_EQ(r.X(kEnemy), x0 - 2);
  EXPECT_EQ(r.Y(kEnemy), y0 + 1);
  const int want_x[] = {-2, -4, -2, 0, 2, 4, 2, 0, -2, -4};  // frames 1..10
  for (int f = 2; f <= 10; ++f) {
    frame = f;
    AttackAnimation02(g, 720, kEnemy, frame);
    EXPECT_EQ(r.X(kEnemy), x0 + want_x[f - 1]) << f;
    EXPECT_EQ(r.Y(kEnemy), y0 + (f % 2)) << f;
  }
  for (int f = 11; f <= 28; ++f) {
    frame = f;
    AttackAnimation02(g, 720, kEnemy, frame);
  }
  EXPECT_EQ(frame, 0);
  EXPECT_EQ(r.X(kEnemy), x0);
  EXPECT_EQ(r.Y(kEnemy), y0);
}

}  // namespace
}  // namespace qrzt
