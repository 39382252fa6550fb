// Type-6 scene groups: every id's end frame and sounds through the
// dispatcher, the worked frames on a hand-painted effect sheet, and the
// changes they make to the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "animations/animation_table.h"
#include "animations/standard/effect_sheet.h"
#include "animations/techniques/type6.h"
#include "battle/rules/pinned_draws.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/display.h"
#include "frame/game.h"
#include "party/member_stats.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ClearField;
using testing_support::CountPaint;
using testing_support::EndsAndSounds;
using testing_support::kField;
using testing_support::PlayedSound;

constexpr int kType6 = 6;
constexpr uint16_t kPaint = 0x07E0;

// The fixed battle with a blank effect sheet 0; members 2 and 3 are empty
// slots (absent). Enemy 6 is the 48 x 48 box at (60, 60), centre (84, 84);
// member 0 the 27 x 27 box at (230, 40), member 1 at (240, 80).
class Type6ScenesTest : public ::testing::Test, public AnimationBattle {
 protected:
  Type6ScenesTest() {
    testing_support::BlankEffectSheet(g);
    Fresh();
  }
  void Fresh() {
    Reset();
    g.battle.FighterFlags.Absent(2) = 1;
    g.battle.FighterFlags.Absent(3) = 1;
    g.frame.MessageText.clear();
    g.frame.MusicRequest = 0;
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Frame f of the effect on a cleared field; whether it ended.
  bool Draw(int id, int target, int f) {
    ClearField(g);
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation06(g, id, target, frame));
    return frame == 0;
  }
  // Frames 1 to last, each on a cleared field; whether the last one ended.
  bool Run(int id, int target, int last) {
    bool ended = false;
    for (int f = 1; f <= last; ++f) ended = Draw(id, target, f);
    return ended;
  }
  int Painted() const { return CountPaint(g, kPaint); }
  BattleState& b = g.battle;
};

TEST_F(Type6ScenesTest, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<PlayedSound> jolts;
  for (int f = 1; f <= 33; f += 2) jolts.push_back({f, 237});
  const EndsAndSounds cases[] = {
      {{1707}, 54, jolts},
      {{859}, 265, jolts},
      {{872}, 1, {}},  // nobody has fallen
      {{895}, 1, {}},
      {{1201, 1202}, 20, {}},
      {{115, 1485}, 65, {{1, 246}, {26, 246}, {51, 246}}},
      {{276}, 60, {{18, 245}}},
      {{1207}, 35, {{18, 245}}},
      {{882}, 20, {{5, 230}}},
      {{273, 1412}, 60, {{1, 240}}},
      {{887, 1519, 1903, 1924, 1930}, 120, {{1, 115}, {41, 115}, {81, 115}}},
      {{888}, 74, {}},
      {{886, 1501}, 47, {{2, 179}, {12, 179}, {22, 179}}},
      {{889}, 44, {{22, 194}}},
      {{891}, 100, {}},
      {{894}, 50, {{1, 161}}},
  };
  for (const EndsAndSounds& c : cases) {
    for (int id : c.ids) {
      for (int target : {kMember, kEnemy}) {
        SCOPED_TRACE("id " + std::to_string(id) + " on " + std::to_string(target));
        Fresh();
        const auto run = Play(kType6, id, target, 300);
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.sounds, c.sounds);
      }
    }
  }
}

TEST_F(Type6ScenesTest, JoltsShakeStandingMembersAndPutEveryoneBack) {
  Run(1707, kEnemy, 10);
  // Member 1 falls on frame 10; it is put back all the same.
  b.FighterRecord.Hp(1) = 0;
  for (int f = 11; f <= 34; ++f) Draw(1707, kEnemy, f);
  EXPECT_EQ(b.FighterRecord.X(0), 230 + 17);
  EXPECT_EQ(b.FighterRecord.Y(0), 40 - 17);
  EXPECT_EQ(b.FighterRecord.X(1), 240 + 5);  // 5 odd and 5 even frames
  EXPECT_EQ(b.FighterRecord.Y(1), 80 - 5);
  EXPECT_FALSE(Draw(1707, kEnemy, 35));
  EXPECT_EQ(b.FighterRecord.X(0), 230);
  EXPECT_EQ(b.FighterRecord.Y(0), 40);
  EXPECT_EQ(b.FighterRecord.X(1), 240);
  EXPECT_EQ(b.FighterRecord.Y(1), 80);
  EXPECT_TRUE(Draw(1707, kEnemy, 54));
  EXPECT_EQ(g.frame.MessageText, "");
  EXPECT_EQ(b.BattleVars.ForcedEnd(), 0);
}

