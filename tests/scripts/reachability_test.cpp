// The sample maps can be walked: on every scripted map, under every flag set
// of the survey, each exit of the map (an object stepped on whose commands
// take the party to another map) is reached from every cell a warp lands the
// party on, by the field's own passability test (the chips, the events that
// block) on the map as the loader enters it. The walk is shown catching each
// kind of obstacle on a small room.
//
// Left out: maps without a sample map file, the world sectors (101..150),
// the generated dungeons (400..499), landings of relative warps (they
// depend on where the party stands), landings or exit cells outside the
// map's size (the integrity test reports those), and characters whose
// commands warp (they are spoken to from beside). A map whose tables hold
// no exit, or that no warp lands on, has nothing to check.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "events/interpreter.h"
#include "events/script_text.h"
#include "field/event_grid.h"
#include "field/map_files.h"
#include "field/map_load.h"
#include "field/passability.h"
#include "field/walk_fixture.h"
#include "frame/game.h"
#include "platform/files.h"
#include "scripts/map_survey.h"
#include "scripts/script_writer.h"
#include "support/paths.h"

namespace qrzt {
namespace {

// Where a warp puts the party, and the map whose tables hold it.
struct Landing {
  int32_t map, x, y;
  int16_t from;
};

bool Relative(const std::string& text) { return !text.empty() && (text[0] == '+' || text[0] == '-'); }

// The landings of the absolute warps in the current map's tables.
void CollectLandings(const Game& g, std::vector<Landing>& out) {
  for (int i = 0; i < kScriptCount; ++i) {
    const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
    if (g.events.ScriptTable.ScriptCode(i) != OpWarp || Relative(text)) continue;
    out.push_back({ArgField(text, 1, 4), ArgField(text, 6, 3), ArgField(text, 10, 3), g.play.CurrentMapId});
  }
}

// Whether the commands event e runs (its chain and the branches of its
// choices) take the party to another map.
bool WarpsAway(const Game& g, int16_t e) {
  const ScriptTableT& t = g.events.ScriptTable;
  std::vector<int32_t> open = {g.field.EventTable.EventScript(e)};
  std::set<int32_t> seen;
  while (!open.empty()) {
    int32_t i = open.back();
    open.pop_back();
    while (i >= 0 && i < kScriptCount && seen.insert(i).second) {
      const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
      const int16_t code = t.ScriptCode(i);
      if (code == OpWarp && (Relative(text) || ArgField(text, 1, 4) != g.play.CurrentMapId)) return true;
      if (code == OpChoice || code == OpChoiceBottom) open.push_back(ArgField(text, 1, 3));
      const int16_t next = t.ScriptNext(i);
      if (next == 0) break;
      i = next;
    }
  }
  return false;
}

// The exits of the map as it stands and the cells that end a walk.
struct Exits {
  std::map<int16_t, std::vector<std::pair<int, int>>> cells;  // the exits stepped on, by event
  std::vector<bool> leaves;                                   // arriving starts a warp off the map
};

Exits FindExits(Game& g) {
  const FieldState& f = g.field;
  Exits exits;
  exits.leaves.assign(100 * 100, false);
  for (int y = 0; y <= f.MapLastY; ++y) {
    for (int x = 0; x <= f.MapLastX; ++x) {
      const int16_t e = GetActiveEventAt(g, x, y);
      if (e <= 0 || !WarpsAway(g, e)) continue;
      exits.leaves[static_cast<size_t>(x + 100 * y)] = true;
      // A character's trigger is its frame: it is spoken to from beside,
      // not stepped on.
      const int16_t trigger = f.EventTable.EventTrigger(e);
      const bool stepped = (trigger == TriggerStep || trigger == 3) && f.EventTable.EventSprite(e) >= LookBlocker;
      if (stepped) exits.cells[e].emplace_back(x, y);
    }
  }
  return exits;
}

struct Move {
  int dx, dy, code;
};
constexpr Move kMoves[] = {{0, 1, MoveDown}, {-1, 0, MoveLeft}, {1, 0, MoveRight}, {0, -1, MoveUp}};

// Whether each tile of the map may be entered by each move, riding the
// vehicle (0 on foot).
using OpenTiles = std::array<std::vector<bool>, 4>;
OpenTiles Open(Game& g, int32_t vehicle) {
  const int32_t ridden = g.GameVars[Vehicle];
  g.GameVars[Vehicle] = vehicle;
  OpenTiles open;
  for (size_t m = 0; m < 4; ++m) {
    open[m].assign(100 * 100, false);
    for (int y = 0; y <= g.field.MapLastY; ++y) {
      for (int x = 0; x <= g.field.MapLastX; ++x) {
        open[m][static_cast<size_t>(x + 100 * y)] = IsBlocked(g, x, y, kMoves[m].code) == 0;
      }
    }
  }
  g.GameVars[Vehicle] = ridden;
  return open;
}

bool Enterable(const OpenTiles& open, int cell) {
  for (const auto& by_move : open) {
    if (by_move[static_cast<size_t>(cell)]) return true;
  }
  return false;
}

// Every exit of the current map that a walk from one of the landings does
// not reach, one line each. A walk moves a tile at a time where IsBlocked
// lets the party enter, within the map's size, and ends on a cell that warps
// it away. The party walks, or sails on the ship from a landing on water
// that only the ship can enter (a canal crossed aboard).
std::vector<std::string> UnreachedExits(Game& g, std::span<const Landing> landings) {
  const FieldState& f = g.field;
  const int w = f.MapLastX + 1, h = f.MapLastY + 1;
  const Exits exits = FindExits(g);
  std::vector<std::string> faults;
  if (exits.cells.empty()) return faults;
  const OpenTiles on_foot = Open(g, 0);
  const OpenTiles on_ship = Open(g, 1);
  for (const Landing& l : landings) {
    if (l.x < 0 || l.y < 0 || l.x >= w || l.y >= h) continue;
    const int start = l.x + 100 * l.y;
    const bool sails = !Enterable(on_foot, start) && Enterable(on_ship, start);
    const OpenTiles& open = sails ? on_ship : on_foot;
    std::vector<bool> reached(100 * 100, false);
    std::vector<int> queue = {start};
    reached[static_cast<size_t>(queue[0])] = true;
    for (size_t k = 0; k < queue.size(); ++k) {
      const int at = queue[k];
      if (k > 0 && exits.leaves[static_cast<size_t>(at)]) continue;
      for (size_t m = 0; m < 4; ++m) {
        const int nx = at % 100 + kMoves[m].dx, ny = at / 100 + kMoves[m].dy, next = nx + 100 * ny;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || reached[static_cast<size_t>(next)]) continue;
        if (!open[m][static_cast<size_t>(next)]) continue;
        reached[static_cast<size_t>(next)] = true;
        queue.push_back(next);
      }
    }
    for (const auto& [e, cells] : exits.cells) {
      bool found = false;
      for (const auto& [x, y] : cells) found = found || reached[static_cast<size_t>(x + 100 * y)];
      if (found) continue;
      faults.push_back("exit event " + std::to_string(e) + " at (" + std::to_string(cells[0].first) + ", " +
                       std::to_string(cells[0].second) + ") cannot be reached from landing (" +
                       std::to_string(l.x) + ", " + std::to_string(l.y) + ") (warp from map " +
                       std::to_string(l.from) + ")");
    }
  }
  return faults;
}

bool OutOfScope(int16_t id) { return (id >= 101 && id <= 150) || (id >= 400 && id <= 499); }

TEST(Reachability, EveryExitOfEveryScriptedMapIsReachedFromEveryLanding) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.host.data = platform::DataFolder(testing_support::SampleDataDir());
  const std::vector<int16_t> ids = SurveyMapIds();
  for (const SurveyState& flags : SurveyFlagSets()) {
    // The landings of every map's warps, by the map they land on, each cell
    // once.
    std::vector<Landing> all;
    for (const int16_t id : ids) {
      EnterScriptedTables(g, id, flags);
      CollectLandings(g, all);
    }
    std::map<int32_t, std::vector<Landing>> landings;
    std::set<std::array<int32_t, 3>> seen;
    for (const Landing& l : all) {
      if (seen.insert({l.map, l.x, l.y}).second) landings[l.map].push_back(l);
    }
    for (const int16_t id : ids) {
      if (OutOfScope(id) || landings[id].empty() || !g.host.data.Exists(MapFileName(id))) continue;
      // The map entered as the loader enters it, on foot, with the survey's
      // flags and parked vehicles.
      g.EventFlags = flags.flags;
      ParkEveryVehicleOn(g, id);
      g.GameVars = {};
      g.field.MapLoaded = 0;
      LoadMap(g, id);
      LoadChipAttributeFile(g, g.field.ChipsetId);
      for (const std::string& fault : UnreachedExits(g, landings[id])) {
        ADD_FAILURE() << "map " << id << " (flags " << flags.name << "): " << fault;
      }
    }
  }
}

