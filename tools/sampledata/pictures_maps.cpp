// The chip sets of the sample data: for each set a sheet of 480 chips of
// 16 x 16 (30 to a row) and its attribute file (per chip a note, the draw
// attribute and the passability code).
//
// Chips with a role (MapChip, WorldChip) get their own art; every other chip
// is a box in the set's colour with its number, so that a chip set's tile
// animation shows as numbers changing. Chip 0 is the key colour throughout
// (its top-left pixel is the sheet's transparent colour).
#include <fstream>
#include <stdexcept>
#include <string>

#include "field/map_files.h"
#include "pictures_art.h"
#include "pictures_chipsets.h"
#include "pictures_passability.h"
#include "platform/picture.h"
#include "sampledata.h"

namespace sampledata {

namespace {

using art::Canvas;
using art::Dark;
using art::Hue;
using art::kInk;
using art::kWhite;
using art::Pale;

// 480 chips at 30 per row make 16 rows, so the sheet is 30 x 16 = 480 pixels wide and 16 x 16 =
// 256 high, which matches kChipsetSize.
constexpr int kChips = 480;
constexpr int kChipsPerRow = 30;
constexpr PictureSize kChipsetSize{480, 256};
constexpr int16_t kWorldChipset = 13;
constexpr int16_t kSkyChipset = 6;

constexpr platform::RgbColor kWater = platform::Rgb(40, 90, 200);
constexpr platform::RgbColor kFoam = platform::Rgb(170, 210, 250);

// Chip c sits at column c % 30 and row c / 30. For example, chip 102 lands at x = 16 * 12 = 192
// and y = 16 * 3 = 48.
CellRect Chip(int c) { return {16 * (c % kChipsPerRow), 16 * (c / kChipsPerRow), 16, 16}; }

// The fill colour follows the chip's row, and the border and label colour cycles every 7 chips, so
// neighbours differ. For example, chip 40 of set 1 gets Pale(2) and Dark(1 + 5) = Dark(6).
void NumberedChip(Canvas& canvas, int set, int c) {
  const CellRect r = Chip(c);
  canvas.Box(r, Pale(set + c / kChipsPerRow), Dark(set + c % 7));
  canvas.MicroLabel({r.x, r.y + 5, 16, 7}, std::to_string(c), kWhite, Dark(set + c % 7));
}

// Three foam strokes 6 pixels long sit at rows 3, 8 and 13 of the chip, each shifted right by
// (phase + 4k) mod 8, so a different phase moves the strokes sideways.
void WaterChip(Canvas& canvas, int c, int phase) {
  const CellRect r = Chip(c);
  canvas.Fill(r, kWater);
  for (int k = 0; k < 3; ++k) {
    const int y = r.y + 3 + 5 * k;
    canvas.Line(r.x + (phase + 4 * k) % 8, y, r.x + (phase + 4 * k) % 8 + 6, y, kFoam);
  }
}

void AreaChip(Canvas& canvas, int set, int c) {
  // The one-way chips are handled before the switch in every area set, so the switch never draws
  // them.
  if (DrawOneWayChip(canvas, set, c)) return;
  const CellRect r = Chip(c);
  switch (c) {
    case MapChip::Floor:
      canvas.Fill(r, Pale(set));
      canvas.Fill({r.x + 3, r.y + 3, 1, 1}, Dark(set));
      canvas.Fill({r.x + 11, r.y + 10, 1, 1}, Dark(set));
      return;
    case MapChip::Wall:
      canvas.Fill(r, Dark(set));
      for (int y = 4; y < 16; y += 5) canvas.Line(r.x, r.y + y, r.x + 16, r.y + y, kInk);
      canvas.Line(r.x + 8, r.y, r.x + 8, r.y + 4, kInk);
      canvas.Line(r.x + 4, r.y + 5, r.x + 4, r.y + 9, kInk);
      canvas.Line(r.x + 12, r.y + 10, r.x + 12, r.y + 14, kInk);
      return;
    case MapChip::Water:
    case MapChip::Water + 30:
    // Chips 3, 33 and 63 lie in rows 0, 1 and 2, giving phases 0, 3 and 6, so the three frames
    // differ.
    case MapChip::Water + 60: WaterChip(canvas, c, 3 * (c / kChipsPerRow)); return;
    case MapChip::Plank:  // keyed above and below: the water shows through
      canvas.Box({r.x, r.y + 5, 16, 6}, Hue(10), Dark(10));
      return;
    case MapChip::Arch:  // an arch whose opening is keyed
      canvas.Fill({r.x, r.y, 16, 6}, art::kGrey);
      canvas.Fill({r.x, r.y + 6, 3, 10}, art::kGrey);
      canvas.Fill({r.x + 13, r.y + 6, 3, 10}, art::kGrey);
      canvas.Line(r.x, r.y + 5, r.x + 16, r.y + 5, kInk);
      return;
    case MapChip::Rug:
      canvas.Box(r, Hue(set + 3), Dark(set + 3));
      canvas.Frame({r.x + 3, r.y + 3, 10, 10}, Pale(set + 3));
      return;
    case MapChip::Outside:
      canvas.Fill(r, platform::Rgb(16, 16, 24));
      canvas.Line(r.x, r.y, r.x + 16, r.y + 16, platform::Rgb(48, 48, 56));
      canvas.Line(r.x + 15, r.y, r.x - 1, r.y + 16, platform::Rgb(48, 48, 56));
      return;
    default: break;
  }
  // The sky and panel chips are tested after the switch because they depend on the set as well as
  // the chip.
  if (set == kSkyChipset && c == MapChip::Sky) {
    canvas.Fill(r, platform::Rgb(150, 200, 250));
    return;
  }
  // In set 4, chips 102 and 103 are drawn as round switches and 104 and 105 as square panels; 102
  // and 104 use the lit colours.
  if (set == MapChip::PanelChipset && c >= MapChip::PanelSwitchOn && c <= MapChip::Panel) {
    canvas.Fill(r, Pale(set));
    const bool lit = c == MapChip::PanelSwitchOn || c == MapChip::PanelLit;
    if (c <= MapChip::PanelSwitch) {
      canvas.Ellipse({r.x + 3, r.y + 3, 10, 10}, lit ? Dark(0) : Hue(0), kInk);
    } else {
      canvas.Box({r.x + 2, r.y + 2, 12, 12}, lit ? Hue(2) : Dark(7), kInk);
    }
    return;
  }
  NumberedChip(canvas, set, c);
}

// Any chip without its own case becomes a numbered box in set 13's colours.
void WorldChipArt(Canvas& canvas, int c) {
  const CellRect r = Chip(c);
  switch (c) {
    case WorldChip::Sea:
      // A dark top edge: the sheet's key pixel in its corner shows black.
      WaterChip(canvas, c, 0);
      canvas.Line(r.x, r.y, r.x + 16, r.y, platform::Rgb(0, 0, 40));
      return;
    case WorldChip::Shallows:
      canvas.Fill(r, platform::Rgb(90, 160, 230));
      canvas.Line(r.x + 2, r.y + 8, r.x + 10, r.y + 8, kFoam);
      return;
    case WorldChip::Grass:
      canvas.Fill(r, platform::Rgb(110, 190, 70));
      canvas.Fill({r.x + 4, r.y + 4, 1, 2}, platform::Rgb(60, 140, 40));
      canvas.Fill({r.x + 11, r.y + 9, 1, 2}, platform::Rgb(60, 140, 40));
      return;
    case WorldChip::Forest:
      canvas.Fill(r, platform::Rgb(110, 190, 70));
      canvas.Ellipse({r.x + 2, r.y + 1, 12, 11}, platform::Rgb(30, 110, 40), platform::Rgb(20, 70, 30));
      canvas.Fill({r.x + 7, r.y + 12, 2, 4}, Dark(10));
      return;
    case WorldChip::Hills:
      canvas.Fill(r, platform::Rgb(110, 190, 70));
      canvas.Ellipse({r.x + 1, r.y + 6, 14, 12}, platform::Rgb(150, 160, 70), platform::Rgb(90, 100, 40));
      return;
    case WorldChip::Desert:
      canvas.Fill(r, platform::Rgb(230, 210, 140));
      canvas.Fill({r.x + 5, r.y + 5, 2, 1}, platform::Rgb(200, 170, 100));
      return;
    case WorldChip::Mountain:
      canvas.Fill(r, platform::Rgb(110, 190, 70));
      for (int row = 0; row < 14; ++row) {
        canvas.Line(r.x + 8 - row / 2, r.y + 1 + row, r.x + 9 + row / 2, r.y + 1 + row, Dark(10));
      }
      canvas.Line(r.x + 8, r.y + 1, r.x + 10, r.y + 4, kWhite);
      return;
    default: NumberedChip(canvas, kWorldChipset, c);
  }
}

// The loop starts at 1, so an area set leaves chip 0 as plain key fill. The world set tries
// DrawWorldWaterFrame before its own art, and a dungeon chip that DrawDungeonChip declines falls
// back to AreaChip.
Canvas ChipsetPicture(int16_t set) {
  Canvas canvas(kChipsetSize, kSheetKey);
  for (int c = 1; c < kChips; ++c) {
    if (set == kWorldChipset) {
      if (!DrawWorldWaterFrame(canvas, c)) WorldChipArt(canvas, c);
    } else if (set == kDungeonChipset && DrawDungeonChip(canvas, c)) {
      continue;
    } else {
      AreaChip(canvas, set, c);
    }
  }
  // The world and dungeon sets draw chip 0 only here, after the loop.
  if (set == kWorldChipset) WorldChipArt(canvas, 0);
  if (set == kDungeonChipset) DrawDungeonChip(canvas, 0);
  // Chip 0's top-left pixel stays the key, whatever the chip shows.
  canvas.Surface().SetPixel(0, 0, platform::RgbTo565(canvas.Key()));
  return canvas;
}

struct ChipRule {
  int16_t attr, pass;
};

// With every digit 1, the code blocks a move entering from each of the four sides.
constexpr int16_t kBlocked = 1111;

// The world set uses only its own attributes. In other sets, dungeon rules come first, then
// one-way chips, then the shared chips, and finally the set-specific ones; chip 0 of an area set
// is blocked.
ChipRule RuleOf(int16_t set, int c) {
  if (set == kWorldChipset) {
    const int16_t attr = WorldChipAttribute(c);
    if (c == WorldChip::Sea || c == WorldChip::Shallows || c == WorldChip::Mountain) return {attr, kBlocked};
    return {attr, 0};
  }
  if (const int16_t pass = DungeonChipPass(set, c); pass >= 0) return {0, pass};
  if (const int16_t pass = OneWayChipPass(c); pass >= 0) return {0, pass};
  switch (c) {
    case 0:
    case MapChip::Wall:
    case MapChip::Outside: return {0, kBlocked};
    case MapChip::Water:
    case MapChip::Water + 30:
    case MapChip::Water + 60: return {0, kBlocked};
    // The attribute is 1000 + 3 = 1003, and the plank itself stays passable.
    case MapChip::Plank: return {1000 + MapChip::Water, 0};
    case MapChip::Arch: return {MapChip::Floor, 0};
    default: break;
  }
  // The sky chip is blocked and carries attribute 999.
  if (set == kSkyChipset && c == MapChip::Sky) return {999, kBlocked};
  if (set == MapChip::MarkerChipset && (c == 438 || c == 440)) return {0, kBlocked};
  return {0, 0};
}

// One CRLF line per chip, 480 in all, in the form: quoted note, attribute, passability. For
// example, a blocked chip 8 reads "c8",0,1111.
std::string AttributeText(int16_t set) {
  std::string s;
  for (int c = 0; c < kChips; ++c) {
    const ChipRule r = RuleOf(set, c);
    s += "\"c" + std::to_string(c) + "\"," + std::to_string(r.attr) + "," + std::to_string(r.pass) + "\r\n";
  }
  return s;
}

// "mapdata\name" of the game as a path under out.
fs::path DataPath(const fs::path& out, const std::string& game_path) {
  // The name keeps what follows its first backslash. A name without one is kept whole, because
  // npos + 1 wraps to 0.
  return out / "mapdata" / game_path.substr(game_path.find('\\') + 1);
}

}  // namespace

// This reads the same RuleOf the attribute files are written from, so its answer matches the
// written file.
int16_t SampleChipPass(int16_t set, int c) { return RuleOf(set, c).pass; }

// The mapdata folder is created first. Each set gets one picture and one attribute file. The
// stream is binary so the CRLF line ends are written as they are, and a failed write throws,
// naming the file.
void WriteChipsets(const fs::path& out) {
  fs::create_directories(out / "mapdata");
  for (const int16_t set : kSampleChipsets) {
    platform::SaveBmp(ChipsetPicture(set).Surface(), DataPath(out, qrzt::ChipsetPictureName(set)));
    const fs::path file = DataPath(out, qrzt::ChipAttributeFileName(set));
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f << AttributeText(set);
    if (!f) throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace sampledata
