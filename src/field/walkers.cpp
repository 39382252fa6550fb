#include "field/walkers.h"

#include <algorithm>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

constexpr int16_t kWanderPeriod = 47;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kWalkerSlots; }

// The running event follows its walker: when the event found at the
// event's tile moved by (dx, dy), in the event's layer, is the walker's.
void FollowWalker(Game& g, int32_t slot, int dx, int dy) {
  auto& st = g.events.EventState;
  if (st.Command() <= 0) return;
  const FieldState& f = g.field;
  const int16_t e = f.EventGrid.Get(st.TileX() + dx, st.TileY() + dy, st.Layer());
  if (Mod(f.EventTable.EventTriggerOr0(e), 50) != slot) return;
  st.TileX() = Wrap16(st.TileX() + dx);
  st.TileY() = Wrap16(st.TileY() + dy);
}

}  // namespace

void MoveWalker(Game& g, int32_t slot, int32_t direction) {
  if (!ValidSlot(slot)) return;
  auto& vars = g.GameVars;
  auto& st = g.events.EventState;
  FieldState& f = g.field;
  WalkerTableT& w = f.WalkerTable;
  // Held walkers stay where they are.
  if (vars[WalkersHeld] == 1) return;
  int32_t d = direction == 5 ? IDiv(w.Facing(0) + 1, 2) : direction;
  const int x = w.X(slot);
  const int y = w.Y(slot);
  // Without a running event only a walker whose event is the usable one
  // of its tile moves, and not the one being talked to.
  const bool running = vars[EventRunning] != 0;
  const auto talked_to = [&](int dx, int dy) {
    return st.TalkFacing() > 0 && st.TileX() + dx == x && st.TileY() + dy == y;
  };
  if (!running) {
    const int16_t e = GetActiveEventAt(g, x, y);
    if (f.EventTable.EventTriggerOr0(e) <= 1000) return;
    if (w.MoveType(slot) == 9) return;
    if (talked_to(0, 0)) return;
  }
  // The slide; a speed below 1 still moves a pixel, and the offset
  // never passes 0, so the walker always arrives.
  const int speed = std::max<int>(1, w.Speed(slot));
  const bool turn = vars[StepNoTurn] != 1;
  if (w.OffsetX(slot) > 0) {
    if (!running && talked_to(1, 0)) return;
    w.OffsetX(slot) = static_cast<int16_t>(std::max(0, w.OffsetX(slot) - speed));
    if (w.OffsetX(slot) == 0) {
      ClearEventsAt(g, x - 1, y);
      FollowWalker(g, slot, 1, 0);
    }
    if (turn) w.Facing(slot) = 5;
  } else if (w.OffsetX(slot) < 0) {
    if (!running && talked_to(-1, 0)) return;
    w.OffsetX(slot) = static_cast<int16_t>(std::min(0, w.OffsetX(slot) + speed));
    if (w.OffsetX(slot) == 0) {
      ClearEventsAt(g, x + 1, y);
      FollowWalker(g, slot, -1, 0);
    }
    if (turn) w.Facing(slot) = 3;
  } else if (w.OffsetY(slot) < 0) {
    if (!running && talked_to(0, -1)) return;
    w.OffsetY(slot) = static_cast<int16_t>(std::min(0, w.OffsetY(slot) + speed));
    if (w.OffsetY(slot) == 0) {
      ClearEventsAt(g, x, y + 1);
      FollowWalker(g, slot, 0, -1);
    }
    if (turn) w.Facing(slot) = 7;
  } else if (w.OffsetY(slot) > 0) {
    if (!running && talked_to(0, 1)) return;
    w.OffsetY(slot) = static_cast<int16_t>(std::max(0, w.OffsetY(slot) - speed));
    if (w.OffsetY(slot) == 0) {
      ClearEventsAt(g, x, y - 1);
      FollowWalker(g, slot, 0, 1);
    }
    if (turn) w.Facing(slot) = 1;
  }
  // A walker on its way finishes the slide first.
  if (w.OffsetX(slot) != 0 || w.OffsetY(slot) != 0) return;
  // The wander timer runs only between slides.
  const bool scripted = vars[ScriptedMove] == 1;
  int16_t& timer = w.WanderTimer(slot);
  if (timer >= 1) {
    timer = Wrap16(timer - (3 * w.MoveType(slot) + 1));
    if (timer <= 0) timer = 1;
  }
  if (timer == 1) {
    timer = kWanderPeriod;
    if (running && !scripted) return;
  } else if (!(running && scripted)) {
    return;
  }
  // The direction.
  bool from_route = false;
  if (d == 0) {
    if (f.WalkerRouteState[static_cast<size_t>(slot)] > 0) {
      d = GetWalkerRouteStep(g, slot, f.WalkerRouteState[static_cast<size_t>(slot)]);
      from_route = true;
    } else {
      d = RandomBelow(g.rnd, 4) + 1;
    }
  }
  // The step: the event stack is copied onto the target now and cleared
  // from the old tile when the slide ends.
  if (d >= 1 && d <= 4) {
    static constexpr struct {
      int dx, dy, code, offset_x, offset_y;
      int16_t facing;
    } kSteps[4] = {
        {0, 1, WalkerDown, 0, 16, 1},
        {-1, 0, WalkerLeft, -16, 0, 3},
        {1, 0, WalkerRight, 16, 0, 5},
        {0, -1, WalkerUp, 0, -16, 7},
    };
    const auto& s = kSteps[d - 1];
    const int tx = x + s.dx;
    const int ty = y + s.dy;
    const bool blocked = IsBlocked(g, tx, ty, s.code) == 1;
    const bool occupied = HasEventAt(g, tx, ty) == 1;
    if (!blocked && !occupied) {
      CopyEventStack(g, x, y, tx, ty);
      w.X(slot) = static_cast<int16_t>(tx);
      w.Y(slot) = static_cast<int16_t>(ty);
      if (s.offset_x != 0) w.OffsetX(slot) = static_cast<int16_t>(s.offset_x);
      if (s.offset_y != 0) w.OffsetY(slot) = static_cast<int16_t>(s.offset_y);
      if (vars[StepNoTurn] != 1) w.Facing(slot) = s.facing;
      if (from_route) f.WalkerRouteState[static_cast<size_t>(slot)] += 1;
    }
  }
  vars[ScriptedMove] = 0;
}

