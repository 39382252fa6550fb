// Type-6 animations: every id's end frame and sounds through the dispatcher,
// and the worked frames of each group on a hand-painted effect sheet.
#include "animations/techniques/type6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animations/effect_drawing.h"
#include "animations/standard/effect_sheet.h"
#include "battle/rules/pinned_draws.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ClearField;
using testing_support::CountPaint;
using testing_support::kField;
using testing_support::Within;
using testing_support::PinDraws;
using testing_support::PlayedSound;

constexpr int kType6 = 6;
constexpr uint16_t kPaint = 0x07E0;
constexpr SheetCell kSpark = {305, 150, 13, 13};
constexpr SheetCell kOwnSpark = {88, 205, 13, 13};

// The fixed battle with a blank effect sheet 0 whose two spark cells are
// painted; frames are drawn alone on a cleared field. Enemy 6 is the 48 x 48
// box at (60, 60), centre (84, 84); member 0 the 27 x 27 box at (230, 40).
class Type6Test : public ::testing::Test, public AnimationBattle {
 protected:
  Type6Test() {
    testing_support::BlankEffectSheet(g);
    testing_support::PaintCell(g, kSpark, kPaint);
    testing_support::PaintCell(g, kOwnSpark, kPaint);
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Frame f of the effect on a cleared field; whether it ended.
  bool Draw(int id, int target, int f) {
    ClearField(g);
    return DrawOver(id, target, f);
  }
  // Frame f over what is on the screen.
  bool DrawOver(int id, int target, int f) {
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation06(g, id, target, frame));
    return frame == 0;
  }
  int Painted() const { return CountPaint(g, kPaint); }
  std::vector<uint16_t> Pixels() const {
    const auto& b = *g.display.BackBuffer;
    std::vector<uint16_t> p;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) p.push_back(b.Pixel(x, y));
    return p;
  }
};

TEST_F(Type6Test, EveryIdEndsOnItsFrameWithItsSounds) {
  const std::vector<PlayedSound> sparks = {{1, 125}, {65, 126}, {130, 124}};
  std::vector<PlayedSound> copies = {{1, 109}};
  for (int f = 16; f <= 58; f += 3) copies.push_back({f, 237});
  struct Group {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } groups[] = {
      {{135, 540, 1369, 1440}, 180, sparks},
      {{188, 215}, 60, {{1, 125}}},
      {{856, 1725}, 60, copies},
  };
  for (const Group& grp : groups) {
    for (int id : grp.ids) {
      for (int target : {kMember, kEnemy}) {
        SCOPED_TRACE("id " + std::to_string(id) + " on " + std::to_string(target));
        Reset();
        const auto run = Play(kType6, id, target);
        EXPECT_EQ(run.end, grp.end);
        EXPECT_EQ(run.sounds, grp.sounds);
      }
    }
  }
}

TEST_F(Type6Test, AnUnlistedIdDrawsNothingAndKeepsItsFrame) {
  ClearField(g);
  int32_t frame = 30;
  EXPECT_FALSE(AttackAnimation06(g, 100, kEnemy, frame));
  EXPECT_EQ(frame, 30);
  EXPECT_EQ(CountPaint(g, kField), 320 * 240);
}

