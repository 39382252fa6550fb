// The battle pictures of the sample data: enemy, face, hit, weapon and
// effect sheets, action pictures, battlefields and party battle sheets.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "pictures_sheets.h"

namespace sampledata::sheets {

using art::Canvas;
using art::Dark;
using art::Hue;
using art::kInk;
using art::kWhite;
using art::Pale;

namespace {

// Same skin colour that art::Figure uses, so faces, fallen figures and standing figures match.
constexpr platform::RgbColor kSkin = platform::Rgb(250, 210, 170);
constexpr platform::RgbColor kSpark = platform::Rgb(255, 240, 120);

// A line three pixels thick, white in the middle.
void ThickLine(Canvas& c, int x1, int y1, int x2, int y2, platform::RgbColor edge) {
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  for (int o = -1; o <= 1; ++o) {
    const int dx = steep ? o : 0, dy = steep ? 0 : o;
    c.Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy, o == 0 ? kWhite : edge);
  }
}

// A four-pointed star filling r.
void Star(Canvas& c, const CellRect& r, platform::RgbColor colour) {
  // A white ellipse half the size of r, centred and outlined in colour, with a horizontal and a
  // vertical line through the centre. The lines stop at Right() - 1 and Bottom() - 1 because
  // Canvas::Line also sets its end pixel.
  const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  c.Ellipse({r.x + r.w / 4, r.y + r.h / 4, r.w / 2, r.h / 2}, kWhite, colour);
  c.Line(r.x, cy, r.Right() - 1, cy, colour);
  c.Line(cx, r.y, cx, r.Bottom() - 1, colour);
}

void Monster(Canvas& c, const CellRect& r, int id) {
  // Drawn on a 48 x 48 design scaled to the sprite.
  auto sx = [&](int v) { return r.x + v * r.w / 48; };
  auto sy = [&](int v) { return r.y + v * r.h / 48; };
  auto box = [&](int x, int y, int w, int h) {
    return CellRect{sx(x), sy(y), sx(x + w) - sx(x), sy(y + h) - sy(y)};
  };
  // Stepping by 7, which shares no factor with 12, gives twelve consecutive ids twelve different
  // hues, and the id / 12 term shifts the cycle by one for each block of twelve. Example: id 0
  // gets hue 0 and id 12 gets 85, which wraps to hue 1.
  const int colour = id * 7 + id / 12;
  const platform::RgbColor body = Hue(colour), dark = Dark(colour);
  CellRect shape{};
  // id % 4 picks one of four body outlines; only outline 1 is drawn as a box, the rest as
  // ellipses.
  switch (id % 4) {
    case 0: shape = box(4, 8, 40, 32); break;
    case 1: shape = box(8, 6, 32, 34); break;
    case 2: shape = box(10, 2, 28, 38); break;
    default: shape = box(2, 12, 44, 28); break;
  }
  // Feet, then the body over them.
  const int foot_w = std::max(3, r.w / 10), foot_h = sy(48) - shape.Bottom() - 7 + 2;
  c.Fill({shape.x + shape.w / 4 - foot_w / 2, shape.Bottom() - 2, foot_w, foot_h}, dark);
  c.Fill({shape.x + 3 * shape.w / 4 - foot_w / 2, shape.Bottom() - 2, foot_w, foot_h}, dark);
  if (id % 4 == 1) {
    c.Box(shape, body, dark);
  } else {
    c.Ellipse(shape, body, dark);
  }
  const int ey = shape.y + shape.h / 3;
  const int cx = shape.x + shape.w / 2;
  // Eyes are a fixed 7 x 7 pixels and are not scaled; pupils of ids divisible by 3 sit one pixel
  // further left than the others.
  for (const int ex : {cx - 8, cx + 1}) {
    c.Ellipse({ex, ey - 3, 7, 7}, kWhite, kInk);
    c.Fill({ex + 2 + (id % 3 == 0 ? 0 : 1), ey, 2, 2}, kInk);
  }
  c.Line(cx - 4, ey + 7, cx + 4, ey + 7, kInk);
  // The id is printed in white on a dark strip across the bottom of the sprite.
  c.MicroLabel({r.x, r.Bottom() - 7, r.w, 7}, std::to_string(id), kWhite, dark);
}

// A blade (or axe, staff, knife by kind) raised (frame 0) or swung (frame 1),
// drawn on a 20 x 20 design scaled to the cell.
void Weapon(Canvas& c, const CellRect& r, int graphic, int frame) {
  const int kind = graphic % 4;
  const platform::RgbColor blade = Pale(graphic), grip = Dark(graphic);
  // Raised: hilt at the lower left, tip at the upper right; swung: mirrored
  // top to bottom.
  auto px = [&](int x) { return r.x + x * r.w / 20; };
  // In frame 1 the design y is mirrored, so design row y maps to r.h - 1 - y * r.h / 20 from the
  // top and the weapon points down.
  auto py = [&](int y) { return frame == 0 ? r.y + y * r.h / 20 : r.y + r.h - 1 - y * r.h / 20; };
  // Sizes scale by the cell width for both width and height, never below 2 pixels.
  auto size = [&](int v) { return std::max(2, v * r.w / 20); };
  c.Line(px(2), py(17), px(6), py(13), grip);
  c.Line(px(3), py(17), px(7), py(13), grip);
  switch (kind) {
    case 0:  // sword
      ThickLine(c, px(6), py(13), px(17), py(2), blade);
      c.Line(px(3), py(11), px(8), py(16), grip);
      break;
    case 1:  // axe
      c.Line(px(6), py(13), px(15), py(4), grip);
      // std::min picks whichever design row lands higher, so the head's top edge is right in both
      // frames. Example in a 20 x 20 cell: frame 0 gives min(1, 9) = 1; frame 1 gives min(18, 10)
      // = 10.
      c.Box({px(12), std::min(py(1), py(9)), size(7), size(9)}, blade, grip);
      break;
    case 2:  // staff with an orb
      c.Line(px(6), py(13), px(14), py(5), grip);
      c.Ellipse({px(12), std::min(py(1), py(7)), size(7), size(7)}, blade, grip);
      break;
    default:  // knife
      ThickLine(c, px(6), py(13), px(12), py(7), blade);
      break;
  }
}

}  // namespace

