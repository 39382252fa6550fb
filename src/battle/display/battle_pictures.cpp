/*
 * Loads an optional battle picture, or gives a blank width x height offscreen surface when none
 * loads.
 */
#include "battle/display/battle_pictures.h"

#include "frame/game.h"

namespace qrzt {

SurfaceRef LoadBattlePicture(Game& g, std::string_view game_path, int width, int height) {
  SurfaceRef s = LoadOptionalPictureSurface(g, game_path);
  if (s) return s;
  return CreateSurfaceFromPicture(CreateOffscreenSurface(width, height, 0), 0);
}

}  // namespace qrzt