TEST_F(Type6ScenesTest, JoltsLeaveAMemberWhosePlaceWasClearedMeanwhile) {
  Run(1707, kEnemy, 34);
  // Another target's effect cleared the kept places of member 0.
  b.AnimWork[0] = 0;
  b.AnimWork[4] = 0;
  Draw(1707, kEnemy, 35);
  EXPECT_EQ(b.FighterRecord.X(0), 247);
  EXPECT_EQ(b.FighterRecord.Y(0), 23);
  EXPECT_EQ(b.FighterRecord.X(1), 240);
}

TEST_F(Type6ScenesTest, TheFarewellSceneSpeaksAndEndsTheBattle) {
  Run(859, kEnemy, 54);
  EXPECT_EQ(g.frame.MessageText, "");
  Draw(859, kEnemy, 55);
  const std::string first = g.frame.MessageText;
  EXPECT_NE(first, "");
  Draw(859, kEnemy, 84);
  EXPECT_EQ(g.frame.MessageText, first);
  Draw(859, kEnemy, 85);
  EXPECT_NE(g.frame.MessageText, first);
  Draw(859, kEnemy, 264);
  EXPECT_NE(g.frame.MessageText, "");
  EXPECT_EQ(b.BattleVars.ForcedEnd(), 0);
  g.frame.MessageText.clear();
  EXPECT_TRUE(Draw(859, kEnemy, 265));
  EXPECT_EQ(b.BattleVars.ForcedEnd(), 1000);
  EXPECT_EQ(g.frame.MessageText, "");
}

TEST_F(Type6ScenesTest, TheRiftDragsAFallenMemberAwayAndTakesItOut) {
  // Member 1 fallen at (150, 62): shaken and slid to x 135 by frame 25,
  // then 2 left and 2 down a frame from frame 31.
  Place(1, 150, 62, 27, 27);
  b.FighterRecord.Hp(1) = 0;
  EXPECT_FALSE(Run(872, kEnemy, 30));
  EXPECT_EQ(b.FighterRecord.X(1), 135);
  EXPECT_EQ(b.FighterRecord.Y(1), 62);
  for (int f = 31; f <= 49; ++f) Draw(872, kEnemy, f);
  EXPECT_EQ(g.frame.MessageText, "");
  Draw(872, kEnemy, 50);
  EXPECT_EQ(b.AnimWork[0], 20);
  EXPECT_EQ(g.frame.MessageText, "別次元に引きずり込まれた！");
  for (int f = 51; f <= 69; ++f) EXPECT_FALSE(Draw(872, kEnemy, f));
  EXPECT_EQ(b.FighterFlags.Absent(1), 0);
  EXPECT_FALSE(Draw(872, kEnemy, 70));
  EXPECT_EQ(b.FighterFlags.Absent(1), 1);
  EXPECT_EQ(b.FighterRecord.X(1), 95);
  EXPECT_EQ(b.FighterRecord.Y(1), 105);
  EXPECT_TRUE(Draw(872, kEnemy, 71));
}

TEST_F(Type6ScenesTest, TheRiftLeavesFallenMembersFarOnTheRight) {
  b.FighterRecord.Hp(0) = 0;
  b.FighterRecord.Hp(1) = 0;
  EXPECT_FALSE(Run(872, kEnemy, 30));
  EXPECT_EQ(b.FighterRecord.X(0), 215);
  g.frame.MessageText.clear();
  EXPECT_TRUE(Draw(872, kEnemy, 31));
  EXPECT_EQ(b.FighterRecord.X(0), 215);
  EXPECT_EQ(b.FighterFlags.Absent(0), 0);
  EXPECT_EQ(g.frame.MessageText, "");
}

