// The carry-over screen: its rows, the choice per row, and the start.
#include "modes/carry_over.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

struct CarryOver {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
  CarryOver() {
    g.frame.GameMode = ModeCarryOver;
    g.frame.CarryOverOptions.fill(1);
    g.settings.KeyRepeatFrames = 6;
    g.settings.StartupConfig = {1, 6, 2};
    g.settings.NormalPlay = 1;
  }
  void Frame(int vk) {
    g.frame.KeyWait = 0;
    g.host.keys.Press(vk);
    CarryOverMenu(g);
    g.host.keys.Release(vk);
  }
};

TEST(CarryOverMenu, TheCursorSkipsRow11AndStopsAtTheEnds) {
  const struct {
    int16_t from;
    int key;
    int16_t to;
  } cases[] = {
      {10, VkDown, 12}, {12, VkUp, 10}, {0, VkUp, 0}, {29, VkDown, 29}, {5, VkDown, 6}, {23, VkDown, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    CarryOver s;
    s.g.title.CarryOverCursor = c.from;
    s.Frame(c.key);
    EXPECT_EQ(s.g.title.CarryOverCursor, c.to);
    EXPECT_EQ(s.g.frame.KeyWait, -12);  // also at an end
  }
}

TEST(CarryOverMenu, ChoosingAndStarting) {
  CarryOver s;
  Game& g = s.g;
  g.title.CarryOverCursor = 3;
  s.Frame(VkLeft);
  EXPECT_EQ(g.frame.CarryOverOptions[3], 0);
  s.Frame(VkRight);
  EXPECT_EQ(g.frame.CarryOverOptions[3], 1);
  s.Frame(VkLeft);
  // On the start row Left and Right do nothing at all.
  g.title.CarryOverCursor = 29;
  s.Frame(VkRight);
  EXPECT_EQ(g.frame.KeyWait, 0);
  EXPECT_EQ(g.frame.CarryOverOptions[29], 1);
  // X elsewhere jumps to the start row; X there starts the game.
  g.title.CarryOverCursor = 7;
  s.Frame('X');
  EXPECT_EQ(g.title.CarryOverCursor, 29);
  g.title.SaveMenuState[1] = 1;
  s.Frame('X');
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(g.title.SaveMenuState[1], 0);
  EXPECT_EQ(g.frame.CarryOverOptions, (std::array<int16_t, 31>{}));
  EXPECT_EQ(g.play.CarryOverRecord(0, 30), 1);
  EXPECT_EQ(g.play.CarryOverRecord(1, 3), 0);  // the choice made above
  EXPECT_EQ(g.play.CarryOverRecord(1, 4), 1);
  EXPECT_EQ(g.play.CurrentMapId, 504);
}

TEST(CarryOverMenu, ZGoesBackToTheTitle) {
  CarryOver s;
  s.g.title.CarryOverCursor = 14;
  s.Frame('Z');
  EXPECT_EQ(s.g.frame.GameMode, ModeTitle);
  EXPECT_EQ(s.g.title.CarryOverCursor, 14);
}

}  // namespace
}  // namespace qrzt
