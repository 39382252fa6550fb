// The area scripts as a whole: the range table, and the integrity of the
// tables that every map the game can enter is built with, under every state
// of the map survey. The integrity rules are shown catching a planted fault of each kind.
#include "scripts/area_scripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "events/command_formats.h"
#include "events/interpreter.h"
#include "events/script_text.h"
#include "field/map_files.h"
#include "frame/game.h"
#include "frame/game_vars.h"
#include "frame/story_flags.h"
#include "platform/files.h"
#include "scripts/map_survey.h"
#include "scripts/script_writer.h"
#include "support/paths.h"

namespace qrzt {
namespace {

// The width and height of every map a warp may name: the world sectors and
// generated dungeons at their full 100 x 100, every other id by its map file
// in the sample data (none when it has no file).
class MapSizes {
 public:
  std::optional<std::pair<int, int>> Of(int32_t id) {
    if ((id >= 101 && id <= 150) || (id >= 400 && id <= 499)) return std::pair{100, 100};
    if (id < 0 || id > INT16_MAX) return std::nullopt;
    const auto found = sizes_.find(id);
    if (found != sizes_.end()) return found->second;
    std::optional<std::pair<int, int>> size;
    const std::string name = MapFileName(static_cast<int16_t>(id));
    if (data_.Exists(name)) {
      const auto file = data_.Resolve(name);
      const auto bytes = platform::ReadWholeFile(file);
      ReadMapFile(scratch_->field, scratch_->world, std::string(bytes.begin(), bytes.end()), file.string());
      size = std::pair{scratch_->field.MapLastX + 1, scratch_->field.MapLastY + 1};
    }
    sizes_[id] = size;
    return size;
  }

