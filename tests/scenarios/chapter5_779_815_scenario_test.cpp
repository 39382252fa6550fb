// The risen continent played through the frame loop on the sample data, in
// three stretches from prepared states: out of the dim region into the dark
// room, the reunion with the captain and his second, the storeroom's recipe
// and out through the house's door; the fang cave from the quake's landing
// up through its floors to the fang, its guardian and the scholar's
// question, then the scholar's library with the book and its guardian; and
// the institute's news, the labyrinth's floors and the voice down to the
// deepest floor, the first follower and his knight. Screenshots of the
// reunion, the fang's guardian and the knight are kept in the scratch
// folder to be looked at.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class RisenContinentScenario : public testing_support::RoadPlay {
 protected:
  RisenContinentScenario() : RoadPlay(23, "chapter5-risen-continent-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  void PlayTo(int map, const char* what, int bound = 12000) {
    Play([&] { return g.play.CurrentMapId == map && Idle(); }, what, bound);
  }
  int Battles() const { return static_cast<int>(modes_seen.count(ModeBattleWon)); }
};

TEST_F(RisenContinentScenario, OutOfTheDimRegionToTheFriendsHouseAndOut) {
  // The way out of the dim region, its warden beaten.
  g.EventFlags[flags::kDoorGuardianBeaten] = 1;
  g.EventFlags[flags::kTalkingChestPaid] = 1;
  g.EventFlags[flags::kTalkingChestOpen] = 1;
  PlaceInField(g, 778, 9, 6);
  Play([&] { return At(778, 9, 6); }, "the way out");
  Through(9, 4, 779);
  // The dark room sends the party on at once; the friends tell their news.
  Play(
      [&] {
        return g.play.CurrentMapId == 780 && Flag(flags::kDoorGuardianBeaten) == 1 && state.MessageOpen() == 1;
      },
      "the reunion", 12000);
  Shot("reunion");
  PlayTo(780, "the friends leave", 12000);
  EXPECT_EQ(Flag(flags::kCorpsReunionOver), 1);
  EXPECT_EQ(Flag(flags::kDoorGuardianBeaten), 0);
  EXPECT_EQ(Flag(flags::kTalkingChestPaid), 0);
  EXPECT_EQ(Flag(flags::kTalkingChestOpen), 0);
  EXPECT_EQ(g.play.MapX, 7);
  EXPECT_EQ(g.play.MapY, 10);

  // The storeroom's recipe and the house's pot.
  Through(8, 5, 781, 10, 14);
  WalkTo(10, 8);
  g.host.keys.Press(platform::VkUp);
  Frame();
  g.host.keys.Release(platform::VkUp);
  Examine();
  Play([&] { return Idle(); }, "the recipe");
  EXPECT_EQ(Flag(576), 1);
  Through(10, 15, 780, 8, 6);
  // The reunion does not play again; out through the door to the world.
  WalkTo(13, 15);
  Play([&] { return g.play.CurrentMapId == 148 && Idle(); }, "out to the world");
  EXPECT_EQ(g.play.PlaceStatus[53], 3);
}

TEST_F(RisenContinentScenario, TheTownsHiddenItemAndHiddenShop) {
  // Out of the inn into the town: the item hidden by the south wall, then
  // the hidden shop, whose renamer is there while the coast town keeps his.
  PlaceInField(g, 782, 6, 50);
  Play([&] { return At(782, 6, 50); }, "the town");
  WalkTo(44, 55);
  WalkTo(44, 56);  // facing the wall's foot
  Examine();
  Play([&] { return Idle(); }, "the hidden item");
  EXPECT_EQ(Flag(578), 1);
  Through(51, 54, 789, 11, 15);
  EXPECT_EQ(g.field.EventGrid(13, 13, 0), 17);
  Through(11, 16, 782, 51, 55);
}