TEST_F(Type6ScenesTest, TheQueuedSceneQueuesSevenEntriesForTheActor) {
  b.CurrentAction.Actor() = 7;
  EXPECT_TRUE(Draw(895, kEnemy, 1));
  std::vector<int> actions;
  for (int i = 0; i < 21; ++i) {
    if (b.ActionQueue.Actor(i) == ActionQueueTable::Empty) continue;
    EXPECT_EQ(b.ActionQueue.Actor(i), 7);
    EXPECT_EQ(b.ActionQueue.Target(i), 4);
    actions.push_back(b.ActionQueue.ActionId(i));
  }
  std::sort(actions.begin(), actions.end());
  EXPECT_EQ(actions, (std::vector<int>{141, 194, 195, 1011, 1012, 1013, 1014}));
}

TEST_F(Type6ScenesTest, TheQueuedSceneDropsItsEntriesWhenTheQueueIsFull) {
  for (int i = 0; i < 21; ++i) {
    b.ActionQueue.Actor(i) = 5;
    b.ActionQueue.ActionId(i) = static_cast<int16_t>(i + 1);
    b.ActionQueue.Kind(i) = QueueCounter;
  }
  const auto before = b.ActionQueue;
  EXPECT_TRUE(Draw(895, kEnemy, 1));
  for (int i = 0; i < 21; ++i) EXPECT_EQ(b.ActionQueue.ActionId(i), before.ActionId(i));
}

TEST_F(Type6ScenesTest, SwapsTradeTheSingleEnemyAndTheSix) {
  constexpr int kSingle = 10;
  g.db.EnemyTable.MaxHp(kEnemyId) = 800;
  Place(kSingle, 120, 50, 64, 64);
  b.FighterRecord.Hp(kSingle) = 0;
  b.FighterFlags.Absent(kSingle) = 10000;
  Draw(1201, kEnemy, 1);
  EXPECT_EQ(b.FighterFlags.Absent(kSingle), 0);
  EXPECT_EQ(b.FighterRecord.Hp(kSingle), 800);
  EXPECT_EQ(b.FighterRecord.X(kSingle), 1120);  // off the screen on odd frames
  EXPECT_EQ(b.FighterRecord.X(kEnemy), -940);
  Draw(1201, kEnemy, 2);
  EXPECT_EQ(b.FighterRecord.X(kSingle), 120);
  EXPECT_EQ(b.FighterRecord.X(kEnemy), 60);
  for (int f = 3; f <= 19; ++f) Draw(1201, kEnemy, f);
  for (int s = 4; s <= 9; ++s) b.HitState.WasActive(s) = 1;
  EXPECT_TRUE(Draw(1201, kEnemy, 20));
  EXPECT_EQ(b.FighterRecord.X(kSingle), 120);
  for (int s = 4; s <= 9; ++s) {
    EXPECT_EQ(b.FighterFlags.Absent(s), 10000) << s;
    EXPECT_EQ(b.FighterRecord.Hp(s), 0) << s;
    EXPECT_EQ(b.HitState.WasActive(s), 0) << s;
  }
  EXPECT_EQ(b.FighterRecord.X(kEnemy), 60);
  EXPECT_EQ(g.frame.MusicRequest, 13);

  // And back: the six return with full HP, the single one leaves.
  Run(1202, kEnemy, 20);
  for (int s = 4; s <= 9; ++s) {
    EXPECT_EQ(b.FighterFlags.Absent(s), 0) << s;
    EXPECT_EQ(b.FighterRecord.Hp(s), 800) << s;
  }
  EXPECT_EQ(b.FighterFlags.Absent(kSingle), 10000);
  EXPECT_EQ(b.FighterRecord.Hp(kSingle), 0);
  EXPECT_EQ(b.FighterRecord.X(kSingle), 120);
  EXPECT_EQ(b.FighterRecord.X(kEnemy), 60);
}

