// Every text the scripts show fits its window: each line of every message,
// choice and caption of every scripted map, under every state of the map
// survey, and the recipe-get messages the message preparation rewrites,
// measured with the font the field draws its windows in. Messages and
// choices are prepared as the game shows them (the default names for the
// member tokens, the sample data's item names); a message holds three
// lines. A line that names a member must also stay on the screen with the
// widest name the name entry lets a player write. All the texts that do not
// fit are named at once, one line each, with the first map and command that
// show them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "events/interpreter.h"
#include "events/message_window.h"
#include "events/script_text.h"
#include "frame/database.h"
#include "frame/display.h"
#include "frame/fixed_tables.h"
#include "frame/game.h"
#include "menus/name_entry.h"
#include "modes/startup.h"
#include "party/new_game_data.h"
#include "platform/text.h"
#include "scripts/map_survey.h"
#include "support/paths.h"

namespace qrzt {
namespace {

const platform::Font& PictureFont() {
  static const platform::Font font(platform::FindGothicFont(), kPictureFontPixels);
  return font;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t at = text.find(kLineMark); at != std::string_view::npos; at = text.find(kLineMark)) {
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at + kLineMark.size());
  }
  lines.push_back(text);
  return lines;
}

// What is wrong with a shown message or choice whose lines must end by x
// `right` (and, when counted, be no more than the window shows): empty when
// it fits.
std::string MessageFault(std::string_view shown, int right, bool count_lines) {
  const std::vector<std::string_view> lines = LinesOf(shown);
  std::string fault;
  if (count_lines && lines.size() > kMessageLines)
    fault = std::to_string(lines.size()) + " lines, the window shows " + std::to_string(kMessageLines);
  for (size_t i = 0; i < lines.size() && i < kMessageLines; ++i) {
    const int end = kMessageTextX + PictureFont().TextWidth(lines[i]);
    if (end <= right) continue;
    if (!fault.empty()) fault += "; ";
    fault +=
        "line " + std::to_string(i + 1) + " ends at x " + std::to_string(end) + " past " + std::to_string(right);
  }
  return fault;
}

std::string CaptionFault(std::string_view caption) {
  const int x = CaptionTextX(caption);
  const int end = x + PictureFont().TextWidth(caption);
  if (x >= kWindowTextLeft && end <= kWindowTextRight) return {};
  return "caption from x " + std::to_string(x) + " to " + std::to_string(end) + ", outside " +
         std::to_string(kWindowTextLeft) + ".." + std::to_string(kWindowTextRight);
}

// The widest name the name entry lets a player write: its widest character
// as often as a name holds. (A "◆" in a name breaks the line instead.)
std::string WidestName() {
  auto db = std::make_unique<Database>();
  FillFixedTables(*db);
  std::string widest;
  int width = 0;
  for (const std::string& page : db->NameEntryPages) {
    for (size_t i = 1; i <= CharCount(page); ++i) {
      const std::string_view ch = CharMid(page, i, 1);
      if (ch == kLineMark || PictureFont().TextWidth(ch) <= width) continue;
      widest = ch;
      width = PictureFont().TextWidth(ch);
    }
  }
  std::string name;
  for (int i = 0; i < kNameLength; ++i) name += widest;
  return name;
}

// The faults of a message or choice as the game shows it: with the default
// names inside the window, and with the widest names on the screen.
std::string ShownMessageFault(Game& g, const std::string& text, const std::string& widest_name) {
  std::string fault = MessageFault(PrepareMessage(g, text), kWindowTextRight, true);
  if (text.find('*') == std::string::npos) return fault;
  std::array<std::string, 4> names;
  for (int m = 0; m < 4; ++m) names[static_cast<size_t>(m)] = std::exchange(g.party.PartyNames(m, 1), widest_name);
  const std::string off_screen = MessageFault(PrepareMessage(g, text), kScreenWidth, false);
  for (int m = 0; m < 4; ++m) g.party.PartyNames(m, 1) = names[static_cast<size_t>(m)];
  if (!off_screen.empty()) fault += (fault.empty() ? "" : "; ") + ("with " + widest_name + ": " + off_screen);
  return fault;
}

