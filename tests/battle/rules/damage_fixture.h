// The damage tests' small battle: a party actor in slot 0 with stats set
// through its battle bonuses, enemies in slots 4..11 on rows of their own
// enemy table ids, actions with the ActionTable columns a case names, and
// the running action in CurrentAction. Everything a case does not set is 0.
#pragma once

#include <memory>

#include "battle/rules/damage/damage.h"
#include "frame/game.h"

namespace qrzt::testing_support {

constexpr int kHero = 0;    // the party actor
constexpr int kFoe = 4;     // the front enemy
constexpr int kFoeId = 50;  // enemy table row of slot 4; slot s uses row 46 + s

class DamageFixture {
 public:
  DamageFixture() {
    g->settings.ConfigValues[CfgBattleSpeed] = 4;
    for (int f = 0; f < 12; ++f) {
      fr().X(f) = 100;
      fr().Hp(f) = 1000;
      if (f >= 4) {
        fr().DataId(f) = 46 + f;
        enemies().MaxHp(46 + f) = 5000;
      }
    }
    for (int m = 0; m < 4; ++m) g->party.PartyRecord.Level(m) = 1;
  }

  FighterRecordTable& fr() { return g->battle.FighterRecord; }
  FighterFlagsTable& flags() { return g->battle.FighterFlags; }
  EnemyData& enemies() { return g->db.EnemyTable; }
  ItemData& items() { return g->db.ItemTable; }
  ActionData& actions() { return g->db.ActionTable; }
  PartyRecordTable& pr() { return g->party.PartyRecord; }
  BattleVarsTable& vars() { return g->battle.BattleVars; }
  int16_t& status(int f, int s) { return g->statuses.FighterStatus(f, s); }
  int32_t& outcome(int f) { return g->battle.HitState.Outcome(f); }

  // A party member's level and stats (through the battle bonus columns).
  void Member(int m, int level, int strength, int vitality, int magic = 0, int speed = 0) {
    pr().Level(m) = level;
    fr().StrengthBonus(m) = strength;
    fr().VitalityBonus(m) = vitality;
    fr().MagicBonus(m) = magic;
    fr().SpeedBonus(m) = speed;
  }
  int EnemyId(int slot) const { return 46 + slot; }
  // An enemy's defences and evasion.
  void Foe(int slot, int defence, int magic_defence = 0, int evade = 0) {
    enemies().Defence(EnemyId(slot)) = defence;
    enemies().MagicDefence(EnemyId(slot)) = magic_defence;
    enemies().Evade(EnemyId(slot)) = evade;
  }
  void GiveEnemy(int slot, int ability) {
    for (int k = 0; k < 4; ++k) {
      if (enemies().InnateAbilities(EnemyId(slot), k) == 0) {
        enemies().InnateAbilities(EnemyId(slot), k) = ability;
        return;
      }
    }
  }
  // A typed ability in a member's slot of that type.
  void GiveMember(int m, int ability, int type) {
    g->db.AbilityTable.SlotType(ability) = static_cast<int16_t>(type);
    pr().Abilities(m, type) = ability;
  }
  void Action(int id, int cls, int reach = 0, int category = 0, int hit_flags = 0, int target_type = 0) {
    actions().Class(id) = static_cast<int16_t>(cls);
    actions().Reach(id) = static_cast<int16_t>(reach);
    actions().Category(id) = static_cast<int16_t>(category);
    actions().HitFlags(id) = static_cast<int16_t>(hit_flags);
    actions().Target(id) = static_cast<int16_t>(target_type);
  }
  void Weapon(int item, int attack, int type = 1, int kind = 2) {
    items().Kind(item) = kind;
    items().Type(item) = type;
    items().Attack(item) = attack;
  }
  // The running action.
  void Acting(int actor, int action, int target_group = 0) {
    g->battle.CurrentAction.Actor() = static_cast<int16_t>(actor);
    g->battle.CurrentAction.ActionId() = static_cast<int16_t>(action);
    g->battle.CurrentAction.TargetGroup() = static_cast<int16_t>(target_group);
    g->battle.ResolvingAction = static_cast<int16_t>(action);
  }
  double Damage(int target) { return CalculateDamage(*g, target); }
  // The prologue and the formula only, for the formula tests.
  DamageCalc Formula(int target) {
    DamageCalc c;
    c.Target = target;
    RunDamagePrologue(*g, c);
    RunDamageFormula(*g, c);
    return c;
  }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

}  // namespace qrzt::testing_support
