// Type-10 boss scenes: every id's end frame and sounds through the
// dispatcher, the battle state each scene leaves, and worked frames on
// hand-painted sheets.
#include "animations/boss_scenes/type10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "animations/animation_table.h"
#include "animations/standard/effect_sheet.h"
#include "frame/display.h"
#include "frame/game.h"
#include "frame/state.h"
#include "platform/surface.h"

namespace qrzt {
namespace {

using testing_support::AnimationBattle;
using testing_support::ClearField;
using testing_support::CountPaint;
using testing_support::kField;
using testing_support::kSheetKey;
using testing_support::PlayedSound;

// Type code handed to Play, so these runs go through the dispatcher DrawAttackAnimation rather
// than calling AttackAnimation10 directly.
constexpr int kType10 = 10;
// Colour painted on the test sheets and counted by Painted(); kOther is a second colour, so two
// pictures on one frame can be told apart.
constexpr uint16_t kPaint = 0x07E0;
constexpr uint16_t kOther = 0xF800;

// A blank keyed sheet with chosen rectangles painted.
platform::SurfaceRef BlankSheet(int w, int h) {
  // Every pixel holds the colour key, so any part of the sheet left unpainted is skipped when
  // blitted and leaves the field as it was.
  auto sheet = platform::MakeSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sheet->SetPixel(x, y, kSheetKey);
  sheet->SetColorKey(kSheetKey);
  return sheet;
}
// No bounds check: x and y are inclusive and x + w and y + h exclusive. For example, Paint(sheet,
// 100, 50, 48, 48, c) fills columns 100..147 and rows 50..97.
void Paint(platform::SurfaceRef& sheet, int x, int y, int w, int h, uint16_t c) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) sheet->SetPixel(px, py, c);
}

// The fixed battle: member 0 the 27 x 27 box at (230, 40), enemy 6 the
// 48 x 48 box at (60, 60), centre (84, 84), enemy 7 at (100, 120). The
// enemies' data row has its sprite, 48 x 48 at (100, 50), painted on enemy
// sheet 4 (file 5).
class Type10Test : public ::testing::Test, public AnimationBattle {
 protected:
  Type10Test() {
    // A full-screen sheet, so sprite rectangles anywhere on it stay inside.
    auto sheet = BlankSheet(640, 480);
    Paint(sheet, 100, 50, 48, 48, kPaint);
    g.display.EnemySheets[4] = sheet;
    g.db.EnemyTable.Sheet(kEnemyId) = 5;
    // The four SpriteRect entries are x, y, w and h of the painted block, so a whole-sprite blit
    // paints exactly 48 * 48 pixels.
    for (int k = 0; k < 4; ++k) g.db.EnemyTable.SpriteRect(kEnemyId, k) = std::array{100, 50, 48, 48}[k];
  }
  uint16_t At(int x, int y) const { return g.display.BackBuffer->Pixel(x, y); }
  // Frame f of the scene on a cleared field and message; whether it ended.
  bool Draw(int id, int target, int f) {
    // Clearing the field before each frame makes Painted() and At() reflect only what this one
    // frame drew.
    ClearField(g);
    // "-" marks the message as untouched, so a test can tell a frame that wrote no line ("-") from
    // one that cleared it ("").
    g.frame.MessageText = "-";
    int32_t frame = f;
    // AttackAnimation10 returns true for ids it has a scene for; id 1000 below returns false.
    EXPECT_TRUE(AttackAnimation10(g, id, target, frame));
    return frame == 0;
  }
  // Frames first..last; the frame that ended it, or 0.
  int Run(int id, int target, int last, int first = 1) {
    // Each frame gets a fresh counter, as in the battle; because Draw clears the field, only the
    // last frame's drawing survives a Run, while battle state builds up over all frames.
    for (int f = first; f <= last; ++f)
      if (Draw(id, target, f)) return f;
    return 0;
  }
  int Painted(uint16_t c = kPaint) const { return CountPaint(g, c); }
  BattleState& B() { return g.battle; }
  FighterRecordTable& Fr() { return g.battle.FighterRecord; }
};

