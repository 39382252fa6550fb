// The effects drawn from shapes alone (and one picture of the system sheet):
// rings and discs, the marked picture, the white wipe, speed lines, orbs and
// the white flashes.
#include <cmath>

#include "events/screen_effects_families.h"
#include "frame/music.h"

namespace qrzt::fx {

namespace {

// Blue outline and white body, the look of the rings and discs.
void RingColours(Game& g) {
  Solid(g);
  Fore(g, kPaleBlue);
  FillColour(g, kWhite);
}

// The 250 x 160 picture of the system sheet, always at (70, 64).
void MarkedPictureBlit(Game& g) { Cell(g, 70, 64, 250, 160, g.display.SystemSheet, 228, 0); }

struct Dot {
  int32_t until;  // drawn while f is below
  RgbColor fill, fore;
  int32_t x, y, r;
};
constexpr Dot kDots[] = {
    {150, Rgb(255, 100, 100), Rgb(255, 100, 100), 90, 135, 1},
    {170, Rgb(5, 250, 5), Rgb(5, 250, 5), 50, 55, 2},
    {200, Rgb(5, 0, 200), Rgb(5, 0, 200), 60, 165, 1},
    {205, Rgb(250, 250, 10), Rgb(250, 20, 10), 142, 30, 2},
};

struct Streak {
  int32_t a, y;
};
constexpr Streak kSpeedLines[] = {{340, 50},  {1000, 160}, {1700, 110}, {2200, 70},  {2700, 200}, {3000, 100},
                                  {3200, 40}, {3400, 170}, {3500, 60},  {3600, 210}, {3700, 100}};
constexpr Streak kFallingStreaks[] = {{3740, 3450}, {3845, 3550}, {3885, 3600}, {3940, 3650}};

}  // namespace

int32_t FourRings(Game& g, int16_t, int32_t f) {
  RingColours(g);
  Circle(g, 112, 92, 5 * f);
  Circle(g, 176, 92, 5 * f);
  Circle(g, 144, 60, 5 * f);
  Circle(g, 144, 124, 5 * f);
  Fore(g, kWhite);
  return f == 40 ? 0 : f;
}

int32_t GrowingCircle(Game& g, int16_t, int32_t f) {
  RingColours(g);
  Circle(g, 160, 124, 5 * f);
  Fore(g, kWhite);
  return f == 100 ? 0 : f;
}

int32_t ShrinkingDisc(Game& g, int16_t, int32_t f) {
  ClearSurface(g.display.BackBuffer, g.display.ClearColor);
  RingColours(g);
  Circle(g, 160, 124, 3 * (70 - f));
  Solid(g);
  Fore(g, kWhite);
  return f == 70 ? 0 : f;
}

int32_t MarkedPicture(Game& g, int16_t, int32_t f) {
  Solid(g);
  if (f <= 60) {
    // The picture on a white ellipse that grows to fill the view.
    MarkedPictureBlit(g);
    Fore(g, kPaleBlue);
    FillColour(g, kWhite);
    EllipseBox(g, 200 - 5 * f, 172 - 6 * f, 215 + 5 * f, 190 + 6 * f);
    MarkedPictureBlit(g);
  } else if (f <= 399) {
    // A black disc from the top-left corner over the white field, and a
    // second one 30 frames behind it over the picture.
    Paint(g, kWhite);
    Box(g, 40, 12, 280, 280);
    Paint(g, kBlack);
    Circle(g, -50, -50, 2 * (f - 60));
    MarkedPictureBlit(g);
    Circle(g, -50, -50, 2 * (f - 90));
  }
  for (const Dot& d : kDots) {
    if (f >= d.until) continue;
    FillColour(g, d.fill);
    Fore(g, d.fore);
    Circle(g, d.x, d.y, d.r);
  }
  return f == 450 ? 0 : f;
}

int32_t WhiteWipe(Game& g, int16_t, int32_t f) {
  g.GameVars[ScreenEffectActive] = 1;
  if (f <= 69) {
    Paint(g, kWhite);
    Circle(g, -50, 130, 6 * (f + 10));
  } else if (f <= 179) {
    Paint(g, kWhite);
    Box(g, 0, 12, 320, 280);
    Paint(g, kBlack);
    Circle(g, -50, 130, 4 * (f - 60));
  }
  if (f != 220) return f;
  g.GameVars[ScreenEffectActive] = 0;
  return 0;
}

int32_t SpeedLines(Game& g, int16_t, int32_t f) {
  Paint(g, kWhite);
  const int32_t run = 30 * f;
  for (const Streak& s : kSpeedLines) Line(g, s.a - run, s.y, s.a + 60 - run, s.y);
  for (const Streak& s : kFallingStreaks) {
    const int32_t y = run - s.y;
    if (y < 160) Line(g, s.a - run, y, s.a + 20 - run, y - 20);
  }
  if (f != 150) return f;
  g.GameVars[ScreenEffectActive] = 0;
  return 0;
}

int32_t CirclingOrbs(Game& g, int16_t, int32_t f) {
  Solid(g);
  Fore(g, Rgb(250, 0, 0));
  FillColour(g, Rgb(255, 155, 155));
  if (f <= 19) {
    const int32_t d = 60 - 3 * f;
    Circle(g, 160 + d, 192 + d, 8);
    Circle(g, 160 - d, 192 + d, 8);
    Circle(g, 160 + d, 192 - d, 8);
    Circle(g, 160 - d, 192 - d, 8);
  } else {
    for (const int32_t lag : {4, 0, 8}) {
      const double a = 30 * kDegree * (f - lag);
      Circle(g, 160 + Pixel(20 * std::cos(a)), 192 + Pixel(20 * std::sin(a)), 8);
    }
  }
  Fore(g, kWhite);
  return f;
}

int32_t BlueOrb(Game& g, int16_t, int32_t f) {
  g.GameVars[ScreenEffectActive] = 1;
  if (f == 1) PlaySound(g, 153);
  if (f == 100) PlaySound(g, 224);
  Solid(g);
  Fore(g, Rgb(0, 0, 255));
  FillColour(g, kPaleBlue);
  if (f <= 49) {
    Circle(g, 160, 112, 7 * f);
  } else if (f <= 99) {
    Circle(g, 160, 112, 7 * (100 - f));
  }
  if (f >= 101 && f <= 119) {
    // A bar dropping from the orb's centre.
    SolidPen(g);
    Solid(g);
    Fore(g, Rgb(0, 0, 255));
    FillColour(g, kPaleBlue);
    const int32_t top = 10 * (f - 100) + 108;
    Box(g, 157, top, 163, top + 30);
  }
  // The flag stays set: the parked slot clears it on its next run.
  return f == 120 ? 0 : f;
}

int32_t WhiteFlash(Game& g, int16_t effect, int32_t f) {
  g.GameVars[ScreenEffectActive] = 1;
  const int v = f < 20 ? 255 : static_cast<int>(Clamp(f + 200, 0, 255));
  Paint(g, Rgb(v, v, v));
  if (f > 20 || f % 2 != 0) Box(g, 0, 12, 320, 280);
  if (f != (effect == FxWhiteFlashShort ? 50 : 100)) return f;
  g.GameVars[ScreenEffectActive] = 0;
  return 0;
}

}  // namespace qrzt::fx
