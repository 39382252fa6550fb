// The geometry of every picture of the sample data set: the size of each
// sheet and where on it the game cuts its cells. The sample pictures are
// drawn from these numbers, and the sample database places enemy sprites and
// weapon pictures with the helpers below, so sheet and table agree.
//
// Sizes cover the largest right and bottom edge that any cut of the game
// reaches, rounded up a little only where no cut depends on the edge: a few
// cuts fall outside their picture on purpose and must draw nothing.
//
// | file                          | size        | what is cut from it                                  |
// |-------------------------------|-------------|------------------------------------------------------|
// | enemy001.bmp .. enemy014.bmp  | 640 x 640   | enemy sprites: 8 x 6 cells of 64 x 64, the sprite    |
// |                               |             | 32..64 square at the cell's corner (EnemySpriteOf);  |
// |                               |             | fixed figures of the animations up to (600, 590),    |
// |                               |             | e.g. the 150 x 150 sequence of enemy011, 4 to a row  |
// | battle001.bmp                 | 27 x 243    | faces 27 x 27, character code c at (0, 27c), c 0..8  |
// | battle101.bmp                 | 416 x 145   | hit sparks (0,98) 8x8, (8,90) 16x16, burst (0,58)    |
// |                               |             | 32x32; slashes 30x30 at (30k, 0) and 18x18 at        |
// |                               |             | (18k, 30), k 0..11; streaks (0,48) 45x5, (0,53) 30x5; |
// |                               |             | claws (64,58),(96,58) 32x48; columns 32x40 at        |
// |                               |             | (128+32k, 58) and 40x58 at (256+40k, 48), k 0..3;    |
// |                               |             | 15x15 at (15k, 130); thrown weapons 18x12 at (18k,   |
// |                               |             | 106) and (18k, 118), k 0..1                          |
// | battle201.bmp                 | 440 x 148   | fixed cuts above y 100 (kWeaponFixedCuts, the last   |
// |                               |             | at (400, 20) 20 x 20); weapon pictures 16 x 16 below |
// |                               |             | (WeaponGraphicRect)                                  |
// | battle301.bmp (effect 0)      | 500 x 500   | free-form cells everywhere; the last ones reach      |
// |                               |             | (500, 313), (499, 495) and (100, 500); the blank     |
// |                               |             | cell of a cast motion at (680, 327) lies outside     |
// | battle302.bmp (effect 1)      | 480 x 480   | bolt segments 30x30 at (384+30i, 96+30j) and         |
// |                               |             | (384+30i, 288+30j), i 0..2, j 0..1; cells 96x96 at   |
// |                               |             | (96c, 192+96r), c 0..4, r 0..1; pillar cells 96 high |
// |                               |             | at (0|76|152|218, 384), widths 76 and 66             |
// | battle303.bmp (effect 2)      | 32 x 98     | two lights 32 x 49 at (0, 0) and (0, 49)             |
// | battle\N.gif (effect 3)       | 480 x 960   | cells 96 x 96, cell d at (96 (d mod 5), 96 (d div 5))|
// |                               |             | d 0..49 (the longest runs reach cell 49; x 480 is    |
// |                               |             | cut too and must draw nothing); 211 (32 x 32), 224   |
// |                               |             | (192 x 78), 225 (208 x 16): 16 x 16 figures instead  |
// | battlefield\N.gif (101..147)  | 240 x 960   | frame k (0..5) at (0, 160k), 240 x 160; N = 131, the |
// |                               |             | scrolling base, 240 x 528 (rows 0..527)              |
// | field\field550.bmp            | 880 x 640   | scrolling front, 240 x 160 cut from (0..639, 0..479) |
// | field1.bmp (system)           | 480 x 400   | the regions of system_sheet below; the last reach    |
// |                               |             | (478, 160) and (114, 393)                            |
// | field2.bmp, field4.bmp        | 300 x 228   | scrolling backdrop, wraps at 300; 240 x 180 at (0,0) |
// | field3.bmp                    | 216 x 430   | three name-entry pages 216 x 140, 145 apart          |
// | field\field5NN.bmp            | 300 x 228   | backdrops by request; 505 is 300 x 1080: six cells   |
// |                               |             | of 240 x 180 stacked 180 apart                       |
// | field001.bmp (characters)     | 1280 x 480  | look s (1..300): 8 frames of 16 x 16, frame f at     |
// |                               |             | (16 (f-1) + 128 ((s-1) div 30), 16 ((s-1) mod 30))   |
// | field101.bmp (objects)        | 400 x 320   | object cell d (0..499) at (16 (d mod 25), 16 (d div  |
// |                               |             | 25)); the game reaches d 427                         |
// | battlechara\NNN.gif           | 405 x 27    | poses 0..14, pose n 27 x 27 at (27n, 0); NNN = code  |
// |                               |             | x 100 + job + 100, last three digits                 |
#pragma once

