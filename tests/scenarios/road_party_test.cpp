// The road's party as a player keeps it, played through the frame loop on
// the keyboard: the care between battles takes the planned jobs on the job
// screen, sets learned abilities on the ability screen, raises and mends
// on the magic and item screens, and names what it left undone; in battle
// the tactics choose and key in the moves (a spell of the list on every
// foe, a raise, the plain attack) through the battle's own windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autopilot.h"
#include "battle_tactics.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "party/member_stats.h"
#include "party_care.h"
#include "road.h"
#include "scenarios/menu_scenario_support.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using road::Autopilot;
using road::BattleTactics;
using road::KeyPath;
using road::PartyCare;
using road::PartyPlan;

constexpr int kTimeMagicJob = 26;  // its command lists every level of the time magic
constexpr int kWeighingSpell = 149, kRaiseSpell = 108;

class RoadParty : public testing::Test {
 protected:
  void SetUp() override {
    game = testing_support::StartedGame(3);
    menu_scenario::StandardPartyInField(*game);
    ASSERT_EQ(game->frame.GameMode, ModeField);
    g().party.PartyRecord.Hp(1) = GetMemberStat(g(), 1, StatMaxHp);  // no one to heal unless a test says so
  }
  Game& g() { return *game; }
  // Member m takes job j as the job screen leaves it (the job's commands).
  void Wear(int m, int j) {
    g().party.JobLevels(m, j) = 1;
    g().party.PartyRecord.Job(m) = j;
    for (int k = 0; k < 4; ++k) g().party.PartyRecord.Commands(m, k) = g().db.JobTable.DefaultCommands(j, k);
  }
  void Give(PartyCare& care) {
    Autopilot pilot(g(), KeyPath::Keyboard);
    pilot.care = &care;
    try {
      ASSERT_TRUE(care.Wanted(g()));
      pilot.CareForParty();
    } catch (const road::Failure& e) {
      FAIL() << e.what();
    }
    EXPECT_EQ(g().frame.GameMode, ModeField);
    EXPECT_FALSE(care.Wanted(g()));
  }

  std::unique_ptr<Game> game;
};

TEST_F(RoadParty, CareTakesThePlannedJobsAndSetsTheLearnedAbilities) {
  Game& gm = g();
  gm.party.JobLevels(1, 13) = 1;  // granted, but it holds none of the party's weapons
  gm.party.LearnedAbilities(0, 272) = 1;
  gm.party.LearnedAbilities(0, 321) = 1;
  const PartyPlan plan{{{{{7}}, {{9}, {11}, {13, true}}, {}, {}}}, {{{251, 272}, {321}, {}, {}}}};
  PartyCare care(plan);
  Give(care);
  EXPECT_EQ(gm.party.PartyRecord.Job(0), 7);
  EXPECT_EQ(gm.party.PartyRecord.Job(1), 11);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(gm.party.PartyRecord.Commands(1, k), gm.db.JobTable.DefaultCommands(11, k)) << "slot " << k;
  EXPECT_EQ(gm.party.PartyRecord.Commands(0, 4), 272);  // the best learned of its slot
  EXPECT_EQ(gm.party.PartyRecord.Commands(0, 5), 321);
  EXPECT_EQ(care.job_changes, 2);
  EXPECT_EQ(care.abilities_set, 2);
  EXPECT_TRUE(care.Lacks(gm).empty());
}

TEST_F(RoadParty, CareRaisesTheFallenWithAnItemAndMendsTheLowWithASpell) {
  Game& gm = g();
  auto& pr = gm.party.PartyRecord;
  Wear(0, 11);  // the white magic's third level
  pr.Hp(2) = 0;
  pr.Hp(3) = 50;
  for (int m = 1; m < 4; ++m) pr.Mp(m) = 0;
  pr.Mp(0) = 60;
  const int feathers = gm.inventory.Inventory.Count(3);
  ASSERT_GT(feathers, 0);
  const PartyPlan plan{{{{{11}}, {}, {}, {}}}, {}};
  PartyCare care(plan);
  EXPECT_EQ(care.Lacks(gm).size(), 2u);  // member 3 fallen, member 4 low
  Give(care);
  EXPECT_GT(pr.Hp(2), 0);
  EXPECT_EQ(gm.inventory.Inventory.Count(3), feathers - 1);
  EXPECT_GT(pr.Hp(3), 50);
  EXPECT_LT(pr.Mp(0), 60);  // the cure was cast
  EXPECT_GE(care.heals, 2);
}

