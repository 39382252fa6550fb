#include "battle/rules/enemy_ai/enemy_choice.h"

#include "battle/rules/enemy_ai/rule_support.h"
#include "battle/rules/targets/usability.h"

namespace qrzt {

using namespace enemy_ai;

namespace {

constexpr int kSelfMarkAction = 747;
constexpr int kAwaitOrderAction = 21;

// The trait rules in order; true when one of them ended the choice.
bool RunTraitRules(Game& g, int16_t f) {
  for (std::span<const TraitRule> half : {FirstRules(), LaterRules()}) {
    for (const TraitRule& rule : half) {
      bool held = false;
      for (int16_t trait : rule.traits)
        if (trait != 0 && T(g, f, trait)) held = true;
      if (held && rule.run(g, f) == Outcome::End) return true;
    }
  }
  return false;
}

// The order a commanding member gave; true when the link queued the turn.
// A link whose commander cannot act any more ends here.
bool FollowControlLink(Game& g, int16_t f) {
  Table2<int16_t, 12, 100>& status = g.statuses.FighterStatus;
  int32_t order = status(f, StatusControlLink) - kLasting;
  bool commanded = false;
  for (int m = 0; m < kPartySize && !commanded; ++m)
    commanded = status(m, StatusControlLink) - kLasting == f && CanAct(g, m) == 1;
  if (!commanded) {
    order = -1;
    status(f, StatusControlLink) = 0;
  }
  const int32_t group = status(f, StatusControlGroup) - kLasting;
  const int32_t target = status(f, StatusControlTarget) - kLasting;
  if (order >= 1) {
    // Orders 2..9 name the action entries 1..8.
    const int32_t action = order == 1 ? kPlainAttack : EntryAction(g, Id(g, f), order - 1);
    At(g, f, action, group, target);
    status(f, StatusControlLink) = kLasting;
    return true;
  }
  if (order == 0) {
    At(g, f, kAwaitOrderAction, 0, f);
    return true;
  }
  return false;
}

// Targets entry k's action with its own mode, as an ordinary entry or, in
// a counter choice no usability test has cleared, as a reaction.
void UseEntry(Game& g, int16_t f, int32_t k) {
  const int32_t id = Id(g, f);
  const int32_t kind = g.battle.BattleVars.CounterChoice();
  Aim(g, f, EntryAction(g, id, k), EntryMode(g, id, k), kind, kind);
}

// The weighted pick with roll r; the fallback attack when nothing fits.
// An entry the roll reaches but the enemy cannot use passes its share on.
void WeightedChoice(Game& g, int16_t f, int32_t r) {
  int32_t a = 0;
  for (int k = 1; k <= 8; ++k) {
    const int32_t w = EntryWeight(g, Id(g, f), k);
    if (w <= 0) continue;
    if (a + w > r) {
      if (CanUseAction(g, f, EntryAction(g, Id(g, f), k)) == 1) {
        UseEntry(g, f, k);
        a = 101;
        break;
      }
      continue;
    }
    a += w;
  }
  if (a < 101) {
    const int32_t kind = g.battle.BattleVars.CounterChoice();
    Aim(g, f, kPlainAttack, TargetRandomMember, kind, kind);
  }
}

// The two step rules that follow the weighted choice.
void RulesAfterChoice(Game& g, int16_t f) {
  if (T(g, f, 905)) {
    if (++S(g) == 3) {
      Aim(g, f, 1790, TargetPartySide);
      S(g) = -1;
    }
  }
  if (T(g, f, 878)) {
    if (++S(g) > 2) {
      Aim(g, f, 1544, TargetActor, QueueEnemyKind, 0);
      S(g) = -1;
    }
  }
}

// The default section after the trait rules.
void DefaultChoice(Game& g, int16_t f) {
  BattleState& b = g.battle;
  if (b.FighterFlags.SelfActionMark(f) > 0 && RandomSingle(g.rnd, 100) < 60) {
    Aim(g, f, kSelfMarkAction, TargetActor);
    return;
  }
  const int32_t r = RandomBelow(g.rnd, 100);
  if (g.statuses.FighterStatus(f, StatusControlLink) >= kLasting && FollowControlLink(g, f)) return;
  int16_t& forced = b.FighterFlags.ForcedEntry(f);
  if (forced > 20000) {
    UseEntry(g, f, forced - 20001 + 1);
    forced = 0;
    return;
  }
  WeightedChoice(g, f, r);
  RulesAfterChoice(g, f);
}

// The switch to the neighbouring form of the same name.
void SwitchForm(Game& g, int16_t f) {
  int32_t& id = Id(g, f);
  const int32_t d = id;
  if (T(g, f, 945) && EnemyName(g, d + 1) == EnemyName(g, d)) {
    id = d + 1;
    return;
  }
  if (T(g, f, 939) && EnemyName(g, d - 1) == EnemyName(g, d)) id = d - 1;
}

}  // namespace

void ChooseEnemyAction(Game& g, int16_t fighter) {
  if (!RunTraitRules(g, fighter)) DefaultChoice(g, fighter);
  SwitchForm(g, fighter);
}

}  // namespace qrzt
