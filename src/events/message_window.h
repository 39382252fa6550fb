// The message window and the one-line caption window of the field. A
// message has up to three lines split by "◆" and types itself out two
// characters per frame; a caption names a place after a map change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qrzt {

struct Game;

// Shown characters of MessageReveal meaning the whole text.
constexpr int16_t kMessageAllShown = 200;

// Where the windows' texts may lie: both windows span x 45..275, whose frame
// leaves x 48..272 inside; the message lines are drawn from x 52, and a
// line whose pen ends past x 273 covers the frame's inner ring.
constexpr int kWindowTextLeft = 48;
constexpr int kWindowTextRight = 273;
constexpr int kMessageTextX = 52;

// Draws the message window once for the current frame, at the top or (with
// MessageAtBottom) the bottom of the view, and types two more characters.
void DrawMessageWindow(Game& g, const std::string& text);
// Draws the caption window once, the text centred by its character count.
void DrawCaptionWindow(Game& g, const std::string& text);
// Where the caption's text starts: centred as fifteen full-width characters
// would be, by its character count.
int CaptionTextX(std::string_view text);

// The part of a message the window shows, split into its three lines (views
// into text).
struct MessageLines {
  std::string_view line[3];
};
MessageLines SplitMessageLines(std::string_view shown);

}  // namespace qrzt