 private:
  platform::DataFolder data_{testing_support::SampleDataDir()};
  std::unique_ptr<Game> scratch_ = std::make_unique<Game>();
  std::map<int32_t, std::optional<std::pair<int, int>>> sizes_;
};

bool Written(const ScriptTableT& t, int32_t i) { return i >= 0 && i < kScriptCount && t.ScriptCode(i) != 0; }

// From command i along the next links: ends within the interpreter's cap,
// every link inside the table, every choice's target a written command.
void CheckChain(const Game& g, int32_t i, const std::string& from, std::vector<std::string>& faults) {
  const ScriptTableT& t = g.events.ScriptTable;
  for (int steps = 0; steps < kMaxChainedCommands; ++steps) {
    const int16_t code = t.ScriptCode(i);
    if (code == OpChoice || code == OpChoiceBottom) {
      const int32_t target = ArgField(g.events.ScriptText[static_cast<size_t>(i)], 1, 3);
      if (!Written(t, target)) {
        faults.push_back(from + ": the choice at command " + std::to_string(i) + " jumps to command " +
                         std::to_string(target) + ", which is not written");
      }
    }
    const int16_t next = t.ScriptNext(i);
    if (next == 0) return;
    if (next < 0 || next >= kScriptCount) {
      faults.push_back(from + ": command " + std::to_string(i) + " links to " + std::to_string(next) +
                       ", outside the command table");
      return;
    }
    i = next;
  }
  faults.push_back(from + ": its chain of commands does not end within " + std::to_string(kMaxChainedCommands));
}

std::string EventName(int e) { return "event " + std::to_string(e); }

// A parked vehicle's boarding event (101 + v on a world sector) names
// command 900 + 5 v, which only the boat, the ship and the airship have
// written: examining the others runs an empty command.
bool ParkedWithoutCommand(const Game& g, int e, int32_t first) {
  return g.play.CurrentMapId >= 100 && g.play.CurrentMapId <= 150 && e >= 101 && e <= 111 &&
         first == 900 + 5 * (e - 101);
}
// The index past the map's last written command: where the writer's counter
// stands once every command of the map is written (0 when none is).
int32_t PastLastCommand(const ScriptTableT& t) {
  for (int32_t i = kScriptCount - 1; i >= 0; --i) {
    if (Written(t, i)) return i + 1;
  }
  return 0;
}

std::string CommandName(const Game& g, int i) {
  return "command " + std::to_string(i) + " \"" + g.events.ScriptText[static_cast<size_t>(i)] + "\"";
}

// Every fault of the current map's tables; none when they hold together.
std::vector<std::string> TableFaults(const Game& g, MapSizes& sizes) {
  std::vector<std::string> faults;
  const EventTableT& events = g.field.EventTable;
  const ScriptTableT& commands = g.events.ScriptTable;
  const ConditionTableT& conditions = g.field.ConditionTable;
  // An event that runs nothing names an index nothing is written at, where
  // the writer's counter stood when the event was written: 0 before the
  // map's first command, or the index past its last. Any other unwritten
  // index is a slip: commands meant for the event that were never written.
  const int32_t past_last = PastLastCommand(commands);
  for (int e = 0; e < kEventCount; ++e) {
    const int32_t first = events.EventScript(e);
    if (first != 0 && first != past_last && !Written(commands, first) && !ParkedWithoutCommand(g, e, first)) {
      faults.push_back(EventName(e) + ": its first command " + std::to_string(first) + " is not written");
    } else if (Written(commands, first)) {
      CheckChain(g, first, EventName(e), faults);
    }
    int32_t c = events.EventCondition(e);
    for (int steps = 0; c != 0; ++steps) {
      if (c < 0 || c >= kConditionCount || conditions.ConditionKind(c) == 0) {
        faults.push_back(EventName(e) + ": its condition chain names condition " + std::to_string(c) +
                         ", which is not written");
        break;
      }
      if (steps == kConditionCount) {
        faults.push_back(EventName(e) + ": its condition chain loops");
        break;
      }
      c = conditions.ConditionNext(c);
    }
  }
  for (const std::string& fault : g.events.ScriptFaults) faults.push_back("the script reported: " + fault);
  for (int c = 0; c < kConditionCount; ++c) {
    const int16_t kind = conditions.ConditionKind(c);
    if (kind == 0) continue;
    if (const auto fault = ConditionArgFault(kind, g.field.ConditionText[static_cast<size_t>(c)])) {
      faults.push_back("condition " + std::to_string(c) + ": " + *fault);
    }
  }
  for (int i = 0; i < kScriptCount; ++i) {
    const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
    const int16_t code = commands.ScriptCode(i);
    if (code == 0 && text.empty()) continue;
    if (const auto fault = CommandArgFault(code, text)) faults.push_back(CommandName(g, i) + ": " + *fault);
    if (code == OpChoice || code == OpChoiceBottom) {
      // The window shows three rows and the cursor picks the second or third.
      const std::string_view rows = CharRest(text, 5);
      size_t marks = 0;
      for (size_t at = rows.find("◆"); at != std::string_view::npos; at = rows.find("◆", at + 1)) ++marks;
      if (marks != 2)
        faults.push_back(CommandName(g, i) + ": a choice is a question and two answers, in three rows");
    }
    if (commands.ScriptCode(i) == OpWarp) {
      const bool relative = !text.empty() && (text[0] == '+' || text[0] == '-');
      const int32_t map = relative ? g.play.CurrentMapId + ArgField(text, 1, 4) : ArgField(text, 1, 4);
      const int32_t x = ArgField(text, 6, 3);
      const int32_t y = ArgField(text, 10, 3);
      const auto size = sizes.Of(map);
      if (!size) {
        faults.push_back(CommandName(g, i) + ": the warp names map " + std::to_string(map) +
                         ", which does not exist");
      } else if (!relative && (x < 0 || y < 0 || x >= size->first || y >= size->second)) {
        faults.push_back(CommandName(g, i) + ": the warp's cell lies outside map " + std::to_string(map));
      }
    } else if (commands.ScriptCode(i) == OpOpenShop) {
      const int32_t row = ArgField(text, 1, 3);
      // Kind 0 is an inn, whose first column holds the price of a night.
      if (row < 0 || row >= ShopTableT::Rows ||
          (g.events.ShopTable.ShopKind(row) == 0 && g.events.ShopTable.ShopGoods(row, 0) == 0)) {
        faults.push_back(CommandName(g, i) + ": shop row " + std::to_string(row) + " has no kind");
      }
    }
  }
  return faults;
}

TEST(AreaScripts, TheRangesAscendWithoutOverlapAndLeaveTheOtherIdsOut) {
  const auto ranges = AreaScriptRanges();
  ASSERT_FALSE(ranges.empty());
  for (size_t k = 0; k < ranges.size(); ++k) {
    SCOPED_TRACE(ranges[k].first);
    EXPECT_LE(ranges[k].first, ranges[k].last);
    if (k > 0) {
      EXPECT_LT(ranges[k - 1].last, ranges[k].first);
    }
  }
  EXPECT_EQ(ranges.front().first, 100);
  EXPECT_EQ(ranges[0].last, 150);
  EXPECT_EQ(ranges[1].first, 500);  // test maps, unreached world ids and generated dungeons have none
  EXPECT_EQ(ranges.back().last, INT16_MAX);
}

int BlocksOf(const AreaScriptRange& r, int16_t id) {
  int n = 0;
  for (const std::span<const MapBlock> place : r.places) {
    for (const MapBlock& b : place) n += b.map_id == id ? 1 : 0;
  }
  return n;
}

const AreaScriptRange* RangeStarting(int16_t first) {
  for (const AreaScriptRange& r : AreaScriptRanges()) {
    if (r.first == first) return &r;
  }
  return nullptr;
}

// A written range (one with places or a hand-over) names every id once: a
// block of one of its places, of the range it hands over to, or a map its
// place declares empty. A block outside its range is one handed over.
TEST(AreaScripts, EveryIdOfAWrittenRangeHasOneBlockOrIsDeclaredEmpty) {
  for (const AreaScriptRange& r : AreaScriptRanges()) {
    if (r.places.empty() && r.hand_over == 0) continue;
    const AreaScriptRange* other = r.hand_over != 0 ? RangeStarting(r.hand_over) : nullptr;
    if (r.hand_over != 0) {
      ASSERT_NE(other, nullptr) << "range " << r.first << " hands over to " << r.hand_over;
    }
    for (int id = r.first; id <= std::min<int>(r.last, kMaxMapId); ++id) {
      const int own = BlocksOf(r, static_cast<int16_t>(id));
      const int handed = own == 0 && other ? BlocksOf(*other, static_cast<int16_t>(id)) : 0;
      EXPECT_EQ(own + handed, 1) << "map " << id << " of range " << r.first << ".." << r.last;
    }
    for (const std::span<const MapBlock> place : r.places) {
      for (const MapBlock& b : place) {
        const AreaScriptRange* owner = AreaScriptRangeOf(b.map_id);
        ASSERT_NE(owner, nullptr) << "block " << b.map_id;
        EXPECT_TRUE(owner == &r || owner->hand_over == r.first)
            << "block " << b.map_id << " of range " << r.first << " lies in range " << owner->first
            << ", which does not hand its maps over";
      }
    }
  }
}

// "last_dungeon_labyrinth" as "LastDungeonLabyrinth".
std::string CapitalWords(std::string_view snake) {
  std::string out;
  bool capital = true;
  for (const char c : snake) {
    if (c == '_') {
      capital = true;
      continue;
    }
    out += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return out;
}

// A place list is found from its name alone: the list XBlocks is defined in
// the file whose name written in capital words is X, led at most by the
// first word of its folder (colosseum/lobby.cpp: ColosseumLobbyBlocks,
// rift_town/wilds.cpp: RiftWildsBlocks). Every list the range table's rows
// hold is checked as area_scripts.cpp names it.
TEST(AreaScripts, EveryRangeListIsDefinedInTheFileItsNameGives) {
  namespace fs = std::filesystem;
  const fs::path scripts = testing_support::SourceDir() / "src" / "scripts";
  const auto read = [](const fs::path& file) {
    const auto bytes = platform::ReadWholeFile(file);
    return std::string(bytes.begin(), bytes.end());
  };
  std::map<std::string, std::vector<fs::path>> defined;
  const std::regex definition(R"(\nstd::span<const MapBlock> (\w+)Blocks\(\) \{)");
  for (const auto& entry : fs::recursive_directory_iterator(scripts)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = read(entry.path());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), definition); m != std::sregex_iterator(); ++m) {
      defined[(*m)[1]].push_back(entry.path());
    }
  }
  const std::string table = read(scripts / "area_scripts.cpp");
  const std::regex call(R"(\b([A-Z]\w*)Blocks\(\))");
  size_t named = 0;
  for (auto m = std::sregex_iterator(table.begin(), table.end(), call); m != std::sregex_iterator();
       ++m, ++named) {
    const std::string name = (*m)[1];
    SCOPED_TRACE(name + "Blocks");
    const auto found = defined.find(name);
    ASSERT_NE(found, defined.end()) << "is defined in no file of " << scripts;
    ASSERT_EQ(found->second.size(), 1u) << "is defined in " << found->second[0] << " and " << found->second[1];
    const fs::path& file = found->second[0];
    const std::string stem = CapitalWords(file.stem().string());
    const std::string folder = file.parent_path().filename().string();
    const std::string lead = CapitalWords(folder.substr(0, folder.find('_')));
    EXPECT_TRUE(name == stem || name == lead + stem) << "is defined in " << file;
  }
  size_t lists = 0;
  for (const AreaScriptRange& r : AreaScriptRanges()) lists += r.places.size();
  EXPECT_EQ(named, lists) << "area_scripts.cpp names another number of lists than its rows hold";
}