int16_t GetWalkerRouteStep(Game& g, int32_t slot, int16_t& step) {
  if (!ValidSlot(slot) || step < 1 || step > kLastRouteStep) return -1;
  FieldState& f = g.field;
  auto& routes = f.WalkerRoutes;
  int16_t result = 0;
  const int16_t code = routes(slot, step);
  if (code == RouteRepeat) {
    f.WalkerRouteState[static_cast<size_t>(slot)] = 1;
    step = 1;
  }
  if (code == RouteStop) result = -1;
  if (code >= RouteFaceDown && code <= RouteFaceUp) {
    f.WalkerTable.Facing(slot) = static_cast<int16_t>(2 * (code - RouteFaceDown) + 1);
  }
  const int16_t now = routes.Get(slot, step);
  if (now >= RouteDown && now <= RouteUp) result = now;
  return result;
}

void SetWalkerRoute(Game& g, int32_t slot, int32_t mode) {
  if (!ValidSlot(slot) || (mode != 1 && mode != 2)) return;
  FieldState& f = g.field;
  auto& routes = f.WalkerRoutes;
  // A 6 by 2 rectangle: left, up, right, down, back on the starting tile.
  for (int step = 1; step <= 6; ++step) routes(slot, step) = RouteLeft;
  for (int step = 7; step <= 8; ++step) routes(slot, step) = RouteUp;
  for (int step = 9; step <= 14; ++step) routes(slot, step) = RouteRight;
  for (int step = 15; step <= 16; ++step) routes(slot, step) = RouteDown;
  if (mode == 1) {
    // Turn back to the facing it had, then stop.
    routes(slot, 17) = static_cast<int16_t>(10 + RoundHalfEven((f.WalkerTable.Facing(slot) + 1) / 2.0));
    routes(slot, 18) = RouteStop;
  } else {
    routes(slot, 17) = RouteRepeat;
  }
}

}  // namespace qrzt
