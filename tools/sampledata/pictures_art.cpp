/*
 * Implements the drawing helpers: a twelve-entry base palette with pale and dark variants derived
 * from it, three sizes of the Gothic face opened once each, a Canvas that drives the platform
 * drawing calls through its surface, and a hand-built 3 x 5 bitmap font. All Canvas methods draw
 * on the same surface, and the platform shape calls read their colours and fill style from fields
 * on that surface. So Box, Frame and Ellipse each set the fill style and colours they use instead
 * of relying on what an earlier call left there. Figure builds a small character out of Fill, Box
 * and Ellipse calls, scaled from a 16 x 16 design.
 */
#include "pictures_art.h"

#include <algorithm>
#include <array>
#include <memory>

namespace sampledata::art {

namespace {

// The base colours, read only through Wrap. Pale and Dark are derived from these entries, so the
// art uses only a few colours beyond the fixed greys.
constexpr std::array<RgbColor, kHues> kStrong{
    platform::Rgb(220, 40, 40),   platform::Rgb(240, 140, 30), platform::Rgb(230, 210, 40),
    platform::Rgb(140, 210, 40),  platform::Rgb(40, 170, 70),  platform::Rgb(40, 190, 200),
    platform::Rgb(60, 130, 230),  platform::Rgb(50, 60, 200),  platform::Rgb(140, 70, 210),
    platform::Rgb(230, 100, 170), platform::Rgb(150, 100, 50), platform::Rgb(90, 110, 130),
};

// C++ % keeps the sign of the dividend, so the first remainder may be negative; adding kHues and
// taking the remainder again maps any int into 0..11, e.g. Wrap(-1): -1 % 12 = -1, + 12 = 11, 11 %
// 12 = 11.
int Wrap(int i) { return ((i % kHues) + kHues) % kHues; }

// Moves each channel of c toward (r2, g2, b2) by num/den, with integer division truncating toward
// zero. Example: Pale of (220, 40, 40) toward white at 3/5 gives red 220 + 35 * 3 / 5 = 241 and
// green 40 + 215 * 3 / 5 = 169; Dark toward 24 at 11/20 gives red 220 - 2156 / 20 = 220 - 107 =
// 113.
RgbColor Mix(RgbColor c, int r2, int g2, int b2, int num, int den) {
  const int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
  return platform::Rgb(r + (r2 - r) * num / den, g + (g2 - g) * num / den, b + (b2 - b) * num / den);
}

// 3 x 5 glyphs, 15 bits, the top row in the highest three bits.
constexpr uint16_t Glyph3x5(char c) {
  // Micro tests bit 14 - 3 * row - col, so row 0, column 0 is bit 14 and row 4, column 2 is bit 0.
  switch (c) {
    case '0': return 0b111'101'101'101'111;
    case '1': return 0b010'110'010'010'111;
    case '2': return 0b111'001'111'100'111;
    case '3': return 0b111'001'111'001'111;
    case '4': return 0b101'101'111'001'001;
    case '5': return 0b111'100'111'001'111;
    case '6': return 0b111'100'111'101'111;
    case '7': return 0b111'001'001'010'010;
    case '8': return 0b111'101'111'101'111;
    case '9': return 0b111'101'111'001'111;
    case 'A': return 0b010'101'111'101'101;
    case 'B': return 0b110'101'110'101'110;
    case 'C': return 0b011'100'100'100'011;
    case 'D': return 0b110'101'101'101'110;
    case 'E': return 0b111'100'110'100'111;
    case 'F': return 0b111'100'110'100'100;
    case 'G': return 0b011'100'101'101'011;
    case 'H': return 0b101'101'111'101'101;
    case 'I': return 0b111'010'010'010'111;
    case 'J': return 0b001'001'001'101'010;
    case 'K': return 0b101'101'110'101'101;
    case 'L': return 0b100'100'100'100'111;
    case 'M': return 0b101'111'111'101'101;
    case 'N': return 0b110'101'101'101'101;
    case 'O': return 0b010'101'101'101'010;
    case 'P': return 0b110'101'110'100'100;
    case 'Q': return 0b010'101'101'110'011;
    case 'R': return 0b110'101'110'101'101;
    case 'S': return 0b011'100'010'001'110;
    case 'T': return 0b111'010'010'010'010;
    case 'U': return 0b101'101'101'101'111;
    case 'V': return 0b101'101'101'101'010;
    case 'W': return 0b101'101'111'111'101;
    case 'X': return 0b101'101'010'101'101;
    case 'Y': return 0b101'101'010'010'010;
    case 'Z': return 0b111'001'010'100'111;
    case ',': return 0b000'000'000'010'100;
    case '-': return 0b000'000'111'000'000;
    case '.': return 0b000'000'000'000'010;
    case ':': return 0b000'010'000'010'000;
    case '/': return 0b001'001'010'100'100;
    case '+': return 0b000'010'111'010'000;
    case '#': return 0b101'111'101'111'101;
    // An unknown character gets an empty glyph, so Micro leaves a blank but still advances 4
    // pixels.
    default: return 0;
  }
}

// Each call opens a new Font of the face the platform finds; the returned unique_ptr owns it.
std::unique_ptr<platform::Font> OpenFont(int size) {
  return std::make_unique<platform::Font>(platform::FindGothicFont(), size);
}

}  // namespace

RgbColor Hue(int i) { return kStrong[Wrap(i)]; }
RgbColor Pale(int i) { return Mix(kStrong[Wrap(i)], 255, 255, 255, 3, 5); }
RgbColor Dark(int i) { return Mix(kStrong[Wrap(i)], 24, 24, 24, 11, 20); }

// The function-local static opens the font on the first call only and keeps it for the life of the
// program, so the returned reference stays valid and the surface's font pointer set in Text never
// dangles.
const platform::Font& SmallFont() {
  static const std::unique_ptr<platform::Font> font = OpenFont(10);
  return *font;
}

const platform::Font& TextFont() {
  static const std::unique_ptr<platform::Font> font = OpenFont(12);
  return *font;
}

const platform::Font& TitleFont() {
  static const std::unique_ptr<platform::Font> font = OpenFont(32);
  return *font;
}

// The whole surface starts as the key colour, so every pixel no later call paints reads as the
// key. draw_style is set here once; no other method changes it.
Canvas::Canvas(PictureSize size, RgbColor key)
    : surface_(platform::MakeSurface(size.width, size.height)), key_(key) {
  platform::Fill(*surface_, {0, 0, size.width, size.height}, platform::RgbTo565(key));
  surface_->draw_style = platform::DrawSolid;
}

void Canvas::Fill(const CellRect& r, RgbColor c) {
  platform::Fill(*surface_, {r.x, r.y, r.Right(), r.Bottom()}, platform::RgbTo565(c));
}

// Empty or negative rectangles are skipped before the surface state is touched.
void Canvas::Box(const CellRect& r, RgbColor fill, RgbColor outline) {
  if (r.w <= 0 || r.h <= 0) return;
  surface_->fill_style = platform::FillSolid;
  surface_->fill_color = fill;
  surface_->fore_color = outline;
  platform::DrawBox(*surface_, r.x, r.y, r.Right(), r.Bottom());
}

// FillTransparent is needed because Box and Ellipse leave FillSolid set on the surface, and
// without it the frame would be filled with a stale fill_color.
void Canvas::Frame(const CellRect& r, RgbColor outline) {
  if (r.w <= 0 || r.h <= 0) return;
  surface_->fill_style = platform::FillTransparent;
  surface_->fore_color = outline;
  platform::DrawBox(*surface_, r.x, r.y, r.Right(), r.Bottom());
}

void Canvas::Ellipse(const CellRect& r, RgbColor fill, RgbColor outline) {
  if (r.w <= 0 || r.h <= 0) return;
  surface_->fill_style = platform::FillSolid;
  surface_->fill_color = fill;
  surface_->fore_color = outline;
  platform::DrawEllipse(*surface_, r.x, r.y, r.Right(), r.Bottom());
}

// DrawLine takes its colour from fore_color, while the end pixel is written directly as a 565
// value.
void Canvas::Line(int x1, int y1, int x2, int y2, RgbColor c) {
  surface_->fore_color = c;
  platform::DrawLine(*surface_, x1, y1, x2, y2);
  surface_->SetPixel(x2, y2, platform::RgbTo565(c));  // the line leaves out its end point
}

// The surface keeps the font pointer after the call, which is why fonts here come from the static
// accessors.
int Canvas::Text(int x, int y, std::string_view utf8, RgbColor c, const platform::Font& font) {
  surface_->font = &font;
  surface_->fore_color = c;
  platform::DrawText(*surface_, x, y, utf8);
  return font.TextWidth(utf8);
}

void Canvas::CentredText(const CellRect& r, std::string_view utf8, RgbColor c, const platform::Font& font) {
  const int w = font.TextWidth(utf8);
  Text(r.x + (r.w - w) / 2, r.y + (r.h - font.PixelSize()) / 2, utf8, c, font);
}

// Lowercase letters are folded to capitals. Each character is 3 pixels wide plus a 1-pixel gap,
// and pixels are written one by one with SetPixel.
void Canvas::Micro(int x, int y, std::string_view text, RgbColor c) {
  const uint16_t v = platform::RgbTo565(c);
  for (const char ch : text) {
    const char up = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    const uint16_t g = Glyph3x5(up);
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (g & (1u << (14 - 3 * row - col))) surface_->SetPixel(x + col, y + row, v);
      }
    }
    x += 4;
  }
}

