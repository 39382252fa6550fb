// The clock dials: every id's ticks, chime and end, the hand's runs with
// their halves rounded to even, where the dial, the hands and the sparks
// stand, the boss's line, and the hand remembered across a cut-short dial.
#include "animations/standard/clock_dials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/battle_talk.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType0 = 0;
constexpr int kTick = 199, kChime = 134;
constexpr uint16_t kDialPaint = 0x9001, kHandPaint = 0x9002, kDim = 0x9003, kBright = 0x9004;

class ClockDialsTest : public testing_support::Type0Frames {
 protected:
  void SetUp() override { testing_support::BlankEffectSheet(g); }
};

std::vector<PlayedSound> Ticks(const std::vector<int>& frames, int chime) {
  std::vector<PlayedSound> s;
  for (int f : frames) s.push_back({f, kTick});
  s.push_back({chime, kChime});
  return s;
}

std::vector<int> Frames(int from, int to) {
  std::vector<int> v;
  for (int f = from; f <= to; ++f) v.push_back(f);
  return v;
}

TEST_F(ClockDialsTest, EveryIdTicksWhenTheHandMovesChimesAndEnds) {
  // The boss's hand moves every fourth frame up to 28, then every frame
  // from 32 on.
  std::vector<int> boss = {1, 4, 8, 12, 16, 20, 24, 28};
  for (int f : Frames(32, 87)) boss.push_back(f);
  const auto slowing = Ticks({1, 3, 6, 9, 12, 15, 18, 21, 23, 26, 31, 38, 43, 50, 55, 62, 67}, 72);
  const auto fast = Ticks(Frames(1, 41), 42);
  const auto hesitating = Ticks({1, 2, 6, 16, 26, 39}, 73);
  struct Case {
    std::vector<int> ids;
    int end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{138, 147, 545, 546}, 82, slowing},
      {{141, 150, 287, 541, 251}, 52, fast},
      {{144, 544}, 83, hesitating},
      {{1424}, 98, Ticks(boss, 88)},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      Reset();
      const auto run = Play(kType0, id, kEnemy);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
      EXPECT_EQ(g.battle.AnimLastStep, 0) << "an ended dial forgets its hand";
    }
  }
}

// The slowing turn's thirds and sixths land on halves at frames 31 and 37
// (4 + 9 / 6 = 5.5 -> 6, 4 + 15 / 6 = 6.5 -> 6): both give position 7.
TEST_F(ClockDialsTest, HandsRunThroughTheirPositions) {
  struct Case {
    DialForm form;
    std::vector<int> hands;  // frames 1, 2, ...
  } cases[] = {
      {DialForm::Slowing, {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 1, 1, 1, 2, 2, 2, 3, 3,
                           3, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 8}},
      {DialForm::Fast, {1, 2, 3, 4, 5, 6, 7, 8, 1, 2}},
      {DialForm::FastReverse, {8, 7, 6, 5, 4, 3, 2, 1, 8, 7}},
      {DialForm::Boss, {1, 1, 1, 2, 2, 2, 2, 3}},
  };
  for (const Case& c : cases)
    for (size_t i = 0; i < c.hands.size(); ++i)
      EXPECT_EQ(DialHand(c.form, static_cast<int>(i) + 1), c.hands[i])
          << static_cast<int>(c.form) << " f " << i + 1;
  EXPECT_EQ(DialHand(DialForm::Boss, 31), 8);
  EXPECT_EQ(DialHand(DialForm::Boss, 32), 2);
  EXPECT_EQ(DialHand(DialForm::Boss, 39), 1);
  EXPECT_EQ(DialHand(DialForm::Slowing, 72), 5);
  EXPECT_EQ(DialHand(DialForm::Slowing, 73), 0) << "the dial is gone";
}