// Sprite cells fill the top-left grid_right x grid_bottom area; only the area outside it gets the
// filler creatures and position labels.
Canvas EnemySheet(int sheet) {
  Canvas c(kEnemySheetSize, kSheetKey);
  // Right of and below the sprite cells lie the figures the animations cut
  // by position: small creatures on a 32-pixel grid, every 96-pixel block
  // labelled with its position.
  const int grid_right = kEnemyCell * kEnemyCellsPerRow;
  const int grid_bottom = kEnemyCell * (kEnemyCellsPerSheet / kEnemyCellsPerRow);
  for (int y = 0; y < kEnemySheetSize.height; y += 32) {
    for (int x = 0; x < kEnemySheetSize.width; x += 32) {
      if (x < grid_right && y < grid_bottom) continue;
      // The colour index mixes sheet and grid position, so neighbouring creatures and the same
      // spot on different sheets differ.
      const int k = sheet * 5 + x / 32 + 3 * (y / 32);
      c.Ellipse({x + 2, y + 4, 28, 26}, Pale(k), Dark(k));
      c.Fill({x + 9, y + 11, 3, 3}, kInk);
      c.Fill({x + 20, y + 11, 3, 3}, kInk);
    }
  }
  for (int y = 0; y < kEnemySheetSize.height; y += 96) {
    for (int x = 0; x < kEnemySheetSize.width; x += 96) {
      if (x < grid_right && y < grid_bottom) continue;
      const std::string label = std::to_string(x) + "," + std::to_string(y);
      // The label background is one pixel wider than the text on each side and 7 high, matching
      // the 1-pixel inset of the text.
      c.Fill({x, y, Canvas::MicroWidth(label) + 2, 7}, kInk);
      c.Micro(x + 1, y + 1, label, kWhite);
    }
  }
  for (int cell = 0; cell < kEnemyCellsPerSheet; ++cell) {
    // Enemies are dealt across sheets in turn: cell c of sheet s holds enemy kEnemySheetCount * c
    // + s, so sheet 1 holds enemies 1, kEnemySheetCount + 1 and so on, each drawn in the rectangle
    // EnemySpriteOf gives for it.
    const int id = kEnemySheetCount * cell + sheet;  // the first enemy of the cell
    Monster(c, EnemySpriteOf(id).rect, id);
  }
  return c;
}

