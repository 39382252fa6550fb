// The world overview screen (game modes 20, 21 and 22).
#pragma once

namespace qrzt {

struct Game;

void WorldViewFrame(Game& g);

}  // namespace qrzt
