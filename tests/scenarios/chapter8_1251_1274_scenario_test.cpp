// The last chapter's timed crossing played through the frame loop on the
// sample data: the guardian at the gate starts the twenty minutes, the four
// corridors lead into the four rescue rooms (the third fought, since the
// renamer's clan was not met everywhere), the door's guardian is fought and
// cannot be harmed, the builder's airship rams the core, and the open
// doorway ends the countdown in the last dungeon's corridor; on through the
// gatekeeper, the wrapping desert and the caves, past the bridge's
// general's ambush, to the labyrinth's door. Screenshots of
// the guardian's warning, the first rescue and the core are kept in the
// scratch folder to be looked at.
#include <gtest/gtest.h>

#include <memory>

#include "field/event_grid.h"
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

class TimedCrossingScenario : public testing_support::RoadPlay {
 protected:
  TimedCrossingScenario() : RoadPlay(13, "chapter8-crossing-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;                 // no random battles on the way
    g.EventFlags[flags::kGuardianAtGate] = 1;  // the guardian waits at the gate
  }
  int16_t Var(int slot) const { return g.GameVars[slot]; }
  // Up the corridor to its exit, through the rescue room's scene, into the
  // next corridor or the door room.
  void ThroughRescueRoom(int room, int next) {
    WalkTo(22, 15);
    Play([&] { return g.play.CurrentMapId == room; }, "into the rescue room");
    EXPECT_EQ(Flag(flags::kStageGuards) + Flag(flags::kDoubleAsFirstMember) + Flag(251) + Flag(252) + Flag(253), 0)
        << room;
    Play([&] { return At(next, 22, 83); }, "the rescue room's scene", 20000);
    EXPECT_GT(Var(Countdown), 0);
    EXPECT_EQ(Var(DeferredPicture), 0) << "the countdown runs again";
  }
};

