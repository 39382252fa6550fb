// The sacred forest's paths: the entrance with its guards and the first
// beast's trial, the two paths with the second and third trials, the
// crossroads' chests, the clearing, the dead end's chests, the deep
// forest's shortcuts and way into the chamber, and the range's empty id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class SacredForestTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // g must stay declared after game_: members are built in declaration order, and g binds to
  // *game_.
  Game& g = *game_;

  // Reads command i's text straight from ScriptText, so message expectations compare against
  // whatever text the map wrote.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // A beast's trial from command c: its voice in `before` messages, the
  // battle, `after` messages, the beast's power and the beast given.
  void ExpectTrial(int c, int before, const char* formation, int after, const char* beast, const char* flag) {
    // From c the layout is three set-up commands, the messages before, the battle, the messages
    // after, two chained audio commands, thirteen turns and six closing commands. For
    // ExpectTrial(14, 4, ..., 2, ...): messages 17–20, battle 21, messages 22–23, music and sound
    // 24–25, turns 26–38, wait 39, message 40, then 41–44, with 45 empty.
    SCOPED_TRACE("the trial from command " + std::to_string(c));
    ExpectCommands(g, {{c, OpLockInput, "1", Add}, {c + 1, OpFlash, "009", Add}, {c + 2, OpWait, "00015", Add}});
    // i walks the commands in order, so each count shifts every later index.
    int i = c + 3;
    for (int k = 0; k < before; ++k, ++i) ExpectCommands(g, {{i, OpMessage, Text(i), Add}});
    ExpectCommands(g, {{i++, OpBattle, formation, Add}});
    for (int k = 0; k < after; ++k, ++i) ExpectCommands(g, {{i, OpMessage, Text(i), Add}});
    ExpectCommands(g, {{i, OpHoldMusic, "0", Chain}, {i + 1, OpSound, "0809", Chain}});
    i += 2;
    // Thirteen turns cycle through 2, 6, 8, 4, starting and ending on 2.
    for (const char* facing : {"2", "6", "8", "4", "2", "6", "8", "4", "2", "6", "8", "4", "2"}) {
      ExpectCommands(g, {{i, OpFace, std::string("00 ") + facing, Add}});
      ++i;
    }
    ExpectCommands(g, {{i, OpWait, "00100", Chain},
                       {i + 1, OpMessage, Text(i + 1), Add},
                       {i + 2, OpHoldMusic, "1", Add},
                       {i + 3, OpItem, std::string(beast) + " 1 0", Add},
                       {i + 4, OpSetFlag, std::string(flag) + " 1", Add},
                       {i + 5, OpLockInput, "0", Last}});
    // The unlock must end the script, so the command after it is empty.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i + 6), 0);
  }
};

TEST_F(SacredForestTest, TheEntranceItsGuardsAndChests) {
  Enter(g, 620);
  // Exits 1–3 are each checked on two cells. Chests 20 and 22 have covers 21 and 23. The guards 10
  // flank cover 11, which waits on condition 1. The trial 12 flanks cover 13, which waits on
  // condition 4. The two events 6 run no script.
  ExpectEvents(g, {{1, 48, 58, 0, 1001, 2, 0, 1},
                   {1, 50, 58, 0, 1001, 2, 0, 1},
                   {2, 31, 1, 0, 1001, 2, 0, 2},
                   {3, 9, 10, 0, 1001, 2, 0, 3},
                   {3, 9, 15, 0, 1001, 2, 0, 3},
                   {20, 11, 33, 0, 1002, 1, 0, 4},
                   {21, 11, 33, 1, 1026, 1, 2, 0},
                   {22, 49, 9, 0, 1002, 1, 0, 8},
                   {23, 49, 9, 1, 1026, 1, 3, 0},
                   {10, 48, 56, 0, 30, 1, 0, 12},
                   {10, 50, 56, 0, 30, 1, 0, 12},
                   {11, 49, 56, 1, 1001, 2, 1, 0},
                   {12, 45, 44, 0, 1000, 1, 0, 14},
                   {12, 45, 46, 0, 1000, 1, 0, 14},
                   {13, 45, 45, 1, 1001, 2, 4, 0},
                   {6, 23, 37, 0, 1051, 2, 0, 0},
                   {6, 26, 37, 0, 1051, 2, 0, 0}});
  // Event 3 fills six cells in all, more than the two listed above.
  EXPECT_EQ(CellsOf(g, 3), 6);
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 2);
  EXPECT_EQ(g.field.EventTable.EventPassage(12), 0);
  ExpectCommands(g, {{1, OpWarp, "0115 031 048 1 1", Last},
                     {2, OpWarp, "0624 018 027 0 1", Last},
                     {3, OpWarp, "0625 037 032 0 1", Last},
                     {4, OpItem, "0137 1 0", Add},
                     {5, OpSetFlag, "0861 1", Add},
                     {7, OpMessage, Text(7), Last},
                     {8, OpItem, "0023 1 0", Add},
                     {9, OpSetFlag, "0862 1", Add},
                     {11, OpMessage, Text(11), Last},
                     {12, OpMessage, Text(12), Add},
                     {13, OpMessage, Text(13), Last}});
  // Texts are compared exactly, so the leading space in " 861" and " 862" matters.
  ExpectConditions(
      g, {{1, CondFlagSet, "79"}, {2, CondFlagSet, " 861"}, {3, CondFlagSet, " 862"}, {4, CondFlagSet, "92"}});
  // Command 0 stays empty because this map's scripts start at 1.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
  ExpectTrial(14, 4, "00079", 2, "0960", "0092");
  // By the trace for the trial from 14, command 40 is the message after the turns, and it must
  // name item 960, the beast just given.
  EXPECT_EQ(Text(40).find(g.db.ItemTexts.MessageNameOr0(960)) != std::string::npos, true) << Text(40);

  // The guards block until the king's welcome; the trial until it is passed.
  EXPECT_EQ(ActiveWith(g, 49, 56, {}), 10);
  // Cover 11 carries no script in its row above, so after the welcome the middle cell starts
  // nothing.
  EXPECT_EQ(ActiveWith(g, 49, 56, {flags::kForestWelcome}), 11);
  EXPECT_EQ(ActiveWith(g, 45, 46, {92}), 13);
  EXPECT_EQ(ActiveWith(g, 11, 33, {861}), 21);
}

