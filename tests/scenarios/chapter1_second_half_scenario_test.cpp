// The second half of the first chapter played in one run through the frame
// loop on the sample data, from a save written where the first half ends
// (the party just out of the mansion cellar, on the world map) to the
// departure from the tower: every step walked, every exit found to land the
// party where its warp says, every scene and event battle played, nothing
// set by hand on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>

#include "field/encounter.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "modes/saves.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class SecondHalfRoad : public testing_support::RoadPlay {
 protected:
  SecondHalfRoad() : RoadPlay(5, "second-half-shots") {}

  // The save where the first half ends: past the homecoming, the shard, the
  // pet scene, its rescue from the cellar and the stranger at the gate, the
  // party of four just out of the cellar's way onto the world map.
  void StartFromFirstHalfSave() {
    const auto first = testing_support::StartedGame(5);
    Game& f = *first;
    StartNewGame(f);
    menu_scenario::StandardParty(f);
    for (const int flag : {1, 10, 14, 16, 17, 18, 27, 28, 193}) f.EventFlags[static_cast<size_t>(flag)] = 1;
    f.settings.NormalPlay = 0;  // no random battles: only the story's own
    PlaceInField(f, 112, 66, 59);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(RunFrame(f));  // standing in the field when saved
    ResetEncounterCount(f);                                // as a map entry with random battles off leaves it
    const std::filesystem::path save = testing_support::TestScratchDir("second-half") / "first-half-end.dat";
    WriteStateFile(f, save);
    g.settings.NormalPlay = 0;
    StartFromSaveFile(g, save);
    for (int f = 0; f < 4; ++f) Frame();  // the map is loaded by the field's first frame
  }
  // Turns the ship towards the land on one side and lands there.
  void Land(int vk) {
    if (HasFatalFailure()) return;
    for (int f = 0; f < 4; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    for (int f = 0; f < 20; ++f) Frame();
    Press(kCheck);
    Play([&] { return g.GameVars[Vehicle] == 0 && Idle() && g.frame.KeyWait == 0; }, "landing");
  }
};

