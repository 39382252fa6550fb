// The castle town's stretch of the first chapter played through the frame
// loop on the sample data, from a state in which the party has come to the
// throne room: the audience in which the builder lends her ship, the way
// out through the entrance hall, the builder's confession at the castle
// gate, and the road out of the town onto the world map. A screenshot of
// the audience is kept in the scratch folder to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/frame_loop.h"
#include "frame/game.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/road_play.h"
#include "support/scratch.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class CastleTownScenario : public testing_support::RoadPlay {
 protected:
  CastleTownScenario() : RoadPlay(3, "road-shots") {}
  bool WalkerAt(int slot, int x, int y) const {
    return g.field.WalkerTable.X(slot) == x && g.field.WalkerTable.Y(slot) == y;
  }
};

TEST_F(CastleTownScenario, TheAudienceLendsTheShipAndTheBuilderOwnsUpAtTheGate) {
  // Past the researcher's scene, having heard at the mansion who built the
  // ship; at the throne room's door.
  StartNewGame(g);
  for (const int f : {1, 10, 193, 39, 2048}) g.EventFlags[static_cast<size_t>(f)] = 1;
  PlaceInField(g, 556, 11, 27);
  Frame();
  Play([&] { return At(556, 11, 27); }, "the throne room");
  EXPECT_EQ(GetActiveEventAt(g, 3, 11), 11);  // the builder is not there yet

  // Up to the king and speak to him.
  Walk(platform::VkUp, 16);
  ASSERT_TRUE(At(556, 11, 11));
  for (int f = 0; f < 40 && state.Command() == 0; ++f) Press(kCheck);
  Play([&] { return Flag(flags::kBuilderAtGate) == 1 && state.MessageOpen() == 1; }, "the builder steps in");
  Play([&] { return WalkerAt(9, 10, 11) && state.MessageOpen() == 1; }, "the builder before the king");
  Shot("royal-audience");
  Play([&] { return Flag(flags::kBuilderGoneAhead) == 1 && Idle(); }, "the audience");
  EXPECT_EQ(Flag(flags::kBuilderAtGate), 1);
  // She walked ten tiles down, her stack with her, and vanished.
  EXPECT_TRUE(WalkerAt(9, 10, 21));
  EXPECT_EQ(GetActiveEventAt(g, 10, 21), 13);
  EXPECT_EQ(GetActiveEventAt(g, 11, 10), 10);

  // Out through the entrance hall; its exit puts the party on the tile
  // before the castle gate, where the builder waits.
  Walk(platform::VkDown, 17);
  Play([&] { return At(553, 20, 7); }, "into the entrance hall");
  Walk(platform::VkDown, 31);
  Play([&] { return g.play.CurrentMapId == 552 && Flag(flags::kBuilderAtGate) == 0 && Idle(); },
       "the builder at the gate");
  EXPECT_TRUE(At(552, 36, 10));
  EXPECT_EQ(g.play.PlaceStatus[10], 2);  // the ship graveyard is known
  // She walks off down the street; the step right after the leader's turn
  // is lost, since a turn holds the walkers for the rest of its frame.
  EXPECT_TRUE(WalkerAt(9, 35, 18));
  EXPECT_EQ(GetActiveEventAt(g, 36, 10), 32);  // the scene does not play again

  // Down the main street and out of the town onto the world map.
  Walk(platform::VkDown, 47);
  Play([&] { return At(113, 74, 61); }, "the world map outside the town");
  EXPECT_EQ(Flag(flags::kBuilderAtGate), 0);
  EXPECT_EQ(Flag(flags::kBuilderGoneAhead), 1);
}

}  // namespace
}  // namespace qrzt
