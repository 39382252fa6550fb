/*
 * Draws the field view in three passes. DrawMapLayer clears the back buffer, lays a backdrop,
 * draws every view tile (animated by AnimatedChip, zoomed, shaken by the quake counters) and ends
 * with the flash. DrawOverheadLayer draws again the chips whose attribute marks them, and moves
 * and draws the picture overlay. DrawViewBorder paints black over everything outside the view.
 * Both layer passes first build a ViewPan, which shifts MapX, MapY and the step offsets by the pan
 * variables and puts them back on return, then a TileView, which turns map tiles into screen
 * positions. The overhead pass reads FieldFlashNow, which the map pass's flash step sets.
 */
#include "field/map_draw.h"

#include <algorithm>

#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int kChipsPerRow = 30;
constexpr int16_t kOutsideChip = 258;  // the sheet cell at (288, 128) shown outside the map

bool Between(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Quake offsets of the tile layers from the two counters.
int QuakeX(int32_t counter) {
  // Counter values 0, 1 and 2 modulo 3 give offsets 0, 2 and -2, so a counter falling each frame
  // shakes the layers two pixels either way; QuakeY uses a four-step cycle of 0, 2, 0 and -2.
  const int32_t m = Mod(counter, 3);
  return m == 1 ? 2 : m == 2 ? -2 : 0;
}
int QuakeY(int32_t counter) {
  const int32_t m = Mod(counter, 4);
  return m == 1 ? 2 : m == 3 ? -2 : 0;
}

// The tiles a drawing pass covers and where each lands on the screen.
struct TileView {
  int x0, x1, y0, y1;  // map tile range
  int zoom, size;      // FieldZoom and the drawn tile size
  int ox, oy;          // screen position of map tile (0, 0)

  // Example: MapX 10, zoom 0, no step and no quake give x0 3, x1 17, size 16 and ox = 40 + (7 -
  // 10) * 16 = -8, so ScreenX(10) = 152 = 40 + 7 * 16, the leader's view column.
  TileView(const Game& g, int qx, int qy) {
    const FieldState& f = g.field;
    const int map_x = g.play.MapX, map_y = g.play.MapY;
    // One more column or row on the side from which the view scrolls.
    x0 = map_x - 7 - (f.StepOffsetX > 0 ? 1 : 0);
    x1 = map_x + 7 + (f.StepOffsetX < 0 ? 1 : 0);
    y0 = map_y - 6 - (f.StepOffsetY > 0 ? 1 : 0);
    y1 = map_y + 6 + (f.StepOffsetY < 0 ? 1 : 0);
    zoom = g.GameVars[FieldZoom];
    size = kTile + 2 * zoom;
    ox = kViewLeft + (7 - map_x) * size - 16 * zoom + f.StepOffsetX + qx;
    oy = kViewTop + (6 - map_y) * size - 14 * zoom + f.StepOffsetY + qy;
  }
  int ScreenX(int x) const { return ox + x * size; }
  int ScreenY(int y) const { return oy + y * size; }
};

// Inside the map: the last column and row of a map file show as outside.
bool InsideMap(const FieldState& f, int x, int y) { return x >= 0 && x < f.MapLastX && y >= 0 && y < f.MapLastY; }

// Cuts the chip's 16 x 16 cell from the chip set sheet, 30 cells to a row (chip 35 is column 5,
// row 1), and stretches it to size; keyed is passed on as the blit's last argument.
void DrawChip(Game& g, int32_t chip, int sx, int sy, int size, int16_t keyed) {
  DisplayState& d = g.display;
  BltStretch(d.BackBuffer, sx, sy, size, size, d.ChipsetSheet, kTile * Mod(chip, kChipsPerRow),
             kTile * IDiv(chip, kChipsPerRow), kTile, kTile, keyed);
}

void DrawBackdrop(Game& g, int16_t map_id) {
  DisplayState& d = g.display;
  const FieldState& f = g.field;
  ClearSurface(d.BackBuffer, d.ClearColor);
  // These five maps move the backdrop picture up four pixels for each tile the leader goes down,
  // plus a quarter of the step offset in between, and draw no other backdrop.
  if (map_id == 1337 || map_id == 1338 || map_id == 1339 || map_id == 1341 || map_id == 1342) {
    BltFastClipped(d.BackBuffer, 37, 90 - 4 * g.play.MapY + IDiv(f.StepOffsetY, 4), 240, 180, d.BackdropSheet, 0,
                   0, 0);
    return;
  }
  const int16_t corner = f.MapTiles(0, 0);
  const int16_t set = f.ChipsetId;
  // A scrolling backdrop appears for two corner chip and chip set pairs in draw mode 0, and always
  // in three whole chip sets.
  const bool backdrop_chip =
      g.GameVars[MapDrawMode] == 0 && ((corner == 26 && set == 6) || (corner == 387 && set == 14));
  if (backdrop_chip || set == 18 || set == 23 || set == 28) {
    // The backdrop is 300 pixels wide and scrolls round once every 150 frames.
    const int n = 2 * Mod(g.frame.FrameCycle, 150);
    // Example, frame 30: n is 60, so sheet columns 0..180 land at screen x 100..280 and columns
    // 240..300 fill x 40..100. The first piece is skipped once n reaches 240.
    if (240 - n > 0) BltFastClipped(d.BackBuffer, 40 + n, 12, 240 - n, 228, d.BackdropSheet, 0, 0, 0);
    BltFastClipped(d.BackBuffer, 40, 12, n, 228, d.BackdropSheet, 300 - n, 0, 0);
  }
}

void DrawFlash(Game& g) {
  auto& vars = g.GameVars;
  // The count falls by one a frame. With 7 left, the box is drawn on the frames where the count
  // becomes 5 and then 2, which is every third frame.
  if (vars[FieldFlashCount] > 0) vars[FieldFlashCount] -= 1;
  if (vars[FieldFlashCount] > 0 && Mod(vars[FieldFlashCount], 3) == 2) {
    vars[FieldFlashNow] = 1;
    // A zero colour means white, and white is stored back so later frames use it.
    if (vars[FieldFlashColor] == 0) vars[FieldFlashColor] = static_cast<int32_t>(platform::Rgb(255, 255, 255));
    platform::Surface& s = *g.display.BackBuffer;
    s.fill_style = platform::FillSolid;
    s.fore_color = static_cast<platform::RgbColor>(vars[FieldFlashColor]);
    s.fill_color = s.fore_color;
    platform::DrawBox(s, 40, 12, 280, 240);
  } else {
    vars[FieldFlashNow] = 0;
  }
}

}  // namespace

