// Chip set 31 of the generated dungeons: grey stone floor, black rock, and
// brown walls drawn two tiles high above a room (a top and a face) and one
// tile wide beside it, with a light rim wherever a wall meets the floor.
// The world chip set's water frames and attributes.
#include "pictures_chipsets.h"

#include "field/dungeon.h"
#include "sampledata.h"

namespace sampledata {

namespace {

using art::Canvas;
using platform::Rgb;
using platform::RgbColor;
namespace chip = qrzt::DungeonChip;

constexpr int kChipsPerRow = 30;
constexpr int16_t kBlocked = 1111;

constexpr RgbColor kRock = Rgb(20, 18, 24);
constexpr RgbColor kRockSpeck = Rgb(48, 44, 56);
constexpr RgbColor kFloor = Rgb(150, 146, 136);
constexpr RgbColor kFloorJoint = Rgb(112, 108, 100);
constexpr RgbColor kWall = Rgb(120, 84, 52);
constexpr RgbColor kWallTop = Rgb(84, 58, 36);
constexpr RgbColor kMortar = Rgb(64, 44, 28);
constexpr RgbColor kRim = Rgb(214, 190, 150);
constexpr RgbColor kLip = Rgb(60, 56, 52);

CellRect Chip(int c) { return {16 * (c % kChipsPerRow), 16 * (c / kChipsPerRow), 16, 16}; }

void Rock(Canvas& canvas, const CellRect& r) {
  canvas.Fill(r, kRock);
  canvas.Fill({r.x + 4, r.y + 5, 1, 1}, kRockSpeck);
  canvas.Fill({r.x + 11, r.y + 12, 1, 1}, kRockSpeck);
}

void Floor(Canvas& canvas, const CellRect& r) {
  canvas.Fill(r, kFloor);
  canvas.Line(r.x, r.y + 7, r.x + 16, r.y + 7, kFloorJoint);
  canvas.Line(r.x + 7, r.y, r.x + 7, r.y + 7, kFloorJoint);
  canvas.Line(r.x + 15, r.y + 8, r.x + 15, r.y + 16, kFloorJoint);
}

// Bricks: rows of 5 pixels with staggered joints.
void Bricks(Canvas& canvas, const CellRect& r, RgbColor fill) {
  canvas.Fill(r, fill);
  for (int y = 4; y < 16; y += 5) canvas.Line(r.x, r.y + y, r.x + 16, r.y + y, kMortar);
  canvas.Line(r.x + 8, r.y, r.x + 8, r.y + 4, kMortar);
  canvas.Line(r.x + 3, r.y + 5, r.x + 3, r.y + 9, kMortar);
  canvas.Line(r.x + 12, r.y + 5, r.x + 12, r.y + 9, kMortar);
  canvas.Line(r.x + 8, r.y + 10, r.x + 8, r.y + 14, kMortar);
}

void RimLeft(Canvas& canvas, const CellRect& r) { canvas.Fill({r.x, r.y, 2, 16}, kRim); }
void RimRight(Canvas& canvas, const CellRect& r) { canvas.Fill({r.x + 14, r.y, 2, 16}, kRim); }
void RimBottom(Canvas& canvas, const CellRect& r) { canvas.Fill({r.x, r.y + 14, 16, 2}, kRim); }

constexpr RgbColor kSea = Rgb(40, 90, 200);
constexpr RgbColor kShallows = Rgb(90, 160, 230);
constexpr RgbColor kFoam = Rgb(170, 210, 250);

}  // namespace

bool DrawDungeonChip(Canvas& canvas, int c) {
  const CellRect r = Chip(c);
  switch (c) {
    case chip::Rock: Rock(canvas, r); return true;
    case chip::Floor: Floor(canvas, r); return true;
    case chip::FloorOverRightWall:
    case chip::FloorOverWall:
    case chip::FloorOverLeftWall:
      // The floor's last row before rock or the start of a side wall: a lip.
      Floor(canvas, r);
      canvas.Fill({r.x, r.y + 13, 16, 3}, kLip);
      return true;
    case chip::RightWall:
    case chip::LeftWall:
      // Beside the floor: a wall top seen from above with its rim toward the floor.
      canvas.Fill(r, kWallTop);
      if (c == chip::RightWall) {
        RimLeft(canvas, r);
      } else {
        RimRight(canvas, r);
      }
      return true;
    case chip::RightWallEnd:
    case chip::LeftWallEnd:
      // The lower end of a side wall, beside the floor's last row.
      canvas.Fill(r, kWallTop);
      if (c == chip::RightWallEnd) {
        RimLeft(canvas, r);
      } else {
        RimRight(canvas, r);
      }
      canvas.Fill({r.x, r.y + 13, 16, 3}, kLip);
      return true;
    case chip::WallTopLeft:
    case chip::WallTop:
    case chip::WallTopRight:
      canvas.Fill(r, kWallTop);
      canvas.Line(r.x, r.y + 15, r.x + 16, r.y + 15, kMortar);
      if (c == chip::WallTopLeft) RimLeft(canvas, r);
      if (c == chip::WallTopRight) RimRight(canvas, r);
      return true;
    case chip::WallFaceLeft:
    case chip::WallFace:
    case chip::WallFaceRight:
      Bricks(canvas, r, kWall);
      RimBottom(canvas, r);
      if (c == chip::WallFaceLeft) RimLeft(canvas, r);
      if (c == chip::WallFaceRight) RimRight(canvas, r);
      return true;
    case chip::TopRightCorner:
    case chip::TopLeftCorner:
      // Where a wall top turns down into a side wall.
      canvas.Fill(r, kWallTop);
      canvas.Line(r.x, r.y, r.x + 16, r.y, kMortar);
      if (c == chip::TopRightCorner) {
        canvas.Line(r.x + 15, r.y, r.x + 15, r.y + 16, kMortar);
      } else {
        canvas.Line(r.x, r.y, r.x, r.y + 16, kMortar);
      }
      return true;
    default: return false;
  }
}

// The generator leaves the party where the map change put it, which may be
// solid rock: rock stays walkable so that the party (the development start
// keeps (20, 20) wherever the rooms fall) can always walk out to the rooms.
int16_t DungeonChipPass(int16_t set, int c) {
  if (set != kDungeonChipset) return -1;
  switch (c) {
    case chip::Floor:
    case chip::FloorOverRightWall:
    case chip::FloorOverWall:
    case chip::FloorOverLeftWall:
    case chip::Rock: return 0;
    case chip::RightWallEnd:
    case chip::RightWall:
    case chip::LeftWall:
    case chip::TopRightCorner:
    case chip::WallTopLeft:
    case chip::WallTop:
    case chip::WallTopRight:
    case chip::LeftWallEnd:
    case chip::WallFaceLeft:
    case chip::WallFace:
    case chip::WallFaceRight:
    case chip::TopLeftCorner: return kBlocked;
    default: return -1;
  }
}

int16_t WorldChipAttribute(int c) {
  switch (c) {
    case WorldChip::Sea: return 1030;
    case WorldChip::Shallows: return 1031;
    case WorldChip::Desert: return 2000;
    case WorldChip::Forest: return 2001;
    case WorldChip::Mountain: return 2100;
    default: return 0;
  }
}

bool DrawWorldWaterFrame(Canvas& canvas, int c) {
  if (c % kChipsPerRow > 1 || c / kChipsPerRow < 1 || c / kChipsPerRow > 3) return false;
  const CellRect r = Chip(c);
  const int phase = 3 * (c / kChipsPerRow);
  const bool sea = c % kChipsPerRow == 0;
  canvas.Fill(r, sea ? kSea : kShallows);
  for (int k = 0; k < (sea ? 3 : 1); ++k) {
    const int y = r.y + (sea ? 3 + 5 * k : 8);
    canvas.Line(r.x + (phase + 4 * k) % 8, y, r.x + (phase + 4 * k) % 8 + 6, y, kFoam);
  }
  return true;
}

}  // namespace sampledata
