// Loading the battle's pictures during play.
#pragma once

#include <string_view>

#include "frame/display.h"

namespace qrzt {

struct Game;

// Sizes of the battle pictures that are loaded during play.
constexpr int kBattleCharaSheetWidth = 27 * 15, kBattleCharaSheetHeight = 27;
constexpr int kBattlefieldWidth = 240, kBattlefieldHeight = 160;
constexpr int kActionPictureWidth = 480, kActionPictureHeight = 960;

// The picture at the game path as a surface keyed by its top-left pixel. A
// missing or damaged file warns once, naming the file, and gives a blank
// surface of width x height instead: keyed copies from it draw nothing and
// opaque ones draw black, and the battle goes on.
SurfaceRef LoadBattlePicture(Game& g, std::string_view game_path, int width, int height);

}  // namespace qrzt
