/*
 * Builds, at compile time, a 4000-entry table of status recipes indexed by action id. The table is
 * filled from two grouped lists: roll groups, which give an attribute and chance with one or two
 * rolls, and function groups, which give a recipe function. Function groups are written second, so
 * for an id listed in both, the function wins. Each recipe function takes the result so far and
 * returns 0 (no landing) or 1. Several functions draw random numbers before checking other
 * conditions, so the order of steps inside them affects every later draw.
 */
#include "battle/rules/status_rolls/status_recipes.h"

#include <array>
#include <cstdint>

#include "battle/rules/queue/availability.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int kActions = 4000;
constexpr int kGroupIds = 40;

// A group of actions sharing one recipe of rolls; the id lists end at the
// first 0.
struct RollGroup {
  RecipeKind kind;
  // The int8 fields hold attributes up to 56 and chances up to 100.
  int8_t attribute, chance, second_attribute, second_chance;
  // Each list holds at most 40 ids. Zero-filled trailing slots end the list, so the id 0 can never
  // be listed.
  std::array<int16_t, kGroupIds> ids;
};

using K = RecipeKind;

// Only the Roll, TwoRolls and Either kinds divide their chances by the context divisor.
constexpr RollGroup kRollGroups[] = {
    // One roll, the chance divided when a single-target action was spread.
    {K::Roll, 2, 100, 0, 0, {114, 302, 306, 416, 744, 1471, 1661}},
    {K::Roll, 4, 100, 0, 0, {144, 309, 408, 544, 545, 742, 1257, 1472}},
    {K::Roll, 5, 80, 0, 0, {417}},
    {K::Roll, 5, 100, 0, 0, {148, 708, 1540}},
    {K::Roll, 21, 100, 0, 0, {138, 147, 308, 385, 409, 542, 546, 579, 720, 751, 772, 1408, 1750, 1889}},
    {K::Roll, 31, 80, 0, 0, {401}},
    {K::Roll, 31, 100, 0, 0, {122, 301, 373, 752, 759}},
    {K::Roll, 32, 90, 0, 0, {104, 305, 402, 565, 730, 753, 771, 1635, 1648}},
    {K::Roll, 33, 70, 0, 0, {1310}},
    {K::Roll, 33, 90, 0, 0, {123, 303, 403, 564, 739, 754, 1688}},
    {K::Roll, 33, 100, 0, 0, {760, 802, 813, 1539}},
    {K::Roll, 34, 100, 0, 0, {109, 304, 404, 704, 712, 757, 1326, 1418}},
    {K::Roll, 35, 80, 0, 0, {112, 307, 405, 572, 713, 765, 1412, 1419, 1771}},
    {K::Roll, 35, 100, 0, 0, {721, 803}},
    {K::Roll, 36, 90, 0, 0, {363, 380, 406, 738, 763, 766, 838, 1334}},
    {K::Roll, 37, 70, 0, 0, {130, 407, 714}},
    {K::Roll, 37, 90, 0, 0, {740, 764}},
    {K::Roll, 37, 100, 0, 0, {1428}},
    {K::Roll, 38, 80, 0, 0, {418, 1474, 1799}},
    {K::Roll, 38, 100, 0, 0, {151, 414, 755}},
    {K::Roll, 41, 60, 0, 0, {410}},
    {K::Roll, 41, 100, 0, 0, {374, 768, 1379, 1417, 1423}},
    {K::Roll, 51, 80, 0, 0, {284, 375, 381, 1358, 1481, 1770, 1804, 1805}},
    {K::Roll, 51, 100, 0, 0, {1425}},
    {K::Roll, 52, 70, 0, 0, {263, 1763, 1784}},
    {K::Roll, 52, 80, 0, 0, {129, 281, 844}},
    {K::Roll, 52, 100, 0, 0, {1224, 1781}},
    {K::Roll, 53, 50, 0, 0, {118, 612}},
    {K::Roll, 53, 80, 0, 0, {348, 349, 351, 353}},
    {K::Roll,
     53,
     100,
     0,
     0,
     {143, 149, 254, 275, 384, 415, 606, 812, 837, 1260, 1387, 1492, 1550, 1789, 1852, 1888, 1902}},
    {K::Roll, 54, 100, 0, 0, {136,  261,  318,  548,  549,  716,  724,  725,  767,  811,  1203,
                              1233, 1241, 1259, 1344, 1383, 1399, 1450, 1454, 1473, 1542, 1551,
                              1590, 1708, 1711, 1783, 1868, 1869, 1870, 1871, 1882, 1883}},
    {K::Roll, 55, 80, 0, 0, {153, 543, 609, 1244, 1245, 1529}},
    {K::Roll, 55, 100, 0, 0, {163, 386, 1389, 1509, 1785}},
    {K::Roll, 56, 100, 0, 0, {705, 884, 1436, 1537, 1772}},
    // One roll at the full chance whatever the target group.
    {K::PlainRoll, 2, 30, 0, 0, {875}},
    {K::PlainRoll, 4, 30, 0, 0, {877}},
    {K::PlainRoll, 5, 30, 0, 0, {707}},
    {K::PlainRoll, 34, 40, 0, 0, {252, 372, 574}},
    {K::PlainRoll, 35, 30, 0, 0, {876}},
    // Two rolls.
    {K::TwoRolls, 31, 100, 34, 100, {1338}},
    {K::TwoRolls, 39, 85, 40, 85, {1339}},
    {K::TwoRolls, 31, 100, 41, 80, {1340}},
    {K::TwoRolls, 21, 100, 53, 100, {387, 1547}},
    {K::TwoRolls, 38, 100, 33, 90, {251, 1549}},
    {K::TwoRolls, 34, 100, 35, 100, {1794, 1814}},
    {K::TwoRolls, 37, 100, 51, 90, {1846}},
    {K::Either, 2, 100, 35, 80, {1548}},
};

