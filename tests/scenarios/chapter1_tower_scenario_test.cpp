// The end of the first chapter played through the frame loop on the sample
// data: from the world map into the sealed tower, the seal broken and a
// chest opened; then, from the top floor's stairs, the crystal chamber's
// scene with its battle, the crystal seized by the dragoons and the
// departure back onto the world map. A screenshot of the chamber is kept in
// the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/new_game.h"
#include "party/member_stats.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "scenarios/menu_scenario_support.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using testing_support::PlaceInField;

constexpr int kCheck = 'X';

class TowerScenario : public testing::Test {
 protected:
  void SetUp() override {
    StartNewGame(g);
    // A party of four strong enough for the chamber's creature, all healed.
    menu_scenario::StandardParty(g);
    g.party.PartyRecord.Hp(1) = GetMemberStat(g, 1, StatMaxHp);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  void Frame() { ASSERT_TRUE(RunFrame(g)); }
  void Press(int vk) {
    g.host.keys.Press(vk);
    Frame();
    g.host.keys.Release(vk);
  }
  // Runs frames until done holds, confirming every message that opens and
  // fighting every battle with the check key.
  void Play(const std::function<bool()>& done, const char* what, int bound = 6000) {
    for (int f = 0; f < bound && !done(); ++f) {
      modes.insert(g.frame.GameMode);
      const bool battle = g.frame.GameMode != ModeField;
      if ((state.MessageOpen() == 1 && f % 4 == 0) || (battle && f % 2 == 0)) {
        Press(kCheck);
      } else {
        Frame();
      }
    }
    ASSERT_TRUE(done()) << what << " (map " << g.play.CurrentMapId << " at " << g.play.MapX << ", "
                        << g.play.MapY << ", mode " << g.frame.GameMode << ")";
  }
  bool Idle() const {
    return g.frame.GameMode == ModeField && state.Command() == 0 && state.MessageOpen() == 0 && state.Pending() == 0;
  }
  bool At(int map, int x, int y) const {
    return g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y && Idle();
  }
  // Steps n tiles in one direction.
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
  // Turns the leader towards a blocked tile.
  void Turn(int vk) {
    for (int f = 0; f < 4; ++f) {
      g.host.keys.Press(vk);
      Frame();
    }
    g.host.keys.Release(vk);
    Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  }
  void Examine() {
    for (int f = 0; f < 40 && state.MessageOpen() == 0 && state.Command() == 0; ++f) Press(kCheck);
  }
  void Shot(const char* name) {
    const fs::path dir = testing_support::ScratchRoot() / "tower-shots";
    fs::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (std::string(name) + ".png"));
  }
  int Flag(int f) const { return g.EventFlags[static_cast<size_t>(f)]; }
  int ItemCount(int item) const { return g.inventory.Inventory.Count(item); }

  std::unique_ptr<Game> game_ = testing_support::StartedGame(7);
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
  std::set<int> modes;
};

TEST_F(TowerScenario, IntoTheSealedTowerTheSealBrokenAndAChestOpened) {
  PlaceInField(g, 108, 10, 80);
  Play([&] { return At(108, 10, 80); }, "the world map below the tower");
  Walk(platform::VkUp, 1);
  Play([&] { return At(590, 18, 24); }, "into the sealed tower");
  EXPECT_EQ(g.play.PlaceStatus[21], 3);
  Walk(platform::VkUp, 9);
  ASSERT_TRUE(At(590, 18, 15));
  Examine();
  Play([&] { return At(591, 18, 15); }, "the seal broken");
  EXPECT_EQ(Flag(65), 1);

  // The middle chest of the column, examined from its right.
  const int before = ItemCount(175);
  Walk(platform::VkDown, 3);
  Walk(platform::VkLeft, 4);
  ASSERT_TRUE(At(591, 14, 18));
  Turn(platform::VkLeft);
  Examine();
  Play([&] { return Flag(736) == 1 && Idle(); }, "the chest opened");
  EXPECT_EQ(ItemCount(175), before + 1);
  Examine();
  for (int f = 0; f < 30; ++f) Frame();
  EXPECT_EQ(ItemCount(175), before + 1);  // the opened chest gives nothing more

  // Back to the opened door, which leads up to the first floor.
  Walk(platform::VkRight, 4);
  Walk(platform::VkUp, 4);
  Play([&] { return At(592, 20, 27); }, "up to the first floor");
}

TEST_F(TowerScenario, TheChamberTheSeizureAndTheDeparture) {
  g.EventFlags[65] = 1;
  PlaceInField(g, 597, 34, 34);
  Play([&] { return At(597, 34, 34); }, "the top floor below the chamber");
  Walk(platform::VkUp, 1);
  Play([&] { return At(598, 21, 29); }, "into the chamber");
  Walk(platform::VkUp, 6);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return Flag(75) == 1; }, "the creature appears");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return state.MessageOpen() == 1; }, "the creature's challenge");
  for (int f = 0; f < 60; ++f) Frame();
  Shot("chamber-creature");
  Play([&] { return g.play.CurrentMapId == 599; }, "the battle and the shard", 20000);
  EXPECT_TRUE(modes.count(ModeBattle));
  EXPECT_EQ(Flag(78), 1);
  EXPECT_EQ(Flag(77), 1);
  EXPECT_EQ(Flag(75), 0);
  EXPECT_EQ(Flag(76), 0);
  for (int m = 0; m < 4; ++m) {
    // Job 11 was already held: its level is kept; job 21 is new.
    EXPECT_EQ(g.party.JobLevels(m, 11), 1 + (11 + m) % 8) << m;
    EXPECT_EQ(g.party.JobLevels(m, 21), 1) << m;
  }
  Play([&] { return g.play.CurrentMapId == 599 && state.Command() == 66; }, "the view over the soldiers", 8000);
  Shot("chamber-seized");
  Play([&] { return g.play.CurrentMapId == 601; }, "out of the tower", 8000);
  Play([&] { return At(108, 10, 80); }, "the departure", 8000);
  EXPECT_EQ(g.play.PlaceStatus[32], 2);
  EXPECT_EQ(g.GameVars[InputLock], 0);

  // The stairs now lead to the empty chamber.
  PlaceInField(g, 597, 34, 34);
  Play([&] { return At(597, 34, 34); }, "the top floor again");
  Walk(platform::VkUp, 1);
  Play([&] { return At(600, 21, 29); }, "into the empty chamber");
}

}  // namespace
}  // namespace qrzt
