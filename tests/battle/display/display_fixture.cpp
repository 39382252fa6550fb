/*
 * Sets up the display fixture. SetUp makes a 320 x 240 back buffer and fills each sheet the
 * drawing code reads with solid cells in the colours from display_fixture.h, placed where that
 * code looks for them. Find then gives the bounding box of one colour on the back buffer.
 * PlaceMember and PlaceEnemy write a fighter's record, giving the drawing code a position, size
 * and HP to work from.
 */
#include "display_fixture.h"

#include "battle/battle_state.h"
#include "platform/surface.h"

namespace qrzt::display_testing {

namespace {

// The whole sheet starts in kKey and is keyed on it, so only the cells filled over it show when
// drawn.
SurfaceRef Sheet(int w, int h) {
  SurfaceRef s = platform::MakeSurface(w, h);
  platform::Fill(*s, {0, 0, w, h}, kKey);
  s->SetColorKey(kKey);
  return s;
}

// The fill rectangle is given as left, top, right and bottom, so w and h become x + w and y + h.
void Cell(SurfaceRef& s, int x, int y, int w, int h, uint16_t colour) {
  platform::Fill(*s, {x, y, x + w, y + h}, colour);
}

}  // namespace

void DisplayFixture::SetUp() {
  DisplayState& d = g.display;
  d.BackBuffer = platform::MakeSurface(320, 240);
  for (int c = 0; c <= 7; ++c) {
    // Fifteen 27-pixel poses side by side make the 405-pixel width; pose p starts at x 27p.
    d.BattleCharaSheets[static_cast<size_t>(c)] = Sheet(405, 27);
    for (int p = 0; p < 15; ++p)
      Cell(d.BattleCharaSheets[static_cast<size_t>(c)], 27 * p, 0, 27, 27, PoseColour(p));
  }
  for (int c = 17; c <= 20; ++c) {
    d.BattleCharaSheets[static_cast<size_t>(c)] = Sheet(405, 27);
    for (int p = 0; p < 15; ++p)
      Cell(d.BattleCharaSheets[static_cast<size_t>(c)], 27 * p, 0, 27, 27, ChangedColour(p));
  }
  for (auto& s : d.EnemySheets) {
    s = Sheet(200, 200);
    Cell(s, 0, 0, 200, 200, kEnemyColour);
    // The top-left pixel goes back to the key colour.
    platform::Fill(*s, {0, 0, 1, 1}, kKey);
  }
  d.SystemSheet = Sheet(480, 400);
  // Digit d of set s and row r is at x 72 + 80s + 8d, y 246 + 8r. For example, set 1, row 1, digit
  // 9 is the 8 x 8 cell at (224, 254).
  for (int set = 0; set <= 1; ++set)
    for (int row = 0; row <= 1; ++row)
      for (int digit = 0; digit <= 9; ++digit)
        Cell(d.SystemSheet, 72 + 80 * set + 8 * digit, 246 + 8 * row, 8, 8, DigitColour(set, row, digit));
  Cell(d.SystemSheet, 56, 269, 13, 4, kBlindColour);
  Cell(d.SystemSheet, 320, 262, 24, 8, kMoneyColour);
  d.WeaponSheet = Sheet(440, 148);
  Cell(d.WeaponSheet, 0, 100, 16, 16, WeaponColour(0));
  Cell(d.WeaponSheet, 16, 100, 16, 16, WeaponColour(1));
  // Every weapon graphic row from 1 to 300 points frame f at the 16 x 16 cell at (16f, 100).
  for (int r = 1; r <= 300; ++r) {
    for (int f = 0; f <= 1; ++f) {
      g.db.WeaponGraphicTable.Frame(r, f, 0) = static_cast<int16_t>(16 * f);
      g.db.WeaponGraphicTable.Frame(r, f, 1) = 100;
      g.db.WeaponGraphicTable.Frame(r, f, 2) = 16;
      g.db.WeaponGraphicTable.Frame(r, f, 3) = 16;
    }
  }
  for (auto& a : g.battle.ActionQueue.data) a = 0;
  for (int k = 0; k <= 20; ++k) g.battle.ActionQueue.Actor(k) = ActionQueueTable::Empty;
}

Box DisplayFixture::Find(uint16_t colour) const {
  const platform::Surface& s = *g.display.BackBuffer;
  // The minimums start past the far edge and the maximums at -1, so the first matching pixel sets
  // all four.
  int x0 = s.Width(), y0 = s.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.Pixel(x, y) != colour) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  // No matching pixel leaves x1 at -1, and the all-zero Box means nothing was found.
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void DisplayFixture::PlaceMember(int m, int c, int32_t x, int32_t y) {
  g.party.PartyRecord.Character(m) = c;
  FighterRecordTable& r = g.battle.FighterRecord;
  r.X(m) = x;
  r.Y(m) = y;
  r.Width(m) = 27;
  r.Height(m) = 27;
  r.Hp(m) = 100;
  r.DataId(m) = c;
}

void DisplayFixture::PlaceEnemy(int f, int e, int32_t x, int32_t y, int32_t w, int32_t h) {
  g.db.EnemyTable.Sheet(e) = 1;
  g.db.EnemyTable.SpriteRect(e, 0) = 10;
  g.db.EnemyTable.SpriteRect(e, 1) = 10;
  g.db.EnemyTable.SpriteRect(e, 2) = w;
  g.db.EnemyTable.SpriteRect(e, 3) = h;
  FighterRecordTable& r = g.battle.FighterRecord;
  r.DataId(f) = e;
  r.X(f) = x;
  r.Y(f) = y;
  r.Width(f) = w;
  r.Height(f) = h;
  r.Hp(f) = 50;
}

}  // namespace qrzt::display_testing
