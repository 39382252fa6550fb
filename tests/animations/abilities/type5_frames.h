// Frames of type-5 effects drawn one at a time on a blank effect sheet with
// chosen cells painted, and a run through the animation table that keeps
// the target's frame counter as the battle does (so an effect that restarts
// the counter is followed), recording the sounds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "animations/abilities/type5.h"
#include "animations/animation_table.h"
#include "animations/standard/effect_sheet.h"
#include "frame/game.h"

namespace qrzt::testing_support {

struct CountedRun {
  std::vector<int> counters;  // the counter each call saw, in order
  std::vector<PlayedSound> sounds;
  bool ended = false;
};

class Type5Frames : public ::testing::Test, public AnimationBattle {
 protected:
  Type5Frames() { BlankEffectSheet(g); }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Frame f drawn alone on a cleared field; whether the effect ended.
  bool Frame(int id, int target, int f) {
    ClearField(g);
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation05(g, id, target, frame));
    return frame == 0;
  }
  int Painted(uint16_t paint) const { return CountPaint(g, paint); }

  // Calls the effect tick by tick from counter 1 as the battle does: the
  // call sees the counter, an end sets it to 0, else it grows by one after
  // the call (from whatever value the effect left in it).
  CountedRun RunCounted(int id, int target, int limit = 600) {
    CountedRun run;
    int32_t& counter = g.battle.HitState.AnimCounter(target);
    counter = 1;
    for (int call = 0; call < limit && counter > 0; ++call) {
      for (int c : {3, 4, 5}) g.music.lib.LoadWave(c, "none");
      int32_t frame = counter;
      run.counters.push_back(frame);
      DrawAttackAnimation(g, 5, id, target, frame);
      for (int c : {3, 4, 5}) {
        const std::filesystem::path played = g.music.lib.Channel(c).file;
        if (played != "none") run.sounds.push_back({run.counters.back(), std::stoi(played.stem().string())});
      }
      if (frame == 0) {
        counter = 0;
        run.ended = true;
      } else {
        ++counter;
      }
    }
    return run;
  }
};

}  // namespace qrzt::testing_support
