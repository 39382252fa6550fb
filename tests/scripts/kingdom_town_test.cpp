// The military kingdom's town (690): the ring of its border back to the
// world map, the doors and gates, and the townspeople of both worlds.
#include <gtest/gtest.h>

#include <memory>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test starts from a new Game, so the world flag set by one test is not seen by another.
class KingdomTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(KingdomTownTest, TheBorderRingAndTheDoorsAreTheSameInBothWorlds) {
  // The same checks run for the first world (no flags) and the second (kSecondWorld set), and
  // SCOPED_TRACE names the failing one.
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    Enter(g, 690, changed ? std::initializer_list<int>{flags::kSecondWorld} : std::initializer_list<int>{});
    // The ring, also beyond x 44 on rows 1 and 48.
    ExpectEvents(g, {{1, 44, 30, 0, 1001, 2, 0, 1},
                     {1, 30, 1, 0, 1001, 2, 0, 1},
                     {1, 48, 1, 0, 1001, 2, 0, 1},
                     {1, 47, 48, 0, 1001, 2, 0, 1},
                     {1, 1, 0, 0, 1001, 2, 0, 1},
                     {1, 0, 48, 0, 1001, 2, 0, 1}});
    // A cell beside the ring's east tile and one just inside its corner hold no event.
    ExpectEmpty(g, {{45, 30, 0}, {2, 2, 0}});
    // Doors 8 and 9 each cover two cells sharing one warp command. Townspeople 20..24 start at
    // commands 11, 13, 14, 16 and 17.
    ExpectEvents(g, {{2, 8, 42, 0, 1001, 2, 0, 2},
                     {8, 27, 15, 0, 1001, 2, 0, 8},
                     {8, 29, 15, 0, 1001, 2, 0, 8},
                     {9, 14, 23, 0, 1001, 2, 0, 9},
                     {9, 16, 23, 0, 1001, 2, 0, 9},
                     {10, 2, 31, 0, 1001, 2, 0, 10},
                     {20, 11, 46, 0, 28, 5, 0, 11},
                     {21, 21, 39, 0, 30, 5, 0, 13},
                     {22, 37, 43, 0, 31, 5, 0, 14},
                     {23, 38, 22, 0, 35, 5, 0, 16},
                     {24, 25, 16, 0, 38, 5, 0, 17}});
    // Townsperson 20 notes a place and speaks in one run, 11..12. Person 22 speaks two lines,
    // 14..15, and the others one each.
    ExpectCommands(g, {{1, OpWarp, "0118 056 042 1 1", Last},
                       {2, OpWarp, "0691 018 016 0 1", Last},
                       {3, OpWarp, "0695 008 014 0 1", Last},
                       {4, OpWarp, "0692 005 013 0 1", Last},
                       {5, OpWarp, "0692 014 013 0 1", Last},
                       {6, OpWarp, "0694 009 019 0 1", Last},
                       {7, OpWarp, "0693 010 015 0 1", Last},
                       {8, OpWarp, "0696 042 020 0 1", Last},
                       {9, OpWarp, "0696 015 030 0 1", Last},
                       {10, OpWarp, "0697 009 031 0 1", Last},
                       {11, OpPlaceKnown, "044", Add},
                       {12, OpMessage, g.events.ScriptText[12], Last},
                       {13, OpMessage, g.events.ScriptText[13], Last},
                       {14, OpMessage, g.events.ScriptText[14], Add},
                       {15, OpMessage, g.events.ScriptText[15], Last},
                       {16, OpMessage, g.events.ScriptText[16], Last}});
    // No condition 1 is written for the town in either world.
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  }
}

TEST_F(KingdomTownTest, TheEngineersManSaysOneLineMoreInTheSecondWorldAndTheOthersChangeTheirs) {
  Enter(g, 690);
  ExpectCommands(g,
                 {{17, OpMessage, g.events.ScriptText[17], Add}, {18, OpMessage, g.events.ScriptText[18], Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(19), 0);
  // The first world's lines are copied, because entering again with the flag rewrites ScriptText.
  const std::string first[] = {g.events.ScriptText[12], g.events.ScriptText[13], g.events.ScriptText[14],
                               g.events.ScriptText[15], g.events.ScriptText[16]};
  Enter(g, 690, {flags::kSecondWorld});
  // The first world's run ends at 18 with command 19 empty; in the second it ends at 19.
  ExpectCommands(g,
                 {{18, OpMessage, g.events.ScriptText[18], Add}, {19, OpMessage, g.events.ScriptText[19], Last}});
  EXPECT_NE(g.events.ScriptText[12], first[0]);
  EXPECT_NE(g.events.ScriptText[13], first[1]);
  EXPECT_EQ(g.events.ScriptText[14], first[2]);  // the weather man says the same
  EXPECT_EQ(g.events.ScriptText[15], first[3]);
  EXPECT_NE(g.events.ScriptText[16], first[4]);
}

TEST_F(KingdomTownTest, AnIdOutsideTheKingdomsBlocksLeavesTheTablesErased) {
  g.play.CurrentMapId = 711;
  RunAreaScript(g, 711);
  // Map 711 is outside the blocks, so running its script writes no event to cell 1,1 on layer 0.
  EXPECT_EQ(g.field.EventGrid(1, 1, 0), 0);
  for (const int16_t id : {690, 691, 692, 693, 694, 695, 696, 697, 698, 699, 700}) {
    const auto found = ResolveMapBlock(id);
    // ASSERT ends the test when an id does not resolve, so found is never dereferenced empty.
    ASSERT_TRUE(found.has_value()) << id;
    EXPECT_NE(found->block->build, nullptr) << id;
  }
}

}  // namespace
}  // namespace qrzt
