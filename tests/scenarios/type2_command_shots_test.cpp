// Headless battles that show the type-2 command effects on the battlefield:
// a steal, an escape and a row change, each forced into a running battle as
// a queued action of the first member, with screenshots to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "animations/standard/command_effects.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "modes/new_game.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

constexpr int kStealAction = 340, kEscapeAction = 145, kRowAction = 140;
constexpr int kTypeTwo = 2;
constexpr int kThief = 0;
constexpr int kFirstEnemy = 4;

class CommandShots : public testing::Test {
 protected:
  void SetUp() override {
    game = testing_support::StartedGame(5);
    Game& g = *game;
    menu_scenario::StandardPartyInField(g);
    ASSERT_EQ(g.frame.GameMode, ModeField);
    // The commands draw their type-2 effect and cannot miss.
    for (int a : {kStealAction, kEscapeAction, kRowAction}) {
      g.db.ActionTable.Animation(a) = kTypeTwo;
      g.db.ActionTable.Class(a) = 3;
      g.db.ActionTable.MultiTargetAnimation(a) = 0;
    }
  }

  Game& G() { return *game; }
  void Frame() { ASSERT_TRUE(RunFrame(*game)); }
  void Shot(const std::string& name) {
    const fs::path dir = testing_support::ScratchRoot() / "type2-command-shots";
    fs::create_directories(dir);
    platform::SavePng(*G().display.BackBuffer, dir / (name + ".png"));
  }
  // Starts formation `formation` as an event battle command does and runs
  // until the battle runs with no action in progress.
  void StartBattle(int formation) {
    Game& g = G();
    menu_scenario::ForceEncounter(g, formation);
    for (int f = 0; f < 600 && !(g.frame.GameMode == ModeBattle && g.battle.ActionPhase == PhaseIdle); ++f)
      Frame();
    ASSERT_EQ(g.frame.GameMode, ModeBattle);
  }
  // Queues the member's action at the head of the queue, aimed at one fighter.
  void Force(int action, int target) { QueueAction(G(), kThief, action, 0, target, QueueCounter, 0); }
  // Runs frames until the target's animation reaches `frame` (the frame
  // then drawn is on the back buffer); false when it never does.
  bool RunToAnimationFrame(int target, int frame) {
    for (int f = 0; f < 600; ++f) {
      Frame();
      if (G().battle.ResolvingAction != 0 && G().battle.HitState.AnimCounter(target) == frame + 1) return true;
    }
    return false;
  }

  std::unique_ptr<Game> game;
};

TEST_F(CommandShots, AStealShowsTheThiefAndItsResult) {
  Game& g = G();
  StartBattle(1);
  const int enemy = g.battle.FighterRecord.DataId(kFirstEnemy);
  g.db.EnemyTable.Steal(enemy) = 20;
  g.db.ItemTexts.Name(20) = "やくそう";
  const int run = (g.battle.FighterRecord.Width(kFirstEnemy) + 27) / 8;
  Force(kStealAction, kFirstEnemy);
  ASSERT_TRUE(RunToAnimationFrame(kFirstEnemy, 8));
  Shot("steal-running");
  ASSERT_TRUE(RunToAnimationFrame(kFirstEnemy, run + 8));
  Shot("steal-result");
  const int result = g.battle.BattleVars.EscapeGold();
  EXPECT_TRUE(result == 2 || result == 4) << result;
  EXPECT_EQ(StealTaken(g, kFirstEnemy, false), result == 2 ? 1 : 0);
}

TEST_F(CommandShots, AnEscapeLeavesTheBattleAndARefusalSaysSo) {
  Game& g = G();
  StartBattle(1);
  g.db.FormationTable.Boss(g.battle.FormationId) = 1;
  Force(kEscapeAction, kFirstEnemy);
  ASSERT_TRUE(RunToAnimationFrame(kFirstEnemy, 5));
  Shot("escape-refused");
  EXPECT_EQ(g.frame.GameMode, ModeBattle);
  for (int f = 0; f < 60 && g.battle.ResolvingAction != 0; ++f) Frame();
  g.db.FormationTable.Boss(g.battle.FormationId) = 0;
  Force(kEscapeAction, kFirstEnemy);
  bool escaped = false;
  for (int f = 0; f < 600 && !escaped; ++f) {
    Frame();
    escaped = g.frame.GameMode == ModeBattleEscaped;
  }
  ASSERT_TRUE(escaped);
  for (int f = 0; f < 20; ++f) Frame();
  Shot("escape-screen");
}

TEST_F(CommandShots, ARowChangeMovesTheMemberBack) {
  Game& g = G();
  StartBattle(1);
  auto& fr = g.battle.FighterRecord;
  fr.Row(kThief) = 0;
  const int x = fr.X(kThief);
  Force(kRowAction, kThief);
  ASSERT_TRUE(RunToAnimationFrame(kThief, 4));
  Shot("row-change-markers");
  for (int f = 0; f < 120 && g.battle.HitState.AnimCounter(kThief) != 0; ++f) Frame();
  Frame();
  Shot("row-change-after");
  EXPECT_EQ(fr.Row(kThief), 1);
  EXPECT_EQ(fr.X(kThief), x + 15);
}

}  // namespace
}  // namespace qrzt
