// The HP, MP, gauge, level, stat, drain, flag and battle-wide recipes of
// the per-action step.
#include <cstdint>

#include "battle/rules/effects/effect_call.h"
#include "battle/rules/reactions/reactions.h"
#include "battle/rules/resistances/resistances.h"
#include "frame/basic_math.h"
#include "frame/random.h"
#include "party/fighter_stats.h"
#include "party/job_rules.h"
#include "party/status_rules.h"

namespace qrzt::effects {

namespace {

// Row count of the enemy table; NextForm never moves an id to this value or beyond.
constexpr int kEnemyRows = 2000;
constexpr int kDrainWard = 20005;  // ward code 5 stops drains
constexpr int kRevivalBlockColumn = 21;
constexpr int kProgramIndex = 50;  // BattleVars: the program a fighter runs
constexpr int kChosenFighterIndex = 51;
constexpr int kBlockedCommandsIndex = 57;
constexpr int kIllusionIndex = 72;
// The technique whose category StunActorAndCancel changes to kTechniqueCategoryAfterUse.
constexpr int kSecondPartTechnique = 1721;
constexpr int16_t kTechniqueCategoryAfterUse = 14;

int16_t I16(int32_t v) { return static_cast<int16_t>(v); }

// Felling and reviving.

void FellAllMembers(EffectCall& c) {
  // Fells every party slot whatever the target, and sets no mark.
  for (int m = 0; m < kPartySize; ++m) c.b().FighterRecord.Hp(m) = 0;
}

// Fells each fighter with a positive AnimWork entry; Mark is set as soon as any one is felled.
void FellMarkedByAnimation(EffectCall& c) {
  for (int i = 0; i < kFighters; ++i) {
    if (c.b().AnimWork[static_cast<size_t>(i)] > 0) {
      c.b().FighterRecord.Hp(i) = 0;
      c.result.Mark = 1;
    }
  }
}

// HP 1 becomes 0 and is marked. Any other HP, 0 included, becomes 1, so a felled target rises with
// 1 HP.
void FellOrOne(EffectCall& c) {
  if (c.Hp() == 1) {
    c.Hp() = 0;
    c.result.Mark = 1;
  } else {
    c.Hp() = 1;
  }
}

// Felled, but creatures of family 3 and holders of ability 886 are healed.
void FellOrRestore(EffectCall& c) {
  // Mark is set in both cases; a restored target also gets Cancel 1.
  c.Hp() = 0;
  if (c.CreatureFamily3() || c.Has(c.T, 886)) {
    c.Hp() = c.FullHp();
    c.result.Cancel = 1;
  }
  c.result.Mark = 1;
}

void FellAndHalveMaxHp(EffectCall& c) {
  c.Hp() = 0;
  int32_t& bonus = c.b().FighterRecord.MaxHpBonus(c.T);
  // Halves the sum of bonus and stat by cutting the bonus. Example: bonus 100 and stat 1100 give
  // IDivRound(1200, 2) = 600, so the bonus becomes -500.
  bonus -= static_cast<int32_t>(IDivRound(bonus + c.Stat(c.T, StatMaxHp), 2));
  c.result.Mark = 1;
}

void FellBelowRandom(EffectCall& c) {
  // r is RandomBelow(9) + 1. HP below r falls to 0, otherwise HP becomes r: HP 5 with r 7 gives 0,
  // and HP 500 with r 3 gives 3.
  const int32_t r = RandomBelow(c.g.rnd, 9) + 1;
  c.Hp() = c.Hp() < r ? 0 : r;
}

// Below 1000 the HP is halved with integer division (7 becomes 3); 1000 or more becomes 999.
void HalveOrCap(EffectCall& c) { c.Hp() = c.Hp() < 1000 ? c.Hp() / 2 : 999; }

void ReviveFull(EffectCall& c) {
  // Only a felled target is revived, but a family 3 creature is felled and marked whether or not
  // it was alive.
  if (c.Hp() == 0) c.Hp() = c.FullHp();
  if (c.CreatureFamily3()) {
    c.Hp() = 0;
    c.result.Mark = 1;
  }
}

// Revived with an eighth of the maximum HP less one, at least 1.
void ReviveEighth(EffectCall& c) {
  if (c.Hp() == 0) {
    // Example: max HP 80 gives 10 - 1 = 9, and max HP 15 gives Int(1.875) - 1 = 0, which is raised
    // to 1. The family 3 step runs even on a living target.
    const int32_t hp = static_cast<int32_t>(Int(c.Stat(c.T, StatMaxHp) / 8)) - 1;
    c.Hp() = hp < 1 ? 1 : hp;
  }
  if (c.CreatureFamily3()) c.LowerHpToRandom();
}

bool HealingHurts(EffectCall& c) { return c.CreatureFamily3() || c.Status(StatusUndead) > 0; }

void HealOneTarget(EffectCall& c) {
  // A group action (TargetGroup not 0) leaves the target untouched, whether healing hurts it or
  // not.
  if (c.b().CurrentAction.TargetGroup() != 0) return;
  c.Hp() = c.FullHp();
  if (HealingHurts(c)) c.LowerHpToRandom();
}

void HealUnlessItHurts(EffectCall& c) {
  // Targets hurt by healing are lowered only under a single-target action; under a group action
  // they stay as they are.
  if (!HealingHurts(c))
    c.Hp() = c.FullHp();
  else if (c.b().CurrentAction.TargetGroup() == 0)
    c.LowerHpToRandom();
}

void HealHp(EffectCall& c) { c.Hp() = c.FullHp(); }

void HealHpAndMp(EffectCall& c) {
  c.Hp() = c.FullHp();
  c.b().FighterRecord.Mp(c.T) = c.FullMp();
}

void ReviveWithCountdown(EffectCall& c) {
  if (c.Hp() != 0) return;
  c.Hp() = c.FullHp();
  c.Status(StatusActionCountdown) = 50;
}

void ReviveConfused(EffectCall& c) {
  // Only a felled target gets 3 HP, a gauge of 6400 and a 20000 HP drain; confusion is set on
  // every target.
  if (c.Hp() == 0) {
    c.Hp() = 3;
    c.Gauge() = 6400;
    c.Status(StatusHpDrain) = 20000;
  }
  c.Status(StatusConfusion) = 10000;
}

// Revives the fighter chosen when the action was queued. A value of the
// battle slot that names no fighter does nothing.
void ReviveChosen(EffectCall& c) {
  const int32_t f = c.b().BattleVars[kChosenFighterIndex];
  if (f < 0 || f >= kFighters) return;
  int32_t& hp = c.b().FighterRecord.Hp(f);
  // Example: max HP 900 with h 3 revives at IDivRound(900, 3) = 300.
  if (hp == 0) hp = static_cast<int32_t>(IDivRound(c.Stat(f, StatMaxHp), c.h));
}

void SacrificeHeal(EffectCall& c) {
  // The target's HP becomes FullHp plus its current HP, capped at its max HP stat. The actor is
  // felled and marked absent with 20000 only after the target is healed.
  const int32_t max = static_cast<int32_t>(c.Stat(c.T, StatMaxHp));
  const int32_t hp = c.FullHp() + c.Hp();
  c.Hp() = hp > max ? max : hp;
  c.b().FighterRecord.Hp(c.A) = 0;
  c.b().FighterFlags.Absent(c.A) = 20000;
}

void SacrificeHpAndMp(EffectCall& c) {
  FighterRecordTable& r = c.b().FighterRecord;
  c.Hp() = c.FullHp();
  // The actor's MP is read before it is zeroed. Example: actor MP 90, h 3 and target MP 10 leave
  // the target with 40.
  r.Mp(c.T) = r.Mp(c.A) / c.h + r.Mp(c.T);
  r.Hp(c.A) = 0;
  r.Mp(c.A) = 0;
}

void Ascend(EffectCall& c) {
  // Overwrites the bonus with 1000 instead of adding to it, then clears status group 2 before the
  // full heal.
  c.b().FighterRecord.MaxHpBonus(c.T) = 1000;
  ClearStatuses(c.g, c.T, 2);
  HealHpAndMp(c);
}

// Adds the fighter's base maximum HP once more: a member's from its stats,
// an enemy's from its row (an id outside the enemy table adds nothing).
void DoubleMaxHp(EffectCall& c) {
  FighterRecordTable& r = c.b().FighterRecord;
  const int32_t base = c.Member() ? GetMemberStat(c.g, c.T, StatMaxHp) : c.g.db.EnemyTable.MaxHpOr0(r.DataId(c.T));
  r.MaxHpBonus(c.T) += base;
}

// Gauges.

// The technique's second part changes category after its first use; the
// change lasts until a new game or a load puts the database value back.
void OverrideCategory(Game& g, int16_t action, int16_t category) {
  BattleState::CategoryOverride& o = g.battle.ActionCategoryOverride;
  // A single override slot holds one action. A new action first restores the earlier action's
  // database category. A repeat call for the same action keeps the first saved Original, so
  // Original stays the database value rather than 14.
  if (o.Action != action) {
    if (o.Action != 0) g.db.ActionTable.Category(o.Action) = o.Original;
    o.Action = action;
    o.Original = g.db.ActionTable.Category(action);
  }
  g.db.ActionTable.Category(action) = category;
}

void StunActorAndCancel(EffectCall& c) {
  // The actor, not the target, gets the 1400 gauge and the stun.
  c.b().FighterRecord.Gauge(c.A) = 1400;
  c.ActorStatus(StatusStunned) = 1;
  OverrideCategory(c.g, kSecondPartTechnique, kTechniqueCategoryAfterUse);
  c.result.Cancel = 1;
}

void SwallowVanished(EffectCall& c) {
  FighterFlagsTable& flags = c.b().FighterFlags;
  for (int j = 0; j < kPartySize; ++j) {
    // Every party member with a positive Vanished entry becomes absent; Message 5 is set as soon
    // as any one does.
    if (flags.Vanished(j) > 0) {
      flags.Absent(j) = 20000;
      flags.Vanished(j) = 0;
      c.result.Message = 5;
    }
  }
}

void GaugeBack(EffectCall& c) {
  // Subtracts 1000 with no lower bound.
  c.Gauge() -= 1000;
  c.Status(StatusStunned) = 1;
}

void FillPartyGauges(EffectCall& c) {
  for (int m = 0; m < kPartySize; ++m) c.b().FighterRecord.Gauge(m) = 6400;
}
void ActorGauge3900(EffectCall& c) { c.b().FighterRecord.Gauge(c.A) = 3900; }
void ActorGaugePreset(EffectCall& c) { c.b().FighterFlags.GaugePreset(c.A) = 6340; }

// Levels and stat bonuses.

int32_t HalfLevel(EffectCall& c, int32_t f) { return static_cast<int32_t>(IDivRound(c.Stat(f, StatLevel), 2)); }
// The target's level bonus drops by half its level stat; for example, level 40 lowers the bonus by
// 20.
void HalveLevel(EffectCall& c) { c.b().FighterRecord.LevelBonus(c.T) -= HalfLevel(c, c.T); }
void TakeHalfLevel(EffectCall& c) {
  // The same l moves from target to actor: level 40 gives the target -20 and the actor +20.
  const int32_t l = HalfLevel(c, c.T);
  c.b().FighterRecord.LevelBonus(c.T) -= l;
  c.b().FighterRecord.LevelBonus(c.A) += l;
}
void LevelPlus10(EffectCall& c) { c.b().FighterRecord.LevelBonus(c.T) += 10; }
void LevelPlus10OnSelf(EffectCall& c) {
  // Applies only when the actor targets itself.
  if (c.T == c.A) LevelPlus10(c);
}
void LevelPlus20(EffectCall& c) { c.b().FighterRecord.LevelBonus(c.T) += 20; }
void HalveMagic(EffectCall& c) {
  int32_t& bonus = c.b().FighterRecord.MagicBonus(c.T);
  bonus -= static_cast<int32_t>(IDivRound(bonus + c.Stat(c.T, StatMagic), 2));
}
void HalveStrength(EffectCall& c) {
  int32_t& bonus = c.b().FighterRecord.StrengthBonus(c.T);
  bonus -= static_cast<int32_t>(IDivRound(bonus + c.Stat(c.T, StatStrength), 2));
}
void ActorStrengthPlus3(EffectCall& c) { c.b().FighterRecord.StrengthBonus(c.A) += 3; }
void ActorAttackPlus20(EffectCall& c) { c.b().FighterRecord.AttackBonus(c.A) += 20; }
void ActorDefencePlus20(EffectCall& c) { c.b().FighterRecord.DefenceBonus(c.A) += 20; }

// The enemy becomes the next enemy of the table; the last row stays.
void NextForm(EffectCall& c) {
  int32_t& id = c.b().FighterRecord.DataId(c.T);
  // A negative id is also left unchanged.
  if (id >= 0 && id + 1 < kEnemyRows) id += 1;
}

// Drains and shared amounts.

bool Warded(EffectCall& c) { return c.Status(StatusWard) == kDrainWard; }
// Skipped when the target's ward status equals kDrainWard; otherwise the actor receives the drain.
void Drain(EffectCall& c) {
  if (!Warded(c)) c.DrainTo(c.A);
}
void DrainToSlot4(EffectCall& c) {
  // The receiver is index kPartySize, the first fighter after the party slots.
  if (!Warded(c)) c.DrainTo(kPartySize);
}
void DrainAndParalyse(EffectCall& c) {
  Drain(c);
  // The roll runs even when the ward stopped the drain. Paralysis lasts RoundEven(k x 250), so k
  // 1.2 gives 300.
  if (c.Roll(25, 36)) {
    c.Status(StatusParalysis) = static_cast<int16_t>(c.Evaluate(Scaled(250)));
    c.result.Cancel = 2;
  }
}
void DrainAndStrikeBack(EffectCall& c) {
  Drain(c);
  BattleState& b = c.b();
  // Queues action 839, which is itself one of the Drain recipe ids, from the actor at the current
  // target group and target. ReactionTarget gets the actor id plus one.
  QueueCounterAction(c.g, c.A, 839, b.CurrentAction.TargetGroup(), b.CurrentAction.Target());
  b.BattleVars.ReactionTarget() = c.A + 1;
}
// Drained into the fighter in slot 4, then held at the centre.
void DrainAndHold(EffectCall& c) {
  DrainToSlot4(c);
  BattleState& b = c.b();
  b.FighterFlags.CannotAct(c.T) = 20000;
  // The saved position is a single battle-wide value, so a second hold overwrites the first one's
  // HeldX and HeldY. The position is saved before the target moves to 155, 100.
  b.BattleVars.HeldX() = b.FighterRecord.X(c.T);
  b.BattleVars.HeldY() = b.FighterRecord.Y(c.T);
  b.FighterRecord.X(c.T) = 155;
  b.FighterRecord.Y(c.T) = 100;
  c.result.Cancel = 2;
}
void DrainFifth(EffectCall& c) {
  HitStateTable& hit = c.b().HitState;
  // The actor's amount gains a fifth of the target's, so 250 on the target adds 50.
  hit.Amount(c.A) = hit.Amount(c.T) / 5 + hit.Amount(c.A);
  hit.NumberFrame(c.A) = 1;
}
void DrainThreeQuarters(EffectCall& c) {
  // r is RandomSingle(100) + 1, and the drain lands when r is below Int(100 - resist 54), so
  // resist 20 puts the bound at 80. Example: actor amount 0 and target amount 400 leave the actor
  // -300.
  const float r = RandomSingle(c.g.rnd, 100) + 1.0f;
  if (r < static_cast<float>(Int(100 - GetResistValue(c.g, c.T, 54)))) {
    HitStateTable& hit = c.b().HitState;
    hit.Amount(c.A) = RoundHalfEvenClamped((static_cast<double>(hit.Amount(c.A)) - hit.Amount(c.T)) * 0.75);
    hit.NumberFrame(c.A) = 1;
  }
}
// The target's amount divided among the active fighters of one side.
void ShareAmong(EffectCall& c, int first, int last) {
  // Counts the active fighters in [first, last); if none are active, every amount is left alone.
  // The share is read once, so a target inside the range also loses it without changing it.
  // Example: 300 over 3 active gives 100 each; 301 also gives 100 each and drops the remainder.
  int n = 0;
  for (int f = first; f < last; ++f) n += c.Active(f) ? 1 : 0;
  if (n == 0) return;
  HitStateTable& hit = c.b().HitState;
  const int32_t share = hit.Amount(c.T) / n;
  for (int f = first; f < last; ++f) {
    if (!c.Active(f)) continue;
    hit.Amount(f) -= share;
    hit.NumberFrame(f) = 1;
  }
}
void ShareOverParty(EffectCall& c) { ShareAmong(c, 0, kPartySize); }
void ShareOverEnemies(EffectCall& c) { ShareAmong(c, kPartySize, kFighters); }

// Battle-wide values and single effects.

void HalfHealingOnParty(EffectCall& c) {
  // Only active members get the flag.
  for (int m = 0; m < kPartySize; ++m)
    if (c.Active(m)) c.b().FighterFlags.HalfHealing(m) = 20000;
}
void FasterGauges(EffectCall& c) { c.b().BattleTimers[1] = 20000; }
void DoubleGold(EffectCall& c) { c.b().BattleVars.DoubleGold() = 1; }
void BlockCommands(EffectCall& c) { c.b().BattleVars[kBlockedCommandsIndex] = 10000; }
// One slot holds both the target and the code as 10000 x target + code, so target 5 with code 26
// gives 50026.
void Program(EffectCall& c, int32_t code) { c.b().BattleVars[kProgramIndex] = 10000 * c.T + code; }
void Program26(EffectCall& c) { Program(c, 26); }
void Program25(EffectCall& c) { Program(c, 25); }
// An enemy holds nothing in its hands.
void ProgramByRightHand(EffectCall& c) {
  const bool armed = c.Member() && c.g.party.PartyRecord.RightHand(c.T) != 0;
  Program(c, armed ? 23 : 24);
}
void Program27(EffectCall& c) { Program(c, 27); }
void Illusion(EffectCall& c) { c.b().BattleVars[kIllusionIndex] = 1; }
void TakeThreeTurns(EffectCall& c) {
  // A forced turn already pending is kept; only an empty (0) slot takes actor + 30000.
  if (c.b().ForcedTurn == 0) c.b().ForcedTurn = I16(c.A + 30000);
}

// Swaps the member's weapon for the item of its item command. The saved
// hands go back at the end of the battle, or at the next swap; a separate
// flag remembers the swap, since the swapped item ids may both be 0.
void SwapWeapon(EffectCall& c) {
  if (!c.Member()) return;
  Game& g = c.g;
  const int m = c.T;
  PartyRecordTable& party = g.party.PartyRecord;
  FighterFlagsTable& flags = g.battle.FighterFlags;
  int16_t& swapped = g.battle.HandsSwapped[static_cast<size_t>(m)];
  // An earlier swap is undone first, so the saved hands below are the real equipment and not a
  // swapped-in item.
  if (swapped > 0 || flags.SwappedRight(m) > 0 || flags.SwappedLeft(m) > 0) {
    party.RightHand(m) = flags.SavedRightHand(m);
    party.LeftHand(m) = flags.SavedLeftHand(m);
    flags.SavedRightHand(m) = flags.SavedLeftHand(m) = flags.SwappedRight(m) = flags.SwappedLeft(m) = 0;
  }
  flags.SavedRightHand(m) = I16(party.RightHand(m));
  flags.SavedLeftHand(m) = I16(party.LeftHand(m));
  const int32_t item = g.battle.CommandItem[static_cast<size_t>(m)];
  const auto weapon = [&](int32_t id) { return g.db.ItemTable.KindOr0(id) == 2; };
  // The item goes into the right hand if that hand holds a weapon (kind 2), otherwise into the
  // left. The other hand keeps its saved item only when CanEquipInSlot allows it. With no weapon
  // in either hand, the right hand takes the item and the left hand is untouched.
  if (weapon(party.RightHand(m))) {
    party.RightHand(m) = item;
    party.LeftHand(m) = CanEquipInSlot(g, m, flags.SavedLeftHand(m), 1) == 1 ? flags.SavedLeftHand(m) : 0;
  } else if (weapon(party.LeftHand(m))) {
    party.LeftHand(m) = item;
    party.RightHand(m) = CanEquipInSlot(g, m, flags.SavedRightHand(m), 0) == 1 ? flags.SavedRightHand(m) : 0;
  } else {
    party.RightHand(m) = item;
  }
  flags.SwappedRight(m) = I16(party.RightHand(m));
  flags.SwappedLeft(m) = I16(party.LeftHand(m));
  swapped = 1;
}

// Each row runs its steps in order through EffectCall::Run, then its function. A RollFor miss
// skips only the steps it guards: for 822 the two after it, so HP stays; for 1543, 1946 and 1498
// the gauge, stun and cancel steps. Program27 still runs for 1498 on a miss.
constexpr Recipe kBattleRecipes[] = {
    // Felling, reviving, healing and HP changes.
    {{19,   153,  163,  375,  381,  543,  609,  816,  852,  1034, 1244,
      1245, 1358, 1380, 1481, 1529, 1770, 1804, 1805, 1861, 1970},
     {SetHp(0), MarkHit()}},
    {{17}, {SetHp(0)}},
    {{1846}, {S(StatusPetrify, kPermanent), SetHp(0), MarkHit()}},
    {{822}, {RollFor(25, 51, 2), SetHp(0), MarkHit()}},
    {{1346}, {RollFor(75, 51, 2), SetHp(0), MarkHit()}},
    {{1322, 1492}, {}, &FellOrOne},
    {{817, 1250, 1253, 1971}, {}, &FellAllMembers},
    {{332}, {}, &FellMarkedByAnimation},
    {{134, 277, 285, 315, 1365}, {}, &FellOrRestore},
    {{1425}, {}, &FellAndHalveMaxHp},
    {{1765}, {Message(9)}, &FellAndHalveMaxHp},
    {{118, 254, 349, 351, 353, 612, 1387}, {}, &FellBelowRandom},
    {{1789, 1936}, {SetHp(1)}},
    {{1833}, {}, &HalveOrCap},
    {{116, 517, 614, 834, 1352, 1524, 1552, 1682, 1966}, {}, &ReviveFull},
    {{108, 516, 563}, {}, &ReviveEighth},
    {{330}, {Cancel(2)}, &ReviveEighth},
    {{1633}, {S(StatusPhysicalBarrier, D2000)}, &ReviveEighth},
    {{1634}, {S(StatusMagicBarrier, D2000)}, &ReviveEighth},
    {{113, 1437, 1967}, {}, &HealOneTarget},
    {{503}, {}, &HealUnlessItHurts},
    {{1681}, {}, &HealHp},
    {{518, 519, 1624}, {}, &HealHpAndMp},
    {{1531, 1545, 1575}, {Clear(2)}, &HealHp},
    {{1777}, {}, &ReviveWithCountdown},
    {{1381}, {}, &ReviveConfused},
    {{170}, {}, &ReviveChosen},
    {{288}, {}, &SacrificeHeal},
    {{270}, {}, &SacrificeHpAndMp},
    {{819},
     {S(StatusMagicBarrier, kPermanent), S(StatusPhysicalBarrier, kPermanent), S(StatusRegen, kPermanent),
      S(StatusImmunity, kPermanent), S(StatusHaste, kPermanent)},
     &Ascend},
    {{557}, {}, &DoubleMaxHp},

    // Time gauges, one-tick stops and cancels.
    {{3, 4}, {}, &StunActorAndCancel},
    {{705, 884, 1436, 1537, 1772}, {SetGauge(1400), S(StatusStunned, Fixed(1)), Cancel(1)}},
    {{1543, 1946}, {RollFor(80, 56, 3), SetGauge(1400), S(StatusStunned, Fixed(1)), Cancel(1)}},
    {{1790}, {SetGauge(1400), S(StatusStunned, Fixed(1)), Cancel(1)}, &SwallowVanished},
    {{1851}, {SetGauge(1400), S(StatusStunned, Fixed(1)), Cancel(1)}},
    {{1872}, {}, &GaugeBack},
    {{154}, {SetGauge(6400)}},
    {{613}, {}, &FillPartyGauges},
    {{756}, {}, &ActorGauge3900},
    {{1972}, {}, &ActorGaugePreset},
    {{1925}, {Cancel(1)}},

    // Levels and stat bonuses.
    {{263, 1763}, {}, &HalveLevel},
    {{1781}, {Message(2)}, &HalveLevel},
    {{1784}, {}, &TakeHalfLevel},
    {{558}, {}, &LevelPlus10},
    {{1440}, {}, &LevelPlus10OnSelf},
    {{1801}, {}, &LevelPlus20},
    {{1462}, {}, &HalveMagic},
    {{1463}, {}, &HalveStrength},
    {{1427}, {}, &ActorStrengthPlus3},
    {{1522}, {}, &ActorAttackPlus20},
    {{1523}, {}, &ActorDefencePlus20},
    {{1377}, {S(StatusSlow, kOff), S(StatusHaste, D400), S(StatusPhysicalBarrier, D2000)}, &NextForm},

    // Drains and shared amounts.
    {{136,  261,  318,  548,  549,  716,  724,  725,  767,  811,  839,  870,  1203, 1233, 1259, 1344,
      1383, 1399, 1450, 1454, 1473, 1542, 1551, 1711, 1783, 1868, 1869, 1870, 1871, 1882, 1883},
     {},
     &Drain},
    {{1708}, {}, &DrainToSlot4},
    {{1241}, {}, &DrainAndParalyse},
    {{331}, {}, &DrainAndStrikeBack},
    {{1590}, {}, &DrainAndHold},
    {{820}, {}, &DrainFifth},
    {{710}, {}, &DrainThreeQuarters},
    {{156}, {}, &ShareOverParty},
    {{1445}, {}, &ShareOverEnemies},

    // Battle-only flags, battle-wide values and single effects.
    {{24}, {SetFlag(11, 0), SetFlag(14, 0)}},
    {{858}, {SetFlag(kRevivalBlockColumn, 20000)}},
    {{573, 748, 770}, {SetFlag(22, 20000)}},
    {{1504}, {SetFlag(29, 0), SetFlag(28, 20000)}},
    {{1505}, {SetFlag(28, 0), SetFlag(29, 20000)}},
    {{1395}, {SetFlag(31, 20000)}},
    {{1586}, {SetFlag(32, 20000)}},
    {{1848}, {SetFlag(40, 20000)}},
    {{1511}, {SetFlag(19, 20000), MarkHit()}},
    {{1532}, {SetFlag(42, 20000)}},
    {{1824}, {Message(6)}, &HalfHealingOnParty},
    {{1835, 1965}, {SetFlag(39, 20000), Message(10), Clear(3)}},
    {{1907}, {SetFlag(41, 20000), Message(12)}},
    {{140}, {}, &FasterGauges},
    {{1429}, {}, &DoubleGold},
    {{1494}, {}, &BlockCommands},
    {{1495}, {}, &Program26},
    {{1496}, {}, &Program25},
    {{1497}, {}, &ProgramByRightHand},
    {{1498}, {RollFor(80, 56, 3), SetGauge(1400), S(StatusStunned, Fixed(1)), Cancel(1)}, &Program27},
    {{1904}, {Message(11)}, &Illusion},
    {{1572}, {}, &TakeThreeTurns},
    {{1782}, {Message(1)}},
    {{1753}, {}, &SwapWeapon},
};

// Built at compile time; a duplicate or out-of-range id throws during constant evaluation and
// fails the build.
constexpr auto kBattleIndex = IndexRecipes(kBattleRecipes);
// Adding or removing an id in the table requires updating this count.
static_assert(CountRecipeIds(kBattleRecipes) == 178);

}  // namespace

const Recipe* FindBattleRecipe(int32_t id) {
  // Ids outside 0 to kActionIds - 1 find nothing. The index stores row + 1, so 0 means the id has
  // no recipe.
  if (id < 0 || id >= kActionIds) return nullptr;
  const int16_t row = kBattleIndex[static_cast<size_t>(id)];
  return row == 0 ? nullptr : &kBattleRecipes[row - 1];
}

}  // namespace qrzt::effects
