// The field menu and the shops: one frame each.
#pragma once

#include <cstdint>

#include "menus/menu_state.h"

namespace qrzt {

struct Game;

// The frame loop's handler of the menu modes: one frame of MenuFrame for
// MenuMember, which takes the member the screen hands back.
void StatusCommand(Game& g);
// One frame of the field menu in its current MenuState: the cleared screen,
// the state's screen, the key flush. Returns the member the screen leaves.
int16_t MenuFrame(Game& g, int16_t member);

// The main field menu (party panel, commands, play time, gold) and its
// member choice, formation, field target choice, renaming and colosseum
// states; the save screen draws it behind its windows (with SaveConfirmOpen
// 1 its command column is left out). Returns the member.
int16_t MainMenuScreen(Game& g, int16_t member);

// One frame of the shop or inn of ShopTable row shop_row.
void ShopScreen(Game& g, int32_t& shop_row);

}  // namespace qrzt
