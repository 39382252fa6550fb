// The creature effects that strike one side: dashes and slashes on the
// enemies, and bars growing on the party.
#include <array>

#include "animations/enemy_specials/type4_groups.h"
#include "battle/rules/queue/availability.h"
#include "platform/surface.h"

namespace qrzt::creatures {

namespace {

// A sprite placed about a fighter's centre: offset, size and source.
struct Piece {
  int16_t dx, dy, w, h, sx, sy;
};

// The three slash sprites of frames 10 to 20 (effect sheet 0).
constexpr std::array<std::array<Piece, 3>, 11> kSlashes = {{
    {{{-40, -50, 30, 12, 450, 350}, {10, -25, 30, 12, 470, 375}, {-40, 0, 30, 12, 450, 350}}},
    {{{-40, -50, 30, 25, 450, 350}, {10, -25, 30, 25, 470, 375}, {-40, 0, 30, 25, 450, 350}}},
    {{{-40, -50, 50, 25, 450, 350}, {-10, -25, 50, 25, 450, 375}, {-40, 0, 50, 25, 450, 350}}},
    {{{-40, -38, 50, 13, 462, 350}, {-10, -13, 50, 13, 462, 375}, {-40, 12, 50, 13, 462, 350}}},
    {{{-25, -30, 15, 10, 0, 480}, {-25, -5, 15, 10, 0, 480}, {-25, 20, 15, 10, 0, 480}}},
    {{{-25, -30, 50, 10, 0, 480}, {-25, -5, 50, 10, 0, 480}, {-25, 20, 50, 10, 0, 480}}},
    {{{10, -30, 15, 10, 35, 480}, {10, -5, 15, 10, 35, 480}, {10, 20, 15, 10, 35, 480}}},
    {{{-10, -38, 50, 13, 450, 387}, {-40, -13, 50, 13, 450, 362}, {-10, 12, 50, 13, 450, 387}}},
    {{{-10, -50, 50, 25, 450, 375}, {-40, -25, 50, 25, 450, 350}, {-10, 0, 50, 25, 450, 375}}},
    {{{10, -50, 30, 25, 470, 375}, {-40, -25, 30, 25, 450, 350}, {10, 0, 30, 25, 470, 375}}},
    {{{10, -50, 30, 12, 470, 375}, {-40, -25, 30, 12, 450, 350}, {10, 0, 30, 12, 470, 375}}},
}};

// The two claw strips of frames 49 to 58, 5 pixels wide from source x 360:
// left and right x, y, height and source y about the centre.
struct Claw {
  int16_t left, right, dy, h, sy;
};
constexpr std::array<Claw, 10> kClaws = {{
    {-35, 5, -30, 20, 460},
    {-35, 5, -25, 30, 460},
    {-35, 5, -20, 40, 460},
    {-35, 5, 5, 30, 470},
    {-35, 5, 20, 20, 480},
    {-15, 25, -30, 20, 460},
    {-15, 25, -25, 30, 460},
    {-15, 25, -20, 40, 460},
    {-15, 25, 5, 30, 470},
    {-15, 25, 20, 20, 480},
}};

void Slashes(Call& c, int32_t cx, int32_t cy) {
  const int32_t f = c.frame;
  if (f < 10 || f > 20) return;
  for (const Piece& p : kSlashes[static_cast<size_t>(f - 10)])
    Blit(c, Effects(c, 0), p.sx, p.sy, p.w, p.h, cx + p.dx, cy + p.dy);
  if (f == 10 || f == 14 || f == 17) c.e.Sound(837);
}

void Claws(Call& c, int32_t cx, int32_t cy) {
  const int32_t f = c.frame;
  if (f < 49 || f > 58) return;
  const Claw& k = kClaws[static_cast<size_t>(f - 49)];
  Blit(c, Effects(c, 0), 360, k.sy, 5, k.h, cx + k.left, cy + k.dy);
  Blit(c, Effects(c, 0), 360, k.sy, 5, k.h, cx + k.right, cy + k.dy);
  if (f == 49 || f == 54) c.e.Sound(837);
}

// A rows of dots and dashes in the current fore colour, scrolled by o.
void DashPattern(Call& c, int32_t o) {
  platform::Surface& s = *c.e.g.display.BackBuffer;
  for (int32_t a = -30; a <= 30; ++a) {
    const int32_t x = o + 32 * a;
    for (int32_t b = 3; b <= 39; b += 6) {
      const int32_t y = 4 * b;
      if (40 < x && x + 1 < 280) platform::DrawLine(s, x, y, x + 1, y);
      if (38 < x + 15 && x + 22 < 283) platform::DrawLine(s, x + 15, y, x + 22, y);
      if (x - 4 > 38 && x + 6 < 284) platform::DrawLine(s, x - 4, y + 12, x + 6, y + 12);
    }
  }
}

}  // namespace

// The pattern scrolls 4 pixels a frame, left against the enemies and right
// against the party. Every targetable enemy shows the same slashes: frames
// 23 to 34 and 36 to 47 replay 10 to 21, and the claws of 49 to 59 replay on
// 61 to 71 and (49 to 60) on 73 to 84. A replayed slash is shown to the
// closing step 20 frames on, so the creature keeps standing.
int32_t DashesAndSlashes(Call& c, int32_t) {
  EffectContext& e = c.e;
  Game& g = e.g;
  e.SoundAt(1, 229);
  const int32_t f0 = e.F();
  DashPattern(c, e.TargetIsMember() ? 4 * f0 : -4 * f0);
  bool replayed = false;
  for (int32_t i = 4; i <= 11; ++i) {
    if (IsTargetable(g, i) != 1) continue;
    const auto& fr = g.battle.FighterRecord;
    const int32_t cx = fr.X(i) + fr.Width(i) / 2, cy = fr.Y(i) + fr.Height(i) / 2;
    int32_t& f = c.frame;
    if (f >= 23 && f <= 34) {
      f -= 13;
      replayed = true;
    } else if (f >= 36 && f <= 47) {
      f -= 26;
      replayed = true;
    }
    Slashes(c, cx, cy);
    if (f >= 61 && f <= 71) {
      f -= 12;
    } else if (f >= 73 && f <= 84) {
      f -= 24;
    }
    Claws(c, cx, cy);
  }
  if (replayed) c.frame += 20;
  return 80;
}

// Particles burst from the creature, the party blinks out, and bars grow on
// every targetable member: one bar (variant 0) from the target's side, or
// two bars closing in from both sides (variants 1 and 2).
int32_t PartyBars(Call& c, int32_t variant) {
  static constexpr std::array<int32_t, 3> kParticleX = {300, 230, 212};
  EffectContext& e = c.e;
  Game& g = e.g;
  const int32_t f = e.F();
  if (f >= 1 && f <= 39) Blit(c, Monsters(c, 5), 330, 260, 50, 60, 200, 80);
  if (f == 10 || f == 20) e.Sound(217);
  if (f >= 11 && f <= 35) {
    int32_t d = 32;
    if (f <= 18) {
      d = 4 * (f - 10);
    } else if (f <= 20) {
      d = 0;
    } else if (f <= 28) {
      d = 4 * (f - 20);
    }
    const int32_t sx = kParticleX[static_cast<size_t>(variant)];
    Blit(c, Effects(c, 0), sx, 0, 18, 18, 210 + d, 90 + d);
    Blit(c, Effects(c, 0), sx, 0, 18, 18, 210 - d, 90 + d);
    Blit(c, Effects(c, 0), sx, 0, 18, 18, 210 + d, 90 - d);
    Blit(c, Effects(c, 0), sx, 0, 18, 18, 210 - d, 90 - d);
  }
  if (f >= 31 && f <= 39) g.battle.BattleVars.HidePartySprites() = f % 2 != 0 ? 1 : 0;
  if (f == 40) g.battle.BattleVars.HidePartySprites() = 0;
  if (f >= 41 && f <= 69) {
    SubSequence bars(e, 40);
    const int32_t s = e.F();
    const auto bar = [&](int32_t sx, int32_t x, int32_t cy, int32_t h) {
      Stretch(c, Effects(c, 0), sx, 150, 25, 50, x, h == 50 ? cy - 25 : cy - h / 2, 25, h);
    };
    for (int32_t i = 0; i <= 3; ++i) {
      if (IsTargetable(g, i) != 1) continue;
      const auto& fr = g.battle.FighterRecord;
      const int32_t cx = fr.X(i) + fr.Width(i) / 2, cy = fr.Y(i) + fr.Height(i) / 2;
      if (variant == 0) {
        if (s == 1 || s == 11) e.Sound(138);
        const bool member = e.TargetIsMember();
        if (s < 20) {
          const int32_t m = s < 10 ? s : s - 10;
          const int32_t h = 10 + 8 * (m / 2);
          bar(member ? 450 : 475, member ? cx + 30 - 8 * m : cx - 45 + 8 * m, cy, h);
        } else {
          bar(member ? 450 : 475, member ? cx - 50 : cx + 35, cy, 50);
        }
      } else {
        const int32_t v = variant - 1;
        if (s == 1) e.Sound(157);
        if (s < 18) {
          const int32_t m = s < 10 ? s : s - 10;
          bar(400 - 50 * v, cx + 30 - 8 * m, cy, 2 * s + 10);
          bar(425 - 50 * v, cx - 45 + 8 * m, cy, 2 * s + 10);
        } else {
          bar(400 - 50 * v, cx - 33, cy, 50);
          bar(425 - 50 * v, cx + 8, cy, 50);
        }
      }
    }
  }
  return variant == 0 ? 80 : 70;
}

}  // namespace qrzt::creatures
