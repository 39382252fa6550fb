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
using testing_support::PinDraws;
using testing_support::PlayedSound;
using testing_support::Within;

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
  const std::vector<PlayedSound> pillars = {{3, 237}, {7, 237}, {11, 237}, {15, 237}, {19, 237}, {23, 129}};
  // Members 0 and 1 stand: the jump sound on g = 41, 45, ..., 57.
  const std::vector<PlayedSound> stampede = {{20, 150}, {71, 193}, {75, 193}, {79, 193}, {83, 193}, {87, 193}};
  std::vector<PlayedSound> slashes;
  for (int f = 2; f <= 52; f += 2) slashes.push_back({f, 237});
  struct Group {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } groups[] = {
      {{135, 540, 1369, 1440}, 180, sparks},
      {{188, 215}, 60, {{1, 125}}},
      {{856, 1725}, 60, copies},
      {{858}, 40, pillars},
      {{854}, 120, stampede},
      {{857}, 80, slashes},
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
  const struct { int f, size; } phases[] = {{67, 5}, {71, 9}, {75, 13}};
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

TEST_F(Type6Test, PillarsRiseOneAfterAnother) {
  // Enemy 6: CX 84, feet at Y + H = 108; pillar n at x 59 + 8n.
  constexpr SheetCell kPillar = {332, 250, 18, 50};
  testing_support::PaintCell(g, kPillar, kPaint);
  struct Case {
    const char* name;
    int f, painted;
  } cases[] = {
      {"nothing on frame 2", 2, 0},
      {"pillar 0 at 30 high, pillar 1 not yet", 5, 18 * 30},
      // 18 x 50 and 18 x 30, overlapping in 10 columns of 30 rows.
      {"pillar 0 standing, pillar 1 at 30 high", 9, 18 * 50 + 18 * 30 - 10 * 30},
      // The middle pillar, 36 x 100 at x 66, covers pillar 3 standing at
      // x 83; pillar 4 standing at x 91 shows 7 columns beyond it.
      {"middle pillar full height", 27, 36 * 100 + 7 * 50},
      {"all gone", 36, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Draw(858, kEnemy, c.f);
    EXPECT_EQ(Painted(), c.painted);
  }
  Draw(858, kEnemy, 5);
  EXPECT_EQ(At(59, 78), kPaint);
  EXPECT_EQ(At(59, 77), kField);
  Draw(858, kEnemy, 27);
  EXPECT_EQ(At(66, 8), kPaint);  // (CX - 18, 108 - 100)
  EXPECT_EQ(At(66, 7), kField);
}

TEST_F(Type6Test, StampedeDimsTheFieldAndClearsItAtItsEnd) {
  using platform::Rgb;
  struct Case {
    int f;
    platform::RgbColor flash;
  } cases[] = {
      {1, Rgb(191, 190, 190)}, {10, Rgb(101, 100, 100)}, {11, Rgb(1, 1, 1)}, {119, Rgb(1, 1, 1)}, {120, 0}};
  for (const Case& c : cases) {
    g.battle.BattleFlashColor = 5;
    Draw(854, kEnemy, c.f);
    EXPECT_EQ(g.battle.BattleFlashColor, static_cast<int32_t>(c.flash)) << c.f;
  }
  // With the whole party fallen no runner jumps and no jump sound plays.
  for (int n = 0; n <= 3; ++n) g.battle.FighterRecord.Hp(n) = 0;
  const auto run = Play(kType6, 854, kEnemy);
  EXPECT_EQ(run.end, 120);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{20, 150}}));
}

TEST_F(Type6Test, MemberRunnersStandThenJumpWithAlternatingFacing) {
  constexpr uint16_t kFacing0 = 0x0123, kFacing1 = 0x0456, kStanding = 0x0789;
  testing_support::PaintCell(g, {380, 333, 28, 17}, kFacing0);
  testing_support::PaintCell(g, {380, 316, 28, 17}, kFacing1);
  testing_support::PaintCell(g, {408, 332, 20, 17}, kStanding);
  // f = 60, g = 30: member 0 (230, 40) stands at (bx, by) = (243 - 20, 53 - 8),
  // the bob of step 30 being Sin(pi) = 0 to the pixel.
  Draw(854, kEnemy, 60);
  EXPECT_EQ(At(223, 45), kStanding);
  EXPECT_EQ(At(222, 45), kField);
  EXPECT_EQ(At(223, 44), kField);
  // Members 0 and 2 fallen; member 1 at (240, 80), member 3 at (245, 143).
  // f = 71, g = 41 (odd): the first standing member turns to facing 1, the
  // next back to 0; g \ 4 = 10 is even, so both jump.
  g.battle.FighterRecord.Hp(kMember) = 0;
  Place(3, 245, 143, 27, 27);
  ASSERT_TRUE(PinDraws(g.rnd, {Within(0.5, 0.001), Within(0.0, 0.001)}));
  Draw(854, kEnemy, 71);
  // Member 1: px = 20 + 233, drawn at px - 8 + 8 = 253, y 80 - 8 + 13.5 -> 86.
  EXPECT_EQ(CountPaint(g, kFacing1), 28 * 17);
  EXPECT_EQ(At(253, 86), kFacing1);
  EXPECT_EQ(At(252, 86), kField);
  // Member 3: facing 0, px = 238, drawn at 230, y 143 - 8 = 135.
  EXPECT_EQ(CountPaint(g, kFacing0), 28 * 17);
  EXPECT_EQ(At(230, 135), kFacing0);
  EXPECT_EQ(At(230, 134), kField);
}

