// The rift town after it came back to the world (1419..1423), entered from
// the field of map 1001: the elder thanks the party, the residents speak of
// the world outside, the equipment shop and the inn house sell over their
// counters the same rows as in the rift, and the house's residents talk
// about the land around. The inn house's two treasures are the rift's own
// (flags 1012 and 1013). Walking off the town's edge leads back to the
// field.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/rift_town/rift_town_shops.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookKeeper = 23;

void Map1419(ScriptWriter& w) {
  const Speaker elder{names::kRiftElder};
  w.Event(20).At(12, 8).Sprite(34).Trigger(WalkerTrigger(9, 1)).Commands();
  w.Add(Says(elder, "おまえさんたちなら◆なにかを　なしとげると◆おもって　おった。"));
  w.Last(Says(elder, "だが　町ごと　もとの◆世界に　もどして◆くれるとは　のう。"));
  w.Event(21).At(20, 21).Sprite(37).Trigger(TriggerStep).Commands();
  w.Add(Message("やっと　もとの　世界に◆もどれたけど……"));
  w.Last(Message("そとは　魔物だらけで◆けっきょく　町から◆でられないよ。"));
  w.Event(22).At(11, 28).Sprite(33).Trigger(3).Commands();
  w.Last(Message("見ない　うちに　町の◆かたちが　かわってたの。◆なにが　あったのかしら。"));
  w.Event(23).At(4, 11).Sprite(29).Trigger(4).Commands();
  w.Add(Message("にぎやかな　ふたりづれが◆いたんだけどね。"));
  w.Last(Message("町が　もどったら　でていった◆きり　かえって　こないんだ。"));
  w.ExpectNext(8);
  w.Event(10).At(5, 24).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1421, 3, 12, FaceKeep));
  w.Event(11).At(23, 18).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1420, 7, 12, FaceKeep));
  w.Event(12).At(21, 28).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1423, 16, 11, FaceKeep));
  // The edge, one pass per i: each pass writes the same warp again, so the
  // event is left with the last one.
  EventWriter edge = w.Event(13);
  for (int i = 1; i <= 39; ++i) {
    edge.At(1, i)
        .At(39, i)
        .At(i, 1)
        .At(i, 39)
        .Sprite(LookInvisible)
        .Trigger(TriggerExamine)
        .Condition(0)
        .Commands();
    w.Last(Warp(1001, 39, 65, FaceDownAlt));
  }
  w.ExpectNext(50);
}

// A counter tile that opens a shop row when examined.
void Counter(ScriptWriter& w, int e, int x, int y, const rift_shops::Row& row) {
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.OpenShop(row.row, row.kind, row.goods);
}

void Map1420(ScriptWriter& w) {
  w.Exit(1, Warp(1419, 23, 19, FaceKeep)).At(7, 13);
  Counter(w, 5, 7, 5, rift_shops::kWeapons);
  Counter(w, 6, 9, 5, rift_shops::kMoreWeapons);
  Counter(w, 7, 10, 5, rift_shops::kArmour);
  Counter(w, 8, 12, 5, rift_shops::kAccessories);
  w.ExpectNext(6);
  w.Event(9).At(7, 4).At(9, 4).At(10, 4).At(12, 4).Sprite(LookKeeper).Trigger(TriggerExamine).Facing(1).Commands();
  w.Event(21).At(12, 12).Sprite(30).Trigger(5).Commands();
  w.Add(Message("ここで　装備を◆ととのえて　いきな。"));
  w.Last(Message("世界は　もどったけど◆品ぞろえは　かわらないよ。"));
}

void Map1421(ScriptWriter& w) {
  w.Exit(1, Warp(1419, 5, 25, FaceKeep)).At(3, 13);
  Counter(w, 4, 7, 5, rift_shops::kInn);
  Counter(w, 6, 12, 5, rift_shops::kItems);
  Counter(w, 7, 11, 5, rift_shops::kMoreItems);
  w.Event(8).At(7, 4).At(12, 4).At(11, 4).Sprite(LookKeeper).Trigger(TriggerExamine).Facing(1);
  w.ExpectNext(5);
  w.Treasure(20, 6, 16, 1532, flags::kRiftInnFirstFind, 25, TreasureFixed);
  w.Treasure(22, 10, 16, 1533, flags::kRiftInnSecondFind, 26, TreasureFixed);
}

void Map1423(ScriptWriter& w) {
  w.Exit(1, Warp(1419, 21, 29, FaceKeep)).At(16, 12);
  w.Event(20).At(8, 10).Sprite(3).Trigger(TriggerExamine).Commands();
  w.Add(Message("西の　塔は　伝説の◆魔法の　塔に　ちがいない。"));
  w.Add(Message("あの　塔の　なかでは◆魔法しか　つかえぬ　そうじゃ。"));
  w.Last(Message("究極の　魔法が　ねむって◆いるとも　いわれておる。"));
  w.Event(21).At(11, 6).Sprite(4).Trigger(TriggerStep).Commands();
  w.Add(Message("あの　はざまは　封印された◆浮遊大陸　だったのです。"));
  w.Last(Message("わたしの　研究は◆ただしかった！"));
}

constexpr MapBlock kBlocks[] = {
    {1414, nullptr}, {1415, nullptr}, {1416, nullptr}, {1417, nullptr}, {1418, nullptr}, {1419, Map1419},
    {1420, Map1420}, {1421, Map1421}, {1422, nullptr}, {1423, Map1423}, {1424, nullptr}, {1425, nullptr},
    {1426, nullptr}, {1427, nullptr}, {1428, nullptr}, {1429, nullptr},
};

}  // namespace

std::span<const MapBlock> ReturnedTownBlocks() { return kBlocks; }

}  // namespace qrzt