TEST_F(Type6ScenesTest, OrbsCircleOnAPulsingRadiusWithCyclingColours) {
  constexpr uint16_t kColour[3] = {0x0011, 0x0022, 0x0033};
  for (int c = 0; c < 3; ++c)
    testing_support::PaintCell(g, {static_cast<int16_t>(284 + 15 * c), 35, 15, 15}, kColour[c]);
  struct Orb {
    int x, y;
    uint16_t colour;
  };
  struct Case {
    int f;
    Orb orbs[3];
  } cases[] = {
      // Half a turn: radius 20; phase 3 gives colours (2, 1, 1); orb k at
      // 40k radians past the turn.
      {9, {{56, 76, kColour[2]}, {89, 61, kColour[1]}, {78, 96, kColour[1]}}},
      // No turn: radius 20, orb 0 straight right of the centre; phase 0.
      {18, {{96, 76, kColour[0]}, {63, 91, kColour[0]}, {74, 56, kColour[2]}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Draw(115, kEnemy, c.f);
    for (const Orb& o : c.orbs) {
      EXPECT_EQ(At(o.x, o.y), o.colour);
      EXPECT_EQ(At(o.x + 14, o.y + 14), o.colour);
      EXPECT_EQ(At(o.x - 1, o.y), kField);
      EXPECT_EQ(At(o.x, o.y - 1), kField);
    }
  }
}

TEST_F(Type6ScenesTest, TheMpCutSpriteRisesChangesAndTheLineFollows) {
  constexpr uint16_t kChanged = 0x0044;
  testing_support::PaintCell(g, {350, 275, 26, 25}, kPaint);
  testing_support::PaintCell(g, {350, 250, 26, 25}, kChanged);
  // Enemy 6 at (60, 60); frame 1 draws 22 x 21 at (X - 16, Y - 1).
  Draw(276, kEnemy, 1);
  EXPECT_EQ(Painted(), 22 * 21);
  EXPECT_EQ(At(44, 59), kPaint);
  EXPECT_EQ(At(43, 59), kField);
  EXPECT_EQ(At(44, 58), kField);
  Draw(276, kEnemy, 24);
  EXPECT_EQ(Painted(), 26 * 25);
  EXPECT_EQ(At(35, 50), kPaint);
  Draw(276, kEnemy, 34);
  EXPECT_EQ(CountPaint(g, kChanged), 26 * 25);
  EXPECT_EQ(At(55, 50), kChanged);
  for (int id : {276, 1207}) {
    SCOPED_TRACE(id);
    g.frame.MessageText.clear();
    EXPECT_EQ(Draw(id, kEnemy, 35), id == 1207);
    EXPECT_EQ(Painted() + CountPaint(g, kChanged), 0);
    EXPECT_EQ(g.frame.MessageText, "");
  }
  Draw(276, kEnemy, 36);
  EXPECT_EQ(g.frame.MessageText, "ＭＰを減らした！");
  g.frame.MessageText.clear();
  EXPECT_TRUE(Draw(276, kEnemy, 60));
  EXPECT_EQ(g.frame.MessageText, "");
}

TEST_F(Type6ScenesTest, TheLungeComesFromTheSideFacingTheFoes) {
  constexpr uint16_t kAtEnemy = 0x0055;
  testing_support::PaintCell(g, {380, 350, 20, 25}, kPaint);
  testing_support::PaintCell(g, {380, 375, 20, 25}, kAtEnemy);
  Place(kMember, 225, 40, 27, 27);
  // At the member's feet (y 42): x 195 on frames 1-4, then 8 a frame.
  const struct {
    int f, member_x, enemy_x;
  } cases[] = {{1, 195, 118}, {4, 195, 118}, {5, 203, 110}, {7, 219, 94}, {8, 219, 94}, {20, 219, 94}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    Draw(882, kMember, c.f);
    EXPECT_EQ(Painted(), 20 * 25);
    EXPECT_EQ(At(c.member_x, 42), kPaint);
    EXPECT_EQ(At(c.member_x - 1, 42), kField);
    // Enemy 6: from X + W + 10 = 118 at the feet line y 83.
    Draw(882, kEnemy, c.f);
    EXPECT_EQ(CountPaint(g, kAtEnemy), 20 * 25);
    EXPECT_EQ(At(c.enemy_x, 83), kAtEnemy);
    EXPECT_EQ(At(c.enemy_x, 82), kField);
  }
}

TEST_F(Type6ScenesTest, EruptionsRiseThroughThreeCellsAtTwiceTheirSize) {
  // Id 1412 takes its cells at (331, 25), id 273 at (367, 0).
  const struct { int id, ox, oy; } blocks[] = {{1412, 0, 25}, {273, 36, 0}};
  for (const auto& blk : blocks) {
    SCOPED_TRACE(blk.id);
    testing_support::BlankEffectSheet(g);
    // The large cell shares its first column with the others.
    testing_support::PaintCell(g, MakeCell(344 + blk.ox, blk.oy, 20, 25), 0x0077);
    testing_support::PaintCell(g, MakeCell(331 + blk.ox, blk.oy + 15, 14, 9), kPaint);
    testing_support::PaintCell(g, MakeCell(331 + blk.ox, blk.oy, 14, 13), 0x0066);
    // Enemy 6: CX 84, feet 108. Eruption 0 sits at x 84 - 10.
    Draw(blk.id, kEnemy, 1);  // small, 28 x 18 at (67, 108 - 9)
    EXPECT_EQ(Painted(), 28 * 18);
    EXPECT_EQ(At(67, 99), kPaint);
    EXPECT_EQ(At(67, 98), kField);
    Draw(blk.id, kEnemy, 4);  // between stages, eruption 1 not yet begun
    EXPECT_EQ(Painted() + CountPaint(g, 0x0066) + CountPaint(g, 0x0077), 0);
    Draw(blk.id, kEnemy, 5);  // middle, 28 x 26 at (67, 108 - 27); eruption 1 not yet
    EXPECT_EQ(CountPaint(g, 0x0066), 28 * 26);
    EXPECT_EQ(At(67, 81), 0x0066);
    Draw(blk.id, kEnemy, 9);  // large, 40 x 50 at (62, 108 - 51)
    EXPECT_EQ(At(64, 57), 0x0077);
    EXPECT_EQ(At(101, 106), 0x0077);
    EXPECT_EQ(At(61, 57), kField);
    EXPECT_EQ(At(64, 56), kField);
    Draw(blk.id, kEnemy, 48);
    EXPECT_EQ(Painted() + CountPaint(g, 0x0066) + CountPaint(g, 0x0077), 0);
  }
}

// The columns that differ from the field, and whether every changed pixel
// has the colour and lies in rows top..bottom.
struct Streaks {
  std::vector<int> columns;
  bool all_in = true;
};
Streaks ChangedColumns(const Game& g, uint16_t colour, int top, int bottom) {
  Streaks s;
  const auto& b = *g.display.BackBuffer;
  for (int x = 0; x < 320; ++x) {
    bool changed = false;
    for (int y = 0; y < 240; ++y) {
      if (b.Pixel(x, y) == kField) continue;
      changed = true;
      if (b.Pixel(x, y) != colour || y < top || y > bottom) s.all_in = false;
    }
    if (changed) s.columns.push_back(x);
  }
  return s;
}

TEST_F(Type6ScenesTest, StreaksPourDownFromTheTopInColoursByFrame) {
  using platform::Rgb;
  using platform::RgbTo565;
  auto& screen = *g.display.BackBuffer;
  Draw(1519, kEnemy, 1);
  EXPECT_TRUE(ChangedColumns(g, 0, 0, 0).columns.empty());
  EXPECT_EQ(screen.fore_color, Rgb(255, 255, 255));
  // Frame 2: only the second set's first streaks, at the top (y 12),
  // at x = 56 + 14i for i = -1 to 5.
  Draw(1519, kEnemy, 2);
  Streaks s = ChangedColumns(g, RgbTo565(Rgb(150, 100, 100)), 12, 12);
  EXPECT_TRUE(s.all_in);
  EXPECT_EQ(s.columns, (std::vector<int>{42, 56, 70, 84, 98, 112, 126}));
  EXPECT_EQ(screen.fore_color, Rgb(255, 255, 255));
  Draw(1519, kEnemy, 3);
  EXPECT_TRUE(ChangedColumns(g, RgbTo565(Rgb(255, 0, 0)), 0, 239).all_in);
  // The first set (x = 2f + 14i + 45) comes in on frame 7.
  const auto first_set = [](const Streaks& st, int f) {
    return std::count_if(st.columns.begin(), st.columns.end(), [f](int x) { return (x - 2 * f - 45) % 14 == 0; });
  };
  Draw(1519, kEnemy, 6);
  EXPECT_EQ(first_set(ChangedColumns(g, 0, 0, 0), 6), 0);
  Draw(1519, kEnemy, 7);
  EXPECT_GT(first_set(ChangedColumns(g, 0, 0, 0), 7), 0);
  // Later on the rain reaches the bottom limit and stays in the middle.
  Draw(1930, kEnemy, 64);
  s = ChangedColumns(g, RgbTo565(Rgb(250, 250, 250)), 12, 199);
  EXPECT_TRUE(s.all_in);
  EXPECT_GT(s.columns.front(), 40);
  EXPECT_LT(s.columns.back(), 280);
  int at_limit = 0;
  for (int x = 0; x < 320; ++x) at_limit += At(x, 199) != kField;  // a line leaves out its end
  EXPECT_GT(at_limit, 0);
  // Ids 887 and 1924 set no colour on even frames: the streaks take the
  // colour left by earlier drawing.
  screen.fore_color = Rgb(0, 255, 0);
  Draw(1924, kEnemy, 2);
  EXPECT_TRUE(ChangedColumns(g, RgbTo565(Rgb(0, 255, 0)), 12, 13).all_in);
  Draw(887, kEnemy, 9);
  EXPECT_TRUE(ChangedColumns(g, RgbTo565(Rgb(150, 150, 0)), 0, 239).all_in);
}

TEST_F(Type6ScenesTest, SparksGatherFromTheDiagonalsWhileTheCentreGlows) {
  constexpr uint16_t kFirst = 0x0011, kSecond = 0x0022, kThird = 0x0033;
  testing_support::PaintCell(g, {300, 400, 20, 20}, kFirst);
  testing_support::PaintCell(g, {320, 400, 20, 20}, kSecond);
  testing_support::PaintCell(g, {340, 400, 20, 20}, kThird);
  // Enemy 6: (bx, by) = (74, 74). Frame 3: spark 1 alone, 36 out to the
  // lower left, in its first cell.
  Draw(888, kEnemy, 3);
  EXPECT_EQ(CountPaint(g, kFirst), 400);
  EXPECT_EQ(At(38, 110), kFirst);
  EXPECT_EQ(At(37, 110), kField);
  EXPECT_EQ(CountPaint(g, kThird), 0);
  // Frame 12: the centre glows, spark 1 is gone, spark 2 is 16 out to the
  // upper left in its second cell and spark 3 is 32 out to the lower right.
  Draw(888, kEnemy, 12);
  // Spark 2 covers the centre's top-left 4 x 4 pixels.
  EXPECT_EQ(CountPaint(g, kThird), 400 - 16);
  EXPECT_EQ(At(93, 93), kThird);
  EXPECT_EQ(At(94, 93), kField);
  EXPECT_EQ(CountPaint(g, kSecond), 400);
  EXPECT_EQ(At(58, 58), kSecond);
  EXPECT_EQ(CountPaint(g, kFirst), 400);
  EXPECT_EQ(At(106, 106), kFirst);
  // The centre glows up to m = 3 of the next cycle (f = 27), not at f = 28.
  Draw(888, kEnemy, 27);
  EXPECT_EQ(At(93, 93), kThird);
  Draw(888, kEnemy, 28);
  EXPECT_EQ(CountPaint(g, kThird), 0);
}

TEST_F(Type6ScenesTest, TheRingOfEightFillsClockwiseAndFades) {
  constexpr uint16_t kFirst = 0x0011, kSecond = 0x0022;
  for (int16_t sy : {400, 420}) {
    testing_support::PaintCell(g, {300, sy, 20, 20}, kFirst);
    testing_support::PaintCell(g, {320, sy, 20, 20}, kSecond);
  }
  testing_support::PaintCell(g, {300, 420, 20, 1}, kPaint);  // marks the lower row
  // Frame 12: all eight shown, spark 2 (upper left, at (54, 54)) in the
  // second cell.
  Draw(886, kEnemy, 12);
  EXPECT_EQ(CountPaint(g, kFirst), 7 * 400);
  EXPECT_EQ(CountPaint(g, kSecond), 400);
  EXPECT_EQ(At(54, 54), kSecond);
  EXPECT_EQ(At(74, 44), kFirst);  // spark 3 straight above
  EXPECT_EQ(At(44, 74), kFirst);  // spark 9 straight left
  EXPECT_EQ(Painted(), 0);
  Draw(1501, kEnemy, 12);
  EXPECT_EQ(Painted(), 7 * 20);
  Draw(886, kEnemy, 3);  // only spark 2
  EXPECT_EQ(CountPaint(g, kFirst), 400);
  Draw(886, kEnemy, 39);
  EXPECT_EQ(CountPaint(g, kFirst) + CountPaint(g, kSecond) + CountPaint(g, 0), 0);
}

// A blank keyed 640 x 480 picture with one cell painted.
platform::SurfaceRef SheetWith(const SheetCell& c, uint16_t paint) {
  auto sheet = platform::MakeSurface(640, 480);
  platform::Fill(*sheet, {0, 0, 640, 480}, testing_support::kSheetKey);
  platform::Fill(*sheet, {c.x, c.y, c.x + c.w, c.y + c.h}, paint);
  sheet->SetColorKey(testing_support::kSheetKey);
  return sheet;
}

TEST_F(Type6ScenesTest, TheFirstPageBlinksItsMonsterInAndPunches) {
  constexpr uint16_t kMonster = 0x0111, kSprite = 0x0222, kSmall = 0x0333, kLarge = 0x0444;
  g.display.EnemySheets[0] = SheetWith({460, 185, 35, 35}, kMonster);
  testing_support::PaintCell(g, {427, 327, 23, 23}, kSprite);
  auto hits = SheetWith({0, 58, 32, 32}, kLarge);
  platform::Fill(*hits, {8, 90, 24, 106}, kSmall);
  g.display.HitSheet = hits;
  // Member 0 (230, 40, 27 x 27) is the target: the monster at its right
  // edge (257, 35); member 1 acts, its sprite at (220, 85).
  b.CurrentAction.Actor() = 1;
  const struct {
    int f;
    bool monster;
  } blinks[] = {{17, true}, {18, false}, {19, true}, {20, true}};
  for (const auto& c : blinks) {
    Draw(889, kMember, c.f);
    EXPECT_EQ(CountPaint(g, kMonster), c.monster ? 35 * 35 : 0) << c.f;
    EXPECT_EQ(At(220, 85), kSprite) << c.f;
  }
  Draw(889, kMember, 19);
  EXPECT_EQ(At(257, 35), kMonster);
  EXPECT_EQ(At(256, 35), kField);
  const std::string page = g.frame.MessageText;
  Draw(889, kMember, 20);
  EXPECT_NE(g.frame.MessageText, page);
  EXPECT_EQ(g.frame.MessageText.rfind("　　　　　", 0), 0u);
  // The punches about the centre (243, 53), two frames each.
  Draw(889, kMember, 21);
  EXPECT_EQ(CountPaint(g, kSmall), 16 * 16);
  EXPECT_EQ(At(225, 34), kSmall);
  Draw(889, kMember, 24);
  EXPECT_EQ(CountPaint(g, kLarge), 32 * 32);
  EXPECT_EQ(At(217, 26), kLarge);
  EXPECT_EQ(At(216, 26), kField);
  Draw(889, kMember, 36);
  EXPECT_EQ(At(241, 49), kLarge);
  Draw(889, kMember, 37);
  EXPECT_EQ(CountPaint(g, kSmall) + CountPaint(g, kLarge), 0);
  // An enemy acting has no sprite at its side.
  b.CurrentAction.Actor() = 7;
  Draw(889, kMember, 19);
  EXPECT_EQ(CountPaint(g, kSprite), 0);
  EXPECT_EQ(CountPaint(g, kMonster), 35 * 35);
}

TEST_F(Type6ScenesTest, TheSecondPageRisesShakesAndSwellsCirclesInTheField) {
  using platform::Rgb;
  using platform::RgbTo565;
  constexpr uint16_t kMonster = 0x0111;
  g.display.EnemySheets[0] = SheetWith({450, 230, 50, 47}, kMonster);
  auto& screen = *g.display.BackBuffer;
  screen.fill_style = platform::FillSolid;
  Draw(891, kEnemy, 19);
  EXPECT_EQ(At(135, 84), kMonster);
  EXPECT_EQ(At(134, 84), kField);
  EXPECT_EQ(At(135, 83), kField);
  // From frame 20 it shakes: x first, then y, each over 5 pixels.
  ASSERT_TRUE(testing_support::PinDraws(
      g.rnd, {testing_support::Within(0.0, 0.001), testing_support::Within(0.999, 0.0009)}));
  Draw(891, kEnemy, 20);
  EXPECT_EQ(At(133, 83), kMonster);  // (133, 78 + 4.995)
  EXPECT_EQ(At(133, 82), kField);
  // The circles, seen without the monster over them. Frame 41: a yellow
  // circle of radius 4.
  g.display.EnemySheets[0] = SheetWith({0, 0, 0, 0}, 0);
  Draw(891, kEnemy, 41);
  EXPECT_EQ(At(160, 105), RgbTo565(Rgb(255, 255, 20)));
  EXPECT_EQ(At(160, 111), kField);
  // Frame 66: both circles, radius 104 and 4, white.
  Draw(891, kEnemy, 66);
  EXPECT_EQ(At(160, 105), RgbTo565(Rgb(255, 255, 255)));
  EXPECT_EQ(At(100, 105), RgbTo565(Rgb(255, 255, 255)));
  // Frame 100: the circle covers the screen and is masked to the field.
  Draw(891, kEnemy, 100);
  const uint16_t yellow = RgbTo565(Rgb(255, 255, 20));
  EXPECT_EQ(At(40, 12), yellow);
  EXPECT_EQ(At(279, 223), yellow);
  EXPECT_EQ(At(39, 100), 0);
  EXPECT_EQ(At(100, 11), 0);
  EXPECT_EQ(At(280, 100), 0);
  EXPECT_EQ(At(100, 224), 0);
  EXPECT_EQ(screen.fore_color, Rgb(255, 255, 255));
  EXPECT_EQ(screen.fill_color, 0u);
}

TEST_F(Type6ScenesTest, TheDrainTakesAFifthOfMaximumHpAndLevel) {
  auto& fr = b.FighterRecord;
  // An enemy's maximum HP comes from its own row.
  g.db.EnemyTable.MaxHp(kEnemyId) = 500;
  g.db.EnemyTable.Level(kEnemyId) = 10;
  Draw(894, kEnemy, 1);
  EXPECT_EQ(fr.MaxHpBonus(kEnemy), -100);
  EXPECT_EQ(fr.LevelBonus(kEnemy), -2);
  EXPECT_EQ(fr.Hp(kEnemy), 100);  // the current HP stays
  Draw(894, kEnemy, 1);           // the fifth is of the value before bonuses each time
  EXPECT_EQ(fr.MaxHpBonus(kEnemy), -200);
  fr.MaxHpBonus(kEnemy) = -450;
  Draw(894, kEnemy, 1);
  EXPECT_EQ(fr.MaxHpBonus(kEnemy), -499);  // held at a maximum of 1
  // A member: its derived maximum HP and its level.
  g.party.PartyRecord.HpBase(kMember) = 500;
  g.db.LevelHpTable[4] = 10000;
  g.db.LevelHpTable[10] = 10000;
  g.party.PartyRecord.Level(kMember) = 4;
  const int32_t m = GetMemberStat(g, kMember, StatMaxHp);
  ASSERT_GE(m, 5);
  Draw(894, kMember, 1);
  EXPECT_EQ(fr.MaxHpBonus(kMember), -(m / 5));
  EXPECT_EQ(fr.LevelBonus(kMember), 0);  // 4 \ 5 = 0
  g.party.PartyRecord.Level(kMember) = 10;
  fr.LevelBonus(kMember) = 0;
  Draw(894, kMember, 1);
  EXPECT_EQ(fr.LevelBonus(kMember), -2);
}

TEST_F(Type6ScenesTest, TheDrainSquareClosesInTwiceThenRests) {
  testing_support::PaintCell(g, {250, 0, 23, 23}, kPaint);
  // Enemy 6, centre (84, 84).
  const struct {
    int f, size;
  } cases[] = {{1, 55}, {9, 23}, {10, 59}, {19, 23}, {20, 23}, {39, 23}, {40, 0}, {50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    g.frame.MessageText.clear();
    EXPECT_EQ(Draw(894, kEnemy, c.f), c.f == 50);
    EXPECT_EQ(Painted(), c.size * c.size);
    if (c.size > 0) {
      EXPECT_EQ(At(84 - 12 - (c.size - 23) / 2, 84 - 12 - (c.size - 23) / 2), kPaint);
    }
    EXPECT_EQ(g.frame.MessageText.empty(), c.f <= 15 || c.f > 40);
  }
}

}  // namespace
}  // namespace qrzt
