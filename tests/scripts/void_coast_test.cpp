// The depths between the labyrinth and the middle floors: the connecting
// area's ways and vanishing chests, the coast's five temple doors, the
// temple's paths and save point, and the beast that bars the way on until
// it is beaten; the range's other ids are empty.
#include "frame/story_flags.h"
#include "last_dungeon_rows.h"

namespace qrzt {
namespace {

using namespace last_dungeon_rows;

// Adds nothing to LastDungeonTest; each test calls Build with a map id and then checks the
// fixture's g through the last_dungeon_rows helpers.
class VoidCoastTest : public LastDungeonTest {};

TEST_F(VoidCoastTest, TheConnectingAreasWaysAndVanishingChests) {
  Build(1285);
  // The last value in each row is the script index the event starts at, so exit 1 runs commands
  // 1–2 and exit 2 runs 3–5. Exit 1 at (37, 57) warps to 1284 at (10, 5), and the labyrinth's exit
  // at (10, 4) warps back to (37, 56), one tile off this door.
  ExpectEvents(g, {{1, 37, 57, 0, 1001, 2, 0, 1}, {2, 46, 4, 0, 1001, 2, 0, 3}});
  // Each script checked here ends on a row marked Last, and the next event's script begins right
  // after it.
  ExpectCommands(g, {{1, OpCaption, Text(1), Add},
                     {2, OpWarp, "1284 010 005 0 1", Last},
                     {3, OpMusic, "079", Chain},
                     {4, OpCaption, Text(4), Add},
                     {5, OpWarp, "1290 012 046 0 1", Last}});
  // One chest. e is its closed event and e + 1 the opened one on the same tile; item and flag are
  // the strings ExpectItemGet looks for.
  struct Chest {
    int e, x, y;
    const char *item, *flag;
  };
  const Chest chests[] = {{20, 44, 5, "0047", "0421"},  {22, 47, 40, "0863", "0422"}, {24, 22, 57, "0003", "0423"},
                          {26, 20, 28, "0006", "0424"}, {28, 41, 36, "0008", "0425"}, {30, 30, 5, "0037", "0426"},
                          {32, 21, 5, "0287", "0427"}};
  // c runs from 20 to 26, one value per chest. It is both the last argument to ExpectItemGet and
  // the seventh field of the opened row.
  int c = 20;
  for (const Chest& ch : chests) {
    // Chest scripts follow the five exit commands in blocks of four: c = 20 gives 6, c = 21 gives
    // 10, and c = 26 gives 30.
    const int first = 6 + 4 * (c - 20);
    // The opened row sits one layer up (fourth field 1) and has no script (last field 0).
    ExpectEvents(g, {{ch.e, ch.x, ch.y, 0, 1002, 1, 0, first}, {ch.e + 1, ch.x, ch.y, 1, 1001, 1, c, 0}});
    ExpectItemGet(first, ch.item, ch.flag, c);
    ++c;
  }
  // Opened, a chest is gone: its tile neither blocks nor starts anything.
  EXPECT_EQ(ActiveWith(g, 44, 5, {421}), 21);
}

TEST_F(VoidCoastTest, TheCoastsDoorsLeadIntoBothPartsOfTheTemple) {
  Build(1290);
  // Doors 2 to 6 start at 4, 6, 8, 10 and 12, with two commands each: the caption checked below,
  // then a warp. Three doors lead to 1292 and two to 1293. Event 10 fills two cells and has no
  // script.
  ExpectEvents(g, {{1, 12, 47, 0, 1001, 2, 0, 1},
                   {2, 44, 48, 0, 1001, 2, 0, 4},
                   {3, 43, 39, 0, 1001, 2, 0, 6},
                   {4, 49, 40, 0, 1001, 2, 0, 8},
                   {5, 49, 29, 0, 1001, 2, 0, 10},
                   {6, 48, 21, 0, 1001, 2, 0, 12},
                   {10, 39, 38, 0, 1000, 2, 0, 0},
                   {10, 46, 37, 0, 1000, 2, 0, 0},
                   {20, 16, 29, 0, 1002, 1, 0, 14},
                   {26, 50, 17, 0, 1002, 1, 0, 26}});
  // Coast door 6 at (48, 21) warps to 1292 at (15, 19), and the temple's exit at (15, 18) warps
  // back to (48, 20), so each landing is one tile off the other door.
  ExpectCommands(g, {{1, OpMusic, "126", Chain},
                     {2, OpCaption, Text(2), Add},
                     {3, OpWarp, "1285 046 005 0 1", Last},
                     {5, OpWarp, "1292 015 057 0 1", Last},
                     {7, OpWarp, "1293 012 004 0 1", Last},
                     {9, OpWarp, "1292 023 029 0 1", Last},
                     {11, OpWarp, "1293 019 037 0 1", Last},
                     {13, OpWarp, "1292 015 019 0 1", Last}});
  // Every temple door shows the temple's name first.
  for (const int i : {4, 6, 8, 10, 12}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpCaption);
    // Text compares the strings themselves, so all five doors show one shared caption, not just
    // the same command.
    EXPECT_EQ(Text(i), Text(4));
  }
  // Only the chests at events 20 and 26 have rows above. The four item blocks sit four indices
  // apart, from 14 to 26, with counters 20 to 23.
  ExpectItemGet(14, "1118", "0428", 20);
  ExpectItemGet(18, "0084", "0429", 21);
  ExpectItemGet(22, "0862", "0430", 22);
  ExpectItemGet(26, "0884", "0431", 23);
  EXPECT_EQ(CellsOf(g, 10), 2);
}

TEST_F(VoidCoastTest, TheTemplesFirstPartHasPathsChestsAndASavePoint) {
  Build(1292);
  ExpectEvents(g, {{1, 15, 18, 0, 1001, 2, 0, 1},
                   {2, 23, 28, 0, 1001, 2, 0, 3},
                   {3, 31, 18, 0, 1001, 2, 0, 5},
                   {4, 15, 58, 0, 1001, 2, 0, 6},
                   {11, 15, 35, 0, 1010, 2, 0, 36},
                   {20, 15, 32, 0, 1002, 1, 0, 8},
                   {32, 52, 55, 0, 1002, 1, 0, 32}});
  ExpectCommands(g, {{2, OpWarp, "1290 048 020 0 1", Last},
                     {4, OpWarp, "1290 049 039 0 1", Last},
                     {5, OpWarp, "1293 030 037 0 1", Last},
                     {7, OpWarp, "1290 044 049 0 1", Last},
                     {36, OpSound, "0134", Last}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), OpCaption);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(6), OpCaption);
  ExpectItemGet(8, "1541", "0432", 20);
  ExpectItemGet(12, "0096", "0433", 21);
  ExpectItemGet(16, "1654", "0434", 22);
  ExpectItemGet(20, "0303", "0435", 23);
  ExpectItemGet(24, "0118", "0436", 24);
  ExpectItemGet(28, "0717", "0437", 25);
  ExpectItemGet(32, "0187", "0438", 26);
  // The paths: 51 tiles in six lines.
  EXPECT_EQ(CellsOf(g, 40), 51);
  ExpectEvents(g, {{40, 25, 51, 0, 1051, 2, 0, 0},
                   {40, 34, 40, 0, 1051, 2, 0, 0},
                   {40, 50, 35, 0, 1051, 2, 0, 0},
                   {40, 39, 57, 0, 1051, 2, 0, 0},
                   {40, 50, 57, 0, 1051, 2, 0, 0},
                   {40, 47, 40, 0, 1051, 2, 0, 0}});
}

