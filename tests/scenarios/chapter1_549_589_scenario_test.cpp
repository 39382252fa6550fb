// The forest and the coast town played through the frame loop on the sample
// data, each from a prepared state: the first eye lights on the forest's
// entrance and the east edge leads out; in the changed world the second eye
// lights, the clearing's quake raises the temple and its scene carries the
// party inside; in the coast town the arms shop's counter opens its shop
// while its keeper, examined from beside the counter, sends no one out; and
// the hungry man's reward and the cook's shop once she has come.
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
#include "support/road_play.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class ForestAndCoastScenario : public testing_support::RoadPlay {
 protected:
  ForestAndCoastScenario() : RoadPlay(3, "forest-coast-shots") {}
  // Turns to face a direction without leaving the tile (the tile ahead
  // blocks), then presses the check key a few times.
  void Examine(int vk) {
    for (int f = 0; f < 8; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    for (int f = 0; f < 20; ++f) Frame();
    for (int f = 0; f < 6 && Idle(); ++f) Press(kCheck);
  }
};

TEST_F(ForestAndCoastScenario, TheFirstEyeLightsAndTheForestLeadsOut) {
  StartNewGame(g);
  g.EventFlags[flags::kForestWayKnown] = 1;  // the scholars' town told the way through
  PlaceInField(g, 549, 8, 19);
  Play([&] { return Flag(flags::kFirstEyeLit) == 1 && At(549, 8, 19); }, "the first eye");
  Walk(platform::VkRight, 13);
  Play([&] { return At(113, 32, 78); }, "out onto the world map");
}

TEST_F(ForestAndCoastScenario, TheSecondEyeRaisesTheTempleAndTheSceneEndsInside) {
  StartNewGame(g);
  g.EventFlags[flags::kSecondWorld] = 1;
  PlaceInField(g, 549, 8, 19);
  Play([&] { return At(549, 8, 19); }, "the forest in the changed world");
  Walk(platform::VkRight, 1);
  Play([&] { return Flag(flags::kSecondEyeLit) == 1 && At(549, 9, 19); }, "the second eye");
  Walk(platform::VkRight, 12);
  Play([&] { return g.play.CurrentMapId == 551 && state.MessageOpen() == 1; }, "into the clearing");
  Shot("clearing");
  Play([&] { return g.play.CurrentMapId == 550 && state.MessageOpen() == 1; }, "the quake");
  EXPECT_EQ(g.play.MapX, 10);
  EXPECT_EQ(g.play.MapY, 26);
  Play([&] { return state.Command() == 12 && state.MessageOpen() == 1; }, "the scholar's call");
  Shot("temple-risen");
  Play([&] { return At(797, 4, 12); }, "the scene ends inside the temple");
  EXPECT_EQ(g.GameVars[HideLeader], 1);
  EXPECT_EQ(g.GameVars[InputLock], 0);
}

TEST_F(ForestAndCoastScenario, TheArmsShopsKeeperAndCounter) {
  StartNewGame(g);
  PlaceInField(g, 580, 23, 16);
  Play([&] { return At(580, 23, 16); }, "the coast town");
  Walk(platform::VkUp, 1);
  Play([&] { return At(583, 7, 26); }, "into the arms shop");
  // The procedure's own erase took away the marker objects of the chip set.
  EXPECT_EQ(g.field.EventGrid(2, 2, 0), 0);
  // Beside the first counter, facing its keeper.
  Walk(platform::VkUp, 9);
  ASSERT_TRUE(At(583, 7, 17));
  Walk(platform::VkLeft, 1);
  Examine(platform::VkLeft);
  for (int f = 0; f < 60; ++f) Frame();
  ASSERT_TRUE(At(583, 6, 17));
  // The counter tile in front of the keeper opens the weapons.
  Walk(platform::VkDown, 1);
  Walk(platform::VkLeft, 1);
  Play([&] { return g.frame.GameMode == ModeShop; }, "the weapon counter");
  EXPECT_EQ(g.events.ShopTable.ShopKind(1), 1);
  EXPECT_EQ(g.events.ShopTable.ShopGoods(1, 0), 104);
}

TEST_F(ForestAndCoastScenario, TheHungryManRewardsAndTheCookSells) {
  StartNewGame(g);
  g.EventFlags[flags::kCookCame] = 1;  // the cook has come
  PlaceInField(g, 580, 35, 9);
  Play([&] { return At(580, 35, 9); }, "the coast town");
  Walk(platform::VkUp, 1);
  Play([&] { return At(584, 9, 17); }, "into the house");
  Walk(platform::VkUp, 4);
  Walk(platform::VkLeft, 1);
  ASSERT_TRUE(At(584, 8, 13));
  const int32_t before = g.inventory.Inventory.Count(1212);
  Examine(platform::VkUp);
  Play([&] { return state.MessageOpen() == 1; }, "the man's thanks");
  Shot("hungry-man");
  Play([&] { return Flag(175) == 1 && Idle(); }, "the reward");
  EXPECT_EQ(g.inventory.Inventory.Count(1212), before + 1);
  Walk(platform::VkRight, 3);
  ASSERT_TRUE(At(584, 11, 13));
  Examine(platform::VkUp);
  Play([&] { return g.frame.GameMode == ModeShop; }, "the cook's shop");
  EXPECT_EQ(Flag(176), 1);
  EXPECT_EQ(g.events.ShopTable.ShopKind(1), 6);
}

}  // namespace
}  // namespace qrzt
