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

// Both windows' frames span x kWindowLeft..kWindowRight as drawn, a ring
// kWindowRing pixels wide on either side.
constexpr int kWindowLeft = 45;
constexpr int kWindowRight = 275;
constexpr int kWindowRing = 3;
// Where the windows' texts may lie: inside the ring (x 48..272), a text's
// pen ending at most at kWindowTextRight; a line whose pen ends further
// covers the frame's inner ring. The message lines are drawn from x 52.
constexpr int kWindowTextLeft = kWindowLeft + kWindowRing;
constexpr int kWindowTextRight = kWindowRight - kWindowRing + 1;
constexpr int kMessageTextX = 52;
// A message shows up to kMessageLines lines, split by kLineMark.
constexpr int kMessageLines = 3;
constexpr std::string_view kLineMark = "◆";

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
  std::string_view line[kMessageLines];
};
MessageLines SplitMessageLines(std::string_view shown);

}  // namespace qrzt
