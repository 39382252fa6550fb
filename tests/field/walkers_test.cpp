// Walkers: wandering and its timer, the slide with the event on both
// tiles, what blocks a walker, routes, scripted moves and the odd speeds.
#include "field/walkers.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "walk_fixture.h"

namespace qrzt {
namespace {

using namespace testing_support;

constexpr int kSlot = 3;
constexpr int kEvent = 20;

class WalkerTest : public testing::Test {
 protected:
  // Walker slot 3 at (5, 5) carrying event 20 (a character) on layer 1,
  // wandering with move type 1 at speed 2; the leader far away.
  void SetUp() override {
    w.X(0) = 18;
    w.Y(0) = 18;
    Place(5, 5, 1);
    w.Speed(kSlot) = 2;
    w.WanderTimer(kSlot) = 47;
  }
  void Place(int x, int y, int type) {
    PlaceEvent(g, kEvent, x, y, 1, 30, static_cast<int16_t>(1000 + 100 * type + kSlot));
    w.X(kSlot) = static_cast<int16_t>(x);
    w.Y(kSlot) = static_cast<int16_t>(y);
    w.MoveType(kSlot) = static_cast<int16_t>(type);
    w.Facing(kSlot) = 1;
  }
  // Calls MoveWalker until the walker's tile changes; the number of calls,
  // or 0 when it did not move within the limit.
  int CallsUntilStep(int limit = 200) {
    const int x = w.X(kSlot), y = w.Y(kSlot);
    for (int i = 1; i <= limit; ++i) {
      MoveWalker(g, kSlot, 0);
      if (w.X(kSlot) != x || w.Y(kSlot) != y) return i;
    }
    return 0;
  }
  // Runs the walker through whole steps until it has taken n of them.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) ASSERT_GT(CallsUntilStep(), 0) << "step " << i;
    FinishSlide();
  }
  void FinishSlide() {
    for (int i = 0; i < 40 && (w.OffsetX(kSlot) != 0 || w.OffsetY(kSlot) != 0); ++i) MoveWalker(g, kSlot, 0);
  }
  // A scripted move of the walker during an event.
  void Scripted(int direction) {
    g.GameVars[EventRunning] = 1;
    g.GameVars[ScriptedMove] = 1;
    MoveWalker(g, kSlot, direction);
  }
  int16_t At(int x, int y, int layer = 1) const { return g.field.EventGrid(x, y, layer); }

