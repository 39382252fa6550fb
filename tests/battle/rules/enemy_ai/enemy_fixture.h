// A battle for the enemy choice tests: four members and eight enemies on
// the field, the enemy under test in slot 5 as enemy id 50, whose first
// action entry (action 600 on itself, weight 100) is its normal choice.
// Ids 49..52 have that same entry so that form changes keep it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

#include "frame/game.h"

namespace qrzt::testing_support {

constexpr int kEnemySlot = 5;
constexpr int kEnemyId = 50;
constexpr int kNormalAction = 600;
constexpr int kAny = -1;  // an expected target drawn at random

struct Entry {
  int actor, action, group, target, kind = 0, keep = 0;
  bool operator<(const Entry& o) const {
    return std::tie(actor, action, group, target, kind, keep) <
           std::tie(o.actor, o.action, o.group, o.target, o.kind, o.keep);
  }
};

inline void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{actor " << e.actor << ", action " << e.action << ", " << e.group << "/" << e.target << ", kind "
      << e.kind << ", keep " << e.keep << "}";
}

// The entry of the normal choice.
inline Entry Normal() { return {kEnemySlot, kNormalAction, 0, kEnemySlot}; }
// An action of the enemy on itself, on the party side or on a random member.
inline Entry OnSelf(int action, int kind = 0, int keep = 0) {
  return {kEnemySlot, action, 0, kEnemySlot, kind, keep};
}
inline Entry OnParty(int action) { return {kEnemySlot, action, 1, 0}; }
inline Entry OnMember(int action) { return {kEnemySlot, action, 0, kAny}; }

struct EnemyFixture {
  std::unique_ptr<Game> g = std::make_unique<Game>();

  EnemyFixture() {
    BattleState& b = g->battle;
    for (int f = 0; f < 12; ++f) {
      b.FighterRecord.X(f) = 100;
      b.FighterRecord.Hp(f) = f < 4 ? 5 : 50;  // members below their least maximum HP of 10
      b.FighterRecord.DataId(f) = f < 4 ? 0 : kEnemyId;
    }
    for (int i = 0; i < 21; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
    for (int id = kEnemyId - 1; id <= kEnemyId + 2; ++id) {
      SetEntry(id, 1, kNormalAction, 0, 100);
      g->db.EnemyTable.MaxHp(id) = 1001;
    }
  }
  EnemyData& enemies() { return g->db.EnemyTable; }
  int32_t& S() { return g->battle.BattleVars.ScriptStep(); }
  int32_t& id() { return g->battle.FighterRecord.DataId(kEnemySlot); }
  int32_t& hp(int slot = kEnemySlot) { return g->battle.FighterRecord.Hp(slot); }
  int16_t& status(int slot, int s) { return g->statuses.FighterStatus(slot, s); }
  void SetEntry(int id, int k, int action, int mode, int weight) {
    enemies().ActionId(id, k) = action;
    enemies().ActionTarget(id, k) = mode;
    enemies().ActionWeight(id, k) = weight;
  }
  // The enemy id's innate traits.
  void Traits(std::initializer_list<int> traits, int id = kEnemyId) {
    int k = 0;
    for (int t : traits) enemies().InnateAbilities(id, k++) = t;
  }
  void Unusable(int action) { g->db.ActionTable.MpCost(action) = 50; }

  // The queued entries, sorted; a drawn target of an expected entry is
  // matched by kAny.
  std::vector<Entry> Queued(const std::vector<Entry>& expected) const {
    std::vector<Entry> out;
    const ActionQueueTable& q = g->battle.ActionQueue;
    for (int i = 0; i < 21 && q.Actor(i) != ActionQueueTable::Empty; ++i) {
      Entry e{q.Actor(i), q.ActionId(i), q.TargetGroup(i), q.Target(i), q.Kind(i), q.KeepGauge(i)};
      for (const Entry& x : expected)
        if (x.target == kAny && x.actor == e.actor && x.action == e.action && x.group == e.group) e.target = kAny;
      out.push_back(e);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

inline std::vector<Entry> Sorted(std::vector<Entry> v) {
  std::sort(v.begin(), v.end());
  return v;
}

inline bool operator==(const Entry& a, const Entry& b) { return !(a < b) && !(b < a); }

}  // namespace qrzt::testing_support