TEST_F(Type10Test, EveryIdEndsOnItsFrameWithItsSounds) {
  // Sounds from `from` to `to` every `step` frames; every(105, 480, 25, 329) gives 105, 130, ...,
  // 480, sixteen entries.
  const auto every = [](int from, int to, int step, int sound) {
    std::vector<PlayedSound> s;
    for (int f = from; f <= to; f += step) s.push_back({f, sound});
    return s;
  };
  // Strand death: sound 331 on twelve irregular frames up to 90, then 329 every 25 frames from
  // 105.
  std::vector<PlayedSound> strands = {{1, 331},  {25, 331}, {28, 331}, {40, 331}, {60, 331}, {62, 331},
                                      {65, 331}, {80, 331}, {82, 331}, {84, 331}, {87, 331}, {90, 331}};
  for (const PlayedSound& s : every(105, 480, 25, 329)) strands.push_back(s);
  // Melting death: three 331s, then 329 on frames 55, 80, 105, 130 and 155.
  std::vector<PlayedSound> melt = {{1, 331}, {25, 331}, {28, 331}};
  for (const PlayedSound& s : every(55, 155, 25, 329)) melt.push_back(s);
  // Unlike EndsAndSounds, each case carries its own target, so the loop below replaces
  // ExpectEndsAndSounds.
  struct Case {
    std::vector<int> ids;
    int target, end;
    std::vector<PlayedSound> sounds;
  } cases[] = {
      {{1960}, kEnemy, 1, {}},
      {{1909}, kEnemy, 550, strands},
      {{1915}, kEnemy, 178, melt},    // 48 pixels high
      {{1862, 1910}, kEnemy, 1, {}},  // nothing due, nobody waiting
      {{1791}, kEnemy, 38, {{1, 196}}},
      {{1918}, kEnemy, 70, {{1, 138}, {10, 138}, {20, 138}}},
      {{1922}, kEnemy, 70, {{1, 209}}},
      {{1926}, kEnemy, 40, {{1, 171}}},
      {{1927}, kEnemy, 50, {{1, 229}}},
      {{1925}, kMember, 50, {{1, 229}}},
      {{346, 1723}, kEnemy, 50, every(1, 49, 2, 237)},
      {{1726}, kEnemy, 80, every(2, 52, 2, 237)},
      {{1722}, kEnemy, 30, {{1, 172}, {21, 129}}},
      {{1803}, kEnemy, 23, {{1, 244}}},
      {{1842}, kEnemy, 400, {}},
      {{1802}, kEnemy, 35, {{1, 277}}},
      {{1753}, kEnemy, 20, {{1, 132}}},
      {{284}, kEnemy, 40, {{1, 213}}},
      {{1579, 1935}, kEnemy, 40, {{1, 302}}},
      {{1857}, kEnemy, 45, {{1, 310}, {16, 310}, {16, 104}, {31, 104}}},
      {{706}, kEnemy, 30, {{1, 113}, {8, 175}, {16, 174}}},
  };
  for (const Case& c : cases) {
    for (int id : c.ids) {
      SCOPED_TRACE("id " + std::to_string(id));
      // A scene can move, kill or revive fighters, so each id starts from the fixed battle.
      Reset();
      // The limit is 600 rather than Play's default 200 because id 1909 only ends on frame 550.
      const auto run = Play(kType10, id, c.target, 600);
      EXPECT_EQ(run.end, c.end);
      EXPECT_EQ(run.sounds, c.sounds);
    }
  }
}

TEST_F(Type10Test, AnIdWithoutASceneIsEndedByTheDispatcher) {
  int32_t frame = 1;
  EXPECT_FALSE(AttackAnimation10(g, 1000, kEnemy, frame));
  // An id with no scene is ended by the dispatcher's fallback run, so the action is not kept
  // waiting.
  EXPECT_EQ(Play(kType10, 1000, kEnemy).end, kUnknownAnimationLastFrame);
}

TEST_F(Type10Test, ForcedEndEndsTheBattleOnTheFirstFrame) {
  EXPECT_TRUE(Draw(1960, kEnemy, 1));
  // The scene only sets ForcedEnd, draws nothing and ends on its first frame.
  EXPECT_EQ(B().BattleVars.ForcedEnd(), 1000);
  EXPECT_EQ(Painted(), 0);
}

