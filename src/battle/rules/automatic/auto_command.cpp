/*
 * Chooses and queues an action for a member acting on its own, using draws from g.rnd.
 * ChooseAction draws among the member's four ability slots that are the attack or a usable
 * category-0 command. For such a command it builds the spell list and draws one usable spell from
 * it, falling back to the attack. AutoChooseCommand then swaps actions that target the fallen for
 * the attack. AimFor picks the group and target with the sides exchanged, and nothing is queued
 * when AimFor refuses.
 */
#include "battle/rules/automatic/auto_command.h"

#include <vector>

#include "battle/rules/queue/action_queue.h"
#include "battle/rules/targets/target_choice.h"
#include "battle/rules/targets/usability.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "party/spell_list.h"

namespace qrzt {

namespace {

constexpr int32_t kAttack = 1;
constexpr int kListScanLimit = 1000;  // a scan reaching this position finds nothing

bool IsUsableMagicCommand(const Game& g, int16_t member, int32_t command) {
  return CanUseCommand(g, member, command) == 1 && g.db.AbilityTable.CategoryOr0(command) == 0;
}

// The (n + 1)-th usable spell of the list just built; 0 when there is none.
int32_t PickSpell(Game& g, int16_t member) {
  const MenuListState& lists = g.lists;
  std::vector<int32_t> usable;
  const int last = 3 * lists.MenuListCount;
  for (int i = 1; i <= last; ++i) {
    // Scans positions 1 to 3 × MenuListCount, skipping position 0. For example, count 2 gives
    // 1..6. A list long enough to reach position 1000 yields 0 even when spells were found
    // earlier.
    if (i >= kListScanLimit) return 0;
    const int32_t spell = lists.MenuList[static_cast<size_t>(i)];
    if (spell > 0 && CanUseAction(g, member, spell) == 1) usable.push_back(spell);
  }
  if (usable.empty()) return 0;
  return usable[static_cast<size_t>(RandomBelow(g.rnd, static_cast<int32_t>(usable.size())))];
}

// The action of the member's turn.
int32_t ChooseAction(Game& g, int16_t member) {
  std::vector<int32_t> commands;
  for (int k = 0; k < 4; ++k) {
    const int32_t c = g.battle.BattleAbilitySlots(member, k);
    // The attack always qualifies; any other slot needs a usable category-0 command.
    if (c == kAttack || IsUsableMagicCommand(g, member, c)) commands.push_back(c);
  }
  if (commands.empty()) return kAttack;
  const int32_t c = commands[static_cast<size_t>(RandomBelow(g.rnd, static_cast<int32_t>(commands.size())))];
  // A drawn attack slot returns the attack without building a spell list.
  if (!IsUsableMagicCommand(g, member, c)) return kAttack;
  BuildSpellList(g, member, c);
  const int32_t spell = PickSpell(g, member);
  return spell > 0 ? spell : kAttack;
}

struct Aim {
  int32_t group, target;
};

Aim RandomMember(Game& g) { return {0, RandomBelow(g.rnd, 4)}; }
Aim RandomEnemy(Game& g) { return {0, RandomBelow(g.rnd, 8) + 4}; }

// One fighter of the side the action starts on, the sides exchanged; false
// for a start side that is neither.
bool OneOfStartSide(Game& g, int16_t start_on_party, Aim& aim) {
  if (start_on_party == 0)
    aim = RandomMember(g);
  else if (start_on_party == 1)
    aim = RandomEnemy(g);
  else
    return false;
  return true;
}

// The target with the sides exchanged; false when nothing is queued.
bool AimFor(Game& g, int16_t member, int32_t action, Aim& aim) {
  const ActionData& table = g.db.ActionTable;
  const int16_t start = table.StartOnPartyOr0(action);
  switch (table.TargetOr0(action)) {
    case TargetSelf: aim = {0, member}; return true;
    // A one-foe action aims at a member and a one-ally action at an enemy.
    case TargetOneFoe: aim = RandomMember(g); return true;
    case TargetOneAlly: aim = RandomEnemy(g); return true;
    // Group 1 reads the target as a side, as in the target window's confirm: 0 is the party, 1 the
    // enemies, swapped here.
    case TargetAllFoes: aim = {1, 0}; return true;
    case TargetAllAllies: aim = {1, 1}; return true;
    case TargetChoice: {
      // Two RandomTimes draws are summed; a sum of 1 aims at one fighter, and any other sum takes
      // the whole side.
      const int32_t single = static_cast<int32_t>(Int(RandomTimes(g.rnd, 1) + RandomTimes(g.rnd, 1)));
      if (single == 1) return OneOfStartSide(g, start, aim);
      if (start != 0 && start != 1) return false;
      aim = {1, start == 0 ? 0 : 1};
      return true;
    }
    case TargetEveryone: aim = {2, 0}; return true;
    case TargetChoiceSingle: return OneOfStartSide(g, start, aim);
    default: return false;
  }
}

}  // namespace

void AutoChooseCommand(Game& g, int16_t member) {
  int32_t action = ChooseAction(g, member);
  // Actions that target the fallen are replaced by the attack before aiming.
  if (g.db.ActionTable.TargetsFallenOr0(action) == 1) action = kAttack;
  Aim aim{};
  if (AimFor(g, member, action, aim)) QueueAction(g, member, action, aim.group, aim.target, QueueOrdinary, 0);
}

}  // namespace qrzt
