/*
 * Closes the display, shows the cursor and closes the mixer, then throws ProgramEnd. Esc and the
 * form's unload both end here.
 */
#include "frame/shutdown.h"

#include "frame/display.h"
#include "frame/game.h"
#include "frame/music.h"

namespace qrzt {

void Shutdown(Game& g, int status) {
  CloseDisplay(g);
  ShowMouseCursor(g);
  CloseMixer(g);
  throw ProgramEnd{status};
}

void Form_KeyDown(Game& g, int16_t key_code, int16_t /*shift*/) {
  if (key_code == 27) Shutdown(g, 0);
}

void Form_Unload(Game& g, int16_t& /*cancel*/) { Shutdown(g, 0); }

}  // namespace qrzt
