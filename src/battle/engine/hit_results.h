// The results of the hits of the running action: the traits that keep a
// fighter from falling, the fall display, and the result frames on which a
// hit's amount is taken and its number or mark shown.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Frames of a result display; the amount of an ordinary hit is taken on
// the next to last.
constexpr int32_t kResultFrames = 19;

// The per-frame check of fighter t: the traits that set a fighter at 0 HP
// back to 1 HP, then one frame of its fall display.
void HitFallCheck(Game& g, int16_t t);

// One result frame of target t, while no animation runs.
void HitResultStep(Game& g, int16_t t);

// The y of the bouncing miss mark on result frame n over a sprite whose
// bottom edge is at bottom.
int32_t MissMarkY(int32_t bottom, int32_t n);

}  // namespace qrzt
