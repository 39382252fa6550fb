// Encounters: the threshold drawn at every map entry and after a battle,
// and the choice of the formation (forced, trials, world zones, the map's
// weighted list), with the random draws pinned.
#include "field/encounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/engine/battle_main.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "modes/encounter_frame.h"
#include "support/paths.h"
#include "walk_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

// Fixture for the encounter tests. Normal play is on and the encounter range is 15..40, so a
// freshly drawn threshold lands between 2 × 15 = 30 and 2 × 40 = 80.
class EncounterTest : public testing::Test {
 protected:
  void SetUp() override {
    // With NormalPlay at 0 every threshold comes out as 10000, as the no-battle test shows, so it
    // must be set before any draw.
    g.settings.NormalPlay = 1;
    g.world.EncounterRange = {15, 40};
  }
  // Pins the next random draw, resets the encounter count and returns the new threshold. The pin
  // must come first, because the reset consumes that draw.
  int16_t Threshold(double draw) {
    PinNextDraw(g.rnd, draw);
    ResetEncounterCount(g);
    return g.world.EncounterThreshold;
  }
  void List(std::initializer_list<std::pair<int16_t, int16_t>> entries) {
    // The whole table is cleared first, so rows from an earlier call cannot linger past the new
    // entries. Column 0 holds the weight and column 1 the formation.
    g.field.LocalEncounterTable.Fill(0);
    int i = 0;
    for (const auto& [weight, formation] : entries) {
      g.field.LocalEncounterTable(i, 0) = weight;
      g.field.LocalEncounterTable(i, 1) = formation;
      ++i;
    }
  }
  // A formation that has been fought.
  void Fought(int f, int16_t boss, int16_t ap, int16_t music) {
    // Sets the boss flag, AP and music of formation f. A battle count of 1 is what marks the
    // formation as fought for the trial and beaten picks.
    FormationData& t = g.db.FormationTable;
    t.Boss(f) = boss;
    t.Ap(f) = ap;
    t.Music(f) = music;
    g.play.FormationBattleCount[static_cast<size_t>(f)] = 1;
  }

  // game_ owns the Game, and g and world are references into it. Members initialise in declaration
  // order, so these two must stay below game_.
  std::unique_ptr<Game> game_ = RoomGame();
  Game& g = *game_;
  WorldState& world = g.world;
};

TEST_F(EncounterTest, TheThresholdLiesBetweenTwiceTheRangeRoundedHalfToEven) {
  EXPECT_EQ(Threshold(0.0), 30);
  // 50 × 0.99999994 + 30 is just under 80 and rounds to 80, so the top of the doubled range is
  // reachable.
  EXPECT_EQ(Threshold(0.99999994), 80);
  EXPECT_EQ(world.EncounterSteps, 0);
  // On the ship it is 100..128 whatever the map says.
  g.GameVars[Vehicle] = 1;
  // On the ship the span is 28 × Rnd + 100: a draw of 0 gives 100, and one just under 1 rounds to
  // 128.
  EXPECT_EQ(Threshold(0.0), 100);
  EXPECT_EQ(Threshold(0.99999994), 128);
  g.GameVars[Vehicle] = 0;
  // 32 x Rnd + 20: 36.5 goes down to 36, 37.5 up to 38.
  world.EncounterRange = {10, 26};
  EXPECT_EQ(Threshold(33.0 / 64), 36);
  EXPECT_EQ(Threshold(35.0 / 64), 38);
}

