// The field change and the dive: the battle scene raises another
// battlefield into view, 3 rows a frame, as these recipes ask for it.
#include <cstdint>

#include "animations/feats/families.h"
#include "battle/battle_state.h"
#include "battle/engine/screen_drawing.h"
#include "frame/game.h"
#include "frame/state.h"

namespace qrzt::feats {

namespace {

// Dive switches the battle to this field, and FieldChange refuses to act while it is set.
constexpr int16_t kUnderwaterField = 12;

void ClearRequest(BattleState& b) {
  b.BattleVars.BackgroundRequest() = 0;
  b.BattleVars.BackgroundShift() = 0;
}

}  // namespace

void FieldChange(EffectContext& e, int32_t field) {
  Game& g = e.g;
  BattleState& b = g.battle;
  const int32_t f = e.F();
  // When refused, the message shows until frame 29 and the background request is left untouched.
  if (b.BattleVars.CycleBackground() == 1 || b.BattleBackgroundId == kUnderwaterField) {
    if (f < 30) g.frame.MessageText = "フィールドを変えられない！！";
    e.EndAt(30);
    return;
  }
  e.SoundAt(1, 260);
  // The request packs the field and the rows raised so far, so field 5 at frame 20 asks for 5060.
  // Scrolling battles get 0.
  b.BattleVars.BackgroundRequest() = b.BattleKind == kScrollingBattleKind ? 0 : 1000 * field + 3 * f;
  if (f > 35) g.frame.MessageText = "フィールドが変化した！！";
  if (e.At(70)) {
    // Cleared on the last frame so the scene stops raising the field.
    ClearRequest(b);
    e.End();
  }
}

void Dive(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  const int32_t f = e.F();
  e.SoundAt(1, 210);
  b.BattleVars.BackgroundRequest() = 1000 * kUnderwaterField + 3 * f;
  if (f >= 35 && f <= 64) g.frame.MessageText = "「ゴボッ……ガボボ……";
  if (f >= 65 && f <= 99) g.frame.MessageText = "　ここじゃ５分が限界だ！";
  // The field becomes final only after the rise, and the countdown starts then.
  if (e.At(105)) {
    b.BattleBackgroundId = kUnderwaterField;
    ClearRequest(b);
    g.GameVars[Countdown] = kDiveCountdown;
    e.End();
  }
}

}  // namespace qrzt::feats
