// The surfaces' own line, box, circle and ellipse drawing: a small
// rasteriser that follows the raster rules of the old Windows drawing calls
// (a line leaves out its end point, a box or ellipse covers left..right-1 and
// top..bottom-1, an invisible pen makes the filled shape one pixel smaller).
// Everything is clipped to the surface in 64-bit arithmetic, so any
// coordinates are safe and a shape far larger than the surface only costs the
// rows and columns that are visible.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/surface.h"

namespace platform {

namespace {

// On/off run lengths of the dashed pen styles, starting with "on".
struct DashPattern {
  int count;
  int runs[6];
};
constexpr DashPattern kDash{2, {18, 6}};
constexpr DashPattern kDot{2, {3, 3}};
constexpr DashPattern kDashDot{4, {9, 6, 3, 6}};
constexpr DashPattern kDashDotDot{6, {9, 3, 3, 3, 3, 3}};

class Pen {
 public:
  explicit Pen(const Surface& s) : color_(RgbTo565(s.fore_color)) {
    switch (s.draw_style) {
      case DrawDash: pattern_ = &kDash; break;
      case DrawDot: pattern_ = &kDot; break;
      case DrawDashDot: pattern_ = &kDashDot; break;
      case DrawDashDotDot: pattern_ = &kDashDotDot; break;
      case DrawInvisible: visible_ = false; break;
      default: break;  // solid, inside-frame and unknown styles draw solid
    }
  }
  bool Visible() const { return visible_; }
  bool Solid() const { return pattern_ == nullptr; }
  uint16_t Color() const { return color_; }
  // Whether the pixel at this position along the stroke is drawn.
  bool On(int64_t index) const {
    if (!pattern_) return true;
    int period = 0;
    for (int i = 0; i < pattern_->count; ++i) period += pattern_->runs[i];
    int64_t pos = index % period;
    if (pos < 0) pos += period;
    for (int i = 0; i < pattern_->count; ++i) {
      if (pos < pattern_->runs[i]) return i % 2 == 0;
      pos -= pattern_->runs[i];
    }
    return true;
  }

 private:
  uint16_t color_;
  const DashPattern* pattern_ = nullptr;
  bool visible_ = true;
};

bool FillsSolid(const Surface& s) { return s.fill_style == FillSolid; }

void Plot(Surface& s, int64_t x, int64_t y, uint16_t v) {
  if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height()) {
    s.Row(static_cast<int>(y))[x] = v;
  }
}

// Fills [x0, x1) of row y, clipped.
void HSpan(Surface& s, int64_t y, int64_t x0, int64_t x1, uint16_t v) {
  if (y < 0 || y >= s.Height()) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, s.Width());
  if (x1 <= x0) return;
  uint16_t* row = s.Row(static_cast<int>(y));
  std::fill(row + x0, row + x1, v);
}

void FillRect(Surface& s, int64_t l, int64_t t, int64_t r, int64_t b, uint16_t v) {
  for (int64_t y = std::max<int64_t>(t, 0); y < std::min<int64_t>(b, s.Height()); ++y) {
    HSpan(s, y, l, r, v);
  }
}

// Draws the pixels of a straight pen run from (x0, y0) taking n steps of
// (step_x, step_y) (one of them 0), the first pixel being at position index0
// along the stroke.
void PenRun(Surface& s, const Pen& pen, int64_t x0, int64_t y0, int step_x, int step_y, int64_t n,
            int64_t index0) {
  if (n <= 0) return;
  if (step_y == 0) {
    if (y0 < 0 || y0 >= s.Height()) return;
    const int64_t a = step_x > 0 ? x0 : x0 - (n - 1);
    const int64_t lo = std::max<int64_t>(a, 0), hi = std::min<int64_t>(a + n, s.Width());
    for (int64_t x = lo; x < hi; ++x) {
      if (pen.On(index0 + (x - x0) * step_x)) Plot(s, x, y0, pen.Color());
    }
  } else {
    if (x0 < 0 || x0 >= s.Width()) return;
    const int64_t a = step_y > 0 ? y0 : y0 - (n - 1);
    const int64_t lo = std::max<int64_t>(a, 0), hi = std::min<int64_t>(a + n, s.Height());
    for (int64_t y = lo; y < hi; ++y) {
      if (pen.On(index0 + (y - y0) * step_y)) Plot(s, x0, y, pen.Color());
    }
  }
}

