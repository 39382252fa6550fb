/*
 * Checks how Keyboard reports keys. A press is latched until AsyncKeyState reads it, and a held
 * key sets the sign bit. ReleaseAll keeps unread presses but Reset drops them. Codes outside 0 to
 * 255 are ignored, and KeyFromName maps key names to codes.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Only the sign bit is set, so the value is negative while the key is down.
constexpr int16_t kHeld = static_cast<int16_t>(0x8000);
// The sign bit plus bit 0, which means the key was pressed since the last query.
constexpr int16_t kHeldAndPressed = static_cast<int16_t>(0x8001);

TEST(KeyboardTest, PressAndReleaseBetweenQueriesReportsOnce) {
  Keyboard keys;
  keys.Press('Z');
  keys.Release('Z');
  // The latch outlives the release: the first query returns 1 and clears it.
  EXPECT_EQ(keys.AsyncKeyState('Z'), 1);
  EXPECT_EQ(keys.AsyncKeyState('Z'), 0);
}

TEST(KeyboardTest, HeldKeyIsNegativeOnEveryQueryAndTheLatchClears) {
  Keyboard keys;
  keys.Press(VkLeft);
  EXPECT_EQ(keys.AsyncKeyState(VkLeft), kHeldAndPressed);
  EXPECT_LT(keys.AsyncKeyState(VkLeft), 0);
  EXPECT_EQ(keys.AsyncKeyState(VkLeft), kHeld);
  keys.Release(VkLeft);
  EXPECT_EQ(keys.AsyncKeyState(VkLeft), 0);
}

TEST(KeyboardTest, QueryClearsOnlyThatKeysLatch) {
  Keyboard keys;
  keys.Press('X');
  keys.Press(VkReturn);
  keys.Release('X');
  EXPECT_EQ(keys.AsyncKeyState(VkReturn), kHeldAndPressed);
  EXPECT_EQ(keys.AsyncKeyState('X'), 1);
}

TEST(KeyboardTest, ReleaseAllKeepsLatchesResetForgetsThem) {
  Keyboard keys;
  keys.Press(VkSpace);
  keys.ReleaseAll();
  EXPECT_FALSE(keys.Held(VkSpace));
  EXPECT_EQ(keys.AsyncKeyState(VkSpace), 1);

  keys.Press(VkSpace);
  keys.Reset();
  EXPECT_EQ(keys.AsyncKeyState(VkSpace), 0);
}

TEST(KeyboardTest, OutOfRangeCodesAreIgnored) {
  Keyboard keys;
  for (int vk : {-1, 256, 100000}) {
    keys.Press(vk);
    EXPECT_EQ(keys.AsyncKeyState(vk), 0) << vk;
    EXPECT_FALSE(keys.Held(vk)) << vk;
    keys.Release(vk);
  }
  // 255 is the highest code that is accepted.
  keys.Press(255);
  EXPECT_EQ(keys.AsyncKeyState(255), kHeldAndPressed);
}

TEST(KeyboardTest, KeyNames) {
  const struct {
    const char* name;
    std::optional<int> vk;
  } cases[] = {
      {"Left", VkLeft},
      {"RIGHT", VkRight},
      {"up", VkUp},
      {"Down", VkDown},
      {"z", 'Z'},
      {"X", 'X'},
      {"q", 'Q'},
      {"Space", VkSpace},
      {"shift", VkShift},
      {"Esc", VkEscape},
      {"ESCAPE", VkEscape},
      {"Enter", VkReturn},
      {"return", VkReturn},
      {"0", '0'},
      {"9", '9'},
      {"", std::nullopt},
      {"Ctrl", std::nullopt},
      {"!", std::nullopt},
      {"Lef", std::nullopt},
      {"Left ", std::nullopt},
  };
  // Case is ignored, letters map to their uppercase codes, and prefixes, trailing spaces and
  // unknown names give nullopt.
  for (const auto& c : cases) EXPECT_EQ(KeyFromName(c.name), c.vk) << '"' << c.name << '"';
}

}  // namespace
}  // namespace platform
