// The column effects: every id's end and sounds, the segment column's
// pieces for high and low feet, the bolt's flicker, the twin bolts' swing,
// the great bolt's pulse, the pillar's message, and the form change of the
// great bolt's two enemy ids.
#include "animations/standard/columns.h"

#include <gtest/gtest.h>

#include <algorithm>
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
using testing_support::CountPaint;
using testing_support::PlayedSound;

constexpr int kType0 = 0;
constexpr uint16_t kA = 0x6001, kB = 0x6002, kC = 0x6003;

class ColumnsTest : public testing_support::Type0Frames {
 protected:
  void SetUp() override {
    testing_support::BlankEffectSheet(g);
    // The enemy's feet at y 112, its centre x 84.
    Place(kEnemy, 60, 64, 48, 48);
  }
  void Frame(int id, int f, int target = kEnemy) { Type0Frame(id, f, target); }
};

TEST_F(ColumnsTest, EveryIdEndsOnItsFrameWithItsSounds) {
  ExpectEndsAndSounds(kType0, {
                                  {{110, 211, 288, 329, 524, 615, 736, 1820, 1933}, 38, {{1, 114}, {10, 114}}},
                                  {{121, 175, 202, 312, 533, 737, 1952}, 14, {{1, 174}}},
                                  {{127, 181, 208, 536, 604, 729, 830, 865, 866}, 43, {{1, 177}}},
                                  {{133, 187, 214, 539, 849, 1232, 1507, 1508, 1865, 1899, 1955}, 40, {{1, 177}}},
                              });
}

// Feet at 112: n = Int(100 / 25) - 2 = 2, segments at 12, 37 and 62 in the
// cells 125, 100, 125 on frame 1 and 100, 125, 100 on frame 2; the last
// piece (the odd cell's corner) at 87, 25 high.
TEST_F(ColumnsTest, TheBoltFlickersDownItsSegments) {
  testing_support::PaintCell(g, {100, 0, 25, 50}, kA);
  testing_support::PaintCell(g, {125, 0, 25, 50}, kB);
  struct Case {
    int frame;
    uint16_t seg0, seg1, seg2, last;
  } cases[] = {{1, kB, kA, kB, kA}, {2, kA, kB, kA, kB}};
  for (const Case& c : cases) {
    Frame(121, c.frame);
    EXPECT_EQ(At(72, 12), c.seg0) << c.frame;
    EXPECT_EQ(At(72, 37), c.seg1) << c.frame;
    EXPECT_EQ(At(72, 62), c.seg2) << c.frame;
    EXPECT_EQ(At(72, 87), c.last) << c.frame;
    EXPECT_EQ(At(72, 111), c.last) << c.frame;
    EXPECT_EQ(At(72, 112), testing_support::kField) << c.frame;
    EXPECT_EQ(At(72, 11), testing_support::kField) << c.frame;
  }
}

// Feet at 61 or above: no segment, the column is the last piece alone, from
// y 12 (10 for the pillar) to the feet.
TEST_F(ColumnsTest, LowFeetMakeTheColumnOnePiece) {
  testing_support::PaintCell(g, {100, 0, 50, 50}, kA);
  testing_support::PaintCell(g, {75, 150, 24, 50}, kC);
  Place(kEnemy, 60, 20, 48, 40);  // feet at 60: one piece 48 high
  Frame(121, 1);
  EXPECT_EQ(CountPaint(g, kA), 25 * 48);
  EXPECT_EQ(At(72, 12), kA);
  Frame(110, 1);
  EXPECT_EQ(CountPaint(g, kC), 25 * 48);
  EXPECT_EQ(At(72, 10), kC);
  EXPECT_EQ(At(72, 57), kC);
  EXPECT_EQ(At(72, 58), testing_support::kField);
  // Feet at 112: the pillar's last piece stands at 85, 2 pixels above the grid.
  Place(kEnemy, 60, 64, 48, 48);
  Frame(110, 1);
  EXPECT_EQ(At(72, 85), kC);
  EXPECT_EQ(At(72, 111), kC);
  EXPECT_EQ(At(72, 112), testing_support::kField);
}

