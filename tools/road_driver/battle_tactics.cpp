#include "battle_tactics.h"

#include <algorithm>

#include "autopilot.h"
#include "battle/input/command_window.h"
#include "battle/rules/queue/availability.h"
#include "battle/rules/targets/usability.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "party/fighter_stats.h"
#include "party/member_stats.h"
#include "party/spell_list.h"
#include "platform/keyboard.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

constexpr int kBlowCap = 9999;
constexpr int kAttackRow = 1;
constexpr int kAllFoes = 13;    // the target hand on every foe
constexpr int kAimAllFoes = 3;  // ActionTable.Target of an action aimed at every foe
// Keys a move may take to key in before the member just attacks.
constexpr int kPatience = 60;

// The spells the road's party casts, by action id.
constexpr int kCure = 101, kCura = 107;
constexpr int kRaise = 108, kArise = 116;
constexpr int kHalfGravity = 143, kThreeQuarterGravity = 149;

// The level lists of the first three spell families: the command of level 1
// (level L is that command + L - 1) and the family's first spell.
struct Family {
  int first_command, first_spell;
};
constexpr Family kFamilies[] = {{11, 0}, {17, 18}, {23, 36}};
constexpr int kSpellsPerLevel = 3, kLevels = 6;

bool Alive(const Game& g, int f) { return g.battle.FighterRecord.Hp(f) > 0 && IsPresent(g, f) == 1; }
int Hp(const Game& g, int f) { return g.battle.FighterRecord.Hp(f); }
int MaxHp(const Game& g, int m) { return GetMemberStat(g, m, StatMaxHp); }

// Whether the list of command c holds the spell `action`, as the battle's
// action list builds it for the member.
bool ListsSpell(const Game& g, int m, int command, int action) {
  const int s = action - 101;
  for (int f = 0; f < 3; ++f) {
    const Family& family = kFamilies[f];
    if (s < family.first_spell || s >= family.first_spell + kSpellsPerLevel * kLevels) continue;
    if (g.party.LearnedSpells[static_cast<size_t>(s)] != 1) return false;
    const int level = (s - family.first_spell) / kSpellsPerLevel + 1;
    if (HasAbility(g, m, kAbilityAllLevelsFirst + f) == 1) return command >= 11 && command <= 49;
    return command >= family.first_command && command < family.first_command + kLevels &&
           level <= command - family.first_command + 1;
  }
  return false;
}

// The row whose command lets member m cast the spell now; 0 for none.
int SpellRow(const Game& g, int m, int action) {
  const BattleState& b = g.battle;
  if (g.statuses.FighterStatus(m, StatusSilence) > 0) return 0;
  if (b.FighterRecord.Mp(m) < ActionMpCost(g, m, action)) return 0;
  for (int r = 1; r <= 4; ++r) {
    const int c = b.BattleAbilitySlots(m, r - 1);
    if (CanUseCommand(g, m, c) == 1 && g.db.AbilityTable.CategoryOr0(c) == 0 && ListsSpell(g, m, c, action))
      return r;
  }
  return 0;
}

// The first of the spells member m can cast now, with its row.
Move FirstSpell(const Game& g, int m, std::initializer_list<int> spells, int target) {
  for (const int a : spells)
    if (const int r = SpellRow(g, m, a)) return {r, a, target};
  return {0, 0, 0};
}

// What a spell of the target's HP takes from an enemy.
int GravityBlow(int action, int hp) {
  const int64_t h = hp;
  const int64_t blow = action == kThreeQuarterGravity ? (3 * h + 3) / 4 : (h + 1) / 2;
  return static_cast<int>(std::min<int64_t>(blow, kBlowCap));
}

// A member's plain blow, reckoned from the foe's HP lost to the last ones:
// about what the weapon and strength give, well under the cap.
int PlainBlow(const Game& g, int m) {
  const int level = g.party.PartyRecord.Level(m);
  const int strength = GetMemberStat(g, m, StatStrength);
  const int attack = GetMemberStat(g, m, StatAttack);
  return std::min(kBlowCap, attack * (strength * level / 128 + 4));
}

// What a cure of the member gives back in battle: its power times the
// member's magic power.
int CureAmount(const Game& g, int m, int action) {
  const int power = action == kCura ? 65 : 17;
  const int magic = GetMemberStat(g, m, StatMagic) * g.party.PartyRecord.Level(m) / 256 + 4;
  return power * magic;
}

int64_t EnemyHpLeft(const Game& g) {
  int64_t sum = 0;
  for (int e = 4; e < 12; ++e)
    if (Alive(g, e)) sum += Hp(g, e);
  return sum;
}

}  // namespace

