// The event grid and the condition chains: which event of a tile is usable,
// from the topmost layer down, through condition chains of every kind and
// the floor-switch patterns.
#include "field/event_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/conditions.h"
#include "frame/game.h"

namespace qrzt {
namespace {

class EventGridTest : public testing::Test {
 protected:
  std::unique_ptr<Game> g_ = std::make_unique<Game>();
  FieldState& f_ = g_->field;

  // Event e on (x, y, layer) with a look, a trigger and a condition chain.
  void Place(int e, int x, int y, int layer, int16_t look, int16_t condition = 0, int16_t passage = 0) {
    f_.EventGrid(x, y, layer) = static_cast<int16_t>(e);
    f_.EventTable.EventSprite(e) = look;
    f_.EventTable.EventTrigger(e) = 1;
    f_.EventTable.EventCondition(e) = condition;
    f_.EventTable.EventPassage(e) = passage;
  }
  void Condition(int c, int16_t kind, const std::string& text, int16_t next = 0) {
    f_.ConditionTable.ConditionKind(c) = kind;
    f_.ConditionTable.ConditionNext(c) = next;
    f_.ConditionText[static_cast<size_t>(c)] = text;
  }
};

TEST_F(EventGridTest, ValReadsLeadingDigitsAfterBlanks) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {{"0115", 115}, {" 7", 7}, {"007", 7}, {"12ab", 12},
               {"", 0},       {"x5", 0}, {"-3", -3}, {"99999999999", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
}

TEST_F(EventGridTest, ConditionKindsHoldAsTheirStateSays) {
  g_->EventFlags[10] = 1;
  g_->EventFlags[11] = 2;
  g_->party.LearnedSpells[117] = 1;
  g_->play.PlayRecord[0] = 500;
  g_->inventory.Inventory.Count(2999) = 1;
  g_->field.WalkerTable.X(16) = 12;
  g_->field.WalkerTable.Y(16) = 34;
  g_->GameVars[Vehicle] = 3;
  const struct {
    int16_t kind;
    std::string text;
    int16_t result;  // 0 holds, 1 fails
  } cases[] = {
      {CondFlagSet, "0010", 0},
      {CondFlagSet, "0012", 1},
      {CondFlagSet, "3000", 1},
      {CondFlagClear, "0011", 0},
      {CondFlagClear, "0010", 1},
      {CondFlagClear, "-1", 1},
      {CondSpellLearned, "117", 0},
      {CondSpellLearned, "118", 1},
      {CondGoldAtLeast, "500", 0},
      {CondGoldAtLeast, "501", 1},
      {CondGoldAtMost, "500", 0},
      {CondGoldAtMost, "499", 1},
      {CondItemOwned, "2999", 0},
      {CondItemOwned, "3000", 1},
      {CondItemOwned, "5", 1},
      {CondCounterSet, "", 1},
      {CondWalkerAt, "16 12 34", 0},
      {CondWalkerAt, "16 12 35", 1},
      {CondWalkerAt, "17 00 00", 1},
      {CondVehicle, "0003", 0},
      {CondVehicle, "0004", 1},
      {CondSwitchPattern, "1", 1},
      {CondChip105Present, "", 1},
      {9, "", 0},
      {13, "", 0},
      {-2, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.text);
    Condition(5, c.kind, c.text);
    EXPECT_EQ(TestEventCondition(*g_, 5), c.result);
  }
  g_->GameVars[ConditionCounter] = -1;
  f_.MapTiles(99, 99) = 105;
  for (const int16_t kind : {CondCounterSet, CondChip105Present}) {
    Condition(5, kind, "");
    EXPECT_EQ(TestEventCondition(*g_, 5), 0) << kind;
  }
}

TEST_F(EventGridTest, AChainHoldsOnlyWhenEveryEntryHolds) {
  // Entry 0 is left empty: the chain of a fresh map holds.
  EXPECT_EQ(TestEventCondition(*g_, 0), 0);
  Condition(1, CondFlagSet, "0100", 2);
  Condition(2, CondFlagClear, "0101");
  const struct { int16_t flag100, flag101, result; } cases[] = {{1, 0, 0}, {1, 2, 0}, {1, 1, 1}, {0, 0, 1}};
  for (const auto& c : cases) {
    g_->EventFlags[100] = c.flag100;
    g_->EventFlags[101] = c.flag101;
    EXPECT_EQ(TestEventCondition(*g_, 1), c.result) << c.flag100 << " " << c.flag101;
  }
  // Kind 0 inside a chain ends it with the result so far.
  g_->EventFlags[100] = 1;
  Condition(2, 0, "", 3);
  Condition(3, CondFlagSet, "0999");
  EXPECT_EQ(TestEventCondition(*g_, 1), 0);
  // Entries and links outside the table, and a chain in a circle, fail.
  EXPECT_EQ(TestEventCondition(*g_, 1000), 1);
  EXPECT_EQ(TestEventCondition(*g_, -1), 1);
  Condition(2, 9, "", -5);
  EXPECT_EQ(TestEventCondition(*g_, 1), 1);
  Condition(2, 9, "", 1);
  EXPECT_EQ(TestEventCondition(*g_, 1), 1);
}

TEST_F(EventGridTest, SwitchPatternsMatchExactly) {
  const std::vector<std::vector<int>> patterns = {
      {1, 4, 5, 7, 9, 12, 15, 16, 20},
      {2, 5, 6, 8, 11, 16, 21, 25, 28},
      {14, 17, 18, 22, 24, 25, 27},
      {3, 6, 7, 10, 13, 15, 17, 19, 23, 24, 26},
  };
  auto& cells = f_.PuzzleSwitches;
  for (int p = 0; p <= 5; ++p) EXPECT_EQ(CheckSwitchPuzzle(*g_, p), 0) << "all off, pattern " << p;
  for (size_t p = 0; p < patterns.size(); ++p) {
    cells.fill(0);
    for (const int c : patterns[p]) cells[static_cast<size_t>(c)] = 1;
    for (int q = 1; q <= 4; ++q)
      EXPECT_EQ(CheckSwitchPuzzle(*g_, q), q == static_cast<int>(p) + 1 ? 1 : 0) << p << q;
    cells[0] = 1;  // cells 0 and 29.. are not looked at
    cells[29] = 5;
    EXPECT_EQ(CheckSwitchPuzzle(*g_, static_cast<int>(p) + 1), 1);
  }
  cells.fill(0);
  for (const int c : patterns[2]) cells[static_cast<size_t>(c)] = 1;
  cells[1] = 1;  // one cell too many
  EXPECT_EQ(CheckSwitchPuzzle(*g_, 3), 0);
  cells[1] = 0;
  cells[14] = 2;  // a cell holding another value
  EXPECT_EQ(CheckSwitchPuzzle(*g_, 3), 0);
  // The condition kind tests the pattern of its argument.
  cells[14] = 1;
  Condition(7, CondSwitchPattern, "3");
  EXPECT_EQ(TestEventCondition(*g_, 7), 0);
}

TEST_F(EventGridTest, TheTopmostUsableEventOfATileIsFound) {
  Condition(1, CondFlagSet, "0050");
  Condition(2, CondSwitchPattern, "3");
  // Layer 2: a character; layer 5: an event shown while flag 50 is set;
  // layer 9: a decoration object hidden from use.
  Place(10, 20, 30, 2, 5);
  Place(11, 20, 30, 5, 1002, 1);
  Place(12, 20, 30, 9, 1003, 0, 3);
  Place(13, 21, 30, 4, 1004, 2);
  Place(14, 22, 30, 0, 999, 0, 3);  // passage 3 hides only looks of 1000 and above
  const struct {
    int x, y;
    int16_t flag50;
    int16_t expected, layer_plus_one;
  } cases[] = {
      {20, 30, 0, 10, 3}, {20, 30, 1, 11, 6}, {21, 30, 0, 0, 0},  {22, 30, 0, 14, 1},
      {23, 30, 0, 0, 0},  {-1, 30, 0, 0, 0},  {20, 100, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    g_->EventFlags[50] = c.flag50;
    g_->GameVars[FoundEventLayer] = 77;
    EXPECT_EQ(GetActiveEventAt(*g_, c.x, c.y), c.expected);
    EXPECT_EQ(g_->GameVars[FoundEventLayer], c.layer_plus_one);
  }
  // The switch pattern brings event 13 in.
  for (const int cell : {14, 17, 18, 22, 24, 25, 27}) f_.PuzzleSwitches[static_cast<size_t>(cell)] = 1;
  EXPECT_EQ(GetActiveEventAt(*g_, 21, 30), 13);
  // Ids outside the table are empty cells.
  f_.EventGrid(23, 30, 1) = 500;
  f_.EventGrid(23, 30, 0) = -4;
  EXPECT_EQ(GetActiveEventAt(*g_, 23, 30), 0);
}

TEST_F(EventGridTest, FromVehicleFourOnlyLandingPlacesUnderThePartyCount) {
  g_->GameVars[Vehicle] = 4;
  g_->play.MapX = 40;
  g_->play.MapY = 41;
  Place(20, 40, 41, 0, 1019);  // a landing place under the party
  Place(21, 40, 41, 3, 7);     // a character on the party's tile
  Place(22, 40, 42, 0, 1019);  // a landing place beside it
  EXPECT_EQ(IsEventReachable(*g_, 0), 1);
  EXPECT_EQ(IsEventReachable(*g_, 3), 0);
  EXPECT_EQ(IsEventReachable(*g_, 9), 0);
  EXPECT_EQ(GetActiveEventAt(*g_, 40, 41), 20);
  EXPECT_EQ(g_->GameVars[FoundEventLayer], 1);
  // Layer 0 is reachable (the party's own cell holds look 1019), so the
  // landing place beside is found too: reachability looks at the party's tile.
  EXPECT_EQ(GetActiveEventAt(*g_, 40, 42), 22);
  g_->GameVars[Vehicle] = 0;
  EXPECT_EQ(GetActiveEventAt(*g_, 40, 41), 21);
}

TEST_F(EventGridTest, StacksAreCopiedAndClearedWhole) {
  for (int layer = 0; layer < kEventLayers; ++layer) f_.EventGrid(5, 6, layer) = static_cast<int16_t>(layer + 1);
  f_.EventGrid(7, 6, 9) = 33;
  CopyEventStack(*g_, 5, 6, 7, 6);
  for (int layer = 0; layer < kEventLayers; ++layer) {
    EXPECT_EQ(f_.EventGrid(7, 6, layer), layer + 1);
    EXPECT_EQ(f_.EventGrid(5, 6, layer), layer + 1);
  }
  EXPECT_EQ(HasEventAt(*g_, 7, 6), 1);
  ClearEventsAt(*g_, 7, 6);
  EXPECT_EQ(HasEventAt(*g_, 7, 6), 0);
  EXPECT_EQ(HasEventAt(*g_, 5, 6), 1);
  // Tiles outside the grid are left alone.
  CopyEventStack(*g_, 5, 6, 100, 6);
  ClearEventsAt(*g_, -1, 0);
  EXPECT_EQ(HasEventAt(*g_, 100, 6), 0);
  f_.EventGrid(8, 8, 4) = -3;
  EXPECT_EQ(HasEventAt(*g_, 8, 8), 0);
}

}  // namespace
}  // namespace qrzt
