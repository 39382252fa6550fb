#include "support/started_game.h"

#include "frame/startup.h"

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

}  // namespace qrzt::testing_support
