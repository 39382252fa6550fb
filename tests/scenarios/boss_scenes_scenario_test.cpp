// Boss scenes in a real battle loaded from a save: a forced encounter
// opens, the enemy slots are prepared for each scene (a boss to die, a
// fallen minion, the final boss's waiting form), the scene's action is
// queued for member 0 and the battle runs until the scene is over. The
// battle state each leaves is checked, and a screenshot of each is written
// under the scratch folder (boss-scenes) for a look by eye.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/rules/queue/action_queue.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "modes/saves.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

class BossScenes : public testing::Test {
 protected:
  // The battles start from a save: the standard party standing in the
  // field, written as the game writes a save and loaded as it loads one.
  void SetUp() override {
    const fs::path save = testing_support::TestScratchDir("boss-scenes") / "party-in-field.dat";
    {
      const auto before = testing_support::StartedGame(5);
      menu_scenario::StandardPartyInField(*before);
      for (int f = 0; f < 4; ++f) ASSERT_TRUE(RunFrame(*before));
      WriteStateFile(*before, save);
    }
    game = testing_support::StartedGame(5);
    Game& g = *game;
    StartFromSaveFile(g, save);
    for (int f = 0; f < 4; ++f) ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeField);
    menu_scenario::ForceEncounter(g, 1);
    for (int f = 0; f < 400 && g.frame.GameMode != ModeBattle; ++f) ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeBattle);
    // Let the opening finish.
    for (int f = 0; f < 60; ++f) ASSERT_TRUE(RunFrame(g));
    enemy = g.battle.FighterRecord.DataId(4);
    ASSERT_GT(enemy, 0);
  }

  Game& G() { return *game; }
  FighterRecordTable& Fr() { return game->battle.FighterRecord; }

  // Enemy slot s as a copy of the first enemy at (x, y), with hp.
  void Enemy(int s, int x, int y, int hp, int absent = 0) {
    const int w = Fr().Width(4), h = Fr().Height(4);
    Fr().DataId(s) = static_cast<int16_t>(enemy);
    Fr().X(s) = x;
    Fr().Y(s) = y;
    Fr().Width(s) = w;
    Fr().Height(s) = h;
    Fr().Hp(s) = hp;
    game->battle.FighterFlags.Absent(s) = static_cast<int16_t>(absent);
  }

  bool Running() const {
    for (int t = 0; t < 12; ++t)
      if (game->battle.HitState.AnimCounter(t) > 0) return true;
    return false;
  }
  int Frame() const {
    int f = 0;
    for (int t = 0; t < 12; ++t) f = std::max<int>(f, game->battle.HitState.AnimCounter(t));
    return f;
  }

  void Shot(const std::string& name) {
    const fs::path dir = testing_support::ScratchRoot() / "boss-scenes";
    fs::create_directories(dir);
    platform::SavePng(*G().display.BackBuffer, dir / (name + ".png"));
  }

  // Queues the scene of action id for member 0 on the target, shoots the
  // screen once its frame reaches `shot` and runs on until it is over.
  // False when it never started or never ended.
  bool PlayScene(int id, int target, int shot, const std::string& name) {
    Game& g = G();
    g.db.ActionTable.Animation(id) = 10;
    g.db.ActionTable.Class(id) = 0;
    g.db.ActionTable.MpCost(id) = 0;
    for (int s = 0; s < 4; ++s) Fr().Gauge(s) = 1400;
    QueueAction(g, 0, id, 0, target, QueueCounter, 1);
    bool started = false, shot_taken = false;
    for (int f = 0; f < 1200; ++f) {
      if (!RunFrame(g) || g.frame.GameMode != ModeBattle) return false;
      if (g.battle.CurrentAction.ActionId() != id) {
        if (started) return shot_taken;
        continue;
      }
      if (Running()) started = true;
      if (!shot_taken && Frame() >= shot) {
        Shot(name);
        shot_taken = true;
      }
      if (started && !Running()) {
        // One more tick for the battle to close the action.
        if (!RunFrame(g)) return false;
        Shot(name + "-after");
        return shot_taken;
      }
    }
    return false;
  }

  std::unique_ptr<Game> game;
  int enemy = 0;
};

TEST_F(BossScenes, ABossMeltsAwayAndIsDead) {
  Enemy(4, 40, 60, 9000);
  Enemy(5, 120, 100, 9000);
  const int y = Fr().Y(5);
  ASSERT_TRUE(PlayScene(1915, 5, 60, "melting-death"));
  EXPECT_EQ(Fr().Hp(5), 0);
  EXPECT_EQ(Fr().Y(5), y);  // put back from its home when the action closed
  EXPECT_EQ(G().battle.HomeY[5], 0);
  EXPECT_EQ(G().battle.BattleFlashColor, 0);
  EXPECT_GT(Fr().Hp(4), 0);
}

TEST_F(BossScenes, FallenMinionsAreCalledBack) {
  Enemy(4, 200, 40, 9000);
  Enemy(5, 135, 30, 0);
  Enemy(6, 95, 70, 9000);
  Enemy(7, 95, 110, 9000);
  ASSERT_TRUE(PlayScene(1791, 4, 20, "minions-called-back"));
  EXPECT_EQ(Fr().Hp(5), 7777);
  EXPECT_EQ(Fr().X(5), 135);
  EXPECT_EQ(G().battle.FighterFlags.Absent(5), 0);
  EXPECT_EQ(Fr().Hp(6), 9000);
}

TEST_F(BossScenes, TheFinalBossesSecondFormDescends) {
  Enemy(4, 150, 40, 30000);
  for (int s = 5; s <= 9; ++s) Enemy(s, 0, 0, 60000, 20000);
  G().battle.BattleVars.ScriptStep() = 3;
  ASSERT_TRUE(PlayScene(1862, 4, 60, "second-form-arrives"));
  EXPECT_EQ(G().battle.FighterFlags.Absent(5), 0);
  EXPECT_EQ(G().battle.FighterFlags.Absent(6), 20000);
  EXPECT_EQ(Fr().X(5), 31);
  EXPECT_EQ(Fr().Y(5), 71);
  EXPECT_EQ(G().battle.BattleVars.ScriptStep(), 0);
  EXPECT_EQ(G().frame.MusicRequest, 71);
}

}  // namespace
}  // namespace qrzt