TEST_F(Type10Test, StrandDeathShakesSpeaksAndKills) {
  g.frame.MusicRequest = 40;
  Draw(1909, kEnemy, 1);
  // Frame 1 moves the enemy 1000 pixels right of 60, off the screen, and silences the music
  // request.
  EXPECT_EQ(Fr().X(kEnemy), 1060);
  EXPECT_EQ(g.frame.MusicRequest, 0);
  EXPECT_NE(B().BattleFlashColor, 0);
  // The flash set on frame 1 is gone by frame 5.
  Draw(1909, kEnemy, 5);
  EXPECT_EQ(g.frame.MessageText, "-");  // no line yet
  EXPECT_EQ(B().BattleFlashColor, 0);
  Draw(1909, kEnemy, 105);
  // On frame 105 the whole 48 x 48 sprite is drawn where the enemy stood before it was moved away.
  EXPECT_EQ(Painted(), 48 * 48);
  EXPECT_EQ(At(60, 60), kPaint);
  // Frame 106: same place, full width; the strands reach past the sprite
  // into the blank sheet and draw nothing.
  Draw(1909, kEnemy, 106);
  EXPECT_EQ(Painted(), 48 * 48);
  EXPECT_EQ(At(60, 60), kPaint);
  Draw(1909, kEnemy, 107);
  // By frame 107 the picture has left the box's left edge and reaches x 108, one column past the
  // box's right edge at 107.
  EXPECT_EQ(At(60, 60), kField);
  EXPECT_EQ(At(108, 60), kPaint);

  std::string lines[3];
  for (int k = 0; k < 3; ++k) {
    // Frames 40 and 41 carry two different spoken lines; frame 250 shows one opening with a
    // full-width space.
    Draw(1909, kEnemy, std::array{40, 41, 250}[k]);
    lines[k] = g.frame.MessageText;
  }
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_TRUE(lines[0].find("「") != std::string::npos);
  EXPECT_EQ(lines[2].rfind("　", 0), 0u);
  Draw(1909, kEnemy, 251);
  // Frame 251 empties the message instead of leaving it, so the line does not stay after the
  // speech.
  EXPECT_EQ(g.frame.MessageText, "");

  EXPECT_TRUE(Draw(1909, kEnemy, 550));
  EXPECT_EQ(Fr().Hp(kEnemy), 0);
  // The enemy stays off screen with HomeX still 0: this scene stores no home, unlike 1915.
  EXPECT_EQ(Fr().X(kEnemy), 1060);  // left off the screen, no home
  EXPECT_EQ(B().HomeX[kEnemy], 0);
}

TEST_F(Type10Test, MeltingDeathStoresItsHomeAndSinks) {
  // The melt ends on frame 178 with HomeY keeping the old 60 while Y sits 1000 lower.
  EXPECT_EQ(Run(1915, kEnemy, 300), 178);
  EXPECT_EQ(B().HomeY[kEnemy], 60);
  EXPECT_EQ(Fr().Y(kEnemy), 1060);
  EXPECT_EQ(Fr().Hp(kEnemy), 0);
  EXPECT_EQ(B().BattleFlashColor, 0);
  Reset();
  Run(1915, kEnemy, 50);
  // By frame 50 the sprite is drawn whole at the enemy's box.
  EXPECT_EQ(At(60, 60), kPaint);
  // Frame 63: d = 26, eight rows lost, six pixels lower, shaken right.
  Draw(1915, kEnemy, 63);
  // Row 65 is now field: the top of the sprite starts at 66, six rows lower.
  EXPECT_EQ(At(60, 65), kField);
  // Column 61, one right of the box's left edge, is the shake.
  EXPECT_EQ(At(61, 66), kPaint);
  // 48 - 8 = 40 rows are kept, so rows 66 to 66 + 39 = 105 are painted.
  EXPECT_EQ(At(61, 66 + 39), kPaint);  // the last row kept
}

TEST_F(Type10Test, ASheetOutsideTheLoadedOnesDrawsNothing) {
  // Sheet values 0, 15 and -3 pick no loaded enemy sheet, so neither death scene paints, even past
  // the frames where they draw the sprite (105 and 50).
  for (int sheet : {0, 15, -3}) {
    SCOPED_TRACE(sheet);
    Reset();
    g.db.EnemyTable.Sheet(kEnemyId) = sheet;
    Run(1909, kEnemy, 110);
    EXPECT_EQ(Painted(), 0);
    Reset();
    Run(1915, kEnemy, 60);
    EXPECT_EQ(Painted(), 0);
  }
}

// The final battle: slot 4 the first form, slots 5 to 9 waiting absent.
class FinalFormsTest : public Type10Test {
 protected:
  FinalFormsTest() { Forms(); }
  // Slots 4 to 9 stand 48 x 48 at x = 10 * slot and y 30 with 50000 HP; Absent 20000 marks a form
  // that has not yet come. Both script steps start at 7, and an arrival sets both back to 0.
  void Forms() {
    Reset();
    for (int s = 4; s <= 9; ++s) {
      Place(s, 10 * s, 30, 48, 48);
      Fr().Hp(s) = 50000;
      if (s > 4) B().FighterFlags.Absent(s) = 20000;
    }
    B().BattleVars.ScriptStep() = 7;
    B().BattleVars.SecondStep() = 7;
  }
  void Fall(int s) {
    // A fallen form has no HP and is no longer marked absent; an arrived one keeps its HP.
    Fr().Hp(s) = 0;
    B().FighterFlags.Absent(s) = 0;
  }
  void Arrived(int s) { B().FighterFlags.Absent(s) = 0; }
  void ExpectArrival(int slot, int end) {
    // Run starts again from frame 1, so any step made in an earlier Run is repeated.
    EXPECT_EQ(Run(1862, kEnemy, 500), end);
    EXPECT_EQ(B().FighterFlags.Absent(slot), 0);
    EXPECT_EQ(B().BattleVars.ScriptStep(), 0);
    EXPECT_EQ(B().BattleVars.SecondStep(), 0);
  }
};

