#include "battle/engine/ending_screens.h"

#include <algorithm>
#include <string>

#include "battle/display/fighter_drawing.h"
#include "battle/display/status_window.h"
#include "battle/engine/battle_end.h"
#include "battle/engine/screen_drawing.h"
#include "battle/engine/victory_screen.h"
#include "battle/rules/queue/availability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "party/fighter_stats.h"
#include "platform/keyboard.h"
#include "ui/keys.h"
#include "ui/window_draw.h"

namespace qrzt {
namespace {

constexpr int16_t kDefeatMusic = 16;
constexpr int16_t kEscapeSound = 169;
constexpr int16_t kKeepsGameBattleKind = 7;  // a wipe-out continues, with no defeat music
constexpr int32_t kRunOffX = 280;            // a running member is no longer drawn from here

// The battlefield, the fighters and the status windows. In the wipe-out and
// escape screens only members still on the field are drawn, and every able
// member then runs three pixels to the right.
void DrawEndingPicture(Game& g, bool running) {
  FighterRecordTable& r = g.battle.FighterRecord;
  DrawEndingBackground(g);
  for (int16_t m = 0; m < 4; ++m)
    if (!running || r.X(m) < kRunOffX) DrawPartyFighter(g, m);
  for (int16_t e = 4; e < 12; ++e) DrawEnemyFighter(g, e, 0);
  DrawBattleStatus(g);
  if (!running) return;
  for (int m = 0; m < 4; ++m)
    if (CanAct(g, m) == 1) r.X(m) += 3;
}

// Two black boxes closing over the field from frame start + 1 on.
void DrawCurtains(Game& g, int32_t n, int32_t start, int32_t x1, int32_t x2) {
  DrawBlackBox(g, x1, 12, x2, 12 + 10 * (n - start));
  DrawBlackBox(g, x1, 290, x2, 215 - 10 * (n - start));
  ForeColourWhite(g);
}

bool ConfirmPressed(Game& g) { return AnyPressed(g, {'X', 'Z'}); }

// The defeat that ends the game: back to the title with the battle and the
// running event forgotten.
void EndToTitle(Game& g) {
  BattleEnd4(g, EndWipeoutToTitle);
  g.frame.GameMode = ModeTitleStart;
  g.battle.BattleVars.fill(0);
  g.music.MusicResume = 0;
  g.events.EventState = {};
}

// The money of the escape: 5 to 40 percent of the enemies' money is found;
// after the escape action a second roll may make the party drop it instead,
// never more than it holds.
void RollEscapeGold(Game& g) {
  BattleState& b = g.battle;
  int64_t sum = 0;
  for (int e = 4; e < 12; ++e) sum += g.db.EnemyTable.GoldOr0(b.FighterRecord.DataId(e));
  const double found = (RandomTimes(g.rnd, 35) + 5) * static_cast<double>(sum);
  b.BattleVars.EscapeGold() = RoundHalfEvenClamped(found) / 100;
  const double drop_roll = RandomTimes(g.rnd, 100);
  if (drop_roll > 30 && b.BattleVars.ForcedEnd() == 1)
    b.BattleVars.EscapeGold() = -std::min(b.BattleVars.EscapeGold(), g.play.PlayRecord[0]);
}

void SettleEscapeGold(Game& g) {
  const int32_t amount = g.battle.BattleVars.EscapeGold();
  if (PartyHasAbility(g, 228) == 1 && amount > 0) AddGold(g, amount);
  if (amount < 0) AddGold(g, amount);
}

void FirstEscapeFrame(Game& g) {
  PlaySound(g, kEscapeSound);
  g.battle.BattleVars.EscapeGold() = 0;
  g.play.BattleCounts[0] = AddSaturated(g.play.BattleCounts[0], 1);
  g.EventFlags[flags::kOldManTalked] = 0;
  RollEscapeGold(g);
}

}  // namespace

std::string EscapeText(Game& g) {
  BattleVarsTable& v = g.battle.BattleVars;
  const std::string currency(kCurrencyWord);
  if (v.ForcedEnd() == 0 && v.EscapeGold() > 0 && PartyHasAbility(g, 228) == 1)
    return "逃げながら" + Str(v.EscapeGold()) + currency + "入手！";
  if (v.EscapeGold() < 0) {
    v.ForcedEnd() = 0;
    return Str(-int64_t{v.EscapeGold()}) + currency + "落っことした！";
  }
  return "逃げだした……………";
}

void WipeoutScreen(Game& g, int16_t& frame) {
  BattleState& b = g.battle;
  DrawEndingPicture(g, true);
  if (frame == 1 && b.BattleKind != kKeepsGameBattleKind) {
    g.GameVars[KeepFieldMusic] = 0;
    b.BattleVars.NewGameMark() = 0;
    b.BattleVars.LoadMark() = 1;
    g.frame.MusicRequest = kDefeatMusic;
  }
  if (frame > 15) DrawCurtains(g, frame, 15, 0, 320);
  if (frame > 3) DrawMessageWindow(g, "全滅した……");
  if (frame == 15 && ConfirmPressed(g)) ++frame;
  if (frame == 15) frame = 14;
  if (frame == 50) {
    if (b.EventBattle[0] == 1 || b.BattleKind == kKeepsGameBattleKind) {
      BattleEnd4(g, EndWipeoutContinues);
    } else {
      EndToTitle(g);
      return;
    }
  }
  FlushKeys(g);
}

void EscapeScreen(Game& g, int16_t& frame) {
  DrawEndingPicture(g, true);
  if (frame > 15) DrawCurtains(g, frame, 15, 40, 280);
  if (frame > 5) {
    if (frame == 6) FirstEscapeFrame(g);
    DrawWindow(g, 55, 20, 269, 44);
    UseMessageFont(g);
    if (frame == 6) SettleEscapeGold(g);
    const std::string text = EscapeText(g);
    if (g.display.BackBuffer) DrawTextShadowed(g, 60, 24, text, 0);
    UseStandardFont(g);
  }
  if (frame > 40 && ConfirmPressed(g)) BattleEnd4(g, EndEscaped);
  FlushKeys(g);
}

void ForcedEndScreen(Game& g, int16_t& frame) {
  DrawEndingPicture(g, false);
  if (frame > 10) DrawCurtains(g, frame, 10, 40, 280);
  if (frame > 40) BattleEnd4(g, EndEscaped);
  FlushKeys(g);
}

}  // namespace qrzt
