/*
 * Creates a game on a data folder with the seed option on and runs Form_Load then InitGame;
 * PlaceInField sets field mode, map and position and clears MapLoaded so the next frame loads the
 * map.
 */
#include "support/started_game.h"

#include "frame/modes.h"
#include "modes/startup.h"

namespace qrzt::testing_support {

std::unique_ptr<Game> StartedGame(uint32_t seed, const std::filesystem::path& data) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(data);
  g->host.options.seeded = true;
  g->host.options.seed = seed;
  Form_Load(*g);
  InitGame(*g);
  return g;
}

void PlaceInField(Game& g, int16_t map, int16_t x, int16_t y) {
  g.frame.GameMode = ModeField;
  g.play.CurrentMapId = map;
  g.play.MapX = x;
  g.play.MapY = y;
  g.field.MapLoaded = 0;
}

}  // namespace qrzt::testing_support