Canvas FaceSheet() {
  Canvas c(kFaceSheetSize, kSheetKey);
  // Faces continue while code * 27 is still inside the sheet height, so a taller sheet gets more
  // faces without changing this loop.
  for (int code = 0; code * 27 < kFaceSheetSize.height; ++code) {
    const CellRect r = Face(code);
    // Hair is drawn first and the smaller face ellipse over it; the hue steps by 3 per code.
    c.Ellipse({r.x + 1, r.y + 1, 25, 22}, Hue(code * 3), Dark(code * 3));  // hair
    c.Ellipse({r.x + 5, r.y + 7, 17, 18}, kSkin, Dark(code * 3));          // face
    c.Fill({r.x + 9, r.y + 14, 2, 2}, kInk);
    c.Fill({r.x + 16, r.y + 14, 2, 2}, kInk);
    c.Line(r.x + 11, r.y + 20, r.x + 15, r.y + 20, Dark(0));
    c.MicroLabel({r.x + 19, r.y + 20, 8, 7}, std::to_string(code), kWhite, Dark(code * 3));
  }
  return c;
}

Canvas HitSheet() {
  Canvas c(kHitSheetSize, kSheetKey);
  // Each style gets a 30-pixel slash along row 0 and an 18-pixel slash along row 30, both running
  // from the top-right corner to the bottom-left, inset by 2 to 3 pixels.
  for (int k = 0; k < 12; ++k) {  // slashes of the strike styles
    const CellRect big{30 * k, 0, 30, 30}, small{18 * k, 30, 18, 18};
    ThickLine(c, big.Right() - 3, big.y + 2, big.x + 2, big.Bottom() - 3, Hue(k));
    ThickLine(c, small.Right() - 3, small.y + 2, small.x + 2, small.Bottom() - 3, Hue(k));
  }
  // Everything below row 48 sits at fixed coordinates rather than on a grid.
  c.Box({0, 48, 45, 5}, kSpark, kWhite);  // streaks
  c.Box({0, 53, 30, 5}, Pale(1), kWhite);
  Star(c, {0, 58, 32, 32}, Hue(1));  // burst
  c.Ellipse({6, 64, 20, 20}, kSpark, Hue(1));
  for (int k = 0; k < 2; ++k) {  // claws
    const CellRect claw{64 + 32 * k, 58, 32, 48};
    for (int i = 0; i < 3; ++i) {
      // The second claw's strokes end 2 pixels further right, giving it a different slant.
      ThickLine(c, claw.x + 6 + 9 * i, claw.y + 2, claw.x + 4 + 9 * i + 2 * k, claw.Bottom() - 3, Hue(0));
    }
  }
  // Two rows of four columns, each with a white stripe down its middle.
  for (int k = 0; k < 4; ++k) {  // columns
    c.Box({128 + 32 * k, 58, 32, 40}, Pale(5 + k), Hue(5 + k));
    c.Fill({128 + 32 * k + 12, 60, 8, 36}, kWhite);
    c.Box({256 + 40 * k, 48, 40, 58}, Pale(8 + k), Hue(8 + k));
    c.Fill({256 + 40 * k + 16, 50, 8, 54}, kWhite);
  }
  // The two small sparks are stacked 8 pixels apart, with the star to their right.
  c.Ellipse({0, 90, 8, 8}, kSpark, Hue(1));  // small sparks and the large one
  c.Ellipse({0, 98, 8, 8}, kSpark, Hue(1));
  Star(c, {8, 90, 16, 16}, Hue(1));
  // Flying weapons are horizontal strokes at y 111; landed ones slant down from y 121 to y 127.
  for (int k = 0; k < 2; ++k) {  // thrown weapons, flying and landed
    ThickLine(c, 18 * k + 2, 111, 18 * k + 15, 111, Hue(6 + k));
    ThickLine(c, 18 * k + 2, 121, 18 * k + 14, 127, Hue(6 + k));
  }
  for (int k = 0; k < 4; ++k) c.Ellipse({15 * k + 1, 131, 13, 13}, Pale(k), Hue(k));
  return c;
}

