// Scripted battles bringing fighters onto the field: two enemies walking in
// from the left edge, sliding in, rising out of the ground, fallen enemies
// standing up again, and the rescue scene with its lines of talk.
#include <array>

#include "animations/abilities/effect_texts.h"
#include "animations/abilities/families.h"
#include "animations/blink.h"
#include "battle/battle_state.h"
#include "battle/rules/queue/action_queue.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/status_rules.h"

namespace qrzt::abilities {

namespace {
FighterRecordTable& Fr(EffectContext& e) { return e.g.battle.FighterRecord; }

// A fighter put back into the battle with hp and no statuses; its place is
// the caller's.
void BringIn(Game& g, int32_t s, int32_t hp) {
  g.battle.FighterRecord.Hp(s) = hp;
  g.battle.FighterFlags.Absent(s) = 0;
  ClearStatuses(g, s, 0);
}
}  // namespace

void WalkIn(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 228);
  if (e.At(14)) {
    struct Entry {
      int32_t slot, x, y;
    };
    for (const Entry& n : {Entry{4, -100, 35}, Entry{5, -110, 100}}) {
      if (GetFighterState(g, n.slot) != FighterDown && g.battle.FighterFlags.Absent(n.slot) <= 0) continue;
      Fr(e).X(n.slot) = n.x;
      Fr(e).Y(n.slot) = n.y;
      BringIn(g, n.slot, 8000);
    }
  }
  if (e.Between(15, 34)) {
    if (Fr(e).X(4) < 100) Fr(e).X(4) += 10;
    // The second keeps 10 pixels right of the first, not a step of its own.
    if (Fr(e).X(5) < 90) Fr(e).X(5) = Fr(e).X(4) + 10;
  }
  e.EndAt(38);
}

void SlideIn(EffectContext& e, int32_t) {
  e.SoundAt(1, 228);
  if (e.Between(1, 19)) {
    Fr(e).X(4) += 10;
    Fr(e).X(5) += 10;
  }
  if (e.At(10)) {
    e.g.battle.FighterFlags.Absent(4) = 0;
    e.g.battle.FighterFlags.Absent(5) = 0;
  }
  e.EndAt(25);
}

void RiseUp(EffectContext& e, int32_t) {
  Game& g = e.g;
  e.SoundAt(1, 167);
  // The 120 x 100 figure at (240, 20) of the tenth monster sheet, twice,
  // standing on the line y 170: its bottom 5 u rows on frame u + 1.
  const platform::SurfaceRef& sheet = g.display.EnemySheets[9];
  const int32_t f = e.F();
  const int32_t rows = f >= 22 ? 100 : 5 * (f - 1);
  if (rows > 0) {
    for (int32_t x : {60, 45}) BlitCell(g, sheet, 240, 120 - rows, 120, rows, x, 170 - rows);
  }
  if (e.At(25)) {
    for (int32_t s : {7, 5}) BringIn(g, s, 20000);
  }
  e.EndAt(25);
}

namespace {
// Revives one fallen enemy of slots 4 to 9, chosen at random among them;
// none when none has fallen.
void ReviveOne(Game& g) {
  BattleState& b = g.battle;
  int32_t fallen = 0;
  for (int32_t s = 4; s <= 9; ++s) fallen += b.FighterRecord.Hp(s) == 0 ? 1 : 0;
  if (fallen == 0) return;
  int32_t k = RandomBelow(g.rnd, fallen) + 1;
  for (int32_t s = 4; s <= 9; ++s) {
    if (b.FighterRecord.Hp(s) != 0 || --k > 0) continue;
    b.AnimWork[static_cast<size_t>(s)] = 1;
    b.FighterRecord.Hp(s) = 1200;
    b.FighterRecord.Gauge(s) = RoundHalfEven(RandomTimes(g.rnd, 1000) + 2000);
    return;
  }
}
}  // namespace

void StandUp(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  if (e.At(1)) {
    ClearAnimWork(g);
    // One more revival for each of 9000, 6000 and 3000 the actor is below.
    const int32_t hp = b.FighterRecord.Hp(e.Actor());
    const int32_t n = 1 + (hp < 9000) + (hp < 6000) + (hp < 3000);
    for (int32_t k = 0; k < n; ++k) ReviveOne(g);
  }
  for (int32_t s = 4; s <= 9; ++s)
    if (b.AnimWork[static_cast<size_t>(s)] == 1) Blink(e, b.FighterRecord.X(s), 1000);
  e.EndAt(20);
}

namespace {
struct TalkLine {
  int16_t first, last;
};
// The frames of the rescue's lines 1 to 8; 110 to 139 are silent.
constexpr std::array<TalkLine, 8> kRescueLines = {
    {{1, 39}, {40, 74}, {75, 109}, {140, 174}, {175, 209}, {210, 244}, {245, 279}, {280, 314}}};
constexpr int32_t kRescuer = 4;
}  // namespace

void RescueScene(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  if (e.At(1)) Fr(e).X(kRescuer) -= 100;
  for (size_t k = 0; k < kRescueLines.size(); ++k)
    if (e.Between(kRescueLines[k].first, kRescueLines[k].last))
      g.frame.MessageText = EffectText(e.id, static_cast<int32_t>(k) + 1);
  if (e.Between(120, 129)) Fr(e).X(kRescuer) += 10;
  if (e.At(120)) {
    b.FighterFlags.Absent(kRescuer) = 0;
    // The rescuer strikes at the enemies' whole side before anyone else.
    QueueAction(g, kRescuer, 260, 1, 1, QueueCounter, 1);
    g.frame.MusicRequest = 185;
    if (Fr(e).Hp(e.target) < 1) Fr(e).Hp(e.target) = 1;
    b.BattleVars.ScriptStep() = 2;
  }
  e.EndAt(315);
}

}  // namespace qrzt::abilities
