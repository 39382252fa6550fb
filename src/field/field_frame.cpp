#include "field/field_frame.h"

#include "frame/game.h"

namespace qrzt {

// The field frame arrives with the field's issue; until then it draws nothing.
void FieldFrame(Game&) {}

// Field sprites arrive with the map drawing; until then nothing is drawn.
void DrawCharacterSprite(Game&, int16_t, int16_t, int16_t, int16_t) {}

}  // namespace qrzt
