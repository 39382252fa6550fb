// The coast town's shop buildings: every counter and shop row on both sides
// of the world, the inn house's renamer while he stays, and keepers that do
// nothing when examined from beside the counter.
#include <gtest/gtest.h>

#include <memory>

#include "events/event_state.h"
#include "events/interpreter.h"
#include "frame/story_flags.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets a fresh Game; g aliases the object owned by game_, which must be declared first.
class CoastTownShopsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // Runs the event on (x, y) layer 0 from its first command, as examining
  // it does; returns the map a warp asked for (0 for none).
  int32_t WarpWhenExamined(int x, int y) {
    // EventGrid yields the event id on layer 0 of the cell, and EventScript turns that id into the
    // event's first command.
    int16_t command = g.field.EventTable.EventScript(g.field.EventGrid(x, y, 0));
    RunEventScript(g, command);
    // The function does not reset WarpMap, so callers zero GameVars beforehand; otherwise a warp
    // from an earlier run would read as this one's.
    return g.GameVars[WarpMap];
  }
};

TEST_F(CoastTownShopsTest, TheMagicShopInBothWorlds) {
  Enter(g, 581);
  // The counter is event 2, on three cells of row 18, with first command 0. The keepers are events
  // 3–5 on row 19, running commands 2–4, which open shops 001–003. The exit, event 1, runs command
  // 1.
  ExpectEvents(g, {{1, 15, 26, 0, 1001, 2, 0, 1},
                   {2, 12, 18, 0, 4, 1, 0, 0},
                   {2, 15, 18, 0, 4, 1, 0, 0},
                   {2, 18, 18, 0, 4, 1, 0, 0},
                   {3, 12, 19, 0, 1001, 0, 0, 2},
                   {4, 15, 19, 0, 1001, 0, 0, 3},
                   {5, 18, 19, 0, 1001, 0, 0, 4}});
  ExpectCommands(g, {{1, OpWarp, "0580 035 035 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindMagic, {901, 902, 903, 904, 905, 907, 908, 909});
  ExpectShop(g, 2, ShopKindMagic, {919, 920, 921, 922, 923, 925, 926, 927});
  ExpectShop(g, 3, ShopKindMagic, {937, 938, 939, 940, 941, 943, 944});

  // In the second world the keepers keep their tiles and commands while the goods change. Shop 1
  // goes from eight goods (901–909, with 906 left out) to six (910–915).
  Enter(g, 581, {flags::kSecondWorld});
  ExpectEvents(g, {{3, 12, 19, 0, 1001, 0, 0, 2}, {5, 18, 19, 0, 1001, 0, 0, 4}});
  ExpectShop(g, 1, ShopKindMagic, {910, 911, 912, 913, 914, 915});
  ExpectShop(g, 2, ShopKindMagic, {928, 929, 930, 931, 932, 933});
  ExpectShop(g, 3, ShopKindMagic, {946, 947, 948, 949, 950, 951});
}

TEST_F(CoastTownShopsTest, TheInnHouseWithItsRenamer) {
  Enter(g, 582);
  ExpectEvents(g, {{1, 12, 26, 0, 1001, 2, 0, 1},
                   {2, 10, 20, 0, 1000, 0, 0, 0},
                   {2, 14, 20, 0, 1000, 0, 0, 0},
                   {3, 15, 17, 0, 23, 3, 0, 0},
                   {4, 9, 16, 0, 23, 5, 0, 0},
                   {5, 14, 17, 0, 1001, 0, 0, 2},
                   {6, 10, 16, 0, 1001, 0, 0, 3},
                   {7, 9, 18, 0, 14, 5, 0, 0},
                   {8, 10, 18, 0, 1001, 0, 0, 4},
                   {11, 7, 12, 0, 82, 1, 0, 6}});
  ExpectCommands(g, {{1, OpWarp, "0580 013 020 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "003", Last},
                     {4, OpMessage, g.events.ScriptText[4], Add},
                     {5, OpOpenShop, "005", Last},
                     {6, OpMessage, g.events.ScriptText[6], Add},
                     {8, OpMessage, g.events.ScriptText[8], Add},
                     {9, OpSetFlag, "0269 1", Add},
                     {10, OpSpecial, "18", Add},
                     {11, OpMessage, g.events.ScriptText[11], Last}});
  // The inn row lists a single good, 300. The items and synthesis rows are opened by commands 3
  // and 5 through the events at (10,16) and (10,18).
  ExpectShop(g, 1, ShopKindInn, {300});
  ExpectShop(g, 3, ShopKindItems, {1, 2, 4, 8, 9, 10, 12, 22});
  ExpectShop(g, 5, ShopKindSynthesis, {1710, 1713, 1716, 1711, 1714, 1717, 1721, 1722});
  // No command here opens shop 002 or 004 (the opens are 001, 003 and 005), so those rows keep an
  // empty first good.
  for (const int row : {2, 4}) EXPECT_EQ(g.events.ShopTable.ShopGoods(row, 0), 0) << row;

  // Once he has left his lines stand, but no event starts them.
  Enter(g, 582, {261});
  // With flag 261 set, event 11 (the renamer at (7,12), first command 6) owns no cell, but
  // commands 6 and 11 are still loaded.
  EXPECT_EQ(CellsOf(g, 11), 0);
  ExpectCommands(g, {{6, OpMessage, g.events.ScriptText[6], Add}, {11, OpMessage, g.events.ScriptText[11], Last}});
}

TEST_F(CoastTownShopsTest, TheArmsShopInBothWorlds) {
  Enter(g, 583);
  ExpectEvents(g, {{1, 22, 27, 0, 1001, 2, 0, 1},
                   {2, 7, 27, 0, 1001, 2, 0, 2},
                   {3, 5, 17, 0, 23, 1, 0, 0},
                   {3, 24, 17, 0, 23, 1, 0, 0},
                   {5, 5, 18, 0, 1001, 0, 0, 3},
                   {6, 8, 18, 0, 1001, 0, 0, 4},
                   {7, 11, 18, 0, 1001, 0, 0, 5},
                   {8, 18, 18, 0, 1001, 0, 0, 6},
                   {9, 21, 18, 0, 1001, 0, 0, 7},
                   {10, 24, 18, 0, 1001, 0, 0, 8}});
  // Only two of event 3's cells are listed, but it covers six cells in total.
  EXPECT_EQ(CellsOf(g, 3), 6);
  ExpectCommands(g, {{1, OpWarp, "0580 030 016 0 1", Last},
                     {2, OpWarp, "0580 023 016 0 1", Last},
                     {3, OpOpenShop, "001", Last},
                     {8, OpOpenShop, "006", Last}});
  ExpectShop(g, 1, ShopKindWeapons, {104, 134, 160, 172, 192, 207});
  ExpectShop(g, 2, ShopKindArmour, {423, 583, 704, 422, 582, 703});
  ExpectShop(g, 3, ShopKindArmour, {403, 453, 472, 473, 554, 560, 570});
  ExpectShop(g, 4, ShopKindAccessories, {801, 835, 836, 838});
  ExpectShop(g, 5, ShopKindAccessories, {802, 803, 840, 841, 864});
  ExpectShop(g, 6, ShopKindAccessories, {810, 811, 812, 813, 814, 815, 816});

  // The second counter turns from armour to weapons; the accessories stay.
  Enter(g, 583, {flags::kSecondWorld});
  ExpectEvents(g, {{5, 5, 18, 0, 1001, 0, 0, 3}, {10, 24, 18, 0, 1001, 0, 0, 8}});
  ExpectShop(g, 1, ShopKindWeapons, {150, 155, 161, 225, 246, 265, 301, 345});
  // In the second world, row 2 changes kind from armour to weapons, and its list includes
  // 1213–1216.
  ExpectShop(g, 2, ShopKindWeapons, {110, 182, 1213, 1214, 1215, 1216, 330});
  ExpectShop(g, 3, ShopKindArmour, {428, 458, 480, 567, 576, 586, 857, 858});
  ExpectShop(g, 6, ShopKindAccessories, {810, 811, 812, 813, 814, 815, 816});
}

TEST_F(CoastTownShopsTest, AKeeperExaminedFromBesideItsCounterSendsNoOneOut) {
  // Every listed cell belongs to an event whose first command is 0, and on these maps slot 0 is
  // empty, because each exit's warp sits at command 1.
  const struct {
    int16_t map;
    int x, y;  // a keeper, or a blocking cell of the counter
  } cases[] = {{581, 15, 18}, {582, 15, 17}, {582, 10, 20}, {583, 24, 17}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    Enter(g, c.map);
    // Zeroing before each run keeps a WarpMap left by the previous map from passing as this one's
    // result.
    g.GameVars.fill(0);
    EXPECT_EQ(WarpWhenExamined(c.x, c.y), 0);
  }
  // The exit still leads out.
  g.GameVars.fill(0);
  // The loop ended on map 583, whose exit at (22,27) is event 1. Its command 1 warps with "0580
  // 030 016", so WarpMap reads 580.
  EXPECT_EQ(WarpWhenExamined(22, 27), 580);
}

}  // namespace
}  // namespace qrzt
