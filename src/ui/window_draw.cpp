#include "ui/window_draw.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr platform::RgbColor kFrameGrey = platform::Rgb(112, 112, 112);
constexpr platform::RgbColor kFrameWhite = platform::Rgb(254, 254, 254);
constexpr platform::RgbColor kShadowBlack = platform::Rgb(0, 0, 0);

// A step v gives v * 16 - 1 in 16-bit arithmetic; below 0 is 0 and, as the
// colour packing does, above 255 is 255.
int ComponentOfStep(int16_t step) {
  const int16_t v = Wrap16(step * 16 - 1);
  return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// The capture command's texts and what they read while a monster is held.
struct CommandTextSwap {
  std::string_view from, to;
};
constexpr CommandTextSwap kCaptureTexts[] = {
    {"とらえる", "ひょうい"},
    {"とらえる ", "ひょうい "},
    {"で憑依させて敵の能力を使えます ", "力を使います "},
    {"弱っている敵の霊魂を捕えます　後 ", "捕らえた敵の魂を憑依させて敵の能 "},
};

// The system sheet's icon cell of each item-type code; 0 = no icon.
constexpr int IconCellOfCode(int32_t code) {
  if (code >= 41 && code <= 46) return 13;
  if (code >= 51 && code <= 56) return 14;
  if (code >= 201 && code <= 205) return 20 + (code - 201);
  switch (code) {
    case 8: return 40;
    case 11: return 1;
    case 12: return 2;
    case 13: return 2;
    case 14: return 5;
    case 15: return 3;
    case 16: return 7;
    case 17: return 6;
    case 18: return 25;
    case 19: return 4;
    case 20: return 8;
    case 21: return 9;
    case 22: return 10;
    case 23: return 11;
    case 24: return 26;
    case 26: return 10;
    case 27: return 45;
    case 28: return 44;
    case 35: return 12;
    case 61:
    case 64:
    case 65: return 15;
    case 62: return 43;
    case 63: return 37;
    case 66: return 38;
    case 101: return 16;
    case 102: return 17;
    case 103: return 18;
    case 104: return 42;
    case 105: return 19;
    case 106: return 2;
    case 107: return 12;
    case 211: return 36;
    case 212: return 35;
    case 213: return 34;
    case 214: return 31;
    case 215: return 33;
    case 216: return 32;
    default: return 0;
  }
}

// Cells 1..30 form the upper row of the icon strip, 31..45 the lower.
constexpr int kIconSize = 8;
constexpr int IconCellX(int cell) { return cell <= 30 ? 104 + 8 * cell : 104 + 8 * (cell - 30); }
constexpr int IconCellY(int cell) { return cell <= 30 ? 262 : 270; }

// One line of the frame: the offsets of its two points from the window's
// corners. Each coordinate is (corner, offset): corner 1 is x1/y1, 2 is x2/y2.
struct FrameLine {
  int8_t ax, dx1, ay, dy1, bx, dx2, by, dy2;
};

// The 24 lines in drawing order: grey outside (1-8), white (9-16), grey inside (17-24).
constexpr std::array<FrameLine, 24> kFrameLines = {{
    {1, 0, 1, 1, 1, 2, 1, 1},    {1, 0, 2, -1, 1, 2, 2, -1},   {2, 0, 1, 1, 2, -2, 1, 1},
    {2, 0, 2, -1, 2, -2, 2, -1}, {1, 0, 1, 1, 1, 0, 2, 0},     {1, 1, 1, 0, 2, 0, 1, 0},
    {2, 0, 1, 1, 2, 0, 2, 0},    {1, 1, 2, 0, 2, 0, 2, 0},     {1, 2, 1, 1, 1, 2, 1, 3},
    {1, 2, 2, -1, 1, 2, 2, -3},  {2, -2, 1, 1, 2, -2, 1, 3},   {2, -2, 2, -1, 2, -2, 2, -3},
    {1, 1, 1, 2, 1, 1, 2, -1},   {1, 2, 1, 1, 2, -1, 1, 1},    {2, -1, 1, 2, 2, -1, 2, -1},
    {1, 2, 2, -1, 2, -1, 2, -1}, {1, 3, 1, 2, 1, 3, 1, 4},     {1, 3, 2, -2, 1, 3, 2, -4},
    {2, -3, 1, 2, 2, -3, 1, 4},  {2, -3, 2, -2, 2, -3, 2, -4}, {1, 2, 1, 3, 1, 2, 2, -2},
    {1, 3, 1, 2, 2, -2, 1, 2},   {2, -2, 1, 3, 2, -2, 2, -2},  {1, 3, 2, -2, 2, -2, 2, -2},
}};

}  // namespace

