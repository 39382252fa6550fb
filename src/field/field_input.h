// The party leader's half of the field: the slide from tile to tile, the
// keys at rest, steps and what every counted step does to the party
// (regeneration, poison, item discovery, gold), touch and examine events.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Once per field frame: slides the leader and, at rest, reads the keys.
// Run by the leader's scripted step (ScriptedInput 1) it moves the leader
// one tile in ForcedDirection instead and reads no key.
void FieldInput(Game& g);
// The party effects of one counted step (nothing while riding).
void StepEffects(Game& g);
// Gives the party one item found at discovery level 0, 1 or 2 and logs it.
void PickFoundItem(Game& g, int32_t level);
// The item a discovery of the level finds for the roll r (0..99) on the
// frame cycle given; item 1 when the roll's entry is gated off.
int16_t FoundItemFor(int32_t level, int32_t r, int32_t frame_cycle);

}  // namespace qrzt
