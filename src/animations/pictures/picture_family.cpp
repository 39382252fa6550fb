#include "animations/pictures/picture_family.h"

#include <array>

#include "animations/animation_table.h"
#include "animations/effect_table.h"
#include "animations/pictures/families.h"
#include "animations/pictures/second.h"
#include "animations/pictures/third.h"

namespace qrzt {

namespace {

using namespace pictures;

// The head procedure's own groups, by rising id.
constexpr std::array kRows = std::to_array<EffectRow>({
    {217, SmallFlicker, 0},
    {256, CrossingShot, 0},
    {281, FiguresCloseIn, 0},
    {283, StrikeStrip, 0},
    {285, FlickeringBurst, 0},
    {611, ApproachingPictureWithRain, 0},
    {845, CrossingShot, 0},
    {1225, BlownOut, 0},
    {1358, Sinking, 0},
    {1379, DarknessWithLights, 0},
    {1380, DarknessAndCurtains, 0},
    {1387, FiguresCloseIn, 0},
    {1388, FallingObjects, 0},
    {1407, ApproachingPicture, 0},
    {1425, ShardsFlyTogether, 0},
    {1443, StrikeFromAbove, 0},
    {1488, ApproachingPictureWithRain, 0},
    {1518, FlickeringBurst, 0},
    {1533, RisingColumn, 0},
    {1555, FallingObjects, 0},
    {1587, SymbolRings, 0},
    {1591, SixBursts, 0},
    {1592, SixBursts, 0},
    {1593, SixBursts, 0},
    {1594, SixBursts, 0},
    {1595, SixBursts, 0},
    {1596, SixBursts, 0},
    {1701, SymbolRings, 0},
    {1777, FlickeringBurst, 0},
    {1801, LongStrip, 0},
    {1824, FiguresCloseIn, 0},
    {1859, FlickeringBurst, 0},
    {1873, FlickeringBurst, 0},
});

static_assert(SortedById(kRows), "one row per id, by rising id");

constexpr int32_t kMonsterCallType = 11;

bool IsMonsterCall(int32_t id) { return id >= 1888 && id <= 1900; }

// The ids the head hands to the enemy specials of another type.
int32_t HandedType(int32_t id) {
  switch (id) {
    case 170:
    case 171:
    case 905:
    case 165: return 4;
    case 1430:
    case 1431: return 8;
    default: return 0;
  }
}

bool RunProcedureOf(Game& g, int32_t type, int32_t id, int32_t target, int32_t& frame) {
  const AnimationProcedure draw = AnimationProcedureOf(type);
  return draw != nullptr && draw(g, id, target, frame);
}

}  // namespace

// The head draws its own group for the id (or hands it to the enemy specials
// of another type), then the second and the third procedure draw theirs for
// the same id and frame: all share the frame, so a later one is entered with
// 0 on the call in which an earlier one ended the effect.
bool AttackAnimationPicture(Game& g, int32_t effect, int32_t target, int32_t& frame) {
  if (IsMonsterCall(effect)) return RunProcedureOf(g, kMonsterCallType, effect, target, frame);
  bool known = DrawEffectRow(kRows, g, effect, target, frame);
  if (!known) {
    if (const int32_t type = HandedType(effect)) known = RunProcedureOf(g, type, effect, target, frame);
  }
  known |= AttackAnimationPicture2(g, effect, target, frame);
  known |= AttackAnimationPicture3(g, effect, target, frame);
  return known;
}

}  // namespace qrzt