TEST_F(EncounterTest, TheCountResumesFromTheMapLeftButNeverPastTheThreshold) {
  world.SavedEncounterSteps = 20;
  world.SavedEncounterThreshold = 44;
  // 50 × 13/32 + 30 = 50.3125 gives 50. The saved count of 20 is below it, so it is kept, and both
  // saved fields are cleared.
  EXPECT_EQ(Threshold(13.0 / 32), 50);
  EXPECT_EQ(world.EncounterSteps, 20);
  EXPECT_EQ(world.SavedEncounterSteps, 0);
  EXPECT_EQ(world.SavedEncounterThreshold, 0);
  // Above the new threshold: one to three steps short of a battle.
  world.SavedEncounterSteps = 70;
  PinNextDraw(g.rnd, 13.0 / 32);
  // A copy of the generator, advanced past the pinned threshold draw, predicts the 1..3 roll that
  // ResetEncounterCount makes next.
  Random next = g.rnd;
  next.Next();
  const int short_by = RandomBelow(next, 3) + 1;
  ResetEncounterCount(g);
  EXPECT_EQ(world.EncounterThreshold, 50);
  EXPECT_EQ(world.EncounterSteps, 50 - short_by);
  EXPECT_GE(world.EncounterSteps, 47);
  EXPECT_LE(world.EncounterSteps, 49);
  // Coming from a map without battles the count starts afresh.
  world.SavedEncounterSteps = 70;
  // A saved threshold of 10000 marks a map without battles, so the saved count of 70 is dropped
  // instead of being clamped.
  world.SavedEncounterThreshold = 10000;
  Threshold(0.5);
  EXPECT_EQ(world.EncounterSteps, 0);
}

TEST_F(EncounterTest, SomeMapsAndStatesHaveNoRandomBattles) {
  // Each case below turns one condition on and resets it afterwards, so every 10000 comes from a
  // single cause: an upper range of 0, NoEncounters, vehicle 2, or NormalPlay 0.
  world.EncounterRange = {15, 0};
  EXPECT_EQ(Threshold(0.5), 10000);
  world.EncounterRange = {15, 40};
  g.GameVars[NoEncounters] = 1;
  EXPECT_EQ(Threshold(0.5), 10000);
  g.GameVars[NoEncounters] = 0;
  g.GameVars[Vehicle] = 2;
  EXPECT_EQ(Threshold(0.5), 10000);
  g.GameVars[Vehicle] = 0;
  g.settings.NormalPlay = 0;
  EXPECT_EQ(Threshold(0.5), 10000);
}

TEST_F(EncounterTest, EnteringAMapDrawsANewThresholdExceptBetweenWorldSectors) {
  g.host.data = platform::DataFolder(testing_support::SampleDataDir());
  g.field.ChipsetId = 13;
  g.play.CurrentMapId = 104;
  // Going from map 103 to 104 keeps the threshold and count. The second entry, from 510, draws
  // both afresh.
  g.field.PreviousMapId = 103;
  world.EncounterThreshold = 61;
  world.EncounterSteps = 17;
  g.frame.GameMode = ModeMapEntered;
  MapEnteredFrame(g);
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(world.EncounterThreshold, 61);
  EXPECT_EQ(world.EncounterSteps, 17);
  g.field.PreviousMapId = 510;
  MapEnteredFrame(g);
  EXPECT_NE(world.EncounterSteps, 17);
  EXPECT_GE(world.EncounterThreshold, 30);
  EXPECT_LE(world.EncounterThreshold, 80);
}

TEST_F(EncounterTest, AForcedFormationIsFoughtAndTrialRoomsDrawABeatenBoss) {
  auto& v = g.GameVars;
  v[ForcedFormation] = 40;
  v[DrawnPrize] = 1;
  EncounterFrame(g);
  EXPECT_EQ(g.frame.GameMode, ModeBattleOpening);
  EXPECT_EQ(v[ForcedFormation], 40);
  EXPECT_EQ(v[DrawnPrize], 0);
  // No boss of more than 10 points fought yet: formation 7 (row 0 is empty).
  v[ForcedFormation] = 513;
  EXPECT_EQ(ChooseEncounterFormation(g), 7);
  EXPECT_EQ(v[ForcedFormation], 7);
  EXPECT_EQ(v[DrawnPrize], 1);
  Fought(300, 1, 20, 5);
  Fought(301, 1, 10, 5);  // not more than 10
  Fought(302, 0, 50, 5);  // no boss
  Fought(303, 1, 50, 5);
  // Formation 303 would qualify on AP, but battle kind 1 excludes it. That leaves only 300 for
  // 513, and nothing reaches 30 AP for 514.
  g.db.FormationTable.BattleKind(303) = 1;  // a guest battle
  v[ForcedFormation] = 513;
  EXPECT_EQ(ChooseEncounterFormation(g), 300);
  v[ForcedFormation] = 514;  // 30 points and more
  EXPECT_EQ(ChooseEncounterFormation(g), 7);
  EXPECT_EQ(v[DrawnPrize], 1);
}

