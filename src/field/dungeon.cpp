/*
 * Builds a generated dungeon. Rooms are cut out of the 30 x 30 cell region at 4..33, each gets a
 * random inner floor area, and neighbouring rooms are joined by corridors. For style 6 the cells
 * 0..49 become a 100 x 100 tile map with wall chips. BuildDungeonMap runs these steps in order,
 * and every step reads the DungeonState tables the one before it wrote. Every random choice is a
 * RandomBelow draw on g.rnd, so adding, removing or reordering a draw changes every dungeon made
 * from a seed.
 */
#include "field/dungeon.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

// The room region: cells 4..33 in both directions.
constexpr int16_t kRegionStart = 4;
constexpr int16_t kRegionSize = 30;
// Width 7 with a draw of 0 gives w = 3: the old room keeps 3 cells, the divider takes 1 and the
// new room gets 3.
constexpr int kMinSplitSize = 7;

// The cell grid covers 0..100, wider than the room region, so corridor runs can reach past the
// rooms up to the grid's edge.
bool InGrid(int x, int y) { return x >= 0 && x < kDungeonGrid && y >= 0 && y < kDungeonGrid; }

int16_t Cell(const DungeonState& d, int x, int y) { return d.DungeonCells.Get(x, y); }

// A corridor cell outside the grid is dropped, so a run that walks off the edge writes nothing
// there.
void MarkCorridor(DungeonState& d, int x, int y) {
  if (InGrid(x, y)) d.DungeonCorridors(x, y) = 1;
}

void ClearWorkingTables(DungeonState& d) {
  d.DungeonCells.Fill(0);
  d.DungeonCorridors.Fill(0);
  d.DungeonRooms = DungeonRoomTable{};
  d.DungeonNeighbours.fill(0);
  d.DungeonFloorMask.Fill(0);
  d.SplitAttempts = 0;
  d.SplitSkips = 0;
}

// Covers X..X + Width - 1 and Y..Y + Height - 1; the column at X + Width and the row at Y + Height
// are left for a divider.
void FillRoom(DungeonState& d, int r) {
  const DungeonRoomTable& t = d.DungeonRooms;
  for (int x = t.X[r]; x < t.X[r] + t.Width[r]; ++x)
    for (int y = t.Y[r]; y < t.Y[r] + t.Height[r]; ++y)
      d.DungeonCells(x, y) = static_cast<int16_t>(DungeonRoomCell + r);
}

// One split attempt k: two draws for the room and the direction, a third
// only when the split is allowed. Returns whether room k was created.
bool TrySplit(Game& g, int k) {
  DungeonState& d = g.dungeon;
  DungeonRoomTable& t = d.DungeonRooms;
  // A failed attempt leaves slot k empty (X of -1), so a drawn parent can be an empty slot; exists
  // then makes the attempt fail.
  const int p = RandomBelow(g.rnd, k - 1 - d.SplitSkips);
  const int direction = RandomBelow(g.rnd, 2);
  // A room number beyond the table (a 21st successful split) is skipped.
  const bool exists = p >= 0 && p < kDungeonRooms && t.X[p] >= 0 && k < kDungeonRooms;
  if (direction == 0) {
    // The split flags alternate: a width split sets HeightSplit to 0, so a room just split across
    // its width can next be split only across its height.
    if (!exists || t.WidthSplit[p] != 0 || t.Width[p] < kMinSplitSize) return false;
    // With width 12 and a draw of 4, w is 7: room k starts at X + 8 with width 4, and the divider
    // is column X + 7.
    const int w = RandomBelow(g.rnd, t.Width[p] - 6) + 3;
    t.X[k] = static_cast<int16_t>(t.X[p] + w + 1);
    t.Width[k] = static_cast<int16_t>(t.Width[p] - w - 1);
    t.Y[k] = t.Y[p];
    t.Height[k] = t.Height[p];
    t.Width[p] = static_cast<int16_t>(w);
    // The divider runs down to Y + Height, one row past the room's last row; neither room's fill
    // covers that column.
    for (int y = t.Y[p]; y <= t.Y[p] + t.Height[p]; ++y) d.DungeonCells(t.X[k] - 1, y) = DungeonDivider;
    FillRoom(d, k);
    FillRoom(d, p);
    t.WidthSplit[k] = t.WidthSplit[p] = 1;
    t.HeightSplit[k] = t.HeightSplit[p] = 0;
    return true;
  }
  if (!exists || t.HeightSplit[p] != 0 || t.Height[p] < kMinSplitSize) return false;
  const int h = RandomBelow(g.rnd, t.Height[p] - 6) + 3;
  t.Y[k] = static_cast<int16_t>(t.Y[p] + h + 1);
  t.Height[k] = static_cast<int16_t>(t.Height[p] - h - 1);
  t.X[k] = t.X[p];
  t.Width[k] = t.Width[p];
  t.Height[p] = static_cast<int16_t>(h);
  FillRoom(d, k);
  FillRoom(d, p);
  // The divider row Y[k] - 1 lies outside both rooms, so writing it after the fills loses nothing.
  for (int x = t.X[p]; x <= t.X[p] + t.Width[p]; ++x) d.DungeonCells(x, t.Y[k] - 1) = DungeonDivider;
  t.WidthSplit[k] = t.WidthSplit[p] = 0;
  t.HeightSplit[k] = t.HeightSplit[p] = 1;
  return true;
}

