// The castle town between rivers: the gate ground, the town's exits and the
// girl's present by every draw, the processing craftsman, the magic shops
// and their hidden recipe, the castle floor's synthesis shops and chests,
// the throne hall, and the princess's two views with her three talks.
#include <gtest/gtest.h>

#include <string>

#include "field/event_grid.h"
#include "frame/random.h"
#include "past_world_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks the maps 1050 to 1057 and the empty ids 1058 and 1059 by building each one. It compares
// the event rows, script commands, conditions, shop lists and message endings with fixed
// expectations. BuildTownWithDraw finds a seed whose first draw below 6 is a wanted value and
// builds map 1051 from it, so the girl's present can be checked for all six outcomes. The
// princess's two views share one set of checks run in a loop. Her tile is probed under growing
// flag sets to see which of three talks is active.
class RiverCastleTownTest : public PastWorldTest {
 protected:
  // Map 1051 built while the generator's next draw below 6 is r.
  void BuildTownWithDraw(int r) {
    // Seeds run from 1 to 999. A new Random per seed makes each probe's first draw depend only on
    // that seed.
    for (uint32_t seed = 1; seed < 1000; ++seed) {
      Random probe(seed);
      if (RandomBelow(probe, 6) != r) continue;
      // Seeding the game's generator with the seed the probe just used gives Build the same next
      // draw below 6, r.
      g.rnd.Seed(seed);
      Build(1051);
      return;
    }
    // Reached only when no seed from 1 to 999 draws r. FAIL returns from this helper alone, so the
    // caller wraps the call in ASSERT_NO_FATAL_FAILURE.
    FAIL() << "no seed draws " << r;
  }
};

TEST_F(RiverCastleTownTest, TheGateGroundAndTheTownsWays) {
  Build(1050);
  ExpectEvents(g, {{1, 39, 56, 0, 1001, 2, 0, 1},
                   {1, 41, 56, 0, 1001, 2, 0, 1},
                   {2, 40, 30, 0, 1001, 2, 0, 2},
                   {10, 26, 42, 0, 28, 3, 0, 3},
                   {11, 39, 43, 0, 49, 1, 0, 4},
                   {12, 41, 43, 0, 49, 1, 0, 5}});
  ExpectCommands(g, {{1, OpWarp, "1001 075 058 1 1", Last}, {2, OpWarp, "1051 022 035 0 1", Last}});
  ExpectLastMessages({3, 4, 6});

  Build(1051);
  ExpectEvents(g, {{1, 23, 36, 0, 1001, 2, 0, 1},
                   {2, 12, 21, 0, 1001, 2, 0, 2},
                   {3, 36, 18, 0, 1001, 2, 0, 3},
                   {4, 4, 17, 0, 1001, 2, 0, 4},
                   {5, 34, 8, 0, 1001, 2, 0, 5},
                   {6, 22, 3, 0, 1001, 2, 0, 6},
                   {10, 20, 31, 0, 45, 1001, 0, 7},
                   {11, 31, 32, 0, 4, 1002, 0, 9},
                   {12, 33, 24, 0, 49, 1003, 0, 13},
                   {14, 22, 17, 0, 31, 1005, 0, 14},
                   {15, 35, 12, 0, 26, 1006, 0, 16}});
  ExpectCommands(g, {{1, OpWarp, "1050 040 031 0 1", Last},
                     {2, OpWarp, "1054 013 026 0 1", Last},
                     {3, OpWarp, "1054 032 026 0 1", Last},
                     {4, OpWarp, "1052 022 013 0 1", Last},
                     {5, OpWarp, "1053 007 015 0 1", Last},
                     {6, OpWarp, "1054 023 013 0 1", Last}});
  ExpectLastMessages({8, 12, 13, 15});
  ExpectConditions(g, {{12, CondFlagSet, "0228"}});
}

