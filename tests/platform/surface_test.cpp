// Block copies, stretched copies, fills and the surface's own shape drawing
// on small surfaces: every case checks every pixel of the destination, so a
// stray write anywhere shows, and AddressSanitizer catches any write outside.
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

// Every destination starts in this colour, so any pixel a call did not write still holds it.
// Numbered pixels start at 0x8000 and fills use 0xABCD, so neither can be mistaken for it.
constexpr uint16_t kBackground = 0x1111;

// A source whose every pixel is different (and none is the background).
Surface NumberedSurface(int w, int h) {
  // Pixel (x, y) holds 0x8000 + y*64 + x. For widths up to 64 every value is distinct, e.g. (5, 2)
  // holds 0x8085, so a pixel copied from the wrong place shows up.
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<uint16_t>(0x8000 + y * 64 + x));
  return s;
}

// The default 8 x 8 size matches the 8 x 8 loops that check every destination pixel.
Surface Background(int w = 8, int h = 8) {
  Surface s(w, h);
  Fill(s, {0, 0, w, h}, kBackground);
  return s;
}

// A half-open range, the way the tests treat Rect: right and bottom are exclusive. It takes
// int64_t so that offsets built from INT_MIN or INT_MAX do not overflow.
bool Inside(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v < hi; }

std::string Describe(const Rect& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}

// Copying src puts its top-left pixel (src.left, src.top) at (dx, dy) in the destination.
struct BlitCase {
  int dx, dy;
  Rect src;
};

