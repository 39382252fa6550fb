// 16-bit RGB565 surfaces and everything drawn on them: block copies, fills,
// colour keys, pixel access and the surface's own shape and text drawing
// with the fore colour, fill colour, fill style, draw style and font that
// stay set on the surface between calls and frames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class Font;

// Right and bottom are exclusive.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// An RGB colour as the game passes it: red in the low byte, then green, blue.
using RgbColor = uint32_t;
constexpr RgbColor Rgb(int r, int g, int b) {
  return static_cast<RgbColor>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}

// 565 pixel of an RGB colour: the low bits of each component are dropped.
constexpr uint16_t RgbTo565(RgbColor c) {
  const uint32_t r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
// The RGB colour a 565 pixel shows, each component widened by repeating its
// top bits (so full green stays 255).
constexpr RgbColor Rgb565ToRgb(uint16_t p) {
  const uint32_t r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
  return Rgb(static_cast<int>((r5 << 3) | (r5 >> 2)), static_cast<int>((g6 << 2) | (g6 >> 4)),
             static_cast<int>((b5 << 3) | (b5 >> 2)));
}

enum FillStyle : int16_t { FillSolid = 0, FillTransparent = 1 };
enum DrawStyle : int16_t {
  DrawSolid = 0,
  DrawDash = 1,
  DrawDot = 2,
  DrawDashDot = 3,
  DrawDashDotDot = 4,
  DrawInvisible = 5,
  DrawInsideSolid = 6
};

class Surface {
 public:
  Surface(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint16_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint16_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  // Pixel read and write; outside the surface a read gives 0 and a write does nothing.
  uint16_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint16_t value);
  bool Contains(const Rect& r) const {
    return r.left >= 0 && r.top >= 0 && r.right <= width_ && r.bottom <= height_;
  }

  // The transparent colour of keyed copies from this surface, compared in 565.
  void SetColorKey(std::optional<uint16_t> key) { color_key_ = key; }
  std::optional<uint16_t> ColorKey() const { return color_key_; }

  // Drawing state of the surface's own drawing calls.
  RgbColor fore_color = 0;
  RgbColor fill_color = 0;
  int16_t fill_style = FillTransparent;
  int16_t draw_style = DrawSolid;
  const Font* font = nullptr;

 private:
  int width_;
  int height_;
  std::vector<uint16_t> pixels_;
  std::optional<uint16_t> color_key_;
};

using SurfaceRef = std::shared_ptr<Surface>;
SurfaceRef MakeSurface(int width, int height);

// Copies the source rectangle to (dx, dy), clipped to both surfaces: only
// what lies inside both is copied, clipping at the left or top moving the
// source origin along. With keyed set, source pixels equal to the source's
// colour key are skipped.
void Blit(Surface& dst, int dx, int dy, const Surface& src, const Rect& src_rect, bool keyed);

// Copies the source rectangle scaled onto the destination rectangle with
// nearest-neighbour sampling (destination pixel i takes source pixel
// src.left + i * src_width / dst_width), mapped on the whole rectangles and
// then clipped to the destination surface; source pixels outside the source
// surface are never read.
void BlitStretched(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect, bool keyed);

// Fills the rectangle (clipped to the surface) with a raw pixel value.
void Fill(Surface& dst, const Rect& r, uint16_t value);

// The surface's own drawing, in its fore colour with its draw style, and
// (box, circle, ellipse) filled with its fill colour when the fill style is
// solid. Coordinates follow the usual raster rules: a line leaves out its end
// point; a box or ellipse covers left..right-1 and top..bottom-1.
void DrawLine(Surface& s, int x1, int y1, int x2, int y2);
void DrawBox(Surface& s, int x1, int y1, int x2, int y2);
void DrawEllipse(Surface& s, int x1, int y1, int x2, int y2);
void DrawCircle(Surface& s, int x, int y, int radius);
// Text in the surface's font and fore colour with its top-left at (x, y);
// only the glyphs' pixels are drawn. The text is UTF-8.
void DrawText(Surface& s, int x, int y, std::string_view text);

}  // namespace platform
