// State of the field menus and the screens that share their cursors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qrzt {

struct MenusState {
  int16_t MenuState = 0;                 // the field menu's sub-screen
  std::array<int32_t, 6> CursorState{};  // cursors and sub-states of menus and screens
  std::string NameEntryOriginal;
  std::string NameEntryText;
};

}  // namespace qrzt
