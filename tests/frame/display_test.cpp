// The display wrapper's transfers: clipping to the screen, refusing invalid
// rectangles whole, and the colour key taken from the top-left pixel.
#include "frame/display.h"

#include <gtest/gtest.h>

#include "frame/game.h"

namespace qrzt {
namespace {

using platform::MakeSurface;
using platform::RgbTo565;

constexpr uint16_t kBlank = 0x0001;

SurfaceRef Screen() {
  auto s = MakeSurface(320, 240);
  platform::Fill(*s, Rect{0, 0, 320, 240}, kBlank);
  return s;
}

// A 16 x 16 sprite whose pixel (x, y) is 0x100 + 16y + x + 2, so every source
// pixel can be told apart (and none equals the blank colour).
SurfaceRef Sprite() {
  auto s = MakeSurface(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) s->SetPixel(x, y, static_cast<uint16_t>(0x100 + 16 * y + x + 2));
  return s;
}

// The rectangle of the screen that changed, and the source pixel found at its top-left.
struct Drawn {
  Rect rect;
  uint16_t top_left;
};

Drawn Changed(const platform::Surface& s) {
  Rect r{320, 240, 0, 0};
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != kBlank) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  if (r.Empty()) return {Rect{}, 0};
  return {r, s.Pixel(r.left, r.top)};
}

uint16_t SpritePixel(int x, int y) { return static_cast<uint16_t>(0x100 + 16 * y + x + 2); }

TEST(BltFastClipped, ClipsToTheScreenMovingTheSourceOrigin) {
  struct Case {
    int x, y, w, h;
    Rect expect;  // empty: nothing drawn
    int src_x, src_y;
  };
  const Case cases[] = {
      {100, 100, 16, 16, {100, 100, 116, 116}, 0, 0},
      {-5, 50, 16, 16, {0, 50, 11, 66}, 5, 0},      // left edge: source moves right by 5
      {310, 50, 16, 16, {310, 50, 320, 66}, 0, 0},  // right edge: width 10
      {50, 230, 16, 16, {50, 230, 66, 240}, 0, 0},  // bottom edge: height 10
      {50, -3, 16, 16, {50, 0, 66, 13}, 0, 3},
      {-5, -5, 16, 16, {0, 0, 11, 11}, 5, 5},
      {50, -16, 16, 16, {}, 0, 0},  // height 0: nothing
      {-16, 50, 16, 16, {}, 0, 0},
      {320, 50, 16, 16, {}, 0, 0},  // wholly right of the screen
      {50, 240, 16, 16, {}, 0, 0},
      {-100000, -100000, 16, 16, {}, 0, 0},
      {2147483600, 50, 100, 16, {}, 0, 0},  // no overflow on huge arguments
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at (" << c.x << ", " << c.y << ")");
    auto screen = Screen();
    const auto sprite = Sprite();
    BltFastClipped(screen, c.x, c.y, c.w, c.h, sprite, 0, 0, 0);
    const Drawn d = Changed(*screen);
    EXPECT_EQ(d.rect, c.expect);
    if (!c.expect.Empty()) {
      EXPECT_EQ(d.top_left, SpritePixel(c.src_x, c.src_y));
    }
  }
}

TEST(BltFastClipped, ASourceRectangleNotInsideThePictureDrawsNothing) {
  const struct { int sx, sy, w, h; } cases[] = {{-16, 0, 16, 16}, {8, 0, 16, 16}, {0, 8, 16, 16}, {0, 0, 17, 1}};
  for (const auto& c : cases) {
    auto screen = Screen();
    EXPECT_EQ(BltFastClipped(screen, 10, 10, c.w, c.h, Sprite(), c.sx, c.sy, 0), TransferResult::RectangleOutside);
    EXPECT_TRUE(Changed(*screen).rect.Empty());
  }
}

TEST(BltStretch, DrawsOnlyWhollyInsideRectangles) {
  auto screen = Screen();
  EXPECT_EQ(BltStretch(screen, 10, 10, 32, 32, Sprite(), 0, 0, 16, 16, 0), TransferResult::Drawn);
  EXPECT_EQ(Changed(*screen).rect, (Rect{10, 10, 42, 42}));
  EXPECT_EQ(screen->Pixel(11, 11), SpritePixel(0, 0));  // 2x: pixel 1 still samples source 0
  EXPECT_EQ(screen->Pixel(12, 10), SpritePixel(1, 0));

  // A growing stretch vanishes on the frame it would cross an edge.
  const Rect refused[] = {{300, 10, 32, 32}, {-1, 10, 32, 32}, {10, 230, 32, 11}, {10, 10, 0, 5}};
  for (const Rect& r : refused) {
    auto s = Screen();
    EXPECT_EQ(BltStretch(s, r.left, r.top, r.right, r.bottom, Sprite(), 0, 0, 16, 16, 0),
              TransferResult::RectangleOutside);
    EXPECT_TRUE(Changed(*s).rect.Empty());
  }
  auto s = Screen();
  EXPECT_EQ(BltStretch(s, 0, 0, 8, 8, Sprite(), 10, 10, 8, 8, 0),
            TransferResult::RectangleOutside);  // source outside
  EXPECT_TRUE(Changed(*s).rect.Empty());
}

TEST(CreateSurfaceFromPicture, TheTopLeftPixelIsTransparentWhenKeyed) {
  auto picture = MakeSurface(4, 1);
  const uint16_t magenta = RgbTo565(platform::Rgb(255, 0, 255));
  const uint16_t red = RgbTo565(platform::Rgb(255, 0, 0));
  picture->SetPixel(0, 0, magenta);
  picture->SetPixel(1, 0, red);
  picture->SetPixel(2, 0, magenta);
  // 252, 1, 250 differs from magenta only in bits that 565 drops: also transparent.
  picture->SetPixel(3, 0, RgbTo565(platform::Rgb(252, 1, 250)));
  auto sheet = CreateSurfaceFromPicture(picture, 0);

  auto keyed = Screen();
  BltFastClipped(keyed, 0, 0, 4, 1, sheet, 0, 0, 1);
  EXPECT_EQ(keyed->Pixel(0, 0), kBlank);
  EXPECT_EQ(keyed->Pixel(1, 0), red);
  EXPECT_EQ(keyed->Pixel(2, 0), kBlank);
  EXPECT_EQ(keyed->Pixel(3, 0), kBlank);

  auto opaque = Screen();
  BltFastClipped(opaque, 0, 0, 4, 1, sheet, 0, 0, 0);
  EXPECT_EQ(opaque->Pixel(0, 0), magenta);
  EXPECT_EQ(opaque->Pixel(2, 0), magenta);
}

TEST(MouseCursor, IsHiddenAndShownOnceEach) {
  auto g = std::make_unique<Game>();
  HideMouseCursor(*g);
  EXPECT_EQ(g->display.CursorHidden, -1);
  HideMouseCursor(*g);
  ShowMouseCursor(*g);
  EXPECT_EQ(g->display.CursorHidden, 0);
  ShowMouseCursor(*g);
  EXPECT_EQ(g->display.CursorHidden, 0);
}

TEST(OpenDisplay, HeadlessGivesABackBufferAndRefusesASecondCall) {
  auto g = std::make_unique<Game>();
  EXPECT_TRUE(OpenDisplay(*g, 320, 240, false));
  ASSERT_TRUE(g->display.BackBuffer);
  EXPECT_EQ(g->display.BackBuffer->Width(), 320);
  EXPECT_EQ(g->display.BackBuffer->Height(), 240);
  EXPECT_FALSE(OpenDisplay(*g, 320, 240, false));
  CloseDisplay(*g);
  EXPECT_FALSE(g->display.BackBuffer);
}

}  // namespace
}  // namespace qrzt
