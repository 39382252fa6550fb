#include "scripts/map_survey.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string_view>
#include <unordered_set>

#include "events/event_state.h"
#include "frame/game.h"
#include "frame/game_vars.h"
#include "frame/inventory.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "scripts/area_scripts.h"

namespace qrzt {

namespace {

std::array<SurveyState, 4> MakeFlagSets() {
  std::array<SurveyState, 4> sets{};
  sets[0].name = "none";
  sets[1].name = "all";
  sets[1].flags.fill(1);
  sets[2].name = "second-world";
  sets[2].flags[flags::kSecondWorld] = 1;
  sets[3].name = "odd";
  for (size_t f = 1; f < sets[3].flags.size(); f += 2) sets[3].flags[f] = 1;
  return sets;
}

const std::array<SurveyState, 4> kFlagSets = MakeFlagSets();

// The counts the play records are tried at (a read arrival x is tried at
// each cell of a map's side, an item's count at each count it can have).
constexpr int16_t kRecordCounts = 1000;

void SetRecords(PlayState& p, int16_t count) {
  p.FormationBattleCount = {};
  p.FormationBattleCount[0] = count;
  for (int id = 0; id < 2000; ++id) p.MonsterRecords(id, 1) = 0;
  p.MonsterRecords(1, 1) = count;
  p.BattleCounts[0] = count;
  p.PlayRecord[1] = count;
}

void SetState(Game& g, const SurveyState& s) {
  g.EventFlags = s.flags;
  g.GameVars[GameCleared] = s.cleared ? 1 : 0;
  g.GameVars[WarpX] = s.warp_x;
  g.settings.DebugMode = s.development_start ? 1 : 0;
  g.settings.DebugTools = s.debug_tools ? 1 : 0;
  g.inventory.Inventory.Fill(0);
  for (const auto& [item, count] : s.items) {
    if (item > 0 && item < kItemIds) g.inventory.Inventory.Count(item) = count;
  }
  g.party.JobLevels.Fill(0);
  for (const int32_t job : s.mastered_jobs) {
    if (decltype(g.party.JobLevels)::InBounds(0, job)) g.party.JobLevels(0, job) = 8;
  }
  SetRecords(g.play, s.records);
}

// A row of the tables as the survey tells states apart, hashed (FNV-1a):
// its kind and columns, and its text, where a shown text's numbers count as
// one mark each (a count a text reports is no new scene).
class RowHash {
 public:
  explicit RowHash(char kind) { Byte(static_cast<unsigned char>(kind)); }
  RowHash& Add(int32_t v) {
    for (int k = 0; k < 4; ++k) Byte(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * k)));
    return *this;
  }
  RowHash& Add(std::string_view text, bool shown) {
    bool in_number = false;
    for (size_t i = 0; i < text.size();) {
      const size_t digit = shown ? DigitAt(text, i) : 0;
      if (digit == 0) {
        Byte(static_cast<unsigned char>(text[i++]));
      } else if (!in_number) {
        Byte('#');
      }
      in_number = digit != 0;
      i += digit;
    }
    return Add(-1);
  }
  uint64_t value() const { return h_; }

 private:
  // The bytes of the digit at i ("0".."9" or "０".."９"), 0 for another
  // character.
  static size_t DigitAt(std::string_view text, size_t i) {
    if (text[i] >= '0' && text[i] <= '9') return 1;
    if (text.substr(i, 2) == "\xEF\xBC" && i + 2 < text.size()) {
      const auto c = static_cast<unsigned char>(text[i + 2]);
      if (c >= 0x90 && c <= 0x99) return 3;
    }
    return 0;
  }
  void Byte(unsigned char b) { h_ = (h_ ^ b) * 1099511628211u; }
  uint64_t h_ = 14695981039346656037u;
};

bool Shown(int16_t code) {
  return code == OpMessage || code == OpMessageBottom || code == OpChoice || code == OpChoiceBottom ||
         code == OpCaption;
}