TEST_F(Type6Test, SlashesRunDiagonallyOverThreeFrames) {
  constexpr uint16_t kSlash = 0x0F0F;
  auto hits = platform::MakeSurface(64, 64);
  platform::Fill(*hits, {0, 0, 64, 64}, testing_support::kSheetKey);
  platform::Fill(*hits, {18, 30, 36, 48}, kSlash);
  platform::Fill(*hits, {30, 0, 60, 30}, kSlash);
  hits->SetColorKey(testing_support::kSheetKey);
  g.display.HitSheet = hits;
  // Enemy 6, centre (84, 84).
  Draw(857, kEnemy, 3);  // slash 2 at u = 1 and slash 0 at u = 3
  EXPECT_EQ(CountPaint(g, kSlash), 2 * 18 * 18);
  EXPECT_EQ(At(86, 62), kSlash);  // (CX + 2, CY - 22)
  EXPECT_EQ(At(58, 90), kSlash);  // (CX - 26, CY + 6)
  Draw(857, kEnemy, 4);           // slash 2 at u = 2 alone
  EXPECT_EQ(CountPaint(g, kSlash), 30 * 30);
  EXPECT_EQ(At(69, 69), kSlash);  // (CX - 15, CY - 15)
  EXPECT_EQ(At(68, 69), kField);
  Draw(857, kEnemy, 56);
  EXPECT_EQ(CountPaint(g, kSlash), 0);
}

TEST_F(Type6Test, TheActorSwingsItsRightHandWeapon) {
  constexpr uint16_t kRaised = 0x0A0A, kSwung = 0x0B0B;
  constexpr int kItem = 3, kRow = 5;
  auto weapons = platform::MakeSurface(32, 16);
  platform::Fill(*weapons, {0, 0, 32, 16}, testing_support::kSheetKey);
  platform::Fill(*weapons, {1, 1, 11, 11}, kRaised);
  platform::Fill(*weapons, {12, 1, 22, 11}, kSwung);
  weapons->SetColorKey(testing_support::kSheetKey);
  g.display.WeaponSheet = weapons;
  auto& rows = g.db.WeaponGraphicTable;
  const int16_t frames[2][4] = {{1, 1, 10, 10}, {12, 1, 10, 10}};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) {
      rows.Frame(kRow, k, i) = frames[k][i];
      rows.Frame(0, k, i) = 0;
    }
  g.db.ItemTable.WeaponGraphic(kItem) = kRow;
  g.party.PartyRecord.RightHand(kMember) = kItem;
  struct Case {
    int f, pose;
    uint16_t paint;
    int x, y;  // the weapon's corner
  } cases[] = {
      {51, 2, kRaised, 248, 35},  // odd, below 52: raised at (X + 18, Y - 5)
      {52, 3, kSwung, 220, 42},   // even: swung at (X - 10, Y + 2)
      {53, 3, kSwung, 220, 42},   // odd but not below 52
  };
  for (const Case& c : cases) {
    Draw(857, kEnemy, c.f);
    EXPECT_EQ(g.battle.FighterFlags.Pose(kMember), c.pose) << c.f;
    EXPECT_EQ(At(c.x, c.y), c.paint) << c.f;
    EXPECT_EQ(At(c.x - 1, c.y), kField) << c.f;
  }
  // An enemy acting holds no weapon: weapon row 0, which draws nothing.
  g.battle.CurrentAction.Actor() = 7;
  Draw(857, kEnemy, 51);
  EXPECT_EQ(CountPaint(g, kRaised), 0);
}

}  // namespace
}  // namespace qrzt
