// The effects that play cells of pictures: bursts and figures from a battle
// picture loaded into the fourth effect sheet, and the object-sheet sprite
// of every job the party has.
#include <cmath>

#include "events/screen_effects_families.h"
#include "frame/music.h"

namespace qrzt::fx {

namespace {

// The battle picture of the effect is asked for on frame 1, which draws
// nothing; the frame loop loads it at the end of that frame. Returns true on
// the frames that may draw.
bool BattlePictureReady(Game& g, int16_t picture, int32_t f) {
  if (f != 1) return true;
  g.frame.EffectSheetRequest = picture;
  return false;
}

const platform::SurfaceRef& BattlePicture(const Game& g) { return g.display.EffectSheets[3]; }

// A 16 x 16 cell of the battle picture.
void Figure(Game& g, int32_t x, int32_t y, int32_t sx, int32_t sy) {
  Cell(g, x, y, 16, 16, BattlePicture(g), sx, sy);
}

// Cell d of the 96 x 96 cells, five to a row; negative cells are not drawn.
void BurstCell(Game& g, int32_t x, int32_t y, int32_t d) {
  if (d < 0) return;
  Cell(g, x, y, 96, 96, BattlePicture(g), 96 * (d % 5), 96 * (d / 5));
}

// ---- Effects 36..41: runs of 96 x 96 cells at fixed points --------------------

struct Burst {
  int16_t x, y;
  int16_t first_frame;  // shows cell 0 on this frame
  int16_t last_cell;
};
struct BurstEffect {
  int16_t picture;
  int16_t end;
  int16_t bursts;
  Burst burst[5];
  // Sounds: on the frames listed, or (sound_on_cell) on the frame each burst
  // shows cell 1.
  int16_t sound;
  bool sound_on_cell;
  int16_t sound_frames[5];
};

constexpr BurstEffect kBursts[] = {
    {178, 25, 1, {{112, 64, 2, 14}}, 128, false, {2}},  // 36
    {182, 30, 1, {{32, 59, 2, 18}}, 252, false, {2}},   // 37
    {176, 26, 1, {{32, 102, 2, 18}}, 252, false, {2}},  // 38
    {185,
     40,
     5,  // 39
     {{60, 70, 2, 115}, {85, 95, 6, 115}, {35, 45, 10, 115}, {15, 95, 14, 115}, {105, 45, 18, 115}},
     286,
     false,
     {5, 9, 13, 17, 21}},
    {178,
     45,
     4,
     {{62, 52, 2, 18}, {132, 72, 6, 18}, {72, 112, 13, 18}, {152, 122, 18, 18}},  // 40
     252,
     true,
     {}},
    {165, 35, 1, {{47, 82, 2, 28}}, 261, false, {2}},  // 41
};

int32_t CellBursts(Game& g, int16_t effect, int32_t f) {
  const BurstEffect& e = kBursts[effect - (FxBattleBurst + 1)];
  if (BattlePictureReady(g, e.picture, f)) {
    for (int b = 0; b < e.bursts; ++b) {
      const Burst& burst = e.burst[b];
      const int32_t d = f - burst.first_frame;
      if (d <= burst.last_cell) BurstCell(g, burst.x, burst.y, d);
      if (e.sound_on_cell && d == 1) PlaySound(g, e.sound);
    }
    if (!e.sound_on_cell) {
      for (const int16_t s : e.sound_frames) {
        if (s != 0 && s == f) PlaySound(g, e.sound);
      }
    }
  }
  return f == e.end ? 0 : f;
}

// ---- Effect 35: a figure falls, hops and lands beside another ------------------

int32_t FallingFigure(Game& g, int32_t f) {
  if (BattlePictureReady(g, 211, f)) {
    if (f == 2) PlaySound(g, 236);
    if (f < 20) {
      Figure(g, 152, 24 + 4 * f, 0, 0);
    } else if (f <= 27) {
      Figure(g, 132 + f, 124 - f, 0, 0);
    } else if (f <= 35) {
      Figure(g, 132 + f, 68 + f, 0, 0);
    } else {
      Figure(g, 168, 104, 16, 0);
    }
    Figure(g, 152, 104, f < 19 ? 0 : 16, 16);
  }
  return f == 100 ? 0 : f;
}

struct Offset {
  int16_t dx, dy;
};
constexpr Offset kVee[6] = {{-36, -24}, {36, -24}, {-24, -12}, {24, -12}, {-12, 0}, {12, 0}};

}  // namespace

int32_t BattleBurst(Game& g, int16_t effect, int32_t f) {
  return effect == FxBattleBurst ? FallingFigure(g, f) : CellBursts(g, effect, f);
}

int32_t SixFigures(Game& g, int16_t, int32_t f) {
  if (!BattlePictureReady(g, 224, f)) return f;
  for (int n = 0; n < 6; ++n) {
    const int32_t x = 152 + kVee[n].dx, y = 55 + kVee[n].dy;
    if (f <= 100) {
      // Each figure comes in 8 frames after the one before, with a sound.
      const int32_t first = 8 * n + 3;
      if (f == first) PlaySound(g, 188);
      if (f >= first) Figure(g, x, y, 32 * n, 16 * ((f / 2) % 4));
    } else if (f <= 139) {
      const int32_t c = f % 4 == 3 ? 1 : f % 4;
      Figure(g, x, y, 32 * n + 16, 16 * c);
    } else {
      Cell(g, x, 47 + kVee[n].dy + 12 * (f - 140), 16, 30, BattlePicture(g), 32 * n + 16, 48);
    }
  }
  return f == 150 ? 0 : f;
}

int32_t OrbitingSprites(Game& g, int16_t, int32_t f) {
  if (!BattlePictureReady(g, 225, f)) return f;
  if (f == 200 || f > 260) return f;
  for (int k = 0; k < 13; ++k) {
    int32_t r;
    if (f < 200) {
      r = 250 - 2 * f - 3 * k;
      if (r <= 40) r = 40;
    } else {
      r = 40 - 3 * (f - 200);
      if (r < 8) r = 8;
    }
    // The frame term turns 1200 radians a frame.
    const double ax = 1200.0 * f + 0.43633222222222223 * k;
    const double ay = 1200.0 * f + 0.3490657777777778 * k;
    Figure(g, Pixel(r * std::cos(ax)) + 160 - 8, Pixel(r * std::sin(ay)) + 130 - 8, 16 * (12 - k), 0);
  }
  return f == 260 ? 0 : f;
}

int CountedJobs(const Game& g) {
  int count = 0;
  for (int j = 0; j <= 40; ++j) {
    if (j == 1 || j == 6 || j == 7 || j == 9 || j == 10) continue;
    for (int m = 0; m < 4; ++m) {
      if (g.party.JobLevels(m, j) != 0) {
        ++count;
        break;
      }
    }
  }
  return count;
}

int32_t JobSpritesRise(Game& g, int16_t, int32_t f) {
  if (f == 2) PlaySound(g, 134);
  const int jobs = CountedJobs(g);
  for (int n = 0; n < jobs; ++n) {
    const int32_t d = f - 15 * n;
    if (d == 1) PlaySoundChannel4(g, 144);
    if (d == 18) PlaySoundChannel4(g, 305);
    if (d >= 1 && d <= 5) {
      // A flash over the whole view, over the sprites drawn before it.
      Paint(g, kPaleBlue);
      Box(g, 0, 12, 320, 280);
    }
    int32_t y;
    if (d >= 1 && d <= 3) {
      y = 182 - 4 * d;
    } else if (d >= 4 && d <= 8) {
      y = 158 + 4 * d;
    } else if (d >= 9 && d <= 13) {
      y = 222 - 4 * d;
    } else if (d >= 14 && d <= 18) {
      y = 118 + 4 * d;
    } else if (d >= 19 && d <= 100) {
      y = 382 - 10 * d;
    } else {
      continue;
    }
    Cell(g, 120 + 16 * ((n + 1) % 4), y, 16, 16, g.display.ObjectSheet, 176, 0);
  }
  return f == 15 * jobs + 50 ? 0 : f;
}

int32_t JobSpritesCircle(Game& g, int16_t, int32_t f) {
  const int sprites = CountedJobs(g) + 5;
  int32_t r = 10 * (30 - f);
  if (r < 10) r = 8;
  const int32_t lift = f > 30 ? f - 30 : 0;
  for (int k = 0; k < sprites; ++k) {
    // The frame term turns 30 radians a frame.
    const double a = 30.0 * f + 0.1919861777777778 * k;
    Cell(g, Pixel(r * std::cos(a)) + 156 - 8, Pixel(r * std::sin(a)) + 128 - 8 - lift, 16, 16,
         g.display.ObjectSheet, 176, 0);
  }
  return f == 80 ? 0 : f;
}

}  // namespace qrzt::fx
