// The key flush clears the presses of the eleven main keys and only those.
#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "ui/key_flush.h"

namespace qrzt {
namespace {

using namespace platform;

TEST(FlushKeys, ForgetsEarlierPressesOfTheMainKeysOnly) {
  auto g = std::make_unique<Game>();
  Keyboard& k = g->host.keys;
  const int flushed[] = {VkUp, VkRight, VkDown, VkLeft, VkSpace, 'Q', 'W', 'S', 'A', 'X', 'Z'};
  const int kept[] = {'E', VkShift, VkEscape, '1', 'P'};
  for (int vk : flushed) {
    k.Press(vk);
    k.Release(vk);
  }
  for (int vk : kept) {
    k.Press(vk);
    k.Release(vk);
  }
  FlushKeys(*g);
  for (int vk : flushed) EXPECT_EQ(k.AsyncKeyState(vk), 0) << vk;
  for (int vk : kept) EXPECT_EQ(k.AsyncKeyState(vk), 1) << vk;

  // A key still held after the flush is still reported as held.
  k.Press('Z');
  FlushKeys(*g);
  EXPECT_LT(k.AsyncKeyState('Z'), 0);
}

}  // namespace
}  // namespace qrzt
