// The strike animation (type 1): the style chosen for actor and action, the
// end frame and sound of every style, the critical flash, the knock-back
// and the thrown weapon's flight.
#include "animations/strike.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation_fixture.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

constexpr int kStrike = 1;

class StrikeTest : public ::testing::Test, public AnimationBattle {};

TEST_F(StrikeTest, StyleByActorWeaponAndAction) {
  auto& pr = g.party.PartyRecord;
  pr.RightHand(kMember) = 0;
  pr.LeftHand(kMember) = 300;
  g.db.ItemTable.WeaponGraphic(300) = 40;
  g.db.WeaponGraphicTable.StrikeStyle(40) = 17;
  g.db.EnemyTable.StrikeStyle(kEnemyId) = 36;
  struct Case {
    std::string name;
    int actor, action, style;
  } cases[] = {
      {"empty right hand", kMember, 1, 0},        {"left hand's weapon", kMember, 2, 17},
      {"a member's other action", kMember, 5, 0}, {"an enemy's own style", kEnemy, 1, 36},
      {"878 whoever strikes", kEnemy, 878, 2},    {"1325 whoever strikes", kMember, 1325, 17},
      {"1769 throws", kMember, 1769, 102},        {"896", kEnemy, 896, 26},
  };
  for (const Case& c : cases) {
    g.battle.CurrentAction.Actor() = static_cast<int16_t>(c.actor);
    EXPECT_EQ(StrikeStyle(g, c.action), c.style) << c.name;
  }
}

// Every style an enemy can strike with, on the member: the frame that ends
// it and the sound of frame 1. A style with no drawing plays nothing and
// is ended by the table after its short run.
TEST_F(StrikeTest, EveryStyleEndsOnItsFrameWithItsSound) {
  struct Expect {
    int first, last, end, sound;
  };
  // The thrown weapon: dx = 243 - 84 - 9 = 150, arrival 150 \ 24 - 1 = 5,
  // ended by the first frame after 11.
  const Expect drawn[] = {
      {0, 0, 12, 193},   {5, 5, 12, 195},   {30, 30, 20, 255}, {1, 1, 7, 149},
      {6, 6, 7, 300},    {46, 46, 7, 255},  {2, 3, 7, 129},    {11, 16, 7, 129},
      {17, 21, 7, 233},  {4, 4, 9, 133},    {26, 29, 7, 231},  {32, 35, 7, 129},
      {36, 37, 18, 194}, {38, 40, 50, 302}, {45, 45, 20, 131}, {101, 102, 12, 230},
  };
  g.battle.CurrentAction.Actor() = kEnemy;
  for (int style = -1; style <= 110; ++style) {
    SCOPED_TRACE("style " + std::to_string(style));
    g.db.EnemyTable.StrikeStyle(kEnemyId) = style;
    int end = kUnknownAnimationLastFrame;
    std::vector<PlayedSound> sounds;
    for (const Expect& e : drawn) {
      if (style >= e.first && style <= e.last) {
        end = e.end;
        sounds = {{1, e.sound}};
      }
    }
    const auto run = Play(kStrike, 1, kMember);
    EXPECT_EQ(run.end, end);
    EXPECT_EQ(run.sounds, sounds);
    g.battle.FighterRecord.X(kMember) = 230;
  }
}

TEST_F(StrikeTest, CriticalFlashFollowsTheFrames) {
  constexpr int kWhite = 0xFFFFFF;
  struct Case {
    std::string name;
    int style;
    std::vector<int> white_after;  // frames after whose call the field is white
    int critical_at_end;
  } cases[] = {
      {"four sparks", 0, {4, 8}, 0},
      {"knock-back keeps the mark", 45, {4, 8}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.battle.CurrentAction.Actor() = kEnemy;
    g.db.EnemyTable.StrikeStyle(kEnemyId) = c.style;
    g.battle.BattleVars.CriticalHit() = 1;
    g.battle.BattleFlashColor = 0;
    std::vector<int> white;
    for (int f = 1; f <= 12; ++f) {
      int32_t frame = f;
      AttackAnimation01(g, 1, kMember, frame);
      if (g.battle.BattleFlashColor == kWhite) white.push_back(f);
      if (f == 9) {
        EXPECT_EQ(g.battle.BattleVars.CriticalHit(), 1);
      }
    }
    EXPECT_EQ(white, c.white_after);
    EXPECT_EQ(g.battle.BattleVars.CriticalHit(), c.critical_at_end);
    g.battle.FighterRecord.X(kMember) = 230;
  }
}

TEST_F(StrikeTest, KnockBackMovesTheTargetAndBack) {
  g.battle.CurrentAction.Actor() = kEnemy;
  g.db.EnemyTable.StrikeStyle(kEnemyId) = 45;
  auto& x = g.battle.FighterRecord.X(kMember);
  std::vector<int> xs;
  for (int f = 1; f <= 20; ++f) {
    int32_t frame = f;
    AttackAnimation01(g, 1, kMember, frame);
    xs.push_back(x);
  }
  EXPECT_EQ(xs[0], 235);
  EXPECT_EQ(xs[18], 240);
  EXPECT_EQ(xs[19], 230);
}

// A member throws (style 102) at a target placed so that dx, the target's
// centre less the member's (243) less 9, has the value of the case.
TEST_F(StrikeTest, ThrownWeaponFliesThenLands) {
  struct Case {
    std::string name;
    int target_x;  // left edge of the 48-wide target
    int last_flight_frame, end;
  } cases[] = {
      // dx = -129: flight time 4.375, arrival -(-129 \ 24) - 1 = 4.
      {"120 pixels to the left", 99, 4, 11},
      // dx = 130: flight time 53/12, arrival 4.
      {"130 pixels to the right", 358, 4, 11},
      // dx = 0: no flight; the vertical step is never divided by 0; arrival -1.
      {"straight below", 228, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.battle.CurrentAction.Actor() = kMember;
    g.battle.FighterRecord.X(kEnemy) = c.target_x;
    int end = 0;
    for (int f = 1; f <= 20 && end == 0; ++f) {
      int32_t frame = f;
      EXPECT_TRUE(AttackAnimation01(g, 1769, kEnemy, frame));
      EXPECT_EQ(g.battle.BattleVars.ProjectileInFlight(), f <= c.last_flight_frame ? 1 : 0) << "frame " << f;
      if (frame == 0) end = f;
    }
    EXPECT_EQ(end, c.end);
  }
}

}  // namespace
}  // namespace qrzt
