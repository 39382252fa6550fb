// A jagged bolt drawn as a chain of 30 x 30 segments of effect sheet 1, one
// segment per direction code.
#pragma once

#include <cstdint>
#include <span>

namespace qrzt {

struct Game;

// Direction codes follow a numeric keypad: 1 down-left, 2 down, 3
// down-right, 4 left, 6 right, 7 up-left, 8 up, 9 up-right; 11, 13, 17 and
// 19 are the steep diagonals; 0 ends the path and any other code is skipped
// in place.
//
// Draws from (x, y) (rounded to whole pixels, halves to even) along the
// first eleven codes at most, each segment starting where the last ended;
// shade 0 takes the first shade of the cells, any other value the second
// (192 pixels lower on the sheet).
void DrawBoltPath(Game& g, double x, double y, double shade, std::span<const int16_t> codes);

}  // namespace qrzt
