// The type-8 specials that change the battle: what each leaves in the
// battle tables and on which frame, with a few worked frames.
#include <gtest/gtest.h>

#include <string>

#include "frame/inventory.h"
#include "type8_frames.h"

namespace qrzt {
namespace {

using testing_support::CountPaint;
using testing_support::kField;
using testing_support::PaintCell;
using testing_support::PinDraws;
using testing_support::PlayedSound;
using testing_support::Roll;
using testing_support::Type8Test;

constexpr int kBoss = 4;

class Type8BattleTest : public Type8Test {
 protected:
  FighterRecordTable& Fr() { return g.battle.FighterRecord; }
  FighterFlagsTable& Flags() { return g.battle.FighterFlags; }
  uint16_t Colour(int r, int gr, int b) const { return RgbToSurfaceColor(g, platform::Rgb(r, gr, b)); }
};

// On frame 1 the bar sits four pixels from the target's feet at y 108: it runs down into the feet
// for 1361 (edge at 69) and up from them for 1522 (edge at 104). The row beside each edge reading
// field pins the edge exactly. By frame 34 every bar of 1522 has left.
TEST_F(Type8BattleTest, BarsSinkOrRiseFromTheTargetsFeet) {
  g.display.EffectSheets[0] = testing_support::SheetWith(500, 500, {467, 490, 499, 495}, kPaint);
  // Frame 1: bar 0 four pixels in; x0 = 84 - 16, feet at 108.
  Draw(1361, kEnemy, 1);
  // The bar is 32 columns wide, starting at 84 - 16, and shows 5 rows on frame 1.
  EXPECT_EQ(Painted(), 32 * 5);
  EXPECT_EQ(At(68, 69), kPaint);  // 108 + 4 - 43
  EXPECT_EQ(At(68, 68), kField);
  Draw(1522, kEnemy, 1);
  EXPECT_EQ(At(68, 104), kPaint);  // 108 - 4
  EXPECT_EQ(At(68, 103), kField);
  Draw(1522, kEnemy, 34);  // the last bar, d = 46, is gone
  EXPECT_EQ(Painted(), 0);
}

// Expected colours go through the surface conversion, so they compare equal to BackBuffer pixels.
TEST_F(Type8BattleTest, PillarsNarrowToTheirOuterEdge) {
  const uint16_t white = Colour(250, 250, 250), blue1 = Colour(180, 180, 250), blue2 = Colour(130, 130, 250),
                 blue3 = Colour(80, 80, 250);
  // Pillar 0 stands at x 84 on the foot line 112; on frame 3 its top is 67.
  Draw(1556, kEnemy, 3);
  // On frame 3 columns 82 to 86 are the white core, and the bands darken outward: 87 and 81 are
  // blue1, 80 is blue2, 79 is blue3.
  EXPECT_EQ(At(82, 100), white);
  EXPECT_EQ(At(86, 100), white);
  EXPECT_EQ(At(87, 100), blue1);
  EXPECT_EQ(At(81, 100), blue1);
  EXPECT_EQ(At(80, 100), blue2);
  EXPECT_EQ(At(79, 100), blue3);
  EXPECT_EQ(At(84, 67), white);
  EXPECT_EQ(At(84, 66), kField);
  // Frame 25 (phase 25): the inner edge's single line in the middle.
  Draw(1556, kEnemy, 25);
  // By frame 25 the white core is gone, and only three bands remain, from 84 to 86.
  EXPECT_EQ(At(84, 100), blue1);
  EXPECT_EQ(At(85, 100), blue2);
  EXPECT_EQ(At(86, 100), blue3);
  EXPECT_EQ(At(87, 100), kField);
}

// 1556 and 1531 play the same pillars, but only 1531 removes the actor. It does so on frame 65,
// and Run up to 64 still reports the effect running.
TEST_F(Type8BattleTest, PillarsTakeTheActorOutOnlyForTheBanishingId) {
  g.battle.CurrentAction.Actor() = 7;
  g.battle.HitState.WasActive(7) = 1;
  EXPECT_TRUE(Run(1556, kEnemy, 65));
  EXPECT_EQ(Flags().Absent(7), 0);
  EXPECT_EQ(Fr().Hp(7), 100);
  EXPECT_FALSE(Run(1531, kEnemy, 64));
  EXPECT_EQ(Flags().Absent(7), 0);
  EXPECT_TRUE(Draw(1531, kEnemy, 65));
  // Banishing sets Absent to 20000, zeroes Hp and clears WasActive, all on the same frame.
  EXPECT_EQ(Flags().Absent(7), 20000);
  EXPECT_EQ(Fr().Hp(7), 0);
  EXPECT_EQ(g.battle.HitState.WasActive(7), 0);
  // Aimed at its own actor it ends at once after its sound.
  Reset();
  g.battle.CurrentAction.Actor() = 7;
  const auto run = Play(8, 1531, 7);
  EXPECT_EQ(run.end, 1);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{1, 184}}));
  EXPECT_EQ(Flags().Absent(7), 0);
  EXPECT_EQ(Fr().Hp(7), 100);
  EXPECT_TRUE(Draw(1531, 7, 1));
  EXPECT_EQ(CountPaint(g, kField), 320 * 240);
}

