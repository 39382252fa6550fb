#include "animations/standard/type2.h"

#include <array>

#include "animations/effect_context.h"
#include "animations/standard/effect_table.h"
#include "animations/standard/flash_and_state.h"
#include "animations/standard/follow_ups.h"
#include "platform/surface.h"

namespace qrzt {

namespace {

constexpr int32_t kBlueTint = static_cast<int32_t>(platform::Rgb(140, 140, 255));
constexpr int32_t kRedTint = static_cast<int32_t>(platform::Rgb(255, 140, 140));
constexpr int32_t kChant = PackQuiet(254, 25);
constexpr int32_t kNoEffect = PackQuiet(0, 1);

constexpr std::array<EffectRow, 52> kType2Effects = {{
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
    {154, FlashEffect, kRedTint},
    {252, FlashEffect, 0},
    {270, FlashEffect, 0},
    {401, QuietFollowUpEffect, kNoEffect},
    {402, QuietFollowUpEffect, kNoEffect},
    {403, QuietFollowUpEffect, kNoEffect},
    {404, QuietFollowUpEffect, kNoEffect},
    {405, QuietFollowUpEffect, kNoEffect},
    {406, QuietFollowUpEffect, kNoEffect},
    {407, QuietFollowUpEffect, kNoEffect},
    {408, QuietFollowUpEffect, kNoEffect},
    {409, QuietFollowUpEffect, kNoEffect},
    {410, QuietFollowUpEffect, kNoEffect},
    {411, QuietFollowUpEffect, kNoEffect},
    {412, QuietFollowUpEffect, kNoEffect},
    {413, QuietFollowUpEffect, kNoEffect},
    {414, QuietFollowUpEffect, kNoEffect},
    {415, QuietFollowUpEffect, kNoEffect},
    {416, QuietFollowUpEffect, kNoEffect},
    {417, QuietFollowUpEffect, kNoEffect},
    {418, QuietFollowUpEffect, kNoEffect},
    {419, QuietFollowUpEffect, kNoEffect},
    {574, FlashEffect, 0},
    {613, FlashEffect, kRedTint},
    {744, BerserkChantEffect, 0},
    {756, QuietFollowUpEffect, kNoEffect},
    {826, FlashEffect, 0},
    {875, QuietFollowUpEffect, kChant},
    {876, QuietFollowUpEffect, kChant},
    {877, QuietFollowUpEffect, kChant},
    {880, FlashEffect, 0},
    {1249, NextFormEffect, 0},
    {1406, ScriptStepEffect, 0},
    {1415, FlashEffect, 0},
    {1423, FlashEffect, kRedTint},
    {1441, FlashEffect, kBlueTint},
    {1494, FlashEffect, kBlueTint},
    {1570, QuietFollowUpEffect, kChant},
    {1599, QuietFollowUpEffect, PackQuiet(0, 1)},
    {1708, QuietFollowUpEffect, kNoEffect},
    {1904, FlashEffect, kBlueTint},
    {1919, FlashEffect, 0},
}};
static_assert(SortedById(kType2Effects), "one row per id, by rising id");

}  // namespace

bool AttackAnimation02(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  EffectContext c(g, effect, target, frame);
  const EffectRow* row = FindEffect(kType2Effects, effect);
  if (row == nullptr) {
    // An id with no effect would otherwise hold the battle up. Not built
    // yet: the particle, falling and layer effects, the travelling sprites,
    // the swings and sweeps, the command effects and the fighter moves, row
    // and form changes end here.
    c.End();
    return true;
  }
  row->draw(c, row->param);
  return true;
}

}  // namespace qrzt
