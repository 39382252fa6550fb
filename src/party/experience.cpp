/*
 * Adds earned experience to one party member and raises the level as far as ExpTable allows. At
 * each new level it grows the six bases, either from the growth abilities the member holds or from
 * the job's level growth.
 */
#include "party/experience.h"

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int32_t kAbilityMoreExperience = 237;
constexpr int32_t kAbilityLessExperience = 516;
// 251..256: the HP, MP, strength, vitality, magic and speed growth, in the
// order of kGrowthBaseColumns.
constexpr int32_t kAbilityHpGrowth = 251;
constexpr int32_t kAbilityGrowthStep = 125;

}  // namespace

int16_t GainExperience(Game& g, int32_t member, int32_t amount) {
  if (member < 0 || member > 3) return 0;
  PartyRecordTable& record = g.party.PartyRecord;
  int64_t rate = 100;
  if (HasAbility(g, member, kAbilityMoreExperience) == 1) rate = 125;
  // With both abilities the rate is 125 - 25 = 100; with 237 alone, 1000 earned becomes 1250.
  if (HasAbility(g, member, kAbilityLessExperience) == 1) rate -= 25;
  int64_t exp = int64_t{record.Exp(member)} + int64_t{amount} * rate / 100;
  if (exp > kMaxExperience) exp = kMaxExperience;
  record.Exp(member) = static_cast<int32_t>(exp);
  // At the top level, experience still accrues but no level is gained.
  if (record.Level(member) == kMaxLevel) return 0;

  int16_t gained = 0;
  for (;;) {
    const int32_t next = g.db.ExpTable.Get(record.Level(member));
    // ExpTable gives the total needed to leave the current level; 0 there stops the levelling.
    if (next == 0 || next > record.Exp(member)) break;
    ++gained;
    record.Level(member) += 1;
    // Each growth stops at the ends of its range instead of wrapping.
    const auto grow = [&](int column, int32_t by) {
      int32_t& base = record(member, column);
      base = AddSaturated(base, by, 0, kMaxGrowthBase);
    };
    bool chosen = false;
    for (int k = 0; k < 6; ++k) {
      if (HasAbility(g, member, kAbilityHpGrowth + k) == 1) {
        grow(kGrowthBaseColumns[k], kAbilityGrowthStep);
        chosen = true;
      }
    }
    // Any growth ability replaces the job's growth for all six bases: holding only 252 raises the
    // MP base by 125 and the other five not at all.
    if (!chosen) {
      const int32_t job = record.Job(member);
      for (int k = 0; k < 6; ++k) grow(kGrowthBaseColumns[k], g.db.JobTable.LevelGrowthOr0(job, k));
    }
  }
  if (record.Level(member) > kMaxLevel) record.Level(member) = kMaxLevel;
  return gained;
}

}  // namespace qrzt
