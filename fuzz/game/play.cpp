// Fuzz target: a save as the players use one, through the whole game (built
// only on request: tools/fuzz play SECONDS). The sample data folder is
// QRZT_FUZZ_DATA; the input is written to a folder of the process's own.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/play_save.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path data_dir = [] {
    const char* dir = std::getenv("QRZT_FUZZ_DATA");
    if (dir == nullptr || *dir == '\0') {
      std::fprintf(stderr, "fuzz_play: set QRZT_FUZZ_DATA to the sample data folder\n");
      std::exit(2);
    }
    return std::filesystem::path(dir);
  }();
  static const std::filesystem::path scratch = [] {
    auto dir = std::filesystem::temp_directory_path() / ("qrzt-fuzz-play-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  qrzt::fuzz::PlaySave(data_dir, scratch, {data, size});
  return 0;
}