TEST_F(RiverCastleTownTest, TheGirlsPresentByEachDraw) {
  struct Case {
    int r;
    int first_item;  // 0: the recipe
    int later_item;
    int later, verse;
  };
  // Draws 0 and 1 give item 1 twice, 2 and 3 give item 9 twice, and 4 gives item 9 then item 10.
  // Draw 5 teaches recipe 81 first and gives item 10 later. The recipe path is one command longer
  // (17 sound, 18 recipe, 19 flag, last message 21 against 20), so its later and verse scripts
  // start one further on, at 22 and 27.
  constexpr Case kCases[] = {{0, 1, 1, 21, 26}, {1, 1, 1, 21, 26},  {2, 9, 9, 21, 26},
                             {3, 9, 9, 21, 26}, {4, 9, 10, 21, 26}, {5, 0, 10, 22, 27}};
  for (const Case& c : kCases) {
    SCOPED_TRACE("draw " + std::to_string(c.r));
    // Stops this test if the helper failed, instead of checking a map that was never built.
    ASSERT_NO_FATAL_FAILURE(BuildTownWithDraw(c.r));
    if (c.first_item == 0) {
      ExpectCommands(
          g, {{17, OpSound, "0806", Chain}, {18, OpLearnRecipe, "81", Add}, {19, OpSetFlag, "0228 1", Add}});
      ExpectLastMessages({21});
    } else {
      // Builds the item text from the case, for example "0009 1 0" for draws 2 to 4.
      ExpectCommands(g, {{17, OpItem, std::string(c.first_item == 1 ? "0001" : "0009") + " 1 0", Add},
                         {18, OpSound, "0806", Add}});
      ExpectLastMessages({20});
    }
    ExpectEvents(g, {{16, 35, 12, 1, 26, 1006, 12, c.later}, {17, 5, 21, 0, 28, 1007, 0, c.verse}});
    // For draw 5, with later set to 22, the item is command 23, the sound 24 and the last message
    // 26. The verse's last message is 28.
    ExpectCommands(g, {{c.later + 1, OpItem,
                        (c.later_item == 1   ? "0001"
                         : c.later_item == 9 ? "0009"
                                             : "0010") +
                            std::string(" 1 0"),
                        Add},
                       {c.later + 2, OpSound, "0806", Add}});
    ExpectLastMessages({c.later + 4, c.verse + 1});
    // The command right after the verse's closing message holds code 0, so nothing follows that
    // message.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(c.verse + 2), 0);
  }
}

