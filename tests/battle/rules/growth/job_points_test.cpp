// Job points after a victory: the multiplier abilities with rounding half
// to even, the cap, level-ups with the lines they write (one level-up line,
// one learned line per level, a technique line per level for job 2), and
// the members who earn nothing.
#include "battle/rules/growth/job_points.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

constexpr int kMember = 2;
constexpr int kJob = 5;
constexpr int kBase = 10;  // the first free victory line

struct Fixture {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  Fixture() {
    g->party.PartyRecord.Job(kMember) = kJob;
    g->battle.FighterNames[kMember] = "Ann";
    for (int job : {kJob, 2}) {
      g->party.JobLevels(kMember, job) = 1;
      for (int level = 1; level <= 7; ++level) {
        g->db.JobTable.LevelPoints(job, level) = static_cast<int16_t>(100 * level);
        g->db.JobTable.LevelAbility(job, level) = static_cast<int16_t>(300 + level);
      }
    }
    for (int level = 1; level <= 7; ++level)
      g->db.AbilityTexts.Name(300 + level) = "Skill" + std::to_string(level);
  }
  int16_t& points(int job = kJob) { return g->party.JobPoints(kMember, job); }
  int16_t& level(int job = kJob) { return g->party.JobLevels(kMember, job); }
  // Gives the member a typed ability (slot type 1).
  void Ability(int a, int type) {
    g->db.AbilityTable.SlotType(a) = static_cast<int16_t>(type);
    g->party.PartyRecord.Abilities(kMember, type) = a;
  }
  std::vector<std::string> Lines(int n) const {
    return {g->battle.VictoryMessages.begin() + kBase, g->battle.VictoryMessages.begin() + kBase + n};
  }
};

struct PointsCase {
  std::string name;
  std::function<void(Fixture&)> setup;
  int earned;
  int16_t points_after;
};

TEST(AddJobPoints, PointsEarned) {
  auto both = [](Fixture& f) {
    f.Ability(837, 1);
    f.Ability(841, 2);
  };
  auto master = [](Fixture& f) { f.level() = 8; };
  const PointsCase cases[] = {
      {"plain", [](Fixture&) {}, 30, 30},
      // 10 x 2.25 = 22.5, to the even 22; 14 x 2.25 = 31.5, to the even 32.
      {"both abilities, 22.5 to 22", both, 10, 22},
      {"both abilities, 31.5 to 32", both, 14, 32},
      {"double", [](Fixture& f) { f.Ability(837, 1); }, 30, 60},
      // 5 x 1.25 = 6.25.
      {"a quarter more", [](Fixture& f) { f.Ability(841, 2); }, 5, 6},
      {"a master is held at 9999",
       [&](Fixture& f) {
         master(f);
         f.points() = 9990;
       },
       50, 9999},
      // 9999 + 2.25 x 20000 would leave 16 bits before the cap.
      {"a reward beyond 16 bits is still capped",
       [&](Fixture& f) {
         master(f);
         both(f);
         f.points() = 9999;
       },
       20000, 9999},
  };
  for (const PointsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setup(f);
    const int16_t earned = static_cast<int16_t>(c.earned > 32767 ? 32767 : c.earned);
    const int16_t lines = AddJobPoints(*f.g, kMember, earned, kBase);
    EXPECT_EQ(f.points(), c.points_after);
    if (f.level() == 8) {
      EXPECT_EQ(lines, 0);
    }
  }
}

TEST(AddJobPoints, TwoLevelsInOneCall) {
  Fixture f;
  f.points() = 50;
  // 50 + 280 = 330: level 1 takes 100, level 2 takes 200, 30 stay.
  EXPECT_EQ(AddJobPoints(*f.g, kMember, 280, kBase), 3);
  EXPECT_EQ(f.Lines(3), (std::vector<std::string>{"AnnはJ-LVアップ", "「Skill1」を習得", "「Skill2」を習得"}));
  EXPECT_EQ(f.level(), 3);
  EXPECT_EQ(f.points(), 30);
  EXPECT_EQ(f.g->party.LearnedAbilities(kMember, 301), 1);
  EXPECT_EQ(f.g->party.LearnedAbilities(kMember, 302), 1);
  EXPECT_EQ(f.g->party.LearnedAbilities(kMember, 303), 0);
}

TEST(AddJobPoints, DisplayNameAndTechniques) {
  Fixture f;
  f.g->party.PartyRecord.Job(kMember) = 2;
  f.g->db.AbilityTexts.DisplayName(301) = "Shown";
  f.g->db.ActionTexts.DisplayName(1721) = "Tech1";
  EXPECT_EQ(AddJobPoints(*f.g, kMember, 100, kBase), 3);
  EXPECT_EQ(f.Lines(3), (std::vector<std::string>{"AnnはJ-LVアップ", "「Shown」を習得", "「Tech1」を習得"}));
  EXPECT_EQ(f.g->party.LearnedTechniques[22], 1);
  EXPECT_EQ(f.level(2), 2);
}

TEST(AddJobPoints, ZeroThresholdsRiseToMaster) {
  Fixture f;
  for (int level = 3; level <= 7; ++level) f.g->db.JobTable.LevelPoints(kJob, level) = 0;
  f.level() = 3;
  // Levels 3..7 pass at once: one level-up line and five learned lines.
  EXPECT_EQ(AddJobPoints(*f.g, kMember, 0, kBase), 6);
  EXPECT_EQ(f.level(), 8);
  EXPECT_EQ(f.points(), 0);
}

struct NothingCase {
  std::string name;
  std::function<void(Fixture&)> setup;
};

TEST(AddJobPoints, MembersWhoEarnNothing) {
  const NothingCase cases[] = {
      {"job 1 earns no points", [](Fixture& f) { f.g->party.PartyRecord.Job(kMember) = 1; }},
      // Level 0 has no threshold to compare with.
      {"a job without a level", [](Fixture& f) { f.level() = 0; }},
      {"a job outside the table", [](Fixture& f) { f.g->party.PartyRecord.Job(kMember) = 60; }},
  };
  for (const NothingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    c.setup(f);
    EXPECT_EQ(AddJobPoints(*f.g, kMember, 500, kBase), 0);
    EXPECT_EQ(f.points(), 0);
    EXPECT_EQ(f.g->battle.VictoryMessages[kBase], "");
  }
}

TEST(AddJobPoints, LinesPastTheLastAreDropped) {
  Fixture f;
  EXPECT_EQ(AddJobPoints(*f.g, kMember, 300, 99), 3);
  EXPECT_EQ(f.g->battle.VictoryMessages[99], "AnnはJ-LVアップ");
}

}  // namespace
}  // namespace qrzt
