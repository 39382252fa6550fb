#include "field/dungeon.h"

#include "frame/game.h"

namespace qrzt {

// The generator arrives with its issue; until then such a map is the
// dungeon chip set over whatever tiles the last map left.
void GenerateDungeon(Game& g) {
  FieldState& f = g.field;
  f.MapLastX = 99;
  f.MapLastY = 99;
  f.ChipsetId = 31;
  g.world.EncounterRange = {300, 400};
}

}  // namespace qrzt
