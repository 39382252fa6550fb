// The prologue: its clock, the keys that lead to the title, the narration
// lines, and where the frame loop draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/title.h"
#include "platform/text.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

struct Prologue {
  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
  Prologue() {
    g.frame.GameMode = ModePrologue;
    g.settings.KeyRepeatFrames = 6;
    g.settings.StartupConfig = {1, 6, 2};
  }
  // One call with the keys held; returns the timer after it.
  float Call(float t, std::initializer_list<int> keys = {}) {
    for (int vk : keys) g.host.keys.Press(vk);
    PrologueScreen(g, t);
    for (int vk : keys) g.host.keys.Release(vk);
    return t;
  }
};

TEST(PrologueScreen, TheClock) {
  const struct {
    float before, after;
    int16_t key_wait;
  } cases[] = {
      {0, 10, 0},      {9, 10, 0},   {10, 11, 0},   {13, 14, 0},      {15, 15, 0},
      {2499, 2499, 0}, {2500, 1, 0}, {30000, 1, 0}, {2500, 2501, -3},  // no restart under a key lock
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Prologue p;
    p.g.frame.KeyWait = c.key_wait;
    EXPECT_EQ(p.Call(c.before), c.after);
  }
}

TEST(PrologueScreen, KeysLeadToTheTitle) {
  {  // Z during the narration: the title at once, with a key lock.
    Prologue p;
    p.Call(300, {'Z'});
    EXPECT_EQ(p.g.frame.GameMode, ModeTitleStart);
    EXPECT_EQ(p.g.frame.KeyWait, -12);
  }
  {  // A during the narration hurries it on.
    Prologue p;
    EXPECT_EQ(p.Call(300, {'A'}), 305);
    EXPECT_EQ(p.g.frame.GameMode, ModePrologue);
  }
  for (int key : {'A', 'S', 'X', 'Z'}) {  // any of them on the logo page, without a lock
    Prologue p;
    p.Call(1200, {key});
    EXPECT_EQ(p.g.frame.GameMode, ModeTitleStart);
    EXPECT_EQ(p.g.frame.KeyWait, 0);
  }
  {  // Under a key lock nothing is read.
    Prologue p;
    p.g.frame.KeyWait = -2;
    EXPECT_EQ(p.Call(300, {'Z', 'A'}), 300);
    EXPECT_EQ(p.g.frame.GameMode, ModePrologue);
  }
}

TEST(PrologueScreen, TheNarrationLinesHaveTheirLengthsInFullWidthCharacters) {
  const int lengths[16] = {11, 15, 10, 14, 15, 11, 15, 14, 15, 16, 13, 15, 13, 8, 9, 12};
  for (size_t i = 0; i < kPrologueLines.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const std::string_view line = kPrologueLines[i];
    int count = 0;
    for (size_t pos = 0; pos < line.size();) {
      EXPECT_GE(platform::NextCodePoint(line, pos), 0x3000u);
      ++count;
    }
    EXPECT_EQ(count, lengths[i]);
  }
}

TEST(PrologueScreen, TheFrameLoopCentresEachLineInTheBox) {
  // Drawn in the picture font (14 pixels a full-width character), the lines
  // of both pages lie inside the box (42, 14)-(279, 224) with room to spare
  // on either side, each centred on it to within 20 pixels (the line
  // positions are laid out for that font).
  constexpr int kClearance = 4;
  auto game = testing_support::StartedGame(2);
  Game& g = *game;
  constexpr uint16_t kLineColour = platform::RgbTo565(platform::Rgb(230, 230, 230));
  const struct {
    float timer;  // all lines of the page shown in full on the next frame
    size_t first, last;
  } pages[] = {{418, 0, 7}, {898, 7, 16}};
  const int tops[16] = {40, 60, 90, 110, 130, 150, 170, 20, 40, 60, 80, 120, 140, 160, 180, 200};
  for (const auto& page : pages) {
    g.frame.GameMode = ModePrologue;
    g.frame.ScreenTimer = page.timer;
    ASSERT_TRUE(RunFrame(g));
    const platform::Surface& s = *g.display.BackBuffer;
    for (size_t i = page.first; i < page.last; ++i) {
      SCOPED_TRACE(i + 1);
      int left = 320, right = -1;
      for (int y = tops[i]; y < tops[i] + 16; ++y) {
        for (int x = 0; x < 320; ++x) {
          if (s.Pixel(x, y) != kLineColour) continue;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      ASSERT_GE(right, 0);
      // Clear of the box's sides by a few pixels, not touching them.
      EXPECT_GE(left, 42 + kClearance) << left << ".." << right;
      EXPECT_LE(right, 279 - kClearance) << left << ".." << right;
      EXPECT_NEAR((left + right) / 2.0, 160.5, 20.0) << left << ".." << right;
    }
  }
}

}  // namespace
}  // namespace qrzt
