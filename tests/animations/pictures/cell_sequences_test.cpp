// The second procedure's cell sequences: every group's end frame and sounds
// through the action-picture head, and worked frames on the coded picture.
#include <gtest/gtest.h>

#include <vector>

#include "../screen_contact_sheet.h"
#include "animations/pictures/coded_picture.h"
#include "animations/pictures/picture_family.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::Code;
using testing_support::kField;
using testing_support::kPictureType;
using testing_support::PlayedSound;
using CellSequencesTest = testing_support::CodedPictureTest;

using testing_support::Every;
// Rgb names TintOf here, and the flash checks below compare BattleFlashColor against its results.
constexpr auto Rgb = testing_support::TintOf;

// Each row lists the ids that share an end frame and a sound list, played through the picture
// procedure for kPictureType. The empty list for 1756, 1765 and 1965 means these ids must play no
// sound at all.
TEST_F(CellSequencesTest, EveryGroupEndsOnItsFrameWithItsSounds) {
  ExpectEndsAndSounds(kPictureType, {
                                        {{1754, 1795}, 50, Every(1, 15, 31, 178)},
                                        {{1755, 1766, 1786}, 70, {{1, 225}, {21, 225}}},
                                        {{199, 1764}, 65, {{6, 238}, {22, 227}, {50, 217}}},
                                        {{1756, 1765, 1965}, 70, {}},
                                        {{1807, 1809, 1831}, 20, {{1, 252}}},
                                        {{1700, 1811, 1852}, 40, Every(1, 4, 21, 286)},
                                        {{1817, 1825}, 60, {{1, 248}}},
                                        {{1806}, 20, {{1, 252}}},
                                        {{1767}, 100, Every(1, 18, 55, 173)},
                                        {{1785, 1860, 1964}, 25, {{1, 176}}},
                                        {{1789, 1796}, 30, {{1, 286}}},
                                        {{1790}, 50, {{1, 188}, {20, 299}}},
                                        {{1792, 1823}, 25, {{1, 128}}},
                                        {{1800, 1832}, 25, {{1, 207}}},
                                        {{1812}, 20, {{5, 297}}},
                                        {{1835}, 40, Every(1, 7, 15, 219)},
                                        {{1834}, 45, {{1, 249}, {39, 146}}},
                                        {{1833, 1948}, 60, {{1, 115}, {30, 115}}},
                                        {{1839}, 45, Every(1, 5, 11, 181)},
                                        {{1840}, 50, Every(1, 6, 19, 175)},
                                        {{1841}, 60, Every(1, 6, 55, 146)},
                                    });
}

