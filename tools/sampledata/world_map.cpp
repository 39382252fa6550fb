// mapdata\QRZTmap.dat: three placeholder worlds with continents, shallows,
// forests, deserts, hills and mountains, and encounter zones by region.
//
// Each world is a torus of 400 x 400 distinct tiles. The file cuts it into
// 5 x 5 sectors of 100 x 100 tiles that overlap their neighbours by 20 (the
// field leaves a sector 10 tiles before its edge and enters the next 10
// tiles inside): tile x of sector column c shows distinct column
// (80 c + x - 10) mod 400, likewise for rows.
#include "frame/world_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/field_state.h"
#include "frame/game.h"
#include "platform/files.h"
#include "sampledata.h"
#include "scripts/map_survey.h"

namespace sampledata {

namespace {

constexpr int kSpan = 400;  // distinct tiles per world side
constexpr int kCell = 25;   // noise lattice spacing (16 cells round the torus)
constexpr int kCells = kSpan / kCell;

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double Unit(uint32_t h) { return static_cast<double>(h & 0xFFFFFF) / 16777216.0; }

// Smooth value noise in [0, 1) that wraps round the torus.
double Noise(int u, int v, uint32_t seed) {
  const int cx = u / kCell, cy = v / kCell;
  const double fx = (u % kCell) / static_cast<double>(kCell), fy = (v % kCell) / static_cast<double>(kCell);
  const auto at = [&](int x, int y) {
    return Unit(Hash(static_cast<uint32_t>(x % kCells), static_cast<uint32_t>(y % kCells), seed));
  };
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * sx;
  const double bottom = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * sx;
  return top + (bottom - top) * sy;
}

struct Continent {
  double x, y, rx, ry;
};

// Distance along the torus.
double Wrapped(double d) {
  d = std::fabs(d);
  return d > kSpan / 2.0 ? kSpan - d : d;
}

int16_t Zone(int world, int u, int v, int16_t chip) {
  if (chip == WorldChip::Sea) return 0;
  const int region = u / 80 + 5 * (v / 80);
  switch (world) {
    case 0: return static_cast<int16_t>(1 + (region * 3) % 8);  // zones 1..8
    case 1: return static_cast<int16_t>(10 + region % 12);      // zones 10..21
    default: return static_cast<int16_t>(1 + region % 8);
  }
}

// Grass over the rectangle (x0, y0)..(x1, y1) of the first world's sector
// in column c and row r, so that the story's road can be walked: sector
// tile (x, y) is distinct tile (80 c - 10 + x, 80 r - 10 + y).
void CarveGrass(std::vector<int16_t>& chips, int c, int r, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int u = 80 * c - 10 + x, v = 80 * r - 10 + y;
      chips[static_cast<size_t>(u) + static_cast<size_t>(kSpan) * v] = WorldChip::Grass;
    }
  }
}

// The first chapter's road. In sector 112 (column 1, row 2): from the
// starting cave's exit to the home town's entrance, and before the port
// town's entrance. In sector 113 (column 2, row 2): up to the castle town's
// entrance, which the mountains close in. In sector 108 (column 2, row 1):
// round the ancient tower's entrance (10, 79) and the tile below it, where
// the party leaves the tower.
void CarveFirstChapterRoad(std::vector<int16_t>& chips) {
  CarveGrass(chips, 1, 2, 17, 62, 34, 67);
  CarveGrass(chips, 1, 2, 64, 35, 69, 40);
  CarveGrass(chips, 2, 2, 72, 59, 75, 71);
  CarveGrass(chips, 2, 1, 8, 78, 12, 82);
}

// The second chapter's road: in sector 114 (column 3, row 2), below the
// builder's workshop, the cells where she parks her new airship (39, 23),
// or (38, 23) when the riding bird stands on (39, 23), so that the party
// walks onto it from the workshop's shore.
void CarveSecondChapterRoad(std::vector<int16_t>& chips) { CarveGrass(chips, 3, 2, 38, 23, 39, 23); }

// The fourth chapter's landing in sector 123 (column 2, row 4): the tile the
// crystal room's scene puts the party on, (40, 24), and the airship's beside
// it lie in the mountains round the risen object's square; plain from them
// to the square's edge at x 45, so that the airship flies out from there.
void CarveTheLanding(std::vector<int16_t>& chips) { CarveGrass(chips, 2, 4, 38, 23, 44, 25); }

