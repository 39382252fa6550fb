// A new game played as a player plays it, with random battles on as a new
// game has them: the fall into the cave, the cave and its ambush, the rock
// that moves, the deeper cave, the guardian and the crystal's jobs, out onto
// the world map and into the home town, the elders' shard, and out of the
// town's edge onto the road, where the party walks until random battles
// come and wins them with the battle's commands (the check key on the
// command menu). A frame of a random battle is kept in the scratch folder
// to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

class NewGameRoadScenario : public testing_support::RoadPlay {
 protected:
  NewGameRoadScenario() : RoadPlay(21, "new-game-road-shots") {}

  // Battles begun so far, forced by an event or random.
  int BattlesBegun() const {
    int n = 0;
    for (const int16_t c : g.play.FormationBattleCount) n += c;
    return n;
  }
  // Turns the way of vk and presses the check key on what stands there
  // until something runs, then plays on until done holds.
  void Use(int vk, const std::function<bool()>& done, const char* what) {
    if (HasFatalFailure()) return;
    g.host.keys.Press(vk);
    Frame();
    g.host.keys.Release(vk);
    for (int f = 0; f < 40 && !done() && state.Command() == 0 && state.MessageOpen() == 0; ++f) Press(kCheck);
    Play(done, what);
  }

  struct Fight {
    int formation = 0;
    bool random = false;  // begun by the step count, with no event running
    bool won = false;
    int frames = 0;
  };
  // Walks the road east and west between x0 and x1 on the current row,
  // confirming messages and fighting every battle with the check key, until
  // n battles have been fought; a frame of the first is kept.
  std::vector<Fight> WalkUntilBattles(int x0, int x1, int n) {
    std::vector<Fight> fights;
    int vk = platform::VkRight;
    bool held = false;
    int from_x = 0;
    for (int f = 0; f < 20000 && (fights.size() < static_cast<size_t>(n) || !Idle()); ++f) {
      const int mode = g.frame.GameMode;
      if (!Idle()) {
        g.host.keys.Release(vk);  // no arrow held into a battle's menus
        held = false;
      }
      if (mode == ModeEncounter) {
        fights.push_back({0, g.GameVars[ForcedFormation] == 0 && state.Command() == 0});
        Frame();
        fights.back().formation = g.battle.FormationId;
        continue;
      }
      if (mode == ModeBattleLost || mode == ModeTitle) break;
      if (mode != ModeField) {
        g.host.keys.Release(vk);
        if (mode == ModeBattleWon) fights.back().won = true;
        if (mode == ModeBattle && ++fights.back().frames == 150 && fights.size() == 1) Shot("random-battle", 0);
        if (f % 2 == 0) {
          Press(kCheck);
        } else {
          Frame();
        }
        continue;
      }
      if (state.MessageOpen() == 1) {
        g.host.keys.Release(vk);
        if (f % 4 == 0)
          Press(kCheck);
        else
          Frame();
        continue;
      }
      // A step as a player takes it: the arrow held until the party moves,
      // then let go while the step ends.
      if (Idle() && g.frame.KeyWait == 0 && !held) {
        if (g.play.MapX >= x1) vk = platform::VkLeft;
        if (g.play.MapX <= x0) vk = platform::VkRight;
        held = true;
        from_x = g.play.MapX;
      }
      if (held && g.play.MapX != from_x) held = false;
      if (held) {
        g.host.keys.Press(vk);
      } else {
        g.host.keys.Release(vk);
      }
      Frame();
    }
    g.host.keys.Release(vk);
    return fights;
  }
};

TEST_F(NewGameRoadScenario, FromANewGameThroughTheCaveAndTheHomeTownToTheRoadsRandomBattles) {
  StartNewGame(g);
  ASSERT_EQ(g.settings.NormalPlay, 1);  // random battles on, as a new game has them
  // The prologue, and the ground giving way.
  Play([&] { return g.play.CurrentMapId == 505; }, "the prologue and the fall", 20000);
  Play([&] { return Flag(flags::kHomeAgain) == 1 && At(505, 33, 40); }, "the landing scene");

  // West into the ambush, north to the dead end, and the rock that moves.
  WalkTo(24, 40);
  Play([&] { return Flag(flags::kSavingExplained) == 1 && Idle(); }, "the ambush");
  WalkTo(28, 14);
  Play([&] { return Flag(flags::kCaveDeadEndSeen) == 1 && Idle(); }, "the dead end");
  WalkTo(29, 12);
  Use(
      platform::VkUp, [&] { return At(506, 29, 12); }, "the rock moves");

  // Out of the cave's far end, through the deeper cave to the crystal.
  WalkTo(40, 3);
  Use(
      platform::VkUp, [&] { return At(507, 9, 23); }, "the deeper cave");
  WalkTo(18, 5);
  Use(
      platform::VkUp, [&] { return At(508, 9, 17); }, "the crystal's chamber");
  WalkTo(9, 14);
  Play([&] { return Idle() && g.frame.KeyWait == 0; }, "the guardian");
  WalkTo(9, 11);
  Use(
      platform::VkUp, [&] { return Flag(flags::kWindCrystalSpoken) == 1 && Idle(); }, "the crystal's speech");
  const int cave_battles = BattlesBegun();
  EXPECT_GE(cave_battles, 2);  // the ambush and the guardian at least

  // Out to the world map, home, and the elders' shard.
  WalkTo(9, 4);
  Walk(platform::VkUp, 1);
  Play([&] { return At(112, 29, 66); }, "the world map below the cave");
  WalkTo(20, 64);
  Walk(platform::VkUp, 1);
  Play([&] { return At(511, 12, 17); }, "the homecoming and into the elders' house");
  WalkTo(6, 10);
  Use(
      platform::VkUp, [&] { return Flag(flags::kEldersShardGiven) == 1 && Idle(); }, "the shard scene");
  Through(12, 18, 510, 7, 9);

  // The town's western edge leads out onto the road.
  Through(0, 9, 112, 19, 64);
  ASSERT_EQ(g.settings.NormalPlay, 1);

  const std::vector<Fight> fights = WalkUntilBattles(20, 30, 2);
  ASSERT_EQ(fights.size(), 2u);
  for (const Fight& f : fights) {
    EXPECT_TRUE(f.random) << "formation " << f.formation;
    EXPECT_TRUE(f.won) << "formation " << f.formation;
    EXPECT_GT(f.formation, 0);
  }
  EXPECT_EQ(g.play.CurrentMapId, 112);
  EXPECT_TRUE(Idle());
  for (int m = 0; m < 4; ++m) EXPECT_GT(g.party.PartyRecord.Hp(m), 0) << m;
}

}  // namespace
}  // namespace qrzt
