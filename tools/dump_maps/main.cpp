// qrzt_dump_maps DIR: the tables of every scripted map under every flag set
// of the map survey, one file per range of map ids (maps-0510-0515.json,
// and test-maps.json for the development test maps), each map and flag set
// a JSON object with one table row per line. Command and condition
// arguments are written as their command reads them (its fields in the
// game's columns and digits), so that two scripts that build the same game
// give the same files. Compare two runs with diff -r to review a change of
// the area scripts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "events/command_formats.h"
#include "field/map_dump.h"
#include "frame/game.h"
#include "scripts/area_scripts.h"
#include "scripts/map_survey.h"

namespace {

namespace fs = std::filesystem;
using namespace qrzt;

// The arguments rewritten as their commands and conditions read them.
void ReadArguments(Game& g) {
  for (int i = 0; i < kScriptCount; ++i) {
    std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
    text = CanonicalCommandArg(g.events.ScriptTable.ScriptCode(i), text);
  }
  for (int c = 0; c < kConditionCount; ++c) {
    std::string& text = g.field.ConditionText[static_cast<size_t>(c)];
    text = CanonicalConditionArg(g.field.ConditionTable.ConditionKind(c), text);
  }
}

bool AnyRow(const Game& g) {
  for (int e = 0; e < kEventCount; ++e) {
    for (int c = 0; c < EventTableT::Cols; ++c) {
      if (g.field.EventTable(e, c) != 0) return true;
    }
  }
  for (int i = 0; i < kScriptCount; ++i) {
    if (g.events.ScriptTable.ScriptCode(i) != 0) return true;
  }
  return false;
}

std::string FileOf(int16_t id) {
  if (id < 100) return "test-maps.json";
  if (id == 301) return "test-maps.json";
  for (const AreaScriptRange& r : AreaScriptRanges()) {
    if (id >= r.first && id <= r.last) {
      char name[40];
      std::snprintf(name, sizeof name, "maps-%04d-%04d.json", r.first, r.last);
      return name;
    }
  }
  return "other-maps.json";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qrzt_dump_maps DIR\n");
    return 2;
  }
  const fs::path dir = argv[1];
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "qrzt_dump_maps: cannot make %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  auto game = std::make_unique<Game>();
  std::map<std::string, std::string> files;
  for (const int16_t id : SurveyMapIds()) {
    for (const SurveyFlags& flags : SurveyFlagSets()) {
      EnterScriptedTables(*game, id, flags);
      if (!AnyRow(*game)) continue;
      ReadArguments(*game);
      std::string& out = files[FileOf(id)];
      out += "// map " + std::to_string(id) + ", flags " + flags.name + "\n";
      out += MapTablesJson(*game, true) + "\n";
    }
  }
  for (const auto& [name, text] : files) {
    const fs::path file = dir / name;
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << text;
    if (!f) {
      std::fprintf(stderr, "qrzt_dump_maps: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  std::printf("%zu files in %s\n", files.size(), dir.c_str());
  return 0;
}
