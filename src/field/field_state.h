// State of the field: the current map (tiles, chip set, encounter list),
// its event grid and event tables, the condition chains, the walkers and
// their routes, the parked vehicles, the floor switches, and the field
// frame's own counters. Everything here keeps the game's fixed bounds.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/game_vars.h"
#include "frame/tables.h"

namespace qrzt {

// Walker slots 0..16 (0 the party leader) by 21 columns, saved with the game.
struct WalkerTableT : Table2<int16_t, 17, 21> {
  QRZT_COLUMN(int16_t, Sprite, 0)  // look
  QRZT_COLUMN(int16_t, Facing, 1)  // 1 down, 3 left, 5 right, 7 up; +1 the second frame
  QRZT_COLUMN(int16_t, X, 2)
  QRZT_COLUMN(int16_t, Y, 3)
  QRZT_COLUMN(int16_t, OffsetX, 4)  // slide offset in pixels
  QRZT_COLUMN(int16_t, OffsetY, 5)
  QRZT_COLUMN(int16_t, WanderTimer, 6)  // 0 or below: never moves by itself
  QRZT_COLUMN(int16_t, MoveType, 7)     // 9 stands still
  QRZT_COLUMN(int16_t, Speed, 8)        // pixels per call
  QRZT_COLUMN(int16_t, FixedSprite, 9)  // 1: drawn with Sprite, not its event's look
  QRZT_COLUMN(int16_t, TalkBob, 10)
  QRZT_COLUMN(int16_t, AltSprite, 11)  // alternate look, 0 none
};
constexpr int kWalkerSlots = 17;

// Event id of every tile of the current map in ten layers (9 the top);
// element x + 100 y + 10000 layer; 0 or below is an empty cell.
using EventGridT = Table3<int16_t, 100, 100, kEventLayers>;

// Events 0..499 of the current map by ten columns; element id + 500 column.
struct EventTableT : Table2<int16_t, 500, 10> {
  QRZT_COLUMN(int16_t, EventSprite, 0)     // look: 1..999 character, 1000 blocker, 1001 invisible, above objects
  QRZT_COLUMN(int16_t, EventTrigger, 1)    // 1 examine, 2/3 step; 1..8 also the frame; 1001..9016 a walker
  QRZT_COLUMN(int16_t, EventCondition, 2)  // first condition of the chain that gates the event
  QRZT_COLUMN(int16_t, EventPassage, 3)    // objects: 0/1 block, 2/3 walkable, 3 also hidden from use
  QRZT_COLUMN(int16_t, EventScript, 4)     // first command
  QRZT_COLUMN(int16_t, EventSpeed, 5)      // walker speed minus 2
  QRZT_COLUMN(int16_t, EventTalkBob, 6)
  QRZT_COLUMN(int16_t, EventFacing, 7)  // facing of the walker placed for the event
  QRZT_COLUMN(int16_t, EventAltSprite, 8)
};
constexpr int kEventCount = 500;

// Looks with a meaning of their own.
constexpr int16_t LookLeader = 1;
constexpr int16_t LookBlocker = 1000;    // drawn as a character, blocks
constexpr int16_t LookInvisible = 1001;  // nothing drawn, never blocks
constexpr int16_t LookOpensTile = 1051;  // makes its tile walkable for the party

// Trigger values.
constexpr int16_t TriggerExamine = 1;
constexpr int16_t TriggerStep = 2;  // 2 and 3: started from the party's own tile only
constexpr int16_t TriggerFirstWalker = 1001;
constexpr int16_t TriggerLastWalker = 9016;

// The condition chains: kind (column 0) and next entry (column 1, 0 ends).
struct ConditionTableT : Table2<int16_t, 1000, 2> {
  int16_t& ConditionKind(int c) { return (*this)(c, 0); }
  int16_t ConditionKind(int c) const { return (*this)(c, 0); }
  int16_t& ConditionNext(int c) { return (*this)(c, 1); }
  int16_t ConditionNext(int c) const { return (*this)(c, 1); }
};
constexpr int kConditionCount = 1000;

enum ConditionKindCode : int16_t {
  CondFlagSet = 1,
  CondFlagClear = 2,
  CondSpellLearned = 3,
  CondGoldAtLeast = 4,
  CondGoldAtMost = 5,
  CondItemOwned = 6,
  CondCounterSet = 7,
  CondWalkerAt = 8,
  CondVehicle = 10,
  CondSwitchPattern = 11,
  CondChip105Present = 12,
};

struct FieldState {
  // The current map.
  Table2<int16_t, 100, 100> MapTiles;  // chip 0..479 of every tile, element x + 100 y
  int16_t MapLastX = 0;                // width - 1
  int16_t MapLastY = 0;                // height - 1
  int16_t ChipsetId = 0;
  Table1<int16_t, 480> ChipAttr{};              // draw attribute of every chip of the chip set
  Table1<int16_t, 480> ChipPass{};              // passability code: digits up, right, left, down
  Table2<int16_t, 100, 2> LocalEncounterTable;  // column 0 weight, column 1 formation
  int16_t MapLoaded = 0;                        // 1: the next LoadMap takes the pending map change
  int16_t PreviousMapId = 0;

  // Events of the current map.
  EventGridT EventGrid;
  EventTableT EventTable;
  ConditionTableT ConditionTable;
  Table1<std::string, 1000> ConditionText{};
  std::array<int16_t, 100> PuzzleSwitches{};  // cells 1..28: the floor switches

  // Walkers: the leader (slot 0) and up to 16 people or objects.
  WalkerTableT WalkerTable;
  Table2<int16_t, 17, 100> WalkerRoutes;       // route codes by slot and step (steps from 1)
  std::array<int16_t, 17> WalkerRouteState{};  // current route step, 0 none

  // Parked vehicles v 1..11: (v - 1, copy 0..8, field 0 map / 1 x / 2 y).
  Table3<int16_t, kVehicles, 9, 3> ParkedVehicles;

  // The field frame's own counters.
  int16_t EncounterFlashCount = 0;  // 21 .. 1 during the encounter flash
  int16_t StepOffsetX = 0;          // the leader's slide, -16..16
  int16_t StepOffsetY = 0;
  int16_t CrossingLatch = 0;  // the crossing puzzle's two state words
  int16_t CrossingArmed = 0;
};

}  // namespace qrzt
