// The animated battle backgrounds.
#pragma once

namespace qrzt {

struct Game;

// The scrolling battlefield of the scrolling-background battle kind.
void DrawScrollingBackground(Game& g);

}  // namespace qrzt