TEST_F(SacredForestTest, TheSecondAndThirdBeasts) {
  Enter(g, 624);
  ExpectEvents(g, {{1, 15, 28, 0, 1001, 2, 0, 1},
                   {1, 21, 28, 0, 1001, 2, 0, 1},
                   {2, 2, 10, 0, 1001, 2, 0, 2},
                   {2, 2, 16, 0, 1001, 2, 0, 2},
                   {12, 10, 12, 0, 1000, 0, 0, 3},
                   {13, 10, 12, 1, 1001, 0, 4, 0}});
  ExpectCommands(g, {{1, OpWarp, "0620 031 002 0 1", Last}, {2, OpWarp, "0625 037 015 0 1", Last}});
  ExpectConditions(g, {{4, CondFlagSet, "93"}});
  // This map writes no condition 1; its cover uses condition 4.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  // From 3: messages 6–8, battle 9, message 10, audio 11–12, turns 13–25, then item 0959 at 29,
  // flag 0093 at 30 and the unlock at 31.
  ExpectTrial(3, 3, "00080", 1, "0959", "0093");
  EXPECT_EQ(ActiveWith(g, 10, 12, {93}), 13);

  Enter(g, 625);
  // The trial event 21 and its cover 22 each fill (8, 28) and (8, 29). Trigger 0 is on event 21.
  ExpectEvents(g, {{1, 38, 13, 0, 1001, 2, 0, 1},
                   {1, 38, 18, 0, 1001, 2, 0, 1},
                   {2, 38, 33, 0, 1001, 2, 0, 2},
                   {3, 22, 1, 0, 1001, 2, 0, 3},
                   {4, 11, 9, 0, 1001, 2, 0, 4},
                   {5, 1, 30, 0, 1001, 2, 0, 5},
                   {8, 16, 31, 0, 1002, 1, 0, 6},
                   {9, 16, 31, 1, 1026, 1, 1, 0},
                   {10, 27, 29, 0, 1002, 1, 0, 10},
                   {11, 27, 29, 1, 1026, 1, 2, 0},
                   {12, 30, 34, 0, 1002, 1, 0, 14},
                   {13, 30, 34, 1, 1026, 1, 3, 0},
                   {21, 8, 28, 0, 1000, 0, 0, 18},
                   {21, 8, 29, 0, 1000, 0, 0, 18},
                   {22, 8, 28, 1, 1001, 0, 4, 0},
                   {22, 8, 29, 1, 1001, 0, 4, 0}});
  ExpectCommands(g, {{1, OpWarp, "0624 003 013 0 1", Last},
                     {2, OpWarp, "0620 010 013 0 1", Last},
                     {3, OpWarp, "0626 010 017 0 1", Last},
                     {4, OpWarp, "0627 034 031 0 1", Last},
                     {5, OpWarp, "0628 037 014 0 1", Last},
                     {6, OpItem, "0016 1 0", Add},
                     {7, OpSetFlag, "0863 1", Add},
                     {10, OpGold, "0 00004000", Add},
                     {11, OpSetFlag, "0864 1", Add},
                     {12, OpSound, "0806", Add},
                     {13, OpMessage, Text(13), Last},
                     {14, OpItem, "0860 1 0", Add},
                     {15, OpSetFlag, "0865 1", Add}});
  // Chest 10 gives gold through OpGold, and its message at 13 must show the same amount, 4000.
  EXPECT_NE(Text(13).find("4000"), std::string::npos) << Text(13);
  ExpectConditions(
      g, {{1, CondFlagSet, " 863"}, {2, CondFlagSet, "864"}, {3, CondFlagSet, " 865"}, {4, CondFlagSet, "94"}});
  // From 18: i reaches 18 + 3 + 3 + 1 + 2 + 2 + 13 = 42, so the item is at 45, the flag at 46 and
  // the unlock at 47.
  ExpectTrial(18, 3, "00081", 2, "0958", "0094");
  EXPECT_EQ(ActiveWith(g, 8, 29, {94}), 22);
}

