// The travelling caravan's camp (1430), reached from the first world's
// sector 113 and its twin 138: every border tile leads back to the world
// map. Three magic shops, two weapon shops, an armour shop, an accessory
// shop and an inn, a recipe given away by one of four pots, a pot with a
// find, and four walkers with hints. The camp is the same on every visit.
// The ids of the bonus range that hold no map are declared here.
#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookCaravanMember = 23;

// A caravan member who stands and is spoken to, whose commands follow.
void Standing(ScriptWriter& w, int e, int x, int y, int look) {
  w.Event(e).At(x, y).Sprite(look).Trigger(TriggerExamine).Commands();
}

void Walking(ScriptWriter& w, int e, int x, int y, int look, int16_t trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

void Camp(ScriptWriter& w) {
  w.Exit(1, Warp(138, 20, 67, FaceDownAlt)).Border(0, 0, 29, 29).Condition(0);
  Standing(w, 2, 8, 24, LookCaravanMember);
  w.Last(Message("わたしたちは　キャラバン。◆旅を　しながら◆品物を　売っているのさ。"));
  // Four pots: two silent, the recipe on the top right, a find below it.
  w.Event(5).Area(20, 9, 21, 10).Sprite(LookPot).Trigger(TriggerExamine);
  w.ExpectNext(3);
  w.Event(6).At(21, 9).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(51), 733, w.RecipeLearned(51));
  w.Event(7).At(21, 9, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(1);
  w.Condition(1, IfFlagSet(733));
  w.ExpectNext(7);
  w.Treasure(8, 21, 10, 8, flags::kRiverCastleSecondFind, 25, TreasureFixed);
  Standing(w, 10, 7, 11, LookCaravanMember);
  w.Last(Message("旅の　あいだ　なにも◆こまらないように◆魔法だって　売ってるよ。"));
  Standing(w, 11, 15, 20, LookCaravanMember);
  w.Last(Message("ここは　宿だよ。◆旅人は　ここで　やすんで◆日の　光を　あびるのさ。"));
  w.ExpectNext(13);
  Walking(w, 12, 18, 25, 37, WalkerTrigger(0, 1));
  w.Add(PlaceKnown(12));
  w.Last(Message("北の　島には　" + names::Place(12) + "が　ある。◆つよい　者たちが　あつまる◆ところさ。"));
  w.ExpectNext(15);
  Standing(w, 13, 4, 9, 19);
  w.OpenShop(1, ShopKindMagic, {910, 911, 912, 913, 914, 915});
  Standing(w, 14, 5, 9, 3);
  w.OpenShop(2, ShopKindMagic, {928, 929, 930, 931, 932, 933});
  Standing(w, 15, 6, 9, 4);
  w.OpenShop(3, ShopKindMagic, {946, 947, 948, 949, 950, 951});
  Standing(w, 17, 17, 20, LookCaravanMember);
  w.OpenShop(4, ShopKindInn, {500});
  Standing(w, 18, 18, 10, LookCaravanMember);
  w.OpenShop(5, ShopKindAccessories, {805, 817, 818, 819, 837, 850, 855, 856});
  Standing(w, 20, 9, 9, LookCaravanMember);
  w.OpenShop(6, ShopKindWeapons, {107, 143, 177, 196, 210, 261});
  Standing(w, 21, 10, 9, LookCaravanMember);
  w.OpenShop(7, ShopKindWeapons, {223, 244, 281, 298, 312});
  Standing(w, 22, 11, 9, LookCaravanMember);
  w.OpenShop(8, ShopKindArmour, {426, 585, 707, 458, 476, 477, 556, 572});
  w.ExpectNext(23);
  Walking(w, 23, 22, 13, 29, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"さまよう　竜の　中でも◆いちばん　つよい　やつらには◆気をつけな。",
                      "まともに　たたかっても◆まず　かてや　しないよ。", "なにか　くふうが◆いるだろうね。"});
  Walking(w, 24, 2, 10, LookCaravanMember, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {"まえに　古い　石板を◆売ったことが　あってね。",
                      "ひとつめの　巨人の　よわみは◆その目だ　とだけ◆書いてあったよ。"});
  Walking(w, 25, 3, 15, 4, WalkerTrigger(0, 4));
  w.Lines(OpMessage,
          {"魔物の　わざで　いちばん◆こわいのは　ＨＰを　１に◆してしまう　わざだよ。", "それだけなら　まだいい。",
           "でも　ＨＰが　へりつづける◆状態の　ときに　くらったら……", "パーティは　ひとたまりも◆ないだろうね。"});
  w.ExpectNext(32);
  w.Blocker(26).At(13, 4).At(14, 4).At(15, 4).Trigger(TriggerExamine);
}

constexpr MapBlock kBlocks[] = {
    {1430, Camp},    {1431, nullptr}, {1444, nullptr}, {1445, nullptr},
    {1446, nullptr}, {1447, nullptr}, {1448, nullptr}, {1449, nullptr},
};

}  // namespace

std::span<const MapBlock> CaravanBlocks() { return kBlocks; }

}  // namespace qrzt
