/*
 * Moves the game state to and from the save file. CaptureSaveImage copies Game fields into a
 * SaveImage, splitting large tables across several items. ApplySaveImage copies them back and
 * merges the pieces. SaveImageBytes and ReadSaveImage convert the image by walking the single item
 * list VisitItems with an ItemWriter or an ItemReader; each item is its elements in order, as
 * 16-bit or 32-bit integers or counted Shift_JIS strings. ReadSaveImage then runs CheckSaveImage,
 * which throws SaveFileError for any value outside its table or range, and ItemsRead gates the
 * later items.
 */
#include "frame/save_file.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "field/field_state.h"
#include "frame/game.h"
#include "frame/game_vars.h"
#include "frame/settings.h"
#include "platform/sjis.h"

namespace qrzt {

namespace {

// The elements of an item, in file order (first index fastest).
inline std::span<int16_t> Elements(int16_t& v) { return {&v, 1}; }
// With the overload above, a lone int16_t becomes a one-element span, so the visitors treat
// scalars, arrays and tables alike.
inline std::span<const int16_t> Elements(const int16_t& v) { return {&v, 1}; }
template <typename T, size_t N>
std::span<T> Elements(std::array<T, N>& a) {
  return a;
}
template <typename T, size_t N>
std::span<const T> Elements(const std::array<T, N>& a) {
  return a;
}
// Tables hand over their flat data array, so the file holds a table in its storage order, and a
// change to a table's shape changes the file.
template <typename T, int R, int C>
std::span<T> Elements(Table2<T, R, C>& t) {
  return t.data;
}
template <typename T, int R, int C>
std::span<const T> Elements(const Table2<T, R, C>& t) {
  return t.data;
}
template <typename T, int A, int B, int C>
std::span<T> Elements(Table3<T, A, B, C>& t) {
  return t.data;
}
template <typename T, int A, int B, int C>
std::span<const T> Elements(const Table3<T, A, B, C>& t) {
  return t.data;
}

// The arrays of a bank in file order, each numbered from `first`.
template <typename V, typename Bank>
void VisitBank(V& v, int first, Bank& b) {
  // The fifteen arrays take the numbers first to first + 14.
  v(first + 0, b.Array1);
  v(first + 1, b.Array2);
  v(first + 2, b.Array3);
  v(first + 3, b.Array4);
  v(first + 4, b.Array5);
  v(first + 5, b.Array6);
  v(first + 6, b.Array7);
  v(first + 7, b.Array8);
  v(first + 8, b.Array9);
  v(first + 9, b.Array10);
  v(first + 10, b.Array11);
  v(first + 11, b.Array12);
  v(first + 12, b.Array13);
  v(first + 13, b.Array14);
  v(first + 14, b.Array15);
}

// Every item of the file in order, with its number. Reader and writer both
// walk this one list, so they cannot drift apart.
template <typename V, typename Image>
void VisitItems(V& v, Image& s) {
  // These numbers are what errors name and what ItemsRead counts. CheckSaveImage and
  // ApplySaveImage test ItemsRead against 37, 45 and 48, so moving an item shifts what those tests
  // mean.
  v(1, s.SaveReserved);
  v(2, s.CurrentMapId);
  v(3, s.MapX);
  v(4, s.MapY);
  v(5, s.WalkerColumns);
  v(6, s.FirstFlags);
  v(7, s.InventoryRows0);
  v(8, s.LearnedSpells);
  v(9, s.LearnedEnemySkills);
  v(10, s.BattleListMemory);
  v(11, s.MusicRequest);
  v(12, s.PartyRecord);
  v(13, s.PartyNames);
  v(14, s.JobLevels);
  v(15, s.JobPoints);
  v(16, s.LearnedAbilities);
  v(17, s.FighterStatus);
  v(18, s.PlayRecord);
  v(19, s.OldGameVars);
  v(20, s.EmptyTag);
  v(21, s.EncounterSteps);
  v(22, s.EncounterThreshold);
  v(23, s.EncounterRange);
  v(24, s.LearnedTechniques);
  v(25, s.MonsterRows0);
  v(26, s.FamilyHuntCounts);
  v(27, s.ParkedVehicles);
  v(28, s.WorldReturnMap);
  v(29, s.WorldReturnX);
  v(30, s.WorldReturnY);
  v(31, s.BattleCounts);
  v(32, s.ConfigValues);
  v(33, s.InventoryRows1);
  v(34, s.RecipeBook);
  v(35, s.KeyItems);
  v(36, s.MusicHeard);
  v(37, s.MemberOrder);
  v(38, s.ItemGotCount0);
  v(39, s.FormationBattleCount);
  v(40, s.GameVars);
  v(41, s.WalkerTable);
  v(42, s.CarryOverRecord);
  v(43, s.ColosseumWins);
  v(44, s.EventFlags);
  v(45, s.MusicHeardAgain);
  v(46, s.FoundItemLog);
  v(47, s.MonsterRows1);
  v(48, s.ChargeGauge);
  v(49, s.PlaceStatus);
  v(50, s.InventoryRows2);
  v(51, s.ItemGotCount2);
  // BankA fills items 52 to 66 and BankB fills items 67 to 81.
  VisitBank(v, 52, s.BankA);
  VisitBank(v, 67, s.BankB);
}

// The Write overload is chosen by element type; an element type without an overload does not
// compile.
class ItemWriter {
 public:
  template <typename X>
  void operator()(int /*item*/, const X& x) {
    for (const auto& e : Elements(x)) Write(e);
  }
  // Public so that SaveImageBytes can reserve capacity and move the finished bytes out.
  platform::ByteWriter out;

