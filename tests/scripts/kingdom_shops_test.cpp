// The shops of the military kingdom's town (691..693): counters, keepers
// and the rows of wares of each map.
#include <gtest/gtest.h>

#include <memory>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test builds its own Game, so shop rows written by one test never reach another.
class KingdomShopsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(KingdomShopsTest, TheInnAndItsCounters) {
  Enter(g, 691);
  // The events with command 0 are keepers. The counters in front of them each run one command,
  // 2..5, that opens a shop.
  ExpectEvents(g, {{1, 18, 17, 0, 1001, 2, 0, 1},
                   {3, 18, 8, 0, 23, 1, 0, 0},
                   {4, 24, 11, 0, 23, 3, 0, 0},
                   {4, 24, 12, 0, 23, 3, 0, 0},
                   {5, 18, 9, 0, 1001, 0, 0, 2},
                   {6, 23, 11, 0, 1001, 0, 0, 3},
                   {7, 23, 12, 0, 1001, 0, 0, 4},
                   {8, 12, 8, 0, 69, 1, 0, 0},
                   {9, 12, 9, 0, 1001, 0, 0, 5}});
  ExpectCommands(g, {{1, OpWarp, "0690 008 043 0 1", Last},
                     {2, OpOpenShop, "001", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "003", Last},
                     {5, OpOpenShop, "004", Last}});
  // The inn's list holds the single value 500, while the three stores hold eight wares each.
  ExpectShop(g, 1, ShopKindInn, {500});
  ExpectShop(g, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 3, ShopKindItems, {14, 15, 1206, 4, 22, 23, 325, 326});
  ExpectShop(g, 4, ShopKindIngredients, {1510, 1512, 1513, 1516, 1538, 1551, 1564, 1583});
  // A keeper runs nothing: command 0 is never written.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
}

TEST_F(KingdomShopsTest, TheWeaponArmourAndAccessoryCountersInTheirRowOrder) {
  Enter(g, 692);
  // The counters at x 4, 12, 7 and 15 on row 9 run commands 3..6, which open shops 1, 4, 2 and 3.
  // So the two weapon rows belong to x 4 and x 12.
  ExpectEvents(g, {{1, 5, 14, 0, 1001, 2, 0, 1},
                   {2, 14, 14, 0, 1001, 2, 0, 2},
                   {3, 4, 8, 0, 23, 1, 0, 0},
                   {3, 15, 8, 0, 23, 1, 0, 0},
                   {4, 4, 9, 0, 1001, 0, 0, 3},
                   {5, 12, 9, 0, 1001, 0, 0, 4},
                   {6, 7, 9, 0, 1001, 0, 0, 5},
                   {7, 15, 9, 0, 1001, 0, 0, 6}});
  ExpectCommands(g, {{1, OpWarp, "0690 022 034 0 1", Last},
                     {2, OpWarp, "0690 025 034 0 1", Last},
                     {3, OpOpenShop, "001", Last},
                     {4, OpOpenShop, "004", Last},
                     {5, OpOpenShop, "002", Last},
                     {6, OpOpenShop, "003", Last}});
  ExpectShop(g, 1, ShopKindWeapons, {106, 141, 176, 195, 209, 258, 280, 347});
  ExpectShop(g, 4, ShopKindWeapons, {221, 222, 279, 295, 296, 297, 310, 311});
  // The armour row lists six wares, the other three rows of this map eight.
  ExpectShop(g, 2, ShopKindArmour, {425, 584, 706, 475, 563, 571});
  ExpectShop(g, 3, ShopKindAccessories, {834, 836, 837, 804, 814, 815, 816, 819});
}

TEST_F(KingdomShopsTest, TheMagicCountersAndNoRowLeftFromAnotherMap) {
  Enter(g, 691);
  // Slot 7, the eighth ware of shop 4, is written directly, so the last check depends on map 693's
  // script clearing it.
  g.events.ShopTable.ShopGoods(4, 7) = 1583;  // the ingredient row's last ware
  // Map 693 is entered by hand: setting the current map, erasing the script tables and running its
  // area script, starting from the shop rows 691 left.
  g.play.CurrentMapId = 693;
  ScriptWriter(g, 693).EraseTables(true);
  RunAreaScript(g, 693);
  ExpectEvents(g, {{1, 10, 16, 0, 1001, 2, 0, 1},
                   {2, 7, 8, 0, 23, 1, 0, 0},
                   {2, 13, 8, 0, 23, 1, 0, 0},
                   {3, 7, 9, 0, 1001, 0, 0, 2},
                   {4, 9, 9, 0, 1001, 0, 0, 3},
                   {5, 11, 9, 0, 1001, 0, 0, 4},
                   {6, 13, 9, 0, 1001, 0, 0, 5}});
  ExpectCommands(g, {{1, OpWarp, "0690 033 028 0 1", Last},
                     {2, OpOpenShop, "003", Last},
                     {3, OpOpenShop, "002", Last},
                     {4, OpOpenShop, "001", Last},
                     {5, OpOpenShop, "004", Last}});
  ExpectShop(g, 3, ShopKindMagic, {943, 944, 945, 946, 947, 948});
  ExpectShop(g, 2, ShopKindMagic, {907, 908, 909, 910, 911, 912});
  ExpectShop(g, 1, ShopKindMagic, {925, 926, 927, 928, 929, 930});
  // Shop 4 here lists five wares, so after this map's script its slot 7 must read 0 rather than
  // 1583.
  ExpectShop(g, 4, ShopKindMagic, {991, 992, 993, 994, 995});
  EXPECT_EQ(g.events.ShopTable.ShopGoods(4, 7), 0);
}

}  // namespace
}  // namespace qrzt
