// The first chapter's main road played through the frame loop on the sample
// data: the fall of a new game into the cave and the landing scene; then,
// from a state past the cave's two battles, out of the crystal's chamber
// onto the world map, along the road to the home town, the homecoming, the
// elder's shard scene and its job, and the shop hall's item counter; and
// from the home town after the shard, off its edge and over the world map
// into the port town and its mansion. Screenshots of the homecoming, the
// shard and the shop are kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/road_play.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class MainRoadScenario : public testing_support::RoadPlay {
 protected:
  MainRoadScenario() : RoadPlay(3, "road-shots") {}
  // Holds the check key until a message opens.
  void Examine() {
    for (int f = 0; f < 40 && state.MessageOpen() == 0; ++f) Press(kCheck);
    ASSERT_EQ(state.MessageOpen(), 1) << "nothing to examine ahead of (" << g.play.MapX << ", " << g.play.MapY
                                      << ")";
  }
};

TEST_F(MainRoadScenario, ANewGameFallsIntoTheCaveAndLands) {
  StartNewGame(g);
  PlaceInField(g, 504, 10, 10);
  Play([&] { return g.play.CurrentMapId == 505; }, "the fall");
  Play([&] { return Flag(flags::kHomeAgain) == 1 && At(505, 33, 40); }, "the landing scene");
  EXPECT_EQ(g.field.WalkerTable.Facing(0), 2);  // facing down, as the fall put it
}

TEST_F(MainRoadScenario, FromTheCrystalHomeToTheEldersShardAndTheShop) {
  // Past the cave's battles: the crystal has spoken and given its jobs.
  StartNewGame(g);
  g.EventFlags[flags::kWindCrystalSpoken] = 1;
  PlaceInField(g, 508, 9, 4);
  Play([&] { return At(508, 9, 4); }, "the crystal's chamber");
  Walk(platform::VkUp, 1);
  Play([&] { return At(112, 29, 66); }, "the world map below the cave");
  Walk(platform::VkLeft, 9);
  Walk(platform::VkUp, 2);
  ASSERT_TRUE(At(112, 20, 64));
  // The town's entrance: no caption before the homecoming.
  Walk(platform::VkUp, 1);
  Play([&] { return g.play.CurrentMapId == 510 && state.MessageOpen() == 1; }, "the homecoming");
  Shot("homecoming");
  Play([&] { return At(511, 12, 17); }, "into the elders' house");
  EXPECT_EQ(Flag(flags::kHomeAgain), 1);
  EXPECT_EQ(g.play.PlaceStatus[2], 3);

  Walk(platform::VkLeft, 6);
  Walk(platform::VkUp, 7);
  ASSERT_TRUE(At(511, 6, 10));
  Examine();
  Play([&] { return Flag(flags::kShardOnStage) == 1 && state.MessageOpen() == 1; }, "the shard is shown");
  Shot("shard");
  Play([&] { return Flag(flags::kEldersShardGiven) == 1 && Idle(); }, "the shard scene");
  EXPECT_EQ(Flag(flags::kShardOnStage), 0);
  for (int m = 0; m < 4; ++m) EXPECT_GT(g.party.JobLevels(m, 8), 0) << m;

  Walk(platform::VkDown, 8);
  Walk(platform::VkRight, 6);
  Play([&] { return At(510, 7, 9); }, "out of the elders' house");

  // The shop hall's item counter, read across it from (7, 20).
  Walk(platform::VkDown, 11);
  Walk(platform::VkLeft, 1);
  Walk(platform::VkDown, 3);
  Play([&] { return At(514, 7, 23); }, "into the shop hall");
  // To (7, 20) facing the counter on its left.
  Walk(platform::VkUp, 2);
  Walk(platform::VkRight, 1);
  Walk(platform::VkUp, 1);
  Walk(platform::VkLeft, 1);
  ASSERT_TRUE(At(514, 7, 20));
  for (int f = 0; f < 40 && g.frame.GameMode == ModeField; ++f) Press(kCheck);
  ASSERT_EQ(g.frame.GameMode, ModeShop);
  for (int f = 0; f < 30; ++f) Frame();
  Press(kCheck);  // buy: the row's wares
  Shot("shop");
  EXPECT_EQ(g.events.ShopTable.ShopGoods(3, 5), 1206);
}

TEST_F(MainRoadScenario, OutOfTheHomeTownOverTheWorldMapIntoThePortTownAndItsMansion) {
  // After the shard scene, before the elders' door.
  StartNewGame(g);
  for (const int f : {1, 10, 193}) g.EventFlags[static_cast<size_t>(f)] = 1;
  g.settings.NormalPlay = 0;  // no random battles on the road
  PlaceInField(g, 510, 7, 9);
  Frame();  // the field's first frame enters the map
  Play([&] { return At(510, 7, 9); }, "the home town");
  // West off the town's edge, every cell of which leads out, and along the
  // road to the port town's entrance.
  Through(0, 9, 112, 19, 64);
  Through(66, 36, 516, 27, 47);
  EXPECT_EQ(g.play.PlaceStatus[3], 3);
  Walk(platform::VkUp, 37);
  Walk(platform::VkLeft, 10);
  Walk(platform::VkUp, 1);
  Play([&] { return At(517, 12, 20); }, "into the mansion");
  EXPECT_EQ(g.field.EventGrid(12, 20, 3), 97);  // the pet scene waits for the girl's word
  EXPECT_EQ(Flag(flags::kMansionGirlMet), 0);
}

}  // namespace
}  // namespace qrzt
