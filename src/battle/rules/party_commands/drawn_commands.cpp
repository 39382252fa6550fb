/*
 * Draws the action for the terrain and monster commands. The terrain command maps the battle
 * background to one of twelve groups, picks a weight row by the member's level, and turns a roll
 * below 100 into one of the group's five actions by cumulative weights. It then aims queue entry 0
 * by the kind of action. The monster command turns the level, raised by an ability, and a second
 * roll into a monster. That monster's action is used only if the monster has been defeated;
 * otherwise the fixed failed call is used.
 */
#include "battle/rules/party_commands/drawn_commands.h"

#include <array>
#include <initializer_list>

#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kStatLevel = 12;
constexpr int kWideCallAbility = 771;
constexpr int kEnemyIds = 1000;  // the ids the development mode makes available

struct TerrainGroup {
  int16_t group;
  std::initializer_list<int16_t> backgrounds;  // empty: every background not listed
  std::array<int16_t, 5> actions;
};

const TerrainGroup kTerrainGroups[] = {
    {1, {5}, {348, 804, 347, 1795, 1929}},
    {2, {6}, {348, 313, 1750, 1386, 314}},
    {3, {8}, {821, 360, 1928, 350, 1359}},
    {4, {7, 12, 47}, {353, 1710, 1252, 1336, 1587}},
    {5, {22, 25, 44}, {353, 1930, 352, 1336, 1754}},
    {6, {10}, {1244, 845, 351, 805, 1443}},
    {7, {}, {1335, 349, 1933, 1703, 1807}},
    {8, {2, 39}, {897, 853, 1245, 805, 1931}},
    {9, {16}, {1338, 360, 317, 847, 358}},
    {10, {26, 29}, {351, 845, 1388, 1786, 1932}},
    {11, {17, 19, 21, 24, 41, 43, 45}, {1335, 804, 1579, 1336, 1935}},
    {12, {30, 31, 32, 33, 40, 42}, {1412, 1938, 347, 543, 1793}},
};
constexpr int kOtherTerrain = 6;  // group 7

// Weights of the five actions from a level: the last row whose bound the
// level exceeds.
struct LevelBand {
  int32_t above;
  std::array<int16_t, 5> weights;
};
constexpr LevelBand kLevelBands[] = {
    {INT32_MIN, {100, 0, 0, 0, 0}}, {5, {80, 20, 0, 0, 0}},    {10, {75, 35, 0, 0, 0}},   {15, {50, 50, 0, 0, 0}},
    {20, {30, 40, 30, 0, 0}},       {25, {10, 30, 40, 20, 0}}, {27, {10, 20, 30, 40, 0}}, {30, {2, 10, 30, 55, 3}},
    {35, {5, 10, 30, 50, 5}},       {42, {5, 5, 25, 55, 10}},  {50, {5, 5, 25, 50, 15}},  {55, {5, 5, 10, 40, 40}},
    {60, {5, 5, 10, 30, 50}},       {65, {5, 5, 10, 20, 60}},  {70, {5, 5, 5, 15, 70}},
};

constexpr int16_t kOnOneEnemy[] = {348,  351,  353,  317, 349, 1795, 313, 314,  1754, 1715, 1335, 1244,
                                   1245, 1336, 1793, 543, 849, 897,  847, 1359, 1338, 1412, 1931, 1443};
constexpr int16_t kOnParty[] = {1935, 1928, 1929, 1930, 1933};
constexpr int16_t kOnOneMember = 1579;

template <size_t N>
bool Among(const int16_t (&list)[N], int32_t v) {
  for (int16_t x : list)
    if (x == v) return true;
  return false;
}

// Groups are scanned in order and the first one listing the background wins. Group 7 lists none,
// so it is reached only as the fallback for unlisted backgrounds.
const TerrainGroup& TerrainOf(int16_t background) {
  for (const TerrainGroup& t : kTerrainGroups)
    for (int16_t b : t.backgrounds)
      if (b == background) return t;
  return kTerrainGroups[kOtherTerrain];
}

void AimHead(Game& g, int32_t group, int32_t target) {
  g.battle.ActionQueue.TargetGroup(0) = static_cast<int16_t>(group);
  g.battle.ActionQueue.Target(0) = static_cast<int16_t>(target);
}

// A monster of the monster command and what it does; group -1 keeps the
// head entry's group.
struct Monster {
  int16_t enemy;
  int16_t action;
  int16_t group;
  int16_t target;  // -1: the calling member's slot
};
constexpr Monster kMonsters[] = {
    {10, 889, -1, 1},  {69, 891, 1, 1},   {8, 1429, 0, -1},  {35, 1431, 1, 1},
    {171, 1428, 1, 1}, {249, 1430, 1, 0}, {295, 1433, 1, 1}, {217, 1434, 1, 1},
};
constexpr Monster kFailedCall{0, 1432, 1, 0};

