// The one-way chips of the sample area chip sets: floor chips that block
// the moves entering them through one side or three, so that every digit of
// the passability code (up, right, left, down) has a chip that shows it.
#pragma once

#include <cstdint>

#include "pictures_art.h"

namespace sampledata {

namespace OneWayChip {
constexpr int16_t NoEntryFromBelow = 10;  // 1000: a move up cannot enter
constexpr int16_t NoEntryFromLeft = 11;   // 0100: a move right cannot enter
constexpr int16_t NoEntryFromRight = 12;  // 0010: a move left cannot enter
constexpr int16_t NoEntryFromAbove = 13;  // 0001: a move down cannot enter
constexpr int16_t UpDigitTwo = 14;        // 2000: only a 1 blocks
constexpr int16_t OnlyFromAbove = 15;     // 1110: entered by moving down only
constexpr int16_t OnlyFromBelow = 16;     // 0111: entered by moving up only
constexpr int16_t First = 10;
constexpr int16_t Last = 16;
}  // namespace OneWayChip

// The passability code of a one-way chip, or -1 for any other chip.
int16_t OneWayChipPass(int c);
// Draws a one-way chip of an area chip set (floor with a bar on every
// blocking side); false for other chips.
bool DrawOneWayChip(art::Canvas& canvas, int set, int c);

}  // namespace sampledata
