#include "frame/settings.h"

#include "frame/game.h"

namespace qrzt {

void DefaultSettings(Game& g) {
  auto& cfg = g.settings.ConfigValues;
  const auto& startup = g.settings.StartupConfig;
  cfg[CfgBattleSpeed] = 4;
  cfg[CfgBattleWait] = 0;
  cfg[CfgAutoEquip] = 0;
  cfg[CfgCursorWait] = startup[1];
  cfg[CfgKeyWait] = startup[2];
  cfg[CfgTextShadow] = 0;
  cfg[CfgTextRed] = 16;
  cfg[CfgTextGreen] = 16;
  cfg[CfgTextBlue] = 16;
  cfg[CfgWindowRed] = 0;
  cfg[CfgWindowGreen] = 0;
  cfg[CfgWindowBlue] = 8;
  g.settings.KeyRepeatFrames = cfg[CfgCursorWait];
}

}  // namespace qrzt
