#include "menus/field_menu.h"

#include "frame/game.h"

namespace qrzt {

// The field menus arrive with their issue; until then a menu frame does nothing.
void StatusCommand(Game&) {}

// The main menu screen arrives with the menus' issue; until then it draws nothing.
void MainMenuScreen(Game&, int16_t) {}

// Shops and the inn arrive with the menus' issue; until then a shop frame does nothing.
void ShopScreen(Game&, int32_t&) {}

// Name entry arrives with the menus' issue; until then its frame does nothing.
void NameEntryScreen(Game&, int32_t) {}

// The colosseum rank selection arrives with the menus' issue; until then its frame does nothing.
void ColosseumRankScreen(Game&) {}

}  // namespace qrzt
