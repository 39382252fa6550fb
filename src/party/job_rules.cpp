/*
 * Answers the party's questions about jobs, equipping, ability capacity and recipe ingredients,
 * and rebuilds a member's equipment. The hand rules rest on the hundreds digit of an item's
 * EquipFlags (2 two-handed, 1 may be gripped). They also rest on the two-weapon and grip
 * conditions, which come from the type-1 ability slot and the job. OptimizeEquipment empties all
 * five slots into the inventory, then calls BuildMenuList for each slot. It reads the menu list
 * that call leaves, taking position 0 as the first choice.
 */
#include "party/job_rules.h"

#include <array>

#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "party/fighter_stats.h"
#include "party/menu_list.h"

namespace qrzt {

namespace {

// The hundreds digit of ItemTable.EquipFlags: 1 may be held in both hands,
// 2 two-handed.
int32_t HandDigit(const Game& g, int32_t item) { return Mod(IDiv(g.db.ItemTable.EquipFlagsOr0(item), 100), 10); }
bool IsTwoHanded(const Game& g, int32_t item) { return HandDigit(g, item) == 2; }
bool MayGrip(const Game& g, int32_t item) { return HandDigit(g, item) == 1; }

// The equipment slots 0..4 (right hand, left hand, head, body, accessory)
// are the record's columns from the right hand's on.
constexpr int kFirstEquipColumn = PartyRecordTable::RightHandColumn;

// Two weapons come from ability 203 in the type-1 slot, or from job 14 or 4.
bool HasTwoWeapons(const Game& g, int32_t member) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  const int32_t job = pr.JobOr0(member);
  return pr.AbilitiesOr0(member, 1) == kAbilityTwoWeapons || job == kJobTwoWeapons || job == kJobAllRounder;
}

bool HasGrip(const Game& g, int32_t member) {
  const PartyRecordTable& pr = g.party.PartyRecord;
  return pr.AbilitiesOr0(member, 1) == kAbilityTwoHandGrip || pr.JobOr0(member) == kJobAllRounder;
}

int32_t Attack(const Game& g, int32_t item) { return g.db.ItemTable.AttackOr0(item); }

// The right hand's choice from list kind 7: the first position whose item
// passes the test, the list's end (item 0) tested like any entry; an entry
// that fails and holds 0 ends the scan at position 0.
template <typename Test>
int ScanRightHand(const Game& g, Test test) {
  const auto& list = g.lists.MenuList;
  for (int p = 0; p < kMenuListSize; ++p) {
    const int16_t item = list[static_cast<size_t>(p)];
    if (test(item)) return p;
    if (item == 0) return 0;
  }
  return 0;
}

// A later candidate r replaces position 0 only when its scaled attack reaches position 0's attack.
// With two weapons, any item that is not two-handed qualifies: against a best of 100, a 55 is kept
// (110) but a 45 is not (90). With grip the factor is 1.8, so a 60 is kept (108).
int ChooseRightHand(const Game& g, int32_t member) {
  const auto& list = g.lists.MenuList;
  const auto atk = [&](int p) { return Attack(g, list[static_cast<size_t>(p)]); };
  const int32_t best = atk(0);
  if (HasTwoWeapons(g, member)) {
    const int r = ScanRightHand(g, [&](int16_t item) { return HandDigit(g, item) < 2; });
    return 2 * atk(r) < best ? 0 : r;
  }
  if (HasGrip(g, member)) {
    const int r = ScanRightHand(g, [&](int16_t item) { return MayGrip(g, item); });
    return static_cast<double>(atk(r)) * 1.8 < static_cast<double>(best) ? 0 : r;
  }
  // The third rule applies when the member may equip item 255, and only weapons of type 18
  // qualify.
  if (CanEquip(g, member, 255) == 1) {
    const int r =
        ScanRightHand(g, [&](int16_t item) { return g.db.ItemTable.TypeOr0(item) == kWeaponTypePairable; });
    return 2 * atk(r) < best ? 0 : r;
  }
  return 0;
}

void PutOn(Game& g, int32_t member, int slot, int32_t item) {
  g.party.PartyRecord(member, kFirstEquipColumn + slot) = item;
  // Each item put on is removed from the inventory through LoseItem.
  LoseItem(g, item);
}

}  // namespace