// A member at (200, 90), 27 x 27: centre (213, 103), the dial at (188, 78),
// the up hand at (208, 87) and the left hand at (197, 99).
TEST_F(ClockDialsTest, TheDialAndItsHandStandOnTheCentre) {
  PaintCell(g, {200, 100, 50, 50}, kDialPaint);
  PaintCell(g, {290, 100, 10, 18}, kHandPaint);  // up
  PaintCell(g, {250, 130, 18, 10}, kHandPaint);  // left
  Place(kMember, 200, 90, 27, 27);
  Type0Frame(141, 1, kMember);  // the fast turn starts up
  EXPECT_EQ(At(188, 78), kDialPaint);
  EXPECT_EQ(At(237, 127), kDialPaint);
  EXPECT_EQ(At(187, 78), kField);
  EXPECT_EQ(At(188, 77), kField);
  EXPECT_EQ(At(208, 87), kHandPaint);
  EXPECT_EQ(At(217, 104), kHandPaint);
  EXPECT_EQ(At(207, 87), kDialPaint);
  EXPECT_EQ(CountPaint(g, kHandPaint), 10 * 18);
  Type0Frame(141, 7, kMember);
  EXPECT_EQ(At(197, 99), kHandPaint);
  EXPECT_EQ(At(214, 108), kHandPaint);
  EXPECT_EQ(At(196, 99), kDialPaint);
  EXPECT_EQ(CountPaint(g, kHandPaint), 18 * 10);
}

// Fast turn, E = 42: sparks 1 and 3 bright on frames 46 and 50, 2 and 4 on
// 43, 44, 47, 48 and 51; at d = f - 42 each stands 3 d out on both axes
// (on frame 43 the 10 x 10 sparks overlap, 6 pixels apart).
TEST_F(ClockDialsTest, SparksFlyApartAndBlinkInPairs) {
  PaintCell(g, {300, 95, 5, 5}, kDim);
  PaintCell(g, {305, 95, 5, 5}, kBright);
  Place(kMember, 200, 90, 27, 27);  // centre (213, 103)
  for (int f = 42; f <= 52; ++f) {
    Type0Frame(141, f, kMember);
    const bool flying = f >= 43 && f <= 51;
    const bool first = f == 46 || f == 50;
    const bool second = f == 43 || f == 44 || f == 47 || f == 48 || f == 51;
    EXPECT_EQ(CountPaint(g, kBright) > 0, first || second) << f;
    if (f != 43) {
      EXPECT_EQ(CountPaint(g, kBright), flying ? 100 * ((first ? 2 : 0) + (second ? 2 : 0)) : 0) << f;
      EXPECT_EQ(CountPaint(g, kDim) + CountPaint(g, kBright), flying ? 400 : 0) << f;
    }
    EXPECT_EQ(ended_, f == 52) << f;
  }
  Type0Frame(141, 45, kMember);  // d = 3: spark 1 at (213 - 9 - 5, 103 - 9 - 5)
  EXPECT_EQ(At(199, 89), kDim);
  EXPECT_EQ(At(198, 89), kField);
  EXPECT_EQ(At(217, 107), kDim) << "spark 3's corner";
}

TEST_F(ClockDialsTest, TheBossLineShowsFromFrame36ToTheEnd) {
  const std::string line = EffectLine(g, 1424, 0);
  ASSERT_FALSE(line.empty());
  for (int f : {1, 35, 36, 88, 97, 98}) {
    g.frame.MessageText.clear();
    Type0Frame(1424, f, kEnemy);
    EXPECT_EQ(g.frame.MessageText, f >= 36 ? line : "") << f;
  }
  g.frame.MessageText.clear();
  Type0Frame(141, 40, kEnemy);
  EXPECT_EQ(g.frame.MessageText, "") << "only the boss speaks";
}

// A fast turn skipped after frame 4 leaves position 4 behind; a dial that
// starts there (the slowing turn starts at 5, the reverse turn at 8) ticks
// on its first frame only when its hand differs.
TEST_F(ClockDialsTest, ACutShortDialLeavesItsHandRemembered) {
  Play(kType0, 141, kEnemy, 4);
  EXPECT_EQ(g.battle.AnimLastStep, 4);
  Play(kType0, 141, kEnemy, 5);
  EXPECT_EQ(g.battle.AnimLastStep, 5);
  const auto run = Play(kType0, 138, kEnemy, 2);
  EXPECT_TRUE(run.sounds.empty()) << "the slowing turn's first two frames hold position 5";
  const auto other = Play(kType0, 251, kEnemy, 1);
  EXPECT_EQ(other.sounds, (std::vector<PlayedSound>{{1, kTick}}));
}

}  // namespace
}  // namespace qrzt