// Example: a PanX of 35 moves MapX back two tiles and StepOffsetX forward 3 pixels (35 = 2 * 16 +
// 3); the members keep the values from before the pan.
ViewPan::ViewPan(Game& g)
    : g_(g), map_x_(g.play.MapX), map_y_(g.play.MapY), step_x_(g.field.StepOffsetX), step_y_(g.field.StepOffsetY) {
  const int32_t pan_x = g.GameVars[PanX], pan_y = g.GameVars[PanY];
  g.play.MapX = Wrap16(g.play.MapX - IDiv(pan_x, kTile));
  g.play.MapY = Wrap16(g.play.MapY - IDiv(pan_y, kTile));
  g.field.StepOffsetX = Wrap16(g.field.StepOffsetX + Mod(pan_x, kTile));
  g.field.StepOffsetY = Wrap16(g.field.StepOffsetY + Mod(pan_y, kTile));
}

// Runs on any exit from the drawing call, so code after the call sees the position from before the
// pan.
ViewPan::~ViewPan() {
  g_.play.MapX = map_x_;
  g_.play.MapY = map_y_;
  g_.field.StepOffsetX = step_x_;
  g_.field.StepOffsetY = step_y_;
}

// Chips sit 30 to a sheet row, so adding 30 moves a chip down one row to its next frame. The frame
// of each cycle comes from f, and for sets 10 and 30 also from the tile's x (and for set 10 its
// y). Example, set 2: chip 173 shows 173, 203 and 233 for two frames each, then 263 for the other
// 64 frames of a 70-frame cycle.
int16_t AnimatedChip(int16_t chipset, int16_t c, int32_t x, int32_t y, int32_t f, int16_t debug_tools) {
  if (c < 0) return c;
  const auto col = [](int32_t chip) { return chip % kChipsPerRow; };
  const auto row = [](int32_t chip) { return chip / kChipsPerRow; };
  int32_t v = c;
  switch (chipset) {
    case 2:
      if (v == 173) {
        static constexpr int16_t kFrames[3] = {173, 203, 233};
        const int k = (f / 2) % 35;
        v = k < 3 ? kFrames[k] : 263;
      }
      // With DebugTools 1, set 2 shows chip 203 in place of 263, and set 21 shows chip 7 in place
      // of 259.
      if (v == 263 && debug_tools == 1) v = 203;
      break;
    case 3:
      if (Between(col(v), 6, 8) && Between(row(v), 0, 4)) {
        const int k = (f / 6) % 3;
        // A k of 1 or 2 moves the chip 18 or 21 columns along its row (chip 6 becomes 24, then
        // 27); a k of 0 keeps it.
        if (k > 0) v = row(v) * 30 + col(v) + 3 * k + 15;
      }
      if (v == 180) v = 180 + (f / 6) % 3;
      break;
    case 6:
      if (Between(v, 150, 152) || Between(v, 240, 242)) v += 30 * ((f / 4) % 3);
      if (Between(v, 123, 125)) v += 30 * (f % 4);
      break;
    case 10:
      // The phase depends on the tile's place, so the same chip on neighbouring tiles animates out
      // of step.
      if (v == 123) v = 123 + 30 * (((f + x + y) / 3) % 4);
      if (v == 121 || Between(v, 174, 176) || Between(v, 240, 242)) v += 30 * (((x / 5 + f) / 5) % 4);
      break;
    case 14:
    case 24:
      if ((col(v) == 3 && row(v) <= 3) || col(v) == 4 || col(v) == 5) v = row(v) * 30 + 3 + (f / 6) % 3;
      if (col(v) <= 2 && row(v) <= 3) v = row(v) * 30 + (f / 6) % 3;
      break;
    case 16:
      if (col(v) <= 2 && Between(row(v), 1, 5)) {
        const int k = (f / 8) % 3;
        v += k == 1 ? 252 : k == 2 ? 255 : 0;
      }
      if (v == 123 || v == 124) v += 30 * ((f / 3) % 4);
      break;
    case 17:
      if (col(v) <= 2 && (row(v) == 6 || row(v) == 7)) v = row(v) * 30 + (f / 6) % 3;
      break;
    case 21:
      if (v == 259 && debug_tools == 1) v = 7;
      break;
    case 22: {
      if (col(v) <= 3 && Between(row(v), 1, 5)) v += 150 * ((f / 8) % 3);
      // The swing runs 0, 1, 2, 2, 2, 1 for 8 frames each, so chips 3..5 and 33..35 rock back and
      // forth rather than wrap round.
      static constexpr int kSwing[6] = {0, 1, 2, 2, 2, 1};
      const int swing = kSwing[(f / 8) % 6];
      if (Between(v, 3, 5)) v = 3 + swing;
      if (Between(v, 33, 35)) v = 33 + swing;
      break;
    }
    case 30:
      if (Between(v, 1, 3) || v == 30 || Between(v, 151, 153)) v += 30 * ((f / 6) % 3);
      if (Between(v, 240, 242) || Between(v, 360, 365)) v += 30 * (((f / 3 + x) / 6) % 4);
      break;
    default: break;
  }
  return Wrap16(v);
}