void PlaceInnerArea(Game& g, int r) {
  DungeonState& d = g.dungeon;
  DungeonRoomTable& t = d.DungeonRooms;
  // With width 8 and draws of 2 and 2, the inner area is 3 wide at X + 3, covering X + 3..X + 5,
  // with room cells left on both sides. Inner cells are what ConvertDungeonCells turns into floor.
  t.InnerWidth[r] = static_cast<int16_t>(RandomBelow(g.rnd, t.Width[r] - 3) + 1);
  t.InnerX[r] = static_cast<int16_t>(t.X[r] + 1 + RandomBelow(g.rnd, t.Width[r] - t.InnerWidth[r] - 2));
  t.InnerHeight[r] = static_cast<int16_t>(RandomBelow(g.rnd, t.Height[r] - 3) + 1);
  t.InnerY[r] = static_cast<int16_t>(t.Y[r] + 1 + RandomBelow(g.rnd, t.Height[r] - t.InnerHeight[r] - 2));
  for (int x = t.InnerX[r]; x < t.InnerX[r] + t.InnerWidth[r]; ++x)
    for (int y = t.InnerY[r]; y < t.InnerY[r] + t.InnerHeight[r]; ++y)
      d.DungeonCells(x, y) = static_cast<int16_t>(DungeonInnerCell + r);
}

// Marks the rooms whose cells lie on the ring just outside room l; returns
// how many rooms are marked.
int ScanNeighbours(DungeonState& d, int l) {
  const DungeonRoomTable& t = d.DungeonRooms;
  d.DungeonNeighbours.fill(0);
  const auto test = [&d](int x, int y) {
    const int v = Cell(d, x, y);
    if (v >= DungeonRoomCell && v < DungeonRoomCell + kDungeonRooms)
      d.DungeonNeighbours[static_cast<size_t>(v - DungeonRoomCell)] = 1;
  };
  // Room l covers x0..x0 + w - 1, so x0 + w is its divider column and the ring at x0 + w + 1 is
  // the first column of a room beside it; the same holds for rows.
  const int x0 = t.X[l], y0 = t.Y[l], w = t.Width[l], h = t.Height[l];
  for (int x = x0 - 1; x <= x0 + w + 1; ++x) {
    test(x, y0 - 1);
    test(x, y0 + h + 1);
  }
  for (int y = y0 - 1; y <= y0 + h + 1; ++y) {
    test(x0 - 1, y);
    test(x0 + w + 1, y);
  }
  return static_cast<int>(std::count(d.DungeonNeighbours.begin(), d.DungeonNeighbours.end(), 1));
}

void LinkRooms(Game& g) {
  DungeonState& d = g.dungeon;
  // Each existing room is joined to its highest-numbered neighbour.
  for (int l = 0; l < kDungeonRooms; ++l) {
    if (d.DungeonRooms.X[l] < 0) continue;
    ScanNeighbours(d, l);
    for (int n = kDungeonRooms - 1; n >= 0; --n) {
      if (d.DungeonNeighbours[static_cast<size_t>(n)] == 1) {
        ConnectRooms(g, static_cast<int16_t>(l), static_cast<int16_t>(n));
        break;
      }
    }
    // One time in three (a draw of 0) a second neighbour is joined, chosen at random; it may be
    // the same room as before.
    if (RandomBelow(g.rnd, 3) != 0) continue;
    const int marked = ScanNeighbours(d, l);
    // c is 1-based: the c-th marked room in number order.
    const int c = RandomBelow(g.rnd, marked) + 1;
    int seen = 0;
    for (int n = 0; n < kDungeonRooms; ++n) {
      if (d.DungeonNeighbours[static_cast<size_t>(n)] == 1 && ++seen == c) {
        ConnectRooms(g, static_cast<int16_t>(l), static_cast<int16_t>(n));
        break;
      }
    }
  }
}

}  // namespace

