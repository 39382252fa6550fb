// Windows and their frames, texts with their shadow and the small category
// icons, drawn on the back buffer in the configured colours. The caller
// chooses the font and keeps the fill style solid for windows.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace qrzt {

struct Game;

// A configured colour from three steps 0..16 (step v gives v * 16 - 1, 0 stays 0).
platform::RgbColor ConfiguredColor(int16_t red_step, int16_t green_step, int16_t blue_step);

// A filled window with its border.
void DrawWindow(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The border alone: three nested rings, grey, white, grey, with rounded corners.
void DrawWindowFrame(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The fore colour of the back buffer white.
void ForeWhite(Game& g);
// The 16 x 16 hand cursor of the system sheet at (x, y).
void DrawCursorHand(Game& g, int32_t x, int32_t y);
// "▲" or "▼" at (x, y) in the blinking grey of the frame counter (0 white,
// 2 grey 150, 1 and 3 grey 200), then the fore colour white.
void DrawScrollArrow(Game& g, int32_t x, int32_t y, bool up);

// One line of text at (x, y), its black shadow one pixel right and down
// first unless the shadow is switched off. A colour of 0 or less means the
// configured text colour. The fore colour is left at the text colour.
void DrawTextShadowed(Game& g, int32_t x, int32_t y, std::string_view text, int32_t colour);
// A number is drawn as its decimal text.
template <std::integral N>
void DrawTextShadowed(Game& g, int32_t x, int32_t y, N number, int32_t colour) {
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
  DrawTextShadowed(g, x, y, std::string_view(buf, static_cast<size_t>(end - buf)), colour);
}

// DrawTextShadowed for a command's label or help line: while the member
// (0..3) holds a captured monster, the capture command's texts are first
// replaced in the caller's variable by those of the possess command.
void DrawCommandText(Game& g, int32_t x, int32_t y, std::string& text, int32_t colour, int32_t member);

// The 8 x 8 icon of an item-type code from the system sheet at (x, y);
// codes without an icon draw nothing.
void DrawCategoryIcon(Game& g, int32_t x, int32_t y, int32_t code);

}  // namespace qrzt
