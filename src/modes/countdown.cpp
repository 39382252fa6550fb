#include "modes/countdown.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "frame/game.h"
#include "platform/surface.h"
#include "ui/window_draw.h"

namespace qrzt {

namespace {

// The map a countdown that has run out takes the party to.
constexpr int16_t kTimeOverMap = 684;

}  // namespace

void CountdownSecond(Game& g) {
  if (g.GameVars[DeferredPicture] == 0 && g.GameVars[Countdown] > 1) g.GameVars[Countdown] -= 1;
}

// The change a warp with the wipe makes: the wipe closes, the field enters
// the map (its chip set too) once no event runs, and the party arrives at
// (10, 10) facing down, or at (11, 10) from a map numbered 1000 or more. The
// countdown stays at 1 there and asks for nothing more.
void RequestTimeOverMap(Game& g) {
  auto& vars = g.GameVars;
  if (vars[Countdown] != 1) return;
  if (g.play.CurrentMapId == kTimeOverMap || vars[WarpMap] == kTimeOverMap) return;
  vars[WarpMap] = kTimeOverMap;
  vars[WarpX] = g.play.CurrentMapId < 1000 ? 10 : 11;
  vars[WarpY] = 10;
  vars[WarpFacing] = 1;
  vars[WarpNow] = 0;
  g.music.WipeStep = 1;
}

void DrawCountdown(Game& g) {
  if (g.GameVars[DeferredPicture] != 0 || g.GameVars[Countdown] <= 0) return;
  const int32_t v = g.GameVars[Countdown] - 1;
  DrawWindowFrame(g, 20, 225, 58, 240);
  g.display.BackBuffer->fore_color = platform::Rgb(255, 255, 255);
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%d%d\xEF\xBC\x9A%d%d", v / 600, (v / 60) % 10, (v % 60) / 10,
                v % 60 % 10);
  platform::DrawText(*g.display.BackBuffer, 25, 228, text.data());
}

}  // namespace qrzt