platform::RgbColor ConfiguredColor(int16_t red_step, int16_t green_step, int16_t blue_step) {
  return platform::Rgb(ComponentOfStep(red_step), ComponentOfStep(green_step), ComponentOfStep(blue_step));
}

void DrawWindow(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!g.display.BackBuffer) return;  // no display set up: nothing to draw on
  const auto& cfg = g.settings.ConfigValues;
  platform::Surface& s = *g.display.BackBuffer;
  s.fore_color = kFrameGrey;
  s.fill_color = ConfiguredColor(cfg[CfgWindowRed], cfg[CfgWindowGreen], cfg[CfgWindowBlue]);
  platform::DrawBox(s, x1 + 2, y1 + 2, x2 - 1, y2 - 1);
  DrawWindowFrame(g, x1, y1, x2, y2);
  s.fore_color = platform::Rgb(255, 255, 255);
}

void DrawWindowFrame(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!g.display.BackBuffer) return;  // no display set up: nothing to draw on
  platform::Surface& s = *g.display.BackBuffer;
  const auto coord = [](int8_t corner, int8_t offset, int32_t c1, int32_t c2) {
    return (corner == 1 ? c1 : c2) + offset;
  };
  for (size_t i = 0; i < kFrameLines.size(); ++i) {
    if (i == 0 || i == 16) s.fore_color = kFrameGrey;
    if (i == 8) s.fore_color = kFrameWhite;
    const FrameLine& l = kFrameLines[i];
    platform::DrawLine(s, coord(l.ax, l.dx1, x1, x2), coord(l.ay, l.dy1, y1, y2), coord(l.bx, l.dx2, x1, x2),
                       coord(l.by, l.dy2, y1, y2));
  }
}

void DrawTextShadowed(Game& g, int32_t x, int32_t y, std::string_view text, int32_t colour) {
  if (!g.display.BackBuffer) return;  // no display set up: nothing to draw on
  const auto& cfg = g.settings.ConfigValues;
  platform::Surface& s = *g.display.BackBuffer;
  // The text is drawn with one blank appended; a blank sets no pixels, so
  // the text alone is drawn.
  if (cfg[CfgTextShadow] == 0) {
    s.fore_color = kShadowBlack;
    platform::DrawText(s, x + 1, y + 1, text);
  }
  s.fore_color = colour > 0 ? static_cast<platform::RgbColor>(colour)
                            : ConfiguredColor(cfg[CfgTextRed], cfg[CfgTextGreen], cfg[CfgTextBlue]);
  platform::DrawText(s, x, y, text);
}

void DrawCommandText(Game& g, int32_t x, int32_t y, std::string& text, int32_t colour, int32_t member) {
  if (g.party.PartyRecord.CapturedMonster(member) > 0) {
    for (const CommandTextSwap& swap : kCaptureTexts)
      if (text == swap.from) text = swap.to;
  }
  DrawTextShadowed(g, x, y, text, colour);
}

void DrawCategoryIcon(Game& g, int32_t x, int32_t y, int32_t code) {
  const int cell = IconCellOfCode(code);
  if (cell == 0) return;
  const int32_t dx = code == 66 ? x - 1 : x;
  BltStretch(g.display.BackBuffer, dx, y, kIconSize, kIconSize, g.display.SystemSheet, IconCellX(cell),
             IconCellY(cell), kIconSize, kIconSize, 1);
}

void ForeWhite(Game& g) {
  if (g.display.BackBuffer) g.display.BackBuffer->fore_color = platform::Rgb(255, 255, 255);
}

void DrawCursorHand(Game& g, int32_t x, int32_t y) {
  BltStretch(g.display.BackBuffer, x, y, 16, 16, g.display.SystemSheet, 56, 246, 16, 16, 1);
}

void DrawScrollArrow(Game& g, int32_t x, int32_t y, bool up) {
  if (!g.display.BackBuffer) return;
  platform::Surface& s = *g.display.BackBuffer;
  const int phase = g.frame.FrameCycle % 4;
  const int grey = phase == 0 ? 255 : phase == 2 ? 150 : 200;
  s.fore_color = platform::Rgb(grey, grey, grey);
  platform::DrawText(s, x, y, up ? "▲" : "▼");
  s.fore_color = platform::Rgb(255, 255, 255);
}

}  // namespace qrzt
