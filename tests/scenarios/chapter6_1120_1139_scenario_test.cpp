// The end of the sixth chapter played through the frame loop on the sample
// data: into the switch-door dungeon, its hall's switch and door, the
// corridor walked in its order to the throne, the throne's master and his
// job, the lower hall's switch and door to the passage, the ambush, the
// fortress's floors to the guardian's hall, the guardian, the keeper's walk
// and his gift in his quarters. Screenshots of the throne, the ambush and
// the keeper are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class FortressRoadScenario : public testing_support::RoadPlay {
 protected:
  FortressRoadScenario() : RoadPlay(17, "chapter6-fortress-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Steps onto a floor switch and waits for its rumble to set its flag.
  void OntoSwitch(int x, int y, int flag) {
    ASSERT_NO_FATAL_FAILURE(WalkTo(x, y));
    Play([&] { return Flag(flag) == 1 && Idle(); }, "the switch rumbles");
  }
  // Steps onto a tile whose event moves the party on the same map at once.
  void StepOn(int x, int y, int to_x, int to_y) {
    ASSERT_NO_FATAL_FAILURE(WalkTo(x, y));
    Play([&] { return g.play.MapX == to_x && g.play.MapY == to_y && Idle(); }, "moved within the map");
  }
};

TEST_F(FortressRoadScenario, FromTheDungeonsEntranceToTheKeepersGift) {
  // The party comes in from the field map, as its entrance puts it.
  PlaceInField(g, 1120, 19, 7);
  for (int f = 0; f < 3; ++f) Frame();  // the map loads
  Play([&] { return At(1120, 19, 7); }, "the dungeon's entrance");
  OntoSwitch(10, 7, flags::kEntryHallSwitch);  // the first switch opens the side room's door
  Through(18, 27, 1122, 16, 3);

  // The hall's switch opens the door to the corridor.
  OntoSwitch(21, 34, flags::kLowerHallSwitch);
  Through(16, 16, 1127, 11, 16);

  // Four steps on the north tile and two on the south one.
  for (int k = 0; k < 4; ++k) StepOn(11, 8, 11, 16);
  EXPECT_EQ(Flag(55), 1);
  StepOn(11, 17, 11, 9);
  EXPECT_EQ(Flag(56), 1);
  Through(11, 17, 1125, 17, 49);

  // The throne's master.
  WalkTo(24, 9);
  TurnUp();
  Examine();
  Play([&] { return Flag(flags::kThroneMasterBeaten) == 1 && state.MessageOpen() == 1; }, "the master is beaten",
       20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  Shot("throne-relic");
  Play([&] { return Idle(); }, "the job is given");
  EXPECT_EQ(Flag(flags::kThroneJobGiven), 1);
  EXPECT_TRUE(AllHaveJob(32));
  EXPECT_EQ(g.field.EventGrid(24, 8, 2), 32);

  // Back through the corridor (one north step first) to the lower hall.
  Through(17, 48, 1127, 11, 16);
  StepOn(11, 8, 11, 16);
  Through(11, 17, 1122, 16, 18);
  for (int f = 52; f <= 57; ++f) EXPECT_EQ(Flag(f), 0) << f;
  Through(34, 48, 1124, 11, 2);
  OntoSwitch(5, 40, flags::kFortressWaySwitch);
  Through(30, 31, 1128, 18, 18);

  // The ambush on the line.
  WalkTo(12, 9);
  Play([&] { return Flag(2031) == 1 && g.field.WalkerTable.Y(1) == 7 && state.MessageOpen() == 1; },
       "the figure walks up");
  Shot("ambush-figure");
  Play([&] { return Idle(); }, "the ambush ends", 20000);
  EXPECT_EQ(Flag(flags::kFortressAmbushDone), 1);
  EXPECT_EQ(Flag(2031), 0);
  EXPECT_EQ(Flag(2032), 0);

  // The fortress's floors up to the guardian's hall.
  Through(10, 19, 1129, 4, 11);
  Through(17, 2, 1130, 18, 20);
  Through(6, 2, 1131, 6, 9);
  Through(7, 23, 1132, 7, 20);
  Through(9, 1, 1133, 9, 11);
  Through(19, 12, 1135, 13, 26);

  // The guardian, the answer, the hall shaking and the keeper's walk.
  WalkTo(13, 16);
  Play([&] { return g.play.CurrentMapId == 1136 && state.MessageOpen() == 1; }, "the keeper walks in", 20000);
  Shot("keeper-arrives");
  Play([&] { return Idle(); }, "the keeper walks off", 8000);
  EXPECT_EQ(Flag(flags::kFortressKeeperMet), 1);
  EXPECT_EQ(g.play.MapX, 13);
  EXPECT_EQ(g.play.MapY, 16);

  // His quarters: the gift.
  Through(5, 6, 1138, 10, 15);
  WalkTo(10, 11);
  TurnUp();
  Examine();
  Play([&] { return Idle(); }, "the keeper's gift");
  EXPECT_EQ(Flag(flags::kTempleOpened), 1);
  EXPECT_EQ(g.party.KeyItems[7], 1);

  // The stairs of the fortress now lead to the hall after the fight.
  Through(10, 16, 1136, 5, 7);
  Through(13, 27, 1133, 19, 13);
  Through(19, 12, 1136, 13, 26);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

}  // namespace
}  // namespace qrzt
