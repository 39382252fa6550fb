// The canal crossing and the airship workshop: the second erase that takes
// the loader's marker objects but keeps the shop rows, the canal's rows and
// its boss scene, the engineer's lines by story flag, the construction's
// rounds of work, and the hidden recipe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class CanalWorkshopTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order, so game_ must stay above g; with the two
  // swapped, g would bind through a null pointer before the Game exists.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Returns a copy of the stored script line, so expected message commands are compared against
  // whatever text the script registered rather than against literal strings.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Zeroes every story flag before delegating, so each query sees only the flags it lists; the
  // comparisons below such as 116 versus 116 and 134 rely on flags from a previous query not
  // leaking in.
  int ActiveWith(int x, int y, std::initializer_list<int> flags) {
    g.EventFlags.fill(0);
    return map_rows::ActiveWith(g, x, y, flags);
  }
};

// Seeds one row of each table after entering map 2, then runs only the area script: the grid cell,
// sprite, condition and command rows must come back zeroed while the shop row survives.
TEST_F(CanalWorkshopTest, EveryIdErasesTheMarkersAgainButKeepsTheShopRows) {
  // SCOPED_TRACE tags every failure in the loop body with the id that produced it.
  for (const int16_t id : {573, 575, 579}) {
    SCOPED_TRACE(id);
    Enter(g, 2);                       // erased tables
    g.field.EventGrid(0, 5, 0) = 494;  // a marker object as the loader places it
    g.field.EventTable.EventSprite(494) = 1001;
    g.field.ConditionTable.ConditionKind(7) = CondFlagSet;
    g.events.ScriptTable.ScriptCode(900) = OpMessage;
    g.events.ShopTable.ShopKind(3) = 1;
    // The current map is set to the same id before the area script runs for it.
    g.play.CurrentMapId = id;
    RunAreaScript(g, id);
    EXPECT_EQ(g.field.EventGrid(0, 5, 0), 0);
    EXPECT_EQ(g.field.EventTable.EventSprite(494), 0);
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(7), 0);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(900), 0);
    // The seeded shop kind 1 must still read 1, so the erase has to leave ShopTable alone.
    EXPECT_EQ(g.events.ShopTable.ShopKind(3), 1);
    // Of the three ids, only 573 lays down the canal: event 1 then covers the 18 columns x =
    // 22..39, and the other two leave it no cells at all.
    EXPECT_EQ(CellsOf(g, 1), id == 573 ? 18 : 0);
  }
}

TEST_F(CanalWorkshopTest, TheCanalsRowsAndTheMonsterUnderTheHull) {
  // The job name is set before entering, so command 31's message must show this name in its
  // quotes.
  g.db.JobTexts.Name(22) = "ジョブ２２";
  Enter(g, 573);
  ExpectConditions(g, {{1, CondFlagSet, "0063"}});
  // Columns 22 through 39 inclusive make 18 columns, and each holds the same four events: the
  // exits at y 42 and y 6, and at y 16 event 3 with event 4 above it on layer 1 under condition 1.
  for (int x = 22; x <= 39; ++x) {
    ExpectEvents(g, {{1, x, 42, 0, 1001, 2, 0, 1},
                     {2, x, 6, 0, 1001, 2, 0, 2},
                     {3, x, 16, 0, 1001, 2, 0, 3},
                     {4, x, 16, 1, 1001, 2, 1, 0}});
  }
  // Exactly 18 cells per event, together with the per-column checks, means none of the four events
  // appears outside these columns.
  for (const int e : {1, 2, 3, 4}) EXPECT_EQ(CellsOf(g, e), 18) << e;
  // The cells just west and east of the row at y 16 are empty, pinning both ends of the range.
  ExpectEmpty(g, {{21, 16, 0}, {40, 16, 0}});
  // The two warps each end at Last; the scene runs from 3 to a single Last at 36, and commands 15
  // to 28 are checked by the loop below.
  ExpectCommands(g, {{1, OpWarp, "0114 013 030 0 1", Last},
                     {2, OpWarp, "0114 013 023 0 1", Last},
                     {3, OpLockInput, "1", Add},
                     {4, OpWait, "00050", Add},
                     {5, OpMessage, Text(5), Add},
                     {6, OpMessage, Text(6), Add},
                     {7, OpBattle, "00050", Add},
                     {8, OpMessage, Text(8), Add},
                     {9, OpMessageBottom, Text(9), Add},
                     {13, OpMessage, Text(13), Add},
                     {14, OpHoldMusic, "0", Chain},
                     {29, OpSound, "0809", Chain},
                     {30, OpWait, "00100", Chain},
                     {31, OpMessage, "かけらから　「ジョブ２２」の◆ジョブを　さずかった！", Add},
                     {32, OpGrantJob, "99 022", Add},
                     {33, OpHoldMusic, "1", Add},
                     {34, OpSetFlag, "0063 1", Add},
                     {35, OpMessage, Text(35), Add},
                     {36, OpLockInput, "0", Last}});
  // The leader turns fourteen times, one turn per command, none chained.
  const char* turns[] = {"00 2", "00 6", "00 8", "00 4", "00 2", "00 6", "00 8",
                         "00 4", "00 2", "00 6", "00 8", "00 4", "00 2", "00 6"};
  // k = 0..13 gives commands 15..28, exactly the gap between 14 and 29; the directions cycle 2, 6,
  // 8, 4 and stop after the second 6.
  for (int k = 0; k < 14; ++k) ExpectCommands(g, {{15 + k, OpFace, turns[k], Add}});
  // With no flags, the tile resolves to event 3 and its scene; flag 63, which the scene sets at
  // command 34, raises event 4, which starts no command. The exit at y 42 ignores the flag.
  EXPECT_EQ(ActiveWith(30, 16, {}), 3);
  EXPECT_EQ(ActiveWith(30, 16, {63}), 4);
  EXPECT_EQ(ActiveWith(22, 42, {63}), 1);
}

