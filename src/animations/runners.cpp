/*
 * Draws the herd of runners, each swayed by a sine bob of the frame, and sets the battle flash
 * colour that dims the field behind them.
 */
#include "animations/runners.h"

#include <cmath>

#include "animations/effect_drawing.h"
#include "frame/display.h"
#include "frame/game.h"

namespace qrzt {

namespace {
constexpr double kTwelfthTurn = 0.5235986666666668;
}  // namespace

double RunnerBob(int32_t t) { return std::sin((t % 12) * kTwelfthTurn); }

void DrawHerd(Game& g, const SheetCell& runner, int32_t f, int32_t cols, int32_t rows) {
  const double bob = RunnerBob(f);
  for (int32_t m = 0; m < cols; ++m) {
    for (int32_t q = 0; q < rows; ++q) {
      // Example: on frame 30 the first runner of row 0 is at x -150 and that of row 1 at -120, and
      // each later frame adds 8.
      const int32_t o = q % 2 == 0 ? -150 : -120;
      BlitCell(g, g.display.EffectSheets[0], runner.x, runner.y, runner.w, runner.h, 60 * m + o - 8 * (30 - f),
               25 * q + 20 + 3 * bob);
    }
  }
}

void DimBattlefield(Game& g, int32_t f) {
  int32_t& flash = g.battle.BattleFlashColor;
  // A frame of 0 or below leaves the flash colour as it was, while frame 1 gives Rgb(191, 190,
  // 190).
  if (f > 0 && f <= 10) {
    const int32_t grey = 10 * (20 - f);
    flash = static_cast<int32_t>(platform::Rgb(grey + 1, grey, grey));
  } else if (f > 10) {
    flash = static_cast<int32_t>(platform::Rgb(1, 1, 1));
  }
}

}  // namespace qrzt
