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
#include "battle/rules/queue/action_queue.h"
#include "frame/display.h"
#include "frame/game.h"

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

}  // namespace
}  // namespace qrzt
