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
#include "frame/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;
using testing_support::StartedGame;

constexpr int kCheck = 'X';

class ForestAndCoastScenario : public testing::Test {
 protected:
  void Frame() { ASSERT_TRUE(RunFrame(g)); }
  void Press(int vk) {
    g.host.keys.Press(vk);
    Frame();
    g.host.keys.Release(vk);
  }
  // Runs frames, confirming every message that opens, until done holds.
  void Play(const std::function<bool()>& done, const char* what, int bound = 3000) {
    for (int f = 0; f < bound && !done(); ++f) {
      if (state.MessageOpen() == 1 && f % 4 == 0) {
        Press(kCheck);
      } else {
        Frame();
      }
    }
    ASSERT_TRUE(done()) << what << " (map " << g.play.CurrentMapId << " at " << g.play.MapX << ", " << g.play.MapY
                        << ")";
  }
  // No event running, waiting or holding the input.
  bool Idle() const {
    return state.Command() == 0 && state.MessageOpen() == 0 && state.Pending() == 0 && state.Wait() == 0 &&
           g.GameVars[InputLock] == 0;
  }
  bool At(int map, int x, int y) const {
    return g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y && Idle();
  }
  // Steps n tiles in one direction, each step held until the party has
  // moved (or a map change has put it elsewhere), then lets what the step
  // started play out.
  void Walk(int vk, int n) {
    for (int k = 0; k < n; ++k) {
      const int map = g.play.CurrentMapId, x = g.play.MapX, y = g.play.MapY;
      int f = 0;
      for (; f < 60 && g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y; ++f) {
        g.host.keys.Press(vk);
        Frame();
      }
      g.host.keys.Release(vk);
      ASSERT_LT(f, 60) << "a step from (" << x << ", " << y << ") on map " << map;
      Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the step ends");
    }
  }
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
  // A screenshot once the open message has been typed out, kept in the
  // scratch folder to be looked at.
  void Shot(const char* name) {
    for (int f = 0; f < 90; ++f) Frame();
    const std::filesystem::path dir = testing_support::ScratchRoot() / "forest-coast-shots";
    std::filesystem::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (std::string(name) + ".png"));
  }
  int Flag(int f) const { return g.EventFlags[static_cast<size_t>(f)]; }

  std::unique_ptr<Game> game_ = StartedGame(3);
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
};

TEST_F(ForestAndCoastScenario, TheFirstEyeLightsAndTheForestLeadsOut) {
  StartNewGame(g);
  g.EventFlags[39] = 1;  // the scholars' town told the way through
  PlaceInField(g, 549, 8, 19);
  Play([&] { return Flag(40) == 1 && At(549, 8, 19); }, "the first eye");
  Walk(platform::VkRight, 13);
  Play([&] { return At(113, 32, 78); }, "out onto the world map");
}

TEST_F(ForestAndCoastScenario, TheSecondEyeRaisesTheTempleAndTheSceneEndsInside) {
  StartNewGame(g);
  g.EventFlags[218] = 1;
  PlaceInField(g, 549, 8, 19);
  Play([&] { return At(549, 8, 19); }, "the forest in the changed world");
  Walk(platform::VkRight, 1);
  Play([&] { return Flag(263) == 1 && At(549, 9, 19); }, "the second eye");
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
  g.EventFlags[174] = 1;  // the cook has come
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
