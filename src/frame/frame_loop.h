// The endless frame loop: one game-mode handler a frame, then the shared
// per-frame work, paced at 40 ms.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame; returns false when the loop is to leave.
bool RunFrame(Game& g);
// Waits n milliseconds while pumping window messages.
void WaitMilliseconds(Game& g, int32_t n);
// Handles pending window messages (form events run here).
void PumpMessages(Game& g);
// Runs the handler of the current game mode, if it has one.
void DispatchGameMode(Game& g);

}  // namespace qrzt
