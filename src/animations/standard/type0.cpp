/*
 * Plays one frame of a type-0 battle effect. The action is mapped to an effect id, that id is
 * looked up in a table sorted by id, and the row's draw function is called with the row's
 * parameter. Many ids share one function, told apart only by the parameter. Actions above 1000 run
 * the battle speech first, and an id with no row ends the effect at once unless it lies in the
 * speech range.
 */
#include "animations/standard/type0.h"

#include <array>

#include "animations/effect_context.h"
#include "animations/effect_table.h"
#include "animations/standard/battle_talk.h"
#include "animations/standard/blast_wave.h"
#include "animations/standard/clock_dials.h"
#include "animations/standard/columns.h"
#include "animations/standard/crossing_sparkles.h"
#include "animations/standard/drops_and_shapes.h"
#include "animations/standard/falling_objects.h"
#include "animations/standard/marks_and_sparks.h"
#include "animations/standard/projectiles.h"
#include "animations/standard/sparkles_and_orbits.h"
#include "animations/standard/staged_burst.h"
#include "animations/standard/target_moves.h"

namespace qrzt {

namespace {

// Passed as FourPointSparkleEffect's parameter for the shortened sparkle rows.
constexpr int32_t kSparkleSkip = 34;  // frames the short sparkle skips
// Passed as OrbitingSpritesEffect's parameter, leaving the last 25 of its 75 frames.
constexpr int32_t kOrbitSkip = 50;    // frames the short orbit skips

// Turns a DialForm into the int parameter that ClockDialEffect receives.
constexpr int32_t Dial(DialForm form) { return static_cast<int32_t>(form); }

// Each row is id, draw function, parameter. Several ids repeat the same pair, such as 106 and 565.
// StagedBurstParam packs a sheet block and the late start, and FallingBodyEffect and
// FiveStonesEffect take 0 or 1 as their form.
constexpr std::array<EffectRow, 163> kType0Effects = {{
    {19, RisingMarkEffect, 0},
    {101, SparkBurstsEffect, 0},
    {103, FallingDropsEffect, 0},
    {104, FourPointSparkleEffect, 0},
    {106, StagedBurstEffect, StagedBurstParam(0, 50, false)},
    {107, SparkleBurstEffect, 0},
    {108, FallingBodyEffect, 0},
    {109, StagedBurstEffect, StagedBurstParam(50, 50, false)},
    {110, LightPillarEffect, 0},
    {112, OrbitingSpritesEffect, 0},
    {116, FallingBodyEffect, 1},
    {119, GrowingBlocksEffect, 0},
    {120, FlameColumnsEffect, 0},
    {121, BoltEffect, 0},
    {122, StagedBurstEffect, StagedBurstParam(0, 0, false)},
    {123, StagedBurstEffect, StagedBurstParam(0, 100, false)},
    {124, StagedBurstEffect, StagedBurstParam(50, 0, false)},
    {125, ConvergingStrikeEffect, 0},
    {127, TwinBoltsEffect, 0},
    {133, GreatBoltEffect, 0},
    {134, RisingMarkEffect, 0},
    {137, CrossingSparklesEffect, 0},
    {138, ClockDialEffect, Dial(DialForm::Slowing)},
    {139, ShudderEffect, 0},
    {141, ClockDialEffect, Dial(DialForm::Fast)},
    {142, LiftEffect, 0},
    {143, ProjectileEffect, 0},
    {144, ClockDialEffect, Dial(DialForm::Hesitating)},
    {147, ClockDialEffect, Dial(DialForm::Slowing)},
    {149, ProjectileEffect, 1},
    {150, ClockDialEffect, Dial(DialForm::Fast)},
    {151, StagedBurstEffect, StagedBurstParam(50, 100, false)},
    {173, GrowingBlocksEffect, 0},
    {174, FlameColumnsEffect, 0},
    {175, BoltEffect, 0},
    {176, StagedBurstEffect, StagedBurstParam(0, 0, true)},
    {177, StagedBurstEffect, StagedBurstParam(0, 0, true)},
    {178, FourPointSparkleEffect, kSparkleSkip},
    {179, ConvergingStrikeEffect, 0},
    {181, TwinBoltsEffect, 0},
    {184, StagedBurstEffect, StagedBurstParam(0, 0, true)},
    {187, GreatBoltEffect, 0},
    {200, GrowingBlocksEffect, 0},
    {201, FlameColumnsEffect, 0},
    {202, BoltEffect, 0},
    {203, StagedBurstEffect, StagedBurstParam(0, 0, true)},
    {205, StagedBurstEffect, StagedBurstParam(0, 0, true)},
    {206, ConvergingStrikeEffect, 0},
    {208, TwinBoltsEffect, 0},
    {211, LightPillarEffect, 0},
    {214, GreatBoltEffect, 0},
    {251, ClockDialEffect, Dial(DialForm::FastReverse)},
    {254, FallingBodyEffect, 0},
    {265, SmallDropEffect, 0},
    {277, RisingMarkEffect, 0},
    {278, ProjectileEffect, 1},
    {287, ClockDialEffect, Dial(DialForm::Fast)},
    {288, LightPillarEffect, 0},
    {310, GrowingBlocksEffect, 0},
    {311, FlameColumnsEffect, 0},
    {312, BoltEffect, 0},
    {313, FiveStonesEffect, 0},
    {314, FiveStonesEffect, 1},
    {315, RisingMarkEffect, 0},
    {329, LightPillarEffect, 0},
    {330, FallingBodyEffect, 0},
    {333, GrowingBlocksEffect, 0},
    {334, ConvergingStrikeEffect, 0},
    {400, SparkleBurstEffect, 0},
    {501, SparkBurstsEffect, 0},
    {502, SparkleBurstEffect, 0},
    {504, SparkBurstsEffect, 0},
    {505, SparkleBurstEffect, 0},
    {507, FallingDropsEffect, 0},
    {508, FallingDropsEffect, 0},
    {509, FallingDropsEffect, 0},
    {510, FallingDropsEffect, 0},
    {511, FallingDropsEffect, 0},
    {512, FallingDropsEffect, 0},
    {513, FallingDropsEffect, 0},
    {514, FallingDropsEffect, 0},
    {515, FallingDropsEffect, 0},
    {516, FallingBodyEffect, 0},
    {517, FallingBodyEffect, 1},
    {524, LightPillarEffect, 0},
    {528, FallingDropsEffect, 0},
    {531, GrowingBlocksEffect, 0},
    {532, FlameColumnsEffect, 0},
    {533, BoltEffect, 0},
    {534, ConvergingStrikeEffect, 0},
    {536, TwinBoltsEffect, 0},
    {539, GreatBoltEffect, 0},
    {541, ClockDialEffect, Dial(DialForm::Fast)},
    {544, ClockDialEffect, Dial(DialForm::Hesitating)},
    {545, ClockDialEffect, Dial(DialForm::Slowing)},
    {546, ClockDialEffect, Dial(DialForm::Slowing)},
    {563, FallingBodyEffect, 0},
    {564, StagedBurstEffect, StagedBurstParam(0, 100, false)},
    {565, StagedBurstEffect, StagedBurstParam(0, 50, false)},
    {570, SparkBurstsEffect, 0},
    {572, OrbitingSpritesEffect, 0},
    {589, BlastWaveEffect, 0},
    {601, LiftEffect, 0},
    {602, ConvergingStrikeEffect, 0},
    {604, TwinBoltsEffect, 0},
    {605, CrossingSparklesEffect, 0},
    {606, ProjectileEffect, 0},
    {614, FallingBodyEffect, 1},
    {615, LightPillarEffect, 0},
    {727, ConvergingStrikeEffect, 0},
    {729, TwinBoltsEffect, 0},
    {736, LightPillarEffect, 0},
    {737, BoltEffect, 0},
    {752, StagedBurstEffect, StagedBurstParam(0, 0, true)},
    {753, FourPointSparkleEffect, kSparkleSkip},
    {754, StagedBurstEffect, StagedBurstParam(0, 100, true)},
    {755, StagedBurstEffect, StagedBurstParam(50, 100, true)},
    {765, OrbitingSpritesEffect, kOrbitSkip},
    {768, StagedBurstEffect, StagedBurstParam(0, 50, true)},
    {807, StagedBurstEffect, StagedBurstParam(50, 0, false)},
    {814, SparkBurstsEffect, 0},
    {815, ShudderEffect, 0},
    {830, TwinBoltsEffect, 0},
    {834, SparkleBurstEffect, 0},
    {838, FallingDropsEffect, 0},
    {840, SparkBurstsEffect, 0},
    {841, SparkleBurstEffect, 0},
    {842, SparkBurstsEffect, 0},
    {843, SparkleBurstEffect, 0},
    {849, GreatBoltEffect, 0},
    {861, ConvergingStrikeEffect, 0},
    {862, ConvergingStrikeEffect, 0},
    {865, TwinBoltsEffect, 0},
    {866, TwinBoltsEffect, 0},
    {1232, GreatBoltEffect, 0},
    {1350, SparkleBurstEffect, 0},
    {1364, StagedBurstEffect, StagedBurstParam(0, 100, false)},
    {1365, RisingMarkEffect, 0},
    {1368, OrbitingSpritesEffect, 0},
    {1424, ClockDialEffect, Dial(DialForm::Boss)},
    {1444, SparkleBurstEffect, 0},
    {1459, SparkleBurstEffect, 0},
    {1492, ProjectileEffect, 1},
    {1507, GreatBoltEffect, 1},
    {1508, GreatBoltEffect, -1},
    {1524, FallingBodyEffect, 1},
    {1544, SparkleBurstEffect, 0},
    {1550, ProjectileEffect, 0},
    {1552, FallingBodyEffect, 0},
    {1820, LightPillarEffect, 0},
    {1865, GreatBoltEffect, 0},
    {1866, StagedBurstEffect, StagedBurstParam(50, 0, false)},
    {1867, StagedBurstEffect, StagedBurstParam(0, 50, false)},
    {1888, ProjectileEffect, 1},
    {1899, GreatBoltEffect, 0},
    {1929, SparkleBurstEffect, 0},
    {1933, LightPillarEffect, 0},
    {1940, ProjectileEffect, 1},
    {1950, GrowingBlocksEffect, 0},
    {1951, FlameColumnsEffect, 0},
    {1952, BoltEffect, 0},
    {1955, GreatBoltEffect, 0},
    {1966, SparkleBurstEffect, 0},
}};
// Rows must keep rising ids with no duplicates, so a new row goes in its sorted place or the build
// fails.
static_assert(SortedById(kType0Effects), "one row per id, by rising id");

// Ids 1600 to 1699 share the effect of 137.
int32_t EffectIdOf(int32_t action) {
  // Narrowing to 16 bits keeps only the low bits of action before the range check. Action 1650
  // maps to 137, and action 400 stays 400.
  const auto e = static_cast<int16_t>(action);
  return e >= 1600 && e <= 1699 ? 137 : e;
}

}  // namespace

// Always returns true. frame is handed on to BattleTalk and to the context, which read it to place
// and end the effect.
bool AttackAnimation00(Game& g, int32_t action, int32_t target, int32_t& frame) {
  const int32_t id = EffectIdOf(action);
  // Every action above 1000 passes the speech first, whatever it plays.
  if (action > 1000) BattleTalk(g, action, target, frame);
  EffectContext c(g, id, target, frame);
  // The lookup uses the mapped id, so every action from 1600 to 1699 finds the row for 137.
  const EffectRow* row = FindEffect(kType0Effects, id);
  if (row == nullptr) {
    // A speech ends itself; any other id with no effect ends at once rather
    // than holding the battle up.
    if (id < kFirstSpeech || id > kLastSpeech) c.End();
    return true;
  }
  // Each row's parameter reaches its function unchanged; the function reads the frame and ends the
  // effect itself.
  row->draw(c, row->param);
  return true;
}

}  // namespace qrzt
