// Start-up: the form's load, the game initialisation (the party and the
// inventory a start begins with, or a save file given with --load), and the
// form's timer that runs the frame loop until the game ends. The shutdown
// is frame/shutdown.h.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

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
// The timer's first event: starts the game and runs the loop until it ends.
void Timer1_Timer(Game& g);

void Form_Load(Game& g);
void InitGame(Game& g);

// True when the display code of config.txt asks for the window.
constexpr bool DisplayCodeIsWindow(int16_t code) { return code % 100 == 1; }
constexpr bool DisplayCodeIsDevelopment(int16_t code) {
  return code == kDevelopmentWindowCode || code == kDevelopmentFullScreenCode;
}

}  // namespace qrzt
