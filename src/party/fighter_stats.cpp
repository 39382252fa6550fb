/*
 * Works out a fighter's effective stats, whether it holds an ability, and whether it is down,
 * active or absent. Fighter indexes below kPartySize are party rows: their base stats come from
 * GetMemberStat, and their abilities from slots and worn items. Higher indexes are enemies, looked
 * up in the enemy table through FighterRecord.DataId. GetFighterStat adds the battle record's
 * bonus, then applies caps and status or ability overrides, several of which go through
 * HasAbility. Every function takes a const Game and only reads.
 */
#include "party/fighter_stats.h"

#include <array>

#include "battle/battle_state.h"
#include "frame/game.h"

namespace qrzt {

namespace {

// Guard stance counts only when its status holds exactly this value; any other nonzero value adds
// nothing.
constexpr int32_t kGuardStanceValue = 20016;  // adds 30 to defence
constexpr int kTerrainBackground = 6;
constexpr int kTerrainAbility = 268;
constexpr int kNoDefenceAbility = 501;
constexpr int kNoMagicDefenceAbility = 507;

bool IsMember(int32_t fighter) { return fighter < kPartySize; }

std::array<int32_t, 5> WornItems(const Game& g, int m) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  return {pr.RightHand(m), pr.LeftHand(m), pr.Head(m), pr.Body(m), pr.Accessory(m)};
}

// Checks all five equipment slots, empty ones included, against the item table's granted ability.
bool WearsGranting(const Game& g, int m, int32_t ability) {
  for (int32_t item : WornItems(g, m))
    if (g.db.ItemTable.GrantedAbilityOr0(item) == ability) return true;
  return false;
}

// The base of a stat before the fighter's battle bonus.
int64_t BaseStat(const Game& g, int32_t fighter, int32_t stat) {
  // Party rows take their level straight from the record and every other stat from GetMemberStat.
  if (IsMember(fighter)) {
    if (stat == StatLevel) return g.party.PartyRecord.Level(fighter);
    return GetMemberStat(g, fighter, stat);
  }
  const EnemyData& e = g.db.EnemyTable;
  const int32_t id = g.battle.FighterRecord.DataId(fighter);
  switch (stat) {
    case StatMaxHp: return e.MaxHpOr0(id);
    case StatMaxMp: return e.MaxMpOr0(id);
    // Enemies have no strength or vitality column, so both follow level: level 25 gives strength
    // 12 (integer halving) and vitality 50.
    case StatStrength: return e.LevelOr0(id) / 2;
    case StatVitality: return int64_t{e.LevelOr0(id)} * 2;
    case StatSpeed: return e.SpeedOr0(id);
    case StatMagic: return e.MagicOr0(id);
    case StatAttack: return e.AttackOr0(id);
    case StatDefence: return e.DefenceOr0(id);
    case StatMagicDefence: return e.MagicDefenceOr0(id);
    case StatEvasion: return e.EvadeOr0(id);
    case StatLevel: return e.LevelOr0(id);
    default: return 0;  // weight: enemies have none
  }
}

// The battle record keeps one bonus per stat, for members and enemies alike.
int64_t BattleBonus(const Game& g, int32_t fighter, int32_t stat) {
  const FighterRecordTable& fr = g.battle.FighterRecord;
  switch (stat) {
    case StatMaxHp: return fr.MaxHpBonus(fighter);
    case StatMaxMp: return fr.MaxMpBonus(fighter);
    case StatStrength: return fr.StrengthBonus(fighter);
    case StatVitality: return fr.VitalityBonus(fighter);
    case StatSpeed: return fr.SpeedBonus(fighter);
    case StatMagic: return fr.MagicBonus(fighter);
    case StatAttack: return fr.AttackBonus(fighter);
    case StatDefence: return fr.DefenceBonus(fighter);
    case StatMagicDefence: return fr.MagicDefenceBonus(fighter);
    case StatEvasion: return fr.EvadeBonus(fighter);
    default: return fr.LevelBonus(fighter);  // weight and level share the level bonus
  }
}

}  // namespace

