// The curse icon: every id's end and sound, the icon's approach from the
// target's opponents' side, and which curses speak in which frames.
#include "animations/standard/curse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/animation_fixture.h"
#include "animations/standard/battle_talk.h"
#include "animations/standard/type2_sheet_frames.h"
#include "frame/game.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PlayedSound;

constexpr int kType2 = 2;
constexpr uint16_t kA = 0x9001, kB = 0x9002;

class CurseTest : public testing_support::Type2SheetFrames {};

TEST_F(CurseTest, EveryIdEndsOnItsFrameWithItsSound) {
  for (int id : {573, 712, 837, 852, 1338, 1339, 1340, 1539, 1540, 1704, 1705, 1794}) {
    SCOPED_TRACE("id " + std::to_string(id));
    Reset();
    const auto run = Play(kType2, id, kEnemy);
    EXPECT_EQ(run.end, id == 852 ? 60 : 35);
    EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 178}}));
  }
}

// Id 837's icon (offset 36, 0): against the enemy (centre 84, 84) from
// (cx + 28, cy - 20) to (cx + 10, cy - 20); against the member (243, 53)
// from the other side. The enlarged icon at frame 11 stands 37 beside. The
// two cells share a column of the sheet: each case paints only its own.
TEST_F(CurseTest, TheIconFliesInFromTheOpponentsSide) {
  struct Case {
    int target, f, x, y;
    uint16_t paint;
  } cases[] = {
      {kEnemy, 1, 84 + 28, 64, kA},   {kEnemy, 10, 84 + 10, 64, kA},   {kEnemy, 11, 84 + 37, 54, kB},
      {kMember, 1, 243 - 28, 33, kA}, {kMember, 10, 243 - 10, 33, kA}, {kMember, 15, 243 - 25, 23, kB},
  };
  for (const Case& c : cases) {
    testing_support::BlankEffectSheet(g);
    if (c.paint == kA) PaintCell(g, {367, 15, 14, 9}, kA);
    if (c.paint == kB) PaintCell(g, {380, 0, 20, 25}, kB);
    Type2Frame(837, c.f, c.target);
    EXPECT_EQ(At(c.x, c.y), c.paint) << c.target << " frame " << c.f;
    EXPECT_EQ(At(c.x - 1, c.y), kField) << c.target << " frame " << c.f;
    EXPECT_EQ(CountPaint(g, c.paint), c.paint == kA ? 14 * 12 : 30 * 37) << c.target << " frame " << c.f;
  }
  Type2Frame(837, 16, kEnemy);
  EXPECT_EQ(CountPaint(g, kB), 0) << "nothing from frame 16";
}

TEST_F(CurseTest, ThreeCursesSpeakInTheirFrames) {
  struct Case {
    int id, first, last;
  } cases[] = {{852, 36, 60}, {1339, 1, 34}, {1340, 1, 34}, {712, 0, -1}, {1704, 0, -1}};
  for (const Case& c : cases) {
    for (int f : {1, 34, 35, 36, 60}) {
      g.frame.MessageText.clear();
      Type2Frame(c.id, f, kEnemy);
      const bool shown = f >= c.first && f <= c.last;
      EXPECT_EQ(g.frame.MessageText, shown ? EffectLine(g, c.id, 0) : "") << c.id << " frame " << f;
    }
    if (c.last > 0) {
      EXPECT_FALSE(EffectLine(g, c.id, 0).empty()) << c.id;
    }
  }
}

}  // namespace
}  // namespace qrzt
