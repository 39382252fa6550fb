// The key-state query over key presses and releases, and key names.
#include "platform/keyboard.h"

namespace platform {

// Example: a press and release between two queries leaves held off and the latch on, so the query
// returns 0x0001 once and 0 after that.
int16_t Keyboard::AsyncKeyState(int vk) {
  if (!InRange(vk)) return 0;
  const unsigned state = (held_[vk] ? 0x8000u : 0u) | (latched_[vk] ? 1u : 0u);
  latched_[vk] = false;
  return static_cast<int16_t>(state);
}

void Keyboard::Press(int vk) {
  if (!InRange(vk)) return;
  held_[vk] = true;
  // The latch stays set through Release, so a tap shorter than the polling gap is still reported.
  latched_[vk] = true;
}

void Keyboard::Release(int vk) {
  if (InRange(vk)) held_[vk] = false;
}

// Latches survive here, unlike Reset, so presses not yet queried are still reported.
void Keyboard::ReleaseAll() { held_.fill(false); }

void Keyboard::Reset() {
  held_.fill(false);
  latched_.fill(false);
}

namespace {

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

struct NamedKey {
  std::string_view name;
  int vk;
};

// Esc/Escape and Enter/Return are aliases for one code each; KeyName returns the first entry that
// matches, so it writes "Esc" and "Enter".
constexpr NamedKey kNamedKeys[] = {
    {"Left", VkLeft},   {"Right", VkRight}, {"Up", VkUp},         {"Down", VkDown},    {"Space", VkSpace},
    {"Shift", VkShift}, {"Esc", VkEscape},  {"Escape", VkEscape}, {"Enter", VkReturn}, {"Return", VkReturn},
};

}  // namespace

std::optional<int> KeyFromName(std::string_view name) {
  // One character maps to its capital's ASCII code ("z" gives 'Z'); any other single character,
  // such as "+", gives nothing, even if it appears in the table.
  if (name.size() == 1) {
    const char c = Upper(name[0]);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return std::nullopt;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (SameName(name, key.name)) return key.vk;
  }
  return std::nullopt;
}

std::optional<std::string> KeyName(int vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return std::string(1, static_cast<char>(vk));
  for (const NamedKey& key : kNamedKeys) {
    if (key.vk == vk) return std::string(key.name);
  }
  return std::nullopt;
}

}  // namespace platform
