// The wrecks' hangar in the second world played through the frame loop on
// the sample data: from the last wreck into the hangar, where the party
// sees its ship; the guardian's ambush and battle on the way to it, which
// leave key item 11; and the ship boarded, carrying the party out onto the
// world.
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

class WreckHangarScenario : public testing_support::RoadPlay {
 protected:
  WreckHangarScenario() : RoadPlay(23, "chapter5-wreck-hangar-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(WreckHangarScenario, FromTheLastWreckToTheShipOutOnTheWorld) {
  for (const int f : {218, 2009}) g.EventFlags[static_cast<size_t>(f)] = 1;
  PlaceInField(g, 906, 14, 11);
  Play([&] { return At(906, 14, 11); }, "the last wreck");
  Walk(platform::VkUp, 1);
  Play([&] { return g.play.CurrentMapId == 907 && Flag(flags::kWreckShipSeen) == 1 && Idle(); },
       "the ship is found");
  EXPECT_EQ(g.play.MapX, 13);
  EXPECT_EQ(g.play.MapY, 26);
  EXPECT_EQ(g.field.ParkedVehicles(0, 0, 0), 907);

  WalkTo(11, 19);
  Walk(platform::VkUp, 1);
  Play([&] { return Flag(flags::kHangarAmbushPlayed) == 1 && g.party.KeyItems[11] == 1 && Idle(); },
       "the guardian's ambush", 12000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kHangarGuardianShown), 0);  // the guardian's figure is gone

  WalkTo(11, 13);
  Press(platform::VkUp);
  Examine();
  Play([&] { return g.play.CurrentMapId == 139 && Idle(); }, "aboard, out onto the world", 4000);
  EXPECT_EQ(g.play.MapX, 12);
  EXPECT_EQ(g.play.MapY, 62);
  EXPECT_EQ(g.GameVars[Vehicle], 1);
  EXPECT_EQ(Flag(flags::kWreckShipBoarded), 1);
}

}  // namespace
}  // namespace qrzt
