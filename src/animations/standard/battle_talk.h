// Scripted enemy speech: timed lines in the battle message, an end frame,
// and for many speeches a change to the battle (a transformation, a gauge
// set, an action queued, the battle ended).
#pragma once

#include <cstdint>
#include <string>

#include "animations/effect_context.h"

namespace qrzt {

struct Game;

constexpr int32_t kFirstSpeech = 1001;
constexpr int32_t kLastSpeech = 1069;

// Plays frame `frame` of the speech `action` for target slot `target`;
// writes 0 into `frame` on its end frame. Ids outside the speeches do
// nothing.
void BattleTalk(Game& g, int32_t action, int32_t target, int32_t& frame);

// The k-th line (0 up) of an effect's lines; the speech lines built around
// the party's names and the learned action are made here.
std::string EffectLine(const Game& g, int32_t id, int32_t k);

// The scenes and battle changes of single speeches, run on every frame
// before the end test; `end` is the speech's end frame.
void ArrivalScene(EffectContext& c, int32_t end);
void TransformationScene(EffectContext& c, int32_t end);
void OtherFormScene(EffectContext& c, int32_t end);
// The transformation's lines of its long branch.
void WriteTransformationLines(EffectContext& c);

}  // namespace qrzt
