// The library's pages, one call a frame each, all in LibraryScreen: each
// returns the text the menu frame draws for it (empty for none).
#pragma once

#include <cstdint>
#include <string>

#include "ui/keys.h"

namespace qrzt {

struct Game;

// The pages, kept in ListCursor.
enum LibraryPage : int16_t {
  LibraryMenu = 0,
  LibraryMonsters = 1,
  LibrarySoundTest = 2,
  LibraryItems = 3,
  LibraryFoundItems = 4,
  LibraryCarryOver = 5,
};

std::string LibraryItemsPage(Game& g, int16_t member);
std::string LibraryFoundItemsPage(Game& g, int16_t member);
std::string LibraryCarryOverPage(Game& g);

// Leaves a page for the library's menu: the cancel sound, the key lock of
// `lock`, page 0 with its cursor on `row`.
void BackToLibraryMenu(Game& g, int32_t row, KeyWaitMultiplier lock);

}  // namespace qrzt
