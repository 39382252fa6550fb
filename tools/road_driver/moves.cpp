#include "moves.h"

#include <vector>

#include "frame/game.h"
#include "path_search.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

void Face(Autopilot& p, Game& g, int vk) {
  const int way = vk == VkDown ? 1 : vk == VkLeft ? 2 : vk == VkRight ? 3 : 4;  // facing 1..8 in pairs
  const auto facing = [&] { return (g.field.WalkerTable.Facing(0) + 1) / 2 == way; };
  if (facing()) return;
  p.Hold(vk);
  for (int f = 0; f < 30 && !facing(); ++f) p.Frame();
  p.Release(vk);
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  if (!facing()) throw Failure("the leader does not turn (" + p.Where() + ")");
}

void TalkTo(Autopilot& p, Game& g, int x, int y, const std::function<bool()>& done, const std::string& what) {
  struct Side {
    int dx, dy, vk;  // where to stand, and the way to face from there
  };
  static constexpr Side kSides[] = {{0, 1, VkUp}, {-1, 0, VkRight}, {1, 0, VkLeft}, {0, -1, VkDown}};
  const Side* best = nullptr;
  size_t best_steps = 0;
  for (const Side& s : kSides) {
    const int sx = x + s.dx, sy = y + s.dy;
    const bool here = g.play.MapX == sx && g.play.MapY == sy;
    const std::vector<int> keys = PathTo(g, sx, sy);
    if (!here && keys.empty()) continue;
    if (best == nullptr || keys.size() < best_steps) best = &s, best_steps = keys.size();
  }
  if (best == nullptr)
    throw Failure("no side of (" + std::to_string(x) + ", " + std::to_string(y) + ") to speak from (" + p.Where() +
                  ")");
  p.WalkTo(x + best->dx, y + best->dy);
  Face(p, g, best->vk);
  p.Use(best->vk, done, what);
}

}  // namespace qrzt::road