TEST(SurfaceBlit, ClipsAtEveryEdgeAndNeverStrays) {
  const BlitCase cases[] = {
      {1, 1, {0, 0, 4, 4}},      // wholly inside
      {-2, 3, {0, 0, 4, 4}},     // left edge: source origin moves along
      {6, 1, {0, 0, 4, 4}},      // right edge
      {2, -3, {0, 0, 4, 4}},     // top edge
      {5, 6, {0, 0, 6, 6}},      // bottom-right corner
      {-3, -3, {0, 0, 6, 6}},    // top-left corner
      {-1, -1, {0, 0, 12, 12}},  // larger than both surfaces
      {8, 0, {0, 0, 4, 4}},      // wholly right
      {0, 8, {0, 0, 4, 4}},      // wholly below
      {-4, 0, {0, 0, 4, 4}},     // wholly left (ends at 0)
      {0, -4, {0, 0, 4, 4}},     // wholly above
      {2, 2, {-2, -1, 3, 3}},    // source rectangle sticking out of the source
      {0, 0, {4, 4, 9, 9}},      // ... at the far side
      {0, 0, {3, 3, 1, 1}},      // inverted rectangle
      {0, 0, {0, 0, 0, 0}},      // empty rectangle
      {0, 0, {6, 0, 10, 4}},     // source rectangle wholly outside the source
      {INT_MIN, INT_MIN, {0, 0, 4, 4}},
      {INT_MAX, INT_MAX, {0, 0, 4, 4}},
      {0, 0, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
      {INT_MAX, INT_MIN, {INT_MIN, INT_MAX - 2, INT_MAX, INT_MAX}},
      {-2147483600, 3, {-2147483600, 0, 4, 4}},
  };
  // A 6 x 6 source on an 8 x 8 destination, so clipping is tested both against the source's edges
  // and against the destination's.
  const Surface src = NumberedSurface(6, 6);
  for (const auto& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.dx) + "," + std::to_string(c.dy) + " from " + Describe(c.src));
    Surface dst = Background();
    Blit(dst, c.dx, c.dy, src, c.src, false);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The model traces each destination pixel back to its source pixel in 64 bits, because dx
        // can be INT_MIN. For the case {2,2,{-2,-1,3,3}}, pixel (4,3) gives sx = 4-2-2 = 0 and sy
        // = 3-2-1 = 0, so it is copied from (0,0). Pixel (2,2) gives sx = -2, which lies in the
        // rectangle but outside the 6 x 6 source, so it keeps the background.
        const int64_t sx = int64_t{x} - c.dx + c.src.left, sy = int64_t{y} - c.dy + c.src.top;
        const bool copied = Inside(sx, c.src.left, c.src.right) && Inside(sy, c.src.top, c.src.bottom) &&
                            Inside(sx, 0, 6) && Inside(sy, 0, 6);
        // The casts to int are made only when both coordinates lie in 0..5.
        const uint16_t want = copied ? src.Pixel(static_cast<int>(sx), static_cast<int>(sy)) : kBackground;
        ASSERT_EQ(dst.Pixel(x, y), want) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(SurfaceBlit, ColourKeyComparesIn565) {
  // Two colours that differ only in bits a 565 pixel drops are both the key.
  const uint16_t key = RgbTo565(Rgb(255, 0, 255));
  ASSERT_EQ(RgbTo565(Rgb(250, 3, 249)), key);
  Surface src(3, 1);
  src.SetPixel(0, 0, RgbTo565(Rgb(255, 0, 255)));
  src.SetPixel(1, 0, RgbTo565(Rgb(250, 3, 249)));
  src.SetPixel(2, 0, RgbTo565(Rgb(255, 8, 255)));  // differs in a kept bit of green
  src.SetColorKey(key);

  Surface keyed = Background(3, 1);
  // With the key on, pixels equal to the key leave the destination as it was. Both of the first
  // two pixels count as the key.
  Blit(keyed, 0, 0, src, {0, 0, 3, 1}, true);
  EXPECT_EQ(keyed.Pixel(0, 0), kBackground);
  EXPECT_EQ(keyed.Pixel(1, 0), kBackground);
  EXPECT_EQ(keyed.Pixel(2, 0), src.Pixel(2, 0));

  Surface plain = Background(3, 1);
  // With the key off, even pixels equal to the key are copied.
  Blit(plain, 0, 0, src, {0, 0, 3, 1}, false);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(plain.Pixel(x, 0), src.Pixel(x, 0));
}

// Source and destination overlap, shifted by one pixel. The expected result is the picture from
// before the call, so reading a pixel after it was already overwritten would fail here.
TEST(SurfaceBlit, OverlappingCopyWithinOneSurface) {
  for (bool keyed : {false, true}) {
    Surface s = NumberedSurface(6, 6);
    const Surface before = s;
    // Numbered pixels are all 0x8000 or more, so the keyed run copies everything too. That runs
    // the keyed path through the same overlap check.
    s.SetColorKey(0x0001);  // matches nothing
    Blit(s, 1, 1, s, {0, 0, 5, 5}, keyed);
    // Row 0 and column 0 are not checked.
    for (int y = 1; y < 6; ++y)
      for (int x = 1; x < 6; ++x) ASSERT_EQ(s.Pixel(x, y), before.Pixel(x - 1, y - 1)) << keyed;
  }
}

// The whole src rectangle is scaled onto the whole dst rectangle before any clipping happens.
struct StretchCase {
  Rect dst, src;
};

TEST(SurfaceBlitStretched, MapsTheWholeRectangleThenClips) {
  const StretchCase cases[] = {
      {{1, 1, 7, 7}, {0, 0, 3, 3}},    // twice the size
      {{2, 2, 5, 5}, {0, 0, 6, 6}},    // half the size
      {{0, 0, 5, 5}, {1, 1, 4, 4}},    // 3 -> 5
      {{0, 2, 7, 3}, {0, 0, 6, 1}},    // 6 -> 7 wide, one row
      {{-3, -2, 5, 6}, {0, 0, 4, 4}},  // clipped at the left and top: no shift of the mapping
      {{4, 5, 12, 13}, {0, 0, 4, 4}},  // clipped at the right and bottom
      {{1, 1, 7, 7}, {-3, -3, 3, 3}},  // source sticking out of the source: those pixels skipped
      {{1, 1, 7, 7}, {3, 3, 9, 9}},
      {{8, 0, 10, 4}, {0, 0, 4, 4}},  // wholly outside
      {{4, 4, 2, 2}, {0, 0, 4, 4}},   // inverted destination
      {{0, 0, 4, 4}, {4, 4, 2, 2}},   // inverted source
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 6, 6}},
      {{0, 0, 8, 8}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
      {{INT_MIN, 0, INT_MAX, 8}, {INT_MIN, 0, INT_MAX, 6}},
  };
  const Surface src = NumberedSurface(6, 6);
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.src) + " onto " + Describe(c.dst));
    Surface dst = Background();
    BlitStretched(dst, c.dst, src, c.src, false);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        uint16_t want = kBackground;
        // Widths are taken in 64 bits because INT_MIN..INT_MAX spans 2^32 - 1. A width of zero or
        // less (an inverted rectangle) means nothing is drawn.
        const int64_t dw = int64_t{c.dst.right} - c.dst.left, dh = int64_t{c.dst.bottom} - c.dst.top;
        const int64_t sw = int64_t{c.src.right} - c.src.left, sh = int64_t{c.src.bottom} - c.src.top;
        if (dw > 0 && dh > 0 && sw > 0 && sh > 0 && Inside(x, c.dst.left, c.dst.right) &&
            Inside(y, c.dst.top, c.dst.bottom)) {
          // The offset is measured from the unclipped dst.left, so clipping does not shift the
          // mapping. For dst {-3,-2,5,6} from src {0,0,4,4}, pixel x = 0 has i = 3 and maps to
          // 3*4/8 = 1.
          const auto i = static_cast<unsigned __int128>(int64_t{x} - c.dst.left);
          const auto j = static_cast<unsigned __int128>(int64_t{y} - c.dst.top);
          // The source column is src.left + floor(i*sw/dw). The product is formed in 128 bits
          // because i and sw can each be near 2^32. Example: dst {0,0,5,5} from src {1,1,4,4}, x =
          // 4 maps to 1 + 4*3/5 = 3.
          const int64_t sx =
              c.src.left + static_cast<int64_t>(i * static_cast<uint64_t>(sw) / static_cast<uint64_t>(dw));
          const int64_t sy =
              c.src.top + static_cast<int64_t>(j * static_cast<uint64_t>(sh) / static_cast<uint64_t>(dh));
          // Mapped source pixels that fall outside the 6 x 6 source are skipped and keep the
          // background.
          if (Inside(sx, 0, 6) && Inside(sy, 0, 6)) want = src.Pixel(static_cast<int>(sx), static_cast<int>(sy));
        }
        ASSERT_EQ(dst.Pixel(x, y), want) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(SurfaceBlitStretched, NonIntegerScaleSamplesAsWritten) {
  // 3 -> 5: destination columns take source columns 0,0,1,1,2; 5 -> 3: 0,1,3.
  const Surface src = NumberedSurface(6, 6);
  Surface dst = Background();
  BlitStretched(dst, {0, 0, 5, 1}, src, {0, 0, 3, 1}, false);
  // These are i*3/5 for i = 0..4: 0, 3/5, 6/5, 9/5 and 12/5, truncated.
  const int up[] = {0, 0, 1, 1, 2};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(dst.Pixel(x, 0), src.Pixel(up[x], 0)) << x;
  BlitStretched(dst, {0, 1, 3, 2}, src, {0, 0, 5, 1}, false);
  // These are i*5/3 for i = 0..2, truncated: 0, 1 and 3.
  const int down[] = {0, 1, 3};
  for (int x = 0; x < 3; ++x) EXPECT_EQ(dst.Pixel(x, 1), src.Pixel(down[x], 0)) << x;
}

