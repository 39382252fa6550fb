// Drawing from the action's own picture, effect sheet 3, shared by the
// action-picture procedures. Most of their effects play cells of the
// picture in rows of five cells of 96 x 96.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"
#include "animations/effect_drawing.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::pictures {

inline const platform::SurfaceRef& Picture(const EffectContext& e) { return e.g.display.EffectSheets[3]; }

// A w x h piece of the picture at its own size, clipped to the screen.
inline void Blit(EffectContext& e, int32_t sx, int32_t sy, int32_t w, int32_t h, double x, double y) {
  BlitCell(e.g, Picture(e), sx, sy, w, h, x, y);
}
// A piece of the picture stretched to (dx, dy, dw, dh); nothing unless it
// lies wholly on the screen.
inline void Stretch(EffectContext& e, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy,
                    int32_t dw, int32_t dh) {
  StretchCell(e.g, Picture(e), sx, sy, sw, sh, dx, dy, dw, dh);
}

constexpr int32_t kCellSize = 96;
// Cell c of the picture, five to a row; a negative cell draws nothing, and
// one past the picture's end is refused by the blit.
constexpr int32_t CellX(int32_t c) { return kCellSize * (c % 5); }
constexpr int32_t CellY(int32_t c) { return kCellSize * (c / 5); }
inline void BlitPictureCell(EffectContext& e, int32_t c, double x, double y) {
  if (c >= 0) Blit(e, CellX(c), CellY(c), kCellSize, kCellSize, x, y);
}
inline void StretchPictureCell(EffectContext& e, int32_t c, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (c >= 0) Stretch(e, CellX(c), CellY(c), kCellSize, kCellSize, x, y, w, h);
}

// Enemy sheet n, or an empty one (which draws nothing) when n names no sheet.
inline const platform::SurfaceRef& EnemySheet(const Game& g, int32_t n) {
  static const platform::SurfaceRef kNone;
  const platform::SurfaceRef* sheet = EnemySheetOrNull(g.display, n);
  return sheet ? *sheet : kNone;
}

// A colour as the battlefield's tint holds it; the tint itself.
constexpr int32_t TintColour(int32_t r, int32_t g, int32_t b) {
  return static_cast<int32_t>(platform::Rgb(r, g, b));
}
inline void SetFlash(EffectContext& e, int32_t colour) { e.g.battle.BattleFlashColor = colour; }
inline void Tint(EffectContext& e, int32_t r, int32_t g, int32_t b) { SetFlash(e, TintColour(r, g, b)); }

// Ends the effect on frame k and clears the battlefield's tint.
inline void EndAndClearFlash(EffectContext& e, int32_t k) {
  if (!e.At(k)) return;
  e.End();
  e.g.battle.BattleFlashColor = 0;
}

}  // namespace qrzt::pictures
