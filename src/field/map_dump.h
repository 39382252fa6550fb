// qrzt --dump-map: the per-map tables that entering a map builds, as JSON,
// so that area scripts can be checked without playing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <utility>

namespace qrzt {

struct Game;

// The current map's tables as one JSON object: size, chip set, encounter
// range and list, the event grid's cells per layer, the events, condition
// rows, command rows and shop rows in use, and the walkers placed; with
// rows_on_lines, each layer of cells and each row on a line of its own (for
// comparing two dumps line by line).
std::string MapTablesJson(const Game& g, bool rows_on_lines = false);

// Loads the start-up data (no display), sets the event flags (number,
// value), enters map_id on the fresh game and writes MapTablesJson to out.
// Returns the exit status; a missing or damaged file throws
// platform::FileError naming it.
int DumpMap(Game& g, int16_t map_id, std::span<const std::pair<int, int>> flags, std::FILE* out = stdout);

}  // namespace qrzt
