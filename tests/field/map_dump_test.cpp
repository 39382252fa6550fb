// qrzt --dump-map: the binary enters a sample map on a fresh game and prints
// its tables as JSON.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/run_program.h"

namespace {

using qrzt::testing_support::RunQrzt;
using qrzt::testing_support::RunResult;

// Tests match fragments of the JSON rather than the whole output, so key order counts only inside
// each fragment and not where it sits.
bool Has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

TEST(DumpMap, PrintsTheTablesOfASampleTownOnChipsetFive) {
  // A room on chip set 5 whose area script builds nothing.
  const RunResult r = RunQrzt("--dump-map 1059");
  ASSERT_EQ(r.status, 0);
  const std::string& j = r.output;
  EXPECT_EQ(j.front(), '{');
  // The output must end in the closing brace and one newline, so the JSON object is the last thing
  // printed.
  EXPECT_EQ(j.substr(j.size() - 2), "}\n");
  // On failure only the first 200 characters are streamed, enough to show the header keys without
  // the whole dump.
  EXPECT_TRUE(Has(j, "\"map\":1059,\"width\":20,\"height\":15,\"chipset\":5,")) << j.substr(0, 200);
  EXPECT_TRUE(Has(j, "\"encounterRange\":[0,0],\"encounters\":[]"));
  // The marker chip of chip set 5 placed two objects; event 499 is the loader's.
  EXPECT_TRUE(Has(j, "{\"layer\":0,\"cells\":[[0,0,499],[2,3,494],[2,4,498]]}")) << j;
  EXPECT_TRUE(Has(j, "{\"id\":494,\"sprite\":1073,\"trigger\":1,\"condition\":0,"));
  EXPECT_TRUE(Has(j, "{\"id\":498,\"sprite\":1069,\"trigger\":1,"));
  EXPECT_TRUE(Has(j, "{\"id\":499,\"sprite\":1001,\"trigger\":1,"));
  EXPECT_TRUE(Has(j, "\"conditions\":[],\"commands\":[],\"shops\":[],\"walkers\":[]}"));
}

// Flags go in as id=value pairs separated by commas, set before the map is entered.
TEST(DumpMap, PrintsCommandsAndAnEncounterList) {
  RunResult r = RunQrzt("--dump-map 105 --flags 218=1,233=1");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.output, "\"chipset\":13,\"encounterRange\":[15,40]"));
  EXPECT_TRUE(Has(r.output, "{\"layer\":0,\"cells\":[[0,0,499],[88,18,1]]}"));
  EXPECT_TRUE(
      Has(r.output,
          "\"commands\":[{\"index\":1,\"code\":7,\"next\":0,\"continue\":0,\"text\":\"0301 037 030 3 1\"}]"));
  // The same result is reused for a second run on map 504, whose encounter list holds three pairs.
  r = RunQrzt("--dump-map 504");
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(Has(r.output, "\"encounterRange\":[10,30],\"encounters\":[[3,5],[2,6],[1,7]]"))
      << r.output.substr(0, 200);
}

TEST(DumpMap, BadArgumentsAndMissingMapsSayWhatIsWrong) {
  // Each case gives the arguments, a substring the output must contain and the exit status: 1
  // where a file cannot be read, 2 where the command line itself is wrong.
  const struct {
    std::string args, expect;
    int status;
  } cases[] = {
      {"--dump-map 1499", "map 1499.map", 1},
      {"--dump-map 504 --data /nonexistent/qrzt", "QRZT.dat", 1},
      {"--dump-map x", "map id", 2},
      {"--dump-map 504 --flags 3000=1", "--flags", 2},
      {"--dump-map 504 --flags 5", "--flags", 2},
      {"--flags 5=1", "--dump-map", 2},
      // What belongs to a run of the game is refused with the usage, not ignored.
      {"--dump-map 504 --load /nonexistent/S0.dat", "--load does not apply to --dump-map\nusage: qrzt", 2},
      {"--state-out /nonexistent/s.dat --dump-map 504", "--state-out does not apply to --dump-map\nusage:", 2},
      {"--dump-map 504 --frames 5", "--frames does not apply to --dump-map\nusage:", 2},
      {"--dump-map 504 --input keys.txt", "--input does not apply to --dump-map\nusage:", 2},
      {"--dump-map 504 --shot 1:a.png", "--shot does not apply to --dump-map\nusage:", 2},
      {"--headless --frames 5 --dump-map 504", "--headless does not apply to --dump-map\nusage:", 2},
  };
  for (const auto& c : cases) {
    // Labels any failure inside the loop with the arguments, so the failing case can be told apart
    // from the others.
    SCOPED_TRACE(c.args);
    const RunResult r = RunQrzt(c.args, true);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(Has(r.output, c.expect)) << r.output;
  }
}

}  // namespace