TEST_F(CanalWorkshopTest, TheWorkshopsEventsAndTheEngineersLinesByFlag) {
  Enter(g, 574);
  // Flags 199, 167, 168 and 169 behind conditions 3 to 6 are the same flags that the construction
  // rounds set and clear one after another.
  ExpectConditions(g, {{1, CondFlagSet, "0116"},
                       {2, CondFlagSet, "0134"},
                       {3, CondFlagSet, "0199"},
                       {4, CondFlagSet, "0167"},
                       {5, CondFlagSet, "0168"},
                       {6, CondFlagSet, "0169"},
                       {12, CondFlagSet, "0559"}});
  // The engineer stacks events 11 to 14 on layers 0 to 3 at (6,31) under conditions 0 to 3, and
  // each work spot shows only under the matching condition 3 to 6; event 33 covers the recipe cell
  // under condition 12.
  ExpectEvents(g, {{1, 18, 38, 0, 1001, 2, 0, 1},
                   {11, 6, 31, 0, 40, 1, 0, 2},
                   {12, 6, 31, 1, 40, 1, 1, 5},
                   {13, 6, 31, 2, 40, 1, 2, 8},
                   {14, 6, 31, 3, 40, 1, 3, 164},
                   {21, 6, 5, 0, 40, 7, 3, 0},
                   {22, 3, 7, 0, 40, 3, 4, 0},
                   {32, 2, 7, 0, 1018, 1, 4, 0},
                   {23, 6, 11, 0, 40, 1, 5, 0},
                   {24, 6, 12, 0, 1018, 1, 5, 0},
                   {25, 13, 8, 0, 40, 5, 6, 0},
                   {31, 6, 8, 0, 1, 1906, 0, 0},
                   {33, 13, 4, 1, 1001, 1, 12, 0}});
  // The recipe's event id is read back from the grid instead of being fixed, and then it must
  // cover exactly one cell and start command 167.
  const int recipe = g.field.EventGrid(13, 4, 0);
  EXPECT_EQ(CellsOf(g, recipe), 1);
  ExpectEvents(g, {{recipe, 13, 4, 0, 1000, 1, 0, 167}});
  // Commands 3 and 6 are not checked; the recipe chain 167 to 170 closes the script.
  ExpectCommands(g, {{1, OpWarp, "0114 039 022 0 1", Last},
                     {2, OpMessage, Text(2), Add},
                     {4, OpMessage, Text(4), Last},
                     {5, OpMessage, Text(5), Add},
                     {7, OpMessage, Text(7), Last},
                     {164, OpMessage, Text(164), Add},
                     {165, OpMessage, Text(165), Add},
                     {166, OpLockInput, "0", Last},
                     {167, OpSound, "0806", Chain},
                     {168, OpLearnRecipe, "56", Add},
                     {169, OpSetFlag, "0559 1", Add},
                     {170, OpMessage, Text(170), Last}});
  // An empty command 171 shows that nothing is registered past the recipe's last message.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(171), 0);

  // The topmost flag wins: 199 over 134 over 116.
  EXPECT_EQ(ActiveWith(6, 31, {}), 11);
  EXPECT_EQ(ActiveWith(6, 31, {116}), 12);
  EXPECT_EQ(ActiveWith(6, 31, {116, 134}), 13);
  EXPECT_EQ(ActiveWith(6, 31, {116, 134, 199}), 14);
  // Event 21 at the western spot appears once flag 199 is set, the condition it shares with event
  // 14.
  EXPECT_EQ(ActiveWith(6, 5, {199}), 21);
  EXPECT_EQ(ActiveWith(2, 7, {}), 0);  // the work object only while she works west
  EXPECT_EQ(ActiveWith(2, 7, {167}), 32);
  // Until flag 559 is set the cell gives the recipe; command 169 sets 559, and event 33 on layer 1
  // then takes the cell.
  EXPECT_EQ(ActiveWith(13, 4, {}), recipe);
  EXPECT_EQ(ActiveWith(13, 4, {559}), 33);
}

