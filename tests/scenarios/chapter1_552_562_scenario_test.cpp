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
#include "frame/new_game.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "support/scratch.h"
#include "support/started_game.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;
using testing_support::PlaceInField;
using testing_support::StartedGame;

constexpr int kCheck = 'X';  // the check key

class CastleTownScenario : public testing::Test {
 protected:
  void Frame() { ASSERT_TRUE(RunFrame(g)); }
  void Press(int vk) {
    g.host.keys.Press(vk);
    Frame();
    g.host.keys.Release(vk);
  }
  // Runs frames, confirming every message that opens, until done holds.
  void Play(const std::function<bool()>& done, const char* what, int bound = 4000) {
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
  bool Idle() const { return state.Command() == 0 && state.MessageOpen() == 0 && state.Pending() == 0; }
  bool At(int map, int x, int y) const {
    return g.play.CurrentMapId == map && g.play.MapX == x && g.play.MapY == y && Idle();
  }
  // Steps n tiles in one direction, each step held until the party has
  // moved (or a map change has put it elsewhere).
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
  // A screenshot once the open message has been typed out.
  void Shot(const char* name) {
    for (int f = 0; f < 90; ++f) Frame();
    const fs::path dir = testing_support::ScratchRoot() / "road-shots";
    fs::create_directories(dir);
    platform::SavePng(*g.display.BackBuffer, dir / (std::string(name) + ".png"));
  }
  int Flag(int f) const { return g.EventFlags[static_cast<size_t>(f)]; }
  bool WalkerAt(int slot, int x, int y) const {
    return g.field.WalkerTable.X(slot) == x && g.field.WalkerTable.Y(slot) == y;
  }

  std::unique_ptr<Game> game_ = StartedGame(3);
  Game& g = *game_;
  EventStateT& state = g.events.EventState;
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
  Play([&] { return Flag(48) == 1 && state.MessageOpen() == 1; }, "the builder steps in");
  Play([&] { return WalkerAt(9, 10, 11) && state.MessageOpen() == 1; }, "the builder before the king");
  Shot("royal-audience");
  Play([&] { return Flag(49) == 1 && Idle(); }, "the audience");
  EXPECT_EQ(Flag(48), 1);
  // She walked ten tiles down, her stack with her, and vanished.
  EXPECT_TRUE(WalkerAt(9, 10, 21));
  EXPECT_EQ(GetActiveEventAt(g, 10, 21), 13);
  EXPECT_EQ(GetActiveEventAt(g, 11, 10), 10);

  // Out through the entrance hall; its exit puts the party on the tile
  // before the castle gate, where the builder waits.
  Walk(platform::VkDown, 17);
  Play([&] { return At(553, 20, 7); }, "into the entrance hall");
  Walk(platform::VkDown, 31);
  Play([&] { return g.play.CurrentMapId == 552 && Flag(48) == 0 && Idle(); }, "the builder at the gate");
  EXPECT_TRUE(At(552, 36, 10));
  EXPECT_EQ(g.play.PlaceStatus[10], 2);  // the ship graveyard is known
  // She walks off down the street; the step right after the leader's turn
  // is lost, since a turn holds the walkers for the rest of its frame.
  EXPECT_TRUE(WalkerAt(9, 35, 18));
  EXPECT_EQ(GetActiveEventAt(g, 36, 10), 32);  // the scene does not play again

  // Down the main street and out of the town onto the world map.
  Walk(platform::VkDown, 47);
  Play([&] { return At(113, 74, 61); }, "the world map outside the town");
  EXPECT_EQ(Flag(48), 0);
  EXPECT_EQ(Flag(49), 1);
}

}  // namespace
}  // namespace qrzt
