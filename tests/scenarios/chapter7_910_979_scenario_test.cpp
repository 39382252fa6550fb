// The seventh chapter's first places played through the frame loop on the
// sample data: the ruins of copied floors up through the guard machine, the
// talking chest and a ring spent on an obstacle, to the general's scene and
// its key; the dial dungeon's first rematch, the dials set to the way on,
// the second rematch and the master's key; and the hilltop's knight, the
// hall of seals' guardian, a seal and its vault's weapon. Screenshots of
// the talking chest, the general's scene and the dials are kept in the
// scratch folder to be looked at.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class SecondWorldRoadScenario : public testing_support::RoadPlay {
 protected:
  SecondWorldRoadScenario() : RoadPlay(23, "chapter7-second-world-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;              // no random battles on the way
    g.EventFlags[flags::kSecondWorld] = 1;  // the two worlds are one
  }
  // Examines the thing above (x, y - 1) from (x, y) and lets it play out.
  void ExamineAbove(int x, int y, const char* what, int bound = 20000) {
    ASSERT_NO_FATAL_FAILURE(WalkTo(x, y));
    ASSERT_NO_FATAL_FAILURE(TurnUp());
    ASSERT_NO_FATAL_FAILURE(Examine());
    Play([&] { return Idle(); }, what, bound);
  }
  // The party set down on a map, which the next frames load.
  void Arrive(int16_t map, int16_t x, int16_t y) {
    PlaceInField(g, map, x, y);
    for (int f = 0; f < 3; ++f) Frame();
    Play([&] { return At(map, x, y); }, "the arrival");
  }
  int Owned(int item) const { return g.inventory.Inventory.Count(item); }
};

TEST_F(SecondWorldRoadScenario, TheRuinsFromTheEntranceToTheGeneralsKey) {
  Arrive(910, 9, 17);
  Through(11, 30, 912, 30, 7);
  Through(33, 41, 913, 26, 28);
  Through(7, 11, 914, 28, 36);
  Through(22, 7, 915, 22, 39);

  // The guard machine before the way up.
  ExamineAbove(30, 6, "the guard machine");
  EXPECT_EQ(Flag(flags::kGuardMachineBeaten), 1);
  Through(30, 4, 922, 8, 17);
  Through(8, 4, 923, 19, 32);

  // The talking chest's rings; one clears an obstacle.
  WalkTo(21, 31);
  TurnUp();
  Examine();
  Play([&] { return state.MessageOpen() == 1; }, "the chest greets the party");
  Shot("talking-chest");
  Play([&] { return Idle(); }, "the rings are given");
  EXPECT_EQ(Owned(899), 5);
  EXPECT_EQ(Flag(flags::kRuinsChestGreeted), 1);
  EXPECT_EQ(g.field.EventTable.EventSprite(GetActiveEventAt(g, 21, 30)), 1187);
  ExamineAbove(16, 28, "a ring on the obstacle");
  EXPECT_EQ(Owned(899), 4);
  EXPECT_EQ(g.field.EventGrid(16, 27, 0), 0);
  Through(5, 28, 924, 10, 33);
  Through(10, 6, 925, 10, 15);

  // The general's scene.
  WalkTo(10, 14);
  Play([&] { return Flag(9) == 1 && g.field.WalkerTable.Y(2) == 9 && state.MessageOpen() == 1; },
       "the party's walkers come up", 20000);
  Shot("general-talks");
  Play([&] { return g.play.CurrentMapId == 924 && Idle() && g.GameVars[HideLeader] == 0; }, "the general's scene",
       30000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kTowerLandWayFirst), 1);
  EXPECT_EQ(Flag(9), 0);
  EXPECT_EQ(g.party.KeyItems[4], 1);
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 7);
  EXPECT_EQ(g.GameVars[HideLeader], 0);
}

TEST_F(SecondWorldRoadScenario, TheDialDungeonToTheMastersKey) {
  Arrive(940, 32, 15);
  Through(32, 26, 941, 7, 27);
  ExamineAbove(32, 26, "the first rematch");
  EXPECT_EQ(Flag(flags::kFirstLieutenantGone), 1);
  Through(9, 4, 942, 13, 26);
  Through(13, 3, 944, 22, 19);
  Through(22, 5, 946, 16, 29);

  // Dials A to D to 0, 1, 2, 0: the stairway leads to the save room.
  ExamineAbove(13, 18, "dial B once");
  ExamineAbove(18, 18, "dial C once");
  ExamineAbove(19, 18, "dial C again");
  EXPECT_EQ(Flag(382), 1);
  EXPECT_EQ(Flag(385), 1);
  EXPECT_EQ(Flag(384), 0);
  Shot("dials-set", 10);
  Through(16, 3, 951, 13, 21);
  Through(23, 14, 943, 11, 10);
  Through(11, 1, 952, 28, 39);
  ExamineAbove(28, 35, "the second rematch");
  EXPECT_EQ(Flag(flags::kSecondLieutenantGone), 1);
  Through(28, 2, 953, 20, 32);
  ExamineAbove(20, 11, "the master's scene", 40000);
  EXPECT_EQ(Flag(flags::kTowerLandWaySecond), 1);
  EXPECT_EQ(g.party.KeyItems[5], 1);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
}

TEST_F(SecondWorldRoadScenario, TheKnightTheSealsGuardianAndAVaultsWeapon) {
  Arrive(964, 25, 59);
  ExamineAbove(25, 51, "the knight");
  EXPECT_TRUE(AllHaveJob(24));
  EXPECT_EQ(Flag(flags::kKnightsGift), 1);
  Through(25, 35, 960, 20, 40);
  Through(23, 22, 965, 32, 6);
  WalkTo(32, 20);
  Play([&] { return Flag(4) == 1 && state.MessageOpen() == 1; }, "the seals' guardian shows", 20000);
  Shot("seals-guardian");
  Play([&] { return Flag(flags::kSealHallGuardianBeaten) == 1 && Idle(); }, "the seals' guardian", 30000);
  EXPECT_EQ(Flag(flags::kSealHallGuardianBeaten), 1);
  EXPECT_EQ(Flag(4), 0);
  EXPECT_EQ(g.GameVars[ConditionCounter], 1);
  EXPECT_EQ(g.party.KeyItems[11], 1);
  Through(32, 27, 966, 8, 27);
  ExamineAbove(8, 8, "the vault's weapon");
  EXPECT_EQ(Owned(228), 1);
  EXPECT_EQ(Flag(flags::kFirstVaultWeaponTaken), 1);
  EXPECT_EQ(g.GameVars[ConditionCounter], 0);
  EXPECT_EQ(g.party.KeyItems[11], 0);
  // The emptied vault stays open through its seal.
  Through(8, 28, 965, 32, 29);
  Through(32, 28, 966, 8, 27);
}

}  // namespace
}  // namespace qrzt
