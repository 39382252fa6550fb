// A battle frame with eight enemies and an attack animation running: the
// scene with the party, the acting member's motion, the animation's frame
// and a damage number.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle_state.h"
#include "battle/display/attack_animation.h"
#include "battle/display/command_motion.h"
#include "battle/display/damage_numbers.h"
#include "battle/display/fighter_drawing.h"
#include "battle/engine/battle_scene.h"
#include "frame/display.h"
#include "frame/game.h"
#include "modes/startup.h"

namespace qrzt {
namespace {

std::unique_ptr<Game> BattleInProgress() {
  auto owner = std::make_unique<Game>();
  Game& g = *owner;
  g.host.data = platform::DataFolder(QRZT_SAMPLE_DATA_DIR);
  g.host.options.seeded = true;
  Form_Load(g);
  InitGame(g);
  BattleState& b = g.battle;
  g.display.BattlefieldSheet = LoadBattlePicture(g, "\\battlefield\\103.gif", 240, 160);
  for (int k = 0; k <= 20; ++k) b.ActionQueue.Actor(k) = ActionQueueTable::Empty;
  for (int m = 0; m <= 3; ++m) {
    b.FighterRecord.DataId(m) = g.party.PartyRecord.Character(m);
    b.FighterRecord.X(m) = 222 + 4 * m;
    b.FighterRecord.Y(m) = 36 + 30 * m;
    b.FighterRecord.Width(m) = 27;
    b.FighterRecord.Height(m) = 27;
    b.FighterRecord.Hp(m) = 500;
  }
  g.statuses.FighterStatus(2, StatusFloat) = 20000;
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
  return owner;
}

void BM_BattleFrame(benchmark::State& state) {
  auto owner = BattleInProgress();
  Game& g = *owner;
  BattleState& b = g.battle;
  for (auto _ : state) {
    b.PhaseTimer = 14;
    b.HitState.AnimCounter(6) = 3;
    BattleScene(g, b.CurrentAction.Actor(), b.CurrentAction.ActionId());
    DrawCommandMotion(g, 0, b.CurrentAction.ActionId(), 2, b.PhaseTimer);
    DrawEnemyFighter(g, 6, 0);
    b.SceneTarget = 6;
    PlayAttackAnimation(g, b.CurrentAction.ActionId());
    DrawDamageNumber(g, 6, 4, 1234);
    g.frame.FrameCycle = static_cast<int16_t>((g.frame.FrameCycle + 1) % 1200);
  }
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qrzt
