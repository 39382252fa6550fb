/*
 * Drives BattleMain for one call per case and checks the game mode it leaves, along with an
 * optional follow-up check. RunningBattle builds a started game whose battle state is reset to a
 * known baseline: twelve able fighters, gauges at 2400 and an empty queue. Each DriverCase names
 * the starting mode, a lambda that changes the baseline, the expected mode afterwards and, where
 * needed, a check of fields such as gauges, the input queue or the cleared escape progress. The
 * cases cover the fill mode, the victory, wipe-out, escape and forced-end checks, the wait-mode
 * gauge freeze and the return to the field.
 */
#include "battle/engine/battle_main.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/game.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

// A started game holding a running battle of four members and eight
// enemies, all on the field and able, gauges at 2400, nothing queued.
std::unique_ptr<Game> RunningBattle(int16_t mode) {
  auto g = testing_support::StartedGame(3);
  g->settings.ConfigValues[CfgBattleSpeed] = 4;
  // Wait mode off, so a list window does not freeze the gauges unless a case turns it on.
  g->settings.ConfigValues[CfgBattleWait] = 0;
  BattleState& b = g->battle;
  b.ActionQueue.Fill(0);
  // Fill(0) alone would leave Actor 0, a member slot, in every row. Each row is marked Empty
  // instead so that nothing reads as queued.
  for (int i = 0; i < ActionQueueTable::Rows; ++i) b.ActionQueue.Actor(i) = ActionQueueTable::Empty;
  // 4 is the value a fresh set-up leaves in each input row.
  b.InputQueue.fill(4);
  g->statuses.FighterStatus.Fill(0);
  b.FighterFlags.Fill(0);
  b.BattleVars.fill(0);
  b.CurrentAction.fill(0);
  b.HitState.Fill(0);
  b.CursorState.fill(0);
  for (int f = 0; f < 12; ++f) {
    b.FighterRecord.X(f) = 100 + f;
    b.FighterRecord.Hp(f) = 300;
    b.FighterRecord.Gauge(f) = 2400;
    // Members use data ids 0..3, and every enemy uses id 1.
    b.FighterRecord.DataId(f) = f < 4 ? f : 1;
  }
  // With enemy id 1 at speed 0, an enemy gauge rises by only the base 10 in one pass, from 2400 to
  // 2410.
  g->db.EnemyTable.Speed(1) = 0;
  g->frame.GameMode = mode;
  return g;
}

struct DriverCase {
  const char* name;
  int16_t mode;
  std::function<void(Game&)> set;
  int16_t mode_after;
  std::function<void(const Game&)> check;
};

TEST(BattleMain, ModesAndEndChecks) {
  // Applies f to all twelve slots of the game.
  const auto all = [](Game& g, std::function<void(Game&, int)> f) {
    for (int s = 0; s < 12; ++s) f(g, s);
  };
  const DriverCase cases[] = {
      {"the fill mode ends after its passes even when nobody can act", ModeBattleFill,
       [&](Game& g) { all(g, [](Game& h, int s) { h.statuses.FighterStatus(s, StatusSleep) = 500; }); },
       ModeBattle, [](const Game& g) { EXPECT_EQ(g.battle.FighterRecord.Gauge(0), 2400); }},
      {"a full gauge gives its turn in the first fill pass", ModeBattleFill,
       [](Game& g) { g.battle.FighterRecord.Gauge(2) = 6400; }, ModeBattle,
       [](const Game& g) {
         // The full gauge of member 2 puts it at the front of the input queue.
         EXPECT_EQ(g.battle.InputQueue[0], 2);
         EXPECT_EQ(g.battle.FighterRecord.Gauge(4), 2410);  // one pass only: speed 0 + 10
       }},
      {"both sides down: the wipe-out wins", ModeBattle,
       [&](Game& g) { all(g, [](Game& h, int s) { h.battle.FighterRecord.Hp(s) = 0; }); }, ModeBattleLost,
       nullptr},
      {"no enemy left: victory", ModeBattle,
       [](Game& g) {
         for (int s = 4; s < 12; ++s) g.battle.FighterRecord.Hp(s) = 0;
       },
       ModeBattleWon, nullptr},
      {"a queued counter postpones the victory", ModeBattle,
       [](Game& g) {
         for (int s = 4; s < 12; ++s) g.battle.FighterRecord.Hp(s) = 0;
         // A kind-1 entry with wait 5 is still queued, so the mode stays ModeBattle despite no
         // enemy being left.
         g.battle.ActionQueue.Actor(0) = 1;
         g.battle.ActionQueue.ActionId(0) = 1;
         g.battle.ActionQueue.Wait(0) = 5;
         g.battle.ActionQueue.Kind(0) = 1;
       },
       ModeBattle, nullptr},
      {"an escape", ModeBattle, [](Game& g) { g.battle.EscapeProgress = 10000; }, ModeBattleEscaped, nullptr},
      {"a forced end", ModeBattle, [](Game& g) { g.battle.BattleVars.ForcedEnd() = 1000; }, ModeBattleForcedEnd,
       nullptr},
      {"an escape found later in the frame replaces a forced end", ModeBattle,
       [](Game& g) {
         // Both ends are flagged in one frame, and the escape's mode is the one left.
         g.battle.BattleVars.ForcedEnd() = 1000;
         g.battle.EscapeProgress = 10000;
       },
       ModeBattleEscaped, nullptr},
      {"a list window in wait mode stops the gauges", ModeBattle,
       [](Game& g) {
         g.settings.ConfigValues[CfgBattleWait] = 1;
         // A cursor state of 3 with wait on keeps enemy slot 4 at 2400, while state 0 lets it
         // reach 2410.
         g.battle.CursorState[4] = 3;
       },
       ModeBattle, [](const Game& g) { EXPECT_EQ(g.battle.FighterRecord.Gauge(4), 2400); }},
      {"the command window in wait mode does not", ModeBattle,
       [](Game& g) {
         g.settings.ConfigValues[CfgBattleWait] = 1;
         g.battle.CursorState[4] = 0;
       },
       ModeBattle, [](const Game& g) { EXPECT_EQ(g.battle.FighterRecord.Gauge(4), 2410); }},
      {"the battle over returns to the field", ModeBattleOver,
       [](Game& g) {
         // Leaving ModeBattleOver for ModeField resets the escape progress and clears the message
         // text.
         g.battle.EscapeProgress = 10000;
         g.frame.MessageText = "Ran away!";
       },
       ModeField,
       [](const Game& g) {
         EXPECT_EQ(g.battle.EscapeProgress, 0);
         EXPECT_EQ(g.frame.MessageText, "");
       }},
  };
  for (const DriverCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh battle, so the changes made by one lambda never reach the next case.
    auto g = RunningBattle(c.mode);
    c.set(*g);
    BattleMain(*g);
    EXPECT_EQ(g->frame.GameMode, c.mode_after);
    // Cases with a null check only compare the mode.
    if (c.check) c.check(*g);
  }
}

}  // namespace
}  // namespace qrzt
