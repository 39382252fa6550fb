// The later type-7 scenes: the army march, the runner waves and the weapon
// roulette with its follow-up under pinned draws.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "battle/rules/pinned_draws.h"
#include "later_frames.h"

namespace qrzt {
namespace {

using testing_support::ClearField;
using testing_support::kField;
using testing_support::kType7;
using testing_support::PinDraws;
using testing_support::PlayedSound;
using testing_support::Roll;
using testing_support::Within;

using Type7LaterScenes = testing_support::Type7LaterFrames;

TEST_F(Type7LaterScenes, ArmyDarkensTheFieldAndClearsTheTintAtItsEnd) {
  using platform::Rgb;
  struct Case {
    int f;
    platform::RgbColor flash;
  } cases[] = {
      {1, Rgb(191, 190, 190)}, {10, Rgb(101, 100, 100)}, {11, Rgb(1, 1, 1)}, {119, Rgb(1, 1, 1)}, {120, 0}};
  for (const Case& c : cases) {
    g.battle.BattleFlashColor = 5;
    EXPECT_EQ(Draw(1392, kEnemy, c.f), c.f == 120);
    EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(c.flash)) << c.f;
  }
}

TEST_F(Type7LaterScenes, ArmyMobsOnlyStandingMembers) {
  const std::vector<PlayedSound> jumps = {{20, 150}, {71, 193}, {75, 193}, {79, 193}, {83, 193}, {87, 193}};
  // Only member 2 stands: its soldier still jumps with the sound.
  g.battle.FighterRecord.Hp(0) = 0;
  g.battle.FighterRecord.Hp(1) = 0;
  Place(2, 250, 120, 27, 27);
  EXPECT_EQ(Play(kType7, 1392, kEnemy).sounds, jumps);
  // Nobody stands: the march alone.
  g.battle.FighterRecord.Hp(2) = 0;
  const auto quiet = Play(kType7, 1392, kEnemy);
  EXPECT_EQ(quiet.end, 120);
  EXPECT_EQ(quiet.sounds, (std::vector<PlayedSound>{{20, 150}}));
}

TEST_F(Type7LaterScenes, ArmyMobSoldiersFaceAlternateSides) {
  constexpr uint16_t kFacing0 = 0x07E0, kFacing1 = 0xF800;
  PaintEffect({380, 333, 28, 17}, kFacing0);
  PaintEffect({380, 316, 28, 17}, kFacing1);
  // f = 71 (mob frame 41): member 0 flips to facing 1, member 1 back to 0,
  // both leaping. Heights spread over the target's 48: y = CY - 8 - 24 + r x 48.
  ASSERT_TRUE(PinDraws(g.rnd, {Within(0, 0.005), Within(0, 0.005)}));
  Draw(1392, kEnemy, 71);
  // Member 0, centre (243, 53): at (CX - 20 + 20, 21).
  EXPECT_EQ(At(243, 21), kFacing1);
  EXPECT_EQ(At(243 + 27, 21 + 16), kFacing1);
  EXPECT_NE(At(242, 21), kFacing1);
  // Member 1, centre (253, 93): at (CX - 20 - 8, 61).
  EXPECT_EQ(At(225, 61), kFacing0);
  EXPECT_EQ(At(225 + 27, 61 + 16), kFacing0);
  EXPECT_NE(At(224, 61), kFacing0);
}

// The leftmost and rightmost painted column of screen row y, or -1.
std::pair<int, int> RowSpan(const Game& g, int y) {
  int left = -1, right = -1;
  for (int x = 0; x < 320; ++x)
    if (g.display.BackBuffer->Pixel(x, y) != kField) {
      if (left < 0) left = x;
      right = x;
    }
  return {left, right};
}

TEST_F(Type7LaterScenes, RunnersDashTowardTheTargetsSide) {
  constexpr uint16_t kRun = 0x07E0;
  for (int row : {210, 250}) {
    PaintEffect({111, static_cast<int16_t>(row), 34, 40}, kRun);
    PaintEffect({145, static_cast<int16_t>(row), 27, 40}, kRun);
    PaintEffect({172, static_cast<int16_t>(row), 28, 40}, kRun);
  }
  // f = 8: the first wave's runner k = 0 of row 0 at g = 8, d = 80, so
  // x = 4 + 80 = 84 running right, its 34-wide pose the front-most.
  Draw(1969, kMember, 8);
  EXPECT_EQ(RowSpan(g, 12).second, 84 + 33);
  // Against an enemy the same runner runs left from 300: x = 216.
  Draw(1969, kEnemy, 8);
  EXPECT_EQ(RowSpan(g, 12).first, 216);
  // f = 9: it recoils to d = 50 (x 54, 27 wide), the wave's runners
  // now reaching no further than x 92.
  Draw(1969, kMember, 9);
  EXPECT_EQ(RowSpan(g, 12).second, 92);
  EXPECT_EQ(At(54, 12), kRun);
  // Rows lie 40 apart from y 12.
  EXPECT_EQ(RowSpan(g, 11).first, -1);
  EXPECT_NE(RowSpan(g, 52).first, -1);
  // The last frame: every first-wave runner is past g = 60, the second
  // wave off the screen.
  EXPECT_TRUE(Draw(1969, kMember, 65));
}

class Type7Roulette : public Type7LaterScenes {
 protected:
  Type7Roulette() {
    Reset();
    g.battle.CurrentAction.Actor() = kEnemy;  // an enemy spins the wheel
  }
  // The ticks on channel 4: f = 4, 9, 14, 24, ... up to the stop frame.
  static std::vector<PlayedSound> Sounds(int stop) {
    std::vector<PlayedSound> s = {{1, 272}, {4, 273}, {9, 273}};
    for (int f = 14; f <= stop; f += 10) s.push_back({f, 273});
    return s;
  }
};

TEST_F(Type7Roulette, TheDrawDecidesStopEndAndFollowUp) {
  const auto& q = g.battle.ActionQueue;
  struct Case {
    int v, end, action, group;
  } cases[] = {
      {-1, 137, 1346, 0}, {0, 127, 1344, 0}, {1, 117, 1347, 1},
      {2, 107, 1345, 0},  {3, 97, 1343, 0},  {4, 87, 606, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("v " + std::to_string(c.v));
    Reset();
    g.battle.CurrentAction.Actor() = kEnemy;
    ASSERT_TRUE(PinDraws(g.rnd, {Roll(c.v + 1, 6)}));
    const auto run = Play(kType7, 1342, kMember);
    EXPECT_EQ(g.battle.AnimWork[0], c.v);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.sounds, Sounds(106 - 10 * c.v));
    EXPECT_EQ(q.Actor(0), kEnemy);
    EXPECT_EQ(q.ActionId(0), c.action);
    EXPECT_EQ(q.TargetGroup(0), c.group);
    EXPECT_EQ(q.Kind(0), 1);
    if (c.group == 0) {
      EXPECT_GE(q.Target(0), 0);
      EXPECT_LE(q.Target(0), 1);  // a standing member
    }
    EXPECT_EQ(q.Actor(1), 100);  // queued once
  }
}

TEST_F(Type7Roulette, TheChosenWeaponRestsInTheBracket) {
  constexpr uint16_t kChosen = 0xF800, kOther = 0x07E0;
  auto& weapons = *g.display.WeaponSheet;
  const SheetCell cells[] = {{0, 0, 20, 20},    {240, 40, 20, 20}, {400, 20, 20, 20},
                             {320, 40, 20, 20}, {160, 20, 20, 20}, {0, 20, 20, 20}};
  for (const SheetCell& c : cells) Paint(weapons, c, kOther);
  Paint(weapons, cells[2], kChosen);
  // v = 2 stops after f = 86; at rest the cell stands at -84 degrees,
  // 36 out: its corner at (CX - 6, CY - 46) = (78, 38) for enemy 6.
  g.battle.AnimWork[0] = 2;
  EXPECT_FALSE(Draw(1342, kMember, 90));
  EXPECT_EQ(At(79, 38), kChosen);
  EXPECT_EQ(At(97, 57), kChosen);
  EXPECT_EQ(At(77, 38), kField);
  EXPECT_EQ(Painted(kOther), 5 * 20 * 20);
  // f = 1: every cell 3 pixels from the centre, so all overlap it.
  ClearField(g);
  int32_t frame = 1;
  AttackAnimation07(g, 1342, kMember, frame);
  EXPECT_NE(At(84, 84), kField);
  EXPECT_EQ(At(70, 84), kField);
  EXPECT_EQ(At(97, 84), kField);
}

TEST_F(Type7Roulette, AnOverwrittenValueQueuesNothing) {
  struct Case {
    int v, end;
  } cases[] = {{40, 2}, {-7, 197}, {5, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    Reset();
    g.battle.CurrentAction.Actor() = kEnemy;
    int end = 0;
    for (int f = 2; f <= 300 && end == 0; ++f) {
      g.battle.AnimWork[0] = c.v;
      if (Draw(1342, kMember, f)) end = f;
    }
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(g.battle.ActionQueue.Actor(0), 100);
  }
  // Extreme values neither overflow nor end the wheel at once.
  for (int v : {INT_MIN, INT_MAX}) {
    g.battle.AnimWork[0] = v;
    EXPECT_EQ(Draw(1342, kMember, 2), v == INT_MAX);
  }
}

}  // namespace
}  // namespace qrzt
