// The second half of the enemy rules: answers to the party's statuses and
// numbers, stat growth, step patterns of the late bosses, the hold and
// release of a marked member, and the partners acting for one another.
#include <array>

#include "battle/rules/enemy_ai/rule_support.h"

namespace qrzt::enemy_ai {

namespace {

constexpr Outcome kEnd = Outcome::End;
constexpr Outcome kNext = Outcome::Next;
// The hold and the blows on the held member used by HoldAndRelease.
constexpr int32_t kHoldAction = 1590;
constexpr int32_t kHeldBlowAction = 1708;

Outcome FormerFormByChance(Game& g, int16_t f) {
  // Steps back only while the enemy has no attack penalty, and then on a 50% draw.
  if (g.battle.FighterFlags.AttackPenalty(f) == 0 && RandomSingle(g.rnd, 100) < 50) --Id(g, f);
  return kNext;
}

// Every fourth step one of two sweeps, the wider one while a member counts down.
Outcome CountdownSweep(Game& g, int16_t f) {
  // S fires at 1 and 5, and 8 folds back to 2. After turns 1 and 5, the sweep comes every six
  // turns: 11, 17, and so on.
  if (++S(g) == 8) S(g) = 2;
  if (Mod(S(g), 4) != 1) return kNext;
  if (PartyHasStatus(g, StatusActionCountdown))
    Aim(g, f, 1424, TargetEverybody);
  else
    Aim(g, f, 1407, TargetPartySide);
  return kEnd;
}

template <int Points>
Outcome GrowStrength(Game& g, int16_t f) {
  // The bonus grows every turn with no cap here. Four turns give +12.
  g.battle.FighterRecord.StrengthBonus(f) += Points;
  return kNext;
}

template <int Points>
Outcome GrowLevel(Game& g, int16_t f) {
  g.battle.FighterRecord.LevelBonus(f) += Points;
  return kNext;
}

template <int Step>
Outcome ChangeFormWhenAlone(Game& g, int16_t f) {
  // Trait 927 also runs ChangeFormWhenPartyThin<1> later in the table, so both moves can happen in
  // the same turn.
  if (TargetableEnemies(g) <= 1) Id(g, f) += Step;
  return kNext;
}

template <int Step>
Outcome ChangeFormWhenPartyThin(Game& g, int16_t f) {
  if (TargetableMembers(g) <= 1) Id(g, f) += Step;
  return kNext;
}

Outcome NextFormLowMp(Game& g, int16_t f) {
  // MP 100 is the boundary: at or below 100 the id moves ahead, and FormerFormHighMp moves it back
  // above 100.
  if (g.battle.FighterRecord.Mp(f) <= 100) ++Id(g, f);
  return kNext;
}

Outcome FormerFormHighMp(Game& g, int16_t f) {
  if (g.battle.FighterRecord.Mp(f) > 100) --Id(g, f);
  return kNext;
}

// Members deflecting or able to: the enemy answers on itself.
template <int Action>
Outcome AnswerDeflectors(Game& g, int16_t f) {
  // A member counts if it is deflecting now or holds ability 204. The answer returns Next, so a
  // normal action is queued too.
  const int n = CountSlots(g, 0, kPartySize, [](const Game& gg, int s) {
    return Status(gg, s, StatusDeflect) > 0 || HasAbility(gg, s, 204) == 1;
  });
  if (n > 0) Aim(g, f, Action, TargetActor);
  return kNext;
}

Outcome FourthStepOrLowHp(Game& g, int16_t f) {
  ++S(g);
  if (Hp(g, f) >= 10000 && S(g) != 4) return kNext;
  S(g) = 0;
  Aim(g, f, 1487, TargetActor);
  return kEnd;
}

// Four reactions on itself, a strike on the party, then a long pause.
Outcome EightStepSeries(Game& g, int16_t f) {
  // Steps 4..7 queue reactions 1059..1062. Step 8 drops S to -3, so the series starts again on the
  // seventh turn after the strike.
  ++S(g);
  if (S(g) >= 4 && S(g) <= 7) {
    Aim(g, f, 1059 + (S(g) - 4), TargetActor, QueueReactionKind, 0);
    return kEnd;
  }
  if (S(g) != 8) return kNext;
  Aim(g, f, 1488, TargetPartySide);
  S(g) -= 11;
  return kEnd;
}

Outcome CureChangedForm(Game& g, int16_t f) {
  const int n = CountSlots(g, kFirstEnemy, kFighters,
                           [](const Game& gg, int s) { return Status(gg, s, StatusChangedForm) > 0; });
  if (n > 0) Aim(g, f, 124, TargetEnemySide);
  return kNext;
}

Outcome ReviveWhenAlone(Game& g, int16_t f) {
  if (TargetableEnemies(g) <= 1) Aim(g, f, 1552, TargetEnemySide);
  return kNext;
}

Outcome ThreeSelfStepsThenStrike(Game& g, int16_t f) {
  ++S(g);
  // Steps 1..3 return Next, so each also gets a normal action. Step 4 ends the choice and restarts
  // the count.
  if (S(g) >= 1 && S(g) <= 3) {
    Aim(g, f, 1028 + (S(g) - 1), TargetActor);
    return kNext;
  }
  if (S(g) != 4) return kNext;
  Aim(g, f, 1553, TargetPartySide);
  S(g) = 0;
  return kEnd;
}

// A member marked by the enemy is held, struck on the next two turns and
// put back on the third. The counter keeps the held member as hundreds.
Outcome HoldAndRelease(Game& g, int16_t f) {
  BattleState& b = g.battle;
  int32_t& marked = b.BattleVars.MarkedMember();
  // MarkedMember holds slot + 1. The mark is cleared at once, whether or not the hold can start.
  const int32_t p = marked;
  if (p > 0) {
    marked = 0;
    if (p > kPartySize || IsTargetable(g, p - 1) != 1) return kNext;
    At(g, f, kHoldAction, 0, p - 1);
    // With member 3 in slot 2, S becomes 301. A fresh mark is checked first and replaces any
    // counter already running.
    S(g) = p * 100 + 1;
    return kEnd;
  }
  // For 301, step is 1 and held is slot 2. Steps 1 and 2 strike, and step 3 releases.
  const int32_t step = Mod(S(g), 100);
  const int32_t held = IDiv(S(g), 100) - 1;
  // A counter another rule moved names no member: nothing is held.
  if (step <= 0 || held < 0 || held >= kPartySize) return kNext;
  if (step <= 2) {
    At(g, f, kHeldBlowAction, 0, held);
    ++S(g);
    return kEnd;
  }
  // The release restores the stored position and the ability to act. It returns Next so the enemy
  // still picks an action.
  S(g) = 0;
  marked = 0;
  b.FighterRecord.X(held) = b.BattleVars.HeldX();
  b.FighterRecord.Y(held) = b.BattleVars.HeldY();
  b.FighterFlags.CannotAct(held) = 0;
  return kNext;
}

Outcome ThirdStepOnFirstMember(Game& g, int16_t f) {
  // S restarts at -1, so after the first strike on turn 3 the next comes four turns later.
  if (++S(g) != 3) return kNext;
  At(g, f, 1038, 0, 0);
  S(g) = -1;
  return kEnd;
}

Outcome ThirdAndFifthStep(Game& g, int16_t f) {
  ++S(g);
  if (S(g) == 3) {
    Aim(g, f, 1764, TargetPartySide);
    return kEnd;
  }
  if (S(g) != 5) return kNext;
  Aim(g, f, 1765, TargetPartySide);
  S(g) = 0;
  return kEnd;
}

Outcome FormerFormWithPartners(Game& g, int16_t f) {
  if (TargetableEnemies(g) > 1) --Id(g, f);
  return kNext;
}

// Every fifth step a dispel when a member is protected in any of four ways.
Outcome DispelProtections(Game& g, int16_t f) {
  // S cycles through 1, 2, 3, 4, 0, so the dispel can come only every fifth turn. Each member and
  // protection pair adds to n.
  if (++S(g) > 4) S(g) = 0;
  struct Guard {
    int status, ability;
  };
  constexpr Guard kGuards[] = {
      {StatusDeflect, 204}, {StatusMagicBarrier, 206}, {StatusPhysicalBarrier, 207}, {StatusHaste, 210}};
  int n = 0;
  for (int m = 0; m < kPartySize; ++m)
    for (const Guard& guard : kGuards)
      if (Status(g, m, guard.status) > 0 || HasAbility(g, m, guard.ability) == 1) ++n;
  if (n > 0 && S(g) == 0) Aim(g, f, 1835, TargetPartySide);
  return kNext;
}

Outcome HealDeepWound(Game& g, int16_t f) {
  // Fires when more than 3000 HP is missing. With max HP 20000, HP 16999 triggers it.
  if (Hp(g, f) < MaxHp(g, f) - 3000) Aim(g, f, 1043, TargetActor);
  return kNext;
}

Outcome SecondCounterSeries(Game& g, int16_t f) {
  // Uses S2, so it can run beside rules that count S. Steps 1..3 act on slot 0 and go on.
  ++S2(g);
  if (S2(g) >= 1 && S2(g) <= 3) {
    At(g, f, 1044 + (S2(g) - 1), 0, 0);
    return kNext;
  }
  if (S2(g) != 4) return kNext;
  Aim(g, f, 1905, TargetPartySide);
  S2(g) = 0;
  return kEnd;
}

// Slots 7 and 4 act for one another on a five-step pattern.
Outcome PartnersTakeTurns(Game& g, int16_t) {
  // The actors are fixed slots 7 and 4, whatever f is. Nothing here resets S, so after step 5 the
  // rule only returns Next.
  const int32_t s = ++S(g);
  if (s >= 1 && s <= 3) {
    Aim(g, 7, 1048 + (s - 1), TargetActor, QueueReactionKind, 1);
    return kNext;
  }
  if (s == 4) {
    Aim(g, 4, 1051, TargetActor);
    return kEnd;
  }
  if (s == 5) {
    Aim(g, 7, 1052, TargetActor);
    return kEnd;
  }
  return kNext;
}

Outcome AvengeSlotSeven(Game& g, int16_t f) {
  if (GetFighterState(g, 7) != FighterDown) return kNext;
  Aim(g, f, 392, TargetRandomMember);
  return kEnd;
}

Outcome CountPartnerFalls(Game& g, int16_t f) {
  // S grows on every turn either partner is down, not once per fall. So 1922 comes on the second
  // such turn.
  if (GetFighterState(g, 4) == FighterDown || GetFighterState(g, 8) == FighterDown) ++S(g);
  if (S(g) == 2) {
    Aim(g, f, 1922, TargetActor);
    S(g) = 0;
  }
  return kNext;
}

Outcome AfterTenSteps(Game& g, int16_t f) {
  if (S(g) <= 10) return kNext;
  Aim(g, f, 1053, TargetRandomMember);
  return kEnd;
}

Outcome DispelPartyBoons(Game& g, int16_t f) {
  // Trait 890 also runs EveryFifthStep<1054> next in the table, so both can queue in one turn.
  constexpr int kBoons[] = {StatusDeflect, StatusFloat, StatusHaste, StatusMagicBarrier, StatusPhysicalBarrier};
  bool any = false;
  for (int status : kBoons) any = any || PartyHasStatus(g, status);
  if (any) Aim(g, f, 1485, TargetPartySide);
  return kNext;
}

template <int Action>
Outcome EveryFifthStep(Game& g, int16_t f) {
  // Returns Next on steps 1..4. On the fifth it resets S and acts.
  if (++S(g) <= 4) return kNext;
  S(g) = 0;
  Aim(g, f, Action, TargetActor);
  return kEnd;
}

// Steps of one to three a turn; past eight the big move, first a
// reaction when HP is still high.
template <int Action>
Outcome RandomStrides(Game& g, int16_t f) {
  S(g) += RandomBelow(g.rnd, 3) + 1;
  if (S(g) <= 8) return kNext;
  // While HP is above 30000, the reaction is queued before the move in the same turn.
  if (Hp(g, f) > 30000) Aim(g, f, 1940, TargetActor, QueueReactionKind, 0);
  S(g) = 0;
  Aim(g, f, Action, TargetActor);
  return kEnd;
}

Outcome WaitEveryOtherTurn(Game& g, int16_t f) {
  // With S starting at 0, one turn waits with action 21, the next clears S and goes on, and so on
  // alternately.
  if (++S(g) < 2) {
    Aim(g, f, 21, TargetActor);
    return kEnd;
  }
  S(g) = 0;
  return kNext;
}

Outcome EveryThirdStep(Game& g, int16_t f) {
  ++S(g);
  // S is never reset here. Multiples of 3 give 1970, and 15 gives 1971 instead, only once.
  if (S(g) == 15) {
    Aim(g, f, 1971, TargetPartySide);
  } else if (Mod(S(g), 3) == 0) {
    Aim(g, f, 1970, TargetPartySide);
  } else {
    return kNext;
  }
  return kEnd;
}

Outcome StrikeUnhurtMember(Game& g, int16_t f) {
  const int n =
      CountSlots(g, 0, kPartySize, [](const Game& gg, int s) { return Hp(gg, s) >= GetFighterStat(gg, s, 1); });
  if (n == 0) return kNext;
  Aim(g, f, 1972, TargetRandomMember);
  return kEnd;
}

Outcome DispelByChance(Game& g, int16_t f) {
  if (RandomBelow(g.rnd, 10) < 3) Aim(g, f, 1485, TargetPartySide);
  return kNext;
}

// Table order is the order of evaluation, and an End stops the rules below. Traits 927 and 890
// each appear twice.
constexpr TraitRule kRules[] = {
    {{943}, FormerFormByChance},
    {{941}, CountdownSweep},
    {{940}, GrowStrength<3>},
    {{927}, ChangeFormWhenAlone<2>},
    {{934}, NextFormLowMp},
    {{933}, FormerFormHighMp},
    {{932}, AnswerDeflectors<1484>},
    {{930}, FourthStepOrLowHp},
    {{929}, EightStepSeries},
    {{928}, GrowLevel<4>},
    {{927}, ChangeFormWhenPartyThin<1>},
    {{926}, ChangeFormWhenPartyThin<-1>},
    {{919}, AnswerDeflectors<1529>},
    {{917}, CureChangedForm},
    {{916}, ReviveWhenAlone},
    {{915}, ThreeSelfStepsThenStrike},
    {{912}, HoldAndRelease},
    {{910}, ThirdStepOnFirstMember},
    {{909}, ThirdAndFifthStep},
    {{907}, NextFormWithoutDeflect},
    {{906}, FormerFormWithDeflect},
    {{904}, FormerFormWithPartners},
    {{902}, DispelProtections},
    {{900}, HealDeepWound},
    {{899}, SecondCounterSeries},
    {{895}, PartnersTakeTurns},
    {{892}, AvengeSlotSeven},
    {{893}, CountPartnerFalls},
    {{891}, AfterTenSteps},
    {{890}, DispelPartyBoons},
    {{890}, EveryFifthStep<1054>},
    {{889}, EveryFifthStep<1055>},
    {{888}, RandomStrides<1057>},
    {{887}, RandomStrides<1058>},
    {{884}, WaitEveryOtherTurn},
    {{877}, EveryThirdStep},
    {{876}, StrikeUnhurtMember},
    {{875}, DispelByChance},
};

}  // namespace

std::span<const TraitRule> LaterRules() { return kRules; }

}  // namespace qrzt::enemy_ai
