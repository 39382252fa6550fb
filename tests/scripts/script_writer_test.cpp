// The script writer: the rows each command, builder, set-up form and run
// writes, where the counter stands afterwards, what is left out when an id
// lies outside its table, and the lookup of a range procedure's map blocks.
#include "scripts/script_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"
#include "frame/story_flags.h"

namespace qrzt {
namespace {

// Every written row of the per-map tables, the walkers placed and the flags
// set, one line each: "grid x y layer = e", "event e: look trigger condition
// passage script", "cmd i: code next continue text", "cond c: kind next
// text", "shop r: kind wares...", "walker s: look x y facing fixed",
// "flag f = v".
std::vector<std::string> Rows(const Game& g) {
  std::vector<std::string> rows;
  const auto num = [](long v) { return std::to_string(v); };
  const FieldState& f = g.field;
  // Cells are read layer by layer, then by y, then by x, so grid rows come out in that order: (3,
  // 4), then (3, 5), then (35, 12).
  for (int layer = 0; layer < kEventLayers; ++layer) {
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const int16_t e = f.EventGrid(x, y, layer);
        if (e != 0) rows.push_back("grid " + num(x) + " " + num(y) + " " + num(layer) + " = " + num(e));
      }
    }
  }
  const EventTableT& t = f.EventTable;
  for (int e = 0; e < kEventCount; ++e) {
    std::string row = "event " + num(e) + ":";
    bool any = false;
    // An event row prints if any column is nonzero. The first five columns always print, later
    // ones only when nonzero, so "event 10: 26 1151 0 0 0 1 7" shows two extra set columns without
    // their positions.
    for (int c = 0; c < EventTableT::Cols; ++c) {
      any = any || t(e, c) != 0;
      if (c < 5 || t(e, c) != 0) row += " " + num(t(e, c));
    }
    if (any) rows.push_back(row);
  }
  const ScriptTableT& s = g.events.ScriptTable;
  for (int i = 0; i < kScriptCount; ++i) {
    const std::string& text = g.events.ScriptText[static_cast<size_t>(i)];
    // A command row is skipped only when code, next, continue and text are all empty.
    if (s.ScriptCode(i) == 0 && s.ScriptNext(i) == 0 && s.ScriptContinue(i) == 0 && text.empty()) continue;
    rows.push_back("cmd " + num(i) + ": " + num(s.ScriptCode(i)) + " " + num(s.ScriptNext(i)) + " " +
                   num(s.ScriptContinue(i)) + " " + text);
  }
  for (int c = 0; c < kConditionCount; ++c) {
    const std::string& text = f.ConditionText[static_cast<size_t>(c)];
    if (f.ConditionTable.ConditionKind(c) == 0 && f.ConditionTable.ConditionNext(c) == 0 && text.empty()) continue;
    rows.push_back("cond " + num(c) + ": " + num(f.ConditionTable.ConditionKind(c)) + " " +
                   num(f.ConditionTable.ConditionNext(c)) + " " + text);
  }
  const ShopTableT& shops = g.events.ShopTable;
  for (int r = 0; r < ShopTableT::Rows; ++r) {
    // A shop row is listed when it has a kind or a first ware. Wares print from the left, at most
    // eight, stopping at the first 0.
    if (shops.ShopKind(r) == 0 && shops.ShopGoods(r, 0) == 0) continue;
    std::string row = "shop " + num(r) + ": " + num(shops.ShopKind(r));
    for (int k = 0; k < 8 && shops.ShopGoods(r, k) != 0; ++k) row += " " + num(shops.ShopGoods(r, k));
    rows.push_back(row);
  }
  const WalkerTableT& w = f.WalkerTable;
  // Slot 0 is never listed; any other slot shows once it has a sprite or a fixed sprite.
  for (int slot = 1; slot < kWalkerSlots; ++slot) {
    if (w.Sprite(slot) == 0 && w.FixedSprite(slot) == 0) continue;
    rows.push_back("walker " + num(slot) + ": " + num(w.Sprite(slot)) + " " + num(w.X(slot)) + " " +
                   num(w.Y(slot)) + " " + num(w.Facing(slot)) + " " + num(w.FixedSprite(slot)));
  }
  for (size_t flag = 0; flag < g.EventFlags.size(); ++flag) {
    const int16_t v = g.EventFlags[flag];
    if (v != 0) rows.push_back("flag " + num(static_cast<long>(flag)) + " = " + num(v));
  }
  return rows;
}

