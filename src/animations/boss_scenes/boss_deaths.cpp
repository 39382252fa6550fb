// The forced end of a battle and the two boss deaths: one splits into
// falling strands while it speaks its last words, the other melts downward.
#include <algorithm>
#include <array>

#include "animations/boss_scenes/families.h"
#include "animations/boss_scenes/scene_support.h"
#include "battle/battle_state.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt::boss_scenes {

namespace {

constexpr int32_t kOffScreen = 1000;

// White on the listed frames with the flash sound, no flash on the others.
template <size_t N>
void Flash(EffectContext& e, const std::array<int32_t, N>& frames) {
  const bool on = std::find(frames.begin(), frames.end(), e.F()) != frames.end();
  e.g.battle.BattleFlashColor = on ? static_cast<int32_t>(platform::Rgb(255, 255, 255)) : 0;
  if (on) e.Sound(331);
}

}  // namespace

void ForcedEnd(EffectContext& e, int32_t) {
  if (!e.At(1)) return;
  e.g.battle.BattleVars.ForcedEnd() = 1000;
  e.End();
}

void StrandDeath(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t t = e.target;
  if (e.At(1)) {
    // Off the screen for good: no home is stored, the boss dies there.
    fr.X(t) += kOffScreen;
    g.frame.MusicRequest = 0;
  }
  Flash(e, std::array<int32_t, 12>{1, 25, 28, 40, 60, 62, 65, 80, 82, 84, 87, 90});
  const int32_t f = e.F();
  if (f >= 105 && f < 500 && f % 25 == 5) e.Sound(329);
  const int32_t x0 = fr.X(t) - kOffScreen;
  if (f <= 105) {
    BlitSprite(g, t, x0, fr.Y(t));
  } else {
    // Shaken a pixel on odd frames, sinking a pixel every 15 frames, two
    // columns lost from the right every five frames.
    const int32_t d = 2 * (f - 105);
    const int32_t x = x0 + f % 2;
    const int32_t y = fr.Y(t) + (f - 105) / 15;
    const int32_t c = fr.Width(t) - d / 5;
    BlitSpritePart(g, t, 0, 0, c, fr.Height(t), x, y);
    // The twenty source columns right of the cut hang as strands on every
    // third screen column, tested at the shaken place, drawn unshaken.
    for (int32_t i = 0; i < 20; ++i) {
      if (Mod(x + c + i, 3) != 0 || c + i < 0) continue;
      BlitSpritePart(g, t, c + i, 0, 1, fr.Height(t) - d / 20, x0 + c + i, y + (i / 2) * 5);
    }
  }
  if (f >= 6 && f <= 250) {
    g.frame.MessageText = SpeechLine(e.id, 0, (f + 29) / 35);
  } else if (f >= 251) {
    g.frame.MessageText.clear();
  }
  if (e.At(550)) {
    fr.Hp(t) = 0;
    e.End();
  }
}

void MeltingDeath(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  auto& fr = b.FighterRecord;
  const int32_t t = e.target;
  if (e.At(1)) {
    b.HomeY[static_cast<size_t>(t)] = fr.Y(t);
    fr.Y(t) += kOffScreen;
  }
  Flash(e, std::array<int32_t, 3>{1, 25, 28});
  const int32_t f = e.F();
  const int32_t y0 = fr.Y(t) - kOffScreen, x0 = fr.X(t);
  const int32_t w = fr.Width(t), h = fr.Height(t);
  if (f <= 50) {
    BlitSprite(g, t, x0, y0);
  } else {
    // Two rows lost from the bottom every three frames, sinking slower.
    const int32_t d = 2 * (f - 50);
    const int32_t x = x0 + f % 2;
    const int32_t c = h - d / 3;
    BlitSpritePart(g, t, 0, 0, w, c, x, y0 + d / 4);
    for (int32_t i = 0; i < 20; ++i) {
      if (Mod(y0 + c + i, 3) != 0 || c + i < 0 || i >= d / 3) continue;
      BlitSpritePart(g, t, 0, c + i, w, 1, x0, y0 + c + i + d / 4);
    }
  }
  if (f >= 50 && f < h + 115 && f % 25 == 5) e.Sound(329);
  if (e.At(h + 130)) {
    fr.Hp(t) = 0;
    e.End();
  }
}

}  // namespace qrzt::boss_scenes
