// The asynchronous key-state query the game reads its keys with, keyed by
// virtual-key codes. A key is "held" while it is down; a press also sets a
// latch that the next query of that key reports and clears.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Virtual-key codes the game uses. Letters and digits are their ASCII
// capitals ('A' .. 'Z', '0' .. '9').
enum VirtualKey : int {
  VkShift = 0x10,
  VkEscape = 0x1B,
  VkSpace = 0x20,
  VkReturn = 0x0D,
  VkLeft = 0x25,
  VkUp = 0x26,
  VkRight = 0x27,
  VkDown = 0x28,
};

class Keyboard {
 public:
  // Bit 15 set (a negative value) while the key is held; bit 0 set when it
  // was pressed since the last query of that key. The query clears the latch.
  int16_t AsyncKeyState(int vk);
  bool Held(int vk) const { return InRange(vk) && held_[vk]; }

  void Press(int vk);
  void Release(int vk);
  void ReleaseAll();
  // Forgets held keys and latches alike.
  void Reset();

 private:
  static bool InRange(int vk) { return vk >= 0 && vk < 256; }
  std::array<bool, 256> held_{};
  std::array<bool, 256> latched_{};
};

// The virtual-key code of a key name as input scripts write it ("Left", "Z",
// "Esc", "3", ...), case-insensitive.
std::optional<int> KeyFromName(std::string_view name);
// The name an input script writes for the key: the letter or digit, or the
// key's name; nothing for a key without a name.
std::optional<std::string> KeyName(int vk);

}  // namespace platform
