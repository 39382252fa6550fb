// The map survey reaches every text the area scripts write: each Japanese
// piece of every string literal in src/scripts (cut at the line mark and at
// the member name tokens) is found in some text of the tables the survey
// builds.
#include "scripts/map_survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "frame/game.h"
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
  for (const SurveyFlags& flags : SurveyFlagSets()) {
    for (const int16_t id : SurveyMapIds()) {
      EnterScriptedTables(g, id, flags);
      for (const std::string& text : g.events.ScriptText) texts.insert(text);
      for (const std::string& text : g.field.ConditionText) texts.insert(text);
    }
  }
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
