// The play fuzz target's committed inputs and saved findings, replayed
// through the whole game as the fuzzer runs them: a finding of the
// sanitizers or a refusal that reads wrong ends the test program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/play_save.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

TEST(PlayFuzzInputs, EverySavedInputPlaysThrough) {
  std::vector<fs::path> inputs;
  for (const char* folder : {"fuzz/corpus/play", "fuzz/crashes/play"}) {
    const fs::path dir = testing_support::SourceDir() / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) inputs.push_back(e.path());
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << "the play target has committed seeds";
  const fs::path scratch = testing_support::TestScratchDir("play-fuzz");
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    std::ifstream in(input, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzz::PlaySave(testing_support::SampleDataDir(), scratch, bytes);
  }
}

}  // namespace
}  // namespace qrzt
