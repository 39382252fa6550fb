// The animated battlefields.
#pragma once

namespace qrzt {

struct Game;

void DrawScrollingBackground(Game& g);
void DrawBackgroundCycle6(Game& g);
void DrawBackgroundCycle4(Game& g);

}  // namespace qrzt
