/*
 * Draws the parts of the battle's opening and ending screens that sit on the back buffer: the
 * battlefield picture at its shake offset, the scrolling field of one battle kind, the font
 * switches, the message window and solid black boxes. Each step that touches the back buffer
 * directly checks it for null first. The surface's font and colours stay set between calls, so
 * DrawMessageWindow switches to the message font and back, and ForeColourWhite resets the fore
 * colour that DrawBlackBox leaves black.
 */
#include "battle/engine/screen_drawing.h"

#include "battle/display/battle_backgrounds.h"
#include "frame/game.h"
#include "ui/window_draw.h"

namespace qrzt {

void DrawBattlefieldPicture(Game& g) {
  DisplayState& d = g.display;
  if (!d.BackBuffer) return;
  ClearSurface(d.BackBuffer, d.ClearColor);
  const BattleVarsTable& v = g.battle.BattleVars;
  // The 240x160 picture goes at (40, 12) plus the shake; a shake of (3, -2) places its corner at
  // (43, 10).
  BltFastClipped(d.BackBuffer, 40 + v.BattleShakeX(), 12 + v.BattleShakeY(), 240, 160, d.BattlefieldSheet, 0, 0,
                 0);
}

void DrawEndingBackground(Game& g) {
  if (g.battle.BattleKind != kScrollingBattleKind) {
    DrawBattlefieldPicture(g);
    return;
  }
  if (g.display.BackBuffer) ClearSurface(g.display.BackBuffer, g.display.ClearColor);
  DrawScrollingBackground(g);
}

void UseMessageFont(Game& g) {
  if (g.display.BackBuffer) g.display.BackBuffer->font = g.display.PictureFont.get();
}

void UseStandardFont(Game& g) {
  if (g.display.BackBuffer) g.display.BackBuffer->font = g.display.FormFont.get();
}

void DrawMessageWindow(Game& g, std::string_view text) {
  DrawWindow(g, 55, 20, 269, 44);
  UseMessageFont(g);
  if (g.display.BackBuffer) DrawTextShadowed(g, 60, 24, text, 0);
  UseStandardFont(g);
}

void DrawBlackBox(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!g.display.BackBuffer) return;
  platform::Surface& s = *g.display.BackBuffer;
  s.draw_style = platform::DrawSolid;
  s.fill_style = platform::FillSolid;
  s.fore_color = platform::Rgb(0, 0, 0);
  s.fill_color = platform::Rgb(0, 0, 0);
  platform::DrawBox(s, x1, y1, x2, y2);
}

void ForeColourWhite(Game& g) {
  if (g.display.BackBuffer) g.display.BackBuffer->fore_color = platform::Rgb(255, 255, 255);
}

}  // namespace qrzt
