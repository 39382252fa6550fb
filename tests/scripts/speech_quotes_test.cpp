// A quotation or a name inside a speaker's speech is written with 『』, as
// Japanese text does, never with the speaker's own 「」: no text of the map
// survey opens 「 inside an open 「, and none that goes on a speech (led by a
// full-width space, as the later lines of a talk are) opens 「 at all.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "events/event_state.h"
#include "frame/game.h"
#include "scripts/map_survey.h"

namespace qrzt {
namespace {

constexpr std::string_view kOpen = "「", kClose = "」", kGoesOn = "　";

// Where a shown text quotes with the speaker's bracket: empty when it does
// not.
std::string QuoteFault(std::string_view text) {
  const bool goes_on = text.starts_with(kGoesOn);
  int open = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kOpen.size()) == kOpen) {
      if (open > 0) return "a 「 inside a 「」";
      if (goes_on) return "a 「 in the speech it goes on";
      ++open;
    } else if (text.substr(i, kClose.size()) == kClose) {
      --open;
    }
  }
  return {};
}

TEST(SpeechQuotes, TheCheckTellsQuotesInsideSpeechFromSpeechAndNames) {
  const struct {
    std::string_view text, fault;
  } cases[] = {
      {"魔女「『月の目』じゃ。」", ""},
      {"「ポーション」を手に入れた", ""},
      {"*1「あ」◆*2「い」", ""},
      {"魔女「「月の目」じゃ。」", "a 「 inside a 「」"},
      {"ゼクス「「わしに　なにか◆あったときは」」", "a 「 inside a 「」"},
      {"　『太陽の目』じゃ。", ""},
      {"　「太陽の目」じゃ。", "a 「 in the speech it goes on"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteFault(c.text), c.fault) << c.text;
}

TEST(SpeechQuotes, NoSpeechQuotesWithTheSpeakersBracket) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  std::set<std::string> seen;
  WalkSurvey(g, [&](int16_t id, const SurveyState& state) {
    for (int i = 0; i < kScriptCount; ++i) {
      const int16_t code = g.events.ScriptTable.ScriptCode(i);
      if (code != OpMessage && code != OpMessageBottom && code != OpChoice && code != OpChoiceBottom) continue;
      const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
      if (!seen.insert(text).second) continue;
      const std::string fault = QuoteFault(text);
      if (!fault.empty())
        ADD_FAILURE() << "map " << id << " command " << i << " (flags " << state.name << "): " << fault << ": "
                      << text;
    }
  });
}

}  // namespace
}  // namespace qrzt
