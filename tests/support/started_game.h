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

// Puts the game in the field mode on map (x, y), as a loaded game stands:
// the next frame enters the map.
void PlaceInField(Game& g, int16_t map, int16_t x, int16_t y);

}  // namespace qrzt::testing_support
