// The terrain command's draw by background and level, with the target it
// writes into the head entry, and the monster command's draw by level and
// roll with the monsters the party has defeated.
#include "battle/rules/party_commands/drawn_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../pinned_draws.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::DrawRange;
using testing_support::PinDraws;
using testing_support::Roll;

// The drawing member is slot 2; a monster case expects it as the target where the pick aims at the
// member.
constexpr int kMember = 2;

// Sets the member's level and leaves stale values in the head queue entry, so each case shows
// which of group and target the pick overwrites.
struct Battle {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  explicit Battle(int level) {
    g->party.PartyRecord.Level(kMember) = level;
    g->battle.FighterRecord.X(kMember) = 100;
    g->battle.ActionQueue.TargetGroup(0) = 7;  // left over from the command
    // No case expects 9, so every pick writes a target; only monster 10's pick leaves group 7 in
    // place.
    g->battle.ActionQueue.Target(0) = 9;
  }
  int16_t group() const { return g->battle.ActionQueue.TargetGroup(0); }
  int16_t target() const { return g->battle.ActionQueue.Target(0); }
};

struct TerrainCase {
  std::string name;
  int background, level;
  std::vector<DrawRange> draws;
  int action, group, target, terrain_group;
};

// A single enemy target is 4 plus Int(Rnd x 8), as Roll(3, 8) gives 7, and a single party slot is
// Int(Rnd x 4); group 1 with target 1 is the enemy side and with target 0 the party.
TEST(PickTerrainAction, ActionAndTargetByTerrainLevelAndRoll) {
  const TerrainCase cases[] = {
      {"level 12 on 5, roll 74: one enemy", 5, 12, {Roll(74, 100), Roll(3, 8)}, 348, 0, 7, 1},
      // The 11..15 row sums to 110: 75 + 35.
      {"level 12 on 5, roll 75: the enemy side", 5, 12, {Roll(75, 100)}, 804, 1, 1, 1},
      {"level 5 takes only the first action", 17, 5, {Roll(99, 100), Roll(0, 8)}, 1335, 0, 4, 11},
      {"level 31 on 17, roll 1", 17, 31, {Roll(1, 100), Roll(7, 8)}, 1335, 0, 11, 11},
      {"level 31 on 17, roll 2", 17, 31, {Roll(2, 100)}, 804, 1, 1, 11},
      {"level 31 on 17, roll 41: one party slot", 17, 31, {Roll(41, 100), Roll(2, 4)}, 1579, 0, 2, 11},
      {"level 31 on 17, roll 96", 17, 31, {Roll(96, 100), Roll(0, 8)}, 1336, 0, 4, 11},
      {"level 31 on 17, roll 97: the whole party", 17, 31, {Roll(97, 100)}, 1935, 1, 0, 11},
      {"a background without a group: group 7", 48, 80, {Roll(99, 100)}, 1807, 1, 1, 7},
      {"background 1: group 7", 1, 80, {Roll(0, 100), Roll(1, 8)}, 1335, 0, 5, 7},
      {"level 80 on 2, roll 30: action 5", 2, 80, {Roll(30, 100), Roll(0, 8)}, 1931, 0, 4, 8},
      {"level 80 on 2, roll 29: action 4", 2, 80, {Roll(29, 100)}, 805, 1, 1, 8},
  };
  for (const TerrainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b(c.level);
    b.g->battle.BattleBackgroundId = static_cast<int16_t>(c.background);
    // The first draw is Int(Rnd x 100) against the level row's cumulative weights: on background 2
    // at level 80, 29 still falls in action 4 and 30 already in action 5.
    ASSERT_TRUE(PinDraws(b.g->rnd, c.draws));
    EXPECT_EQ(PickTerrainAction(*b.g, kMember), c.action);
    EXPECT_EQ(b.group(), c.group);
    EXPECT_EQ(b.target(), c.target);
    // The terrain group is also recorded in the battle vars; backgrounds 1 and 48 both give 7.
    EXPECT_EQ(b.g->battle.BattleVars.TerrainGroup(), c.terrain_group);
  }
}

// Each case pins one roll out of 100; setup marks which monsters count as defeated.
struct MonsterCase {
  std::string name;
  int level;
  std::function<void(Battle&)> setup;
  int roll;
  int action, group, target;
};

// Writes 1 at column 1 of each id's MonsterRecords row, which the cases treat as defeated.
void Defeated(Battle& b, std::initializer_list<int> ids) {
  for (int id : ids) b.g->play.MonsterRecords(id, 1) = 1;
}

// A monster answers only when defeated or in development mode; otherwise action 1432 falls on the
// party side. Ability 771 raises the level used for the band, 45 to 65.
TEST(PickMonsterAction, MonsterByLevelRollAndRecord) {
  const MonsterCase cases[] = {
      {"level 5, roll 49: monster 10 keeps the group", 5, [](Battle& b) { Defeated(b, {10}); }, 49, 889, 7, 1},
      {"level 5, roll 50: monster 69", 5, [](Battle& b) { Defeated(b, {69}); }, 50, 891, 1, 1},
      {"level 15, roll 60: monster 8 on the member", 15, [](Battle& b) { Defeated(b, {8}); }, 60, 1429, 0,
       kMember},
      // 45 + 20 = 65: the 60..69 band; roll 50 reaches 295.
      {"ability 771 adds 20 levels", 45,
       [](Battle& b) {
         Defeated(b, {295});
         b.g->battle.BattleAbilitySlots(kMember, 0) = 771;
       },
       50, 1433, 1, 1},
      {"level 45, roll 50: 171 answers", 45, [](Battle& b) { Defeated(b, {171}); }, 50, 1428, 1, 1},
      {"level 45, roll 80: 249 on the party", 45, [](Battle& b) { Defeated(b, {249}); }, 80, 1430, 1, 0},
      {"never defeated: the failed call", 45, [](Battle&) {}, 50, 1432, 1, 0},
      {"217 answers for its other form 218", 75, [](Battle& b) { Defeated(b, {218}); }, 60, 1434, 1, 1},
      {"level 29, roll 80: 35", 29, [](Battle& b) { Defeated(b, {35}); }, 80, 1431, 1, 1},
      {"development mode makes every monster answer", 55, [](Battle& b) { b.g->settings.DebugMode = 1; }, 95, 1434,
       1, 1},
  };
  for (const MonsterCase& c : cases) {
    SCOPED_TRACE(c.name);
    Battle b(c.level);
    // Slot type 0 matches slot 0, where the ability case puts 771.
    b.g->db.AbilityTable.SlotType(771) = 0;
    c.setup(b);
    ASSERT_TRUE(PinDraws(b.g->rnd, {Roll(c.roll, 100)}));
    // The picked action is read from CurrentAction, not from a return value.
    PickMonsterAction(*b.g, kMember);
    EXPECT_EQ(b.g->battle.CurrentAction.ActionId(), c.action);
    EXPECT_EQ(b.group(), c.group);
    EXPECT_EQ(b.target(), c.target);
  }
}

}  // namespace
}  // namespace qrzt