// Enemy 6 is the 48 x 48 box at (60, 60): centre (84, 84), foot line 108.
TEST_F(CellSequencesTest, CellsRunOnTheTargetFromTheirOwnPlaces) {
  // Each case plays one frame on a fresh battle and reads one screen pixel. That pixel must equal
  // the given Code value, which pins which part of the coded picture lands at (x, y) on that
  // frame.
  struct Case {
    const char* what;
    int id, target, f, x, y;
    uint16_t code;
  } cases[] = {
      {"1795: copy 0 in cell 10", 1795, kEnemy, 11, 30, 30, Code(0, 192)},
      {"1795: copy 1 in cell 0, 3 right and below", 1795, kEnemy, 11, 33, 33, Code(0, 0)},
      {"1766: enemy columns 100 further left", 1766, kEnemy, 1, 70, 12, Code(0, 0)},
      {"1766: party columns", 1766, kMember, 1, 170, 12, Code(0, 0)},
      {"199: cell 1 stays from frame 50", 199, kEnemy, 50, 36, 12, Code(96, 0)},
      {"1700: place 1 in cell 12", 1700, kEnemy, 17, 180, 180, Code(287, 287)},
      {"1700: place 4 in cell 0", 1700, kEnemy, 17, 105, 35, Code(0, 0)},
      {"1767: enemy wave 0's first copy", 1767, kEnemy, 7, 120, 1, Code(96, 96)},
      {"1790: cell 0 again on frame 13", 1790, kEnemy, 13, 40, 12, Code(0, 0)},
      {"1790: cell 7 on frame 20", 1790, kEnemy, 20, 40, 12, Code(192, 96)},
      {"1964: cell 20 of the second run", 1964, kEnemy, 9, 29, 12, Code(0, 384)},
      {"1964: cell 16 of the third run", 1964, kEnemy, 9, 44, 12, Code(96, 288)},
      {"1948: the band wraps at 224", 1948, kEnemy, 20, 40, 12, Code(224, 1)},
      {"1948: the band's start follows", 1948, kEnemy, 20, 72, 12, Code(0, 1)},
      {"1948: the band's end before it", 1948, kEnemy, 20, 71, 12, Code(255, 1)},
      {"1833: a party target scrolls the other way", 1833, kMember, 32, 40, 12, Code(240, 1)},
      {"1833: the rest of the band", 1833, kMember, 32, 56, 12, Code(0, 1)},
      {"1834: cell 18 on frame 19", 1834, kEnemy, 19, 36, 36, Code(288, 288)},
      {"1834: cell 18 on frame 20", 1834, kEnemy, 20, 36, 36, Code(288, 288)},
      {"1834: cell 18 on frame 30", 1834, kEnemy, 30, 36, 36, Code(288, 288)},
      {"1840: drop 7 falls as cell 0", 1840, kEnemy, 22, 100, 10, Code(0, 0)},
      {"1840: then as cell 18", 1840, kEnemy, 28, 100, 70, Code(288, 288)},
      {"1841: place 6's mark lies over place 7's", 1841, kEnemy, 6, 140, 100, Code(288, 358)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset comes before every case, so each case draws a single frame on its own.
    Reset();
    Frame(c.id, c.target, c.f);
    // In the 1948 cases the first Code value runs from 224 at x 40 to 255 at x 71, then restarts
    // at 0 on x 72. That is 32 columns before the band wraps.
    EXPECT_EQ(At(c.x, c.y), c.code);
  }
}

// Frame 20 of id 199 draws nothing at all, and frame 21 shows the last cell at (36, 12). The cell
// blinks off and then stays.
TEST_F(CellSequencesTest, TheCountdownsLastCellBlinksThenStays) {
  Frame(199, kEnemy, 20);
  EXPECT_EQ(CountDrawn(), 0);
  Frame(199, kEnemy, 21);
  EXPECT_EQ(At(36, 12), Code(96, 0));
}

// Against a member, wave 0's first frame draws no pixel, but it still sets the red-tinted flash.
TEST_F(CellSequencesTest, AVolleyTowardThePartyStartsFromPastThePicturesEdge) {
  Frame(1767, kMember, 1);  // wave 0's source (480, 192) lies outside the picture
  EXPECT_EQ(CountDrawn(), 0);
  EXPECT_EQ(g.battle.BattleFlashColor, Rgb(255, 99, 99));
}

// The enemy's x goes 62, 60, 58, 60 over frames 1 to 4, swinging 2 each way around its start at
// 60. Frames 5 to 19 do not end the run. Frame 20 ends it with x back at 60 and the flash cleared
// to 0.
TEST_F(CellSequencesTest, AShakenTargetEndsWhereItStarted) {
  auto& x = g.battle.FighterRecord.X(kEnemy);
  const int moves[] = {62, 60, 58, 60};
  for (int f = 1; f <= 4; ++f) {
    Frame(1807, kEnemy, f);
    EXPECT_EQ(x, moves[f - 1]) << "frame " << f;
  }
  for (int f = 5; f < 20; ++f) ASSERT_FALSE(Frame(1807, kEnemy, f));
  EXPECT_TRUE(Frame(1807, kEnemy, 20));
  EXPECT_EQ(x, 60);
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
}

// The grey flash is set on burst frame 17 and is back to 0 on frame 18.
TEST_F(CellSequencesTest, StaggeredBurstsFlashGreyOnTheirStartFrames) {
  Frame(1700, kEnemy, 17);
  EXPECT_EQ(g.battle.BattleFlashColor, Rgb(200, 200, 200));
  Frame(1700, kEnemy, 18);
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
}

// Both ids are listed with end frame 25, but only 1792 also ends on frame 30; 1800 does not end
// there.
TEST_F(CellSequencesTest, FifteenCellsEndOnAnyFrameFromTwentyFive) {
  EXPECT_TRUE(Frame(1792, kEnemy, 30));
  EXPECT_FALSE(Frame(1800, kEnemy, 30));
}

TEST(ContactSheet, PictureCellSequences) {
  using testing_support::ScreenTile;
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  // Each tile gives an id, a target and the frame drawn last.
  const std::vector<ScreenTile> tiles = {
      {1754, kEnemy, 15, true},  {1766, kMember, 20, true}, {199, kEnemy, 9, true},   {1756, kEnemy, 45, true},
      {1807, kEnemy, 9, true},   {1700, kMember, 12, true}, {1817, kEnemy, 20, true}, {1806, kEnemy, 9, true},
      {1767, kEnemy, 30, true},  {1785, kEnemy, 12, true},  {1789, kEnemy, 4, true},  {1790, kEnemy, 7, true},
      {1792, kEnemy, 8, true},   {1800, kEnemy, 8, true},   {1812, kEnemy, 5, true},  {1835, kEnemy, 12, true},
      {1834, kEnemy, 25, true},  {1948, kMember, 20, true}, {1839, kEnemy, 14, true}, {1840, kEnemy, 14, true},
      {1841, kMember, 20, true},
  };
  // The procedure loads the coded picture whenever HasCodedPicture reports it missing, then hands
  // the frame to AttackAnimationPicture unchanged.
  const testing_support::AnimationProcedure with_picture = [](Game& g, int32_t id, int32_t t, int32_t& frame) {
    if (!testing_support::HasCodedPicture(g)) testing_support::LoadCodedPicture(g);
    return AttackAnimationPicture(g, id, t, frame);
  };
  testing_support::WriteScreenContactSheet(tiles, with_picture, "picture-cell-sequences.png");
}

}  // namespace
}  // namespace qrzt