  std::unique_ptr<Game> game_ = RoomGame();
  Game& g = *game_;
  WalkerTableT& w = g.field.WalkerTable;
};

TEST_F(WalkerTest, AWanderingWalkerStepsAfterItsTypesShareOfFortySixCalls) {
  // Counted from the call in which the previous slide ended.
  for (const int type : {1, 0, 8}) {
    Place(5, 5, type);
    w.OffsetX(kSlot) = 2;
    w.WanderTimer(kSlot) = 47;
    const int expected = (46 + 3 * type) / (3 * type + 1);  // 46 / (3 type + 1), rounded up
    EXPECT_EQ(CallsUntilStep(), expected) << "type " << type;
    g.field.EventGrid.Fill(0);
  }
}

TEST_F(WalkerTest, TheStepCarriesTheEventStackAndClearsTheOldTileWhenTheSlideEnds) {
  PlaceEvent(g, kEvent + 1, 5, 5, 0, 1010, 1);  // a second event under the walker
  Scripted(3);
  EXPECT_EQ(w.X(kSlot), 6);
  EXPECT_EQ(w.OffsetX(kSlot), 16);
  EXPECT_EQ(w.Facing(kSlot), 5);
  EXPECT_EQ(g.GameVars[ScriptedMove], 0);
  int calls = 0;
  while (w.OffsetX(kSlot) != 0) {
    EXPECT_EQ(At(5, 5), kEvent);  // on both tiles during the slide
    EXPECT_EQ(At(6, 5), kEvent);
    MoveWalker(g, kSlot, 0);
    ++calls;
  }
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(At(5, 5), 0);
  EXPECT_EQ(At(5, 5, 0), 0);
  EXPECT_EQ(At(6, 5, 0), kEvent + 1);
}

TEST_F(WalkerTest, AWalkerNeverStepsOntoAnEventTheLeaderOrAWall) {
  PlaceEvent(g, 40, 6, 5, 9, LookInvisible, 1);  // an invisible event to the right
  g.field.WalkerTable.X(0) = 4;                  // the leader to the left
  g.field.WalkerTable.Y(0) = 5;
  g.field.MapTiles(5, 6) = kWall;  // a wall below
  for (const int direction : {3, 2, 1}) {
    Scripted(direction);
    EXPECT_EQ(w.X(kSlot), 5);
    EXPECT_EQ(w.Y(kSlot), 5);
  }
  Scripted(4);
  EXPECT_EQ(w.Y(kSlot), 4);
}

TEST_F(WalkerTest, DirectionFiveFollowsTheLeadersFacing) {
  g.field.WalkerTable.Facing(0) = 4;  // left, second frame
  Scripted(5);
  EXPECT_EQ(w.X(kSlot), 4);
  EXPECT_EQ(w.Facing(kSlot), 3);
}

TEST_F(WalkerTest, WhatHoldsAWalkerStill) {
  // Held walkers stop even in the middle of a slide.
  Scripted(3);
  MoveWalker(g, kSlot, 0);
  g.GameVars[WalkersHeld] = 1;
  MoveWalker(g, kSlot, 0);
  EXPECT_EQ(w.OffsetX(kSlot), 14);
  g.GameVars[WalkersHeld] = 0;
  g.GameVars[EventRunning] = 0;
  FinishSlide();
  // Without an event, a walker being talked to stands.
  auto& st = g.events.EventState;
  st.TalkFacing() = 3;
  st.TileX() = 6;
  st.TileY() = 5;
  EXPECT_EQ(CallsUntilStep(), 0);
  st.TalkFacing() = 0;
  // So does one of move type 9, and one whose event is not the usable one
  // of its tile.
  w.MoveType(kSlot) = 9;
  EXPECT_EQ(CallsUntilStep(), 0);
  w.MoveType(kSlot) = 1;
  g.field.ConditionTable.ConditionKind(3) = CondFlagSet;
  g.field.ConditionText[3] = "0040";
  g.field.EventTable.EventCondition(kEvent) = 3;
  EXPECT_EQ(CallsUntilStep(), 0);
  g.EventFlags[40] = 1;
  EXPECT_GT(CallsUntilStep(), 0);
}

TEST_F(WalkerTest, TheRunningEventFollowsItsWalker) {
  auto& st = g.events.EventState;
  st.Command() = 12;
  st.TileX() = 5;
  st.TileY() = 5;
  st.Layer() = 1;
  Scripted(1);
  for (int i = 0; i < 8; ++i) MoveWalker(g, kSlot, 0);
  EXPECT_EQ(w.Y(kSlot), 6);
  EXPECT_EQ(st.TileX(), 5);
  EXPECT_EQ(st.TileY(), 6);
}

TEST_F(WalkerTest, ARepeatingRouteWalksItsRectangleForEverAndRetriesABlockedStep) {
  Place(12, 12, 8);
  SetWalkerRoute(g, kSlot, 2);
  g.field.WalkerRouteState[kSlot] = 1;
  Steps(6);
  EXPECT_EQ(w.X(kSlot), 6);
  Steps(2);
  EXPECT_EQ(w.Y(kSlot), 10);
  Steps(8);
  EXPECT_EQ(w.X(kSlot), 12);
  EXPECT_EQ(w.Y(kSlot), 12);
  EXPECT_EQ(g.field.WalkerRouteState[kSlot], 17);
  // Round again; a blocker on the way holds the route on its step.
  PlaceEvent(g, 41, 10, 12, 0, 5, 1);
  Steps(1);
  EXPECT_EQ(w.X(kSlot), 11);
  EXPECT_EQ(g.field.WalkerRouteState[kSlot], 2);
  EXPECT_EQ(CallsUntilStep(50), 0);
  EXPECT_EQ(g.field.WalkerRouteState[kSlot], 2);
  g.field.EventGrid(10, 12, 0) = 0;
  Steps(1);
  EXPECT_EQ(w.X(kSlot), 10);
  EXPECT_EQ(g.field.WalkerRouteState[kSlot], 3);
}

TEST_F(WalkerTest, AOnceRoundRouteEndsOnItsTileFacingAsBefore) {
  Place(12, 12, 8);
  w.Facing(kSlot) = 6;  // right, second frame: turns back to facing right
  SetWalkerRoute(g, kSlot, 1);
  EXPECT_EQ(g.field.WalkerRoutes(kSlot, 17), 14);  // 10 + 3.5 rounded to even
  w.Facing(kSlot) = 7;
  SetWalkerRoute(g, kSlot, 1);
  EXPECT_EQ(g.field.WalkerRoutes(kSlot, 17), 14);
  EXPECT_EQ(g.field.WalkerRoutes(kSlot, 18), RouteStop);
  g.field.WalkerRouteState[kSlot] = 1;
  Steps(16);
  EXPECT_EQ(w.X(kSlot), 12);
  EXPECT_EQ(w.Y(kSlot), 12);
  EXPECT_EQ(CallsUntilStep(), 0);
  EXPECT_EQ(w.Facing(kSlot), 7);
  EXPECT_EQ(g.field.WalkerRouteState[kSlot], 17);
}

TEST_F(WalkerTest, RouteCodesRepeatStopAndTurn) {
  auto& routes = g.field.WalkerRoutes;
  auto& state = g.field.WalkerRouteState[kSlot];
  routes(kSlot, 1) = RouteUp;
  routes(kSlot, 2) = RouteRepeat;
  routes(kSlot, 3) = RouteStop;
  routes(kSlot, 4) = RouteFaceLeft;
  state = 2;
  EXPECT_EQ(GetWalkerRouteStep(g, kSlot, state), RouteUp);
  EXPECT_EQ(state, 1);
  state = 3;
  EXPECT_EQ(GetWalkerRouteStep(g, kSlot, state), -1);
  state = 4;
  EXPECT_EQ(GetWalkerRouteStep(g, kSlot, state), 0);
  EXPECT_EQ(w.Facing(kSlot), 3);
}

TEST_F(WalkerTest, ARouteThatRunsPastItsLastStepStopsThere) {
  Place(12, 12, 8);
  for (int step = 1; step <= kLastRouteStep; ++step) {
    g.field.WalkerRoutes(kSlot, step) = step % 2 ? RouteLeft : RouteRight;
  }
  g.field.WalkerRouteState[kSlot] = 97;
  Steps(3);  // steps 97, 98 and 99
  EXPECT_EQ(w.X(kSlot), 11);
  EXPECT_EQ(CallsUntilStep(), 0);
  EXPECT_EQ(w.X(kSlot), 11);
  int16_t past = 100;
  EXPECT_EQ(GetWalkerRouteStep(g, kSlot, past), -1);
}

TEST_F(WalkerTest, SpeedsThatDoNotDivideSixteenStillEndOnTheTile) {
  struct Case {
    int16_t speed;
    int calls;
  };
  // Speed 3 needs six calls; 0 and below move a pixel a call rather than
  // never arriving.
  for (const Case c : {Case{3, 6}, Case{5, 4}, Case{0, 16}, Case{-4, 16}, Case{16, 1}, Case{40, 1}}) {
    Place(5, 5, 1);
    w.OffsetY(kSlot) = 0;
    w.OffsetX(kSlot) = 0;
    w.Speed(kSlot) = c.speed;
    Scripted(1);
    ASSERT_EQ(w.Y(kSlot), 6);
    int calls = 0;
    while (w.OffsetY(kSlot) != 0 && calls < 50) {
      MoveWalker(g, kSlot, 0);
      ++calls;
    }
    EXPECT_EQ(calls, c.calls) << "speed " << c.speed;
    EXPECT_EQ(At(5, 5), 0) << "speed " << c.speed;
    EXPECT_EQ(At(5, 6), kEvent);
    g.field.EventGrid.Fill(0);
  }
}

}  // namespace
}  // namespace qrzt
