// Type-5 animations: every id's end frame and sounds through the dispatcher,
// and the worked frames of each group on a hand-made effect sheet.
#include "animations/abilities/type5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../animation_fixture.h"
#include "animations/abilities/effect_texts.h"
#include "animations/effect_drawing.h"
#include "battle/display/fighter_drawing.h"
#include "battle/display/fighter_sprites.h"
#include "battle/rules/pinned_draws.h"
#include "battle/rules/queue/availability.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/random.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::PlayedSound;

// The animation type that Play dispatches through the animation table to AttackAnimation05.
constexpr int kType5 = 5;

// The numbered effect lines of id 835, the only speaking id in the message test.
std::string_view abilities_line(int line) { return abilities::EffectText(835, line); }
// kSheetKey is written only at (0, 0) and made the colour key, so the rest of the sheet draws as
// solid blue or red.
constexpr uint16_t kLeftHalf = 0x001F, kRightHalf = 0xF800, kSheetKey = 0x0001;

// The fixed battle with effect sheet 0 replaced by a sheet whose columns
// below x 200 are blue and from 200 on red, and a black back buffer.
class Type5Test : public ::testing::Test, public AnimationBattle {
 protected:
  Type5Test() {
    auto sheet = platform::MakeSurface(400, 300);
    platform::Fill(*sheet, {0, 0, 200, 300}, kLeftHalf);
    platform::Fill(*sheet, {200, 0, 400, 300}, kRightHalf);
    sheet->SetPixel(0, 0, kSheetKey);
    sheet->SetColorKey(kSheetKey);
    g.display.EffectSheets[0] = sheet;
    // The frame cycle is fixed at 0 so that nothing that depends on it changes between tests.
    g.frame.FrameCycle = 0;
  }
  platform::Surface& Back() { return *g.display.BackBuffer; }
  void ClearBack() { platform::Fill(Back(), {0, 0, Back().Width(), Back().Height()}, 0); }
  // Frame f of the effect drawn alone on a black screen; whether it ended.
  bool Draw(int action, int target, int f) {
    ClearBack();
    int32_t frame = f;
    EXPECT_TRUE(AttackAnimation05(g, action, target, frame));
    return frame == 0;
  }
  int Count(uint16_t value) {
    int n = 0;
    for (int y = 0; y < Back().Height(); ++y)
      for (int x = 0; x < Back().Width(); ++x) n += Back().Pixel(x, y) == value;
    return n;
  }
  // Pixels that are not black, whatever their colour.
  int Drawn() { return Back().Width() * Back().Height() - Count(0); }
  std::vector<uint16_t> Pixels() {
    std::vector<uint16_t> p;
    for (int y = 0; y < Back().Height(); ++y)
      for (int x = 0; x < Back().Width(); ++x) p.push_back(Back().Pixel(x, y));
    return p;
  }
};

// Each id of a group ends on the group's frame and plays exactly one sound, on frame 1, both on a
// party member and on an enemy.
TEST_F(Type5Test, EveryIdEndsOnItsFrameWithItsSounds) {
  struct Group {
    std::vector<int> ids;
    int end, sound;
  } groups[] = {
      {{346, 347, 1347, 1703}, 80, 139},
      {{114, 551, 552, 553, 554, 555, 556, 557, 558, 1377}, 35, 148},
      {{272}, 25, 178},
      {{743, 1759, 1787}, 22, 131},
      {{746, 129, 827, 828, 1520, 1908}, 35, 181},
      {{747, 1438, 1439}, 20, 169},
      {{271, 835, 836, 884, 1210}, 75, 194},
      {{268, 1354, 1355, 1939}, 50, 211},
      {{275, 824, 825, 1341, 1348, 1776}, 50, 224},
      {{130, 1598, 1855}, 40, 147},
      {{183, 764}, 30, 147},
      {{263, 801, 802, 803, 1224}, 80, 216},
      {{804, 805, 253, 550, 869, 608, 1895, 1932}, 40, 232},
      {{113, 503, 506, 518, 519, 1351, 1352, 1385, 1437, 1545, 1819, 1967}, 62, 122},
      {{821, 853, 1252, 1923, 1938, 1945}, 90, 229},
      {{191, 192, 193}, 50, 227},
  };
  for (const Group& grp : groups) {
    for (int id : grp.ids) {
      for (int target : {kMember, kEnemy}) {
        SCOPED_TRACE("id " + std::to_string(id) + " on " + std::to_string(target));
        Reset();
        const auto run = Play(kType5, id, target);
        EXPECT_EQ(run.end, grp.end);
        EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, grp.sound}}));
      }
    }
  }
}

