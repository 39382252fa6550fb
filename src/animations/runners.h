// Small runners crossing the battlefield: the bob of their stride, the
// herd that runs across in staggered rows, and the battlefield dimmed
// behind them.
#pragma once

#include <cstdint>

#include "animations/hit_marks.h"

namespace qrzt {

struct Game;

// A runner's bob on step t of its stride: the sine of a twelfth of a turn
// per step, a twelve-step cycle (a negative t counts back, Mod keeping
// its sign).
double RunnerBob(int32_t t);

// The herd on frame f: `cols` runners a row, 60 pixels apart, in `rows` rows
// 25 pixels apart from y 20, odd rows 30 pixels ahead of even ones; the
// herd runs right 8 pixels a frame, its even rows' first runner at x -150
// on frame 30, bobbing up to 3 pixels. Cells keyed, clipped to the screen.
void DrawHerd(Game& g, const SheetCell& runner, int32_t f, int32_t cols, int32_t rows);

// The battlefield dimmed step by step: a grey of 10 x (20 - f), its red one
// higher so that it never reads as no colour, on frames 1 to 10, then near
// black from frame 11 on.
void DimBattlefield(Game& g, int32_t f);

}  // namespace qrzt
