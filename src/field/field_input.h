// The party leader's half of the field: keys, steps, touch and examine events.
#pragma once

namespace qrzt {

struct Game;

// Once per field frame: slides the leader and, at rest, reads the keys.
void FieldInput(Game& g);

}  // namespace qrzt
