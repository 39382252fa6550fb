// The field menu, the shops and inn, name entry and the colosseum rank
// selection: one frame each.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void StatusCommand(Game& g);
// The main field menu of the live game (party panel, play time, gold); with
// SaveConfirmOpen 1 its command windows are left out.
void MainMenuScreen(Game& g, int16_t mode);
void ShopScreen(Game& g, int32_t& shop_row);
void NameEntryScreen(Game& g, int32_t member);
void ColosseumRankScreen(Game& g);

}  // namespace qrzt
