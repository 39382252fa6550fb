/*
 * Maps each effect id of animation type 5 to the family function that draws it and one integer
 * parameter, and draws through that table. The third column means different things by family: a
 * packed colour for ScreenFlash, Rings, Laser and RainOfDots, three palette digits for
 * ConvergingLines, and other plain numbers elsewhere. Ids 393 and 571 reach Control, 394 Capture
 * and 881 ConvertToMoney; those functions read the id themselves, so 571 gets the sure control.
 * AttackAnimation05 is this type's entry in the animation table.
 */
#include "animations/abilities/type5.h"

#include <array>

#include "animations/abilities/families.h"
#include "animations/effect_drawing.h"
#include "animations/effect_table.h"

namespace qrzt {

namespace {

using namespace abilities;

// Casts the platform colour to int32_t and stays constexpr, so colours can be written straight
// into the parameter column of the compile-time table.
constexpr int32_t Rgb(int r, int g, int b) { return static_cast<int32_t>(platform::Rgb(r, g, b)); }

// Converging lines: the three palette numbers packed as hundreds, tens, ones.
constexpr int16_t kLines000 = 0, kLines111 = 111, kLines112 = 112, kLines223 = 223;

// Every id of the family with its group, by rising id.
constexpr std::array kRows = std::to_array<EffectRow>({
    {113, SparkOrbit, 0},
    {114, ConvergingLines, kLines000},
    {129, Beam, 0},
    {130, Triangle, 40},
    {146, FallingSwarm, 0},
    {152, Stampede, 0},
    {183, Triangle, 30},
    {191, PulsingRings, 0},
    {192, PulsingRings, 0},
    {193, PulsingRings, 0},
    {253, Earthquake, 3},
    {259, Streaks, 0},
    {263, Rings, Rgb(255, 255, 155)},
    {268, Sparkles, 200},
    {271, HitSequence, 0},
    {272, WaveChain, 0},
    {274, Orbit, 261178},
    {275, Laser, Rgb(120, 120, 255)},
    {346, LaneRunners, 0},
    {347, LaneRunners, 200},
    {393, Control, 0},
    {394, Capture, 0},
    {503, SparkOrbit, 0},
    {506, SparkOrbit, 0},
    {518, SparkOrbit, 0},
    {519, SparkOrbit, 0},
    {550, Earthquake, 3},
    {551, ConvergingLines, kLines000},
    {552, ConvergingLines, kLines111},
    {553, ConvergingLines, kLines223},
    {554, ConvergingLines, kLines112},
    {555, ConvergingLines, kLines112},
    {556, ConvergingLines, kLines223},
    {557, ConvergingLines, kLines111},
    {558, ConvergingLines, kLines112},
    {571, Control, 0},
    {608, Earthquake, 3},
    {743, Squash, 0},
    {746, Beam, 1},
    {747, Vanish, 0},
    {757, ScreenFlash, Rgb(255, 0, 0)},
    {758, ScreenFlash, Rgb(255, 255, 0)},
    {759, ScreenFlash, Rgb(255, 0, 255)},
    {760, ScreenFlash, Rgb(255, 150, 255)},
    {762, ScreenFlash, Rgb(150, 150, 255)},
    {763, ScreenFlash, Rgb(255, 255, 255)},
    {764, Triangle, 30},
    {769, ScreenFlash, Rgb(255, 255, 255)},
    {771, ScreenFlash, Rgb(0, 255, 255)},
    {772, ScreenFlash, Rgb(255, 255, 255)},
    {774, ScreenFlash, Rgb(255, 255, 0)},
    {801, Rings, Rgb(255, 255, 155)},
    {802, Rings, Rgb(255, 155, 255)},
    {803, Rings, Rgb(155, 155, 255)},
    {804, Earthquake, 3},
    {805, Earthquake, 6},
    {808, Parade, 0},
    {809, RandomHits, 0},
    {819, SacrificeStrike, 0},
    {821, RainOfDots, Rgb(250, 250, 100)},
    {824, Laser, Rgb(250, 120, 120)},
    {825, Laser, Rgb(250, 250, 120)},
    {827, Beam, 1},
    {828, Beam, 2},
    {832, SlideIn, 0},
    {833, RescueScene, 0},
    {835, HitSequence, 0},
    {836, HitSequence, 0},
    {846, StandUp, 0},
    {853, RainOfDots, Rgb(200, 100, 200)},
    {869, Earthquake, 3},
    {881, ConvertToMoney, 0},
    {884, HitSequence, 0},
    {1210, HitSequence, 0},
    {1224, Rings, Rgb(255, 255, 155)},
    {1252, RainOfDots, Rgb(200, 200, 250)},
    {1341, Laser, Rgb(250, 250, 120)},
    {1347, LaneRunners, 0},
    {1348, Laser, Rgb(120, 120, 255)},
    {1351, SparkOrbit, 0},
    {1352, SparkOrbit, 0},
    {1354, Sparkles, 400},
    {1355, Sparkles, 350},
    {1377, ConvergingLines, kLines000},
    {1385, SparkOrbit, 0},
    {1437, SparkOrbit, 0},
    {1438, Vanish, 0},
    {1439, Vanish, 0},
    {1510, Orbit, 283150},
    {1520, Beam, 0},
    {1545, SparkOrbit, 0},
    {1598, Triangle, 40},
    {1703, LaneRunners, 0},
    {1759, Squash, 0},
    {1776, Laser, Rgb(120, 250, 120)},
    {1787, Squash, 0},
    {1808, WalkIn, 0},
    {1813, RiseUp, 0},
    {1819, SparkOrbit, 0},
    {1830, FallingSwarm, 0},
    {1855, Triangle, 40},
    {1895, Earthquake, 3},
    {1908, Beam, 0},
    {1923, RainOfDots, Rgb(200, 200, 250)},
    {1932, Earthquake, 3},
    {1938, RainOfDots, -1},
    {1939, Sparkles, 200},
    {1943, Stampede, 0},
    {1945, RainOfDots, Rgb(200, 100, 200)},
    {1967, SparkOrbit, 0},
});

// Fails the build when a row is out of order or an id repeats, so a new row must go in at its
// place by rising id.
static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

// The procedure of animation type 5, called once a frame with the action as the effect id.
bool AttackAnimation05(Game& g, int32_t action, int32_t target, int32_t& frame) {
  // The result tells the dispatcher whether the id is in the table; an id that is not draws
  // nothing, leaves the frame alone and is ended at frame 8 by EndIfUnknown.
  return DrawEffectRow(kRows, g, action, target, frame);
}

}  // namespace qrzt
