// The coast town's shop buildings: the magic shop (581), the inn house with
// the item shop, the maker of magic goods and the renamer (582), and the arms
// shop with its two doors (583). A keeper stands behind the counter; stepping
// on the counter tile in front of it opens the shop. The magic shop and the
// first three arms counters sell other goods once the world has changed
// (flag 218). The keepers have no commands of their own: their first
// command is the empty row 0, so examining one from beside the counter does
// nothing.

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookKeeper = 23;

void Map581(ScriptWriter& w) {
  w.Exit(1, Warp(580, 35, 35, FaceKeep)).At(15, 26);
  w.Event(2).At(12, 18).At(15, 18).At(18, 18).Sprite(4).Trigger(TriggerExamine);
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.ShopCounter(3, 12, 19, 1, ShopKindMagic, {901, 902, 903, 904, 905, 907, 908, 909});
    w.ShopCounter(4, 15, 19, 2, ShopKindMagic, {919, 920, 921, 922, 923, 925, 926, 927});
    w.ShopCounter(5, 18, 19, 3, ShopKindMagic, {937, 938, 939, 940, 941, 943, 944});
  } else {
    w.ShopCounter(3, 12, 19, 1, ShopKindMagic, {910, 911, 912, 913, 914, 915});
    w.ShopCounter(4, 15, 19, 2, ShopKindMagic, {928, 929, 930, 931, 932, 933});
    w.ShopCounter(5, 18, 19, 3, ShopKindMagic, {946, 947, 948, 949, 950, 951});
  }
}

// The renamer came to learn magic and stayed to rename the party; his lines
// are written even after he has left (flag 261), though no event runs them.
void Renamer(ScriptWriter& w) {
  if (w.Flag(flags::kRenamerGone) == 0) w.Event(11).At(7, 12).Sprite(82).Trigger(TriggerExamine).Commands();
  w.Add(Message("魔法を　おぼえたくて◆この町へ　きたんだがね。"));
  w.Add(Message("ここへ　きても◆魔法の　ちからは◆身に　つかなかったよ。"));
  w.Add(Message("まあ　いいさ。◆ここからは　しょうばいだ。"));
  w.Add(SetFlag(269));
  w.Add(OpenRenameMenu());
  w.Last(Message("また　名前を　かえたく◆なったら　おいで。"));
}

void Map582(ScriptWriter& w) {
  w.Exit(1, Warp(580, 13, 20, FaceKeep)).At(12, 26);
  w.Blocker(2).At(10, 20).At(14, 20);
  w.Event(3).At(15, 17).Sprite(LookKeeper).Trigger(3);
  w.Event(4).At(9, 16).Sprite(LookKeeper).Trigger(5);
  w.ShopCounter(5, 14, 17, 1, ShopKindInn, {300});
  w.ShopCounter(6, 10, 16, 3, ShopKindItems, {1, 2, 4, 8, 9, 10, 12, 22});
  w.Event(7).At(9, 18).Sprite(14).Trigger(5);
  // The block begins at 1, so that row 0 stays empty for the keepers, and
  // every command stands one index later than it would from 0.
  w.ExpectNext(4);
  w.Event(8).At(10, 18).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(Message("ここは　魔力を　こめた◆品を　つくる　店だよ。"));
  w.OpenShop(5, ShopKindSynthesis, {1710, 1713, 1716, 1711, 1714, 1717, 1721, 1722});
  w.ExpectNext(6);
  Renamer(w);
}

void Map583(ScriptWriter& w) {
  w.Exit(1, Warp(580, 30, 16, FaceKeep)).At(22, 27);
  w.Exit(2, Warp(580, 23, 16, FaceKeep)).At(7, 27);
  EventWriter keepers = w.Event(3);
  for (const int x : {5, 8, 11, 18, 21, 24}) keepers.At(x, 17);
  keepers.Sprite(LookKeeper).Trigger(TriggerExamine);
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.ShopCounter(5, 5, 18, 1, ShopKindWeapons, {104, 134, 160, 172, 192, 207});
    w.ShopCounter(6, 8, 18, 2, ShopKindArmour, {423, 583, 704, 422, 582, 703});
    w.ShopCounter(7, 11, 18, 3, ShopKindArmour, {403, 453, 472, 473, 554, 560, 570});
  } else {
    w.ShopCounter(5, 5, 18, 1, ShopKindWeapons, {150, 155, 161, 225, 246, 265, 301, 345});
    w.ShopCounter(6, 8, 18, 2, ShopKindWeapons, {110, 182, 1213, 1214, 1215, 1216, 330});
    w.ShopCounter(7, 11, 18, 3, ShopKindArmour, {428, 458, 480, 567, 576, 586, 857, 858});
  }
  w.ShopCounter(8, 18, 18, 4, ShopKindAccessories, {801, 835, 836, 838});
  w.ShopCounter(9, 21, 18, 5, ShopKindAccessories, {802, 803, 840, 841, 864});
  w.ShopCounter(10, 24, 18, 6, ShopKindAccessories, {810, 811, 812, 813, 814, 815, 816});
}

constexpr MapBlock kBlocks[] = {{581, Map581}, {582, Map582}, {583, Map583}};

}  // namespace

std::span<const MapBlock> CoastTownShopsBlocks() { return kBlocks; }

}  // namespace qrzt
