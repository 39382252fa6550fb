// The storeroom annex and the rift town: the fang on both sides of flags
// 497/499 and 990, the town's arrival scene and its cover, the buildings'
// keepers and shop rows, the wilds' doors, save points and chests, the
// pedestal's ambush and reunion with their fixed indices, and the town
// returned to the world with its border ring.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/area_scripts.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Checks maps 1400 to 1424 in the rift town area, entering each map with Enter(map, flags) and
// reading the results from a single Game. The fixture owns that Game through a unique_ptr, and g
// is a reference bound to it; game_ is declared first, so it exists before g is bound. Text
// returns a command's stored argument string, Code returns its opcode, and ChainEnd follows
// ScriptNext links until one is 0, returning the starting index itself if it has no successor.
// Several checks pass Text(i) as the expected argument of command i, so for those commands only
// the opcode and link are really tested.
class RiftTownTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  int16_t Code(int i) const { return g.events.ScriptTable.ScriptCode(i); }
  // The index of the last command of the chain from i.
  int ChainEnd(int i) const {
    while (g.events.ScriptTable.ScriptNext(i) != 0) i = g.events.ScriptTable.ScriptNext(i);
    return i;
  }
};

TEST_F(RiftTownTest, TheFangAndTheLinesAboutAllFour) {
  // Entering with both 497 and 499 set gives the long version of the scene, which runs to index
  // 30.
  Enter(g, 1401, {497, 499});
  // Event 34 is the layer-1 twin of 33 at (12,14), gated by condition 4 on flag 990, which command
  // 4 of the same chain sets.
  ExpectEvents(g, {{1, 2, 15, 0, 1001, 2, 0, 1}, {33, 12, 14, 0, 1113, 1, 0, 2}, {34, 12, 14, 1, 1026, 1, 4, 0}});
  ExpectCommands(g, {{1, OpWarp, "1400 017 016 0 1", Last},
                     {2, OpLockInput, "1", Add},
                     {3, OpKeyItem, "16 0", Add},
                     {4, OpSetFlag, "0990 1", Add},
                     {5, OpSound, "0806", Add},
                     {6, OpWait, "00005", Add},
                     {7, OpLeaderOverride, "00", Add},
                     {8, OpHoldMusic, "0", Chain},
                     {9, OpFace, "00 2", Add},
                     {21, OpFace, "00 2", Add},
                     {22, OpSound, "0809", Chain},
                     {23, OpWait, "00100", Chain},
                     {24, OpMessage, Text(24), Add},
                     {25, OpHoldMusic, "1", Add},
                     {26, OpLeaderOverride, "01", Add},
                     {27, OpMessage, Text(27), Add},
                     {28, OpMessage, Text(28), Add},
                     {29, OpLeaderOverride, "00", Add},
                     {30, OpLockInput, "0", Last}});
  ExpectConditions(g, {{4, CondFlagSet, "990"}});
  // With no flags the cell shows event 33, and with 990 set it shows 34, so the scene can't start
  // a second time once it has run.
  EXPECT_EQ(ActiveWith(g, 12, 14, {}), 33);
  EXPECT_EQ(ActiveWith(g, 12, 14, {990}), 34);
  // One of the two flags alone gives the short version.
  for (const int flag : {497, 499}) {
    SCOPED_TRACE(flag);
    Enter(g, 1401, {flag});
    // The short version ends at 26 instead of 30: command 25 holds the music and 26 unlocks input,
    // and everything after it is left empty.
    ExpectCommands(g, {{25, OpHoldMusic, "1", Add}, {26, OpLockInput, "0", Last}});
    EXPECT_EQ(Code(27), 0);
  }
}

TEST_F(RiftTownTest, TheStoreroomAndTheIdsWithoutABlockRegisterNothing) {
  // The castle's later storeroom is built with the castle's maps.
  const std::optional<ResolvedBlock> storeroom = ResolveMapBlock(1400);
  ASSERT_TRUE(storeroom.has_value());
  EXPECT_EQ(storeroom->range->first, 690);
  for (const int16_t id : {1402, 1412, 1414, 1418, 1422, 1424, 1429}) {
    SCOPED_TRACE(id);
    Enter(g, id);
    // A map with no block leaves every cell on event 0: 100 x 100 cells on each of kEventLayers
    // layers. It also leaves index 1 empty.
    EXPECT_EQ(CellsOf(g, 0), 100 * 100 * kEventLayers);
    EXPECT_EQ(Code(1), 0);
  }
}

