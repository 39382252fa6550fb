// The guardians' castle halls: every exit tile with its own warp to the
// matching arrival tile, the eight chests with their condition ids, and the
// save-point room.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class GuardiansCastleTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Exit events from 1 on, one per row: its tile and its warp.
  struct ExitRow {
    int x, y;
    std::string warp;
  };
  void ExpectExits(std::initializer_list<ExitRow> rows) {
    int e = 1;
    for (const ExitRow& r : rows) {
      SCOPED_TRACE("exit " + std::to_string(e));
      ExpectEvents(g, {{e, r.x, r.y, 0, 1001, 2, 0, e}});
      ExpectCommands(g, {{e, OpWarp, r.warp, Last}});
      ++e;
    }
  }
  // A chest: closed event e, opened e + 1 under condition c, its item and
  // flag from command i.
  void ExpectChest(int e, int x, int y, int c, int i, const std::string& item, const std::string& flag) {
    ExpectEvents(g, {{e, x, y, 0, 1002, 1, 0, i}, {e + 1, x, y, 1, 1026, 1, c, 0}});
    ExpectCommands(g, {{i, OpItem, item + " 1 0", Add}, {i + 1, OpSetFlag, flag + " 1", Add}});
    ExpectConditions(g, {{c, CondFlagSet, flag}});
  }
};

TEST_F(GuardiansCastleTest, TheEntranceHall) {
  Enter(g, 1435);
  ExpectExits({{12, 34, "0139 085 068 1 1"},
               {11, 2, "1436 018 026 0 1"},
               {12, 2, "1436 019 026 0 1"},
               {13, 2, "1436 020 026 0 1"},
               {29, 3, "1437 039 022 0 1"},
               {30, 3, "1437 040 022 0 1"},
               {31, 3, "1437 041 022 0 1"}});
  ExpectChest(17, 30, 15, 20, 8, "0305", "1021");
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(12), 0);
  // Opened on a later visit, the chest shows opened.
  EXPECT_EQ(ActiveWith(g, 30, 15, {1021}), 18);
}

TEST_F(GuardiansCastleTest, TheSideHalls) {
  Enter(g, 1436);
  ExpectExits({{18, 27, "1435 011 003 0 1"},
               {19, 27, "1435 012 003 0 1"},
               {20, 27, "1435 013 003 0 1"},
               {3, 6, "1437 007 008 0 1"},
               {4, 6, "1437 008 008 0 1"},
               {5, 6, "1437 009 008 0 1"}});
  ExpectChest(20, 18, 7, 20, 7, "0037", "1022");
  ExpectChest(22, 20, 7, 21, 11, "0042", "1023");
  ExpectChest(24, 4, 22, 22, 15, "0041", "1024");
  // The chests keep apart although their conditions are not their ids.
  EXPECT_EQ(ActiveWith(g, 18, 7, {1023}), 20);
  EXPECT_EQ(GetActiveEventAt(g, 20, 7), 23);
  EXPECT_EQ(GetActiveEventAt(g, 4, 22), 24);

  Enter(g, 1437);
  ExpectExits({{7, 9, "1436 003 007 0 1"},
               {8, 9, "1436 004 007 0 1"},
               {9, 9, "1436 005 007 0 1"},
               {39, 23, "1435 029 004 0 1"},
               {40, 23, "1435 030 004 0 1"},
               {41, 23, "1435 031 004 0 1"},
               {13, 21, "1438 017 018 0 1"},
               {14, 21, "1438 018 018 0 1"},
               {15, 21, "1438 019 018 0 1"}});
  ExpectChest(20, 33, 17, 20, 10, "1671", "1025");
  ExpectChest(22, 34, 17, 22, 14, "0038", "1026");
  ExpectChest(24, 4, 30, 24, 18, "0006", "1027");
  ExpectChest(26, 6, 30, 26, 22, "0157", "1028");
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(26), 0);
}

TEST_F(GuardiansCastleTest, TheInnerHallAndTheSavePointRoom) {
  Enter(g, 1438);
  ExpectExits({{18, 24, "1439 010 005 0 1"},
               {17, 17, "1437 013 020 0 1"},
               {18, 17, "1437 014 020 0 1"},
               {19, 17, "1437 015 020 0 1"},
               {17, 2, "1442 012 025 0 1"},
               {18, 2, "1442 013 025 0 1"},
               {19, 2, "1442 014 025 0 1"}});

  Enter(g, 1439);
  ExpectExits({{10, 4, "1438 018 023 0 1"}});
  ExpectEvents(g, {{47, 10, 14, 0, 1010, 2, 0, 2}});
  EXPECT_EQ(g.field.EventTable.EventPassage(47), 2);
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
}

}  // namespace
}  // namespace qrzt