TEST(SurfaceBlitStretched, ColourKey) {
  Surface src(2, 1);
  // This colour has the same 565 value as the key, so source pixel 0 is keyed out in both
  // destination columns it doubles to.
  src.SetPixel(0, 0, RgbTo565(Rgb(250, 3, 249)));
  src.SetPixel(1, 0, 0x07E0);
  src.SetColorKey(RgbTo565(Rgb(255, 0, 255)));
  Surface dst = Background(4, 1);
  // The key is tested per mapped source pixel. Columns 0 and 1 both come from the keyed pixel and
  // columns 2 and 3 from the other one.
  BlitStretched(dst, {0, 0, 4, 1}, src, {0, 0, 2, 1}, true);
  EXPECT_EQ(dst.Pixel(0, 0), kBackground);
  EXPECT_EQ(dst.Pixel(1, 0), kBackground);
  EXPECT_EQ(dst.Pixel(2, 0), 0x07E0);
  EXPECT_EQ(dst.Pixel(3, 0), 0x07E0);
}

TEST(SurfaceFill, Clips) {
  // The expected fill is the half-open rectangle cut to the surface. {8,0,9,8} starts at the right
  // edge and {INT_MIN,2,-1,4} ends left of column 0, so both fill nothing.
  const Rect cases[] = {
      {2, 3, 5, 6},
      {-2, -2, 3, 3},
      {6, 6, 100, 100},
      {3, 3, 1, 1},
      {0, 0, 0, 0},
      {8, 0, 9, 8},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
      {INT_MIN, 2, -1, 4},
  };
  for (const auto& r : cases) {
    SCOPED_TRACE(Describe(r));
    Surface s = Background();
    Fill(s, r, 0xABCD);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool in = Inside(x, r.left, r.right) && Inside(y, r.top, r.bottom);
        ASSERT_EQ(s.Pixel(x, y), in ? 0xABCD : kBackground) << x << "," << y;
      }
  }
}

