/*
 * Handles parked vehicles and leaving them. The sector functions step between the 5 x 5 sectors of
 * a world and wrap at each edge. ParkVehicle records where vehicle v stands, on this map and,
 * within 20 tiles of an edge, on the neighbouring sectors at the tile 80 over; it then places the
 * boarding and rider events, the vehicle conditions and the boarding script. ToggleVehicle leaves
 * the ship, canoe or airship, tests the ground on foot first, and parks the vehicle through
 * ParkVehicle at walker 0's tile.
 */
#include "field/vehicles.h"

#include <string>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int kParkedCopies = 9;

// World of a map id, the quotient truncated toward zero.
int WorldOf(int32_t id) { return IDiv(id - 101, 25); }

// Row 0..4 of the sector within its world: 107 is sector 6, row 1.
int32_t SectorRow(int32_t id) { return IDiv(Mod(id - 101, 25), 5); }

// Chips and draw attributes the airship may not land on.
bool NoLandingChip(int c) {
  switch (c) {
    case 127:
    case 222:
    case 223:
    case 224:
    case 360:
    case 364:
    case 365: return true;
    default: return false;
  }
}

void SetCell(Game& g, int x, int y, int layer, int16_t e) {
  if (EventGridT::InBounds(x, y, layer)) g.field.EventGrid(x, y, layer) = e;
}

}  // namespace

// Columns wrap: a Mod(id, 5) of 1 is column 0, so left of 101 is 105 and right of 105 is 101. Rows
// wrap by 20, so up from 101 is 121 and down from 121 is 101.
int16_t SectorLeftOf(int32_t id) { return Wrap16(Mod(id, 5) == 1 ? id + 4 : id - 1); }
int16_t SectorRightOf(int32_t id) { return Wrap16(Mod(id, 5) == 0 ? id - 4 : id + 1); }
int16_t SectorUpOf(int32_t id) { return Wrap16(SectorRow(id) == 0 ? id + 20 : id - 5); }
int16_t SectorDownOf(int32_t id) { return Wrap16(SectorRow(id) == 4 ? id - 20 : id + 5); }

void ParkVehicle(Game& g, int32_t v) {
  // Vehicles 1..11 have rows in ParkedVehicles; other values do nothing.
  if (v < 1 || v > 11) return;
  FieldState& f = g.field;
  auto& parked = f.ParkedVehicles;
  const int i = v - 1;
  const int16_t id = g.play.CurrentMapId;
  // The old copies on this map lose their event; every copy is emptied.
  for (int copy = 0; copy <= 7; ++copy) {
    if (parked(i, copy, 0) == id) SetCell(g, parked(i, copy, 1), parked(i, copy, 2), 0, 0);
  }
  for (int copy = 0; copy <= 7; ++copy) parked(i, copy, 0) = 0;
  // Copy 0 on this map, then the sectors that show the tile too.
  const int16_t x = f.WalkerTable.X(0);
  const int16_t y = f.WalkerTable.Y(0);
  int next = 0;
  const auto add = [&](int32_t map, int32_t cx, int32_t cy) {
    parked(i, next, 0) = Wrap16(map);
    parked(i, next, 1) = Wrap16(cx);
    parked(i, next, 2) = Wrap16(cy);
    ++next;
  };
  // At most four copies result: the tile itself and, in a corner band, two edge neighbours and the
  // diagonal one. E.g. (5, 90) on 107 adds 111 at (85, 10), 112 at (5, 10) and 106 at (85, 90).
  add(id, x, y);
  if (id < 200) {
    if (x < 20 && y < 20) add(SectorUpOf(SectorLeftOf(id)), x + 80, y + 80);
    if (y < 20) add(SectorUpOf(id), x, y + 80);
    if (x >= 80 && y < 20) add(SectorUpOf(SectorRightOf(id)), x - 80, y + 80);
    if (x < 20) add(SectorLeftOf(id), x + 80, y);
    if (x >= 80) add(SectorRightOf(id), x - 80, y);
    if (x < 20 && y >= 80) add(SectorDownOf(SectorLeftOf(id)), x + 80, y - 80);
    if (y >= 80) add(SectorDownOf(id), x, y - 80);
    if (x >= 80 && y >= 80) add(SectorDownOf(SectorRightOf(id)), x - 80, y - 80);
  }
  // The vehicle conditions: condition 100 - v holds while riding v.
  ConditionTableT& c = f.ConditionTable;
  for (int k = 1; k <= 4; ++k) {
    c.ConditionKind(100 - k) = CondVehicle;
    f.ConditionText[static_cast<size_t>(100 - k)] = "000" + std::to_string(k);
  }
  // The boarding events on every copy of this map.
  EventTableT& t = f.EventTable;
  // For v = 3 these are boarding event 103, rider event 123 and script 910; every copy shares the
  // same ids.
  const int16_t board = Wrap16(100 + v);
  const int16_t rider = Wrap16(120 + v);
  const int16_t command = Wrap16(900 + 5 * (v - 1));
  // Only copies whose map is this one get their events placed here.
  for (int copy = 0; copy < kParkedCopies; ++copy) {
    if (parked(i, copy, 0) != id) continue;
    const int cx = parked(i, copy, 1);
    const int cy = parked(i, copy, 2);
    SetCell(g, cx, cy, 0, board);
    t.EventTrigger(board) = TriggerExamine;
    t.EventCondition(board) = 0;
    t.EventScript(board) = command;
    SetCell(g, cx, cy, 1, rider);
    t.EventSprite(rider) = LookInvisible;
    t.EventCondition(rider) = Wrap16(100 - v);
    // The rider event sits invisible on layer 1 and is gated by condition 100 - v; the ship's is
    // examined, the others' stepped on.
    t.EventTrigger(rider) = v == 1 ? TriggerExamine : TriggerStep;
    switch (v) {
      case 1: t.EventSprite(board) = 56; break;
      case 3:
        t.EventSprite(board) = 1046;
        t.EventTrigger(board) = 2;
        t.EventPassage(board) = 3;
        break;
      case 4:
        t.EventSprite(board) = 1054;
        t.EventTrigger(board) = 3;
        t.EventPassage(board) = 3;
        break;
      default: break;
    }
    g.events.ScriptTable.ScriptCode(command) = OpBoardVehicle;
    // Vehicles other than 1, 3 and 4 get an empty script text.
    g.events.ScriptText[static_cast<size_t>(command)] = v == 1 ? "001" : v == 3 ? "003" : v == 4 ? "004" : "";
  }
}

