/*
 * Writes events, conditions and shop rows straight into the game's field and event tables,
 * checking each index against its table first. An event id outside the table makes the writer
 * inert, so every later call on it changes nothing. Faults are reported and the write is skipped.
 */
#include "scripts/script_helpers.h"

#include <utility>

#include "events/script_faults.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

// ok_ is fixed at construction; a bad id is reported once here and not again.
EventWriter::EventWriter(Game& g, int32_t e) : g_(g), e_(e), ok_(e >= 0 && e < kEventCount) {
  if (!ok_) ReportScriptFault(g, "event %d lies outside the event table 0..499", e);
}

EventWriter& EventWriter::At(int32_t x, int32_t y, int32_t layer) {
  if (!ok_) return *this;
  // A cell off the grid is reported and skipped; the event is still placed on any later valid
  // cell.
  if (!EventGridT::InBounds(x, y, layer)) {
    ReportScriptFault(g_, "event %d: cell (%d, %d) layer %d lies outside the event grid", e_, x, y, layer);
    return *this;
  }
  g_.field.EventGrid(x, y, layer) = static_cast<int16_t>(e_);
  return *this;
}

EventWriter& EventWriter::Area(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t layer) {
  // Both corners are inclusive; with x1 > x2 or y1 > y2 nothing is placed.
  for (int32_t x = x1; x <= x2; ++x) {
    for (int32_t y = y1; y <= y2; ++y) At(x, y, layer);
  }
  return *this;
}

EventWriter& EventWriter::Column(int column, int32_t value) {
  // Wrap16 folds the value into the table's 16-bit column.
  if (ok_) g_.field.EventTable(e_, column) = Wrap16(value);
  return *this;
}

void SetCondition(Game& g, int32_t c, int16_t kind, std::string text, int32_t next) {
  // The next link is wrapped to 16 bits without a range check.
  if (c < 0 || c >= kConditionCount) {
    ReportScriptFault(g, "condition %d lies outside the condition table 0..999", c);
    return;
  }
  FieldState& f = g.field;
  f.ConditionTable.ConditionKind(c) = kind;
  f.ConditionTable.ConditionNext(c) = Wrap16(next);
  f.ConditionText[static_cast<size_t>(c)] = std::move(text);
}

void SetShopRow(Game& g, int32_t r, int16_t kind, std::initializer_list<int16_t> goods) {
  // More than eight wares is refused whole; a shorter list writes only its own slots, and the
  // later slots keep what they held.
  if (r < 0 || r >= ShopTableT::Rows || goods.size() > 8) {
    ReportScriptFault(g, "shop row %d with %zu wares does not fit the shop table (rows 0..99, 8 wares)", r,
                      goods.size());
    return;
  }
  ShopTableT& t = g.events.ShopTable;
  t.ShopKind(r) = kind;
  int k = 0;
  for (const int16_t item : goods) t.ShopGoods(r, k++) = item;
}

}  // namespace qrzt
