// The end of the fourth chapter played through the frame loop on the sample
// data: into the crystals' chamber from the floor below, onto the row of
// steps, the chief's plan, the knights and their battle, the crystals'
// flash and the darkness, then without input through the closing visions,
// the montage and the credits to the first map of the next chapter.
// Screenshots of the knights' arrival, the glowing crystals and a
// narration page are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class ClosingChapter4Scenario : public testing_support::RoadPlay {
 protected:
  ClosingChapter4Scenario() : RoadPlay(11, "chapter4-closing-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(ClosingChapter4Scenario, FromTheCrystalsChamberThroughTheClosingVisionsToTheNextChapter) {
  // The world as the chapter leaves it: places visited and known, the
  // airship parked on a sector.
  g.play.PlaceStatus[3] = 3;
  g.play.PlaceStatus[5] = 2;
  g.play.PlaceStatus[7] = 1;
  g.field.ParkedVehicles(3, 0, 0) = 104;
  g.field.ParkedVehicles(3, 0, 1) = 30;
  g.field.ParkedVehicles(3, 0, 2) = 40;
  // The party comes in from the floor below, as the way up puts it.
  PlaceInField(g, 742, 23, 40);
  Play([&] { return At(742, 23, 40); }, "the chamber's way in");

  // The way back works: one step south and back up again.
  Through(23, 41, 740, 24, 5);
  PlaceInField(g, 742, 23, 40);
  Play([&] { return At(742, 23, 40); }, "the chamber again");

  WalkTo(23, 27);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 26; }, "a step onto the row");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return g.GameVars[InputLock] == 1; }, "the row of steps starts the scene");
  Play([&] { return Flag(flags::kSecondWorld) == 1 && state.MessageOpen() == 1; }, "the knights arrive");
  Shot("knights-arrive");
  Play([&] { return Flag(flags::kCrystalsGlow) == 1 && state.MessageOpen() == 1; },
       "the battle, then the crystals glow", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  Shot("crystals-glow");
  EXPECT_EQ(Flag(flags::kSecondWorld), 0);  // the knights are gone
  Play([&] { return g.play.CurrentMapId == 743; }, "into the darkness", 8000);
  EXPECT_EQ(Flag(flags::kFirstMemberOnStage), 1);
  EXPECT_EQ(Flag(flags::kCrystalsGlow), 1);
  EXPECT_EQ(Flag(flags::kCrystalsGone), 1);
  EXPECT_EQ(g.GameVars[HideLeader], 1);
  EXPECT_EQ(g.GameVars[NoWorldView], 1);
  Play([&] { return g.play.CurrentMapId == 747; }, "the closing visions", 8000);
  Shot("narration-747", 120);
  Play([&] { return g.play.CurrentMapId == 764; }, "the montage", 8000);
  // Setting up the credits room lowered the places and unparked the
  // airship before its first command.
  EXPECT_EQ(g.play.PlaceStatus[3], 2);
  EXPECT_EQ(g.play.PlaceStatus[5], 2);
  EXPECT_EQ(g.play.PlaceStatus[7], 1);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 0), 0);
  Play([&] { return g.play.CurrentMapId == 765; }, "the credits", 8000);

  // The next chapter receives the party on its arrival tile, unseen and
  // without input, the scenes' flags cleared.
  EXPECT_EQ(g.play.MapX, 11);
  EXPECT_EQ(g.play.MapY, 17);
  EXPECT_EQ(g.GameVars[InputLock], 1);
  EXPECT_EQ(g.GameVars[HideLeader], 1);
  EXPECT_EQ(g.GameVars[NoWorldView], 1);
  for (const int flag : {214, 2018, 216, 217, 218, 219, 220, 221, 222}) EXPECT_EQ(Flag(flag), 0) << flag;
  EXPECT_EQ(g.GameVars[FieldQuakeX], 0);
}

}  // namespace
}  // namespace qrzt