TEST_F(Type5Test, OrbitRisesAfterItsSecondSound) {
  for (int id : {274, 1510}) {
    SCOPED_TRACE(id);
    Reset();
    const auto run = Play(kType5, id, kEnemy);
    EXPECT_EQ(run.end, 60);
    // A second sound on frame 30; on frame 5 the two ids hold different positions in AnimWork[0]
    // and [1], and 274 draws from the red half.
    EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 209}, {30, 208}}));
  }
  Draw(274, kEnemy, 5);
  EXPECT_EQ(g.battle.AnimWork[0], 261);
  EXPECT_EQ(g.battle.AnimWork[1], 178);
  EXPECT_GT(Count(kRightHalf), 0);
  Draw(1510, kEnemy, 5);
  EXPECT_EQ(g.battle.AnimWork[0], 283);
  EXPECT_EQ(g.battle.AnimWork[1], 150);
}

// Only id 835 writes lines: the first on 20 to 44 and the second on 45 to 74, with nothing on 19
// or on the end frame 75; the other ids of its group write none.
TEST_F(Type5Test, OnlyTheSpeakingHitSequenceWritesTheMessage) {
  struct Case {
    int id, f;
    std::string_view message;
  } cases[] = {
      {835, 19, "-"},
      {835, 20, abilities_line(1)},
      {835, 44, abilities_line(1)},
      {835, 45, abilities_line(2)},
      {835, 74, abilities_line(2)},
      {835, 75, "-"},
      {271, 30, "-"},
      {836, 50, "-"},
      {884, 30, "-"},
      {1210, 60, "-"},
  };
  for (const Case& c : cases) {
    g.frame.MessageText = "-";
    Draw(c.id, kEnemy, c.f);
    EXPECT_EQ(g.frame.MessageText, c.message) << c.id << " on " << c.f;
  }
  EXPECT_FALSE(abilities_line(1).empty());
  EXPECT_NE(abilities_line(1), abilities_line(2));
}

TEST_F(Type5Test, SparklesDrawYThenXOnTheTargetsSide) {
  // Frame 1: sparkle 0 is placed first, y from the first draw, x second.
  ASSERT_TRUE(testing_support::PinDraws(g.rnd, {testing_support::Roll(7, 120), testing_support::Roll(30, 60)}));
  Draw(268, kMember, 1);
  EXPECT_EQ(g.battle.AnimWork[15], 7 + 12);
  EXPECT_EQ(g.battle.AnimWork[0], 30 + 200);
  struct Side {
    int target, lo, hi;
  } sides[] = {{kMember, 200, 259}, {kEnemy, 50, 169}, {7, 50, 169}};
  for (const Side& s : sides) {
    for (int f = 1; f <= 49; ++f) {
      Draw(1354, s.target, f);
      for (int k = 0; k <= 14; ++k) {
        EXPECT_GE(g.battle.AnimWork[k], s.lo);
        EXPECT_LE(g.battle.AnimWork[k], s.hi);
        EXPECT_GE(g.battle.AnimWork[k + 15], 12);
        EXPECT_LE(g.battle.AnimWork[k + 15], 131);
      }
    }
  }
}