void ToggleVehicle(Game& g) {
  auto& vars = g.GameVars;
  PlayState& p = g.play;
  FieldState& f = g.field;
  const int world = WorldOf(p.CurrentMapId);
  switch (vars[Vehicle]) {
    case 1: {
      // Lands on the tile ahead; the camera eases after the party.
      int dx = 0, dy = 0, code = 0;
      // Facings come in pairs: 1-2 down, 3-4 left, 5-6 right, 7-8 up; any other facing returns
      // with nothing changed.
      switch (f.WalkerTable.Facing(0)) {
        case 1:
        case 2:
          dy = 1;
          code = MoveDown;
          break;
        case 3:
        case 4:
          dx = -1;
          code = MoveLeft;
          break;
        case 5:
        case 6:
          dx = 1;
          code = MoveRight;
          break;
        case 7:
        case 8:
          dy = -1;
          code = MoveUp;
          break;
        default: return;
      }
      // Vehicle is 0 during the test so the tile ahead is judged on foot; with vehicle 1,
      // IsBlocked would apply the sea-chip rule. A blocked tile restores vehicle 1.
      vars[Vehicle] = 0;
      if (IsBlocked(g, p.MapX + dx, p.MapY + dy, code) == 1) {
        vars[Vehicle] = 1;
        return;
      }
      // Walker 0 is not moved, so ParkVehicle below parks the ship on the tile the party just
      // left.
      p.MapX = Wrap16(p.MapX + dx);
      p.MapY = Wrap16(p.MapY + dy);
      if (dx != 0) {
        // Moving right (dx 1) sets PanX 16, PanLeftX -16 and PanStepX -2.
        vars[PanX] = 16 * dx;
        vars[PanLeftX] = -16 * dx;
        vars[PanStepX] = -2 * dx;
      } else {
        vars[PanY] = 16 * dy;
        vars[PanLeftY] = -16 * dy;
        vars[PanStepY] = -2 * dy;
      }
      if (world == 0) g.frame.MusicRequest = 18;
      vars[Vehicle] = 0;
      ParkVehicle(g, 1);
      return;
    }
    case 3:
      // The canoe is left on the party's own tile, tested on foot with move code 0.
      vars[Vehicle] = 0;
      if (IsBlocked(g, p.MapX, p.MapY, MoveTestTile) == 1) {
        vars[Vehicle] = 3;
        return;
      }
      if (world == 0) g.frame.MusicRequest = 18;
      if (world == 1) g.frame.MusicRequest = 188;
      ParkVehicle(g, 3);
      return;
    case 4: {
      if (vars[HopCounter] != 0) {
        vars[HopCounter] = -vars[HopCounter];  // a high airship starts descending
        return;
      }
      const int chip = f.MapTiles.Get(p.MapX, p.MapY);
      const int16_t attr = f.ChipAttr.Get(chip);
      vars[Vehicle] = 0;
      // Landing needs a tile with no event, a chip off the no-landing list, a draw attribute other
      // than 2001 and 2100, and a tile open on foot for move code 0.
      const bool blocked = IsBlocked(g, p.MapX, p.MapY, MoveTestTile) == 1;
      const bool refused =
          HasEventAt(g, p.MapX, p.MapY) == 1 || NoLandingChip(chip) || attr == 2001 || attr == 2100 || blocked;
      if (refused) {
        vars[Vehicle] = 4;
        vars[HopCounter] = 1;  // climbs again; the field frame brings it up
        return;
      }
      if (world == 0) g.frame.MusicRequest = 18;
      // Map 1001's music replaces the world-0 choice.
      if (p.CurrentMapId == 1001) g.frame.MusicRequest = 31;
      ParkVehicle(g, 4);
      return;
    }
    default: return;
  }
}

}  // namespace qrzt
