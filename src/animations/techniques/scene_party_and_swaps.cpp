// Effects that work on the battle more than on the screen: the party jolted
// by unseen blows (and, for one id, the farewell scene that ends the
// battle), the rift that drags fallen members away, a queued scene of
// speeches and actions, and the swaps between the single enemy in slot 10
// and the six enemies in slots 4 to 9.
#include <array>
#include <cstdlib>
#include <string_view>

#include "animations/effect_drawing.h"
#include "animations/techniques/families.h"
#include "battle/display/fighter_sprites.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/game.h"
#include "party/status_rules.h"

namespace qrzt::techniques {

namespace {

constexpr int32_t kFarewellId = 859;
constexpr int32_t kJoltsEnd = 35;
constexpr int32_t kFarewellStart = 55;
constexpr int32_t kFarewellEnd = 265;
constexpr int32_t kFramesPerLine = 30;

// The farewell scene, thirty frames a line from frame 55.
constexpr std::array<std::string_view, 7> kFarewell = {
    "ガルド「くっ……太刀筋が速すぎて追えん……」",
    "　何も……見えなかった……",
    "剣鬼「どうだ、見えぬ刃の味は」",
    "ガルド「……俺は、ここまでのようだ」",
    "　すまない、ミナ……",
    "　あの約束は……守れそうにない",
    "ミナ「ガルドーーっ！」",
};

constexpr int32_t kSingleEnemy = 10;
constexpr int32_t kFirstEnemy = 4, kLastOfSix = 9;
constexpr int16_t kGone = 10000;
constexpr int16_t kSingleEnemyMusic = 13;
constexpr int32_t kSwapEnd = 20;

int32_t Sgn(int32_t v) { return (v > 0) - (v < 0); }

}  // namespace

void JoltedParty(EffectContext& e, int32_t end) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  auto& work = g.battle.AnimWork;
  if (e.At(1)) {
    for (int n = 0; n <= 3; ++n) {
      work[static_cast<size_t>(n)] = fr.X(n);
      work[static_cast<size_t>(n + 4)] = fr.Y(n);
    }
  }
  if (e.F() < kJoltsEnd) {
    const bool odd = e.F() % 2 == 1;
    if (odd) e.Sound(237);
    for (int n = 0; n <= 3; ++n) {
      if (fr.Hp(n) <= 0) continue;
      fr.X(n) += odd ? 4 : -3;
      if (odd) fr.Y(n) -= 1;
    }
  }
  if (e.At(kJoltsEnd)) {
    // Another target's effect may have cleared the kept places meanwhile;
    // a cleared place is no place, so that member stays where it is.
    for (int n = 0; n <= 3; ++n) {
      if (const int32_t x = work[static_cast<size_t>(n)]; x != 0) fr.X(n) = x;
      if (const int32_t y = work[static_cast<size_t>(n + 4)]; y != 0) fr.Y(n) = y;
    }
  }
  if (end < kFarewellEnd) e.EndAt(end);
  if (e.F() < kFarewellStart || e.id != kFarewellId) return;
  if (e.At(kFarewellEnd)) {
    e.End();
    g.battle.BattleVars.ForcedEnd() = 1000;
    return;
  }
  const auto line = static_cast<size_t>((e.F() - kFarewellStart) / kFramesPerLine);
  if (line < kFarewell.size()) g.frame.MessageText = kFarewell[line];
}

void RiftOfFallen(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  auto& flags = g.battle.FighterFlags;
  auto& count = g.battle.AnimWork[0];
  bool busy = false;
  if (e.At(1)) ClearAnimWork(g);
  const int32_t f = e.F();
  for (int n = 0; n <= 3; ++n) {
    if (flags.Absent(n) != 0 || fr.Hp(n) != 0) continue;
    busy = true;
    if (f <= 10) fr.X(n) += f % 2 == 1 ? -2 : 2;
    if (f >= 11 && f <= 25) fr.X(n) -= 1;
  }
  if (f > 30) {
    busy = false;
    for (int n = 0; n <= 3; ++n) {
      if (flags.Absent(n) != 0 || fr.X(n) >= 160 || fr.Hp(n) >= 1) continue;
      busy = true;
      fr.X(n) -= 2;
      fr.Y(n) += 2 * Sgn(105 - fr.Y(n));
      if (fr.X(n) < 95) fr.X(n) = 95;
      if (std::abs(105 - fr.Y(n)) < 2) fr.Y(n) = 105;
      DrawPartySprite(g, n, fr.X(n), fr.Y(n), 12);
      if (fr.X(n) == 95 && fr.Y(n) == 105 && count == 0) {
        count = 1;
        continue;
      }
      ++count;
      if (count >= 20 && count < 50) g.frame.MessageText = "別次元に引きずり込まれた！";
      if (count >= 40) flags.Absent(n) = 1;
      if (f % 2 == 0) RedrawFighter(g, e.Actor());
    }
  }
  if (!busy) e.End();
}

void QueuedScene(EffectContext& e, int32_t) {
  e.End();
  // Speeches of the actor between its actions; a full queue drops the rest.
  constexpr std::array<int32_t, 7> kActions = {1011, 194, 1012, 195, 1013, 141, 1014};
  for (int32_t a : kActions) QueueAction(e.g, e.Actor(), a, 0, 4, QueueCounter, 1);
}

void SwapEnemySides(EffectContext& e, int32_t to_single) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  auto& flags = g.battle.FighterFlags;
  const auto refill = [&](int32_t s) {
    flags.Absent(s) = 0;
    fr.Hp(s) = g.db.EnemyTable.MaxHpOr0(fr.DataId(s));
    ClearStatuses(g, s, 1);
  };
  const auto remove = [&](int32_t s) {
    flags.Absent(s) = kGone;
    fr.Hp(s) = 0;
    g.battle.HitState.WasActive(s) = 0;
  };
  if (e.At(1)) {
    if (to_single) {
      refill(kSingleEnemy);
    } else {
      for (int32_t s = kFirstEnemy; s <= kLastOfSix; ++s) refill(s);
    }
  }
  if (e.Between(1, kSwapEnd)) {
    // Off the screen on odd frames and back in place on even ones.
    const int32_t away = e.F() % 2 == 1 ? 1000 : -1000;
    fr.X(kSingleEnemy) += to_single ? away : -away;
    for (int32_t s = kFirstEnemy; s <= kLastOfSix; ++s) fr.X(s) += to_single ? -away : away;
  }
  if (e.At(kSwapEnd)) {
    if (to_single) {
      for (int32_t s = kFirstEnemy; s <= kLastOfSix; ++s) remove(s);
    } else {
      remove(kSingleEnemy);
    }
    e.End();
    if (to_single && g.frame.MusicRequest != kSingleEnemyMusic) g.frame.MusicRequest = kSingleEnemyMusic;
  }
}

}  // namespace qrzt::techniques
