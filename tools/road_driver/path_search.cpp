/*
 * Finds the fewest arrow presses from the party's tile to a goal by a breadth-first search over
 * the tile indices of a 100-by-100 grid, and draws a text picture of the tiles round the party and
 * the goal. Both call IsBlocked and HasEventAt, so each holds a KeepFoundLayer that restores the
 * found-event layer when it returns.
 */
#include "path_search.h"

#include <algorithm>
#include <queue>
#include <sstream>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/game.h"
#include "platform/keyboard.h"

namespace qrzt::road {

namespace {

constexpr int kSide = 100;  // maps are at most 100 tiles a side

// The passability test writes the layer of the event it finds; a search
// leaves it as it was.
class KeepFoundLayer {
 public:
  // The layer is saved here, and the destructor writes it back on every return path, the early
  // empty ones included.
  explicit KeepFoundLayer(Game& g) : g_(g), layer_(g.GameVars[FoundEventLayer]) {}
  ~KeepFoundLayer() { g_.GameVars[FoundEventLayer] = layer_; }
  KeepFoundLayer(const KeepFoundLayer&) = delete;
  KeepFoundLayer& operator=(const KeepFoundLayer&) = delete;

 private:
  Game& g_;
  int16_t layer_;
};

}  // namespace

std::vector<int> PathTo(Game& g, int gx, int gy, bool over_events) {
  struct Move {
    int dx, dy, code, vk;
  };
  static constexpr Move kMoves[] = {{0, 1, MoveDown, platform::VkDown},
                                    {-1, 0, MoveLeft, platform::VkLeft},
                                    {1, 0, MoveRight, platform::VkRight},
                                    {0, -1, MoveUp, platform::VkUp}};
  const KeepFoundLayer keep(g);
  std::vector<int> from(kSide * kSide, -1);
  std::vector<int> key_to(kSide * kSide, 0);
  std::queue<int> open;
  // A tile is x + 100 * y: (3, 2) is 203, and at % kSide and at / kSide give back 3 and 2.
  const int start = g.play.MapX + kSide * g.play.MapY, goal = gx + kSide * gy;
  std::vector<int> keys;
  if (gx < 0 || gy < 0 || gx >= kSide || gy >= kSide || start < 0 || start >= kSide * kSide) return keys;
  // The start marks itself as reached, so a party already on the goal skips the search and gets no
  // keys.
  from[static_cast<size_t>(start)] = start;
  open.push(start);
  while (!open.empty() && from[static_cast<size_t>(goal)] < 0) {
    const int at = open.front();
    open.pop();
    for (const Move& m : kMoves) {
      const int nx = at % kSide + m.dx, ny = at / kSide + m.dy, next = nx + kSide * ny;
      if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || from[static_cast<size_t>(next)] >= 0) continue;
      if (IsBlocked(g, nx, ny, m.code) != 0) continue;
      // The goal itself is entered even when an event stands on it.
      if (!over_events && next != goal && HasEventAt(g, nx, ny) != 0) continue;
      from[static_cast<size_t>(next)] = at;
      key_to[static_cast<size_t>(next)] = m.vk;
      open.push(next);
    }
  }
  if (from[static_cast<size_t>(goal)] < 0) return keys;
  // Each reached tile keeps its predecessor and the key that entered it, so following predecessors
  // back from the goal yields the keys in reverse.
  for (int at = goal; at != start; at = from[static_cast<size_t>(at)])
    keys.push_back(key_to[static_cast<size_t>(at)]);
  std::reverse(keys.begin(), keys.end());
  return keys;
}

std::string Surroundings(Game& g, int gx, int gy) {
  const KeepFoundLayer keep(g);
  std::ostringstream out;
  const int px = g.play.MapX, py = g.play.MapY;
  // The window spans both points plus six tiles on each side, clamped to 0..99.
  const int left = std::max(0, std::min(px, gx) - 6), right = std::min(kSide - 1, std::max(px, gx) + 6);
  const int top = std::max(0, std::min(py, gy) - 6), bottom = std::min(kSide - 1, std::max(py, gy) + 6);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      out << (x == px && y == py                ? '@'
              : x == gx && y == gy              ? '*'
              : HasEventAt(g, x, y) != 0        ? 'E'
              : IsBlocked(g, x, y, MoveUp) != 0 ? '#'
                                                : '.');
    }
    out << "  " << y << "\n";
  }
  return out.str();
}

}  // namespace qrzt::road
