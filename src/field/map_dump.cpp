/*
 * Turns the current map's per-map tables into JSON text, and DumpMap runs the whole dump: it loads
 * the game data, sets the flags, enters the map and prints the text. A small Json writer appends
 * keys, numbers, strings and brackets to one string. It places commas by its fresh_ flag, which an
 * opening bracket or key sets and a value or closing bracket clears. MapTablesJson writes its
 * sections in a fixed order and leaves out rows that are all zero.
 */
#include "field/map_dump.h"

#include <cstdio>
#include <string>

#include "field/map_load.h"
#include "frame/database.h"
#include "frame/game.h"

namespace qrzt {

namespace {

class Json {
 public:
  std::string text;

  // Leaves fresh_ set so the value that follows gets no comma: Key then Int gives "map":5.
  void Key(const char* k) {
    Comma();
    text += '"';
    text += k;
    text += "\":";
    fresh_ = true;
  }
  void Int(long v) {
    Comma();
    text += std::to_string(v);
  }
  void Str(const std::string& s) {
    Comma();
    text += '"';
    for (const char ch : s) {
      const auto c = static_cast<unsigned char>(ch);
      if (c == '"' || c == '\\') {
        text += '\\';
        text += ch;
      } else if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        text += buf;
      } else {
        text += ch;
      }
    }
    text += '"';
  }
  void Open(char c) {
    Comma();
    text += c;
    fresh_ = true;
  }
  // No comma goes before a closing bracket; clearing fresh_ makes the next item after it add one.
  void Close(char c) {
    text += c;
    fresh_ = false;
  }
  // A row of a table: on a line of its own when rows are laid out so.
  void Row() {
    // The comma goes before the line break, so each row line starts with its opening brace.
    if (rows_on_lines) {
      Comma();
      text += '\n';
      fresh_ = true;
    }
    Open('{');
  }
  bool rows_on_lines = false;

 private:
  void Comma() {
    if (!fresh_ && !text.empty()) text += ',';
    fresh_ = false;
  }
  bool fresh_ = true;
};

void Field(Json& j, const char* key, long v) {
  j.Key(key);
  j.Int(v);
}

// True when any column of the row is non-zero; callers use it to skip rows not in use.
bool AnyColumn(const auto& table, int row) {
  for (int c = 0; c < table.Cols; ++c) {
    if (table(row, c) != 0) return true;
  }
  return false;
}

}  // namespace

