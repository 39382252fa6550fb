// Start-up and shutdown: the form's events, the game initialisation, and the
// one shutdown that Esc, closing the window and the end of the frame loop
// all run.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Thrown to end the program once the shutdown has run; main returns status.
struct ProgramEnd {
  int status = 0;
};

// Display codes of config.txt that select the development start: one gives
// the window (its remainder modulo 100 is 1), the other a full screen.
constexpr int16_t kDevelopmentWindowCode = 4701;
constexpr int16_t kDevelopmentFullScreenCode = 4702;

// Pixel sizes of the two fonts, one Gothic face: the form's (full-width
// glyphs 10 pixels wide, half-width 5) and the picture area's, 11/8 of it
// (14 and 7), in which the field's windows and the prologue are laid out.
constexpr int kFormFontPixels = 10;
constexpr int kPictureFontPixels = 14;

// The whole program: the form loads, its timer starts the game and the frame
// loop runs until the game ends. Returns the exit status.
int RunProgram(Game& g);

void Form_Load(Game& g);
void InitGame(Game& g);
void Form_KeyDown(Game& g, int16_t key_code, int16_t shift);
void Form_Unload(Game& g, int16_t& cancel);
// CloseDisplay, ShowMouseCursor, CloseMixer, then the program ends (throws
// ProgramEnd with the status).
[[noreturn]] void Shutdown(Game& g, int status = 0);

// True when the display code of config.txt asks for the window.
constexpr bool DisplayCodeIsWindow(int16_t code) { return code % 100 == 1; }
constexpr bool DisplayCodeIsDevelopment(int16_t code) {
  return code == kDevelopmentWindowCode || code == kDevelopmentFullScreenCode;
}

}  // namespace qrzt
