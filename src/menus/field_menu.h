// The field menu and the shops: one frame each.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One frame of the field menu in its current MenuState (0 the main menu,
// 20 the renaming service, 25 the colosseum's fighter choice); the menu sets
// GameMode when it closes.
void StatusCommand(Game& g);
// The main field menu of the live game (party panel, play time, gold); with
// SaveConfirmOpen 1 its command windows are left out.
void MainMenuScreen(Game& g, int16_t mode);
// One frame of the shop or inn of ShopTable row shop_row.
void ShopScreen(Game& g, int32_t& shop_row);

}  // namespace qrzt
