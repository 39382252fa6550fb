// Drawing pieces shared by the second procedure's groups: the action's
// picture (effect sheet 3) read as 96 x 96 cells, and the enemy sheets some
// full-screen groups cut their figures from.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"
#include "animations/effect_drawing.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::pictures {

inline const platform::SurfaceRef& ActionPicture(const EffectContext& e) { return e.g.display.EffectSheets[3]; }

// A w x h piece of the action's picture at (x, y), keyed and clipped.
inline void BlitPicture(EffectContext& e, int32_t sx, int32_t sy, int32_t w, int32_t h, double x, double y) {
  BlitCell(e.g, ActionPicture(e), sx, sy, w, h, x, y);
}

// Cell n of the picture read five cells wide, row by row; a negative n or
// one past the picture lies off the sheet and draws nothing.
inline int32_t CellX(int32_t n) { return (n % 5) * 96; }
inline int32_t CellY(int32_t n) { return (n / 5) * 96; }
inline void DrawPictureCell(EffectContext& e, int32_t n, double x, double y) {
  if (n < 0) return;
  BlitPicture(e, CellX(n), CellY(n), 96, 96, x, y);
}

// Enemy sheet n, or an empty one (which draws nothing) when n is not a
// loaded sheet.
inline const platform::SurfaceRef& EnemySheet(const Game& g, int32_t n) {
  static const platform::SurfaceRef kNone;
  const auto& sheets = g.display.EnemySheets;
  if (n < 0 || n >= static_cast<int32_t>(sheets.size())) return kNone;
  return sheets[static_cast<size_t>(n)];
}

// Sets the battlefield's tint.
inline void Tint(EffectContext& e, int32_t r, int32_t g, int32_t b) {
  e.g.battle.BattleFlashColor = static_cast<int32_t>(platform::Rgb(r, g, b));
}

// Ends the effect on frame k and clears the battlefield's tint.
inline void EndWithTintOff(EffectContext& e, int32_t k) {
  if (!e.At(k)) return;
  e.End();
  e.g.battle.BattleFlashColor = 0;
}

}  // namespace qrzt::pictures
