// The save file: its byte layout, round trips, the merge of an older,
// shorter save, and damaged files refused without touching the game.
#include "frame/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "frame/inventory.h"
#include "frame/settings.h"
#include "modes/saves.h"
#include "platform/files.h"
#include "save_test_support.h"

namespace qrzt {
namespace {

using namespace testing_saves;

// Adds nothing to SaveFolderTest, which supplies g_, dir_ and the slot files used below.
class SaveFileTest : public SaveFolderTest {};

// Every item lands at the offset the layout gives it, in column order.
TEST_F(SaveFileTest, EveryItemLandsAtItsOffset) {
  Game& g = *g_;
  // Each marker sets one value through the Game and says where it must appear in the file: the
  // item, the byte offset inside it and the width. Offsets follow column order with the first
  // index varying fastest, so WalkerTable(3, 10), with 17 rows, sits at 2 * (3 + 17 * 10).
  struct Marker {
    int item;
    int at;     // offset inside the item
    int width;  // 2 or 4
    int32_t value;
    std::function<void(Game&)> set;
  };
  // Split tables show where items meet. Inventory slots and counts 0..999 share item 7, those from
  // 1000..1999 share item 33, and slots 2000..2999 are in item 50. MonsterRecords rows 0..999 are
  // in item 25 and rows 1000..1999 in item 47, at the same offsets. Item 45 has no setter of its
  // own: its 1 at index 300 comes from the MusicHeard[300] set for item 36.
  const Marker markers[] = {
      {1, 0, 2, 101, [](Game& x) { x.saves.SaveReserved = 101; }},
      {2, 0, 2, 777, [](Game& x) { x.play.CurrentMapId = 777; }},
      {3, 0, 2, 12, [](Game& x) { x.play.MapX = 12; }},
      {4, 0, 2, 34, [](Game& x) { x.play.MapY = 34; }},
      {5, 2 * (3 + 17 * 10), 2, 55, [](Game& x) { x.field.WalkerTable(3, 10) = 55; }},
      {6, 2 * 999, 2, 1, [](Game& x) { x.EventFlags[999] = 1; }},
      {7, 2 * 5, 2, 77, [](Game& x) { x.inventory.Inventory.Slot(5) = 77; }},
      {7, 2 * (1000 + 77), 2, 9, [](Game& x) { x.inventory.Inventory.Count(77) = 9; }},
      {8, 2 * 117, 2, 1, [](Game& x) { x.party.LearnedSpells[117] = 1; }},
      {9, 2 * 47, 2, 1, [](Game& x) { x.party.LearnedEnemySkills[47] = 1; }},
      {10, 2 * (3 + 4 * 8), 2, 6, [](Game& x) { x.battle.BattleListMemory(3, 8) = 6; }},
      {11, 0, 2, 42, [](Game& x) { x.frame.MusicRequest = 42; }},
      {12, 4 * (2 + 4 * 29), 4, 123456, [](Game& x) { x.party.PartyRecord(2, 29) = 123456; }},
      {14, 2 * (1 + 4 * 50), 2, 8, [](Game& x) { x.party.JobLevels(1, 50) = 8; }},
      {15, 2 * (3 + 4 * 7), 2, 999, [](Game& x) { x.party.JobPoints(3, 7) = 999; }},
      {16, 2 * (2 + 4 * 998), 2, 1, [](Game& x) { x.party.LearnedAbilities(2, 998) = 1; }},
      {17, 2 * (11 + 12 * 99), 2, 20000, [](Game& x) { x.statuses.FighterStatus(11, 99) = 20000; }},
      {18, 4 * 2, 4, 3723, [](Game& x) { x.play.PlayRecord[2] = 3723; }},
      {21, 0, 2, 17, [](Game& x) { x.world.EncounterSteps = 17; }},
      {22, 0, 2, 40, [](Game& x) { x.world.EncounterThreshold = 40; }},
      {23, 2, 2, 60, [](Game& x) { x.world.EncounterRange[1] = 60; }},
      {24, 2 * 99, 2, 1, [](Game& x) { x.party.LearnedTechniques[99] = 1; }},
      {25, 2 * (999 + 1000 * 10), 2, 5, [](Game& x) { x.play.MonsterRecords(999, 10) = 5; }},
      {26, 4 * 20, 4, 99999, [](Game& x) { x.play.FamilyHuntCounts[20] = 99999; }},
      {27, 2 * (10 + 11 * 8 + 99 * 2), 2, 33, [](Game& x) { x.field.ParkedVehicles(10, 8, 2) = 33; }},
      {28, 0, 2, 112, [](Game& x) { x.world.WorldReturnMap = 112; }},
      {29, 0, 2, 66, [](Game& x) { x.world.WorldReturnX = 66; }},
      {30, 0, 2, 37, [](Game& x) { x.world.WorldReturnY = 37; }},
      {31, 4 * 99, 4, 70000, [](Game& x) { x.play.BattleCounts[99] = 70000; }},
      {32, 2 * 14, 2, 3, [](Game& x) { x.settings.ConfigValues[14] = 3; }},
      {33, 2 * 500, 2, 1500, [](Game& x) { x.inventory.Inventory.Slot(1500) = 1500; }},
      {33, 2 * (1000 + 500), 2, 4, [](Game& x) { x.inventory.Inventory.Count(1500) = 4; }},
      {34, 2 * (99 + 100 * 3), 2, 1, [](Game& x) { x.party.RecipeBook(99, 3) = 1; }},
      {35, 2 * 99, 2, 2, [](Game& x) { x.party.KeyItems[99] = 2; }},
      {36, 2 * 300, 2, 1, [](Game& x) { x.play.MusicHeard[300] = 1; }},
      {37, 2 * 3, 2, 1,
       [](Game& x) {
         // Only the element at index 3, here 1, is checked.
         x.party.MemberOrder = {3, 2, 0, 1};
       }},
      {38, 4 * 1999, 4, 9999, [](Game& x) { x.play.ItemGotCount[1999] = 9999; }},
      {39, 2 * 999, 2, 12, [](Game& x) { x.play.FormationBattleCount[999] = 12; }},
      {40, 4 * 99, 4, -5, [](Game& x) { x.GameVars[99] = -5; }},
      {41, 2 * (16 + 17 * 20), 2, 7, [](Game& x) { x.field.WalkerTable(16, 20) = 7; }},
      {42, 2 * (1 + 2 * 30), 2, 1, [](Game& x) { x.play.CarryOverRecord(1, 30) = 1; }},
      {43, 2 * 20, 2, 3, [](Game& x) { x.play.ColosseumWins[20] = 3; }},
      {44, 2 * 2999, 2, 1, [](Game& x) { x.EventFlags[2999] = 1; }},
      {45, 2 * 300, 2, 1, [](Game&) {}},
      {46, 4 * (99 + 100), 4, 4, [](Game& x) { x.play.FoundItemLog(99, 1) = 4; }},
      {47, 2 * (999 + 1000 * 10), 2, 6, [](Game& x) { x.play.MonsterRecords(1999, 10) = 6; }},
      {48, 2 * 3, 2, 450, [](Game& x) { x.party.ChargeGauge[3] = 450; }},
      {49, 2 * 199, 2, 3, [](Game& x) { x.play.PlaceStatus[199] = 3; }},
      {50, 2 * 999, 2, 2999, [](Game& x) { x.inventory.Inventory.Slot(2999) = 2999; }},
      {51, 4 * 999, 4, 8, [](Game& x) { x.play.ItemGotCount[2999] = 8; }},
      {52, 2 * (2999 + 3000), 2, 11, [](Game& x) { x.saves.BankA.Array1(2999, 1) = 11; }},
      {61, 2 * (11 + 12 * 99), 2, 12, [](Game& x) { x.saves.BankA.Array10(11, 99) = 12; }},
      {66, 4 * 20, 4, 13, [](Game& x) { x.saves.BankA.Array15[20] = 13; }},
      {76, 2 * (19 + 20 * 99), 2, 14, [](Game& x) { x.saves.BankB.Array10(19, 99) = 14; }},
      {81, 4 * 20, 4, 15, [](Game& x) { x.saves.BankB.Array15[20] = 15; }},
  };
  // All markers go into one game that is saved once, so each must land where no other one does.
  for (const Marker& m : markers) m.set(g);
  g.GameVars[Countdown] = 900;  // saved as it is
  SaveGame(g, 0);

  const std::vector<uint8_t> b = FileBytes(Slot(0));
  // With every name empty, no text follows item 13's lengths, so the file ends exactly at
  // ItemOffset(82), the offset just after item 81.
  ASSERT_EQ(b.size(), static_cast<size_t>(ItemOffset(82)));
  // The size is also pinned as a literal, so a change to ItemOffset alone cannot move it unseen.
  EXPECT_EQ(b.size(), 223534u + 2 * 88);
  for (const Marker& m : markers) {
    SCOPED_TRACE("item " + std::to_string(m.item));
    const size_t at = static_cast<size_t>(ItemOffset(m.item) + m.at);
    // Two-byte markers are read as int16 and four-byte ones as int32.
    EXPECT_EQ(m.width == 2 ? I16At(b, at) : I32At(b, at), m.value);
  }
  EXPECT_EQ(I32At(b, static_cast<size_t>(ItemOffset(40) + 4 * Countdown)), 900);
  // Item 19 is all zero and item 20 the empty tag.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(I16At(b, static_cast<size_t>(ItemOffset(19) + 2 * i)), 0);
  EXPECT_EQ(I16At(b, static_cast<size_t>(ItemOffset(20))), 0);
  // The slot number is recorded after writing: the file holds the one before.
  EXPECT_EQ(I32At(b, static_cast<size_t>(ItemOffset(18) + 12)), 0);
}

// Names are written column by column, (0, 0) to (3, 0) and then (0, 1) to (3, 1). Each is a
// two-byte length followed by that many bytes.
TEST_F(SaveFileTest, NamesAreCountedShiftJisStringsInColumnOrder) {
  Game& g = *g_;
  g.party.PartyNames(1, 0) = "アイ";
  g.party.PartyNames(0, 1) = std::string(300, 'x');
  SaveGame(g, 0);
  const std::vector<uint8_t> b = FileBytes(Slot(0));
  size_t at = ItemOffset(13);
  EXPECT_EQ(I16At(b, at), 0);      // (0, 0)
  EXPECT_EQ(I16At(b, at + 2), 4);  // (1, 0): two characters of two bytes
  // These are the four Shift-JIS bytes of the two characters.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + static_cast<long>(at) + 4, b.begin() + static_cast<long>(at) + 8),
            (std::vector<uint8_t>{0x83, 0x41, 0x83, 0x43}));
  at += 2 + 6 + 2 + 2;           // (0, 0), (1, 0) with its text, (2, 0), (3, 0)
  EXPECT_EQ(I16At(b, at), 300);  // (0, 1)
  // Only the texts' 4 + 300 bytes are added to ItemOffset(82). The offsets assume empty names, so
  // every later item moves by the length of the texts.
  EXPECT_EQ(b.size(), static_cast<size_t>(ItemOffset(82)) + 4 + 300);
}

// A game with something in every saved table, within the values a load
// leaves as they are.
void FillEveryTable(Game& g) {
  // The generator starts from a fixed state, so every call fills the same values. next(mod) gives
  // 0 to mod - 1, taken from the bits above the lowest 8.
  uint32_t x = 12345;
  const auto next = [&x](int mod) {
    x = x * 1103515245u + 12345u;
    return static_cast<int>((x >> 8) % static_cast<uint32_t>(mod));
  };
  g.saves.SaveReserved = -7;
  g.play.CurrentMapId = 711;
  g.play.MapX = 31;
  g.play.MapY = 34;
  for (auto& v : g.field.WalkerTable.data) v = static_cast<int16_t>(next(2000) - 1000);
  for (auto& v : g.EventFlags) v = static_cast<int16_t>(next(2));
  for (int f : {2006, 2030, 2041, 2051, 2059, 2064, 1020}) g.EventFlags[static_cast<size_t>(f)] = 1;
  InventoryTable& inv = g.inventory.Inventory;
  // 2999 is prime, so (i * 7) % 2999 differs for every i below 2999 and each position gets its own
  // id from 1 to 2999. Positions whose id would be 117 or 165 stay 0.
  for (int i = 0; i < 2500; ++i) {
    const int item = 1 + (i * 7) % 2999;
    if (item == 117 || item == 165) continue;
    inv.Slot(i) = static_cast<int16_t>(item);
    inv.Count(item) = static_cast<int16_t>(1 + next(99));
    g.play.ItemGotCount[static_cast<size_t>(item)] = 1 + next(9999);
  }
  for (auto& v : g.party.LearnedSpells) v = 1;
  for (auto& v : g.party.LearnedEnemySkills) v = static_cast<int16_t>(next(2));
  for (auto& v : g.battle.BattleListMemory.data) v = static_cast<int16_t>(next(9));
  g.frame.MusicRequest = 57;
  PartyRecordTable& p = g.party.PartyRecord;
  // Values stay within what a load accepts: character 0..7 and job 0..50 (the damage cases refuse
  // 8 and 51), columns 15..22 below 454 and 23..27 below 3000, and HP and MP cut to at most their
  // maxima.
  for (int m = 0; m < 4; ++m) {
    for (int c = 0; c < 30; ++c) p(m, c) = next(100000);
    p.Character(m) = next(8);
    p.Level(m) = 1 + next(99);
    p.Job(m) = next(51);
    for (int c = 15; c <= 22; ++c) p(m, c) = next(454);
    for (int c = 23; c <= 27; ++c) p(m, c) = next(3000);
    p.CapturedMonster(m) = next(2000);
    p.Row(m) = next(2);
    p.Hp(m) %= kMaxMemberHp + 1;
    p.Mp(m) %= kMaxMemberMp + 1;
  }
  // The names are empty, one letter, long ASCII and kana, so item 13's lengths vary and every
  // later item is shifted.
  const std::string names[] = {"",  "セイル",   "ミ",    std::string(250, 'n'), "ガルディオス",
                               "x", "フィオナ", "アイウ"};
  for (int i = 0; i < 8; ++i) g.party.PartyNames.data[static_cast<size_t>(i)] = names[i];
  for (auto& v : g.party.JobLevels.data) v = static_cast<int16_t>(next(3));
  for (auto& v : g.party.JobPoints.data) v = static_cast<int16_t>(next(9999));
  for (auto& v : g.party.LearnedAbilities.data) v = static_cast<int16_t>(next(2));
  for (int m = 0; m < 4; ++m) g.party.LearnedAbilities(m, 215) = 1;
  for (auto& v : g.statuses.FighterStatus.data) v = static_cast<int16_t>(next(30000));
  // In order these are gold, steps walked, play time and the slot number, the same order item 18
  // holds them in.
  g.play.PlayRecord = {123456, 7890, 36061, 1};
  g.world.EncounterSteps = 12;
  g.world.EncounterThreshold = 34;
  g.world.EncounterRange = {20, 50};
  for (auto& v : g.party.LearnedTechniques) v = 1;
  for (auto& v : g.play.MonsterRecords.data) v = static_cast<int16_t>(1 + next(5));
  for (auto& v : g.play.FamilyHuntCounts) v = next(99999);
  for (auto& v : g.field.ParkedVehicles.data) v = static_cast<int16_t>(next(150));
  g.world.WorldReturnMap = 112;
  g.world.WorldReturnX = 66;
  g.world.WorldReturnY = 37;
  for (auto& v : g.play.BattleCounts) v = next(1000000);
  for (auto& v : g.settings.ConfigValues) v = static_cast<int16_t>(1 + next(16));
  // Each of these settings gets a value from its own lo upward, at most 16 above it and never past
  // its hi.
  for (int i = CfgBattleSpeed; i <= CfgBattleMusic; ++i) {
    const ConfigChoices c = ConfigChoicesOf(i);
    g.settings.ConfigValues[static_cast<size_t>(i)] =
        static_cast<int16_t>(c.lo + next(std::min(c.hi - c.lo, 16) + 1));
  }
  for (auto& v : g.party.RecipeBook.data) v = static_cast<int16_t>(next(2));
  g.party.RecipeBook(64, 0) = 1;
  for (auto& v : g.party.KeyItems) v = static_cast<int16_t>(next(10));
  for (auto& v : g.play.MusicHeard) v = static_cast<int16_t>(next(2));
  g.party.MemberOrder = {2, 0, 3, 1};
  for (auto& v : g.play.FormationBattleCount) v = static_cast<int16_t>(next(9999));
  // Each game variable somewhere in its range (-100..69899 for one without).
  for (int i = 0; i < kGameVarCount; ++i) {
    const GameVarRow& r = GameVarRowOf(i);
    const int32_t lo = std::max(r.lo, -100), hi = std::min(r.hi, 69899);
    g.GameVars[static_cast<size_t>(i)] = lo + next(hi - lo + 1);
  }
  g.GameVars[PictureRequest] = 3;
  g.GameVars[HopCounter] = -5;
  g.GameVars[FloorPuzzleCount] = 4;
  // Saved from the menu: no event holds anything, no map change is asked
  // for, neither the wipe nor the flash runs, no countdown runs.
  ClearLoadClearedGameVars(g);
  for (auto& v : g.play.CarryOverRecord.data) v = static_cast<int16_t>(next(5));
  for (auto& v : g.play.ColosseumWins) v = static_cast<int16_t>(next(50));
  for (int i = 0; i < 100; ++i) {
    g.play.FoundItemLog(i, 0) = next(3000);
    g.play.FoundItemLog(i, 1) = next(5);
  }
  for (auto& v : g.party.ChargeGauge) v = static_cast<int16_t>(1 + next(600));
  for (auto& v : g.play.PlaceStatus) v = static_cast<int16_t>(next(4));
  for (auto& v : g.saves.BankA.Array1.data) v = static_cast<int16_t>(next(30000));
  for (auto& v : g.saves.BankB.Array9.data) v = static_cast<int16_t>(next(30000));
  for (auto& v : g.saves.BankB.Array10.data) v = static_cast<int16_t>(next(30000));
  g.saves.BankA.Array6(19, 1) = "バンク";
  g.saves.BankB.Array6(0, 0) = "b";
  g.saves.BankA.Array15[3] = -99;
  // The two growing weapons' attack as a load computes it.
  g.db.ItemTable.Attack(117) = 1;
}

TEST_F(SaveFileTest, ASlotRoundTripsByteForByte) {
  FillEveryTable(*g_);
  SaveGame(*g_, 1);
  const std::vector<uint8_t> first = FileBytes(Slot(1));

  // A second game on the same folder loads the slot. Its tables are compared with the first
  // game's, and saving it again must give the first file's bytes exactly.
  auto other = SaveTestGame(dir_);
  other->frame.MusicRequest = 57;  // so that the same track is saved again
  LoadGame(*other, 1);
  Game& a = *g_;
  Game& b = *other;
  EXPECT_EQ(b.party.PartyNames.data, a.party.PartyNames.data);
  EXPECT_EQ(b.saves.BankA.Array6.data, a.saves.BankA.Array6.data);
  EXPECT_EQ(b.saves.BankB.Array10.data, a.saves.BankB.Array10.data);
  EXPECT_EQ(b.saves.SaveReserved, -7);
  EXPECT_EQ(b.battle.BattleListMemory.data, a.battle.BattleListMemory.data);
  EXPECT_EQ(b.field.WalkerTable.data, a.field.WalkerTable.data);
  EXPECT_EQ(b.GameVars, a.GameVars);
  EXPECT_EQ(b.EventFlags, a.EventFlags);
  EXPECT_EQ(b.inventory.Inventory.data, a.inventory.Inventory.data);
  EXPECT_EQ(b.play.MonsterRecords.data, a.play.MonsterRecords.data);
  EXPECT_EQ(b.play.ItemGotCount, a.play.ItemGotCount);
  EXPECT_EQ(b.party.PartyRecord.data, a.party.PartyRecord.data);
  // The saved MusicRequest of 57 comes back in SavedMusic.
  EXPECT_EQ(b.frame.SavedMusic, 57);

  SaveGame(b, 1);
  // Byte equality also covers everything the field checks above leave out.
  EXPECT_EQ(FileBytes(Slot(1)), first);
}

// An older save: item 19 still holds game variables, and the file ends
// after item 40 (no full walker table or flag list, no second track list,
// no upper monster and inventory rows).
TEST_F(SaveFileTest, AnOlderShorterSaveIsMergedAsFarAsItGoes) {
  Game& g = *g_;
  g.field.WalkerTable(2, 5) = 9;
  g.field.WalkerTable(2, 15) = 8;
  g.EventFlags[10] = 1;
  g.EventFlags[1500] = 1;
  g.play.MusicHeard[7] = 1;
  g.play.MonsterRecords(1500, 1) = 4;
  g.inventory.Inventory.Slot(2500) = 9;
  g.inventory.Inventory.Count(9) = 3;
  g.GameVars[39] = 11;
  g.GameVars[41] = 12;
  auto image = std::make_unique<SaveImage>();
  // The image is built from the game, and its older game-variable place is then edited before it
  // becomes bytes.
  CaptureSaveImage(g, *image);
  image->OldGameVars[41] = 99;  // a positive value of the older place wins
  image->OldGameVars[39] = -3;  // a value of 0 or below does not
  std::vector<uint8_t> bytes = SaveImageBytes(*image);
  // Cutting at ItemOffset(41) keeps items up to 40. With empty names no shift applies.
  bytes.resize(static_cast<size_t>(ItemOffset(41)));
  WriteBytes(Slot(2), bytes);

  auto loaded = SaveTestGame(dir_);
  loaded->EventFlags[1500] = 1;  // the previous game's values are all replaced
  loaded->play.MonsterRecords(1500, 1) = 7;
  LoadGame(*loaded, 2);
  Game& l = *loaded;
  // Game variable 41 takes the older place's 99, while 39 keeps item 40's 11 because -3 is not
  // positive.
  EXPECT_EQ(l.GameVars[41], 99);
  EXPECT_EQ(l.GameVars[39], 11);
  EXPECT_EQ(l.field.WalkerTable(2, 5), 9);
  // (2, 15) reads 0, so it lies only in what the cut removed, while (2, 5) was still inside the
  // file.
  EXPECT_EQ(l.field.WalkerTable(2, 15), 0);
  EXPECT_EQ(l.EventFlags[10], 1);
  // Flag 1500 and monster row 1500 lie past the cut. The values the loading game held there are
  // replaced with 0, not kept.
  EXPECT_EQ(l.EventFlags[1500], 0);
  EXPECT_EQ(l.play.MusicHeard[7], 1);
  EXPECT_EQ(l.play.MonsterRecords(1500, 1), 0);
  EXPECT_EQ(l.inventory.Inventory.Slot(2500), 0);
  // Missing flags read as zero, so the one-time adjustments of older saves run.
  EXPECT_EQ(l.EventFlags[2030], 1);
  EXPECT_EQ(l.EventFlags[2064], 1);
}

// Values that pass as numbers but that the game cannot play, written by the
// game's own writer: the load refuses them, naming the save, the item and
// the range, and changes nothing.
TEST_F(SaveFileTest, ValuesTheGameCannotPlayAreRefused) {
  // Each case writes a game with one bad value through SaveGame and then loads that file into a
  // fresh game.
  const struct {
    const char* what;
    std::function<void(Game&)> set;
    const char* expect;
  } cases[] = {
      {"a row far outside 0..1", [](Game& x) { x.party.PartyRecord.Row(1) = -2147483647; },
       "item 12 holds the battle row -2147483647, outside its table (0 to 1)"},
      {"row 2", [](Game& x) { x.party.PartyRecord.Row(3) = 2; }, "the battle row 2"},
      {"an HP growth near 2^31", [](Game& x) { x.party.PartyRecord.HpBase(0) = INT32_MAX - 3; },
       "item 12 holds the growth value 2147483644, outside its table (0 to 3243933)"},
      {"a speed growth below 0", [](Game& x) { x.party.PartyRecord.SpeedBase(2) = -1; }, "the growth value -1"},
      {"battle speed -4", [](Game& x) { x.settings.ConfigValues[CfgBattleSpeed] = -4; },
       "item 32 holds the battle speed -4, outside its table (1 to 7)"},
      {"battle speed -100", [](Game& x) { x.settings.ConfigValues[CfgBattleSpeed] = -100; }, "battle speed -100"},
      {"battle speed 8", [](Game& x) { x.settings.ConfigValues[CfgBattleSpeed] = 8; }, "battle speed 8"},
      {"battle mode 2", [](Game& x) { x.settings.ConfigValues[CfgBattleWait] = 2; }, "the battle mode 2"},
      {"key wait 17", [](Game& x) { x.settings.ConfigValues[CfgKeyWait] = 17; }, "the key wait 17"},
      {"window blue -1", [](Game& x) { x.settings.ConfigValues[CfgWindowBlue] = -1; }, "the window blue -1"},
      {"battle theme -1", [](Game& x) { x.settings.ConfigValues[CfgBattleMusic] = -1; }, "the battle theme -1"},
      {"a charge gauge past its end", [](Game& x) { x.party.ChargeGauge[1] = 601; },
       "item 48 holds the charge gauge 601, outside its table (0 to 600)"},
      // Far outside what the game holds them in, the field's drawing and the
      // battle's sums overflow, and the floor puzzle's marks take forever.
      {"an HP of -2^31", [](Game& x) { x.party.PartyRecord.Hp(2) = INT32_MIN; },
       "item 12 holds the HP -2147483648, outside its range (0 to 9999)"},
      {"an HP past the highest maximum", [](Game& x) { x.party.PartyRecord.Hp(0) = 10000; }, "the HP 10000"},
      {"an MP below 0", [](Game& x) { x.party.PartyRecord.Mp(1) = -1; },
       "item 12 holds the MP -1, outside its range (0 to 99999)"},
      {"an MP past the battle's highest maximum", [](Game& x) { x.party.PartyRecord.Mp(3) = 100000; },
       "the MP 100000"},
      {"a field zoom of 2^31 - 1", [](Game& x) { x.GameVars[FieldZoom] = INT32_MAX; },
       "item 40 holds the field zoom (game variable 40) 2147483647, outside its range (0 to 6)"},
      {"a field zoom of -2^31", [](Game& x) { x.GameVars[FieldZoom] = INT32_MIN; },
       "the field zoom (game variable 40) -2147483648"},
      {"a field zoom of 7", [](Game& x) { x.GameVars[FieldZoom] = 7; }, "the field zoom (game variable 40) 7"},
      {"a vehicle height of -2^31", [](Game& x) { x.GameVars[HopCounter] = INT32_MIN; },
       "item 40 holds the vehicle's height (game variable 69) -2147483648, outside its range (-17 to 17)"},
      {"a vehicle height of 18", [](Game& x) { x.GameVars[HopCounter] = 18; },
       "the vehicle's height (game variable 69) 18"},
      {"a floor count near 2^31", [](Game& x) { x.GameVars[FloorPuzzleCount] = INT32_MAX - 1; },
       "item 40 holds the floor puzzle's count (game variable 92) 2147483646, outside its range (0 to 6)"},
      {"a floor count of 100000", [](Game& x) { x.GameVars[FloorPuzzleCount] = 100000; },
       "the floor puzzle's count (game variable 92) 100000"},
      {"a floor count below 0", [](Game& x) { x.GameVars[FloorPuzzleCount] = -1; },
       "the floor puzzle's count (game variable 92) -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = SaveTestGame(dir_);
    c.set(*w);
    SaveGame(*w, 2);
    // The bytes as written are kept so the check below can show the refused load left the file as
    // it was.
    const std::vector<uint8_t> written = FileBytes(Slot(2));
    auto l = SaveTestGame(dir_);
    // The name set here and the map (504, as SaveTestGame leaves it) would both be overwritten by
    // any partial load.
    l->party.PartyNames(0, 0) = "いまの";
    try {
      LoadGame(*l, 2);
      ADD_FAILURE() << "loaded";
    } catch (const SaveFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
      // Every message also names the slot file.
      EXPECT_NE(std::string(e.what()).find("S2.dat"), std::string::npos) << e.what();
    }
    EXPECT_EQ(l->play.CurrentMapId, 504);
    EXPECT_EQ(l->party.PartyNames(0, 0), "いまの");
    EXPECT_EQ(FileBytes(Slot(2)), written);
  }
  // The ends of the ranges load, and a speed of 0 stands for the defaults.
  auto w = SaveTestGame(dir_);
  // Values at the ends of their ranges must all load.
  w->party.PartyRecord.Row(0) = 1;
  w->party.PartyRecord.MpBase(0) = kMaxGrowthBase;
  w->settings.ConfigValues[CfgBattleSpeed] = 0;
  w->settings.ConfigValues[CfgTextRed] = 16;
  w->party.ChargeGauge[0] = 600;
  w->party.PartyRecord.Hp(1) = kMaxMemberHp;
  w->party.PartyRecord.Mp(1) = kMaxFighterMp;
  w->party.PartyRecord.Mp(2) = 13000;  // a guest's, saved while the guests fight
  w->GameVars[FieldZoom] = kMaxFieldZoom;
  w->GameVars[HopCounter] = -kTopHop;
  w->GameVars[FloorPuzzleCount] = kFloorPuzzlePanels;
  SaveGame(*w, 2);
  auto l = SaveTestGame(dir_);
  ASSERT_NO_THROW(LoadGame(*l, 2));
  EXPECT_EQ(l->party.PartyRecord.MpBase(0), kMaxGrowthBase);
  // A battle speed of 0 loads as 4.
  EXPECT_EQ(l->settings.ConfigValues[CfgBattleSpeed], 4);
  EXPECT_EQ(l->party.ChargeGauge[0], 600);
  EXPECT_EQ(l->party.PartyRecord.Hp(1), kMaxMemberHp);
  EXPECT_EQ(l->party.PartyRecord.Mp(1), kMaxFighterMp);
  EXPECT_EQ(l->party.PartyRecord.Mp(2), 13000);
  EXPECT_EQ(l->GameVars[FieldZoom], 0);  // no flash runs on after a load
  EXPECT_EQ(l->GameVars[HopCounter], -kTopHop);
  EXPECT_EQ(l->GameVars[FloorPuzzleCount], kFloorPuzzlePanels);
  // The other end of the vehicle height is saved and loaded into the same game.
  w->GameVars[HopCounter] = kTopHop;
  SaveGame(*w, 2);
  ASSERT_NO_THROW(LoadGame(*l, 2));
  EXPECT_EQ(l->GameVars[HopCounter], kTopHop);
}

// A save written while an event runs, a map change is asked for, the wipe,
// the encounter flash or the countdown is under way loads with none of it:
// each slot the table says the load clears (the running event's slots, the
// map change asked for, the countdown among them) is 0 after the load, and
// every other slot keeps its saved value.
TEST_F(SaveFileTest, TheLoadClearsTheSlotsTheTableSaysAndKeepsTheOthers) {
  // The table itself is checked first: the first group of slots is marked as cleared by a load,
  // the second is not.
  for (const GameVar slot : {EventRunning, WarpMap, SectorFromWorld, Countdown})
    EXPECT_TRUE(GameVarRowOf(slot).load_clears) << slot;
  for (const GameVar slot : {ReturnChipset, Vehicle, WarpFacing})
    EXPECT_FALSE(GameVarRowOf(slot).load_clears) << slot;
  auto w = SaveTestGame(dir_);
  for (int slot = 0; slot < kGameVarCount; ++slot) {
    const GameVarRow& r = GameVarRowOf(slot);
    // Cleared slots get 1, so a load's 0 shows. Every other slot gets its number plus 1, pulled
    // into its range, so the slots differ from each other and all of them load.
    w->GameVars[static_cast<size_t>(slot)] = r.load_clears ? 1 : std::clamp(slot + 1, r.lo, r.hi);
  }
  SaveGame(*w, 2);
  auto l = SaveTestGame(dir_);
  ASSERT_NO_THROW(LoadGame(*l, 2));
  for (int slot = 0; slot < kGameVarCount; ++slot) {
    const size_t i = static_cast<size_t>(slot);
    EXPECT_EQ(l->GameVars[i], GameVarRowOf(slot).load_clears ? 0 : w->GameVars[i]) << "game variable " << slot;
  }
}

// Each game variable the game holds to a range loads at both of its ends
// and is refused one past either, in one line that names the slot, the
// value and the range.
TEST_F(SaveFileTest, EveryHeldGameVariableLoadsAtItsEndsAndNotPastThem) {
  FillEveryTable(*g_);
  // Works on a SaveImage in memory: CheckSaveImage runs the load's checks without any file,
  // reporting under the name passed.
  auto image = std::make_unique<SaveImage>();
  CaptureSaveImage(*g_, *image);
  for (int slot = 0; slot < kGameVarCount; ++slot) {
    const GameVarRow& row = GameVarRowOf(slot);
    // Only variables of kind Held are tried.
    if (row.kind != GameVarKind::Held) continue;
    SCOPED_TRACE(row.what);
    int32_t& v = image->GameVars[static_cast<size_t>(slot)];
    const int32_t kept = v;
    for (const int32_t end : {row.lo, row.hi}) {
      v = end;
      EXPECT_NO_THROW(CheckSaveImage(*image, "S1.dat"));
    }
    const std::string range =
        ", outside its range (" + std::to_string(row.lo) + " to " + std::to_string(row.hi) + ")";
    // One past each end is tried, and skipped when it would leave the 32-bit range.
    for (const int64_t past : {int64_t{row.lo} - 1, int64_t{row.hi} + 1}) {
      if (past < INT32_MIN || past > INT32_MAX) continue;
      v = static_cast<int32_t>(past);
      try {
        CheckSaveImage(*image, "S1.dat");
        ADD_FAILURE() << "loaded at " << past;
      } catch (const SaveFileError& e) {
        // The whole message is compared, not just a part of it.
        EXPECT_EQ(std::string(e.what()), "S1.dat: damaged: item 40 holds " + std::string(row.what) +
                                             " (game variable " + std::to_string(slot) + ") " +
                                             std::to_string(past) + range);
      }
    }
    // Each value is put back so every later slot is tried with only its own value wrong.
    v = kept;
  }
}

TEST_F(SaveFileTest, DamagedFilesAreRefusedAndLeftUntouched) {
  FillEveryTable(*g_);
  // The good file comes from the full fill, so its names are not empty and every item after 13 is
  // shifted.
  SaveGame(*g_, 0);
  const std::vector<uint8_t> good = FileBytes(Slot(0));
  // Both writers store the lowest byte first.
  const auto set16 = [](std::vector<uint8_t>& b, int at, int16_t v) {
    b[static_cast<size_t>(at)] = static_cast<uint8_t>(v & 0xFF);
    b[static_cast<size_t>(at) + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  const auto set32 = [](std::vector<uint8_t>& b, int at, int32_t v) {
    for (int i = 0; i < 4; ++i)
      b[static_cast<size_t>(at + i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  };
  // Walks the eight counted names, each a length plus its text, from the start of item 13 to where
  // item 14 begins in this file.
  const auto names_end = [&good] {  // the end of item 13 in this file
    size_t at = ItemOffset(13);
    for (int i = 0; i < 8; ++i) at += 2 + static_cast<size_t>(I16At(good, at));
    return at;
  }();
  // These are the extra bytes the name texts add. Offsets past item 13 need them, while those up
  // to item 13 do not.
  const int shift = static_cast<int>(names_end) - ItemOffset(14);  // the names' texts
  // An empty file, or one cut before item 20, is not taken as a save at all. A file cut later is
  // refused with a message naming the item where the bytes ran out.
  const struct {
    std::string what, expect;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"empty", "not a save file", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"cut inside the names", "item 13", [](std::vector<uint8_t>& b) { b.resize(ItemOffset(13) + 5); }},
      {"cut inside item 44", "item 44",
       [shift](std::vector<uint8_t>& b) { b.resize(static_cast<size_t>(ItemOffset(44) + shift + 100)); }},
      {"cut before item 20", "not a save file",
       [shift](std::vector<uint8_t>& b) { b.resize(static_cast<size_t>(ItemOffset(20) + shift)); }},
      {"a name longer than the file", "item 13",
       [set16](std::vector<uint8_t>& b) {
         // The first name claims 30000 bytes in a file of only 20000.
         set16(b, ItemOffset(13), 30000);
         b.resize(20000);
       }},
      {"a typed value in item 20", "item 20",
       [set16, shift](std::vector<uint8_t>& b) { set16(b, ItemOffset(20) + shift, 3); }},
      {"map 0", "map id", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(2), 0); }},
      {"map 5000", "map id", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(2), 5000); }},
      {"x 100", "position x", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(3), 100); }},
      {"y -1", "position y", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(4), -1); }},
      {"item 3000 in the inventory", "item 7",
       [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(7) + 2 * 10, 3000); }},
      {"item -1 in the upper inventory", "item 50",
       [set16, shift](std::vector<uint8_t>& b) { set16(b, ItemOffset(50) + shift + 2 * 3, -1); }},
      {"character 8", "character code", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(12) + 4 * 1, 8); }},
      {"job 51", "job", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(12) + 4 * (2 + 4 * 13), 51); }},
      {"a worn item 3000", "item id",
       [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(12) + 4 * (3 + 4 * 25), 3000); }},
      {"a field zoom of 7 in the older item 19", "item 19 holds the field zoom (game variable 40) 7",
       [set16, shift](std::vector<uint8_t>& b) { set16(b, ItemOffset(19) + shift + 2 * FieldZoom, 7); }},
      {"marching place 4", "marching place",
       [set16, shift](std::vector<uint8_t>& b) { set16(b, ItemOffset(37) + shift + 2, 4); }},
      // The counters the game adds to.
      {"gold past the most", "the gold 100000000",
       [set32, shift](std::vector<uint8_t>& b) { set32(b, ItemOffset(18) + shift, 100000000); }},
      {"gold below 0", "the gold -1",
       [set32, shift](std::vector<uint8_t>& b) { set32(b, ItemOffset(18) + shift, -1); }},
      {"steps below 0", "the steps walked -2147483648",
       [set32, shift](std::vector<uint8_t>& b) { set32(b, ItemOffset(18) + shift + 4, INT32_MIN); }},
      {"play time below 0", "the play time -5",
       [set32, shift](std::vector<uint8_t>& b) { set32(b, ItemOffset(18) + shift + 8, -5); }},
      // The place against its map: map 711 is 71 x 37 tiles; map 50 has no
      // map file.
      {"y outside map 711", "position 31, 37, outside map 711 of 71 x 37",
       [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(4), 37); }},
      {"x outside map 711", "position 71, 34", [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(3), 71); }},
      {"a map without a map file", "names map 50, which has no map file",
       [set16](std::vector<uint8_t>& b) { set16(b, ItemOffset(2), 50); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy of the good bytes.
    std::vector<uint8_t> bad = good;
    c.damage(bad);
    WriteBytes(Slot(2), bad);
    // The write time is kept to show that the refused load did not write the file back.
    const auto before = fs::last_write_time(Slot(2));
    auto l = SaveTestGame(dir_);
    // A map and a name are set before the load to show that a refused load leaves the game as it
    // was.
    l->play.CurrentMapId = 600;
    l->party.PartyNames(0, 0) = "いまの";
    try {
      LoadGame(*l, 2);
      ADD_FAILURE() << "loaded";
    } catch (const SaveFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("S2.dat"), std::string::npos) << e.what();
    }
    EXPECT_EQ(l->play.CurrentMapId, 600);
    EXPECT_EQ(l->party.PartyNames(0, 0), "いまの");
    // The damaged bytes are still on disk, unchanged.
    EXPECT_EQ(FileBytes(Slot(2)), bad);
    EXPECT_EQ(fs::last_write_time(Slot(2)), before);
  }
  // The counters at their ends load; a generated dungeon (no map file) takes
  // every place of 100 x 100.
  {
    std::vector<uint8_t> edges = good;
    // The counters are set to their largest values: gold 99999999 (100000000 is refused above),
    // and steps and play time INT32_MAX. The place is 99, 99 on map 450.
    set32(edges, ItemOffset(18) + shift, 99999999);
    set32(edges, ItemOffset(18) + shift + 4, INT32_MAX);
    set32(edges, ItemOffset(18) + shift + 8, INT32_MAX);
    set16(edges, ItemOffset(2), 450);
    set16(edges, ItemOffset(3), 99);
    set16(edges, ItemOffset(4), 99);
    WriteBytes(Slot(2), edges);
    auto l = SaveTestGame(dir_);
    ASSERT_NO_THROW(LoadGame(*l, 2));
    EXPECT_EQ(l->play.PlayRecord[0], 99999999);
    EXPECT_EQ(l->play.PlayRecord[2], INT32_MAX);
    EXPECT_EQ(l->play.MapY, 99);
  }
  // Bytes left over after the last item (from a longer save written in
  // place by the old game) are not part of the save.
  std::vector<uint8_t> longer = good;
  // 500 extra bytes after item 81 are ignored, and the slot loads just as the good file does, with
  // map 711.
  longer.resize(good.size() + 500, 0xAB);
  WriteBytes(Slot(2), longer);
  auto l = SaveTestGame(dir_);
  EXPECT_NO_THROW(LoadGame(*l, 2));
  EXPECT_EQ(l->play.CurrentMapId, 711);
}

}  // namespace
}  // namespace qrzt
