// The shops of the military kingdom's town (691..693): the inn with its
// item and ingredient counters, the weapon, armour and accessory counters,
// and the four magic counters. Each counter is an invisible event on the
// tile in front of its keeper, who stands there without a word.

#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookKeeper = 23;

// The invisible event on a counter tile, whose shop command is written next.
void Counter(ScriptWriter& w, int e, int x, int y) {
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(0).Commands();
}

void Map691(ScriptWriter& w) {
  w.Exit(1, Warp(690, 8, 43, FaceKeep)).At(18, 17);
  w.Event(3).At(18, 8).Sprite(LookKeeper).Trigger(1);
  w.Event(4).At(24, 11).At(24, 12).Sprite(LookKeeper).Trigger(3);
  Counter(w, 5, 18, 9);
  w.OpenShop(1, ShopKindInn, {500});
  Counter(w, 6, 23, 11);
  w.OpenShop(2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  Counter(w, 7, 23, 12);
  w.OpenShop(3, ShopKindItems, {14, 15, 1206, 4, 22, 23, 325, 326});
  w.Event(8).At(12, 8).Sprite(69).Trigger(1);
  Counter(w, 9, 12, 9);
  w.OpenShop(4, ShopKindIngredients, {1510, 1512, 1513, 1516, 1538, 1551, 1564, 1583});
}

void Map692(ScriptWriter& w) {
  w.Exit(1, Warp(690, 22, 34, FaceKeep)).At(5, 14);
  w.Exit(2, Warp(690, 25, 34, FaceKeep)).At(14, 14);
  w.Event(3).At(4, 8).At(7, 8).At(12, 8).At(15, 8).Sprite(LookKeeper).Trigger(1);
  Counter(w, 4, 4, 9);
  w.OpenShop(1, ShopKindWeapons, {106, 141, 176, 195, 209, 258, 280, 347});
  Counter(w, 5, 12, 9);
  w.OpenShop(4, ShopKindWeapons, {221, 222, 279, 295, 296, 297, 310, 311});
  Counter(w, 6, 7, 9);
  w.OpenShop(2, ShopKindArmour, {425, 584, 706, 475, 563, 571});
  Counter(w, 7, 15, 9);
  w.OpenShop(3, ShopKindAccessories, {834, 836, 837, 804, 814, 815, 816, 819});
}

void Map693(ScriptWriter& w) {
  w.Exit(1, Warp(690, 33, 28, FaceKeep)).At(10, 16);
  w.Event(2).At(7, 8).At(9, 8).At(11, 8).At(13, 8).Sprite(LookKeeper).Trigger(1);
  Counter(w, 3, 7, 9);
  w.OpenShop(3, ShopKindMagic, {943, 944, 945, 946, 947, 948});
  Counter(w, 4, 9, 9);
  w.OpenShop(2, ShopKindMagic, {907, 908, 909, 910, 911, 912});
  Counter(w, 5, 11, 9);
  w.OpenShop(1, ShopKindMagic, {925, 926, 927, 928, 929, 930});
  Counter(w, 6, 13, 9);
  w.OpenShop(4, ShopKindMagic, {991, 992, 993, 994, 995});
}

constexpr MapBlock kBlocks[] = {{691, Map691}, {692, Map692}, {693, Map693}};

}  // namespace

std::span<const MapBlock> KingdomShopsBlocks() { return kBlocks; }

}  // namespace qrzt
