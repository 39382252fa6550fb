// The treasure and item-get builders: the two events of each kind, the four
// commands with their texts and links, the flag condition, and what the
// check key finds on the tile before and after the flag is set.
#include "events/treasure.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/command_formats.h"
#include "field/event_grid.h"
#include "frame/game.h"

namespace qrzt {
namespace {

class TreasureTest : public testing::Test {
 protected:
  void SetUp() override {
    g.db.ItemTexts.MessageName(64) = "ポーション";
    g.db.ItemTexts.MessageName(1750) = "やきにくのレシピ";
    g.db.RecipeTexts.Name(15) = "やきにく";
  }
  void ExpectCommand(int i, int16_t code, int16_t next, const std::string& text) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.ScriptCode(i), code);
    EXPECT_EQ(t.ScriptNext(i), next);
    EXPECT_EQ(t.ScriptContinue(i), 0);
    // Compared as the command reads it: the recipe's "15" and "3" are its
    // two digits.
    EXPECT_EQ(g.events.ScriptText[static_cast<size_t>(i)], CanonicalCommandArg(code, text));
  }

  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  ScriptTableT& t = g.events.ScriptTable;
  EventTableT& e = g.field.EventTable;
};

TEST_F(TreasureTest, AChestWritesTwoEventsFourCommandsAndItsCondition) {
  PlaceTreasure(g, 20, 8, 7, 64, 1020, 30, 5, TreasureChest);
  EXPECT_EQ(g.field.EventGrid(8, 7, 0), 20);
  EXPECT_EQ(g.field.EventGrid(8, 7, 1), 21);
  EXPECT_EQ(e.EventSprite(20), 1002);
  EXPECT_EQ(e.EventTrigger(20), TriggerExamine);
  EXPECT_EQ(e.EventScript(20), 30);
  EXPECT_EQ(e.EventCondition(20), 0);
  EXPECT_EQ(e.EventSprite(21), 1026);
  EXPECT_EQ(e.EventTrigger(21), TriggerExamine);
  EXPECT_EQ(e.EventCondition(21), 5);
  EXPECT_EQ(e.EventScript(21), 0);
  ExpectCommand(30, OpItem, 31, "0064 1 0");
  ExpectCommand(31, OpSetFlag, 32, "1020 1");
  ExpectCommand(32, OpSound, 33, "0806");
  ExpectCommand(33, OpMessage, 0, "「ポーション」を手に入れた");
  // To the byte, as the game's tables write them.
  EXPECT_EQ(g.events.ScriptText[30], "0064 1 0");
  EXPECT_EQ(g.events.ScriptText[31], "1020 1");
  EXPECT_EQ(g.events.ScriptText[32], "0806");
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(5), CondFlagSet);
  EXPECT_EQ(g.field.ConditionTable.ConditionNext(5), 0);
  EXPECT_EQ(g.field.ConditionText[5], CanonicalConditionArg(CondFlagSet, " 1020"));

  // The closed chest is the tile's event until the flag is set, then the open one.
  EXPECT_EQ(GetActiveEventAt(g, 8, 7), 20);
  g.EventFlags[1020] = 1;
  EXPECT_EQ(GetActiveEventAt(g, 8, 7), 21);
  EXPECT_EQ(g.GameVars[FoundEventLayer], 2);
}

TEST_F(TreasureTest, EveryKindHasItsLooksAndTheRecipeItsOwnCommands) {
  struct Case {
    int32_t kind;
    int16_t closed, opened;
  };
  const Case cases[] = {{TreasureChest, 1002, 1026},     {TreasureHidden, 1000, 1001},
                        {TreasureChestAlt, 1113, 1026},  {TreasureFixed, 1009, 1009},
                        {TreasureVanishing, 1002, 1001}, {TreasureRecipe, 1000, 1001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    PlaceTreasure(g, 2 * c.kind + 1, c.kind, 3, 15, 1100 + c.kind, 10 * c.kind + 1, c.kind + 1, c.kind);
    EXPECT_EQ(e.EventSprite(2 * c.kind + 1), c.closed);
    EXPECT_EQ(e.EventSprite(2 * c.kind + 2), c.opened);
    EXPECT_EQ(g.field.EventGrid(c.kind, 3, 1), 2 * c.kind + 2);
  }
  // The recipe: learned, flag, jingle, and its two-line message.
  ExpectCommand(51, OpLearnRecipe, 52, "15");
  ExpectCommand(52, OpSetFlag, 53, "1105 1");
  ExpectCommand(53, OpSound, 54, "0806");
  ExpectCommand(54, OpMessage, 0, "「やきにく」のレシピを◆　　　　　　　　　習得した！");
  EXPECT_EQ(g.field.ConditionText[6], CanonicalConditionArg(CondFlagSet, " 1105"));

  // Any other kind places nothing.
  const auto grid = g.field.EventGrid.data;
  const auto table = t.data;
  PlaceTreasure(g, 40, 9, 9, 64, 1200, 60, 9, 6);
  PlaceTreasure(g, 40, 9, 9, 64, 1200, 60, 9, -1);
  EXPECT_EQ(g.field.EventGrid.data, grid);
  EXPECT_EQ(t.data, table);
}

TEST_F(TreasureTest, TheOpenFormLinksOnAndOutOfTableIndexesWriteNothing) {
  AddItemGetCommandsOpen(g, 64, 1020, 40, 2);
  ExpectCommand(43, OpMessage, 44, "「ポーション」を手に入れた");
  EXPECT_EQ(g.field.ConditionText[2], CanonicalConditionArg(CondFlagSet, " 1020"));

  const auto grid = g.field.EventGrid.data;
  const auto table = t.data;
  const auto events = e.data;
  PlaceTreasure(g, 499, 1, 1, 64, 1, 1, 1, TreasureChest);    // e + 1 past 499
  PlaceTreasure(g, 10, 100, 1, 64, 1, 1, 1, TreasureChest);   // tile outside
  PlaceTreasure(g, 10, 1, 1, 64, 1, 997, 1, TreasureChest);   // i + 3 past 999
  PlaceTreasure(g, 10, 1, 1, 64, 1, 1, 1000, TreasureChest);  // condition outside
  PlaceTreasure(g, 10, 1, 1, 64, 3000, 1, 1, TreasureChest);  // flag outside
  AddItemGetCommands(g, 64, 1, -1, 1);
  AddRecipeGetCommands(g, 15, 1, 998, 1);
  EXPECT_EQ(g.field.EventGrid.data, grid);
  EXPECT_EQ(t.data, table);
  EXPECT_EQ(e.data, events);
}

TEST_F(TreasureTest, AnItemOutsideTheItemIdsIsReportedNotTakenForAnother) {
  AddItemGetCommands(g, 12345, 1020, 30, 5);
  EXPECT_EQ(g.events.ScriptText[30], "");
  ASSERT_EQ(g.events.ScriptFaults.size(), 1u);
  EXPECT_NE(g.events.ScriptFaults[0].find("item 12345 lies outside"), std::string::npos)
      << g.events.ScriptFaults[0];
}

}  // namespace
}  // namespace qrzt
