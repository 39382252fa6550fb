// The one shutdown that Esc, closing the window and the end of the frame
// loop all run, and the form's two events that ask for it.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Thrown to end the program once the shutdown has run; main returns status.
struct ProgramEnd {
  int status = 0;
};

void Form_KeyDown(Game& g, int16_t key_code, int16_t shift);
void Form_Unload(Game& g, int16_t& cancel);
// CloseDisplay, ShowMouseCursor, CloseMixer, then the program ends (throws
// ProgramEnd with the status).
[[noreturn]] void Shutdown(Game& g, int status = 0);

}  // namespace qrzt
