// The middle floors: the warlord's turn and challenge in the middle area on
// each side of his flag, its chests and hidden treasure; the library's
// floors, the wall that leads from the first version of the main floor to
// the second, the chests both versions share; the creatures that merge and
// fight; the save room; the range's empty ids.
#include "frame/story_flags.h"
#include "last_dungeon_rows.h"

namespace qrzt {
namespace {

using namespace last_dungeon_rows;

class VoidLibraryTest : public LastDungeonTest {};

TEST_F(VoidLibraryTest, TheWarlordTurnsChallengesAndBlinksOutOnce) {
  Build(1295);
  // Exit 1 at (34, 58) warps to 1293 at (44, 4), between 1293's exit at (44, 3) and the beast at
  // (44, 5). Exit 2 at (46, 55) warps to 1300 at (13, 20), and 1300's exit at (13, 21) warps back
  // to (46, 56).
  ExpectEvents(g, {{1, 34, 58, 0, 1001, 2, 0, 1},
                   {2, 46, 55, 0, 1001, 2, 0, 4},
                   {11, 27, 45, 0, 1001, 2, 0, 30},
                   {12, 27, 45, 1, 1001, 2, 1, 0},
                   {15, 39, 28, 0, 1001, 2, 0, 31},
                   {16, 39, 28, 1, 1001, 0, 1, 0},
                   {21, 41, 28, 0, 97, 1901, 0, 0},
                   {22, 41, 28, 1, 1001, 2, 1, 0},
                   {42, 26, 22, 0, 1000, 1, 0, 26},
                   {43, 26, 22, 1, 1001, 1, 35, 0}});
  // The approach 11 and the challenge 15 each cover three cells; the loop at the end checks the
  // two extra cells of each.
  EXPECT_EQ(CellsOf(g, 11), 3);
  EXPECT_EQ(CellsOf(g, 15), 3);
  // Fifteen writes on fourteen tiles, the corner among them.
  EXPECT_EQ(CellsOf(g, 10), 14);
  ExpectEvents(g, {{10, 0, 0, 0, 1000, 2, 0, 0}, {10, 61, 51, 0, 1000, 2, 0, 0}, {10, 25, 36, 0, 1000, 2, 0, 0}});
  // Condition 1 is flag 262. Rows 12, 16 and 22 name it, so once it is set the approach, the
  // challenge and the warlord's walker at (41, 28) all give way.
  ExpectConditions(g, {{1, CondFlagSet, "262"}});
  // The approach at 30 is a single Last face command. The challenge runs from 31 to 61: lock,
  // messages 32 to 34, battle 00412 at 35, a message, then the blink-out from 37.
  ExpectCommands(g, {{1, OpMusic, "079", Chain},
                     {2, OpCaption, Text(2), Add},
                     {3, OpWarp, "1293 044 004 0 1", Last},
                     {4, OpCaption, Text(4), Add},
                     {5, OpWarp, "1300 013 020 0 1", Last},
                     {30, OpFace, "01 3", Last},
                     {31, OpLockInput, "1", Add},
                     {35, OpBattle, "00412", Add},
                     {36, OpMessage, Text(36), Add},
                     {61, OpLockInput, "0", Last}});
  for (const int i : {32, 33, 34}) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage);
  ExpectBlinkOut(37, flags::kThirdFoeGone);
  ExpectItemGet(6, "0061", "0442", 30);
  ExpectItemGet(10, "0004", "0443", 31);
  ExpectItemGet(14, "0862", "0444", 32);
  ExpectItemGet(18, "0008", "0445", 33);
  ExpectItemGet(22, "0067", "0446", 34);
  // The hidden treasure at (26, 22) uses flag 1031 and counter 35, the value its covering row 43
  // holds in the seventh field. Its script at 26 follows the five chest blocks from 6 to 22.
  ExpectItemGet(26, "0037", "1031", 35);
  // Beaten at the approach, he is never met here.
  for (const auto& [x, y] : {std::pair{26, 45}, {28, 45}, {39, 27}, {39, 29}}) {
    // The cells are (26, 45) and (28, 45) beside the approach at (27, 45), and (39, 27) and (39,
    // 29) around the challenge at (39, 28).
    const int before = GetActiveEventAt(g, x, y);
    EXPECT_TRUE(before == 11 || before == 15) << x << ", " << y;
    // With 262 set, each cell moves on to the next row, 12 or 16.
    EXPECT_EQ(ActiveWith(g, x, y, {262}), before + 1) << x << ", " << y;
    // Clears flags::kThirdFoeGone, so the next cell is read with that flag at 0.
    g.EventFlags[flags::kThirdFoeGone] = 0;
  }
}

TEST_F(VoidLibraryTest, TheEntranceFloorAndTheSaveRoom) {
  Build(1300);
  // The four chests of 1300 have scripts 4 to 16, four apart, with counters 20 to 23; only the
  // last, event 26, has its row checked.
  ExpectEvents(g, {{1, 13, 21, 0, 1001, 2, 0, 1}, {2, 25, 2, 0, 1001, 2, 0, 3}, {26, 18, 18, 0, 1002, 1, 0, 16}});
  ExpectCommands(g, {{1, OpCaption, Text(1), Add},
                     {2, OpWarp, "1295 046 056 0 1", Last},
                     {3, OpWarp, "1301 016 037 0 1", Last}});
  ExpectItemGet(4, "0574", "0447", 20);
  ExpectItemGet(8, "0003", "0448", 21);
  ExpectItemGet(12, "0037", "0449", 22);
  ExpectItemGet(16, "0844", "0450", 23);

  Build(1304);
  // 1304 pairs with 1301: its exit at (9, 3) warps to (39, 28) there, and 1301's exit at (39, 29)
  // warps to (9, 4).
  ExpectEvents(g, {{1, 9, 3, 0, 1001, 2, 0, 1}, {7, 9, 10, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "1301 039 028 0 1", Last}, {2, OpSound, "0134", Last}});
}

TEST_F(VoidLibraryTest, TheWallStandsInTheFirstVersionOnlyAndTheChestsAreShared) {
  struct Version {
    int16_t map;
    int first_chest;
  };
  // The shared chests start at 11 in 1301 and at 4 in 1302. The gap of seven is the wall's script,
  // 4 to 10, which only 1301 has.
  for (const Version v : {Version{1301, 11}, Version{1302, 4}}) {
    SCOPED_TRACE(v.map);
    Build(v.map);
    ExpectEvents(g, {{1, 16, 38, 0, 1001, 2, 0, 1}, {2, 39, 29, 0, 1001, 2, 0, 2}, {3, 27, 36, 0, 1001, 2, 0, 3}});
    ExpectCommands(g, {{1, OpWarp, "1300 025 003 0 1", Last},
                       {2, OpWarp, "1304 009 004 0 1", Last},
                       {3, OpWarp, "1303 007 005 0 1", Last}});
    const int f = v.first_chest;
    // Only the first and last chests, events 20 and 30, are checked as rows. The six item blocks
    // run from f to f + 20 in steps of four.
    ExpectEvents(g, {{20, 6, 27, 0, 1002, 1, 0, f}, {30, 41, 70, 0, 1002, 1, 0, f + 20}});
    ExpectItemGet(f, "0270", "0452", 20);
    ExpectItemGet(f + 4, "0083", "0453", 21);
    ExpectItemGet(f + 8, "0234", "0454", 22);
    ExpectItemGet(f + 12, "0003", "0455", 23);
    ExpectItemGet(f + 16, "0006", "0456", 24);
    ExpectItemGet(f + 20, "1670", "0457", 25);
  }
  // g still holds 1302 from the last pass, so this checks that the wall has no cells there.
  EXPECT_EQ(CellsOf(g, 5), 0);
  Build(1301);
  ExpectEvents(g, {{5, 8, 14, 0, 1000, 1, 0, 4}, {5, 9, 14, 0, 1000, 1, 0, 4}});
  // The warp at 9 has the map field "+001", which is signed, unlike the four-digit map ids of
  // every other warp here.
  ExpectCommands(g, {{4, OpLockInput, "1", Add},
                     {5, OpSound, "0803", Add},
                     {6, OpShake, "030 030", Add},
                     {7, OpWait, "00030", Add},
                     {8, OpSound, "0806", Add},
                     {9, OpWarp, "+001 000 000 0 0", Add},
                     {10, OpLockInput, "0", Last}});
}

TEST_F(VoidLibraryTest, TheCreaturesMergeFightAndVanish) {
  Build(1303);
  // Walker 21 at (25, 13) has three rows: its plain look, the merged look 22 under condition 1
  // (flag 286), and the invisible 25 under condition 2 (flag 287). Walkers 23 and 24 each have one
  // cover, 26 and 27, under condition 1.
  ExpectEvents(g, {{1, 7, 4, 0, 1001, 2, 0, 1},
                   {2, 25, 4, 0, 1001, 2, 0, 2},
                   {8, 7, 17, 0, 1001, 2, 0, 5},
                   {9, 25, 18, 0, 1001, 2, 0, 8},
                   {10, 25, 17, 0, 1001, 2, 0, 11},
                   {11, 25, 17, 1, 1001, 2, 2, 0},
                   {21, 25, 13, 0, 101, 1901, 0, 0},
                   {22, 25, 13, 1, 102, 1901, 1, 0},
                   {25, 25, 13, 2, 1001, 2, 2, 0},
                   {23, 22, 16, 0, 101, 1902, 0, 0},
                   {26, 22, 16, 1, 1001, 2, 1, 0},
                   {24, 28, 16, 0, 101, 1903, 0, 0},
                   {27, 28, 16, 1, 1001, 2, 1, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "286"}, {2, CondFlagSet, "287"}});
  // Flag 286 is set at 20, after the three walkers step together (13 to 19) and before the battle
  // at 30.
  ExpectCommands(g, {{1, OpWarp, "1301 027 035 0 1", Last},
                     {2, OpMusic, "208", Chain},
                     {3, OpCaption, Text(3), Add},
                     {4, OpWarp, "1305 034 061 0 1", Last},
                     {5, OpFace, "01 1", Chain},
                     {6, OpFace, "02 5", Chain},
                     {7, OpFace, "03 3", Last},
                     {8, OpFace, "01 1", Chain},
                     {10, OpFace, "03 3", Last},
                     {11, OpLockInput, "1", Add},
                     {12, OpMessageBottom, Text(12), Add},
                     {13, OpWalkerStep, "1 00 0 0 01 01 1", Chain},
                     {14, OpWalkerStep, "3 00 0 0 02 01 1", Chain},
                     {15, OpWalkerStep, "2 00 0 0 03 01 1", Add},
                     {16, OpWalkerStep, "1 00 0 0 01 01 1", Chain},
                     {17, OpWalkerStep, "3 00 0 0 02 01 1", Chain},
                     {18, OpWalkerStep, "2 00 0 0 03 01 1", Add},
                     {19, OpWalkerStep, "1 00 0 0 01 01 1", Add},
                     {20, OpSetFlag, "0286 1", Add},
                     {21, OpMessageBottom, Text(21), Add},
                     {22, OpWait, "00002", Add},
                     {23, OpFace, "01 2", Chain},
                     {25, OpFace, "01 3", Chain},
                     {27, OpFace, "01 4", Chain},
                     {28, OpWait, "00002", Add},
                     {29, OpMessageBottom, Text(29), Add},
                     {30, OpBattle, "00426", Add},
                     {31, OpMessageBottom, Text(31), Add},
                     {56, OpLockInput, "0", Last}});
  ExpectBlinkOut(32, flags::kCreatureGone);
  // Merged, walker 1 shows the merged look and the other two vanish; gone,
  // all three are invisible and the scene tile does nothing.
  EXPECT_EQ(ActiveWith(g, 25, 13, {286}), 22);
  // Read right after the check with 286, the cell (22, 16) answers its cover 26, not walker 23.
  EXPECT_EQ(GetActiveEventAt(g, 22, 16), 26);
  EXPECT_EQ(ActiveWith(g, 25, 13, {287}), 25);
  // Read after the check with 287, the scene tile (25, 17) answers row 11, which names condition
  // 2, flag 287.
  EXPECT_EQ(GetActiveEventAt(g, 25, 17), 11);
}

TEST_F(VoidLibraryTest, TheRangesOtherIdsAreEmpty) {
  // 1296 to 1299 lie between the warlord's map 1295 and the library's 1300.
  for (const int16_t id : {1296, 1297, 1298, 1299}) {
    SCOPED_TRACE(id);
    Build(id);
    ExpectNothingBuilt();
  }
}

}  // namespace
}  // namespace qrzt
