// Event conditions: the chains of ConditionTable that decide whether an
// event exists, the floor-switch patterns, and the numeric reading of
// condition arguments.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt {

struct Game;

// The run time's Val: leading blanks skipped, an optional sign, then the
// digits up to the first other character; no digits read as 0. Values
// beyond the 32-bit range are held at its ends.
int32_t Val(std::string_view text);

// 1 when cells 1..28 of PuzzleSwitches equal the numbered pattern (1..4)
// exactly, else 0 (also for any other pattern number).
int16_t CheckSwitchPuzzle(const Game& g, int32_t pattern);

// 0 when every condition of the chain starting at entry first holds, 1 as
// soon as one fails. An entry index or argument outside its table counts as
// a condition that does not hold, and so does a chain that runs in a circle.
int16_t TestEventCondition(const Game& g, int32_t first);

}  // namespace qrzt
