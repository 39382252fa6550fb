// The idioms several chapters write: the blink in each of its forms, the
// monster chest in each of its variants, the gold chest and the two-cell
// door; the rows each writes and where it leaves the counter.
#include "scripts/idioms.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class IdiomsTest : public testing::Test {
 protected:
  // Runs before each test: names item 90, which the item-find message in the chest test quotes,
  // makes 914 the current map and erases that map's tables before any writer there starts.
  void SetUp() override {
    g.db.ItemTexts.MessageName(90) = "エリクサー";
    g.play.CurrentMapId = 914;
    ScriptWriter(g, 914).EraseTables(true);
  }
  // g is declared after game_, so it binds to the Game already built; members initialise in
  // declaration order, and swapping the two would bind g through an empty pointer.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

// Three passes from 8 fill 8..19, so Here() is 20: each pass writes the first value (0 by
// default), waits 3, writes the other and waits again, leaving the flag at 1. Command 18 repeats
// command 10's text.
TEST_F(IdiomsTest, ABlinkLeavesTheLastValueAndCountsFourCommandsAPass) {
  ScriptWriter w(g, 914, 8);
  Blink(w, 2054, 3);
  EXPECT_EQ(w.Here(), 20);
  ExpectCommands(g, {{8, OpSetFlag, "2054 0", Add},
                     {9, OpWait, "00003", Add},
                     {10, OpSetFlag, "2054 1", Add},
                     {11, OpWait, "00003", Add},
                     {19, OpWait, "00003", Add}});
  EXPECT_EQ(g.events.ScriptText[18], g.events.ScriptText[10]);

  ScriptWriter v(g, 914, 1);
  // With first = 1 and wait_first the one pass is wait, write 1, wait, write 0, so the flag is
  // left at 0.
  Blink(v, flags::kTowerLandWayFirst, 1, {.wait = 10, .first = 1, .wait_first = true});
  ExpectCommands(g, {{1, OpWait, "00010", Add},
                     {2, OpSetFlag, "0008 1", Add},
                     {3, OpWait, "00010", Add},
                     {4, OpSetFlag, "0008 0", Add}});
}

TEST_F(IdiomsTest, TheWaitsComeFirstOrAfterAndTheFlagIsLeftSet) {
  // A figure that blinks out after its battle (the waits first), and one
  // that flickers (the writes first): both end with the flag set.
  ScriptWriter w(g, 914, 34);
  Blink(w, flags::kDoctorGone, 6, {.wait_first = true});
  EXPECT_EQ(w.Here(), 58);
  Blink(w, flags::kThirdFoeGone, 6);
  EXPECT_EQ(w.Here(), 82);
  for (int k = 0; k < 6; ++k) {
    // Pass k of the first run starts at 34 + 4k, waits first and ends on 1; the second run starts
    // where it stopped and sits 24 later, writing first. For example, k = 5 gives 54..57 and
    // 78..81, the last command before Here() 82.
    const int i = 34 + 4 * k;
    ExpectCommands(g, {{i, OpWait, "00003", Add},
                       {i + 1, OpSetFlag, "0284 0", Add},
                       {i + 2, OpWait, "00003", Add},
                       {i + 3, OpSetFlag, "0284 1", Add},
                       {i + 24, OpSetFlag, "0262 0", Add},
                       {i + 25, OpWait, "00003", Add},
                       {i + 26, OpSetFlag, "0262 1", Add},
                       {i + 27, OpWait, "00003", Add}});
  }
}

TEST_F(IdiomsTest, AChainedBlinkWithAClosingWriteEndsOnItsFirstValue) {
  // Five values, the wait chained before each (the crystal's flicker).
  ScriptWriter w(g, 914, 1);
  // Two wait-then-write passes fill 1..8; the closing write adds a ninth wait and a tenth write of
  // the first value, 1, hence Here() 11. Here chained links each wait, not its write.
  Blink(w, 76, 2, {.wait = 5, .first = 1, .wait_first = true, .chained = true, .closing_write = true});
  EXPECT_EQ(w.Here(), 11);
  ExpectCommands(g, {{1, OpWait, "00005", Chain},
                     {2, OpSetFlag, "0076 1", Add},
                     {3, OpWait, "00005", Chain},
                     {4, OpSetFlag, "0076 0", Add},
                     {9, OpWait, "00005", Chain},
                     {10, OpSetFlag, "0076 1", Add}});
  // The write chained before its wait, and two commands in place of a flag.
  ScriptWriter v(g, 914, 20);
  // Without wait_first, chained marks the writes instead: 20 and 22 are Chain, the waits Add.
  Blink(v, 104, 1, {.first = 1, .chained = true});
  // The two prepared commands take the place of the two flag values: hide 0, wait 2, hide 1, wait
  // 2 at 24..27.
  Blink(v, HideLeaderSprite(false), HideLeaderSprite(true), 1, {.wait = 2});
  EXPECT_EQ(v.Here(), 28);
  ExpectCommands(g, {{20, OpSetFlag, "0104 1", Chain},
                     {21, OpWait, "00003", Add},
                     {22, OpSetFlag, "0104 0", Chain},
                     {24, OpHideLeader, "0", Add},
                     {25, OpWait, "00002", Add},
                     {26, OpHideLeader, "1", Add},
                     {27, OpWait, "00002", Add}});
}

