#include "party/experience.h"

#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int32_t kAbilityMoreExperience = 237;
constexpr int32_t kAbilityLessExperience = 516;
constexpr int32_t kAbilityHpGrowth = 251;  // 252..256: MP, strength, vitality, magic, speed
constexpr int32_t kAbilityGrowthStep = 125;
constexpr int kHpBaseColumn = 3;
constexpr int kMpBaseColumn = 5;  // then strength, vitality, magic, speed base

}  // namespace

int16_t GainExperience(Game& g, int32_t member, int32_t amount) {
  if (member < 0 || member > 3) return 0;
  PartyRecordTable& record = g.party.PartyRecord;
  int64_t rate = 100;
  if (HasAbility(g, member, kAbilityMoreExperience) == 1) rate = 125;
  if (HasAbility(g, member, kAbilityLessExperience) == 1) rate -= 25;
  int64_t exp = int64_t{record.Exp(member)} + int64_t{amount} * rate / 100;
  if (exp > kMaxExperience) exp = kMaxExperience;
  record.Exp(member) = static_cast<int32_t>(exp);
  if (record.Level(member) == kMaxLevel) return 0;

  int16_t gained = 0;
  for (;;) {
    const int32_t next = g.db.ExpTable.Get(record.Level(member));
    if (next == 0 || next > record.Exp(member)) break;
    ++gained;
    record.Level(member) += 1;
    bool chosen = false;
    if (HasAbility(g, member, kAbilityHpGrowth) == 1) {
      record(member, kHpBaseColumn) += kAbilityGrowthStep;
      chosen = true;
    }
    for (int k = 0; k <= 4; ++k) {
      if (HasAbility(g, member, kAbilityHpGrowth + 1 + k) == 1) {
        record(member, kMpBaseColumn + k) += kAbilityGrowthStep;
        chosen = true;
      }
    }
    if (!chosen) {
      const int32_t job = record.Job(member);
      record.HpBase(member) += g.db.JobTable.LevelGrowthOr0(job, 0);
      for (int k = 0; k <= 4; ++k) record(member, kMpBaseColumn + k) += g.db.JobTable.LevelGrowthOr0(job, 1 + k);
    }
  }
  if (record.Level(member) > kMaxLevel) record.Level(member) = kMaxLevel;
  return gained;
}

}  // namespace qrzt