Canvas WeaponSheet() {
  Canvas c(kWeaponSheetSize, kSheetKey);
  // Cuts 0..21 are the fixed pieces; the numbered weapon pictures follow at positions from
  // WeaponGraphicRect.
  const auto& cut = kWeaponFixedCuts;
  // Graphic i * 5 gives the kinds 0, 1, 2, 3, 0, 1 and a different colour for each roulette
  // weapon.
  for (int i = 0; i < 6; ++i) Weapon(c, cut[i], i * 5, 0);  // roulette weapons
  c.Box(cut[6], Pale(6), Hue(7));                           // guard shield
  c.Box(cut[7], Hue(2), Dark(2));                           // technique marks
  c.Box(cut[8], Pale(2), Hue(2));
  c.Ellipse(cut[9], Pale(5), kWhite);  // swoosh
  c.Ellipse({cut[9].x + 4, cut[9].y + 4, 32, 12}, Pale(6), Pale(5));
  c.Ellipse(cut[10], kSpark, Hue(1));
  for (int i = 11; i < 13; ++i) Star(c, cut[i], Hue(i));
  for (int i = 13; i < 17; ++i) {  // sparkles, large to small
    // The inset grows by 2 per cut, so the stars measure 16, 12, 8 and 4 pixels.
    const int inset = (i - 13) * 2;
    Star(c, {cut[i].x + inset, cut[i].y + inset, 16 - 2 * inset, 16 - 2 * inset}, Hue(2));
  }
  for (int i = 17; i < 22; ++i) {  // cast flashes
    c.Ellipse(cut[i], Pale(i), Hue(i));
    // A 20 x 20 white core sits 10 pixels in from the cut's corner.
    c.Ellipse({cut[i].x + 10, cut[i].y + 10, 20, 20}, kWhite, Pale(i));
  }
  // Each weapon picture is drawn raised in frame 0 and swung in frame 1.
  for (int p = 1; p <= kWeaponPictures; ++p) {
    Weapon(c, WeaponGraphicRect(p, 0), p, 0);
    Weapon(c, WeaponGraphicRect(p, 1), p, 1);
  }
  return c;
}

