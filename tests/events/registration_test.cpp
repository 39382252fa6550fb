// The command table's registration operations and the argument texts the
// commands read: indexes, next links, same-frame flags, rejected indexes,
// and fields cut out by character columns.
#include "events/registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/script_text.h"
#include "frame/game.h"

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

TEST(ScriptText, FieldsAreCutByCharacterColumnsAndReadAsNumbers) {
  struct Case {
    std::string_view arg;
    size_t first, width;
    int32_t value;
  };
  const Case cases[] = {
      {"0309 2", 1, 4, 309},
      {"0309 2", 6, 1, 2},
      {"0309 2", 8, 1, 0},  // past the end: 0
      {"-001 002 -01 0 1", 10, 3, -1},
      {"-001 002 -01 0 1", 2, 3, 1},
      {"-144 -064 -04 -04", 10, 4, -4},
      {"-144 -064 -04 -04", 14, 4, -4},
      {"0 00040000", 3, 8, 40000},
      {"1 2", 1, 3, 12},  // blanks inside are skipped
      {"12x4", 1, 4, 12},
      {"", 1, 3, 0},
      {"ab", 1, 2, 0},
      {"99999999999", 1, 11, 2147483647},
      // Columns count characters, not bytes: a full-width blank is one column.
      {"040　はい", 1, 3, 40},
      {"０１2", 3, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arg) + " @" + std::to_string(c.first));
    EXPECT_EQ(ArgField(c.arg, c.first, c.width), c.value);
  }
  EXPECT_EQ(CharRest("040　どうする？", 5), "どうする？");
  EXPECT_EQ(CharCount("はい◆no"), 5u);
}

}  // namespace
}  // namespace qrzt