constexpr int kUndeadFamily = 3;
constexpr int kFlyingFamily = 1;
constexpr int kUndeadAbility = 550;

int16_t& Status(Game& g, int32_t f, int s) { return g.statuses.FighterStatus(f, s); }
bool IsKind(const Game& g, int32_t f, int family) { return FighterIsKind(g, f, family) == 1; }
bool IsUndeadLike(Game& g, int32_t f) {
  return IsKind(g, f, kUndeadFamily) || Status(g, f, StatusUndead) > 0 || HasAbility(g, f, kUndeadAbility) == 1;
}
bool Has(const Game& g, int32_t f, int ability) { return HasAbility(g, f, ability) == 1; }
// Slots 4 and up count as enemies here.
bool IsEnemySlot(int32_t f) { return f >= 4; }
int64_t Level(const Game& g, int32_t f) { return static_cast<int64_t>(GetFighterStat(g, f, StatLevel)); }
bool IsBossFormation(const Game& g) { return g.db.FormationTable.BossOr0(g.battle.FormationId) == 1; }

bool Roll(Game& g, const RollContext& c, int attribute, int chance) {
  return Resists(g, c, attribute, chance, c.divisor);
}
bool PlainRoll(Game& g, const RollContext& c, int attribute, int chance) {
  return Resists(g, c, attribute, chance, 1);
}

