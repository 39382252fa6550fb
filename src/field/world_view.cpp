/*
 * Shows the world overview in three game modes that WorldViewFrame picks each frame. The start
 * mode saves the field's chip set in ReturnChipset, loads chip set 13's attributes and switches to
 * the draw mode. The draw mode paints the whole world into the back buffer once and then switches
 * to the view mode. The view mode redraws the place, vehicle and party markers over that picture
 * every frame, until X or Z reloads the saved chip set and goes back to the field.
 */
#include "field/world_view.h"

#include "field/map_load.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "platform/surface.h"
#include "ui/keys.h"

namespace qrzt {

namespace {

constexpr int16_t kWorldChipset = 13;
// Place rows run from 1 to 199 and row 0 is never drawn.
constexpr int kPlaces = 200;
constexpr int16_t kFirstSecondWorldSector = 125;

// Index 0 or 1 picks the WorldTileMap layer and the sectors 1..25 or 26..50.
int WorldIndex(const Game& g) { return g.EventFlags[flags::kSecondWorld] == 1 ? 1 : 0; }

// A filled box in one colour, fore and fill colour set together.
void Box(Game& g, int x1, int y1, int x2, int y2, platform::RgbColor color) {
  // Only fill_style is put back afterwards; fore_color and fill_color keep the box's colour.
  platform::Surface& s = *g.display.BackBuffer;
  const int16_t style = s.fill_style;
  s.fore_color = color;
  s.fill_color = color;
  s.fill_style = platform::FillSolid;
  platform::DrawBox(s, x1, y1, x2, y2);
  s.fill_style = style;
}

// Sector position 1..25 of a world-map id.
int32_t SectorPosition(int32_t map) { return Mod(map - 1, 25) + 1; }

void StartFrame(Game& g) {
  DisplayState& d = g.display;
  g.frame.GameMode = ModeWorldViewDraw;
  // Saved before chip set 13 replaces the field's, because ViewFrame reloads it from here.
  g.GameVars[ReturnChipset] = g.field.ChipsetId;
  LoadMapChipset(g, kWorldChipset);
  ClearSurface(d.BackBuffer, d.ClearColor);
  platform::DrawText(*d.BackBuffer, 30, 30, "ＮＯＷ　ＰＲＩＮＴＩＮＧ");
}

// The colour of a world tile by its chip's attribute; false keeps the last.
bool TileColor(int16_t attr, platform::RgbColor& color) {
  if (attr >= 0 && attr <= 999) {
    color = platform::Rgb(30, 170, 170);
  } else if (attr >= 1000 && attr <= 1999) {
    color = platform::Rgb(0, 0, 250);
  } else if (attr == 2000) {
    color = platform::Rgb(250, 150, 0);
  } else if (attr == 2001) {
    color = platform::Rgb(0, 100, 100);
  } else if (attr == 2100) {
    color = platform::Rgb(200, 200, 0);
  } else {
    return false;
  }
  return true;
}

void DrawWorldFrame(Game& g) {
  DisplayState& d = g.display;
  platform::Surface& s = *d.BackBuffer;
  ClearSurface(d.BackBuffer, d.ClearColor);
  const int w = WorldIndex(g);
  for (int sector = 25 * w + 1; sector <= 25 * w + 25; ++sector) {
    const int pos = Mod(sector - 1, 25);
    // Each sector is a 100-tile square of WorldTileMap, laid out 5 to a row, and only tiles 10..88
    // are sampled. Sector 7 is pos 6, so column 1 and row 1; its tile (10, 10) is read at (110,
    // 110) and drawn at (80, 52).
    const int column = Mod(pos, 5), row = IDiv(pos, 5);
    for (int x = 10; x <= 88; x += 2) {
      for (int y = 10; y <= 88; y += 2) {
        const int16_t chip = g.world.WorldTileMap.Get(x + 100 * column, y + 100 * row, w);
        // A chip outside the chip set has no attribute: the colour stays.
        if (g.field.ChipAttr.InBounds(chip)) {
          // The colour starts as the last one drawn, so a tile with an unlisted attribute repeats
          // its predecessor, even across a sector boundary.
          platform::RgbColor color = s.fore_color;
          if (TileColor(g.field.ChipAttr[static_cast<size_t>(chip)], color)) s.fore_color = color;
        }
        const OverviewPoint p = WorldOverviewPoint(pos + 1, x, y);
        platform::DrawLine(s, p.x, p.y, p.x, p.y + 1);
      }
    }
  }
  // Drawing happens once, because the mode moves on at this point.
  g.frame.GameMode = ModeWorldView;
}

void ViewFrame(Game& g) {
  WorldOverviewScreen(g);
  if (AnyPressed(g, {'X', 'Z'})) {
    g.frame.GameMode = ModeField;
    LoadMapChipset(g, static_cast<int16_t>(g.GameVars[ReturnChipset]));
  }
}

}  // namespace

OverviewPoint WorldOverviewPoint(int32_t s, int32_t x, int32_t y) {
  // Sector position 1 with tile (88, 88) gives (79, 51), the last pixel of its 40 x 40 cell.
  return {40 + 40 * Mod(s - 1, 5) + IDiv(x - 10, 2), 12 + 40 * IDiv(s - 1, 5) + IDiv(y - 10, 2)};
}

void WorldViewFrame(Game& g) {
  switch (g.frame.GameMode) {
    case ModeWorldViewStart: StartFrame(g); break;
    case ModeWorldViewDraw: DrawWorldFrame(g); break;
    case ModeWorldView: ViewFrame(g); break;
    default: break;
  }
}

void WorldOverviewScreen(Game& g) {
  const PlaceData& places = g.db.PlaceTable;
  const bool second_world = g.EventFlags[flags::kSecondWorld] == 1;
  for (int i = 1; i < kPlaces; ++i) {
    const int16_t sector = places.Sector(i);
    if (sector == 0) continue;
    const int16_t hide = places.HideFlag(i);
    if (hide > 0 && hide < static_cast<int16_t>(g.EventFlags.size()) &&
        g.EventFlags[static_cast<size_t>(hide)] == 1)
      continue;
    // Sectors from 125 on are hidden until the second-world flag is set.
    if (sector >= kFirstSecondWorldSector && !second_world) continue;
    const int16_t status = g.play.PlaceStatus[static_cast<size_t>(i)];
    // A negative status draws no marker.
    if (status == 0 || status == 1) {
      DrawSmallPlaceMarker(g, sector, places.X(i), places.Y(i));
    } else if (status >= 2) {
      DrawLargePlaceMarker(g, sector, places.X(i), places.Y(i));
    }
  }

  const int cycle = g.frame.FrameCycle;
  // The vehicle colours switch between half and full brightness every 2 frames, and the party's
  // every frame.
  const int full = Mod(IDiv(cycle, 2), 2) == 0 ? 125 : 250;
  struct Marker {
    int vehicle;
    platform::RgbColor color;
  };
  const Marker vehicles[] = {
      {1, platform::Rgb(full, 0, full)}, {3, platform::Rgb(full, full, 0)}, {4, platform::Rgb(full, 0, 0)}};
  for (const Marker& v : vehicles) {
    const int16_t map = g.field.ParkedVehicles(v.vehicle - 1, 0, 0);
    // Slot (v - 1, 0, 0) holds the map id, and (0, 1) and (0, 2) hold the tile; only world maps
    // 100..199 get a box.
    if (map < 100 || map > 199) continue;
    const OverviewPoint p = WorldOverviewPoint(SectorPosition(map), g.field.ParkedVehicles(v.vehicle - 1, 0, 1),
                                               g.field.ParkedVehicles(v.vehicle - 1, 0, 2));
    Box(g, p.x - 1, p.y - 1, p.x + 2, p.y + 2, v.color);
  }

  const int16_t map = g.play.CurrentMapId;
  // Off the world maps, the party is shown at its world return point.
  const bool on_world = map >= 100 && map <= 150;
  const OverviewPoint party = on_world ? WorldOverviewPoint(SectorPosition(map), g.play.MapX, g.play.MapY)
                                       : WorldOverviewPoint(SectorPosition(g.world.WorldReturnMap),
                                                            g.world.WorldReturnX, g.world.WorldReturnY);
  Box(g, party.x - 1, party.y - 1, party.x + 2, party.y + 2,
      Mod(cycle, 2) == 0 ? platform::Rgb(250, 0, 0) : platform::Rgb(125, 0, 0));
}

void DrawSmallPlaceMarker(Game& g, int16_t sector, int16_t x, int16_t y) {
  const int phase = Mod(IDiv(g.frame.FrameCycle, 4), 4);
  // The phases give 220, 150, 80, 150, each held 4 frames.
  const int v = phase == 0 ? 220 : phase == 2 ? 80 : 150;
  // Gives sector position 1..25; sector 125 gives 24 here, which is position 25.
  const int b = Mod(sector, 25) == 0 ? 24 : Mod(sector, 25) - 1;
  const OverviewPoint p = WorldOverviewPoint(b + 1, x, y);
  Box(g, p.x - 1, p.y - 1, p.x + 1, p.y + 1, platform::Rgb(v, v, v));
}

void DrawLargePlaceMarker(Game& g, int16_t sector, int16_t x, int16_t y) {
  const int v = Mod(IDiv(g.frame.FrameCycle, 4), 2) == 1 ? 220 : 40;
  const int b = Mod(sector, 25) == 0 ? 24 : Mod(sector, 25) - 1;
  const OverviewPoint p = WorldOverviewPoint(b + 1, x, y);
  Box(g, p.x - 1, p.y - 1, p.x + 2, p.y + 2, platform::Rgb(v, v, v));
}

}  // namespace qrzt
