// A small battle for the answers to a hit: every slot a standing fighter,
// an empty queue, action 1 a plain strike on one target, enemies of data
// row 5 whose traits and counter entries a test sets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/rules/pinned_draws.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt::testing_support {

struct QueuedEntry {
  int actor, action, group, target, kind;
  bool operator==(const QueuedEntry&) const = default;
};

inline void PrintTo(const QueuedEntry& e, std::ostream* os) {
  *os << "{actor " << e.actor << ", action " << e.action << ", group " << e.group << ", target " << e.target
      << ", kind " << e.kind << "}";
}

class HitFixture {
 public:
  static constexpr int kEnemyId = 5;

  HitFixture() {
    b().ActionQueue.Fill(0);
    for (int i = 0; i < 21; ++i) b().ActionQueue.Actor(i) = ActionQueueTable::Empty;
    g.settings.ConfigValues[CfgBattleSpeed] = 4;
    for (int f = 0; f < 12; ++f) {
      b().FighterRecord.X(f) = 40 + 20 * f;
      b().FighterRecord.Y(f) = 60;
      b().FighterRecord.Hp(f) = 500;
      b().FighterRecord.Mp(f) = 99;
      if (f >= 4) b().FighterRecord.DataId(f) = kEnemyId;
    }
    g.db.ActionTable.Class(1) = 2;
    g.db.ActionTable.Target(1) = 7;
  }

  BattleState& b() { return g.battle; }

  // The current action: actor strikes target for amount.
  void Strike(int actor, int action, int target, int amount) {
    b().CurrentAction.Actor() = static_cast<int16_t>(actor);
    b().CurrentAction.ActionId() = static_cast<int16_t>(action);
    b().ResolvingAction = static_cast<int16_t>(action);
    b().HitState.Amount(target) = amount;
  }
  // Gives a member an ability in a free command slot, or an enemy a trait.
  void Give(int fighter, int ability) {
    if (fighter >= 4) {
      for (int k = 0; k < 4; ++k) {
        int32_t& e = g.db.EnemyTable.InnateAbilities(kEnemyId, k);
        if (e == 0) {
          e = ability;
          return;
        }
      }
      ADD_FAILURE() << "no free trait entry";
      return;
    }
    for (int k = 0; k < 4; ++k) {
      int16_t& s = b().BattleAbilitySlots(fighter, k);
      if (s == 0) {
        s = static_cast<int16_t>(ability);
        return;
      }
    }
    ADD_FAILURE() << "no free ability slot";
  }
  void MaxHp(int member, int max_hp) {
    // Measured with a bonus that keeps the stat clear of its bounds.
    b().FighterRecord.MaxHpBonus(member) = 1000;
    const auto with_bonus = static_cast<int32_t>(GetFighterStat(g, member, 1));
    b().FighterRecord.MaxHpBonus(member) = 1000 + max_hp - with_bonus;
  }
  void Pin(const std::vector<DrawRange>& draws) { ASSERT_TRUE(PinDraws(g.rnd, draws)); }

  std::vector<QueuedEntry> Queued() const {
    std::vector<QueuedEntry> out;
    const auto& q = g.battle.ActionQueue;
    for (int i = 0; i < 21; ++i)
      if (q.Actor(i) != ActionQueueTable::Empty)
        out.push_back({q.Actor(i), q.ActionId(i), q.TargetGroup(i), q.Target(i), q.Kind(i)});
    return out;
  }

  std::unique_ptr<Game> game = std::make_unique<Game>();
  Game& g = *game;
};

}  // namespace qrzt::testing_support
