// Two flyers swoop from the creature toward the target; then an orb leaves
// the target for every standing member.
#include <cmath>
#include <cstdlib>

#include "animations/enemy_specials/type4_groups.h"
#include "frame/basic_math.h"
#include "party/fighter_stats.h"

namespace qrzt::creatures {

namespace {

int32_t Floor(double v) { return static_cast<int32_t>(std::floor(v)); }
int32_t Half(int32_t v) { return Floor(v / 2.0); }

void Flyers(Call& c, int32_t f) {
  EffectContext& e = c.e;
  int32_t row = 0, x = 210, y1 = 100, y2 = 100;
  if (f >= 5 && f < 41) {
    x = 210 - (f - 5) * 5;
    const double s = std::sin(kDegree * 10 * (f - 4));
    y1 = RoundHalfEven(100 + 40 * s);
    y2 = RoundHalfEven(100 - 40 * s);
  } else if (f >= 41) {
    row = 1;
    x = 30 + (e.Cx() - 55) / (70 - f);
    const double s = std::sin(kDegree * 30 * (f - 41));
    y1 = RoundHalfEven(100 + (112 - e.Cy()) * s);
    y2 = RoundHalfEven(100 - (112 - e.Cy()) * s);
  }
  Stretch(c, Monsters(c, 1), 450, 80 + 25 * row, 50, 25, x, y1, 50, 25);
  Stretch(c, Monsters(c, 1), 450, 80 + 25 * row, 50, 25, x, y2, 50, 25);
}

}  // namespace

// From frame 70 the frame is renumbered: g = f - 55 while the orbs fly, then
// g + 15 + the last member's side, so that the closing step ends the
// animation about ten frames after that member's orb has arrived. An orb
// travels |s| frames, 10 pixels a frame sideways; after a pause of 15 frames
// past its arrival the animation ends there and then.
int32_t DrainingOrbs(Call& c, int32_t) {
  EffectContext& e = c.e;
  Game& g = e.g;
  const int32_t f = e.F();
  g.battle.BattleVars.HidePartySprites() = 0;
  e.SoundAt(1, 205);
  if (f < 70) {
    Flyers(c, f);
    return 120;
  }
  const int32_t step = f - 55;
  c.frame = step;
  int32_t side = 70, end = 120;
  const int32_t tx = e.X(), ty = e.Y(), hw = Half(e.W()), hh = Half(e.H());
  for (int32_t i = 0; i <= 3; ++i) {
    if (GetFighterState(g, i) <= 0) continue;
    const auto& fr = g.battle.FighterRecord;
    const int32_t s = Floor((Half(fr.Width(i)) + fr.X(i) - tx - hw) / 10.0);
    side = s > 0 ? 1 : (s < 0 ? -1 : 0);
    const int32_t cy = Half(fr.Height(i)) + fr.Y(i);
    const double v = s == 0 ? 0.0 : static_cast<double>(cy - ty - hh) / std::abs(s);
    if (step <= std::abs(s) + 15)
      Stretch(c, Effects(c, 0), 305, 150, 13, 13, side * (step - 15) * 10 + hw + tx - 6,
              RoundHalfEven(v * (step - 15) + hh + ty - 6), 13, 13);
    if (step >= std::abs(s) + 30) c.frame = 0;
    end = std::abs(s) + 30;
  }
  if (c.frame != 0) c.frame = step + 15 + side;
  return end;
}

}  // namespace qrzt::creatures
