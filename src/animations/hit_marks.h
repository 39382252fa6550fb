// Pieces the attack animations share: the hit marks of the hit sheet, the
// white flash of a critical hit, and the centre of a fighter's box.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// A rectangle of a picture sheet.
struct SheetCell {
  int16_t x, y, w, h;
};
// A cell from computed corner and size.
constexpr SheetCell MakeCell(int32_t x, int32_t y, int32_t w, int32_t h) {
  return {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w), static_cast<int16_t>(h)};
}

// The hit sheet's recurring marks.
constexpr SheetCell kSmallSpark = {0, 98, 8, 8};
constexpr SheetCell kLargeSpark = {8, 90, 16, 16};  // drawn 4 pixels left of and above a small spark
constexpr SheetCell kBurst = {0, 58, 32, 32};

// How a mark is copied: stretched (BltStretch) or clipped to the screen
// (BltFastClipped); both with the sheet's colour key.
enum class Transfer : uint8_t { Stretched, Clipped };

// Copies the cell of the hit sheet to (x, y) at its own size.
void DrawHitMark(Game& g, const SheetCell& cell, int32_t x, int32_t y, Transfer how);
// Copies the cell of the hit sheet onto a rectangle of another size.
void DrawHitMarkSized(Game& g, const SheetCell& cell, int32_t x, int32_t y, int32_t w, int32_t h);
// Four quick hits around (x, y) on frames 1 to 16, two frames a mark: in
// each of four places a large spark, then a burst. Nothing on other frames.
void DrawQuickHits(Game& g, int32_t f, int32_t x, int32_t y);

// The battlefield painted white for a critical hit, and back.
constexpr int32_t kFlashWhite = 0xFFFFFF;
void CriticalFlashOn(Game& g);
void CriticalFlashOff(Game& g);
// Off, and the critical mark spent.
void CriticalFlashClose(Game& g);

// The centre of a fighter's box: X + Width \ 2, Y + Height \ 2.
int32_t CentreX(const Game& g, int32_t fighter);
int32_t CentreY(const Game& g, int32_t fighter);

}  // namespace qrzt