void ConvertDungeonCells(Game& g) {
  const DungeonState& d = g.dungeon;
  auto& tiles = g.field.MapTiles;
  // Cell (x, y) becomes the 2 x 2 tile block at (2x, 2y); grid cells 50..100 are never drawn.
  for (int x = 0; x < 50; ++x) {
    for (int y = 0; y < 50; ++y) {
      // Room cells (100..120) and dividers become rock; only inner areas (200 and up) and
      // corridors become floor.
      const bool floor = d.DungeonCorridors(x, y) == 1 || d.DungeonCells(x, y) >= DungeonInnerCell;
      const int16_t chip = floor ? DungeonChip::Floor : DungeonChip::Rock;
      tiles(2 * x, 2 * y) = tiles(2 * x + 1, 2 * y) = tiles(2 * x, 2 * y + 1) = tiles(2 * x + 1, 2 * y + 1) = chip;
    }
  }
  auto& mask = g.dungeon.DungeonFloorMask;
  // The mask is taken from the finished tiles and stays fixed while the wall passes change
  // MapTiles.
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 100; ++y) mask(x, y) = tiles(x, y) == DungeonChip::Floor ? 1 : 0;
}

void PlaceDungeonWalls(Game& g) {
  using namespace DungeonChip;
  auto& m = g.field.MapTiles;
  const auto& f = g.dungeon.DungeonFloorMask;
  for (int x = 1; x <= 98; ++x) {
    for (int y = 1; y <= 98; ++y) {
      // The first pass tests only the mask, so its own writes never change its later choices.
      if (f(x, y) != 0) continue;
      int16_t& t = m(x, y);
      // Floor on the left takes precedence over floor on the right.
      if (f(x - 1, y) == 1) {
        if (f(x, y - 1) == 1) {
          t = RightWall;
          // The floor tile above is turned into the chip that shows the start of a side wall below
          // it.
          m(x, y - 1) = FloorOverRightWall;
        } else {
          t = f(x, y + 1) == 1 ? WallFaceLeft : RightWall;
        }
      } else if (f(x + 1, y) == 1) {
        if (f(x, y - 1) == 1) {
          t = LeftWall;
          m(x, y - 1) = FloorOverLeftWall;
        } else {
          t = f(x, y + 1) == 1 ? WallFaceRight : LeftWall;
        }
      } else if (f(x, y - 1) == 1) {
        m(x, y - 1) = FloorOverWall;
      } else if (f(x, y + 1) == 1) {
        // Rock with floor only below becomes a face; the second pass puts the wall top over it.
        t = WallFace;
      }
    }
  }
  const auto is = [](int16_t v, std::initializer_list<int16_t> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
  };
  // This pass reads tiles it is changing: the left and upper neighbours already hold this pass's
  // results, the lower and right ones do not.
  for (int x = 1; x <= 98; ++x) {
    for (int y = 1; y <= 98; ++y) {
      int16_t& t = m(x, y);
      const bool wall = f(x, y) == 0;
      const int16_t below = m(x, y + 1), left = m(x - 1, y), right = m(x + 1, y), above = m(x, y - 1);
      if (wall && below == WallFaceLeft) {
        t = WallTopLeft;
      } else if (wall && below == WallFace) {
        t = WallTop;
      } else if (wall && below == WallFaceRight) {
        t = WallTopRight;
      } else if (wall && is(left, {FloorOverRightWall, FloorOverWall}) &&
                 is(above, {RightWall, FloorOverRightWall})) {
        t = RightWallEnd;
      } else if (wall && is(right, {FloorOverWall, FloorOverLeftWall}) &&
                 is(above, {LeftWall, FloorOverLeftWall})) {
        t = LeftWallEnd;
      } else if (t == Rock && is(left, {WallFaceLeft, WallFace, WallFaceRight})) {
        t = RightWall;
      } else if (t == Rock && is(right, {WallFaceLeft, WallFace, WallFaceRight})) {
        t = LeftWall;
      }
    }
  }
  // Corners go where a wall top meets a side wall below it.
  for (int x = 1; x <= 98; ++x) {
    for (int y = 1; y <= 98; ++y) {
      if (f(x, y) != 0) continue;
      int16_t& t = m(x, y);
      const int16_t below = m(x, y + 1);
      if (is(m(x - 1, y), {WallTopLeft, WallTop}) && is(below, {RightWall, WallTopLeft})) {
        t = TopRightCorner;
      } else if (is(m(x + 1, y), {WallTop, WallTopRight}) && is(below, {LeftWall, WallTopRight})) {
        t = TopLeftCorner;
      }
    }
  }
}

void GenerateDungeon(Game& g) {
  ClearWorkingTables(g.dungeon);
  RandomBelow(g.rnd, 10);  // a draw that only advances the sequence
  BuildDungeonMap(g, kDungeonStyleTiles);
}