Canvas EffectSheet(int index) {
  Canvas c(kEffectSheetSizes.at(index), kSheetKey);
  if (index == 0) {
    // Cells are cut anywhere: round sparks on a 25-pixel grid, the corner of
    // every 50-pixel block labelled with its position.
    const PictureSize size = kEffectSheetSizes[0];
    for (int y = 0; y < size.height; y += 25) {
      for (int x = 0; x < size.width; x += 25) {
        // The colour index depends on both grid column and row, so neighbouring sparks get
        // different hues.
        const int k = x / 25 * 5 + y / 25 * 7;
        c.Ellipse({x + 3, y + 3, 19, 19}, Hue(k), Pale(k));
        c.Ellipse({x + 9, y + 9, 7, 7}, kWhite, Pale(k));
      }
    }
    // Labels every 50 pixels name the top-left corner of each block for cutting by position.
    for (int y = 0; y < size.height; y += 50) {
      for (int x = 0; x < size.width; x += 50) {
        const std::string label = std::to_string(x) + "," + std::to_string(y);
        c.Fill({x + 1, y + 1, Canvas::MicroWidth(label) + 2, 7}, kInk);
        c.Micro(x + 2, y + 2, label, kWhite);
      }
    }
  } else if (index == 1) {
    // Bolt segments in two shades, 192 pixels apart.
    for (int shade = 0; shade < 2; ++shade) {
      const platform::RgbColor edge = shade == 0 ? Hue(2) : Hue(5);
      // Shade 0 starts at y 96 and shade 1 at y 288, each a 3 x 2 block of 30-pixel cells from x
      // 384.
      const int top = 96 + 192 * shade;
      auto seg = [&](int i, int j, int x1, int y1, int x2, int y2) {
        const int x = 384 + 30 * i, y = top + 30 * j;
        // Segment coordinates stay within 0..29, so each segment stays inside its own 30-pixel
        // cell.
        ThickLine(c, x + x1, y + y1, x + x2, y + y2, edge);
      };
      seg(0, 0, 0, 15, 29, 15);  // horizontal
      seg(1, 0, 15, 0, 15, 29);  // vertical
      seg(0, 1, 1, 1, 28, 28);   // falling diagonal
      seg(1, 1, 1, 28, 28, 1);   // rising diagonal
      seg(2, 0, 8, 29, 22, 0);   // steep rising
      seg(2, 1, 8, 0, 22, 29);   // steep falling
    }
    // The sweeping picture: nine 96 x 96 cells from (0, 192).
    for (int d = 0; d < 9; ++d) {
      // Five cells per row: d 0..4 lie at y 192 and d 5..8 at y 288.
      const CellRect r{96 * (d % 5), 192 + 96 * (d / 5), 96, 96};
      c.Ellipse({r.x + 6, r.y + 16, 84, 64}, Pale(d), Hue(d));
      c.Ellipse({r.x + 26, r.y + 30, 44, 36}, kWhite, Pale(d));
      c.CentredText(r, std::to_string(d), kInk, art::TextFont());
    }
    // The pillar: four cells 96 high at (0 | 76 | 152 | 218, 384).
    const int xs[] = {0, 76, 152, 218}, ws[] = {76, 76, 66, 66};
    for (int i = 0; i < 4; ++i) {
      c.Box({xs[i], 384, ws[i], 96}, Pale(6 + i), Hue(6));
      c.Fill({xs[i] + ws[i] / 2 - 6 + 2 * i, 386, 12, 92}, kWhite);
    }
  } else {
    // Two flickering lights.
    c.Ellipse({0, 0, 32, 49}, Pale(2), Hue(1));
    c.Ellipse({8, 12, 16, 25}, kWhite, Pale(2));
    c.Ellipse({0, 49, 32, 49}, kWhite, Hue(2));
    c.Ellipse({6, 59, 20, 29}, Pale(2), kWhite);
  }
  return c;
}

