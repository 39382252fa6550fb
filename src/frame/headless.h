// Headless runs: no window and no audio device, a virtual clock, keys from
// an input script, and screenshots of chosen frames.
#pragma once

namespace qrzt {

struct Game;

// Start of a frame: applies the input script's keys for this frame.
void BeginHeadlessFrame(Game& g);
// Before presenting: writes the screenshots asked for this frame.
void EndHeadlessFrame(Game& g);
// True once the frames asked for have run; counts the frame.
bool HeadlessRunOver(Game& g);

}  // namespace qrzt
