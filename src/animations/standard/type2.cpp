/*
 * Maps each type-2 effect id to a drawing function and one integer parameter, and plays one frame
 * of the chosen effect per call. AttackAnimation02 wraps the game, id, target and frame counter in
 * an EffectContext and looks the id up in kType2Effects. It then hands the context and the row's
 * parameter to the row's function, which draws that frame and ends the effect through the context.
 * What the parameter means depends on the function: a tint colour, a packed sheet corner, a
 * FallForm, a volley variant or a packed quiet value. Ids missing from the table end on their
 * first call.
 */
#include "animations/standard/type2.h"

#include <array>

#include "animations/effect_context.h"
#include "animations/standard/around_target.h"
#include "animations/standard/curse.h"
#include "animations/standard/effect_table.h"
#include "animations/standard/field_wide.h"
#include "animations/standard/fighter_changes.h"
#include "animations/standard/flash_and_state.h"
#include "animations/standard/follow_ups.h"
#include "animations/standard/line_effects.h"
#include "animations/standard/picture_effects.h"
#include "animations/standard/type2_projectiles.h"
#include "platform/surface.h"

namespace qrzt {

namespace {

// Tints for the FlashEffect rows. Each colour is cast to int32_t so it fits the row's single
// parameter field, which also holds packed corners and enum values.
constexpr int32_t kBlueTint = static_cast<int32_t>(platform::Rgb(140, 140, 255));
constexpr int32_t kRedTint = static_cast<int32_t>(platform::Rgb(255, 140, 140));
// Packed parameter shared by the quiet follow-up rows 875, 876, 877 and 1570.
constexpr int32_t kChant = PackQuiet(254, 25);
// Packed parameter for the quiet follow-up rows 401 to 419, 756 and 1708. Rows 12, 15, 20, 21 and
// 1599 write the same pack out in full.
constexpr int32_t kNoEffect = PackQuiet(0, 1);
// Rows store a FallForm as its underlying int32_t, and FallingObjectEffect casts the parameter
// back to the enum.
constexpr int32_t Fall(FallForm form) { return static_cast<int32_t>(form); }
// Passed in place of a colour to the BeamBurstEffect rows 308, 309, 542, 871 and 1889.
constexpr int32_t kOwnColour = -1;  // the colour the drawing before left
// Colours for the ParticleColumnEffect and BeamBurstEffect rows, cast like the tints above.
constexpr int32_t kLightRed = static_cast<int32_t>(platform::Rgb(255, 100, 100));
constexpr int32_t kLightBlue = static_cast<int32_t>(platform::Rgb(100, 100, 255));
constexpr int32_t kPaleGrey = static_cast<int32_t>(platform::Rgb(230, 230, 230));
constexpr int32_t kLightYellow = static_cast<int32_t>(platform::Rgb(255, 255, 100));
constexpr int32_t kWhite = static_cast<int32_t>(platform::Rgb(255, 255, 255));

// Each row holds an effect id, the function that draws it and that function's parameter. Several
// ids share a function with different parameters: TwinklePointsEffect gets 25 for ids 128, 209 and
// 607 but 15 for id 182. SprayEffect gets its own packed corner for each id from 1301 to 1320.
// Adding a row means raising the array's declared size as well and placing the row in rising id
// order.
constexpr std::array<EffectRow, 199> kType2Effects = {{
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
    {105, BurstRingEffect, 178},
    {111, SplitImageEffect, 0},
    {128, TwinklePointsEffect, 25},
    {131, FallingObjectEffect, Fall(FallForm::Whole)},
    {132, SlashesEffect, 0},
    {136, GatheringSparksEffect, 164},
    {148, RisingLinesEffect, 0},
    {154, FlashEffect, kRedTint},
    {182, TwinklePointsEffect, 15},
    {185, FallingObjectEffect, Fall(FallForm::LandingOnly)},
    {186, SlashesEffect, 50},
    {190, GatheringSparksEffect, 164},
    {204, BurstRingEffect, 178},
    {209, TwinklePointsEffect, 25},
    {210, SplitImageEffect, 0},
    {212, FallingObjectEffect, Fall(FallForm::LandingOnly)},
    {213, SlashesEffect, 0},
    {252, FlashEffect, 0},
    {257, StripEffect, 0},
    {258, SprayEffect, PackCorner(150, 150)},
    {259, FallingObjectEffect, Fall(FallForm::Whole)},
    {261, GatheringSparksEffect, 150},
    {266, VolleyEffect, 0},
    {267, VolleyEffect, 1},
    {270, FlashEffect, 0},
    {306, ThrownMissileEffect, PackCorner(164, 169)},
    {307, ThrownMissileEffect, PackCorner(164, 150)},
    {308, BeamBurstEffect, kOwnColour},
    {309, BeamBurstEffect, kOwnColour},
    {317, TwinklesEffect, 0},
    {318, GatheringSparksEffect, 150},
    {334, SweepingPictureEffect, 0},
    {336, RandomBoltsEffect, 0},
    {372, ParticleColumnEffect, kPaleGrey},
    {373, ParticleColumnEffect, kPaleGrey},
    {374, ParticleColumnEffect, kWhite},
    {375, ParticleColumnEffect, kLightRed},
    {376, ParticleColumnEffect, kLightYellow},
    {377, ParticleColumnEffect, kLightYellow},
    {378, ParticleColumnEffect, kLightYellow},
    {379, ParticleColumnEffect, kLightYellow},
    {380, ParticleColumnEffect, kLightYellow},
    {381, BeamBurstEffect, kLightRed},
    {384, CrestEffect, 0},
    {385, CrestEffect, 0},
    {386, CrestEffect, 0},
    {387, CrestEffect, 0},
    {392, SelfDestructEffect, 0},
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
    {537, FallingObjectEffect, Fall(FallForm::Whole)},
    {538, SlashesEffect, 0},
    {542, BeamBurstEffect, kOwnColour},
    {548, GatheringSparksEffect, 150},
    {549, GatheringSparksEffect, 164},
    {573, CurseEffect, PackCorner(0, 25)},
    {574, FlashEffect, 0},
    {607, TwinklePointsEffect, 25},
    {613, FlashEffect, kRedTint},
    {707, RisingLinesEffect, 0},
    {708, RisingLinesEffect, 0},
    {712, CurseEffect, PackCorner(0, 0)},
    {720, TremblingTargetEffect, 0},
    {721, TremblingTargetEffect, 0},
    {722, TremblingTargetEffect, 0},
    {724, TremblingTargetEffect, 0},
    {725, TremblingTargetEffect, 0},
    {726, SweepingPictureEffect, 0},
    {738, PictureCycleEffect, 20},
    {739, PictureCycleEffect, 40},
    {740, PictureCycleEffect, 0},
    {742, ThrownMissileEffect, PackCorner(189, 188)},
    {744, BerserkChantEffect, 0},
    {745, SelfDestructEffect, 0},
    {756, QuietFollowUpEffect, kNoEffect},
    {767, GatheringSparksEffect, 164},
    {773, RandomBoltsEffect, 0},
    {826, FlashEffect, 0},
    {837, CurseEffect, PackCorner(36, 0)},
    {844, CrestEffect, 0},
    {847, FallingObjectEffect, Fall(FallForm::Whole)},
    {848, SlashesEffect, 0},
    {850, SplitImageEffect, 0},
    {852, CurseEffect, PackCorner(36, 25)},
    {867, TwinklePointsEffect, 25},
    {868, TwinklePointsEffect, 25},
    {871, BeamBurstEffect, kOwnColour},
    {875, QuietFollowUpEffect, kChant},
    {876, QuietFollowUpEffect, kChant},
    {877, QuietFollowUpEffect, kChant},
    {880, FlashEffect, 0},
    {885, RandomBoltsEffect, 0},
    {897, TwinklesEffect, 0},
    {1205, BeamBurstEffect, kLightBlue},
    {1221, ParticleColumnEffect, kWhite},
    {1249, NextFormEffect, 0},
    {1259, GatheringSparksEffect, 164},
    {1301, SprayEffect, PackCorner(150, 169)},
    {1302, SprayEffect, PackCorner(150, 169)},
    {1303, SprayEffect, PackCorner(175, 150)},
    {1304, SprayEffect, PackCorner(150, 188)},
    {1305, SprayEffect, PackCorner(175, 188)},
    {1306, SprayEffect, PackCorner(150, 188)},
    {1307, SprayEffect, PackCorner(175, 169)},
    {1308, SprayEffect, PackCorner(150, 150)},
    {1309, SprayEffect, PackCorner(175, 188)},
    {1310, SprayEffect, PackCorner(175, 150)},
    {1311, SprayEffect, PackCorner(150, 150)},
    {1312, SprayEffect, PackCorner(175, 188)},
    {1313, SprayEffect, PackCorner(175, 169)},
    {1314, SprayEffect, PackCorner(150, 169)},
    {1315, SprayEffect, PackCorner(150, 150)},
    {1316, SprayEffect, PackCorner(150, 150)},
    {1317, SprayEffect, PackCorner(150, 150)},
    {1318, SprayEffect, PackCorner(150, 150)},
    {1319, SprayEffect, PackCorner(150, 150)},
    {1320, SprayEffect, PackCorner(150, 150)},
    {1338, CurseEffect, PackCorner(36, 25)},
    {1339, CurseEffect, PackCorner(36, 0)},
    {1340, CurseEffect, PackCorner(0, 0)},
    {1349, FallingObjectEffect, Fall(FallForm::FirstSplash)},
    {1383, GatheringSparksEffect, 150},
    {1390, SplitImageEffect, 0},
    {1406, ScriptStepEffect, 0},
    {1408, CrestEffect, 0},
    {1415, FlashEffect, 0},
    {1423, FlashEffect, kRedTint},
    {1441, FlashEffect, kBlueTint},
    {1450, GatheringSparksEffect, 150},
    {1454, GatheringSparksEffect, 164},
    {1494, FlashEffect, kBlueTint},
    {1509, ParticleColumnEffect, kWhite},
    {1530, SplitImageEffect, 0},
    {1539, CurseEffect, PackCorner(36, 25)},
    {1540, CurseEffect, PackCorner(36, 0)},
    {1542, GatheringSparksEffect, 150},
    {1548, PictureCycleEffect, 20},
    {1549, PictureCycleEffect, 40},
    {1551, GatheringSparksEffect, 164},
    {1570, QuietFollowUpEffect, kChant},
    {1588, GatheringSparksEffect, 150},
    {1599, QuietFollowUpEffect, PackQuiet(0, 1)},
    {1704, CurseEffect, PackCorner(0, 0)},
    {1705, CurseEffect, PackCorner(0, 0)},
    {1708, QuietFollowUpEffect, kNoEffect},
    {1709, SelfDestructEffect, 0},
    {1711, GatheringSparksEffect, 164},
    {1763, BeamBurstEffect, kLightRed},
    {1783, CrestEffect, 0},
    {1794, CurseEffect, PackCorner(0, 0)},
    {1826, TwinklesEffect, 0},
    {1863, FallingObjectEffect, Fall(FallForm::Whole)},
    {1864, SlashesEffect, 0},
    {1868, GatheringSparksEffect, 150},
    {1869, GatheringSparksEffect, 150},
    {1870, GatheringSparksEffect, 164},
    {1871, GatheringSparksEffect, 164},
    {1882, GatheringSparksEffect, 164},
    {1883, GatheringSparksEffect, 164},
    {1889, BeamBurstEffect, kOwnColour},
    {1890, StripEffect, 0},
    {1894, TwinklePointsEffect, 25},
    {1902, CrestEffect, 0},
    {1904, FlashEffect, kBlueTint},
    {1919, FlashEffect, 0},
    {1928, SplitImageEffect, 0},
    {1936, BurstRingEffect, 150},
    {1937, BurstRingEffect, 178},
    {1941, VolleyEffect, 2},
    {1942, VolleyEffect, 3},
    {1953, FallingObjectEffect, Fall(FallForm::Whole)},
    {1954, SlashesEffect, 0},
}};
// Strictly rising ids rule out both a duplicate id and rows out of order, and the build fails on
// either.
static_assert(SortedById(kType2Effects), "one row per id, by rising id");

}  // namespace

// The frame counter is taken by reference so the effect can end itself by setting it to 0 through
// the context.
bool AttackAnimation02(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  // The context carries the game, the id, the target slot and a reference to the caller's frame.
  // The effect functions read the frame and end the effect through it, without seeing these
  // arguments directly.
  EffectContext c(g, effect, target, frame);
  // Null for an id with no row.
  const EffectRow* row = FindEffect(kType2Effects, effect);
  if (row == nullptr) {
    // An id with no effect would otherwise hold the battle up. Not built
    // yet: the particle, falling and layer effects, the travelling sprites,
    // the swings and sweeps, the command effects and the fighter moves, row
    // and form changes end here.
    c.End();
    return true;
  }
  // The row's function draws this frame, plays its sounds and decides when to end. Ids that share
  // a function are told apart only by param.
  row->draw(c, row->param);
  // True whether or not the effect ended; the caller learns of the end only through frame.
  return true;
}

}  // namespace qrzt
