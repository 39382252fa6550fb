// The laboratory's halls: the entrance hall (701) with its pads, landing
// tile and chest, the side room (702), the passage (703), the transport
// hall (704) with its ten pads and the gold chest, the hall of the
// armoured corps (705) with its scene, and the spinning trap (706).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"
#include "scripts/area_scripts.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets a new fixture, so every TEST_F starts from a freshly built Game reached through
// g.
class KingdomLaboratoryTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns the script text stored under command index i. Expectations pass it back as their own
  // message, so they check the op and the Add/Last mark at that index but leave the wording itself
  // unchecked.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // A chest of the builders: closed event e with commands from c, the
  // opened one on layer 1 with condition k.
  void ExpectChest(int e, int x, int y, const std::string& item, const std::string& flag, int c, int k) {
    SCOPED_TRACE("chest " + std::to_string(e));
    // The closed event sits on layer 0 with no condition and starts at c. The opened one shares
    // its cell on layer 1 under condition k with command 0, so with the chest's flag set the
    // layer-1 event is the one found there and it runs nothing (see the gold chest check in hall
    // 704).
    ExpectEvents(g, {{e, x, y, 0, 1002, 1, 0, c}, {e + 1, x, y, 1, 1026, 1, k, 0}});
    // A chest fills exactly four command slots, c to c+3, so the next run in the map can start at
    // c+4. For example, the entrance chest at 39 ends at 42.
    ExpectCommands(g, {{c, OpItem, item + " 1 0", Add},
                       {c + 1, OpSetFlag, flag + " 1", Add},
                       {c + 2, OpSound, "0806", Add},
                       {c + 3, OpMessage, Text(c + 3), Last}});
    // The condition's argument drops the flag's leading zeros while the flag command keeps them:
    // flag "0839" gives stoi 839 and the text " 839", against "0839 1" at c+1.
    ExpectConditions(g, {{k, CondFlagSet, " " + std::to_string(std::stoi(flag))}});
  }

  // A pad of eight commands from c (nine with a turn after hiding).
  void ExpectPad(int c, const std::string& pan, const std::string& wait, const std::string& warp,
                 const char* turn = nullptr) {
    SCOPED_TRACE("pad from command " + std::to_string(c));
    // t shifts every command after the hiding by one when a turn is given, so a pad spans c..c+7
    // without a turn and c..c+8 with one. In hall 704 the turning pad at 35 ends at 43 and the
    // next pad starts at 44.
    const int t = turn ? 1 : 0;
    ExpectCommands(g, {{c, OpLockInput, "1", Add}, {c + 1, OpHideLeader, "1", Add}});
    // The turn takes slot c+2, between hiding the leader and the first pan.
    if (turn) ExpectCommands(g, {{c + 2, OpFace, turn, Add}});
    // The view pans by the given offset, waits, and pans back to zero before the warp. The leader
    // is shown again and input unlocked only after the warp, so input stays locked from c to
    // c+7+t.
    ExpectCommands(g, {{c + 2 + t, OpPanView, pan, Add},
                       {c + 3 + t, OpWait, wait, Add},
                       {c + 4 + t, OpPanView, "0000 0000 000 000", Chain},
                       {c + 5 + t, OpWarp, warp, Add},
                       {c + 6 + t, OpHideLeader, "0", Add},
                       {c + 7 + t, OpLockInput, "0", Last}});
  }
};

