// Passability of a tile by chip code and move, by vehicle and by the events
// standing on it.
#include "field/passability.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "walk_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

class PassabilityTest : public testing::Test {
 protected:
  // The chip under test at (5, 5), with its passability code.
  void Chip(int16_t chip, int16_t pass) {
    g.field.MapTiles(5, 5) = chip;
    g.field.ChipPass[chip] = pass;
  }
  int Blocked(int code) { return IsBlocked(g, 5, 5, code); }

  std::unique_ptr<Game> game_ = RoomGame();
  Game& g = *game_;
};

TEST_F(PassabilityTest, EachDigitOfTheCodeGuardsOneSide) {
  struct Case {
    int16_t pass;
    int code;
    int blocked;
  };
  // Digits: thousands up, hundreds right, tens left, units down; codes 1..4
  // the party's moves, 5..8 the walkers' (same sides), 0 the up digit.
  const Case cases[] = {
      {1000, MoveUp, 1},       {1000, MoveTestTile, 1}, {1000, MoveDown, 0},   {1000, MoveLeft, 0},
      {1000, MoveRight, 0},    {1000, WalkerUp, 1},     {1000, WalkerDown, 0}, {2000, MoveUp, 0},
      {2000, MoveTestTile, 0}, {100, MoveRight, 1},     {100, WalkerRight, 1}, {100, MoveLeft, 0},
      {10, MoveLeft, 1},       {10, WalkerLeft, 1},     {10, MoveUp, 0},       {1, MoveDown, 1},
      {1, WalkerDown, 1},      {1, MoveRight, 0},       {1111, MoveLeft, 1},   {0, MoveUp, 0},
      {1011, MoveRight, 0},    {1101, MoveLeft, 0},
  };
  for (const Case& c : cases) {
    Chip(9, c.pass);
    EXPECT_EQ(Blocked(c.code), c.blocked) << "code " << c.pass << " move " << c.code;
  }
}

TEST_F(PassabilityTest, VehiclesHaveTheirOwnChips) {
  struct Case {
    int vehicle;
    int16_t chip, pass;
    int flag369;
    int blocked;
  };
  const Case cases[] = {
      {1, 6, 0, 0, 1},                            // the ship cannot go ashore
      {1, 244, 1111, 0, 0},                       // but sails its own chips whatever their code
      {1, 0, 1111, 0, 0},   {3, 31, 1111, 0, 0},  // the canoe's chips
      {3, 6, 1111, 0, 1},                         // other chips keep their code
      {3, 6, 0, 0, 0},      {4, 6, 1111, 0, 0},   // the airship flies over everything
      {4, 102, 0, 0, 1},                          // but the high mountains
      {4, 102, 0, 1, 0},                          // until the story lifts it
      {2, 6, 1111, 0, 1},                         // other vehicles move as on foot
  };
  for (const Case& c : cases) {
    g.GameVars[Vehicle] = c.vehicle;
    g.EventFlags[flags::kBarrierGone] = static_cast<int16_t>(c.flag369);
    Chip(c.chip, c.pass);
    EXPECT_EQ(Blocked(MoveRight), c.blocked) << "vehicle " << c.vehicle << " chip " << c.chip;
  }
  // The canoe never enters a tile with an event, whatever the event is.
  g.GameVars[Vehicle] = 3;
  Chip(31, 0);
  PlaceEvent(g, 4, 5, 5, 7, LookInvisible, 1);
  EXPECT_EQ(Blocked(MoveRight), 1);
}

TEST_F(PassabilityTest, EventsBlockByLookPassageAndCondition) {
  Chip(9, 0);
  struct Case {
    int16_t look, passage;
    bool condition_holds;
    int blocked;
  };
  const Case cases[] = {
      {5, 2, true, 1},                         // a character blocks whatever its passage
      {1000, 2, true, 1},                      // so does the blocker look
      {1000, 3, true, 0},                      // unless passage 3 makes it a decoration
      {1001, 0, true, 0},                      // the invisible look never blocks
      {1010, 0, true, 1},                      // objects with passage 0 or 1 block
      {1010, 1, true, 1}, {1010, 2, true, 0},  // 2 and 3 can be walked over
      {1010, 3, true, 0}, {5, 0, false, 0},    // an event whose condition fails is not there
  };
  g.field.ConditionTable.ConditionKind(3) = CondFlagSet;
  g.field.ConditionText[3] = "0040";
  for (const Case& c : cases) {
    PlaceEvent(g, 7, 5, 5, 2, c.look, 1);
    g.field.EventTable.EventPassage(7) = c.passage;
    g.field.EventTable.EventCondition(7) = c.condition_holds ? 0 : 3;
    EXPECT_EQ(Blocked(MoveDown), c.blocked) << "look " << c.look << " passage " << c.passage;
  }
}

TEST_F(PassabilityTest, AnOpeningEventFreesItsTileForThePartyOnly) {
  Chip(9, 1111);
  PlaceEvent(g, 8, 5, 5, 0, LookOpensTile, 1);
  EXPECT_EQ(Blocked(MoveLeft), 0);
  EXPECT_EQ(Blocked(MoveTestTile), 0);
  EXPECT_EQ(Blocked(WalkerLeft), 1);
  // Only while its condition holds.
  g.field.ConditionTable.ConditionKind(3) = CondFlagSet;
  g.field.ConditionText[3] = "0040";
  g.field.EventTable.EventCondition(8) = 3;
  EXPECT_EQ(Blocked(MoveLeft), 1);
}

TEST_F(PassabilityTest, WalkersKeepOffTheLeaderAndEveryEvent) {
  Chip(9, 0);
  EXPECT_EQ(Blocked(WalkerDown), 0);
  g.field.WalkerTable.X(0) = 5;
  g.field.WalkerTable.Y(0) = 5;
  EXPECT_EQ(Blocked(WalkerDown), 1);
  EXPECT_EQ(Blocked(MoveDown), 0);  // the party's test does not look at the leader
  g.field.WalkerTable.X(0) = 10;
  // Any event at all, even an invisible one whose condition fails.
  PlaceEvent(g, 9, 5, 5, 6, LookInvisible, 1);
  g.field.ConditionTable.ConditionKind(3) = CondFlagSet;
  g.field.ConditionText[3] = "0040";
  g.field.EventTable.EventCondition(9) = 3;
  EXPECT_EQ(Blocked(WalkerRight), 1);
  EXPECT_EQ(Blocked(MoveRight), 0);
}

TEST_F(PassabilityTest, StepThroughOpensWallsButNotTheMapsEdge) {
  Chip(8, 1111);
  g.GameVars[StepThrough] = 1;
  EXPECT_EQ(Blocked(MoveUp), 0);
  EXPECT_EQ(IsBlocked(g, -1, 5, MoveLeft), 1);
  EXPECT_EQ(IsBlocked(g, 5, 100, MoveDown), 1);
}

}  // namespace
}  // namespace qrzt