TEST_F(FinalFormsTest, NoFormIsDueWhileTheFirstIsStrong) {
  // At 40000 HP the first form still counts as strong: the scene ends at once and changes neither
  // the step nor slot 5.
  Fr().Hp(4) = 40000;
  EXPECT_TRUE(Draw(1862, kEnemy, 1));
  EXPECT_EQ(B().BattleVars.ScriptStep(), 7);
  EXPECT_EQ(B().FighterFlags.Absent(5), 20000);
}

TEST_F(FinalFormsTest, TheSecondFormDescendsBeforeTheThird) {
  Fall(4);
  int music10 = 0;
  for (int f = 1; f <= 100; ++f) {
    if (Draw(1862, kEnemy, f)) {
      EXPECT_EQ(f, 100);
      break;
    }
    // The music request is read on frame 10, when this scene changes it.
    if (f == 10) music10 = g.frame.MusicRequest;
  }
  EXPECT_EQ(music10, 71);
  EXPECT_EQ(B().FighterFlags.Absent(5), 0);
  EXPECT_EQ(B().FighterFlags.Absent(6), 20000);
  // Slot 5 is moved from its place (50, 30) to (31, 71).
  EXPECT_EQ(Fr().X(5), 31);
  EXPECT_EQ(Fr().Y(5), 71);
  EXPECT_EQ(B().BattleVars.ScriptStep(), 0);
}

TEST_F(FinalFormsTest, TheThirdFormMakesRoomOnlyBesideAStandingSecond) {
  Fall(4);
  Arrived(5);
  Draw(1862, kEnemy, 1);
  // Frame 1 of the third form's arrival sets the picture override, the music and a spoken line.
  EXPECT_EQ(B().BattleVars.GifOverride(), 250);
  EXPECT_EQ(g.frame.MusicRequest, 163);
  EXPECT_TRUE(g.frame.MessageText.find("「") != std::string::npos);
  Draw(1862, kEnemy, 50);
  // By frame 50 no line is written, so the "-" marker remains.
  EXPECT_EQ(g.frame.MessageText, "-");
  const int x5 = Fr().X(5);  // one step made on frame 50, done again below
  ExpectArrival(6, 300);
  EXPECT_EQ(Fr().X(6), 31);
  EXPECT_EQ(Fr().Y(6), 30);
  // The standing second form steps aside 52 pixels beyond where frame 50 had left it.
  EXPECT_EQ(Fr().X(5), x5 + 52);

  Forms();  // slot 5 fallen instead
  Fall(4);
  Fall(5);
  const int fallen_x5 = Fr().X(5);
  ExpectArrival(6, 300);
  // With slot 5 fallen it is not moved, and the third form lands at 81 instead of 31.
  EXPECT_EQ(Fr().X(6), 81);
  EXPECT_EQ(Fr().X(5), fallen_x5);
}

TEST_F(FinalFormsTest, TheReversedPictureAndTheFormsOwnSprite) {
  auto pic = BlankSheet(400, 240);
  // The 400 x 240 picture holds 80 x 120 cells five to a row, so the cell at (320, 120) is the
  // tenth, cell 9.
  Paint(pic, 320, 120, 80, 120, kOther);  // cell 9
  Paint(pic, 0, 0, 80, 120, kPaint);      // cell 0, 48 x 48 of it drawn
  Fall(4);
  Arrived(5);
  Run(1862, kEnemy, 179);
  g.display.EffectSheets[3] = pic;  // what the battle loads for the next call
  Draw(1862, kEnemy, 180);
  // Frame 180 draws a 48 x 48 part of cell 9, the reversed order's first cell.
  EXPECT_EQ(Painted(kOther), 48 * 48);
  Draw(1862, kEnemy, 279);
  EXPECT_EQ(Painted(), 48 * 48);
  // Cell 0 is wiped to the key, so anything painted on frame 280 must come from the enemy sheet.
  Paint(pic, 0, 0, 80, 120, kSheetKey);
  Draw(1862, kEnemy, 280);  // the sprite from the enemy sheet
  EXPECT_EQ(Painted(), 48 * 48);
  // (31, 30) is where the third form arrived in ExpectArrival.
  EXPECT_EQ(At(31, 30), kPaint);
}