 private:
  void Write(int16_t v) { out.I16(v); }
  void Write(int32_t v) { out.I32(v); }
  void Write(const std::string& s) { out.CountedBytes(platform::Utf8ToSjis(s)); }
};

class ItemReader {
 public:
  ItemReader(std::span<const uint8_t> bytes, const std::string& name) : in_(bytes, name), name_(name) {}

  template <typename X>
  void operator()(int item, X& x) {
    // Once the file has ended at an item boundary, every later item keeps what the image held
    // before.
    if (ended_) return;
    if (in_.Remaining() == 0) {
      // A file holding fewer than kSaveMinItems whole items is rejected; one that ends at a later
      // boundary is taken as having fewer items.
      if (item <= kSaveMinItems)
        throw SaveFileError(name_ + ": not a save file: it ends after item " + std::to_string(item - 1) + " of " +
                            std::to_string(kSaveItems) + " (" + std::to_string(in_.Offset()) + " bytes)");
      ended_ = true;
      return;
    }
    try {
      // Running out inside an item counts as damage, not as a short file, and the error names that
      // item.
      for (auto& e : Elements(x)) Read(e);
    } catch (const platform::FileError&) {
      throw SaveFileError(name_ + ": damaged: the file ends inside item " + std::to_string(item) + " (" +
                          std::to_string(in_.Offset()) + " bytes)");
    }
    // The number of the last whole item read, which ReadSaveImage stores as ItemsRead.
    items_ = item;
    // This test is compiled only for int16_t items; item 20 is EmptyTag.
    if constexpr (std::is_same_v<X, int16_t>) {
      // The tagged value: only the empty tag, with nothing after it, is ever written.
      if (item == 20 && x != 0)
        throw SaveFileError(name_ + ": damaged: item 20 holds a value of type " + std::to_string(x) +
                            " where the empty tag 0 belongs");
    }
  }
  int Items() const { return items_; }

 private:
  void Read(int16_t& v) { v = in_.I16(); }
  void Read(int32_t& v) { v = in_.I32(); }
  void Read(std::string& s) { s = platform::SjisToUtf8(in_.CountedBytes()); }

