// The eleven full-screen effect slots that event scripts start and the field
// frame draws, and the numbers of the effects they can hold.
#pragma once

#include <cstdint>

#include "frame/tables.h"

namespace qrzt {

// Effect numbers. 5..22 are the states of the closing narration, 36..41
// further bursts and 48..51 the records of the four story members; 23..29
// and numbers above 52 draw nothing.
enum ScreenEffect : int16_t {
  FxNone = 0,
  FxFourRings = 1,
  FxShrinkingDisc = 2,
  FxMarkedPicture = 3,
  FxWhiteWipe = 4,
  FxNarration = 5,  // .. 22
  FxNarrationLast = 22,
  FxSpeedLines = 30,
  FxCirclingOrbs = 31,
  FxBlueOrb = 32,
  FxCredits = 33,
  FxWhiteFlash = 34,
  FxBattleBurst = 35,  // .. 41
  FxBattleBurstLast = 41,
  FxWhiteFlashShort = 42,
  FxSixFigures = 43,
  FxOrbitingSprites = 44,
  FxGrowingCircle = 45,
  FxJobSpritesRise = 46,
  FxJobSpritesCircle = 47,
  FxPartyRecord = 48,  // .. 51
  FxPartyRecordLast = 51,
  FxToBeContinued = 52,
};
constexpr int kLastScreenEffect = FxToBeContinued;

constexpr int kEffectSlots = 11;

// Slot i (0..10) by column: the effect, the frame counter (0 idle, 1 and up
// running) and the drawing pass (0, 1 or 2). Not saved; a map change or a
// load leaves it alone.
struct ScreenEffectSlotsT : Table2<int16_t, kEffectSlots, 3> {
  int16_t& EffectSlotId(int i) { return (*this)(i, 0); }
  int16_t EffectSlotId(int i) const { return (*this)(i, 0); }
  int16_t& EffectSlotFrame(int i) { return (*this)(i, 1); }
  int16_t EffectSlotFrame(int i) const { return (*this)(i, 1); }
  int16_t& EffectSlotLayer(int i) { return (*this)(i, 2); }
  int16_t EffectSlotLayer(int i) const { return (*this)(i, 2); }
};

}  // namespace qrzt
