// The world-map file: the tile map then the zone map, each three worlds of
// 500 x 500 signed 16-bit little-endian values, not scrambled.
#include "frame/world_map.h"

#include "frame/game.h"
#include "platform/files.h"

namespace qrzt {

// The image is the tile map then the zone map, each in element order, every value as two bytes
// with the low byte first. The buffer is sized to exactly kWorldMapFileBytes, which the writes
// fill. Example: -2 casts to 0xFFFE and is written as FE FF.
std::vector<uint8_t> WorldMapImage(const WorldState& world) {
  std::vector<uint8_t> out(kWorldMapFileBytes);
  uint8_t* p = out.data();
  for (const WorldMap* map : {&world.WorldTileMap, &world.WorldZoneMap}) {
    for (const int16_t v : map->data) {
      const auto u = static_cast<uint16_t>(v);
      *p++ = static_cast<uint8_t>(u & 0xFF);
      *p++ = static_cast<uint8_t>(u >> 8);
    }
  }
  return out;
}

void ReadWorldMaps(WorldState& world, std::span<const uint8_t> bytes, const std::string& file_name) {
  // The size check is what keeps the reads below inside bytes, since the loops read exactly
  // kWorldMapFileBytes.
  if (bytes.size() < kWorldMapFileBytes) {
    throw platform::FileError(file_name + ": the file is too short (" + std::to_string(bytes.size()) + " bytes, " +
                              std::to_string(kWorldMapFileBytes) +
                              " expected: the tile map and the zone map of three worlds of 500 x 500 "
                              "16-bit values)");
  }
  const uint8_t* p = bytes.data();
  for (WorldMap* map : {&world.WorldTileMap, &world.WorldZoneMap}) {
    for (int16_t& v : map->data) {
      // This reverses WorldMapImage: low byte plus high byte shifted gives the unsigned value,
      // which is then taken as signed, so FE FF reads back as -2.
      v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
      p += 2;
    }
  }
}

void LoadWorldMaps(Game& g) {
  const std::filesystem::path path = g.host.data.Resolve("mapdata\\QRZTmap.dat");
  const std::vector<uint8_t> bytes = platform::ReadWholeFile(path);
  ReadWorldMaps(g.world, bytes, path.string());
}

}  // namespace qrzt