// The text a command shows in a window, and whether it is a caption; none
// for the other commands.
std::optional<std::pair<std::string, bool>> ShownText(int16_t code, const std::string& arg) {
  if (code == OpMessage || code == OpMessageBottom) return std::pair{arg, false};
  if (code == OpChoice || code == OpChoiceBottom) return std::pair{std::string(CharRest(arg, 5)), false};
  if (code == OpCaption) return std::pair{arg, true};
  return std::nullopt;
}

class TextFit : public testing::Test {
 protected:
  void SetUp() override {
    game_ = std::make_unique<Game>();
    game_->host.data = platform::DataFolder(testing_support::SampleDataDir());
    LoadGameData(*game_);
    game_->settings.NormalPlay = 1;
    InitNewGameData(*game_);
  }
  std::unique_ptr<Game> game_;
};

TEST_F(TextFit, TheMeasureCatchesEachKindOfOverflow) {
  Game& g = *game_;
  const std::string widest = WidestName();
  const struct {
    std::string text;
    bool caption;
    std::string fault;  // a part of the fault, empty when the text fits
  } cases[] = {
      {"あいうえおかきくけこさしすせそ", false, ""},  // fifteen full-width characters
      {"あいうえおかきくけこさしすせそた", false, "line 1 ends at x 276 past 273"},
      {"*1「あいうえおかきくけこ」◆あ◆い", false, ""},
      {"*3「あいうえおかきく」", false, "line 1 ends at x 276"},  // the longest default name
      {"あ◆い◆う◆え", false, "4 lines, the window shows 3"},
      {"あ◆*1と*2と*1", false, "with " + widest + ": line 2 ends at x 332 past 320"},
      {"あいうえおかきくけこさしすせそ", true, ""},
      {"あいうえおかきくけこさしすせそた", true, "caption from x 45 to 269"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string fault = c.caption ? CaptionFault(c.text) : ShownMessageFault(g, c.text, widest);
    if (c.fault.empty()) {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
  }
}

TEST_F(TextFit, EveryScriptedTextFitsItsWindow) {
  Game& g = *game_;
  const std::string widest = WidestName();
  struct Overflow {
    std::string place, text, fault;
    int more = 0;
  };
  std::vector<Overflow> overflows;
  std::map<std::string, size_t> seen;  // the texts measured, by kind and text: their overflow or none
  size_t texts = 0;
  WalkSurvey(g, [&](int16_t id, const SurveyState& state) {
    for (int i = 0; i < kScriptCount; ++i) {
      const auto shown =
          ShownText(g.events.ScriptTable.ScriptCode(i), g.events.ScriptText[static_cast<size_t>(i)]);
      if (!shown) continue;
      const auto& [text, caption] = *shown;
      const auto [at, first] = seen.emplace((caption ? "caption " : "message ") + text, overflows.size());
      if (!first) {
        if (at->second < overflows.size()) ++overflows[at->second].more;
        continue;
      }
      ++texts;
      std::string fault = caption ? CaptionFault(text) : ShownMessageFault(g, text, widest);
      if (fault.empty()) {
        at->second = SIZE_MAX;
        continue;
      }
      overflows.push_back(
          {"map " + std::to_string(id) + " command " + std::to_string(i) + " (flags " + state.name + ")",
           caption ? text : PrepareMessage(g, text), std::move(fault)});
    }
  });
  EXPECT_GT(texts, 4000u);
  // The recipe-get messages the message preparation writes over two lines.
  for (const MessageRewrite& r : RecipeMessageRewrites()) {
    const std::string text(r.from);
    ++texts;
    if (std::string fault = ShownMessageFault(g, text, widest); !fault.empty())
      overflows.push_back({"the recipe-get message", PrepareMessage(g, text), std::move(fault)});
  }
  if (overflows.empty()) return;
  std::ostringstream out;
  out << overflows.size() << " of " << texts << " distinct texts do not fit their windows:\n";
  for (const Overflow& o : overflows) {
    out << o.place << (o.more > 0 ? " and " + std::to_string(o.more) + " more" : "") << ": " << o.fault << ": "
        << o.text << "\n";
  }
  ADD_FAILURE() << out.str();
}

}  // namespace
}  // namespace qrzt
