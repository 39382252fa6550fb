// RGB565 surfaces: construction, pixel access, clipped block copies, the
// nearest-neighbour stretched copy and colour fills. Every rectangle is
// clipped in 64-bit arithmetic, so no rectangle the game passes (negative,
// inverted, huge) can reach memory outside either surface.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// A half-open range [lo, hi) on one axis, wide enough that no sum of two
// 32-bit values overflows.
struct Span {
  int64_t lo, hi;
  bool Empty() const { return hi <= lo; }
};

Span Intersect(Span a, Span b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

}  // namespace

Surface::Surface(int width, int height) : width_(width), height_(height) {
  if (width < 0 || height < 0) {
    throw std::invalid_argument("surface size " + std::to_string(width) + " x " + std::to_string(height) +
                                " is negative");
  }
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

uint16_t Surface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return Row(y)[x];
}

void Surface::SetPixel(int x, int y, uint16_t value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = value;
}

SurfaceRef MakeSurface(int width, int height) { return std::make_shared<Surface>(width, height); }

void Blit(Surface& dst, int dx, int dy, const Surface& src, const Rect& src_rect, bool keyed) {
  // Work out the copied part in source coordinates: inside the source
  // rectangle, inside the source surface, and landing inside the destination.
  const int64_t shift_x = int64_t{dx} - src_rect.left;  // destination x = source x + shift
  const int64_t shift_y = int64_t{dy} - src_rect.top;
  Span sx = Intersect({src_rect.left, src_rect.right}, {0, src.Width()});
  Span sy = Intersect({src_rect.top, src_rect.bottom}, {0, src.Height()});
  sx = Intersect(sx, {-shift_x, dst.Width() - shift_x});
  sy = Intersect(sy, {-shift_y, dst.Height() - shift_y});
  if (sx.Empty() || sy.Empty()) return;

  const int x0 = static_cast<int>(sx.lo);
  const int w = static_cast<int>(sx.hi - sx.lo);
  const int tx0 = static_cast<int>(sx.lo + shift_x);
  const int rows = static_cast<int>(sy.hi - sy.lo);
  const int sy0 = static_cast<int>(sy.lo);
  const int ty0 = static_cast<int>(sy.lo + shift_y);
  const std::optional<uint16_t> key = keyed ? src.ColorKey() : std::nullopt;

  // A copy within one surface may overlap: walk rows and columns away from
  // the side being written to.
  const bool same = &dst == &src;
  const bool bottom_up = same && ty0 > sy0;
  const bool right_to_left = same && tx0 > x0;
  for (int i = 0; i < rows; ++i) {
    const int r = bottom_up ? rows - 1 - i : i;
    const uint16_t* from = src.Row(sy0 + r) + x0;
    uint16_t* to = dst.Row(ty0 + r) + tx0;
    if (!key) {
      std::memmove(to, from, static_cast<size_t>(w) * sizeof(uint16_t));
    } else if (right_to_left) {
      for (int c = w - 1; c >= 0; --c) {
        if (from[c] != *key) to[c] = from[c];
      }
    } else {
      for (int c = 0; c < w; ++c) {
        if (from[c] != *key) to[c] = from[c];
      }
    }
  }
}

void BlitStretched(Surface& dst, const Rect& dst_rect, const Surface& src, const Rect& src_rect, bool keyed) {
  if (dst_rect.Empty() || src_rect.Empty()) return;
  const int64_t dw = int64_t{dst_rect.right} - dst_rect.left;
  const int64_t dh = int64_t{dst_rect.bottom} - dst_rect.top;
  const int64_t sw = int64_t{src_rect.right} - src_rect.left;
  const int64_t sh = int64_t{src_rect.bottom} - src_rect.top;
  // Destination offsets i (from the rectangle's left) that land on the surface.
  const Span ix = Intersect({0, dw}, {-int64_t{dst_rect.left}, dst.Width() - int64_t{dst_rect.left}});
  const Span iy = Intersect({0, dh}, {-int64_t{dst_rect.top}, dst.Height() - int64_t{dst_rect.top}});
  if (ix.Empty() || iy.Empty()) return;
  const std::optional<uint16_t> key = keyed ? src.ColorKey() : std::nullopt;

  // Offsets are below 2^32, so their products with a size stay below 2^64.
  const uint64_t usw = static_cast<uint64_t>(sw), udw = static_cast<uint64_t>(dw);
  const uint64_t step_q = usw / udw, step_r = usw % udw;
  const uint64_t start_prod = static_cast<uint64_t>(ix.lo) * usw;
  const uint64_t start_q = start_prod / udw, start_r = start_prod % udw;

  for (int64_t i = iy.lo; i < iy.hi; ++i) {
    const int64_t sy = src_rect.top + static_cast<int64_t>(static_cast<uint64_t>(i) * static_cast<uint64_t>(sh) /
                                                           static_cast<uint64_t>(dh));
    if (sy < 0 || sy >= src.Height()) continue;
    const uint16_t* from = src.Row(static_cast<int>(sy));
    uint16_t* to = dst.Row(static_cast<int>(dst_rect.top + i));
    // Source column by exact stepping of src.left + j * sw / dw.
    uint64_t q = start_q, r = start_r;
    for (int64_t j = ix.lo; j < ix.hi; ++j) {
      const int64_t sx = src_rect.left + static_cast<int64_t>(q);
      if (sx >= 0 && sx < src.Width()) {
        const uint16_t p = from[sx];
        if (!key || p != *key) to[dst_rect.left + j] = p;
      }
      q += step_q;
      r += step_r;
      if (r >= udw) {
        r -= udw;
        ++q;
      }
    }
  }
}

void Fill(Surface& dst, const Rect& r, uint16_t value) {
  const Span x = Intersect({r.left, r.right}, {0, dst.Width()});
  const Span y = Intersect({r.top, r.bottom}, {0, dst.Height()});
  if (x.Empty() || y.Empty()) return;
  for (int64_t row = y.lo; row < y.hi; ++row) {
    uint16_t* p = dst.Row(static_cast<int>(row));
    std::fill(p + x.lo, p + x.hi, value);
  }
}

}  // namespace platform
