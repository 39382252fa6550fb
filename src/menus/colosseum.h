// The colosseum: the frame loop's mode around the menu's fighter choice, and
// the rank selection that follows it.
#pragma once

namespace qrzt {

struct Game;

// ModeColosseumMenu, every frame: runs the menu's fighter choice
// (MenuState 25).
void ColosseumMenuFrame(Game& g);

// ModeColosseumRank, every frame: one frame of the rank selection; back to
// ModeColosseumMenu on cancel, to the field once a rank is paid for.
void ColosseumRankScreen(Game& g);

}  // namespace qrzt