void BuildDungeonMap(Game& g, int16_t style) {
  DungeonState& d = g.dungeon;
  DungeonRoomTable& t = d.DungeonRooms;
  ClearWorkingTables(d);
  // An X of -1 marks an empty slot; slot 0 starts as the whole region.
  t.X.fill(-1);
  t.X[0] = kRegionStart;
  t.Y[0] = kRegionStart;
  t.Width[0] = kRegionSize;
  t.Height[0] = kRegionSize;

  int count = 1;
  // Four draws added to 1: draws of 2, 5, 0 and 3 give 11 split attempts.
  for (int i = 0; i < 4; ++i) count += RandomBelow(g.rnd, 6);
  d.SplitAttempts = static_cast<int16_t>(count);
  // Attempt k writes slot k, so a failed attempt leaves a hole in the table and raises SplitSkips,
  // which lowers the bound of later parent draws.
  for (int k = 1; k <= count; ++k)
    if (!TrySplit(g, k)) ++d.SplitSkips;

  // Inner areas must be in place before linking, because corridors start at their edges.
  for (int r = 0; r < kDungeonRooms; ++r)
    if (t.X[r] >= 0) PlaceInnerArea(g, r);
  LinkRooms(g);

  // Other styles leave MapTiles untouched but make the same draws and still set the size, chip set
  // and range.
  if (style == kDungeonStyleTiles) {
    ConvertDungeonCells(g);
    PlaceDungeonWalls(g);
  }
  FieldState& f = g.field;
  f.MapLastX = 99;
  f.MapLastY = 99;
  f.ChipsetId = kDungeonChipset;
  // ResetEncounterCount doubles these bounds to 600 and 800.
  g.world.EncounterRange = {300, 400};
}

void ConnectRooms(Game& g, int16_t a, int16_t b) {
  DungeonState& d = g.dungeon;
  const DungeonRoomTable& t = d.DungeonRooms;
  const int ax = t.X[a], ay = t.Y[a], aw = t.Width[a];
  const int bx = t.X[b], by = t.Y[b], bw = t.Width[b];
  int form;
  // Form 1 means b starts just past a's divider: a at X 4 with width 7 and b at X 12. Form 2 is
  // the mirror case; otherwise 4 when a starts above or level with b, else 3.
  if (ax <= bx) {
    form = bx == ax + aw + 1 ? 1 : (ay <= by ? 4 : 3);
  } else {
    form = ax == bx + bw + 1 ? 2 : (ay <= by ? 4 : 3);
  }
  // A run towards a divider stops at the grid's edge when there is none.
  const auto divider = [&d](int x, int y) { return Cell(d, x, y) == DungeonDivider; };

  if (form == 1 || form == 2) {
    const int ya = t.InnerY[a] + RandomBelow(g.rnd, t.InnerHeight[a]);
    const int yb = t.InnerY[b] + RandomBelow(g.rnd, t.InnerHeight[b]);
    const int left = form == 1 ? a : b, right = form == 1 ? b : a;
    const int yl = form == 1 ? ya : yb, yr = form == 1 ? yb : ya;
    // Runs right from just past the left inner area and stops on the cell before a divider.
    for (int x = t.InnerX[left] + t.InnerWidth[left]; InGrid(x, yl); ++x) {
      MarkCorridor(d, x, yl);
      if (divider(x + 1, yl)) break;
    }
    // Runs left from just before the right inner area and stops on the divider itself, or at
    // column 0.
    int xd = t.InnerX[right] - 1;
    for (; InGrid(xd, yr); --xd) {
      MarkCorridor(d, xd, yr);
      if (divider(xd, yr) || xd == 0) break;
    }
    // The two runs end side by side, so a vertical segment in column xd from one row to the other
    // joins them.
    for (int y = std::min(yl, yr); y <= std::max(yl, yr); ++y) MarkCorridor(d, xd, y);
    return;
  }
  const int xa = t.InnerX[a] + RandomBelow(g.rnd, t.InnerWidth[a]);
  const int xb = t.InnerX[b] + RandomBelow(g.rnd, t.InnerWidth[b]);
  // Form 3 has b above a, so b's run goes down and a's run comes up.
  const int top = form == 3 ? b : a, bottom = form == 3 ? a : b;
  const int xt = form == 3 ? xb : xa, xbot = form == 3 ? xa : xb;
  for (int y = t.InnerY[top] + t.InnerHeight[top]; InGrid(xt, y); ++y) {
    MarkCorridor(d, xt, y);
    if (divider(xt, y + 1)) break;
  }
  int yd = t.InnerY[bottom] - 1;
  for (; InGrid(xbot, yd); --yd) {
    MarkCorridor(d, xbot, yd);
    if (divider(xbot, yd) || yd == 0) break;
  }
  for (int x = std::min(xt, xbot); x <= std::max(xt, xbot); ++x) MarkCorridor(d, x, yd);
}

}  // namespace qrzt