#include <array>
#include <cstdint>

#include "platform/surface.h"

namespace sampledata {

struct PictureSize {
  int width;
  int height;
};

struct CellRect {
  int x, y, w, h;
  constexpr int Right() const { return x + w; }
  constexpr int Bottom() const { return y + h; }
};

// The top-left pixel of every picture is its transparent colour. Sprite
// sheets take magenta, the GIF sprite pictures teal, and the pictures the
// game copies opaque (battlefields, backdrops) black, so the one key pixel
// in their corner does not show. No cell is drawn in its sheet's key.
inline constexpr platform::RgbColor kSheetKey = platform::Rgb(255, 0, 255);
inline constexpr platform::RgbColor kGifKey = platform::Rgb(0, 128, 128);
inline constexpr platform::RgbColor kOpaqueKey = platform::Rgb(0, 0, 0);

// ---- Sizes -------------------------------------------------------------

inline constexpr PictureSize kEnemySheetSize{640, 640};
inline constexpr int kEnemySheetCount = 14;
inline constexpr PictureSize kFaceSheetSize{27, 243};
inline constexpr PictureSize kHitSheetSize{416, 145};
inline constexpr PictureSize kWeaponSheetSize{440, 148};
inline constexpr std::array<PictureSize, 3> kEffectSheetSizes{{{500, 500}, {480, 480}, {32, 98}}};
inline constexpr PictureSize kActionPictureSize{480, 960};
inline constexpr int kActionCells = 50;
inline constexpr PictureSize kBattlefieldSize{240, 960};
inline constexpr PictureSize kScrollingBattlefieldSize{240, 528};
inline constexpr int kScrollingBattlefield = 131;  // background 31, the scrolling battle
inline constexpr PictureSize kBattleScrollSheetSize{880, 640};
inline constexpr PictureSize kSystemSheetSize{480, 400};
inline constexpr PictureSize kBackdropSize{300, 228};
inline constexpr PictureSize kNameEntrySheetSize{216, 430};
inline constexpr PictureSize kSixCellBackdropSize{300, 1080};
inline constexpr int kSixCellBackdrop = 505;
inline constexpr PictureSize kCharacterSheetSize{1280, 480};
inline constexpr PictureSize kObjectSheetSize{400, 320};
inline constexpr PictureSize kBattleCharaSize{405, 27};

// ---- Numbered pictures that are written -----------------------------------

// Battlefields 101..147: background ids 1..47, every id the battle set-up,
// the field changes and the scripts name. The sample database keeps its
// chip battle backgrounds (id minus 1) within 0..46.
inline constexpr int kFirstBattlefield = 101;
inline constexpr int kLastBattlefield = 147;

// Action pictures ("battle\N.gif"): the range the database may name for
// actions and enemy scenes, and the fixed numbers the game requests itself.
inline constexpr int kFirstActionPicture = 100;
inline constexpr int kLastActionPicture = 119;
inline constexpr std::array<int, 14> kExtraActionPictures{150, 165, 175, 176, 178, 182, 185,
                                                          211, 212, 224, 225, 248, 250, 264};

// Backdrops "field\field" + (n + 500) by request n (the scripts ask for
// 5..9, 11..17 and 20).
inline constexpr std::array<int, 13> kBackdropPictures{505, 506, 507, 508, 509, 511, 512,
                                                       513, 514, 515, 516, 517, 520};

// Party battle sheets "battlechara\NNN.gif": NNN = character code x 100 +
// job + 100 for codes 0..3 and jobs 1..kLastBattleCharaJob, the changed forms
// 150, 250, 350, 450 and the fixed sheets 148, 248, 348, 448 of codes 7, 4,
// 5, 6.
inline constexpr int kLastBattleCharaJob = 40;
inline constexpr int kBattleCharaPoses = 15;
inline constexpr int kBattleCharaCell = 27;

// ---- Enemy sheets ----------------------------------------------------------

// Enemy e (1..1999) stands on sheet 1 + (e - 1) mod 14, in cell
// ((e - 1) div 14) mod 48 of an 8 x 6 grid of 64 x 64 cells. Enemies e,
// e + 672 and e + 1344 share a cell, which is drawn for the first of them,
// f = 1 + (e - 1) mod 672; the sprite of each is the cell's top-left
// (32 + 8 (f mod 5)) x (32 + 8 ((f div 5) mod 5)), the whole drawing.
inline constexpr int kEnemyCell = 64;
inline constexpr int kEnemyCellsPerRow = 8;
inline constexpr int kEnemyCellsPerSheet = 48;
inline constexpr int kLastEnemy = 1999;

struct EnemySprite {
  int sheet;  // 1..14, as EnemyTable.Sheet holds it
  CellRect rect;
};

constexpr EnemySprite EnemySpriteOf(int enemy_id) {
  const int n = enemy_id - 1;
  const int cell = (n / kEnemySheetCount) % kEnemyCellsPerSheet;
  const int drawn = 1 + n % (kEnemySheetCount * kEnemyCellsPerSheet);  // the enemy the cell is drawn for
  return {1 + n % kEnemySheetCount,
          {kEnemyCell * (cell % kEnemyCellsPerRow), kEnemyCell * (cell / kEnemyCellsPerRow), 32 + 8 * (drawn % 5),
           32 + 8 * ((drawn / 5) % 5)}};
}

// ---- Weapon sheet ----------------------------------------------------------

// Weapon pictures: WeaponGraphicTable row r (1..300) shows picture
// p = (r - 1) mod 30, whose frames 0 and 1 are 16 x 16 side by side at
// (32 (p mod 10) + 16 f, 100 + 16 (p div 10)).
inline constexpr int kWeaponAreaTop = 100;
inline constexpr int kWeaponPictures = 30;
inline constexpr int kLastWeaponGraphic = 300;

constexpr CellRect WeaponGraphicRect(int row, int frame) {
  const int p = (row - 1) % kWeaponPictures;
  return {32 * (p % 10) + 16 * (frame != 0), kWeaponAreaTop + 16 * (p / 10), 16, 16};
}

// The cells the battle cuts from the weapon sheet by position.
inline constexpr std::array<CellRect, 22> kWeaponFixedCuts{{
    {0, 0, 20, 20},    {0, 20, 20, 20},   {160, 20, 20, 20}, {400, 20, 20, 20},  // roulette
    {240, 40, 20, 20}, {320, 40, 20, 20},                                        // weapons
    {230, 40, 10, 20},                                                           // guard shield
    {220, 60, 10, 20}, {230, 60, 10, 20},                                        // technique marks
    {240, 60, 40, 20},                                                           // swoosh
    {268, 0, 7, 7},                                                              // spark of the cast ring
    {240, 23, 16, 16}, {256, 7, 16, 16},                                         // ring sprites
    {280, 0, 16, 16},  {280, 16, 16, 16}, {296, 16, 16, 16}, {296, 0, 16, 16},   // sparkles
    {0, 47, 40, 40},   {40, 47, 40, 40},                                         // cast flashes
    {80, 40, 40, 40},  {120, 40, 40, 40}, {160, 40, 40, 40},
}};

// ---- Hit sheet -------------------------------------------------------------

inline constexpr std::array<CellRect, 10> kHitFixedCuts{{
    {0, 98, 8, 8},
    {8, 90, 16, 16},
    {0, 58, 32, 32},  // small spark, large spark, burst
    {0, 48, 45, 5},
    {0, 53, 30, 5},  // streaks
    {64, 58, 32, 48},
    {96, 58, 32, 48},  // claws
    {0, 90, 8, 8},
    {0, 106, 18, 12},
    {18, 106, 18, 12},
}};

// ---- System sheet ------------------------------------------------------------

namespace system_sheet {
inline constexpr CellRect kLogo{5, 0, 190, 140};  // the title logo, copied opaque
inline constexpr CellRect kMarkedPicture{228, 0, 250, 160};
inline constexpr CellRect kGaugeFrame{56, 239, 40, 7};
inline constexpr CellRect kHand{56, 246, 16, 16};
inline constexpr CellRect kTurnMarker{56, 262, 16, 7};
inline constexpr CellRect kMissMark{72, 262, 16, 7};
inline constexpr CellRect kShadow{96, 262, 16, 6};
inline constexpr CellRect kBlindMark{56, 269, 13, 4};
inline constexpr CellRect kFloorMark{104, 270, 8, 8};
inline constexpr CellRect kMoneyMark{320, 262, 24, 8};
inline constexpr std::array<CellRect, 2> kSideStrips{{{434, 246, 5, 20}, {439, 246, 5, 20}}};
inline constexpr std::array<CellRect, 2> kStatus6Marks{{{312, 277, 20, 14}, {332, 277, 20, 14}}};
inline constexpr std::array<CellRect, 5> kRightStatusIcons{
    {{352, 262, 20, 14}, {372, 262, 20, 14}, {392, 262, 20, 14}, {352, 278, 20, 14}, {372, 278, 20, 14}}};
inline constexpr int kLeftStatusIconCount = 10;  // 20 x 16 at (232 + 20 i, 246)
constexpr CellRect LeftStatusIcon(int i) { return {232 + 20 * i, 246, 20, 16}; }

// Digits 8 x 8 of the battle numbers: set 0 damage, 1 healing, 2 MP damage,
// 3 MP healing.
constexpr CellRect Digit(int set, int d) { return {72 + 80 * (set / 2) + 8 * d, 246 + 8 * (set % 2), 8, 8}; }

// Category icons: cell c 1..30 at (104 + 8c, 262), 31..45 at (104 + 8 (c - 30), 270).
inline constexpr int kIconCells = 45;
constexpr CellRect IconCell(int c) {
  return c <= 30 ? CellRect{104 + 8 * c, 262, 8, 8} : CellRect{104 + 8 * (c - 30), 270, 8, 8};
}
// Cells 27..29 lie under the money mark (no item code shows them).
constexpr bool IconCellDrawn(int c) { return c < 27 || c > 29; }

// The record screens' figure: three cells 38 x 51 side by side.
constexpr CellRect Figure(int n) { return {38 * n, 342, 38, 51}; }
}  // namespace system_sheet

// ---- Field sheets ------------------------------------------------------------

inline constexpr int kCharacterLooks = 300;
constexpr CellRect CharacterFrame(int look, int frame) {
  return {16 * (frame - 1) + 128 * ((look - 1) / 30), 16 * ((look - 1) % 30), 16, 16};
}
inline constexpr int kObjectCells = 500;
constexpr CellRect ObjectCell(int d) { return {16 * (d % 25), 16 * (d / 25), 16, 16}; }

// Name entry: page p at y 145p; cell c (0..79) of a page, left block
// columns 0..4, right block 5..9, eight rows; the character sits where the
// screen's hand points.
inline constexpr int kNameEntryPageStep = 145;
inline constexpr PictureSize kNameEntryPage{216, 140};
constexpr CellRect NameEntryCell(int page, int c) {
  const int column = c < 40 ? c % 5 : 5 + c % 5;
  const int row = (c % 40) / 5;
  return {20 * column + 4 + (column >= 5 ? 10 : 0), kNameEntryPageStep * page + 17 * row + 3, 14, 14};
}

// Battle chara sheet: pose n.
constexpr CellRect BattleCharaPose(int n) { return {kBattleCharaCell * n, 0, kBattleCharaCell, kBattleCharaCell}; }
// Face sheet: character code c.
constexpr CellRect Face(int c) { return {0, 27 * c, 27, 27}; }

// The 96 x 96 cells of an action picture.
constexpr CellRect ActionCell(int d) { return {96 * (d % 5), 96 * (d / 5), 96, 96}; }

}  // namespace sampledata