// Shrinking that undoes itself: lands on the shrunk, else rolls.
int16_t ShrinkToggle(Game& g, const RollContext& c, int16_t) {
  // Any nonzero shrunk value lands without a draw. Otherwise a 70 chance roll decides.
  if (Status(g, c.target, StatusShrunk) != 0) return 1;
  return Roll(g, c, StatusShrunk, 70) ? 0 : 1;
}
int16_t ChangedFormToggle(Game& g, const RollContext& c, int16_t) {
  if (Status(g, c.target, StatusChangedForm) != 0) return 1;
  return Roll(g, c, StatusChangedForm, 60) ? 0 : 1;
}
int16_t ShrinkOnce(Game& g, const RollContext& c, int16_t) {
  // A positive shrunk value never lands and makes no draw. Otherwise an 85 chance roll is made,
  // undivided.
  if (Status(g, c.target, StatusShrunk) > 0) return 0;
  return PlainRoll(g, c, StatusShrunk, 85) ? 0 : 1;
}
int16_t ChangedFormOnce(Game& g, const RollContext& c, int16_t) {
  if (Status(g, c.target, StatusChangedForm) > 0) return 0;
  return PlainRoll(g, c, StatusChangedForm, 85) ? 0 : 1;
}
int16_t CountdownOnce(Game& g, const RollContext& c, int16_t r) {
  // The roll is always made, consuming a draw, even when the target already counts down. The
  // countdown check then forces 0.
  if (Roll(g, c, StatusActionCountdown, 90)) r = 0;
  if (Status(g, c.target, StatusActionCountdown) > 0) r = 0;
  return r;
}
// Always lands on the undead.
int16_t RollThenUndead(Game& g, const RollContext& c, int16_t r) {
  if (Roll(g, c, 51, 90)) r = 0;
  // The roll is still drawn, but the undead family then always lands.
  if (IsKind(g, c.target, kUndeadFamily)) r = 1;
  return r;
}
// Reaches only the fighters alike to the one it was aimed at: the same job
// for a member, the same enemy row for an enemy.
int16_t AlikeToOrigin(Game& g, const RollContext& c, int16_t r) {
  const BattleState& b = g.battle;
  const int32_t origin = b.BattleVars.SpreadOrigin();
  bool alike = false;
  // A member target is compared with a member origin (0..3) by job. An enemy target is compared
  // with any origin (0..11) by enemy row.
  if (c.target < 4) {
    alike = origin >= 0 && origin < 4 && g.party.PartyRecord.Job(c.target) == g.party.PartyRecord.Job(origin);
  } else {
    alike = origin >= 0 && origin < 12 && b.FighterRecord.DataId(c.target) == b.FighterRecord.DataId(origin);
  }
  // Targets that don't match return 0 without any draw.
  if (!alike) return 0;
  return RollThenUndead(g, c, r);
}
// The roll decides only for the undead-like; every other target is hit.
int16_t RollDecidesForUndead(Game& g, const RollContext& c, int16_t r) {
  if (Roll(g, c, 51, 90)) r = 0;
  // Only undead-like targets keep the roll's outcome. Every other target is forced to 1 after the
  // draw.
  if (!IsKind(g, c.target, kUndeadFamily) && Status(g, c.target, StatusUndead) == 0 &&
      !Has(g, c.target, kUndeadAbility))
    r = 1;
  return r;
}
int16_t SingleUndeadRolls(Game& g, const RollContext& c, int16_t r) {
  // Rolls only when the action aims at one fighter and the target is undead-like. Otherwise the
  // incoming result is returned without a draw.
  if (g.battle.CurrentAction.TargetGroup() == 0 && IsUndeadLike(g, c.target)) return Roll(g, c, 51, 100) ? 0 : 1;
  return r;
}
int16_t NotOnUndead(Game& g, const RollContext& c, int16_t r) {
  if (Roll(g, c, 51, 60)) r = 0;
  // Only the undead status and ability block here. The undead family alone does not.
  if (Status(g, c.target, StatusUndead) > 0 || Has(g, c.target, kUndeadAbility)) r = 0;
  return r;
}
int16_t ConfuseTheActive(Game& g, const RollContext& c, int16_t r) {
  // Non-active targets keep the incoming result without a draw.
  if (GetFighterState(g, c.target) == FighterActive) return Roll(g, c, StatusConfusion, 80) ? 0 : 1;
  return r;
}
// Revivals reach only the fallen that may be brought back; the undead
// also roll.
int16_t OnlyTheFallen(Game& g, const RollContext& c, int16_t r) {
  const BattleState& b = g.battle;
  // Lands only on targets at 0 HP or below whose ReviveBlock is 0 or below.
  if (!(b.FighterRecord.Hp(c.target) <= 0 && b.FighterFlags.ReviveBlock(c.target) <= 0)) r = 0;
  // Because of the short-circuit, only undead-family targets make the draw.
  if (IsKind(g, c.target, kUndeadFamily) && Roll(g, c, 51, 100)) r = 0;
  return r;
}
int16_t NotInBossBattles(Game& g, const RollContext& c, int16_t r) {
  // The draw happens before the boss check, so it is consumed even in boss formations.
  if (PlainRoll(g, c, 51, 100)) r = 0;
  if (IsBossFormation(g)) r = 0;
  return r;
}
int16_t OneInFiveOutsideBosses(Game& g, const RollContext& c, int16_t r) {
  const float drawn = RandomSingle(g.rnd, 100);
  // The result is kept only outside bosses when the draw is 80 or more. The resist roll after it
  // is always made and must also fail.
  if (IsBossFormation(g) || drawn < 80) r = 0;
  if (PlainRoll(g, c, 51, 100)) r = 0;
  return r;
}
int16_t HalfFromEnemiesPartyOnly(Game& g, const RollContext& c, int16_t r) {
  // Only an enemy actor draws, losing on draws above 50. Enemy targets always get 0.
  if (IsEnemySlot(c.actor)) {
    const float drawn = RandomSingle(g.rnd, 100);
    if (drawn > 50) r = 0;
  }
  if (IsEnemySlot(c.target)) r = 0;
  return r;
}
bool ImmuneEnemy(Game& g, int32_t target, int attribute) {
  // Only an exact 100 on an enemy counts. A member at 100, or an enemy raised to 133, is not
  // treated as immune.
  return IsEnemySlot(target) && GetResistValue(g, target, attribute) == 100;
}
int16_t LevelFive(Game& g, const RollContext& c, int16_t r) {
  if (ImmuneEnemy(g, c.target, 51)) r = 0;
  // For example, level 35 passes and 36 fails. Level 0 passes every level check. Abilities 886 and
  // 887 then force a landing past both checks.
  if (Level(g, c.target) % 5 != 0) r = 0;
  if (Has(g, c.target, 886) || Has(g, c.target, 887)) r = 1;
  return r;
}
int16_t LevelThree(Game& g, const RollContext& c, int16_t r) {
  if (ImmuneEnemy(g, c.target, 53)) r = 0;
  if (Level(g, c.target) % 3 != 0) r = 0;
  return r;
}
int16_t LevelTwo(Game& g, const RollContext& c, int16_t r) { return Level(g, c.target) % 2 != 0 ? 0 : r; }
int16_t LevelFour(Game& g, const RollContext& c, int16_t r) { return Level(g, c.target) % 4 != 0 ? 0 : r; }
int16_t LevelSeven(Game& g, const RollContext& c, int16_t r) { return Level(g, c.target) % 7 != 0 ? 0 : r; }
int16_t RecordedLevel(Game& g, const RollContext& c, int16_t r) {
  // Lands only when the target's level equals the level stored in BattleVars.
  return Level(g, c.target) != g.battle.BattleVars.RecordedLevel() ? 0 : r;
}
int16_t NotPetrifyImmune(Game& g, const RollContext& c, int16_t r) {
  // Applies to members and enemies alike, but only at an exact 100.
  return GetResistValue(g, c.target, StatusPetrify) == 100 ? 0 : r;
}
int16_t NotOnActor(Game&, const RollContext& c, int16_t r) { return c.target == c.actor ? 0 : r; }
int16_t NotOnFlying(Game& g, const RollContext& c, int16_t r) {
  return IsKind(g, c.target, kFlyingFamily) ? 0 : r;
}
int16_t OnlyAsleep(Game& g, const RollContext& c, int16_t r) {
  return Status(g, c.target, StatusSleep) == 0 ? 0 : r;
}
int16_t OnlyWithoutCountdown(Game& g, const RollContext& c, int16_t r) {
  return Status(g, c.target, StatusActionCountdown) > 0 ? 0 : r;
}
int16_t OnlyCountingDownOrActor(Game& g, const RollContext& c, int16_t r) {
  // Lands on a target that counts down, or on the actor itself.
  return Status(g, c.target, StatusActionCountdown) == 0 && c.target != c.actor ? 0 : r;
}
int16_t ImagesBelowTwo(Game& g, const RollContext& c, int16_t r) {
  // Image values up to 20001 pass; anything above gives 0.
  return Status(g, c.target, StatusImage) > 20001 ? 0 : r;
}
int16_t OnlyDeflecting(Game& g, const RollContext& c, int16_t r) {
  return Status(g, c.target, StatusDeflect) == 0 && !Has(g, c.target, 204) ? 0 : r;
}
int16_t OnlyHasted(Game& g, const RollContext& c, int16_t r) {
  return Status(g, c.target, StatusHaste) == 0 && !Has(g, c.target, 210) ? 0 : r;
}
int16_t OnlyFloating(Game& g, const RollContext& c, int16_t r) {
  return Status(g, c.target, StatusFloat) == 0 && !Has(g, c.target, 208) ? 0 : r;
}
int16_t OnlyVulnerable(Game& g, const RollContext& c, int16_t r) {
  return Status(g, c.target, StatusVulnerable) == 0 ? 0 : r;
}
int16_t OnlyWounded(Game& g, const RollContext& c, int16_t r) {
  // A target at or above its maximum HP is not reached.
  return g.battle.FighterRecord.Hp(c.target) >= GetFighterStat(g, c.target, StatMaxHp) ? 0 : r;
}

