#include "menus/colosseum.h"

#include "frame/game.h"
#include "menus/field_menu.h"

namespace qrzt {

void ColosseumMenuFrame(Game& g) {
  g.menus.MenuState = 25;
  StatusCommand(g);
  g.menus.CursorState[2] = 0;
}

// Not built yet: the colosseum rank selection. Until it is, its frame
// returns to the field with no rank chosen.
void ColosseumRankScreen(Game& g) { g.frame.GameMode = ModeField; }

}  // namespace qrzt
