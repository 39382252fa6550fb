// The victory screen: the rewards handed out on its first frame, worked by
// hand on small fixtures, and the pages, key and curtains of its timeline.
#include "battle/engine/victory_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/rules/pinned_draws.h"
#include "battle_fixture.h"
#include "frame/game.h"
#include "platform/picture.h"
#include "support/paths.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using testing_support::BattleFixture;
using testing_support::Near;
using testing_support::PinDraws;

struct RewardCase {
  std::string name;
  std::function<void(BattleFixture&)> setup;
  std::function<void(const BattleFixture&)> check;
};

void RunRewardCases(const std::vector<RewardCase>& cases) {
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    c.setup(f);
    GiveVictoryRewards(f.g);
    c.check(f);
  }
}

const PartyRecordTable& Party(const BattleFixture& f) { return f.g.party.PartyRecord; }

TEST(VictoryRewards, ExperienceIsSharedByTheActiveMembers) {
  RunRewardCases({
      {"250 among three active members: 83 each, none for the fallen one",
       [](BattleFixture& f) {
         f.Enemy(4, 1, 200);
         f.Enemy(5, 2, 50);
         f.Down(2);
       },
       [](const BattleFixture& f) {
         EXPECT_EQ(Party(f).Exp(0), 83);
         EXPECT_EQ(Party(f).Exp(2), 0);
         EXPECT_EQ(f.Pages(), std::vector<std::string>{" 83ＥＸＰ獲得！"});
       }},
      {"an absent enemy gives nothing, an empty slot adds nothing",
       [](BattleFixture& f) {
         f.Enemy(4, 1, 400, 400);
         f.g.battle.FighterFlags.Absent(4) = 1;
         f.g.db.FormationTable.Ap(0) = 5;
         f.g.party.PartyRecord.Job(0) = 3;
       },
       [](const BattleFixture& f) {
         EXPECT_EQ(Party(f).Exp(0), 0);
         EXPECT_EQ(f.g.play.PlayRecord[0], 0);
         EXPECT_TRUE(f.Pages().empty());
       }},
      {"one level and several levels have their own pages",
       [](BattleFixture& f) {
         f.Enemy(4, 1, 400);  // 100 each
         f.g.db.ExpTable[1] = 150;
         f.g.db.ExpTable[2] = 200;
         f.g.db.ExpTable[5] = 5000;
         f.g.party.PartyRecord.Exp(1) = 100;  // 200: passes 150 and 200, level 3 is the last
         f.g.party.PartyRecord.Level(2) = 2;
         f.g.party.PartyRecord.Exp(2) = 100;  // 200: passes 200
         f.g.party.PartyRecord.Level(3) = 5;
       },
       [](const BattleFixture& f) {
         EXPECT_EQ(f.Pages(),
                   (std::vector<std::string>{" 100ＥＸＰ獲得！", "Boは 2レベルアップ", "CidはLVアップ"}));
         EXPECT_EQ(Party(f).Level(1), 3);
       }},
  });
}