// The pinned draw leaves 3 in AnimWork[0] on frame 1. The square grows from side 55 to 59 by frame
// 10.
TEST_F(Type8BattleTest, TheWeaknessIsChosenOnceAndNamedToTheEnd) {
  PaintCell(g, {250, 0, 23, 23}, kPaint);
  ASSERT_TRUE(PinDraws(g.rnd, {Roll(2, 5)}));
  Draw(1528, kEnemy, 1);
  EXPECT_EQ(g.battle.AnimWork[0], 3);
  EXPECT_EQ(Painted(), 55 * 55);  // z = 8: side 55 at (84 - 28, 84 - 28)
  EXPECT_EQ(At(56, 56), kPaint);
  Draw(1528, kEnemy, 10);
  EXPECT_EQ(Painted(), 59 * 59);
  g.frame.MessageText.clear();
  // No message is shown through frame 20; from 21 to 49 each frame shows the weakness text, and
  // frame 50 ends the effect.
  Draw(1528, kEnemy, 20);
  EXPECT_EQ(g.frame.MessageText, "");
  for (int f = 21; f <= 49; ++f) {
    Draw(1528, kEnemy, f);
    EXPECT_EQ(g.frame.MessageText, "雷に弱くなった") << f;
  }
  EXPECT_TRUE(Draw(1528, kEnemy, 50));
  EXPECT_EQ(g.battle.AnimWork[0], 3);  // left for the battle rules
}

// Frame 1 lifts slot 8 to 100 - 250 + 10 = -140. The slot stays absent through frame 14. On 15 it
// is cleared and Hp is set to 2500 whatever it held before. It is then at y 0 and falls back to
// 100 by frame 30.
TEST_F(Type8BattleTest, AReinforcementDropsInWith2500Hp) {
  Place(8, 150, 100, 40, 40);
  Fr().Hp(8) = 9999;
  Flags().Absent(8) = 10000;
  Draw(1515, kMember, 1);
  EXPECT_EQ(Fr().Y(8), 100 - 250 + 10);
  for (int f = 2; f <= 14; ++f) Draw(1515, kMember, f);
  EXPECT_EQ(Flags().Absent(8), 10000);
  Draw(1515, kMember, 15);
  EXPECT_EQ(Flags().Absent(8), 0);
  EXPECT_EQ(Fr().Hp(8), 2500);
  EXPECT_EQ(Fr().Y(8), 0);  // 100 pixels above its place
  for (int f = 16; f <= 30; ++f) Draw(1515, kMember, f);
  EXPECT_EQ(Fr().Y(8), 100);
}

