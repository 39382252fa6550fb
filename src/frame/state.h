// The party, the records of play, the event flags, the settings and the
// party's position: program-wide state that every subsystem reads and
// writes, replaced whole by a new game or a load. The game-variable slots
// have their own table (game_vars.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/game_vars.h"
#include "frame/tables.h"

namespace qrzt {

// The party's rows 0..3, which are also the battle's fighter slots 0..3.
constexpr int kPartySize = 4;

// One record per party row, columns of 32-bit values; element (m, c) at
// m + 4c as the save file holds it.
struct PartyRecordTable : Table2<int32_t, kPartySize, 30> {
  QRZT_COLUMN(int32_t, Character, 0)
  QRZT_COLUMN(int32_t, Level, 1)
  QRZT_COLUMN(int32_t, Hp, 2)
  QRZT_COLUMN(int32_t, HpBase, 3)
  QRZT_COLUMN(int32_t, Mp, 4)
  QRZT_COLUMN(int32_t, MpBase, 5)
  QRZT_COLUMN(int32_t, StrengthBase, 6)
  QRZT_COLUMN(int32_t, VitalityBase, 7)
  QRZT_COLUMN(int32_t, MagicBase, 8)
  QRZT_COLUMN(int32_t, SpeedBase, 9)
  QRZT_COLUMN(int32_t, Exp, 12)
  QRZT_COLUMN(int32_t, Job, 13)
  QRZT_COLUMN(int32_t, Row, 14)
  QRZT_COLUMN(int32_t, RightHand, 23)
  QRZT_COLUMN(int32_t, LeftHand, 24)
  QRZT_COLUMN(int32_t, Head, 25)
  QRZT_COLUMN(int32_t, Body, 26)
  QRZT_COLUMN(int32_t, Accessory, 27)
  QRZT_COLUMN(int32_t, CapturedMonster, 28)
  QRZT_COLUMN(int32_t, NextLevelExp, 29)
  // The eight ability slots 0..7 (columns 15..22): the four command slots,
  // then the ability slots of types 1..4.
  static constexpr int AbilitySlotCount = 8;
  static constexpr int CommandSlotCount = 4;
  static constexpr int AbilityTypeCount = AbilitySlotCount - CommandSlotCount;  // the types 1..4
  QRZT_COLUMN_GROUP(int32_t, AbilitySlots, 15)
  // A slot's type: 0 for a command slot, else the ability type 1..4.
  static constexpr int SlotType(int slot) { return slot < CommandSlotCount ? 0 : slot - (CommandSlotCount - 1); }
  // Command slot 0..3 (columns 15..18).
  int32_t& Commands(int m, int slot) { return AbilitySlots(m, slot); }
  const int32_t& Commands(int m, int slot) const { return AbilitySlots(m, slot); }
  int32_t CommandsOr0(long m, long slot) const { return AbilitySlotsOr0(m, slot); }
  // Ability slot of type 1..4 (columns 19..22).
  int32_t& Abilities(int m, int type) { return AbilitySlots(m, CommandSlotCount - 1 + type); }
  const int32_t& Abilities(int m, int type) const { return AbilitySlots(m, CommandSlotCount - 1 + type); }
  int32_t AbilitiesOr0(long m, long type) const { return AbilitySlotsOr0(m, CommandSlotCount - 1 + type); }
};

// The growth values (columns 3 and 5..9) start below 32768, and a level-up
// adds at most one 16-bit growth to each: 99 levels never take one past this.
constexpr int32_t kMaxGrowthBase = 99 * 32767;
constexpr int kGrowthBaseColumns[6] = {3, 5, 6, 7, 8, 9};
constexpr int16_t kMaxChargeGauge = 600;
// A member's HP never passes the highest maximum a member can have. MP
// can: a battle's bonuses raise a fighter's maximum MP up to
// kMaxFighterMp, and the guests who fight in the party's place hold up to
// 13,000 in the party's record.
constexpr int32_t kMaxMemberHp = 9999;
constexpr int32_t kMaxMemberMp = 999;
constexpr int32_t kMaxFighterMp = 99999;

struct PartyState {
  PartyRecordTable PartyRecord;
  Table2<std::string, 4, 2> PartyNames;  // column 0 the members, column 1 the story characters
  std::array<int16_t, 4> MemberOrder{};  // the marching order
  Table2<int16_t, 4, 51> JobLevels;      // 0 not available, 1..8 job level
  Table2<int16_t, 4, 51> JobPoints;
  Table2<int16_t, 4, 1000> LearnedAbilities;
  std::array<int16_t, 118> LearnedSpells{};      // spell s is action 101 + s
  std::array<int16_t, 48> LearnedEnemySkills{};  // skill i is action 251 + i
  std::array<int16_t, 100> LearnedTechniques{};
  std::array<int16_t, 100> KeyItems{};
  Table2<int16_t, 100, 4> RecipeBook;    // column 0 known, column 1 effect revealed
  std::array<int16_t, 4> ChargeGauge{};  // 0..kMaxChargeGauge
  // The party while a guest party fights; not saved.
  Table2<int32_t, 4, 30> PartyBackup;
};

struct PlayState {
  // [0] gold (changed through AddGold), [1] steps, [2] play time in seconds, [3] the slot last saved or loaded.
  std::array<int32_t, 4> PlayRecord{};
  int16_t LastSlot = 0;  // 1-based, 0 = none
  std::array<int32_t, 3000> ItemGotCount{};
  Table2<int32_t, 100, 2> FoundItemLog;      // column 0 item id, column 1 discovery level
  Table2<int16_t, 2000, 11> MonsterRecords;  // 0 scanned, 1 defeated, 2 and 3 steal marks
  std::array<int32_t, 21> FamilyHuntCounts{};
  std::array<int32_t, 100> BattleCounts{};  // [0] escapes, [1] counted victories
  std::array<int16_t, 21> ColosseumWins{};
  std::array<int16_t, 1000> FormationBattleCount{};
  Table2<int16_t, 2, 31> CarryOverRecord;
  std::array<int16_t, 200> PlaceStatus{};  // 0/1 unknown, 2 known, 3 visited
  std::array<int16_t, 301> MusicHeard{};

  // Position of the party; the leader's facing is walker slot 0's.
  int16_t CurrentMapId = 0;
  int16_t MapX = 0;
  int16_t MapY = 0;
};

// Indexes of ConfigValues.
enum ConfigIndex : int {
  CfgBattleSpeed = 1,
  CfgBattleWait = 2,
  CfgAutoEquip = 3,
  CfgCursorMemory = 4,
  CfgCursorWait = 5,
  CfgKeyWait = 6,
  CfgTextShadow = 7,
  CfgTextRed = 8,
  CfgTextGreen = 9,
  CfgTextBlue = 10,
  CfgWindowRed = 11,
  CfgWindowGreen = 12,
  CfgWindowBlue = 13,
  CfgBattleMusic = 14,
};

struct SettingsState {
  std::array<int16_t, 3> StartupConfig{};  // display code, cursor wait, key-wait multiplier
  std::array<int16_t, 100> ConfigValues{};
  int16_t DebugMode = 0;
  int16_t DebugTools = 0;
  int16_t NormalPlay = 0;
  std::string VersionText;
  int16_t KeyRepeatFrames = 0;  // the cursor wait of every key lock
};

}  // namespace qrzt