void DrawMapLayer(Game& g, int16_t map_id) {
  // Lives until return, because TileView and DrawBackdrop must read the panned MapX, MapY and step
  // offsets.
  ViewPan pan(g);
  auto& vars = g.GameVars;
  FieldState& f = g.field;
  // A lasting quake restarts from its top value each frame. Otherwise a positive counter falls by
  // one a frame, and a counter of zero gives no shake.
  if (vars[FieldQuakeX] == kLastingQuake) vars[FieldQuakeX] = kTopQuakeX;
  if (vars[FieldQuakeY] == kLastingQuake) vars[FieldQuakeY] = kTopQuakeY;
  if (vars[FieldQuakeX] > 0) vars[FieldQuakeX] -= 1;
  if (vars[FieldQuakeY] > 0) vars[FieldQuakeY] -= 1;
  DrawBackdrop(g, map_id);

  const int32_t mode = vars[MapDrawMode];
  // Mode 2 fills the view with white, mode 1 leaves only the backdrop, and every other mode draws
  // the tiles.
  if (mode == 2) {
    platform::Surface& s = *g.display.BackBuffer;
    s.fill_style = platform::FillSolid;
    s.fore_color = platform::Rgb(255, 255, 255);
    s.fill_color = s.fore_color;
    platform::DrawBox(s, 40, 12, 280, 240);
  } else if (mode != 1) {
    const TileView view(g, QuakeX(vars[FieldQuakeX]), QuakeY(vars[FieldQuakeY]));
    const int16_t set = f.ChipsetId;
    const int32_t frame = g.frame.FrameCycle;
    const int16_t debug_tools = g.settings.DebugTools;
    // Underlay chips move down one row every 4 frames over three rows, e.g. by 30 on frames 4..7.
    const int32_t underlay_step = 30 * ((frame / 4) % 3);
    for (int y = view.y0; y <= view.y1; ++y) {
      const int sy = view.ScreenY(y);
      for (int x = view.x0; x <= view.x1; ++x) {
        const int sx = view.ScreenX(x);
        // With a file 20 tiles wide MapLastX is 19, so columns 19 on and any negative ones get the
        // outside chip. Chip set 23 leaves those cells so its backdrop shows.
        if (!InsideMap(f, x, y)) {
          if (set != 23) DrawChip(g, kOutsideChip, sx, sy, view.size, 0);
          continue;
        }
        const int16_t c = AnimatedChip(set, f.MapTiles(x, y), x, y, frame, debug_tools);
        const int16_t a = f.ChipAttr.Get(c);
        // At or below 0, at 2000 and up, or 999 on any chip but 26, the chip itself is drawn. From
        // 1 to 999 chip a is drawn instead. From 1000 to 1999 the underlay chip a - 1000 plus
        // underlay_step is drawn, with the chip keyed over it: a = 1005 on frame 4 draws chip 35,
        // then c.
        if (a <= 0 || a >= 2000 || (a == 999 && c != 26)) {
          DrawChip(g, c, sx, sy, view.size, 1);
        } else if (a <= 999) {
          DrawChip(g, a, sx, sy, view.size, 0);
        } else {
          DrawChip(g, a - 1000 + underlay_step, sx, sy, view.size, 0);
          DrawChip(g, c, sx, sy, view.size, 1);
        }
      }
    }
  }
  // Comes last so the flash box covers the tiles.
  DrawFlash(g);
}

