// Default settings of the configuration screen, the duplicate listings of
// learned spells, and the default names the name entry offers.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/state.h"

namespace qrzt {

struct Game;

// The values the configuration screen offers for a setting (a ConfigIndex;
// the reset row's 0 offers nothing). The battle theme's upper end is the
// database's count of themes, not known here: it is given as INT16_MAX.
struct ConfigChoices {
  int16_t lo, hi;
};
constexpr ConfigChoices ConfigChoicesOf(int index) {
  switch (index) {
    case CfgBattleSpeed: return {1, 7};
    case CfgBattleWait:
    case CfgAutoEquip:
    case CfgCursorMemory:
    case CfgTextShadow: return {0, 1};
    case CfgCursorWait:
    case CfgKeyWait:
    case CfgTextRed:
    case CfgTextGreen:
    case CfgTextBlue:
    case CfgWindowRed:
    case CfgWindowGreen:
    case CfgWindowBlue: return {0, 16};
    case CfgBattleMusic: return {0, INT16_MAX};
    default: return {0, 0};
  }
}

// Puts the configuration values back to their defaults (the cursor wait and
// key-wait multiplier from config.txt); the cursor memory, the battle theme
// and the unnamed values keep theirs.
void DefaultSettings(Game& g);

// Marks every listing of a learned spell under its other magic kinds as
// learned too. Only ever sets entries; running it twice changes nothing more.
void LinkSpellFlags(Game& g);

// A name drawn at random from the fixed list of the character (codes 0..3);
// empty for any other code.
std::string_view RandomDefaultName(Game& g, int32_t character);

}  // namespace qrzt