// The last character has no trailing gap, so n characters take 4n - 1 pixels, e.g. "12" is 7.
// Empty text gives 0 rather than -1.
int Canvas::MicroWidth(std::string_view text) { return text.empty() ? 0 : 4 * static_cast<int>(text.size()) - 1; }

// The background is w + 2 by 7 pixels starting at (x - 1, y - 1), a one-pixel border around the
// 5-pixel-high glyphs. Example: r = {0, 0, 48, 7} with "12": w = 7, x = 20, y = 1, box {19, 0, 9,
// 7}.
void Canvas::MicroLabel(const CellRect& r, std::string_view text, RgbColor fg, RgbColor bg) {
  const int w = MicroWidth(text);
  const int x = r.x + (r.w - w) / 2;
  const int y = r.y + (r.h - 5) / 2;
  Fill({x - 1, y - 1, w + 2, 7}, bg);
  Micro(x, y, text, fg);
}

void Figure(Canvas& c, const CellRect& r, int colour, int facing, int step) {
  // Proportions of a 16 x 16 figure, scaled to the cell.
  auto sx = [&](int v) { return r.x + v * r.w / 16; };
  // Design coordinates 0..16 scale by integer division, so sy(16) is r.y + r.h and small cells
  // round toward the top-left.
  auto sy = [&](int v) { return r.y + v * r.h / 16; };
  const RgbColor body = Hue(colour), dark = Dark(colour), skin = platform::Rgb(250, 210, 170);
  // Legs, one forward on a step.
  const int lift = (step & 1) ? 1 : 0;
  c.Fill({sx(5), sy(13) - lift, std::max(1, sx(7) - sx(5)), sy(16) - sy(13)}, dark);
  c.Fill({sx(9), sy(13) - (1 - lift), std::max(1, sx(11) - sx(9)), sy(16) - sy(13)}, dark);
  // The body is drawn after the legs and the head after the body, so each covers the top of the
  // part below it.
  c.Box({sx(3), sy(7), sx(13) - sx(3), sy(14) - sy(7)}, body, dark);
  const CellRect head{sx(4), sy(0), sx(12) - sx(4), sy(8) - sy(0)};
  // Facing away (3) paints the whole head dark, showing the back of the head.
  c.Ellipse(head, facing == 3 ? dark : skin, dark);
  // Eyes show the facing: two looking down, one at the side, none from behind.
  const int ew = std::max(1, r.w / 12), eh = std::max(2, r.h / 8);
  const int ey = sy(3);
  switch (facing) {
    case 0:
      c.Fill({sx(6), ey, ew, eh}, kInk);
      c.Fill({sx(10) - ew, ey, ew, eh}, kInk);
      break;
    case 1: c.Fill({sx(5), ey, ew, eh}, kInk); break;
    case 2: c.Fill({sx(11) - ew, ey, ew, eh}, kInk); break;
    // A facing outside 0..2 draws no eyes.
    default: break;
  }
}

}  // namespace sampledata::art