// The horizontal extent of each row of an ellipse filling a w x h box: row k
// covers relative columns Left(k) .. w-1-Left(k). A pixel belongs to the
// ellipse when its centre lies inside; each row keeps at least its middle
// pixel(s) and the middle row(s) span the whole width, so the shape touches
// all four sides of its box. Rows mirror top to bottom and columns left to
// right, so the shape is exactly symmetric.
class EllipseRows {
 public:
  EllipseRows(int64_t w, int64_t h) : w_(w), h_(h), a_(w / 2.0), b_(h / 2.0) {}
  int64_t Left(int64_t k) const {
    const int64_t kk = std::min(k, h_ - 1 - k);  // distance from the nearer edge
    if (kk >= (h_ - 1) / 2) return 0;            // the middle row(s)
    const double dy = b_ - (static_cast<double>(kk) + 0.5);
    const double q = 1.0 - (dy * dy) / (b_ * b_);
    const double hx = q > 0 ? a_ * std::sqrt(q) : 0.0;
    const double left = std::ceil(a_ - 0.5 - hx);
    const int64_t limit = (w_ - 1) / 2;
    if (!(left < static_cast<double>(limit))) return limit;
    return std::max<int64_t>(0, static_cast<int64_t>(left));
  }
  // The last column (relative) of the left outline run of row k: the run
  // reaches over to the narrower neighbouring row so the outline is
  // connected; the top and bottom rows are outline all the way.
  int64_t OutlineEnd(int64_t k) const {
    if (k == 0 || k == h_ - 1) return (w_ - 1) / 2;
    const int64_t l = Left(k);
    return std::max(l, std::max(Left(k - 1), Left(k + 1)) - 1);
  }

 private:
  int64_t w_, h_;
  double a_, b_;
};

void FilledEllipse(Surface& s, int64_t l, int64_t t, int64_t r, int64_t b, uint16_t v) {
  const int64_t w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return;
  const EllipseRows rows(w, h);
  for (int64_t y = std::max<int64_t>(t, 0); y < std::min<int64_t>(b, s.Height()); ++y) {
    const int64_t left = rows.Left(y - t);
    HSpan(s, y, l + left, l + w - left, v);
  }
}

void Ellipse(Surface& s, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
  const int64_t t = std::min(y1, y2), b = std::max(y1, y2);
  const Pen pen(s);
  const uint16_t fill = RgbTo565(s.fill_color);
  if (!pen.Visible()) {
    if (FillsSolid(s)) FilledEllipse(s, l, t, r - 1, b - 1, fill);
    return;
  }
  const int64_t w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return;
  const EllipseRows rows(w, h);
  // Position along the outline for dashed pens: the angle around the centre
  // times the mean radius.
  const double cx = static_cast<double>(l) + w / 2.0, cy = static_cast<double>(t) + h / 2.0;
  const double a = w / 2.0, bb = h / 2.0;
  auto plot_outline = [&](int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= s.Width() || y >= s.Height()) return;
    if (!pen.Solid()) {
      double angle = std::atan2((static_cast<double>(y) + 0.5 - cy) / bb, (static_cast<double>(x) + 0.5 - cx) / a);
      if (angle < 0) angle += 2 * std::numbers::pi;
      if (!pen.On(std::llround(angle * (a + bb) / 2))) return;
    }
    s.Row(static_cast<int>(y))[x] = pen.Color();
  };
  for (int64_t y = std::max<int64_t>(t, 0); y < std::min<int64_t>(b, s.Height()); ++y) {
    const int64_t k = y - t;
    const int64_t left = rows.Left(k), end = rows.OutlineEnd(k);
    // Left run [l+left, l+end], right run mirrored, interior between them.
    if (FillsSolid(s)) HSpan(s, y, l + end + 1, l + w - 1 - end, fill);
    const int64_t run_lo = std::max<int64_t>(l + left, 0);
    const int64_t run_hi = std::min<int64_t>(l + end, s.Width() - 1);
    for (int64_t x = run_lo; x <= run_hi; ++x) plot_outline(x, y);
    const int64_t mrun_lo = std::max<int64_t>(l + w - 1 - end, 0);
    const int64_t mrun_hi = std::min<int64_t>(l + w - 1 - left, s.Width() - 1);
    for (int64_t x = mrun_lo; x <= mrun_hi; ++x) plot_outline(x, y);
  }
}

}  // namespace

