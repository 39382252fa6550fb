// State of the field menus and the screens that share their cursors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qrzt {

struct MenusState {
  int16_t MenuState = 0;                 // the field menu's sub-screen
  std::array<int32_t, 6> CursorState{};  // cursors and sub-states of menus and screens
  // The item or spell use the menu asks for: [0] caster row (4 for an item),
  // [1] effect id, [2] target choice, [3] menu state to return to, [4] item to consume.
  std::array<int16_t, 5> FieldUseRequest{};
  std::string NameEntryOriginal;
  std::string NameEntryText;
};

}  // namespace qrzt
