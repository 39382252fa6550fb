// Key reading: every key of a group is asked, so no press is left for a
// later frame; the two key locks; the flush of the eleven main keys.
#include "ui/keys.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"

namespace qrzt {
namespace {

using namespace platform;

// A key pressed and let go before the frame: only its latch reports it.
void Tap(Keyboard& k, int vk) {
  k.Press(vk);
  k.Release(vk);
}

TEST(FlushKeys, ForgetsEarlierPressesOfTheMainKeysOnly) {
  auto g = std::make_unique<Game>();
  Keyboard& k = g->host.keys;
  const int flushed[] = {VkUp, VkRight, VkDown, VkLeft, VkSpace, 'Q', 'W', 'S', 'A', 'X', 'Z'};
  const int kept[] = {'E', VkShift, VkEscape, '1', 'P'};
  for (int vk : flushed) Tap(k, vk);
  for (int vk : kept) Tap(k, vk);
  FlushKeys(*g);
  for (int vk : flushed) EXPECT_EQ(k.AsyncKeyState(vk), 0) << vk;
  for (int vk : kept) EXPECT_EQ(k.AsyncKeyState(vk), 1) << vk;

  // A key still held after the flush is still reported as held.
  k.Press('Z');
  FlushKeys(*g);
  EXPECT_LT(k.AsyncKeyState('Z'), 0);
}

TEST(Keys, AGroupOfKeysSpendsTheLatchOfEveryKeyInIt) {
  auto g = std::make_unique<Game>();
  Keyboard& k = g->host.keys;
  Tap(k, 'X');
  Tap(k, 'Z');
  EXPECT_TRUE(AnyPressed(*g, {'X', 'Z'}));
  EXPECT_FALSE(Pressed(*g, 'Z'));  // asked although X already answered
  EXPECT_FALSE(AnyPressed(*g, {'X', 'Z'}));

  // Both asked, though the first is not pressed: A's latch is spent too.
  Tap(k, 'A');
  EXPECT_FALSE(AllPressed(*g, {VkShift, 'A'}));
  EXPECT_FALSE(Pressed(*g, 'A'));
  k.Press(VkShift);
  Tap(k, 'A');
  EXPECT_TRUE(AllPressed(*g, {'A', VkShift}));
  EXPECT_TRUE(AllPressed(*g, {VkShift}));  // held keys stay pressed
}

TEST(Keys, TheTwoLocksTakeTheirOwnMultiplier) {
  auto g = std::make_unique<Game>();
  g->settings.KeyRepeatFrames = 6;
  g->settings.StartupConfig = {1, 6, 2};
  g->settings.ConfigValues[CfgKeyWait] = 3;  // changed on the configuration screen
  EXPECT_FALSE(KeysLocked(*g));
  LockKeys(*g, KeyWaitMultiplier::Startup);
  EXPECT_EQ(g->frame.KeyWait, -12);
  EXPECT_TRUE(KeysLocked(*g));
  LockKeys(*g, KeyWaitMultiplier::Configured);
  EXPECT_EQ(g->frame.KeyWait, -18);
}

}  // namespace
}  // namespace qrzt
