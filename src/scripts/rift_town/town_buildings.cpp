// The rift town's buildings: the equipment shop with four keepers behind
// its counter (1410), the inn house with an inn, two item shops and two
// fixed treasures (1411), and a house of two residents who strayed in from
// the party's world (1413). Each keeper stands still facing the party and
// opens the shop when spoken to. The treasure flags 1012 and 1013 are shared
// with the inn house of the town returned to the world.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/rift_town/rift_town_shops.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookKeeper = 23;

// A keeper standing in walker slot `slot`, facing down, who opens shop row
// `row`.
void Keeper(ScriptWriter& w, int e, int slot, int x, int y, const rift_shops::Row& row) {
  w.Event(e).At(x, y).Sprite(LookKeeper).Trigger(1900 + slot).Facing(1).Commands();
  w.OpenShop(row.row, row.kind, row.goods);
}

void Map1410(ScriptWriter& w) {
  w.Exit(1, Warp(1409, 23, 18, FaceKeep)).At(7, 13);
  Keeper(w, 5, 1, 7, 3, rift_shops::kWeapons);
  Keeper(w, 6, 2, 9, 3, rift_shops::kMoreWeapons);
  Keeper(w, 7, 3, 10, 3, rift_shops::kArmour);
  Keeper(w, 8, 4, 12, 3, rift_shops::kAccessories);
  w.ExpectNext(6);
  w.Event(21).At(12, 9).Sprite(30).Trigger(5).Commands();
  w.Add(Message("ここで　装備を◆ととのえて　いきな。"));
  w.Last(Message("世界は　ちがっても◆くらしは　いつもどおりさ。"));
}

void Map1411(ScriptWriter& w) {
  w.Exit(1, Warp(1409, 4, 25, FaceKeep)).At(3, 5);
  Keeper(w, 4, 1, 7, 4, rift_shops::kInn);
  Keeper(w, 6, 2, 12, 4, rift_shops::kItems);
  Keeper(w, 7, 3, 11, 4, rift_shops::kMoreItems);
  w.ExpectNext(5);
  w.Treasure(20, 5, 14, 1532, flags::kRiftInnFirstFind, 25, TreasureFixed);
  w.Treasure(22, 10, 14, 1533, flags::kRiftInnSecondFind, 26, TreasureFixed);
}

void Map1413(ScriptWriter& w) {
  w.Exit(1, Warp(1409, 22, 27, FaceKeep)).At(16, 13);
  w.Event(20).At(8, 10).Sprite(3).Trigger(TriggerExamine).Commands();
  w.Add(Message("時の　魔法の　実験に◆しっぱいして　ここへ◆とばされて　きたのです。"));
  w.Last(Message("くにでは　みな　わたしが◆死んだと　おもって◆いるでしょうな。"));
  w.Event(21).At(11, 6).Sprite(4).Trigger(TriggerStep).Commands();
  w.Add(Message("わたしの　研究では　この空間は◆なにかに　封印されて◆いるようなのです。"));
  w.Last(Message("封印が　とければ　もとの◆世界に　もどれるかも◆しれません。"));
}

constexpr MapBlock kBlocks[] = {{1410, Map1410}, {1411, Map1411}, {1412, nullptr}, {1413, Map1413}};

}  // namespace

std::span<const MapBlock> RiftTownBuildingsBlocks() { return kBlocks; }

}  // namespace qrzt