// write runs on a writer for map 510 over cleared tables; counter and rows are what it must leave.
struct Case {
  const char* name;
  void (*write)(ScriptWriter& w);
  int32_t counter;  // where the counter stands afterwards (it starts at 1)
  std::vector<std::string> rows;
};

class ScriptWriterTest : public testing::Test {
 protected:
  // The item-get and recipe messages below insert these two names, for item 8 and recipe 3.
  void SetUp() override {
    g.db.ItemTexts.MessageName(8) = "ポーション";
    g.db.RecipeTexts.Name(3) = "やきにく";
  }
  // Each case on erased tables, as a map block starts.
  void ExpectCase(const Case& c) {
    SCOPED_TRACE(c.name);
    ScriptWriter w(g, 510);
    w.EraseTables(true);
    // Walkers and flags are cleared as well, so each case's rows come only from its own calls.
    g.field.WalkerTable.Fill(0);
    g.EventFlags.fill(0);
    c.write(w);
    // Here() is the counter: the index the next Add, Chain or Last writes to.
    EXPECT_EQ(w.Here(), c.counter);
    EXPECT_EQ(Rows(g), c.rows);
  }
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(ScriptWriterTest, CommandsGoAtTheCounterAndMoveItOn) {
  const Case cases[] = {
      {"add, chain and last link on or end",
       [](ScriptWriter& w) {
         // Add links next to the following index, Chain also sets continue to 1, and Last leaves
         // next at 0. That gives rows 1 to 3 and a counter of 4.
         w.Add(LockInput());
         w.Chain(Music(7));
         w.Last(RecoverParty());
       },
       4,
       {"cmd 1: 28 2 0 1", "cmd 2: 20 3 1 007", "cmd 3: 25 0 0 "}},
      {"a branch target: counting goes on from the fixed index",
       [](ScriptWriter& w) {
         // Choice writes its target 40 as "040" before the text. JumpTo moves the counter to 40,
         // so the Last lands there and the counter ends at 41.
         w.Add(Choice(40, "?◆a◆b"));
         w.Last(Message("a"));
         w.JumpTo(40);
         w.Last(Message("b"));
       },
       41,
       {"cmd 1: 41 2 0 040 ?◆a◆b", "cmd 2: 1 0 0 a", "cmd 40: 1 0 0 b"}},
      {"straight into the table: every column as given, the counter stays",
       [](ScriptWriter& w) {
         // Put writes every column from its arguments and leaves the counter alone. The chained
         // row at 1 becomes next 0, continue 0, and row 910 gets next 911 and continue 1.
         w.Chain(Face(0, FaceLeft));
         w.Put(1, BoardVehicle(1));  // replaces the chained row whole
         w.Put(910, BoardVehicle(3), 911, true);
       },
       2,
       {"cmd 1: 31 0 0 001", "cmd 910: 31 911 1 003"}},
      {"the item-get builders take four commands each",
       [](ScriptWriter& w) {
         // ItemGet and ItemGetOpen each write item, flag, jingle 0806 and message, plus a flag
         // condition at the given index: flag 899 gives cond 4 "0899". RecipeGet writes code 37
         // instead of the item. Twelve rows take the counter from 1 to 13.
         w.ItemGet(8, 899, 4);
         w.ItemGetOpen(8, 700, 5);
         w.RecipeGet(3, 590, 6);
       },
       13,
       {"cmd 1: 10 2 0 0008 1 0", "cmd 2: 5 3 0 0899 1", "cmd 3: 19 4 0 0806",
        "cmd 4: 1 0 0 「ポーション」を手に入れた", "cmd 5: 10 6 0 0008 1 0", "cmd 6: 5 7 0 0700 1",
        "cmd 7: 19 8 0 0806", "cmd 8: 1 9 0 「ポーション」を手に入れた", "cmd 9: 37 10 0 03",
        "cmd 10: 5 11 0 0590 1", "cmd 11: 19 12 0 0806",
        "cmd 12: 1 0 0 「やきにく」のレシピを◆　　　　　　　　　習得した！", "cond 4: 1 0 0899",
        "cond 5: 1 0 0700", "cond 6: 1 0 0590"}},
      {"a treasure moves the counter past its commands even when left out",
       [](ScriptWriter& w) { w.Treasure(499, 3, 3, 8, 704, 7); },
       5,
       {}},
  };
  // In the last case, Treasure for event 499 writes nothing, since its cover would be 500, yet it
  // still moves the counter four places to 5.
  for (const Case& c : cases) ExpectCase(c);
}

// In the first case, Border(1, 1, 3, 3) marks only the square's outline: eight cells, skipping (2,
// 2).
TEST_F(ScriptWriterTest, SetUpFormsWriteTheirEventsAndCommands) {
  const Case cases[] = {
      {"an exit along a map's border",
       [](ScriptWriter& w) { w.Exit(1, Warp(112, 19, 64, FaceDown)).Border(1, 1, 3, 3); },
       2,
       {"grid 1 1 0 = 1", "grid 2 1 0 = 1", "grid 3 1 0 = 1", "grid 1 2 0 = 1", "grid 3 2 0 = 1", "grid 1 3 0 = 1",
        "grid 2 3 0 = 1", "grid 3 3 0 = 1", "event 1: 1001 2 0 0 1", "cmd 1: 7 0 0 0112 019 064 2 1"}},
      {"an exit examined, a second one on layer 1 under a flag",
       [](ScriptWriter& w) {
         // TriggerExamine writes trigger 1 instead of the exit's 2. The layer-1 exit gets
         // condition 2 and command 2, the next counter index.
         w.Exit(1, Warp(506, 40, 3, FaceDown)).Trigger(TriggerExamine).At(9, 24);
         w.Exit(11, Warp(510, 7, 9, FaceDown)).Condition(2).At(9, 24, 1);
       },
       3,
       {"grid 9 24 0 = 1", "grid 9 24 1 = 11", "event 1: 1001 1 0 0 1", "event 11: 1001 2 2 0 2",
        "cmd 1: 7 0 0 0506 040 003 2 1", "cmd 2: 7 0 0 0510 007 009 2 1"}},
      {"a door into another area: caption, chained music, warp",
       [](ScriptWriter& w) {
         w.Last(Message("x"));
         // A caption is a code -1 row linked to a chained music row, followed by the warp. An
         // empty caption writes no row, so event 5 starts at its music. With no music, the caption
         // goes straight to the warp. FaceUp writes 8, FaceUpAlt 7 and FaceKeep 0.
         w.DoorWarp(4, "はじまりのやかた", Music(85), Warp(513, 9, 15, FaceUp)).At(35, 12);
         w.DoorWarp(5, "", Music(62), Warp(580, 12, 37, FaceUpAlt)).At(3, 4);
         w.DoorWarp(6, "みなと", std::nullopt, Warp(520, 1, 2, FaceKeep)).At(3, 5);
       },
       9,
       {"grid 3 4 0 = 5", "grid 3 5 0 = 6", "grid 35 12 0 = 4", "event 4: 1001 2 0 0 2", "event 5: 1001 2 0 0 5",
        "event 6: 1001 2 0 0 7", "cmd 1: 1 0 0 x", "cmd 2: -1 3 0 はじまりのやかた", "cmd 3: 20 4 1 085",
        "cmd 4: 7 0 0 0513 009 015 8 1", "cmd 5: 20 6 1 062", "cmd 6: 7 0 0 0580 012 037 7 1",
        "cmd 7: -1 8 0 みなと", "cmd 8: 7 0 0 0520 001 002 0 1"}},
      {"an invisible blocker has no commands",
       [](ScriptWriter& w) { w.Blocker(89).Area(4, 5, 5, 5); },
       1,
       {"grid 4 5 0 = 89", "grid 5 5 0 = 89", "event 89: 1000 0 0 0 0"}},
      {"signs: one page, and two with the last one last",
       [](ScriptWriter& w) {
         // A single page ends at once; two pages link 2 to 3, and the last page ends the script.
         w.Sign(2, {"ひがし　みなと"}).At(6, 6);
         w.Sign(3, {"いち", "に"}).At(7, 6);
       },
       4,
       {"grid 6 6 0 = 2", "grid 7 6 0 = 3", "event 2: 1000 1 0 0 1", "event 3: 1000 1 0 0 2",
        "cmd 1: 1 0 0 ひがし　みなと", "cmd 2: 1 3 0 いち", "cmd 3: 1 0 0 に"}},
      {"a save point sounds when stepped on and can be walked over",
       [](ScriptWriter& w) { w.SavePoint(11).At(18, 29); },
       2,
       {"grid 18 29 0 = 11", "event 11: 1010 2 0 2 1", "cmd 1: 19 0 0 0134"}},
      {"a cover goes on layer 1 with its condition and no commands",
       [](ScriptWriter& w) {
         // A cover writes no command and goes on layer 1 unless At is given a layer, as layer 2
         // here. Area and At add cells to the same event.
         w.Cover(14, 1).At(37, 30).Passage(2);
         w.Cover(17, 7).Area(28, 14, 28, 15).At(5, 5, 2);
       },
       1,
       {"grid 28 14 1 = 17", "grid 28 15 1 = 17", "grid 37 30 1 = 14", "grid 5 5 2 = 17", "event 14: 1001 2 1 2 0",
        "event 17: 1001 2 7 0 0"}},
      {"a chest and its cover, the closed chest's commands by hand",
       [](ScriptWriter& w) {
         // Chest 5 points its script at the counter, 1, and puts cover 6 on layer 1 under
         // condition 3, yet no cond 3 row appears. Only ItemGet writes one, cond 7 for chest 21.
         // TreasureFixed gives both of its events look 1009.
         w.Chest(5, 5, 35, 3);
         w.Add(Item(1));
         w.Last(Message("x"));
         w.Chest(21, 3, 37, 7, TreasureFixed);
         w.ItemGet(8, 704, 7);
       },
       7,
       {"grid 5 35 0 = 5", "grid 3 37 0 = 21", "grid 5 35 1 = 6", "grid 3 37 1 = 22", "event 5: 1002 1 0 0 1",
        "event 6: 1026 1 3 0 0", "event 21: 1009 1 0 0 3", "event 22: 1009 1 7 0 0", "cmd 1: 10 2 0 0001 1 0",
        "cmd 2: 1 0 0 x", "cmd 3: 10 4 0 0008 1 0", "cmd 4: 5 5 0 0704 1", "cmd 5: 19 6 0 0806",
        "cmd 6: 1 0 0 「ポーション」を手に入れた", "cond 7: 1 0 0704"}},
      {"walkers: trigger from move type and slot, and one placed directly",
       [](ScriptWriter& w) {
         // WalkerTrigger folds move type and slot into one trigger: 9 and 4 give 1904, and 1 and 1
         // with false give 1151. Facing and Speed fill the later event columns. PlaceWalker fills
         // a walker slot without any event.
         w.Event(18).At(7, 10).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 4));
         w.Event(10).At(23, 31).Sprite(26).Trigger(WalkerTrigger(1, 1, false)).Facing(7).Speed(1);
         w.PlaceWalker(12, 9, 7, 6, 1);
       },
       1,
       {"grid 7 10 0 = 18", "grid 23 31 0 = 10", "event 10: 26 1151 0 0 0 1 7", "event 18: 1001 1904 0 0 0",
        "walker 12: 9 7 6 1 1"}},
  };
  for (const Case& c : cases) ExpectCase(c);
  // These values fit 1000 + 100 × type + slot.
  static_assert(WalkerTrigger(0, 8) == 1008 && WalkerTrigger(8, 3) == 1803 && WalkerTrigger(9, 16) == 1916);
}

