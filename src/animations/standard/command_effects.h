// Type-2 effects that carry out or report a battle command while they
// draw: the escape attempt, the leap, the peep, the steal and the sprite
// rising over the target's corner.
#pragma once

#include <cstdint>

#include "animations/effect_context.h"

namespace qrzt {

// `quiet` 1: the refusal shows no text.
void EscapeAttemptEffect(EffectContext& c, int32_t quiet);
void LeapEffect(EffectContext& c, int32_t);
void PeepEffect(EffectContext& c, int32_t);
// How the thief reaches the enemy: running across it, unseen in the time
// the run would take, or unseen at once (the decision then comes at frame 5).
enum StealStyle : int32_t { StealRunning = 0, StealUnseen = 1, StealAtOnce = 2 };
void StealEffect(EffectContext& c, int32_t style);
// `ends_on_self` 1: aimed at the actor itself the effect ends at once.
void RisingCornerSpriteEffect(EffectContext& c, int32_t ends_on_self);

// What an enemy holds to be stolen: the item id, or 0 when its value names
// no item.
int32_t StealItemOf(const Game& g, int32_t enemy, bool rare);

// A fighter's steal mark, normal or rare: 1 once that item can no longer
// be taken this battle.
int16_t& StealTaken(Game& g, int32_t fighter, bool rare);
int16_t StealTaken(const Game& g, int32_t fighter, bool rare);

}  // namespace qrzt
