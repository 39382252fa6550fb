// Passability: whether a tile may be entered by the leader, by a walker or
// by the party leaving a vehicle, from the chip's code, the vehicle being
// ridden and the events standing on the tile.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Move codes: 1 down, 2 left, 3 right, 4 up for the party; 5 down, 6 left,
// 7 right, 8 up for walkers; 0 tests the up side with the party's rules.
enum MoveCode : int32_t {
  MoveTestTile = 0,
  MoveDown = 1,
  MoveLeft = 2,
  MoveRight = 3,
  MoveUp = 4,
  WalkerDown = 5,
  WalkerLeft = 6,
  WalkerRight = 7,
  WalkerUp = 8,
};

// The chip's passability digit for the side a move code enters by: the
// code's digits are up (thousands, the whole quotient), right, left, down.
int32_t PassDigit(int32_t pass_code, int32_t move_code);

// 1 when the tile may not be entered with the move code, else 0. Sets
// FoundEventLayer through GetActiveEventAt. A tile outside the 100 x 100
// map is always blocked.
int16_t IsBlocked(Game& g, int32_t x, int32_t y, int32_t code);

}  // namespace qrzt
