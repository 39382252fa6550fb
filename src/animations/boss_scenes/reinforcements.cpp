// Enemies joining the battle or rising again: the next colosseum
// challenger, three minions called back, a small creature and a boss's arms
// unrolling, and fallen enemies of one kind flying back.
#include <algorithm>
#include <array>

#include "animations/boss_scenes/families.h"
#include "animations/boss_scenes/scene_support.h"
#include "animations/effect_drawing.h"
#include "battle/battle_state.h"
#include "battle/display/fighter_sprites.h"
#include "frame/display.h"
#include "frame/game.h"
#include "party/fighter_stats.h"
#include "party/status_rules.h"

namespace qrzt::boss_scenes {

namespace {

constexpr int16_t kWaiting = 20000;  // a challenger that takes no part yet
constexpr int32_t kRevivedKind = 844;

bool IsDown(const Game& g, int32_t s) { return GetFighterState(g, s) == FighterDown; }

// A fighter put back into the battle with hp and no statuses.
void Revive(Game& g, int32_t s, int32_t hp) {
  g.battle.FighterRecord.Hp(s) = hp;
  g.battle.FighterFlags.Absent(s) = 0;
  ClearStatuses(g, s, 0);
}

// The challenger's music by colosseum rank 0..10: the slot it enters and the
// track.
struct ChallengerMusic {
  int16_t slot, track;
};
constexpr std::array<ChallengerMusic, 11> kChallengerMusic = {
    {{7, 175}, {7, 5}, {8, 204}, {8, 13}, {8, 46}, {8, 106}, {8, 166}, {8, 199}, {8, 186}, {8, 185}, {8, 149}}};

}  // namespace

void NextChallenger(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  auto& fr = b.FighterRecord;
  int32_t j = 0;
  for (int32_t i = 5; i <= 11; ++i) {
    if (fr.Hp(i - 1) != 0 || fr.Hp(i) <= 0 || b.FighterFlags.Absent(i) != kWaiting) continue;
    if (e.Between(1, 30)) fr.X(i) += 10;
    DrawEnemySprite(g, i, fr.X(i), fr.Y(i), EnemyNormal);
    if (e.At(40)) b.FighterFlags.Absent(i) = 0;
    j = i;
  }
  if (j == 0) {
    e.End();
    return;
  }
  if (e.At(10)) {
    const int32_t rank = b.EventBattle[2];
    if (rank >= 0 && rank < static_cast<int32_t>(kChallengerMusic.size()) &&
        kChallengerMusic[static_cast<size_t>(rank)].slot == j)
      g.frame.MusicRequest = kChallengerMusic[static_cast<size_t>(rank)].track;
  }
  if (e.At(40)) {
    b.BattleVars.ScriptStep() = 0;
    b.BattleVars.SecondStep() = 0;
    e.End();
  }
}

void MinionsCalledBack(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  e.SoundAt(1, 196);
  if (e.At(14)) {
    for (int32_t s : {5, 6, 7}) {
      if (!IsDown(g, s)) continue;
      fr.X(s) = s == 5 ? -65 : -105;
      Revive(g, s, 7777);
    }
  }
  if (e.Between(15, 34)) {
    if (fr.X(5) < 135) fr.X(5) += 10;
    if (fr.X(6) < 95) fr.X(6) += 10;
    if (fr.X(7) < 95) fr.X(7) += 10;
  }
  e.EndAt(38);
}

void CreatureGrows(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  if (f == 1 || f == 10 || f == 20) e.Sound(138);
  // The 13 x 13 picture unrolls downward half a row a frame.
  BlitCell(g, g.display.EnemySheets[2], 459, 376, 13, f < 26 ? f / 2 : 13, fr.X(4), fr.Y(4));
  if (f > 30 && f < 65) g.frame.MessageText = SpeechLine(e.id, 0, 1);
  if (e.At(70)) {
    fr.Hp(4) = 3999;
    g.battle.FighterFlags.Absent(4) = 0;
    e.End();
  }
}

void ArmsRegrow(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const int32_t f = e.F();
  e.SoundAt(1, 209);
  if (f <= 60) {
    const platform::SurfaceRef& sheet = g.display.EnemySheets[8];
    BlitCell(g, sheet, 60, 165, 30, f / 2, fr.X(4), fr.Y(4));
    BlitCell(g, sheet, 60, 195, 30, f / 2, fr.X(8), fr.Y(8));
  }
  if (f > 30 && f < 70) g.frame.MessageText = SpeechLine(e.id, 0, 1);
  if (e.At(60)) {
    for (int32_t s : {4, 8})
      if (IsDown(g, s)) Revive(g, s, 3999);
  }
  e.EndAt(70);
}

void KindRevived(EffectContext& e, int32_t) {
  Game& g = e.g;
  auto& fr = g.battle.FighterRecord;
  const auto fallen_of_kind = [&](int32_t s) { return IsDown(g, s) && fr.DataId(s) == kRevivedKind; };
  e.SoundAt(1, 171);
  const int32_t f = e.F();
  if (f <= 40) {
    // Each flies in from 200 pixels left of its place over twenty frames.
    const int32_t k = std::min(f, 20);
    for (int32_t s = 4; s <= 11; ++s)
      if (fallen_of_kind(s))
        BlitCell(g, g.display.EnemySheets[2], 459, 391, 13, 13, fr.X(s) - 200 + 10 * k, fr.Y(s));
  }
  if (e.At(40)) {
    e.End();
    for (int32_t s = 4; s <= 11; ++s) {
      if (!fallen_of_kind(s)) continue;
      fr.Hp(s) = 1000;
      g.battle.FighterFlags.Absent(s) = 0;
    }
  }
}

}  // namespace qrzt::boss_scenes
