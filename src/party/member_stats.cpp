/*
 * Derives a party member's stats from the record's growth values, the level tables, job stat
 * bonuses, abilities and worn equipment, before any battle bonus; GetFighterStat calls it for
 * party rows. Maximum HP and MP go through MaxPoints. The four growth stats scale their base by
 * the raised job bonus and add item columns. Attack has its own hand rules, and defence, magic
 * defence, evasion and weight sum item columns. Abilities are tested with HasAbility, so a worn
 * item that grants one counts, and every result is floored and clamped to int32.
 */
#include "party/member_stats.h"

#include <array>
#include <cmath>

#include "frame/game.h"
#include "frame/status_state.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

// An ability that lets the member take another job's bonus for a stat.
struct BonusFrom {
  int16_t ability;
  int16_t job;
};
// An ability that adds a percentage to maximum HP or MP.
struct Percent {
  int16_t ability;
  int16_t percent;
};

// Per stat 1..6: the JobTable.StatBonus entry it reads and the abilities
// that raise the bonus to another job's, tested in this order.
struct JobBonusRule {
  int bonus_index;  // 0 HP, 1 MP, 2 strength, 3 vitality, 4 magic, 5 speed
  std::array<BonusFrom, 6> raised;
  // Only the first count entries of raised are read.
  int count;
};
// Rows follow stat numbers 1..6, so the fifth row reads bonus entry 5 (speed) and the sixth reads
// entry 4 (magic).
constexpr std::array<JobBonusRule, 6> kJobBonus = {{
    {0, {{{402, 6}, {410, 17}, {417, 34}}}, 3},
    {1, {{{414, 27}}}, 1},
    {2, {{{401, 6}, {407, 13}, {409, 16}, {412, 26}, {418, 35}, {421, 4}}}, 6},
    {3, {{{403, 6}, {408, 15}}}, 2},
    {5, {{{415, 29}, {416, 30}, {422, 8}}}, 3},
    {4, {{{406, 11}, {411, 24}, {413, 25}}}, 3},
}};

// The percentages of every held ability add up, negatives included: holding both 419 and 537 gives
// +10%.
constexpr Percent kHpPercent[] = {{419, 20}, {827, 10},  {829, 40},  {847, 10},  {849, 20},
                                  {851, 30}, {537, -10}, {539, -20}, {541, -30}, {543, -50}};
constexpr Percent kMpPercent[] = {{420, 20},  {828, 10},  {830, 40},  {848, 10},  {850, 20},  {852, 30},
                                  {538, -10}, {540, -20}, {542, -30}, {544, -50}, {273, -25}, {274, -50}};

// The worn items of a member: right hand, left hand, head, body, accessory.
std::array<int32_t, 5> WornItems(const Game& g, int m) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  return {pr.RightHand(m), pr.LeftHand(m), pr.Head(m), pr.Body(m), pr.Accessory(m)};
}

// The sum of one ItemTable column over the worn items (item 0 is the empty
// hand's row; an id outside the table adds 0).
int64_t EquipmentSum(const Game& g, int m, int column) {
  int64_t sum = 0;
  for (int32_t item : WornItems(g, m)) sum += g.db.ItemTable.Get(item, column);
  return sum;
}

// Starts at the member's own job's bonus. Each held ability may replace it with another job's
// bonus, but only when that bonus is higher, so the best among them wins and the bonus never
// drops.
int64_t RaisedJobBonus(const Game& g, int m, int stat) {
  const JobBonusRule& rule = kJobBonus[static_cast<size_t>(stat - 1)];
  const JobData& jobs = g.db.JobTable;
  int64_t b = jobs.StatBonusOr0(g.party.PartyRecord.Job(m), rule.bonus_index);
  for (int i = 0; i < rule.count; ++i) {
    const BonusFrom& r = rule.raised[static_cast<size_t>(i)];
    if (HasAbility(g, m, r.ability) == 1) {
      const int64_t other = jobs.StatBonusOr0(r.job, rule.bonus_index);
      if (other > b) b = other;
    }
  }
  return b;
}

template <size_t N>
int64_t PercentSum(const Game& g, int m, const Percent (&table)[N]) {
  int64_t p = 0;
  for (const Percent& e : table)
    if (HasAbility(g, m, e.ability) == 1) p += e.percent;
  return p;
}

// Maximum HP or MP: base times the level factor, the job bonus, then the
// abilities' percentage (never below -100%), held to the cap.
template <size_t N>
int64_t MaxPoints(const Game& g, int m, int stat, int64_t base, int32_t level_factor, const Percent (&percents)[N],
                  int64_t cap) {
  // Example: base 500 with level factor 20000 gives 1000, job bonus 10 makes 1100, and percentages
  // totalling 10 make 1210, before the cap. A total below -100 is held at -100, giving 0 rather
  // than a negative value.
  int64_t v = base * level_factor / 10000;
  v = v * (RaisedJobBonus(g, m, stat) + 100) / 100;
  int64_t p = PercentSum(g, m, percents);
  if (p < -100) p = -100;
  v = v * (p + 100) / 100;
  return v > cap ? cap : v;
}

int EquipDigit(const Game& g, int32_t item) {
  // Reads the hundreds digit: flags 1234 give 2.
  return static_cast<int>(g.db.ItemTable.EquipFlagsOr0(item) / 100 % 10);
}

