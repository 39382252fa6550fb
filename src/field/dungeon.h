// Generated dungeons: maps 400..499 are built afresh on every entry. Rooms
// are cut out of a 30 x 30 cell region by repeated splitting, each gets a
// random inner floor area, neighbouring rooms are joined by corridors, and
// the cells become a 100 x 100 tile map of chip set 31 whose wall chips
// follow the neighbouring tiles. The random draws come from g.rnd in a fixed
// number and order, so the same seed gives the same dungeon.
#pragma once

#include <cstdint>

#include "field/dungeon_state.h"

namespace qrzt {

struct Game;

// Cell values of DungeonCells.
constexpr int16_t DungeonEmpty = 0;
constexpr int16_t DungeonDivider = 1;
constexpr int16_t DungeonRoomCell = 100;   // + room number
constexpr int16_t DungeonInnerCell = 200;  // + room number

// Chips of chip set 31 the generator writes. Walls above a room are two
// tiles high (a top over a face); side walls are one tile wide; the floor's
// last row stands directly over rock or over the start of a side wall.
namespace DungeonChip {
constexpr int16_t Rock = 0;
constexpr int16_t FloorOverRightWall = 1;  // floor over the start of a right wall
constexpr int16_t FloorOverWall = 2;       // floor over rock
constexpr int16_t FloorOverLeftWall = 3;   // floor over the start of a left wall
constexpr int16_t RightWallEnd = 4;        // lower end of a right wall, beside the last floor row
constexpr int16_t RightWall = 31;          // side wall with the floor on its left
constexpr int16_t Floor = 32;
constexpr int16_t LeftWall = 33;  // side wall with the floor on its right
constexpr int16_t TopRightCorner = 34;
constexpr int16_t WallTopLeft = 61;  // wall tops over the faces 91, 92, 93
constexpr int16_t WallTop = 62;
constexpr int16_t WallTopRight = 63;
constexpr int16_t LeftWallEnd = 64;    // lower end of a left wall
constexpr int16_t WallFaceLeft = 91;   // face with floor below and on its left
constexpr int16_t WallFace = 92;       // face with floor below
constexpr int16_t WallFaceRight = 93;  // face with floor below and on its right
constexpr int16_t TopLeftCorner = 94;
}  // namespace DungeonChip

constexpr int16_t kDungeonChipset = 31;
constexpr int16_t kDungeonStyleTiles = 6;  // the only style that writes tiles

// Builds the current map: tiles, size, chip set 31 and the encounter range.
void GenerateDungeon(Game& g);
// The whole build; only style 6 turns the cells into tiles, every style sets
// the size, chip set and encounter range.
void BuildDungeonMap(Game& g, int16_t style);
// Carves one corridor from room a to room b into DungeonCorridors.
void ConnectRooms(Game& g, int16_t a, int16_t b);

// The two halves of the tile conversion of style 6: every floor cell
// (inner area or corridor) of cells 0..49 becomes four floor tiles and the
// rest rock, with DungeonFloorMask marking the floor; then the three wall
// passes over tiles 1..98 choose the wall chips from the neighbouring tiles.
void ConvertDungeonCells(Game& g);
void PlaceDungeonWalls(Game& g);

}  // namespace qrzt
