// The old man's records: the counts of the moment the map is built, written
// into his two messages with a blank before each number, the treasure count
// taken from flags 400..1999 only; and the walker's hint with its place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class OldMansRecordsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  static bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(OldMansRecordsTest, TheHouseItsOldManAndItsWalker) {
  Enter(g, 1433);
  ExpectEvents(g, {{1, 10, 24, 0, 1001, 2, 0, 1}, {2, 10, 6, 0, 28, 1, 0, 2}, {3, 13, 19, 0, 29, 1001, 0, 8}});
  ExpectCommands(g, {{1, OpWarp, "0144 047 043 7 1", Last},
                     {2, OpMessage, Text(2), Add},
                     {4, OpMessage, Text(4), Add},
                     {5, OpMessage, Text(5), Add},
                     {7, OpMessage, Text(7), Last},
                     {8, OpMessage, Text(8), Add},
                     {9, OpPlaceKnown, "028", Add},
                     {10, OpMessage, Text(10), Last}});
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
}

TEST_F(OldMansRecordsTest, TheRecordsAreTheCountsOfTheMomentOfEntry) {
  // Nothing done yet: every line shows 0 after its blank.
  Enter(g, 1433);
  EXPECT_EQ(Text(4).find("1"), std::string::npos) << Text(4);
  for (const std::string& line : {Text(4), Text(5)}) EXPECT_TRUE(Has(line, " 0")) << line;

  g.play.FormationBattleCount[0] = 3;
  g.play.FormationBattleCount[999] = 40;
  g.play.MonsterRecords(0, 1) = 100;
  g.play.MonsterRecords(1999, 1) = 23;
  g.play.MonsterRecords(5, 0) = 50;  // scanned, not defeated
  g.play.BattleCounts[0] = 7;
  g.play.PlayRecord[1] = 12345;
  g.play.CurrentMapId = 1433;
  // Flags 400, 1999 and a 2 count; 399 and 2000 do not.
  g.EventFlags.fill(0);
  g.EventFlags[flags::kCrystalBeastBeaten] = 1;
  g.EventFlags[400] = 1;
  g.EventFlags[1000] = 2;
  g.EventFlags[1999] = 1;
  g.EventFlags[2000] = 1;
  ScriptWriter(g, 1433).EraseTables(true);
  RunAreaScript(g, 1433);
  const std::string battles = Text(4), travel = Text(5);
  EXPECT_TRUE(Has(battles, " 43")) << battles;
  EXPECT_TRUE(Has(battles, " 123")) << battles;
  EXPECT_TRUE(Has(battles, " 7")) << battles;
  EXPECT_TRUE(Has(travel, " 12345")) << travel;
  EXPECT_TRUE(Has(travel, " 4")) << travel;
  EXPECT_FALSE(Has(travel, " 5")) << travel;
  // Three lines and two.
  EXPECT_EQ(battles.find("◆", battles.find("◆") + 1) != std::string::npos, true) << battles;
  EXPECT_EQ(travel.find("◆", travel.find("◆") + 1), std::string::npos) << travel;
}

}  // namespace
}  // namespace qrzt