TEST_F(RiftTownTest, TheArrivalPlaysOnceAndTheTownsDoors) {
  Enter(g, 1409);
  // Events 1 and 2 share (12,5). Event 2 is on layer 1 under condition 1, flag 2024, which command
  // 2 sets, and its script start is 0.
  ExpectEvents(g, {{1, 12, 5, 0, 1001, 2, 0, 1},
                   {2, 12, 5, 1, 1001, 2, 1, 0},
                   {20, 12, 16, 0, 34, 1901, 0, 73},
                   {21, 20, 21, 0, 37, 2, 0, 74},
                   {22, 11, 28, 0, 33, 3, 0, 76},
                   {23, 4, 21, 0, 29, 4, 0, 78},
                   {10, 4, 26, 0, 1001, 1, 0, 79},
                   {11, 23, 17, 0, 1001, 1, 0, 80},
                   {12, 22, 26, 0, 1001, 1, 0, 81},
                   {13, 12, 39, 0, 1001, 1, 0, 82}});
  // Commands 1 to 72 form the arrival scene, which ends by unlocking input. Indices 73 to 82 are
  // single-command chains for the townsfolk and the doors.
  ExpectCommands(g, {{1, OpWalkerSprite, "00 1218", Add},
                     {2, OpSetFlag, "2024 1", Add},
                     {3, OpLockInput, "1", Add},
                     {4, OpHoldMusic, "0", Add},
                     {9, OpWalkerSprite, "00 1217", Add},
                     {11, OpWalkerSprite, "00 0000", Add},
                     {12, OpHoldMusic, "1", Add},
                     {13, OpMusic, "176", Chain},
                     {26, OpWalkerStep, "4 01 0 0 01 16 1", Add},
                     {27, OpWalkerStep, "4 01 0 0 01 16 1", Add},
                     {28, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {32, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {33, OpFace, "01 1", Add},
                     {35, OpFace, "01 8", Add},
                     {45, OpFace, "01 1", Add},
                     {51, OpFace, "01 7", Add},
                     {62, OpWait, "00040", Add},
                     {63, OpFace, "01 7", Add},
                     {72, OpLockInput, "0", Last},
                     {73, OpMessage, Text(73), Last},
                     {75, OpMessage, Text(75), Last},
                     {77, OpMessage, Text(77), Last},
                     {78, OpMessage, Text(78), Last},
                     {79, OpWarp, "1411 003 006 0 1", Last},
                     {80, OpWarp, "1410 007 012 0 1", Last},
                     {81, OpWarp, "1413 016 012 0 1", Last},
                     {82, OpWarp, "1403 011 004 0 1", Last}});
  // Each member's line follows the override that draws that member.
  const struct {
    int override_at;
    const char* member;
    int line;
  } lines[] = {{36, "01", 37}, {39, "02", 40}, {42, "04", 43}, {49, "01", 50},
               {53, "04", 54}, {57, "02", 58}, {59, "01", 60}, {69, "03", 70}};
  for (const auto& l : lines) {
    ExpectCommands(g, {{l.override_at, OpLeaderOverride, l.member, Add}});
    // The expected speaker is "*" followed by the second character of the member code, so override
    // "04" leads to speaker "*4" on the next line.
    ExpectSpeakers(g, {{l.line, std::string("*") + l.member[1]}});
  }
  int messages = 0;
  for (int i = 34; i <= 71; ++i) messages += Code(i) == OpMessage ? 1 : 0;
  // Counts every OpMessage between indices 34 and 71, not only the eight lines checked above.
  EXPECT_EQ(messages, 22);
  ExpectConditions(g, {{1, CondFlagSet, "2024"}});
  EXPECT_EQ(ActiveWith(g, 12, 5, {}), 1);
  // Once flag 2024 is set, the cell shows layer-1 event 2, which has no script.
  EXPECT_EQ(ActiveWith(g, 12, 5, {2024}), 2);
}

TEST_F(RiftTownTest, TheEquipmentShopAndTheInnHouseOverTheirCounters) {
  Enter(g, 1410);
  ExpectEvents(g, {{1, 7, 13, 0, 1001, 2, 0, 1},
                   {5, 7, 3, 0, 23, 1901, 0, 2},
                   {6, 9, 3, 0, 23, 1902, 0, 3},
                   {7, 10, 3, 0, 23, 1903, 0, 4},
                   {8, 12, 3, 0, 23, 1904, 0, 5},
                   {21, 12, 9, 0, 30, 5, 0, 6}});
  // All four keepers behind the counter share facing 1.
  for (const int e : {5, 6, 7, 8}) EXPECT_EQ(g.field.EventTable.EventFacing(e), 1) << e;
  // Events 5 to 8 open shops 001, 004, 002 and 003 in that order, so the shop numbers in the
  // ExpectShop calls don't follow the events' column order.
  ExpectCommands(g, {{1, OpWarp, "1409 023 018 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "004", Last},
                     {4, OpOpenShop, "002", Last},
                     {5, OpOpenShop, "003", Last},
                     {6, OpMessage, Text(6), Add},
                     {7, OpMessage, Text(7), Last}});
  ExpectShop(g, 1, ShopKindWeapons, {150, 155, 161, 225, 246, 265, 301, 345});
  ExpectShop(g, 4, ShopKindWeapons, {110, 182, 1213, 1214, 1215, 1216, 330});
  ExpectShop(g, 2, ShopKindArmour, {428, 458, 480, 567, 576, 586, 857, 858});
  ExpectShop(g, 3, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856});

  Enter(g, 1411);
  // Each chest in the inn house has a layer-1 twin under its own condition (25 and 26), which
  // tests the flag its chain sets (1012 and 1013).
  ExpectEvents(g, {{1, 3, 5, 0, 1001, 2, 0, 1},
                   {4, 7, 4, 0, 23, 1901, 0, 2},
                   {6, 12, 4, 0, 23, 1902, 0, 3},
                   {7, 11, 4, 0, 23, 1903, 0, 4},
                   {20, 5, 14, 0, 1009, 1, 0, 5},
                   {21, 5, 14, 1, 1009, 1, 25, 0},
                   {22, 10, 14, 0, 1009, 1, 0, 9},
                   {23, 10, 14, 1, 1009, 1, 26, 0}});
  ExpectCommands(g, {{1, OpWarp, "1409 004 025 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last},
                     {5, OpItem, "1532 1 0", Add},
                     {6, OpSetFlag, "1012 1", Add},
                     {9, OpItem, "1533 1 0", Add},
                     {10, OpSetFlag, "1013 1", Add}});
  ExpectShop(g, 1, ShopKindInn, {500});
  ExpectShop(g, 2, ShopKindItems, {14, 1206, 4, 21, 22, 23, 74});
  ExpectShop(g, 3, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectConditions(g, {{25, CondFlagSet, "1012"}, {26, CondFlagSet, "1013"}});

  Enter(g, 1413);
  // The two townsfolk each have a single message command, at 3 and 5.
  ExpectEvents(g, {{1, 16, 13, 0, 1001, 2, 0, 1}, {20, 8, 10, 0, 3, 1, 0, 2}, {21, 11, 6, 0, 4, 2, 0, 4}});
  ExpectCommands(
      g, {{1, OpWarp, "1409 022 027 0 1", Last}, {3, OpMessage, Text(3), Last}, {5, OpMessage, Text(5), Last}});
}

TEST_F(RiftTownTest, TheWildsDoorsSavePointsAndChests) {
  const struct {
    int16_t map;
    int e, x, y;
    const char* warp;
  } doors[] = {{1404, 1, 7, 5, "1403 006 025 0 1"},   {1404, 2, 26, 22, "1405 023 014 0 1"},
               {1405, 1, 23, 13, "1404 026 021 0 1"}, {1405, 2, 19, 25, "1406 015 029 0 1"},
               {1405, 3, 4, 37, "1406 015 005 0 1"},  {1405, 4, 9, 7, "1407 010 003 0 1"},
               {1405, 5, 30, 13, "1408 011 025 0 1"}, {1406, 1, 15, 30, "1405 019 026 0 1"},
               {1406, 2, 15, 4, "1405 004 036 0 1"},  {1407, 1, 10, 2, "1405 009 006 0 1"},
               {1408, 1, 11, 24, "1405 030 012 0 1"}};
  for (const auto& d : doors) {
    SCOPED_TRACE(std::to_string(d.map) + " door " + std::to_string(d.e));
    Enter(g, d.map);
    // Every door's script starts at the index equal to its event id.
    ExpectEvents(g, {{d.e, d.x, d.y, 0, 1001, 2, 0, d.e}});
    // In every pair in this table, the arrival cell differs from the partner door's cell by one in
    // y. For example, door 2 of 1404 at (26,22) leads to 1405 at 023 014, and door 1 of 1405 at
    // (23,13) leads back to 026 021.
    ExpectCommands(g, {{d.e, OpWarp, d.warp, Last}});
  }
  // The way out of town: caption, warp, music.
  Enter(g, 1403);
  ExpectEvents(g, {{1, 6, 26, 0, 1001, 2, 0, 1}, {2, 11, 3, 0, 1001, 2, 0, 4}, {7, 11, 12, 0, 1010, 2, 0, 7}});
  // Each way out of town is a three-command chain: caption, warp, music. Only the music command
  // ends the chain.
  ExpectCommands(g, {{1, OpCaption, Text(1), Add},
                     {2, OpWarp, "1404 007 006 0 1", Add},
                     {3, OpMusic, "192", Last},
                     {4, OpCaption, Text(4), Add},
                     {5, OpWarp, "1409 012 038 0 1", Add},
                     {6, OpMusic, "176", Last},
                     {7, OpSound, "0134", Last}});
  // The two captions at either end of the road differ.
  EXPECT_NE(Text(1), Text(4));
  EXPECT_EQ(g.field.EventTable.EventPassage(7), 2);
  Enter(g, 1407);
  ExpectEvents(g, {{7, 10, 8, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{2, OpSound, "0134", Last}});

  const struct {
    int16_t map;
    int e, x, y, item, flag, first, c;
  } chests[] = {{1403, 20, 17, 26, 3, 1000, 8, 21},    {1404, 20, 7, 22, 6, 1001, 6, 21},
                {1404, 22, 14, 19, 62, 1002, 34, 22},  {1404, 24, 14, 3, 67, 1003, 16, 23},
                {1405, 20, 48, 11, 1273, 1004, 6, 21}, {1405, 22, 17, 13, 23, 1005, 10, 22},
                {1405, 24, 30, 45, 7, 1006, 14, 23},   {1406, 20, 10, 14, 37, 1007, 3, 21},
                {1406, 22, 11, 14, 15, 1008, 7, 22},   {1406, 24, 15, 17, 998, 1009, 11, 23},
                {1406, 26, 19, 14, 41, 1010, 15, 24},  {1406, 28, 20, 14, 1523, 1011, 19, 25}};
  for (const auto& c : chests) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    Enter(g, c.map);
    // Each chest is a pair of events on one cell: layer 0 starts at first, and layer 1 waits on
    // condition c.
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    // Worked through the first row: item 3 gives "0003 1 0", flag 1000 gives "1000 1", and the
    // condition text is "1000" with no zero padding.
    char item[16], flag[16], cond[8];
    std::snprintf(item, sizeof item, "%04d 1 0", c.item);
    std::snprintf(flag, sizeof flag, "%04d 1", c.flag);
    std::snprintf(cond, sizeof cond, "%d", c.flag);
    ExpectCommands(g, {{c.first, OpItem, item, Add}, {c.first + 1, OpSetFlag, flag, Add}});
    ExpectConditions(g, {{c.c, CondFlagSet, cond}});
  }
  // Map 1404's rows between its chests stay empty.
  Enter(g, 1404);
  // Indices between and after 1404's chest chains hold no command.
  for (const int i : {3, 5, 10, 15, 20, 33}) EXPECT_EQ(Code(i), 0) << i;
  // The walkway: nine cells of one event without commands.
  Enter(g, 1405);
  // The walkway's nine cells belong to event 6, whose script start is 0, so stepping on them runs
  // nothing.
  EXPECT_EQ(CellsOf(g, 6), 9);
  ExpectEvents(g, {{6, 38, 11, 0, 1051, 2, 0, 0}, {6, 46, 11, 0, 1051, 2, 0, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(6), 2);
}

TEST_F(RiftTownTest, ThePedestalsAmbush) {
  Enter(g, 1408);
  // Events 10 and 11 share the pedestal cell (11,12). Event 11 needs condition 1, flag 2029, which
  // command 3 sets, so the ambush starts only once. The companion pairs at rows 13 to 15 have
  // layer-1 events under conditions 2 to 4.
  ExpectEvents(g, {{11, 11, 12, 1, 1001, 1910, 1, 0},
                   {10, 11, 12, 0, 1001, 1910, 0, 2},
                   {20, 10, 13, 0, 1001, 1901, 0, 0},
                   {21, 10, 13, 1, 45, 1901, 2, 0},
                   {23, 12, 13, 1, 46, 1902, 2, 0},
                   {25, 10, 14, 1, 46, 1903, 3, 0},
                   {27, 12, 14, 1, 45, 1904, 3, 0},
                   {29, 10, 15, 1, 45, 1905, 4, 0},
                   {30, 12, 15, 0, 1001, 1906, 0, 0},
                   {31, 12, 15, 1, 46, 1906, 4, 0}});
  EXPECT_EQ(g.field.EventTable.EventPassage(10), 1);
  EXPECT_EQ(g.field.EventTable.EventPassage(11), 1);
  // The three stages are each 51 indices apart: flags 2018, 2019 and 2020 are set at 14, 65 and
  // 116, and the first messages are at 39, 90 and 141. After the battle at 280, all three flags
  // are cleared at 281 to 283, so the companions hide again.
  ExpectCommands(
      g, {{2, OpLockInput, "1", Add},       {3, OpSetFlag, "2029 1", Add},   {4, OpFace, "01 1", Add},
          {9, OpFace, "06 1", Chain},       {14, OpSetFlag, "2018 1", Add},  {15, OpFace, "01 3", Add},
          {16, OpFace, "02 5", Chain},      {17, OpWait, "00002", Add},      {39, OpMessage, Text(39), Add},
          {63, OpWait, "00002", Add},       {65, OpSetFlag, "2019 1", Add},  {66, OpFace, "03 3", Add},
          {90, OpMessage, Text(90), Add},   {116, OpSetFlag, "2020 1", Add}, {117, OpFace, "05 3", Add},
          {141, OpMessage, Text(141), Add}, {167, OpFace, "05 3", Add},      {168, OpFace, "06 5", Chain},
          {172, OpFace, "04 3", Chain},     {173, OpWait, "00002", Add},     {223, OpMessage, Text(223), Add},
          {279, OpWait, "00002", Add},      {280, OpBattle, "00172", Add},   {281, OpSetFlag, "2018 0", Add},
          {282, OpSetFlag, "2019 0", Add},  {283, OpSetFlag, "2020 0", Add}, {284, OpLockInput, "0", Last}});
  ExpectConditions(g, {{1, CondFlagSet, "2029"},
                       {2, CondFlagSet, "2018"},
                       {3, CondFlagSet, "2019"},
                       {4, CondFlagSet, "2020"},
                       {5, CondFlagSet, "2021"}});
  // Before flag 2029 is set the pedestal runs event 10, and after it the layer-1 event 11, which
  // has no script.
  EXPECT_EQ(ActiveWith(g, 11, 12, {}), 10);
  EXPECT_EQ(ActiveWith(g, 11, 12, {2029}), 11);
  // A pair shows only while its flag is set.
  EXPECT_EQ(ActiveWith(g, 10, 14, {}), 24);
  // Cell (10,14) gives event 24 without flags and its layer-1 event 25 once flag 2019 is set.
  EXPECT_EQ(ActiveWith(g, 10, 14, {2019}), 25);
}

TEST_F(RiftTownTest, ThePedestalsReunionAndReturn) {
  Enter(g, 1408);
  // The reunion's event 12 starts at 285, right after the ambush chain's last index, 284.
  ExpectEvents(g, {{12, 11, 9, 0, 1001, 2, 0, 285},
                   {32, 11, 15, 0, 1001, 1907, 0, 0},
                   {33, 11, 15, 1, 51, 1907, 5, 0},
                   {34, 11, 17, 0, 1001, 1908, 0, 0},
                   {35, 11, 17, 1, 52, 1908, 5, 0}});
  // The reunion sets flag 2021 at 288, which brings out the companions gated on condition 5. It
  // fights battle 484 with the field music kept, then warps to map 0661 and unlocks input at 384.
  ExpectCommands(g, {{285, OpLockInput, "1", Add},
                     {286, OpWalkerStep, "2 01 1 1 10 16 1", Add},
                     {288, OpSetFlag, "2021 1", Add},
                     {289, OpWalkerStep, "4 01 0 0 07 04 1", Add},
                     {290, OpWalkerStep, "4 01 0 0 08 04 1", Chain},
                     {299, OpWalkerStep, "2 01 0 0 07 04 1", Add},
                     {300, OpWalkerStep, "4 01 0 0 08 04 1", Chain},
                     {301, OpWalkerStep, "4 01 0 0 08 04 1", Add},
                     {302, OpWalkerStep, "3 01 0 0 08 04 1", Add},
                     {303, OpFace, "07 7", Add},
                     {305, OpFace, "00 1", Add},
                     {306, OpKeepFieldMusic, "1", Add},
                     {307, OpBattle, "00484", Add},
                     {308, OpKeepFieldMusic, "0", Add},
                     {309, OpMusic, "026", Chain},
                     {312, OpLeaderOverride, "04", Add},
                     {321, OpLeaderOverride, "01", Add},
                     {323, OpWalkerStep, "4 01 1 1 08 08 1", Add},
                     {324, OpWalkerStep, "1 01 1 1 08 08 1", Add},
                     {337, OpWalkerStep, "4 01 0 0 07 01 1", Add},
                     {340, OpFace, "08 7", Add},
                     {342, OpMessage, Text(342), Add},
                     {343, OpKeyItem, "06 0", Add},
                     {344, OpLeaderOverride, "02", Add},
                     {350, OpLeaderOverride, "00", Add},
                     {351, OpSound, "0188", Add},
                     {352, OpHideLeader, "0", Add},
                     {353, OpWait, "00003", Add},
                     {354, OpHideLeader, "1", Add},
                     {371, OpWait, "00003", Add},
                     {372, OpWait, "00020", Add},
                     {373, OpWalkerStep, "4 01 0 0 08 01 1", Add},
                     {374, OpFace, "08 3", Add},
                     {379, OpMessageBottom, Text(379), Add},
                     {380, OpMessageBottom, Text(380), Add},
                     {381, OpWait, "00050", Add},
                     {382, OpWarp, "0661 015 012 0 2", Add},
                     {383, OpMusic, "127", Chain},
                     {384, OpLockInput, "0", Last}});
  int messages = 0;
  for (int i = 310; i <= 342; ++i) messages += Code(i) == OpMessage ? 1 : 0;
  // Counts every OpMessage between 310 and 342, 14 in all.
  EXPECT_EQ(messages, 14);
  EXPECT_EQ(Code(370), OpHideLeader);
  // The argument of command 370 is read through Text, the same store as the message strings.
  EXPECT_EQ(Text(370), "1");
  EXPECT_EQ(ChainEnd(285), 384);
  // The ambush (from 2) and the reunion (from 285) are separate chains: following ScriptNext from
  // each reaches 284 and 384 respectively.
  EXPECT_EQ(ChainEnd(2), 284);
  // The companions stay hidden until flag 2021; the reunion does not wait
  // for the ambush.
  EXPECT_EQ(ActiveWith(g, 11, 15, {}), 32);
  EXPECT_EQ(ActiveWith(g, 11, 9, {}), 12);
  EXPECT_EQ(ActiveWith(g, 11, 15, {2021}), 33);
}

TEST_F(RiftTownTest, TheReturnedTownsBorderRingAndDoors) {
  Enter(g, 1419);
  // Event 13 is the border ring. All of its cells share script 49, and only five of them are
  // listed here.
  ExpectEvents(g, {{20, 12, 8, 0, 34, 1901, 0, 1},
                   {21, 20, 21, 0, 37, 2, 0, 3},
                   {22, 11, 28, 0, 33, 3, 0, 5},
                   {23, 4, 11, 0, 29, 4, 0, 6},
                   {10, 5, 24, 0, 1001, 1, 0, 8},
                   {11, 23, 18, 0, 1001, 1, 0, 9},
                   {12, 21, 28, 0, 1001, 1, 0, 10},
                   {13, 1, 1, 0, 1001, 1, 0, 49},
                   {13, 39, 1, 0, 1001, 1, 0, 49},
                   {13, 1, 39, 0, 1001, 1, 0, 49},
                   {13, 39, 39, 0, 1001, 1, 0, 49},
                   {13, 20, 39, 0, 1001, 1, 0, 49}});
  // The ring x = 1, x = 39, y = 1, y = 39 for 1..39: 4 x 39 writes, the
  // four corners twice.
  EXPECT_EQ(CellsOf(g, 13), 4 * 39 - 4);
  // Cells just inside the ring, at (2,2) and (38,38), and just outside it, at (0,0) and (40,40),
  // stay empty.
  ExpectEmpty(g, {{2, 2, 0}, {38, 38, 0}, {0, 0, 0}, {40, 40, 0}});
  // Exit 11 and the border scripts at 48 and 49 all warp to the same spot on map 1001, and index
  // 50 holds nothing.
  ExpectCommands(g, {{2, OpMessage, Text(2), Last},
                     {4, OpMessage, Text(4), Last},
                     {5, OpMessage, Text(5), Last},
                     {7, OpMessage, Text(7), Last},
                     {8, OpWarp, "1421 003 012 0 1", Last},
                     {9, OpWarp, "1420 007 012 0 1", Last},
                     {10, OpWarp, "1423 016 011 0 1", Last},
                     {11, OpWarp, "1001 039 065 1 1", Last},
                     {48, OpWarp, "1001 039 065 1 1", Last},
                     {49, OpWarp, "1001 039 065 1 1", Last}});
  EXPECT_EQ(Code(50), 0);

  Enter(g, 1420);
  // Unlike 1410, the keeper column uses 1001 for events 5 to 8, and the two cells that take 23
  // belong to one event, 9.
  ExpectEvents(g, {{1, 7, 13, 0, 1001, 2, 0, 1},
                   {5, 7, 5, 0, 1001, 1, 0, 2},
                   {6, 9, 5, 0, 1001, 1, 0, 3},
                   {7, 10, 5, 0, 1001, 1, 0, 4},
                   {8, 12, 5, 0, 1001, 1, 0, 5},
                   {9, 7, 4, 0, 23, 1, 0, 6},
                   {9, 12, 4, 0, 23, 1, 0, 6},
                   {21, 12, 12, 0, 30, 5, 0, 6}});
  EXPECT_EQ(g.field.EventTable.EventFacing(9), 1);
  ExpectCommands(g, {{1, OpWarp, "1419 023 019 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "004", Last},
                     {4, OpOpenShop, "002", Last},
                     {5, OpOpenShop, "003", Last},
                     {6, OpMessage, Text(6), Add},
                     {7, OpMessage, Text(7), Last}});
  // The shop lists match the ones checked in map 1410.
  ExpectShop(g, 1, ShopKindWeapons, {150, 155, 161, 225, 246, 265, 301, 345});
  ExpectShop(g, 4, ShopKindWeapons, {110, 182, 1213, 1214, 1215, 1216, 330});
  ExpectShop(g, 2, ShopKindArmour, {428, 458, 480, 567, 576, 586, 857, 858});
  ExpectShop(g, 3, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856});

  Enter(g, 1421);
  // Event 23, the layer-1 event at (10,16), waits on condition 26, the same condition index as in
  // map 1411.
  ExpectEvents(g, {{1, 3, 13, 0, 1001, 2, 0, 1},
                   {4, 7, 5, 0, 1001, 1, 0, 2},
                   {6, 12, 5, 0, 1001, 1, 0, 3},
                   {7, 11, 5, 0, 1001, 1, 0, 4},
                   {8, 11, 4, 0, 23, 1, 0, 0},
                   {20, 6, 16, 0, 1009, 1, 0, 5},
                   {23, 10, 16, 1, 1009, 1, 26, 0}});
  ExpectCommands(g, {{1, OpWarp, "1419 005 025 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last},
                     {5, OpItem, "1532 1 0", Add},
                     {6, OpSetFlag, "1012 1", Add},
                     {9, OpItem, "1533 1 0", Add}});
  ExpectShop(g, 1, ShopKindInn, {500});
  ExpectShop(g, 2, ShopKindItems, {14, 1206, 4, 21, 22, 23, 74});
  ExpectShop(g, 3, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  // A treasure taken in the rift shows opened here.
  EXPECT_EQ(ActiveWith(g, 6, 16, {1012}), 21);

  Enter(g, 1423);
  // Unlike 1413, the second townsperson's talk is a two-command chain, 3 then 4.
  ExpectEvents(g, {{1, 16, 12, 0, 1001, 2, 0, 1}, {20, 8, 10, 0, 3, 1, 0, 2}, {21, 11, 6, 0, 4, 2, 0, 5}});
  ExpectCommands(g, {{1, OpWarp, "1419 021 029 0 1", Last},
                     {3, OpMessage, Text(3), Add},
                     {4, OpMessage, Text(4), Last},
                     {6, OpMessage, Text(6), Last}});
}

}  // namespace
}  // namespace qrzt