struct FunctionGroup {
  RecipeFunction function;
  // Each list holds at most 16 ids and ends at the first 0.
  std::array<int16_t, 16> ids;
};

constexpr FunctionGroup kFunctionGroups[] = {
    {ShrinkToggle, {106, 1867}},
    {ChangedFormToggle, {124, 1866}},
    {ShrinkOnce, {267, 411, 1636}},
    {ChangedFormOnce, {266, 412, 1570}},
    {CountdownOnce, {269, 1256, 1335, 1410, 1422, 1556, 1576, 1826}},
    {RollThenUndead, {134, 315}},
    {AlikeToOrigin, {285}},
    {RollDecidesForUndead, {769}},
    {SingleUndeadRolls, {113, 503, 1437}},
    {NotOnUndead, {1380}},
    {ConfuseTheActive, {1381}},
    {OnlyTheFallen, {108, 116, 330, 516, 517, 563, 614, 1352, 1524, 1552, 1633, 1634, 1682, 1966}},
    {NotInBossBattles, {573, 770}},
    {OneInFiveOutsideBosses, {748}},
    {HalfFromEnemiesPartyOnly, {264, 711}},
    {LevelFive, {277}},
    {LevelThree, {278}},
    {LevelTwo, {279}},
    {LevelFour, {280}},
    {LevelSeven, {287}},
    {RecordedLevel, {1364, 1365, 1366, 1367, 1368}},
    {NotPetrifyImmune, {886}},
    {NotOnActor, {288}},
    {NotOnFlying, {357, 1896}},
    {OnlyAsleep, {852}},
    {OnlyWithoutCountdown, {1407}},
    {OnlyCountingDownOrActor, {1424}},
    {ImagesBelowTwo, {111, 1390, 1530}},
    {OnlyDeflecting, {1484}},
    {OnlyHasted, {1588}},
    {OnlyFloating, {1361, 1362, 1968}},
    {OnlyVulnerable, {1765}},
    {OnlyWounded, {1874}},
};

