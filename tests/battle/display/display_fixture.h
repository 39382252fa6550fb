// A fresh game with a back buffer and hand-made battle sheets whose cells
// each have a colour of their own, so that a test finds where a cell landed
// by looking for its colour.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/display.h"
#include "frame/game.h"

namespace qrzt::display_testing {

// A rectangle of the screen: left, top and size; all 0 when nothing is there.
struct Box {
  int32_t x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x << ", " << b.y << ") " << b.w << " x " << b.h;
}

// Colours of the hand-made sheets (565 values); 0 is every sheet's key.
constexpr uint16_t kKey = 0x0001;
constexpr uint16_t PoseColour(int pose) { return static_cast<uint16_t>(0x1000 + pose); }
constexpr uint16_t ChangedColour(int pose) { return static_cast<uint16_t>(0x2000 + pose); }
constexpr uint16_t kEnemyColour = 0x3000;
constexpr uint16_t DigitColour(int set, int row, int d) {
  return static_cast<uint16_t>(0x4000 + 100 * set + 10 * row + d);
}
constexpr uint16_t kBlindColour = 0x5000;
constexpr uint16_t kMoneyColour = 0x5001;
constexpr uint16_t WeaponColour(int frame) { return static_cast<uint16_t>(0x6000 + frame); }

class DisplayFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  // The bounding box of every back-buffer pixel of the colour.
  Box Find(uint16_t colour) const;
  void Clear() { ClearSurface(g.display.BackBuffer, 0); }
  // Party slot m at (x, y) with character code c; enemy slot f from row e
  // of the hand-made enemy sheet, w x h at (x, y).
  void PlaceMember(int m, int c, int32_t x, int32_t y);
  void PlaceEnemy(int f, int e, int32_t x, int32_t y, int32_t w, int32_t h);

  std::unique_ptr<Game> owner = std::make_unique<Game>();
  Game& g = *owner;
};

}  // namespace qrzt::display_testing
