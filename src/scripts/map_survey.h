// The survey of the scripted maps: every map id the game can enter, the flag
// sets each is built under, and the script part of entering one (erased
// tables, then the test map and the area script). The integrity test, the
// reachability test and tools/dump-maps walk the same survey.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qrzt {

struct Game;

// A flag set of the survey, with its name.
struct SurveyFlags {
  const char* name;
  std::array<int16_t, 3000> flags;
};

// The map ids the game can enter: the test maps 1, 2 and 301, the world
// sectors 101..150 and the area ids 500..1499.
std::vector<int16_t> SurveyMapIds();

// No flag, every flag, the second world alone, and every other flag.
std::span<const SurveyFlags> SurveyFlagSets();

// Every vehicle parked twice on map id, at two corners of it, so that a
// sector builds its boarding events.
void ParkEveryVehicleOn(Game& g, int16_t id);

// The script part of entering map id under the flags: the flags set, every
// vehicle parked on it, the per-map tables erased, then the test map and the
// area script of the id (the tiles, marker chips and walkers are the
// loader's and play no part here).
void EnterScriptedTables(Game& g, int16_t id, const SurveyFlags& flags);

}  // namespace qrzt