TEST(VictoryRewards, MoneyAtThePartysRateHeldToTheGoldLimit) {
  struct Case {
    std::string name;
    std::function<void(BattleFixture&)> setup;
    int32_t purse;
    std::string page;
  };
  const Case cases[] = {
      {"plain: 1000", [](BattleFixture&) {}, 1000, " 1000Ｇ獲得！"},
      {"238 and 517 cancel: 1000 x 100 \\ 100",
       [](BattleFixture& f) {
         f.Give(0, 238);
         f.Give(3, 517, 2);
       },
       1000, " 1000Ｇ獲得！"},
      {"job 31 then 517 then double gold: 1000 x 200 \\ 100",
       [](BattleFixture& f) {
         f.g.party.PartyRecord.Job(1) = 31;
         f.Give(1, 517);
         f.g.battle.BattleVars.DoubleGold() = 1;
       },
       2000, " 2000Ｇ獲得！"},
      {"a fallen member's ability counts too: 1000 x 125 \\ 100",
       [](BattleFixture& f) {
         f.Give(2, 238);
         f.Down(2);
       },
       1250, " 1250Ｇ獲得！"},
      {"money taken by hits is shown, not added again", [](BattleFixture& f) { f.g.battle.GoldGained[4] = 30; },
       1000, " 1030Ｇ獲得！"},
      {"the purse stops at 99,999,999", [](BattleFixture& f) { f.g.play.PlayRecord[0] = kMaxGold - 10; }, kMaxGold,
       " 1000Ｇ獲得！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    f.Enemy(4, 7, 0, 600);
    f.Enemy(6, 8, 0, 400);
    c.setup(f);
    GiveVictoryRewards(f.g);
    EXPECT_EQ(f.g.play.PlayRecord[0], c.purse);
    EXPECT_EQ(f.Pages(), std::vector<std::string>{c.page});
  }
}

TEST(VictoryRewards, DropsRareDropsAndTheDrawnPrize) {
  struct Case {
    std::string name;
    std::function<void(BattleFixture&)> setup;
    double first_roll;  // the draw of slot 4's drop
    std::vector<int> gained;
  };
  const Case cases[] = {
      {"a certain drop: 10123 gives item 123 whatever the roll",
       [](BattleFixture& f) { f.g.db.EnemyTable.Drop(3) = 10123; },
       0.99,
       {123}},
      {"4 %: a roll of 3.99 drops", [](BattleFixture& f) { f.g.db.EnemyTable.Drop(3) = 123; }, 0.0399, {123}},
      {"4 %: a roll of 4.0 does not", [](BattleFixture& f) { f.g.db.EnemyTable.Drop(3) = 123; }, 0.04, {}},
      {"ability 242 doubles it: Rnd x 50 = 3.995",
       [](BattleFixture& f) {
         f.g.db.EnemyTable.Drop(3) = 123;
         f.Give(1, 242);
       },
       0.0799,
       {123}},
      {"an absent enemy drops nothing, even a certain drop",
       [](BattleFixture& f) {
         f.g.db.EnemyTable.Drop(3) = 10123;
         f.g.battle.FighterFlags.Absent(4) = 1;
       },
       0.0,
       {}},
      {"a drawn prize stops drops, not a certain rare drop of a job-28 party",
       [](BattleFixture& f) {
         f.g.db.EnemyTable.Drop(3) = 10123;
         f.g.db.EnemyTable.RareDrop(3) = 10456;
         f.g.GameVars[DrawnPrize] = 1;
         f.g.party.PartyRecord.Job(2) = 28;
       },
       0.0,
       {456}},
      {"rare drops need the ability or the job",
       [](BattleFixture& f) { f.g.db.EnemyTable.RareDrop(3) = 10456; },
       0.0,
       {}},
      {"a rare drop made sure in battle",
       [](BattleFixture& f) {
         f.g.db.EnemyTable.RareDrop(3) = 456;
         f.g.battle.FighterFlags.RareDropSure(4) = 20000;
         f.g.party.PartyRecord.Job(0) = 28;
       },
       0.99,
       {456}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleFixture f;
    f.Enemy(4, 3);
    for (int id : {123, 456}) f.g.db.ItemTexts.Name(id) = "It" + std::to_string(id);
    c.setup(f);
    ASSERT_TRUE(PinDraws(f.g.rnd, {Near(c.first_roll)}));
    GiveVictoryRewards(f.g);
    std::vector<std::string> pages;
    for (int id : c.gained) {
      EXPECT_EQ(f.g.inventory.Inventory.Count(id), 1);
      pages.push_back("｢It" + std::to_string(id) + "｣を入手！");
    }
    EXPECT_EQ(f.Pages(), pages);
  }
}

TEST(VictoryRewards, JobPointsPageChargeSkillsAndTechnique) {
  BattleFixture f;
  f.Enemy(4, 3);
  f.g.battle.FormationId = 12;
  f.g.db.FormationTable.Ap(12) = 30;
  f.g.party.LearnedAbilities(1, 80) = 1;
  f.g.party.ChargeGauge[1] = 580;
  f.g.party.LearnedAbilities(3, 80) = 1;
  f.g.party.ChargeGauge[3] = 10;
  // No member in a job above 1: no points and no page, but the charge rises.
  GiveVictoryRewards(f.g);
  EXPECT_TRUE(f.Pages().empty());
  EXPECT_EQ(f.g.party.ChargeGauge[1], 600);  // 580 + 60, held at 600
  EXPECT_EQ(f.g.party.ChargeGauge[3], 70);

  f.g.party.PartyRecord.Job(2) = 4;
  f.g.battle.EnemySkillsThisBattle[5] = 1;
  f.g.db.ActionTexts.Name(256) = "Gust";
  f.g.battle.BattleVars.TerrainGroup() = 3;
  f.g.db.ActionTexts.DisplayName(923) = "Quicksand";
  f.g.party.LearnedTechniques[41] = 1;  // group 2's technique: already known
  GiveVictoryRewards(f.g);
  EXPECT_EQ(f.Pages(),
            (std::vector<std::string>{"「Gust」をラーニング", "フィールド「Quicksand」を習得", " 30ＡＰ獲得！"}));
  EXPECT_EQ(f.g.party.LearnedEnemySkills[5], 1);
  EXPECT_EQ(f.g.party.LearnedTechniques[42], 1);
  // A technique already known writes no page.
  GiveVictoryRewards(f.g);
  EXPECT_EQ(f.Pages(), (std::vector<std::string>{"「Gust」をラーニング", " 30ＡＰ獲得！"}));
}

// Runs the screen as the frame driver does, one frame per call, pressing X
// in the listed frames; returns the frame in which the battle ended (0 if
// it did not within the limit).
int RunVictory(BattleFixture& f, const std::vector<int>& key_frames, int limit = 200) {
  int16_t& n = f.g.battle.ScreenFrame;
  n = 0;
  for (int frame = 1; frame <= limit; ++frame) {
    ++n;
    const bool key = std::find(key_frames.begin(), key_frames.end(), frame) != key_frames.end();
    if (key) f.g.host.keys.Press('X');
    VictoryScreen(f.g, n);
    if (key) f.g.host.keys.Release('X');
    if (f.g.frame.GameMode == ModeBattleOver) return frame;
  }
  return 0;
}

TEST(VictoryScreen, PagesWaitForAKeyThenTheCurtainsCloseAndTheBattleEnds) {
  BattleFixture f;
  f.Enemy(4, 1, 40, 10);  // two pages: experience and money
  f.g.frame.SavedMusic = 33;
  // A key before frame 31 is not taken; the first page waits from frame 31.
  // The key in frame 40 shows page 1 from frame 49; the key in frame 60
  // leaves no page, so the curtains close over frames 80 to 94.
  EXPECT_EQ(RunVictory(f, {20, 40, 60}), 94);
  EXPECT_EQ(f.g.battle.PhaseTimer, 2);
  EXPECT_EQ(f.g.party.PartyRecord.Exp(0), 10);
  EXPECT_EQ(f.g.frame.MusicRequest, 33);  // the battle end put the field music back
}

TEST(VictoryScreen, AVictoryWithNoPageStillWaitsForTheKey) {
  BattleFixture f;
  f.g.battle.EventBattle = {1, 0, 3};
  EXPECT_EQ(RunVictory(f, {}, 100), 0);
  BattleFixture k;
  k.g.battle.EventBattle = {1, 0, 3};
  EXPECT_EQ(RunVictory(k, {31}), 31 + 34);
  // A colosseum victory is booked for its rank.
  EXPECT_EQ(k.g.play.ColosseumWins[3], 1);
  EXPECT_EQ(k.g.GameVars[ColosseumWon], 1);
  EXPECT_EQ(k.g.GameVars[ColosseumPrize], 3);
  // A count at the end of its column stays there.
  BattleFixture full;
  full.g.battle.EventBattle = {1, 0, 3};
  full.g.play.ColosseumWins[3] = INT16_MAX;
  RunVictory(full, {31});
  EXPECT_EQ(full.g.play.ColosseumWins[3], INT16_MAX);
}

// The scrolling-background battle hands nothing out and goes straight to
// its curtains; a page left from an earlier victory is not shown.
TEST(VictoryScreen, TheScrollingBattleClosesAtOnce) {
  BattleFixture f;
  f.g.battle.BattleKind = 5;
  f.Enemy(4, 1, 40, 10);
  f.g.battle.VictoryMessages[0] = "old page";
  EXPECT_EQ(RunVictory(f, {}), 16);  // the curtains close over calls 2 to 16
  EXPECT_EQ(f.g.party.PartyRecord.Exp(0), 0);
  EXPECT_EQ(f.g.play.PlayRecord[0], 0);
}

}  // namespace
}  // namespace qrzt

