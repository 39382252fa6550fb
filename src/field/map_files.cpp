/*
 * Reads a map's text files into the game state. The map file gives the size, the tiles column by
 * column, the chip set number, the encounter range and a formation list ended by a zero weight.
 * The chip attribute file gives each chip's attribute and passage values. The Load functions
 * resolve file names through the host's data resolver and pass the text to the Read functions,
 * which take any text and a name for messages. A size below 1 throws; too large a map or list is
 * reported on stderr and cut to fit.
 */
#include "field/map_files.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "platform/files.h"

namespace qrzt {

namespace {

constexpr int kEncounterRows = 100;
constexpr int kChips = 480;

std::string ReadText(const std::filesystem::path& file) {
  const auto bytes = platform::ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string MapFileName(int16_t map_id) { return "mapdata\\map" + Str(map_id) + ".map"; }

std::string ChipsetPictureName(int16_t chipset) {
  // What remains keeps one character for chip sets below 10 and two otherwise.
  const std::string number = Str(chipset).substr(1);  // the sign place cut off
  return "mapdata\\chipset" + number.substr(0, chipset < 10 ? 1 : 2) + ".bmp";
}

std::string ChipAttributeFileName(int16_t chipset) { return "mapdata\\mapchip" + Str(chipset) + ".dat"; }

void ReportDamagedMap(const std::string& what) { std::fprintf(stderr, "qrzt: damaged map: %s\n", what.c_str()); }

namespace {

// The size in the first line of a map file; throws when it is not a size.
std::pair<int16_t, int16_t> ReadMapSize(platform::TextFieldReader& in, const std::string& name) {
  const int16_t width = in.Integer();
  const int16_t height = in.Integer();
  // Only sizes below 1 throw here; sides over 100 are left to the caller, which cuts them.
  if (width < 1 || height < 1) {
    throw platform::FileError(name + ": the map size " + std::to_string(width) + " x " + std::to_string(height) +
                              " is not a size (each side must be 1 to 100)");
  }
  return {width, height};
}

}  // namespace

void ReadMapFile(FieldState& f, WorldState& w, std::string_view text, const std::string& name) {
  platform::TextFieldReader in{std::string(text), name};
  const auto [width, height] = ReadMapSize(in, name);
  if (width > kMapSide || height > kMapSide) {
    ReportDamagedMap(name + ": the map is " + std::to_string(width) + " x " + std::to_string(height) +
                     "; only its first 100 x 100 tiles are used");
  }
  const int used_width = std::min<int>(width, kMapSide);
  const int used_height = std::min<int>(height, kMapSide);
  f.MapLastX = static_cast<int16_t>(used_width - 1);
  f.MapLastY = static_cast<int16_t>(used_height - 1);
  // Every tile is read, including those past 100, so the fields after the grid are read from the
  // right place.
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const int16_t chip = in.Integer();
      if (x < kMapSide && y < kMapSide) f.MapTiles(x, y) = chip;
    }
  }
  in.Field();  // one value the game does not use
  f.ChipsetId = in.Integer();
  w.EncounterRange[0] = in.Integer();
  w.EncounterRange[1] = in.Integer();
  // With an upper encounter bound of zero, no formation list is read.
  if (w.EncounterRange[1] == 0) return;
  for (int row = 0;; ++row) {
    const int16_t weight = in.Integer();
    const int16_t formation = in.Integer();
    // Example: a list of 120 entries stores rows 0..98, zeroes row 99 as the end marker and
    // reports; a list whose weight is 0 at row 99 is not reported.
    if (row >= kEncounterRows - 1) {
      // The list must end inside the table: its last row ends it.
      f.LocalEncounterTable(kEncounterRows - 1, 0) = 0;
      f.LocalEncounterTable(kEncounterRows - 1, 1) = 0;
      if (weight != 0) {
        ReportDamagedMap(name + ": the formation list has more than 100 entries; the rest is left out");
      }
      return;
    }
    f.LocalEncounterTable(row, 0) = weight;
    f.LocalEncounterTable(row, 1) = formation;
    if (weight == 0) return;
  }
}

void ReadChipAttributeFile(FieldState& f, std::string_view text, const std::string& name) {
  platform::TextFieldReader in{std::string(text), name};
  // Each of the 480 chips has three fields in order: a note, the attribute and the passage value.
  for (int chip = 0; chip < kChips; ++chip) {
    in.Field();  // the chip's note, not used
    f.ChipAttr[static_cast<size_t>(chip)] = in.Integer();
    f.ChipPass[static_cast<size_t>(chip)] = in.Integer();
  }
}

void LoadMapFile(Game& g, int16_t map_id) {
  const auto file = g.host.data.Resolve(MapFileName(map_id));
  ReadMapFile(g.field, g.world, ReadText(file), file.string());
  const int16_t chipset = g.field.ChipsetId;
  // A wrong size in the first line makes the reader take a tile or another field as the chip set
  // number, so a missing chip set file points to the size.
  for (const std::string& part : {ChipsetPictureName(chipset), ChipAttributeFileName(chipset)}) {
    if (!g.host.data.Exists(part)) {
      throw platform::FileError(file.string() + ": names chip set " + std::to_string(chipset) + ", which has no " +
                                (part == ChipsetPictureName(chipset) ? "picture" : "attribute file") + " (" +
                                g.host.data.Resolve(part).string() +
                                "); does the map size in its first line match its tiles?");
    }
  }
}

std::pair<int, int> MapFileSize(const Game& g, int16_t map_id) {
  const auto file = g.host.data.Resolve(MapFileName(map_id));
  platform::TextFieldReader in{ReadText(file), file.string()};
  const auto [width, height] = ReadMapSize(in, file.string());
  // Reads only the size line, cut to 100 a side as ReadMapFile cuts it.
  return {std::min<int>(width, kMapSide), std::min<int>(height, kMapSide)};
}

void LoadChipAttributeFile(Game& g, int16_t chipset) {
  const auto file = g.host.data.Resolve(ChipAttributeFileName(chipset));
  ReadChipAttributeFile(g.field, ReadText(file), file.string());
}

}  // namespace qrzt
