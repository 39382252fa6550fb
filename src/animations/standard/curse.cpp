/*
 * Flies a curse icon toward the target, small and then enlarged, with some curse ids showing their
 * spoken line.
 */
#include "animations/standard/curse.h"

#include <string>

#include "animations/standard/battle_talk.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kDeathCurseId = 852;  // speaks late and lasts 60 frames
constexpr int32_t kToadCurseId = 1339;
constexpr int32_t kBodyCurseId = 1340;

}  // namespace

void CurseEffect(EffectContext& c, int32_t param) {
  // For example, param 12034 unpacks to ox = 12 and oy = 34.
  const int32_t f = c.F(), ox = param / 1000, oy = param % 1000;
  const int32_t cx = c.Cx(), cy = c.Cy();
  // dir mirrors the flight: the icon starts 28 then 40 pixels off the centre on the side dir picks
  // and closes in 2, then 3, pixels per frame.
  const int32_t dir = c.TargetIsMember() ? -1 : 1;
  c.SoundAt(1, 178);
  if (f >= 1 && f <= 10) {
    c.Stretch(MakeCell(331 + ox, 15 + oy, 14, 9), cx + dir * (30 - 2 * f), cy - 20, 14, 12);
  } else if (f >= 11 && f <= 15) {
    c.Stretch(MakeCell(344 + ox, oy, 20, 25), cx + dir * (40 - 3 * (f - 10)), cy - 30, 30, 37);
  }
  std::string& message = c.g.frame.MessageText;
  if (c.id == kDeathCurseId) {
    if (f > 35) message = EffectLine(c.g, c.id, 0);
    c.EndAt(60);
    return;
  }
  // These two show their line only before frame 35 and end there, unlike the death curse, which
  // speaks after frame 35.
  if ((c.id == kToadCurseId || c.id == kBodyCurseId) && f < 35) message = EffectLine(c.g, c.id, 0);
  c.EndAt(35);
}

}  // namespace qrzt
