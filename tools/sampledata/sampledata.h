// The sample data set: a complete, deterministic stand-in for the game's
// data files, so that everything runs on a fresh machine. Each part of the
// set is written by its own function into the output folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace qrzt {
struct Database;
struct WorldState;
}  // namespace qrzt

namespace sampledata {

namespace fs = std::filesystem;

// config.txt: window, cursor wait 6, key-wait multiplier 2.
void WriteConfig(const fs::path& out);
// Every picture start-up loads, in the geometry the game cuts from it.
void WritePictures(const fs::path& out);
// QRZT.dat: every table of the game database filled with placeholders.
void WriteDatabase(const fs::path& out);
void FillSampleDatabase(qrzt::Database& db);
// mapdata\QRZTmap.dat: three worlds of land, sea and encounter zones.
void WriteWorldMaps(const fs::path& out);
// midi\101.mid .. midi\399.mid, midifile.dat and the WAV effects in bgm\.
void WriteMusic(const fs::path& out);
void FillSampleWorldMaps(qrzt::WorldState& world);

// The map files: every map id the game can enter (the area maps, the world
// sectors 101..150 and the test maps 1 and 301), and the chip sets they use.
void WriteMaps(const fs::path& out);
// The sample event map: a 20 x 15 room on chip set 1 that no area script
// fills; tests put their sample events on it.
inline constexpr int16_t kSampleEventMap = 2;
void WriteEventMap(const fs::path& out);
std::string EventMapText();
// The chip-set pictures and chip attribute files of kSampleChipsets.
void WriteChipsets(const fs::path& out);
// The passability code of chip c in the attribute file of chip set set.
int16_t SampleChipPass(int16_t set, int c);

// An area map of the sample: its size, chip set and whether random battles
// happen on it.
struct SampleMap {
  int16_t id, width, height, chipset, encounters;
};
std::span<const SampleMap> SampleAreaMaps();
// Cells (x, y) of one map.
using MapCells = std::set<std::pair<int, int>>;
// The cells of each map id that the area scripts need walkable: where a warp
// lands the party and where stepping starts a warp, under every flag set of
// the map survey. An area map opens its wall there and keeps decorations
// that block off and away from them.
std::map<int16_t, MapCells> ScriptedCells();
// The text of a map file; clear are the map's cells of ScriptedCells.
std::string AreaMapText(const SampleMap& m, const MapCells& clear);
std::string SectorMapText(const qrzt::WorldState& world, int16_t id);
std::string TestMapText(int16_t id);

// The chip sets written: the maps' sets, the world's (13) and the generated
// dungeons' (31).
inline constexpr std::array<int16_t, 12> kSampleChipsets{1, 2, 4, 5, 6, 10, 13, 14, 18, 22, 30, 31};

// Chips with a role in the sample chip sets (the world set has its own).
namespace MapChip {
constexpr int16_t Floor = 7;
constexpr int16_t Wall = 8;
constexpr int16_t Water = 3;   // with 33 and 63 the frames under the plank
constexpr int16_t Sky = 26;    // chip set 6: shows the scrolling backdrop
constexpr int16_t Plank = 40;  // over animated water
constexpr int16_t Arch = 50;   // drawn again over the sprites
constexpr int16_t Rug = 66;
constexpr int16_t Outside = 258;
constexpr int16_t Marker = 469;  // chip set 5: a marker that places two objects
constexpr int16_t MarkerChipset = 5;
constexpr int16_t PanelChipset = 4;
constexpr int16_t PanelSwitchOn = 102;
constexpr int16_t PanelSwitch = 103;
constexpr int16_t PanelLit = 104;
constexpr int16_t Panel = 105;
}  // namespace MapChip

// The chips of chip set 13 that the sample world maps use. Sea and shallows
// are the water the ship and the canoe travel on; mountains stop the
// airship (until the story lifts it).
namespace WorldChip {
constexpr int16_t Sea = 0;
constexpr int16_t Shallows = 1;
constexpr int16_t Grass = 6;
constexpr int16_t Forest = 7;
constexpr int16_t Hills = 8;
constexpr int16_t Desert = 9;
constexpr int16_t Mountain = 102;
}  // namespace WorldChip

}  // namespace sampledata
