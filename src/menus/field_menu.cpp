#include "menus/field_menu.h"

#include "frame/game.h"

namespace qrzt {

namespace {

constexpr int16_t kRenamingService = 20;

}  // namespace

// Not built yet: the field menu. Until it is, the menu closes on its first
// frame as its cancel key does: the renaming service through the end of
// name entry, which gives the field its music back; the main menu and the
// colosseum's fighter choice straight to the field.
void StatusCommand(Game& g) {
  g.frame.GameMode = g.menus.MenuState == kRenamingService ? ModeNameEntryEnd : ModeField;
  g.menus.MenuState = 0;
}

// Not built yet: the main menu screen; it draws nothing.
void MainMenuScreen(Game&, int16_t) {}

// Not built yet: shops and the inn. Until they are, a shop frame returns to
// the field without a sale.
void ShopScreen(Game& g, int32_t&) { g.frame.GameMode = ModeField; }

}  // namespace qrzt