TEST_F(RoadParty, LacksNameWhatTheCareLeftUndone) {
  Game& gm = g();
  gm.party.PartyRecord.Hp(2) = 0;
  gm.party.JobLevels(0, 7) = 1;
  const PartyPlan plan{{{{{7}}, {}, {}, {}}}, {}};
  const auto lacks = PartyCare(plan).Lacks(gm);
  ASSERT_EQ(lacks.size(), 2u);
  EXPECT_EQ(lacks[0], "member 3 has fallen");
  EXPECT_EQ(lacks[1].rfind("member 1 wears job ", 0), 0u) << lacks[1];
}

// The last battle's three foes with the HP of a test: the time mages take
// three quarters of every foe's HP with one spell from the time magic's
// list, aimed at all of them; the others strike the weakest.
TEST_F(RoadParty, TheTacticsWeighOnEveryFoeFromTheSpellListAndWin) {
  Game& gm = g();
  for (const int e : {793, 794, 795}) {
    gm.db.EnemyTable.MaxHp(e) = 60000;
    gm.db.EnemyTable.Attack(e) = 1;
    gm.db.EnemyTable.Magic(e) = 1;
  }
  Wear(1, kTimeMagicJob);
  Wear(3, kTimeMagicJob);
  gm.party.LearnedSpells[kWeighingSpell - 101] = 1;
  for (int m = 0; m < 4; ++m) {
    gm.party.PartyRecord.Hp(m) = GetMemberStat(gm, m, StatMaxHp);
    gm.party.PartyRecord.Mp(m) = GetMemberStat(gm, m, StatMaxMp);
  }
  menu_scenario::ForceEncounter(gm, 470);
  Autopilot pilot(gm, KeyPath::Keyboard);
  BattleTactics tactics;
  pilot.tactics = &tactics;
  bool weighed = false;
  try {
    pilot.Play([&] { return gm.frame.GameMode == ModeBattle; }, "the battle opens", 600);
    EXPECT_EQ(BattleTactics::Choose(gm, 1).action, kWeighingSpell);
    EXPECT_EQ(BattleTactics::Choose(gm, 1).target, 13);  // every foe
    EXPECT_EQ(BattleTactics::Choose(gm, 0).action, 0);   // a blow
    pilot.Play(
        [&] {
          const auto& f = gm.battle.FighterRecord;
          weighed = weighed || (f.Hp(4) <= 15000 && f.Hp(5) <= 15000 && f.Hp(6) <= 15000 && f.Hp(4) > 0);
          return gm.frame.GameMode == ModeField && pilot.Idle();
        },
        "the battle won", 20000);
  } catch (const road::Failure& e) {
    FAIL() << e.what();
  }
  EXPECT_TRUE(weighed);
  EXPECT_GE(tactics.casts, 1);
}

TEST_F(RoadParty, AFallenMemberIsRaisedInAHardBattleOnly) {
  Game& gm = g();
  Wear(0, 11);
  gm.party.LearnedSpells[kRaiseSpell - 101] = 1;
  gm.party.PartyRecord.Mp(0) = 60;
  for (const int e : {793, 794, 795}) gm.db.EnemyTable.MaxHp(e) = 60000;
  menu_scenario::ForceEncounter(gm, 470);
  Autopilot pilot(gm, KeyPath::Keyboard);
  try {
    pilot.Play([&] { return gm.frame.GameMode == ModeBattle; }, "the battle opens", 600);
  } catch (const road::Failure& e) {
    FAIL() << e.what();
  }
  gm.battle.FighterRecord.Hp(2) = 0;
  const road::Move raise = BattleTactics::Choose(gm, 0);
  EXPECT_EQ(raise.action, kRaiseSpell);
  EXPECT_EQ(raise.target, 3);
  // Against foes a blow or two fells, the turn goes to the blow.
  for (const int e : {4, 5, 6}) gm.battle.FighterRecord.Hp(e) = 1;
  gm.battle.FighterRecord.Hp(5) = 0;
  const road::Move blow = BattleTactics::Choose(gm, 0);
  EXPECT_EQ(blow.action, 0);
  EXPECT_EQ(blow.target, 5);  // the first foe still standing, slot 4
}

// A milestone that names no stretch of the road would check nothing.
TEST(RoadPartyPlan, EveryMilestoneNamesAStretchOfTheRoad) {
  const auto road = road::TheRoad();
  for (const road::PlanMilestone& milestone : road::RoadMilestones()) {
    bool found = false;
    for (const road::Stretch& s : road) found = found || s.name == milestone.stretch;
    EXPECT_TRUE(found) << milestone.stretch;
  }
}

}  // namespace
}  // namespace qrzt
