// The field and interface pictures of the sample data: the system sheet,
// backdrops, the name-entry pages, the character and object sheets.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/database.h"
#include "frame/fixed_tables.h"
#include "pictures_sheets.h"

namespace sampledata::sheets {

using art::Canvas;
using art::Dark;
using art::Hue;
using art::kInk;
using art::kWhite;
using art::Pale;
namespace sys = system_sheet;

namespace {

// 5 x 7 digits of the battle numbers, five bits a row, top row first.
constexpr std::array<std::array<uint8_t, 7>, 10> kDigits5x7{{
    {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110},
    {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110},
    {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111},
    {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110},
    {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010},
    {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110},
    {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110},
    {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000},
    {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110},
    {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100},
}};

// Draws digit d (0..9) with its top-left at (x, y) in two passes: the ink shadow first, then the
// colour, so the colour stays on top and the shadow shows only below and to the right. Pixels are
// written straight to the surface as 565 values.
void Digit5x7(Canvas& c, int x, int y, int d, platform::RgbColor colour) {
  for (int pass = 0; pass < 2; ++pass) {  // the shadow first, one pixel down and right
    const uint16_t v = platform::RgbTo565(pass == 0 ? kInk : colour);
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 5; ++col) {
        // Bit 4 of a row is the leftmost column: col 0 tests 0b10000 and col 4 tests 0b00001.
        if (kDigits5x7[d][row] & (1u << (4 - col))) {
          // (pass == 0) adds 1 to x and y on the shadow pass and 0 on the colour pass.
          c.Surface().SetPixel(x + col + (pass == 0), y + row + (pass == 0), v);
        }
      }
    }
  }
}

// The palm (9 x 9 at (1, 5)) and the finger (8 x 4 at (8, 5)) overlap in columns 8..9, and the
// white fill below paints over the outlines there so the two boxes read as one shape.
void Hand(Canvas& c, const CellRect& r) {
  c.Box({r.x + 1, r.y + 5, 9, 9}, kWhite, kInk);  // palm
  c.Box({r.x + 8, r.y + 5, 8, 4}, kWhite, kInk);  // finger
  c.Fill({r.x + 8, r.y + 6, 2, 2}, kWhite);
  c.Line(r.x + 3, r.y + 9, r.x + 7, r.y + 9, art::kGrey);
}

void SystemIcons(Canvas& c) {
  // Covers cells 1..45; cells 27..29 are skipped because the money mark sits on them.
  for (int cell = 1; cell <= sys::kIconCells; ++cell) {
    if (!sys::IconCellDrawn(cell)) continue;
    const CellRect r = sys::IconCell(cell);
    c.Box(r, Hue(cell), Dark(cell));
    // A one-digit number starts 3 pixels in and a two-digit number 1 pixel in, so each fits the
    // 8-wide cell.
    c.Micro(r.x + (cell < 10 ? 3 : 1), r.y + 2, std::to_string(cell), kWhite);
  }
  const CellRect money = sys::kMoneyMark;  // three coins
  // Three 8 x 8 coins at x, x + 8 and x + 16 fill the 24-wide money mark.
  for (int i = 0; i < 3; ++i) c.Ellipse({money.x + 8 * i, money.y, 8, 8}, Hue(2), Dark(1));
  c.Ellipse(sys::kFloorMark, Hue(2), Dark(2));
}

