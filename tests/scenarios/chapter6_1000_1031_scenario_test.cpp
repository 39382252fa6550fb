// The arrival in the past world played through the frame loop on the sample
// data: the passage takes the ship along, the deck's scene with the flying
// beast and its battle, the crash and the landing on the past world's
// field; then across the field into the guardian's cave, down its four
// floors to the chamber, the laugh, the guardian's scene and battle and its
// seal token, and north to where the party sights the airship, which stands
// on the field when the party comes out. Screenshots of the beast crossing
// the view, the guardian shown and the airship on the field are kept in the
// scratch folder to be looked at.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class PastWorldArrivalScenario : public testing_support::RoadPlay {
 protected:
  PastWorldArrivalScenario() : RoadPlay(17, "chapter6-arrival-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
};

TEST_F(PastWorldArrivalScenario, FromThePassageThroughTheCrashAndTheCaveToTheAirship) {
  // The world sector's way into the past put the party on the passage.
  PlaceInField(g, 1029, 21, 20);
  Frame();
  Play([&] { return g.play.CurrentMapId == 1030; }, "the ship taken along onto the deck");
  Play([&] { return g.events.OverlayPicture == 3 && g.events.OverlayX >= 100; }, "the beast sweeps past");
  Shot("beast-sweeps-past", 1);
  Play([&] { return g.play.CurrentMapId == 1031; }, "the battle and the crash", 20000);
  EXPECT_EQ(modes_seen.count(ModeBattleWon), 1u);
  Play([&] { return At(1001, 13, 29); }, "out onto the past world's field", 4000);
  EXPECT_EQ(Flag(flags::kPastWorldReached), 1);

  // Across the field to the cave's entrance, then down its floors.
  Through(84, 50, 1015, 5, 6);
  Through(44, 15, 1016, 32, 13);
  Through(28, 48, 1017, 39, 29);
  Through(41, 19, 1018, 33, 13);
  Through(3, 15, 1019, 6, 4);

  // A laugh ahead, once; then the guardian shows itself and fights.
  WalkTo(20, 13);
  WalkTo(20, 12);
  Play([&] { return Idle() && Flag(flags::kGuardianCaveLaughHeard) == 1; }, "the laugh");
  WalkTo(20, 11);
  WalkTo(20, 10);
  Play([&] { return Flag(89) == 1 && state.MessageOpen() == 1; }, "the guardian shows itself");
  Shot("guardian-shown");
  Play([&] { return Idle() && Flag(flags::kGuardianCaveTokenGiven) == 1; }, "the guardian's battle and its token",
       20000);
  EXPECT_GE(modes_seen.count(ModeBattleWon), 1u);
  EXPECT_EQ(Flag(89), 0);  // blinked out
  EXPECT_EQ(g.party.KeyItems[11], 1);
  // The chamber's events are spent.
  EXPECT_EQ(GetActiveEventAt(g, 20, 10), 13);
  EXPECT_EQ(GetActiveEventAt(g, 20, 12), 11);

  // North to the resting place: crossing the row sights the airship.
  Through(20, 2, 1024, 13, 20);
  WalkTo(13, 12);
  g.host.keys.Press(platform::VkUp);
  Play([&] { return g.play.MapY == 11 || g.GameVars[InputLock] == 1; }, "a step onto the row");
  g.host.keys.Release(platform::VkUp);
  Play([&] { return At(1001, 86, 47); }, "out onto the field below the airship", 4000);
  EXPECT_EQ(Flag(flags::kPastAirshipFound), 1);
  EXPECT_EQ(g.field.ParkedVehicles(3, 0, 0), 1001);
  EXPECT_EQ(g.field.EventGrid(86, 39, 0), 104);
  EXPECT_EQ(g.field.EventTable.EventSprite(104), 1054);
  EXPECT_EQ(g.GameVars[Vehicle], 0);
  WalkTo(86, 41);
  Shot("airship-on-the-field");
}

}  // namespace
}  // namespace qrzt
