// Test support: a game started as the program starts it, headless, on the
// sample data (or another data folder) with a fixed seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "frame/game.h"
#include "frame/startup.h"

namespace qrzt::testing_support {

inline std::unique_ptr<Game> StartedGame(uint32_t seed,
                                         const std::filesystem::path& data = QRZT_SAMPLE_DATA_DIR) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(data);
  g->host.options.seeded = true;
  g->host.options.seed = seed;
  Form_Load(*g);
  InitGame(*g);
  return g;
}

}  // namespace qrzt::testing_support
