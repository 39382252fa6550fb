// Generated dungeons: the random maps 400..499.
#pragma once

namespace qrzt {

struct Game;

// Builds the current map's tiles, size, chip set and encounter range.
void GenerateDungeon(Game& g);

}  // namespace qrzt
