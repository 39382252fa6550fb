// Test support: a game that runs whole frames of the frame loop on a virtual
// clock, without data, in a mode without a handler.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frame/display.h"
#include "frame/frame_loop.h"
#include "frame/game.h"

namespace qrzt::testing_support {

// A clock on which each reading is `work` milliseconds after the previous
// one, so a frame's handler appears to take that long.
class WorkClock final : public platform::Clock {
 public:
  explicit WorkClock(uint32_t work) : work_(work) {}
  uint32_t Ticks() override { return now_ += work_; }
  void Sleep(int32_t ms) override { now_ += static_cast<uint32_t>(ms > 0 ? ms : 0); }
  bool IsVirtual() const override { return true; }

 private:
  uint32_t work_;
  uint32_t now_ = 0;
};

inline std::unique_ptr<Game> LoopGame(uint32_t work_ms = 0) {
  auto g = std::make_unique<Game>();
  g->host.clock = std::make_unique<WorkClock>(work_ms);
  OpenDisplay(*g, 320, 240, false);
  g->frame.FramePeriod = 40;
  g->frame.GameMode = 5;  // a mode without a handler
  return g;
}

// n frames, each of which must let the loop go on.
inline void Frames(Game& g, int n) {
  for (int i = 0; i < n; ++i) ASSERT_TRUE(RunFrame(g));
}

}  // namespace qrzt::testing_support