// Water down the room's middle columns, which only the ship enters.
void Canal(Game& g) {
  constexpr int16_t kWater = 3;
  g.field.ChipPass[kWater] = 1111;
  for (int x = 8; x <= 12; ++x) {
    for (int y = 1; y <= 18; ++y) g.field.MapTiles(x, y) = kWater;
  }
}

// A 20 x 20 room with walls round it; the party lands at (10, 10) and the
// exit is event 1 at (3, 3) or on the room's left wall.
TEST(Reachability, TheWalkStopsAtEachKindOfObstacle) {
  const struct {
    const char* name;
    void (*build)(Game& g, ScriptWriter& w);
    bool fault;  // exit event 1 is reported
  } cases[] = {
      {"an open room", [](Game&, ScriptWriter& w) { w.Exit(1, Warp(112, 19, 64, FaceDown)).At(3, 3); }, false},
      {"a wall round the exit",
       [](Game& g, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(3, 3);
         for (int k = 2; k <= 4; ++k) {
           for (const auto& [x, y] : {std::pair{k, 2}, {k, 4}, {2, k}, {4, k}}) g.field.MapTiles(x, y) = 8;
         }
       },
       true},
      {"an exit on the wall",
       [](Game&, ScriptWriter& w) { w.Exit(1, Warp(112, 19, 64, FaceDown)).Border(0, 0, 0, 19); }, true},
      {"an exit on an opened wall cell",
       [](Game& g, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).Border(0, 0, 0, 19);
         g.field.MapTiles(0, 7) = 7;
       },
       false},
      {"blockers round the exit",
       [](Game&, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(1, 1);
         w.Blocker(2).At(2, 1).At(1, 2);
       },
       true},
      {"invisible events round the exit",
       [](Game&, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(1, 1);
         w.Inert(2).At(2, 1).At(1, 2);
       },
       false},
      {"another exit in the only way",
       [](Game&, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(1, 1);
         w.Exit(2, Warp(113, 19, 64, FaceDown)).At(2, 1).At(1, 2);
       },
       true},
      {"a warp within the map in the way",
       [](Game&, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(1, 1);
         w.Exit(2, Warp(510, 15, 15, FaceDown)).At(2, 1).At(1, 2);
       },
       false},
      {"a landing on water that sails to an exit on it",
       [](Game& g, ScriptWriter& w) {
         Canal(g);
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(10, 1);
       },
       false},
      {"a landing on water whose exit is on land",
       [](Game& g, ScriptWriter& w) {
         Canal(g);
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(3, 3);
       },
       true},
      {"the exit covered",
       [](Game&, ScriptWriter& w) {
         w.Exit(1, Warp(112, 19, 64, FaceDown)).At(1, 1);
         w.Blocker(2).At(2, 1).At(1, 2);
         w.Cover(3, 0).At(1, 1);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto game = testing_support::RoomGame();
    Game& g = *game;
    ScriptWriter w(g, 510);
    c.build(g, w);
    const Landing landing[] = {{510, 10, 10, 112}};
    const std::vector<std::string> faults = UnreachedExits(g, landing);
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      ASSERT_EQ(faults.size(), 1u);
      EXPECT_NE(faults[0].find("exit event 1 at ("), std::string::npos) << faults[0];
      EXPECT_NE(faults[0].find("from landing (10, 10) (warp from map 112)"), std::string::npos) << faults[0];
    }
  }
}

}  // namespace
}  // namespace qrzt