// A road of grass on the second world from distinct tile (u0, v0) to
// (u1, v1): along row v0 to column u1, then along column u1 to row v1. Its
// tiles are of zone 1, whose foes the road's party, in the gear a new game
// gives, beats on the way without a rest.
void CarveWay(std::vector<int16_t>& chips, std::vector<int16_t>& zones, int u0, int v0, int u1, int v1) {
  const auto carve = [&](int u, int v) {
    const size_t i = static_cast<size_t>((u + kSpan) % kSpan) + static_cast<size_t>(kSpan) * ((v + kSpan) % kSpan);
    chips[i] = WorldChip::Grass;
    zones[i] = 1;
  };
  for (int u = std::min(u0, u1); u <= std::max(u0, u1); ++u) carve(u, v0);
  for (int v = std::min(v0, v1); v <= std::max(v0, v1); ++v) carve(u1, v);
}

// The fifth chapter's walks on the second world, before the party has an
// airship (sector tile (x, y) of column c and row r is distinct tile
// (80 c - 10 + x, 80 r - 10 + y)): from the friends' house in sector 148 to
// the witch's cave in sector 147; on the old continent from below the
// mansion's cellar in sector 137 to the forest's entrance in sector 138, from
// the forest's edge to the castle town in sector 137, and from the castle
// town to the coast town in sector 134 (up past the looping temple's
// entrances in sector 139, between them, and in beside the town's
// entrance).
void CarveFifthChapterRoad(std::vector<int16_t>& chips, std::vector<int16_t>& zones) {
  CarveWay(chips, zones, 188, 383, 141, 359);
  CarveWay(chips, zones, 136, 209, 179, 228);
  CarveWay(chips, zones, 178, 228, 157, 222);
  CarveWay(chips, zones, 157, 223, 265, 138);
  // Round the walls of the cave in sector 137 from its east mouth back to
  // its west one, where the airship waits.
  CarveWay(chips, zones, 156, 221, 142, 218);
}

// The map the first warp of the chain of commands from i leads to; 0 if
// the chain holds none.
int32_t WarpTarget(const qrzt::Game& g, int32_t i) {
  std::set<int32_t> seen;
  for (; i >= 0 && i < qrzt::kScriptCount && seen.insert(i).second; i = g.events.ScriptTable.ScriptNext(i)) {
    if (g.events.ScriptTable.ScriptCode(i) == qrzt::OpWarp)
      return qrzt::ArgField(g.events.ScriptText[static_cast<size_t>(i)], 1, 4);
    if (g.events.ScriptTable.ScriptNext(i) == 0) break;
  }
  return 0;
}

constexpr int32_t kCanal = 573;  // its mouths are sailed into aboard the ship

// The distinct tiles of each world that the sector scripts make entrances,
// stepped on or examined, under every flag set of the map survey; the
// canal's mouths, which stay water, left out.
std::array<std::set<std::pair<int, int>>, 2> EntranceTiles() {
  std::array<std::set<std::pair<int, int>>, 2> tiles;
  auto game = std::make_unique<qrzt::Game>();
  qrzt::Game& g = *game;
  for (const qrzt::SurveyState& flags : qrzt::SurveyFlagSets()) {
    for (int16_t id = 101; id <= 150; ++id) {
      qrzt::EnterScriptedTables(g, id, flags);
      const int k = (id - 101) % 25;
      const qrzt::EventTableT& events = g.field.EventTable;
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          for (int layer = 0; layer < qrzt::kEventLayers; ++layer) {
            const int16_t e = g.field.EventGrid(x, y, layer);
            if (e <= 0 || e >= qrzt::kEventCount) continue;
            const int32_t to = WarpTarget(g, events.EventScript(e));
            if (to == 0 || to == kCanal) continue;
            const int trigger = events.EventTrigger(e);
            if (trigger != qrzt::TriggerStep && trigger != 3 && trigger != qrzt::TriggerExamine) continue;
            tiles[static_cast<size_t>((id - 101) / 25)].insert(
                {(80 * (k % 5) + x - 10 + kSpan) % kSpan, (80 * (k / 5) + y - 10 + kSpan) % kSpan});
          }
        }
      }
    }
  }
  return tiles;
}

int16_t& ChipAt(std::vector<int16_t>& chips, int u, int v) {
  return chips[static_cast<size_t>((u + kSpan) % kSpan) + static_cast<size_t>(kSpan) * ((v + kSpan) % kSpan)];
}