double Attack(const Game& g, int m) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  const ItemData& items = g.db.ItemTable;
  const int32_t r = pr.RightHand(m), l = pr.LeftHand(m);
  constexpr int kWeapon = 2, kTwoHanded = 2, kEitherHand = 1;
  constexpr int kGripAbility = 202, kGripJob = 4, kFistAbility = 405, kFistJob = 7;
  constexpr int kPairedAbility = 777;

  double v = 0;
  const auto hand = [&](int32_t item, int32_t other) {
    const double attack = items.AttackOr0(item);
    // A two-handed item counts 85% when the other hand holds anything: 100 beside a one-handed 40
    // gives 85 + 40 = 125.
    v += EquipDigit(g, item) != kTwoHanded || other <= 0 ? attack : attack * 0.85;
  };
  hand(r, l);
  hand(l, r);
  // Two weapons held together lose 10%.
  if (items.KindOr0(r) == kWeapon && items.KindOr0(l) == kWeapon) v = v * 0.9;
  const bool grip = pr.Abilities(m, 1) == kGripAbility || pr.Job(m) == kGripJob;
  // An either-hand item held alone with grip counts 1.8 times, so 50 becomes 90.
  if (EquipDigit(g, r) == kEitherHand && l == 0 && grip) v = v * 1.8;
  if (EquipDigit(g, l) == kEitherHand && r == 0 && grip) v = v * 1.8;
  v += static_cast<double>(items.AttackOr0(pr.Head(m)) + items.AttackOr0(pr.Body(m)) +
                           items.AttackOr0(pr.Accessory(m)));
  // From here on, later rules replace the value. Both hands granting 777 set it to 140, and 0
  // becomes 3. Bare hands with ability 405 or job 7 give level × 2 + 3, which is 63 at level 30.
  if (items.GrantedAbilityOr0(r) == kPairedAbility && items.GrantedAbilityOr0(l) == kPairedAbility) v = 140;
  if (v == 0) v = 3;
  if (r == 0 && l == 0 && (pr.Abilities(m, 3) == kFistAbility || pr.Job(m) == kFistJob))
    v = static_cast<double>(pr.Level(m)) * 2 + 3;
  // The 519 and 267 multipliers apply to whichever value the rules above left.
  if (HasAbility(g, m, 519) == 1) v = v * 0.8;
  if (HasAbility(g, m, 267) == 1) v = v * 1.2;
  return v;
}

}  // namespace

int32_t GetMemberStat(const Game& g, int32_t member, int32_t stat) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  const int m = member;
  const int32_t level = pr.Level(m);
  const auto changed_form = g.statuses.FighterStatus(m, StatusChangedForm);
  double v = 0;
  switch (stat) {
    case StatMaxHp:
      v = static_cast<double>(
          MaxPoints(g, m, stat, pr.HpBase(m), g.db.LevelHpTable.Get(level), kHpPercent, kMaxMemberHp));
      break;
    case StatMaxMp:
      v = static_cast<double>(
          MaxPoints(g, m, stat, pr.MpBase(m), g.db.LevelMpTable.Get(level), kMpPercent, kMaxMemberMp));
      break;
    case StatStrength:
    case StatVitality:
    case StatSpeed:
    case StatMagic: {
      int64_t growth = 0, divisor = 10000;
      int column = 0;
      switch (stat) {
        case StatStrength:
          growth = pr.StrengthBase(m);
          column = ItemData::StrengthColumn;
          break;
        case StatVitality:
          growth = pr.VitalityBase(m);
          column = ItemData::VitalityColumn;
          break;
        case StatSpeed:
          growth = pr.SpeedBase(m);
          divisor = 20000;  // speed counts half
          column = ItemData::SpeedColumn;
          break;
        default:
          growth = pr.MagicBase(m);
          column = ItemData::MagicColumn;
          break;
      }
      // Growth 5000 with job bonus 20 gives 5000 × 120 / 10000 = 60 for strength, and 30 for
      // speed.
      v = static_cast<double>(growth * (RaisedJobBonus(g, m, stat) + 100) / divisor);
      // The 519 reduction hits magic before equipment is added, so item magic is kept whole.
      if (stat == StatMagic && HasAbility(g, m, 519) == 1) v = v * 0.8;
      v += static_cast<double>(EquipmentSum(g, m, column));
      break;
    }
    case StatAttack: v = Attack(g, m); break;
    case StatDefence:
      v = static_cast<double>(EquipmentSum(g, m, ItemData::DefenceColumn));
      if (HasAbility(g, m, 501) == 1) v = 0;
      // Changed form empties defence entirely but only halves magic defence.
      if (changed_form > 0) v = 0;
      break;
    case StatMagicDefence: {
      int64_t sum = EquipmentSum(g, m, ItemData::MagicDefenceColumn);
      if (HasAbility(g, m, 501) == 1) sum = 0;
      if (HasAbility(g, m, 507) == 1) sum = 0;
      if (changed_form > 0) sum = sum / 2;
      v = static_cast<double>(sum);
      break;
    }
    case StatEvasion: v = static_cast<double>(EquipmentSum(g, m, ItemData::EvadeColumn)); break;
    case StatWeight: v = static_cast<double>(EquipmentSum(g, m, ItemData::WeightColumn)); break;
    default: return 0;
  }
  // Floored before clamping, so attack's fractions are dropped.
  v = std::floor(v);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace qrzt