TEST_F(ScriptWriterTest, CommandRunsAndTablesOfConditionsAndShops) {
  const Case cases[] = {
      {"a member's speech: the leader override, then the lines, each naming the member",
       [](ScriptWriter& w) {
         // Speech opens with a leader override 02 and puts each line in *2「…」. The caller's Last
         // restores 00.
         w.Speech(2, OpMessageBottom, {"あ", "い"});
         w.Last(MemberAsLeader(0));
       },
       5,
       {"cmd 1: 30 2 0 02", "cmd 2: 2 3 0 *2「あ」", "cmd 3: 2 4 0 *2「い」", "cmd 4: 30 0 0 00"}},
      {"a gift: the jingle chained, the gain, the flag, the message last",
       [](ScriptWriter& w) { w.Gift(LearnRecipe(3), 590, "もらった"); },
       5,
       {"cmd 1: 19 2 1 0806", "cmd 2: 37 3 0 03", "cmd 3: 5 4 0 0590 1", "cmd 4: 1 0 0 もらった"}},
      {"a find in the builders' order",
       [](ScriptWriter& w) { w.Find(Gold(6000), 940, "6000ギル"); },
       5,
       {"cmd 1: 12 2 0 0 00006000", "cmd 2: 5 3 0 0940 1", "cmd 3: 19 4 0 0806", "cmd 4: 1 0 0 6000ギル"}},
      {"conditions and shop rows, one opened by its keeper",
       [](ScriptWriter& w) {
         // IfFlagSet writes kind 1 and IfFlagClear writes kind 2, each with a four-digit flag.
         // Condition's third argument is the next link. OpenShop writes its row plus a code 17
         // command at the counter; ShopRow writes only the row.
         w.Condition(1, IfFlagSet(flags::kHomeAgain));
         w.Condition(3, IfFlagClear(flags::kBirdKingDoorsOpen), 4);
         w.ShopRow(2, 1, {101, 102, 103});
         w.Add(Message("いらっしゃい"));
         w.OpenShop(7, 2, {201, 202});
       },
       3,
       {"cmd 1: 1 2 0 いらっしゃい", "cmd 2: 17 0 0 007", "cond 1: 1 0 0001", "cond 3: 2 4 0120",
        "shop 2: 1 101 102 103", "shop 7: 2 201 202"}},
      {"flags read and written while the map is built",
       [](ScriptWriter& w) {
         // Flag reads what WriteFlag stored during the build, so this branch writes its message.
         w.WriteFlag(0, 1);
         if (w.Flag(0) == 1 && w.Flag(flags::kSecondWorld) == 0) w.Last(Message("first world"));
       },
       2,
       {"cmd 1: 1 0 0 first world", "flag 0 = 1"}},
  };
  for (const Case& c : cases) ExpectCase(c);
}

