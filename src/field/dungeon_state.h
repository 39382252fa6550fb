// The generated dungeons' part of the Game: the generator's working tables
// (field/dungeon.h builds the map from them).
#pragma once

#include <array>
#include <cstdint>

#include "frame/tables.h"

namespace qrzt {

constexpr int kDungeonRooms = 21;  // rooms 0..20
constexpr int kDungeonGrid = 101;  // cells 0..100 in both directions

// The room table: an entry whose X is -1 holds no room.
struct DungeonRoomTable {
  std::array<int16_t, kDungeonRooms> X{}, Y{}, Width{}, Height{};
  std::array<int16_t, kDungeonRooms> InnerX{}, InnerY{}, InnerWidth{}, InnerHeight{};
  std::array<int16_t, kDungeonRooms> WidthSplit{}, HeightSplit{};
};

// The generator's working tables, cleared at the start of every generation.
struct DungeonState {
  Table2<int16_t, kDungeonGrid, kDungeonGrid> DungeonCells;      // element (x, y)
  Table2<int16_t, kDungeonGrid, kDungeonGrid> DungeonCorridors;  // 1 = corridor cell
  DungeonRoomTable DungeonRooms;
  std::array<int16_t, kDungeonRooms> DungeonNeighbours{};  // 1 = found next to the room being linked
  Table2<int16_t, 100, 100> DungeonFloorMask;              // 1 = floor tile after the conversion
  int16_t SplitAttempts = 0;
  int16_t SplitSkips = 0;
};

}  // namespace qrzt