TEST_F(Type5Test, LaserFliesInStandsAndIsPulledIn) {
  // Onto member 0, centre (243, 53), from the left.
  const uint16_t white = platform::RgbTo565(platform::Rgb(255, 255, 255));
  struct Case {
    int f, lit_x, dark_x;
  } cases[] = {
      {9, 218, 219},   // head at 243 - 250 + 225
      {20, 0, 243},    // far end at -7, the line stops short of the centre
      {29, 218, 217},  // 25 pixels long
  };
  for (const Case& c : cases) {
    // On member 0 the head is at 243 - 250 + 25 f; on frame 20 the lit part ends just short of the
    // centre, and on 29 the line is 25 pixels long.
    Draw(275, kMember, c.f);
    EXPECT_EQ(Back().Pixel(c.lit_x, 53), white) << c.f;
    EXPECT_EQ(Back().Pixel(c.dark_x, 53), 0) << c.f;
  }
  for (int f : {12, 25}) {
    Draw(275, kEnemy, f);
    const auto blue = Pixels();
    // 1348 draws the same pixels as 275 on the same frame.
    Draw(1348, kEnemy, f);
    EXPECT_EQ(Pixels(), blue) << f;
  }
}

TEST_F(Type5Test, RingsShowTheirLineOnFiftyOneToSeventyNine) {
  struct Case {
    int id, f;
    bool shown;
  } cases[] = {
      {263, 50, false},  {263, 51, true},  {263, 79, true},  {263, 80, false}, {1224, 51, true},
      {1224, 80, false}, {801, 60, false}, {802, 60, false}, {803, 60, false},
  };
  for (const Case& c : cases) {
    g.frame.MessageText = "-";
    Draw(c.id, kEnemy, c.f);
    if (c.shown) {
      EXPECT_EQ(g.frame.MessageText, abilities::EffectText(c.id, 1)) << c.id << " on " << c.f;
      EXPECT_NE(g.frame.MessageText, "") << c.id;
    } else {
      EXPECT_EQ(g.frame.MessageText, "-") << c.id << " on " << c.f;
    }
  }
  EXPECT_EQ(abilities::EffectText(263, 1), "レベルが半減した！");
  // The drawing leaves the back buffer's fill style solid.
  EXPECT_EQ(Back().fill_style, platform::FillSolid);
}

