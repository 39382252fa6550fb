// The prologue, the title with its save menus, and the carry-over menu.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void PrologueScreen(Game& g, float& screen_timer);
void ScanSaveSlots(Game& g);
void SaveLoadMenu(Game& g, int16_t from_menu);
void CarryOverMenu(Game& g);

}  // namespace qrzt