TEST_F(SecondHalfRoad, FromTheCellarToTheDeparture) {
  ASSERT_NO_FATAL_FAILURE(StartFromFirstHalfSave());
  Play([&] { return At(112, 66, 59); }, "the save's place");
  // The researcher's town and his mansion.
  Through(87, 72, 537, 29, 37);
  Through(24, 8, 542, 10, 16);
  Through(10, 5, 543, 9, 16);
  Through(9, 8, 544, 10, 5);
  Through(10, 16, 545, 20, 4);
  Through(26, 17, 546, 5, 3);
  Through(2, 16, 548, 8, 12);
  // The laboratory: the guardian's ambush, then the researcher's scene.
  WalkTo(12, 15);
  Play([&] { return Flag(flags::kResearcherGuardianBeaten) == 1 && Idle(); }, "the guardian beaten");
  EXPECT_TRUE(modes_seen.count(ModeBattle));
  WalkTo(19, 15, true);
  Play([&] { return Flag(flags::kForestWayKnown) == 1 && At(542, 10, 15); },
       "the researcher's scene, ending on the ground floor");
  EXPECT_TRUE(AllHaveJob(12));
  EXPECT_TRUE(AllHaveJob(13));
  EXPECT_EQ(g.party.KeyItems[1], 1);

  // Out through the town onto the world map, and east into the next sector
  // to the forest.
  Through(10, 17, 537, 24, 9);
  Through(29, 39, 112, 87, 73);
  Through(90, 73, 113);
  // The forest: the first eye lights at its entrance; its east edge leads
  // out towards the castle town.
  WalkTo(29, 78);
  Play([&] { return Flag(flags::kFirstEyeLit) == 1 && At(549, 8, 19); }, "the first eye");
  Through(21, 16, 113, 32, 78);

  // The castle town and the audience: the king refuses, the builder lends
  // her ship, and at the gate she owns up that it drifted away.
  Through(73, 60, 552, 36, 51);
  Through(36, 9, 553, 20, 37);
  Through(20, 6, 556, 11, 27);
  WalkTo(11, 11);
  Examine();
  Play(
      [&] {
        return Flag(flags::kBuilderAtGate) == 1 && state.MessageOpen() == 1 && g.field.WalkerTable.X(9) == 10;
      },
      "the builder before the king");
  Shot("royal-audience");
  Play([&] { return Flag(flags::kBuilderGoneAhead) == 1 && Idle(); }, "the audience");
  Through(11, 28, 553, 20, 7);
  WalkTo(20, 38);
  Play([&] { return g.play.CurrentMapId == 552 && Flag(flags::kBuilderAtGate) == 0 && Idle(); },
       "the builder at the gate");
  EXPECT_TRUE(At(552, 36, 10));          // where the castle's exit puts the party
  EXPECT_EQ(g.play.PlaceStatus[10], 2);  // the ship graveyard is known
  Through(36, 57, 113, 74, 61);

  // The ship graveyard: she blows the cliff open.
  WalkTo(86, 59);
  Play([&] { return Flag(flags::kEngineerInCave) == 1 && Idle(); }, "the blast and the open cave");
  EXPECT_TRUE(At(564, 16, 21));
  // Through the wrecks to the airship's resting place.
  Through(14, 12, 565, 12, 16);
  Through(14, 7, 566, 13, 25);
  Through(20, 8, 568, 14, 36);
  Through(18, 24, 569, 11, 27);
  Through(31, 9, 570, 13, 27);
  Through(13, 5, 571, 11, 25);
  WalkTo(14, 10);
  Play([&] { return Flag(flags::kEngineerAtAirship) == 1 && At(572, 11, 22); }, "the arrival scene");
  // She waits by the airship; speaking to her wakes the guardian.
  WalkTo(11, 16);
  Examine();
  Play([&] { return Flag(flags::kGraveyardGuardianBeaten) == 1 && Idle(); }, "the guardian scene");
  EXPECT_TRUE(AllHaveJob(11));
  WalkTo(11, 13);
  Examine();
  Play([&] { return Flag(flags::kAirshipLeft) == 1 && At(113, 82, 54); }, "the departure aboard the airship");
  EXPECT_EQ(g.GameVars[Vehicle], 1);

  // East over the sea into the next sector, and into the canal.
  Through(90, 20, 114);
  Through(13, 29, 573, 30, 41);
  // The monster under the hull stops the ship; its shard gives a job.
  WalkTo(30, 16, true);
  Play([&] { return Flag(flags::kCanalMonsterBeaten) == 1 && Idle(); }, "the monster under the hull");
  EXPECT_TRUE(AllHaveJob(22));
  Through(30, 6, 114, 13, 23);
  EXPECT_EQ(g.GameVars[Vehicle], 1);

  // North and west over the sea to the ancient tower's shore.
  Through(13, 9, 109);
  Through(9, 80, 108);
  WalkTo(13, 80);
  Land(platform::VkLeft);
  EXPECT_TRUE(At(108, 12, 80));

  // The tower: the seal broken, then up the floors to the crystal.
  Through(10, 79, 590, 18, 24);
  WalkTo(18, 15);
  Examine();
  Play([&] { return At(591, 18, 15); }, "the seal broken");
  EXPECT_EQ(Flag(flags::kTowerSealOpened), 1);
  Through(18, 14, 592, 20, 27);
  Through(4, 2, 595, 15, 7);
  Through(15, 14, 596, 9, 15);
  Through(9, 4, 597, 10, 20);
  Through(34, 33, 598, 21, 29);

  // The crystal chamber: its guardian creature, the shard, the dragoons
  // seizing the crystal, and the departure back onto the world map.
  WalkTo(21, 23);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return Flag(flags::kTowerCreatureShown) == 1; }, "the creature appears");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return state.MessageOpen() == 1; }, "the creature's challenge");
  Shot("crystal-chamber", 60);
  Play([&] { return g.play.CurrentMapId == 599; }, "the battle and the shard", 20000);
  EXPECT_TRUE(AllHaveJob(21));
  Play([&] { return g.play.CurrentMapId == 599 && state.Command() == 66; }, "the view over the soldiers", 8000);
  Shot("crystal-seized", 0);
  Play([&] { return At(108, 10, 80); }, "the departure", 8000);

  // The end of the chapter.
  for (const int f : {39, 40, 49, 50, 59, 62, 63, 65, 77, 78}) EXPECT_EQ(Flag(f), 1) << f;
  for (const int f : {48, 58, 75, 76}) EXPECT_EQ(Flag(f), 0) << f;
  for (const int j : {11, 12, 13, 21, 22}) EXPECT_TRUE(AllHaveJob(j)) << j;
  EXPECT_EQ(g.play.PlaceStatus[32], 2);
  EXPECT_EQ(g.GameVars[Vehicle], 0);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

}  // namespace
}  // namespace qrzt