// The rows of the tables as the survey tells states apart: each command
// with its text, condition, event's columns but its first command, and shop
// row, without their indices, and the writer's faults.
std::vector<uint64_t> Rows(const Game& g) {
  std::vector<uint64_t> rows;
  const ScriptTableT& s = g.events.ScriptTable;
  for (int i = 0; i < kScriptCount; ++i) {
    const int16_t code = s.ScriptCode(i);
    if (code != 0)
      rows.push_back(RowHash('c').Add(code).Add(g.events.ScriptText[static_cast<size_t>(i)], Shown(code)).value());
  }
  for (int c = 0; c < kConditionCount; ++c) {
    const int16_t kind = g.field.ConditionTable.ConditionKind(c);
    if (kind != 0)
      rows.push_back(RowHash('k').Add(kind).Add(g.field.ConditionText[static_cast<size_t>(c)], false).value());
  }
  const EventTableT& events = g.field.EventTable;
  for (int e = 0; e < kEventCount; ++e) {
    RowHash row('e');
    bool any = false;
    for (int c = 0; c < EventTableT::Cols; ++c) {
      if (c == 4) continue;  // the first command, which moves with the commands before it
      any = any || events(e, c) != 0;
      row.Add(events(e, c));
    }
    if (any) rows.push_back(row.Add(e).value());
  }
  const ShopTableT& shops = g.events.ShopTable;
  for (int r = 0; r < ShopTableT::Rows; ++r) {
    RowHash row('s');
    bool any = false;
    for (int c = 0; c < ShopTableT::Cols; ++c) {
      any = any || shops(r, c) != 0;
      row.Add(shops(r, c));
    }
    if (any) rows.push_back(row.Add(r).value());
  }
  for (const std::string& fault : g.events.ScriptFaults) rows.push_back(RowHash('f').Add(fault, false).value());
  return rows;
}

// A state of the survey with what its map read and what was varied to reach
// it, and the random source its draws start from.
struct Entered {
  SurveyState state;
  ScriptReads reads;
  std::set<std::string> varied;
  Random rnd;
};

// The states one change away from a state, each with the thing it varies
// (never one varied before) and its name's addition.
void EachVariation(const Entered& from, const std::function<void(SurveyState, std::string, std::string)>& each) {
  const SurveyState& s = from.state;
  const ScriptReads& r = from.reads;
  const auto vary = [&](const std::string& thing, const std::string& label, const auto& change) {
    if (from.varied.contains(thing)) return;
    SurveyState next = s;
    change(next);
    each(std::move(next), thing, label);
  };
  for (const int32_t f : r.flags) {
    if (f < 0 || f >= static_cast<int32_t>(s.flags.size())) continue;
    const bool set = s.flags[static_cast<size_t>(f)] != 0;
    vary("flag " + std::to_string(f), "flag " + std::to_string(f) + (set ? " clear" : " set"),
         [&](SurveyState& n) { n.flags[static_cast<size_t>(f)] = set ? 0 : 1; });
  }
  if (r.cleared) vary("cleared", "cleared game", [](SurveyState& n) { n.cleared = true; });
  if (r.development_start) vary("start", "development start", [](SurveyState& n) { n.development_start = true; });
  if (r.debug_tools) vary("tools", "development tools", [](SurveyState& n) { n.debug_tools = true; });
  for (const int32_t job : r.jobs) {
    vary("job " + std::to_string(job), "job " + std::to_string(job) + " mastered",
         [&](SurveyState& n) { n.mastered_jobs.push_back(job); });
  }
  for (const int32_t item : r.items) {
    for (int16_t count = 1; count <= kMaxItemCount; ++count) {
      vary("item " + std::to_string(item), std::to_string(count) + " of item " + std::to_string(item),
           [&](SurveyState& n) { n.items.emplace_back(item, count); });
    }
  }
  if (r.warp_x) {
    for (int16_t x = 1; x < kMapSide; ++x) {
      vary("arrival", "arrival at x " + std::to_string(x), [&](SurveyState& n) { n.warp_x = x; });
    }
  }
  if (r.records) {
    for (int16_t count = 1; count < kRecordCounts; ++count) {
      vary("records", "records at " + std::to_string(count), [&](SurveyState& n) { n.records = count; });
    }
  }
  for (int32_t outcome = 0; outcome < r.draw_outcomes; ++outcome) {
    vary("draws", "draws at " + std::to_string(outcome), [&](SurveyState& n) { n.draw = outcome; });
  }
}