TEST_F(TimedCrossingScenario, FromTheGateThroughTheRescuesAndTheCoreIntoTheLastDungeon) {
  PlaceInField(g, 1251, 22, 88);
  Play([&] { return At(1251, 22, 88); }, "the gate, the guardian turns");
  WalkTo(22, 74);
  Examine();
  Play([&] { return state.MessageOpen() == 1; }, "the guardian speaks");
  Shot("guardian-at-the-gate");
  Play([&] { return g.play.CurrentMapId == 1252 && Idle(); }, "the first answer, onto the bridge", 3000);
  EXPECT_EQ(g.play.MapX, 22);
  EXPECT_EQ(g.play.MapY, 74);
  EXPECT_EQ(Flag(flags::kCrossingBridgeRaised), 1);
  EXPECT_GT(Var(Countdown), 1150);
  EXPECT_EQ(Var(KeepFieldMusic), 1);
  EXPECT_EQ(g.frame.MusicRequest, 237);

  // The first rescue: the commander shows up beside the bridge's general.
  WalkTo(22, 15);
  Play([&] { return g.play.CurrentMapId == 1260 && Flag(flags::kStageAllies) == 1 && state.MessageOpen() == 1; },
       "the commander arrives", 8000);
  Shot("first-rescue");
  Play([&] { return At(1253, 22, 83); }, "the first rescue room's scene", 20000);
  EXPECT_EQ(Flag(flags::kStageAllies), 1);

  ThroughRescueRoom(1261, 1254);
  ThroughRescueRoom(1262, 1255);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(flags::kThirdFoeGone), 1);  // the third foe blinked out
  EXPECT_EQ(Flag(flags::kRenamerGone), 0);   // the clan keeps its posts
  ThroughRescueRoom(1263, 1256);
  EXPECT_EQ(Flag(flags::kStageAllies), 1);

  // The door room: the door's guardian, his battle, and the scene that runs
  // on through the core's maps back to the door room.
  WalkTo(22, 35);
  Play([&] { return g.play.CurrentMapId == 1265 && state.MessageOpen() == 1 && state.Command() > 20; },
       "the builder fires at the core", 30000);
  EXPECT_EQ(Flag(flags::kCrossingDoorGuardianShown), 1);
  Shot("the-core");
  Play([&] { return At(1258, 22, 35); }, "the ramming, the blasts and the mourning", 30000);
  EXPECT_EQ(Flag(flags::kCrossingCoreRammed), 1);
  EXPECT_EQ(Flag(flags::kEngineerLeftLab), 1);
  EXPECT_EQ(Var(DeferredPicture), 0);
  EXPECT_EQ(Var(KeepFieldMusic), 0);
  EXPECT_EQ(g.frame.MusicRequest, 237);
  const int16_t left = Var(Countdown);
  EXPECT_GT(left, 0);
  // Stepping back onto the mourning's tile plays nothing.
  Walk(platform::VkDown, 1);
  Walk(platform::VkUp, 1);
  EXPECT_TRUE(At(1258, 22, 35));

  // The open doorway stops the countdown and leads into the last dungeon.
  WalkTo(22, 34);
  Play([&] { return At(1274, 12, 41); }, "into the last dungeon's corridor");
  EXPECT_EQ(Var(Countdown), 0);
  EXPECT_EQ(g.frame.MusicRequest, 113);
  EXPECT_EQ(Flag(flags::kCrossingBridgeRaised), 1);

  // The gatekeeper, without the key, turns the party away and vanishes.
  WalkTo(17, 38);
  WalkTo(17, 37);
  Examine();
  Play([&] { return At(1274, 17, 37); }, "the gatekeeper's speech");
  EXPECT_EQ(Flag(flags::kGatekeeperGone), 1);
  EXPECT_EQ(GetActiveEventAt(g, 17, 36), 14);

  // Into the desert, over two of its edges to the screen of the caves.
  Through(11, 6, 1270, 18, 18);
  EXPECT_EQ(g.frame.MusicRequest, 191);
  Through(97, 18, 1272, 4, 18);
  Through(4, 3, 1273, 4, 96);
  Through(29, 44, 1276, 11, 15);
  Through(8, 5, 1277, 24, 54);

  // The bridge's general waits in the last cave; beaten, he blinks out.
  WalkTo(21, 30);
  Play([&] { return At(1278, 10, 16) && Flag(flags::kBridgeGeneralGone) == 1; }, "the general's ambush", 20000);
  EXPECT_EQ(Flag(flags::kBridgeGeneralAmbush), 1);
  EXPECT_EQ(Flag(flags::kBridgeGeneralGone), 1);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  WalkTo(10, 5);
  Play([&] { return g.play.CurrentMapId == 1280 && Idle(); }, "on into the labyrinth");
  EXPECT_EQ(g.play.MapX, 20);
  EXPECT_EQ(g.play.MapY, 36);
  EXPECT_EQ(g.frame.MusicRequest, 126);
}

// With the renamer's clan met in all thirteen places, the third room holds
// no battle: the clan holds the foe back and leaves its posts for good.
TEST_F(TimedCrossingScenario, TheWholeClanHoldsTheThirdFoe) {
  for (int f = 265; f <= 277; ++f) g.EventFlags[static_cast<size_t>(f)] = 1;
  g.GameVars[Countdown] = 1000;
  PlaceInField(g, 1254, 22, 83);
  Play([&] { return At(1254, 22, 83); }, "the third corridor");
  ThroughRescueRoom(1262, 1255);
  EXPECT_EQ(modes_seen.count(ModeBattle), 0u);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 0u);
  EXPECT_EQ(Flag(flags::kRenamerGone), 1);
  for (const int f : {248, 254, 255, 256}) EXPECT_EQ(Flag(f), 1) << f;
  EXPECT_EQ(Flag(flags::kThirdFoeGone), 0);
}

}  // namespace
}  // namespace qrzt
