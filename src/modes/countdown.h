// The countdown of a timed stretch: GameVars slot Countdown holds the
// seconds left plus one (0 none running, 1 run out), and DeferredPicture
// pauses it. The frame loop runs its three parts at their places in the
// frame: the second's tick before the mode's handler, the time-over after a
// field frame, and the box over every mode after the music.
#pragma once

namespace qrzt {

struct Game;

// At the start of a frame once a second of frame time has passed: one
// second less, down to 1, unless the countdown is paused.
void CountdownSecond(Game& g);

// After a field frame: a countdown that has run out asks once for the map
// change to the time-over map.
void RequestTimeOverMap(Game& g);

// The countdown box: minutes and seconds left, drawn over every mode while
// a countdown runs and is not paused.
void DrawCountdown(Game& g);

}  // namespace qrzt
