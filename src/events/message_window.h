// The message window and the one-line caption window of the field.
#pragma once

#include <string>

namespace qrzt {

struct Game;

// Draws the message window and types the text out, two characters a frame.
void DrawMessageWindow(Game& g, const std::string& text);
// Draws the caption window once.
void DrawCaptionWindow(Game& g, const std::string& text);

}  // namespace qrzt
