/*
 * Reloads each stretch's saved state in a headless Game as the load option does and runs frames
 * until the field shows its map. It then rejects the state if the leader is hidden, the tiles are
 * zoomed, or the leader's sprite, drawn alone on a cleared back buffer, covers no pixel.
 * CheckStatesShowTheParty runs this over the sorted files and turns the failures into an exit
 * code.
 */
#include "visible_load.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "modes/field_frame.h"
#include "modes/startup.h"

namespace qrzt::road {

namespace fs = std::filesystem;

namespace {

// A stretch's state: "NN-name.state", not its replay's nor a start state.
bool IsStretchState(const fs::path& file) {
  const std::string name = file.filename().string();
  const auto ends = [&name](const std::string& tail) {
    // The name must be longer than the tail, so "03-cave.state" passes while ".state" alone does
    // not.
    return name.size() > tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  // "03-cave.replayed.state" and "03-start.state" end in .state too, hence the two exclusions.
  return name.size() > 3 && name[0] >= '0' && name[0] <= '9' && ends(".state") && !ends(".replayed.state") &&
         !ends("-start.state");
}

// The pixels the leader's sprite covers when drawn alone on a cleared back
// buffer on its view tile, its rise and shadow included.
int LeaderPixels(Game& g) {
  constexpr int kX = 152, kY = 112;  // the view tile of the party
  DisplayState& d = g.display;
  ClearSurface(d.BackBuffer, 0);
  const WalkerTableT& w = g.field.WalkerTable;
  // Draws the alternate sprite when one is set, else the plain one.
  const int16_t look = w.AltSprite(0) != 0 ? w.AltSprite(0) : w.Sprite(0);
  DrawCharacterSprite(g, kX, kY, w.Facing(0), look);
  int n = 0;
  // Counts a 16 x 72 box from 48 above the tile to 24 below it, so the rise and shadow are
  // included.
  for (int y = kY - 48; y < kY + 24; ++y)
    for (int x = kX; x < kX + 16; ++x) n += d.BackBuffer->Pixel(x, y) != 0 ? 1 : 0;
  return n;
}

}  // namespace

std::string LoadedPartyProblem(const fs::path& data, const fs::path& state) {
  // A fresh Game for each state, so nothing from an earlier load carries into the next.
  auto game = std::make_unique<Game>();
  Game& g = *game;
  g.host.data = platform::DataFolder(data);
  g.host.headless = true;
  g.host.options.headless = true;
  g.host.options.load = state;
  try {
    Form_Load(g);
    InitGame(g);
    // The map is entered on the first frame, the field shown from the second.
    for (int f = 0; f < 10 && !(g.field.MapLoaded != 0 && g.frame.GameMode == ModeField); ++f)
      if (!RunFrame(g)) return "the program ended";
  } catch (const std::exception& e) {
    return std::string("the load failed: ") + e.what();
  }
  // The frame loop can run out of its ten frames without reaching the field; this check reports
  // that case.
  if (g.field.MapLoaded == 0 || g.frame.GameMode != ModeField)
    return "the field did not enter map " + std::to_string(g.play.CurrentMapId);
  if (g.GameVars[HideLeader] != 0) return "the leader is hidden";
  if (g.GameVars[FieldZoom] != 0)
    return "the tiles are drawn zoomed (" + std::to_string(g.GameVars[FieldZoom]) + ")";
  if (LeaderPixels(g) == 0) return "the leader's sprite draws nothing";
  return "";
}

int CheckStatesShowTheParty(const fs::path& out, const fs::path& data) {
  std::vector<fs::path> states;
  for (const auto& e : fs::directory_iterator(out))
    if (e.is_regular_file() && IsStretchState(e.path())) states.push_back(e.path());
  std::sort(states.begin(), states.end());
  int hidden = 0;
  for (const fs::path& state : states) {
    const std::string problem = LoadedPartyProblem(data, state);
    if (problem.empty()) continue;
    std::fprintf(stderr, "road: %s loads without the party drawn: %s\n", state.string().c_str(), problem.c_str());
    ++hidden;
  }
  std::printf("road: %zu of %zu states load with the party drawn\n", states.size() - static_cast<size_t>(hidden),
              states.size());
  return hidden == 0 ? 0 : 1;
}

}  // namespace qrzt::road
