#include "frame/inventory.h"

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int32_t kKindSpell = 7;
constexpr int32_t kTypeLinked = 112;  // obtaining it counts toward its linked item

struct SpellLink {
  int16_t source;
  int16_t targets[2];  // 0 = no second target (spell 0 is never a target)
};

// Row 5 (index 4) is the one whose source the caller chooses.
constexpr SpellLink kSpellLinks[] = {
    {18, {72, 99}},  {19, {73, 100}}, {20, {74, 101}}, {21, {75, 102}}, {0, {103, 0}},   {22, {76, 104}},
    {3, {77, 0}},    {24, {78, 105}}, {25, {79, 106}}, {26, {80, 107}}, {27, {81, 108}}, {29, {82, 0}},
    {11, {83, 0}},   {10, {109, 0}},  {9, {110, 0}},   {30, {84, 111}}, {31, {85, 112}}, {32, {86, 113}},
    {34, {87, 114}}, {16, {88, 115}}, {35, {89, 0}},   {33, {116, 0}},
};
constexpr size_t kFifthRow = 4;

bool ItemInRange(int32_t item) { return item >= 0 && item < kItemIds; }

bool NameIsEmpty(const Game& g, int id) {
  return !ItemTextData::InBounds(id, ItemTextData::NameColumn) || g.db.ItemTexts.Name(id).empty();
}

}  // namespace

void ApplySpellLinks(std::array<int16_t, kSpellCount>& learned, int fifth_row_source) {
  for (size_t row = 0; row < std::size(kSpellLinks); ++row) {
    const SpellLink& link = kSpellLinks[row];
    const int source = row == kFifthRow ? fifth_row_source : link.source;
    if (learned[static_cast<size_t>(source)] != 1) continue;
    for (int16_t t : link.targets)
      if (t != 0) learned[static_cast<size_t>(t)] = 1;
  }
}

void LearnSpell(Game& g, int32_t spell) {
  // Only items 901..1018 name a spell; any other id teaches nothing.
  if (spell < 0 || spell >= kSpellCount) return;
  auto& learned = g.party.LearnedSpells;
  learned[static_cast<size_t>(spell)] = 1;
  ApplySpellLinks(learned, 104);
}

void GainItem(Game& g, int32_t item) {
  if (!ItemInRange(item)) return;
  const ItemData& items = g.db.ItemTable;
  if (items.Kind(item) == kKindSpell) {
    LearnSpell(g, item - kFirstSpellItem);
    return;
  }
  // The obtained counter: a linked item counts toward the item it names.
  const int32_t counted = items.Type(item) == kTypeLinked ? items.LinkedItem(item) : item;
  if (ItemInRange(counted)) {
    int32_t& got = g.play.ItemGotCount[static_cast<size_t>(counted)];
    if (got < kMaxItemGotCount) got += 1;
    if (got > kMaxItemGotCount) got = kMaxItemGotCount;
  }
  InventoryTable& inv = g.inventory.Inventory;
  if (inv.Count(item) >= 1) {
    if (inv.Count(item) < INT16_MAX) inv.Count(item) += 1;
  } else {
    // The first free list position; with none free nothing is added.
    for (int i = 0; i < kItemIds; ++i) {
      if (inv.Slot(i) == 0) {
        inv.Slot(i) = static_cast<int16_t>(item);
        inv.Count(item) = 1;
        break;
      }
    }
  }
  NormalizeInventory(g);
}

bool HasRoomFor(const Game& g, int32_t item, int32_t pieces) {
  if (item <= 0 || item >= kItemIds || g.db.ItemTable.Kind(item) == kKindSpell) return true;
  return g.inventory.Inventory.Count(item) + pieces <= kMaxItemCount;
}

void LoseItem(Game& g, int32_t item) {
  if (!ItemInRange(item)) return;
  int16_t& count = g.inventory.Inventory.Count(item);
  count = count > 0 ? static_cast<int16_t>(count - 1) : int16_t{0};
  NormalizeInventory(g);
}

void AddGold(Game& g, int64_t amount) {
  int32_t& gold = g.play.PlayRecord[0];
  gold = AddSaturated(gold, amount, 0, kMaxGold);
}

void NormalizeInventory(Game& g) {
  InventoryTable& inv = g.inventory.Inventory;
  for (int i = 0; i < kItemIds; ++i) {
    // Each test reads the id the position holds at that moment. A position
    // holding an id outside the table (a damaged save) is freed: such an
    // item has no name.
    int id = inv.Slot(i);
    if (ItemInRange(id) && inv.Count(id) <= 0) {
      inv.Count(id) = 0;
      inv.Slot(i) = 0;
    }
    id = inv.Slot(i);
    if (NameIsEmpty(g, id)) {
      if (ItemInRange(id)) inv.Count(id) = 0;
      inv.Slot(i) = 0;
    }
    id = inv.Slot(i);
    if (ItemInRange(id) && inv.Count(id) > kMaxItemCount) inv.Count(id) = kMaxItemCount;
  }
}

}  // namespace qrzt