TEST_F(SacredForestTest, TheClearingAndTheDeadEnd) {
  Enter(g, 626);
  // Event 7 at (10, 8) has the save-point look and sound, passage 2 and no condition.
  ExpectEvents(g, {{1, 9, 18, 0, 1001, 2, 0, 1}, {1, 11, 18, 0, 1001, 2, 0, 1}, {7, 10, 8, 0, 1010, 2, 0, 2}});
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  EXPECT_EQ(g.field.EventTable.EventCondition(7), 0);
  ExpectCommands(g, {{1, OpWarp, "0625 022 002 0 1", Last}, {2, OpSound, "0134", Last}});

  Enter(g, 627);
  ExpectEvents(g, {{1, 33, 32, 0, 1001, 2, 0, 1},
                   {1, 36, 32, 0, 1001, 2, 0, 1},
                   {10, 14, 12, 0, 1002, 1, 0, 2},
                   {11, 14, 12, 1, 1026, 1, 1, 0},
                   {12, 12, 13, 0, 1002, 1, 0, 6},
                   {13, 12, 13, 1, 1026, 1, 2, 0},
                   {14, 13, 20, 0, 1002, 1, 0, 10},
                   {15, 13, 20, 1, 1026, 1, 3, 0}});
  // Only each chest's item command is checked, plus the last chest's sound and its closing
  // message.
  ExpectCommands(g, {{1, OpWarp, "0625 010 010 0 1", Last},
                     {2, OpItem, "0008 1 0", Add},
                     {6, OpItem, "0004 1 0", Add},
                     {10, OpItem, "0258 1 0", Add},
                     {12, OpSound, "0806", Add},
                     {13, OpMessage, Text(13), Last}});
  ExpectConditions(g, {{1, CondFlagSet, " 866"}, {2, CondFlagSet, " 867"}, {3, CondFlagSet, " 868"}});
}

TEST_F(SacredForestTest, TheDeepForestsShortcutsAndTheWayIn) {
  Enter(g, 628);
  // Exits 2 and 3 warp within 628 itself, to (30, 14) and (30, 15). Event 5 blocks two cells with
  // no script. Events 10 and 11 start the shortcut scripts at 6 and 14.
  ExpectEvents(g, {{1, 38, 14, 0, 1001, 2, 0, 1},
                   {1, 38, 15, 0, 1001, 2, 0, 1},
                   {2, 10, 14, 0, 1001, 2, 0, 2},
                   {3, 10, 15, 0, 1001, 2, 0, 3},
                   {4, 4, 25, 0, 1001, 2, 0, 4},
                   {4, 6, 25, 0, 1001, 2, 0, 4},
                   {5, 24, 25, 0, 1000, 1, 0, 0},
                   {5, 26, 25, 0, 1000, 1, 0, 0},
                   {10, 25, 16, 0, 1051, 2, 0, 6},
                   {11, 25, 25, 0, 1001, 2, 0, 14}});
  EXPECT_EQ(g.field.EventTable.EventPassage(10), 2);
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
  // Exit 4 adds its warp to 629 and ends on a music change.
  ExpectCommands(g, {{1, OpWarp, "0625 002 029 0 1", Last},
                     {2, OpWarp, "0628 030 014 0 0", Last},
                     {3, OpWarp, "0628 030 015 0 0", Last},
                     {4, OpWarp, "0629 010 017 0 1", Add},
                     {5, OpMusic, "184", Last}});
  // Each shortcut runs eight commands from c. It hides the leader, pans by pan in steps of step,
  // waits, pans back, warps within 628 to (25, to), then shows the leader and unlocks. Event 10 at
  // y 16 pans -160 and lands at y 26; event 11 at y 25 pans 0160 and lands at y 15.
  for (const auto& [c, pan, step, to] :
       {std::tuple{6, "-160", "-02", "026"}, std::tuple{14, "0160", "002", "015"}}) {
    SCOPED_TRACE(c);
    ExpectCommands(g, {{c, OpLockInput, "1", Add},
                       {c + 1, OpHideLeader, "1", Add},
                       {c + 2, OpPanView, std::string("0000 ") + pan + " 000 " + step, Add},
                       {c + 3, OpWait, "00080", Add},
                       {c + 4, OpPanView, "0000 0000 000 000", Chain},
                       {c + 5, OpWarp, std::string("0628 025 ") + to + " 0 0", Add},
                       {c + 6, OpHideLeader, "0", Add},
                       {c + 7, OpLockInput, "0", Last}});
  }
  // The second shortcut ends at 14 + 7 = 21, so 22 is empty.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(22), 0);

  // Id 630 builds nothing.
  Enter(g, 630);
  // Event 0 is skipped; every other event must have sprite 0 for the map to count as empty.
  for (int e = 1; e < kEventCount; ++e) EXPECT_EQ(g.field.EventTable.EventSprite(e), 0) << e;
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
}

}  // namespace
}  // namespace qrzt
