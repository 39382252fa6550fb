// Every id of the halo, tint, script, felling, banishment, ring, dive, shot
// and flitting groups through the dispatcher: its end frame and sounds.
#include <gtest/gtest.h>

#include "animations/animation_fixture.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

class Type6Steps : public ::testing::Test, public AnimationBattle {};

TEST_F(Type6Steps, EveryIdEndsOnItsFrameWithItsSounds) {
  ExpectEndsAndSounds(6, {
                             {{117, 1284, 1370, 1793, 1846, 1891}, 125, {{1, 263}, {60, 851}}},
                             {{189, 216, 1907}, 60, {{1, 263}}},
                             {{1208}, 80, {{1, 225}, {6, 225}, {11, 225}, {16, 225}, {21, 225}, {40, 225}}},
                             {{1209}, 80, {{1, 228}, {6, 228}, {11, 228}, {16, 228}, {21, 228}}},
                             // Its steps name no sound: none is played.
                             {{1896}, 80, {}},
                             {{1212, 1213, 1217, 1227}, 1, {}},
                             {{1254}, 130, {{5, 172}}},
                             // Enemy 6 is 48 wide: 24 + 48 \ 5.
                             {{153, 543, 609, 1244, 1245, 1511, 1529}, 33, {{10, 264}}},
                             {{1203}, 45, {{1, 115}, {35, 238}}},
                             // Enemy 6 (Y 60, H 48) is reached on frame 15.
                             {{1229, 1394, 1484}, 96, {{1, 120}}},
                             // dx = 84 - 243 - 3 = -162: 13 frames' flight.
                             {{1220}, 15, {{1, 230}}},
                             {{269}, 60, {}},
                         });
  ExpectEndsAndSounds(6, {{{153, 543, 609, 1244, 1245, 1511, 1529}, 20, {{10, 264}}}}, kMember);
}

}  // namespace
}  // namespace qrzt
