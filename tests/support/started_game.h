// Test support: a game started as the program starts it, headless, on the
// sample data (or another data folder) with a fixed seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "frame/game.h"
#include "support/paths.h"

namespace qrzt::testing_support {

std::unique_ptr<Game> StartedGame(uint32_t seed, const std::filesystem::path& data = SampleDataDir());

}  // namespace qrzt::testing_support