TEST_F(EncounterTest, TheBeatenPickChoosesAmongFoughtFormationsInIdOrder) {
  Fought(12, 0, 0, 3);
  Fought(14, 0, 0, 0);  // an empty row gives 7
  Fought(20, 1, 0, 3);  // a boss
  // Boss formation 20 is excluded, leaving 12 and 14 as the two candidates in id order. So the
  // roll is below 2, and roll 1 picks 14.
  PinRoll(g.rnd, 0, 2);
  EXPECT_EQ(PickBeatenFormation(g), 12);
  PinRoll(g.rnd, 1, 2);
  EXPECT_EQ(PickBeatenFormation(g), 7);
}

TEST_F(EncounterTest, TheWorldZoneAndTheVehicleChooseTheFormation) {
  struct Case {
    int16_t zone;
    int vehicle, second_world, map, r;
    int16_t formation;
  };
  const Case cases[] = {
      {3, 0, 0, 107, 25, 24},   {1, 0, 0, 107, 65, 11},   {8, 0, 0, 107, 49, 59},   {6, 1, 0, 107, 25, 46},
      {0, 1, 0, 107, 70, 65},   {3, 1, 0, 107, 40, 45},   {9, 1, 0, 107, 90, 67},   {0, 1, 1, 133, 10, 233},
      {0, 1, 1, 120, 10, 501},  {5, 1, 1, 120, 99, 237},  {0, 0, 1, 120, 50, 295},  {0, 0, 0, 120, 50, 60},
      {0, 3, 0, 120, 50, 60},   {18, 0, 0, 107, 3, 265},  {22, 0, 0, 107, 3, 5},    {23, 0, 0, 107, 3, 5},
      {99, 0, 0, 107, 3, 5},    {26, 0, 0, 107, 97, 505}, {15, 0, 0, 107, 84, 178}, {24, 0, 0, 107, 0, 173},
      {11, 0, 0, 107, 25, 103}, {17, 0, 0, 107, 35, 13},  {21, 0, 0, 107, 60, 170},
  };
  for (const Case& c : cases) {
    g.GameVars[Vehicle] = c.vehicle;
    g.EventFlags[flags::kSecondWorld] = static_cast<int16_t>(c.second_world);
    g.play.CurrentMapId = static_cast<int16_t>(c.map);
    // Each case pins the roll below 100 to r, so the row fixes which formation the zone's band at
    // r gives for that vehicle, world flag and map.
    PinRoll(g.rnd, c.r, 100);
    EXPECT_EQ(PickZoneFormation(g, c.zone), c.formation)
        << "zone " << c.zone << " vehicle " << c.vehicle << " r " << c.r;
  }
}

TEST_F(EncounterTest, TheSkyMapHasAnUpperZoneOverItsOwnChips) {
  g.play.CurrentMapId = 1001;
  g.play.MapX = 60;
  g.play.MapY = 40;
  // On map 1001 the chip under the party and the party's column both change the formation for the
  // same roll of 80.
  g.field.MapTiles(60, 40) = 430;
  PinRoll(g.rnd, 80, 100);
  EXPECT_EQ(ChooseEncounterFormation(g), 322);
  g.field.MapTiles(60, 40) = 6;
  PinRoll(g.rnd, 80, 100);
  EXPECT_EQ(ChooseEncounterFormation(g), 318);
  g.play.MapX = 81;
  PinRoll(g.rnd, 80, 100);
  EXPECT_EQ(ChooseEncounterFormation(g), 272);
}

