// The party's items and gold. The items are one table that is both the
// ordered item list the menus show and the owned count of every item id,
// kept in order by GainItem, LoseItem and NormalizeInventory. Spell items are
// never kept: gaining one teaches its spell. The gold is PlayRecord[0].
#pragma once

#include <array>
#include <cstdint>

#include "frame/tables.h"

namespace qrzt {

struct Game;

constexpr int kItemIds = 3000;     // item ids 0..2999, 0 = no item
constexpr int kMaxItemCount = 99;  // owned count of an item in the list
constexpr int32_t kMaxItemGotCount = 9999;
constexpr int32_t kMaxGold = 99999999;  // the most gold the party holds
constexpr int kSpellCount = 118;        // spells 0..117
constexpr int kFirstSpellItem = 901;    // spell s is taught by item 901 + s

// Column 0, element i: the item id at list position i (0 = free position).
// Column 1, element id: how many of item id the party owns.
struct InventoryTable : Table2<int16_t, kItemIds, 2> {
  int16_t& Slot(int i) { return (*this)(i, 0); }
  int16_t Slot(int i) const { return (*this)(i, 0); }
  int16_t& Count(int id) { return (*this)(id, 1); }
  int16_t Count(int id) const { return (*this)(id, 1); }
  // The owned count of an id taken from data; 0 outside 0..2999.
  int16_t CountOr0(long id) const { return Get(id, 1); }
};

struct InventoryState {
  InventoryTable Inventory;
};

// Adds one of the item (a spell item teaches its spell instead) and counts
// it as obtained. An id outside 0..2999 adds nothing.
void GainItem(Game& g, int32_t item);
// Whether `pieces` more of the item fit in the list without its count
// passing the cap, so that none is dropped. No item (0 or outside 0..2999)
// and spell items, which are never kept, always fit.
bool HasRoomFor(const Game& g, int32_t item, int32_t pieces = 1);
// Removes one of the item; a count never goes below 0.
void LoseItem(Game& g, int32_t item);
// Frees list positions whose item is used up or nameless, and caps counts at 99.
void NormalizeInventory(Game& g);
// Adds the amount to the party's gold (takes it when negative), held to
// 0..kMaxGold.
void AddGold(Game& g, int64_t amount);
// Marks the spell learned, with the other listings of the same spell.
void LearnSpell(Game& g, int32_t spell);

// The duplicate listings of spells: for each row in order, when the source
// is learned every target becomes learned. The fifth row's source differs
// between learning one spell (104) and bringing the whole table in line (4).
void ApplySpellLinks(std::array<int16_t, kSpellCount>& learned, int fifth_row_source);

}  // namespace qrzt
