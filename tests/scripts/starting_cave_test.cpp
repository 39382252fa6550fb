// The starting cave: the fall, the cave before and after the rock, the save
// point that explains itself once, and the crystal's chamber with its shared
// tails and its two exits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The fixture gives each test its own Game; g must follow game_ so that it binds to the object
// game_ already owns. These tests call Enter directly, without the script-fault check.
class StartingCaveTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// Map 504 has one event, at (10,10), running commands 1..28. Its warp lands on map 505 at (33,40),
// the tile where 505's events 1 and 2 sit.
TEST_F(StartingCaveTest, TheFallTurnsTheLeaderAndDropsThePartyIntoTheCave) {
  Enter(g, 504);
  ExpectEvents(g, {{1, 10, 10, 0, 1000, 2, 0, 1}});
  EXPECT_EQ(g.field.EventTable.EventPassage(1), 2);
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpSound, "0802", Add},
                     {3, OpFace, "00 4", Chain},
                     {4, OpWait, "00003", Add},
                     {9, OpFace, "00 2", Chain},
                     {25, OpFace, "00 2", Chain},
                     {26, OpWait, "00003", Add},
                     {27, OpWarp, "0505 033 040 2 1", Add},
                     {28, OpLockInput, "0", Last}});
}

TEST_F(StartingCaveTest, BothVersionsOfTheCaveShareChestsButOnlyTheFirstHasScenes) {
  Enter(g, 505);
  // Condition texts are pinned exactly as stored: four-digit forms such as "0001", space-led forms
  // such as " 899", and the three-digit "007". The flag commands always write four digits, as in
  // "0899 1".
  ExpectConditions(g, {{1, CondFlagSet, "0001"},
                       {2, CondFlagSet, "0002"},
                       {3, CondFlagSet, "0898"},
                       {4, CondFlagSet, " 899"},
                       {5, CondFlagSet, " 700"},
                       {6, CondFlagSet, " 701"},
                       {7, CondFlagSet, "007"},
                       {8, CondFlagSet, "0008"},
                       {9, CondFlagSet, "0009"}});
  // The chest at (5,35) is event 5 on layer 0. Command 3 sets flag 898, which condition 3 tests,
  // raising layer-1 event 6 on the same tile. Event 1 at (33,40) sets flag 1 at command 19, and
  // condition 1 then raises event 2 over it.
  ExpectEvents(g, {{2, 33, 40, 1, 1001, 2, 1, 0},
                   {4, 24, 41, 1, 1001, 2, 2, 0},
                   {5, 5, 35, 0, 1002, 1, 0, 1},
                   {6, 5, 35, 1, 1026, 1, 3, 0},
                   {7, 7, 7, 0, 1002, 1, 0, 6},
                   {12, 7, 9, 1, 1026, 1, 6, 0},
                   {1, 33, 40, 0, 1001, 2, 0, 18},
                   {3, 24, 39, 0, 1001, 2, 0, 32},
                   {16, 28, 15, 0, 1001, 2, 0, 40},
                   {17, 28, 14, 1, 1001, 2, 7, 0},
                   {13, 29, 11, 0, 1000, 1, 0, 48},
                   {14, 40, 2, 0, 1001, 1, 0, 56},
                   {15, 5, 33, 0, 1010, 2, 0, 57}});
  // Commands 52..54 clear flags 1, 2 and 7 before the warp to map 506. Scenes that set those flags
  // on 505 therefore do not leave them set after the rock.
  ExpectCommands(g, {{1, OpItem, "0001 1 0", Add},
                     {2, OpItem, "0001 1 0", Add},
                     {3, OpSetFlag, "0898 1", Add},
                     {4, OpSound, "0806", Add},
                     {7, OpSetFlag, "0899 1", Add},
                     {19, OpSetFlag, "0001 1", Add},
                     {20, OpHoldMusic, "1", Chain},
                     {21, OpMusic, "007", Chain},
                     {23, OpShake, "025 025", Add},
                     {31, OpLeaderOverride, "00", Last},
                     {35, OpBattle, "00005", Add},
                     {36, OpSetFlag, "0002 1", Add},
                     {39, OpLeaderOverride, "00", Last},
                     {41, OpSetFlag, "0007 1", Add},
                     {42, OpLeaderOverride, "04", Add},
                     {47, OpLeaderOverride, "00", Last},
                     {52, OpSetFlag, "0001 0", Add},
                     {53, OpSetFlag, "0002 0", Add},
                     {54, OpSetFlag, "0007 0", Add},
                     {55, OpWarp, "0506 029 012 0 0", Last},
                     {56, OpWarp, "0507 009 023 8 1", Last},
                     {57, OpRecoverParty, "", Add},
                     {58, OpSound, "0134", Add},
                     {59, OpFlash, "009", Add}});

  // Map 506 keeps the exit and the glow, renumbered to start at commands 18 and 19. It has none of
  // 505's scene triggers.
  Enter(g, 506);
  ExpectEvents(g, {{14, 40, 2, 0, 1001, 1, 0, 18}, {15, 5, 33, 0, 1010, 2, 0, 19}, {2, 33, 40, 1, 1001, 2, 1, 0}});
  ExpectConditions(g, {{7, CondFlagSet, "0007"}});
  // Each entry is an x, y, layer triple that holds no event. These are the tiles of 505's triggers
  // at (33,40), (29,11) and (28,14).
  ExpectEmpty(g, {{{33, 40, 0}}, {{29, 11, 0}}, {{28, 14, 0}}});
  ExpectCommands(g, {{18, OpWarp, "0507 009 023 8 1", Last}, {19, OpRecoverParty, "", Add}});
}

