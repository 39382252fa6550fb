// The opening screen: the fighters' sliding positions frame by frame, its
// length by strike mode, and the queue entries it borrows.
#include "battle/engine/opening_screen.h"

#include <gtest/gtest.h>

#include <array>

#include "battle_fixture.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::BattleFixture;

struct Opening : BattleFixture {
  Opening() {
    g.frame.GameMode = ModeBattleOpening;
    FighterRecordTable& r = g.battle.FighterRecord;
    r.X(0) = 237;
    r.Width(0) = 27;
    r.X(4) = 95;
    r.X(5) = 45;
    for (int e = 6; e < 12; ++e) r.X(e) = 0;  // empty enemy slots stay at 0
  }
  // The x positions of member 0 and enemies 4 and 5 after the given frame.
  std::array<int32_t, 3> After(int frames) {
    int16_t n = 0;
    for (int i = 0; i < frames; ++i) BattleOpeningScreen(g, ++n);
    const FighterRecordTable& r = g.battle.FighterRecord;
    return {r.X(0), r.X(4), r.X(5)};
  }
};

TEST(BattleOpeningScreen, FightersSlideInOverTenFrames) {
  struct Case {
    int frame;
    std::array<int32_t, 3> x;
  };
  // Member: 237 + c x ((280 - 27 - 237) \ 10) = 237 + c; enemy at 95:
  // 95 - c x ((95 - 40) \ 10) = 95 - 5c; an enemy at 45 never moves.
  const Case cases[] = {{1, {246, 50, 45}}, {9, {238, 90, 45}}, {10, {237, 95, 45}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Opening f;
    EXPECT_EQ(f.After(c.frame), c.x);
  }
}

TEST(BattleOpeningScreen, EndsAtFrame10OrAfterAStrikeAt40AndFreesTheQueue) {
  for (int16_t strike : {0, 1, 2}) {
    SCOPED_TRACE(strike);
    Opening f;
    f.g.battle.StrikeMode = strike;
    const int last = strike == 0 ? 10 : 40;
    f.After(last - 1);
    EXPECT_EQ(f.g.frame.GameMode, ModeBattleOpening);
    EXPECT_EQ(f.g.battle.ActionQueue.Actor(4), 95);  // the home x waits in the queue
    int16_t n = static_cast<int16_t>(last);
    BattleOpeningScreen(f.g, n);
    EXPECT_EQ(f.g.frame.GameMode, ModeBattleFill);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.g.battle.ActionQueue.Actor(i), ActionQueueTable::Empty) << i;
    EXPECT_EQ(f.g.battle.FighterRecord.X(0), 237);
    EXPECT_EQ(f.g.battle.FighterRecord.X(6), 0);
  }
}

}  // namespace
}  // namespace qrzt
