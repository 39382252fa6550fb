// Start-up on the sample data: the display code's cases, both starts, and
// clear errors for a missing or damaged config.txt.
#include "modes/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "frame/game.h"
#include "support/run_program.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

// Only the window check works on the remainder by 100, so 301 counts as a window like 1, and since
// C++ keeps the sign of the remainder, -99 stays -99 and is no window; the development check takes
// the whole code.
TEST(DisplayCode, OnlyARemainderOfOneGivesAWindow) {
  const struct {
    int16_t code;
    bool window, development;
  } cases[] = {
      {1, true, false},
      {301, true, false},
      {0, false, false},
      {2, false, false},
      {100, false, false},
      {-99, false, false},  // -99 % 100 is -99
      {kDevelopmentWindowCode, true, true},
      {kDevelopmentFullScreenCode, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(DisplayCodeIsWindow(static_cast<int16_t>(c.code % 100)), c.window);
    EXPECT_EQ(DisplayCodeIsDevelopment(c.code), c.development);
  }
}

// A data folder that holds the sample data with a config.txt of our own.
class StartupTest : public testing::Test {
 protected:
  // Each test gets its own scratch folder named after it, holding the sample data except
  // config.txt, which Start writes.
  void SetUp() override {
    dir_ = testing_support::LinkedSampleData(
        "startup-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()), "config.txt");
  }
  void TearDown() override { testing_support::RemoveScratchDir(dir_); }

  std::unique_ptr<Game> Start(const std::string& config) {
    // Binary mode keeps CR LF line ends as given, so the parser sees exactly the text of each
    // case.
    std::ofstream(dir_ / "config.txt", std::ios::binary) << config;
    return testing_support::StartedGame(7, dir_);
  }

  fs::path dir_;
};

TEST_F(StartupTest, NormalStartShowsThePrologueWithItsMusic) {
  // Three lines ending in CR LF: display code 1 (a window), key repeat 6 and key wait 2, as the
  // checks below read them back.
  auto g = Start("1\r\n6\r\n2\r\n");
  EXPECT_EQ(g->frame.GameMode, ModePrologue);
  EXPECT_EQ(g->frame.MusicRequest, 184);
  EXPECT_EQ(g->settings.DebugMode, 0);
  EXPECT_EQ(g->settings.NormalPlay, 1);
  EXPECT_FALSE(g->display.FullScreen);
  EXPECT_EQ(g->settings.KeyRepeatFrames, 6);
  EXPECT_EQ(g->settings.ConfigValues[CfgKeyWait], 2);
  ASSERT_TRUE(g->display.SystemSheet);
}

TEST_F(StartupTest, ReservedCodesStartTheDevelopmentTestInEitherDisplay) {
  for (const auto& [code, full_screen] :
       {std::pair{kDevelopmentWindowCode, false}, std::pair{kDevelopmentFullScreenCode, true}}) {
    SCOPED_TRACE(code);
    // One comma-separated line here; either way the stored display code is the code reduced by
    // 100.
    auto g = Start(std::to_string(code) + ",4,3\n");
    EXPECT_EQ(g->settings.DebugMode, 1);
    EXPECT_EQ(g->settings.DebugTools, 1);
    EXPECT_EQ(g->settings.NormalPlay, 0);
    EXPECT_EQ(g->display.FullScreen, full_screen);
    EXPECT_EQ(g->settings.StartupConfig[0], code % 100);
    EXPECT_EQ(g->frame.GameMode, ModeField);
    EXPECT_EQ(g->play.CurrentMapId, 499);
    // The music request is only bounded here, to 1..100, not fixed to one value.
    EXPECT_GE(g->frame.MusicRequest, 1);
    EXPECT_LE(g->frame.MusicRequest, 100);
  }
}

TEST_F(StartupTest, ADamagedConfigNamesTheFile) {
  // An empty file, a missing third line and a word instead of a number must each throw a FileError
  // naming config.txt; a start that returns fails the case.
  for (const std::string config : {"", "1\n6\n", "1\nsix\n2\n"}) {
    SCOPED_TRACE(config);
    try {
      Start(config);
      ADD_FAILURE() << "start-up went on";
    } catch (const platform::FileError& e) {
      EXPECT_NE(std::string(e.what()).find("config.txt"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace qrzt