// With member 1 fallen, only one member is active, so the run ends on frame 1 and neither the
// actor nor any member changes.
TEST_F(Type8BattleTest, TheCarrierTakesARandomActiveMemberAndComesBack) {
  g.battle.CurrentAction.Actor() = kEnemy;
  // One active member: nobody is carried off.
  Fr().Hp(1) = 0;
  EXPECT_EQ(Play(8, 1502, kMember).end, 1);
  EXPECT_EQ(Flags().HiddenEnemy(kMember), 0);
  EXPECT_EQ(Fr().Y(kEnemy), 60);
  EXPECT_EQ(Flags().Absent(kEnemy), 0);
  // Two: floor(1 + 2 x 0.6) = 2, the second of them.
  Reset();
  g.battle.CurrentAction.Actor() = kEnemy;
  ASSERT_TRUE(PinDraws(g.rnd, {Roll(6, 10)}));
  EXPECT_EQ(Play(8, 1502, kMember).end, 35);
  EXPECT_EQ(Flags().HiddenEnemy(kMember), 0);
  // The carried member's HiddenEnemy records 20000 plus the actor's slot. The actor is raised 150
  // pixels and marked absent with 20000.
  EXPECT_EQ(Flags().HiddenEnemy(1), 20000 + kEnemy);
  EXPECT_EQ(Fr().Y(kEnemy), 60 - 150);
  EXPECT_EQ(Flags().Absent(kEnemy), 20000);
  // Queued on itself, it comes back down to its place.
  Flags().Absent(kEnemy) = 0;
  // The actor's Absent flag is cleared first; 1503 on itself then brings it back down to y 60.
  EXPECT_EQ(Play(8, 1503, kEnemy).end, 35);
  EXPECT_EQ(Fr().Y(kEnemy), 60);
}

TEST_F(Type8BattleTest, TheBossGivesWayToTheFormChosenOnFrameTwo) {
  g.battle.CurrentAction.Actor() = kBoss;
  Place(kBoss, 20, 50, 40, 40);
  Fr().Hp(kBoss) = 20000;  // its own slot never counts
  Place(5, 30, 100, 40, 40);
  Fr().Hp(5) = 10000;
  Fr().Hp(kEnemy) = 10000;
  Flags().Absent(5) = Flags().Absent(kEnemy) = 10000;
  // AnimWork[0] starts at 7, so the result of 6 can only come from the pick on frame 2.
  g.battle.AnimWork[0] = 7;
  // Frame 1 picks slot 5, frame 2 picks slot 6, which is kept.
  ASSERT_TRUE(PinDraws(g.rnd, {Roll(0, 2), Roll(1, 2)}));
  std::string line;
  int end = 0;
  // The loop stops on the first frame that reports an end, and it keeps the message shown on frame
  // 40.
  for (int f = 1; f <= 60 && end == 0; ++f) {
    if (Draw(1487, kMember, f)) end = f;
    if (f == 40) line = g.frame.MessageText;
  }
  EXPECT_EQ(end, 50);
  EXPECT_EQ(g.battle.AnimWork[0], kEnemy);
  EXPECT_FALSE(line.empty());
  EXPECT_EQ(Flags().Absent(kEnemy), 0);
  // The kept form enters with gauge 6000 at its own X of 60. Slot 5 stays absent, and the boss
  // leaves with 20000 while keeping its X.
  EXPECT_EQ(Flags().GaugePreset(kEnemy), 6000);
  EXPECT_EQ(Fr().X(kEnemy), 60);
  EXPECT_EQ(Flags().Absent(5), 10000);
  EXPECT_EQ(Flags().Absent(kBoss), 20000);
  EXPECT_EQ(Fr().X(kBoss), 20);
}

