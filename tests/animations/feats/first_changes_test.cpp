// Type-7 recipes: every id's end frame and sounds through the dispatcher, and
// the recipes that change the battle: shake, shatter, gold theft, falling
// mark, charge, field change and dive.
#include <string>
#include <vector>

#include "first_frames.h"
#include "frame/state.h"

namespace qrzt {
namespace {

using testing_support::kOtherPaint;
using testing_support::kPaint;
using testing_support::PlayedSound;
using testing_support::Type7First;

// The type number passed to Play and ExpectEndsAndSounds so that ids go through the type-7
// dispatcher.
constexpr int kType7 = 7;

// Each row pairs a group of ids with their shared end frame and the sounds expected on given
// frames. An empty list means the recipe plays nothing.
TEST_F(Type7First, EveryIdEndsOnItsFrameWithItsSounds) {
  std::vector<PlayedSound> swing;
  // Sound 269 on frames 1, 7, 13 and 19: four swings, six frames apart, before 749 ends on frame
  // 20.
  for (int f = 1; f <= 19; f += 6) swing.push_back({f, 269});
  // Member 0 (centre x 243) throws at enemy 6 (centre x 84): n = Int(-159 / 3) = -53.
  ExpectEndsAndSounds(kType7, {
                                  {{1848}, 30, {{1, 803}, {15, 803}}},
                                  {{1371, 1372}, 40, {}},
                                  {{1384, 1493}, 30, {}},
                                  {{1381}, 40, {{2, 108}}},
                                  {{1321}, 70, {}},
                                  {{921, 922, 923, 924, 925, 926, 927, 928, 929, 930, 931, 932}, 70, {{1, 260}}},
                                  {{1247}, 30, {{1, 172}, {26, 129}}},
                                  {{1248}, 50, {{1, 172}, {26, 149}}},
                                  {{1250, 1483, 1970, 1971, 1974}, 50, {{1, 172}}},
                                  {{1378, 1393, 1916, 1947}, 35, {{3, 232}}},
                                  {{1261, 1486}, 60, {{1, 235}, {30, 193}, {41, 236}}},
                                  {{1256, 1257, 1258, 1914}, 63, {{1, 188}}},
                                  {{748, 770}, 10, {{3, 268}}},
                                  {{749}, 20, swing},
                                  {{118, 612, 1255}, 65, {{1, 229}}},
                                  // Last: it leaves the field under water.
                                  {{1251}, 105, {{1, 210}}},
                              });
}

// These ids sit just outside the listed ones: 117 below 118, 920 and 933 on either side of
// 921..932, and 1849 above 1848. They catch an off-by-one at the edges of those ranges.
TEST_F(Type7First, AnUnlistedIdDrawsNothingAndKeepsItsFrame) {
  for (int id : {0, 117, 920, 933, 1849}) {
    SCOPED_TRACE(id);
    testing_support::ClearField(g);
    int32_t frame = 30;
    // A false return means the recipe does not know the id. The frame must stay 30 and no pixel
    // may change from the field colour.
    EXPECT_FALSE(AttackAnimation07(g, id, kEnemy, frame));
    EXPECT_EQ(frame, 30);
    EXPECT_EQ(Painted(testing_support::kField), 320 * 240);
  }
}

// Enemy 6 stands at x 60. After frame 29, an odd frame, it is 4 to the left at 56. Frame 30 ends
// the shake with the enemy back at 60.
TEST_F(Type7First, TheShakenTargetIsLeftOnOddFramesAndEndsInPlace) {
  EXPECT_FALSE(Frames(1848, kEnemy, 1, 29));
  EXPECT_EQ(X(kEnemy), 56);
  EXPECT_TRUE(Frame(1848, kEnemy, 30));
  EXPECT_EQ(X(kEnemy), 60);
}

// 1371 breaks the right-hand item and 1372 the left. The item's name is put into the line, and
// that line is shown on each of the 40 frames.
TEST_F(Type7First, AShatteredWeaponLeavesItsHandOnTheLastFrame) {
  auto& pr = g.party.PartyRecord;
  g.db.ItemTexts.MessageName(101) = "銅の剣";
  g.db.ItemTexts.MessageName(102) = "木の盾";
  struct Case {
    int id;
    bool right;
    const char* line;
  } cases[] = {{1371, true, "銅の剣は砕け散った！"}, {1372, false, "木の盾は砕け散った！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    pr.RightHand(kMember) = 101;
    pr.LeftHand(kMember) = 102;
    for (int f = 1; f <= 40; ++f) {
      g.frame.MessageText.clear();
      const bool ended = Frame(c.id, kEnemy, f);
      EXPECT_EQ(g.frame.MessageText, c.line) << f;
      EXPECT_EQ(ended, f == 40);
      if (f == 39) {
        // On frame 39 both items are still held (101 + 102 = 203). The hand is emptied only on the
        // ending frame.
        EXPECT_EQ(pr.RightHand(kMember) + pr.LeftHand(kMember), 203);
      }
    }
    EXPECT_EQ(pr.RightHand(kMember), c.right ? 0 : 101);
    EXPECT_EQ(pr.LeftHand(kMember), c.right ? 102 : 0);
  }
}

// When enemy 7 is the actor, neither shatter id shows a line or empties a hand. Every member keeps
// 101 + 101 = 202.
TEST_F(Type7First, AnEnemyThatShattersShowsAndBreaksNothing) {
  auto& pr = g.party.PartyRecord;
  for (int m = 0; m < 4; ++m) pr.RightHand(m) = pr.LeftHand(m) = 101;
  g.db.ItemTexts.MessageName(101) = "銅の剣";
  g.battle.CurrentAction.Actor() = 7;
  for (int id : {1371, 1372}) {
    for (int f = 1; f <= 40; ++f) {
      g.frame.MessageText.clear();
      EXPECT_EQ(Frame(id, kMember, f), f == 40);
      EXPECT_EQ(g.frame.MessageText, "");
    }
  }
  for (int m = 0; m < 4; ++m) EXPECT_EQ(pr.RightHand(m) + pr.LeftHand(m), 202);
}

// Level 37 caps the theft at 3700. With 2000 gold the thief takes all of it and leaves 0. With
// 50000 it takes 3700 and leaves 46300. With none it shows the no-money line.
TEST_F(Type7First, TheThiefTakesTheTargetsLevelTimesAHundredAtMost) {
  g.db.EnemyTable.Level(kEnemyId) = 37;
  struct Case {
    int gold, left;
    const char* line;
  } cases[] = {
      {2000, 0, " 2000Ｇ盗まれた！"},
      {50000, 46300, " 3700Ｇ盗まれた！"},
      {0, 0, "お金を持っていない！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    Reset();
    // The test holds the party's gold in the first play record, so gold and the expected amounts
    // are read from there.
    int& gold = g.play.PlayRecord[0];
    gold = c.gold;
    for (int f = 1; f <= 30; ++f) {
      g.frame.MessageText.clear();
      const bool ended = Frame(1384, kEnemy, f);
      EXPECT_EQ(g.frame.MessageText, f >= 8 && f <= 29 ? c.line : "") << f;
      // The gold changes only on frame 30, after the line has been shown on frames 8 to 29.
      EXPECT_EQ(gold, f < 30 ? c.gold : c.left) << f;
      EXPECT_EQ(ended, f == 30);
      // The thief stands 80 left of the target, its feet level with the
      // target's (60 + 48 - 27), and steps 8 a frame on 5 to 11.
      if (f < 30) {
        EXPECT_EQ(Y(kMember), 81);
      }
      if (f <= 4) {
        // 80 left of the target's x of 60 gives -20. Seven steps of 8 on frames 5 to 11 bring it
        // to -20 + 56 = 36.
        EXPECT_EQ(X(kMember), -20) << f;
      }
      if (f >= 11 && f < 30) {
        EXPECT_EQ(X(kMember), 36) << f;
      }
    }
    // Once the recipe ends, member 0 is back at its own place (230, 40).
    EXPECT_EQ(X(kMember), 230);
    EXPECT_EQ(Y(kMember), 40);
  }
}

TEST_F(Type7First, TheMarkSwaysBetweenTwoCellsAndSinks) {
  Paint(g.display.EffectSheets[0], 144, 443, 16, 16, kPaint);
  Paint(g.display.EffectSheets[0], 144, 459, 16, 16, kOtherPaint);
  const int sway[] = {1, 2, 3, 4, 5, 4, 3, 2, 1, 0};
  for (int f = 1; f <= 10; ++f) {
    SCOPED_TRACE(f);
    Frame(1381, kEnemy, f);
    // Cells by (f \ 2) Mod 2; at (CX - 11 + m, bottom - 40 + f \ 2).
    const uint16_t paint = (f / 2) % 2 == 0 ? kPaint : kOtherPaint;
    // 256 pixels is one whole 16 x 16 cell. Only one of the two cells is drawn on each frame.
    EXPECT_EQ(Painted(paint), 256);
    const auto box = Box(paint);
    EXPECT_EQ(box.x0, 73 + sway[f - 1]);
    EXPECT_EQ(box.y0, 68 + f / 2);
  }
}

TEST_F(Type7First, TheChargeFlashesWhiteOnTwoFramesAndPresetsTheGauge) {
  const std::string energy = "エネルギーを集中！！";
  auto& b = g.battle;
  b.FighterRecord.Gauge(kMember) = 1400;
  for (int f = 1; f <= 70; ++f) {
    SCOPED_TRACE(f);
    // The flash colour is reset to an unrelated value before each frame. This shows that the
    // recipe writes 0 itself on every frame but 62 and 63.
    b.BattleFlashColor = 0x123456;
    g.frame.MessageText.clear();
    const bool ended = Frame(1321, kEnemy, f);
    EXPECT_EQ(b.BattleFlashColor, f == 62 || f == 63 ? 0xFFFFFF : 0);
    if (f < 30) {
      EXPECT_NE(g.frame.MessageText, "");
      EXPECT_NE(g.frame.MessageText, energy);
    } else {
      EXPECT_EQ(g.frame.MessageText, f < 60 ? energy : "");
    }
    EXPECT_EQ(ended, f == 70);
    // The gauge keeps its 1400 until the ending frame, which sets it to 5000.
    EXPECT_EQ(b.FighterRecord.Gauge(kMember), f == 70 ? 5000 : 1400);
  }
}

// The field request climbs by 3 a frame from 25000, for example 25030 on frame 10. On the ending
// frame 70 both the request and the preset shift of 2 are cleared to 0.
TEST_F(Type7First, AFieldChangeRaisesItsFieldThreeRowsAFrame) {
  auto& v = g.battle.BattleVars;
  const std::string changed = "フィールドが変化した！！";
  v.BackgroundShift() = 2;
  for (int f = 1; f <= 70; ++f) {
    SCOPED_TRACE(f);
    g.frame.MessageText.clear();
    const bool ended = Frame(925, kEnemy, f);
    EXPECT_EQ(g.frame.MessageText, f > 35 ? changed : "");
    EXPECT_EQ(ended, f == 70);
    if (f < 70) {
      EXPECT_EQ(v.BackgroundRequest(), 25000 + 3 * f);
    }
  }
  EXPECT_EQ(v.BackgroundRequest(), 0);
  EXPECT_EQ(v.BackgroundShift(), 0);
}

// A field id of 12 and a cycling field each refuse the change. The refusal line shows on frames 1
// to 29, nothing is requested, the recipe ends on 30, and none of the usual sound 260 plays.
TEST_F(Type7First, AFieldChangeUnderWaterOrOnTheCyclingFieldIsRefused) {
  auto& b = g.battle;
  const std::string refused = "フィールドを変えられない！！";
  for (bool under_water : {true, false}) {
    SCOPED_TRACE(under_water);
    b.BattleBackgroundId = under_water ? 12 : 3;
    b.BattleVars.CycleBackground() = under_water ? 0 : 1;
    for (int f = 1; f <= 30; ++f) {
      g.frame.MessageText.clear();
      EXPECT_EQ(Frame(931, kEnemy, f), f == 30);
      EXPECT_EQ(g.frame.MessageText, f < 30 ? refused : "");
      EXPECT_EQ(b.BattleVars.BackgroundRequest(), 0);
    }
    EXPECT_EQ(Play(kType7, 931, kEnemy).sounds, std::vector<PlayedSound>{});
  }
}

// Battle kind 5 makes no field request at all, yet from frame 36 it still shows the changed line
// and plays sound 260 on frame 1.
TEST_F(Type7First, AFieldChangeOnTheScrollingFieldAsksForNothingButSaysItChanged) {
  g.battle.BattleKind = 5;
  for (int f = 1; f <= 70; ++f) {
    g.frame.MessageText.clear();
    Frame(921, kEnemy, f);
    EXPECT_EQ(g.battle.BattleVars.BackgroundRequest(), 0);
    EXPECT_EQ(g.frame.MessageText.empty(), f <= 35);
  }
  EXPECT_EQ(Play(kType7, 921, kEnemy).sounds, (std::vector<PlayedSound>{{1, 260}}));
}

// The dive behaves the same whether it starts from field 3 or already on field 12. The request
// rises as 12000 + 3f, the countdown goes from 7 to 301, and the field ends as 12.
TEST_F(Type7First, TheDiveGoesUnderWaterWithFiveMinutes) {
  auto& b = g.battle;
  for (int start_field : {3, 12}) {
    SCOPED_TRACE(start_field);
    b.BattleBackgroundId = static_cast<int16_t>(start_field);
    g.GameVars[Countdown] = 7;
    std::vector<std::string> lines;
    for (int f = 1; f <= 105; ++f) {
      g.frame.MessageText.clear();
      const bool ended = Frame(1251, kEnemy, f);
      lines.push_back(g.frame.MessageText);
      EXPECT_EQ(ended, f == 105);
      if (f < 105) {
        EXPECT_EQ(b.BattleVars.BackgroundRequest(), 12000 + 3 * f);
      }
    }
    // Index f - 1 holds frame f's line. The first line runs over frames 35 to 64, a second,
    // different one over frames 65 to 99, and frames 1 to 34 and 100 to 105 are blank.
    for (int f : {1, 34, 100, 105}) EXPECT_EQ(lines[f - 1], "") << f;
    EXPECT_NE(lines[34], "");
    EXPECT_EQ(lines[34], lines[63]);
    EXPECT_NE(lines[64], lines[63]);
    EXPECT_NE(lines[64], "");
    EXPECT_EQ(lines[64], lines[98]);
    EXPECT_EQ(g.GameVars[Countdown], 301);
    EXPECT_EQ(b.BattleBackgroundId, 12);
    EXPECT_EQ(b.BattleVars.BackgroundRequest(), 0);
  }
}

}  // namespace
}  // namespace qrzt