TEST_F(IdiomsTest, GoldAndMonsterChests) {
  ScriptWriter w(g, 914);
  // Event 22 is the chest on layer 0 with commands from 1, and event 23 its layer-1 cover under
  // condition 22, which tests flag 654. The monster chest after it starts at 5, after these four
  // commands.
  GoldChest(w, 22, 5, 6, 29999, 654, 22);
  MonsterChest(w, 20, 9, 11, 288, 650, 21, "たからばこは　まものだった！");
  ExpectEvents(g, {{22, 5, 6, 0, 1002, 1, 0, 1},
                   {23, 5, 6, 1, 1026, 1, 22, 0},
                   {20, 9, 11, 0, 1002, 1, 0, 5},
                   {21, 9, 11, 1, 1026, 1, 21, 0}});
  ExpectCommands(g, {{1, OpGold, "0 00029999", Add},
                     {2, OpSetFlag, "0654 1", Add},
                     {3, OpSound, "0806", Add},
                     {4, OpMessage, ScriptWriter::GoldObtained(29999), Last},
                     {5, OpLockInput, "1", Add},
                     {7, OpBattle, "00288", Add},
                     {8, OpSetFlag, "0650 1", Add},
                     {9, OpLockInput, "0", Last}});
  ExpectConditions(g, {{22, CondFlagSet, "654"}, {21, CondFlagSet, "650"}});
}

TEST_F(IdiomsTest, AMonsterChestWithAnItemReleasesTheInputBeforeOrAfterTheFind) {
  {
    SCOPED_TRACE("released first: the find's message ends the event");
    ScriptWriter w(g, 914);
    // unlock_first releases input right after the battle, at 4, so the find's message at 8 ends
    // the event.
    MonsterChest(w, 20, 5, 6, 400, 450, 20, "たからばこから　魔物が！", {.item = 90, .unlock_first = true});
    EXPECT_EQ(w.Here(), 9);
    ExpectEvents(g, {{20, 5, 6, 0, 1002, 1, 0, 1}, {21, 5, 6, 1, 1026, 1, 20, 0}});
    ExpectCommands(g, {{1, OpLockInput, "1", Add},
                       {3, OpBattle, "00400", Add},
                       {4, OpLockInput, "0", Add},
                       {5, OpItem, "0090 1 0", Add},
                       {6, OpSetFlag, "0450 1", Add},
                       {8, OpMessage, "「エリクサー」を手に入れた", Last}});
    ExpectConditions(g, {{20, CondFlagSet, "450"}});
  }
  {
    SCOPED_TRACE("the message first, released last, the chest's looks named");
    ScriptWriter w(g, 914, 30);
    // message_first puts the message at 30, before the lock, and looks replaces the sprites 1002
    // and 1026. The release moves to 37, after the find, and the chest still takes eight commands.
    MonsterChest(w, 31, 41, 44, 287, 613, 24, "たからばこの　中から　魔物が！",
                 {.item = 90, .message_first = true, .looks = {1111, 1112}});
    EXPECT_EQ(w.Here(), 38);
    ExpectEvents(g, {{31, 41, 44, 0, 1111, 1, 0, 30}, {32, 41, 44, 1, 1112, 1, 24, 0}});
    ExpectCommands(g, {{30, OpMessage, "たからばこの　中から　魔物が！", Add},
                       {31, OpLockInput, "1", Add},
                       {32, OpBattle, "00287", Add},
                       {36, OpMessage, "「エリクサー」を手に入れた", Add},
                       {37, OpLockInput, "0", Last}});
    ExpectConditions(g, {{24, CondFlagSet, "613"}});
  }
}

TEST_F(IdiomsTest, TwoCellDoorAndSealTokens) {
  ScriptWriter w(g, 914);
  // The door is two rows on (21, 8) and (21, 9) with no commands, so the token commands begin at
  // 1.
  TwoCellDoor(w, 2, 3, 21, 8);
  ExpectEvents(g, {{2, 21, 8, 0, 1116, 1, 0, 0}, {3, 21, 9, 0, 1117, 1, 0, 0}});
  GainSealToken(w);
  SpendSealToken(w);
  ExpectCommands(g, {{1, OpSpecial, "14", Add},
                     {2, OpKeyItem, "11 0", Add},
                     {3, OpSpecial, "15", Add},
                     {4, OpKeyItem, "11 1", Add}});
}

}  // namespace
}  // namespace qrzt
