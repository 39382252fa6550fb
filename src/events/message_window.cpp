/*
 * Draws the message window with a typewriter reveal, and the caption window. DrawMessageWindow
 * first advances g.events.MessageReveal through TypeOn, then paints the box and frame. It then
 * draws up to three lines split by SplitMessageLines, shifted 128 pixels down for bottom messages.
 * Captions are drawn whole, centred by CaptionTextX.
 */
#include "events/message_window.h"

#include "events/script_text.h"
#include "frame/game.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

constexpr platform::RgbColor kBorderGrey = platform::Rgb(112, 112, 112);
constexpr platform::RgbColor kWhite = platform::Rgb(255, 255, 255);
constexpr int16_t kTypedPerFrame = 2;
constexpr int kBottomOffset = 128;
constexpr int kCaptionWidthChars = 15;

// The window's box: grey outline, the configured window colour inside.
void SetWindowColours(Game& g) {
  const auto& cfg = g.settings.ConfigValues;
  platform::Surface& s = *g.display.BackBuffer;
  s.fore_color = kBorderGrey;
  s.fill_color = ConfiguredColor(cfg[CfgWindowRed], cfg[CfgWindowGreen], cfg[CfgWindowBlue]);
}

// The typewriter: the shown part of the text after this frame's characters.
std::string_view TypeOn(Game& g, std::string_view text) {
  int16_t& reveal = g.events.MessageReveal;
  std::string_view shown = text;
  // For a 5-character text, reveal 1 shows 3 characters and then 5. On the next frame the count of
  // 7 exceeds the 5 characters, so reveal jumps to 200. A count of 0 or less shows nothing.
  if (reveal < kMessageAllShown) {
    reveal = static_cast<int16_t>(reveal + kTypedPerFrame);
    const size_t count = reveal > 0 ? static_cast<size_t>(reveal) : 0;
    shown = text.substr(0, CharPrefixBytes(text, count));
    if (CharCount(text) < count) reveal = kMessageAllShown;
  }
  if (reveal >= kMessageAllShown) {
    shown = text;
    reveal = kMessageAllShown;
  }
  return shown;
}

}  // namespace

MessageLines SplitMessageLines(std::string_view shown) {
  MessageLines lines;
  const size_t p1 = shown.find(kLineMark);
  if (p1 == std::string_view::npos) {
    lines.line[0] = shown;
    return lines;
  }
  lines.line[0] = shown.substr(0, p1);
  const std::string_view after = shown.substr(p1 + kLineMark.size());
  const size_t p2 = after.find(kLineMark);
  if (p2 == std::string_view::npos) {
    lines.line[1] = after;
    return lines;
  }
  lines.line[1] = after.substr(0, p2);
  lines.line[2] = after.substr(p2 + kLineMark.size());
  return lines;
}

void DrawMessageWindow(Game& g, const std::string& text) {
  const std::string_view shown = TypeOn(g, text);
  if (!g.display.BackBuffer) return;  // no display: the typing still goes on
  platform::Surface& s = *g.display.BackBuffer;
  // Bottom messages move the whole window and its rows down by 128 pixels; without the offset the
  // rows lie at y 22, 40 and 58.
  const int d = g.GameVars[MessageAtBottom] >= 1 ? kBottomOffset : 0;
  SetWindowColours(g);
  platform::DrawBox(s, kWindowLeft + 2, 13 + d, kWindowRight, 85 + d);
  DrawWindowFrame(g, kWindowLeft, 13 + d, kWindowRight, 84 + d);
  s.fore_color = kWhite;
  const MessageLines lines = SplitMessageLines(shown);
  for (int i = 0; i < kMessageLines; ++i) DrawTextShadowed(g, kMessageTextX, 22 + 18 * i + d, lines.line[i], 0);
}

void DrawCaptionWindow(Game& g, const std::string& text) {
  if (!g.display.BackBuffer) return;
  platform::Surface& s = *g.display.BackBuffer;
  SetWindowColours(g);
  platform::DrawBox(s, kWindowLeft + 2, 24, kWindowRight, 54);
  DrawWindowFrame(g, kWindowLeft, 22, kWindowRight, 52);
  s.fore_color = kWhite;
  DrawTextShadowed(g, CaptionTextX(text), 29, text, 0);
}

int CaptionTextX(std::string_view text) {
  const int n = static_cast<int>(CharCount(text));
  // Fifteen characters start at x 52, and each character fewer moves the start 7 pixels right: 5
  // characters start at 122, and 16 start at 45.
  return kMessageTextX + 7 * (kCaptionWidthChars - n);
}

}  // namespace qrzt
