// The save screen: the four slot panels of the title menu and of the field
// menu's save screen, their previews, loading, saving and the new game. The
// frame loop's title modes reach it through the mode table, the field menu
// through its menu states MenuSave and MenuSaveConfirm.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Reads the four slots' previews without touching the live game. At the
// title (mode ModeTitleStart), where no game is in play, the live game is
// then reset as a new title expects and holds the last slot read.
void ScanSaveSlots(Game& g);
// One frame of the title menu (0) or of the field menu's save screen (1).
void SaveLoadMenu(Game& g, int16_t from_menu);

}  // namespace qrzt