TEST_F(EncounterTest, OnAWorldSectorTheZoneUnderThePartyCounts) {
  // Sector 133: world 1, column 2, row 1.
  g.play.CurrentMapId = 133;
  g.play.MapX = 30;
  g.play.MapY = 40;
  // The zone is read at (230, 140) in world 1. That is the party's (30, 40) offset by the sector's
  // column 2 and row 1, in hundreds.
  world.WorldZoneMap(230, 140, 1) = 2;
  PinRoll(g.rnd, 55, 100);
  EncounterFrame(g);
  EXPECT_EQ(g.frame.GameMode, ModeBattleOpening);
  // EncounterFrame used up the pinned roll, so it is pinned again before the direct call gives the
  // same formation.
  PinRoll(g.rnd, 55, 100);
  EXPECT_EQ(ChooseEncounterFormation(g), 15);
}

TEST_F(EncounterTest, TheWeightedListRoundsItsDrawHalfToEven) {
  struct Case {
    double draw;
    int16_t formation;
  };
  List({{3, 40}, {1, 41}});
  // Total weight 4: draw × 4 is rounded half to even, and the first entry whose running weight
  // reaches it is chosen. 0.625 gives 2.5, then 2 ≤ 3, so 40 is chosen; 0.875 gives 3.5, then 4 >
  // 3, so 41 is chosen.
  for (const Case c : {Case{0.0, 40}, Case{0.625, 40}, Case{0.875, 41}, Case{0.99999994, 41}}) {
    PinNextDraw(g.rnd, c.draw);
    EXPECT_EQ(ChooseEncounterFormation(g), c.formation) << c.draw;
  }
  // 4 x 0.625 = 2.5 goes to 2: still the first of two equal entries.
  List({{2, 40}, {2, 41}});
  PinNextDraw(g.rnd, 0.625);
  EXPECT_EQ(ChooseEncounterFormation(g), 40);
  // A draw of 0 takes the first entry even when it weighs nothing.
  List({{0, 40}, {5, 41}});
  PinNextDraw(g.rnd, 0.0);
  EXPECT_EQ(ChooseEncounterFormation(g), 40);
  // 5 × 0.5 = 2.5 rounds to 2, which is past the first entry's running weight of 0.
  PinNextDraw(g.rnd, 0.5);
  EXPECT_EQ(ChooseEncounterFormation(g), 41);
  // The list ends at the first entry without a formation.
  List({{0, 40}, {7, 0}, {5, 41}});
  EXPECT_EQ(ChooseEncounterFormation(g), std::nullopt);
}

TEST_F(EncounterTest, AnEmptyListGivesNoBattleAndTheFieldResumesWithANewThreshold) {
  // A first row with formation 0 ends the list at once. EncounterFrame then goes straight to
  // ModeBattleOver without drawing, and BattleMain returns to the field with a new threshold.
  List({{4, 0}, {5, 41}});
  world.EncounterSteps = 64;
  world.EncounterThreshold = 64;
  const uint32_t before = g.rnd.State();
  EncounterFrame(g);
  EXPECT_EQ(g.frame.GameMode, ModeBattleOver);
  EXPECT_EQ(g.rnd.State(), before);  // nothing drawn
  BattleMain(g);
  EXPECT_EQ(g.frame.GameMode, ModeField);
  EXPECT_EQ(world.EncounterSteps, 0);
  EXPECT_GE(world.EncounterThreshold, 30);
  EXPECT_LE(world.EncounterThreshold, 80);
}

}  // namespace
}  // namespace qrzt
