// The shared list buffer that most screens show their lists from (jobs,
// abilities, equipment, spell and technique pages, recipes, key items, the
// sound test, the colosseum ranks, the library), and the builder that fills
// it by list kind. Every build replaces the whole buffer.
#pragma once

#include <array>
#include <cstdint>

namespace qrzt {

struct Game;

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

// Clears the buffer and builds list `kind` for party member `member` (0..3;
// ignored by the kinds that do not concern a member), setting MenuListCount
// as the kind says. An unknown kind leaves the cleared buffer and the count
// unchanged.
void BuildMenuList(Game& g, int32_t member, int32_t kind);

// Inserts `id` into the first n entries of `list` by the placement rule
// shared by the inventory order and the library lists: a key of 0 or less
// appends; a positive key places the id directly after the last entry
// (searching from the end) whose id is not above the key, or at the front
// when there is none. Returns the new entry count (n + 1), or n when the
// list is full.
int PlaceAfterKey(std::array<int16_t, kMenuListSize>& list, int n, int16_t id, int32_t key);

// The base enemy whose monster-book records a variant folds into: 0 for an
// enemy that is no variant, -1 for the few that are never listed on their own.
int32_t BestiaryVariantBase(int32_t enemy);

}  // namespace qrzt
