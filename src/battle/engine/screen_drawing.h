// Drawing shared by the opening and ending screens of a battle: the
// battlefield, the black curtains and the one-line message window.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt {

struct Game;

// The back buffer cleared and the battlefield picture copied, opaque, at
// its quake offset.
void DrawBattlefieldPicture(Game& g);
// As DrawBattlefieldPicture, but the scrolling-background battle kind draws
// its scrolling field instead.
void DrawEndingBackground(Game& g);

// The 11-point message font and the 8-point standard font of the battle.
void UseMessageFont(Game& g);
void UseStandardFont(Game& g);

// The battle message window (55, 20) to (269, 44) with the text at
// (60, 24) in the message font; the standard font is set again afterwards.
void DrawMessageWindow(Game& g, std::string_view text);

// A solid black box from (x1, y1) to (x2, y2).
void DrawBlackBox(Game& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The fore colour back to white after black boxes.
void ForeColourWhite(Game& g);

// The battle kind whose battlefield scrolls.
constexpr int16_t kScrollingBattleKind = 5;

}  // namespace qrzt
