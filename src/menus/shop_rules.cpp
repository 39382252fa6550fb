/*
 * Computes shop prices and quantity limits, and applies purchases, sales and the inn's rest by
 * reading the item database and writing gold, inventory and party records through Game.
 * HighestQuantity combines the money, the stock limit of 99 (owned plus worn) and, for goods in
 * processing or synthesis shops, the owned materials. Purchase then charges the same unit price
 * and spends the same material needs. Linked wares borrow another item's stock: MoveStockOntoWares
 * runs before the quantity window and MoveStockBack after it, because the first relabels inventory
 * slots that the second restores.
 */
#include "menus/shop_rules.h"

#include <algorithm>
#include <climits>

#include "frame/game.h"
#include "frame/inventory.h"
#include "party/member_stats.h"
#include "party/status_rules.h"

namespace qrzt {

namespace {

constexpr int32_t kKindGoods = 8;
constexpr int kMaterialPairs = 3;
constexpr int kWares = 8;
// Items whose count the shop clears when the linked stock goes back.
constexpr int32_t kClearedAfterLinks[] = {1743, 1744, 1745, 1746};

// Materials are stored as id/need pairs in one row: pair 0 is columns 0 and 1, and pair 2 is
// columns 4 and 5.
int32_t MaterialId(const Game& g, int32_t item, int pair) { return g.db.ItemTable.MaterialsOr0(item, 2 * pair); }
int32_t MaterialNeed(const Game& g, int32_t item, int pair) {
  return g.db.ItemTable.MaterialsOr0(item, 2 * pair + 1);
}

int32_t Owned(const Game& g, int32_t item) { return g.inventory.Inventory.CountOr0(item); }

// A limit a / b, or none when b is 0 (a price or need of 0 limits nothing).
int32_t LimitOf(int32_t a, int32_t b) { return b == 0 ? INT32_MAX : a / b; }

bool IsLinkedWare(const Game& g, int32_t ware) { return g.db.ItemTable.TypeOr0(ware) == kTypeLinkedWare; }

template <typename Each>
void ForEachWare(const Game& g, int32_t row, Each each) {
  // A row outside the shop table yields no wares at all.
  if (row < 0 || row >= ShopTableT::Rows) return;
  for (int k = 0; k < kWares; ++k) {
    const int16_t ware = g.events.ShopTable.ShopGoods(row, k);
    // The goods list ends at the first 0, so wares after an empty column are never visited.
    if (ware == 0) return;
    each(ware);
  }
}

}  // namespace

// Counts every party slot holding the item (4 members times 5 equipment columns from the right
// hand), so the same item in both hands counts as 2.
int32_t WornCount(const Game& g, int32_t item) {
  int32_t n = 0;
  for (int m = 0; m < 4; ++m)
    for (int slot = 0; slot <= 4; ++slot)
      if (g.party.PartyRecord(m, PartyRecordTable::RightHandColumn + slot) == item) ++n;
  return n;
}

int32_t UnitPrice(const Game& g, int32_t item, bool buying) {
  const int32_t price = g.db.ItemTable.PriceOr0(item);
  // Integer division rounds the sale value down: a price of 75 sells for 37.
  return buying ? price : price / 2;
}

bool UsesMaterials(const Game& g, int16_t kind, int32_t item) {
  // Only kind-8 goods consume materials; other items in the same shops cost money alone.
  return (kind == ShopKindProcessing || kind == ShopKindSynthesis) && g.db.ItemTable.KindOr0(item) == kKindGoods;
}

int32_t HighestQuantity(const Game& g, int16_t kind, int32_t item, bool buying) {
  if (!buying) return Owned(g, item);
  // PlayRecord[0] is read as the money here. For example, 1000 at a price of 300 allows 3; a price
  // of 0 gives INT32_MAX, so only the later limits apply.
  int32_t most = LimitOf(g.play.PlayRecord[0], UnitPrice(g, item, true));
  // With 60 owned and 10 worn, at most 99 - 10 - 60 = 29 more fit.
  most = std::min(most, kShopStockLimit - WornCount(g, item) - Owned(g, item));
  if (UsesMaterials(g, kind, item)) {
    for (int pair = 0; pair < kMaterialPairs; ++pair) {
      const int32_t material = MaterialId(g, item, pair);
      // Each material caps the quantity at owned / need, so 7 owned at a need of 3 allows 2; a
      // material id of 0 or below is skipped.
      if (material > 0) most = std::min(most, LimitOf(Owned(g, material), MaterialNeed(g, item, pair)));
    }
  }
  return most;
}

void Purchase(Game& g, int16_t kind, int32_t item, int32_t quantity) {
  // The price is widened to 64 bits before the multiplication, so the product is formed in int64
  // before AddGold receives it.
  AddGold(g, -int64_t{UnitPrice(g, item, true)} * quantity);
  if (UsesMaterials(g, kind, item)) {
    for (int pair = 0; pair < kMaterialPairs; ++pair) {
      const int32_t material = MaterialId(g, item, pair);
      // Ids outside the inventory range are skipped rather than indexed.
      if (material <= 0 || material >= kItemIds) continue;
      int16_t& count = g.inventory.Inventory.Count(material);
      count = static_cast<int16_t>(count - MaterialNeed(g, item, pair) * quantity);
    }
    // Normalizes once, after every pair has been spent.
    NormalizeInventory(g);
  }
  // When the item links to kItemKeptUnderLink, that item is gained instead of the ware itself.
  const int32_t gained = g.db.ItemTable.LinkedItemOr0(item) == kItemKeptUnderLink ? kItemKeptUnderLink : item;
  // Adds one piece per GainItem call, so GainItem's rules apply to each piece.
  for (int i = 0; i < quantity; ++i) GainItem(g, gained);
}

void Sale(Game& g, int32_t item, int32_t quantity) {
  AddGold(g, int64_t{UnitPrice(g, item, false)} * quantity);
  for (int i = 0; i < quantity; ++i) LoseItem(g, item);
}

void MoveStockOntoWares(Game& g, int32_t row) {
  InventoryTable& inv = g.inventory.Inventory;
  // Returns the first inventory position whose slot holds the item, or -1 if none does.
  const auto first_slot_of = [&inv](int32_t item) {
    for (int i = 0; i < kItemIds; ++i)
      if (inv.Slot(i) == item) return i;
    return -1;
  };
  // First pass: each linked ware copies the count of its linked item, but only if that item
  // occupies a slot.
  ForEachWare(g, row, [&](int16_t ware) {
    if (!IsLinkedWare(g, ware)) return;
    const int32_t linked = g.db.ItemTable.LinkedItem(ware);
    if (linked > 0 && linked < kItemIds && first_slot_of(linked) >= 0) inv.Count(ware) = inv.Count(linked);
  });
  // Second pass: each linked item's slot is relabelled as the ware and its count is zeroed, except
  // for kItemKeptUnderLink. The passes are kept separate because, once a slot has been relabelled,
  // first_slot_of no longer finds it. Done in one pass, a second ware linked to the same item
  // would copy nothing.
  ForEachWare(g, row, [&](int16_t ware) {
    if (!IsLinkedWare(g, ware)) return;
    const int32_t linked = g.db.ItemTable.LinkedItem(ware);
    if (linked == kItemKeptUnderLink || linked <= 0 || linked >= kItemIds) return;
    const int at = first_slot_of(linked);
    if (at >= 0) inv.Slot(at) = ware;
    inv.Count(linked) = 0;
  });
}

void MoveStockBack(Game& g, int32_t row) {
  InventoryTable& inv = g.inventory.Inventory;
  ForEachWare(g, row, [&](int16_t ware) {
    if (!IsLinkedWare(g, ware)) return;
    const int32_t linked = g.db.ItemTable.LinkedItem(ware);
    // A ware with a count of 0 or less is skipped, and its linked item stays as it is.
    if (linked <= 0 || linked >= kItemIds || linked == kItemKeptUnderLink || inv.Count(ware) <= 0) return;
    for (int i = 0; i < kItemIds; ++i)
      if (inv.Slot(i) == ware) inv.Slot(i) = static_cast<int16_t>(linked);
    inv.Count(linked) = inv.Count(ware);
    inv.Count(ware) = 0;
  });
  // These counts are zeroed on every return, whether or not any ware was linked.
  for (const int32_t item : kClearedAfterLinks) inv.Count(item) = 0;
  NormalizeInventory(g);
}

void RestParty(Game& g) {
  PartyRecordTable& r = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    // HP and MP are set to the maxima as GetMemberStat computes them now.
    r.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    r.Mp(m) = GetMemberStat(g, m, StatMaxMp);
    ClearStatuses(g, m, 1);
    ClearStatuses(g, m, 2);
  }
}

}  // namespace qrzt
