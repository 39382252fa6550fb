// The map survey: a block's scenes that only some state of the game builds
// are each reached once, under a state named for what it varies, and the
// survey reaches every text the area scripts write: each Japanese piece of
// every string literal in src/scripts (cut at the line mark and at the
// member name tokens) is found in some text of the tables the survey builds.
#include "scripts/map_survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/random.h"
#include "platform/files.h"
#include "support/paths.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

// A string literal of a source file: its line and its text with the
// escapes \" and \\ read.
struct Literal {
  size_t line;
  std::string text;
};

// The string literals of C++ source text, comments and character literals
// skipped.
std::vector<Literal> StringLiterals(std::string_view src) {
  std::vector<Literal> literals;
  size_t line = 1;
  for (size_t i = 0; i < src.size(); ++i) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
    } else if (src.substr(i, 2) == "//") {
      i = std::min(src.find('\n', i), src.size()) - 1;
    } else if (src.substr(i, 2) == "/*") {
      const size_t end = std::min(src.find("*/", i + 2), src.size());
      for (; i < end; ++i) line += src[i] == '\n' ? 1 : 0;
      ++i;
    } else if (c == '"' || c == '\'') {
      Literal literal{line, {}};
      for (++i; i < src.size() && src[i] != c; ++i) {
        if (src[i] == '\\' && i + 1 < src.size()) ++i;
        literal.text += src[i];
      }
      if (c == '"') literals.push_back(std::move(literal));
    }
  }
  return literals;
}

bool NonAscii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

// The pieces of a text between its line marks and member name tokens.
std::vector<std::string> Pieces(std::string_view text) {
  std::vector<std::string> pieces(1);
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, 3) == "◆") {
      pieces.emplace_back();
      i += 3;
    } else if (text[i] == '*' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '4') {
      pieces.emplace_back();
      i += 2;
    } else {
      pieces.back() += text[i++];
    }
  }
  return pieces;
}

// A map whose scenes hang on every kind of read: a flag set with another
// clear, a job mastered in a cleared game (read only then), and lots drawn
// there; the old man reports the escapes, and the walkers' drawn cells move
// them only.
void ScenesOfEveryRead(ScriptWriter& w) {
  w.Event(1).At(1, 1).Sprite(5).Trigger(TriggerExamine).Commands();
  if (w.Flag(2900) == 1 && w.Flag(2902) == 0) w.Add(Message("the first flag without the second"));
  if (w.GameCleared()) {
    w.Add(Message("a cleared game"));
    if (w.JobMastered(8)) w.Add(Message("a master of job 8 in a cleared game"));
    constexpr const char* kLots[] = {"the first lot", "the second lot", "the third lot"};
    w.Add(Message(kLots[w.Draw(3)]));
  }
  if (w.ItemCount(7) >= 3) w.Add(Message("three of item 7"));
  if (w.PendingWarpX() == 10) w.Add(Message("an arrival at x 10"));
  if (w.DevelopmentStart()) w.Add(Message("the development start"));
  if (w.DebugTools()) w.Add(Message("the development tools"));
  const int32_t escapes = w.Records().BattleCounts[0];
  w.Add(Message("escapes" + Str(escapes)));
  if (escapes % 100 == 11) w.Add(Message("eleven escapes past a hundred"));
  for (int k = 0; k < 20; ++k) w.Event(10 + k).At(w.Draw(12), 5).Sprite(5);
  w.Last(Message("the end"));
}

