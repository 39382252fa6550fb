// The victory screen: the rewards of the battle handed out on its first
// frame, one page per reward shown until a key, then the curtains and the
// battle end.
#pragma once

#include <cstdint>
#include <string_view>

namespace qrzt {

struct Game;

// One frame of the victory screen; frame is the screen frame counter (1
// on the first call), raised by the scrolling-background battle kind.
void VictoryScreen(Game& g, int16_t& frame);

// The rewards of a won battle: experience, money, enemy skills, the field
// technique, drops, rare drops, job points, charge and the victory count,
// each written as pages from page 0 on.
void GiveVictoryRewards(Game& g);

// The word after an amount of money.
constexpr std::string_view kCurrencyWord = "Ｇ";

}  // namespace qrzt
