// Expected rows of a map's tables, written as the maps' own tables give
// them, and the checks that compare them with what entering a map built.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "events/command_formats.h"
#include "field/event_grid.h"
#include "frame/game.h"
#include "scripts/area_scripts.h"
#include "scripts/script_writer.h"

namespace qrzt::map_rows {

// An event on one of its cells with its columns.
struct EventRow {
  int e, x, y, layer, look, trigger, condition, first;
};

// How a command was written: Add (runs on to the next once its wait is
// over), Chain (the next runs in the same frame), Last (the event ends).
enum Link { Add, Chain, Last };

// A command as the table gives it; its text is compared as the command
// reads it, so a table's "0030" for a five-digit wait is the writer's
// "00030".
struct CommandRow {
  int i;
  int16_t code;
  std::string text;
  Link link;
};

struct ConditionRow {
  int c;
  int16_t kind;
  std::string text;
};

// The tables of map id as entering it builds them with these flags set (all
// others clear).
inline void Enter(Game& g, int16_t id, std::initializer_list<int> flags = {}) {
  g.EventFlags.fill(0);
  for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
  g.play.CurrentMapId = id;
  g.field.EventGrid = {};
  g.field.EventTable = {};
  g.field.ConditionTable = {};
  g.events.ScriptTable = {};
  g.events.ShopTable = {};
  for (auto& text : g.field.ConditionText) text.clear();
  for (auto& text : g.events.ScriptText) text.clear();
  RunAreaScript(g, id);
}

inline void ExpectEvents(const Game& g, std::initializer_list<EventRow> rows) {
  const EventTableT& t = g.field.EventTable;
  for (const EventRow& r : rows) {
    SCOPED_TRACE("event " + std::to_string(r.e) + " at (" + std::to_string(r.x) + ", " + std::to_string(r.y) +
                 ", " + std::to_string(r.layer) + ")");
    EXPECT_EQ(g.field.EventGrid(r.x, r.y, r.layer), r.e);
    EXPECT_EQ(t.EventSprite(r.e), r.look);
    EXPECT_EQ(t.EventTrigger(r.e), r.trigger);
    EXPECT_EQ(t.EventCondition(r.e), r.condition);
    EXPECT_EQ(t.EventScript(r.e), r.first);
  }
}

inline void ExpectCommands(const Game& g, std::initializer_list<CommandRow> rows) {
  const ScriptTableT& t = g.events.ScriptTable;
  for (const CommandRow& r : rows) {
    SCOPED_TRACE("command " + std::to_string(r.i));
    EXPECT_EQ(t.ScriptCode(r.i), r.code);
    EXPECT_EQ(g.events.ScriptText[static_cast<size_t>(r.i)], CanonicalCommandArg(r.code, r.text))
        << "the table's text: \"" << r.text << "\"";
    EXPECT_EQ(t.ScriptNext(r.i), r.link == Last ? 0 : r.i + 1);
    EXPECT_EQ(t.ScriptContinue(r.i), r.link == Chain ? 1 : 0);
  }
}

inline void ExpectConditions(const Game& g, std::initializer_list<ConditionRow> rows) {
  for (const ConditionRow& r : rows) {
    SCOPED_TRACE("condition " + std::to_string(r.c));
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(r.c), r.kind);
    EXPECT_EQ(g.field.ConditionTable.ConditionNext(r.c), 0);
    EXPECT_EQ(g.field.ConditionText[static_cast<size_t>(r.c)], CanonicalConditionArg(r.kind, r.text))
        << "the table's text: \"" << r.text << "\"";
  }
}

// Cells that hold no event on the layer.
// A shop row: its kind and its goods in order, the rest of the row empty.
inline void ExpectShop(const Game& g, int row, int16_t kind, std::initializer_list<int16_t> goods) {
  SCOPED_TRACE("shop row " + std::to_string(row));
  EXPECT_EQ(g.events.ShopTable.ShopKind(row), kind);
  int k = 0;
  for (const int16_t item : goods) EXPECT_EQ(g.events.ShopTable.ShopGoods(row, k++), item);
  if (k < 8) {
    EXPECT_EQ(g.events.ShopTable.ShopGoods(row, k), 0);
  }
}

inline void ExpectEmpty(const Game& g, std::initializer_list<std::array<int, 3>> cells) {
  for (const auto& [x, y, layer] : cells) {
    EXPECT_EQ(g.field.EventGrid(x, y, layer), 0) << "(" << x << ", " << y << ", " << layer << ")";
  }
}

// Number of cells of the grid holding event e on any layer.
inline int CellsOf(const Game& g, int e) {
  int n = 0;
  for (int layer = 0; layer < kEventLayers; ++layer) {
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) n += g.field.EventGrid(x, y, layer) == e ? 1 : 0;
    }
  }
  return n;
}

// The tables of map id as entering it builds them with every flag clear but
// one, which holds value (tests of "not 0" and of "equal to 1" tell a value
// such as 2 apart).
inline void EnterWithValue(Game& g, int16_t id, int flag, int16_t value) {
  g.EventFlags.fill(0);
  g.EventFlags[static_cast<size_t>(flag)] = value;
  g.play.CurrentMapId = id;
  ScriptWriter(g, id).EraseTables(true);
  RunAreaScript(g, id);
}

// The event the party would start on (x, y) once these flags are set too,
// after the map was built.
inline int16_t ActiveWith(Game& g, int x, int y, std::initializer_list<int> flags) {
  for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
  return GetActiveEventAt(g, x, y);
}

// The argument of the warp that the active event of (x, y) runs (its chain
// followed), empty when it runs none.
inline std::string WarpAt(Game& g, int x, int y) {
  int i = g.field.EventTable.EventScript(GetActiveEventAt(g, x, y));
  for (int n = 0; i > 0 && n < kScriptCount; ++n) {
    if (g.events.ScriptTable.ScriptCode(i) == OpWarp) return g.events.ScriptText[static_cast<size_t>(i)];
    i = g.events.ScriptTable.ScriptNext(i);
  }
  return "";
}

// The tables of map id as entering it builds them, the writer having
// reported no fault.
inline void EnterWithoutFaults(Game& g, int16_t id, std::initializer_list<int> flags = {}) {
  Enter(g, id, flags);
  ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
}

// A bare game whose maps a test enters, each entry checked to have written
// no fault.
class MapTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    g.events.ScriptFaults.clear();
    EnterWithoutFaults(g, id, flags);
  }
};

// The lines of the message at command i: the count of "◆" plus one.
inline int MessageLines(const Game& g, int i) {
  const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
  int marks = 0;
  for (size_t p = text.find("◆"); p != std::string::npos; p = text.find("◆", p + 1)) ++marks;
  return marks + 1;
}

// Messages (or choices) of a code at their indexes, each with its lines.
inline void ExpectMessageLines(const Game& g, int16_t code, std::initializer_list<std::pair<int, int>> rows) {
  for (const auto& [i, lines] : rows) {
    SCOPED_TRACE("message " + std::to_string(i));
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), code);
    EXPECT_EQ(MessageLines(g, i), lines) << g.events.ScriptText[static_cast<size_t>(i)];
  }
}

// Messages whose speaker shows in how they open: "*n" for member n, a name
// for a named person.
inline void ExpectSpeakers(const Game& g, std::initializer_list<std::pair<int, std::string>> rows) {
  for (const auto& [i, speaker] : rows) {
    const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
    EXPECT_EQ(text.rfind(speaker, 0), 0u) << "command " << i << ": " << text;
  }
}

}  // namespace qrzt::map_rows
