// Discards key presses made before a screen opened.
#pragma once

namespace qrzt {

struct Game;

// Queries the eleven main keys once and throws the answers away, which
// clears their pressed-since-the-last-query state. E, Shift, Esc and the
// development keys keep theirs.
void FlushKeys(Game& g);

}  // namespace qrzt
