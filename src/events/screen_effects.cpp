#include "events/screen_effects.h"

#include <array>

#include "events/screen_effects_families.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kLastFrame = 32767;

// The empty effect: draws nothing and parks its slot on every frame, and
// clears the flag that lets effects lie over the overhead map layer.
int32_t NoEffect(Game& g, int16_t, int32_t) {
  g.GameVars[ScreenEffectActive] = 0;
  return 0;
}

// The function that draws each effect number; numbers without one draw nothing.
constexpr std::array<fx::ScreenEffectFrame, kLastScreenEffect + 1> MakeEffectTable() {
  std::array<fx::ScreenEffectFrame, kLastScreenEffect + 1> t{};
  t[FxNone] = NoEffect;
  t[FxFourRings] = fx::FourRings;
  t[FxShrinkingDisc] = fx::ShrinkingDisc;
  t[FxMarkedPicture] = fx::MarkedPicture;
  t[FxWhiteWipe] = fx::WhiteWipe;
  for (int e = FxNarration; e <= FxNarrationLast; ++e) t[static_cast<size_t>(e)] = fx::Narration;
  t[FxSpeedLines] = fx::SpeedLines;
  t[FxCirclingOrbs] = fx::CirclingOrbs;
  t[FxBlueOrb] = fx::BlueOrb;
  t[FxCredits] = fx::Credits;
  t[FxWhiteFlash] = fx::WhiteFlash;
  for (int e = FxBattleBurst; e <= FxBattleBurstLast; ++e) t[static_cast<size_t>(e)] = fx::BattleBurst;
  t[FxWhiteFlashShort] = fx::WhiteFlash;
  t[FxSixFigures] = fx::SixFigures;
  t[FxOrbitingSprites] = fx::OrbitingSprites;
  t[FxGrowingCircle] = fx::GrowingCircle;
  t[FxJobSpritesRise] = fx::JobSpritesRise;
  t[FxJobSpritesCircle] = fx::JobSpritesCircle;
  for (int e = FxPartyRecord; e <= FxPartyRecordLast; ++e) t[static_cast<size_t>(e)] = fx::PartyRecord;
  t[FxToBeContinued] = fx::ToBeContinued;
  return t;
}

constexpr auto kEffects = MakeEffectTable();

}  // namespace

bool StartScreenEffect(Game& g, int32_t slot, int32_t layer, int32_t effect) {
  if (slot < 0 || slot >= kEffectSlots) return false;
  ScreenEffectSlotsT& s = g.events.ScreenEffectSlots;
  s.EffectSlotId(slot) = Wrap16(effect);
  s.EffectSlotFrame(slot) = 1;
  s.EffectSlotLayer(slot) = Wrap16(layer);
  return true;
}

int16_t DrawScreenEffect(Game& g, int16_t effect, int16_t frame) {
  int32_t f = frame;
  if (effect >= 0 && effect <= kLastScreenEffect) {
    if (const fx::ScreenEffectFrame draw = kEffects[static_cast<size_t>(effect)]) f = draw(g, effect, f);
  }
  // A never-ending effect stays on frame 32767 rather than wrapping round
  // to negative frames.
  return static_cast<int16_t>(Clamp(f + 1, 0, kLastFrame));
}

void RunScreenEffects(Game& g, int16_t pass) {
  ScreenEffectSlotsT& s = g.events.ScreenEffectSlots;
  for (int i = 0; i < kEffectSlots; ++i) {
    if (s.EffectSlotLayer(i) != pass || s.EffectSlotFrame(i) <= 0) continue;
    const int16_t next = DrawScreenEffect(g, s.EffectSlotId(i), s.EffectSlotFrame(i));
    s.EffectSlotFrame(i) = next;
    if (next == 1) s.EffectSlotId(i) = FxNone;
  }
}

}  // namespace qrzt
