// The builder of the shared list buffer (party/menu_list_state.h) that most
// screens show their lists from (jobs, abilities, equipment, spell and
// technique pages, recipes, key items, the sound test, the colosseum ranks,
// the library): it fills the buffer by list kind. Every build replaces the
// whole buffer.
#pragma once

#include <array>
#include <cstdint>

#include "party/menu_list_state.h"

namespace qrzt {

struct Game;

// The list kinds. The magic screen opens kind category + 12 for a category
// of its category list (kind 11); the comments give the category.
enum MenuListKind : int32_t {
  ListMemberJobs = 1,     // the jobs the member has
  ListSlotAbilities = 2,  // .. 6: learned abilities of slot type kind - 2 (2 the commands)
  ListSlotAbilitiesLast = 6,
  ListHandEquipment = 7,  // owned weapons and shields the member may equip
  ListHeadEquipment = 8,
  ListBodyEquipment = 9,
  ListAccessories = 10,
  ListMagicCategories = 11,    // the categories of the magic screen
  ListAbilityCategories = 12,  // the categories of the ability and battle lists
  ListWhiteMagic = 13,         // category 1
  ListBlackMagic = 14,         // category 2
  ListTimeMagic = 15,          // category 3
  ListHolyMagic = 16,          // category 4
  ListSummons = 17,            // category 5
  ListMagicSwords = 18,        // category 6
  ListGateMagic = 19,          // category 7
  ListBlueMagic = 20,          // category 8: enemy skills
  ListSongs = 21,              // category 9
  ListFieldTechniques = 24,    // category 12
  ListHuntCounts = 25,         // category 13: monster families hunted
  ListMaterials = 26,          // category 14: owned items 1500..1599
  ListRecipePage = 27,         // category 15: known recipes, two columns
  ListRawMaterials = 28,       // category 16: owned items 1600..1699
  ListKeyItems = 29,
  ListMusicTracks = 30,      // the sound test
  ListRecipes = 31,          // known recipes, one column
  ListWeaponsObtained = 32,  // every weapon ever obtained
  ListSwordTechniques = 33,  // category 21
  ListPhantoms = 34,         // category 22
  ListItemsObtained = 35,    // the library's item page
  ListPartyJobs = 36,        // the jobs any member has
  ListColosseumRanks = 37,
  ListEquipmentSamples = 38,  // one item of each kind of equipment the member may take
  ListFoundItems = 39,        // the discovery log
  ListMonsterBook = 99,
};

// Clears the buffer and builds list `kind` for party member `member` (0..3;
// ignored by the kinds that do not concern a member), setting MenuListCount
// as the kind says. An unknown kind leaves the cleared buffer and the count
// unchanged.
void BuildMenuList(Game& g, int32_t member, int32_t kind);

// Inserts `id` into the first n entries of `list` by the placement rule
// shared by the inventory order and the library lists: a key of 0 or less
// appends; a positive key places the id directly after the last entry
// (searching from the end) whose id is not above the key, or at the front
// when there is none. Returns the new entry count (n + 1), or n when the
// list is full.
int PlaceAfterKey(std::array<int16_t, kMenuListSize>& list, int n, int16_t id, int32_t key);

// The base enemy whose monster-book records a variant folds into: 0 for an
// enemy that is no variant, -1 for the few that are never listed on their own.
int32_t BestiaryVariantBase(int32_t enemy);

}  // namespace qrzt
