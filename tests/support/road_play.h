// Test support: the field played through the frame loop as a player walks
// it. Steps are held until the party has moved; waiting for a condition
// confirms every message that opens and fights every battle with the check
// key; screenshots go to a folder of the scratch area to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt::testing_support {

class RoadPlay : public ::testing::Test {
 protected:
  static constexpr int kCheck = 'X';  // the check key

  RoadPlay(uint32_t seed, std::string shot_folder)
      : game_(StartedGame(seed)), g(*game_), state(g.events.EventState), shot_folder_(std::move(shot_folder)) {}

  void Frame() { ASSERT_TRUE(RunFrame(g)); }
  void Press(int vk) {
    g.host.keys.Press(vk);
    Frame();
    g.host.keys.Release(vk);
  }
  // Runs frames until done holds, confirming every message that opens and
  // fighting every battle with the check key; every mode passed through is
  // kept in modes_seen.
  void Play(const std::function<bool()>& done, const char* what, int bound = 6000) {
    if (HasFatalFailure()) return;  // one lost step loses the rest of the road
    for (int f = 0; f < bound && !done(); ++f) {
      modes_seen.insert(g.frame.GameMode);
      const bool battle = g.frame.GameMode != ModeField;
      if ((state.MessageOpen() == 1 && f % 4 == 0) || (battle && f % 2 == 0)) {
        Press(kCheck);
      } else {
        Frame();
      }
    }
    ASSERT_TRUE(done()) << what << " (map " << g.play.CurrentMapId << " at " << g.play.MapX << ", " << g.play.MapY
                        << ", mode " << g.frame.GameMode << ")";
  }
  // In the field with no event running, waiting or holding the input.
  bool Idle() const {
    return g.frame.GameMode == ModeField && state.Command() == 0 && state.MessageOpen() == 0 &&
           state.Pending() == 0 && state.Wait() == 0 && g.GameVars[InputLock] == 0;
  }
  bool At(int map, int x, int y) const {
    return g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y && Idle();
  }
  // Steps n tiles in one direction, each step held until the party has
  // moved (or a map change has put it elsewhere), then lets what the step
  // started play out. An event that starts before the party moves (one
  // that waits a moment after the last step) plays out first.
  void Walk(int vk, int n) {
    for (int k = 0; k < n; ++k) {
      const int map = g.play.CurrentMapId, x = g.play.MapX, y = g.play.MapY;
      int f = 0;
      for (; f < 60 && g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y; ++f) {
        if (!Idle()) {
          g.host.keys.Release(vk);
          ASSERT_NO_FATAL_FAILURE(Play([&] { return Idle(); }, "an event before the step"));
        }
        g.host.keys.Press(vk);
        Frame();
      }
      g.host.keys.Release(vk);
      ASSERT_LT(f, 60) << "a step from (" << x << ", " << y << ") on map " << map << " (mode " << g.frame.GameMode
                       << ", message " << state.MessageOpen() << ", command " << state.Command() << ")";
      Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the step ends");
    }
  }
  // Walks the shortest way on the current map to (x, y) over tiles the
  // party may enter, stepping on no event but the goal's (so that nothing
  // on the way plays) unless over_events, letting what each step started
  // play out.
  void WalkTo(int x, int y, bool over_events = false) {
    if (HasFatalFailure()) return;  // one lost step loses the rest of the road
    const std::vector<int> keys = PathTo(x, y, over_events);
    ASSERT_FALSE(keys.empty() && (g.play.MapX != x || g.play.MapY != y))
        << "no way on map " << g.play.CurrentMapId << " from (" << g.play.MapX << ", " << g.play.MapY << ") to ("
        << x << ", " << y << ")\n"
        << Surroundings(x, y);
    for (const int vk : keys) {
      ASSERT_NO_FATAL_FAILURE(Walk(vk, 1));
    }
  }
  // Walks to a way out at (x, y) and lets what it starts play out until the
  // party stands on map `to`: the next sector of the world map, whose edge
  // names no cell to land on.
  void Through(int x, int y, int to) {
    ASSERT_NO_FATAL_FAILURE(WalkTo(x, y));
    Play([&] { return g.play.CurrentMapId == to && Idle(); }, "through to the next map");
  }
  // Walks through an exit at (x, y) and finds the party where the exit's
  // warp puts it: (to_x, to_y) on map `to`.
  void Through(int x, int y, int to, int to_x, int to_y) {
    ASSERT_NO_FATAL_FAILURE(Through(x, y, to));
    ASSERT_TRUE(g.play.MapX == to_x && g.play.MapY == to_y)
        << "through (" << x << ", " << y << ") to map " << to << ": landed at (" << g.play.MapX << ", "
        << g.play.MapY << "), not (" << to_x << ", " << to_y << ")";
  }
  // A screenshot after `settle` more frames (an open message typed out).
  void Shot(const char* name, int settle = 90) {
    for (int f = 0; f < settle; ++f) Frame();
    const std::filesystem::path dir = ScratchRoot() / shot_folder_;
    std::filesystem::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (std::string(name) + ".png"));
  }
  // Turns the leader up toward a blocking thing, without moving.
  void TurnUp() {
    for (int f = 0; f < 30 && g.field.WalkerTable.Facing(0) < 7; ++f) {
      g.host.keys.Press(platform::VkUp);
      Frame();
    }
    g.host.keys.Release(platform::VkUp);
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  }
  // Holds the check key until an event runs or a message opens.
  void Examine() {
    if (HasFatalFailure()) return;
    for (int f = 0; f < 40 && state.Command() == 0 && state.MessageOpen() == 0; ++f) Press(kCheck);
    ASSERT_TRUE(state.Command() != 0 || state.MessageOpen() != 0)
        << "nothing to examine ahead of (" << g.play.MapX << ", " << g.play.MapY << ") on map "
        << g.play.CurrentMapId;
  }
  bool AllHaveJob(int job) const {
    for (int m = 0; m < 4; ++m) {
      if (g.party.JobLevels(m, job) == 0) return false;
    }
    return true;
  }
  int Flag(int f) const { return g.EventFlags[static_cast<size_t>(f)]; }

  // The arrow keys of the shortest way to (x, y), empty when there is none.
  std::vector<int> PathTo(int gx, int gy, bool over_events = false) {
    struct Move {
      int dx, dy, code, vk;
    };
    static constexpr Move kMoves[] = {{0, 1, MoveDown, platform::VkDown},
                                      {-1, 0, MoveLeft, platform::VkLeft},
                                      {1, 0, MoveRight, platform::VkRight},
                                      {0, -1, MoveUp, platform::VkUp}};
    const int16_t found_layer = g.GameVars[FoundEventLayer];  // the passability test writes it
    std::vector<int> from(100 * 100, -1);
    std::queue<int> open;
    const int start = g.play.MapX + 100 * g.play.MapY, goal = gx + 100 * gy;
    from[static_cast<size_t>(start)] = start;
    open.push(start);
    while (!open.empty() && from[static_cast<size_t>(goal)] < 0) {
      const int at = open.front();
      open.pop();
      for (const Move& m : kMoves) {
        const int nx = at % 100 + m.dx, ny = at / 100 + m.dy, next = nx + 100 * ny;
        if (nx < 0 || ny < 0 || nx > 99 || ny > 99 || from[static_cast<size_t>(next)] >= 0) continue;
        if (IsBlocked(g, nx, ny, m.code) != 0) continue;
        if (!over_events && next != goal && HasEventAt(g, nx, ny) != 0) continue;
        from[static_cast<size_t>(next)] = at;
        open.push(next);
      }
    }
    g.GameVars[FoundEventLayer] = found_layer;
    std::vector<int> keys;
    if (from[static_cast<size_t>(goal)] < 0) return keys;
    for (int at = goal; at != start; at = from[static_cast<size_t>(at)]) {
      const int prev = from[static_cast<size_t>(at)], d = at - prev;
      keys.insert(keys.begin(), d == 100    ? platform::VkDown
                                : d == -100 ? platform::VkUp
                                : d == 1    ? platform::VkRight
                                            : platform::VkLeft);
    }
    return keys;
  }
  // The map round the party and the goal: # blocked, E an event, @ the
  // party, * the goal.
  std::string Surroundings(int gx, int gy) {
    const int16_t found_layer = g.GameVars[FoundEventLayer];
    std::ostringstream out;
    const int px = g.play.MapX, py = g.play.MapY;
    const int left = std::max(0, std::min(px, gx) - 6), right = std::min(99, std::max(px, gx) + 6);
    const int top = std::max(0, std::min(py, gy) - 6), bottom = std::min(99, std::max(py, gy) + 6);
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
    g.GameVars[FoundEventLayer] = found_layer;
    return out.str();
  }

  std::unique_ptr<Game> game_;
  Game& g;
  EventStateT& state;
  std::set<int> modes_seen;

 private:
  std::string shot_folder_;
};

}  // namespace qrzt::testing_support
