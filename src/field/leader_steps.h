// The party leader's steps on the field: the slide from tile to tile, a
// step onto the next tile, the end of a frame at rest, the step an event
// scripts, and what every counted step does to the party (regeneration,
// poison, item discovery, gold). The keys that take the steps, and the
// touch and examine events they start, are modes/field_input.h.
#pragma once

#include <cstdint>

#include "field/passability.h"

namespace qrzt {

struct Game;

// The step's tile, move code, offset and facing by direction.
struct StepRule {
  int dx, dy, code, offset_x, offset_y;
  int16_t facing;
};
constexpr StepRule kStepUp{0, -1, MoveUp, 0, -16, 7};
constexpr StepRule kStepDown{0, 1, MoveDown, 0, 16, 1};
constexpr StepRule kStepLeft{-1, 0, MoveLeft, -16, 0, 3};
constexpr StepRule kStepRight{1, 0, MoveRight, 16, 0, 5};

// The slide toward the tile: 2 s pixels a frame (s the speed).
void SlideStepOffset(int16_t& offset, int s);
// Encounter steps one step adds, by the party's abilities (the later win).
int32_t EncounterStepsPerStep(const Game& g);
// True where steps count nothing: in the flying airship and in vehicles 3 and 4.
bool StepsUncounted(const Game& g);
// One step of the leader onto the next tile, unless it is blocked: a
// counted step adds encounter_steps and has the party's step effects.
void LeaderStep(Game& g, const StepRule& s, int32_t encounter_steps, bool no_count);
// The end of every frame at rest: the count's wrap, the vehicle's two
// frames, and the leader's walker row.
void LeaderFrameEnd(Game& g);
// The signal of a finished party record: the event's long wait ends on
// this frame.
void ReleaseWaitOnSignal(Game& g);
// The leader's scripted step (ScriptedInput 1): one tile in ForcedDirection
// under the step flags, whatever else holds the field.
void ScriptedLeaderStep(Game& g);
// The party effects of one counted step (nothing while riding).
void StepEffects(Game& g);
// Gives the party one item found at discovery level 0, 1 or 2 and logs it.
void PickFoundItem(Game& g, int32_t level);
// The item a discovery of the level finds for the roll r (0..99) on the
// frame cycle given; item 1 when the roll's entry is gated off.
int16_t FoundItemFor(int32_t level, int32_t r, int32_t frame_cycle);

}  // namespace qrzt
