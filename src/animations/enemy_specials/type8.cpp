/*
 * Maps each type-8 action id to a group and its parameter, and draws the frame through the shared
 * DrawEffectRow. Several ids share one group with different parameters, such as 1514 to 1517,
 * which drop reinforcements into slots 5, 8, 7 and 9.
 */
#include "animations/enemy_specials/type8.h"

#include <array>

#include "animations/effect_table.h"
#include "animations/enemy_specials/type8_groups.h"

namespace qrzt {

namespace {

using namespace enemy_specials;

// Every id of the family with its group, by rising id.
constexpr std::array kRows = std::to_array<EffectRow>({
    {1361, StatBars, 0},
    {1362, StatBars, 0},
    {1428, RingOfSparks, 0},
    {1429, CoinRain, 0},
    {1430, FallingLeaves, 0},
    {1431, SwordSlashes, 0},
    {1432, PartySparkles, 0},
    {1433, NeedleBursts, 0},
    {1434, Stabbing, 0},
    {1442, Dash, 0},
    {1445, EnergyFlow, 0},
    {1449, TripleMagic, 0},
    {1482, Stance, 0},
    {1487, BossFormChange, 0},
    {1499, KnockedOffEquipment, 0},
    {1502, CarryOff, 0},
    {1503, CarrierReturns, 0},
    {1513, TripleMagic, 40},
    {1514, Reinforcement, 5},
    {1515, Reinforcement, 8},
    {1516, Reinforcement, 7},
    {1517, Reinforcement, 9},
    {1522, StatBars, 1},
    {1523, StatBars, 1},
    {1528, ElementWeakness, 0},
    {1531, StaggeredPillars, 1},
    {1556, StaggeredPillars, 0},
    {1575, StaggeredPillars, 0},
    {1782, StatBars, 1},
    {1968, StatBars, 0},
});

// Compilation stops unless the table keeps the order the message names.
static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

bool AttackAnimation08(Game& g, int32_t action, int32_t target, int32_t& frame) {
  // The result, the writes to frame and the drawing all come from DrawEffectRow, given this
  // family's table.
  return DrawEffectRow(kRows, g, action, target, frame);
}

}  // namespace qrzt
