// The road's program on its first stretches: each stretch is played, its
// keys are played again by the game's program to the same state, and a
// stretch started from a state that lacks a flag its checkpoint needs fails
// there, naming the stretch, the flag and the last checkpoint reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/paths.h"
#include "support/run_program.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using testing_support::RunRoad;

std::string Args(const fs::path& out) {
  return "--out " + out.string() + " --data " + testing_support::SampleDataDir().string() + " --program " +
         testing_support::ProgramFile().string() + " --until home-again";
}

TEST(Road, TheFirstStretchesPlayAndTheProgramReplaysThemToTheSameState) {
  const fs::path out = testing_support::ScratchDir("road");
  const auto r = RunRoad(Args(out));
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("01-the-cave"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("02-home-again"), std::string::npos) << r.output;
  for (const char* file : {"01-the-cave.keys", "01-the-cave.state", "02-home-again.state"})
    EXPECT_TRUE(fs::exists(out / file)) << file;
  EXPECT_FALSE(fs::exists(out / "03-the-port-town.state"));  // --until stops after its stretch
}

TEST(Road, AStretchFromAStateWithoutItsFlagFailsThereWithAClearMessage) {
  const fs::path out = testing_support::ScratchDir("road-broken");
  const auto r = RunRoad(Args(out) + " --break home-again --flag 10");
  EXPECT_EQ(r.status, 1) << r.output;
  for (const char* line : {"stretch 02-home-again failed", "flag 10 is 0, not 1",
                           "last checkpoint reached: 01-the-cave", "02-home-again-failed.png"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
  EXPECT_TRUE(fs::exists(out / "02-home-again-failed.png"));
}

TEST(Road, MistakesInItsArgumentsAreNamed) {
  const struct {
    std::string args, expect;
  } cases[] = {
      {"--out /tmp/x --data /tmp/x --program /tmp/x --until nowhere", "no stretch is called \"nowhere\""},
      {"--out /tmp/x --data /tmp/x --program /tmp/x --break home-again", "--break and --flag go together"},
      {"--out /tmp/x --data /tmp/x --program /tmp/x --from home-again", "--from and --start-state go together"},
      {"--out /tmp/x --data /tmp/x --program /tmp/x --break home-again --flag 3000", "flag 0..2999"},
      {"--bogus", "unknown argument \"--bogus\""},
  };
  for (const auto& c : cases) {
    const auto r = RunRoad(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.output.find(c.expect), std::string::npos) << c.args << "\n" << r.output;
  }
}

}  // namespace
}  // namespace qrzt
