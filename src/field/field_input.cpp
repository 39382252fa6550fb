#include "field/field_input.h"

#include "frame/game.h"

namespace qrzt {

// Walking and the field keys arrive with the movement issue; until then the
// leader stands still.
void FieldInput(Game&) {}

}  // namespace qrzt