  platform::ByteReader in_;
  // Held by reference, so the ItemReader must not outlive the name it was built with;
  // ReadSaveImage keeps both within one call.
  const std::string& name_;
  bool ended_ = false;
  int items_ = 0;
};

// A value outside lo..hi: an index outside its table, or a counter outside
// the range the game holds it in (bounds names which).
void CheckRange(const std::string& name, int item, const std::string& what, long value, long lo, long hi,
                const char* bounds = "its table") {
  // Both bounds are inclusive.
  if (value >= lo && value <= hi) return;
  throw SaveFileError(name + ": damaged: item " + std::to_string(item) + " holds " + what + " " +
                      std::to_string(value) + ", outside " + bounds + " (" + std::to_string(lo) + " to " +
                      std::to_string(hi) + ")");
}

template <int R>
void CheckInventoryRows(const std::string& name, int item, const Table2<int16_t, R, 2>& rows) {
  // Only column 0, the item id at each list position, is checked; the counts in column 1 are not.
  for (int i = 0; i < R; ++i) CheckRange(name, item, "the item id", rows(i, 0), 0, kItemIds - 1);
}

}  // namespace

int32_t SaveImage::MergedGameVar(int slot) const {
  const int16_t old = OldGameVars[static_cast<size_t>(slot)];
  // The older item 19 wins when its value is above 0: old 5 with new 12 gives 5, and old 0 gives
  // 12. CaptureSaveImage writes item 19 as zeros, so files it writes always take item 40.
  return old > 0 ? old : GameVars[static_cast<size_t>(slot)];
}

int16_t SaveImage::MergedFlag(int flag) const {
  // Flags below 1000 come from item 6 and the rest from item 44; files written here hold the same
  // first 1000 flags in both.
  return flag < 1000 ? FirstFlags[static_cast<size_t>(flag)] : EventFlags[static_cast<size_t>(flag)];
}

std::vector<uint8_t> SaveImageBytes(const SaveImage& s) {
  ItemWriter w;
  // Only a capacity hint against regrowth; the image may come out larger or smaller.
  w.out.Bytes().reserve(224 * 1024);
  VisitItems(w, s);
  return std::move(w.out.Bytes());
}

// Items past the end of a short file keep the contents s already had, and CheckSaveImage checks
// those too, apart from items 37 and 48.
void ReadSaveImage(std::span<const uint8_t> bytes, const std::string& name, SaveImage& s) {
  ItemReader r(bytes, name);
  VisitItems(r, s);
  // Stored before the checks, since items 37 and 48 are checked only when the file held them.
  s.ItemsRead = r.Items();
  CheckSaveImage(s, name);
}

void CheckSaveImage(const SaveImage& s, const std::string& name) {
  CheckRange(name, 2, "the map id", s.CurrentMapId, kFirstMapId, kMaxMapId);
  CheckRange(name, 3, "the position x", s.MapX, 0, kMapSide - 1);
  CheckRange(name, 4, "the position y", s.MapY, 0, kMapSide - 1);
  CheckInventoryRows(name, 7, s.InventoryRows0);
  CheckInventoryRows(name, 33, s.InventoryRows1);
  CheckInventoryRows(name, 50, s.InventoryRows2);
  const auto& p = s.PartyRecord;
  for (int m = 0; m < 4; ++m) {
    // Each of the four members' PartyRecord rows is checked column by column; HP and MP are held
    // to limits, and the others to table sizes or choices.
    CheckRange(name, 12, "the character code", p(m, 0), 0, 7);
    CheckRange(name, 12, "the level", p(m, 1), 0, 99);
    CheckRange(name, 12, "the job", p(m, 13), 0, 50);
    for (int c = 15; c <= 22; ++c) CheckRange(name, 12, "the ability", p(m, c), 0, 1000);
    for (int c = 23; c <= 27; ++c) CheckRange(name, 12, "the item id", p(m, c), 0, kItemIds - 1);
    CheckRange(name, 12, "the captured monster", p(m, 28), 0, 1999);
    CheckRange(name, 12, "the battle row", p(m, 14), 0, 1);
    for (int c : kGrowthBaseColumns) CheckRange(name, 12, "the growth value", p(m, c), 0, kMaxGrowthBase);
    CheckRange(name, 12, "the HP", p(m, 2), 0, kMaxMemberHp, "its range");
    CheckRange(name, 12, "the MP", p(m, 4), 0, kMaxFighterMp, "its range");
  }
  // The game variables the game holds to a range (game_vars.h); far
  // outside it the field's drawing, the picture loads and the battle's sums
  // overflow, or a loop runs on and on. The older item 19 gives the value
  // where it is above 0.
  for (int slot = 0; slot < kGameVarCount; ++slot) {
    const GameVarRow& v = GameVarRowOf(slot);
    // Only variables of kind Held have a range to check.
    if (v.kind != GameVarKind::Held) continue;
    // The error names the item that supplied the merged value.
    const int item = s.OldGameVars[static_cast<size_t>(slot)] > 0 ? 19 : 40;
    CheckRange(name, item, std::string(v.what) + " (game variable " + std::to_string(slot) + ")",
               s.MergedGameVar(slot), v.lo, v.hi, "its range");
  }
  // A setting the configuration screen cannot choose; a battle speed of 0
  // stands for the defaults, which the load puts back.
  static constexpr const char* kSettings[] = {"",
                                              "the battle speed",
                                              "the battle mode",
                                              "the equipment change",
                                              "the cursor memory",
                                              "the cursor wait",
                                              "the key wait",
                                              "the text shadow",
                                              "the text red",
                                              "the text green",
                                              "the text blue",
                                              "the window red",
                                              "the window green",
                                              "the window blue",
                                              "the battle theme"};
  // kSettings is indexed by the setting number itself, so its entries must stay aligned with the
  // Cfg numbering.
  for (int i = CfgBattleSpeed; i <= CfgBattleMusic; ++i) {
    const int16_t v = s.ConfigValues[static_cast<size_t>(i)];
    const ConfigChoices c = ConfigChoicesOf(i);
    // A stored battle speed of 0 is let through; every other setting must be a choice the screen
    // offers.
    if (i != CfgBattleSpeed || v != 0) CheckRange(name, 32, kSettings[i], v, c.lo, c.hi);
  }
  // The counters the game adds to: the gold within its table, the steps and
  // the play time never below 0.
  CheckRange(name, 18, "the gold", s.PlayRecord[0], 0, kMaxGold);
  CheckRange(name, 18, "the steps walked", s.PlayRecord[1], 0, INT32_MAX);
  CheckRange(name, 18, "the play time", s.PlayRecord[2], 0, INT32_MAX);
  // Item 37 is checked only if the file held it; otherwise MemberOrder keeps whatever the image
  // held before.
  if (s.ItemsRead >= 37)
    for (int16_t m : s.MemberOrder) CheckRange(name, 37, "the marching place", m, 0, 3);
  // Only column 0 of the 100 log rows is checked.
  for (int i = 0; i < 100; ++i) CheckRange(name, 46, "the item id", s.FoundItemLog(i, 0), 0, kItemIds - 1);
  // An empty gauge is filled by the load.
  if (s.ItemsRead >= 48)
    for (int16_t c : s.ChargeGauge) CheckRange(name, 48, "the charge gauge", c, 0, kMaxChargeGauge);
}

void CaptureSaveImage(const Game& g, SaveImage& s) {
  const PartyState& party = g.party;
  const PlayState& play = g.play;
  const InventoryTable& inv = g.inventory.Inventory;
  const WorldState& world = g.world;
  const FieldState& field = g.field;

  s.SaveReserved = g.saves.SaveReserved;
  s.CurrentMapId = play.CurrentMapId;
  s.MapX = play.MapX;
  s.MapY = play.MapY;
  // Columns 0 to 10 of the walker table are also stored apart as item 5, and ApplySaveImage gives
  // that copy the last word.
  for (int w = 0; w < kWalkerSlots; ++w)
    for (int c = 0; c <= 10; ++c) s.WalkerColumns(w, c) = field.WalkerTable(w, c);
  // The first 1000 flags are saved twice, here and in item 44, so MergedFlag reads the same value
  // either way.
  std::copy_n(g.EventFlags.begin(), 1000, s.FirstFlags.begin());
  // The 3000-row inventory is cut into three 1000-row items: position or id 1500 goes to
  // InventoryRows1 row 500.
  for (int i = 0; i < 1000; ++i) {
    for (int c = 0; c < 2; ++c) {
      s.InventoryRows0(i, c) = inv(i, c);
      s.InventoryRows1(i, c) = inv(1000 + i, c);
      s.InventoryRows2(i, c) = inv(2000 + i, c);
    }
  }
  s.LearnedSpells = party.LearnedSpells;
  s.LearnedEnemySkills = party.LearnedEnemySkills;
  s.BattleListMemory = g.battle.BattleListMemory;
  s.MusicRequest = g.frame.MusicRequest;
  s.PartyRecord.data = party.PartyRecord.data;
  s.PartyNames = party.PartyNames;
  s.JobLevels = party.JobLevels;
  s.JobPoints = party.JobPoints;
  s.LearnedAbilities = party.LearnedAbilities;
  s.FighterStatus = g.statuses.FighterStatus;
  s.PlayRecord = play.PlayRecord;
  // Zeros make MergedGameVar fall through to GameVars on load.
  s.OldGameVars.fill(0);
  s.EmptyTag = 0;
  s.EncounterSteps = world.EncounterSteps;
  s.EncounterThreshold = world.EncounterThreshold;
  s.EncounterRange = world.EncounterRange;
  s.LearnedTechniques = party.LearnedTechniques;
  // The 2000 monster records are cut into items 25 and 47 at record 1000.
  for (int r = 0; r < 1000; ++r) {
    for (int c = 0; c < 11; ++c) {
      s.MonsterRows0(r, c) = play.MonsterRecords(r, c);
      s.MonsterRows1(r, c) = play.MonsterRecords(1000 + r, c);
    }
  }
  s.FamilyHuntCounts = play.FamilyHuntCounts;
  s.ParkedVehicles = field.ParkedVehicles;
  s.WorldReturnMap = world.WorldReturnMap;
  s.WorldReturnX = world.WorldReturnX;
  s.WorldReturnY = world.WorldReturnY;
  s.BattleCounts = play.BattleCounts;
  s.ConfigValues = g.settings.ConfigValues;
  s.RecipeBook = party.RecipeBook;
  s.KeyItems = party.KeyItems;
  s.MusicHeard = play.MusicHeard;
  s.MemberOrder = party.MemberOrder;
  // Obtained counts for ids 0 to 1999 go to item 38, and those for ids 2000 to 2999 go to item 51.
  std::copy_n(play.ItemGotCount.begin(), 2000, s.ItemGotCount0.begin());
  s.FormationBattleCount = play.FormationBattleCount;
  s.GameVars = g.GameVars;
  s.WalkerTable.data = field.WalkerTable.data;
  s.CarryOverRecord = play.CarryOverRecord;
  s.ColosseumWins = play.ColosseumWins;
  s.EventFlags = g.EventFlags;
  // The list of heard tracks is written a second time as item 45.
  s.MusicHeardAgain = play.MusicHeard;
  s.FoundItemLog = play.FoundItemLog;
  s.ChargeGauge = party.ChargeGauge;
  s.PlaceStatus = play.PlaceStatus;
  std::copy_n(play.ItemGotCount.begin() + 2000, 1000, s.ItemGotCount2.begin());
  s.BankA = g.saves.BankA;
  s.BankB = g.saves.BankB;
  // A captured image counts as complete, so every later item is treated as present.
  s.ItemsRead = kSaveItems;
}

void ApplySaveImage(Game& g, const SaveImage& s) {
  PartyState& party = g.party;
  PlayState& play = g.play;
  InventoryTable& inv = g.inventory.Inventory;
  WorldState& world = g.world;
  FieldState& field = g.field;

  // Items a short file lacks were not read, so the values copied for them are whatever the image
  // held before the read.
  g.saves.SaveReserved = s.SaveReserved;
  play.CurrentMapId = s.CurrentMapId;
  play.MapX = s.MapX;
  play.MapY = s.MapY;
  party.LearnedSpells = s.LearnedSpells;
  party.LearnedEnemySkills = s.LearnedEnemySkills;
  g.battle.BattleListMemory = s.BattleListMemory;
  g.frame.MusicRequest = s.MusicRequest;
  party.PartyRecord.data = s.PartyRecord.data;
  party.PartyNames = s.PartyNames;
  party.JobLevels = s.JobLevels;
  party.JobPoints = s.JobPoints;
  party.LearnedAbilities = s.LearnedAbilities;
  g.statuses.FighterStatus = s.FighterStatus;
  play.PlayRecord = s.PlayRecord;
  world.EncounterSteps = s.EncounterSteps;
  world.EncounterThreshold = s.EncounterThreshold;
  world.EncounterRange = s.EncounterRange;
  party.LearnedTechniques = s.LearnedTechniques;
  play.FamilyHuntCounts = s.FamilyHuntCounts;
  field.ParkedVehicles = s.ParkedVehicles;
  world.WorldReturnMap = s.WorldReturnMap;
  world.WorldReturnX = s.WorldReturnX;
  world.WorldReturnY = s.WorldReturnY;
  play.BattleCounts = s.BattleCounts;
  g.settings.ConfigValues = s.ConfigValues;
  party.RecipeBook = s.RecipeBook;
  party.KeyItems = s.KeyItems;
  // The track list is stored twice; the later copy wins when the file has it.
  play.MusicHeard = s.ItemsRead >= 45 ? s.MusicHeardAgain : s.MusicHeard;
  party.MemberOrder = s.MemberOrder;
  play.FormationBattleCount = s.FormationBattleCount;
  play.CarryOverRecord = s.CarryOverRecord;
  play.ColosseumWins = s.ColosseumWins;
  play.FoundItemLog = s.FoundItemLog;
  party.ChargeGauge = s.ChargeGauge;
  play.PlaceStatus = s.PlaceStatus;
  g.saves.BankA = s.BankA;
  g.saves.BankB = s.BankB;

  // The merges, in order.
  field.WalkerTable.data = s.WalkerTable.data;
  // Item 5 overwrites columns 0 to 10 of the table just copied from item 41, so item 5 wins there.
  for (int w = 0; w < kWalkerSlots; ++w)
    for (int c = 0; c <= 10; ++c) field.WalkerTable(w, c) = s.WalkerColumns(w, c);
  // The first 100 game variables take the merged value of items 19 and 40.
  for (int i = 0; i < 100; ++i) g.GameVars[static_cast<size_t>(i)] = s.MergedGameVar(i);
  g.EventFlags = s.EventFlags;
  // Item 6 then overwrites the first 1000 event flags, matching MergedFlag.
  std::copy(s.FirstFlags.begin(), s.FirstFlags.end(), g.EventFlags.begin());
  for (int r = 0; r < 1000; ++r) {
    for (int c = 0; c < 11; ++c) {
      play.MonsterRecords(r, c) = s.MonsterRows0(r, c);
      play.MonsterRecords(1000 + r, c) = s.MonsterRows1(r, c);
    }
  }
  // Joins the three inventory items back at rows 0, 1000 and 2000.
  for (int i = 0; i < 1000; ++i) {
    for (int c = 0; c < 2; ++c) {
      inv(i, c) = s.InventoryRows0(i, c);
      inv(1000 + i, c) = s.InventoryRows1(i, c);
      inv(2000 + i, c) = s.InventoryRows2(i, c);
    }
  }
  // Item 38 refills the counts from id 0, and item 51 refills them from id 2000.
  std::copy(s.ItemGotCount0.begin(), s.ItemGotCount0.end(), play.ItemGotCount.begin());
  std::copy(s.ItemGotCount2.begin(), s.ItemGotCount2.end(), play.ItemGotCount.begin() + 2000);
}

}  // namespace qrzt
