#include "field/passability.h"

#include "field/event_grid.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/story_flags.h"

namespace qrzt {

namespace {

// Chips the ship (vehicle 1) sails on: the sea and shore rows of the chip set.
bool ShipChip(int c) {
  const auto in = [c](int lo, int hi) { return c >= lo && c <= hi; };
  return in(0, 5) || in(30, 35) || c == 44 || in(60, 65) || c == 73 || c == 74 || in(90, 95) || in(120, 122) ||
         in(150, 152) || in(180, 182) || in(210, 212) || c == 244;
}

// Chips the canoe (vehicle 3) travels on.
bool CanoeChip(int c) {
  switch (c) {
    case 1:
    case 2:
    case 31:
    case 32:
    case 121:
    case 122:
    case 151:
    case 152: return true;
    default: return false;
  }
}

// Chips the airship (vehicle 4) cannot cross until the story lifts it.
bool AirshipBarrier(int c) {
  switch (c) {
    case 102:
    case 103:
    case 132:
    case 133:
    case 192:
    case 193: return true;
    default: return false;
  }
}

}  // namespace

int32_t PassDigit(int32_t pass_code, int32_t move_code) {
  const int32_t side = Mod(move_code - 1, 4) + 1;
  switch (side) {
    case 1: return Mod(pass_code, 10);
    case 2: return Mod(IDiv(pass_code, 10), 10);
    case 3: return Mod(IDiv(pass_code, 100), 10);
    default: return IDiv(pass_code, 1000);  // 4, and 0 for code 0
  }
}

int16_t IsBlocked(Game& g, int32_t x, int32_t y, int32_t code) {
  FieldState& f = g.field;
  if (!EventGridT::InBounds(x, y, 0)) return 1;
  const int chip = f.MapTiles(x, y);
  bool blocked = PassDigit(f.ChipPass.Get(chip), code) == 1;
  if (g.GameVars[StepThrough] == 1) blocked = false;
  switch (g.GameVars[Vehicle]) {
    case 1: blocked = !ShipChip(chip); break;
    case 3:
      if (CanoeChip(chip)) blocked = false;
      if (HasEventAt(g, x, y) == 1) blocked = true;
      break;
    case 4:
      blocked = AirshipBarrier(chip);
      if (g.EventFlags[flags::kBarrierGone] == 1) blocked = false;
      break;
    default: break;
  }
  const EventTableT& t = f.EventTable;
  // An event that opens its tile for the party overrides everything else.
  if (code <= 4 && f.EventGrid(x, y, 0) > 0) {
    const int16_t e = GetActiveEventAt(g, x, y);
    if (t.EventSpriteOr0(e) == LookOpensTile) return 0;
  }
  if (!blocked) {
    if (code > 4) {
      const WalkerTableT& w = f.WalkerTable;
      blocked = (x == w.X(0) && y == w.Y(0)) || HasEventAt(g, x, y) == 1;
    } else {
      const int16_t e = GetActiveEventAt(g, x, y);
      const int16_t look = t.EventSpriteOr0(e);
      blocked = e > 0 && (look <= LookBlocker || (look > LookInvisible && t.EventPassageOr0(e) < 2));
    }
  }
  return blocked ? 1 : 0;
}

}  // namespace qrzt
