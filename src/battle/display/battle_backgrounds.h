// The animated battlefields, drawn instead of the still picture: a base
// picture swaying under a drifting front picture, a six-frame sequence and a
// four-frame cycle. Each call draws the whole 240 x 160 battlefield once, at
// the still battlefield's place moved by the quake offsets.
#pragma once

namespace qrzt {

struct Game;

// The scrolling battlefield: the base picture (rows 0..527 of the
// battlefield sheet) sways up and down under the front picture, which
// drifts in a direction chosen afresh every 40 frames. The motion advances
// at most once per frame; the front picture is drawn on every call.
void DrawScrollingBackground(Game& g);
// Six frames stacked in the battlefield sheet, in a fixed 40-step sequence
// of 2 frames a step.
void DrawBackgroundCycle6(Game& g);
// Four frames stacked in the battlefield sheet, played back and forth, 6
// frames a step.
void DrawBackgroundCycle4(Game& g);

}  // namespace qrzt