TEST_F(KingdomLaboratoryTest, TheEntranceHallItsPadsLandingAndChest) {
  // The hall's runs sit back to back: pads 5..12 and 13..20, the landing 21..30, the third pad
  // 31..38 and the chest 39..42.
  Enter(g, 701);
  // Events 12 and 13 share cell 42,19: 12 on layer 0 starts at command 21, and 13 on layer 1 is
  // under condition 1 with no command.
  ExpectEvents(g, {{1, 24, 37, 0, 1001, 2, 0, 1},
                   {2, 9, 4, 0, 1001, 2, 0, 3},
                   {3, 19, 4, 0, 1001, 2, 0, 4},
                   {10, 24, 29, 0, 1051, 2, 0, 5},
                   {11, 11, 19, 0, 1051, 2, 0, 13},
                   {12, 42, 19, 0, 1001, 2, 0, 21},
                   {13, 42, 19, 1, 1001, 2, 1, 0},
                   {15, 37, 10, 0, 1051, 2, 0, 31}});
  for (const int e : {10, 11, 12, 13, 15}) EXPECT_EQ(g.field.EventTable.EventPassage(e), 2) << e;
  ExpectCommands(g, {{1, OpWarp, "0696 042 008 0 1", Add},
                     {2, OpMusic, "114", Last},
                     {3, OpWarp, "0702 011 016 0 1", Last},
                     {4, OpWarp, "0703 005 010 0 1", Last}});
  ExpectPad(5, "0208 0176 002 002", "00110", "0701 011 018 0 0");
  ExpectPad(13, "-208 -176 -02 -02", "00110", "0701 024 030 0 0");
  ExpectPad(31, "0224 0000 002 000", "00114", "0701 023 010 0 0");
  // The landing locks input, sets flag 138, shakes and speaks twice under leader overrides, and
  // unlocks input before resetting the override. Setting 138 here is what lets the layer-1 event
  // 13 under condition 1 take over the cell.
  ExpectCommands(g, {{21, OpLockInput, "1", Add},
                     {22, OpSetFlag, "0138 1", Add},
                     {23, OpSound, "0803", Add},
                     {24, OpShake, "025 025", Add},
                     {25, OpLeaderOverride, "01", Add},
                     {26, OpMessage, Text(26), Add},
                     {27, OpLeaderOverride, "02", Add},
                     {28, OpMessage, Text(28), Add},
                     {29, OpLockInput, "0", Add},
                     {30, OpLeaderOverride, "00", Last}});
  ExpectConditions(g, {{1, CondFlagSet, " 138"}});
  // This chest's condition is 4, after the landing's condition 1.
  ExpectChest(23, 42, 15, "0849", "0839", 39, 4);
  // No event of this hall starts at command 0, so its code stays zero.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
  // With flag 138 clear the unconditioned landing event 12 is active on 42,19; with it set the
  // conditioned layer-1 event 13 is.
  EXPECT_EQ(ActiveWith(g, 42, 19, {}), 12);
  EXPECT_EQ(ActiveWith(g, 42, 19, {138}), 13);
}

TEST_F(KingdomLaboratoryTest, TheSideRoomAndThePassage) {
  Enter(g, 702);
  // Event 6 is listed at two cells, and CellsOf counts 11 cells holding it, so it covers more of
  // the room than the two sampled.
  ExpectEvents(g, {{1, 11, 17, 0, 1001, 2, 0, 1}, {6, 2, 7, 0, 1051, 2, 0, 0}, {6, 4, 15, 0, 1051, 2, 0, 0}});
  EXPECT_EQ(CellsOf(g, 6), 11);
  ExpectCommands(g, {{1, OpWarp, "0701 009 005 0 1", Last}});
  // The two chests of the side room use commands 2..5 and 6..9 and conditions 3 and 4.
  ExpectChest(11, 11, 10, "0221", "0840", 2, 3);
  ExpectChest(13, 2, 5, "0138", "0841", 6, 4);

  // Entering 703 rebuilds the tables for that map, so the same fixture checks a second room.
  Enter(g, 703);
  ExpectEvents(g, {{1, 5, 11, 0, 1001, 2, 0, 1},
                   {2, 36, 28, 0, 1001, 2, 0, 2},
                   {3, 21, 18, 0, 1001, 2, 0, 3},
                   {4, 21, 24, 0, 1001, 2, 0, 4}});
  // These doors pair with 701's: door 1 lands in 701 at 19,5, below 701's door at 19,4 whose
  // command 4 warps back to 703 at 5,10.
  ExpectCommands(g, {{1, OpWarp, "0701 019 005 0 1", Last},
                     {2, OpWarp, "0704 017 046 0 1", Last},
                     {3, OpWarp, "0704 014 030 0 1", Last},
                     {4, OpWarp, "0705 004 020 0 1", Last}});
  // The passage's chests take commands 5..8 and 9..12, after the four one-command doors.
  ExpectChest(41, 3, 27, "0008", "0842", 5, 3);
  ExpectChest(43, 16, 19, "0023", "0843", 9, 4);
}

