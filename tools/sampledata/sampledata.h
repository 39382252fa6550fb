// The sample data set: a complete, deterministic stand-in for the game's
// data files, so that everything runs on a fresh machine. Each part of the
// set is written by its own function into the output folder.
#pragma once

#include <cstdint>
#include <filesystem>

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
