// The area scripts: the procedure of each range of map ids, which LoadMap
// calls once per map entry after it has erased the per-map tables and built
// the tiles. A procedure fills the tables (events, conditions, commands,
// shop rows, walkers) for the ids of its range that have a block; its map
// blocks are written with the ScriptWriter (scripts/script_writer.h).
//
// Each range procedure lives in a file of its own under its chapter's folder
// (scripts/chapter1/maps_510_515.cpp) and is declared here, next to the one
// range table that names it (scripts/area_scripts.cpp).
#pragma once

#include <cstdint>
#include <span>

namespace qrzt {

struct Game;

using AreaScript = void (*)(Game& g, int16_t map_id);

// An inclusive range of map ids and its procedure (null while its maps are
// not written).
struct AreaScriptRange {
  int16_t first, last;
  AreaScript script;
};

// The range table, ascending; the last range has no upper bound.
std::span<const AreaScriptRange> AreaScriptRanges();

// Runs the procedure of map_id's range; ids outside every range and ranges
// without a procedure leave the tables as they are.
void RunAreaScript(Game& g, int16_t map_id);

// The range procedures written so far.
void AreaScript100To150(Game& g, int16_t map_id);
void AreaScript500To509(Game& g, int16_t map_id);
void AreaScript510To515(Game& g, int16_t map_id);
void AreaScript516To524(Game& g, int16_t map_id);
void AreaScript525To536(Game& g, int16_t map_id);
void AreaScript537To548(Game& g, int16_t map_id);
void AreaScript549To551(Game& g, int16_t map_id);
void AreaScript552To562(Game& g, int16_t map_id);
void AreaScript563To572(Game& g, int16_t map_id);
void AreaScript573To579(Game& g, int16_t map_id);
void AreaScript580To589(Game& g, int16_t map_id);
void AreaScript590To601(Game& g, int16_t map_id);  // also map 870, handed over by 870..879
void AreaScript870To879(Game& g, int16_t map_id);

// The development test maps 1, 105 and 301, built before the area script
// (scripts/test_maps.cpp); other ids leave the tables as they are.
void BuildTestMap(Game& g, int16_t map_id);

}  // namespace qrzt
