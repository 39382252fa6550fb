// The dim region played through the frame loop on the sample data: the
// party wakes in the arrival room, walks the corridors through the three
// visions of other people's pasts, the falling lights and the shards, meets
// the researcher, watches his last memory, beats the warden of the way out
// and leaves for the real world. Screenshots of the squad's vision, the
// last memory and the barrier are kept in the scratch folder to be looked
// at.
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

class DimRegionScenario : public testing_support::RoadPlay {
 protected:
  DimRegionScenario() : RoadPlay(17, "chapter5-dim-region-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Plays until the party stands on map `map` with nothing running.
  void PlayTo(int map, const char* what, int bound = 12000) {
    Play([&] { return g.play.CurrentMapId == map && Idle(); }, what, bound);
  }
};

TEST_F(DimRegionScenario, FromTheArrivalRoomThroughTheVisionsToTheWayOut) {
  // The party as the darkness leaves it: on the arrival tile, unseen and
  // without input, the map drawn without its tiles.
  PlaceInField(g, 765, 11, 17);
  g.GameVars[InputLock] = 1;
  g.GameVars[HideLeader] = 1;
  Play([&] { return Flag(flags::kFirstMemberOnStage) == 1 && Idle(); }, "the awakening");
  EXPECT_EQ(g.GameVars[HideLeader], 0);

  Through(11, 7, 766, 13, 34);
  Through(33, 2, 767);
  Play([&] { return state.MessageOpen() == 1 && state.Command() > 20; }, "the squad speaks");
  Shot("squad-vision");
  PlayTo(768, "the squad's vision");
  EXPECT_EQ(Flag(flags::kSquadVisionSeen), 1);
  Through(34, 3, 769);
  PlayTo(770, "the researcher's vision");
  EXPECT_EQ(Flag(flags::kThirdMemberOnStage), 1);
  Through(22, 11, 771, 10, 17);
  Through(10, 2, 772);
  // The falling star, the lights over the forest and the shards, then the
  // researcher's room and the corridor beyond it without a step.
  Play([&] { return g.play.CurrentMapId == 776; }, "the falling star");
  Play([&] { return g.play.CurrentMapId == 773; }, "the shards", 12000);
  Play([&] { return g.play.CurrentMapId == 774 && Flag(flags::kFourthMemberOnStage) == 1 && Idle(); },
       "the researcher's word", 12000);
  EXPECT_EQ(g.GameVars[HideLeader], 0);
  EXPECT_EQ(Flag(flags::kFourthMemberOnStage), 1);
  EXPECT_EQ(Flag(flags::kSecondWorld), 0);
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 15);

  Through(10, 3, 775);
  Play([&] { return Flag(flags::kCrystalsGlow) == 1 && state.MessageOpen() == 1; }, "the woman called up", 12000);
  Shot("last-memory");
  PlayTo(777, "the last memory", 12000);
  EXPECT_EQ(Flag(flags::kSecondWorld), 1);
  EXPECT_EQ(Flag(flags::kCrystalsGlow), 0);
  // The corridor's north exit now leads past the memory.
  Through(16, 25, 774, 10, 4);
  Through(10, 3, 777, 16, 24);
  Through(16, 6, 778, 9, 16);

  const int16_t counter = g.GameVars[ConditionCounter];
  WalkTo(9, 6);
  Play([&] { return Flag(flags::kLaterWorldTheme) == 1 && state.MessageOpen() == 1; }, "the barrier stands");
  Shot("barrier");
  Play([&] { return Flag(flags::kDoorGuardianBeaten) == 1 && Idle(); }, "the warden's battle", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kLaterWorldTheme), 0);
  EXPECT_EQ(Flag(257), 0);
  EXPECT_EQ(g.GameVars[ConditionCounter], counter + 1);
  EXPECT_EQ(g.party.KeyItems[11], 1);
  EXPECT_EQ(g.GameVars[LeaderOverride], 0);

  // The scene does not play again, and the way north is open.
  Through(9, 4, 779, 7, 10);
}

}  // namespace
}  // namespace qrzt