TEST_F(Type5Test, EarthquakeShakesBySizeAndPutsEveryoneBack) {
  auto& v = g.battle.BattleVars;
  auto& r = g.battle.FighterRecord;
  struct Case {
    int id, target, amplitude;
    std::vector<int> moved;
  } cases[] = {
      {804, kEnemy, 3, {4, 6, 7, 11}},
      {805, kEnemy, 6, {4, 6, 7, 11}},
      {1932, kMember, 3, {0, 1, 3}},
      {253, kEnemy, 3, {0, 1, 6, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Reset();
    // Slot 11 is emptied (X, data id and HP all 0) to see the quake move it without turning it
    // into a fighter.
    r.X(11) = 0;  // an empty slot of the enemies' side
    r.DataId(11) = 0;
    r.Hp(11) = 0;
    // A copy of the whole fighter record, to compare positions during and after the quake.
    const auto before = r;
    std::vector<bool> moved(12, false);
    for (int f = 1; f <= 40; ++f) {
      int32_t frame = f;
      AttackAnimation05(g, c.id, c.target, frame);
      // AnimWork[31] is 0 after frame 1 and 1 after each later frame.
      EXPECT_EQ(g.battle.AnimWork[31], f == 1 ? 0 : 1) << f;
      if (f == 40) {
        EXPECT_EQ(frame, 0);
        break;
      }
      // X shakes within ±amplitude and Y within 0..2 × amplitude; 805's amplitude is 6, the others
      // 3.
      EXPECT_GE(v.BattleShakeX(), -c.amplitude);
      EXPECT_LE(v.BattleShakeX(), c.amplitude);
      EXPECT_GE(v.BattleShakeY(), 0);
      EXPECT_LE(v.BattleShakeY(), 2 * c.amplitude);
      for (int k = 0; k < 12; ++k) {
        // Each fighter moves at most 3 pixels from its place on any frame; the listed slots must
        // move at least once.
        EXPECT_LE(std::abs(r.X(k) - before.X(k)), 3);
        moved[static_cast<size_t>(k)] = moved[static_cast<size_t>(k)] || r.X(k) != before.X(k);
      }
      // The jolted empty slot is no fighter: not drawn, not a target.
      if (r.X(11) != 0) {
        EXPECT_EQ(IsTargetable(g, 11), 0);
        ClearBack();
        DrawEnemyFighter(g, 11, 0);
        EXPECT_EQ(Drawn(), 0);
      }
    }
    for (int k : c.moved) EXPECT_TRUE(moved[static_cast<size_t>(k)]) << "slot " << k;
    // Frame 40 ends the quake and puts the shake and every fighter's X and Y back.
    EXPECT_EQ(v.BattleShakeX(), 0);
    EXPECT_EQ(v.BattleShakeY(), 0);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(r.X(k), before.X(k)) << k;
      EXPECT_EQ(r.Y(k), before.Y(k)) << k;
    }
  }
}

TEST_F(Type5Test, ParadeMarchesQuakesAndJittersFromTwentyOne) {
  const int x6 = g.battle.FighterRecord.X(kEnemy);
  const auto run = Play(kType5, 808, kEnemy);
  // 808 ends on 100; the quake it starts is cleared, the enemy ends within 3 pixels of its place
  // and the actor is back at 230.
  EXPECT_EQ(run.end, 100);
  // 194 every fourth frame; 131 from 22 every third, the later sound of a
  // frame replacing the earlier on its channel.
  const std::vector<PlayedSound> opening = {{1, 194},  {5, 194},  {9, 194},  {13, 194},
                                            {17, 194}, {21, 194}, {22, 131}, {25, 131}};
  ASSERT_GE(run.sounds.size(), opening.size());
  EXPECT_EQ(std::vector<PlayedSound>(run.sounds.begin(), run.sounds.begin() + 8), opening);
  EXPECT_EQ(g.battle.BattleVars.BattleShakeX(), 0);
  EXPECT_EQ(g.battle.BattleVars.BattleShakeY(), 0);
  EXPECT_LE(std::abs(g.battle.FighterRecord.X(kEnemy) - x6), 3);
  EXPECT_EQ(g.battle.FighterRecord.X(kMember), 230);
}

TEST_F(Type5Test, SparkBurstTakesSevenPairsAFrameToTheEnd) {
  for (int f : {42, 55, 61, 62}) {
    // The same seed in both generators; the expected one takes 14 draws below 60, seven pairs, and
    // the next draws must then agree.
    g.rnd = Random{};
    Random expected = g.rnd;
    for (int n = 0; n < 14; ++n) RandomBelow(expected, 60);
    Draw(113, kEnemy, f);
    EXPECT_EQ(RandomBelow(g.rnd, 1000000), RandomBelow(expected, 1000000)) << f;
  }
  Draw(113, kEnemy, 61);
  // Frame 61 draws nothing but still takes its 14 draws; frame 41 draws.
  EXPECT_EQ(Drawn(), 0);
  Draw(113, kEnemy, 41);
  EXPECT_GT(Drawn(), 0);
}

TEST_F(Type5Test, RandomHitsStrikeTenTimes) {
  const auto run = Play(kType5, 809, kEnemy);
  EXPECT_EQ(run.end, 40);
  std::vector<PlayedSound> hits;
  // One 194 on every fourth frame from 1 to 37, ten in all; frames 38 to 40 draw nothing.
  for (int f = 1; f <= 37; f += 4) hits.push_back({f, 194});
  EXPECT_EQ(run.sounds, hits);
  for (int f : {38, 39, 40}) {
    Draw(809, kEnemy, f);
    EXPECT_EQ(Drawn(), 0) << f;
  }
}

TEST_F(Type5Test, FlashesStreaksAndTheirSounds) {
  for (int id : {757, 758, 759, 760, 762, 763, 769, 771, 772, 774}) {
    Reset();
    const auto run = Play(kType5, id, kEnemy);
    EXPECT_EQ(run.end, 5) << id;
    EXPECT_TRUE(run.sounds.empty()) << id;
    // These ids end on frame 5 with no sound and leave no flash colour; 757 sets 0x0000FF on
    // frames 1 and 4 only.
    EXPECT_EQ(g.battle.BattleFlashColor, 0) << id;
  }
  for (int f = 1; f <= 5; ++f) {
    Draw(757, kEnemy, f);
    EXPECT_EQ(g.battle.BattleFlashColor, f == 1 || f == 4 ? 0x0000FF : 0) << f;
  }
  Reset();
  const auto run = Play(kType5, 259, kMember);
  EXPECT_EQ(run.end, 45);
  // 259 on a party member ends on 45 and plays 220 twice, on frames 1 and 15.
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 220}, {15, 220}}));
}

