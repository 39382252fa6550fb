// A battle frame drawn on the sample data, set up by hand: eight enemies,
// the party with a few statuses, a member's cast motion, an animation
// running and a damage number. Written as battle-frame.png in the test
// folder for a look by eye; the test checks the picture holds the sprites.
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/battle_state.h"
#include "battle/display/attack_animation.h"
#include "battle/display/command_motion.h"
#include "battle/display/damage_numbers.h"
#include "battle/display/fighter_drawing.h"
#include "battle/engine/battle_scene.h"
#include "frame/display.h"
#include "platform/picture.h"
#include "support/paths.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

void SetUpBattle(Game& g) {
  BattleState& b = g.battle;
  g.display.BattlefieldSheet = LoadBattlePicture(g, "\\battlefield\\103.gif", 240, 160);
  for (int k = 0; k <= 20; ++k) b.ActionQueue.Actor(k) = ActionQueueTable::Empty;
  for (int m = 0; m <= 3; ++m) {
    b.FighterRecord.DataId(m) = g.party.PartyRecord.Character(m);
    b.FighterRecord.X(m) = 222 + 4 * m;
    b.FighterRecord.Y(m) = 36 + 30 * m;
    b.FighterRecord.Width(m) = 27;
    b.FighterRecord.Height(m) = 27;
    b.FighterRecord.Hp(m) = 9999;
    b.FighterRecord.MaxHpBonus(m) = 9999;
  }
  g.statuses.FighterStatus(1, StatusPoison) = 100;
  g.statuses.FighterStatus(2, StatusFloat) = 20000;
  g.statuses.FighterStatus(3, StatusActionCountdown) = 302;
  for (int f = 4; f <= 11; ++f) {
    const int e = f - 3;
    b.FighterRecord.DataId(f) = e;
    b.FighterRecord.Width(f) = g.db.EnemyTable.SpriteRect(e, 2);
    b.FighterRecord.Height(f) = g.db.EnemyTable.SpriteRect(e, 3);
    b.FighterRecord.X(f) = 48 + 58 * ((f - 4) / 3);
    b.FighterRecord.Y(f) = 20 + 50 * ((f - 4) % 3);
    b.FighterRecord.Hp(f) = 50;
  }
  b.CurrentAction.Actor() = 0;
  b.CurrentAction.ActionId() = 1;
  b.ActionPhase = 2;
  b.ImpactFlag = 1;
  b.PhaseTimer = 14;
  b.HitState.AnimCounter(6) = 3;
}

TEST(BattleFrameShot, ABattleFrameWithEightEnemies) {
  auto started = testing_support::StartedGame(11);
  Game& g = *started;
  SetUpBattle(g);
  BattleState& b = g.battle;
  BattleScene(g, b.CurrentAction.Actor(), b.CurrentAction.ActionId());
  // What the execution phase draws: the actor's motion, the fighter under
  // attack, its animation and the numbers.
  DrawCommandMotion(g, 0, 1, 2, b.PhaseTimer);
  DrawEnemyFighter(g, 6, 0);
  b.SceneTarget = 6;
  PlayAttackAnimation(g, b.CurrentAction.ActionId());
  DrawDamageNumber(g, 5, 4, 1234);
  DrawDamageNumber(g, 1, 9, -250);
  const platform::Surface& screen = *g.display.BackBuffer;
  std::filesystem::create_directories(testing_support::ScratchRoot());
  platform::SavePng(screen, testing_support::ScratchRoot() / "battle-frame.png");
  // Something other than the battlefield stands where each fighter is.
  const platform::Surface& field = *g.display.BattlefieldSheet;
  for (int f = 0; f <= 11; ++f) {
    int differing = 0;
    const FighterRecordTable& r = b.FighterRecord;
    for (int y = r.Y(f); y < r.Y(f) + r.Height(f); ++y)
      for (int x = r.X(f); x < r.X(f) + r.Width(f); ++x)
        differing += screen.Pixel(x, y) != field.Pixel(x - 40, y - 12) ? 1 : 0;
    EXPECT_GT(differing, r.Width(f) * r.Height(f) / 4) << "fighter " << f;
  }
}

}  // namespace
}  // namespace qrzt