void DrawOverheadLayer(Game& g) {
  ViewPan pan(g);
  auto& vars = g.GameVars;
  FieldState& f = g.field;
  EventsState& e = g.events;
  DisplayState& d = g.display;
  // Skipped in every draw mode above 0 and on a frame with a flash, so no tiles are drawn over the
  // flash box.
  if (vars[MapDrawMode] <= 0 && vars[FieldFlashNow] != 1) {
    const TileView view(g, QuakeX(vars[FieldQuakeX]), QuakeY(vars[FieldQuakeY]));
    const int32_t frame = g.frame.FrameCycle;
    for (int y = view.y0; y <= view.y1; ++y) {
      for (int x = view.x0; x <= view.x1; ++x) {
        if (!InsideMap(f, x, y)) continue;
        int16_t c = f.MapTiles(x, y);
        // This pass does not call AnimatedChip; only this chip cycles here, through 348..351, two
        // frames each.
        if (f.ChipsetId == 14 && c == 348) c = static_cast<int16_t>(348 + (frame / 2) % 4);
        // Chips with attribute 1..499 are drawn again, keyed, over what has been drawn since the
        // map layer.
        if (Between(f.ChipAttr.Get(c), 1, 499)) DrawChip(g, c, view.ScreenX(x), view.ScreenY(y), view.size, 1);
      }
    }
  }
  if (e.OverlayPicture >= 1) {
    // While the remaining move is not zero, the overlay moves by its step each frame and the
    // remainder falls by the step: a move of 10 with a step of 2 stops after five frames.
    if (vars[OverlayMoveX] != 0) {
      vars[OverlayMoveX] = AddSaturated(vars[OverlayMoveX], -int64_t{vars[OverlayStepX]});
      e.OverlayX = Wrap16(e.OverlayX + vars[OverlayStepX]);
    }
    if (vars[OverlayMoveY] != 0) {
      vars[OverlayMoveY] = AddSaturated(vars[OverlayMoveY], -int64_t{vars[OverlayStepY]});
      e.OverlayY = Wrap16(e.OverlayY + vars[OverlayStepY]);
    }
    // OverlayPicture counts from 1 into EnemySheets; a picture number past the end is not drawn.
    if (e.OverlayPicture <= static_cast<int>(d.EnemySheets.size())) {
      BltFastClipped(d.BackBuffer, e.OverlayX, e.OverlayY, e.OverlayWidth, e.OverlayHeight,
                     d.EnemySheets[static_cast<size_t>(e.OverlayPicture - 1)], e.OverlaySrcX, e.OverlaySrcY, 1);
    }
  }
}

void DrawViewBorder(Game& g) {
  platform::Surface& s = *g.display.BackBuffer;
  s.fill_style = platform::FillSolid;
  s.fore_color = platform::Rgb(0, 0, 0);
  s.fill_color = s.fore_color;
  const int16_t id = g.play.CurrentMapId;
  // The boxes leave x 88..232, y 64..176 open (144 x 112 pixels); the else branch leaves the full
  // view x 40..280, y 16..224.
  if ((id >= 1015 && id <= 1018) || id == 1022 || id == 1023) {
    // A narrow window of 9 x 7 tiles around the leader.
    platform::DrawBox(s, 0, 176, 280, 240);
    platform::DrawBox(s, 0, 0, 280, 64);
    platform::DrawBox(s, 0, 0, 88, 240);
    platform::DrawBox(s, 232, 0, 320, 240);
  } else {
    platform::DrawBox(s, 0, 224, 280, 240);
    platform::DrawBox(s, 0, 0, 280, 16);
    platform::DrawBox(s, 0, 0, 40, 240);
    platform::DrawBox(s, 280, 0, 320, 240);
  }
}

}  // namespace qrzt