TEST_F(KingdomLaboratoryTest, TheTransportHallsPadsChestsAndFloorObject) {
  Enter(g, 704);
  // Event 47 starts at command 99, past the two chests' 87..94 and the gold chest's 95..98.
  ExpectEvents(g, {{1, 17, 47, 0, 1001, 2, 0, 1},
                   {2, 14, 31, 0, 1001, 2, 0, 2},
                   {10, 10, 36, 0, 1051, 2, 0, 3},
                   {14, 19, 30, 0, 1051, 2, 0, 35},
                   {15, 19, 21, 0, 1051, 2, 0, 44},
                   {19, 34, 5, 0, 1051, 2, 0, 77},
                   {45, 17, 31, 0, 1002, 1, 0, 95},
                   {46, 17, 31, 1, 1026, 1, 5, 0},
                   {47, 19, 23, 0, 1010, 2, 0, 99}});
  ExpectCommands(g, {{1, OpWarp, "0703 036 029 0 1", Last}, {2, OpWarp, "0703 021 019 0 1", Last}});
  // The nine pads fill 3..76 back to back. Seven take eight commands, and the two with a turn take
  // nine: 35..43 and 60..68.
  ExpectPad(3, "-144 0064 -02 002", "00074", "0704 019 032 0 0");
  ExpectPad(11, "0144 0128 002 002", "00074", "0704 010 029 0 0");
  ExpectPad(19, "0000 0304 000 002", "00154", "0704 029 015 0 0");
  ExpectPad(27, "-256 -048 -02 -02", "00130", "0704 026 029 0 0");
  ExpectPad(35, "-224 0064 -02 002", "00114", "0704 033 026 0 0", "00 6");
  ExpectPad(44, "-112 -128 -02 -02", "00066", "0704 026 029 0 0");
  ExpectPad(52, "0144 -000 002 -00", "00074", "0704 017 024 0 0");
  ExpectPad(60, "-048 -128 -02 -02", "00066", "0704 033 027 0 0", "00 6");
  ExpectPad(69, "0192 -256 002 -02", "00130", "0704 011 021 0 0");
  // Event 19 at 34,5 runs from 77. After the pan back it warps within 704 to 4,5, waits two, then
  // warps into 706 at the trap's cell 10,10, unlocking input at 86.
  ExpectCommands(g, {{77, OpLockInput, "1", Add},
                     {79, OpPanView, "0464 0016 002 002", Add},
                     {80, OpWait, "00234", Add},
                     {81, OpPanView, "0000 0000 000 000", Chain},
                     {82, OpWarp, "0704 004 005 0 0", Add},
                     {83, OpWait, "00002", Add},
                     {84, OpWarp, "0706 010 010 0 0", Add},
                     {86, OpLockInput, "0", Last},
                     {95, OpGold, "0 00007600", Add},
                     {96, OpSetFlag, "0846 1", Add},
                     {97, OpSound, "0806", Add},
                     {98, OpMessage, Text(98), Last},
                     {99, OpSound, "0134", Last}});
  ExpectChest(41, 5, 14, "0556", "0845", 87, 3);
  ExpectChest(43, 21, 31, "0033", "0844", 91, 4);
  // The gold chest 45/46 is under condition 5 on flag 846, which its command 96 sets. So with that
  // flag, the opened layer-1 event 46 is the one found on 17,31.
  ExpectConditions(g, {{5, CondFlagSet, " 846"}});
  EXPECT_EQ(ActiveWith(g, 17, 31, {846}), 46);
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
}

