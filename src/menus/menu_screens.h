// The screens of the field menu that MenuFrame runs, one call a frame each.
// The screens that work on one member take it and return it (Q and W
// change it).
#pragma once

#include <cstdint>
#include <string>

namespace qrzt {

struct Game;

// The job change of the member, with the stat preview of the job under the
// cursor (MenuState 1).
int16_t JobScreen(Game& g, int16_t member);
// The member's command and ability slots (MenuState 2).
void AbilitySettingScreen(Game& g, int16_t& member);
// The item list: use, sort, exchange, key items (MenuState 3).
void ItemScreen(Game& g);
// The member's categories and their entries; field spells (MenuState 4).
void MagicScreen(Game& g, int16_t& member);
// The member's five equipment slots with the stat preview (MenuState 5).
int16_t EquipScreen(Game& g, int16_t member);
// The member's full status page (MenuState 6).
int16_t StatusScreen(Game& g, int16_t member);
// The settings of ConfigValues (MenuState 11).
void ConfigScreen(Game& g);
// The library's pages (MenuState 7, the page in ListCursor). Returns the
// text the menu frame draws for the page: help lines, the sound test's
// position, or nothing.
std::string LibraryScreen(Game& g, int16_t member);
// The detail window of equipment `item`: the party's jobs that may equip
// it, its values and its elements. Z goes back to MenuState `return_state`
// (MenuState 21 and 22).
void ItemInfoWindow(Game& g, int32_t item, int16_t return_state);
// The element line of the detail window: a weapon's element ("" for none),
// or every element with the mark of the item's affinity to it.
std::string ItemElementLine(const Game& g, int32_t item);

}  // namespace qrzt