TEST_F(FinalFormsTest, LaterFormsEndOnTheirOwnFrames) {
  struct Case {
    std::vector<int> fallen, arrived;
    int slot, end, music;
  } cases[] = {
      {{4}, {5}, 6, 300, 163},
      {{4, 5}, {6}, 7, 230, 161},
      {{4, 5, 6}, {7}, 8, 400, 73},
      {{4, 5, 6, 7}, {8}, 9, 400, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    Forms();
    for (int s : c.fallen) Fall(s);
    for (int s : c.arrived) Arrived(s);
    // Frame 1 alone shows the music each arrival asks for.
    Draw(1862, kEnemy, 1);
    EXPECT_EQ(g.frame.MusicRequest, c.music);
    ExpectArrival(c.slot, c.end);
  }
}

TEST_F(FinalFormsTest, AfterImagesOnOddFramesThenTheSteadyForm) {
  Fall(4);
  Fall(5);
  Fall(6);
  Arrived(7);
  Run(1862, kEnemy, 249);
  const int x8 = Fr().X(8);
  // The fourth form (slot 8) has arrived at x 31 by frame 249.
  EXPECT_EQ(x8, 31);
  Draw(1862, kEnemy, 250);
  EXPECT_EQ(Painted(), 0);
  Draw(1862, kEnemy, 251);
  // On frame 251 copies stand 49 pixels either side: the left one starts at x -18, so only 48 - 18
  // = 30 of its columns show, and the right one is whole.
  EXPECT_EQ(Painted(), 30 * 48 + 48 * 48);  // the left copy cut at the edge
  // x8 - 49 + 47 = 29, the last column of the cut copy.
  EXPECT_EQ(At(x8 - 49 + 47, 31), kPaint);
  EXPECT_EQ(At(x8 + 49, 31), kPaint);
  Draw(1862, kEnemy, 300);
  EXPECT_EQ(Painted(), 0);
  Draw(1862, kEnemy, 302);
  // Frame 300 shows nothing and frame 302 shows the form's single sprite.
  EXPECT_EQ(Painted(), 48 * 48);
}

TEST_F(Type10Test, TheChallengerSlidesInWithTheRanksMusic) {
  struct Case {
    int rank, slot, music;
  } cases[] = {{1, 7, 5}, {0, 7, 175}, {1, 8, -1}, {10, 8, 149}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Reset();
    Place(c.slot, 20, 90, 32, 32);
    // The slot before the challenger must be down for it to come.
    Fr().Hp(c.slot - 1) = 0;
    B().FighterFlags.Absent(c.slot) = 20000;
    B().EventBattle[2] = static_cast<int16_t>(c.rank);
    B().BattleVars.ScriptStep() = 4;
    g.frame.MusicRequest = -1;
    for (int f = 1; f <= 39; ++f) {
      ASSERT_FALSE(Draw(1910, kEnemy, f));
      if (f == 10) {
        EXPECT_EQ(g.frame.MusicRequest, c.music);
      }
    }
    // Through frame 39 the challenger stays absent; frame 40 ends the scene and places it at x
    // 320.
    EXPECT_EQ(B().FighterFlags.Absent(c.slot), 20000);
    EXPECT_TRUE(Draw(1910, kEnemy, 40));
    EXPECT_EQ(B().FighterFlags.Absent(c.slot), 0);
    EXPECT_EQ(Fr().X(c.slot), 320);
    EXPECT_EQ(B().BattleVars.ScriptStep(), 0);
  }
}

TEST_F(Type10Test, MinionsCalledBackOnlyWhenDown) {
  Place(5, 135, 20, 32, 32);
  Place(6, 95, 60, 32, 32);
  Place(7, 95, 100, 32, 32);
  // Only slot 6 is down and floating.
  Fr().Hp(6) = 0;
  g.statuses.FighterStatus(6, StatusFloat) = 20000;
  Run(1791, kEnemy, 14);
  // After 14 frames the fallen minion is 200 pixels left of 95, holds 7777 HP and has lost the
  // float status.
  EXPECT_EQ(Fr().X(6), -105);
  EXPECT_EQ(Fr().Hp(6), 7777);
  EXPECT_EQ(g.statuses.FighterStatus(6, StatusFloat), 0);
  // A fresh run ends on frame 38 with the minion back at 95, and the standing slots 5 and 7 are
  // untouched.
  EXPECT_EQ(Run(1791, kEnemy, 40), 38);
  EXPECT_EQ(Fr().X(6), 95);
  EXPECT_EQ(Fr().X(5), 135);
  EXPECT_EQ(Fr().Hp(5), 100);
  EXPECT_EQ(Fr().Hp(7), 100);
}

TEST_F(Type10Test, CreatureAndArmsUnrollThenJoin) {
  auto sheet2 = BlankSheet(640, 480);
  Paint(sheet2, 459, 376, 13, 13, kPaint);
  g.display.EnemySheets[2] = sheet2;
  Place(4, 40, 40, 13, 13);
  Fr().Hp(4) = 0;
  B().FighterFlags.Absent(4) = 20000;
  Draw(1918, 4, 1);
  EXPECT_EQ(Painted(), 0);
  Draw(1918, 4, 7);
  // Frame 7 shows three 13-pixel rows of the unrolling creature.
  EXPECT_EQ(Painted(), 13 * 3);
  for (int f : {30, 31, 64, 65}) {
    Draw(1918, 4, f);
    // Lines are written only on frames 31 to 64; 30 and 65 keep the marker.
    EXPECT_EQ(g.frame.MessageText != "-", f > 30 && f < 65) << f;
  }
  EXPECT_TRUE(Draw(1918, 4, 70));
  // The creature comes back with 3999 HP and is no longer absent.
  EXPECT_EQ(Fr().Hp(4), 3999);
  EXPECT_EQ(B().FighterFlags.Absent(4), 0);

  // The arms: slot 8 down regrows, slot 4 standing keeps its HP.
  Reset();
  Place(4, 40, 40, 30, 30);
  Place(8, 120, 40, 30, 30);
  Fr().Hp(4) = 250;
  Fr().Hp(8) = 0;
  EXPECT_EQ(Run(1922, kEnemy, 80), 70);
  EXPECT_EQ(Fr().Hp(4), 250);
  // Only the downed arm regrows to 3999; the standing one keeps its 250.
  EXPECT_EQ(Fr().Hp(8), 3999);
}

TEST_F(Type10Test, OnlyFallenEnemiesOfTheKindAreRevived) {
  for (int s : {4, 5, 9}) Place(s, 20 * s, 100, 13, 13);
  Fr().Hp(4) = 0;
  Fr().Hp(5) = 0;
  Fr().DataId(4) = 844;
  Fr().DataId(9) = 844;  // standing
  // Only slot 4 is both fallen and of kind 844: slot 5 is fallen but of kind 5, and slot 9 is
  // standing.
  EXPECT_EQ(Run(1926, kEnemy, 50), 40);
  EXPECT_EQ(Fr().Hp(4), 1000);
  EXPECT_EQ(Fr().Hp(5), 0);
  EXPECT_EQ(Fr().Hp(9), 100);
}

TEST_F(Type10Test, WhirlwindCarriesTheStandingPartsOff) {
  // The battle speed is set to 4 for this run.
  g.settings.ConfigValues[CfgBattleSpeed] = 4;
  g.display.EffectSheets[1] = BlankSheet(640, 480);
  Paint(g.display.EffectSheets[1], 0, 384, 294, 96, kPaint);
  for (int s : {4, 5, 8, 9}) Place(s, 10 * s, 20 + s, 32, 32);
  Fr().Hp(5) = 0;
  // The first painted column on row 20 for frames 1 to 6, tracking the whirlwind's sway.
  constexpr std::array kLeftEdges = {62, 74, 76, 64, 62, 70};
  for (int f = 1; f <= 6; ++f) {
    Draw(1927, kEnemy, f);
    int left = 0;
    while (left < 320 && At(left, 20) != kPaint) ++left;
    EXPECT_EQ(left, kLeftEdges[static_cast<size_t>(f - 1)]) << f;
  }
  // By frame 6 the standing parts are lifted 1000 pixels up.
  EXPECT_EQ(Fr().Y(4), 24 - 1000);
  // Run continues from frame 7, so frames 1 to 6 are not repeated.
  EXPECT_EQ(Run(1927, kEnemy, 60, 7), 50);
  for (int s : {4, 8, 9}) {
    const int v = B().FighterFlags.Vanished(s);
    // Each carried part gets a Vanished value whose last three digits lie in 60..250 and whose
    // thousands are at most 3; its Y is restored and CounterBlow is set.
    EXPECT_GE(v % 1000, 60) << s;
    EXPECT_LE(v % 1000, 250) << s;
    EXPECT_LE(v / 1000, 3) << s;
    EXPECT_EQ(Fr().Y(s), 20 + s);
    EXPECT_EQ(B().FighterFlags.CounterBlow(s), 20000);
  }
  EXPECT_EQ(B().FighterFlags.Vanished(5), 0);
  // The fallen part gets no Vanished value and stays lifted, with its home kept in HomeY.
  EXPECT_EQ(Fr().Y(5), 25 - 1000);  // put back from its home when the action ends
  EXPECT_EQ(B().HomeY[5], 25);
}

TEST_F(Type10Test, WhirlwindCarriesAMemberOff) {
  g.settings.ConfigValues[CfgBattleSpeed] = 7;
  Place(2, 220, 120, 27, 27);
  g.db.AbilityTable.SlotType(752) = 0;
  g.db.AbilityTable.SlotType(753) = 0;
  B().BattleAbilitySlots(2, 0) = 752;
  B().BattleAbilitySlots(2, 1) = 753;
  // Twenty rounds, each with the gauge reset to 1400, check that Vanished always stays within
  // 2012..2066.
  for (int round = 0; round < 20; ++round) {
    Fr().Gauge(2) = 1400;
    EXPECT_EQ(Run(1925, 2, 60), 50);
    EXPECT_GE(B().FighterFlags.Vanished(2), 2012);
    EXPECT_LE(B().FighterFlags.Vanished(2), 2066);
  }
  EXPECT_EQ(Fr().Gauge(2), 6400);
  EXPECT_EQ(g.statuses.FighterStatus(2, StatusStunned), 1);
  EXPECT_EQ(Fr().X(2), 220);
  EXPECT_EQ(Fr().Y(2), 120);
  EXPECT_EQ(B().FighterFlags.CounterBlow(2), 20000);
}

TEST_F(Type10Test, SparkHailAimsBySide) {
  struct Case {
    int target, lo, hi;
  } cases[] = {{kMember, 200, 270}, {kEnemy, 70, 190}};
  for (const Case& c : cases) {
    Reset();
    for (int f = 1; f <= 50; ++f) {
      Draw(346, c.target, f);
      for (int i = 0; i < 12; ++i) {
        // The first 12 AnimWork entries hold the sparks' x and the next 12 their y; x 0 means the
        // spark has no point yet.
        const int x = B().AnimWork[static_cast<size_t>(i)], y = B().AnimWork[static_cast<size_t>(i + 12)];
        if (x == 0) continue;
        ASSERT_TRUE(x >= c.lo && x <= c.hi && y >= 30 && y <= 170) << f << " " << x << "," << y;
      }
    }
    // On frame 1 only the sparks with (1 + i) Mod 3 = 0 had a point.
  }
  Reset();
  Draw(346, kEnemy, 1);
  // (1 + i) mod 3 is 0 for i = 2, 5, 8, 11, so spark 0 is empty and spark 2 is set.
  EXPECT_EQ(B().AnimWork[0], 0);
  EXPECT_NE(B().AnimWork[2], 0);
}

TEST_F(Type10Test, TheMembersSwingAndTheDrawnActorFlag) {
  const auto pose = [&] { return B().FighterFlags.Pose(kMember); };
  B().FighterFlags.Pose(kMember) = 0;
  Draw(346, kEnemy, 1);
  EXPECT_EQ(pose(), 0);  // 346 draws no member
  struct Step {
    int id, f, pose, drawn_actor;
  } steps[] = {{1723, 1, 2, 0},  {1723, 2, 3, 0},  {1723, 49, 2, 0}, {1726, 3, 2, 1},
               {1726, 53, 3, 1}, {1722, 19, 2, 1}, {1722, 20, 3, 1}, {1722, 30, 2, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.id) + " f" + std::to_string(s.f));
    Draw(s.id, kEnemy, s.f);
    EXPECT_EQ(pose(), s.pose);
    EXPECT_EQ(B().BattleVars.NoCastPose(), s.drawn_actor);
  }
  // An enemy actor has no hands to look a weapon up in.
  B().CurrentAction.Actor() = kEnemy;
  // With an enemy actor, 1726 still runs through and ends on frame 80.
  EXPECT_EQ(Run(1726, kEnemy, 90), 80);
}

