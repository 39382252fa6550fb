// The shared list buffer that most screens show their lists from; party/
// menu_list.h builds it by list kind.
#pragma once

#include <array>
#include <cstdint>

namespace qrzt {

constexpr int kMenuListSize = 3000;

struct MenuListState {
  // The entries of the last list built; 0 is no entry in every kind.
  std::array<int16_t, kMenuListSize> MenuList{};
  // The bound the screens use for their cursor and scrolling; its meaning
  // depends on the list kind (last position, entry count or last row).
  int16_t MenuListCount = 0;
  // How many items the library's item page lists (set by list kind 35).
  int16_t ItemsSeenCount = 0;
};

}  // namespace qrzt