void StatusMarks(Canvas& c) {
  // Left icons by their status (0 where no status uses the place).
  constexpr std::array<int, sys::kLeftStatusIconCount> kLeft{31, 33, 32, 2, 41, 5, 0, 47, 81, 38};
  // Each left icon is a box inset by one pixel and labelled "S" plus its entry in kLeft, so the
  // unused place 6 reads "S0".
  for (int i = 0; i < sys::kLeftStatusIconCount; ++i) {
    const CellRect r = sys::LeftStatusIcon(i);
    // The left icons use even colour steps 2i and the right ones odd steps 2i + 1.
    c.Box({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, Pale(i * 2), Dark(i * 2));
    c.Micro(r.x + 3, r.y + 6, "S" + std::to_string(kLeft[i]), kInk);
  }
  constexpr std::array<int, 5> kRight{7, 8, 9, 14, 10};
  for (int i = 0; i < 5; ++i) {
    const CellRect r = sys::kRightStatusIcons[i];
    c.Ellipse({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, Pale(i * 2 + 1), Dark(i * 2 + 1));
    c.MicroLabel(r, std::to_string(kRight[i]), kInk, Pale(i * 2 + 1));
  }
  // Index 0 pairs a Pale(8) mark with a Hue(5) strip, and index 1 a Pale(6) mark with a white
  // strip.
  for (int i = 0; i < 2; ++i) {
    const CellRect r = sys::kStatus6Marks[i];
    c.Ellipse(r, i == 0 ? Pale(8) : Pale(6), Hue(7));
    c.MicroLabel(r, "S6", Dark(7), i == 0 ? Pale(8) : Pale(6));
    c.Box(sys::kSideStrips[i], i == 0 ? Hue(5) : kWhite, Dark(5));
  }
  c.Box(sys::kTurnMarker, Hue(2), Dark(1));
  c.Box(sys::kMissMark, Dark(0), Hue(0));
  c.Micro(sys::kMissMark.x + 1, sys::kMissMark.y + 1, "MISS", kWhite);
  c.Ellipse(sys::kShadow, art::kGrey, art::kGrey);
  c.Fill(sys::kBlindMark, kInk);
  c.Frame(sys::kGaugeFrame, kWhite);
  // A second frame inset by one pixel gives the gauge a white outer border and a grey inner one.
  c.Frame({sys::kGaugeFrame.x + 1, sys::kGaugeFrame.y + 1, sys::kGaugeFrame.w - 2, sys::kGaugeFrame.h - 2},
          art::kGrey);
}

// Characters of a UTF-8 text, each as its own text.
std::vector<std::string> Characters(std::string_view s) {
  std::vector<std::string> out;
  size_t pos = 0;
  // NextCodePoint moves pos past one code point, so each substring holds all the bytes of one
  // character. An empty text gives an empty vector.
  while (pos < s.size()) {
    const size_t start = pos;
    platform::NextCodePoint(s, pos);
    out.emplace_back(s.substr(start, pos - start));
  }
  return out;
}

// A backdrop picture 300 wide whose columns are marked every 50 pixels, so
// that its scrolling shows, in cells of the given height.
void BackdropCells(Canvas& c, int cells, int cell_height, int colour, const std::string& name) {
  // Cell k starts at row cell_height * k. Its upper two thirds take Pale(colour + k) and the rest
  // Pale(colour + 4).
  for (int k = 0; k < cells; ++k) {
    const int top = cell_height * k;
    c.Fill({0, top, c.Surface().Width(), cell_height * 2 / 3}, Pale(colour + k));
    // The lower band's height is the remainder, so integer division loses no row: 228 splits into
    // 152 and 76.
    c.Fill({0, top + cell_height * 2 / 3, c.Surface().Width(), cell_height - cell_height * 2 / 3},
           Pale(colour + 4));
    for (int x = 0; x < c.Surface().Width(); x += 50) {
      // A 3 x 40 marker stands at the foot of each cell every 50 pixels, labelled with its x; a
      // sheet 300 wide gets marks at 0..250.
      c.Fill({x, top + cell_height - 40, 3, 40}, Dark(colour));
      c.Text(x + 5, top + cell_height - 16, std::to_string(x), kInk, art::SmallFont());
    }
    c.Ellipse({30 + 20 * k, top + 20, 60, 30}, kWhite, art::kLightGrey);
    // The "-k" suffix is added only when there is more than one cell.
    const std::string label = cells > 1 ? name + "-" + std::to_string(k) : name;
    c.Text(110, top + 60, label, Dark(colour), art::TextFont());
  }
}

}  // namespace

Canvas SystemSheet() {
  Canvas c(kSystemSheetSize, kSheetKey);
  // The title logo, copied opaque.
  const CellRect logo = sys::kLogo;
  c.Box(logo, Dark(7), Hue(6));
  c.Frame({logo.x + 3, logo.y + 3, logo.w - 6, logo.h - 6}, Pale(6));
  c.CentredText({logo.x, logo.y + 20, logo.w, 50}, "QRZT", kWhite, art::TitleFont());
  c.CentredText({logo.x, logo.y + 80, logo.w, 20}, "見本データ", Pale(2), art::TextFont());
  // The marked picture: a map of land in the sea.
  const CellRect map = sys::kMarkedPicture;
  c.Ellipse(map, Pale(6), Hue(6));
  c.Ellipse({map.x + 30, map.y + 30, 90, 60}, Hue(4), Dark(4));
  c.Ellipse({map.x + 130, map.y + 70, 80, 60}, Hue(3), Dark(4));
  c.Ellipse({map.x + 70, map.y + 100, 50, 30}, Hue(10), Dark(10));
  c.CentredText({map.x, map.y + 4, map.w, 14}, "地図", kInk, art::TextFont());
  Hand(c, sys::kHand);
  // Digit places set s at x 72 + 80 (s / 2), y 246 + 8 (s % 2). The glyph is drawn one pixel in,
  // so the 5 x 7 digit and its shadow (6 x 8) fit the 8 x 8 cell.
  for (int set = 0; set < 4; ++set) {
    const platform::RgbColor colour = set == 0 ? kWhite : set == 1 ? Hue(3) : set == 2 ? Pale(6) : Pale(8);
    for (int d = 0; d < 10; ++d) {
      const CellRect r = sys::Digit(set, d);
      Digit5x7(c, r.x + 1, r.y, d, colour);
    }
  }
  SystemIcons(c);
  StatusMarks(c);
  for (int n = 0; n < 3; ++n) art::Figure(c, sys::Figure(n), 6 + n, 0, n);
  return c;
}

Canvas Backdrop(int variant) {
  // Backdrop 505 is 300 x 1080 and holds six cells of 180; every other backdrop is one cell of the
  // full height 228.
  if (variant == kSixCellBackdrop) {
    Canvas c(kSixCellBackdropSize, kOpaqueKey);
    BackdropCells(c, 6, 180, variant, "field" + std::to_string(variant));
    // The top-left pixel of each picture is its transparent colour, so it is overwritten with the
    // key after the drawing.
    c.Surface().SetPixel(0, 0, platform::RgbTo565(c.Key()));
    return c;
  }
  Canvas c(kBackdropSize, kOpaqueKey);
  BackdropCells(c, 1, kBackdropSize.height, variant, "field" + std::to_string(variant));
  c.Surface().SetPixel(0, 0, platform::RgbTo565(c.Key()));
  return c;
}

Canvas NameEntrySheet() {
  Canvas c(kNameEntrySheetSize, kSheetKey);
  // The database is filled with its fixed tables only to read the characters of the three
  // name-entry pages.
  auto db = std::make_unique<qrzt::Database>();
  qrzt::FillFixedTables(*db);
  for (int page = 0; page < 3; ++page) {
    const std::vector<std::string> chars = Characters(db->NameEntryPages[page]);
    // A page has 80 cells. Those past its characters stay empty, except that cells 78 and 79
    // always show "？" and "終", replacing any character there.
    for (int cell = 0; cell < 80; ++cell) {
      std::string text;
      if (cell < static_cast<int>(chars.size())) text = chars[cell];
      if (cell == 78) text = "？";
      if (cell == 79) text = "終";
      if (text.empty()) continue;
      const CellRect r = NameEntryCell(page, cell);
      // The ink copy one pixel down and right is drawn first, so the white text lies over its
      // shadow.
      c.Text(r.x + 1, r.y + 1, text, kInk, art::TextFont());
      c.Text(r.x, r.y, text, kWhite, art::TextFont());
    }
  }
  return c;
}

Canvas CharacterSheet() {
  Canvas c(kCharacterSheetSize, kSheetKey);
  for (int look = 1; look <= kCharacterLooks; ++look) {
    for (int frame = 1; frame <= 8; ++frame) {
      const CellRect r = CharacterFrame(look, frame);
      // Frames 1..8 pass (0, 0), (0, 1), (1, 0), (1, 1) and so on: four pairs of two frames.
      art::Figure(c, r, look, (frame - 1) / 2, (frame - 1) % 2);
      // The label fills the strip from 8 to 14 pixels down the frame.
      c.MicroLabel({r.x, r.y + 8, 16, 6}, std::to_string(look), kWhite, Dark(look));
    }
  }
  return c;
}

Canvas ObjectSheet() {
  Canvas c(kObjectSheetSize, kSheetKey);
  for (int d = 0; d < kObjectCells; ++d) {
    const CellRect r = ObjectCell(d);
    // Cell 0 is skipped only after its rect is computed; that rect is not used.
    if (d == 0) continue;                 // cell 0 holds the key pixel and shows nothing
    // Cells 1 and 112 are closed chests with a Hue(2) band. Cell 25 is open, with an ink band and
    // an ink strip above it.
    if (d == 1 || d == 112 || d == 25) {  // chests, closed and open
      c.Box({r.x + 1, r.y + 4, 14, 11}, Hue(10), Dark(10));
      c.Fill({r.x + 2, r.y + 7, 12, 1}, d == 25 ? kInk : Hue(2));
      if (d == 25) c.Fill({r.x + 2, r.y + 5, 12, 2}, kInk);
      continue;
    }
    if (d == 9) {  // the save point
      c.Ellipse({r.x + 1, r.y + 1, 14, 14}, Pale(6), kWhite);
      c.Ellipse({r.x + 5, r.y + 5, 6, 6}, kWhite, Pale(6));
      continue;
    }
    // Every other cell gets a box coloured by d and labelled with its number.
    c.Box({r.x + 1, r.y + 1, 14, 14}, Pale(d), Dark(d));
    c.MicroLabel(r, std::to_string(d), kWhite, Dark(d));
  }
  return c;
}

}  // namespace sampledata::sheets
