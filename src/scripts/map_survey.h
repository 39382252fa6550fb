// The survey of the scripted maps: every map id the game can enter, the
// states of the game each is built under, and the script part of entering
// one (erased tables, then the test map and the area script).
//
// A map is built first under the four flag sets, then under the states that
// answer otherwise what its writer read while building it (ScriptReads):
// each flag read set or cleared, the game cleared, the development start,
// the development tools, a job mastered, an item's owned count at each of
// 0..99, the pending map change's x at each cell of a map's width, the play
// records at each count of 0..999, and the draws at each of their outcomes;
// and each such state in turn under what it read, never varying a thing
// twice. A state is kept when its tables hold a row that no state kept
// before it held (a command with its text, where a number shown in a text
// counts as any other; a condition; an event's columns; a shop row; or a
// fault of the writer), so that every scene the scripts can write is built
// once. The integrity test, the text-fit test, the survey's test and
// tools/dump-maps walk the whole survey; the reachability test and the
// sample data's maps enter the four flag sets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "scripts/script_writer.h"

namespace qrzt {

struct Game;

// A state of the game a map is entered under, named as the dump heads it
// ("none", "all + cleared game", "none + flag 184 set + 1 of item 1118").
struct SurveyState {
  std::string name;
  std::array<int16_t, 3000> flags{};
  bool cleared = false;
  bool development_start = false;
  bool debug_tools = false;
  int16_t warp_x = 0;  // the pending map change's x
  // The battles fought, monsters defeated, escapes and steps, each this
  // count.
  int16_t records = 0;
  std::vector<std::pair<int32_t, int16_t>> items;  // owned counts; every other item none
  std::vector<int32_t> mastered_jobs;              // by the first member; no other job mastered
  std::optional<int32_t> draw;                     // every draw's outcome; none: the random source
};

// The map ids the game can enter: the test maps 1, 2 and 301, the world
// sectors 101..150 and the area ids 500..1499.
std::vector<int16_t> SurveyMapIds();

// The first states: no flag, every flag, the second world alone, and every
// other flag.
std::span<const SurveyState> SurveyFlagSets();

// Every vehicle parked twice on map id, at two corners of it, so that a
// sector builds its boarding events.
void ParkEveryVehicleOn(Game& g, int16_t id);

// The script part of entering map id under the state: the state set, every
// vehicle parked on it, the per-map tables erased, then the test map and the
// area script of the id (the tiles, marker chips and walkers are the
// loader's and play no part here). What the area script reads is noted in
// reads, when given.
void EnterScriptedTables(Game& g, int16_t id, const SurveyState& state, ScriptReads* reads = nullptr);

// Called with the tables of each state kept, in g.
using SurveyVisit = std::function<void(const SurveyState& state)>;

// Map id entered under each state of its survey in turn, the four flag sets
// first (the draws of those from the game's random source, which the later
// states leave as the four flag sets left it).
void SurveyMap(Game& g, int16_t id, const SurveyVisit& visit);

// The same survey of a block standing for its map's area script (a test's
// fixture).
void SurveyBlock(Game& g, const MapBlock& block, const SurveyVisit& visit);

// Every map of SurveyMapIds surveyed in turn.
void WalkSurvey(Game& g, const std::function<void(int16_t id, const SurveyState& state)>& visit);

}  // namespace qrzt
