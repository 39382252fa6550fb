// The staged burst: every id's end and sounds, the stages a frame shows
// for the plain and the late-starting ids, and the remark of id 807.
#include "animations/standard/staged_burst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/battle_talk.h"
#include "animations/standard/effect_sheet.h"
#include "animations/standard/type0.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

constexpr int kType0 = 0;

class StagedBurstTest : public testing_support::Type0Frames {
 protected:
  // Paints the four stage cells of block (ox, oy) 0x5001..0x5004.
  void PaintStages(int16_t ox, int16_t oy) {
    testing_support::BlankEffectSheet(g);
    const SheetCell cells[] = {{400, 33, 14, 16}, {427, 0, 23, 26}, {400, 0, 27, 32}, {420, 27, 30, 23}};
    for (int k = 0; k < 4; ++k) {
      const SheetCell& s = cells[k];
      testing_support::PaintCell(g, {static_cast<int16_t>(s.x + ox), static_cast<int16_t>(s.y + oy), s.w, s.h},
                                 Stage(k + 1));
    }
  }
  static uint16_t Stage(int k) { return static_cast<uint16_t>(0x5000 + k); }
  void Frame(int id, int counter) { Type0Frame(id, counter, kEnemy); }
};

TEST_F(StagedBurstTest, EveryIdEndsOnItsFrameWithItsSounds) {
  const std::vector<PlayedSound> twice = {{1, 176}, {10, 176}}, once = {{1, 176}};
  ExpectEndsAndSounds(kType0, {
                                  {{106, 109, 122, 123, 124, 151, 564, 565, 1364, 1866, 1867}, 35, twice},
                                  // Nine frames in: the effect's frame 10 is the counter's 1.
                                  {{176, 177, 184, 203, 205, 752, 754, 755, 768}, 26, once},
                                  {{807}, 60, twice},
                              });
}

// The enemy's centre is (84, 84).
TEST_F(StagedBurstTest, EachBurstGrowsThroughItsStages) {
  // Id 106 (block (0, 50)) at frame 4: burst 0 in stage 2 at (84 + 2 - 2,
  // 84 + 6 - 4); burst 1 in stage 1 at (84 - 13, 84 - 18).
  PaintStages(0, 50);
  Frame(106, 4);
  EXPECT_EQ(At(84, 86), Stage(2));
  EXPECT_EQ(At(71, 66), Stage(1));
  EXPECT_EQ(testing_support::CountPaint(g, Stage(3)) + testing_support::CountPaint(g, Stage(4)), 0);
  // Id 752 (block (0, 0)) at counter 1 is frame 10: bursts 0..3 in stages
  // 4, 3, 2 and 1; burst 0 at (84 + 2 - 4, 84 + 6 - 6) under burst 1 but
  // for its lower right (to 111, 106), burst 3 at (57, 94).
  PaintStages(0, 0);
  Frame(752, 1);
  EXPECT_EQ(At(110, 100), Stage(4));
  EXPECT_EQ(At(112, 100), testing_support::kField);
  EXPECT_EQ(At(57, 94), Stage(1));
  EXPECT_GT(testing_support::CountPaint(g, Stage(3)), 0);
  EXPECT_GT(testing_support::CountPaint(g, Stage(2)), 0);
  // Frames 34 and 35 draw nothing.
  for (int f : {34, 35}) {
    Frame(106, f);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(testing_support::CountPaint(g, Stage(k)), 0) << f;
  }
  // A target at the screen's left edge: the cells are clipped, not moved.
  PaintStages(0, 50);
  Place(kEnemy, -20, 60, 48, 48);  // centre (4, 84): burst 1, stage 1, at (-9, 66)
  Frame(106, 4);
  EXPECT_EQ(At(0, 66), Stage(1));
  EXPECT_EQ(At(4, 66), Stage(1));
  EXPECT_EQ(At(0, 65), testing_support::kField);
}

TEST_F(StagedBurstTest, TheRemarkShowsFromFrame31UntilTheEnd) {
  const std::string remark = EffectLine(g, 807, 0);
  EXPECT_FALSE(remark.empty());
  struct Case {
    int frame;
    std::string shown;
    bool ended;
  } cases[] = {{30, "", false}, {31, remark, false}, {59, remark, false}, {60, "", true}};
  for (const Case& c : cases) {
    g.frame.MessageText.clear();
    Frame(807, c.frame);
    EXPECT_EQ(g.frame.MessageText, c.shown) << c.frame;
    EXPECT_EQ(ended_, c.ended) << c.frame;
  }
}

}  // namespace
}  // namespace qrzt