int16_t IsJobUnlocked(const Game& g, int32_t member, int32_t job) {
  const auto& levels = g.party.JobLevels;
  if (member > 3) {
    for (int m = 0; m < kPartySize; ++m)
      if (levels.Get(m, job) > 0) return 1;
    return 0;
  }
  return levels.Get(member, job) > 0 ? 1 : 0;
}

int16_t CanEquip(const Game& g, int32_t member, int32_t item) {
  const int32_t e = g.db.ItemTable.EquipTypeOr0(item);
  const int32_t job = g.party.PartyRecord.JobOr0(member);
  const int32_t a = g.party.PartyRecord.AbilitiesOr0(member, 3);
  const AbilityData& abilities = g.db.AbilityTable;
  // Besides an exact equip-type match, a type-3 ability whose equip type is 3 also opens items of
  // equip type 2.
  if (g.db.JobEquipTable.AllowedOr0(e, job) == 1) return 1;
  if (abilities.EquipTypeOr0(a) == e) return 1;
  if (abilities.EquipTypeOr0(a) == 3 && e == 2) return 1;
  if (HasAbility(g, member, kAbilityEquipEverything) == 1) return 1;
  return 0;
}

int16_t CanEquipInSlot(const Game& g, int32_t member, int32_t item, int32_t slot) {
  if (CanEquip(g, member, item) != 1) return 0;
  // Non-hand slots need only CanEquip; slot values outside -1..4 are refused.
  if (slot == 2 || slot == 3 || slot == 4 || slot == -1) return 1;
  if (slot != 0 && slot != 1) return 0;

  const ItemData& items = g.db.ItemTable;
  const PartyRecordTable& pr = g.party.PartyRecord;
  const int32_t other = slot == 0 ? pr.LeftHandOr0(member) : pr.RightHandOr0(member);
  const int32_t job = pr.JobOr0(member);
  const bool exempt =
      HasAbility(g, member, kAbilityTwoHandedExempt) == 1 || job == kJobTwoHandedExempt || job == kJobAllRounder;
  // Unless exempt, a two-handed item in the other hand blocks this hand. A two-handed item fits
  // only when the other hand is empty (0 or below).
  if (!exempt && IsTwoHanded(g, other)) return 0;
  if (!exempt && IsTwoHanded(g, item)) return other <= 0 ? 1 : 0;
  const int32_t kind = items.KindOr0(item);
  // Without two weapons, a weapon beside another weapon needs both to be type 18; beside anything
  // else it fits. A shield is refused beside a shield, and other kinds never fit a hand.
  if (kind == kItemKindWeapon) {
    if (HasTwoWeapons(g, member)) return 1;
    if (items.KindOr0(other) == kItemKindWeapon)
      return items.TypeOr0(item) == kWeaponTypePairable && items.TypeOr0(other) == kWeaponTypePairable ? 1 : 0;
    return 1;
  }
  if (kind == kItemKindShield) return items.KindOr0(other) == kItemKindShield ? 0 : 1;
  return 0;
}

