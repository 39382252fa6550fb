// The real program run headless on the sample data.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "support/run_program.h"
#include "support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

using qrzt::testing_support::RunQrzt;
using qrzt::testing_support::RunResult;
using qrzt::testing_support::ScopedEnv;
using qrzt::testing_support::ScratchDir;

TEST(HeadlessRun, RunsItsFramesAndWritesAScreenshot) {
  const fs::path dir = ScratchDir("headless-shot");
  const fs::path shot = dir / "frame.png";
  const RunResult r = RunQrzt("--headless --frames 30 --seed 1 --shot 10:" + shot.string());
  ASSERT_EQ(r.status, 0) << r.output;
  const auto picture = platform::LoadPicture(shot);
  EXPECT_EQ(picture->Width(), 320);
  EXPECT_EQ(picture->Height(), 240);
}

TEST(HeadlessRun, EscInTheInputScriptEndsTheProgram) {
  const fs::path dir = ScratchDir("headless-esc");
  std::ofstream(dir / "keys.txt") << "# leave early\n3 Esc\n";
  const fs::path shot = dir / "late.png";
  const RunResult r =
      RunQrzt("--headless --frames 100 --input " + (dir / "keys.txt").string() + " --shot 50:" + shot.string());
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(fs::exists(shot));
}

TEST(HeadlessRun, BadInputEndsWithAMessageNamingIt) {
  const fs::path dir = ScratchDir("headless-bad");
  std::ofstream(dir / "keys.txt") << "5 Jump\n";
  const struct {
    std::string args, expect;
  } cases[] = {
      {"--headless --frames 5 --data " + (dir / "nowhere").string(), (dir / "nowhere").string()},
      {"--headless --frames 5 --input " + (dir / "keys.txt").string(), "Jump"},
      {"--headless --frames 5 --input " + (dir / "none.txt").string(), "none.txt"},
      {"--headless --frames x", "frame count"},
      {"--bogus", "bogus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = RunQrzt(c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(c.expect), std::string::npos) << r.output;
  }
}

// Where no display can be reached the program says so in one line, with how
// to run headless, and ends instead of playing unseen: whether SDL tries its
// drivers by itself (an empty choice is none), falls back on one that shows
// nothing, or is told which to use. On a machine without a display or its
// runtime folder that line is the only one: the display libraries tried on
// the way add none of their own.
TEST(HeadlessRun, WithoutADisplayAWindowedRunSaysHowToRunHeadless) {
  // A graphics device of its own may give SDL a display even here.
  if (fs::exists("/dev/dri")) GTEST_SKIP() << "this machine has a graphics device";
  // The offscreen driver loads the system's EGL, whose allocations outlive
  // the program; under the leak checker they would add a report of their own.
  const ScopedEnv leaks("ASAN_OPTIONS", "detect_leaks=0");
  const std::array<const char*, 4> unset = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR"};
  for (const char* driver :
       {static_cast<const char*>(nullptr), "", "offscreen", "dummy", "evdev", "EVDEV", "x11", "wayland"}) {
    SCOPED_TRACE(driver == nullptr ? "no driver chosen" : std::string("SDL_VIDEODRIVER=") + driver);
    std::vector<std::unique_ptr<ScopedEnv>> env;
    for (const char* name : unset) env.push_back(std::make_unique<ScopedEnv>(name, nullptr));
    env.push_back(std::make_unique<ScopedEnv>("SDL_VIDEODRIVER", driver));
    const RunResult r = RunQrzt("");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless --frames N"), std::string::npos) << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  }
}

}  // namespace