TEST_F(ScriptWriterTest, TheFanfareSpinsTheLeaderAndGrants) {
  // The third argument starts the counter at 40 instead of 1.
  ScriptWriter w(g, 511, 40);
  w.Fanfare(OpMessage, "ジョブを手に入れた", {GrantJobToAll(6), GrantJobToAll(7)});
  w.Last(UnlockInput());
  std::vector<std::string> expected = {"cmd 40: 27 41 1 0"};
  // The thirteen turns fill commands 41 to 53 and stop on 2.
  const char* turns[] = {"2", "6", "8", "4", "2", "6", "8", "4", "2", "6", "8", "4", "2"};
  int i = 41;
  for (const char* turn : turns) {
    expected.push_back("cmd " + std::to_string(i) + ": 22 " + std::to_string(i + 1) + " 0 00 " + turn);
    ++i;
  }
  // The jingle and the long wait are chained after the turns. Each grant takes its own row, before
  // code 27 with "1" and the caller's unlock at 60.
  expected.insert(expected.end(),
                  {"cmd 54: 19 55 1 0809", "cmd 55: 23 56 1 00100", "cmd 56: 1 57 0 ジョブを手に入れた",
                   "cmd 57: 15 58 0 99 006", "cmd 58: 15 59 0 99 007", "cmd 59: 27 60 0 1", "cmd 60: 28 0 0 0"});
  EXPECT_EQ(Rows(g), expected);
  EXPECT_EQ(w.Here(), 61);
}

