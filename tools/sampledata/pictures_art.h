// Drawing helpers for the sample pictures: a canvas over a 565 surface with
// filled and outlined shapes, labels in the Gothic face, a tiny 3 x 5 font
// for numbers in small cells, and a fixed palette (few colours, so every
// picture fits a GIF colour table).
#pragma once

#include <string_view>

#include "pictures_geometry.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace sampledata::art {

using platform::RgbColor;

inline constexpr RgbColor kWhite = platform::Rgb(255, 255, 255);
inline constexpr RgbColor kInk = platform::Rgb(24, 24, 24);  // darkest colour of the art
inline constexpr RgbColor kGrey = platform::Rgb(128, 128, 128);
inline constexpr RgbColor kLightGrey = platform::Rgb(200, 200, 200);

inline constexpr int kHues = 12;
// Colour i of the palette (any i, taken modulo kHues): strong, pale, dark.
RgbColor Hue(int i);
RgbColor Pale(int i);
RgbColor Dark(int i);

// The Gothic face at 10, 12 and 32 pixels, opened once.
const platform::Font& SmallFont();
const platform::Font& TextFont();
const platform::Font& TitleFont();

class Canvas {
 public:
  // A surface of the size, filled with the key colour.
  Canvas(PictureSize size, RgbColor key);

  platform::Surface& Surface() { return *surface_; }
  const platform::Surface& Surface() const { return *surface_; }
  RgbColor Key() const { return key_; }

  void Fill(const CellRect& r, RgbColor c);
  // A box filled with fill and outlined with outline (both inside r).
  void Box(const CellRect& r, RgbColor fill, RgbColor outline);
  void Frame(const CellRect& r, RgbColor outline);
  void Ellipse(const CellRect& r, RgbColor fill, RgbColor outline);
  void Line(int x1, int y1, int x2, int y2, RgbColor c);
  // Gothic text with its top-left at (x, y); returns its width.
  int Text(int x, int y, std::string_view utf8, RgbColor c, const platform::Font& font);
  // Text centred in r.
  void CentredText(const CellRect& r, std::string_view utf8, RgbColor c, const platform::Font& font);
  // The 3 x 5 font (digits, capitals and , - . : / + #); 4 pixels a character.
  void Micro(int x, int y, std::string_view text, RgbColor c);
  static int MicroWidth(std::string_view text);
  // Micro text centred in r over a box of bg one pixel larger than the text.
  void MicroLabel(const CellRect& r, std::string_view text, RgbColor fg, RgbColor bg);

 private:
  platform::SurfaceRef surface_;
  RgbColor key_;
};

// A labelled figure for a sprite cell: an outlined body in colour i with
// a head, facing a direction (0 down, 1 left, 2 right, 3 up), stepping on
// odd steps; used by the character, face and battle sheets.
void Figure(Canvas& c, const CellRect& r, int colour, int facing, int step);

}  // namespace sampledata::art