TEST_F(CanalWorkshopTest, TheConstructionTakesThePartAndWorksInRounds) {
  Enter(g, 574);
  ExpectCommands(g, {{8, OpLockInput, "1", Add},
                     {9, OpMessage, Text(9), Add},
                     {10, OpKeyItem, "06 1", Add},
                     {11, OpMessage, Text(11), Add},
                     {12, OpPanView, "0000 0384 000 004", Chain},
                     {13, OpWait, "0090", Add},
                     {152, OpFace, "06 1", Add},
                     {153, OpMessage, Text(153), Add},
                     {154, OpMessage, Text(154), Add},
                     {155, OpPanView, "0000 -384 000 -04", Chain},
                     {156, OpMessage, Text(156), Add},
                     {157, OpMessage, Text(157), Add},
                     {158, OpMessageBottom, Text(158), Add},
                     {159, OpSetFlag, "0199 1", Add},
                     {160, OpMessage, Text(164), Add},
                     {161, OpMessage, Text(165), Add},
                     {162, OpSpecial, "05", Add},
                     {163, OpLockInput, "0", Last}});
  // Three slow rounds of sixteen commands, each spot with its wait.
  const char* slow[] = {"00020", "00010", "00005"};
  // Slow rounds start at 14, 30 and 46, so the last one ends at 61. Each spot sets its flag,
  // turns, waits and clears the flag, with the wait shrinking from 20 to 10 to 5.
  for (int r = 0; r < 3; ++r) {
    SCOPED_TRACE(r);
    const int i = 14 + 16 * r;
    const std::string w = slow[r];
    ExpectCommands(g, {{i, OpSetFlag, "0199 1", Add},
                       {i + 1, OpFace, "06 7", Add},
                       {i + 2, OpWait, w, Add},
                       {i + 3, OpSetFlag, "0199 0", Add},
                       {i + 4, OpSetFlag, "0167 1", Add},
                       {i + 5, OpFace, "06 3", Add},
                       {i + 6, OpWait, w, Add},
                       {i + 7, OpSetFlag, "0167 0", Add},
                       {i + 8, OpSetFlag, "0168 1", Add},
                       {i + 9, OpFace, "06 1", Add},
                       {i + 10, OpWait, w, Add},
                       {i + 11, OpSetFlag, "0168 0", Add},
                       {i + 12, OpSetFlag, "0169 1", Add},
                       {i + 13, OpFace, "06 5", Add},
                       {i + 14, OpWait, w, Add},
                       {i + 15, OpSetFlag, "0169 0", Add}});
  }
  // Six fast rounds of fifteen: no wait at the eastern spot.
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE(r);
    // Fast rounds start at 62 + 15r, covering 62 to 151 and ending just before 152; with the wait
    // at the eastern spot dropped, face 5 at i + 13 is followed directly by the clear at i + 14.
    const int i = 62 + 15 * r;
    ExpectCommands(g, {{i, OpSetFlag, "0199 1", Add},
                       {i + 1, OpFace, "06 7", Add},
                       {i + 2, OpWait, "00002", Add},
                       {i + 3, OpSetFlag, "0199 0", Add},
                       {i + 6, OpWait, "00002", Add},
                       {i + 9, OpFace, "06 1", Add},
                       {i + 10, OpWait, "00002", Add},
                       {i + 11, OpSetFlag, "0168 0", Add},
                       {i + 12, OpSetFlag, "0169 1", Add},
                       {i + 13, OpFace, "06 5", Add},
                       {i + 14, OpSetFlag, "0169 0", Add}});
  }
}

}  // namespace
}  // namespace qrzt