TEST_F(Type5Test, RainDriftsOverTheTargetsSide) {
  // The leftmost and rightmost columns holding any drawn pixel; lo stays 1000 and hi -1 when
  // nothing is drawn.
  const auto columns = [&](int& lo, int& hi) {
    lo = 1000, hi = -1;
    for (int y = 0; y < Back().Height(); ++y)
      for (int x = 0; x < Back().Width(); ++x)
        if (Back().Pixel(x, y) != 0) lo = std::min(lo, x), hi = std::max(hi, x);
  };
  struct Case {
    int target, f, lo, hi;
  } cases[] = {{kMember, 1, 13, 93}, {kMember, 90, 280, 319}, {kEnemy, 1, 277, 319}, {kEnemy, 30, 190, 270}};
  for (const Case& c : cases) {
    Draw(821, c.target, c.f);
    int lo = 0, hi = 0;
    columns(lo, hi);
    EXPECT_GE(lo, c.lo) << c.target << " on " << c.f;
    EXPECT_LE(hi, c.hi) << c.target << " on " << c.f;
  }
  // Id 1938 keeps the colour left set for its first layer.
  const uint16_t green = platform::RgbTo565(platform::Rgb(0, 255, 0));
  // 1938's first layer takes whatever fore colour it finds, here green; its frame leaves white
  // behind, so a second draw has no green.
  Back().fore_color = platform::Rgb(0, 255, 0);
  Draw(1938, kEnemy, 3);
  EXPECT_GT(Count(green), 0);
  Draw(1938, kEnemy, 3);  // left white by the last frame
  EXPECT_EQ(Count(green), 0);
}

