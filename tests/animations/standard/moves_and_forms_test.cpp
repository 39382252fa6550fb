// The type-2 fighter moves, row changes and form changes: where they leave
// the fighters, the rows, the enemy's form, its gauge and its pattern step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/standard/battle_talk.h"
#include "animations/standard/type2_frames.h"
#include "frame/random.h"

namespace qrzt {
namespace {

using testing_support::PlayedSound;

constexpr int kType2 = 2;
// Two marker colours, painted into neighbouring cells of the system sheet so the tests can tell
// which cell lands on which side of the target.
constexpr uint16_t kA = 0xB001, kB = 0xB002;

class MovesAndFormsTest : public testing_support::Type2Frames {
 protected:
  // Returns a reference, so writes through fr() change the battle's own fighter record.
  FighterRecordTable& fr() { return g.battle.FighterRecord; }
};

// Each id is played against both a member and an enemy target; the expected end and sounds must
// not depend on which one is hit.
TEST_F(MovesAndFormsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Case {
    std::vector<int> ids;
    // The actor and the pattern step are set per case because ids 361 and 709 end differently by
    // step: 361 takes 140 frames on step 0 but 5 on step 1, 709 takes 80 or 1.
    int actor, script_step, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{319, 320, 321, 322, 323, 324, 701, 702, 703, 705, 816, 873, 874, 1204, 1223, 1230, 1231, 1897},
       kMember,
       0,
       20,
       {{1, 131}}},
      {{817, 1253, 389}, kMember, 0, 20, {{1, 131}}},
      {{140, 264, 711}, kMember, 0, 30, {{1, 167}}},
      {{766}, kMember, 0, 20, {}},
      {{361}, kEnemy, 0, 140, {}},
      {{361}, kEnemy, 1, 5, {}},
      {{362}, kEnemy, 0, 5, {}},
      {{709}, kEnemy, 0, 80, {{1, 202}}},
      {{709}, kEnemy, 1, 1, {}},
      {{731, 732, 733}, kEnemy, 1, 15, {{10, 109}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      for (int target : {kMember, kEnemy}) {
        SCOPED_TRACE("id " + std::to_string(id) + " target " + std::to_string(target));
        Reset();
        g.battle.CurrentAction.Actor() = static_cast<int16_t>(c.actor);
        g.battle.BattleVars.ScriptStep() = c.script_step;
        // A hit amount of 10 gives every effect a damaged target, the case in which the knock-back
        // (389) moves it.
        g.battle.HitState.Amount(target) = 10;
        const auto run = Play(kType2, id, target);
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.sounds, c.sounds);
      }
    }
  }
}

// Away from the foes: + 3 a frame for a member, - 3 for an enemy, back at
// frame 20; id 816 holds the hit amount at 1 throughout.
TEST_F(MovesAndFormsTest, TheStepAsideComesBack) {
  struct Case {
    int id, target, start;
    std::vector<int> dx;  // after frames 1, 2, 19, 20
  } cases[] = {{319, kMember, 230, {3, 6, 6, 0}}, {816, kEnemy, 60, {-3, -6, -6, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Reset();
    // Seven, so that 816's hold at 1 can be told apart from an amount left alone.
    g.battle.HitState.Amount(c.target) = 7;
    const int frames[] = {1, 2, 19, 20};
    int next = 1;
    for (size_t k = 0; k < 4; ++k) {
      // `next` carries over between checkpoints, so every frame from 1 is drawn exactly once and
      // the moves build up as they would in play.
      for (; next <= frames[k]; ++next) {
        Frame(c.id, next, c.target);
        EXPECT_EQ(g.battle.HitState.Amount(c.target), c.id == 816 ? 1 : 7) << next;
      }
      // For 319 on the member at 230: +3 after frame 1, +6 after frame 2, still +6 at 19, and back
      // at 230 on frame 20.
      EXPECT_EQ(fr().X(c.target) - c.start, c.dx[k]) << frames[k];
    }
    EXPECT_TRUE(ended_);
  }
}

TEST_F(MovesAndFormsTest, ThePartyStepsRightTogetherAndBack) {
  for (int id : {817, 1253}) {
    SCOPED_TRACE(id);
    Reset();
    for (int i = 0; i < 4; ++i) {
      // Distinct starts 200 + i let each member's shift be measured from its own x.
      fr().X(i) = 200 + i;
      g.battle.HitState.Amount(i) = 9;
    }
    for (int f = 1; f <= 20; ++f) {
      Frame(id, f, kEnemy);
      for (int i = 0; i < 4; ++i) {
        // Every member shows +3 after frame 1, +6 on frames 2 to 19 and 0 on frame 20; only 817
        // forces the hit amounts to 1.
        EXPECT_EQ(fr().X(i) - 200 - i, f == 1 ? 3 : f < 20 ? 6 : 0) << f;
        EXPECT_EQ(g.battle.HitState.Amount(i), id == 817 ? 1 : 9);
      }
    }
    EXPECT_TRUE(ended_);
  }
}

// A damaged member is pushed 12 by frame 2. A front-row member ends 15 along in row 1, while a
// back-row one returns and stays in row 1. Zero or negative amounts never move it, and a damaged
// enemy moves -12 and then returns.
TEST_F(MovesAndFormsTest, TheKnockBackSendsADamagedFrontRowMemberBack) {
  struct Case {
    std::string name;
    int target, row, amount;
    int moved_at_2, moved_at_end, row_after;
  } cases[] = {
      {"front-row member, damaged", kMember, 0, 30, 12, 15, 1},
      {"back-row member, damaged", kMember, 1, 30, 12, 0, 1},
      {"no damage", kMember, 0, 0, 0, 0, 0},
      {"healed", kMember, 0, -5, 0, 0, 0},
      {"enemy, damaged", kEnemy, 0, 30, -12, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    const int start = fr().X(c.target);
    fr().Row(c.target) = c.row;
    g.battle.HitState.Amount(c.target) = c.amount;
    // Frames 1 and 2 are played before the first check; frames 3 to 20 then finish the effect.
    FramesTo(389, 2, c.target);
    EXPECT_EQ(fr().X(c.target) - start, c.moved_at_2);
    for (int f = 3; f <= 20; ++f) Frame(389, f, c.target);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(fr().X(c.target) - start, c.moved_at_end);
    EXPECT_EQ(fr().Row(c.target), c.row_after);
  }
}

// A member ends 15 toward the other row and swaps its row. An enemy also moves 15 by frame 5 but
// is back where it started by frame 30, and its row is kept.
TEST_F(MovesAndFormsTest, TheRowChangeMovesAMemberIntoTheOtherRow) {
  struct Case {
    std::string name;
    int target, row;
    int moved_at_5, moved_at_end, row_after;
  } cases[] = {
      {"front to back", kMember, 0, 15, 15, 1},
      {"back to front", kMember, 1, -15, -15, 0},
      {"an enemy keeps its row", kEnemy, 0, 15, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    const int start = fr().X(c.target);
    fr().Row(c.target) = c.row;
    FramesTo(140, 5, c.target);
    EXPECT_EQ(fr().X(c.target) - start, c.moved_at_5);
    for (int f = 6; f <= 30; ++f) Frame(140, f, c.target);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(fr().X(c.target) - start, c.moved_at_end);
    EXPECT_EQ(fr().Row(c.target), c.row_after);
  }
}

// The markers swap cells every two frames: on frames 1 the right one shows
// the first cell; the row change places them by the x read before the
// frame's step, the markers alone by the target's box.
TEST_F(MovesAndFormsTest, TheMarkersBlinkBesideTheTarget) {
  // kA fills the 5 x 20 cell at (434, 246), and kB the cell directly to its right, at x 439.
  testing_support::BlankSheetWithCell(g.display.SystemSheet, {434, 246, 5, 20}, kA);
  for (int y = 246; y < 266; ++y)
    for (int x = 439; x < 444; ++x) g.display.SystemSheet->SetPixel(x, y, kB);
  struct Case {
    int id, frame, right_x, left_x, y;
    uint16_t right;
  } cases[] = {
      {140, 1, 230 + 27, 230 - 8, 45, kA},  // member at (230, 40)
      {140, 2, 233 + 27, 233 - 8, 45, kB},
      {140, 4, 239 + 27, 239 - 8, 45, kA},
      {766, 1, 60 + 48 + 3, 60 - 8, 60 + 24 - 10, kA},
      {766, 3, 60 + 48 + 3, 60 - 8, 60 + 24 - 10, kB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " frame " + std::to_string(c.frame));
    Reset();
    const int target = c.id == 140 ? kMember : kEnemy;
    FramesTo(c.id, c.frame, target);
    EXPECT_EQ(At(c.right_x, c.y), c.right);
    EXPECT_EQ(At(c.left_x, c.y), c.right == kA ? kB : kA);
    // The cell's far corner, 4 right and 19 down, checks that the whole 5 x 20 cell was copied,
    // not just one pixel.
    EXPECT_EQ(At(c.right_x + 4, c.y + 19), c.right);
  }
  Reset();
  FramesTo(766, 20, kEnemy);
  EXPECT_TRUE(ended_);
  // Frame 21 of the row change paints neither marker cell.
  Frame(140, 21, kMember);
  EXPECT_EQ(testing_support::CountPaint(g, kA) + testing_support::CountPaint(g, kB), 0);
}

class FormChangeTest : public MovesAndFormsTest {
 protected:
  // An enemy actor with origin 3 and gauge 100, so that any change a form change makes to form,
  // gauge or origin shows up.
  FormChangeTest() {
    g.battle.CurrentAction.Actor() = kEnemy;
    g.battle.CurrentAction.Origin() = 3;
    fr().Gauge(kEnemy) = 100;
  }
  // The gauge a scripted ending draws from base.
  int32_t NextGauge(int32_t base) const {
    // The draw is made on a copy of the generator, so g.rnd is not advanced. Call it just before
    // the ending frame to predict that frame's draw: RandomBelow with bound 2000, plus base.
    Random copy = g.rnd;
    return RandomBelow(copy, 2000) + base;
  }
  const std::string& Message() const { return g.frame.MessageText; }
};

TEST_F(FormChangeTest, TheWarningChangeSpeaksFourLinesThenRestartsThePattern) {
  struct Case {
    int frame, line;  // -1: no line
  } cases[] = {{9, -1}, {10, 0}, {44, 0}, {45, 1}, {80, 2}, {114, 2}, {115, 3}, {139, 3}};
  int next = 1;
  for (const Case& c : cases) {
    for (; next <= c.frame; ++next) {
      // The message is cleared before every frame, so the check sees only what the last frame
      // wrote. This shows that each frame in a line's window writes the line again.
      g.frame.MessageText.clear();
      Frame(361, next, kMember);
    }
    EXPECT_EQ(fr().DataId(kEnemy), 17);
    EXPECT_EQ(Message(), c.line < 0 ? "" : EffectLine(g, 361, c.line)) << c.frame;
    // This keeps the check from passing when EffectLine returns an empty string for a line that
    // should show.
    EXPECT_FALSE(Message().empty() && c.line >= 0);
  }
  // Frame 140 is the ending frame. It sets pattern step 1, draws the gauge from 3000 and resets
  // the origin to 1.
  const int32_t gauge = NextGauge(3000);
  Frame(361, 140, kMember);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(g.battle.BattleVars.ScriptStep(), 1);
  EXPECT_EQ(fr().Gauge(kEnemy), gauge);
  EXPECT_EQ(g.battle.CurrentAction.Origin(), 1);
}

TEST_F(FormChangeTest, ASecondWarningChangeOnlyChangesTheForm) {
  g.battle.BattleVars.ScriptStep() = 1;
  // On step 1 no line is spoken. The effect ends by frame 5 with only the form set to 17, leaving
  // gauge 100 and origin 3 untouched.
  for (int f = 1; f <= 5; ++f) {
    Frame(361, f, kMember);
    EXPECT_EQ(Message(), "");
  }
  EXPECT_TRUE(ended_);
  EXPECT_EQ(fr().DataId(kEnemy), 17);
  EXPECT_EQ(fr().Gauge(kEnemy), 100);
  EXPECT_EQ(g.battle.CurrentAction.Origin(), 3);
}

TEST_F(FormChangeTest, AFallenEnemyChangesNothing) {
  fr().Hp(kEnemy) = 0;
  // A fallen enemy ends both 361 and 709 on frame 1 and keeps its form.
  for (int id : {361, 709}) {
    Frame(id, 1, kMember);
    EXPECT_TRUE(ended_) << id;
    EXPECT_EQ(fr().DataId(kEnemy), kEnemyId) << id;
  }
}

TEST_F(FormChangeTest, TheQuickChangeSetsFormAndGaugeAtOnce) {
  const int32_t gauge = NextGauge(4000);
  // On frame 1, 362 sets form 16, a gauge drawn from 4000 and origin 1; frames 2 to 5 only run the
  // effect to its end.
  Frame(362, 1, kMember);
  EXPECT_EQ(fr().DataId(kEnemy), 16);
  EXPECT_EQ(fr().Gauge(kEnemy), gauge);
  EXPECT_EQ(g.battle.CurrentAction.Origin(), 1);
  for (int f = 2; f <= 5; ++f) Frame(362, f, kMember);
  EXPECT_TRUE(ended_);
}

TEST_F(FormChangeTest, TheSpokenChangeSpeaksTwoLinesAndEndsWithAGaugeFrom4000) {
  for (int f = 1; f <= 79; ++f) {
    g.frame.MessageText.clear();
    Frame(709, f, kMember);
    const std::string expected = f < 10 ? "" : EffectLine(g, 709, f < 45 ? 0 : 1);
    EXPECT_EQ(Message(), expected) << f;
  }
  EXPECT_EQ(fr().DataId(kEnemy), 46);
  const int32_t gauge = NextGauge(4000);
  Frame(709, 80, kMember);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(g.battle.BattleVars.ScriptStep(), 1);
  EXPECT_EQ(fr().Gauge(kEnemy), gauge);
  EXPECT_EQ(g.battle.CurrentAction.Origin(), 1);
}

// A pattern step other than 0 and 1 would hold the spoken change for ever:
// it is read as 1, so the effect ends at once and changes nothing.
TEST_F(FormChangeTest, TheSpokenChangeEndsOnAnyPatternStepButZero) {
  for (int step : {1, 2, -1, 7}) {
    SCOPED_TRACE(step);
    // There is no Reset between steps, so the form is put back each time and the check that it is
    // unchanged means something.
    fr().DataId(kEnemy) = kEnemyId;
    g.battle.BattleVars.ScriptStep() = step;
    Frame(709, 1, kMember);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(fr().DataId(kEnemy), kEnemyId);
    EXPECT_EQ(g.battle.BattleVars.ScriptStep(), step);
  }
}

TEST_F(FormChangeTest, TheFlickerAlternatesFormsAndKeepsTheSecond) {
  struct Case {
    int id, a, b;
  } cases[] = {{731, 58, 59}, {732, 59, 60}, {733, 60, 58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    fr().DataId(kEnemy) = kEnemyId;
    // Step 4 is set so that frame 15 can be seen resetting it to 0. The first form shows on odd
    // frames up to 9, and the second form shows on even frames and from frame 11 on; 733 wraps
    // from 60 to 58.
    g.battle.BattleVars.ScriptStep() = 4;
    for (int f = 1; f <= 14; ++f) {
      Frame(c.id, f, kMember);
      EXPECT_EQ(fr().DataId(kEnemy), f <= 10 && f % 2 == 1 ? c.a : c.b) << f;
    }
    EXPECT_FALSE(ended_);
    const int32_t gauge = NextGauge(2000);
    Frame(c.id, 15, kMember);
    EXPECT_TRUE(ended_);
    EXPECT_EQ(fr().DataId(kEnemy), c.b);
    EXPECT_EQ(g.battle.BattleVars.ScriptStep(), 0);
    EXPECT_EQ(fr().Gauge(kEnemy), gauge);
  }
  // Down on an odd frame: ended there, in the second form.
  fr().Hp(kEnemy) = 0;
  // With no HP, frame 3 ends the effect and leaves 731's second form, 59.
  Frame(731, 3, kMember);
  EXPECT_TRUE(ended_);
  EXPECT_EQ(fr().DataId(kEnemy), 59);
}

}  // namespace
}  // namespace qrzt
