/*
 * Chooses the action, and sometimes the target, of scripted bosses as their action starts.
 * RunRotation matches the current action id against kRotations, plays the row whose step equals
 * BattleVars ScriptStep, and then advances that step. RunBossPhase counts BattleVars SecondStep
 * down and plays the matching row of kBossPhases or kFinalBossPhases. Both paths end in PlayRow,
 * which overwrites CurrentAction.ActionId and may retarget the queue head or preset the actor's
 * gauge. Random picks draw from g.rnd; the One and HP picks draw nothing.
 */
#include "battle/rules/targets/rotations.h"

#include <array>
#include <cstdint>
#include <span>

#include "frame/game.h"
#include "frame/random.h"

namespace qrzt {

namespace {

// How a row chooses among its actions.
enum class Pick : uint8_t {
  One,       // the first
  Coin,      // Int(2 x Rnd) picks the first or the second
  Among,     // Int(Rnd x n) among the n listed
  HpParity,  // the first on the actor's even HP, the second on odd HP
  HpMod3,    // by the actor's HP mod 3
  Tenths,    // Int(Rnd x 10): the first for 0..5, else the second
};

// Where the chosen action goes.
enum class Aim : uint8_t {
  Queued,       // the queued target stays
  Party,        // the party side
  FirstParty,   // the party side when the first action was chosen
  SecondParty,  // the party side when the second action was chosen
  Slot4On295,   // slot 4 alone when action 295 was chosen
};

// One step of a script. step is matched exactly against the counter, and only the first count
// entries of actions can be chosen, because PlayRow drops any index at or past count.
struct RotationRow {
  int8_t step;
  Pick pick;
  uint8_t count;  // actions listed
  std::array<int16_t, 4> actions;
  Aim aim;
  bool again = false;  // the actor's gauge is nearly full at its next step
};

constexpr int16_t kGaugeAgain = 6399;

using P = Pick;
using A = Aim;

constexpr RotationRow kRotation1712[] = {
    {0, P::Among, 3, {131, 132, 133}, A::Party}, {1, P::One, 1, {1772}, A::Queued},
    {2, P::Coin, 2, {1700, 1701}, A::Party},     {3, P::Coin, 2, {1556, 1485}, A::Party},
    {4, P::Coin, 2, {135, 117}, A::Queued},      {5, P::Coin, 2, {1598, 134}, A::Queued},
};

constexpr RotationRow kRotation1713[] = {
    {0, P::Coin, 2, {135, 117}, A::Queued},   {1, P::Coin, 2, {1700, 1701}, A::Party},
    {2, P::Coin, 2, {1598, 1417}, A::Queued}, {3, P::Coin, 2, {1703, 1707}, A::Party},
    {4, P::One, 1, {1597}, A::Party},         {5, P::Coin, 2, {149, 1454}, A::Party},
    {6, P::One, 1, {152}, A::Party},
};

constexpr RotationRow kRotation1885[] = {
    {0, P::Coin, 2, {135, 117}, A::Queued},  {1, P::Coin, 2, {1700, 1701}, A::Party},
    {2, P::One, 1, {1872}, A::Party},        {3, P::Coin, 2, {1485, 1873}, A::Party},
    {4, P::One, 1, {1874}, A::Queued},       {5, P::Coin, 2, {1703, 1707}, A::Party},
    {6, P::Coin, 2, {1877, 1878}, A::Party},
};

constexpr RotationRow kRotation1886[] = {
    {0, P::HpParity, 2, {1875, 1876}, A::Party},
    {1, P::One, 1, {1485}, A::Party},
    {2, P::One, 1, {1863}, A::Queued, true},
    {3, P::One, 1, {1864}, A::Queued, true},
    {4, P::One, 1, {1865}, A::Queued},
    {5, P::One, 1, {1884}, A::Party},
    {6, P::HpParity, 2, {1879, 1883}, A::FirstParty},
    {7, P::HpMod3, 3, {1850, 1851, 1859}, A::Party},
    {8, P::HpParity, 2, {1707, 1881}, A::Party},
    {9, P::One, 1, {1887}, A::Queued},
};

constexpr RotationRow kRotation1962[] = {
    {0, P::Among, 3, {1598, 746, 284}, A::Queued},
    {1, P::One, 1, {1778}, A::Party},
    {2, P::One, 1, {1961}, A::Party},
    {3, P::Among, 3, {1809, 1807, 1800}, A::Party},
    {4, P::One, 1, {1776}, A::Queued, true},
    {5, P::One, 1, {1526}, A::Queued},
    {6, P::One, 1, {1961}, A::Party},
    {7, P::Coin, 2, {1554, 805}, A::Party},
    {8, P::Coin, 2, {349, 263}, A::Party},
    {9, P::One, 1, {1961}, A::Party},
};

constexpr RotationRow kRotation1963[] = {
    {0, P::One, 1, {325}, A::Party},          {1, P::One, 1, {277}, A::Party, true},
    {2, P::One, 1, {280}, A::Party, true},    {3, P::One, 1, {278}, A::Party},
    {4, P::One, 1, {886}, A::Queued, true},   {5, P::One, 1, {1860}, A::Queued},
    {6, P::One, 1, {349}, A::Party},          {7, P::One, 1, {152}, A::Party},
    {8, P::One, 1, {1839}, A::Party, true},   {9, P::One, 1, {1840}, A::Party, true},
    {10, P::One, 1, {1841}, A::Party},        {11, P::Coin, 2, {269, 295}, A::Slot4On295},
    {12, P::One, 1, {1440}, A::Queued, true}, {13, P::One, 1, {1793}, A::Queued},
};

// A script keyed by the action id that starts it. After each play the step grows by one and
// returns to 0 once it would pass wrap: for 1963, with wrap 13, step 13 is followed by 0, so its
// fourteen rows repeat in order.
struct Rotation {
  int16_t action;
  int8_t wrap;  // the last step before the step returns to 0
  std::span<const RotationRow> rows;
};

constexpr Rotation kRotations[] = {
    {1712, 4, kRotation1712}, {1713, 5, kRotation1713}, {1885, 6, kRotation1885},
    {1886, 9, kRotation1886}, {1962, 9, kRotation1962}, {1963, 13, kRotation1963},
};

// The boss phases, by the phase counter after it was counted down.
constexpr RotationRow kBossPhases[] = {
    {0, P::One, 1, {21}, A::Queued},
    {1, P::Coin, 2, {143, 149}, A::Queued},
    {2, P::Tenths, 2, {347, 308}, A::FirstParty},
    {3, P::Among, 4, {257, 847, 848, 849}, A::Queued},
    {4, P::Coin, 2, {1222, 1370}, A::Queued},
    {5, P::Among, 3, {286, 251, 295}, A::Slot4On295},
    {6, P::Coin, 2, {1449, 1452}, A::Party},
    {7, P::Coin, 2, {1528, 128}, A::Queued},
    {8, P::One, 1, {869}, A::Party},
    {9, P::Coin, 2, {374, 1209}, A::SecondParty},
    {10, P::Coin, 2, {740, 873}, A::Queued},
    {11, P::Coin, 2, {1399, 1400}, A::Queued},
    {12, P::Among, 3, {131, 132, 133}, A::Party},
    {13, P::Among, 4, {1766, 1839, 1840, 1841}, A::Party},
};

// The final boss's own phases, counted below 0.
constexpr RotationRow kFinalBossPhases[] = {
    {-6, P::One, 1, {1888}, A::Queued},  {-7, P::One, 1, {1889}, A::Party},   {-8, P::One, 1, {1890}, A::Party},
    {-9, P::One, 1, {1891}, A::Queued},  {-10, P::One, 1, {1892}, A::Queued}, {-11, P::One, 1, {1893}, A::Party},
    {-12, P::One, 1, {1894}, A::Queued}, {-13, P::One, 1, {1895}, A::Party},  {-14, P::One, 1, {1896}, A::Party},
    {-15, P::One, 1, {1897}, A::Queued}, {-16, P::One, 1, {1898}, A::Queued}, {-17, P::One, 1, {1899}, A::Queued},
    {-18, P::One, 1, {1900}, A::Party},
};

// The boss is known by the data id in slot 4, the first enemy slot. Ids 781..793 run boss - 780
// phases, 794 runs 13, and 795 runs its own list.
constexpr int kFinalBoss = 795;
constexpr int kPhaseBossFirst = 781;
constexpr int kPhaseBossLast = 794;
constexpr int kSpeedBoostSlot = 11;
constexpr int32_t kSpeedBoost = 8999;
constexpr int16_t kIdle = 21;

// The index of the listed action the row chooses; -1 when none applies.
int ChooseIndex(Game& g, const RotationRow& row) {
  // HP is read for every pick, though only HpParity and HpMod3 use it. Example: with 1000 HP the
  // row {7, HpMod3, {1850, 1851, 1859}} gets 1000 % 3 = 1 and so chooses 1851; with 1001 HP,
  // HpParity chooses the second action.
  const int32_t hp = g.battle.FighterRecord.Hp(g.battle.CurrentAction.Actor());
  switch (row.pick) {
    case Pick::One: return 0;
    case Pick::Coin: return RandomBelow(g.rnd, 2);
    case Pick::Among: return RandomBelow(g.rnd, row.count);
    case Pick::HpParity: return hp % 2 == 0 ? 0 : 1;
    case Pick::HpMod3: return hp % 3;  // negative HP chooses nothing
    // Six of the ten values (0..5) choose the first action, and the other four choose the second.
    case Pick::Tenths: return RandomBelow(g.rnd, 10) <= 5 ? 0 : 1;
  }
  return -1;
}

void PlayRow(Game& g, const RotationRow& row) {
  BattleState& b = g.battle;
  const int index = ChooseIndex(g, row);
  // An index outside 0..count - 1, such as the negative remainder of HpMod3, plays nothing: the
  // action id, the target and the gauge all stay as they were.
  if (index < 0 || index >= row.count) return;
  const int16_t action = row.actions[static_cast<size_t>(index)];
  b.CurrentAction.ActionId() = action;
  // FirstParty and SecondParty aim at the party side only when the draw chose that entry;
  // otherwise the queued target stays. Example: boss phase 9 drawing 1209 aims at the party, while
  // drawing 374 keeps the queued target.
  const bool party = row.aim == Aim::Party || (row.aim == Aim::FirstParty && index == 0) ||
                     (row.aim == Aim::SecondParty && index == 1);
  if (party) AimAtPartySide(g);
  // Only a drawn 295 puts the single fighter in slot 4 in place of the queued target; 269, 286 or
  // 251 keep the queued target.
  if (row.aim == Aim::Slot4On295 && action == 295) {
    b.ActionQueue.TargetGroup(0) = 0;
    b.ActionQueue.Target(0) = 4;
  }
  if (row.again) b.FighterFlags.GaugePreset(b.CurrentAction.Actor()) = kGaugeAgain;
}

// Only the first row with this step is played. A step with no row leaves the action id and target
// untouched.
void PlayStep(Game& g, std::span<const RotationRow> rows, int32_t step) {
  for (const RotationRow& row : rows) {
    if (row.step == step) {
      PlayRow(g, row);
      return;
    }
  }
}

}  // namespace

// The step is read and advanced only when the action matches, so any other action changes nothing.
// All six rotations share the one ScriptStep.
void RunRotation(Game& g) {
  BattleVarsTable& vars = g.battle.BattleVars;
  const int16_t action = g.battle.CurrentAction.ActionId();
  for (const Rotation& rotation : kRotations) {
    if (rotation.action != action) continue;
    const int32_t step = vars.ScriptStep();
    PlayStep(g, rotation.rows, step);
    vars.ScriptStep() = step + 1 > rotation.wrap ? 0 : step + 1;
    // This test runs after the row was played and the step advanced. While SecondStep lies in
    // -15..-3, action 1885 still uses up a step and any draw, but it starts kIdle instead of the
    // row's action, and the row's aim stays.
    if (action == 1885 && vars.SecondStep() >= -15 && vars.SecondStep() <= -3)
      g.battle.CurrentAction.ActionId() = kIdle;
    return;
  }
}

void RunBossPhase(Game& g) {
  BattleState& b = g.battle;
  const int32_t boss = b.FighterRecord.DataId(4);
  int32_t phases = 0;
  // Example: boss 785 gives 5 phases. A SecondStep of 0 becomes v = -1, which is reset to 5 and
  // plays row 5; the next calls play rows 4, 3, 2 and 1, then v reaches 0 and the count restarts
  // at 5. Row 0 is played only when phases stays 0.
  if (boss >= kPhaseBossFirst && boss < kPhaseBossLast) phases = boss - 780;
  if (boss == kPhaseBossLast) phases = 13;
  int32_t v = b.BattleVars.SecondStep() - 1;
  if (boss == kFinalBoss) {
    // The final boss starts idle, and only a row of its own list replaces that. Its v counts down
    // with no reset: slot 11's speed bonus is raised at -2, its rows play from -6 to -18, the
    // bonus is taken back after the -18 row, and -19 starts 1901.
    b.CurrentAction.ActionId() = kIdle;
    if (v == -2) b.FighterRecord.SpeedBonus(kSpeedBoostSlot) += kSpeedBoost;
    PlayStep(g, kFinalBossPhases, v);
    if (v == -18) b.FighterRecord.SpeedBonus(kSpeedBoostSlot) -= kSpeedBoost;
    if (v == -19) b.CurrentAction.ActionId() = 1901;
  } else {
    if (v <= 0) v = phases;
    PlayStep(g, kBossPhases, v);
  }
  // Only a positive phase sets CalledMonsterTimer, to 3000 plus the phase (3005 for phase 5). The
  // final boss's negative count never sets it.
  if (v > 0) b.BattleVars.CalledMonsterTimer() = 3000 + v;
  b.BattleVars.SecondStep() = v;
}

}  // namespace qrzt