std::string MapTablesJson(const Game& g, bool rows_on_lines) {
  const FieldState& f = g.field;
  const EventsState& e = g.events;
  Json j;
  j.rows_on_lines = rows_on_lines;
  j.Open('{');
  Field(j, "map", g.play.CurrentMapId);
  Field(j, "width", f.MapLastX + 1);
  Field(j, "height", f.MapLastY + 1);
  Field(j, "chipset", f.ChipsetId);
  j.Key("encounterRange");
  j.Open('[');
  j.Int(g.world.EncounterRange[0]);
  j.Int(g.world.EncounterRange[1]);
  j.Close(']');
  j.Key("encounters");
  j.Open('[');
  // The list ends at its first zero weight, which ReadMapFile writes as the end marker.
  for (int row = 0; row < f.LocalEncounterTable.Rows && f.LocalEncounterTable(row, 0) != 0; ++row) {
    j.Open('[');
    j.Int(f.LocalEncounterTable(row, 0));
    j.Int(f.LocalEncounterTable(row, 1));
    j.Close(']');
  }
  j.Close(']');

  j.Key("grid");
  j.Open('[');
  // A layer object opens only when its first non-zero cell turns up and closes after the scan, so
  // empty layers leave no trace; cells go y outer, x inner.
  for (int layer = 0; layer < kEventLayers; ++layer) {
    bool open = false;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const int16_t id = f.EventGrid(x, y, layer);
        if (id == 0) continue;
        if (!open) {
          j.Row();
          Field(j, "layer", layer);
          j.Key("cells");
          j.Open('[');
          open = true;
        }
        j.Open('[');
        j.Int(x);
        j.Int(y);
        j.Int(id);
        j.Close(']');
      }
    }
    if (open) {
      j.Close(']');
      j.Close('}');
    }
  }
  j.Close(']');

  static constexpr const char* kEventColumns[] = {"sprite", "trigger", "condition", "passage",   "script",
                                                  "speed",  "talkBob", "facing",    "altSprite", "unused"};
  j.Key("events");
  j.Open('[');
  for (int id = 0; id < kEventCount; ++id) {
    if (!AnyColumn(f.EventTable, id)) continue;
    j.Row();
    Field(j, "id", id);
    // Column names are matched by index, so kEventColumns needs one name for each column of
    // EventTableT.
    for (int c = 0; c < EventTableT::Cols; ++c) Field(j, kEventColumns[c], f.EventTable(id, c));
    j.Close('}');
  }
  j.Close(']');

  j.Key("conditions");
  j.Open('[');
  for (int c = 0; c < kConditionCount; ++c) {
    const std::string& text = f.ConditionText[static_cast<size_t>(c)];
    // A row is kept when any of its columns is non-zero or it has text.
    if (!AnyColumn(f.ConditionTable, c) && text.empty()) continue;
    j.Row();
    Field(j, "row", c);
    Field(j, "kind", f.ConditionTable.ConditionKind(c));
    Field(j, "next", f.ConditionTable.ConditionNext(c));
    j.Key("text");
    j.Str(text);
    j.Close('}');
  }
  j.Close(']');

  j.Key("commands");
  j.Open('[');
  for (int i = 0; i < kScriptCount; ++i) {
    const std::string& text = e.ScriptText[static_cast<size_t>(i)];
    if (!AnyColumn(e.ScriptTable, i) && text.empty()) continue;
    j.Row();
    Field(j, "index", i);
    Field(j, "code", e.ScriptTable.ScriptCode(i));
    Field(j, "next", e.ScriptTable.ScriptNext(i));
    Field(j, "continue", e.ScriptTable.ScriptContinue(i));
    j.Key("text");
    j.Str(text);
    j.Close('}');
  }
  j.Close(']');

  j.Key("shops");
  j.Open('[');
  for (int r = 0; r < e.ShopTable.Rows; ++r) {
    if (!AnyColumn(e.ShopTable, r)) continue;
    j.Row();
    Field(j, "row", r);
    Field(j, "kind", e.ShopTable.ShopKind(r));
    j.Key("goods");
    j.Open('[');
    for (int k = 0; k < 8; ++k) j.Int(e.ShopTable.ShopGoods(r, k));
    j.Close(']');
    j.Close('}');
  }
  j.Close(']');

  j.Key("walkers");
  j.Open('[');
  const WalkerTableT& w = f.WalkerTable;
  // Slot 0 is not written; other slots are left out when sprite, x and y are all zero.
  for (int slot = 1; slot < kWalkerSlots; ++slot) {
    if (w.Sprite(slot) == 0 && w.X(slot) == 0 && w.Y(slot) == 0) continue;
    j.Row();
    Field(j, "slot", slot);
    Field(j, "sprite", w.Sprite(slot));
    Field(j, "x", w.X(slot));
    Field(j, "y", w.Y(slot));
    Field(j, "facing", w.Facing(slot));
    Field(j, "moveType", w.MoveType(slot));
    Field(j, "speed", w.Speed(slot));
    Field(j, "wanderTimer", w.WanderTimer(slot));
    j.Close('}');
  }
  j.Close(']');
  j.Close('}');
  return j.text;
}

int DumpMap(Game& g, int16_t map_id, std::span<const std::pair<int, int>> flags, std::FILE* out) {
  LoadGameData(g);
  // Flags are set after the start-up data is loaded and before the map is entered, so LoadMap runs
  // with these values.
  for (const auto& [flag, value] : flags) g.EventFlags[static_cast<size_t>(flag)] = static_cast<int16_t>(value);
  LoadMap(g, map_id);
  const std::string json = MapTablesJson(g);
  std::fputs(json.c_str(), out);
  std::fputc('\n', out);
  // The status is 1 when flushing the output fails and 0 otherwise.
  return std::fflush(out) == 0 ? 0 : 1;
}

}  // namespace qrzt
