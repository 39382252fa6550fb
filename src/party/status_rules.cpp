/*
 * Clears a fighter's status counters by group number, using a fixed table of ten groups where each
 * group either names the statuses to clear or names the ones to spare. The same file tests whether
 * a member holds a command, and totals an item across the four party rows' worn slots and the
 * inventory.
 */
#include "party/status_rules.h"

#include <array>

#include "frame/game.h"
#include "frame/status_state.h"

namespace qrzt {

namespace {

// A group either lists the statuses it clears or clears every status but
// the ones it lists.
struct StatusGroup {
  // When true, every status except the listed ones is cleared; when false, only the listed ones
  // are.
  bool all_but;
  // Entries past count are zero padding, so only the first count entries may be read; a status
  // numbered 0 would otherwise match the padding.
  std::array<int, 15> list;  // the first count entries
  int count;
};

// The arguments fill the array in order and their number becomes count; more than 15 arguments
// does not compile (group 3 uses all 15).
template <typename... S>
constexpr StatusGroup Clears(S... s) {
  return {false, {s...}, static_cast<int>(sizeof...(s))};
}
template <typename... S>
constexpr StatusGroup ClearsAllBut(S... s) {
  return {true, {s...}, static_cast<int>(sizeof...(s))};
}

constexpr int kGroups = 10;
// Indexed by the group number ClearStatuses takes. Group 0 spares nothing and so clears every
// status, and group 8 lists nothing and so clears none.
constexpr StatusGroup kStatusGroups[kGroups] = {
    ClearsAllBut(),
    ClearsAllBut(StatusPetrify, StatusShrunk, StatusChangedForm, StatusUndead),
    Clears(StatusFrozen, StatusBurning, StatusPoison, StatusSilence, StatusSleep, StatusBlind, StatusConfusion,
           StatusParalysis, StatusPetrify, StatusLevelDrain, StatusShrunk, StatusChangedForm),
    Clears(StatusRegen, StatusBerserk, StatusFloat, StatusStop, StatusMagicBarrier, StatusPhysicalBarrier,
           StatusDeflect, StatusEffectShield, StatusElementShieldFirst, StatusElementShieldFirst + 1,
           StatusElementShieldFirst + 2, StatusImmunity, StatusImage, StatusSlow, StatusHaste),
    Clears(StatusMagicBarrier, StatusPhysicalBarrier, StatusDeflect, StatusEffectShield, StatusElementShieldFirst,
           StatusElementShieldFirst + 1, StatusElementShieldFirst + 2, StatusImmunity),
    Clears(StatusFrozen, StatusSleep, StatusConfusion, StatusParalysis, StatusLevelDrain, StatusCommandLock),
    Clears(StatusPoison, StatusSilence, StatusBlind),
    Clears(StatusPoison, StatusSilence, StatusBlind, StatusPetrify, StatusShrunk, StatusChangedForm),
    Clears(),
    ClearsAllBut(StatusFloat, StatusPoison, StatusSilence, StatusBlind, StatusPetrify, StatusShrunk,
                 StatusChangedForm, StatusUndead),
};

bool Listed(const StatusGroup& group, int status) {
  for (int i = 0; i < group.count; ++i)
    if (group.list[static_cast<size_t>(i)] == status) return true;
  return false;
}

}  // namespace

void ClearStatuses(Game& g, int32_t fighter, int32_t group) {
  // A group outside 0..kGroups-1 returns before any status is touched; fighter is not checked
  // here.
  if (group < 0 || group >= kGroups) return;
  const StatusGroup& set = kStatusGroups[group];
  auto& status = g.statuses.FighterStatus;
  // The spare-list form visits every status 0..kStatusCount-1 and scans the short list for each
  // one.
  if (set.all_but) {
    for (int s = 0; s < kStatusCount; ++s)
      if (!Listed(set, s)) status(fighter, s) = 0;
  } else {
    for (int i = 0; i < set.count; ++i) status(fighter, set.list[static_cast<size_t>(i)]) = 0;
  }
}

int16_t HasCommand(const Game& g, int32_t member, int32_t command) {
  int16_t found = 0;
  for (int slot = 0; slot < PartyRecordTable::CommandSlotCount; ++slot)
    if (g.party.PartyRecord.Commands(member, slot) == command) found = 1;
  return found;
}

int32_t CountItemTotal(const Game& g, int32_t item) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  int32_t total = 0;
  // Each of members 0..3 has five worn slots. For example, the item in member 0's right hand and
  // member 2's left hand, plus 3 in the inventory, gives 5.
  for (int m = 0; m < 4; ++m) {
    for (int32_t worn : {pr.RightHand(m), pr.LeftHand(m), pr.Head(m), pr.Body(m), pr.Accessory(m)})
      if (worn == item) total += 1;
  }
  return total + g.inventory.Inventory.CountOr0(item);
}

}  // namespace qrzt