TEST_F(ScriptWriterTest, WhatLiesOutsideItsTableIsLeftOut) {
  // Stderr is captured across the calls below and then discarded.
  testing::internal::CaptureStderr();
  ScriptWriter w(g, 510);
  // Each call from here on has an id, cell, layer, slot, flag, kind or vehicle outside its table.
  w.Event(500).At(1, 1).Sprite(5);
  w.Event(-1).Sprite(5);
  w.Event(2).At(100, 0).At(0, -1).At(0, 0, 10);
  w.Condition(1000, IfFlagSet(flags::kHomeAgain));
  w.Condition(5, IfFlagSet(flags::kHomeAgain), 1000);
  w.ShopRow(100, 1, {1});
  w.ShopRow(5, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  w.Put(1000, Message("x"));
  w.Put(5, Message("x"), -1);
  w.PlaceWalker(17, 9, 1, 1, 1);
  w.PlaceWalker(1, 9, 100, 1, 1);
  w.WriteFlag(3000, 1);
  EXPECT_EQ(w.Flag(-1), 0);
  w.Speech(5, OpMessage, {"x"});
  w.Gift(Gold(1), 3000, "x");
  // Speech, Gift and Find with a bad member or flag leave the counter at 1, so chest 499 still
  // points its script at 1.
  w.Find(Gold(1), -1, "x");
  w.Chest(20, 1, 1, 1, 9);
  w.Chest(499, 1, 1, 1);  // its cover would be event 500
  g.field.ParkedVehicles(10, 8, 0) = 510;
  w.UnparkVehicle(12);
  w.ParkVehicle(0, 0, 1, 1);
  w.ParkVehicle(1, 9, 1, 1);
  // Index 999 is the table's last row. The first Add writes there with next 1000, and the second,
  // at 1000, is left out.
  w.JumpTo(999);
  w.Add(Message("the last row"));
  w.Add(Message("past the table"));
  testing::internal::GetCapturedStderr();
  // Of all this only the closed chest 499 and the table's last row are written.
  EXPECT_EQ(Rows(g), (std::vector<std::string>{"grid 1 1 0 = 499", "event 499: 1002 1 0 0 1",
                                               "cmd 999: 1 1000 0 the last row"}));
  // No vehicle 0 or 12, no copy 9: the parked vehicles stay as they were.
  EXPECT_EQ(g.field.ParkedVehicles(10, 8, 0), 510);
  // Every parked-vehicle cell but the one set at (10, 8, 0) is 0, so none of the park calls wrote
  // anything.
  EXPECT_EQ(std::count(g.field.ParkedVehicles.data.begin(), g.field.ParkedVehicles.data.end(), 0),
            static_cast<long>(g.field.ParkedVehicles.data.size()) - 1);
}

TEST_F(ScriptWriterTest, ErasingAgainKeepsOrClearsTheShopRows) {
  // Each pass writes an exit, a condition, a shop row and a loader's marker cell.
  // EraseTables(false) removes all but the shop row; EraseTables(true) removes that too.
  for (const bool shops : {false, true}) {
    SCOPED_TRACE(shops);
    ScriptWriter w(g, 580);
    w.Exit(1, Warp(580, 1, 1, FaceKeep)).At(2, 2);
    w.Condition(1, IfFlagSet(flags::kHomeAgain));
    w.ShopRow(3, 1, {5});
    g.field.EventGrid(4, 4, 0) = 494;  // a marker object the loader placed
    w.EraseTables(shops);
    EXPECT_EQ(Rows(g), shops ? std::vector<std::string>{} : std::vector<std::string>{"shop 3: 1 5"});
  }
}

// The message carries the writer's map id, showing which id a shared block was built for.
void BlockA(ScriptWriter& w) { w.Last(Message("a" + std::to_string(w.MapId()))); }
void BlockB(ScriptWriter& w) { w.Last(Message("b")); }

TEST_F(ScriptWriterTest, ARangeProcedureBuildsTheBlockOfItsMapId) {
  // A third field of 0 starts the block's commands at index 0 instead of 1; id 807 has no block.
  constexpr MapBlock kBlocks[] = {{805, BlockA}, {806, BlockA}, {809, BlockB, 0}};
  const struct {
    int16_t id;
    bool built;
    std::vector<std::string> rows;
  } cases[] = {
      {805, true, {"cmd 1: 1 0 0 a805"}},
      {806, true, {"cmd 1: 1 0 0 a806"}},  // a block shared by two ids
      {809, true, {"cmd 0: 1 0 0 b"}},     // a block whose commands start at 0
      {807, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    ScriptWriter(g, c.id).EraseTables(true);
    // BuildMapBlock reports whether the id has a block; for 807 it returns false and writes
    // nothing.
    EXPECT_EQ(BuildMapBlock(g, c.id, kBlocks), c.built);
    EXPECT_EQ(Rows(g), c.rows);
  }
}

}  // namespace
}  // namespace qrzt
