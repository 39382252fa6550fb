/*
 * Reads and edits the event grid of the current map one tile stack at a time, treating tiles
 * outside the 100 x 100 grid as empty and leaving them untouched. GetActiveEventAt combines the
 * event table, the condition chains and IsEventReachable to pick the usable event of a tile.
 */
#include "field/event_grid.h"

#include "field/conditions.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// The only looks that can be used from vehicle 4 (its landing places).
bool IsLandingLook(int16_t look) {
  switch (look) {
    case 1019:
    case 1059:
    case 1060:
    case 1081:
    case 1084:
    case 1085:
    case 1110: return true;
    default: return false;
  }
}

// Layer 0 is always valid, so only x and y are checked.
bool TileInGrid(int32_t x, int32_t y) { return EventGridT::InBounds(x, y, 0); }

}  // namespace

int16_t HasEventAt(const Game& g, int32_t x, int32_t y) {
  if (!TileInGrid(x, y)) return 0;
  for (int layer = 0; layer < kEventLayers; ++layer) {
    if (g.field.EventGrid(x, y, layer) > 0) return 1;
  }
  return 0;
}

void CopyEventStack(Game& g, int32_t from_x, int32_t from_y, int32_t to_x, int32_t to_y) {
  if (!TileInGrid(from_x, from_y) || !TileInGrid(to_x, to_y)) return;
  EventGridT& grid = g.field.EventGrid;
  for (int layer = 0; layer < kEventLayers; ++layer) grid(to_x, to_y, layer) = grid(from_x, from_y, layer);
}

void ClearEventsAt(Game& g, int32_t x, int32_t y) {
  if (!TileInGrid(x, y)) return;
  for (int layer = 0; layer < kEventLayers; ++layer) g.field.EventGrid(x, y, layer) = 0;
}

int16_t IsEventReachable(const Game& g, int32_t layer) {
  // Any vehicle value other than 4, on foot included, passes every layer.
  if (g.GameVars[Vehicle] != 4) return 1;
  // The look tested is the one at this layer under the party, whichever tile the caller is
  // searching.
  const int16_t e = g.field.EventGrid.Get(g.play.MapX, g.play.MapY, layer);
  return IsLandingLook(g.field.EventTable.EventSpriteOr0(e)) ? 1 : 0;
}

int16_t GetActiveEventAt(Game& g, int32_t x, int32_t y) {
  // Cleared first so every early return leaves it 0.
  g.GameVars[FoundEventLayer] = 0;
  if (!TileInGrid(x, y)) return 0;
  const FieldState& f = g.field;
  // Top layer down, so the highest usable event wins.
  for (int layer = kEventLayers - 1; layer >= 0; --layer) {
    const int16_t e = f.EventGrid(x, y, layer);
    if (e <= 0 || e >= kEventCount) continue;
    if (TestEventCondition(g, f.EventTable.EventCondition(e)) != 0) continue;
    if (IsEventReachable(g, layer) != 1) continue;
    if (f.EventTable.EventSprite(e) >= LookBlocker && f.EventTable.EventPassage(e) == 3) continue;
    // Stored plus one so 0 can mean none; layer 9 gives 10.
    g.GameVars[FoundEventLayer] = layer + 1;
    return e;
  }
  return 0;
}

}  // namespace qrzt
