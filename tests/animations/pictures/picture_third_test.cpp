// The action-picture family's third procedure: every group's end frame and
// sounds through the head, and worked frames on the coded picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../screen_contact_sheet.h"
#include "animations/pictures/coded_picture.h"
#include "animations/pictures/picture_family.h"
#include "animations/pictures/third.h"
#include "frame/game.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::Code;
using testing_support::kField;
using testing_support::kPictureType;
using testing_support::PlayedSound;
using PictureThirdTest = testing_support::CodedPictureTest;

using testing_support::Every;
// Flash colours are compared as the battlefield's tint holds them, as an int32_t made from
// platform::Rgb.
constexpr auto Rgb = testing_support::TintOf;

// Each group's ids are played through the head, and each must end on the listed frame with exactly
// the listed sounds; Every(5, 5, 40, 325) gives sound 325 on frames 5, 10, and so on up to 40.
TEST_F(PictureThirdTest, EveryGroupEndsOnItsFrameWithItsSounds) {
  std::vector<PlayedSound> waves;
  for (int w = 0; w < 3; ++w)
    for (int k = 0; k < 8; ++k) waves.push_back({1 + (7 - 2 * w) * k + 40 * w, 328 + (w == 2 ? 4 : w)});
  // Wave 0 runs to frame 50 and wave 1 starts on frame 41, so the pushed order interleaves. All 24
  // frames differ, so the sort gives a single order to compare against.
  std::sort(waves.begin(), waves.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  ExpectEndsAndSounds(kPictureType, {
                                        {{1532}, 20, {{1, 214}}},
                                        {{282}, 100, {{1, 139}}},
                                        {{1386}, 100, {{1, 229}}},
                                        {{1905}, 50, {{1, 257}, {10, 328}, {21, 257}, {30, 328}}},
                                        {{1847}, 70, {{1, 324}, {21, 325}, {41, 326}}},
                                        {{1849}, 45, {{1, 177}, {5, 177}, {10, 177}, {15, 177}}},
                                        {{1850}, 80, {{1, 153}}},
                                        {{1851}, 60, Every(5, 5, 40, 325)},
                                        {{1853}, 30, Every(10, 5, 20, 325)},
                                        {{1854}, 66, {{1, 329}, {17, 328}}},
                                        {{1856}, 40, Every(1, 4, 21, 330)},
                                        {{1861}, 80, {{1, 331}, {20, 331}, {30, 332}}},
                                        {{1872}, 75, Every(3, 3, 27, 292)},
                                        {{1874}, 60, {{1, 322}, {1, 333}, {2, 322}}},
                                        {{1878}, 30, {{1, 280}, {10, 285}}},
                                        {{1877}, 30, {{1, 280}, {16, 285}}},
                                        {{1879}, 100, {{1, 281}, {6, 281}, {11, 281}, {16, 281}, {46, 310}}},
                                        {{1881}, 60, Every(1, 4, 41, 292)},
                                        {{1884}, 150, waves},
                                        {{1875}, 100, Every(4, 5, 49, 286)},
                                        {{1876}, 55, {{1, 335}, {19, 336}}},
                                    });
}

// The same effect frame draws nothing when the display frame cycle is even.
TEST_F(PictureThirdTest, TheBlinkingBurstShowsOnlyOnOddDisplayFrames) {
  g.frame.FrameCycle = 2;
  Frame(1532, kEnemy, 4);
  EXPECT_EQ(CountDrawn(), 0);
  g.frame.FrameCycle = 3;
  // Cell 2 starts at sheet x 192 and is 96 wide, so centred on 84 its top left lands at 84 - 48 =
  // 36.
  Frame(1532, kEnemy, 4);  // cell 2 on the target's centre (84, 84)
  EXPECT_EQ(At(36, 36), Code(192, 0));
}

TEST_F(PictureThirdTest, EightBurstsPlayTwiceAtEachPlace) {
  // Frame 31 starts place 0 over again, so its top left shows cell 0's first source pixel.
  Frame(282, kEnemy, 31);
  EXPECT_EQ(At(50, 20), Code(0, 0));  // place 0's second pass starts over
}

// The hit falls on the member, whose WasActive is set, even though the effect targets the enemy.
// The enemy keeps its 100 HP.
TEST_F(PictureThirdTest, SelfDestructionFellsTheActorWhicheverTheTarget) {
  auto& fr = g.battle.FighterRecord;
  g.battle.HitState.WasActive(kMember) = 1;
  // Through frame 21 the actor still has its HP, and the felling comes on frame 22.
  Run(1905, kEnemy, 21);
  EXPECT_EQ(fr.Hp(kMember), 100);
  Frame(1905, kEnemy, 22);
  EXPECT_EQ(fr.Hp(kMember), 0);
  EXPECT_EQ(g.battle.HitState.WasActive(kMember), 0);
  EXPECT_EQ(fr.Hp(kEnemy), 100);
}

TEST_F(PictureThirdTest, TheSwarmFlapsAcrossTowardTheParty) {
  Frame(1386, kMember, 10);
  // Sprite (0, 0): x = 80, y = 25, flapping cell 26 + 13.
  EXPECT_EQ(At(80, 25), Code(39, 0));
  // Against a member the sprite is at x 80 on frame 10; against an enemy the same sprite sits at x
  // 220.
  Frame(1386, kEnemy, 10);  // against an enemy the swarm flies left from x 300
  EXPECT_EQ(At(220, 25), Code(39, 0));
}

TEST_F(PictureThirdTest, FiveBurstsStartFourFramesApart) {
  // Bursts start four frames apart, on frames 1, 5 and 9. On frame 6 burst 0 is five frames in and
  // burst 1 one frame in, and burst 2 has not started yet.
  Frame(1856, kEnemy, 6);
  EXPECT_EQ(At(60, 60), Code(0, 96));      // burst 0 in cell 5
  // Code(191, 95) is the bottom right pixel of cell 1, which spans source x 96 to 191 and y 0 to
  // 95.
  EXPECT_EQ(At(180, 180), Code(191, 95));  // burst 1 in cell 1, drawn over it
  EXPECT_EQ(At(35, 35), kField);           // burst 2 not started
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  // Frame 5 is burst 1's start frame and flashes the field, while frame 6 leaves no flash.
  Frame(1856, kEnemy, 5);
  EXPECT_EQ(g.battle.BattleFlashColor, Rgb(200, 200, 200));
}

TEST_F(PictureThirdTest, TheFirstWaveFlashesGreyByPlace) {
  Frame(1884, kEnemy, 8);  // wave 0, place 1
  EXPECT_EQ(g.battle.BattleFlashColor, Rgb(35, 35, 35));
  Frame(1884, kEnemy, 9);
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
  // Wave 1 starts on frame 41, and its place 0 flashes white where wave 0's place 1 flashed dark
  // grey.
  Frame(1884, kEnemy, 41);  // wave 1, place 0
  EXPECT_EQ(g.battle.BattleFlashColor, Rgb(255, 255, 255));
}

TEST_F(PictureThirdTest, TheSpinningFigureOpensIntoTwoCellsSideBySide) {
  Frame(1876, kEnemy, 30);  // c = 11, x0 = 36, y0 = 12
  EXPECT_EQ(At(0, 12), Code(384 + 12, 192));
  EXPECT_EQ(At(84, 12), Code(0, 288));
  // The two cells side by side cover row 12 from x 0 to 179, which is 180 pixels with no gap.
  EXPECT_EQ(DrawnSpan(12), std::make_pair(0, 179));
}

TEST_F(PictureThirdTest, TheDissolvingEnemyShakesThroughItsOwnCellsAndFalls) {
  auto& fr = g.battle.FighterRecord;
  // By frame 34 the enemy's record is moved 1000 to the right of its place at 60, while the effect
  // draws it from its own cells.
  Run(1861, kEnemy, 34);
  EXPECT_EQ(fr.X(kEnemy), 1060);  // its own sprite is off the screen
  Frame(1861, kEnemy, 35);        // cell 1 (48 x 48) five pixels right of its place
  EXPECT_EQ(At(65, 60), Code(48, 0));
  EXPECT_EQ(At(64, 60), kField);
  // The damage amount set here is spent when the effect ends on frame 80: HP and amount both reach
  // 0, and the record stays off screen.
  g.battle.HitState.Amount(kEnemy) = 40;
  for (int f = 36; f < 80; ++f) ASSERT_FALSE(Frame(1861, kEnemy, f));
  EXPECT_TRUE(Frame(1861, kEnemy, 80));
  EXPECT_EQ(fr.Hp(kEnemy), 0);
  EXPECT_EQ(g.battle.HitState.Amount(kEnemy), 0);
  EXPECT_EQ(fr.X(kEnemy), 1060);
}

TEST_F(PictureThirdTest, TheRedGlowShakesThePartyBackIntoPlace) {
  auto& fr = g.battle.FighterRecord;
  // On frame 17 the party is shaken 3 pixels right of its place at 230 and the field glows red.
  // Both are restored on the last frame, 66.
  Run(1854, kEnemy, 17);
  EXPECT_EQ(fr.X(kMember), 233);
  EXPECT_EQ(g.battle.BattleFlashColor, Rgb(70, 10, 10));
  for (int f = 18; f < 66; ++f) ASSERT_FALSE(Frame(1854, kEnemy, f));
  EXPECT_TRUE(Frame(1854, kEnemy, 66));
  EXPECT_EQ(fr.X(kMember), 230);
  EXPECT_EQ(g.battle.BattleFlashColor, 0);
}

TEST(ContactSheet, PictureThirdEffects) {
  using testing_support::ScreenTile;
  constexpr int kMember = AnimationBattle::kMember, kEnemy = AnimationBattle::kEnemy;
  const std::vector<ScreenTile> tiles = {
      {1532, kEnemy, 5, false}, {282, kEnemy, 20, true},  {1386, kEnemy, 20, true}, {1905, kEnemy, 15, true},
      {1847, kEnemy, 8, true},  {1847, kEnemy, 35, true}, {1849, kEnemy, 15, true}, {1850, kEnemy, 45, true},
      {1851, kEnemy, 30, true}, {1853, kEnemy, 15, true}, {1854, kEnemy, 20, true}, {1856, kMember, 10, true},
      {1861, kEnemy, 45, true}, {1872, kEnemy, 20, true}, {1874, kEnemy, 9, true},  {1877, kEnemy, 12, true},
      {1879, kEnemy, 20, true}, {1879, kEnemy, 55, true}, {1881, kEnemy, 25, true}, {1884, kEnemy, 50, true},
      {1875, kEnemy, 30, true}, {1876, kEnemy, 30, true},
  };
  // The coded picture is loaded only when the game lacks it, judged by its size and pixel (1, 1),
  // so every tile shows coded cells.
  const testing_support::AnimationProcedure with_picture = [](Game& g, int32_t id, int32_t t, int32_t& frame) {
    if (!testing_support::HasCodedPicture(g)) testing_support::LoadCodedPicture(g);
    return AttackAnimationPicture(g, id, t, frame);
  };
  testing_support::WriteScreenContactSheet(tiles, with_picture, "picture-third.png");
}

}  // namespace
}  // namespace qrzt