Move BattleTactics::Choose(const Game& g, int m) {
  const int blow = PlainBlow(g, m);
  // A battle that outlasts a few rounds of the party's blows is worth a
  // turn spent on raising the fallen.
  const bool hard = g.db.FormationTable.BossOr0(g.battle.FormationId) == 1 || EnemyHpLeft(g) > 8 * int64_t{blow};
  for (int f = 0; f < 4 && hard; ++f) {
    if (IsPresent(g, f) != 1 || Hp(g, f) > 0 || g.party.PartyRecord.Level(f) == 0) continue;
    if (Move raise = FirstSpell(g, m, {kArise, kRaise}, f + 1); raise.row) return raise;
  }
  // A member near falling is mended when the spell gives back a good part
  // of its HP.
  int weakest = -1;
  for (int f = 0; f < 4; ++f) {
    if (!Alive(g, f) || 3 * Hp(g, f) >= MaxHp(g, f)) continue;
    if (weakest < 0 || Hp(g, f) * MaxHp(g, weakest) < Hp(g, weakest) * MaxHp(g, f)) weakest = f;
  }
  if (weakest >= 0) {
    for (const int a : {kCura, kCure}) {
      if (4 * CureAmount(g, m, a) < MaxHp(g, weakest)) continue;
      if (Move cure = FirstSpell(g, m, {a}, weakest + 1); cure.row) return cure;
    }
  }
  // Against foes of great HP, the spell that takes a share of it, while
  // that share outweighs the member's blow.
  if (EnemyHpLeft(g) > 4 * int64_t{blow}) {
    for (const int a : {kThreeQuarterGravity, kHalfGravity}) {
      // A spell aimed at every foe weighs on each of them.
      const bool all = g.db.ActionTable.TargetOr0(a) == kAimAllFoes;
      int best = -1;
      int64_t weight = 0;
      for (int e = 4; e < 12; ++e) {
        if (IsTargetable(g, e) != 1) continue;
        if (all) weight += GravityBlow(a, Hp(g, e));
        if (best < 0 || Hp(g, e) > Hp(g, best)) best = e;
      }
      if (best < 0) continue;
      if (!all) weight = GravityBlow(a, Hp(g, best));
      if (weight < 2 * int64_t{blow}) continue;
      if (Move weigh = FirstSpell(g, m, {a}, all ? kAllFoes : best + 1); weigh.row) return weigh;
    }
  }
  // The plain attack on the foe nearest to falling.
  int target = -1;
  for (int e = 4; e < 12; ++e)
    if (IsTargetable(g, e) == 1 && (target < 0 || Hp(g, e) < Hp(g, target))) target = e;
  return {kAttackRow, 0, target < 0 ? 0 : target + 1};
}

int BattleTactics::Key(const Game& g) {
  const BattleState& b = g.battle;
  const int row = b.CursorState[CommandRow];
  const int m = b.InputQueue[0];
  // The window takes keys from the frame it opens on: the move is chosen
  // before any key reaches it.
  const bool open =
      g.frame.GameMode == ModeBattle && g.battle.GuestBattle <= 0 && row >= 1 && row <= 4 && m >= 0 && m <= 3;
  if (!open) {
    member_ = -1;
    return -1;
  }
  if (member_ != m) {
    member_ = m;
    move_ = Choose(g, m);
    keys_ = 0;
    fell_back_ = false;
    if (move_.action != 0) ++casts;
  }
  if (g.frame.KeyWait != 0) return 0;
  if (++keys_ > kPatience && !fell_back_) {
    fell_back_ = true;
    move_ = {kAttackRow, 0, 0};
  }
  return KeyFor(g, m);
}

int BattleTactics::KeyFor(const Game& g, int m) {
  const BattleState& b = g.battle;
  const int window = b.CursorState[WindowCode];
  if (b.CursorState[Popup] != 0) return Autopilot::kCancel;
  switch (window) {
    case WindowCommands: {
      const int r = b.CursorState[CommandRow];
      if (r == move_.row) return Autopilot::kCheck;
      return (move_.row - r + 4) % 4 <= 2 ? VkDown : VkUp;
    }
    case WindowActions: {
      if (b.CursorState[CommandRow] != move_.row) return Autopilot::kCancel;
      const int columns = g.db.AbilityTable.CategoryOr0(b.BattleAbilitySlots(m, move_.row - 1)) == 0 ? 3 : 2;
      int at = -1;
      for (int i = 0; i < (g.lists.MenuListCount + 4) * columns && i < kMenuListSize && at < 0; ++i)
        if (g.lists.MenuList[static_cast<size_t>(i)] == move_.action) at = i;
      if (at < 0 || move_.action == 0) {
        move_ = {kAttackRow, 0, 0};
        return Autopilot::kCancel;
      }
      const int here = g.menus.ListScroll * columns + b.CursorState[ListPosition];
      if (here == at) return Autopilot::kCheck;
      if (at / columns != here / columns) return at / columns < here / columns ? VkUp : VkDown;
      return at % columns < here % columns ? VkLeft : VkRight;
    }
    case WindowTargets: {
      // A window opened for another action than the move's is left.
      const int chosen =
          move_.action ? move_.action : g.db.AbilityTable.CategoryOr0(b.BattleAbilitySlots(m, move_.row - 1));
      if (b.Input.SelectedAction != chosen || b.CursorState[CommandRow] != move_.row) return Autopilot::kCancel;
      const int c = b.CursorState[TargetCursor];
      int t = move_.target;
      if (t >= 5 && t <= 12 && IsTargetable(g, t - 1) != 1) t = 0;
      if (t == 0 || c == t) return Autopilot::kCheck;
      const bool on_foe = c >= 5 && c <= 12, to_foe = t >= 5 && t <= 12;
      if (on_foe && to_foe) {
        const int column = (c - 5) / 2, to_column = (t - 5) / 2;
        if (column != to_column) return to_column > column ? VkLeft : VkRight;
        return t < c ? VkUp : VkDown;
      }
      if (!on_foe && !to_foe && c >= 1 && c <= 4) return t < c ? VkUp : VkDown;
      if (t == kAllFoes) return VkLeft;
      return to_foe ? VkLeft : VkRight;
    }
    default: return Autopilot::kCancel;
  }
}

}  // namespace qrzt::road