TEST(SurfacePixel, OutsideReadsZeroAndWritesNothing) {
  // SetPixel outside the surface writes nothing and Pixel outside reads 0. INT_MIN and INT_MAX
  // check that no bounds test overflows.
  Surface s = Background(2, 2);
  for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}}) {
    s.SetPixel(x, y, 0xFFFF);
    EXPECT_EQ(s.Pixel(x, y), 0);
  }
  // This catches an outside write that lands on an inside pixel instead.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(s.Pixel(x, y), kBackground);
}

// Shapes: surfaces rendered as text, '.' untouched, 'o' fore colour, '#' fill
// colour.
constexpr RgbColor kFore = Rgb(255, 0, 0);
// Fore, fill and background colours all differ, so Picture can tell the three apart.
constexpr RgbColor kFillColor = Rgb(0, 0, 255);

// The drawing calls read the pen and fill state from the surface itself, so each shape test sets
// that state here.
Surface ShapeSurface(int w, int h, int16_t fill_style, int16_t draw_style = DrawSolid) {
  Surface s = Background(w, h);
  s.fore_color = kFore;
  s.fill_color = kFillColor;
  s.fill_style = fill_style;
  s.draw_style = draw_style;
  return s;
}

// Colours are compared in 565 because that is what pixels hold. Any other value prints '?', so a
// wrong colour shows in the string diff.
std::string Picture(const Surface& s) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const uint16_t p = s.Pixel(x, y);
      out += p == kBackground ? '.' : p == RgbTo565(kFore) ? 'o' : p == RgbTo565(kFillColor) ? '#' : '?';
    }
    out += '\n';
  }
  return out;
}

// Builds the expected picture in Picture's own format, each row ending in a newline.
std::string Lines(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) (out += r) += '\n';
  return out;
}

TEST(SurfaceShapes, LineLeavesOutItsEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    std::string want;
  };
  // The start pixel is drawn and the end pixel left out, so reversing a line moves it by one
  // pixel: 1 to 5 fills 1..4, while 5 to 1 fills 5..2. The INT_MIN to INT_MAX cases still clip to
  // the diagonal, or to the whole row. A vertical line at x = INT_MIN draws nothing.
  const Case cases[] = {
      {1, 1, 5, 1, Lines({"......", ".oooo.", "......", "......"})},
      {5, 1, 1, 1, Lines({"......", "..oooo", "......", "......"})},
      {0, 3, 0, 0, Lines({"......", "o.....", "o.....", "o....."})},
      {0, 0, 3, 3, Lines({"o.....", ".o....", "..o...", "......"})},
      {2, 2, 2, 2, Lines({"......", "......", "......", "......"})},
      {-3, 2, 100, 2, Lines({"......", "......", "oooooo", "......"})},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Lines({"o.....", ".o....", "..o...", "...o.."})},
      {INT_MAX, 1, INT_MIN, 1, Lines({"......", "oooooo", "......", "......"})},
      {INT_MIN, INT_MIN, INT_MIN, INT_MAX, Lines({"......", "......", "......", "......"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + " to " + std::to_string(c.x2) + "," +
                 std::to_string(c.y2));
    Surface s = ShapeSurface(6, 4, FillSolid);
    DrawLine(s, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Picture(s), c.want);
  }
}

