/*
 * Wraps the host's key-state query in the game's key tests. It also holds the key lock that
 * follows an accepted key, kept as a negative count in the frame's KeyWait, and the flush of stale
 * presses.
 */
#include "ui/keys.h"

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

bool Pressed(Game& g, int vk) { return g.host.keys.AsyncKeyState(vk) != 0; }

bool AnyPressed(Game& g, std::initializer_list<int> keys) {
  bool any = false;
  // Pressed is called before || so the short-circuit never skips a key; each key's latch is
  // cleared even after an earlier key answered yes.
  for (int vk : keys) any = Pressed(g, vk) || any;
  return any;
}

bool AllPressed(Game& g, std::initializer_list<int> keys) {
  bool all = true;
  // Pressed is again evaluated before &&, so every key is queried even once one has answered no.
  for (int vk : keys) all = Pressed(g, vk) && all;
  return all;
}

bool Held(Game& g, int vk) { return g.host.keys.AsyncKeyState(vk) < 0; }

bool HeldTogether(Game& g, int first, int second) {
  const int16_t a = g.host.keys.AsyncKeyState(first);
  const int16_t b = g.host.keys.AsyncKeyState(second);
  return (a & b) != 0;
}

void LockKeys(Game& g, KeyWaitMultiplier m) {
  const int32_t multiplier =
      m == KeyWaitMultiplier::Startup ? g.settings.StartupConfig[2] : g.settings.ConfigValues[CfgKeyWait];
  // Example: with KeyRepeatFrames 3 and a multiplier of 2, KeyWait becomes -6, narrowed to 16
  // bits.
  g.frame.KeyWait = Wrap16(-(g.settings.KeyRepeatFrames * multiplier));
}

bool KeysLocked(const Game& g) { return g.frame.KeyWait != 0; }

void FlushKeys(Game& g) {
  using namespace platform;
  static constexpr int kFlushed[] = {VkUp, VkRight, VkDown, VkLeft, VkSpace, 'Q', 'W', 'S', 'A', 'X', 'Z'};
  for (int vk : kFlushed) (void)Pressed(g, vk);
}

}  // namespace qrzt