TEST(AreaScripts, EveryMapTheGameCanEnterHoldsTogether) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  MapSizes sizes;
  WalkSurvey(g, [&](int16_t id, const SurveyState& state) {
    for (const std::string& fault : TableFaults(g, sizes)) {
      ADD_FAILURE() << "map " << id << " (flags " << state.name << "): " << fault;
    }
  });
}

TEST(AreaScripts, TheIntegrityRulesCatchEachKindOfFault) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  MapSizes sizes;
  const struct {
    const char* name;
    void (*write)(ScriptWriter& w);
    std::string fault;                 // a part of the one fault reported, empty for none
    void (*plant)(Game& g) = nullptr;  // a row written past the writer
    size_t count = 1;                  // the faults reported
  } cases[] = {
      {"a sound map",
       [](ScriptWriter& w) {
         w.Condition(1, IfFlagSet(flags::kHomeAgain));
         w.Event(2).At(4, 4).Sprite(5).Trigger(TriggerExamine).Condition(1).Commands();
         w.Add(Choice(3, "?◆a◆b"));
         w.Last(OpenShop(3));
         w.Last(Message("b"));
         w.ShopRow(3, 1, {101});
         w.Exit(3, Warp(301, 39, 39, FaceKeep)).At(1, 1);
         w.Exit(4, WarpBy(1, 0, 0, FaceKeep, WarpAtOnce)).At(1, 2);  // map 2, relative to map 1
       },
       ""},
      {"a first command not written", [](ScriptWriter& w) { w.Event(7).At(1, 1).Sprite(5).Script(12); },
       "event 7: its first command 12 is not written"},
      {"an event written after the map's commands, with none of its own",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Last(Message("a"));
         w.Event(8).At(2, 1).Sprite(5).Commands();
       },
       ""},
      {"a first command in a gap among the map's commands",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Last(Message("a"));
         w.Event(8).At(2, 1).Sprite(5).Commands();
         w.JumpTo(4);
         w.Event(9).At(3, 1).Sprite(5).Commands();
         w.Last(Message("b"));
       },
       "event 8: its first command 2 is not written"},
      {"a chain that loops",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Add(Message("a"));
         w.Put(2, Message("b"), 1);
       },
       "does not end"},
      {"a link outside the table",
       [](ScriptWriter& w) {
         w.JumpTo(999);
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Add(Message("a"));
       },
       "links to 1000"},
      {"a choice of four rows",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Add(Choice(2, "?◆?◆a◆b"));
         w.Last(Message("b"));
       },
       "a choice is a question and two answers"},
      {"a choice to nowhere",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Last(Choice(50, "?◆a◆b"));
       },
       "jumps to command 50"},
      {"a warp to a map that does not exist",
       [](ScriptWriter& w) { w.Exit(1, Warp(586, 10, 10, FaceKeep)).At(1, 1); }, "map 586, which does not exist"},
      {"a warp past a map's edge", [](ScriptWriter& w) { w.Exit(1, Warp(301, 40, 10, FaceKeep)).At(1, 1); },
       "outside map 301"},
      {"a relative warp to a map that does not exist",
       [](ScriptWriter& w) { w.Exit(1, WarpBy(-2, 0, 0, FaceKeep, WarpAtOnce)).At(1, 1); },
       "map -1, which does not exist"},
      {"a shop row without a kind",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.OpenShop(12, 1, {101});
         w.Last(OpenShop(13));
       },
       "shop row 13 has no kind"},
      {"a condition not written", [](ScriptWriter& w) { w.Event(7).At(1, 1).Sprite(5).Condition(9); },
       "names condition 9"},
      {"a flag number one column to the left, read as another flag",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Last(Message("x"));
       },
       "\"170 1\" reads as \"0170 0\"",
       [](Game& g) {
         g.events.ScriptTable.ScriptCode(1) = OpSetFlag;
         g.events.ScriptText[1] = "170 1";
       }},
      {"a warp with a field short", [](ScriptWriter& w) { w.Exit(1, Warp(301, 10, 10, FaceUp)).At(1, 1); },
       "reads as", [](Game& g) { g.events.ScriptText[1] = "0301 010 010 8"; }},
      {"a condition's flag past the flags",
       [](ScriptWriter& w) {
         w.Condition(1, IfFlagSet(flags::kHomeAgain));
         w.Event(7).At(1, 1).Sprite(5).Condition(1);
       },
       "lies outside 0..2999", [](Game& g) { g.field.ConditionText[1] = "3000"; }},
      {"a code without a meaning", [](ScriptWriter& w) { w.Exit(1, Warp(301, 10, 10, FaceUp)).At(1, 1); },
       "command code 60 has no argument format", [](Game& g) { g.events.ScriptTable.ScriptCode(1) = 60; }},
      {"a value that does not fit its command, reported by the writer",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Last(Wait(100000));
       },
       // and its empty text read back as another wait
       "the script reported: command 1: OpWait: frames 100000 lies outside", nullptr, 2},
      {"a counter that has drifted from the index the table gives",
       [](ScriptWriter& w) {
         w.Event(7).At(1, 1).Sprite(5).Commands();
         w.Add(Message("a"));
         w.ExpectNext(3);
         w.Last(Message("b"));
       },
       "the next command is 2 where the map's table gives 3"},
      {"a chain of conditions that runs into an unwritten one",
       [](ScriptWriter& w) {
         w.Condition(1, IfFlagSet(flags::kHomeAgain), 2);
         w.Event(7).At(1, 1).Sprite(5).Condition(1);
       },
       "names condition 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    g.play.CurrentMapId = 1;
    ScriptWriter w(g, 1);
    w.EraseTables(true);
    g.events.ScriptFaults.clear();
    c.write(w);
    if (c.plant) c.plant(g);
    const std::vector<std::string> faults = TableFaults(g, sizes);
    if (c.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      ASSERT_EQ(faults.size(), c.count);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
  }
}

}  // namespace
}  // namespace qrzt