TEST_F(Type5Test, PulsingRingsOnNineteenAndFifty) {
  // Member 0's centre (243, 53); radii 57, 54, 51, 48, 45.
  Draw(191, kMember, 19);
  // Rings every 3 pixels from 57 down to 45 at the centre's row; the radii between them stay
  // black.
  for (int r : {57, 54, 51, 48, 45}) EXPECT_NE(Back().Pixel(243 - r, 53), 0) << r;
  for (int r : {58, 56, 46, 44}) EXPECT_EQ(Back().Pixel(243 - r, 53), 0) << r;
  // 192 ends on frame 50 and draws nothing on it.
  EXPECT_TRUE(Draw(192, kMember, 50));
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(Type5Test, StreaksRunInRowByRow) {
  // Member 0: centre (243, 53), height 27, q = 1.6, row 0 eight rows down.
  for (int f : {1, 2, 3}) {
    Draw(259, kMember, f);
    // On member 0 a row's head is at 193 + 10 f, its first pixel left half, with nothing to its
    // left; y 61 is 53 + 8.
    const int x = 243 - 50 + 10 * f;
    EXPECT_EQ(Back().Pixel(x, 61), kLeftHalf) << f;
    EXPECT_EQ(Back().Pixel(x - 1, 61), 0) << f;
  }
  // Enemy 6: centre (84, 84), height 48, q = 2.65; row 3 (offset 0) from
  // the right: u = 10 f - 80, at 84 - u.
  Draw(259, kEnemy, 7);
  // On frame 7 u = -10, so the enemy's row is drawn at 84 + 10.
  EXPECT_EQ(Back().Pixel(84 + 10, 84), kLeftHalf);
}

TEST_F(Type5Test, AnUnlistedIdDrawsNothingAndKeepsItsFrame) {
  ClearBack();
  int32_t frame = 7;
  // An id that is not handled returns false and leaves the frame and the screen as they were.
  EXPECT_FALSE(AttackAnimation05(g, 1, kEnemy, frame));
  EXPECT_EQ(frame, 7);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(Type5Test, LaneRunnersTakeTheirColumnAndStopAtSeventy) {
  // 347 draws only from the sheet's red half and 346 only from the blue half; 1347 and 1703 draw
  // exactly what 346 does.
  Draw(347, kEnemy, 10);
  EXPECT_GT(Count(kRightHalf), 0);
  EXPECT_EQ(Count(kLeftHalf), 0);
  Draw(346, kEnemy, 10);
  const auto plain = Pixels();
  EXPECT_GT(Count(kLeftHalf), 0);
  EXPECT_EQ(Count(kRightHalf), 0);
  for (int id : {1347, 1703}) {
    Draw(id, kEnemy, 10);
    EXPECT_EQ(Pixels(), plain) << id;
  }
  // The lanes are fixed: another enemy, moved, sees the same herd.
  Place(7, 10, 200, 32, 32);
  Draw(346, 7, 10);
  EXPECT_EQ(Pixels(), plain);
  // Running right toward the party draws another picture.
  Draw(346, kMember, 10);
  // On a party member the runners go the other way, so the picture differs.
  EXPECT_NE(Pixels(), plain);

  // Frame 69 still draws; 70 draws nothing without ending, as the group's end is frame 80.
  EXPECT_FALSE(Draw(346, kEnemy, 69));
  EXPECT_GT(Drawn(), 0);
  EXPECT_FALSE(Draw(346, kEnemy, 70));
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(Type5Test, ConvergingLinesDrawLinesToFourteenRingsToTwentyNine) {
  // 114 and 1377 draw exactly what 551 does on frames 3, 12 and 20.
  for (int f : {3, 12, 20}) {
    Draw(551, kEnemy, f);
    const auto plain = Pixels();
    for (int id : {114, 1377}) {
      Draw(id, kEnemy, f);
      EXPECT_EQ(Pixels(), plain) << id << " on " << f;
    }
  }
  // The enemy's centre is (84, 84); the rings reach 22 pixels out.
  const auto far_from_centre = [&] {
    int n = 0;
    for (int y = 0; y < Back().Height(); ++y)
      for (int x = 0; x < Back().Width(); ++x)
        n += (std::abs(x - 84) > 30 || std::abs(y - 84) > 30) && Back().Pixel(x, y) != 0;
    return n;
  };
  // Lines reach beyond 30 pixels of the centre on frame 14; from frame 15 only the rings near the
  // centre are drawn, in solid white.
  Draw(551, kEnemy, 14);
  EXPECT_GT(far_from_centre(), 0);
  Draw(551, kEnemy, 15);
  EXPECT_EQ(far_from_centre(), 0);
  EXPECT_GT(Drawn(), 0);
  EXPECT_EQ(Back().fill_style, platform::FillSolid);
  EXPECT_EQ(Back().fore_color, platform::Rgb(255, 255, 255));
  Draw(551, kEnemy, 5);
  EXPECT_EQ(Drawn() > 0, true);
  // 553 draws nothing on frames 30 to 34 and ends on 35 without drawing.
  for (int f = 30; f <= 34; ++f) {
    EXPECT_FALSE(Draw(553, kEnemy, f));
    EXPECT_EQ(Drawn(), 0) << f;
  }
  EXPECT_TRUE(Draw(553, kEnemy, 35));
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(Type5Test, ComputedColoursRoundHalfToEvenAndStopAt255) {
  // Bundle 1 with palette 0 and |j| = 2: red 150 + 100 x 2 = 350.
  EXPECT_EQ(EffectColour(350, 250, 150), platform::Rgb(255, 250, 150));
  EXPECT_EQ(EffectColour(47.5, 46.5, 2.5), platform::Rgb(48, 46, 2));
}

TEST_F(Type5Test, WaveChainStepsTruncateTowardZero) {
  // Actor member 0 at (230, 40, 27 x 27): centre (243, 53), start (230, 45).
  // Target centre (103, 28): dx = -140, N = 10, dy = -25, step = -2 (not -3).
  // On frame 6 the wave is sin(pi) = 0: sprite 10 stands at (90, 25).
  Place(7, 87, 12, 32, 32);
  Draw(272, 7, 6);
  // Sprite 10's top-left pixel lands exactly at (90, 25).
  EXPECT_EQ(Back().Pixel(90, 25), kLeftHalf);
  EXPECT_EQ(Back().Pixel(90, 24), 0);
  EXPECT_EQ(Back().Pixel(89, 30), 0);  // no eleventh sprite
}

TEST_F(Type5Test, WaveChainCloseFightersGetThreeSprites) {
  // Target centre (263, 133): dx = 20 < 28, N = 2, step = 80 \ 2 = 40; the
  // three sprites stand at (230, 45), (244, 85), (258, 125).
  Place(1, 250, 120, 27, 27);
  Draw(272, 1, 6);
  // The third sprite's rightmost drawn column is 273.
  EXPECT_EQ(Back().Pixel(273, 125), kLeftHalf);
  EXPECT_EQ(Back().Pixel(274, 125), 0);
}

TEST_F(Type5Test, SquashPressesTheSpriteAndSpringsBack) {
  // 27 high: 2 pixels a frame up to frame 10, all 20 back on frame 20.
  for (int f = 1; f <= 22; ++f) {
    int32_t frame = f;
    AttackAnimation05(g, 743, kMember, frame);
    if (f >= 10 && f <= 19) {
      // 27 - 20 = 7 high and 40 + 20 = 60 down while pressed; it springs back to 27 high at 40 by
      // frame 22.
      EXPECT_EQ(g.battle.FighterRecord.Height(kMember), 7) << f;
      EXPECT_EQ(g.battle.FighterRecord.Y(kMember), 60) << f;
    }
  }
  EXPECT_EQ(g.battle.FighterRecord.Height(kMember), 27);
  EXPECT_EQ(g.battle.FighterRecord.Y(kMember), 40);
}

TEST_F(Type5Test, ASquashedSpriteWithNoHeightLeftDrawsNothing) {
  // A 15-pixel enemy is -5 high by frame 10.
  Place(7, 100, 120, 32, 15);
  ClearBack();
  DrawEnemySprite(g, 7, 0, 0, 0);
  ASSERT_GT(Drawn(), 0);
  for (int f = 1; f <= 10; ++f) {
    int32_t frame = f;
    AttackAnimation05(g, 1759, 7, frame);
  }
  // A height of 0 or less makes DrawEnemySprite draw nothing.
  ASSERT_EQ(g.battle.FighterRecord.Height(7), -5);
  ClearBack();
  DrawEnemySprite(g, 7, 0, 0, 0);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(Type5Test, BeamTailLeavesOnSixteen) {
  // Actor member 0 on member 1 right below its front edge: the beam leaves
  // (257, 53) and runs right; its tail is at the start up to frame 15.
  Place(1, 244, 180, 27, 27);
  // The tail is at the start on frame 15 and gone on 16; the effect ends on 35.
  Draw(746, 1, 15);
  EXPECT_NE(Back().Pixel(257, 53), 0);
  Draw(746, 1, 16);
  EXPECT_EQ(Back().Pixel(257, 53), 0);
  EXPECT_FALSE(Draw(746, 1, 34));
  EXPECT_TRUE(Draw(746, 1, 35));
}

TEST_F(Type5Test, VanishLeavesTheBattleOnFifteen) {
  auto& r = g.battle.FighterRecord;
  g.battle.HitState.WasActive(kEnemy) = 1;
  int32_t frame = 0;
  for (int f = 1; f <= 20; ++f) {
    frame = f;
    AttackAnimation05(g, 1438, kEnemy, frame);
    if (f <= 14) {
      // Odd frames put the enemy 300 left of 60 and even frames put it back; frame 15 leaves it
      // away, marks it absent, clears its active flag, and it ends on 20 at 60 - 1800.
      EXPECT_EQ(r.X(kEnemy), f % 2 == 1 ? 60 - 300 : 60) << f;
      EXPECT_EQ(g.battle.FighterFlags.Absent(kEnemy), 0) << f;
    }
    if (f == 15) {
      EXPECT_EQ(r.X(kEnemy), 60 - 300);
      EXPECT_EQ(g.battle.FighterFlags.Absent(kEnemy), 20000);
      EXPECT_EQ(g.battle.HitState.WasActive(kEnemy), 0);
    }
  }
  EXPECT_EQ(frame, 0);
  EXPECT_EQ(r.X(kEnemy), 60 - 1800);
}

}  // namespace
}  // namespace qrzt