TEST(MapSurvey, EachSceneIsReachedOnceUnderTheStateThatBuildsIt) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  // The random source as the four flag sets alone leave it.
  Random alone = g.rnd;
  for (const SurveyState& state : SurveyFlagSets()) {
    std::swap(g.rnd, alone);
    EnterScriptedTables(g, 1, state);
    ScriptWriter w(g, 600);
    ScenesOfEveryRead(w);
    std::swap(g.rnd, alone);
  }
  std::map<std::string, std::vector<std::string>> shown;  // by text, the states that show it
  std::vector<std::string> states;
  SurveyBlock(g, MapBlock{600, ScenesOfEveryRead}, [&](const SurveyState& state) {
    states.push_back(state.name);
    for (int i = 0; i < kScriptCount; ++i) {
      if (g.events.ScriptTable.ScriptCode(i) == OpMessage)
        shown[g.events.ScriptText[static_cast<size_t>(i)]].push_back(state.name);
    }
  });
  EXPECT_EQ(g.rnd.State(), alone.State()) << "a later state drew from the random source";
  const struct {
    std::string text, state;  // the first state that shows the text
  } cases[] = {
      {"the first flag without the second", "none + flag 2900 set"},
      {"a cleared game", "none + cleared game"},
      {"a master of job 8 in a cleared game", "none + cleared game + job 8 mastered"},
      {"three of item 7", "none + 3 of item 7"},
      {"an arrival at x 10", "none + arrival at x 10"},
      {"the development start", "none + development start"},
      {"the development tools", "none + development tools"},
      {"eleven escapes past a hundred", "none + records at 11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(shown.contains(c.text));
    EXPECT_EQ(shown[c.text][0], c.state);
  }
  for (const std::string lot : {"the first lot", "the second lot", "the third lot"}) {
    ASSERT_TRUE(shown.contains(lot)) << lot;
    EXPECT_NE(shown[lot][0].find(" + cleared game"), std::string::npos) << lot << ": " << shown[lot][0];
  }
  // A number is tried until it builds something new, and no further: the
  // counts the old man reports are no new scene.
  for (const std::string_view kind : {"records at", "arrival at", "of item"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(std::count_if(states.begin(), states.end(),
                            [&](const std::string& name) { return name.find(kind) != std::string::npos; }),
              1);
  }
  EXPECT_EQ(shown["the end"].size(), states.size());
}

TEST(MapSurvey, TheLiteralsAreReadAsTheCompilerReadsThem) {
  const auto literals = StringLiterals(
      "w.Add(Message(\"あ◆い\"));  // \"う\"\n"
      "/* \"え\"\n */ const char c = '\"'; w.Last(Says(k, \"お\\\"か\\\"\"));\n");
  ASSERT_EQ(literals.size(), 2u);
  EXPECT_EQ(literals[0].line, 1u);
  EXPECT_EQ(literals[0].text, "あ◆い");
  EXPECT_EQ(literals[1].line, 3u);
  EXPECT_EQ(literals[1].text, "お\"か\"");
  EXPECT_EQ(Pieces("*1「あ◆い」*2"), (std::vector<std::string>{"", "「あ", "い」", ""}));
}

TEST(MapSurvey, EveryTextTheScriptsWriteReachesTheSurvey) {
  // Every text of the survey's tables, and its pieces.
  auto game = std::make_unique<Game>();
  Game& g = *game;
  std::unordered_set<std::string> texts;
  WalkSurvey(g, [&](int16_t, const SurveyState&) {
    for (const std::string& text : g.events.ScriptText) texts.insert(text);
    for (const std::string& text : g.field.ConditionText) texts.insert(text);
  });
  std::unordered_set<std::string> built;
  std::string all;
  for (const std::string& text : texts) {
    for (std::string& piece : Pieces(text)) built.insert(std::move(piece));
    all += text + "\n";
  }
  const fs::path scripts = testing_support::SourceDir() / "src" / "scripts";
  size_t pieces = 0;
  std::vector<std::string> missing;
  for (const auto& entry : fs::recursive_directory_iterator(scripts)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    const std::vector<uint8_t> bytes = platform::ReadWholeFile(entry.path());
    for (const Literal& literal : StringLiterals(std::string(bytes.begin(), bytes.end()))) {
      for (const std::string& piece : Pieces(literal.text)) {
        if (!NonAscii(piece)) continue;
        ++pieces;
        if (built.contains(piece) || all.find(piece) != std::string::npos) continue;
        missing.push_back(fs::relative(entry.path(), scripts).string() + ":" + std::to_string(literal.line) +
                          ": " + piece);
      }
    }
  }
  EXPECT_GT(pieces, 9000u);
  if (missing.empty()) return;
  std::ostringstream out;
  out << missing.size() << " of " << pieces
      << " pieces of the scripts' texts appear in no table the survey builds:\n";
  for (const std::string& m : missing) out << m << "\n";
  ADD_FAILURE() << out.str();
}

}  // namespace
}  // namespace qrzt