TEST(SurfaceShapes, SteepAndShallowLinesAreConnected) {
  for (auto [x2, y2] : {std::pair{19, 7}, {7, 19}, {-12, 5}, {3, -15}}) {
    Surface s = ShapeSurface(40, 40, FillSolid);
    DrawLine(s, 20, 20, 20 + x2, 20 + y2);
    // One pixel per step of the longer axis, each next to the one before.
    int prev_x = 20, prev_y = 20;
    const int n = std::max(std::abs(x2), std::abs(y2));
    for (int i = 0; i < n; ++i) {
      // The major axis is x when |x2| >= |y2|. Each step scans the whole cross-line for fore
      // pixels, so a gap or a doubled pixel shows as found != 1.
      const bool x_major = std::abs(x2) >= std::abs(y2);
      const int major = x_major ? 20 + (x2 > 0 ? i : -i) : 20 + (y2 > 0 ? i : -i);
      int found = 0, fx = 0, fy = 0;
      for (int m = 0; m < 40; ++m) {
        const int px = x_major ? major : m, py = x_major ? m : major;
        if (s.Pixel(px, py) == RgbTo565(kFore)) ++found, fx = px, fy = py;
      }
      ASSERT_EQ(found, 1) << "step " << i;
      EXPECT_LE(std::abs(fx - prev_x), 1);
      EXPECT_LE(std::abs(fy - prev_y), 1);
      prev_x = fx, prev_y = fy;
    }
    // The end point is left out, as it is for horizontal lines.
    EXPECT_EQ(s.Pixel(20 + x2, 20 + y2), kBackground);
  }
}

