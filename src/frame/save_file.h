// The save file's layout: the 81 items of a slot in file order, read and
// written field by field, and the checks a file must pass before any of it
// reaches the live game. The procedures that save and load slots are in
// modes/saves.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/state.h"
#include "frame/tables.h"
#include "platform/files.h"

namespace qrzt {

struct Game;

// A save file that cannot be read: it ends inside an item, holds something
// the format never writes, or names an id or a position outside its table.
// The message names the file and the item.
class SaveFileError : public platform::FileError {
 public:
  using platform::FileError::FileError;
};

// One of the two banks of fifteen arrays that the save file carries through
// unchanged; nothing in the game reads or changes them. The tenth array has
// TenthRows rows (12 in bank A, 20 in bank B).
template <int TenthRows>
struct PartyBank {
  Table2<int16_t, 3000, 2> Array1;
  std::array<int16_t, 118> Array2{};
  std::array<int16_t, 48> Array3{};
  std::array<int16_t, 100> Array4{};
  Table2<int32_t, 20, 30> Array5;
  Table2<std::string, 20, 2> Array6;
  Table2<int16_t, 20, 51> Array7;
  Table2<int16_t, 20, 51> Array8;
  Table2<int16_t, 20, 1000> Array9;
  Table2<int16_t, TenthRows, 100> Array10;
  std::array<int32_t, 4> Array11{};
  std::array<int16_t, 4> Array12{};
  std::array<int16_t, 100> Array13{};
  Table2<int16_t, 100, 4> Array14;
  std::array<int32_t, 21> Array15{};
};
using PartyBankA = PartyBank<12>;
using PartyBankB = PartyBank<20>;

// What the save file holds that no other part of the game owns.
struct SaveState {
  int16_t SaveReserved = 0;  // read and written back unchanged
  PartyBankA BankA;
  PartyBankB BankB;
};

constexpr int kSaveItems = 81;
// The shortest file read as an older layout: items 1 to 20 (the party, the
// records of play and the former place of the game variables).
constexpr int kSaveMinItems = 20;

// The items of a save file, each in its own storage and in file order. The
// split and repeated tables stay split here; ApplySaveImage merges them.
// About 225 KB: keep it on the heap.
struct SaveImage {
  int16_t SaveReserved = 0;                          // 1
  int16_t CurrentMapId = 0;                          // 2
  int16_t MapX = 0;                                  // 3
  int16_t MapY = 0;                                  // 4
  Table2<int16_t, 17, 11> WalkerColumns;             // 5: walker columns 0..10
  std::array<int16_t, 1000> FirstFlags{};            // 6: event flags 0..999
  Table2<int16_t, 1000, 2> InventoryRows0;           // 7: inventory rows 0..999
  std::array<int16_t, 118> LearnedSpells{};          // 8
  std::array<int16_t, 48> LearnedEnemySkills{};      // 9
  Table2<int16_t, 4, 9> BattleListMemory;            // 10
  int16_t MusicRequest = 0;                          // 11
  Table2<int32_t, 4, 30> PartyRecord;                // 12
  Table2<std::string, 4, 2> PartyNames;              // 13
  Table2<int16_t, 4, 51> JobLevels;                  // 14
  Table2<int16_t, 4, 51> JobPoints;                  // 15
  Table2<int16_t, 4, 1000> LearnedAbilities;         // 16
  Table2<int16_t, 12, 100> FighterStatus;            // 17
  std::array<int32_t, 4> PlayRecord{};               // 18
  std::array<int16_t, 100> OldGameVars{};            // 19: all zero when written
  int16_t EmptyTag = 0;                              // 20: the type tag of an empty value
  int16_t EncounterSteps = 0;                        // 21
  int16_t EncounterThreshold = 0;                    // 22
  std::array<int16_t, 2> EncounterRange{};           // 23
  std::array<int16_t, 100> LearnedTechniques{};      // 24
  Table2<int16_t, 1000, 11> MonsterRows0;            // 25: monster records 0..999
  std::array<int32_t, 21> FamilyHuntCounts{};        // 26
  Table3<int16_t, 11, 9, 3> ParkedVehicles;          // 27
  int16_t WorldReturnMap = 0;                        // 28
  int16_t WorldReturnX = 0;                          // 29
  int16_t WorldReturnY = 0;                          // 30
  std::array<int32_t, 100> BattleCounts{};           // 31
  std::array<int16_t, 100> ConfigValues{};           // 32
  Table2<int16_t, 1000, 2> InventoryRows1;           // 33: inventory rows 1000..1999
  Table2<int16_t, 100, 4> RecipeBook;                // 34
  std::array<int16_t, 100> KeyItems{};               // 35
  std::array<int16_t, 301> MusicHeard{};             // 36
  std::array<int16_t, 4> MemberOrder{};              // 37
  std::array<int32_t, 2000> ItemGotCount0{};         // 38: items 0..1999
  std::array<int16_t, 1000> FormationBattleCount{};  // 39
  std::array<int32_t, 100> GameVars{};               // 40
  Table2<int16_t, 17, 21> WalkerTable;               // 41
  Table2<int16_t, 2, 31> CarryOverRecord;            // 42
  std::array<int16_t, 21> ColosseumWins{};           // 43
  std::array<int16_t, 3000> EventFlags{};            // 44
  std::array<int16_t, 301> MusicHeardAgain{};        // 45
  Table2<int32_t, 100, 2> FoundItemLog;              // 46
  Table2<int16_t, 1000, 11> MonsterRows1;            // 47: monster records 1000..1999
  std::array<int16_t, 4> ChargeGauge{};              // 48
  std::array<int16_t, 200> PlaceStatus{};            // 49
  Table2<int16_t, 1000, 2> InventoryRows2;           // 50: inventory rows 2000..2999
  std::array<int32_t, 1000> ItemGotCount2{};         // 51: items 2000..2999
  PartyBankA BankA;                                  // 52..66
  PartyBankB BankB;                                  // 67..81

  // How many items the file held: 81, or fewer for an older, shorter file
  // (the missing items stay zero).
  int ItemsRead = kSaveItems;

  // The merged values a load would give, read without loading.
  int32_t MergedGameVar(int slot) const;
  int16_t MergedFlag(int flag) const;
};

// The bytes of a save file.
std::vector<uint8_t> SaveImageBytes(const SaveImage& s);

// Reads a save file's bytes into s (which must be zero, as a fresh image
// is). A file that stops exactly after one of its items, from item 20 on, is
// an older layout and is read as far as it goes; bytes after item 81 are
// left over from a longer save and ignored. Anything else throws
// SaveFileError naming the file (name) and the item; so does an id or a
// position outside its table (CheckSaveImage).
void ReadSaveImage(std::span<const uint8_t> bytes, const std::string& name, SaveImage& s);

// Throws SaveFileError when a value the game uses as an index lies outside
// its table: the map id and position, the party's ids, the marching order,
// the item ids of the inventory and of the found-item log; or when a counter
// the game adds to lies outside its range: the gold (0 to 99,999,999), the
// steps and the play time (not below 0).
void CheckSaveImage(const SaveImage& s, const std::string& name);

// The items of the live game, as a save writes them (split copies made,
// item 19 all zero, item 20 the empty tag).
void CaptureSaveImage(const Game& g, SaveImage& s);

// Puts the items into the live tables and merges the split ones back:
// walker columns, game variables (item 19 wins where it is above 0), event
// flags, monster records, inventory and obtained counts. MusicRequest takes
// item 11; the load decides what to do with it.
void ApplySaveImage(Game& g, const SaveImage& s);

}  // namespace qrzt
