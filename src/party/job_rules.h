// The party rules of jobs, equipment, ability capacity and recipes that the
// menus, the shops and the battle command window share. Only
// OptimizeEquipment changes state; the tests return 1 for yes and 0 for no.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Member value that asks about the whole party.
constexpr int32_t kWholeParty = 4;

// Ability and job ids with an equipment rule.
constexpr int32_t kAbilityTwoHandedExempt = 201;
constexpr int32_t kAbilityTwoHandGrip = 202;  // set in the type-1 slot
constexpr int32_t kAbilityTwoWeapons = 203;   // set in the type-1 slot
constexpr int32_t kAbilityEquipEverything = 421;
constexpr int32_t kJobAllRounder = 4;  // exempt, two weapons and two-hand grip
constexpr int32_t kJobTwoWeapons = 14;
constexpr int32_t kJobTwoHandedExempt = 36;
constexpr int32_t kWeaponTypePairable = 18;
constexpr int32_t kItemKindWeapon = 2;
constexpr int32_t kItemKindShield = 3;

// 1 when the member (0..3) has the job available; with member kWholeParty
// (any value above 3), when any member has.
int16_t IsJobUnlocked(const Game& g, int32_t member, int32_t job);

// 1 when the member may equip the item at all: by the job's equip table, by
// the equip type its type-3 ability opens, or by ability 421.
int16_t CanEquip(const Game& g, int32_t member, int32_t item);

// 1 when the member may put the item into slot 0 right hand, 1 left hand,
// 2 head, 3 body or 4 accessory (-1 is taken like 2..4), given what the
// other hand holds.
int16_t CanEquipInSlot(const Game& g, int32_t member, int32_t item, int32_t slot);

// Takes off all five slots into the inventory and puts on the strongest
// equipment the member may wear. Overwrites the menu list.
void OptimizeEquipment(Game& g, int32_t member);

// The ability capacity the member's command slots (those that differ from
// the job's own commands) and ability slots take.
int32_t AbilityCapacityUsed(const Game& g, int32_t member);

// what 0: whether a job other than job 1 is available; what 1: whether any
// ability is learned; any other what: 0. scope is the member 0..3 to ask
// about, or kWholeParty for the whole party.
int16_t HasAnyJobOrAbility(const Game& g, int32_t scope, int32_t what);

// 1 when the party owns every ingredient of recipe 0..99 as many times as
// the recipe names it.
int16_t HasRecipeIngredients(const Game& g, int32_t recipe);

}  // namespace qrzt
