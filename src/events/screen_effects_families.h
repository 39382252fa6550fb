// The screen effects, one function per effect family. Only the effect files
// include this; the rest of the game goes through events/screen_effects.h.
//
// An effect function draws frame f of its effect and returns the counter
// after its own changes: f while it goes on, 0 on its last frame, f + 3 for
// a fast-forwarded record frame, -1 when it turns its slot idle.
#pragma once

#include <cstdint>

#include "ui/effect_drawing.h"

namespace qrzt::fx {

using ScreenEffectFrame = int32_t (*)(Game& g, int16_t effect, int32_t f);

// screen_effects_geometry.cpp
int32_t FourRings(Game& g, int16_t effect, int32_t f);
int32_t GrowingCircle(Game& g, int16_t effect, int32_t f);
int32_t ShrinkingDisc(Game& g, int16_t effect, int32_t f);
int32_t MarkedPicture(Game& g, int16_t effect, int32_t f);
int32_t WhiteWipe(Game& g, int16_t effect, int32_t f);
int32_t SpeedLines(Game& g, int16_t effect, int32_t f);
int32_t CirclingOrbs(Game& g, int16_t effect, int32_t f);
int32_t BlueOrb(Game& g, int16_t effect, int32_t f);
int32_t WhiteFlash(Game& g, int16_t effect, int32_t f);  // 34 and 42

// screen_effects_pictures.cpp
int32_t BattleBurst(Game& g, int16_t effect, int32_t f);  // 35..41
int32_t SixFigures(Game& g, int16_t effect, int32_t f);
int32_t OrbitingSprites(Game& g, int16_t effect, int32_t f);
int32_t JobSpritesRise(Game& g, int16_t effect, int32_t f);
int32_t JobSpritesCircle(Game& g, int16_t effect, int32_t f);
// Jobs 0..40 some member has, without 1, 6, 7, 9 and 10.
int CountedJobs(const Game& g);

// screen_effects_narration.cpp
int32_t Narration(Game& g, int16_t effect, int32_t f);  // 5..22
int32_t ToBeContinued(Game& g, int16_t effect, int32_t f);

// screen_effects_credits.cpp
int32_t Credits(Game& g, int16_t effect, int32_t f);

// screen_effects_record.cpp
int32_t PartyRecord(Game& g, int16_t effect, int32_t f);  // 48..51
// The party slot whose record effect 48..51 shows.
int RecordMember(const Game& g, int16_t effect);

}  // namespace qrzt::fx