TEST_F(Type10Test, ActorDashComesBackToItsPlace) {
  Run(1803, kEnemy, 10);
  // After ten frames the actor has dashed 200 pixels right of 230.
  EXPECT_EQ(Fr().X(kMember), 430);
  // Run resumes at frame 11; the dash returns and ends on frame 23.
  EXPECT_EQ(Run(1803, kEnemy, 30, 11), 23);
  EXPECT_EQ(Fr().X(kMember), 230);
}

TEST_F(Type10Test, PictureSequenceFlickersTowardTheNextCell) {
  auto sheet = BlankSheet(600, 600);
  for (int k = 0; k < 15; ++k)
    Paint(sheet, (k % 4) * 150, (k / 4) * 150, 150, 150, static_cast<uint16_t>(0x100 + k));
  g.display.EnemySheets[10] = sheet;
  // Cell 0 lasts through frame 11 and cell 1 shows on frame 12; by frames 391 and 400 cell 13
  // shows.
  for (auto [f, cell] : {std::pair{1, 0}, {10, 0}, {11, 0}, {12, 1}, {391, 13}, {400, 13}}) {
    Draw(1842, kEnemy, f);
    EXPECT_EQ(At(30, 20), 0x100 + cell) << f;
  }
}

TEST_F(Type10Test, SparkBurstsSpreadAroundANarrowTarget) {
  // The sparks must land within 25 pixels of the centre (75, 75), that is 50 to 100 on both axes.
  Place(kEnemy, 60, 60, 30, 30);  // centre (75, 75), spread 50 by 50
  for (int f = 1; f <= 35; ++f) {
    Draw(1802, kEnemy, f);
    for (int i = 0; i < 9; ++i) {
      // Nine sparks: x in AnimWork[0..8] and y in AnimWork[9..17].
      const int x = B().AnimWork[static_cast<size_t>(i)], y = B().AnimWork[static_cast<size_t>(i + 9)];
      ASSERT_TRUE(x >= 50 && x <= 100 && y >= 50 && y <= 100) << f << " " << x << "," << y;
    }
  }
}

