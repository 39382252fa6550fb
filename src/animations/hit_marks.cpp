/*
 * Copies cells of the hit sheet onto the back buffer, drives the critical-hit flash through
 * BattleFlashColor, and finds a fighter's box centre from the fighter record. The three flash
 * calls act only while the battle's critical mark is 1. CriticalFlashClose resets that mark to 0,
 * so later On and Off calls do nothing until the mark is set again.
 */
#include "animations/hit_marks.h"

#include <array>
#include <cstddef>

#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

void DrawHitMark(Game& g, const SheetCell& cell, int32_t x, int32_t y, Transfer how) {
  DisplayState& d = g.display;
  if (how == Transfer::Clipped) {
    BltFastClipped(d.BackBuffer, x, y, cell.w, cell.h, d.HitSheet, cell.x, cell.y, 1);
  } else {
    // With the source size equal to the target size, the stretch copies the cell at its own size.
    BltStretch(d.BackBuffer, x, y, cell.w, cell.h, d.HitSheet, cell.x, cell.y, cell.w, cell.h, 1);
  }
}

void DrawHitMarkSized(Game& g, const SheetCell& cell, int32_t x, int32_t y, int32_t w, int32_t h) {
  DisplayState& d = g.display;
  BltStretch(d.BackBuffer, x, y, w, h, d.HitSheet, cell.x, cell.y, cell.w, cell.h, 1);
}

void DrawQuickHits(Game& g, int32_t f, int32_t x, int32_t y) {
  struct Hit {
    bool burst;
    int8_t dx, dy;
  };
  // Entries alternate between a 16-pixel spark and a 32-pixel burst 8 pixels further up and left,
  // so both share one centre. For example, (-18, -19) and (-26, -27) both centre on (-10, -11).
  static constexpr std::array<Hit, 8> kHits = {{{false, -18, -19},
                                                {true, -26, -27},
                                                {false, 8, -14},
                                                {true, 0, -27},
                                                {false, -28, 11},
                                                {true, -36, 3},
                                                {false, 6, 4},
                                                {true, -2, -4}}};
  if (f < 1 || f > 16) return;
  // Two frames a mark: for example, frame 5 gives entry 2, a large spark at (x + 8, y - 14).
  const Hit& h = kHits[static_cast<size_t>((f - 1) / 2)];
  DrawHitMark(g, h.burst ? kBurst : kLargeSpark, x + h.dx, y + h.dy, Transfer::Clipped);
}

void CriticalFlashOn(Game& g) {
  if (g.battle.BattleVars.CriticalHit() == 1) g.battle.BattleFlashColor = kFlashWhite;
}

void CriticalFlashOff(Game& g) {
  if (g.battle.BattleVars.CriticalHit() == 1) g.battle.BattleFlashColor = 0;
}

void CriticalFlashClose(Game& g) {
  if (g.battle.BattleVars.CriticalHit() != 1) return;
  g.battle.BattleVars.CriticalHit() = 0;
  g.battle.BattleFlashColor = 0;
}

int32_t CentreX(const Game& g, int32_t fighter) {
  // Integer division truncates, so a width of 25 puts the centre 12 pixels right of X.
  return g.battle.FighterRecord.X(fighter) + g.battle.FighterRecord.Width(fighter) / 2;
}

int32_t CentreY(const Game& g, int32_t fighter) {
  return g.battle.FighterRecord.Y(fighter) + g.battle.FighterRecord.Height(fighter) / 2;
}

}  // namespace qrzt
