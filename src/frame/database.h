// The game database: every fixed table of the game (actions, abilities,
// enemies, items, weapon pictures, formations, jobs, level tables, recipes,
// key items and places) as 28 blocks of one scrambled file, read once at
// start-up; and the small fixed name tables that start-up fills from
// constants. Tables keep the file's bounds and widths; named columns have
// accessors, with an "...Or0" form that gives 0 (or an empty text) for an
// id taken from data that lies outside the table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frame/tables.h"

namespace qrzt {

struct Game;

// Actions 0..3999: attacks, spells, commands, enemy actions, item and recipe
// effects.
struct ActionTextData : Table2<std::string, 4000, 3> {
  QRZT_COLUMN(std::string, Name, 0)         // name in lists and menus
  QRZT_COLUMN(std::string, DisplayName, 1)  // announced in battle; empty = none
  QRZT_COLUMN(std::string, Help, 2)         // help text, shown 16 characters a piece
};
struct ActionData : Table2<int16_t, 4000, 21> {
  QRZT_COLUMN(int16_t, Class, 0)  // 0 plain, 1 magic, 2 physical, 3+ passes the usability tests
  QRZT_COLUMN(int16_t, MpCost, 1)
  QRZT_COLUMN(int16_t, Animation, 2)  // animation type 0..99, or an action picture 100+
  QRZT_COLUMN(int16_t, Target, 3)     // target type 0..7
  QRZT_COLUMN(int16_t, Category, 4)
  QRZT_COLUMN(int16_t, Wardable, 5)  // 1 = StatusDeflect and ability 204 ward it off
  QRZT_COLUMN(int16_t, BlockedByStatus32, 6)
  QRZT_COLUMN(int16_t, BlockedByStatus40, 7)
  QRZT_COLUMN(int16_t, Reach, 8)  // 1 = the back rows halve physical hits
  QRZT_COLUMN(int16_t, CastDelay, 9)
  QRZT_COLUMN(int16_t, TargetsFallen, 10)
  QRZT_COLUMN(int16_t, StartOnParty, 11)
  QRZT_COLUMN(int16_t, Restorative, 12)
  QRZT_COLUMN(int16_t, MultiTargetAnimation, 13)
  QRZT_COLUMN(int16_t, HitFlags, 14)  // decimal digit flags
};

// Abilities and commands 0..1000.
struct AbilityTextData : Table2<std::string, 1001, 3> {
  QRZT_COLUMN(std::string, Name, 0)
  QRZT_COLUMN(std::string, DisplayName, 1)  // used instead of Name when not empty
  QRZT_COLUMN(std::string, Help, 2)
};
struct AbilityData : Table2<int16_t, 1001, 5> {
  QRZT_COLUMN(int16_t, SlotType, 0)  // 0 command, 1..4 typed ability slot
  QRZT_COLUMN(int16_t, Category, 1)
  QRZT_COLUMN(int16_t, EquipType, 2)
  QRZT_COLUMN(int16_t, BlockedByStatus40, 3)
  QRZT_COLUMN(int16_t, Cost, 4)  // ability capacity cost
};

// Enemies 0..1999.
struct EnemyTextData : Table2<std::string, 2000, 3> {
  QRZT_COLUMN(std::string, Name, 0)
  QRZT_COLUMN(std::string, Help, 1)
};
struct EnemyData : Table2<int32_t, 2000, 92> {
  QRZT_COLUMN(int32_t, Sheet, 0)             // enemy picture sheet 1..14
  QRZT_COLUMN_GROUP(int32_t, SpriteRect, 1)  // k 0..3: x, y, width, height on the sheet
  QRZT_COLUMN(int32_t, Level, 5)
  QRZT_COLUMN(int32_t, MaxHp, 6)
  QRZT_COLUMN(int32_t, MaxMp, 7)
  QRZT_COLUMN(int32_t, Attack, 8)
  QRZT_COLUMN(int32_t, Magic, 9)
  QRZT_COLUMN(int32_t, Defence, 10)
  QRZT_COLUMN(int32_t, MagicDefence, 11)
  QRZT_COLUMN(int32_t, Evade, 12)
  QRZT_COLUMN(int32_t, Speed, 13)
  QRZT_COLUMN(int32_t, StrikeStyle, 14)
  QRZT_COLUMN_GROUP(int32_t, Family, 15)           // k 0..2: creature families 1..14, 0 none
  QRZT_COLUMN_GROUP(int32_t, ElementAffinity, 17)  // k = element 1..9: affinity code 0..4
  QRZT_COLUMN_GROUP(int32_t, Resistance, 27)       // k 0..21: status resistance percentages
  // Action entries k = 1..8 (columns 46 + 3k, 47 + 3k, 48 + 3k): action id,
  // target mode, weight (points of a 0..99 roll).
  int32_t& ActionId(int e, int k) { return (*this)(e, 46 + 3 * k); }
  const int32_t& ActionId(int e, int k) const { return (*this)(e, 46 + 3 * k); }
  int32_t ActionIdOr0(long e, long k) const { return k >= 1 && k <= 8 ? Get(e, 46 + 3 * k) : 0; }
  int32_t& ActionTarget(int e, int k) { return (*this)(e, 47 + 3 * k); }
  const int32_t& ActionTarget(int e, int k) const { return (*this)(e, 47 + 3 * k); }
  int32_t& ActionWeight(int e, int k) { return (*this)(e, 48 + 3 * k); }
  const int32_t& ActionWeight(int e, int k) const { return (*this)(e, 48 + 3 * k); }
  QRZT_COLUMN_GROUP(int32_t, InnateAbilities, 73)  // k 0..3: ability id below 1000, or a coded counter
  QRZT_COLUMN(int32_t, Steal, 77)                  // item ids, value modulo 10000
  QRZT_COLUMN(int32_t, RareSteal, 78)
  QRZT_COLUMN(int32_t, Drop, 79)           // + 10000 when the drop is certain
  QRZT_COLUMN(int32_t, ControlChance, 82)  // percentage, 0 = cannot be controlled
  QRZT_COLUMN(int32_t, Exp, 83)
  QRZT_COLUMN(int32_t, Gold, 84)
  QRZT_COLUMN(int32_t, RareDrop, 86)
  QRZT_COLUMN(int32_t, BattlePicture, 88)
  // The monster book's columns (the file's order does not name them; these
  // are the first three columns nothing else reads).
  QRZT_COLUMN(int32_t, BestiaryOrder, 89)    // > 0: listed after the enemy of this id
  QRZT_COLUMN(int32_t, BestiaryGroup, 90)    // 1 never listed alone; > 1 the base it folds into
  QRZT_COLUMN(int32_t, ScanMarksDefeat, 91)  // > 0: a scan also marks it defeated and stolen from
};
// Items 0..2999 (0 is the empty hand).
struct ItemTextData : Table2<std::string, 3000, 3> {
  QRZT_COLUMN(std::string, Name, 0)
  QRZT_COLUMN(std::string, Help, 1)
  QRZT_COLUMN(std::string, MessageName, 2)  // name in battle and treasure messages
};
struct ItemData : Table2<int32_t, 3000, 34> {
  // 1 ability-learning item, 2 weapon, 3 shield, 4 head, 5 body, 6 accessory,
  // 7 spell, 8 processed goods.
  QRZT_COLUMN(int32_t, Kind, 0)
  QRZT_COLUMN(int32_t, Type, 1)  // weapon class; 5 battle item; 110 ingredient; 111 raw material; 112 linked
  QRZT_COLUMN(int32_t, Price, 2)
  QRZT_COLUMN(int32_t, Action, 3)     // ActionTable row run when used
  QRZT_COLUMN(int32_t, EquipType, 4)  // row of JobEquipTable
  QRZT_COLUMN(int32_t, GrantedAbility, 5)
  QRZT_COLUMN(int32_t, Attack, 6)
  QRZT_COLUMN(int32_t, Defence, 7)
  QRZT_COLUMN(int32_t, MagicDefence, 8)
  QRZT_COLUMN(int32_t, Evade, 9)
  QRZT_COLUMN(int32_t, Accuracy, 11)
  QRZT_COLUMN(int32_t, Strength, 12)
  QRZT_COLUMN(int32_t, Magic, 13)
  QRZT_COLUMN(int32_t, Speed, 14)
  QRZT_COLUMN(int32_t, Vitality, 15)
  QRZT_COLUMN(int32_t, Weight, 16)
  QRZT_COLUMN(int32_t, WeaponElement, 17)
  QRZT_COLUMN_GROUP(int32_t, ElementAffinity, 17)  // armour: k = element 1..9
  QRZT_COLUMN_GROUP(int32_t, Materials, 18)        // processed goods: k 0..5, pairs of item id and count
  QRZT_COLUMN(int32_t, LinkedItem, 26)             // type-112 items
  QRZT_COLUMN(int32_t, EquipFlags, 27)             // decimal digit flags
  QRZT_COLUMN(int32_t, WeaponGraphic, 28)          // row of WeaponGraphicTable
  QRZT_COLUMN(int32_t, SortKey, 29)
};

// Weapon pictures 0..300 (row = ItemTable.WeaponGraphic).
struct WeaponGraphicData : Table2<int16_t, 301, 11> {
  // Frame f 0..1, field k 0..3 (x, y, width, height on the weapon sheet).
  int16_t& Frame(int r, int f, int k) { return (*this)(r, 1 + 4 * f + k); }
  const int16_t& Frame(int r, int f, int k) const { return (*this)(r, 1 + 4 * f + k); }
  QRZT_COLUMN(int16_t, StrikeStyle, 9)
  QRZT_COLUMN(int16_t, MotionStyle, 10)
};

// Enemy formations 0..999.
struct FormationData : Table2<int16_t, 1000, 28> {
  QRZT_COLUMN(int16_t, Music, 0)  // 0 for an empty row
  QRZT_COLUMN(int16_t, Boss, 1)
  QRZT_COLUMN(int16_t, BattleKind, 2)
  QRZT_COLUMN(int16_t, Ap, 3)
  // Enemy slot s 0..7, field k 0..2: enemy id, x, y (columns 4 + 3s + k).
  int16_t& Enemies(int f, int s, int k) { return (*this)(f, 4 + 3 * s + k); }
  const int16_t& Enemies(int f, int s, int k) const { return (*this)(f, 4 + 3 * s + k); }
  int16_t EnemiesOr0(long f, long s, long k) const {
    return s >= 0 && s < 8 && k >= 0 && k < 3 ? Get(f, 4 + 3 * s + k) : int16_t{0};
  }
};

// Jobs 0..50.
struct JobTextData : Table2<std::string, 51, 2> {
  QRZT_COLUMN(std::string, Name, 0)
  QRZT_COLUMN(std::string, Help, 1)
};
struct JobData : Table2<int16_t, 51, 43> {
  // Job level L 1..7: the ability learned on passing it and the points needed.
  int16_t& LevelAbility(int j, int level) { return (*this)(j, 2 * level - 2); }
  const int16_t& LevelAbility(int j, int level) const { return (*this)(j, 2 * level - 2); }
  int16_t& LevelPoints(int j, int level) { return (*this)(j, 2 * level - 1); }
  const int16_t& LevelPoints(int j, int level) const { return (*this)(j, 2 * level - 1); }
  QRZT_COLUMN_GROUP(int16_t, StatBonus, 14)  // k 0..5
  QRZT_COLUMN(int16_t, AbilityCapacity, 22)
  QRZT_COLUMN_GROUP(int16_t, DefaultCommands, 23)  // k 0..3
  // k 0..5: per-level growth of HP, MP, strength, vitality, magic, speed base.
  QRZT_COLUMN_GROUP(int16_t, LevelGrowth, 35)
};
// Element (equip type t, job j - 1) is 1 when job j may equip type t.
struct JobEquipData : Table2<int16_t, 56, 50> {
  int16_t& Allowed(int equip_type, int job) { return (*this)(equip_type, job - 1); }
  const int16_t& Allowed(int equip_type, int job) const { return (*this)(equip_type, job - 1); }
  int16_t AllowedOr0(long equip_type, long job) const { return Get(equip_type, job - 1); }
};

// Recipes 0..99; recipe r is action 1600 + r.
struct RecipeTextData : Table2<std::string, 100, 2> {
  QRZT_COLUMN(std::string, Name, 0)
  QRZT_COLUMN(std::string, Help, 1)
};
struct RecipeData : Table2<int16_t, 100, 10> {
  // Ingredient k 0..2 (columns 0, 2, 4): item id minus 1500, 0 = none.
  int16_t& Ingredient(int r, int k) { return (*this)(r, 2 * k); }
  const int16_t& Ingredient(int r, int k) const { return (*this)(r, 2 * k); }
  QRZT_COLUMN(int16_t, HpRestore, 8)
  QRZT_COLUMN(int16_t, MpRestore, 9)
};

struct KeyItemTextData : Table2<std::string, 100, 3> {
  QRZT_COLUMN(std::string, Name, 0)
  QRZT_COLUMN(std::string, Help, 1)
};

// Places 0..199 of the world overview.
struct PlaceTextData : Table2<std::string, 200, 2> {
  QRZT_COLUMN(std::string, Name, 0)
};
struct PlaceData : Table2<int16_t, 200, 10> {
  QRZT_COLUMN(int16_t, Sector, 0)  // world map id; 0 = no place
  QRZT_COLUMN(int16_t, X, 1)
  QRZT_COLUMN(int16_t, Y, 2)
  QRZT_COLUMN(int16_t, StartState, 4)  // 2 = known from a new game on
  QRZT_COLUMN(int16_t, HideFlag, 5)    // an EventFlags number
};

// The six program-wide variables whose first values the database file holds
// (blocks 18 to 23); LoadDatabase copies them into g.world.
struct DatabaseStartValues {
  int16_t EncounterSteps = 0;
  int16_t EncounterThreshold = 0;
  std::array<int16_t, 2> EncounterRange{};
  int16_t WorldReturnX = 0;
  int16_t WorldReturnY = 0;
  int16_t WorldReturnMap = 0;
};

struct Database {
  // The 28 blocks of the file, in file order.
  ActionTextData ActionTexts;
  ActionData ActionTable;
  AbilityTextData AbilityTexts;
  AbilityData AbilityTable;
  EnemyTextData EnemyTexts;
  EnemyData EnemyTable;
  ItemTextData ItemTexts;
  ItemData ItemTable;
  WeaponGraphicData WeaponGraphicTable;
  FormationData FormationTable;
  JobTextData JobTexts;
  JobData JobTable;
  JobEquipData JobEquipTable;
  Table1<int16_t, 480> ChipBattleBackground{};  // per chip: battle background number - 1
  Table1<int32_t, 256> ExpTable{};              // per level: total experience to pass it; 0 = last level
  Table1<int32_t, 256> LevelHpTable{};          // per level: factor per 10000 on the HP base
  Table1<int32_t, 256> LevelMpTable{};
  DatabaseStartValues StartValues;  // blocks 18 to 23
  RecipeTextData RecipeTexts;
  RecipeData RecipeTable;
  KeyItemTextData KeyItemTexts;
  PlaceTextData PlaceTexts;
  PlaceData PlaceTable;

