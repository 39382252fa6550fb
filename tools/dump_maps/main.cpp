// qrzt_dump_maps DIR: the tables of every scripted map under every state of
// the map survey, one file per range of map ids (maps-0510-0515.json,
// and test-maps.json for the development test maps), each map and state a
// JSON object with one table row per line. Command and condition
// arguments are written as their command reads them (its fields in the
// game's columns and digits), so that two scripts that build the same game
// give the same files. Compare two runs with diff -r to review a change of
// the area scripts.
//
// qrzt_dump_maps --compare DIR: the same dump, held against the files in DIR
// (the checked-in goldens) instead of written; each file that differs is
// named with its first differing row and the map and state it belongs to,
// and the exit status is 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "events/command_formats.h"
#include "field/map_dump.h"
#include "frame/game.h"
#include "platform/files.h"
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

// The dump's file names, those a refresh replaces.
bool IsDumpFile(const std::string& name) {
  return name.ends_with(".json") &&
         (name.starts_with("maps-") || name == "test-maps.json" || name == "other-maps.json");
}

std::string GoldenText(const fs::path& file) {
  const std::vector<uint8_t> bytes = platform::ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}

// Line n (1-based) of text, without its line end; empty past the end.
std::string_view LineAt(std::string_view text, size_t n) {
  for (size_t i = 1; i < n; ++i) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

std::string Shortened(std::string_view line) {
  constexpr size_t kShown = 300;
  if (line.size() <= kShown) return std::string(line);
  return std::string(line.substr(0, kShown)) + " ...";
}

// Names the first row where the fresh dump departs from the golden, with
// the "// map N, flags F" heading above it. True when both are the same.
bool SameAsGolden(const std::string& name, const std::string& golden, const std::string& fresh) {
  if (golden == fresh) return true;
  size_t line = 1;
  size_t heading = golden.starts_with("// map") ? 1 : 0;
  size_t i = 0;
  while (i < golden.size() && i < fresh.size() && golden[i] == fresh[i]) {
    if (golden[i] == '\n') {
      ++line;
      if (golden.compare(i + 1, 6, "// map") == 0) heading = line;
    }
    ++i;
  }
  std::fprintf(stderr, "%s: differs from its golden at line %zu", name.c_str(), line);
  if (heading != 0) std::fprintf(stderr, " (%s)", std::string(LineAt(golden, heading)).c_str());
  std::fprintf(stderr, "\n  golden: %s\n  now:    %s\n", Shortened(LineAt(golden, line)).c_str(),
               Shortened(LineAt(fresh, line)).c_str());
  return false;
}

int Compare(const fs::path& dir, const std::map<std::string, std::string>& files) {
  int differing = 0;
  for (const auto& [name, text] : files) {
    const fs::path file = dir / name;
    if (!fs::exists(file)) {
      std::fprintf(stderr, "%s: no golden in %s (a new range of maps)\n", name.c_str(), dir.c_str());
      ++differing;
    } else if (!SameAsGolden(name, GoldenText(file), text)) {
      ++differing;
    }
  }
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (IsDumpFile(name) && !files.contains(name)) {
      std::fprintf(stderr, "%s: golden of a range the scripts no longer write\n", name.c_str());
      ++differing;
    }
  }
  if (error) {
    std::fprintf(stderr, "qrzt_dump_maps: cannot read %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  if (differing != 0) {
    std::fprintf(stderr,
                 "%d of the map goldens in %s differ; after an intended change of the scripts, "
                 "review the diff and refresh them with tools/dump-maps %s\n",
                 differing, dir.c_str(), dir.c_str());
    return 1;
  }
  std::printf("%zu files the same as their goldens in %s\n", files.size(), dir.c_str());
  return 0;
}

int Write(const fs::path& dir, const std::map<std::string, std::string>& files) {
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "qrzt_dump_maps: cannot make %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }
  // A range that is gone leaves no stale file behind.
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    if (IsDumpFile(name) && !files.contains(name)) fs::remove(entry.path(), error);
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

}  // namespace

int main(int argc, char** argv) {
  const bool compare = argc == 3 && std::string_view(argv[1]) == "--compare";
  if (argc != 2 && !compare) {
    std::fprintf(stderr, "usage: qrzt_dump_maps DIR\n       qrzt_dump_maps --compare GOLDEN_DIR\n");
    return 2;
  }
  const fs::path dir = argv[argc - 1];
  auto game = std::make_unique<Game>();
  std::map<std::string, std::string> files;
  WalkSurvey(*game, [&](int16_t id, const SurveyState& state) {
    if (!AnyRow(*game)) return;
    ReadArguments(*game);
    std::string& out = files[FileOf(id)];
    out += "// map " + std::to_string(id) + ", flags " + state.name + "\n";
    out += MapTablesJson(*game, true) + "\n";
  });
  return compare ? Compare(dir, files) : Write(dir, files);
}