// The glow is event 7 at (16,10), starting at command 12. Command 13 sets flag 2, which condition
// 2 ("002") tests. From then on, layer-1 event 8 runs only command 15, a single sound marked Last,
// so the explanation plays once.
TEST_F(StartingCaveTest, TheDeeperCavesSavePointExplainsItselfOnce) {
  Enter(g, 507);
  ExpectConditions(g, {{2, CondFlagSet, "002"}, {8, CondFlagSet, " 702"}, {9, CondFlagSet, " 703"}});
  ExpectEvents(g, {{1, 9, 24, 0, 1001, 1, 0, 1},
                   {3, 8, 10, 1, 1026, 1, 8, 0},
                   {4, 27, 20, 0, 1002, 1, 0, 6},
                   {6, 18, 4, 0, 1001, 1, 0, 10},
                   {7, 16, 10, 0, 1010, 2, 0, 12},
                   {8, 16, 10, 1, 1010, 2, 2, 15}});
  ExpectCommands(g, {{1, OpWarp, "0506 040 003 2 1", Last},
                     {2, OpItem, "0102 1 0", Add},
                     {6, OpItem, "0552 1 0", Add},
                     {10, OpWarp, "0508 009 017 8 1", Add},
                     {11, OpMusic, "184", Last},
                     {12, OpSound, "0134", Add},
                     {13, OpSetFlag, "0002 1", Add},
                     {15, OpSound, "0134", Last}});
}

TEST_F(StartingCaveTest, TheCrystalsSceneSharesItsTailsAndTheExitMovesWithFlag39) {
  // Job names 6, 7, 9 and 10 are replaced by known strings, so that command 39's message can be
  // compared exactly. The jobs granted at commands 40..43 carry the same four numbers.
  for (const int j : {6, 7, 9, 10}) g.db.JobTexts.Name(j) = "ジョブ" + std::to_string(j);
  Enter(g, 508);
  ExpectConditions(g, {{10, CondFlagSet, "0010"}, {11, CondFlagSet, "0039"}, {12, CondFlagSet, "0103"}});
  // Tiles (9,9) and (9,10) both start at command 15. After flag 10 is set at command 45, their
  // layer-1 events 5 and 6 both start at command 46. At (9,3), event 9 warps to map 112 at
  // (29,66). Once flag 39 meets condition 11, event 10 warps to (32,66) instead.
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 1, 0, 1},
                   {7, 9, 14, 0, 1001, 2, 0, 3},
                   {8, 9, 14, 1, 1001, 2, 10, 0},
                   {3, 9, 9, 0, 1031, 1, 0, 15},
                   {4, 9, 10, 0, 1056, 1, 0, 15},
                   {5, 9, 9, 1, 1031, 1, 10, 46},
                   {6, 9, 10, 1, 1056, 1, 10, 46},
                   {15, 9, 9, 2, 1001, 2, 12, 0},
                   {16, 9, 10, 2, 1001, 2, 12, 0},
                   {9, 9, 3, 0, 1001, 2, 0, 51},
                   {10, 9, 3, 1, 1001, 2, 11, 52}});
  ExpectCommands(
      g, {{1, OpWarp, "0507 018 005 2 1", Add},
          {2, OpMusic, "007", Last},
          {8, OpPanView, "0000 0048 000 002", Add},
          {12, OpBattle, "00006", Add},
          {13, OpWait, "00001", Add},
          {14, OpMessageBottom, g.events.ScriptText[14], Add},  // runs on into the speech
          {22, OpPanView, "0000 -048 000 -02", Add},
          {23, OpHoldMusic, "0", Chain},
          {36, OpFace, "00 2", Add},
          {37, OpSound, "0809", Chain},
          {38, OpWait, "00100", Chain},
          {39, OpMessageBottom, "「ジョブ6」「ジョブ7」◆「ジョブ9」「ジョブ10」の◆ジョブを　さずかった！", Add},
          {40, OpGrantJob, "99 006", Add},
          {41, OpGrantJob, "99 007", Add},
          {42, OpGrantJob, "99 009", Add},
          {43, OpGrantJob, "99 010", Add},
          {44, OpHoldMusic, "1", Add},
          {45, OpSetFlag, "0010 1", Add},  // runs on into the parting
          {46, OpRecoverParty, "", Add},
          {48, OpLockInput, "0", Add},
          {50, OpMessageBottom, g.events.ScriptText[50], Last},
          {51, OpWarp, "0112 029 066 2 1", Last},
          {52, OpWarp, "0112 032 066 2 1", Last}});
}

// Ids 500, 503 and 509 place no event 1 and have no command 1.
TEST_F(StartingCaveTest, IdsWithoutABlockLeaveTheTablesEmpty) {
  for (const int16_t id : {500, 503, 509}) {
    Enter(g, id);
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
