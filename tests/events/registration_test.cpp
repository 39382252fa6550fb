// The command table's registration operations and the argument texts the
// commands read: indexes, next links, same-frame flags, rejected indexes,
// and fields cut out by character columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/registration.h"
#include "events/script_text.h"
#include "frame/game.h"
#include "scripts/script_helpers.h"

namespace qrzt {
namespace {

class RegistrationTest : public testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  ScriptTableT& t = g.events.ScriptTable;
};

TEST_F(RegistrationTest, EachOperationWritesItsColumnsAndLeavesTheOthers) {
  SetLastEventCommand(g, 5, OpMessage, "おわり");
  EXPECT_EQ(t.ScriptCode(5), OpMessage);
  EXPECT_EQ(t.ScriptNext(5), 0);
  EXPECT_EQ(t.ScriptContinue(5), 0);
  EXPECT_EQ(g.events.ScriptText[5], "おわり");

  AddEventCommand(g, 7, OpWait, "00003");
  EXPECT_EQ(t.ScriptContinue(7), 0);
  AddChainedEventCommand(g, 7, OpFace, "00 4");
  EXPECT_EQ(t.ScriptCode(7), OpFace);
  EXPECT_EQ(t.ScriptNext(7), 8);
  EXPECT_EQ(t.ScriptContinue(7), 1);
  EXPECT_EQ(g.events.ScriptText[7], "00 4");
  // Neither the plain nor the last form clears a flag written before.
  AddEventCommand(g, 7, OpWait, "00003");
  EXPECT_EQ(t.ScriptContinue(7), 1);
  SetLastEventCommand(g, 7, OpMessage, "x");
  EXPECT_EQ(t.ScriptNext(7), 8);
  EXPECT_EQ(t.ScriptContinue(7), 1);

  // The last index: its link names no command.
  AddEventCommand(g, 999, OpMessage, "x");
  EXPECT_EQ(t.ScriptNext(999), 1000);
}

TEST_F(RegistrationTest, AnIndexOutsideTheTableWritesNothing) {
  const ScriptTableT before = t;
  for (const int32_t i : {-1, 1000, 40000}) {
    AddEventCommand(g, i, OpMessage, "x");
    AddChainedEventCommand(g, i, OpMessage, "x");
    SetLastEventCommand(g, i, OpMessage, "x");
  }
  EXPECT_EQ(t.data, before.data);
  for (const std::string& s : g.events.ScriptText) EXPECT_TRUE(s.empty());
}

TEST_F(RegistrationTest, TheScriptHelperWritesOnlyTheNamedCellsAndColumns) {
  EventTableT& e = g.field.EventTable;
  e.EventSpeed(12) = 3;  // left by an earlier line
  Event(g, 12).At(10, 5).At(10, 6, 2).Sprite(7).Trigger(TriggerExamine).Script(21);
  EXPECT_EQ(g.field.EventGrid(10, 5, 0), 12);
  EXPECT_EQ(g.field.EventGrid(10, 6, 2), 12);
  EXPECT_EQ(e.EventSprite(12), 7);
  EXPECT_EQ(e.EventTrigger(12), TriggerExamine);
  EXPECT_EQ(e.EventScript(12), 21);
  EXPECT_EQ(e.EventSpeed(12), 3);
  EXPECT_EQ(e.EventCondition(12), 0);

  Event(g, 1).Area(0, 14, 19, 14).Sprite(LookInvisible);
  for (int x = 0; x <= 19; ++x) EXPECT_EQ(g.field.EventGrid(x, 14, 0), 1) << x;
  EXPECT_EQ(g.field.EventGrid(20, 14, 0), 0);

  SetCondition(g, 3, CondFlagSet, "0120", 4);
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(3), CondFlagSet);
  EXPECT_EQ(g.field.ConditionTable.ConditionNext(3), 4);
  EXPECT_EQ(g.field.ConditionText[3], "0120");

  SetShopRow(g, 4, 1, {101, 102, 103});
  EXPECT_EQ(g.events.ShopTable.ShopKind(4), 1);
  EXPECT_EQ(g.events.ShopTable.ShopGoods(4, 2), 103);
  EXPECT_EQ(g.events.ShopTable.ShopGoods(4, 3), 0);

  // Outside the tables: nothing is written, nothing breaks.
  const auto grid = g.field.EventGrid.data;
  Event(g, 500).At(1, 1).Sprite(5);
  Event(g, 2).At(100, 0).At(0, -1).At(0, 0, 10);
  SetCondition(g, 1000, CondFlagSet, "1");
  SetShopRow(g, 100, 1, {1});
  SetShopRow(g, 5, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(g.field.EventGrid.data, grid);
  EXPECT_EQ(g.events.ShopTable.ShopKind(5), 0);
}

TEST(ScriptText, FieldsAreCutByCharacterColumnsAndReadAsNumbers) {
  struct Case {
    std::string_view arg;
    size_t first, width;
    int32_t value;
  };
  const Case cases[] = {
      {"0309 2", 1, 4, 309},         {"0309 2", 6, 1, 2},       {"0309 2", 8, 1, 0},  // past the end: 0
      {"-001 002 -01 0 1", 10, 3, -1}, {"-001 002 -01 0 1", 2, 3, 1},
      {"-144 -064 -04 -04", 10, 4, -4}, {"-144 -064 -04 -04", 14, 4, -4},
      {"0 00040000", 3, 8, 40000},    {"1 2", 1, 3, 12},          // blanks inside are skipped
      {"12x4", 1, 4, 12},             {"", 1, 3, 0},              {"ab", 1, 2, 0},
      {"99999999999", 1, 11, 2147483647},
      // Columns count characters, not bytes: a full-width blank is one column.
      {"040　はい", 1, 3, 40}, {"０１2", 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arg) + " @" + std::to_string(c.first));
    EXPECT_EQ(ArgField(c.arg, c.first, c.width), c.value);
  }
  EXPECT_EQ(CharRest("040　どうする？", 5), "どうする？");
  EXPECT_EQ(CharCount("はい◆no"), 5u);
  EXPECT_EQ(FourDigits(64), "0064");
  EXPECT_EQ(FourDigits(1020), "1020");
  EXPECT_EQ(FourDigits(12345), "2345");
}

}  // namespace
}  // namespace qrzt
