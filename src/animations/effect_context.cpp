/*
 * The out-of-line members of EffectContext. The geometry getters read the fighter record at the
 * target slot on every call, so a move made earlier in the same frame shows at once. The other
 * members delegate sound and random numbers to the game and copy cells from effect sheet 0 onto
 * the back buffer.
 */
#include "animations/effect_context.h"

#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"
#include "frame/random.h"

namespace qrzt {

// Comes from the current action, not from the target slot.
int32_t EffectContext::Actor() const { return g.battle.CurrentAction.Actor(); }
int32_t EffectContext::X() const { return g.battle.FighterRecord.X(target); }
int32_t EffectContext::Y() const { return g.battle.FighterRecord.Y(target); }
int32_t EffectContext::W() const { return g.battle.FighterRecord.Width(target); }
int32_t EffectContext::H() const { return g.battle.FighterRecord.Height(target); }

void EffectContext::Sound(int32_t n) { PlaySound(g, static_cast<int16_t>(n)); }
void EffectContext::Sound4(int32_t n) { PlaySoundChannel4(g, static_cast<int16_t>(n)); }

int32_t EffectContext::Random(int32_t n) { return RandomBelow(g.rnd, n); }

// The same as Stretch at the cell's own width and height.
void EffectContext::Cell(const SheetCell& c, int32_t x, int32_t y) { Stretch(c, x, y, c.w, c.h); }

void EffectContext::Stretch(const SheetCell& c, int32_t x, int32_t y, int32_t w, int32_t h) {
  DisplayState& d = g.display;
  BltStretch(d.BackBuffer, x, y, w, h, d.EffectSheets[0], c.x, c.y, c.w, c.h, 1);
}

// Unlike Stretch, this copies without scaling, through the clipped fast blit.
void EffectContext::Clipped(const SheetCell& c, int32_t x, int32_t y) {
  DisplayState& d = g.display;
  BltFastClipped(d.BackBuffer, x, y, c.w, c.h, d.EffectSheets[0], c.x, c.y, 1);
}

}  // namespace qrzt
