// The map files and chip attribute files: their names (the number written
// with the one blank the number-to-text conversion puts before it), and the
// readers that fill the current map from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace qrzt {

struct Game;
struct FieldState;
struct WorldState;

// "mapdata\map 504.map" for map 504.
std::string MapFileName(int16_t map_id);
// "mapdata\chipset4.bmp" for chip set 4: no blank, at most two digits.
std::string ChipsetPictureName(int16_t chipset);
// "mapdata\mapchip 4.dat" for chip set 4.
std::string ChipAttributeFileName(int16_t chipset);

// Something in a map that the tables have no room for: the entry is
// skipped or clamped and the map goes on. Written to standard error.
void ReportDamagedMap(const std::string& what);

// Reads a map file's text into the current map: the size, the tiles column
// by column, the chip set, the encounter range and, when its maximum is not
// 0, the weighted formation list. Tiles beyond the size keep their values.
// A file that ends early or holds something other than a number throws
// platform::FileError naming it (name); a size above 100 x 100 or more than
// 100 formation pairs is clamped and reported.
void ReadMapFile(FieldState& f, WorldState& w, std::string_view text, const std::string& name);
// Reads the 480 records (a text, the draw attribute, the passability code)
// of a chip attribute file; throws platform::FileError naming it when it is
// short or damaged.
void ReadChipAttributeFile(FieldState& f, std::string_view text, const std::string& name);

// The same, reading the files of the data folder. A map file whose chip set
// has no picture or no attribute file in the data folder is refused naming
// the map file (a size that does not match the tiles that follow it makes
// a tile be read as the chip set).
void LoadMapFile(Game& g, int16_t map_id);
// The size (width, height) the map file of map_id gives in its first line,
// each at most 100 as the reader uses it; throws platform::FileError naming
// the file when it is missing or its size is not one.
std::pair<int, int> MapFileSize(const Game& g, int16_t map_id);
void LoadChipAttributeFile(Game& g, int16_t chipset);

}  // namespace qrzt