constexpr std::array<StatusRecipe, kActions> BuildRecipes() {
  std::array<StatusRecipe, kActions> table{};
  for (const RollGroup& group : kRollGroups) {
    for (int16_t id : group.ids) {
      if (id == 0) break;
      table[static_cast<size_t>(id)] = {group.kind,          group.attribute, group.chance, group.second_attribute,
                                        group.second_chance, nullptr};
    }
  }
  for (const FunctionGroup& group : kFunctionGroups) {
    for (int16_t id : group.ids) {
      if (id == 0) break;
      // Function recipes zero the roll fields and replace any roll recipe written earlier for the
      // same id.
      table[static_cast<size_t>(id)] = {RecipeKind::Function, 0, 0, 0, 0, group.function};
    }
  }
  return table;
}

constexpr std::array<StatusRecipe, kActions> kRecipes = BuildRecipes();
// A static None recipe, so out-of-range ids still return a reference that stays valid.
constexpr StatusRecipe kNoRecipe{};

}  // namespace

const StatusRecipe& StatusRecipeOf(int32_t action) {
  // Negative ids and ids of 4000 or more get the None recipe, which lands.
  if (action < 0 || action >= kActions) return kNoRecipe;
  return kRecipes[static_cast<size_t>(action)];
}

bool Resists(Game& g, const RollContext& c, int32_t attribute, int32_t chance, int32_t divisor) {
  // With a divisor of 1 or more, a return of 1 from the roll means the target resisted. Callers
  // here pass 1 or the context divisor.
  return RollAgainstResistance(g, c.target, attribute, chance, divisor) == 1;
}

}  // namespace qrzt
