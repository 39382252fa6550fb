// Every entrance the sector scripts place on the sample world map can be
// reached. Each world is one torus of 400 x 400 tiles cut into 25 sectors;
// each tile is judged on the sector that has it away from its overlapping
// edge, by the field's own passability test on the sector as the loader
// enters it, on foot, aboard the ship and in the airship.
//
// The first chapter's entrances (those leading into its maps, 500 to 601)
// are reached on foot from the starting cave's mouth, or aboard the ship
// the chapter gives at its departure from the airship's resting place,
// landing where the tile ahead may be walked on. The later entrances may
// also be reached by airship, which flies over everything but the
// mountains and lands on a tile that may be walked on with no event on it;
// in the second world it sets out from the sector of the home town. An
// entrance stepped on is reached on foot, or aboard the ship where it puts
// the party on water that only the ship enters (a canal); an entrance
// examined (the large objects), from a tile beside it, on foot or aboard
// the ship (an object risen from the sea).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/event_grid.h"
#include "field/map_files.h"
#include "field/map_load.h"
#include "field/passability.h"
#include "frame/game.h"
#include "support/paths.h"

namespace qrzt {
namespace {

constexpr int kSpan = 400;  // distinct tiles of a world's side
constexpr int kTiles = kSpan * kSpan;

enum Mode { Foot, Ship, Air, kModes };
constexpr int32_t kVehicleOf[kModes] = {0, 1, 4};

struct Move {
  int dx, dy, code;
};
constexpr Move kMoves[] = {{0, 1, MoveDown}, {-1, 0, MoveLeft}, {1, 0, MoveRight}, {0, -1, MoveUp}};

// A sector's tile (x, y) on its world's torus.
int Distinct(int sector, int x, int y) {
  const int k = (sector - 101) % 25;
  const int u = (80 * (k % 5) + x - 10 + kSpan) % kSpan, v = (80 * (k / 5) + y - 10 + kSpan) % kSpan;
  return u + kSpan * v;
}

// An entrance event of a sector and its cells.
struct Entrance {
  int sector;
  int16_t event;
  int32_t to;           // the map it leads into
  int32_t to_x, to_y;   // where it puts the party there
  bool examined;        // a large object examined from beside
  bool sailed = false;  // it puts the party on water only the ship enters
  std::vector<std::pair<int, int>> cells;
};

// The text of the warp to another map that the commands of event e run;
// empty if they run none.
std::string WarpOf(const Game& g, int16_t e) {
  const ScriptTableT& t = g.events.ScriptTable;
  std::set<int32_t> seen;
  for (int32_t i = g.field.EventTable.EventScript(e); i >= 0 && i < kScriptCount && seen.insert(i).second;
       i = t.ScriptNext(i)) {
    const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
    if (t.ScriptCode(i) == OpWarp && ArgField(text, 1, 4) != g.play.CurrentMapId) return text;
    if (t.ScriptNext(i) == 0) break;
  }
  return "";
}

// The world as the party may cross it: for each tile and mode, whether each
// move may enter it; where the airship may land; and the entrances.
struct World {
  std::array<std::array<std::vector<bool>, 4>, kModes> open;
  std::vector<bool> landing;
  std::map<std::pair<int, int16_t>, Entrance> entrances;  // by sector and event
};

World Survey(Game& g, int first_sector, const std::vector<int>& flags) {
  World w;
  for (auto& by_mode : w.open)
    for (auto& by_move : by_mode) by_move.assign(kTiles, false);
  w.landing.assign(kTiles, false);
  for (int s = first_sector; s < first_sector + 25; ++s) {
    g.EventFlags = {};
    for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    g.GameVars = {};
    g.field.MapLoaded = 0;
    LoadMap(g, static_cast<int16_t>(s));
    LoadChipAttributeFile(g, g.field.ChipsetId);
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const int16_t e = GetActiveEventAt(g, x, y);
        if (e > 0) {
          const int16_t trigger = g.field.EventTable.EventTrigger(e);
          const std::string warp = WarpOf(g, e);
          if (!warp.empty() && (trigger == TriggerStep || trigger == 3 || trigger == TriggerExamine)) {
            Entrance& entrance = w.entrances[{s, e}];
            entrance.sector = s;
            entrance.event = e;
            entrance.to = ArgField(warp, 1, 4);
            entrance.to_x = ArgField(warp, 6, 3);
            entrance.to_y = ArgField(warp, 10, 3);
            entrance.examined = trigger == TriggerExamine;
            entrance.cells.emplace_back(x, y);
          }
        }
        if (x < 10 || y < 10 || x >= 90 || y >= 90) continue;  // the next sector judges its edge
        const size_t at = static_cast<size_t>(Distinct(s, x, y));
        for (int mode = 0; mode < kModes; ++mode) {
          g.GameVars[Vehicle] = kVehicleOf[mode];
          for (size_t m = 0; m < 4; ++m) w.open[mode][m][at] = IsBlocked(g, x, y, kMoves[m].code) == 0;
        }
        g.GameVars[Vehicle] = 0;
        w.landing[at] = IsBlocked(g, x, y, MoveTestTile) == 0 && HasEventAt(g, x, y) == 0;
      }
    }
  }
  // The places entered aboard the ship: where the warp puts the party only
  // the ship may go.
  for (auto& [key, e] : w.entrances) {
    if (!g.host.data.Exists(MapFileName(static_cast<int16_t>(e.to)))) continue;
    g.field.MapLoaded = 0;
    LoadMap(g, static_cast<int16_t>(e.to));
    LoadChipAttributeFile(g, g.field.ChipsetId);
    g.GameVars[Vehicle] = 0;
    const bool on_foot = IsBlocked(g, e.to_x, e.to_y, MoveTestTile) == 0;
    g.GameVars[Vehicle] = 1;
    e.sailed = !on_foot && IsBlocked(g, e.to_x, e.to_y, MoveTestTile) == 0;
    g.GameVars[Vehicle] = 0;
  }
  return w;
}

