// Test support: the field played through the frame loop as a player walks
// it, by the road's autopilot on the game's keyboard. A step that cannot be
// taken fails the test with the autopilot's message, and the rest of the
// road is skipped; screenshots go to a folder of the scratch area to be
// looked at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "autopilot.h"
#include "field/event_grid.h"
#include "field/passability.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "path_search.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt::testing_support {

class RoadPlay : public ::testing::Test {
 protected:
  static constexpr int kCheck = road::Autopilot::kCheck;  // the check key

  RoadPlay(uint32_t seed, std::string shot_folder)
      : game_(StartedGame(seed)),
        g(*game_),
        state(g.events.EventState),
        pilot_(g, road::KeyPath::Keyboard),
        modes_seen(pilot_.modes_seen),
        shot_folder_(std::move(shot_folder)) {}

  void Frame() {
    Step([&] { pilot_.Frame(); });
  }
  void Press(int vk) {
    Step([&] { pilot_.Press(vk); });
  }
  // Runs frames until done holds, confirming every message that opens and
  // fighting every battle with the check key; every mode passed through is
  // kept in modes_seen.
  void Play(const std::function<bool()>& done, const char* what, int bound = 6000) {
    Step([&] { pilot_.Play(done, what, bound); });
  }
  // In the field with no event running, waiting or holding the input.
  bool Idle() const { return pilot_.Idle(); }
  bool At(int map, int x, int y) const { return pilot_.At(map, x, y); }
  // Steps n tiles in one direction, each step held until the party has
  // moved, then lets what the step started play out.
  void Walk(int vk, int n) {
    Step([&] { pilot_.Walk(vk, n); });
  }
  // Walks the shortest way to (x, y), stepping on no event but the goal's
  // unless over_events.
  void WalkTo(int x, int y, bool over_events = false) {
    Step([&] { pilot_.WalkTo(x, y, over_events); });
  }
  // Walks to a way out at (x, y) and plays on until the party stands on map
  // `to` (and, given, on (to_x, to_y) there).
  void Through(int x, int y, int to) {
    Step([&] { pilot_.Through(x, y, to); });
  }
  void Through(int x, int y, int to, int to_x, int to_y) {
    Step([&] { pilot_.Through(x, y, to, to_x, to_y); });
  }
  // Turns the leader up toward a blocking thing, without moving.
  void TurnUp() {
    Step([&] { pilot_.TurnUp(); });
  }
  // Presses the check key until an event runs or a message opens.
  void Examine() {
    Step([&] { pilot_.Examine(); });
  }
  // A screenshot after `settle` more frames (an open message typed out).
  void Shot(const char* name, int settle = 90) {
    for (int f = 0; f < settle; ++f) Frame();
    const std::filesystem::path dir = ScratchRoot() / shot_folder_;
    std::filesystem::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (std::string(name) + ".png"));
  }
  bool AllHaveJob(int job) const {
    for (int m = 0; m < 4; ++m) {
      if (g.party.JobLevels(m, job) == 0) return false;
    }
    return true;
  }
  int Flag(int f) const { return pilot_.Flag(f); }
  // The arrow keys of the shortest way to (x, y), empty when there is none.
  std::vector<int> PathTo(int x, int y, bool over_events = false) { return road::PathTo(g, x, y, over_events); }

  std::unique_ptr<Game> game_;
  Game& g;
  EventStateT& state;

 private:
  // One lost step loses the rest of the road.
  template <typename F>
  void Step(F&& step) {
    if (HasFatalFailure()) return;
    try {
      step();
    } catch (const road::Failure& e) {
      FAIL() << e.what();
    }
  }

  road::Autopilot pilot_;

 protected:
  std::set<int>& modes_seen;

 private:
  std::string shot_folder_;
};

}  // namespace qrzt::testing_support