// Slot 5 has Hp but was never marked absent, so slot 8 is the one that comes. Frame 1 sets
// AnimWork[0] to 1 and replaces the music request with 129.
TEST_F(Type8BattleTest, WithNoFormWaitingTheLastFormComes) {
  g.battle.CurrentAction.Actor() = kBoss;
  Place(kBoss, 20, 50, 40, 40);
  Fr().Hp(kBoss) = 20000;
  Fr().Hp(5) = 9999;
  Place(8, 150, 60, 60, 60);
  Flags().Absent(8) = 10000;
  g.frame.MusicRequest = 5;
  Draw(1487, kMember, 1);
  EXPECT_EQ(g.battle.AnimWork[0], 1);
  EXPECT_EQ(g.frame.MusicRequest, 129);
  const auto run = Play(8, 1487, kMember);
  EXPECT_EQ(run.end, 190);
  EXPECT_EQ(run.sounds, (std::vector<PlayedSound>{{141, 134}}));
  EXPECT_EQ(Flags().Absent(8), 0);
  EXPECT_EQ(Fr().X(8), 150);
  EXPECT_EQ(Flags().Absent(kBoss), 20000);
  EXPECT_EQ(Fr().X(kBoss), 20);
}

// Until frame 34 only the message changes. Frame 35 switches the actor to the next enemy id and
// presets its gauge to 3000.
TEST_F(Type8BattleTest, TheStanceTurnsTheActorIntoTheNextEnemy) {
  g.battle.CurrentAction.Actor() = 7;
  EXPECT_FALSE(Run(1482, kMember, 34));
  EXPECT_FALSE(g.frame.MessageText.empty());
  EXPECT_EQ(Fr().DataId(7), AnimationBattle::kEnemyId);
  EXPECT_TRUE(Draw(1482, kMember, 35));
  EXPECT_EQ(Fr().DataId(7), AnimationBattle::kEnemyId + 1);
  EXPECT_EQ(Flags().GaugePreset(7), 3000);
}

TEST_F(Type8BattleTest, KnockedOffEquipmentGoesBackToTheInventory) {
  int32_t& lost = g.battle.BattleVars[50];
  auto& party = g.party.PartyRecord;
  constexpr int kItem = 250;
  g.db.ItemTexts.MessageName(kItem) = "鉄のかぶと";
  struct Case {
    const char* name;
    int recorded, target, worn;
  } cases[] = {
      {"nothing recorded", 0, kMember, kItem},     {"another member", 10025, kMember, kItem},
      {"an empty entry", 25, kMember, 0},          {"a column no equipment has", 12, kMember, kItem},
      {"an enemy holds nothing", 50024, 5, kItem},
  };
  // In each case the record, the worn item and the message all stay as they were, and the effect
  // ends on frame 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    party.Head(kMember) = c.worn;
    lost = c.recorded;
    g.frame.MessageText.clear();
    EXPECT_TRUE(Draw(1499, c.target, 1));
    EXPECT_EQ(lost, c.recorded);
    EXPECT_EQ(party.Head(kMember), c.worn);
    EXPECT_EQ(g.frame.MessageText, "");
  }
  // With 25 recorded against member 0 wearing the helmet, frame 1 moves the helmet into the
  // inventory. It empties the head slot and replaces the record with the item id.
  party.Head(kMember) = kItem;
  lost = 25;
  const int before = g.inventory.Inventory.Count(kItem);
  EXPECT_FALSE(Draw(1499, kMember, 1));
  EXPECT_EQ(g.inventory.Inventory.Count(kItem), before + 1);
  EXPECT_EQ(party.Head(kMember), 0);
  EXPECT_EQ(lost, kItem);
  for (int f = 2; f <= 34; ++f) EXPECT_FALSE(Draw(1499, kMember, f));
  // The message is built from the item's name. Ending on frame 35 adds no second copy.
  EXPECT_EQ(g.frame.MessageText, "鉄のかぶとが外れた");
  EXPECT_TRUE(Draw(1499, kMember, 35));
  EXPECT_EQ(g.inventory.Inventory.Count(kItem), before + 1);
}

}  // namespace
}  // namespace qrzt