TEST_F(Type6Test, SparksCloseInFlashAndBurstOnTheirFrames) {
  struct Case {
    const char* name;
    int id, f;
    int painted;  // pixels of the spark's paint on the screen
  } cases[] = {
      // r = 75: only spark 0 at distance 75, top-left (84 - 75, 84 - 75),
      // stretched to 75 \ 5 + 13 = 28 square.
      {"first spark", 540, 1, 28 * 28},
      // r = -205: only spark 210 at distance 5, 14 square, straight up.
      {"last closing spark", 540, 57, 14 * 14},
      {"gap before the sparkles", 540, 58, 0},
      {"cut short, still closing", 188, 57, 14 * 14},
      {"cut short, nothing after", 215, 59, 0},
      {"cut short on its last frame", 188, 60, 0},
      {"no flash yet", 540, 120, 0},
      {"flash 10 square", 540, 121, 10 * 10},
      {"flash 90 square", 1369, 129, 90 * 90},
      // r2 = 5: spark 0 one step out, a whole 13 x 13 cell.
      {"first bursting spark", 135, 131, 13 * 13},
      {"own cell", 1440, 131, 13 * 13},
      {"burst over", 540, 174, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draw(c.id, kEnemy, c.f);
    EXPECT_EQ(Painted(), c.painted);
  }
  Draw(540, kEnemy, 1);
  EXPECT_EQ(At(9, 9), kPaint);
  EXPECT_EQ(At(36, 36), kPaint);
  EXPECT_EQ(At(37, 37), kField);
  Draw(540, kEnemy, 57);
  EXPECT_EQ(At(77, 79), kPaint);  // (CX - 7, CY - 5)
  Draw(1369, kEnemy, 129);
  EXPECT_EQ(At(39, 39), kPaint);  // (84 - 45, 84 - 45)
  EXPECT_EQ(At(38, 39), kField);
  Draw(135, kEnemy, 131);
  EXPECT_EQ(At(67, 67), kPaint);  // (84 - 7 - 10, 84 - 7 - 10)
  EXPECT_EQ(At(66, 67), kField);
}

TEST_F(Type6Test, TheDownwardBurstingSparkSitsSevenLeftOfTheUpwardOne) {
  // f = 145, r2 = 75: spark 70 is five steps out in three directions: up
  // (k = 70) at (CX - 7, CY - 7 - 10) = (77, 67), down (k = 30, i = 40) at
  // (CX - 14, CY - 7 + 10) = (70, 87), and right and left beside them.
  Draw(540, kEnemy, 145);
  EXPECT_EQ(At(77, 67), kPaint);
  EXPECT_EQ(At(76, 67), kField);
  EXPECT_EQ(At(70, 99), kPaint);
  EXPECT_EQ(At(69, 99), kField);
}

TEST_F(Type6Test, SparklesTakeRandomPlacesInABoxAroundTheTarget) {
  // x = Rnd x bw + (X + W \ 2 - bw \ 2) - 6, y = CY - bh \ 2 + bh x Rnd - 6.
  struct Case {
    const char* name;
    int x, y, w, h;
    int sparkle_x, sparkle_y;
  } cases[] = {
      // bw = bh = 50: x = 25 + (230 + 13 - 25) - 6 = 237, y = 53 - 25 + 15 - 6 = 37.
      {"small target, 50 square box", 230, 40, 27, 27, 237, 37},
      // bw = 70, bh = 55: x = 35 + (60 + 30 - 35) - 6 = 84,
      // y = 82 - 27 + 16.5 - 6 = 65.5, rounded to even 66.
      {"60 x 45 target, 70 x 55 box", 60, 60, 60, 45, 84, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Place(kEnemy, c.x, c.y, c.w, c.h);
    g.battle.AnimWork.fill(7);
    ASSERT_TRUE(PinDraws(g.rnd, {Within(0.5, 0.001), Within(0.3, 0.001)}));
    Draw(540, kEnemy, 65);
    EXPECT_EQ(g.battle.AnimWork[0], c.sparkle_x);
    EXPECT_EQ(g.battle.AnimWork[9], c.sparkle_y);
    EXPECT_EQ(g.battle.AnimWork[18], 0);  // cleared, not used
    const int bw = std::max(c.w + 10, 50), bh = std::max(c.h + 10, 50);
    const int left = c.x + c.w / 2 - bw / 2 - 6, top = c.y + c.h / 2 - bh / 2 - 6;
    for (int f = 66; f <= 119; ++f) {
      DrawOver(540, kEnemy, f);
      for (int k = 0; k <= 8; ++k) {
        EXPECT_GE(g.battle.AnimWork[k], left);
        EXPECT_LE(g.battle.AnimWork[k], left + bw);
        EXPECT_GE(g.battle.AnimWork[k + 9], top);
        EXPECT_LE(g.battle.AnimWork[k + 9], top + bh);
      }
    }
  }
}

TEST_F(Type6Test, ASparkleKeepsItsPlaceUntilItHides) {
  // Sparkle 0: phase ((f + 0) \ 4) Mod 4 is 0 on 65-67, 1 on 68-71, 2 on
  // 72-75 and 3 (hidden, placed anew) on 76-79.
  Draw(540, kEnemy, 65);
  const int x = g.battle.AnimWork[0], y = g.battle.AnimWork[9];
  for (int f = 66; f <= 75; ++f) DrawOver(540, kEnemy, f);
  EXPECT_EQ(g.battle.AnimWork[0], x);
  EXPECT_EQ(g.battle.AnimWork[9], y);
  // Growing through 5, 9 and 13 square.
  const struct {
    int f, size;
  } phases[] = {{67, 5}, {71, 9}, {75, 13}};
  for (const auto& p : phases) {
    g.battle.AnimWork[0] = x;
    g.battle.AnimWork[9] = y;
    ClearField(g);
    DrawOver(540, kEnemy, p.f);
    const int inset = (13 - p.size) / 2;
    EXPECT_EQ(At(x + inset, y + inset), kPaint) << p.f;
    EXPECT_EQ(At(x + inset + p.size - 1, y + inset + p.size - 1), kPaint) << p.f;
  }
}

// The box of the pixels that differ from the field.
struct Box {
  int left = 320, top = 240, right = -1, bottom = -1;
};
Box ChangedBox(const Game& g) {
  Box b;
  const auto& s = *g.display.BackBuffer;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      if (s.Pixel(x, y) != kField) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST_F(Type6Test, CopiesOfTheActingMemberCircleTheTarget) {
  // f = 25, r = 20: the copies' corners run from x 18 to 138 (60 either side
  // of CX - 6 = 78) and from y 37 to 77 (CY +- 20, lifted 27).
  Draw(856, kEnemy, 25);
  const Box b = ChangedBox(g);
  EXPECT_GE(b.left, 18);
  EXPECT_LE(b.left, 30);
  EXPECT_LE(b.right, 138 + 26);
  EXPECT_GE(b.right, 126);
  EXPECT_GE(b.top, 37);
  EXPECT_LE(b.bottom, 104);
  EXPECT_EQ(g.battle.FighterFlags.Pose(kMember), 11);
}

TEST_F(Type6Test, CopiesActedByAnEnemyOnlyRedrawTheTarget) {
  g.battle.CurrentAction.Actor() = 7;
  Draw(1725, kEnemy, 25);
  const auto drawn = Pixels();
  ClearField(g);
  RedrawFighter(g, kEnemy);
  EXPECT_EQ(drawn, Pixels());
}

}  // namespace
}  // namespace qrzt