TEST_F(VoidCoastTest, TheBeastBarsTheWayOnUntilItIsBeaten) {
  Build(1293);
  ExpectEvents(g, {{1, 12, 3, 0, 1001, 2, 0, 1},
                   {2, 19, 38, 0, 1001, 2, 0, 3},
                   {3, 30, 38, 0, 1001, 2, 0, 5},
                   {4, 44, 3, 0, 1001, 2, 0, 6},
                   {10, 28, 37, 0, 1000, 2, 0, 0},
                   {10, 18, 37, 0, 1000, 2, 0, 0},
                   {10, 20, 37, 0, 1000, 2, 0, 0},
                   {13, 44, 5, 0, 1207, 1, 0, 21},
                   {14, 44, 5, 1, 1001, 2, 1, 0}});
  // Condition 1 tests flag 285, and the beast's covering row 14 names condition 1 in its seventh
  // field. With 285 set, the tile at (44, 5) answers 14 instead of 13.
  ExpectConditions(g, {{1, CondFlagSet, "285"}});
  // The beast's scene runs from 21 to 50: it locks input, shows two messages, starts battle 00425,
  // runs the blink-out checked from 26, and unlocks on the closing Last.
  ExpectCommands(g, {{2, OpWarp, "1290 043 038 0 1", Last},
                     {4, OpWarp, "1290 049 030 0 1", Last},
                     {5, OpWarp, "1292 031 019 0 1", Last},
                     {6, OpMusic, "017", Chain},
                     {7, OpCaption, Text(7), Add},
                     {8, OpWarp, "1295 034 057 0 1", Last},
                     {21, OpLockInput, "1", Add},
                     {22, OpFace, "02 1", Add},
                     {23, OpMessage, Text(23), Add},
                     {24, OpMessage, Text(24), Add},
                     {25, OpBattle, "00425", Add},
                     {50, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{23, "？？？「"}});
  ExpectItemGet(9, "1671", "0439", 20);
  ExpectItemGet(13, "0573", "0440", 21);
  ExpectItemGet(17, "0714", "0441", 22);
  ExpectBlinkOut(26, flags::kBeastGone);
  EXPECT_EQ(GetActiveEventAt(g, 44, 5), 13);
  EXPECT_EQ(ActiveWith(g, 44, 5, {285}), 14);
}

TEST_F(VoidCoastTest, TheRangesOtherIdsAreEmpty) {
  // These are the ids from 1285 to 1294 that the other tests here do not build.
  for (const int16_t id : {1286, 1287, 1288, 1289, 1291, 1294}) {
    SCOPED_TRACE(id);
    Build(id);
    ExpectNothingBuilt();
  }
}

}  // namespace
}  // namespace qrzt
