// The dim region: the arrival room's awakening, talking chest and save
// point; the corridors' exits on each side of their vision flags and their
// chests; and the three vision rooms' fixed commands, flickers and flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

class DimRegionTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so game_ must stay above g: g binds to *game_ when the
  // fixture is made, and with the two swapped it would bind through a pointer not yet filled.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns the text stored for command i by value, so the tests compare against whatever the
  // block wrote into ScriptText at that command.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // The map's tables as its block builds them with these flags set.
  void EnterBlock(int16_t id, std::initializer_list<int> flags = {}) {
    // Clearing every flag first keeps a flag set by an earlier EnterBlock in the same test from
    // changing which layers the block builds; only the listed numbers are then set to 1.
    g.EventFlags.fill(0);
    for (const int f : flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    g.play.CurrentMapId = id;
    ScriptWriter(g, id).EraseTables(true);
    // ASSERT_TRUE in a void helper returns only from the helper, so after a failed build the
    // calling test still goes on and its own checks report as well.
    ASSERT_TRUE(BuildMapBlock(g, id, DimRegionBlocks()));
    // The streamed front() is evaluated only when the assertion fails, that is when ScriptFaults
    // holds an entry, so it never reads an empty vector; the message shows the first fault.
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // The nine rounds of the flicker from command first, between the scene's
  // tile and (50, 50) of the map.
  void ExpectFlicker(int first, const std::string& scene, const std::string& away) {
    for (int k = 0; k < 9; ++k) {
      // Each round takes four commands, so round k starts at first + 4k: with first 108 the nine
      // rounds fill commands 108 to 143, and the next command a caller checks is 144.
      const int i = first + 4 * k;
      ExpectCommands(g, {{i, OpWarp, scene, Add},
                         {i + 1, OpWait, "00002", Add},
                         {i + 2, OpWarp, away, Add},
                         {i + 3, OpWait, "00002", Add}});
    }
  }
};

TEST_F(DimRegionTest, TheAwakeningRunsOnceAndTheWayOnShowsTheRegionsName) {
  EnterBlock(765);
  // The last number of each row matches the command the event starts at: event 1 begins at command
  // 1, event 3 at 19 with the caption, event 11 at 54 with the sound; event 2 ends in 0 and starts
  // no script.
  ExpectEvents(g, {{1, 11, 17, 0, 1001, 2, 0, 1},
                   {2, 11, 17, 1, 1001, 2, 1, 0},
                   {3, 11, 7, 0, 1001, 2, 0, 19},
                   {11, 11, 9, 0, 1010, 2, 0, 54}});
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  // Command 20 lands at (13, 34) on map 766, one row from that corridor's exit at (13, 35), whose
  // warp leads back to (11, 8), one row from this way on at (11, 7).
  ExpectCommands(g, {{1, OpMapDrawMode, "00", Add},
                     {2, OpFace, "00 7", Add},
                     {3, OpLeaderOverride, "01", Add},
                     {4, OpHideLeader, "0", Add},
                     {5, OpMusic, "140", Chain},
                     {13, OpMessage, Text(13), Add},
                     {14, OpLeaderOverride, "02", Add},
                     {16, OpLeaderOverride, "00", Add},
                     {17, OpSetFlag, "0214 1", Add},
                     {18, OpLockInput, "0", Last},
                     {19, OpCaption, Text(19), Add},
                     {20, OpWarp, "0766 013 034 0 1", Last},
                     {54, OpSound, "0134", Last}});
  ExpectSpeakers(g, {{13, "*1「"}, {15, "*2「"}});
  EXPECT_FALSE(Text(19).empty());
  EXPECT_EQ(GetActiveEventAt(g, 11, 17), 1);
  // Command 17 of the awakening sets flag 214, so afterwards the arrival tile gives event 2, whose
  // row ends in 0 and starts no script; this is what lets the awakening run only once.
  EXPECT_EQ(ActiveWith(g, 11, 17, {214}), 2);
}

TEST_F(DimRegionTest, TheTalkingChestAnswersByItsLayers) {
  EnterBlock(765);
  // The four rows are the chest's layers 0 to 3 on tile (0, 9); their seventh numbers 0, 2, 3, 4
  // match the conditions checked below, and the cases show that the highest layer whose condition
  // holds is the one that answers.
  ExpectEvents(g, {{15, 0, 9, 0, 1002, 1, 0, 21},
                   {16, 0, 9, 1, 1002, 1, 2, 34},
                   {17, 0, 9, 2, 1002, 1, 3, 47},
                   {18, 0, 9, 3, 1026, 1, 4, 0}});
  ExpectConditions(
      g, {{1, CondFlagSet, "214"}, {2, CondFlagSet, "350"}, {3, CondGoldAtMost, "999"}, {4, CondFlagSet, "351"}});
  // Each answering layer sets flag 351 (commands 23, 36 and 48), so after any answer the chest
  // gives event 18, which starts no script; event 15's run also sets flag 350 at command 31.
  // Corridor 766's exit back here clears 351 at its command 1, so the chest speaks again.
  ExpectCommands(g, {{21, OpRecoverParty, "", Add},
                     {22, OpSound, "0806", Add},
                     {23, OpSetFlag, "0351 1", Add},
                     {27, OpSound, "0134", Add},
                     {28, OpFlash, "009", Add},
                     {30, OpGold, "1 00001000", Add},
                     {31, OpSetFlag, "0350 1", Add},
                     {33, OpMessageBottom, Text(33), Last},
                     {34, OpRecoverParty, "", Add},
                     {36, OpSetFlag, "0351 1", Add},
                     {42, OpGold, "1 00001000", Add},
                     {43, OpLeaderOverride, "04", Add},
                     {46, OpLeaderOverride, "00", Last},
                     {47, OpSound, "0806", Add},
                     {48, OpSetFlag, "0351 1", Add},
                     {53, OpLeaderOverride, "00", Last}});
  // Which layer answers: by flag 351, the gold, and flag 350.
  struct Case {
    int gold;
    std::vector<int> flags;
    int event;
  };
  // {1000, {}} fails the at-most-999 rule and has no flag, so layer 0, event 15, answers; {0,
  // {350}} meets both flag 350 and the gold rule, and the higher gold layer, event 17, wins; {10,
  // {350, 351}} meets all three and flag 351's event 18 wins.
  const Case cases[] = {{1000, {}, 15},    {999, {}, 17},     {0, {350}, 17},
                        {5000, {350}, 16}, {5000, {351}, 18}, {10, {350, 351}, 18}};
  for (const Case& c : cases) {
    // Flags are cleared on each round so one case's flags never carry into the next.
    g.EventFlags.fill(0);
    for (const int f : c.flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    // PlayRecord[0] is the value condition 3 weighs against 999, as the cases bear out: 999 gives
    // event 17 and 1000 gives event 15.
    g.play.PlayRecord[0] = c.gold;
    EXPECT_EQ(GetActiveEventAt(g, 0, 9), c.event) << "gold " << c.gold;
  }
}

TEST_F(DimRegionTest, TheCorridorsExitsOnEachSideOfTheirFlagsAndTheirChests) {
  EnterBlock(766);
  ExpectEvents(g, {{1, 13, 35, 0, 1001, 2, 0, 1},
                   {2, 33, 2, 0, 1001, 2, 0, 3},
                   {3, 33, 2, 1, 1001, 2, 1, 4},
                   {11, 1, 14, 0, 1002, 1, 0, 5},
                   {12, 1, 14, 1, 1026, 1, 2, 0},
                   {13, 10, 27, 0, 1002, 1, 0, 9},
                   {14, 10, 27, 1, 1026, 1, 3, 0}});
  // Each chest's first layer runs an item command and then sets its flag, 929 or 930, the very
  // flag its second layer tests (conditions 2 and 3), so each chest gives its item once.
  ExpectCommands(g, {{1, OpSetFlag, "0351 0", Add},
                     {2, OpWarp, "0765 011 008 0 1", Last},
                     {3, OpWarp, "0767 009 015 0 1", Last},
                     {4, OpWarp, "0768 034 055 0 1", Last},
                     {5, OpItem, "0842 1 0", Add},
                     {6, OpSetFlag, "0929 1", Add},
                     {9, OpItem, "0109 1 0", Add},
                     {10, OpSetFlag, "0930 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, "2017"}, {2, CondFlagSet, "929"}, {3, CondFlagSet, "930"}});
  // With no flag the far exit at (33, 2) gives event 2, whose command 3 warps into the squad
  // vision on 767; that vision sets flag 2017 at its command 155, after which event 3 sends the
  // party to 768 at (34, 55), the same tile the vision's closing warp uses.
  EXPECT_EQ(GetActiveEventAt(g, 33, 2), 2);
  EXPECT_EQ(ActiveWith(g, 33, 2, {2017}), 3);

  EnterBlock(768);
  // Event 3 at (34, 3) is the exit's layer 1 under flag 216, which the researcher's vision on 769
  // sets at its command 142; command 2 warps into 769 at (18, 19), the tile of that vision's event
  // 1.
  ExpectEvents(g, {{1, 34, 56, 0, 1001, 2, 0, 1}, {3, 34, 3, 1, 1001, 2, 1, 3}, {11, 19, 22, 0, 1002, 1, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0766 033 003 0 1", Last},
                     {2, OpWarp, "0769 018 019 0 1", Last},
                     {3, OpWarp, "0770 017 018 0 1", Last},
                     {4, OpItem, "0007 1 0", Add},
                     {5, OpSetFlag, "0931 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, "216"}, {2, CondFlagSet, "931"}});

  EnterBlock(770);
  // Event 12's condition 21 tests flag 932, which command 4 sets right after the item at command
  // 3.
  ExpectEvents(g, {{1, 17, 19, 0, 1001, 2, 0, 1}, {2, 22, 11, 0, 1001, 2, 0, 2}, {12, 19, 10, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{1, OpWarp, "0768 034 004 0 1", Last},
                     {2, OpWarp, "0771 010 017 0 1", Last},
                     {3, OpItem, "0996 1 0", Add},
                     {4, OpSetFlag, "0932 1", Add}});
  ExpectConditions(g, {{21, CondFlagSet, "932"}});

  EnterBlock(771);
  // Event 3 at (10, 2) is the exit's layer under flag 217: command 2 warps into the forest on 772
  // and event 3's command 3 goes on to 774 instead.
  ExpectEvents(g, {{3, 10, 2, 1, 1001, 2, 1, 3}, {11, 1, 14, 0, 1002, 1, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0770 022 012 0 1", Last},
                     {2, OpWarp, "0772 012 014 0 1", Last},
                     {3, OpWarp, "0774 010 015 0 1", Last},
                     {4, OpItem, "0140 1 0", Add},
                     {5, OpSetFlag, "0933 1", Add}});
  ExpectConditions(g, {{1, CondFlagSet, "217"}, {2, CondFlagSet, "933"}});
}

TEST_F(DimRegionTest, TheSquadsVision) {
  EnterBlock(767);
  ExpectEvents(g, {{1, 9, 15, 0, 1001, 2, 0, 1},
                   {31, 9, 7, 0, 44, 1901, 0, 0},
                   {33, 9, 9, 0, 43, 1902, 0, 0},
                   {35, 11, 10, 0, 9, 1903, 0, 0},
                   {37, 10, 11, 0, 50, 1904, 0, 0}});
  // The vision ends by setting flag 2017 at command 155, which turns corridor 766's exit into
  // event 3, and warps to 768 at (34, 55), the tile that event 3's command 4 also reaches.
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpFace, "01 1", Add},
                     {9, OpPanView, "0000 0080 000 002", Add},
                     {12, OpMessageBottom, Text(12), Add},
                     {13, OpMessageBottom, Text(13), Add},
                     {16, OpWalkerStep, "1 01 0 0 01 01 0", Add},
                     {17, OpMusic, "178", Chain},
                     {32, OpPanView, "0000 -064 000 -04", Add},
                     {44, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {50, OpWait, "00080", Add},
                     {69, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {76, OpWalkerStep, "2 01 0 0 04 01 1", Add},
                     {86, OpWalkerStep, "3 01 0 0 04 01 1", Add},
                     {102, OpMessage, Text(102), Add},
                     {107, OpPanView, "0000 -080 000 -02", Add},
                     {144, OpFace, "00 1", Add},
                     {154, OpLeaderOverride, "00", Add},
                     {155, OpSetFlag, "2017 1", Add},
                     {156, OpWarp, "0768 034 055 7 1", Add},
                     {157, OpMusic, "140", Chain},
                     {158, OpLockInput, "0", Last}});
  // Nine rounds from 108 fill commands 108 to 143, between the pan at 107 and the face at 144,
  // alternating the vision's arrival tile (9, 15) with (50, 50).
  ExpectFlicker(108, "0767 009 015 0 0", "0767 050 050 0 0");
  ExpectSpeakers(
      g, {{8, "*1「"}, {12, "*2「"}, {21, "*2「"}, {28, "*3「"}, {35, "*1「"}, {148, "*4「"}, {150, "*1「"}});
}

TEST_F(DimRegionTest, TheResearchersVision) {
  EnterBlock(769);
  ExpectEvents(g, {{1, 18, 19, 0, 1001, 2, 0, 1}, {31, 18, 22, 0, 5, 1901, 0, 0}, {33, 9, 17, 0, 70, 1902, 0, 0}});
  // Command 142 sets flag 216, the flag corridor 768's exit tests, and 143 lands on 770 at (17,
  // 18), the same tile that 768's command 3 warps to.
  ExpectCommands(g, {{4, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {16, OpMusic, "138", Chain},
                     {17, OpPanView, "0128 0000 001 000", Add},
                     {24, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {57, OpWait, "00002", Add},
                     {61, OpWait, "00002", Add},
                     {63, OpWalkerStep, "3 01 0 0 01 08 1", Add},
                     {76, OpWalkerStep, "1 01 0 0 01 08 1", Add},
                     {77, OpWalkerStep, "3 01 0 0 01 08 1", Add},
                     {81, OpPanView, "-128 0000 -01 000", Add},
                     {82, OpWait, "00128", Add},
                     {120, OpWait, "00100", Add},
                     {127, OpMusic, "140", Chain},
                     {141, OpLeaderOverride, "00", Add},
                     {142, OpSetFlag, "0216 1", Add},
                     {143, OpWarp, "0770 017 018 7 1", Add},
                     {144, OpLockInput, "0", Last}});
  // Nine rounds from 84 fill commands 84 to 119, so the wait at command 120 follows the flicker
  // directly; the scene tile is the vision's arrival tile (18, 19).
  ExpectFlicker(84, "0769 018 019 0 0", "0769 050 050 0 0");
  for (const int i : {26, 27, 29, 30, 32, 34, 37, 38, 40, 42, 43, 44, 47, 49, 51, 54, 56, 58, 60, 62}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
}

TEST_F(DimRegionTest, TheForestOnEachSideOfFlag217AndItsStackedLooks) {
  EnterBlock(772);
  // Events 15 to 18 all sit at layer 1 under condition 2, so flag 218 changes those four looks
  // together; tile (12, 15) stacks event 30 at layer 0 up to event 34 at layer 4 under conditions
  // 91 to 94.
  ExpectEvents(g, {{1, 12, 14, 0, 1001, 2, 0, 1},
                   {2, 12, 14, 1, 1001, 2, 1, 17},
                   {11, 11, 26, 0, 1012, 1, 0, 0},
                   {14, 12, 25, 0, 1012, 1, 0, 0},
                   {15, 11, 26, 1, 1088, 1, 2, 0},
                   {16, 13, 27, 1, 1086, 1, 2, 0},
                   {17, 14, 26, 1, 1087, 1, 2, 0},
                   {18, 12, 25, 1, 1062, 1, 2, 0},
                   {19, 12, 23, 0, 1012, 1, 3, 0},
                   {20, 20, 23, 0, 34, 1905, 0, 0},
                   {23, 22, 26, 0, 34, 1908, 0, 0},
                   {30, 12, 15, 0, 1001, 1915, 0, 0},
                   {31, 12, 15, 1, 65, 1915, 91, 0},
                   {34, 12, 15, 4, 6, 1915, 94, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "217"},
                       {2, CondFlagSet, "218"},
                       {3, CondFlagSet, "219"},
                       {91, CondFlagSet, "220"},
                       {92, CondFlagSet, "221"},
                       {93, CondFlagSet, "222"},
                       {94, CondFlagSet, "223"}});
  EXPECT_EQ(GetActiveEventAt(g, 12, 14), 1);
  EXPECT_EQ(ActiveWith(g, 12, 14, {217}), 2);
  // GetActiveEventAt reads the flags as they stand, so they are cleared first and the stack's base
  // layer, event 30, is expected.
  g.EventFlags.fill(0);
  EXPECT_EQ(GetActiveEventAt(g, 12, 15), 30);
  // With flags 220 and 222 both set the tile gives 33 and not 31, so here too the higher layer
  // wins when two conditions hold.
  EXPECT_EQ(ActiveWith(g, 12, 15, {220, 222}), 33);
  EXPECT_EQ(ActiveWith(g, 12, 15, {223}), 34);
  g.EventFlags.fill(0);
  // Flag 218 alone brings up event 16 at (13, 27), one of the four looks that share condition 2.
  EXPECT_EQ(ActiveWith(g, 13, 27, {218}), 16);
}

TEST_F(DimRegionTest, TheFallingStarAndTheShards) {
  EnterBlock(772);
  // The scene moves the stacked looks by toggling their flags: setting 220 at 39 shows event 31,
  // setting 222 at 47 and clearing 220 at 48 leaves 33, setting 223 at 60 gives 34, and 223 is
  // cleared again at 90. Flags 218 and 219 are cleared at 200 and 201 before the closing warp to
  // 773.
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpLockInput, "1", Add},
                     {13, OpLeaderOverride, "04", Add},
                     {15, OpHideLeader, "1", Chain},
                     {16, OpWarp, "0776 011 011 7 0", Last},
                     {17, OpHideLeader, "0", Chain},
                     {19, OpSound, "0803", Add},
                     {26, OpShake, "000 000", Add},
                     {35, OpPanView, "0000 -128 000 -02", Add},
                     {39, OpSetFlag, "0220 1", Add},
                     {46, OpWalkerStep, "1 01 0 0 15 01 1", Add},
                     {47, OpSetFlag, "0222 1", Add},
                     {48, OpSetFlag, "0220 0", Add},
                     {53, OpFace, "15 5", Add},
                     {58, OpWalkerStep, "3 01 0 0 15 01 1", Add},
                     {60, OpSetFlag, "0223 1", Add},
                     {69, OpSetFlag, "0218 1", Add},
                     {73, OpSetFlag, "0218 0", Add},
                     {84, OpWait, "00007", Add},
                     {85, OpSetFlag, "0218 1", Add},
                     {89, OpSetFlag, "0220 1", Add},
                     {90, OpSetFlag, "0223 0", Add},
                     {96, OpWalkerStep, "4 01 1 1 05 08 1", Add},
                     {103, OpWalkerStep, "2 01 0 0 06 01 1", Chain},
                     {105, OpWalkerStep, "2 01 0 0 08 01 1", Add},
                     {131, OpWalkerStep, "2 01 0 0 06 01 1", Chain},
                     {133, OpWalkerStep, "2 01 0 0 08 01 1", Add},
                     {134, OpWalkerStep, "1 01 0 0 06 01 1", Add},
                     {138, OpFace, "08 4", Add},
                     {148, OpSetFlag, "0219 1", Add},
                     {157, OpWarp, "0772 014 022 0 0", Chain},
                     {158, OpPanView, "0000 0000 000 000", Chain},
                     {159, OpPanView, "0032 0000 032 000", Add},
                     {196, OpLeaderOverride, "00", Add},
                     {197, OpHideLeader, "0", Chain},
                     {200, OpSetFlag, "0218 0", Add},
                     {201, OpSetFlag, "0219 0", Add},
                     {202, OpHideLeader, "1", Chain},
                     {203, OpPanView, "0000 0064 000 064", Add},
                     {204, OpLockInput, "0", Add},
                     {205, OpWarp, "0773 010 015 7 0", Last}});
  // Nine rounds from 160 fill commands 160 to 195, after the pan at 159 and before the leader
  // change at 196; the scene tile (14, 22) is the one command 157 has just warped to.
  ExpectFlicker(160, "0772 014 022 0 0", "0772 050 050 0 0");
  ExpectSpeakers(g, {{50, "*3「"}, {62, "*4「"}, {91, "*1「"}});
}

}  // namespace
}  // namespace qrzt
