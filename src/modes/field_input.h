// The field's keys: once per field frame the leader slides on and, at rest,
// the keys are read (a step, the check key, the menu, the vehicles, the
// message and choice keys), and a touch or a look starts the tile's event.
// The steps themselves are field/leader_steps.h.
#pragma once

namespace qrzt {

struct Game;

// Once per field frame: slides the leader and, at rest, reads the keys.
// Run by the leader's scripted step (ScriptedInput 1) it moves the leader
// one tile in ForcedDirection instead and reads no key.
void FieldInput(Game& g);

}  // namespace qrzt
