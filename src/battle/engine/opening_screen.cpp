#include "battle/engine/opening_screen.h"

#include <algorithm>
#include <array>

#include "battle/display/fighter_drawing.h"
#include "battle/engine/screen_drawing.h"
#include "frame/basic_math.h"
#include "frame/game.h"

namespace qrzt {
namespace {

// While the opening runs, each fighter's home x waits in the actor column
// of the queue entry of its slot; FighterRecord.X holds the sliding x.
int32_t HomeX(const Game& g, int f) { return g.battle.ActionQueue.Actor(f); }

void SlideParty(Game& g, int32_t c) {
  FighterRecordTable& r = g.battle.FighterRecord;
  for (int16_t m = 0; m < 4; ++m) {
    const int32_t home = HomeX(g, m);
    r.X(m) = IDiv(280 - r.Width(m) - home, 10) * c + home;
    DrawPartyFighter(g, m);
  }
}

void SlideEnemies(Game& g, int32_t c) {
  static constexpr std::array<int16_t, 8> kOrder = {4, 6, 8, 10, 5, 7, 9, 11};
  for (int16_t e : kOrder) {
    const int32_t home = HomeX(g, e);
    g.battle.FighterRecord.X(e) = home - IDiv(home - 40, 10) * c;
    DrawEnemyFighter(g, e, 0);
  }
}

// The fighters back at home and the borrowed queue entries empty.
void PutFightersHome(Game& g) {
  for (int f = 0; f < 12; ++f) {
    g.battle.FighterRecord.X(f) = HomeX(g, f);
    g.battle.ActionQueue.Actor(f) = ActionQueueTable::Empty;
  }
}

}  // namespace

void BattleOpeningScreen(Game& g, int16_t& frame) {
  BattleState& b = g.battle;
  const int32_t n = frame;
  const int32_t shown = std::min(n, 10);
  const int32_t c = 10 - shown;
  const int32_t last = b.StrikeMode == 0 ? 10 : 40;
  if (n == 1)
    for (int f = 0; f < 12; ++f) b.ActionQueue.Actor(f) = Wrap16(b.FighterRecord.X(f));
  DrawBattlefieldPicture(g);
  SlideParty(g, c);
  SlideEnemies(g, c);
  if (n == last) {
    g.frame.GameMode = ModeBattleFill;
    PutFightersHome(g);
  }
  if (n <= last - 1) {
    DrawBlackBox(g, 40, 12, 280, 117 - 15 * shown);
    DrawBlackBox(g, 40, 290, 280, 110 + 15 * shown);
  }
  if (n > 8 && b.StrikeMode > 0) {
    ForeColourWhite(g);
    DrawMessageWindow(g, b.StrikeMode == 1 ? "先制攻撃のチャンス！" : "隊列を崩された！！");
  }
}

}  // namespace qrzt