  // Fixed tables filled from constants at start-up (FillFixedTables).
  Table1<std::string, 26> CategoryNames{};      // by AbilityTable.Category
  Table1<std::string, 51> BattleMusicTitles{};  // choices of CfgBattleMusic
  Table1<std::string, 51> BattleMusicTracks{};  // their tracks as decimal text
  int16_t BattleMusicCount = 0;                 // last entry of the two above
  Table1<std::string, 31> ComposerNames{};
  Table1<std::string, 31> ArrangerNames{};
  Table1<std::string, 21> ColosseumRankNames{};
  Table1<int32_t, 21> ColosseumRankFees{};
  Table1<std::string, 21> MonsterFamilyNames{};  // by EnemyTable.Family
  Table1<int16_t, 11> MemberCharacterCodes{};    // story member 1..4 at index member - 1
  Table1<std::string, 3> NameEntryPages{};

  // The music table (MusicTitles, MusicTable) is g.music's.
};

// The scramble of the stored file: one zero byte is appended, then the bytes
// at i and i + 1 are exchanged for i = 0, 3, 6, ... while i <= size - 1. The
// same routine scrambles a plain image (one byte longer) and unscrambles a
// stored file (the image followed by two zero bytes).
std::vector<uint8_t> DatabaseScramble(std::span<const uint8_t> bytes);

// The plain image of the database: the 28 blocks, texts in Shift_JIS.
std::vector<uint8_t> DatabaseImage(const Database& db);

// Reads the 28 blocks from a plain image into db, texts converted to UTF-8.
// A short image throws platform::FileError naming file_name, the block and
// the sizes (file_size is the stored file's, for the message).
void ReadDatabaseBlocks(Database& db, std::span<const uint8_t> plain, const std::string& file_name,
                        size_t file_size);

// Reads QRZT.dat from the data folder, unscrambles it in memory and reads the
// blocks into g.db; the stored encounter and world-return values go to
// g.world. A missing or short file throws platform::FileError.
void LoadDatabase(Game& g);

// The entries start-up derives after loading: actions 1000..1099 get class 3;
// the recipe actions 1600..1699 take target, blocks, delay, restorative flag
// and names from their recipes.
void ApplyDerivedDatabaseEntries(Database& db);

// Start-up data: the database, the world maps, the music table, the derived
// entries and the fixed tables, in that order. Throws platform::FileError when a file is
// missing or damaged.
void LoadGameData(Game& g);

}  // namespace qrzt