// Plain round every entrance, so that it is walked onto from land, or from
// the shore of an island the ship or the airship reaches; and out of a
// mountain range, a pass of plain the shortest way to its edge.
void OpenEntrances(std::vector<int16_t>& chips, const std::set<std::pair<int, int>>& tiles) {
  static constexpr int kWays[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
  for (const auto& [u, v] : tiles) {
    int best = -1, length = kSpan;
    for (int d = 0; d < 4; ++d) {
      int n = 2;
      while (n < 40 && ChipAt(chips, u + n * kWays[d][0], v + n * kWays[d][1]) == WorldChip::Mountain) ++n;
      if (n < length) {
        best = d;
        length = n;
      }
    }
    for (int n = 2; n < length; ++n)
      ChipAt(chips, u + n * kWays[best][0], v + n * kWays[best][1]) = WorldChip::Grass;
    for (int dv = -1; dv <= 1; ++dv) {
      for (int du = -1; du <= 1; ++du) ChipAt(chips, u + du, v + dv) = WorldChip::Grass;
    }
  }
}

// The square of sector 123 (column 2, row 4) that its script clears to
// water round the object risen from the sea, (45, 21) to (59, 37): a channel
// of sea from its edge the shortest way out to the open sea, which the ship
// sails in by.
void ChannelToTheRisenObject(std::vector<int16_t>& chips) {
  static constexpr int kWays[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
  const int u = 80 * 2 - 10 + 52, v = 80 * 4 - 10 + 29;  // the middle of the square
  int best = 0, length = kSpan;
  for (int d = 0; d < 4; ++d) {
    int n = 9;
    while (n < 120 && ChipAt(chips, u + n * kWays[d][0], v + n * kWays[d][1]) != WorldChip::Sea) ++n;
    if (n < length) {
      best = d;
      length = n;
    }
  }
  for (int n = 7; n < length; ++n) ChipAt(chips, u + n * kWays[best][0], v + n * kWays[best][1]) = WorldChip::Sea;
}

}  // namespace

void FillSampleWorldMaps(qrzt::WorldState& world) {
  const std::array<std::set<std::pair<int, int>>, 2> entrances = EntranceTiles();
  std::vector<int16_t> chips(static_cast<size_t>(kSpan) * kSpan);
  std::vector<int16_t> zones(chips.size());
  for (int w = 0; w < qrzt::WorldMap::Worlds; ++w) {
    const uint32_t seed = 1000u + static_cast<uint32_t>(w) * 77u;
    std::array<Continent, 7> continents{};
    for (size_t k = 0; k < continents.size(); ++k) {
      const auto r = [&](uint32_t n) { return Unit(Hash(seed, static_cast<uint32_t>(k), n)); };
      continents[k] = {r(1) * kSpan, r(2) * kSpan, 45 + r(3) * 45, 40 + r(4) * 40};
    }
    for (int v = 0; v < kSpan; ++v) {
      for (int u = 0; u < kSpan; ++u) {
        double h = -1.0;
        for (const Continent& c : continents) {
          const double dx = Wrapped(u - c.x) / c.rx, dy = Wrapped(v - c.y) / c.ry;
          h = std::max(h, 1.0 - (dx * dx + dy * dy));
        }
        h += 0.6 * (Noise(u, v, seed + 1) - 0.5);
        const double moisture = Noise(u, v, seed + 2);
        int16_t chip;
        if (h < -0.2) {
          chip = WorldChip::Sea;
        } else if (h < 0.0) {
          chip = WorldChip::Shallows;
        } else if (h > 0.9) {
          chip = WorldChip::Mountain;
        } else if (h > 0.78) {
          chip = WorldChip::Hills;
        } else if (moisture > 0.62) {
          chip = WorldChip::Forest;
        } else if (moisture < 0.3) {
          chip = WorldChip::Desert;
        } else {
          chip = WorldChip::Grass;
        }
        const size_t i = static_cast<size_t>(u) + static_cast<size_t>(kSpan) * v;
        chips[i] = chip;
        zones[i] = Zone(w, u, v, chip);
      }
    }
    if (w == 0) CarveFirstChapterRoad(chips);
    if (w == 0) CarveSecondChapterRoad(chips);
    if (w == 0) CarveTheLanding(chips);
    if (w == 1) CarveFifthChapterRoad(chips, zones);
    if (w < 2) OpenEntrances(chips, entrances[static_cast<size_t>(w)]);
    if (w == 0) ChannelToTheRisenObject(chips);
    for (int y = 0; y < qrzt::WorldMap::Height; ++y) {
      const int v = (80 * (y / 100) + y % 100 - 10 + kSpan) % kSpan;
      for (int x = 0; x < qrzt::WorldMap::Width; ++x) {
        const int u = (80 * (x / 100) + x % 100 - 10 + kSpan) % kSpan;
        const size_t i = static_cast<size_t>(u) + static_cast<size_t>(kSpan) * v;
        world.WorldTileMap(x, y, w) = chips[i];
        world.WorldZoneMap(x, y, w) = zones[i];
      }
    }
  }
}

void WriteWorldMaps(const fs::path& out) {
  const auto world = std::make_unique<qrzt::WorldState>();
  FillSampleWorldMaps(*world);
  fs::create_directories(out / "mapdata");
  platform::WriteFileAtomic(out / "mapdata" / "QRZTmap.dat", qrzt::WorldMapImage(*world));
}

}  // namespace sampledata