Canvas ActionPicture(int number) {
  if (number == 211 || number == 224 || number == 225) {
    // Pictures of 16 x 16 figures.
    const PictureSize size = number == 211   ? PictureSize{32, 32}
                             : number == 224 ? PictureSize{192, 78}
                                             : PictureSize{208, 16};
    Canvas c(size, kGifKey);
    // Only whole 16-pixel rows are drawn; picture 224 is 78 high, so rows start at 0, 16, 32 and
    // 48 and the last 14 rows are left to the falling figures. Colour, facing (column + row) % 4
    // and step (the row) vary per figure.
    for (int y = 0; y + 16 <= size.height; y += 16) {
      for (int x = 0; x < size.width; x += 16) {
        art::Figure(c, {x, y, 16, 16}, x / 16 + 2 * (y / 16), (x / 16 + y / 16) % 4, y / 16);
      }
    }
    if (number == 224) {  // the falling figures, 16 x 30 at (32n + 16, 48)
      for (int n = 0; n < 6; ++n) {
        // The key-colour fill clears the row-3 figure underneath before each taller figure is
        // drawn, so the two do not mix.
        c.Fill({32 * n + 16, 48, 16, 30}, kGifKey);
        art::Figure(c, {32 * n + 16, 48, 16, 30}, n, 0, 0);
      }
    }
    return c;
  }
  Canvas c(kActionPictureSize, kGifKey);
  for (int d = 0; d < kActionCells; ++d) {
    const CellRect r = ActionCell(d);
    // The radius runs 8, 11, ... up to 44 and restarts every 13 cells; 8 + 3 * 12 is exactly 44.
    const int radius = std::min(44, 8 + 3 * (d % 13));
    // The colour changes every five cells and shifts with the picture number, so pictures differ
    // from one another.
    const int colour = number + d / 5;
    c.Ellipse({r.x + 48 - radius, r.y + 48 - radius, 2 * radius, 2 * radius}, Pale(colour), Hue(colour));
    c.Ellipse({r.x + 48 - radius / 2, r.y + 48 - radius / 2, radius, radius}, kWhite, Pale(colour));
    for (int i = 0; i < 4; ++i) {  // rays
      // The signs pick the four diagonal directions, and each ray reaches two thirds of the way to
      // radius + 2.
      const int dx = (i % 2 ? 1 : -1) * (radius + 2), dy = (i / 2 ? 1 : -1) * (radius + 2);
      c.Line(r.x + 48, r.y + 48, r.x + 48 + dx * 2 / 3, r.y + 48 + dy * 2 / 3, Hue(colour));
    }
    // The cell index is shown at the top-left and "#number" in micro text at the bottom-right.
    c.Text(r.x + 3, r.y + 2, std::to_string(d), kInk, art::SmallFont());
    const std::string label = "#" + std::to_string(number);
    c.Micro(r.Right() - Canvas::MicroWidth(label) - 2, r.Bottom() - 7, label, Dark(colour));
  }
  return c;
}

Canvas Battlefield(int number) {
  const bool scrolling = number == kScrollingBattlefield;
  const PictureSize size = scrolling ? kScrollingBattlefieldSize : kBattlefieldSize;
  Canvas c(size, kOpaqueKey);
  const int colour = number * 5;
  if (scrolling) {
    // Bands that show the base swaying up and down.
    for (int y = 0; y < size.height; y += 24) {
      // Bands 24 pixels high alternate between two pale hues six palette steps apart, and every 48
      // pixels the band's y is printed, so vertical movement of the picture can be read.
      c.Fill({0, y, size.width, 24}, (y / 24) % 2 ? Pale(colour) : Pale(colour + 6));
      if (y % 48 == 0) c.Text(4, y + 6, std::to_string(y), kInk, art::SmallFont());
    }
    c.CentredText({0, 0, size.width, 160}, std::to_string(number), kInk, art::TextFont());
  } else {
    // Six frames 160 high; the sun moves from frame to frame.
    for (int k = 0; k < 6; ++k) {
      // Each frame has 100 pixels of sky over 60 of ground, divided by a line in the ground's
      // strong hue.
      const int top = 160 * k;
      c.Fill({0, top, 240, 100}, Pale(colour));
      c.Fill({0, top + 100, 240, 60}, Dark(colour + 4));
      c.Line(0, top + 100, 239, top + 100, Hue(colour + 4));
      for (int x = 10; x < 240; x += 40) {  // hills
        c.Ellipse({x, top + 84, 30, 30}, Hue(colour + 4), Dark(colour + 4));
      }
      // The sun moves 36 pixels right per frame, from x 20 in frame 0 to x 200 in frame 5.
      c.Ellipse({20 + 36 * k, top + 14, 28, 28}, Pale(2), Hue(1));
      c.Text(6, top + 146, std::to_string(number) + "-" + std::to_string(k), kWhite, art::SmallFont());
    }
  }
  // Drawn after everything else, this forces the top-left pixel to the key colour whatever was
  // painted there.
  c.Surface().SetPixel(0, 0, platform::RgbTo565(c.Key()));
  return c;
}

