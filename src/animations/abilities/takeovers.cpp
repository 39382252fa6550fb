// Control, capture and conversion to money: effects that decide for
// themselves whether the actor takes the enemy over, show the outcome in
// the battle message and change the battle on fixed frames.
#include <cstdlib>
#include <string>

#include "animations/abilities/effect_texts.h"
#include "animations/abilities/families.h"
#include "animations/blink.h"
#include "battle/battle_state.h"
#include "battle/engine/victory_screen.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/basic_math.h"
#include "frame/display.h"
#include "frame/random.h"
#include "frame/state.h"
#include "party/fighter_stats.h"

namespace qrzt::abilities {

namespace {

// The ids whose lines the text table holds (571 shares 393's).
constexpr int32_t kControlTexts = 393, kCaptureTexts = 394, kMoneyTexts = 881;
const EnemyData& Enemies(const EffectContext& e) { return e.g.db.EnemyTable; }
int32_t EnemyRow(const EffectContext& e) { return e.g.battle.FighterRecord.DataId(e.target); }
void Say(EffectContext& e, int32_t id, int32_t line) { e.g.frame.MessageText = EffectText(id, line); }

// The spirit mark of the capture, flickering between its two cells.
void SpiritMark(EffectContext& e, double x, double y) {
  BlitCell(e.g, e.g.display.EffectSheets[0], 273 + 9 * (e.F() % 2), 0, 9, 15, x, y);
}

// Outcome codes of the control, kept in AnimWork entry 0 and shown as its
// line (code + 1).
enum ControlOutcome : int32_t { Controlled = 0, CannotControl = 1, AlreadyControlled = 2, ControlFailed = 3 };

}  // namespace

void Control(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  constexpr int32_t kCommandAbility = 826, kSureControl = 571, kFullGauge = 6400;
  if (e.At(1)) {
    ClearAnimWork(g);
    const int32_t t = e.target, a = e.Actor();
    int32_t bonus = HasAbility(g, t, kCommandAbility) == 1 ? 20 : 0;
    if (e.id == kSureControl) bonus = 100;
    const float roll = RandomSingle(g.rnd, 100);
    // A party member is no enemy to command: it counts as one that cannot
    // be controlled.
    const int32_t chance = e.TargetIsMember() ? 0 : Enemies(e).ControlChanceOr0(EnemyRow(e));
    int32_t outcome = Controlled;
    if (static_cast<float>(bonus + chance + 5) < roll || b.FighterRecord.Gauge(t) == kFullGauge)
      outcome = ControlFailed;
    if (chance == 0) outcome = CannotControl;
    if (g.statuses.FighterStatus(t, StatusControlLink) > kLasting) outcome = AlreadyControlled;
    b.AnimWork[0] = outcome;
    if (outcome == Controlled) {
      g.statuses.FighterStatus(a, StatusControlLink) = static_cast<int16_t>(kLasting + t);
      g.statuses.FighterStatus(t, StatusControlLink) = kLasting;
    }
  }
  if (e.F() < 20) Say(e, kControlTexts, b.AnimWork[0] + 1);
  e.EndAt(20);
}

namespace {
enum CaptureLine : int32_t { CaptureWeaken = 1, CaptureNever = 2, CaptureDone = 3 };

// The capture's refusals, tested on every frame; the later line wins.
bool CaptureRefused(EffectContext& e) {
  const EnemyData& et = Enemies(e);
  const int32_t row = EnemyRow(e);
  bool refused = false;
  if (!e.TargetIsMember() && et.MaxHpOr0(row) / 8 < e.g.battle.FighterRecord.Hp(e.target)) {
    Say(e, kCaptureTexts, CaptureWeaken);
    refused = true;
  }
  if (e.TargetIsMember() || et.ActionIdOr0(row, 7) == 0 || et.BattlePictureOr0(row) > 0) {
    Say(e, kCaptureTexts, CaptureNever);
    refused = true;
  }
  return refused;
}

// The spirit flies from the target to the actor at 10 pixels a frame,
// flickers on the actor, and the line follows. Returns the flight's length.
int32_t SpiritFlight(EffectContext& e) {
  Game& g = e.g;
  const int32_t a = e.Actor(), f = e.F();
  const auto d = static_cast<int32_t>(Int((FCX(g, a) - e.Cx()) / 10.0));
  const int32_t length = std::abs(d), sign = (d > 0) - (d < 0);
  const double step = d != 0 ? static_cast<double>(FCY(g, a) - e.Cy()) / length : 0;
  if (f <= length + 20) {
    SpiritMark(e, sign * 10 * (f - 20) + e.Cx() - 6, step * (f - 20) + e.Cy() - 5);
  } else if (f < length + 35) {
    SpiritMark(e, FCX(g, a) - 5, FCY(g, a) - 6);
  } else if (length + 35 < f && f < length + 55) {
    Say(e, kCaptureTexts, CaptureDone);
  }
  return length;
}
}  // namespace

void Capture(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  const int32_t t = e.target;
  if (e.At(1)) {
    ClearAnimWork(g);
    b.AnimWork[0] = e.Cx() - 5;
    b.AnimWork[1] = e.Cy() - 6;
  }
  // A refusal ends the effect on frame 20, or on the first refused frame
  // after it.
  if (CaptureRefused(e)) {
    e.EndFrom(20);
    return;
  }
  const int32_t f = e.F();
  if (f < 20) SpiritMark(e, b.AnimWork[0], b.AnimWork[1]);
  if (f <= 20) Blink(e, b.FighterRecord.X(t), 1000);
  if (e.At(20)) {
    b.HitState.WasActive(t) = 0;
    b.FighterRecord.Hp(t) = 0;
  }
  if (f <= 20) return;
  if (f >= SpiritFlight(e) + 60) {
    e.End();
    b.FighterFlags.Absent(t) = kLasting;
    const int32_t a = e.Actor();
    if (a >= 0 && a <= 3) g.party.PartyRecord.CapturedMonster(a) = b.FighterRecord.DataId(t);
  }
}

namespace {
enum MoneyLine : int32_t { NeverMoney = 1, NoMoney = 2, MoneyWeaken = 3, MoneyDone = 4 };

// A line of the conversion with the currency word and the amount put in.
std::string MoneyText(int32_t line, int64_t amount) {
  std::string s(EffectText(kMoneyTexts, line));
  for (size_t at; (at = s.find("{G}")) != std::string::npos;) s.replace(at, 3, kCurrencyWord);
  if (size_t at = s.find("{N}"); at != std::string::npos) s.replace(at, 3, Str(amount));
  return s;
}

bool MoneyRefused(EffectContext& e) {
  const EnemyData& et = Enemies(e);
  const int32_t row = EnemyRow(e);
  constexpr int32_t kMoneyAttribute = 55;
  int32_t line = 0;
  if (e.TargetIsMember() || GetResistValue(e.g, e.target, kMoneyAttribute) >= 100) {
    line = NeverMoney;
  } else {
    if (et.GoldOr0(row) == 0) line = NoMoney;
    if (et.MaxHpOr0(row) / 6 < e.g.battle.FighterRecord.Hp(e.target)) line = MoneyWeaken;
  }
  if (line != 0) e.g.frame.MessageText = MoneyText(line, 0);
  return line != 0;
}

// Seven coins 9 pixels apart, their cell cycling 0, 1, 2, 1: dancing on the
// target up to frame 20, then lying at its feet.
void Coins(EffectContext& e) {
  Game& g = e.g;
  const int32_t f = e.F();
  if (!(f > 20 || f % 2 == 1) || f > 40) return;
  int32_t c = (f / 2) % 4;
  if (c == 3) c = 1;
  for (int32_t i = -3; i <= 3; ++i) {
    double x = 0, y = 0;
    if (f <= 20) {
      x = e.Cx() - 3 + 9 * i;
      y = e.Cy() - 3 + RandomTimes(g.rnd, 4);
    } else {
      x = g.battle.AnimWork[0] - 3 + 9 * i;
      y = e.Foot() - 6 - RandomTimes(g.rnd, 6);
    }
    BlitCell(g, g.display.EffectSheets[0], 344, 70 + 6 * c, 6, 6, x, y);
  }
}
}  // namespace

void ConvertToMoney(EffectContext& e, int32_t) {
  Game& g = e.g;
  BattleState& b = g.battle;
  const int32_t t = e.target;
  if (e.At(1)) {
    ClearAnimWork(g);
    b.AnimWork[0] = e.Cx();
    b.AnimWork[1] = e.Cy();
  }
  const bool refused = MoneyRefused(e);
  if (refused && e.At(20)) e.End();
  if (!refused) {
    if (e.F() < 20) Blink(e, b.FighterRecord.X(t), 500);
    Coins(e);
  }
  // The message and the payout do not wait on the refusals: a refusal has
  // ended the effect on frame 20.
  const auto amount = static_cast<int64_t>(Int(Enemies(e).GoldOr0(EnemyRow(e)) * 2.5));
  if (e.F() > 30 && e.F() < 50) g.frame.MessageText = MoneyText(MoneyDone, amount);
  if (e.At(50)) {
    e.End();
    b.FighterFlags.Absent(t) = kLasting;
    AddGold(g, amount);
    b.FighterFlags.RareDropSure(t) = kLasting;
  }
}

}  // namespace qrzt::abilities