TEST_F(Type10Test, SparklesCloseOnOnePoint) {
  auto weapons = BlankSheet(320, 64);
  Paint(weapons, 280, 0, 32, 32, kPaint);
  g.display.WeaponSheet = weapons;
  Draw(1753, kEnemy, 10);
  // Frame 10 paints 4 * 256 pixels; frame 20 paints only 256, covering (76, 76).
  EXPECT_EQ(Painted(), 4 * 256);
  Draw(1753, kEnemy, 20);
  EXPECT_EQ(Painted(), 256);
  EXPECT_EQ(At(76, 76), kPaint);
}

TEST_F(Type10Test, TwoCreaturesLeapInTurn) {
  auto sheet = BlankSheet(640, 480);
  Paint(sheet, 300, 410, 50, 47, kPaint);
  Paint(sheet, 450, 230, 50, 47, kOther);
  g.display.EnemySheets[0] = sheet;
  for (int f = 1; f <= 40; ++f) {
    Draw(284, kEnemy, f);
    // The two sprites overlap in time: the first shows on frames 1..9 and 15..24, the second on
    // frames 5..14 and 20..29.
    const bool first = f < 10 || (f >= 15 && f < 25), second = (f >= 5 && f < 15) || (f >= 20 && f < 30);
    EXPECT_EQ(Painted() > 0, first) << f;
    EXPECT_EQ(Painted(kOther) > 0, second) << f;
  }
}

