// The attack-animation table: an effect that no procedure knows ends after a
// short fixed run instead of keeping the action waiting.
#include "animations/animation_table.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"

namespace qrzt {
namespace {

// Calls frames 1, 2, ... as the battle does, each with a fresh copy of the
// counter; returns the frame on which the effect wrote 0 (or 0 if it never
// did within 100 frames).
int32_t EndFrame(Game& g, int32_t type, int32_t effect) {
  for (int32_t counter = 1; counter <= 100; ++counter) {
    int32_t frame = counter;
    DrawAttackAnimation(g, type, effect, 4, frame);
    if (frame == 0) return counter;
    EXPECT_EQ(frame, counter) << "a frame before the end is left as it was";
  }
  return 0;
}

TEST(AnimationTable, AnEffectNoProcedureKnowsEndsOnItsEighthFrame) {
  auto g = std::make_unique<Game>();
  struct Case {
    int32_t type, effect;
  };
  // Types without a procedure, the picture types folded into 100, and types
  // no action should have.
  const Case cases[] = {{9, 101}, {11, 1886}, {12, 5}, {99, 5}, {100, 101}, {175, 1}, {-1, 101}, {32767, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(EndFrame(*g, c.type, c.effect), 8) << c.type << " " << c.effect;
  }
  // A counter that is already past the end (the frame shift of a replayed
  // effect) ends at once.
  int32_t frame = kUnknownAnimationLastFrame + 5;
  DrawAttackAnimation(*g, 9, 99, 4, frame);
  EXPECT_EQ(frame, 0);
}

}  // namespace
}  // namespace qrzt
