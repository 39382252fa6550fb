#include "scripts/map_survey.h"

#include "frame/game.h"
#include "frame/story_flags.h"
#include "scripts/area_scripts.h"

namespace qrzt {

namespace {

std::array<SurveyFlags, 4> MakeFlagSets() {
  std::array<SurveyFlags, 4> sets{};
  sets[0].name = "none";
  sets[1].name = "all";
  sets[1].flags.fill(1);
  sets[2].name = "second-world";
  sets[2].flags[flags::kSecondWorld] = 1;
  sets[3].name = "odd";
  for (size_t f = 1; f < sets[3].flags.size(); f += 2) sets[3].flags[f] = 1;
  return sets;
}

const std::array<SurveyFlags, 4> kFlagSets = MakeFlagSets();

}  // namespace

std::vector<int16_t> SurveyMapIds() {
  std::vector<int16_t> ids = {1, 2, 301};
  for (int16_t id = 101; id <= 150; ++id) ids.push_back(id);
  for (int16_t id = 500; id <= 1499; ++id) ids.push_back(id);
  return ids;
}

std::span<const SurveyFlags> SurveyFlagSets() { return kFlagSets; }

void ParkEveryVehicleOn(Game& g, int16_t id) {
  for (int v = 0; v < 11; ++v) {
    for (int k = 0; k < 2; ++k) {
      g.field.ParkedVehicles(v, k, 0) = id;
      g.field.ParkedVehicles(v, k, 1) = static_cast<int16_t>(10 + 70 * k);
      g.field.ParkedVehicles(v, k, 2) = static_cast<int16_t>(10 + v);
    }
  }
}

void EnterScriptedTables(Game& g, int16_t id, const SurveyFlags& flags) {
  g.EventFlags = flags.flags;
  ParkEveryVehicleOn(g, id);
  g.play.CurrentMapId = id;
  g.field.EventGrid = {};
  g.field.EventTable = {};
  g.field.ConditionTable = {};
  g.events.ScriptTable = {};
  g.events.ShopTable = {};
  g.events.ScriptFaults.clear();
  for (auto& text : g.field.ConditionText) text.clear();
  for (auto& text : g.events.ScriptText) text.clear();
  BuildTestMap(g, id);
  RunAreaScript(g, id);
}

}  // namespace qrzt
