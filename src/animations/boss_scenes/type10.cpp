/*
 * Maps each type-10 action id to the scene function that draws it and the value passed as that
 * function's parameter. AttackAnimation10 hands the table and the call to DrawEffectRow.
 */
#include "animations/boss_scenes/type10.h"

#include <array>

#include "animations/boss_scenes/families.h"
#include "animations/effect_table.h"

namespace qrzt {

namespace {

using namespace boss_scenes;

// Every id of the family with its group, by rising id.
constexpr std::array kRows = std::to_array<EffectRow>({
    {284, LeapingCreatures, 0}, {346, SparkHail, 0},         {706, EarthColumn, 0},
    {1579, CirclingStars, 0},   {1722, DashStrike, 0},       {1723, SparkHail, 1},
    {1726, ComboStrike, 0},     {1753, FourSparkles, 0},     {1791, MinionsCalledBack, 0},
    {1802, SparkBursts, 0},     {1803, ActorDash, 0},        {1842, PictureSequence, 0},
    {1857, ParticleRings, 0},   {1862, NextForm, 0},         {1909, StrandDeath, 0},
    {1910, NextChallenger, 0},  {1915, MeltingDeath, 0},     {1918, CreatureGrows, 0},
    {1922, ArmsRegrow, 0},      {1925, MemberCarriedOff, 0}, {1926, KindRevived, 0},
    {1927, PartsCarriedOff, 0}, {1935, CirclingStars, 0},    {1960, ForcedEnd, 0},
});

// Fails the build unless SortedById accepts the table, so a new row must go in at its id's place.
static_assert(SortedById(kRows), "one row per id, by rising id");

}  // namespace

// Row 1723 passes 1 as SparkHail's swing; every other row passes 0.
bool AttackAnimation10(Game& g, int32_t action, int32_t target, int32_t& frame) {
  return DrawEffectRow(kRows, g, action, target, frame);
}

}  // namespace qrzt