double GetFighterStat(const Game& g, int32_t fighter, int32_t stat) {
  if (stat < StatMaxHp || stat > StatLevel) return 0;
  const auto& status = g.statuses.FighterStatus;
  const bool member = IsMember(fighter);
  const int64_t v = BaseStat(g, fighter, stat) + BattleBonus(g, fighter, stat);
  double result = static_cast<double>(v);
  switch (stat) {
    case StatMaxHp:
      // Members only: a base of 9800 plus a bonus of 500 gives 9999, and a sum of 3 is raised to
      // 10. Enemy maximum HP is not capped.
      if (member) {
        if (result > 9999) result = 9999;
        if (result < 10) result = 10;
      }
      break;
    case StatMaxMp:
      if (member && result > kMaxFighterMp) result = kMaxFighterMp;
      break;
    case StatAttack:
      // Only on background 6 with ability 268: 50 becomes 60.0 and 47 becomes 56.4, the one case
      // that keeps a fraction.
      if (g.battle.BattleBackgroundId == kTerrainBackground && HasAbility(g, fighter, kTerrainAbility) == 1)
        result = result * 1.2;
      break;
    case StatDefence:
      // Guard is added first, so ability 501 or the no-defence status, tested after it, wipe out
      // the guard bonus too.
      if (status(fighter, StatusGuardStance) == kGuardStanceValue) result += 30;
      if (HasAbility(g, fighter, kNoDefenceAbility) == 1) result = 0;
      if (status(fighter, StatusNoDefence) > 0) result = 0;
      break;
    case StatMagicDefence:
      if (HasAbility(g, fighter, kNoDefenceAbility) == 1) result = 0;
      if (HasAbility(g, fighter, kNoMagicDefenceAbility) == 1) result = 0;
      if (status(fighter, StatusNoDefence) > 0) result = 0;
      break;
    case StatLevel:
      // Capped at 256 first; the level-one status then forces 1 whatever the sum was.
      if (result > 256) result = 256;
      if (status(fighter, StatusLevelOne) > 0) result = 1;
      break;
    default: break;
  }
  // Applied last, so a negative bonus larger than the base gives 0.
  return result < 0 ? 0 : result;
}

int16_t HasAbility(const Game& g, int32_t fighter, int32_t ability) {
  int16_t has = 0;
  if (IsMember(fighter)) {
    const int m = fighter;
    const int16_t type = g.db.AbilityTable.SlotTypeOr0(ability);
    // The ability's slot type decides where a member may hold it: type 0 in the battle ability
    // slots, 1..AbilityTypeCount in that one typed slot, any other type nowhere. Worn items are
    // checked in every case.
    if (type == 0) {
      for (int slot = 0; slot < PartyRecordTable::CommandSlotCount; ++slot)
        if (g.battle.BattleAbilitySlots(m, slot) == ability) has = 1;
    } else if (type >= 1 && type <= PartyRecordTable::AbilityTypeCount) {
      if (g.party.PartyRecord.Abilities(m, type) == ability) has = 1;
    }
    if (WearsGranting(g, m, ability)) has = 1;
  } else {
    // An enemy has exactly four innate ability entries to match against.
    const int32_t id = g.battle.FighterRecord.DataId(fighter);
    for (int k = 0; k < 4; ++k)
      if (g.db.EnemyTable.InnateAbilitiesOr0(id, k) == ability) has = 1;
  }
  return has;
}

int16_t GetFighterState(const Game& g, int32_t fighter) {
  const BattleState& b = g.battle;
  int16_t state = FighterActive;
  // Later tests override earlier ones. HP 0 or petrify makes the fighter down. A fighter whose hit
  // state marks it as having been active stays active while the reaction phase is 1 or more. The
  // absent flag or an X of 0 wins over all.
  if (b.FighterRecord.Hp(fighter) == 0) state = FighterDown;
  if (g.statuses.FighterStatus(fighter, StatusPetrify) > 0) state = FighterDown;
  // Still active while the reactions to the action that felled it run.
  if (b.HitState.WasActive(fighter) == 1 && b.BattleVars.ReactionPhase() >= 1) state = FighterActive;
  if (b.FighterFlags.Absent(fighter) > 0 || b.FighterRecord.X(fighter) == 0) state = FighterAbsent;
  return state;
}

int16_t IsMemberAble(const Game& g, int32_t member) {
  if (g.party.PartyRecord.Hp(member) == 0) return 0;
  if (g.statuses.FighterStatus(member, StatusPetrify) > 0) return 0;
  return 1;
}

int16_t PartyHasAbility(const Game& g, int32_t ability) {
  const int16_t type = g.db.AbilityTable.SlotTypeOr0(ability);
  if (type < 1 || type > 4) return 0;
  const bool in_field = g.frame.GameMode == ModeField;
  for (int m = 0; m < kPartySize; ++m) {
    if (type != 4) {
      // Outside the field mode the battle view decides, so a member whose record looks fine but
      // whose fighter is absent or down does not count.
      const bool counts = in_field ? IsMemberAble(g, m) == 1 : GetFighterState(g, m) == FighterActive;
      if (!counts) continue;
    }
    if (g.party.PartyRecord.Abilities(m, type) == ability) return 1;
    if (WearsGranting(g, m, ability)) return 1;
  }
  return 0;
}

}  // namespace qrzt
