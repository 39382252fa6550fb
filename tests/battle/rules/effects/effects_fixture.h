// A battle for the side-effect tests: four members and eight enemies on the
// field, every enemy of row 10 (level 45, 1000 HP), battle speed 4, an
// empty queue; the action runs from a chosen actor on a chosen target.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "battle/rules/effects/effects.h"
#include "battle/rules/pinned_draws.h"
#include "frame/game.h"

namespace qrzt::testing_support {

constexpr int kMember = 1;
constexpr int kOtherMember = 2;
constexpr int kEnemy = 5;
constexpr int kOtherEnemy = 6;
constexpr int kEnemyRow = 10;

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Speed(4);
    for (int i = 0; i < 21; ++i) g->battle.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    g->db.EnemyTable.MaxHp(kEnemyRow) = 1000;
    g->db.EnemyTable.Level(kEnemyRow) = 45;
    for (int f = 0; f < 12; ++f) {
      g->battle.FighterRecord.X(f) = 100;
      g->battle.FighterRecord.Hp(f) = 500;
      if (f >= 4) g->battle.FighterRecord.DataId(f) = kEnemyRow;
    }
  }
  void Fresh() {
    g = std::make_unique<Game>();
    SetUp();
  }
  void Speed(int speed) { g->settings.ConfigValues[CfgBattleSpeed] = static_cast<int16_t>(speed); }
  // The action as the battle scene runs it: actor, id, one target.
  void Act(int actor, int action, int target, int group = 0) {
    BattleState& b = g->battle;
    b.CurrentAction.Actor() = static_cast<int16_t>(actor);
    b.CurrentAction.ActionId() = static_cast<int16_t>(action);
    b.CurrentAction.TargetGroup() = static_cast<int16_t>(group);
    b.CurrentAction.Target() = static_cast<int16_t>(target);
    if (b.ResolvingAction == 0) b.ResolvingAction = static_cast<int16_t>(action);
    ApplyActionEffects(*g, target);
  }
  int16_t& St(int f, int s) { return g->statuses.FighterStatus(f, s); }
  int32_t& Hp(int f) { return g->battle.FighterRecord.Hp(f); }
  int32_t& Gauge(int f) { return g->battle.FighterRecord.Gauge(f); }
  int32_t& Amount(int f) { return g->battle.HitState.Amount(f); }
  // A member holds a command-type ability in its first command slot.
  void GiveAbility(int f, int ability, int slot = 0) {
    if (f < 4)
      g->battle.BattleAbilitySlots(f, slot) = static_cast<int16_t>(ability);
    else
      g->db.EnemyTable.InnateAbilities(g->battle.FighterRecord.DataId(f), slot) = ability;
  }
  void Pin(const std::vector<DrawRange>& draws) { ASSERT_TRUE(PinDraws(g->rnd, draws)); }

  std::unique_ptr<Game> g = std::make_unique<Game>();
};

// A resistance roll that lands at any chance of 10 or more against no
// resistance, and one that misses at any chance below 99.
inline DrawRange Lands() { return Within(0.0, 0.09); }
inline DrawRange Misses() { return Within(0.991, 0.008); }

}  // namespace qrzt::testing_support
