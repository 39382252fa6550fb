// The summoners' village played through the frame loop on the sample data:
// with the four seals set, the bard's talk in the forecourt and through the
// opened gate into the village, through the shop hall to the guarded hall,
// the guards' ambush and their battle, the caves to the master's chamber,
// and her scene with its battle until the party stands in the passage
// below, the master gone for good. Screenshots of the forecourt, the
// master's greeting and her farewell are kept in the scratch folder to be
// looked at.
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

class SummonersVillageScenario : public testing_support::RoadPlay {
 protected:
  SummonersVillageScenario() : RoadPlay(17, "chapter5-summoners-village-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(SummonersVillageScenario, FromTheSealedGateToTheMastersFarewell) {
  for (const int seal : {499, 497, 990, 936}) g.EventFlags[static_cast<size_t>(seal)] = 1;
  PlaceInField(g, 891, 25, 56);
  Play([&] { return At(891, 25, 56); }, "the forecourt");

  // The bard tells of the village and its seals.
  WalkTo(25, 43);
  Press(platform::VkUp);
  Examine();
  Play([&] { return state.MessageOpen() == 1; }, "the bard speaks");
  Shot("forecourt-bard");
  Play([&] { return Idle(); }, "the bard's talk ends");
  EXPECT_EQ(Flag(flags::kBardMet), 1);

  // The gate is open: through it into the village, on to the shop hall
  // and north to the guarded hall.
  WalkTo(24, 41);
  WalkTo(25, 40);
  ASSERT_NO_FATAL_FAILURE(Through(25, 39, 890, 42, 56));
  ASSERT_NO_FATAL_FAILURE(Through(42, 44, 893, 29, 46));
  ASSERT_NO_FATAL_FAILURE(Through(29, 20, 894, 10, 18));

  // The guards stop the party and fight it once.
  WalkTo(10, 14);
  Play([&] { return Flag(flags::kSummonersGuardsBeaten) == 1 && Idle(); }, "the guards' ambush and battle", 12000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  modes_seen.clear();

  ASSERT_NO_FATAL_FAILURE(Through(10, 43, 895, 8, 9));
  ASSERT_NO_FATAL_FAILURE(Through(30, 8, 897, 5, 17));
  ASSERT_NO_FATAL_FAILURE(Through(12, 1, 898, 6, 34));
  ASSERT_NO_FATAL_FAILURE(Through(6, 1, 899, 14, 22));

  // The master's scene: her greeting, the party's answer, her battle, the
  // lost land named and her fading away.
  WalkTo(14, 19);
  Play([&] { return g.GameVars[InputLock] == 1; }, "the scene starts");
  Play([&] { return Flag(flags::kMasterChamberFigures) == 1 && state.MessageOpen() == 1; },
       "the master greets the party");
  Shot("master-greets");
  Play([&] { return modes_seen.count(ModeBattleWon) == 1 && g.frame.GameMode == ModeField; }, "her battle", 20000);
  Play([&] { return g.play.PlaceStatus[56] != 0 && state.MessageOpen() == 1; }, "the lost land named", 8000);
  Shot("master-farewell");
  Play([&] { return At(898, 6, 2); }, "the party is sent back to the passage", 12000);
  // The leader hidden during the scene shows again once the wipe is over.
  Play([&] { return g.GameVars[HideLeader] == 0; }, "the leader shows again", 120);

  EXPECT_EQ(g.play.PlaceStatus[56], 2);
  EXPECT_EQ(Flag(flags::kSummonerVanished), 1);  // the master stays gone
  EXPECT_EQ(Flag(flags::kMasterChamberFigures), 0);
  EXPECT_EQ(g.GameVars[InputLock], 0);

  // Back in the chamber the scene does not run again.
  ASSERT_NO_FATAL_FAILURE(Through(6, 1, 899, 14, 22));
  WalkTo(14, 19);
  EXPECT_TRUE(At(899, 14, 19));
}

}  // namespace
}  // namespace qrzt