void DrawLine(Surface& s, int x1, int y1, int x2, int y2) {
  const Pen pen(s);
  if (!pen.Visible()) return;
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int64_t n = std::max(adx, ady);  // pixels drawn: the end point is left out
  if (n == 0) return;
  const bool x_major = adx >= ady;
  const int64_t major0 = x_major ? x1 : y1, minor0 = x_major ? y1 : x1;
  const int64_t major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t minor_len = x_major ? ady : adx;
  const int64_t major_size = x_major ? s.Width() : s.Height();
  // Steps i whose major coordinate lies on the surface.
  int64_t lo, hi;
  if (major_sign > 0) {
    lo = -major0;
    hi = major_size - major0;
  } else {
    lo = major0 - major_size + 1;
    hi = major0 + 1;
  }
  lo = std::max<int64_t>(lo, 0);
  hi = std::min(hi, n);
  for (int64_t i = lo; i < hi; ++i) {
    if (!pen.On(i)) continue;
    // The minor offset is i * minor_len / n rounded to nearest, halves away
    // from the start.
    const __int128 num = static_cast<__int128>(2 * i) * minor_len + n;
    const int64_t off = static_cast<int64_t>(num / (2 * static_cast<__int128>(n)));
    const int64_t major = major0 + major_sign * i, minor = minor0 + minor_sign * off;
    if (x_major) {
      Plot(s, major, minor, pen.Color());
    } else {
      Plot(s, minor, major, pen.Color());
    }
  }
}

void DrawBox(Surface& s, int x1, int y1, int x2, int y2) {
  const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
  const int64_t t = std::min(y1, y2), b = std::max(y1, y2);
  const int64_t w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return;
  const Pen pen(s);
  const uint16_t fill = RgbTo565(s.fill_color);
  if (!pen.Visible()) {
    if (FillsSolid(s)) FillRect(s, l, t, r - 1, b - 1, fill);
    return;
  }
  if (FillsSolid(s)) FillRect(s, l + 1, t + 1, r - 1, b - 1, fill);
  // The outline, walked clockwise from the top-left corner.
  PenRun(s, pen, l, t, 1, 0, w, 0);                                  // top
  PenRun(s, pen, r - 1, t + 1, 0, 1, h - 1, w);                      // right
  if (h > 1) PenRun(s, pen, r - 2, b - 1, -1, 0, w - 1, w + h - 1);  // bottom
  if (w > 1) PenRun(s, pen, l, b - 2, 0, -1, h - 2, 2 * w + h - 2);  // left
}

void DrawEllipse(Surface& s, int x1, int y1, int x2, int y2) { Ellipse(s, x1, y1, x2, y2); }

void DrawCircle(Surface& s, int x, int y, int radius) {
  Ellipse(s, int64_t{x} - radius, int64_t{y} - radius, int64_t{x} + radius, int64_t{y} + radius);
}

}  // namespace platform