namespace qrzt {
namespace {

// The victory screen on a started game, for the eye: the first page over
// the battlefield and the status windows, written to victory-screen.png in
// the test folder.
TEST(VictoryScreen, TheFirstPageOverTheField) {
  auto game = testing_support::StartedGame(3);
  Game& g = *game;
  g.frame.GameMode = ModeBattleWon;
  g.display.BattlefieldSheet = LoadOptionalPictureSurface(g, "\\battlefield\\105.gif");
  const char* names[] = {"Ann", "Bo", "Cid", "Di"};
  for (int m = 0; m < 4; ++m) {
    g.battle.FighterRecord.X(m) = 225 + 4 * m;
    g.battle.FighterRecord.Y(m) = 62 + 27 * m;
    g.battle.FighterRecord.Hp(m) = 120 + 1000 * m;
    g.battle.FighterRecord.Gauge(m) = 1400 + 1700 * m;
    g.battle.FighterNames[static_cast<size_t>(m)] = names[m];
    g.party.PartyRecord.Job(m) = 1;
  }
  g.battle.FighterRecord.Hp(2) = 0;
  g.battle.FighterRecord.DataId(4) = 1;
  g.battle.FighterRecord.X(4) = 60;
  g.db.EnemyTable.Exp(1) = 360;
  int16_t n = 0;
  for (int i = 0; i < 31; ++i) VictoryScreen(g, ++n);
  const platform::Surface& s = *g.display.BackBuffer;
  // The page window over the field: its configured fill inside, and text.
  int text_pixels = 0;
  for (int y = 24; y < 40; ++y)
    for (int x = 60; x < 200; ++x) text_pixels += s.Pixel(x, y) != s.Pixel(265, 32) ? 1 : 0;
  EXPECT_GT(text_pixels, 50);
  EXPECT_EQ(g.battle.VictoryMessages[0], " 120ＥＸＰ獲得！");
  const std::filesystem::path shot = testing_support::ScratchRoot() / "victory-screen.png";
  std::filesystem::create_directories(shot.parent_path());
  platform::SavePng(s, shot);
}

}  // namespace
}  // namespace qrzt