TEST_F(RiverCastleTownTest, TheCraftsmenShopsAndFinds) {
  Build(1052);
  ExpectEvents(g, {{1, 22, 14, 0, 1001, 2, 0, 1},
                   {12, 12, 20, 0, 69, 1003, 0, 5},
                   {30, 9, 14, 0, 1009, 1, 0, 9},
                   {32, 9, 18, 0, 1009, 1, 0, 13},
                   {35, 21, 5, 1, 1009, 1, 23, 0}});
  ExpectCommands(g, {{1, OpWarp, "1051 004 018 0 1", Last},
                     {7, OpOpenShop, "004", Add},
                     {9, OpItem, "1539 1 0", Add},
                     {10, OpSetFlag, "1013 1", Add},
                     {14, OpSetFlag, "1014 1", Add},
                     {17, OpItem, "0063 1 0", Add}});
  ExpectLastMessages({2, 4, 8});
  ExpectShop(g, 4, ShopKindProcessing, {1560, 1561, 1562, 1563, 1572, 1573, 1574, 1575});

  Build(1053);
  ExpectEvents(g, {{13, 23, 22, 0, 3, 1, 0, 6},
                   {14, 20, 24, 0, 3, 5, 0, 7},
                   {15, 26, 24, 0, 3, 3, 0, 8},
                   {16, 23, 26, 0, 3, 7, 0, 9},
                   {20, 3, 5, 0, 1008, 1, 0, 0},
                   {20, 11, 5, 0, 1008, 1, 0, 0},
                   {50, 10, 7, 0, 1000, 1, 0, 10},
                   {51, 10, 7, 1, 1001, 2, 12, 0}});
  ExpectCommands(g, {{1, OpWarp, "1051 034 009 0 1", Last},
                     {6, OpOpenShop, "001", Last},
                     {9, OpOpenShop, "004", Last},
                     {10, OpSound, "0806", Chain},
                     {11, OpLearnRecipe, "48", Add},
                     {12, OpSetFlag, "0597 1", Add}});
  ExpectShop(g, 1, ShopKindMagic, {906, 913, 914, 915, 916, 918});
  ExpectShop(g, 2, ShopKindMagic, {924, 931, 932, 933, 934, 936});
  ExpectShop(g, 3, ShopKindMagic, {942, 945, 949, 950, 951, 953, 954});
  ExpectShop(g, 4, ShopKindMagic, {994, 995, 996, 997, 998, 999});
  ExpectConditions(g, {{12, CondFlagSet, "0597"}});

  Build(1054);
  ExpectEvents(g, {{1, 12, 27, 0, 1001, 2, 0, 1},
                   {5, 35, 5, 0, 1001, 2, 0, 5},
                   {13, 13, 10, 0, 14, 1, 0, 6},
                   {14, 33, 19, 0, 14, 1002, 0, 8},
                   {32, 31, 35, 0, 1002, 1, 0, 19}});
  ExpectCommands(g, {{3, OpWarp, "1051 022 004 0 1", Last},
                     {4, OpWarp, "1055 027 035 0 1", Last},
                     {5, OpWarp, "1055 043 041 0 1", Last},
                     {7, OpOpenShop, "006", Last},
                     {10, OpOpenShop, "007", Last},
                     {11, OpItem, "0003 1 0", Add},
                     {23, OpItem, "0041 1 0", Add},
                     {24, OpSetFlag, "1019 1", Add}});
  // Commands 6, 8 and 9 are all bottom messages.
  for (const int i : {6, 8, 9}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  ExpectShop(g, 6, ShopKindSynthesis, {1733, 1725, 1726, 1731, 1757});
  ExpectShop(g, 7, ShopKindSynthesis, {1732, 1741, 1742});
}

TEST_F(RiverCastleTownTest, TheThroneHallAndThePrincesssViews) {
  Build(1055);
  ExpectEvents(g, {{3, 10, 3, 0, 1001, 2, 0, 3}, {10, 27, 23, 0, 20, 1, 0, 4}, {18, 10, 27, 0, 35, 3, 0, 20}});
  ExpectCommands(g, {{1, OpWarp, "1054 023 004 0 1", Last},
                     {2, OpWarp, "1054 034 006 0 1", Last},
                     {3, OpWarp, "1056 017 013 0 1", Last}});
  ExpectLastMessages({5, 7, 9, 11, 12, 14, 17, 19, 22});

  struct View {
    int16_t id;
    int y;
    const char* warp;
  };
  constexpr View kViews[] = {{1056, 21, "+001 000 000 0 0"}, {1057, 24, "-001 000 000 0 0"}};
  for (const View& v : kViews) {
    Build(v.id);
    SCOPED_TRACE("map " + std::to_string(v.id));
    ExpectEvents(g, {{1, 17, 14, 0, 1001, 2, 0, 1},
                     {2, 12, v.y, 0, 1001, 2, 0, 2},
                     {2, 25, v.y, 0, 1001, 2, 0, 2},
                     {10, 24, 16, 0, 31, 1, 0, 3},
                     {11, 24, 16, 1, 31, 1, 1, 6},
                     {12, 24, 16, 2, 31, 1, 2, 21},
                     {55, 30, 37, 0, 1002, 1, 0, 23},
                     {56, 30, 37, 1, 1026, 1, 12, 0}});
    // Event 2 covers four tiles in both views, though only two of them are checked by position
    // above.
    EXPECT_EQ(CellsOf(g, 2), 4);
    ExpectCommands(g, {{1, OpWarp, "1055 010 004 0 1", Last},
                       {2, OpWarp, v.warp, Last},
                       {3, OpSetFlag, "0071 1", Add},
                       {20, OpSetFlag, "0073 1", Add},
                       {23, OpSound, "0806", Chain},
                       {24, OpLearnRecipe, "93", Add},
                       {25, OpSetFlag, "0588 1", Add}});
    ExpectLastMessages({5, 22, 26});
    for (int i = 6; i <= 19; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
    ExpectConditions(g, {{1, CondFlagSet, "0072"}, {2, CondFlagSet, "0073"}, {12, CondFlagSet, "0588"}});
    struct Layer {
      std::initializer_list<int> flags;
      int event;
    };
    // No flags gives event 10, flag 72 gives 11, and flags 72 and 73 give 12. When both later
    // rows' conditions hold, the higher one wins.
    const Layer layers[] = {{{}, 10}, {{72}, 11}, {{72, 73}, 12}};
    for (const Layer& l : layers) {
      // Clears all flags before each case, so flags from the previous case do not carry over.
      g.EventFlags.fill(0);
      EXPECT_EQ(ActiveWith(g, 24, 16, l.flags), l.event);
    }
  }
}

TEST_F(RiverCastleTownTest, IdsWithoutABlockStayEmpty) {
  for (const int16_t id : {1058, 1059}) ExpectNothingBuilt(id);
}

}  // namespace
}  // namespace qrzt
