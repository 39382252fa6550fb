// The world maps (chip and encounter zone of every tile of three worlds of
// 500 x 500 tiles, read once at start-up from mapdata\QRZTmap.dat), and the
// program-wide travel variables that go with them: the encounter counters
// and the point where the party left the world. The first values of the
// latter come from the game database.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qrzt {

struct Game;

// One map of the three worlds, 16-bit per tile; tile (x, y) of world w is
// element x + 500 y + 250000 w, the order of the file. Held on the heap
// (1.5 MB) so that a Game stays small enough for a stack.
struct WorldMap {
  static constexpr int Width = 500;
  static constexpr int Height = 500;
  static constexpr int Worlds = 3;
  static constexpr size_t Size = static_cast<size_t>(Width) * Height * Worlds;

  std::vector<int16_t> data = std::vector<int16_t>(Size);

  static constexpr bool InBounds(long x, long y, long w) {
    return x >= 0 && x < Width && y >= 0 && y < Height && w >= 0 && w < Worlds;
  }
  static constexpr size_t Index(int x, int y, int w) {
    return static_cast<size_t>(x) + static_cast<size_t>(Width) * y + static_cast<size_t>(Width) * Height * w;
  }
  int16_t& operator()(int x, int y, int w) {
    assert(InBounds(x, y, w));
    return data[Index(x, y, w)];
  }
  const int16_t& operator()(int x, int y, int w) const {
    assert(InBounds(x, y, w));
    return data[Index(x, y, w)];
  }
  // The tile, or 0 outside the worlds.
  int16_t Get(long x, long y, long w) const {
    return InBounds(x, y, w) ? data[Index(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w))]
                             : int16_t{0};
  }
};

struct WorldState {
  WorldMap WorldTileMap;  // chip number of every world tile (chip set 13)
  WorldMap WorldZoneMap;  // encounter zone of every world tile

  // Encounter counters: steps counted toward the threshold (10000 = no
  // random battles), the map's minimum and maximum steps, and the pair as
  // the last map load found it.
  int16_t EncounterSteps = 0;
  int16_t EncounterThreshold = 0;
  std::array<int16_t, 2> EncounterRange{};
  int16_t SavedEncounterSteps = 0;
  int16_t SavedEncounterThreshold = 0;

  // The world sector and tile the party left the world from.
  int16_t WorldReturnX = 0;
  int16_t WorldReturnY = 0;
  int16_t WorldReturnMap = 0;
};

// Size of the world-map file's two blocks: 2 x 750000 16-bit values.
constexpr size_t kWorldMapFileBytes = 2 * WorldMap::Size * 2;

// The file image of the two maps (tile map, then zone map).
std::vector<uint8_t> WorldMapImage(const WorldState& world);
// Reads both maps from a file image; anything after them is ignored. A short
// image throws platform::FileError naming file_name and the sizes.
void ReadWorldMaps(WorldState& world, std::span<const uint8_t> bytes, const std::string& file_name);
// Reads mapdata\QRZTmap.dat from the data folder into g.world.
void LoadWorldMaps(Game& g);

}  // namespace qrzt