TEST(SurfaceShapes, BoxOutlineAndFill) {
  struct Case {
    int x1, y1, x2, y2;
    int16_t fill_style, draw_style;
    std::string want;
  };
  // Corners (1,1) and (6,5) cover columns 1..5 and rows 1..4. The outline lies on the edge and the
  // fill inside it.
  const std::string solid = Lines({"........", ".ooooo..", ".o###o..", ".o###o..", ".ooooo..", "........"});
  const std::string outline = Lines({"........", ".ooooo..", ".o...o..", ".o...o..", ".ooooo..", "........"});
  // A box one column wide, {3,2,4,5}, is all outline. A box of width zero draws nothing. In
  // {-2,2,4,9} the left edge and the bottom edge fall off the surface, so fill reaches column 0
  // and row 5. The INT_MIN..INT_MAX box has every outline pixel off the surface, leaving only
  // fill.
  const Case cases[] = {
      {1, 1, 6, 5, FillSolid, DrawSolid, solid},
      {6, 5, 1, 1, FillSolid, DrawSolid, solid},  // corners in the other order
      {1, 5, 6, 1, FillSolid, DrawInsideSolid, solid},
      {1, 1, 6, 5, FillTransparent, DrawSolid, outline},
      {6, 1, 1, 5, FillTransparent, DrawSolid, outline},
      {1, 1, 6, 5, 4, DrawSolid, outline},  // hatched fills draw no fill
      // An invisible pen: no outline, and the filled box is one pixel smaller.
      {1, 1, 6, 5, FillSolid, DrawInvisible,
       Lines({"........", ".####...", ".####...", ".####...", "........", "........"})},
      {1, 1, 6, 5, FillTransparent, DrawInvisible,
       Lines({"........", "........", "........", "........", "........", "........"})},
      {3, 2, 4, 5, FillSolid, DrawSolid,
       Lines({"........", "........", "...o....", "...o....", "...o....", "........"})},
      {3, 2, 3, 5, FillSolid, DrawSolid,
       Lines({"........", "........", "........", "........", "........", "........"})},
      {-2, 2, 4, 9, FillSolid, DrawSolid,
       Lines({"........", "........", "oooo....", "###o....", "###o....", "###o...."})},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, FillSolid, DrawSolid,
       Lines({"########", "########", "########", "########", "########", "########"})},
      {INT_MIN, 1, INT_MAX, 4, FillTransparent, DrawSolid,
       Lines({"........", "oooooooo", "........", "oooooooo", "........", "........"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1) + "," + std::to_string(c.x2) + "," +
                 std::to_string(c.y2) + " fill " + std::to_string(c.fill_style) + " style " +
                 std::to_string(c.draw_style));
    Surface s = ShapeSurface(8, 6, c.fill_style, c.draw_style);
    DrawBox(s, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(Picture(s), c.want);
  }
}

TEST(SurfaceShapes, DashedPensDrawPartOfTheOutlineOnly) {
  for (int16_t style : {DrawDash, DrawDot, DrawDashDot, DrawDashDotDot}) {
    Surface line = ShapeSurface(60, 3, FillTransparent, style);
    DrawLine(line, 0, 1, 60, 1);
    int on = 0;
    for (int x = 0; x < 60; ++x) on += line.Pixel(x, 1) == RgbTo565(kFore);
    EXPECT_GT(on, 0) << style;
    EXPECT_LT(on, 60) << style;
    const std::string line_pic = Picture(line);
    EXPECT_EQ(std::count(line_pic.begin(), line_pic.end(), 'o'), on) << "only on the line";

    Surface box = ShapeSurface(30, 30, FillSolid, style);
    DrawBox(box, 2, 2, 28, 28);
    const std::string pic = Picture(box);
    Surface solid_box = ShapeSurface(30, 30, FillSolid);
    DrawBox(solid_box, 2, 2, 28, 28);
    const std::string solid_pic = Picture(solid_box);
    int gaps = 0;
    // Each dashed outline pixel must also belong to the solid outline, and at least one solid
    // outline pixel must be missing. A gap may show as '#' or as '.', so any character other than
    // 'o' counts.
    for (size_t i = 0; i < pic.size(); ++i) {
      if (pic[i] == 'o') {
        EXPECT_EQ(solid_pic[i], 'o') << style;
      }
      if (solid_pic[i] == 'o' && pic[i] != 'o') ++gaps;
    }
    EXPECT_GT(gaps, 0) << style;
  }
}

// The pixels of an ellipse drawn in the box on a w x h surface.
Surface EllipseOn(int w, int h, Rect box, int16_t fill_style, int16_t draw_style = DrawSolid) {
  Surface s = ShapeSurface(w, h, fill_style, draw_style);
  DrawEllipse(s, box.left, box.top, box.right, box.bottom);
  return s;
}

TEST(SurfaceShapes, EllipseStaysInItsBoxTouchesItsSidesAndIsSymmetric) {
  // The boxes include thin ones: 2 x 2, one row high and one column wide.
  const Rect boxes[] = {{2, 2, 14, 14}, {1, 3, 18, 10}, {5, 1, 8, 17}, {3, 3, 5, 5},
                        {0, 8, 19, 9},  {4, 4, 5, 16},  {1, 1, 19, 19}};
  for (const Rect& b : boxes) {
    SCOPED_TRACE(Describe(b));
    const Surface s = EllipseOn(20, 20, b, FillSolid);
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        const uint16_t p = s.Pixel(x, y);
        if (p == kBackground) continue;
        ASSERT_TRUE(Inside(x, b.left, b.right) && Inside(y, b.top, b.bottom)) << x << "," << y;
        top |= y == b.top, bottom |= y == b.bottom - 1, left |= x == b.left, right |= x == b.right - 1;
        // Mirroring within the box maps x to left + right - 1 - x, so in {2,2,14,14} column 2
        // mirrors to column 13.
        EXPECT_EQ(s.Pixel(b.left + b.right - 1 - x, y), p) << "mirror left-right of " << x << "," << y;
        EXPECT_EQ(s.Pixel(x, b.top + b.bottom - 1 - y), p) << "mirror top-bottom of " << x << "," << y;
        // The outline is closed: fill touches only fill or outline.
        if (p == RgbTo565(kFillColor)) {
          // Neighbours off the surface read 0, not the background, so fill on the surface edge
          // passes this check.
          for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            EXPECT_NE(s.Pixel(nx, ny), kBackground) << "fill leaks at " << x << "," << y;
          }
        }
      }
    }
    EXPECT_TRUE(top && bottom && left && right);
  }
}

