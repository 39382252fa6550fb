#include "battle/rules/growth/job_points.h"

#include <string>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/fighter_stats.h"

namespace qrzt {

namespace {

constexpr int32_t kNoPointsJob = 1;
constexpr int32_t kTechniqueJob = 2;
constexpr int16_t kMasterLevel = 8;
constexpr int32_t kMostPoints = 9999;
constexpr int kDoublePointsAbility = 837;
constexpr int kQuarterMoreAbility = 841;
constexpr int kFirstTechniqueAction = 1720;

std::string Learned(const std::string& name) { return "「" + name + "」を習得"; }

// Writes one line at base + count, when the line exists.
void WriteLine(Game& g, int32_t base, int16_t& count, const std::string& text) {
  const int32_t line = base + count;
  if (g.battle.VictoryMessages.InBounds(line)) g.battle.VictoryMessages[static_cast<size_t>(line)] = text;
  ++count;
}

}  // namespace

int16_t AddJobPoints(Game& g, int16_t member, int16_t points, int16_t base) {
  int16_t count = 0;
  const int32_t job = g.party.PartyRecord.Job(member);
  // A job outside the tables, or one the member has no level in, earns
  // nothing: level 0 has no threshold to compare with.
  if (job == kNoPointsJob || job < 0 || job >= JobData::Rows) return 0;
  int16_t& level = g.party.JobLevels(member, job);
  if (level < 1) return 0;
  float m = HasAbility(g, member, kDoublePointsAbility) == 1 ? 2.0f : 1.0f;
  if (HasAbility(g, member, kQuarterMoreAbility) == 1) m += 0.25f;
  int16_t& held = g.party.JobPoints(member, job);
  // Summed wide, so that a large reward cannot wrap before the cap.
  const int32_t sum = RoundHalfEvenClamped(held + static_cast<double>(m) * points);
  held = static_cast<int16_t>(Clamp(sum, INT16_MIN, kMostPoints));
  const JobData& jobs = g.db.JobTable;
  while (level >= 1 && level < kMasterLevel && held >= jobs.LevelPoints(job, level)) {
    if (count == 0) WriteLine(g, base, count, g.battle.FighterNames[static_cast<size_t>(member)] + "はJ-LVアップ");
    const int16_t ability = jobs.LevelAbility(job, level);
    const AbilityTextData& texts = g.db.AbilityTexts;
    const std::string display = texts.DisplayNameOr0(ability);
    WriteLine(g, base, count, Learned(display.empty() ? texts.NameOr0(ability) : display));
    if (g.party.LearnedAbilities.InBounds(member, ability)) g.party.LearnedAbilities(member, ability) = 1;
    if (job == kTechniqueJob) {
      g.party.LearnedTechniques[static_cast<size_t>(21 + level)] = 1;
      WriteLine(g, base, count, Learned(g.db.ActionTexts.DisplayName(kFirstTechniqueAction + level)));
    }
    held = static_cast<int16_t>(held - jobs.LevelPoints(job, level));
    ++level;
  }
  return count;
}

}  // namespace qrzt
