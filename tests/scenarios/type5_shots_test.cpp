// Type-5 abilities seen in a real battle: a forced encounter opens, and one
// ability of each effect group is queued for member 0 in turn, aimed at an
// enemy or a member; a screenshot of the battle screen is written on a
// chosen frame of each animation, for a look by eye. The enemies and the
// party are kept alive and in place between the abilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/target_choice.h"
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

// Sets up what an ability needs to show itself (a fallen enemy, a weak
// one), after the refresh.
using Prepare = void (*)(Game&);

struct Showcase {
  int id;
  const char* name;
  bool on_party;
  int frame;  // the shot is taken once the animation's counter reaches it
  Prepare prepare = nullptr;
  bool second_phase = false;  // the counter counted again after a restart
};

void EnemiesWeak(Game& g) {
  for (int s = 4; s < 12; ++s) {
    if (g.battle.FighterRecord.DataId(s) == 0) continue;
    g.battle.FighterRecord.Hp(s) = 1;
    g.db.EnemyTable.ActionId(g.battle.FighterRecord.DataId(s), 7) = 1;
  }
}
void SecondEnemyFallen(Game& g) { g.battle.FighterRecord.Hp(5) = 0; }
void RescuerAway(Game& g) { g.battle.FighterFlags.Absent(4) = 20000; }

class Type5Shots : public testing::Test {
 protected:
  void SetUp() override {
    game = testing_support::StartedGame(5);
    Game& g = *game;
    menu_scenario::StandardPartyInField(g);
    // Formation 1: enemies 2 and 3.
    menu_scenario::ForceEncounter(g, 1);
    for (int f = 0; f < 400 && g.frame.GameMode != ModeBattle; ++f) ASSERT_TRUE(RunFrame(g));
    ASSERT_EQ(g.frame.GameMode, ModeBattle);
    for (int s = 0; s < 12; ++s) {
      home_x[s] = g.battle.FighterRecord.X(s);
      home_y[s] = g.battle.FighterRecord.Y(s);
    }
  }

  // Everyone back at full strength and in place, no action waiting.
  void Refresh() {
    Game& g = *game;
    BattleState& b = g.battle;
    for (int s = 0; s < 12; ++s) {
      if (b.FighterRecord.DataId(s) == 0) continue;
      b.FighterRecord.X(s) = home_x[s];
      b.FighterRecord.Y(s) = home_y[s];
      b.FighterRecord.Hp(s) = 9000;
      b.FighterFlags.Absent(s) = 0;
      b.FighterRecord.Gauge(s) = 1400;
      if (s < 4) g.party.PartyRecord.Hp(s) = 9000;
    }
    b.BattleFlashColor = 0;
  }

  bool AnyAnimation(int at_least) const {
    for (int t = 0; t < 12; ++t)
      if (game->battle.HitState.AnimCounter(t) >= at_least) return true;
    return false;
  }

  // Queues the ability for member 0 and runs the battle until its
  // animation reaches the frame; writes the shot. False when it never did.
  bool Shoot(const Showcase& s) {
    Game& g = *game;
    g.db.ActionTable.Animation(s.id) = 5;
    g.db.ActionTable.Class(s.id) = 0;
    g.db.ActionTable.MpCost(s.id) = 0;
    g.battle.CurrentAction.Actor() = 0;
    QueueActionWithTarget(g, 0, s.id, s.on_party ? TargetRandomMember : TargetRandomEnemy, QueueCounter, 1);
    for (int f = 0; f < 600; ++f) {
      if (!RunFrame(g) || g.frame.GameMode != ModeBattle) return false;
      if (s.second_phase && g.battle.AnimWork[0] == 0) continue;
      if (g.battle.CurrentAction.ActionId() == s.id && AnyAnimation(s.frame)) {
        const fs::path dir = testing_support::ScratchRoot() / "type5-shots";
        fs::create_directories(dir);
        platform::SavePng(*g.display.BackBuffer, dir / (std::to_string(s.id) + "-" + s.name + ".png"));
        // Let it finish before the next one.
        for (int k = 0; k < 400 && AnyAnimation(1); ++k)
          if (!RunFrame(g)) return false;
        return true;
      }
    }
    return false;
  }

  std::unique_ptr<Game> game;
  int home_x[12] = {}, home_y[12] = {};
};

TEST_F(Type5Shots, AnAbilityOfEachGroupInABattle) {
  const Showcase shows[] = {
      {346, "lane-runners", false, 20},
      {551, "converging-lines", false, 5},
      {272, "wave-chain", false, 8},
      {743, "squash", false, 12},
      {746, "beam", false, 12},
      {747, "vanish", false, 11},
      {274, "orbit", false, 10},
      {271, "hit-sequence", false, 5},
      {268, "sparkles", false, 11},
      {275, "laser", false, 15},
      {130, "triangle", false, 10},
      {803, "rings", false, 61},
      {805, "earthquake", false, 21},
      {113, "spark-orbit", false, 16},
      {808, "parade", false, 31},
      {809, "random-hits", false, 10},
      {757, "screen-flash", false, 3},
      {819, "sacrifice-charge", false, 31},
      {819, "sacrifice-strike", false, 26, nullptr, true},
      {821, "rain-of-dots", true, 21},
      {191, "pulsing-rings", false, 20},
      {1808, "walk-in", false, 25},
      {1813, "rise", false, 16},
      {832, "slide-in", false, 6},
      {833, "rescue-scene", false, 60, RescuerAway},
      {846, "stand-up", false, 11, SecondEnemyFallen},
      {393, "control", false, 10},
      {394, "capture", false, 24, EnemiesWeak},
      {881, "conversion-to-money", false, 36, EnemiesWeak},
      {152, "stampede", true, 20},
      {146, "falling-swarm", false, 14},
      {259, "streaks", true, 13},
  };
  for (const Showcase& s : shows) {
    SCOPED_TRACE(s.name);
    Refresh();
    if (s.prepare) s.prepare(*game);
    EXPECT_TRUE(Shoot(s));
  }
}

}  // namespace
}  // namespace qrzt
