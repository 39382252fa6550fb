// The stretch of the first chapter from the ship graveyard to the airship
// workshop, played through the frame loop on the sample data from prepared
// states: the engineer blows the cliff open and goes ahead into the wrecks;
// at the resting place she runs to her airship, the guardian is fought, its
// shard gives a job and the party leaves aboard; the monster under the hull
// of the canal is fought for its shard; and the engineer builds the second
// airship from the missing part. A screenshot of the workshop is kept in the
// scratch folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class GraveyardToWorkshopScenario : public testing_support::RoadPlay {
 protected:
  GraveyardToWorkshopScenario() : RoadPlay(7, "road-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles: only the scenes' own
  }
  void SetFlags(std::initializer_list<int> flags) {
    for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
  }
  bool BattlesSeen() const { return modes_seen.count(ModeBattle) > 0; }
};

TEST_F(GraveyardToWorkshopScenario, TheEngineerBlowsTheCliffOpenAndGoesAhead) {
  SetFlags({49});  // she travels with the party
  PlaceInField(g, 563, 17, 21);
  Play([&] { return At(563, 17, 21); }, "the cliff");
  // The tile below her, where the world map's entrance puts the party.
  Walk(platform::VkLeft, 1);
  Play([&] { return Flag(flags::kEngineerInCave) == 1 && Idle(); }, "the blast and the open cave");
  EXPECT_EQ(g.play.CurrentMapId, 564);
  EXPECT_EQ(g.GameVars[InputLock], 0);
  // The scene does not play again, and the cave leads into the wrecks.
  Walk(platform::VkRight, 1);
  Walk(platform::VkLeft, 1);
  EXPECT_TRUE(At(564, 16, 21));
  Walk(platform::VkLeft, 2);
  Walk(platform::VkUp, 9);
  Play([&] { return At(565, 12, 16); }, "into the cave mouth");
}

TEST_F(GraveyardToWorkshopScenario, TheGuardianOfTheRestingPlaceAndTheDeparture) {
  SetFlags({49, 50});
  PlaceInField(g, 571, 14, 11);
  Play([&] { return At(571, 14, 11); }, "the last wreck");
  Walk(platform::VkUp, 1);
  Play([&] { return Flag(flags::kEngineerAtAirship) == 1 && Idle(); }, "the arrival scene");
  ASSERT_TRUE(At(572, 11, 22));
  // She waits by the airship; speaking to her wakes the guardian.
  Walk(platform::VkUp, 6);
  Examine();
  Play([&] { return Flag(flags::kGraveyardGuardianBeaten) == 1 && Idle(); }, "the guardian scene");
  EXPECT_TRUE(BattlesSeen());
  EXPECT_EQ(Flag(flags::kEngineerAtAirship), 0);
  EXPECT_EQ(Flag(60), 0);
  EXPECT_EQ(Flag(61), 0);
  EXPECT_TRUE(AllHaveJob(11));
  // Leaving and coming back parks the airship at its place again.
  Walk(platform::VkDown, 5);
  Walk(platform::VkRight, 2);
  Walk(platform::VkDown, 6);
  Play([&] { return At(571, 14, 11); }, "back to the last wreck");
  Walk(platform::VkUp, 1);
  Play([&] { return At(572, 13, 26); }, "the resting place again");
  EXPECT_EQ(g.field.EventGrid(11, 12, 0), 101);
  // Aboard from the tile below the airship.
  Walk(platform::VkUp, 1);
  Walk(platform::VkLeft, 2);
  Walk(platform::VkUp, 12);
  Examine();
  Play([&] { return Flag(flags::kAirshipLeft) == 1 && At(113, 82, 54); }, "the departure");
  EXPECT_EQ(g.GameVars[Vehicle], 1);
  EXPECT_EQ(g.play.PlaceStatus[15], 2);
}

TEST_F(GraveyardToWorkshopScenario, TheMonsterUnderTheHullAndTheSecondAirship) {
  g.GameVars[Vehicle] = 1;  // the party sails the canal aboard the ship
  PlaceInField(g, 573, 30, 18);
  Play([&] { return At(573, 30, 18); }, "the canal");
  Walk(platform::VkUp, 2);
  Play([&] { return Flag(flags::kCanalMonsterBeaten) == 1 && Idle(); }, "the boss scene");
  EXPECT_TRUE(BattlesSeen());
  EXPECT_TRUE(AllHaveJob(22));
  // The battle row is quiet now; the northern end leads out.
  Walk(platform::VkDown, 1);
  Walk(platform::VkUp, 11);
  Play([&] { return At(114, 13, 23); }, "out of the canal");

  // With her letter read and the part in hand, on foot, just in at the
  // workshop's door, where the world map's entrance puts the party; up to
  // her.
  g.GameVars[Vehicle] = 0;
  SetFlags({116, 134});
  g.party.KeyItems[6] = 1;
  PlaceInField(g, 574, 18, 37);
  Frame();  // the field's first frame enters the map
  Play([&] { return At(574, 18, 37); }, "the workshop's door");
  WalkTo(6, 33);
  Walk(platform::VkUp, 1);
  ASSERT_TRUE(At(574, 6, 32));
  Examine();
  Play([&] { return Flag(167) == 1 && state.MessageOpen() == 0; }, "she works at the western spot");
  Shot("airship-workshop");
  Play([&] { return Flag(flags::kNewAirshipBuilt) == 1 && Idle(); }, "the construction");
  EXPECT_EQ(g.party.KeyItems[6], 0);
  for (const int f : {167, 168, 169}) EXPECT_EQ(Flag(f), 0) << f;
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 0), 114);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 1), 39);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 2), 23);
  // Speaking again gives only her closing lines.
  Examine();
  Play([&] { return Idle(); }, "her closing lines");
  EXPECT_EQ(g.party.KeyItems[6], 0);
}

}  // namespace
}  // namespace qrzt
