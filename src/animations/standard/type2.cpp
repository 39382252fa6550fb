#include "animations/standard/type2.h"

#include <array>

#include "animations/effect_context.h"
#include "animations/standard/command_effects.h"
#include "animations/standard/effect_table.h"
#include "animations/standard/fighter_moves.h"
#include "animations/standard/follow_ups.h"
#include "animations/standard/form_changes.h"
#include "animations/standard/particles_and_layers.h"
#include "animations/standard/swings_and_sweeps.h"
#include "animations/standard/travelling_sprites.h"

namespace qrzt {

namespace {

constexpr auto kType2Effects = std::to_array<EffectRow>({
    {10, QuietFollowUpEffect, PackQuiet(103, 20)},
    {11, QuietFollowUpEffect, PackQuiet(103, 20)},
    // Outcome 4 is never produced; its id ends on its first frame.
    {12, QuietFollowUpEffect, PackQuiet(0, 1)},
    {13, QuietFollowUpEffect, PackQuiet(0, 13)},
    {14, QuietFollowUpEffect, PackQuiet(0, 3)},
    {15, QuietFollowUpEffect, PackQuiet(0, 1)},
    {16, TurnedBackEffect, 0},
    {20, QuietFollowUpEffect, PackQuiet(0, 1)},
    {21, QuietFollowUpEffect, PackQuiet(0, 1)},
    {23, QuietFollowUpEffect, PackQuiet(103, 20)},
    {126, StackedLayersEffect, 1},
    {140, RowChangeEffect, 0},
    {145, EscapeAttemptEffect, 0},
    {180, StackedLayersEffect, 0},
    {194, CrossingPairEffect, 0},
    {195, CrossingPairEffect, 1},
    {196, SingleSweepEffect, 0},
    {207, StackedLayersEffect, 0},
    {255, SwirlingSpritesEffect, 0},
    {260, RisingHelixEffect, HelixCell(287, 200)},
    {264, RowChangeEffect, 0},
    {319, StepAsideEffect, 0},
    {320, StepAsideEffect, 0},
    {321, StepAsideEffect, 0},
    {322, StepAsideEffect, 0},
    {323, StepAsideEffect, 0},
    {324, StepAsideEffect, 0},
    {325, CrossingSpritesEffect, 0},
    {333, ThrownItemEffect, 0},
    {335, RunnerRowsEffect, 0},
    {340, StealEffect, StealRunning},
    {342, StealEffect, StealAtOnce},
    {344, EscapeAttemptEffect, 0},
    {348, WideThrowEffect, 0},
    {349, SwingingSpriteEffect, SwingBase(64, 10)},
    {350, SwingingSpriteEffect, SwingBase(0, 0)},
    {351, SwingingSpriteEffect, SwingBase(128, 10)},
    {352, RunnerRowsEffect, 0},
    {353, SwingingSpriteEffect, SwingBase(128, 10)},
    {354, SpinningThrowEffect, 0},
    {355, SpinningThrowEffect, 0},
    {356, FallingSpritesEffect, 0},
    {357, ParticleStreamEffect, 0},
    {358, RisingHelixEffect, HelixCell(274, 250)},
    {359, RisingHelixEffect, HelixCell(287, 250)},
    {360, RisingHelixEffect, HelixCell(274, 250)},
    {361, WarningFormChangeEffect, 0},
    {362, QuickFormChangeEffect, 0},
    {382, PeepEffect, 0},
    {389, KnockBackEffect, 0},
    {390, RisingCornerSpriteEffect, 0},
    {399, LeapEffect, 0},
    {525, CrossingPairEffect, 0},
    {526, CrossingPairEffect, 1},
    {527, SingleSweepEffect, 0},
    {535, StackedLayersEffect, 1},
    {547, EscapeAttemptEffect, 0},
    {562, StealEffect, StealUnseen},
    {603, StackedLayersEffect, 1},
    {701, StepAsideEffect, 0},
    {702, StepAsideEffect, 0},
    {703, StepAsideEffect, 0},
    {705, StepAsideEffect, 0},
    {709, SpokenFormChangeEffect, 0},
    {711, RowChangeEffect, 0},
    {728, StackedLayersEffect, 1},
    {731, FlickeringFormChangeEffect, FlickerForms(58, 59)},
    {732, FlickeringFormChangeEffect, FlickerForms(59, 60)},
    {733, FlickeringFormChangeEffect, FlickerForms(60, 58)},
    {734, CrossingPairEffect, 0},
    {735, CrossingPairEffect, 1},
    {766, RowMarkersEffect, 0},
    {775, EscapeAttemptEffect, 1},
    {816, StepAsideEffect, 1},
    {817, PartyStepEffect, 1},
    {863, StackedLayersEffect, 1},
    {864, StackedLayersEffect, 1},
    {873, StepAsideEffect, 0},
    {874, StepAsideEffect, 0},
    {1204, StepAsideEffect, 0},
    {1223, StepAsideEffect, 0},
    {1230, StepAsideEffect, 0},
    {1231, StepAsideEffect, 0},
    {1253, PartyStepEffect, 0},
    {1521, RisingCornerSpriteEffect, 1},
    {1599, QuietFollowUpEffect, PackQuiet(0, 1)},
    {1773, SingleSweepEffect, 0},
    {1896, ParticleStreamEffect, 0},
    {1897, StepAsideEffect, 0},
});
static_assert(SortedById(kType2Effects), "one row per id, by rising id");

}  // namespace

bool AttackAnimation02(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  EffectContext c(g, effect, target, frame);
  const EffectRow* row = FindEffect(kType2Effects, effect);
  if (row == nullptr) {
    // An id with no effect would otherwise hold the battle up. Not built
    // yet: the flash, projectile, target, line, picture, curse, field-wide
    // and fighter-changing families end here.
    c.End();
    return true;
  }
  row->draw(c, row->param);
  return true;
}

}  // namespace qrzt
