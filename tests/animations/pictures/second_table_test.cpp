// The second action-picture procedure's ids through the dispatcher (type
// 100 runs the head, which runs this procedure): end frames and sounds.
#include <gtest/gtest.h>

#include <vector>

#include "second_picture_fixture.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::EndsAndSounds;
using testing_support::PlayedSound;
using testing_support::SecondPictureTest;

constexpr int kPictureType = 100;

// Builds {frame, sound} pairs with the same sound on each listed frame, in the order given;
// Every(231, {1, 9, 17, 25}) gives four pairs, all with sound 231.
std::vector<PlayedSound> Every(int sound, std::initializer_list<int> frames) {
  std::vector<PlayedSound> s;
  for (int f : frames) s.push_back({f, sound});
  return s;
}

TEST_F(SecondPictureTest, EveryIdEndsOnItsFrameWithItsSounds) {
  // The eight-hit combo's sounds as {frame, sound} pairs in frame order; none is listed after 124,
  // though the combo ends on frame 160.
  const std::vector<PlayedSound> combo = {
      {1, 298},  {14, 290}, {18, 290}, {22, 290}, {24, 290},  {28, 290},  {32, 290},  {34, 290}, {38, 290},
      {41, 298}, {42, 290}, {46, 133}, {54, 290}, {58, 290},  {62, 290},  {64, 290},  {68, 290}, {72, 290},
      {74, 290}, {78, 290}, {82, 290}, {91, 298}, {101, 286}, {122, 285}, {124, 285},
  };
  const std::vector<PlayedSound> zoom = {{1, 281},  {10, 283}, {15, 283}, {20, 283}, {25, 283}, {30, 283},
                                         {35, 283}, {40, 283}, {45, 283}, {50, 283}, {55, 283}, {60, 283}};
  const std::vector<PlayedSound> sparks = {{21, 338}, {25, 337}, {35, 337}, {36, 338}, {45, 337},
                                           {51, 338}, {55, 337}, {56, 338}, {60, 337}, {70, 337},
                                           {71, 338}, {80, 337}, {86, 338}, {90, 337}};
  const std::vector<PlayedSound> columns = {{5, 142},  {10, 142}, {15, 142}, {20, 142}, {25, 142},
                                            {30, 143}, {35, 143}, {40, 143}, {45, 143}, {50, 143}};
  // Each entry is {ids sharing it, end frame, sounds}: 1576 and 1597 both end on frame 22 with
  // sound 116 on frame 1, while 1751 expects no sound at all. This first call names no target,
  // unlike the member call below.
  ExpectEndsAndSounds(
      kPictureType,
      {
          {{1580}, 40, {{1, 207}}},
          {{1576, 1597}, 22, {{1, 116}}},
          {{1750}, 40, Every(231, {1, 9, 17, 25})},
          {{1721}, 10, {{5, 296}}},
          {{1720}, 20, {{5, 297}}},
          {{1727}, 160, combo},
          {{904}, 75, zoom},
          {{172}, 110, sparks},
          {{1843, 1946}, 25, Every(252, {1, 11, 21})},
          {{1845}, 75, columns},
          {{1399, 1400}, 23, Every(165, {11, 14})},
          {{1405}, 24, Every(237, {1, 4, 7, 10, 13})},
          {{286, 1710}, 40, {{3, 259}}},
          {{1751}, 75, {}},
          {{1451}, 60, {{1, 282}, {30, 189}, {40, 189}, {50, 189}}},
          {{1554}, 30, Every(189, {10, 20})},
          {{1452}, 130, {{1, 282}, {60, 252}, {70, 252}, {80, 252}, {90, 252}, {100, 252}, {110, 252}}},
          {{1453}, 140, {{1, 282}, {40, 173}, {70, 173}}},
          {{1553}, 110, {{1, 282}, {10, 173}, {40, 173}}},
          {{902}, 60, {{1, 184}, {50, 163}}},
      });
  // Against a member the columns run to frame 90.
  ExpectEndsAndSounds(kPictureType, {{{1845}, 90, columns}}, AnimationBattle::kMember);
}

TEST_F(SecondPictureTest, AnUnlistedIdDrawsNothingAndKeepsItsFrame) {
  // The field is cleared first so Drawn() counts only pixels this call leaves.
  testing_support::ClearField(g);
  int32_t frame = 30;
  // Id 1 is not one the procedure handles, so it returns false rather than the true the fixture's
  // Draw expects.
  EXPECT_FALSE(AttackAnimationPicture2(g, 1, kEnemy, frame));
  // The frame stays 30 rather than dropping to 0, and 0 is what Draw reads as the effect's end.
  EXPECT_EQ(frame, 30);
  EXPECT_EQ(Drawn(), 0);
}

}  // namespace
}  // namespace qrzt
