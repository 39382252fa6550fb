// The effect context reads the frame live, and its two shifts: a raised
// numbering for the rest of a scope, and a lowered sub-sequence whose end
// leaves the shift behind for the caller to see.
#include "animations/effect_context.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"

namespace qrzt {
namespace {

TEST(EffectContext, StepsAfterAnEndReadZero) {
  auto g = std::make_unique<Game>();
  int32_t frame = 60;
  EffectContext c(*g, 1, 4, frame);
  EXPECT_TRUE(c.At(60));
  c.EndAt(60);
  EXPECT_FALSE(c.At(60)) << "a test of the same frame after the end is skipped";
  EXPECT_TRUE(c.Ended());
  c.EndFrom(1);
  EXPECT_EQ(frame, 0);
}

TEST(EffectContext, RaisedNumberingKeepsAnEnd) {
  auto g = std::make_unique<Game>();
  int32_t frame = 100;
  EffectContext c(*g, 1, 4, frame);
  {
    FrameShift shift(c, 10);
    EXPECT_TRUE(c.At(110));
  }
  EXPECT_EQ(frame, 100);
  {
    FrameShift shift(c, 10);
    c.EndAt(110);
  }
  EXPECT_EQ(frame, 0) << "an end written under the shift stays an end";
}

TEST(EffectContext, AnEndedSubSequenceLeavesItsShift) {
  auto g = std::make_unique<Game>();
  int32_t frame = 30;
  EffectContext c(*g, 1, 4, frame);
  {
    SubSequence sub(c, 9);
    EXPECT_EQ(c.F(), 21);
  }
  EXPECT_EQ(frame, 30) << "a sub-sequence still running gives the frame back";
  {
    SubSequence sub(c, 9);
    c.End();
  }
  EXPECT_EQ(frame, 9) << "the caller sees k and decides itself whether to end";
}

}  // namespace
}  // namespace qrzt