using Reached = std::array<std::vector<bool>, kModes>;

// Spreads what is reached over the torus: moves within a mode, leaving the
// ship for the walkable tile ahead, landing the airship, and, when the
// airship may be boarded, taking off from any tile reached on foot.
void Spread(const World& w, Reached& reached, bool airship) {
  std::vector<std::pair<int, int>> open;  // (mode, tile)
  for (int mode = 0; mode < kModes; ++mode) {
    if (mode == Air && !airship) continue;
    for (int t = 0; t < kTiles; ++t)
      if (reached[mode][static_cast<size_t>(t)]) open.emplace_back(mode, t);
  }
  const auto reach = [&](int mode, int t) {
    if (reached[mode][static_cast<size_t>(t)]) return;
    reached[mode][static_cast<size_t>(t)] = true;
    open.emplace_back(mode, t);
  };
  while (!open.empty()) {
    const auto [mode, at] = open.back();
    open.pop_back();
    if (mode == Foot && airship) reach(Air, at);
    if (mode == Air && w.landing[static_cast<size_t>(at)]) reach(Foot, at);
    for (size_t m = 0; m < 4; ++m) {
      const int nx = (at % kSpan + kMoves[m].dx + kSpan) % kSpan, ny = (at / kSpan + kMoves[m].dy + kSpan) % kSpan;
      const int next = nx + kSpan * ny;
      if (w.open[mode][m][static_cast<size_t>(next)]) reach(mode, next);
      if (mode == Ship && w.open[Foot][m][static_cast<size_t>(next)]) reach(Foot, next);
    }
  }
}

bool Entered(const Reached& reached, const Entrance& e) {
  for (const auto& [x, y] : e.cells) {
    const size_t at = static_cast<size_t>(Distinct(e.sector, x, y));
    if (!e.examined && (reached[Foot][at] || (e.sailed && reached[Ship][at]))) return true;
    for (const Move& m : kMoves) {
      const size_t beside = static_cast<size_t>(Distinct(e.sector, x + m.dx, y + m.dy));
      if (e.examined && (reached[Foot][beside] || reached[Ship][beside])) return true;
    }
  }
  return false;
}

bool FirstChapter(int32_t map) { return map >= 500 && map <= 601; }

struct Variant {
  const char* name;
  int first_sector;
  std::vector<int> flags;
};

TEST(SampleWorldEntrances, EveryEntranceIsReachedOnFootOrByTheVehicleOfItsTime) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.host.data = platform::DataFolder(testing_support::SampleDataDir());
  // The flags that change which entrances a sector builds.
  const Variant kVariants[] = {
      {"first world", 101, {}},
      {"first world, the object risen", 101, {172}},
      {"first world, the shrine opened", 101, {147}},
      {"second world", 126, {218}},
      {"second world, the castle moved", 126, {218, 304}},
      {"second world, the last object", 126, {218, 11}},
  };
  for (const Variant& v : kVariants) {
    const World w = Survey(g, v.first_sector, v.flags);
    Reached reached;
    for (auto& r : reached) r.assign(kTiles, false);
    if (v.first_sector == 101) {
      reached[Foot][static_cast<size_t>(Distinct(112, 29, 66))] = true;  // below the starting cave
      reached[Ship][static_cast<size_t>(Distinct(113, 82, 54))] = true;  // the chapter's departure
    } else {
      reached[Air][static_cast<size_t>(Distinct(137, 29, 66))] = true;
    }
    Spread(w, reached, false);
    const Reached first_chapter = reached;
    Spread(w, reached, true);
    ASSERT_FALSE(w.entrances.empty()) << v.name;
    for (const auto& [key, e] : w.entrances) {
      const bool early = v.first_sector == 101 && FirstChapter(e.to);
      if (Entered(early ? first_chapter : reached, e)) continue;
      ADD_FAILURE() << v.name << ": entrance " << e.event << " at (" << e.cells[0].first << ", "
                    << e.cells[0].second << ") of sector " << e.sector << " into map " << e.to
                    << " cannot be reached "
                    << (early ? "on foot or aboard the ship" : "on foot, aboard the ship or by airship");
    }
  }
}

}  // namespace
}  // namespace qrzt