TEST_F(KingdomLaboratoryTest, TheSpinningTrapStartsAtCommandZeroAndClearsTheLandingAfterItsWarp) {
  Enter(g, 706);
  // The trap's only event starts at command 0, so here, unlike the other halls, command 0 holds an
  // op.
  ExpectEvents(g, {{20, 10, 10, 0, 1001, 2, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(20), 2);
  ExpectCommands(g, {{0, OpLockInput, "1", Add}, {1, OpSound, "0802", Add}});
  const char* frames[] = {"00 4", "00 8", "00 6", "00 2"};
  // Twelve face-and-wait pairs fill 2..25, cycling the four frames three times through frames[k %
  // 4]. For example, k 5 writes "00 8" at command 12 and its wait at 13.
  for (int k = 0; k < 12; ++k) {
    ExpectCommands(g, {{2 + 2 * k, OpFace, frames[k % 4], Chain}, {3 + 2 * k, OpWait, "00003", Add}});
  }
  // The warp returns to the entrance hall's landing at 42,19. Clearing flag 138 after it makes the
  // unconditioned landing event 12 active there again, so the landing's run 21..30 can start once
  // more.
  ExpectCommands(
      g, {{26, OpWarp, "0701 042 019 2 1", Add}, {27, OpSetFlag, "0138 0", Add}, {28, OpLockInput, "0", Last}});
}

TEST_F(KingdomLaboratoryTest, TheCorpsHallsWalkersPadsAndScene) {
  Enter(g, 705);
  // Cells 20,8, 15,11 and 17,13 stack events on layers 0..2 under conditions 1..4 with no
  // commands. On 16,13, event 31 starts the scene at 21 and event 32 on layer 1 waits for
  // condition 1.
  ExpectEvents(g, {{1, 4, 19, 0, 1001, 2, 0, 1},
                   {2, 20, 7, 0, 1001, 2, 0, 2},
                   {10, 16, 22, 0, 1051, 2, 0, 3},
                   {11, 24, 14, 0, 1051, 2, 0, 12},
                   {21, 20, 8, 0, 51, 1901, 0, 0},
                   {22, 20, 8, 1, 1001, 1901, 1, 0},
                   {23, 15, 11, 0, 1001, 1902, 0, 0},
                   {24, 15, 11, 1, 52, 1902, 2, 0},
                   {25, 15, 11, 2, 1001, 1902, 3, 0},
                   {26, 17, 13, 0, 1001, 1903, 0, 0},
                   {27, 17, 13, 1, 1012, 1903, 4, 0},
                   {31, 16, 13, 0, 1001, 2, 0, 21},
                   {32, 16, 13, 1, 1001, 2, 1, 0},
                   {47, 18, 25, 0, 1010, 2, 0, 176}});
  ExpectConditions(
      g, {{1, CondFlagSet, " 139"}, {2, CondFlagSet, " 140"}, {3, CondFlagSet, " 141"}, {4, CondFlagSet, " 143"}});
  ExpectCommands(g, {{1, OpWarp, "0703 021 023 0 1", Last},
                     {2, OpWarp, "0707 012 027 0 1", Last},
                     {3, OpFace, "01 1", Add},
                     {4, OpLockInput, "1", Add},
                     {6, OpPanView, "0000 0128 000 002", Add},
                     {7, OpWait, "00066", Add},
                     {9, OpWarp, "0705 016 014 0 0", Add},
                     {11, OpLockInput, "0", Last}});
  // The turning pad spans 12..20, so the scene of event 31 starts right after it at 21.
  ExpectPad(12, "0080 -160 002 -02", "00082", "0705 019 024 0 0", "00 3");
  // The scene sets flag 140 right after the battle at 35 and flag 139 at 118. It sets and later
  // clears 143, and sets 141 just before unlocking input at 175.
  ExpectCommands(g, {{21, OpLockInput, "1", Add},
                     {22, OpWalkerStep, "1 01 0 0 01 02 1", Add},
                     {24, OpWalkerStep, "2 00 0 0 01 02 0", Add},
                     {28, OpWalkerStep, "1 00 0 0 01 02 0", Add},
                     {35, OpBattle, "00118", Add},
                     {36, OpFace, "02 1", Add},
                     {37, OpSetFlag, "0140 1", Add},
                     {38, OpMusic, "026", Chain},
                     {43, OpWalkerStep, "1 00 1 1 02 02 0", Add},
                     {47, OpWalkerStep, "4 00 1 1 02 08 0", Chain},
                     {48, OpWalkerStep, "1 00 1 1 01 02 0", Add},
                     {71, OpWalkerStep, "4 00 1 1 02 08 0", Chain},
                     {72, OpFace, "01 3", Add},
                     {84, OpWalkerStep, "4 01 1 1 01 08 1", Add},
                     {85, OpWalkerStep, "1 01 1 1 01 08 1", Add},
                     {101, OpWalkerStep, "3 00 0 0 01 02 0", Chain},
                     {102, OpWalkerStep, "1 00 0 0 02 02 0", Add},
                     {112, OpWalkerStep, "3 00 0 0 02 02 0", Add},
                     {113, OpWalkerStep, "3 00 0 0 01 02 0", Chain},
                     {115, OpWalkerStep, "3 00 0 0 01 02 0", Add},
                     {117, OpWalkerStep, "1 00 0 0 01 02 0", Add},
                     {118, OpSetFlag, "0139 1", Add},
                     {132, OpSetFlag, "0143 1", Add},
                     {137, OpSetFlag, "0143 0", Add},
                     {138, OpLeaderOverride, "00", Add},
                     {139, OpHoldMusic, "0", Chain},
                     {140, OpFace, "00 2", Add},
                     {152, OpFace, "00 2", Add},
                     {153, OpSound, "0809", Chain},
                     {154, OpWait, "00100", Chain},
                     {155, OpMessage, Text(155), Add},
                     {156, OpGrantJob, "99 017", Add},
                     {157, OpHoldMusic, "1", Add},
                     {158, OpFace, "00 5", Add},
                     {163, OpWalkerStep, "3 00 0 0 02 02 0", Add},
                     {171, OpWalkerStep, "1 00 0 0 02 02 0", Add},
                     {172, OpSetFlag, "0141 1", Add},
                     {173, OpWait, "00005", Add},
                     {174, OpMusic, "112", Chain},
                     {175, OpLockInput, "0", Last},
                     {176, OpSound, "0134", Last}});
  // Every line of the scene is in the bottom window but the job's.
  int bottom = 0;
  // Counts the commands from 21 to 175 whose code is OpMessageBottom. The job's line at 155 is a
  // plain OpMessage and so adds nothing.
  for (int i = 21; i <= 175; ++i) bottom += g.events.ScriptTable.ScriptCode(i) == OpMessageBottom ? 1 : 0;
  EXPECT_EQ(bottom, 51);
  // Flag 139, set at 118, makes the command-less layer-1 event 32 the active one on the scene's
  // cell.
  EXPECT_EQ(ActiveWith(g, 16, 13, {139}), 32);
}

}  // namespace
}  // namespace qrzt