TEST_F(ColumnsTest, TheTwinBoltsSwingApartAndTogether) {
  testing_support::PaintCell(g, {100, 0, 50, 50}, kA);
  struct Case {
    int frame, first_left, second_left;
  } cases[] = {{3, 72, 72}, {5, 78, 66}, {11, 57, 87}, {15, 66, 78}};
  for (const Case& c : cases) {
    Frame(127, c.frame);
    for (int left : {c.first_left, c.second_left}) EXPECT_EQ(At(left, 12), kA) << c.frame;
    const int lo = std::min(c.first_left, c.second_left), hi = std::max(c.first_left, c.second_left);
    EXPECT_EQ(At(lo - 1, 12), testing_support::kField) << c.frame;
    EXPECT_EQ(At(hi + 25, 12), testing_support::kField) << c.frame;
  }
}

// Frame 11: the broad column and the large impact, the narrow bolt gone.
TEST_F(ColumnsTest, TheGreatBoltBroadensAndPulses) {
  testing_support::PaintCell(g, {100, 0, 50, 25}, kA);  // the bolt cells' tops
  testing_support::PaintCell(g, {100, 50, 150, 50}, kB);
  testing_support::PaintCell(g, {150, 0, 25, 25}, kC);
  Frame(133, 11);
  EXPECT_EQ(At(59, 12), kB);
  EXPECT_EQ(At(59 + 49, 12), kB);
  EXPECT_EQ(CountPaint(g, kA), 0);
  EXPECT_EQ(CountPaint(g, kC), 0) << "the odd frame shows the large impact";
  Frame(133, 12);
  EXPECT_EQ(At(72, 87), kC);
}

TEST_F(ColumnsTest, OnlyTheSacrificeShowsItsMessage) {
  const std::string line = EffectLine(g, 288, 0);
  struct Case {
    int id, frame;
    bool shown;
  } cases[] = {{288, 20, false}, {288, 21, true}, {288, 38, true}, {110, 21, false}};
  for (const Case& c : cases) {
    g.frame.MessageText.clear();
    Frame(c.id, c.frame);
    EXPECT_EQ(g.frame.MessageText, c.shown ? line : "") << c.id << " " << c.frame;
  }
}

// The actor moves one id a frame along neighbours of its name; at the ends
// of the enemy table there is no neighbour and nothing changes.
TEST_F(ColumnsTest, TheFormChangeFollowsNamesakes) {
  auto& names = g.db.EnemyTexts;
  struct Case {
    std::string name;
    int action, first_id;
    std::vector<int> ids_after_frames;  // frames 1, 2, 3
  } cases[] = {
      {"down two namesakes", 1508, 103, {102, 101, 101}},
      {"next one has another name", 1507, 103, {103, 103, 103}},
      {"the first row has nothing below", 1508, 0, {0, 0, 0}},
      {"the last row has nothing above", 1507, 1999, {1999, 1999, 1999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int id : {0, 1, 100, 101, 102, 103, 104, 1998, 1999}) names.Name(id) = "";
    for (int id : {0, 101, 102, 103, 1999}) names.Name(id) = "ミミック";
    names.Name(100) = "ほかの敵";
    names.Name(104) = "ほかの敵";
    g.battle.CurrentAction.Actor() = 5;
    g.battle.FighterRecord.DataId(5) = c.first_id;
    g.battle.BattleVars.ScriptStep() = 4;
    for (int f = 1; f <= 3; ++f) {
      Frame(c.action, f);
      EXPECT_EQ(g.battle.FighterRecord.DataId(5), c.ids_after_frames[static_cast<size_t>(f - 1)]) << f;
    }
    EXPECT_EQ(g.battle.BattleVars.ScriptStep(), c.ids_after_frames[0] == c.first_id ? 4 : 0);
  }
}

}  // namespace
}  // namespace qrzt