Canvas BattleScrollSheet() {
  Canvas c(kBattleScrollSheetSize, kSheetKey);
  // Drifting clouds over a transparent ground; every 160-pixel block names
  // its corner.
  for (int y = 0; y < kBattleScrollSheetSize.height; y += 40) {
    for (int x = 0; x < kBattleScrollSheetSize.width; x += 55) {
      // Only k values 0..2 of the seven possible get a cloud, so about three grid positions in
      // seven are filled; k also widens the cloud by 6 pixels per step.
      const int k = (x / 55 * 3 + y / 40 * 5) % 7;
      if (k > 2) continue;
      // Odd rows shift right by 27 pixels so the clouds do not line up in columns.
      const int ox = (y / 40 % 2) * 27;
      c.Ellipse({x + ox, y + 5, 40 + 6 * k, 22}, art::kLightGrey, art::kGrey);
      c.Ellipse({x + ox + 8, y + 9, 20 + 6 * k, 12}, kWhite, art::kLightGrey);
    }
  }
  for (int y = 0; y < kBattleScrollSheetSize.height; y += 160) {
    for (int x = 0; x < kBattleScrollSheetSize.width; x += 160) {
      const std::string label = std::to_string(x) + "," + std::to_string(y);
      c.Fill({x + 1, y + 1, Canvas::MicroWidth(label) + 2, 7}, kInk);
      c.Micro(x + 2, y + 2, label, kWhite);
    }
  }
  return c;
}

Canvas BattleChara(int character, int job, bool changed) {
  Canvas c(kBattleCharaSize, kGifKey);
  // A changed form shifts the colour by six hues, to the far side of the twelve-hue palette.
  const int colour = changed ? character * 3 + 6 : character * 3;
  // The label is "X" for a changed form, "J" plus the job for a job sheet, and otherwise "C" plus
  // the character code.
  std::string label = changed ? "X" : (job > 0 ? "J" + std::to_string(job) : "C" + std::to_string(character));
  for (int pose = 0; pose < kBattleCharaPoses; ++pose) {
    const CellRect cell = BattleCharaPose(pose);
    // Pose 14 uses palette entry 11 whatever the character's colour.
    const int figure_colour = pose == 14 ? 11 : colour;  // petrified: grey
    const CellRect body{cell.x + 3, cell.y + 4, 21, 21};
    if (pose == 12) {
      // Fallen: lying on the ground.
      c.Box({cell.x + 3, cell.y + 18, 17, 7}, Hue(figure_colour), Dark(figure_colour));
      c.Ellipse({cell.x + 18, cell.y + 16, 8, 9}, kSkin, Dark(figure_colour));
    } else {
      const int facing = pose == 1 ? 2 : 1;  // the party faces left, runs right
      // Pose 10 draws the figure 3 pixels lower and 18 high, a crouch.
      const CellRect placed = pose == 10 ? CellRect{body.x, body.y + 3, 21, 18} : body;
      // Poses 1 and 13 draw the stepping frame; pose 1 is also the only pose that faces right.
      art::Figure(c, placed, figure_colour, facing, pose == 1 || pose == 13 ? 1 : 0);
      // (hx, hy) is taken as the hand, 4 pixels in and 11 down from the body's corner; the pose
      // lines start there.
      const int hx = body.x + 4, hy = body.y + 11;
      switch (pose) {
        case 2:
        case 4: c.Line(hx, hy, hx - 3, body.y, Dark(figure_colour)); break;  // raised
        case 3:
        case 5: c.Line(hx, hy, hx - 4, hy + 6, Dark(figure_colour)); break;  // struck
        case 7: c.Line(hx, hy, hx - 4, hy - 2, art::kGrey); break;           // weapon ready
        case 8:                                                              // casting
          c.Line(hx, hy, hx - 2, body.y - 2, Hue(2));
          c.Line(hx + 12, hy, hx + 14, body.y - 2, Hue(2));
          break;
        case 11: c.Line(hx + 12, hy, hx + 14, body.y - 3, Dark(figure_colour)); break;  // victory
        default: break;
      }
    }
    // Each pose cell shows the sheet label at its top-left and the pose number at its top-right.
    c.Micro(cell.x + 1, cell.y + 1, label, kInk);
    c.Micro(cell.Right() - Canvas::MicroWidth(std::to_string(pose)) - 1, cell.y + 1, std::to_string(pose),
            Dark(colour));
  }
  return c;
}

}  // namespace sampledata::sheets
