/*
 * Enters a map. LoadMap records the map being left, applies the pending warp, saves the encounter
 * counters and erases the per-map tables and walker slots 1 and up. It then takes the tiles from
 * the dungeon generator, from a sector of the world tile map or from the map file. After that it
 * expands chip set 5's marker chips, builds the test map, runs the area script and spawns walkers
 * from the event grid, and last sets the event at (0, 0), the world return point, the leader's
 * tile and the music. LoadMapChipset swaps the chip set picture and attribute data without
 * touching ChipsetId.
 */
#include "field/map_load.h"

#include <algorithm>
#include <array>
#include <string>

#include "field/conditions.h"
#include "field/dungeon.h"
#include "field/map_files.h"
#include "field/walkers.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "scripts/area_scripts.h"

namespace qrzt {

namespace {

// Inclusive at both ends: InRange(100, 100, 150) is true.
bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The seven per-map tables, erased in this order before the area script.
void EraseMapTables(Game& g) {
  EventsState& e = g.events;
  FieldState& f = g.field;
  e.ShopTable.Fill(0);
  e.ScriptFaults.clear();
  for (auto& text : f.ConditionText) text.clear();
  e.ScriptTable.Fill(0);
  for (auto& text : e.ScriptText) text.clear();
  f.ConditionTable.Fill(0);
  f.EventTable.Fill(0);
  // The grid is zeroed on every layer, and cells holding 0 count as empty: SpawnWalkers and the
  // sprite drawing loop take only event ids from 1 up.
  f.EventGrid.Fill(0);
}

// The sector of a world-map id, cut out of the world tile map.
void CutWorldSector(Game& g, int16_t id) {
  FieldState& f = g.field;
  // Ids 101..175 form worlds of 25 sectors, a 5 x 5 grid of 100 x 100 tiles each. For id 132, id -
  // 101 = 31 gives world 1, sector 6, column 1, row 1, so world tiles x 100..199, y 100..199 of
  // world layer 1 are copied.
  const int w = IDiv(id - 101, 25);
  const int k = Mod(id - 101, 25);
  const int c = Mod(k, 5);
  const int r = IDiv(k, 5);
  if (id < 101 || id > 175) ReportDamagedMap("map " + std::to_string(id) + " is no sector of the world map");
  for (int x = 0; x < kMapSide; ++x) {
    for (int y = 0; y < kMapSide; ++y) {
      f.MapTiles(x, y) = g.world.WorldTileMap.Get(100 * c + x, 100 * r + y, w);
    }
  }
  // A sector always fills the whole 100 x 100 array, so the size is set to its maximum.
  f.ChipsetId = 13;
  f.MapLastX = kMapSide - 1;
  f.MapLastY = kMapSide - 1;
}

// The marker chips of chip set 5 become their tiles and objects. A marker
// whose tiles or objects would lie below the 100 x 100 array is reported and
// those parts are left out.
void ExpandMarkerChips(Game& g) {
  FieldState& f = g.field;
  // Rows are visited from the bottom up, so where a marker's tiles reach onto a marker below, the
  // upper marker's chips are the ones left. The chips written (258, 438, 440) are no markers, so
  // nothing is expanded twice.
  for (int y = f.MapLastY; y >= 0; --y) {
    for (int x = f.MapLastX; x >= 0; --x) {
      const int16_t marker = f.MapTiles(x, y);
      bool cut = false;
      // Offsets are never negative, so only the bottom of the array can be overrun; rows past
      // MapLastY but inside the array are still written.
      const auto tile = [&](int dy, int16_t chip) {
        if (y + dy < kMapSide) {
          f.MapTiles(x, y + dy) = chip;
        } else {
          cut = true;
        }
      };
      const auto event = [&](int dy, int16_t e) {
        if (y + dy < kMapSide) {
          f.EventGrid(x, y + dy, 0) = e;
        } else {
          cut = true;
        }
      };
      // E.g. marker 420 at (3, 10) leaves chip 258 at (3, 10) and 438 at (3, 11); marker 469 there
      // also puts event 494 at (3, 11) and 498 at (3, 12) on layer 0.
      switch (marker) {
        case 420:
          tile(1, 438);
          tile(0, 258);
          break;
        case 422:
          tile(1, 440);
          tile(0, 258);
          break;
        case 450:
          tile(0, 438);
          tile(1, 438);
          tile(2, 438);
          break;
        case 452:
          tile(0, 440);
          tile(1, 440);
          tile(2, 440);
          break;
        case 468:
          tile(0, 258);
          event(2, 499);
          break;
        case 469:
          tile(0, 258);
          event(2, 498);
          event(1, 494);
          break;
        case 470:
          tile(0, 258);
          event(2, 497);
          break;
        case 471:
          tile(0, 258);
          event(2, 496);
          event(1, 494);
          break;
        case 472:
          tile(0, 258);
          event(2, 495);
          event(1, 494);
          break;
        default: break;
      }
      if (cut) {
        ReportDamagedMap("map " + std::to_string(g.play.CurrentMapId) + ": the marker chip " +
                         std::to_string(marker) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") reaches below the map; that part is left out");
      }
    }
  }
  // The six marker events share one setup: sprite 1073 for 494 down to 1068 for 499, each run by
  // examining.
  for (int e = 494; e <= 499; ++e) {
    f.EventTable.EventSprite(e) = static_cast<int16_t>(1073 - (e - 494));
    f.EventTable.EventTrigger(e) = TriggerExamine;
  }
}

// The world music when the party comes onto the world map.
void ChooseWorldMusic(Game& g) {
  // World index as in CutWorldSector. Only worlds 0 and 1 choose music; other worlds, and world 1
  // after the later theme while on vehicle 3, keep the current request.
  const int16_t id = g.play.CurrentMapId;
  const int world = IDiv(id - 101, 25);
  const int32_t vehicle = g.GameVars[Vehicle];
  int16_t& music = g.frame.MusicRequest;
  if (world == 0) {
    music = vehicle == 1 ? 68 : vehicle == 4 ? 64 : 18;
  } else if (world == 1) {
    if (g.EventFlags[flags::kLaterWorldTheme] != 1) {
      music = 188;
    } else if (vehicle != 3) {
      music = 54;
    }
  }
}

// Map 1001's edge chips move three sheet columns to the right.
void AdjustMap1001Edges(Game& g) {
  auto& tiles = g.field.MapTiles;
  const auto adjust = [&tiles](int x0, int x1, int y0, int y1) {
    for (int x = x0; x <= x1; ++x) {
      for (int y = y0; y <= y1; ++y) {
        const int16_t c = tiles(x, y);
        // Only chips in columns 0..2 of sheet rows 0..6 move: chip 62 (row 2, column 2) becomes
        // 65, chip 63 stays. A moved chip lands in column 3..5, so corners covered by two bands
        // shift once.
        if (IDiv(c, 30) <= 6 && Mod(c, 30) < 3) tiles(x, y) = Wrap16(c + 3);
      }
    }
  };
  adjust(0, 99, 0, 6);    // top
  adjust(90, 99, 0, 99);  // right
  adjust(0, 99, 85, 99);  // bottom
  adjust(0, 10, 0, 99);   // left
  g.frame.MusicRequest = g.GameVars[Vehicle] == 4 ? 8 : 31;
}

}  // namespace

void SpawnWalkers(Game& g) {
  FieldState& f = g.field;
  EventTableT& t = f.EventTable;
  WalkerTableT& w = f.WalkerTable;
  // The scan stays inside the 100 x 100 array even if the size read is larger.
  const int last_x = std::min<int>(f.MapLastX, kMapSide - 1);
  const int last_y = std::min<int>(f.MapLastY, kMapSide - 1);
  for (int x = 0; x <= last_x; ++x) {
    for (int y = 0; y <= last_y; ++y) {
      // Layers are tried from the top; the first qualifying event makes the walker and ends the
      // tile, so a tile yields one walker at most.
      for (int layer = kEventLayers - 1; layer >= 0; --layer) {
        const int16_t e = f.EventGrid(x, y, layer);
        if (e <= 0 || e >= kEventCount) continue;
        const int16_t trigger = t.EventTrigger(e);
        if (trigger <= 1000 || trigger >= 10000) continue;
        if (TestEventCondition(g, t.EventCondition(e)) != 0) continue;
        // Trigger 1207 gives slot 7, move type IDiv(207, 100) = 2 and a random wander timer from 3
        // up. Trigger 1257 also gives slot 7, but since 1257 mod 100 = 57 is not 7, its wander
        // timer is 0. When two events name one slot, the one scanned last (higher x, then higher
        // y) stays.
        const int s = Mod(trigger, 50);
        // Slot 0, which holds the leader's tile, is refused like slots past the table, and a
        // refused event ends its tile's layer search.
        if (s < 1 || s >= kWalkerSlots) {
          ReportDamagedMap("map " + std::to_string(g.play.CurrentMapId) + ": the walker event " +
                           std::to_string(e) + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                           ") names walker slot " + std::to_string(s) + "; it is left out");
          break;
        }
        w.Sprite(s) = t.EventSprite(s);
        w.Facing(s) = static_cast<int16_t>(2 * RandomBelow(g.rnd, 4) + 1);
        w.X(s) = static_cast<int16_t>(x);
        w.Y(s) = static_cast<int16_t>(y);
        w.WanderTimer(s) = static_cast<int16_t>(RandomBelow(g.rnd, 5) + 3);
        if (Mod(trigger, 100) != s) w.WanderTimer(s) = 0;
        w.MoveType(s) = static_cast<int16_t>(IDiv(trigger - 1000, 100));
        w.Speed(s) = 2;
        if (t.EventFacing(e) > 0) w.Facing(s) = t.EventFacing(e);
        w.AltSprite(s) = t.EventAltSprite(e);
        w.TalkBob(s) = t.EventTalkBob(e);
        w.Speed(s) = Wrap16(t.EventSpeed(e) + 2);
        break;
      }
    }
  }
}

void LoadMap(Game& g, int16_t map_id) {
  FieldState& f = g.field;
  PlayState& p = g.play;
  WorldState& world = g.world;
  auto& vars = g.GameVars;

  // Recorded before CurrentMapId changes, so the world-return and music checks below compare old
  // and new ids.
  f.PreviousMapId = p.CurrentMapId;
  p.CurrentMapId = map_id;
  // A pending warp to a world-0 sector is moved 25 on to the matching world-1 sector once
  // kSecondWorld is 1: 110 becomes 135.
  if (InRange(vars[WarpMap], 101, 125) && g.EventFlags[flags::kSecondWorld] == 1) vars[WarpMap] += 25;
  // Only the first load uses map_id and the current position; every later call takes the map, tile
  // and leader facing from the warp variables.
  if (f.MapLoaded == 1) {
    p.CurrentMapId = Wrap16(vars[WarpMap]);
    p.MapX = Wrap16(vars[WarpX]);
    p.MapY = Wrap16(vars[WarpY]);
    f.WalkerTable.Facing(0) = Wrap16(vars[WarpFacing]);
  } else {
    f.MapLoaded = 1;
  }
  const int16_t id = p.CurrentMapId;
  world.SavedEncounterSteps = world.EncounterSteps;
  world.SavedEncounterThreshold = world.EncounterThreshold;

  EraseMapTables(g);
  // Slot 0 keeps its tile, so the world return point below can still read the position on the map
  // left.
  for (int slot = 1; slot < kWalkerSlots; ++slot) {
    for (int col = 0; col <= 10; ++col) f.WalkerTable(slot, col) = 0;
  }
  // A sector entered from the world map keeps the local encounter rows and takes its tiles from
  // the world tile map.
  const bool from_world = vars[SectorFromWorld] == 1;
  if (!from_world) {
    for (int row = 0; row <= 49; ++row) {
      f.LocalEncounterTable(row, 0) = 0;
      f.LocalEncounterTable(row, 1) = 0;
    }
  }

  // Dungeon ids 400..499 are generated even when the world-sector flag is set.
  if (InRange(id, 400, 499)) {
    GenerateDungeon(g);
  } else if (from_world) {
    CutWorldSector(g, id);
  } else {
    LoadMapFile(g, id);
  }
  if (f.ChipsetId == 5) ExpandMarkerChips(g);
  BuildTestMap(g, id);
  RunAreaScript(g, id);
  // Walkers come after the area script and marker expansion, from the grid and table as those
  // leave them; world sectors spawn none.
  if (!from_world) SpawnWalkers(g);

  f.EventGrid(0, 0, 0) = 499;
  f.EventTable.EventSprite(499) = LookInvisible;
  // Set after SpawnWalkers, so its values for walker 1 are not replaced.
  if (id == 1) {
    SetWalkerRoute(g, 1, 2);
    f.WalkerRouteState[1] = 6;
    f.WalkerTable.Speed(1) = 4;
    f.WalkerTable.WanderTimer(1) = 2;
  }
  // Only stepping from a world map (100..150) onto another kind of map stores the return point;
  // walker 0 still holds the old tile here because it is moved only below.
  if (InRange(f.PreviousMapId, 100, 150) && !InRange(id, 100, 150)) {
    world.WorldReturnMap = f.PreviousMapId;
    world.WorldReturnX = f.WalkerTable.X(0);
    world.WorldReturnY = f.WalkerTable.Y(0);
  }
  f.WalkerTable.X(0) = p.MapX;
  f.WalkerTable.Y(0) = p.MapY;
  vars[SectorFromWorld] = 0;
  // Music changes on coming onto the world map from elsewhere, not between sectors.
  if (InRange(id, 100, 150) && !InRange(f.PreviousMapId, 100, 150)) ChooseWorldMusic(g);
  if (InRange(id, 101, 150)) world.EncounterRange = {15, 40};
  if (id == 1001) AdjustMap1001Edges(g);
}

void LoadMapChipset(Game& g, int16_t chipset) {
  DisplayState& d = g.display;
  // The old sheet is released before its handle is replaced.
  ReleaseSurface(d.ChipsetSheet);
  d.ChipsetSheet = LoadPictureSurface(g, ChipsetPictureName(chipset));
  LoadChipAttributeFile(g, chipset);
}

}  // namespace qrzt