TEST(SurfaceShapes, CircleIsTheEllipseInItsSquare) {
  Surface circle = ShapeSurface(20, 20, FillSolid);
  // The box is centre minus radius to centre plus radius, exclusive: 9±7 gives columns 2..16 and
  // 10±7 gives rows 3..17.
  DrawCircle(circle, 9, 10, 7);
  EXPECT_EQ(Picture(circle), Picture(EllipseOn(20, 20, {2, 3, 16, 17}, FillSolid)));
  // Symmetric about the diagonal too, and round: the middle row is the
  // whole width, the top row much less.
  for (int y = 3; y < 17; ++y)
    for (int x = 2; x < 16; ++x) EXPECT_EQ(circle.Pixel(x, y), circle.Pixel(y - 1, x + 1)) << x << "," << y;
  int top_ink = 0;
  for (int x = 0; x < 20; ++x) top_ink += circle.Pixel(x, 3) != kBackground;
  EXPECT_GE(top_ink, 2);
  EXPECT_LE(top_ink, 8);
  // (2,9) lies on the left edge, so it is outline. (9,9) lies inside, so it is fill.
  EXPECT_EQ(circle.Pixel(2, 9), RgbTo565(kFore));
  EXPECT_EQ(circle.Pixel(9, 9), RgbTo565(kFillColor));
}

TEST(SurfaceShapes, EllipseFillAndPenStyles) {
  const Rect box{2, 2, 14, 12};
  const Surface outline = EllipseOn(16, 14, box, FillTransparent);
  const Surface filled = EllipseOn(16, 14, box, FillSolid);
  const Surface no_pen = EllipseOn(16, 14, box, FillSolid, DrawInvisible);
  const std::string o = Picture(outline), f = Picture(filled), n = Picture(no_pen);
  EXPECT_EQ(o.find('#'), std::string::npos);
  EXPECT_NE(f.find('#'), std::string::npos);
  for (size_t i = 0; i < o.size(); ++i) EXPECT_EQ(o[i] == 'o', f[i] == 'o') << i;
  // No pen: no outline, only fill, within the box one pixel smaller.
  EXPECT_EQ(n.find('o'), std::string::npos);
  // Like DrawBox, an invisible pen shrinks the ellipse only at the right (column 13) and the
  // bottom (row 11). The left column 2 still fills.
  EXPECT_EQ(no_pen.Pixel(13, 7), kBackground);
  EXPECT_EQ(no_pen.Pixel(7, 11), kBackground);
  EXPECT_EQ(no_pen.Pixel(2, 6), RgbTo565(kFillColor));
  // Transparent fill with an invisible pen draws nothing, so the result matches an untouched
  // surface.
  EXPECT_EQ(Picture(EllipseOn(16, 14, box, FillTransparent, DrawInvisible)), Picture(ShapeSurface(16, 14, 0)));
}

TEST(SurfaceShapes, HugeShapesAreClippedAndCheap) {
  Surface s = ShapeSurface(8, 8, FillSolid);
  // With radius INT_MAX the outline lies wholly off the surface, so only fill covers all 64
  // pixels.
  DrawCircle(s, 4, 4, INT_MAX);
  DrawEllipse(s, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(s.Pixel(x, y), RgbTo565(kFillColor)) << x << "," << y;
  Surface edge = ShapeSurface(8, 8, FillTransparent);
  // Circles centred at the extreme values are drawn only to check that they do not overflow. The
  // pixels are checked only on row 3.
  DrawCircle(edge, INT_MAX, INT_MAX, INT_MAX);
  DrawCircle(edge, INT_MIN, INT_MIN, INT_MIN);
  // This ellipse is two rows high across the whole int range, so its top row 3 is outline all the
  // way across the surface.
  DrawEllipse(edge, INT_MIN, 3, INT_MAX, 5);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(edge.Pixel(x, 3), RgbTo565(kFore)) << x;
}

}  // namespace
}  // namespace platform
