/*
 * Turns the live game into a new one on map 504 at (10, 10). Each block of state is either rebuilt
 * from fixed starting values or, when its option in CarryOverOptions is 1, restored from what the
 * finished game left. Each helper copies its block before clearing it and then writes back the
 * kept parts. Option 30 marks a carry-over game: the party is reordered, battle counts, settings,
 * names and the play record survive, and the chosen options are added into CarryOverRecord.
 * New-game data, default settings and place states follow, and the party sprites are flagged for
 * reload.
 */
#include "modes/new_game.h"

#include <algorithm>
#include <array>
#include <memory>

#include "battle/battle_state.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/music.h"
#include "frame/settings.h"
#include "frame/story_flags.h"
#include "party/guest_party.h"
#include "party/member_stats.h"
#include "party/new_game_data.h"

namespace qrzt {

namespace {

// Carry-over options and the blocks they keep.
enum CarryOption : int {
  KeepLevels = 0,
  KeepJobs = 1,
  KeepAbilities = 2,
  KeepEquipment = 3,
  KeepWeapons = 4,
  KeepArmour = 5,
  KeepAccessories = 6,
  KeepIngredients = 7,
  KeepMaterials = 8,
  KeepOtherItems = 9,
  KeepGold = 10,
  KeepHunting = 22,
  KeepRecipes = 23,
  KeepMonsters = 24,
  KeepSounds = 25,
  KeepItemRecord = 26,
  KeepTreasure = 27,
  KeepColosseum = 28,
  // Options are indexes into the 31-entry CarryOverOptions array, so 30 is the last.
  CarryOverGame = 30,
};

// Spell and technique groups kept by options 12..21.
enum class Group { Spells, EnemySkills, Techniques };
// When the option at index option is 1, entries first..last (both included) of the chosen learned
// array are copied back; option 15, for example, keeps spells 90..98.
struct KeptGroup {
  int option;
  Group group;
  int first, last;
};
constexpr KeptGroup kKeptGroups[] = {
    {12, Group::Spells, 0, 17},      {13, Group::Spells, 18, 35},     {14, Group::Spells, 36, 53},
    {15, Group::Spells, 90, 98},     {16, Group::Spells, 54, 71},     {17, Group::EnemySkills, 0, 47},
    {18, Group::Techniques, 0, 19},  {19, Group::Techniques, 40, 51}, {20, Group::Techniques, 21, 28},
    {21, Group::Techniques, 30, 35},
};

// Per member 0..3: the starting values of record columns 10 and 11.
constexpr std::array<int32_t, 4> kColumn10 = {15, 17, 20, 16};
constexpr std::array<int32_t, 4> kColumn11 = {25, 13, 26, 10};
// Member m starts as character kStartCharacters[m]: member 0 is character 2 and member 3 is
// character 3.
constexpr std::array<int32_t, 4> kStartCharacters = {2, 1, 0, 3};

// Places character 2 in slot 0, then character 1 in slot 1, then character 0 in slot 2, matching
// kStartCharacters. The kept rows then line up with the codes NewPartyRecord writes. Each pass
// looks only at later slots, so earlier placements stay put, and a code found in no slot causes no
// swap.
void PutCharactersInStartingOrder(Game& g) {
  const auto character = [&g](int m) { return g.party.PartyRecord.Character(m); };
  for (int j = 1; j <= 3; ++j)
    if (character(j) == 2) SwapMembers(g, 0, j);
  for (int j = 2; j <= 3; ++j)
    if (character(j) == 1) SwapMembers(g, 1, j);
  if (character(3) == 0) SwapMembers(g, 2, 3);
}

void NewPartyRecord(Game& g, bool keep_levels, bool keep_equipment) {
  PartyRecordTable& p = g.party.PartyRecord;
  // The whole record is copied before it is cleared. Kept levels restore columns 0..12 and 29, and
  // kept equipment restores columns 23..27.
  const PartyRecordTable kept = p;
  p.Fill(0);
  for (int m = 0; m < 4; ++m) {
    if (keep_levels) {
      for (int c = 0; c <= 12; ++c) p(m, c) = kept(m, c);
      p(m, 29) = kept(m, 29);
    } else {
      p.Level(m) = 1;
      p.HpBase(m) = 9500;
      p.MpBase(m) = 11000;
      p.StrengthBase(m) = p.VitalityBase(m) = p.MagicBase(m) = 2200;
      p.SpeedBase(m) = 4600;
      p(m, 10) = kColumn10[static_cast<size_t>(m)];
      p(m, 11) = kColumn11[static_cast<size_t>(m)];
      p.Exp(m) = 0;
      p.NextLevelExp(m) = g.db.ExpTable.Get(1);
    }
    if (keep_equipment) {
      for (int c = 23; c <= 27; ++c) p(m, c) = kept(m, c);
    } else {
      p.RightHand(m) = 101;
      p.LeftHand(m) = 0;
      p.Head(m) = 551;
      p.Body(m) = 401;
      p.Accessory(m) = 0;
    }
    p.Character(m) = kStartCharacters[static_cast<size_t>(m)];
    p.Job(m) = 1;
    p.Row(m) = 0;
    p.Commands(m, 0) = 1;
    p.Commands(m, 1) = 0;
    p.Commands(m, 2) = 0;
    p.Commands(m, 3) = 2;
  }
  // Max HP and MP are read from GetMemberStat only after every row's base values and equipment are
  // set, and each member starts full.
  for (int m = 0; m < 4; ++m) {
    p.Hp(m) = GetMemberStat(g, m, StatMaxHp);
    p.Mp(m) = GetMemberStat(g, m, StatMaxMp);
  }
}

// Trace: levels are cleared with job 1 at level 1, and kept jobs restore every level. Afterward
// every level above 1 drops to 1 and points are cleared, unless both jobs and abilities are kept,
// which restores both. A member at job 5 level 4 with jobs kept but abilities not ends at job 5
// level 1 with 0 points. Job point column 2 stays only when option 20 is 1.
void NewJobsAndAbilities(Game& g, bool jobs, bool abilities, bool sword_points) {
  PartyState& p = g.party;
  auto kept_levels = p.JobLevels;
  p.JobLevels.Fill(0);
  for (int m = 0; m < 4; ++m) p.JobLevels(m, 1) = 1;
  if (jobs) p.JobLevels = kept_levels;
  if (!abilities) p.LearnedAbilities.Fill(0);
  const auto kept_points = p.JobPoints;
  kept_levels = p.JobLevels;
  p.JobPoints.Fill(0);
  for (int16_t& level : p.JobLevels.data)
    if (level > 1) level = 1;
  if (jobs && abilities) {
    p.JobPoints = kept_points;
    p.JobLevels = kept_levels;
  }
  if (!sword_points)
    for (int m = 0; m < 4; ++m) p.JobPoints(m, 2) = 0;
  // Sets only member 0's job 1 back to level 1.
  p.JobLevels(0, 1) = 1;
}

// The three learned arrays are copied and cleared, and only the ranges listed in kKeptGroups with
// their option at 1 come back. Indexes outside every range, such as spells 72..89, always start at
// 0.
void NewSpellsAndTechniques(Game& g, const std::array<int16_t, 31>& options) {
  PartyState& p = g.party;
  const auto spells = p.LearnedSpells;
  const auto skills = p.LearnedEnemySkills;
  const auto techniques = p.LearnedTechniques;
  p.LearnedSpells.fill(0);
  p.LearnedEnemySkills.fill(0);
  p.LearnedTechniques.fill(0);
  for (const KeptGroup& k : kKeptGroups) {
    if (options[static_cast<size_t>(k.option)] != 1) continue;
    for (int i = k.first; i <= k.last; ++i) {
      const auto at = static_cast<size_t>(i);
      switch (k.group) {
        case Group::Spells: p.LearnedSpells[at] = spells[at]; break;
        case Group::EnemySkills: p.LearnedEnemySkills[at] = skills[at]; break;
        case Group::Techniques: p.LearnedTechniques[at] = techniques[at]; break;
      }
    }
  }
}

// Flags 2047..2049 are read first and set again only where they were 1. Kept treasure restores
// flags 400..1999; every other flag starts at 0.
void NewEventFlags(Game& g, bool keep_treasure) {
  auto& flags = g.EventFlags;
  std::array<int16_t, 3> survivors{};
  for (int i = 0; i < 3; ++i) survivors[static_cast<size_t>(i)] = flags[static_cast<size_t>(2047 + i)];
  const auto kept = flags;
  flags.fill(0);
  if (keep_treasure) std::copy(kept.begin() + 400, kept.begin() + 2000, flags.begin() + 400);
  for (int i = 0; i < 3; ++i)
    if (survivors[static_cast<size_t>(i)] == 1) flags[static_cast<size_t>(2047 + i)] = 1;
}

// The carry-over option that keeps an item, by its kind and type.
int ItemOption(const Game& g, int item) {
  const int32_t kind = g.db.ItemTable.KindOr0(item);
  if (kind == 2) return KeepWeapons;
  if (kind >= 3 && kind <= 5) return KeepArmour;
  if (kind == 6) return KeepAccessories;
  const int32_t type = g.db.ItemTable.TypeOr0(item);
  if (type == 110) return KeepIngredients;
  if (type == 111) return KeepMaterials;
  return KeepOtherItems;
}

void NewInventory(Game& g, const std::array<int16_t, 31>& options) {
  InventoryTable& inv = g.inventory.Inventory;
  // Kept positions: the item id and its count, -1 where nothing is kept.
  auto kept = std::make_unique<std::array<std::pair<int16_t, int16_t>, kItemIds>>();
  kept->fill({-1, 0});
  for (int p = 0; p < kItemIds; ++p) {
    const int16_t item = inv.Slot(p);
    if (options[static_cast<size_t>(ItemOption(g, item))] == 1)
      (*kept)[static_cast<size_t>(p)] = {item, inv.CountOr0(item)};
  }
  inv.Fill(0);
  for (int p = 0; p < kItemIds; ++p) {
    const auto [item, count] = (*kept)[static_cast<size_t>(p)];
    // Skips positions holding -1 (nothing kept) and ids outside the inventory.
    if (item < 0 || item >= kItemIds) continue;
    inv.Slot(p) = item;
    inv.Count(item) = count;
  }
  // Every new game then gains ten of item 1 and one of item 8 through GainItem, on top of what was
  // kept.
  for (int i = 0; i < 10; ++i) GainItem(g, 1);
  GainItem(g, 8);
}

// Places 0..199 whose start state is 2 begin at 1. The fixed list then sets 2 and place 2 gets 3,
// overriding what the table gave.
void NewPlaces(Game& g) {
  auto& places = g.play.PlaceStatus;
  places.fill(0);
  for (int p = 0; p < 200; ++p)
    if (g.db.PlaceTable.StartState(p) == 2) places[static_cast<size_t>(p)] = 1;
  for (int p : {1, 3, 5, 9, 25, 26, 31, 36}) places[static_cast<size_t>(p)] = 2;
  places[2] = 3;
}

}  // namespace

void StartNewGame(Game& g) {
  // A copy of the options, so later resets of g cannot change the choices made.
  const std::array<int16_t, 31> options = g.frame.CarryOverOptions;
  const auto kept = [&options](int option) { return options[static_cast<size_t>(option)] == 1; };
  const bool carry_over = kept(CarryOverGame);
  PartyState& party = g.party;
  PlayState& play = g.play;

  play.CurrentMapId = 504;
  play.MapX = 10;
  play.MapY = 10;
  int16_t silence = 0;
  PlayMusic(g, silence);

  if (carry_over) {
    PutCharactersInStartingOrder(g);
  } else {
    play.FormationBattleCount.fill(0);
    g.settings.ConfigValues.fill(0);
    play.BattleCounts.fill(0);
    party.PartyNames.Fill(std::string());
  }
  NewPartyRecord(g, kept(KeepLevels), kept(KeepEquipment));
  // Option 20 also decides whether job point column 2 survives.
  NewJobsAndAbilities(g, kept(KeepJobs), kept(KeepAbilities), kept(20));
  NewSpellsAndTechniques(g, options);
  NewEventFlags(g, kept(KeepTreasure));
  NewInventory(g, options);

  // Gold is read from PlayRecord[0] before a plain game clears the record. A carry-over keeps the
  // rest of the record whether or not gold is kept; without kept gold the party gets 100.
  const int32_t gold = play.PlayRecord[0];
  if (!carry_over) play.PlayRecord.fill(0);
  play.PlayRecord[0] = kept(KeepGold) ? gold : 100;

  if (!kept(KeepMonsters)) play.MonsterRecords.Fill(0);
  if (!kept(KeepSounds)) play.MusicHeard.fill(0);
  if (!kept(KeepItemRecord)) play.ItemGotCount.fill(0);
  if (!kept(KeepHunting)) play.FamilyHuntCounts.fill(0);
  if (!kept(KeepRecipes)) party.RecipeBook.Fill(0);
  if (!kept(KeepColosseum)) g.battle.EventBattle.fill(0);

  // These are the flags ApplyLoadAdjustments checks before its one-time repairs, so a new game
  // never receives those repairs on a later load.
  for (int f : {2030, 2041, 2051, 2059, 2064}) g.EventFlags[static_cast<size_t>(f)] = 1;
  for (int f : flags::kFourFangs) g.EventFlags[static_cast<size_t>(f)] = 0;

  party.KeyItems.fill(0);
  g.field.ParkedVehicles.Fill(0);
  g.battle.BattleListMemory.Fill(0);
  g.statuses.FighterStatus.Fill(0);
  g.GameVars.fill(0);
  g.field.WalkerTable.Fill(0);
  party.ChargeGauge.fill(300);
  LinkSpellFlags(g);
  // After LinkSpellFlags, any positive EventBattle entry becomes 1; with colosseum not kept, every
  // entry is already 0.
  for (int16_t& e : g.battle.EventBattle)
    if (e > 0) e = 1;
  // Row 0 adds each option to its column and row 1 holds only the latest choices. Choosing option
  // 10 in two carry-overs leaves row 0 column 10 two higher.
  if (carry_over) {
    for (int b = 0; b <= 30; ++b) {
      play.CarryOverRecord(0, b) =
          static_cast<int16_t>(play.CarryOverRecord(0, b) + options[static_cast<size_t>(b)]);
      play.CarryOverRecord(1, b) = options[static_cast<size_t>(b)];
    }
  }
  g.world.WorldReturnMap = 0;
  g.world.WorldReturnX = 0;
  g.world.WorldReturnY = 0;
  g.GameVars[StartValue] = 31;
  g.GameVars[NewGameValue] = 2;
  InitNewGameData(g);
  DefaultSettings(g);
  NewPlaces(g);
  g.battle.BattleVars.NewGameValue1() = 1;
  g.battle.BattleVars.NewGameValue2() = 7;
  g.battle.BattleVars.NewGameValue3() = 5;
  g.field.WalkerTable.Sprite(0) = 1;
  g.field.WalkerTable.Facing(0) = 1;
  g.battle.BattleVars.NewGameMark() = 1;
  ResetBattleRun(g);
  g.frame.ReloadPartySprites = 1;
}

}  // namespace qrzt
