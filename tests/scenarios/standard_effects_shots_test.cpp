// Headless battle screenshots of the standard effects: a member casts a
// clock-dial spell on an enemy, and an enemy's hit on a member is guarded.
// The pictures are written for a look by eye; the test checks that each
// effect ran its course in the battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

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

constexpr int kDialSpell = 141;

class StandardEffectShots : public testing::Test {
 protected:
  void SetUp() override {
    game = testing_support::StartedGame(5);
    Game& g = *game;
    menu_scenario::StandardPartyInField(g);
    ASSERT_EQ(g.frame.GameMode, ModeField);
    // Formation 1: two weak enemies, entered as an event's battle command
    // leaves it.
    menu_scenario::ForceEncounter(g, 1);
    for (int f = 0; f < 400 && g.frame.GameMode != ModeBattle; ++f) Frame();
    ASSERT_EQ(g.frame.GameMode, ModeBattle);
  }

  Game& G() { return *game; }
  void Frame() { ASSERT_TRUE(RunFrame(*game)); }
  void Shot(const std::string& name) {
    const fs::path dir = testing_support::ScratchRoot() / "battle-shots";
    fs::create_directories(dir);
    platform::SavePng(*G().display.BackBuffer, dir / (name + ".png"));
  }
  int FirstEnemy() {
    for (int t = 4; t < 12; ++t)
      if (G().battle.FighterRecord.Width(t) > 0 && G().battle.FighterRecord.Hp(t) > 0) return t;
    return -1;
  }

  std::unique_ptr<Game> game;
};

TEST_F(StandardEffectShots, ASpellOnAnEnemy) {
  Game& g = G();
  const int enemy = FirstEnemy();
  ASSERT_GE(enemy, 4);
  QueueAction(g, 0, kDialSpell, 0, enemy, QueueCounter, 0);
  int shots = 0, last = 0;
  for (int f = 0; f < 600; ++f) {
    Frame();
    if (g.battle.CurrentAction.ActionId() != kDialSpell || g.battle.CurrentAction.Actor() != 0) continue;
    const int counter = g.battle.HitState.AnimCounter(enemy);
    if (counter == 0 && last > 0) break;
    if (counter > 0) last = counter;
    // The counter is raised after the frame's drawing: 21 means frame 20
    // (the dial turning) and 47 frame 46 (the sparks flying) is on screen.
    if (counter == 21 || counter == 47) Shot(counter == 21 ? "spell-dial" : "spell-sparks"), ++shots;
  }
  EXPECT_EQ(shots, 2);
  EXPECT_GE(last, 52) << "the dial played to its end";
}

TEST_F(StandardEffectShots, AGuardedHitOnAMember) {
  Game& g = G();
  bool guarded = false, shot = false;
  int member = -1;
  for (int f = 0; f < 2000 && !shot; ++f) {
    Frame();
    if (g.battle.CurrentAction.Actor() < 4) continue;
    for (int m = 0; m < 4 && !guarded; ++m) {
      // The hit is resolved on the counter's first frame; from the next one
      // on the member guards it.
      if (g.battle.HitState.AnimCounter(m) == 2 && g.battle.HitState.Outcome(m) == OutcomeHit) {
        g.battle.HitState.Outcome(m) = OutcomeGuarded;
        guarded = true;
        member = m;
      }
    }
    if (guarded && member >= 0 && g.battle.HitState.AnimCounter(member) == 8) {
      Shot("guarded-hit");
      shot = true;
    }
  }
  ASSERT_TRUE(shot);
  for (int f = 0; f < 20 && g.battle.HitState.AnimCounter(member) > 0; ++f) Frame();
  EXPECT_EQ(g.battle.HitState.AnimCounter(member), 0) << "the guard's follow-up ends by its frame 20";
}

}  // namespace
}  // namespace qrzt
