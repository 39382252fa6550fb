#include "frame/title.h"

#include "frame/game.h"

namespace qrzt {

// The prologue pages arrive with the saves-and-title issue; until then the screen stays dark.
void PrologueScreen(Game&, float&) {}

// Save slots arrive with the saves-and-title issue; until then there is nothing to scan.
void ScanSaveSlots(Game&) {}

// The title and save menus arrive with the saves-and-title issue; until then the frame does nothing.
void SaveLoadMenu(Game&, int16_t) {}

// The carry-over menu arrives with the saves-and-title issue; until then the frame does nothing.
void CarryOverMenu(Game&) {}

}  // namespace qrzt
