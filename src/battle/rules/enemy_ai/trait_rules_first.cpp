// The first half of the enemy rules: step-counted specials, reactions to
// fallen partners and low HP, form changes by name and HP, the nested
// choice, the countdown bosses and the entry cycle.
#include <array>

#include "battle/rules/enemy_ai/enemy_choice.h"
#include "battle/rules/enemy_ai/rule_support.h"
#include "battle/rules/targets/usability.h"

namespace qrzt::enemy_ai {

namespace {

constexpr Outcome kEnd = Outcome::End;
constexpr Outcome kNext = Outcome::Next;

bool HalfHpOrLess(const Game& g, int16_t f) { return Hp(g, f) <= IDiv(MaxHp(g, f), 2); }
bool NextFormSameName(Game& g, int16_t f) { return EnemyName(g, Id(g, f) + 1) == EnemyName(g, Id(g, f)); }

// Low HP before any step: one reaction on itself.
Outcome FirstStepReaction(Game& g, int16_t f) {
  // S is battle-wide, so any step rule that has already counted blocks this reaction. It leaves S
  // at 0, so it fires again every turn while HP stays under 2000 and no other rule moves S.
  if (S(g) != 0 || Hp(g, f) >= 2000) return kNext;
  Aim(g, f, 709, TargetActor, QueueReactionKind, 1);
  return kEnd;
}

// Runs once a turn for an enemy holding any of 997, 996 or 995, even if it holds several. That one
// increment is the step the three FromFourthStep rules below read.
Outcome CountStep(Game& g, int16_t) {
  ++S(g);
  return kNext;
}

// From the fourth step on, every turn the same action on itself.
template <int Action>
Outcome FromFourthStep(Game& g, int16_t f) {
  // With S counted once a turn from 0, turns one to three read 1..3 and go on. From the fourth
  // turn this ends the choice every turn, since nothing here resets S.
  if (S(g) < 4) return kNext;
  Aim(g, f, Action, TargetActor);
  return kEnd;
}

Outcome BelowThreeTenths(Game& g, int16_t f) {
  if (g.battle.FighterFlags.DamageStage(f) < 20008) return kNext;
  Aim(g, f, 745, TargetPartySide);
  return kEnd;
}

Outcome FiveStepCycle(Game& g, int16_t f) {
  // S runs 1..5 and returns to 0 at 5, so the cycle is five turns long. Step 2 acts only when
  // action 265 can be used; otherwise, like steps 1 and 3, it falls through to the later rules.
  ++S(g);
  if (S(g) == 2 && CanUseAction(g, f, 265) == 1) {
    Aim(g, f, 265, TargetActor);
  } else if (S(g) == 4) {
    Aim(g, f, 807, TargetPartySide);
  } else if (S(g) == 5) {
    Aim(g, f, 808, TargetPartySide);
    S(g) = 0;
  } else {
    return kNext;
  }
  return kEnd;
}

// Creeps forward until it stands close, then strikes; leaves at the
// countdown's end.
Outcome CreepForward(Game& g, int16_t f) {
  FighterRecordTable& fr = g.battle.FighterRecord;
  // The countdown is tested before the position, so leaving takes priority over creeping and
  // striking.
  if (CountdownOver(g)) {
    Aim(g, f, 817, TargetActor, QueuePeriodic, 0);
    return kEnd;
  }
  // Each creep adds 5 to X and sets the gauge, then returns Next, so the rest of the choice still
  // queues this turn's action. From X 100 it takes two turns to reach 110 and strike.
  if (fr.X(f) < 110) {
    fr.X(f) += 5;
    fr.Gauge(f) = 3500;
    return kNext;
  }
  Aim(g, f, 816, TargetRandomMember);
  return kEnd;
}

Outcome OpeningMove(Game& g, int16_t f) {
  // S equals 1 only on the first counted turn. Nothing here resets S, so later turns fall through.
  if (++S(g) != 1) return kNext;
  Aim(g, f, 832, TargetActor);
  return kEnd;
}

Outcome LastStand(Game& g, int16_t f) {
  // Needs S still at 0. If the same enemy holds 987, OpeningMove has already raised S, so this
  // rule cannot fire after it.
  if (S(g) != 0 || Hp(g, f) > 500) return kNext;
  Aim(g, f, 833, TargetActor);
  return kEnd;
}

Outcome AvengeSlotFour(Game& g, int16_t f) {
  // Only an HP of exactly 0 counts as fallen here.
  if (Hp(g, 4) != 0) return kNext;
  At(g, f, 834, 0, 4);
  return kEnd;
}

Outcome TendSlotSix(Game& g, int16_t f) {
  // Setting S to 1 makes the tending a one-time action, and only while slot 6 still has HP.
  if (S(g) != 0 || Hp(g, 6) <= 0) return kNext;
  At(g, f, 835, 0, 6);
  S(g) = 1;
  return kEnd;
}

Outcome OpenThenEveryFourth(Game& g, int16_t f) {
  // The first turn queues 1002 and jumps S to 3 without ending the choice. S then reaches 6 on
  // turn 4, fires 253 and drops to 2, so 253 repeats every fourth turn: turns 4, 8, 12, and so on.
  ++S(g);
  if (S(g) == 1) {
    At(g, f, 1002, 0, 0);
    S(g) = 3;
  }
  if (S(g) != 6) return kNext;
  S(g) = 2;
  At(g, f, 253, 2, 0);
  return kEnd;
}

Outcome OnceBelowTenThousand(Game& g, int16_t f) {
  if (Hp(g, f) < 10000 && S(g) == 0) {
    S(g) = 1;
    At(g, f, 1001, 0, 0);
  }
  return kNext;
}

Outcome ExtraAttack(Game& g, int16_t f) {
  Aim(g, f, kPlainAttack, TargetRandomMember);
  return kNext;
}

Outcome FirstTurnOnParty(Game& g, int16_t f) {
  if (++S(g) != 1) return kNext;
  Aim(g, f, 129, TargetPartySide);
  return kEnd;
}

Outcome AnswerFallenMember(Game& g, int16_t f) {
  // Only members present in the battle count. A member with HP at or below 0 is fallen.
  const int fallen = CountSlots(g, 0, kPartySize, [](const Game& gg, int s) {
    return gg.battle.FighterFlags.Absent(s) == 0 && Hp(gg, s) <= 0;
  });
  if (fallen == 0) return kNext;
  Aim(g, f, 872, TargetActor);
  return kEnd;
}

Outcome EveryFourthDraw(Game& g, int16_t f) {
  // Draws at S 1 and wraps at 4, so the draw comes on turns 1, 5, 9, and so on. It always returns
  // Next, so a normal action is chosen as well.
  if (++S(g) == 1) Aim(g, f, 894, TargetRandomMember);
  if (S(g) == 4) S(g) = 0;
  return kNext;
}

template <int A, int B, int C>
Outcome CallWhenPartnersFall(Game& g, int16_t f) {
  // All three slots must read HP 0 exactly before the call. S is cleared for the rules that count
  // after it.
  if (Hp(g, A) != 0 || Hp(g, B) != 0 || Hp(g, C) != 0) return kNext;
  Aim(g, f, 1201, TargetActor);
  S(g) = 0;
  return kEnd;
}

Outcome SixthStepOrLowHp(Game& g, int16_t f) {
  // S wraps from 11 back to 1, so step 6 recurs every eleven turns. HP below 1800 fires it on any
  // turn, and firing does not reset S.
  if (S(g) > 10) S(g) = 0;
  ++S(g);
  if (Hp(g, f) >= 1800 && S(g) != 6) return kNext;
  Aim(g, f, 1202, TargetActor);
  return kEnd;
}

Outcome EighthStep(Game& g, int16_t f) {
  // Fires only when S is exactly 8. Nothing here resets S, so it comes once unless another rule
  // resets S.
  if (++S(g) == 8) Aim(g, f, 1217, TargetActor);
  return kNext;
}

Outcome FirstFormTurns(Game& g, int16_t f) {
  const EnemyAiTexts& texts = g.battle.EnemyAi;
  // The first-form name is compared with the text from EnemyAiTexts, not with a data id.
  if (EnemyName(g, Id(g, f)) == texts.FirstFormName && S(g) == 0) {
    S(g) = 1;
    Aim(g, f, 277, TargetPartySide);
    return kEnd;
  }
  if (S(g) < 5) return kNext;
  // The id moves ahead whenever S has reached 5, even when the new name is not the second-form
  // name. In that case the choice goes on without 1021.
  ++Id(g, f);
  S(g) = 0;
  if (EnemyName(g, Id(g, f)) != texts.SecondFormName) return kNext;
  Aim(g, f, 1021, TargetActor);
  return kEnd;
}

Outcome SecondFormTurns(Game& g, int16_t f) {
  if (++S(g) != 7) return kNext;
  S(g) = 0;
  // On the seventh counted turn the id steps back one. Action 1022 is queued only when the id it
  // lands on carries SecondFormName.
  --Id(g, f);
  if (EnemyName(g, Id(g, f)) != g.battle.EnemyAi.SecondFormName) return kNext;
  Aim(g, f, 1022, TargetActor);
  return kEnd;
}

Outcome ChangeAtHalfHp(Game& g, int16_t f) {
  // This has no step guard. Each turn the condition holds, the id moves ahead again, for as long
  // as the next id shares the name.
  if (HalfHpOrLess(g, f) && NextFormSameName(g, f)) ++Id(g, f);
  return kNext;
}

Outcome ChangeAtFourFifths(Game& g, int16_t f) {
  // The threshold is compared as a double. With max HP 10000, the change comes at HP 8000 or
  // below.
  if (Hp(g, f) <= MaxHp(g, f) * 0.8 && NextFormSameName(g, f)) ++Id(g, f);
  return kNext;
}

// Three traits of one group: each transforms at its own step or HP.
Outcome TransformByStepOrHp(Game& g, int16_t f) {
  // 962 transforms at step 4 or more. 963 transforms below 4000 HP or at step 5. 964 transforms
  // below 16000 HP or at step 6.
  const bool now = (T(g, f, 962) && S(g) >= 4) || (T(g, f, 963) && (Hp(g, f) < 4000 || S(g) >= 5)) ||
                   (T(g, f, 964) && (Hp(g, f) < 16000 || S(g) >= 6));
  if (!now) {
    // Any turn without a transform clears S.
    S(g) = 0;
    return kNext;
  }
  ++Id(g, f);
  Aim(g, f, 1225, TargetPartySide);
  S(g) = 0;
  return kEnd;
}

Outcome NestedOnThird(Game& g, int16_t f) {
  // The nested choice runs all the rules, the default section and the form switch, so this turn
  // can queue more than one action. Inside it, this rule sees S go from 3 to 4 and resets it to 0,
  // so the outer check usually finds 0.
  if (++S(g) == 3) ChooseEnemyAction(g, f);
  if (S(g) == 4) S(g) = 0;
  return kNext;
}

Outcome OpenThenWatchHaste(Game& g, int16_t f) {
  // Turn one queues 141. After that, HP at or below 10000 wins every turn. Otherwise, a hasted
  // member gives a 50% chance of 147.
  if (S(g) == 0) {
    S(g) = 1;
    Aim(g, f, 141, TargetActor);
  } else if (Hp(g, f) <= 10000) {
    Aim(g, f, 1015, TargetActor);
  } else if (PartyHasStatus(g, StatusHaste) && RandomSingle(g.rnd, 100) < 50) {
    Aim(g, f, 147, TargetPartySide);
  } else {
    return kNext;
  }
  return kEnd;
}

Outcome LeaveAtCountdown(Game& g, int16_t f) {
  if (!CountdownOver(g)) return kNext;
  Aim(g, f, 1250, TargetActor, QueuePeriodic, 0);
  return kEnd;
}

Outcome OpenThenCountdown(Game& g, int16_t f) {
  if (S(g) == 0) {
    S(g) = 1;
    Aim(g, f, 1251, TargetActor);
    return kEnd;
  }
  if (!CountdownOver(g)) return kNext;
  Aim(g, f, 1253, TargetActor);
  return kEnd;
}

// Finds a vanished member, otherwise plays a ten-step pattern.
Outcome TenStepPattern(Game& g, int16_t f) {
  // The vanished check comes before the step count, so S does not advance on a turn that finds a
  // vanished member.
  const int vanished =
      CountSlots(g, 0, kPartySize, [](const Game& gg, int s) { return gg.battle.FighterFlags.Vanished(s) > 0; });
  if (vanished > 0) {
    Aim(g, f, 1261, TargetActor);
    return kEnd;
  }
  struct Step {
    int32_t step, action, mode;
  };
  constexpr Step kSteps[] = {{4, 1255, TargetPartySide}, {6, 1321, TargetActor}, {7, 21, TargetActor},
                             {8, 1322, TargetPartySide}, {9, 21, TargetActor},   {10, 1018, TargetPartySide}};
  // The steps that queue nothing here are 1, 2, 3 and 5. Step 10 ends the pattern and restarts it
  // from 0.
  ++S(g);
  for (const Step& s : kSteps) {
    if (S(g) != s.step) continue;
    Aim(g, f, s.action, s.mode);
    if (s.step == 10) S(g) = 0;
    return kEnd;
  }
  return kNext;
}

Outcome NextFormWhenAlone(Game& g, int16_t f) {
  // Advances again on every turn the enemy is the last targetable one.
  if (TargetableEnemies(g) <= 1) ++Id(g, f);
  return kNext;
}

Outcome DeflectAtHalfHp(Game& g, int16_t f) {
  // Shares trait 955 with NextFormWithoutDeflect, which runs earlier in the table. This rule acts
  // only when deflect is up, S is 0 and HP is at half or less.
  if (Status(g, f, StatusDeflect) > 0 && S(g) == 0 && HalfHpOrLess(g, f)) {
    ++Id(g, f);
    S(g) = 1;
    Aim(g, f, 115, TargetActor);
  }
  return kNext;
}

Outcome NestedOnce(Game& g, int16_t f) {
  // S is 1 during the nested pass, so that pass skips this rule and avoids recursing forever.
  // Setting S back to 0 afterwards discards any change the nested rules made to S.
  if (S(g) == 0) {
    S(g) = 1;
    ChooseEnemyAction(g, f);
    S(g) = 0;
  }
  return kNext;
}

Outcome CountPartnersDown(Game& g, int16_t f) {
  // Counts down while slot 8 or slot 4 reads 0 HP. From 0, it fires on the third such turn. After
  // the reset to -1, it fires every second turn.
  if (Hp(g, 8) != 0 && Hp(g, 4) != 0) return kNext;
  if (--S(g) != -3) return kNext;
  S(g) = -1;
  Aim(g, f, 1352, TargetEnemySide);
  return kEnd;
}

Outcome OpeningReaction(Game& g, int16_t f) {
  if (S(g) != 0) return kNext;
  S(g) = -1;
  Aim(g, f, 1019, TargetActor, QueueReactionKind, 1);
  return kEnd;
}

// Below 10000 HP one reaction, then it alternates between two forms.
Outcome AlternateForms(Game& g, int16_t f) {
  // The guard S > -10 lets the reaction fire once. It passes after OpeningReaction's -1, and fails
  // once S is -20 or -30.
  if (Hp(g, f) <= 10000 && S(g) > -10) {
    S(g) = -20;
    Aim(g, f, 1020, TargetActor, QueueReactionKind, 1);
    return kEnd;
  }
  // On each later turn the id alternates +1 and -1, moved by the -20/-30 toggle.
  if (S(g) == -20) {
    ++Id(g, f);
    S(g) = -30;
  } else if (S(g) == -30) {
    --Id(g, f);
    S(g) = -20;
  }
  return kNext;
}

// Records a level, then strikes everyone of that level with one of five
// actions named after it.
Outcome LevelStrike(Game& g, int16_t f) {
  ++S(g);
  if (S(g) == 2) {
    Aim(g, f, 1363, TargetRandomMember);
    return kEnd;
  }
  if (S(g) != 3) return kNext;
  S(g) = 0;
  const float q = RandomSingle(g.rnd, 100);
  // q at or below 10 picks index 0, up to 40 index 1, up to 60 index 2, up to 80 index 3, and
  // above that index 4. For example, q 55 gives index 2 and action 1366.
  const int index = q <= 10 ? 0 : q <= 40 ? 1 : q <= 60 ? 2 : q <= 80 ? 3 : 4;
  const int32_t action = 1364 + index;
  // The display name is written into g.db's action texts and stays until it is rewritten. With a
  // recorded level of 5 it reads レベル5 followed by the base name.
  g.db.ActionTexts.DisplayName(action) = "レベル" + std::to_string(g.battle.BattleVars.RecordedLevel()) +
                                         g.battle.EnemyAi.LevelActionBaseNames[static_cast<size_t>(index)];
  Aim(g, f, action, TargetPartySide);
  return kEnd;
}

Outcome NextFormAfterFiveSteps(Game& g, int16_t f) {
  // This rule does not count steps. It waits for S to be raised to 5 by the other step rules.
  if (S(g) >= 5) {
    S(g) = 0;
    ++Id(g, f);
  }
  return kNext;
}

Outcome FormerFormAfterFiveSteps(Game& g, int16_t f) {
  if (S(g) >= 5) {
    S(g) = 0;
    --Id(g, f);
  }
  return kNext;
}

// Uses the action entries one after the other, counting on the counter.
Outcome CycleEntries(Game& g, int16_t f, int32_t& counter) {
  const int32_t id = Id(g, f);
  // A counter out of range, or one pointing at an entry of weight 0, restarts at entry 1. With
  // weights on entries 1..3 only, the order is 1, 2, 3, 1, and so on. After a restart, entry 1 is
  // queued even if its weight is 0.
  if (counter < 0 || counter > 7 || EntryWeight(g, id, counter + 1) == 0) counter = 0;
  Aim(g, f, EntryAction(g, id, counter + 1), EntryMode(g, id, counter + 1));
  ++counter;
  return kEnd;
}

Outcome EntryCycle(Game& g, int16_t f) { return CycleEntries(g, f, S(g)); }

Outcome SecondEntryCycle(Game& g, int16_t f) {
  if (T(g, f, 944) || T(g, f, 879)) return kNext;
  // Counts on S2, so the step rules that use S are not disturbed.
  return CycleEntries(g, f, S2(g));
}

// Table order is the order of evaluation. An End here also skips the whole later half. A trait
// listed twice, as 955 is, runs its rules in table order, and 0 slots never match.
constexpr TraitRule kRules[] = {
    {{998}, FirstStepReaction},
    {{997, 996, 995}, CountStep},
    {{997}, FromFourthStep<731>},
    {{996}, FromFourthStep<732>},
    {{995}, FromFourthStep<733>},
    {{992}, BelowThreeTenths},
    {{991}, FiveStepCycle},
    {{990}, CreepForward},
    {{987}, OpeningMove},
    {{988}, LastStand},
    {{986}, AvengeSlotFour},
    {{985}, TendSlotSix},
    {{982}, OpenThenEveryFourth},
    {{981}, OnceBelowTenThousand},
    {{980}, ExtraAttack},
    {{978}, FirstTurnOnParty},
    {{979}, AnswerFallenMember},
    {{977}, EveryFourthDraw},
    {{975}, CallWhenPartnersFall<4, 7, 8>},
    {{974}, CallWhenPartnersFall<5, 6, 9>},
    {{973}, SixthStepOrLowHp},
    {{970}, EighthStep},
    {{968}, FirstFormTurns},
    {{967}, SecondFormTurns},
    {{965}, ChangeAtHalfHp},
    {{883}, ChangeAtFourFifths},
    {{964, 963, 962}, TransformByStepOrHp},
    {{961}, NestedOnThird},
    {{960}, OpenThenWatchHaste},
    {{959}, LeaveAtCountdown},
    {{958}, OpenThenCountdown},
    {{957}, TenStepPattern},
    {{956}, NextFormWhenAlone},
    {{955}, NextFormWithoutDeflect},
    {{954}, FormerFormWithDeflect},
    {{955}, DeflectAtHalfHp},
    {{953}, NestedOnce},
    {{951}, CountPartnersDown},
    {{948}, OpeningReaction},
    {{950}, AlternateForms},
    {{946}, LevelStrike},
    {{924}, NextFormAfterFiveSteps},
    {{923}, FormerFormAfterFiveSteps},
    {{944, 879}, EntryCycle},
    {{901}, SecondEntryCycle},
};

}  // namespace

std::span<const TraitRule> FirstRules() { return kRules; }

}  // namespace qrzt::enemy_ai