TEST_F(RisenContinentScenario, TheFangCaveAndTheScholarsLibrary) {
  // The quake drops the party onto the cave's lowest floor.
  PlaceInField(g, 797, 4, 12);
  Play([&] { return Flag(flags::kForestTempleStands) == 1 && Idle(); }, "the landing");
  // Its entrance is blocked until the fang's guardian is beaten.
  EXPECT_EQ(GetActiveEventAt(g, 16, 28), 2);
  Through(4, 19, 795, 33, 5);
  Through(12, 34, 794, 12, 5);
  Through(12, 17, 793, 20, 30);
  Through(7, 6, 792, 9, 15);
  WalkTo(9, 10);
  g.host.keys.Press(platform::VkUp);
  Frame();
  g.host.keys.Release(platform::VkUp);
  Examine();
  Play([&] { return Flag(flags::kFangGuardianShown) == 1 && state.MessageOpen() == 1 && state.Command() > 58; },
       "the guardian shows");
  Shot("fang-guardian");
  // The battle; the scholar's question, answered with its first choice.
  Play([&] { return g.play.CurrentMapId == 113 && Idle(); }, "the fang and the scholar", 20000);
  EXPECT_EQ(Battles(), 1);
  EXPECT_EQ(g.party.KeyItems[17], 1);
  for (const int flag : {936, 2007}) EXPECT_EQ(Flag(flag), 1) << flag;
  for (const int flag : {289, 2008}) EXPECT_EQ(Flag(flag), 0) << flag;

  // The library: the eyes show the book, its guardian is fought, and the
  // party is sent on.
  g.party.KeyItems[3] = 1;
  const int16_t counter = g.GameVars[ConditionCounter];
  modes_seen.clear();
  PlaceInField(g, 799, 10, 31);
  Play([&] { return g.play.CurrentMapId == 807; }, "the library", 20000);
  EXPECT_EQ(Battles(), 1);
  EXPECT_EQ(g.party.KeyItems[11], 1);
  EXPECT_EQ(g.GameVars[ConditionCounter], counter + 1);
  EXPECT_EQ(Flag(flags::kBookTaken), 1);
  for (const int flag : {2010, 2011, 233}) EXPECT_EQ(Flag(flag), 0) << flag;
  EXPECT_EQ(g.play.MapX, 9);
  EXPECT_EQ(g.play.MapY, 8);
}

TEST_F(RisenContinentScenario, TheInstituteDownToTheDeepestFloor) {
  // In from the town: the news of the labyrinth.
  PlaceInField(g, 800, 20, 36);
  Play([&] { return Flag(flags::kLabyrinthNewsHeard) == 1 && Idle(); }, "the news");
  Through(20, 16, 801, 11, 9);
  Through(10, 28, 802, 22, 16);
  Through(25, 41, 804, 12, 22);
  // A voice from further in, once.
  WalkTo(22, 13);
  Play([&] { return Flag(flags::kSecondEyeLit) == 1 && Idle(); }, "the voice");
  WalkTo(22, 5);
  Play([&] { return Flag(2028) == 1 && state.MessageOpen() == 1 && state.Command() > 177; }, "the knight comes");
  Shot("knight");
  Play([&] { return g.play.CurrentMapId == 809; }, "the knight's battle and the builder's news", 20000);
  EXPECT_EQ(Battles(), 1);
  EXPECT_EQ(Flag(flags::kBuilderFoundInLabyrinth), 1);
  EXPECT_EQ(Flag(flags::kLaterWorldTheme), 1);
  EXPECT_EQ(Flag(flags::kFollowersKnight), 1);
  EXPECT_EQ(Flag(2028), 0);
  EXPECT_EQ(g.play.PlaceStatus[24], 2);
  EXPECT_EQ(g.play.PlaceStatus[33], 2);
  // The scene hands the locked input and the hidden leader on.
  EXPECT_EQ(g.GameVars[InputLock], 1);
  EXPECT_EQ(g.GameVars[HideLeader], 1);
  // Afterwards the way down leads past the scene (the days that follow give
  // the input and the leader back).
  g.GameVars[InputLock] = 0;
  g.GameVars[HideLeader] = 0;
  PlaceInField(g, 804, 22, 6);
  Play([&] { return At(804, 22, 6); }, "back on the fourth floor");
  Through(22, 5, 806, 11, 17);
}

}  // namespace
}  // namespace qrzt