void OptimizeEquipment(Game& g, int32_t member) {
  if (member < 0 || member >= kPartySize) return;
  PartyRecordTable& record = g.party.PartyRecord;
  for (int slot = 0; slot <= 4; ++slot) {
    GainItem(g, record(member, kFirstEquipColumn + slot));
    record(member, kFirstEquipColumn + slot) = 0;
  }

  BuildMenuList(g, member, ListHandEquipment);
  const int r = ChooseRightHand(g, member);
  const int16_t right = g.lists.MenuList[static_cast<size_t>(r)];
  PutOn(g, member, 0, right);

  // The left hand is skipped when a grip member holds a grippable right weapon. Otherwise the list
  // is rebuilt, since the right weapon has left the inventory, and the first entry that fits slot
  // 1 is worn.
  if (!(HasGrip(g, member) && MayGrip(g, right))) {
    BuildMenuList(g, member, ListHandEquipment);
    for (int p = 0; p < kMenuListSize; ++p) {
      const int16_t item = g.lists.MenuList[static_cast<size_t>(p)];
      if (CanEquipInSlot(g, member, item, 1) == 1) {
        PutOn(g, member, 1, item);
        break;
      }
    }
  }

  for (int kind = ListHeadEquipment; kind <= ListAccessories; ++kind) {
    BuildMenuList(g, member, kind);
    // kind - 6 maps each list kind to its slot, and each slot takes its list's first entry.
    PutOn(g, member, kind - 6, g.lists.MenuList[0]);
  }
}

int32_t AbilityCapacityUsed(const Game& g, int32_t member) {
  const AbilityData& abilities = g.db.AbilityTable;
  const PartyRecordTable& pr = g.party.PartyRecord;
  const int32_t job = pr.JobOr0(member);
  int32_t used = 0;
  for (int i = 0; i < PartyRecordTable::CommandSlotCount; ++i) {
    const int32_t command = pr.CommandsOr0(member, i);
    // A command equal to the job's default in the same slot costs nothing.
    if (command != g.db.JobTable.DefaultCommandsOr0(job, i)) used += abilities.CostOr0(command);
  }
  for (int type = 1; type <= PartyRecordTable::AbilityTypeCount; ++type)
    used += abilities.CostOr0(pr.AbilitiesOr0(member, type));
  return used;
}

int16_t HasAnyJobOrAbility(const Game& g, int32_t scope, int32_t what) {
  if (what != 0 && what != 1) return 0;
  const auto asks = [&](int m) {
    if (what == 0) {
      for (int job = 2; job <= 50; ++job)
        if (g.party.JobLevels.Get(m, job) > 0) return true;
    } else {
      // Only abilities 1..999 whose entry is exactly 1 count as learned.
      for (int a = 1; a <= 999; ++a)
        if (g.party.LearnedAbilities.Get(m, a) == 1) return true;
    }
    return false;
  };
  if (scope == kWholeParty) {
    for (int m = 0; m < kPartySize; ++m)
      if (asks(m)) return 1;
    return 0;
  }
  return asks(scope) ? 1 : 0;
}

int16_t HasRecipeIngredients(const Game& g, int32_t recipe) {
  const RecipeData& recipes = g.db.RecipeTable;
  // Ingredients sit in recipe columns 0, 2 and 4 and are merged by id. (7,7,9) needs two of 7 and
  // one of 9; (7,8,8) needs one of 7 and two of 8; (7,0,9) puts 9 in the second place.
  const int32_t g0 = recipes.Get(recipe, 0), g1 = recipes.Get(recipe, 2), g2 = recipes.Get(recipe, 4);
  // Up to three distinct ingredients (value 0 = none) and how many of each.
  std::array<int32_t, 3> id{}, need{};
  if (g0 > 0) {
    id[0] = g0;
    need[0] = 1;
  }
  if (g1 > 0) {
    if (g1 == g0) {
      need[0] += 1;
    } else {
      id[1] = g1;
      need[1] = 1;
    }
  }
  if (g2 > 0) {
    if (g2 == g0) {
      need[0] += 1;
    } else if (g2 == g1 || need[1] == 0) {
      id[1] = g2;
      need[1] += 1;
    } else {
      id[2] = g2;
      need[2] = 1;
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (need[static_cast<size_t>(k)] == 0) continue;
    // Ingredient ids map to inventory item ids by adding 1500.
    if (g.inventory.Inventory.CountOr0(id[static_cast<size_t>(k)] + 1500) < need[static_cast<size_t>(k)]) return 0;
  }
  return 1;
}

}  // namespace qrzt