TEST_F(Type10Test, StarPictureFollowsTheSlot) {
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {164, 169, 11, 18}, kPaint);
  testing_support::PaintCell(g, {150, 169, 14, 19}, kOther);
  Place(5, 100, 100, 32, 32);
  // Each picture four times; the star at i = 0 is the 14 x 19 one.
  Draw(1579, 5, 1);
  EXPECT_GT(Painted(kOther), 0);
  EXPECT_GT(Painted(), 0);
  // The same expression as the scene: std::cos and std::sin take 45 as radians, and the result is
  // rounded with nearbyint.
  const int x = static_cast<int>(std::nearbyint(std::cos(45.0) * 25 + 105));
  const int y = static_cast<int>(std::nearbyint(std::sin(45.0) * 25 + 108));
  EXPECT_EQ(At(x, y), kOther);
}

TEST_F(Type10Test, RingsMeetOnFrameFifteen) {
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {305, 150, 13, 13}, kPaint);
  Place(kEnemy, 100, 80, 48, 48);  // centre (124, 104)
  Draw(1857, kEnemy, 15);
  // The growing ring of radius 0: eight particles on one point.
  EXPECT_EQ(At(124 - 27, 104 + 23), kPaint);
  EXPECT_EQ(At(124 - 27 + 12, 104 + 23 + 12), kPaint);
  // The shrinking ring of radius 60: its rightmost particle.
  EXPECT_EQ(At(124 + 20 + 60 - 7, 104 - 30 - 7), kPaint);
  // Each 13 x 13 particle is 169 pixels: the growing ring's eight overlap into one 169, the
  // shrinking ring's eight are apart, and the two rings do not overlap.
  EXPECT_EQ(Painted(), 169 + 8 * 169 - 0);
}

TEST_F(Type10Test, EarthColumnBeamReachesTheFeet) {
  testing_support::BlankEffectSheet(g);
  testing_support::PaintCell(g, {0, 0, 175, 50}, kPaint);
  Place(kEnemy, 100, 92, 48, 48);  // feet at 140, centre line 124
  // On frame 17 the column runs from row 12 down to row 139, one above the feet at 92 + 48 = 140.
  Draw(706, kEnemy, 17);
  EXPECT_EQ(At(124, 12), kPaint);
  EXPECT_EQ(At(124, 139), kPaint);
  EXPECT_EQ(At(124, 140), kField);
  EXPECT_EQ(At(124, 11), kField);
  // Side sprays of height 48 at x 126..140 and 106..120; no middle spray.
  EXPECT_EQ(At(140, 92), kPaint);
  EXPECT_EQ(At(106, 92), kPaint);
  EXPECT_EQ(At(141, 139), kField);
  // With the feet at 50 the column still starts at row 12 and stops at 49.
  Place(kEnemy, 100, 2, 48, 48);  // feet at 50: only the last piece
  Draw(706, kEnemy, 12);
  EXPECT_EQ(At(124, 12), kPaint);
  EXPECT_EQ(At(124, 49), kPaint);
  EXPECT_EQ(At(124, 50), kField);
}

}  // namespace
}  // namespace qrzt
