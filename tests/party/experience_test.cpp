// Experience and level-ups: the rate abilities, the cap, several levels at
// once and the growth of the six bases by job or by ability.
#include "party/experience.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

constexpr int kJob = 7;
constexpr std::array<int16_t, 6> kGrowth{300, 20, 6, 5, 4, 3};

class ExperienceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ = std::make_unique<Game>();
    Game& g = *g_;
    for (int level = 1; level <= 98; ++level) g.db.ExpTable[static_cast<size_t>(level)] = 100 * level;
    for (int k = 0; k < 6; ++k) g.db.JobTable.LevelGrowth(kJob, k) = kGrowth[static_cast<size_t>(k)];
    PartyRecordTable& p = g.party.PartyRecord;
    p.Level(0) = 1;
    p.Job(0) = kJob;
    for (int c = 2; c <= 9; ++c) p(0, c) = 1000;
    // The experience and growth abilities are typed-slot abilities held
    // through worn accessories, one ability each.
    for (int a : {237, 516, 251, 252, 253, 254, 255, 256}) g.db.AbilityTable.SlotType(a) = 4;
  }
  // The member wears items granting these abilities (up to five).
  void Hold(const std::vector<int>& abilities) {
    int slot = 0;
    for (int a : abilities) {
      const int item = 880 + slot;
      g_->db.ItemTable.GrantedAbility(item) = a;
      g_->party.PartyRecord(0, 23 + slot++) = item;
    }
  }
  std::array<int32_t, 6> Bases() const {
    const PartyRecordTable& p = g_->party.PartyRecord;
    return {p.HpBase(0), p.MpBase(0), p.StrengthBase(0), p.VitalityBase(0), p.MagicBase(0), p.SpeedBase(0)};
  }

  std::unique_ptr<Game> g_;
};

TEST_F(ExperienceTest, TheRateAbilitiesChangeTheAmountTruncated) {
  struct Case {
    std::vector<int> held;
    int32_t amount, added;
  };
  const Case cases[] = {{{}, 10, 10}, {{237}, 10, 12}, {{516}, 3, 2}, {{237, 516}, 3, 3}, {{237}, 0, 0}};
  for (const Case& c : cases) {
    SetUp();
    g_->db.ExpTable.fill(0);
    Hold(c.held);
    EXPECT_EQ(GainExperience(*g_, 0, c.amount), 0);
    EXPECT_EQ(g_->party.PartyRecord.Exp(0), c.added) << c.amount;
  }
}

TEST_F(ExperienceTest, ExperienceIsCappedAndLevel99GainsNoLevel) {
  PartyRecordTable& p = g_->party.PartyRecord;
  p.Level(0) = 99;
  p.Exp(0) = 99999990;
  EXPECT_EQ(GainExperience(*g_, 0, 20), 0);
  EXPECT_EQ(p.Exp(0), kMaxExperience);
  EXPECT_EQ(GainExperience(*g_, 0, 2000000000), 0);
  EXPECT_EQ(p.Exp(0), kMaxExperience);
  EXPECT_EQ(p.Level(0), 99);
  EXPECT_EQ(Bases()[0], 1000);
}

TEST_F(ExperienceTest, SeveralLevelsAtOnceEachGrowTheBasesByTheJob) {
  PartyRecordTable& p = g_->party.PartyRecord;
  // Level 1 passes at 100, level 2 at 200, level 3 at 300.
  EXPECT_EQ(GainExperience(*g_, 0, 250), 2);
  EXPECT_EQ(p.Level(0), 3);
  EXPECT_EQ(p.Exp(0), 250);
  EXPECT_EQ(Bases(), (std::array<int32_t, 6>{1600, 1040, 1012, 1010, 1008, 1006}));
  EXPECT_EQ(p.Hp(0), 1000) << "current HP is not touched";
  EXPECT_EQ(GainExperience(*g_, 0, 49), 0);
  EXPECT_EQ(GainExperience(*g_, 0, 1), 1);
  EXPECT_EQ(p.Level(0), 4);
}

TEST_F(ExperienceTest, GrowthAbilitiesReplaceTheJobsGrowth) {
  struct Case {
    std::vector<int> held;
    std::array<int32_t, 6> bases;
  };
  const Case cases[] = {
      {{251}, {1125, 1000, 1000, 1000, 1000, 1000}},
      {{251, 253}, {1125, 1000, 1125, 1000, 1000, 1000}},
      {{256, 252}, {1000, 1125, 1000, 1000, 1000, 1125}},
      {{237}, {1300, 1020, 1006, 1005, 1004, 1003}},
  };
  for (const Case& c : cases) {
    SetUp();
    Hold(c.held);
    EXPECT_EQ(GainExperience(*g_, 0, 100), 1);  // 100 (125 with 237) passes level 1 only
    EXPECT_EQ(Bases(), c.bases);
  }
}

TEST_F(ExperienceTest, AnEmptyTableEntryStopsTheLevelsAndTheLevelStaysAt99) {
  PartyRecordTable& p = g_->party.PartyRecord;
  g_->db.ExpTable[5] = 0;
  p.Level(0) = 5;
  EXPECT_EQ(GainExperience(*g_, 0, 100000), 0);
  EXPECT_EQ(p.Level(0), 5);
  EXPECT_EQ(p.Exp(0), 100000);

  // A table whose entries run past level 99 (ending at 255) still ends at 99.
  for (int level = 1; level < 255; ++level) g_->db.ExpTable[static_cast<size_t>(level)] = level;
  p.Level(0) = 97;
  EXPECT_EQ(GainExperience(*g_, 0, 0), 254 - 97 + 1);
  EXPECT_EQ(p.Level(0), 99);
}

// A level-up one point away from a base at the end of its range (as a
// hostile save holds it) stops the base there instead of wrapping, by job
// growth and by the growth abilities alike; a negative growth stops at 0.
TEST_F(ExperienceTest, AGrowthAtTheEndOfItsRangeStopsThere) {
  PartyRecordTable& p = g_->party.PartyRecord;
  p.Exp(0) = 99;
  p.HpBase(0) = kMaxGrowthBase - 1;
  p.SpeedBase(0) = 1;
  g_->db.JobTable.LevelGrowth(kJob, 5) = -7;
  EXPECT_EQ(GainExperience(*g_, 0, 1), 1);
  EXPECT_EQ(Bases()[0], kMaxGrowthBase);
  EXPECT_EQ(Bases()[5], 0);

  SetUp();  // a new game: p no longer refers to it
  Hold({251});
  PartyRecordTable& q = g_->party.PartyRecord;
  q.Exp(0) = 99;
  q.HpBase(0) = kMaxGrowthBase - 100;
  EXPECT_EQ(GainExperience(*g_, 0, 1), 1);
  EXPECT_EQ(Bases()[0], kMaxGrowthBase);
}

}  // namespace
}  // namespace qrzt