using Build = std::function<void(Game&, const SurveyState&, ScriptReads&)>;

void Survey(Game& g, const Build& build, const SurveyVisit& visit) {
  std::deque<Entered> queue;
  std::unordered_set<uint64_t> seen;  // the rows of the states kept
  for (const SurveyState& base : kFlagSets) {
    Entered e{base, {}, {}, g.rnd};
    build(g, base, e.reads);
    for (const uint64_t row : Rows(g)) seen.insert(row);
    visit(base);
    queue.push_back(std::move(e));
  }
  const Random after = g.rnd;
  while (!queue.empty()) {
    Entered from = std::move(queue.front());
    queue.pop_front();
    EachVariation(from, [&](SurveyState next, std::string thing, std::string label) {
      Entered e{std::move(next), {}, from.varied, from.rnd};
      e.state.name += " + " + label;
      e.varied.insert(std::move(thing));
      e.reads.draw = e.state.draw;
      g.rnd = e.rnd;
      build(g, e.state, e.reads);
      const std::vector<uint64_t> rows = Rows(g);
      if (std::all_of(rows.begin(), rows.end(), [&](uint64_t row) { return seen.contains(row); })) return;
      for (const uint64_t row : rows) seen.insert(row);
      visit(e.state);
      queue.push_back(std::move(e));
    });
  }
  g.rnd = after;
}

// The state set, every vehicle parked on map id, and the per-map tables
// erased: the game as the map's blocks find it.
void ReadyToBuild(Game& g, const SurveyState& state, int16_t id) {
  SetState(g, state);
  ParkEveryVehicleOn(g, id);
  g.play.CurrentMapId = id;
  g.field.EventGrid.Fill(0);
  g.field.EventTable.Fill(0);
  g.field.ConditionTable.Fill(0);
  g.events.ScriptTable.Fill(0);
  g.events.ShopTable.Fill(0);
  g.events.ScriptFaults.clear();
  for (auto& text : g.field.ConditionText) text.clear();
  for (auto& text : g.events.ScriptText) text.clear();
}

}  // namespace

std::vector<int16_t> SurveyMapIds() {
  std::vector<int16_t> ids = {1, 2, 301};
  for (int16_t id = 101; id <= 150; ++id) ids.push_back(id);
  for (int16_t id = 500; id <= kMaxMapId; ++id) ids.push_back(id);
  return ids;
}

std::span<const SurveyState> SurveyFlagSets() { return kFlagSets; }

void ParkEveryVehicleOn(Game& g, int16_t id) {
  for (int v = 0; v < 11; ++v) {
    for (int k = 0; k < 2; ++k) {
      g.field.ParkedVehicles(v, k, 0) = id;
      g.field.ParkedVehicles(v, k, 1) = static_cast<int16_t>(10 + 70 * k);
      g.field.ParkedVehicles(v, k, 2) = static_cast<int16_t>(10 + v);
    }
  }
}

void EnterScriptedTables(Game& g, int16_t id, const SurveyState& state, ScriptReads* reads) {
  ReadyToBuild(g, state, id);
  BuildTestMap(g, id);
  RunAreaScript(g, id, reads);
}

void SurveyMap(Game& g, int16_t id, const SurveyVisit& visit) {
  Survey(
      g,
      [id](Game& g, const SurveyState& state, ScriptReads& reads) { EnterScriptedTables(g, id, state, &reads); },
      visit);
}

void SurveyBlock(Game& g, const MapBlock& block, const SurveyVisit& visit) {
  Survey(
      g,
      [&block](Game& g, const SurveyState& state, ScriptReads& reads) {
        ReadyToBuild(g, state, block.map_id);
        BuildMapBlock(g, block.map_id, std::span(&block, 1), &reads);
      },
      visit);
}

void WalkSurvey(Game& g, const std::function<void(int16_t id, const SurveyState& state)>& visit) {
  for (const int16_t id : SurveyMapIds()) {
    SurveyMap(g, id, [&](const SurveyState& state) { visit(id, state); });
  }
}

}  // namespace qrzt
