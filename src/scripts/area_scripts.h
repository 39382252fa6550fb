// The area scripts: what LoadMap runs once per map entry, after it has
// erased the per-map tables and built the tiles, to fill the tables (events,
// conditions, commands, shop rows, walkers) of the map entered.
//
// The game's maps come in ranges of ids, each with its procedure. Here the
// ranges are rows of data: the ids, whether the range erases the tables once
// more before its blocks, the block lists of the places that build its maps
// (scripts/places.h; one file per place, one short function per map block),
// and the range whose blocks build the maps this range hands over (the
// wrecks' later versions, the tower's drained floor, the second world's
// orphanage).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "scripts/script_writer.h"

namespace qrzt {

struct Game;

// What a range erases once more before it builds a map: nothing, the
// events, grid, conditions and commands, or those and the shop rows.
enum class EraseAgain : uint8_t { Nothing, Tables, TablesAndShops };

// One range of map ids and how its maps are built.
struct AreaScriptRange {
  int16_t first, last;
  EraseAgain erase = EraseAgain::Nothing;
  std::vector<std::span<const MapBlock>> places;
  // The first id of the range whose places build this range's maps that
  // have no block of their own (0 for none).
  int16_t hand_over = 0;
};

// The range table, ascending; the last range has no upper bound.
std::span<const AreaScriptRange> AreaScriptRanges();

// The range of map_id (nullptr outside every range).
const AreaScriptRange* AreaScriptRangeOf(int16_t map_id);

// The block that builds map_id and the range it belongs to (the range
// handed to, for a map handed over); a block without a function is a map
// its place leaves empty. Nothing for a map no place names.
struct ResolvedBlock {
  const AreaScriptRange* range;
  const MapBlock* block;
};
std::optional<ResolvedBlock> ResolveMapBlock(int16_t map_id);

// Runs the area script of map_id: the range's second erase, then its block
// (after the second erase of the range handed to, for a map handed over).
// Ids outside every range and maps without a block leave the tables as they
// are. What the block reads of the game is noted in reads, when given.
void RunAreaScript(Game& g, int16_t map_id, ScriptReads* reads = nullptr);

// The development test maps 1, 2 and 301, built before the area script
// (scripts/test_maps.cpp); other ids leave the tables as they are.
void BuildTestMap(Game& g, int16_t map_id);

}  // namespace qrzt
