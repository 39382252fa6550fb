#include "animations/standard/form_changes.h"

#include <array>

#include "animations/standard/battle_talk.h"
#include "frame/game.h"

namespace qrzt {

namespace {

BattleState& Battle(EffectContext& c) { return c.g.battle; }
bool ActorDown(EffectContext& c) { return Battle(c).FighterRecord.Hp(c.Actor()) == 0; }
void SetForm(EffectContext& c, int32_t enemy) { Battle(c).FighterRecord.DataId(c.Actor()) = enemy; }

// The ending the scripted changes share: the line cleared, the effect
// ended, the pattern at its second step, a fresh gauge from `base`, and the
// action marked as started by the script.
void ScriptedEnding(EffectContext& c, int32_t base) {
  BattleState& b = Battle(c);
  c.g.frame.MessageText.clear();
  c.End();
  b.BattleVars.ScriptStep() = 1;
  b.FighterRecord.Gauge(c.Actor()) = c.Random(2000) + base;
  b.CurrentAction.Origin() = 1;
}

// Line k (0 up) of the effect's lines on frames first..last.
struct LineWindow {
  int32_t first, last;
};
void ShowLines(EffectContext& c, const LineWindow* windows, size_t n) {
  for (size_t k = 0; k < n; ++k)
    if (c.Between(windows[k].first, windows[k].last))
      c.g.frame.MessageText = EffectLine(c.g, c.id, static_cast<int32_t>(k));
}

constexpr std::array<LineWindow, 4> kWarningLines = {{{10, 44}, {45, 79}, {80, 114}, {115, 139}}};
constexpr std::array<LineWindow, 2> kSpokenLines = {{{10, 44}, {45, 79}}};

}  // namespace

void WarningFormChangeEffect(EffectContext& c, int32_t) {
  if (ActorDown(c)) c.End();
  if (c.At(1)) SetForm(c, 17);
  if (Battle(c).BattleVars.ScriptStep() == 1) {
    c.EndAt(5);
    return;
  }
  ShowLines(c, kWarningLines.data(), kWarningLines.size());
  if (c.At(140)) ScriptedEnding(c, 3000);
}

void QuickFormChangeEffect(EffectContext& c, int32_t) {
  if (c.At(1)) {
    SetForm(c, 16);
    Battle(c).FighterRecord.Gauge(c.Actor()) = c.Random(2000) + 4000;
    Battle(c).CurrentAction.Origin() = 1;
  }
  c.EndAt(5);
}

void SpokenFormChangeEffect(EffectContext& c, int32_t) {
  // A pattern step other than 0 counts as the step after the change, so
  // that the effect always ends.
  const bool changed_before = Battle(c).BattleVars.ScriptStep() != 0;
  if (ActorDown(c) || changed_before) c.End();
  if (c.At(1)) {
    SetForm(c, 46);
    c.Sound(202);
  }
  if (changed_before) return;
  ShowLines(c, kSpokenLines.data(), kSpokenLines.size());
  if (c.At(80)) ScriptedEnding(c, 4000);
}

void FlickeringFormChangeEffect(EffectContext& c, int32_t forms) {
  BattleState& b = Battle(c);
  if (ActorDown(c)) c.End();
  if (c.At(15)) {
    c.End();
    b.BattleVars.ScriptStep() = 0;
    b.FighterRecord.Gauge(c.Actor()) = c.Random(2000) + 2000;
  }
  // Also on the call that has just ended it: the enemy keeps the second form.
  if (c.F() <= 10) SetForm(c, c.F() % 2 == 1 ? forms / 1000 : forms % 1000);
  c.SoundAt(10, 109);
}

}  // namespace qrzt
