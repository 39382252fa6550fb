// Test support: the field played through the frame loop as a player walks
// it. Steps are held until the party has moved; waiting for a condition
// confirms every message that opens and fights every battle with the check
// key; screenshots go to a folder of the scratch area to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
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
  // started play out.
  void Walk(int vk, int n) {
    for (int k = 0; k < n; ++k) {
      const int map = g.play.CurrentMapId, x = g.play.MapX, y = g.play.MapY;
      int f = 0;
      for (; f < 60 && g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y; ++f) {
        g.host.keys.Press(vk);
        Frame();
      }
      g.host.keys.Release(vk);
      ASSERT_LT(f, 60) << "a step from (" << x << ", " << y << ") on map " << map;
      Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the step ends");
    }
  }
  // A screenshot after `settle` more frames (an open message typed out).
  void Shot(const char* name, int settle = 90) {
    for (int f = 0; f < settle; ++f) Frame();
    const std::filesystem::path dir = ScratchRoot() / shot_folder_;
    std::filesystem::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (std::string(name) + ".png"));
  }
  int Flag(int f) const { return g.EventFlags[static_cast<size_t>(f)]; }

  std::unique_ptr<Game> game_;
  Game& g;
  EventStateT& state;
  std::set<int> modes_seen;

 private:
  std::string shot_folder_;
};

}  // namespace qrzt::testing_support