// Per band of ten levels from 0 (the last band for 70 and above), the
// monsters and the roll each reaches up to (exclusive).
struct Reach {
  int16_t enemy;
  int16_t below;
};
const std::initializer_list<Reach> kMonsterBands[] = {
    {{10, 50}, {69, 100}},
    {{10, 30}, {69, 60}, {8, 100}},
    {{10, 20}, {69, 50}, {8, 80}, {35, 100}},
    {{10, 10}, {69, 20}, {8, 40}, {35, 70}, {171, 100}},
    {{69, 10}, {8, 20}, {35, 30}, {171, 70}, {249, 90}, {295, 100}},
    {{69, 10}, {35, 20}, {171, 50}, {249, 60}, {295, 90}, {217, 100}},
    {{171, 30}, {249, 40}, {295, 70}, {217, 100}},
    {{171, 20}, {295, 60}, {217, 100}},
};

int16_t MonsterFor(int32_t c, int32_t roll) {
  // Example: c 45 uses band 4, c 9 or below uses band 0, and c 70 or more uses band 7. The +20
  // ability reaches that last band from level 50.
  const int32_t band = c < 10 ? 0 : c >= 70 ? 7 : c / 10;
  for (const Reach& r : kMonsterBands[band])
    if (roll < r.below) return r.enemy;
  return 0;
}

// Defeated means column 1 of the monster's record is above 0. In development mode,
// PickMonsterAction sets it to 1 for ids 0..999.
bool Defeated(const Game& g, int32_t enemy) { return g.play.MonsterRecords.Get(enemy, 1) > 0; }

// Monster 217 also answers when its other form has been defeated.
bool Answers(const Game& g, int16_t enemy) { return Defeated(g, enemy) || (enemy == 217 && Defeated(g, 218)); }

}  // namespace

int16_t PickTerrainAction(Game& g, int16_t fighter) {
  const TerrainGroup& terrain = TerrainOf(g.battle.BattleBackgroundId);
  g.battle.BattleVars.TerrainGroup() = terrain.group;
  const double level = GetFighterStat(g, fighter, kStatLevel);
  // Bands rise, so the loop keeps the last bound the level exceeds. Level 12 passes 5 and 10 and
  // takes {75, 35, 0, 0, 0}; level exactly 5 stays on the first row.
  const LevelBand* band = &kLevelBands[0];
  for (const LevelBand& b : kLevelBands)
    if (level > b.above) band = &b;
  const int32_t c = RandomBelow(g.rnd, 100);
  int32_t sum = 0;
  int16_t action = 0;
  // Example: with {75, 35, ...}, a roll of 80 misses at 75 and hits at 110, which gives the
  // group's second action. Every row sums to at least 100, so a roll below 100 always picks an
  // action.
  for (size_t i = 0; i < 5 && action == 0; ++i) {
    sum += band->weights[i];
    if (c < sum) action = terrain.actions[i];
  }
  // Single-enemy actions aim group 0 at a random slot 4..11. Action 1579 aims group 0 at slot
  // 0..3. Party-wide actions aim group 1 at 0, and all others aim group 1 at 1.
  if (Among(kOnOneEnemy, action))
    AimHead(g, 0, RandomBelow(g.rnd, 8) + 4);
  else if (action == kOnOneMember)
    AimHead(g, 0, RandomBelow(g.rnd, 4));
  else if (Among(kOnParty, action))
    AimHead(g, 1, 0);
  else
    AimHead(g, 1, 1);
  return action;
}

void PickMonsterAction(Game& g, int16_t fighter) {
  if (g.settings.DebugMode == 1)
    for (int id = 0; id < kEnemyIds; ++id) g.play.MonsterRecords(id, 1) = 1;
  int32_t c = static_cast<int32_t>(GetFighterStat(g, fighter, kStatLevel));
  if (HasAbility(g, fighter, kWideCallAbility) == 1) c += 20;
  const int16_t enemy = MonsterFor(c, RandomBelow(g.rnd, 100));
  Monster called = kFailedCall;
  for (const Monster& m : kMonsters)
    if (m.enemy == enemy && Answers(g, enemy)) called = m;
  g.battle.CurrentAction.ActionId() = called.action;
  const int16_t target = called.target < 0 ? fighter : called.target;
  // The head entry's group is read before AimHead overwrites it, which is how group -1 keeps it.
  // Target -1 becomes the caller's slot.
  AimHead(g, called.group < 0 ? g.battle.ActionQueue.TargetGroup(0) : called.group, target);
}

}  // namespace qrzt
