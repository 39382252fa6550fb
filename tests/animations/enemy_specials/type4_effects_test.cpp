// Type-4 animations: every id's end frame and sounds through the dispatcher,
// the closing step's creature and reset, and the worked frames of the groups
// that draw or tint without changing the battle.
#include <gtest/gtest.h>

#include <vector>

#include "animations/animation_table.h"
#include "frame/random.h"
#include "type4_fixture.h"

namespace qrzt {
namespace {

using testing_support::kOtherPaint;
using testing_support::kPaint;
using testing_support::PlayedSound;
using testing_support::Type4Battle;

constexpr int kType4 = 4;
constexpr int32_t kFallColumn = 48;  // the enemy table's resistance to the instant fall

class Type4Effects : public Type4Battle {};

std::vector<PlayedSound> Every(int sound, std::initializer_list<int> frames) {
  std::vector<PlayedSound> v;
  for (int f : frames) v.push_back({f, sound});
  return v;
}

TEST_F(Type4Effects, EveryIdEndsOnItsFrameWithItsSounds) {
  g.db.EnemyTable(kEnemyId, kFallColumn) = 0;  // the fall is never resisted
  // Enemies 6 and 7 are the targetable ones; members 0 and 1 stand, slots 2
  // and 3 are empty (state 2, which the orbs still count: the last of them
  // ends the orbs of enemy 6 at frame 90).
  const auto sparks = Every(194, {21, 25, 29, 33, 37, 41, 45, 49, 53, 57});
  auto push = Every(160, {34, 36, 38, 40, 42, 44, 46, 48, 50});
  push.push_back({51, 801});
  auto slashes = Every(837, {10, 14, 17, 23, 27, 30, 36, 40, 43, 49, 54, 61, 66, 73, 78});
  slashes.insert(slashes.begin(), {1, 229});
  ExpectEndsAndSounds(kType4, {
                                  {{155}, 70, sparks},
                                  {{156}, 90, {{1, 205}}},
                                  {{157}, 40, {{15, 214}}},
                                  {{158}, 110, {{1, 204}}},
                                  {{159}, 70, {{1, 203}}},
                                  {{160}, 105, Every(164, {21, 28, 35, 42, 49, 56, 63})},
                                  {{161}, 70, {{1, 257}, {10, 260}}},
                                  {{162}, 75, {{1, 261}}},
                                  {{163}, 65, push},
                                  {{164}, 60, {{12, 232}}},
                                  {{165, 905}, 110, {}},
                                  {{166}, 90, slashes},
                                  {{167}, 90, {{10, 217}, {20, 217}, {41, 138}, {51, 138}}},
                                  {{1331, 1332}, 80, {{10, 217}, {20, 217}, {41, 157}}},
                                  {{168}, 50, {{20, 172}}},
                                  {{169}, 80, {{2, 210}}},
                                  {{170}, 80, {{1, 203}, {31, 203}}},
                                  {{171}, 150, {{1, 282}, {40, 173}, {70, 173}}},
                                  {{172}, 60, {}},
                                  {{901}, 75, {{1, 115}}},
                                  {{906}, 100, {{11, 146}, {20, 881}, {23, 146}, {35, 146}, {40, 126}}},
                                  // Unlisted ids close at frame 10 (E = 0).
                                  {{154, 173, 900, 904, 1330}, 10, {}},
                              });
}

// An unlisted id draws nothing and leaves the battle alone on frames 1 to 9
// (8 too, where the short run of an unknown effect would have ended it); on
// frame 10 it ends and clears the tint, the hidden party and the override.
TEST_F(Type4Effects, UnlistedIdDrawsNothingAndClosesAtFrame10) {
  BattleState& b = g.battle;
  for (const int f : {1, 8, 9, 10}) {
    SCOPED_TRACE(f);
    b.BattleVars.HidePartySprites() = 1;
    b.BattleVars.GifOverride() = 5;
    b.BattleFlashColor = 7;
    const bool closes = f == 10;
    EXPECT_EQ(Draw(904, kEnemy, f), closes ? 0 : f);
    EXPECT_EQ(Painted(testing_support::kField), 320 * 240);
    EXPECT_EQ(b.BattleVars.HidePartySprites(), closes ? 0 : 1);
    EXPECT_EQ(b.BattleVars.GifOverride(), closes ? 0 : 5);
    EXPECT_EQ(b.BattleFlashColor, closes ? 0 : 7);
  }
  // Through the table as the battle calls it.
  int32_t frame = 8;
  DrawAttackAnimation(g, kType4, 904, kEnemy, frame);
  EXPECT_EQ(frame, 8);
}

// The creature blinks in on odd frames, stands from 11 to E - 1, is absent
// on E and blinks out; E + 10 ends and clears the tint, the hidden party and
// the picture override.
TEST_F(Type4Effects, ClosingStepBlinksTheCreatureAndResets) {
  Paint(g.display.EnemySheets[4], 360, 70, 40, 50);  // the creature of 157 (E = 30)
  struct Case {
    int f;
    bool shown;
  } cases[] = {{1, true},  {2, false},  {9, true},  {10, false}, {11, true},
               {29, true}, {30, false}, {31, true}, {32, false}, {39, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    EXPECT_EQ(Draw(157, kEnemy, c.f), c.f);
    EXPECT_EQ(Painted(), c.shown ? 40 * 50 : 0);
    if (c.shown) {
      EXPECT_EQ(At(220, 90), kPaint);
    }
  }
  BattleState& b = g.battle;
  b.BattleVars.HidePartySprites() = 1;
  b.BattleVars.GifOverride() = 5;
  b.BattleFlashColor = 7;
  EXPECT_EQ(Draw(157, kEnemy, 40), 0);
  EXPECT_EQ(b.BattleVars.HidePartySprites(), 0);
  EXPECT_EQ(b.BattleVars.GifOverride(), 0);
  EXPECT_EQ(b.BattleFlashColor, 0);
}

TEST_F(Type4Effects, TintsFollowTheirFrames) {
  const auto rgb = [](int r, int gr, int b) { return static_cast<int32_t>(platform::Rgb(r, gr, b)); };
  struct Case {
    const char* name;
    int id, f;
    int32_t tint;
  } cases[] = {
      {"flashes: none before 15", 157, 14, 0},
      {"flashes: white on 15", 157, 15, rgb(255, 255, 255)},
      {"flashes: yellow on 18", 157, 18, rgb(255, 255, 0)},
      {"flashes: plain on 20", 157, 20, 0},
      {"flashes: plain on 29", 157, 29, 0},
      {"swirl: pale blue first", 158, 1, rgb(236, 236, 255)},
      {"swirl: deep blue from 50", 158, 60, rgb(40, 40, 255)},
      {"swirl: cleared from 95", 158, 95, 0},
      {"flocks: deep blue", 169, 69, rgb(40, 40, 255)},
      {"flocks: cleared from 70", 169, 70, 0},
      {"red sky on 20", 170, 20, rgb(201, 0, 0)},
      {"streams: blue held to 255 on 26", 171, 26, rgb(0, 0, 255)},
      {"streams: blue on 25", 171, 25, rgb(0, 0, 251)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.battle.BattleFlashColor = 99;
    Draw(c.id, kEnemy, c.f);
    EXPECT_EQ(g.battle.BattleFlashColor, c.tint);
  }
  g.battle.BattleFlashColor = 99;
  Draw(170, kEnemy, 45);
  EXPECT_EQ(g.battle.BattleFlashColor, 99) << "the red sky holds what it had";
}

TEST_F(Type4Effects, CreaturePicturesOfTheirOwn) {
  Paint(g.display.EnemySheets[2], 300, 0, 60, 60);  // 158's creature
  struct Case {
    int f;
    bool shown;
  } swirl[] = {{59, false}, {61, true}, {62, false}, {73, true},  {74, false}, {75, true},
               {90, true},  {91, true}, {92, false}, {103, true}, {105, false}};
  for (const Case& c : swirl) {
    SCOPED_TRACE(c.f);
    Draw(158, kEnemy, c.f);
    EXPECT_EQ(At(240, 100) == kPaint, c.shown);
  }
  // 162 at frame 50: the creature jumps to x = -20 and is clipped to 40
  // columns; at 20 it stands at x 130.
  Paint(g.display.EnemySheets[2], 0, 530, 60, 60, kOtherPaint);
  Draw(162, kEnemy, 50);
  EXPECT_EQ(Painted(kOtherPaint), 40 * 60);
  EXPECT_EQ(At(0, 90), kOtherPaint);
  Draw(162, kEnemy, 20);
  EXPECT_EQ(At(130, 90), kOtherPaint);
  // 170 hides its creature on frame 20 and shows it again once on screen.
  Paint(g.display.EnemySheets[7], 100, 200, 400, 100);
  EXPECT_EQ((Draw(170, kEnemy, 20), Painted()), 0);
  EXPECT_GT((Draw(170, kEnemy, 26), Painted()), 0);
}

// With every standing member level with the target (s = 0) one orb leaves
// the target's centre on frame 70 and the animation ends on 80.
TEST_F(Type4Effects, OrbsOfLevelMembersEndAtEighty) {
  for (int m = 0; m < 4; ++m) Place(m, 71, 20 + 40 * m, 27, 27);  // centre x 84, as enemy 6
  g.battle.FighterRecord.Hp(2) = 0;                               // fallen: state 0, no orb
  g.battle.FighterRecord.Hp(3) = 0;
  Paint(g.display.EffectSheets[0], 305, 150, 13, 13);
  EXPECT_EQ(Draw(156, kEnemy, 70), 30);
  EXPECT_EQ(Painted(), 13 * 13);
  EXPECT_EQ(At(78, 78), kPaint);
  EXPECT_EQ((Draw(156, kEnemy, 71), Painted()), 0);
  EXPECT_EQ(Draw(156, kEnemy, 79), 39);
  EXPECT_EQ(Draw(156, kEnemy, 80), 0);
}

// The bolts change shape every frame: 14 draws a bolt, and 906's bolts two
// more for their start and shade.
TEST_F(Type4Effects, BoltsTakeTheirDraws) {
  g.rnd.Seed(777);
  Random expected = g.rnd;
  for (int i = 0; i < 3 * 14; ++i) expected.Next();
  Draw(160, kEnemy, 20);
  EXPECT_EQ(g.rnd.State(), expected.State());
  for (int i = 0; i < 3 * 16; ++i) expected.Next();
  Draw(906, kEnemy, 11);
  EXPECT_EQ(g.rnd.State(), expected.State());
  Draw(160, kEnemy, 70);
  EXPECT_EQ(g.rnd.State(), expected.State()) << "no bolts after frame 69";
}

// 901 and 906 end themselves without the closing reset.
TEST_F(Type4Effects, SprayAndSparksEndThemselvesKeepingTheTint) {
  for (const auto& [id, last] : {std::pair{901, 75}, std::pair{906, 100}}) {
    SCOPED_TRACE(id);
    g.battle.BattleFlashColor = 55;
    g.battle.BattleVars.HidePartySprites() = 1;
    EXPECT_EQ(Draw(id, kEnemy, last - 1), last - 1);
    EXPECT_EQ(Draw(id, kEnemy, last), 0);
    EXPECT_EQ(g.battle.BattleFlashColor, 55);
    EXPECT_EQ(g.battle.BattleVars.HidePartySprites(), 1);
  }
}

// The sparks of 906 live in the work table: erased on frame 1, each placed
// inside 40..239 x 30..149 from frame 21.
TEST_F(Type4Effects, SparksKeepTheirPlaces) {
  g.battle.AnimWork.fill(-1);
  Draw(906, kEnemy, 1);
  for (int v : g.battle.AnimWork) EXPECT_EQ(v, 0);
  PlayTo(906, kEnemy, 30);
  for (int k = 0; k < 9; ++k) {
    EXPECT_GE(g.battle.AnimWork[k], 40);
    EXPECT_LE(g.battle.AnimWork[k], 240);
    EXPECT_GE(g.battle.AnimWork[k + 9], 30);
    EXPECT_LE(g.battle.AnimWork[k + 9], 150);
  }
  const auto kept = g.battle.AnimWork;
  Draw(906, kEnemy, 31);
  int moved = 0;
  for (int k = 0; k < 9; ++k) moved += g.battle.AnimWork[k] != kept[k] ? 1 : 0;
  EXPECT_LE(moved, 2) << "only the sparks at phase 4 jump";
}

}  // namespace
}  // namespace qrzt
