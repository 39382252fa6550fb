/*
 * Tests for InputScript, which parses text lines of a frame or frame span followed by key names,
 * reports the keys held at a frame through ForEachKeyAt, records held keys frame by frame with
 * Hold, and writes them back as text with Text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/host.h"
#include "platform/keyboard.h"

namespace qrzt {
namespace {

// A multiset keeps duplicates, so a key reported twice for one frame would fail the comparison.
std::multiset<int> KeysAt(const InputScript& s, int64_t frame) {
  std::multiset<int> keys;
  s.ForEachKeyAt(frame, [&](int vk) { keys.insert(vk); });
  return keys;
}

TEST(InputScriptTest, SpansInAnyOrderAndOfAnyLengthAreAllFound) {
  // A long span that starts first, lines out of order, and a key twice.
  const InputScript s = InputScript::Parse("0-1000 Shift\n40 X\n10-12 Up X\n12 Z\n", "keys");
  const struct {
    int64_t frame;
    std::multiset<int> keys;
  } cases[] = {
      {0, {platform::VkShift}},
      {11, {platform::VkShift, platform::VkUp, 'X'}},
      {12, {platform::VkShift, platform::VkUp, 'X', 'Z'}},
      {13, {platform::VkShift}},
      {40, {platform::VkShift, 'X'}},
      {1000, {platform::VkShift}},
      {1001, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeysAt(s, c.frame), c.keys) << c.frame;
}

TEST(InputScriptTest, HeldFramesJoinIntoSpansAndReadBackAsTheyWereHeld) {
  InputScript s;
  for (int64_t f = 5; f <= 9; ++f) s.Hold(f, 'X');
  s.Hold(7, platform::VkLeft);
  s.Hold(7, platform::VkLeft);  // held twice on one frame: one span
  s.Hold(11, 'X');
  EXPECT_EQ(s.Text(), "5-9 X\n7 Left\n11 X\n");
  const InputScript back = InputScript::Parse(s.Text(), "back");
  for (int64_t f = 0; f < 14; ++f) EXPECT_EQ(KeysAt(back, f), KeysAt(s, f)) << f;
  // Frame 10 falls between the spans 5-9 and 11, so no key is held there.
  EXPECT_EQ(KeysAt(s, 10), std::multiset<int>{});

  InputScript nameless;
  nameless.Hold(0, 0xA0);
  // Text throws for a key code that has no name to write.
  EXPECT_THROW(nameless.Text(), std::logic_error);
}

}  // namespace
}  // namespace qrzt
