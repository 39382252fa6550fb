// The prisoner's ring played through the frame loop: the princess of the
// castle town between rivers met in her room; in the village the guard has
// stepped aside from the warehouse, whose back wall breaks open onto the
// passage down to the dying prisoner, who hands over his ring; back in the
// princess's room she learns his fate.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "modes/new_game.h"
#include "platform/keyboard.h"
#include "scenarios/menu_scenario_support.h"
#include "support/road_play.h"

namespace qrzt {
namespace {

using testing_support::PlaceInField;

class PrisonersRingScenario : public testing_support::RoadPlay {
 protected:
  PrisonersRingScenario() : RoadPlay(29, "chapter6-prisoners-ring-shots") {}
  void SetUp() override {
    StartNewGame(g);
    menu_scenario::StandardParty(g);
    g.settings.NormalPlay = 0;  // no random battles on the way
  }
  // Puts the party on (x, y) of map id as a warp lands and lets the map load.
  void Arrive(int16_t id, int16_t x, int16_t y) {
    PlaceInField(g, id, x, y);
    Frame();
    Play([&] { return At(id, x, y); }, "the map entered");
  }
  // Turns to face up from where the party stands and examines.
  void ExamineAbove() {
    g.field.WalkerTable.Facing(0) = 7;
    ASSERT_NO_FATAL_FAILURE(Examine());
  }
};

TEST_F(PrisonersRingScenario, ThePrincessTheWarehouseThePrisonerAndTheNews) {
  // Up the throne hall's stairs to the princess.
  Arrive(1055, 10, 5);
  Through(10, 3, 1056, 17, 13);
  WalkTo(24, 17);
  ExamineAbove();
  Play([&] { return Idle(); }, "the princess's first words");
  EXPECT_EQ(Flag(flags::kPrincessMet), 1);

  // In the village the guard now stands aside from the warehouse door.
  Arrive(1002, 40, 55);
  // The villagers stand still, so that the way to the door stays open.
  for (int s = 1; s < kWalkerSlots; ++s) g.field.WalkerTable.MoveType(s) = 9;
  EXPECT_EQ(GetActiveEventAt(g, 26, 20), 21);
  Through(28, 19, 1006, 7, 12);
  WalkTo(12, 7);
  ExamineAbove();
  Play([&] { return At(1007, 12, 7); }, "the back wall breaks open");
  Through(32, 16, 1008, 15, 6);
  Through(5, 21, 1009, 11, 5);
  WalkTo(25, 12);
  ExamineAbove();
  Play([&] { return state.MessageOpen() == 1 && Flag(flags::kPrisonersRing) == 0; }, "the prisoner speaks");
  Shot("prisoner");
  Play([&] { return Idle() && Flag(flags::kPrisonersRing) == 1; }, "the ring handed over");
  EXPECT_EQ(g.inventory.Inventory.Count(898), 1);
  EXPECT_EQ(GetActiveEventAt(g, 25, 11), 3);  // he is gone

  // Back in the princess's room she learns what became of him.
  Arrive(1056, 24, 17);
  ExamineAbove();
  Play([&] { return Idle() && Flag(flags::kRingDelivered) == 1; }, "the princess learns the news");
  EXPECT_EQ(GetActiveEventAt(g, 24, 16), 12);
  // The four tiles switch to the other view of the room, on the same tile.
  Through(24, 21, 1057, 24, 21);
  EXPECT_EQ(g.inventory.Inventory.Count(898), 1);
}

}  // namespace
}  // namespace qrzt
