// Every type-8 id through the dispatcher: its end frame and its sounds.
#include <gtest/gtest.h>

#include "animations/animation_table.h"
#include "type8_frames.h"

namespace qrzt {
namespace {

using testing_support::ClearField;
using testing_support::CountPaint;
using testing_support::PlayedSound;
using testing_support::Type8Test;

// The animation type number under which the dispatcher, through ExpectEndsAndSounds and Play,
// routes each type-8 id.
constexpr int kType8 = 8;

// Each table row lists ids that share one end frame and one list of (frame, sound) pairs, and
// every id in a row is checked against that row. Id 1434 is played apart, after the table, because
// its end depends on a pinned random draw.
TEST_F(Type8Test, EveryIdEndsOnItsFrameWithItsSounds) {
  SetLevel(kMember, 9);  // one needle burst
  // Seven sounds for 1449 on frames 1 to 77. The effect itself runs on to its end on frame 80.
  std::vector<PlayedSound> triple = {{1, 282}, {30, 881}, {41, 146}, {50, 126}, {53, 146}, {65, 146}, {77, 146}};
  std::vector<PlayedSound> stabs;
  // Sound 149 on every even frame from 20 to 50: sixteen entries, one for each stab of 1434.
  for (int f = 20; f <= 50; f += 2) stabs.push_back({f, 149});
  ExpectEndsAndSounds(kType8, {
                                  {{1428}, 88, {{22, 179}, {32, 179}, {42, 179}}},
                                  {{1429}, 71, {}},
                                  {{1430}, 60, {{21, 248}}},
                                  {{1431}, 55, {{15, 150}, {41, 129}}},
                                  {{1432}, 50, {{10, 245}, {21, 102}}},
                                  {{1433}, 75, {{41, 220}, {55, 220}}},
                                  {{1361, 1362, 1968}, 35, {{1, 254}}},
                                  {{1522, 1523, 1782}, 35, {{1, 137}}},
                                  {{1531, 1556, 1575}, 65, {{1, 184}}},
                                  {{1528}, 50, {{1, 161}}},
                                  {{1514, 1515, 1516, 1517}, 30, {{1, 170}, {17, 171}}},
                                  {{1502}, 35, {}},  // members 0 and 1 stand: one is carried off
                                  {{1503}, 35, {}},
                                  {{1487}, 190, {{141, 134}}},  // no waiting form: the last form comes
                                  {{1482}, 35, {}},
                                  {{1499}, 1, {}},  // nothing recorded to knock off
                                  {{1449}, 80, triple},
                                  {{1513}, 40, {{1, 146}, {10, 126}, {13, 146}, {25, 146}, {37, 146}}},
                                  {{1442}, 42, {{1, 155}}},
                                  {{1445}, 85, {{1, 205}}},  // enemy 6 is its own target's column
                              });
  // With the roll pinned near 0.5 and the level at 99 the stabbing roll does not fail. At level 1
  // the same roll counts as evaded and the effect stops on frame 40.
  SetLevel(kMember, 99);
  ASSERT_TRUE(testing_support::PinDraws(g.rnd, {testing_support::Near(0.5)}));
  const auto run = Play(kType8, 1434, kEnemy);
  // The stabs that land carry the effect on to frame 60, twenty frames past the evaded end.
  EXPECT_EQ(run.end, 60);
  EXPECT_EQ(run.sounds, stabs);
}

// Id 1500 falls between listed ids. AttackAnimation08 declines it, so the dispatcher must supply
// the end frame.
TEST_F(Type8Test, AnUnlistedIdIsEndedByTheDispatcher) {
  ClearField(g);
  int32_t frame = 30;
  // A false return leaves the frame counter at 30 and the cleared field untouched, all 320 x 240
  // pixels.
  EXPECT_FALSE(AttackAnimation08(g, 1500, kEnemy, frame));
  EXPECT_EQ(frame, 30);
  EXPECT_EQ(CountPaint(g, testing_support::kField), 320 * 240);
  EXPECT_EQ(Play(kType8, 1500, kEnemy).end, kUnknownAnimationLastFrame);
}

}  // namespace
}  // namespace qrzt
