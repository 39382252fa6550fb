// The past world's field (1001) and the village by the well (1002..1009).
//
// The field's outer ring leads back to the world sector it was entered
// from; ten entrances lead into the places of the past world, each with its
// caption and music; the airship stands where it was left. The village has
// a voice in its well that renames the members (until the renamer has left
// the coast town), an ingredient merchant, four hidden items and two
// recipes; its guard steps aside from the warehouse door once the party has
// been asked in (71) and is gone once the prisoner's ring is taken (72).
// The warehouse's back wall breaks open onto a passage down to the cell of
// a dying prisoner, who hands over a ring.
#include <initializer_list>
#include <string>

#include "frame/story_flags.h"
#include "scripts/parked_vehicles.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kAirship = 4;
constexpr int16_t kRingLook = 1081;  // answers from the airship too
constexpr int16_t kPathLook = 1051;  // a walkable path piece
constexpr int16_t kShopKeeper = 23;  // behind every counter of the village
constexpr int16_t kVillageGuard = 49;

const Speaker kWellVoice{"井戸の声"};
const Speaker kRenamingClerk{"名づけの精"};
const Speaker kMerchant{"食材屋"};
const Speaker kGuard{"見張り"};
const Speaker kPrisoner{"囚人"};

// An entrance of the field: the warp, the caption of the place entered, and
// last its music.
void Entrance(ScriptWriter& w, int e, const ScriptCommand& warp, const char* place, int track,
              std::initializer_list<std::pair<int, int>> cells) {
  EventWriter ev = w.Step(e).Condition(0);
  for (const auto& [x, y] : cells) ev.At(x, y);
  w.Add(warp);
  w.Add(Caption(place));
  w.Last(Music(track));
}

void Map1001(ScriptWriter& w) {
  // The ring one step inside the edge, on foot or aboard the airship: it
  // can be walked onto, so that a party that came in on foot is not shut in.
  EventWriter ring = w.Event(1);
  for (int i = 1; i <= 98; ++i) ring.At(i, 1).At(i, 98);
  for (int i = 1; i <= 98; ++i) ring.At(1, i).At(98, i);
  ring.Sprite(kRingLook).Trigger(TriggerStep).Passage(2).Commands();
  w.Last(Warp(150, 62, 45, FaceDownAlt));

  w.ExpectNext(2);
  Entrance(w, 2, Warp(1021, 12, 37, FaceUpAlt), names::kRuinsVillage, 75, {{13, 28}});
  Entrance(w, 3, Warp(1040, 19, 35, FaceUpAlt), names::kRichMansMansion, 63, {{24, 74}});
  Entrance(w, 4, Warp(1062, 21, 35, FaceUpAlt), names::kSummonTower, 151, {{46, 91}, {20, 63}});
  Entrance(w, 6, Warp(1120, 19, 7, FaceDownAlt), names::kFortressCorridor, 147, {{75, 34}});
  Entrance(w, 7, Warp(1015, 5, 6, FaceDownAlt), names::kGuardiansCave, 116, {{84, 50}});
  Entrance(w, 8, Warp(1002, 40, 55, FaceUpAlt), names::kPastVillage, 23, {{84, 59}, {85, 59}});
  Entrance(w, 9, Warp(1050, 40, 55, FaceUpAlt), names::kRiverCastleTown, 11,
           {{74, 56}, {75, 56}, {74, 57}, {75, 57}});
  Entrance(w, 10, Warp(1110, 26, 55, FaceUpAlt), names::kMagicTower, 198, {{30, 51}});
  // The way straight down to the cave's deepest chamber.
  Entrance(w, 11, Warp(1019, 20, 3, FaceDownAlt), names::kGuardiansCave, 116, {{86, 48}});
  Entrance(w, 12, Warp(1419, 12, 38, FaceUpAlt), names::kRiftTown, 176, {{39, 64}, {40, 64}});
  w.ExpectNext(32);
  w.Inert(50).Area(68, 29, 69, 30);
  ParkedVehicleEvents(w, kAirship, kAirship);
}

// The voice in the well renames the members.
void WellVoice(ScriptWriter& w) {
  w.Add(Message("井戸の　底から◆声が　する……。"));
  Talk(w, OpMessage, kWellVoice, {"旅の　かたがた。◆名前を　変えたく　なったら◆わたしが　つけ直そう。"});
  w.Add(Message("　さあ　どうぞ。"));
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(273));
  w.Last(Says(kRenamingClerk, "また　いつでも◆おいでなさい。"));
}

void Map1002(ScriptWriter& w) {
  EventWriter border = w.Exit(1, Warp(1001, 84, 60, FaceDownAlt));
  for (int i = 20; i <= 55; ++i) border.At(i, 8).At(i, 56);
  for (int i = 8; i <= 56; ++i) border.At(20, i).At(55, i);
  w.Exit(2, Warp(1003, 10, 15, FaceKeep)).At(33, 49);
  w.Exit(3, Warp(1004, 13, 16, FaceKeep)).At(45, 49);
  w.Exit(4, Warp(1005, 14, 25, FaceKeep)).At(35, 40);
  w.Exit(5, Warp(1006, 7, 12, FaceKeep)).At(28, 19);
  w.Inert(6).At(54, 46).At(52, 48).At(41, 23).At(32, 25).Sprite(kPathLook);

  // The voice answers only while the renamer still keeps his shop by the
  // coast; its commands are written either way.
  w.ExpectNext(6);
  if (w.Flag(flags::kRenamerGone) == 0) {
    w.Event(10).At(52, 52).At(53, 52).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  }
  WellVoice(w);

  w.ExpectNext(12);
  w.Event(11).At(26, 46).Sprite(37).Trigger(WalkerTrigger(0, 1)).Commands();
  w.Lines(OpMessage, {"ここは　井戸の　村。", "古い　井戸には　ふしぎな◆声が　すむと　言われてるよ。"});
  w.Event(12).At(30, 41).Sprite(26).Trigger(WalkerTrigger(0, 2)).Commands();
  w.Lines(OpMessage, {"見かけない　顔だね。", "この　あたりは◆魔物が　ふえて　物騒だよ。"});
  w.Event(13).At(42, 48).Sprite(28).Trigger(WalkerTrigger(0, 3)).Commands();
  w.Lines(OpMessage,
          {"北の　空に　大地が◆浮かんで　いるのを◆見たかい？", "あれが　落ちて　こないか◆心配で　ねむれないよ。"});
  w.Event(14).At(37, 26).Sprite(27).Trigger(WalkerTrigger(0, 4)).Commands();
  w.Lines(OpMessage, {"倉庫の　奥の　壁……◆なんだか　あやしい　音が◆するんだよ。"});
  w.Event(15).At(39, 49).Sprite(35).Trigger(WalkerTrigger(0, 5)).Commands();
  w.Lines(OpMessage, {"宿屋の　となりで◆道具が　買えるよ。", "旅の　そなえは◆しっかりね。"});
  // Written first on the tile that the hidden find takes over below.
  w.Event(18).At(50, 23).Sprite(29).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"この　村の　倉庫には◆見張りが　立って　いる。◆なにを　守って　いるのやら。",
                      "うわさでは　地下に◆牢屋が　あるとか……◆おっと　いまのは　内緒だ。"});

  w.ExpectNext(23);
  const std::string guard = "この　先は　倉庫だ。◆用の　ない　者は　通せん。";
  w.Event(19).At(28, 20).Sprite(kVillageGuard).Trigger(TriggerExamine).Commands();
  w.Last(Says(kGuard, guard));
  w.Cover(20, 1).At(28, 20);
  w.Event(21).At(26, 20).Sprite(kVillageGuard).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Says(kGuard, guard));
  w.Cover(22, 2).At(26, 20);

  w.ExpectNext(25);
  w.Event(23).At(53, 25).Sprite(69).Trigger(WalkerTrigger(0, 6)).Commands();
  Talk(w, OpMessage, kMerchant, {"いらっしゃい！◆とれたての　食材が◆そろってるよ。"});
  w.Add(OpenShop(1));
  w.ShopRow(1, ShopKindIngredients, {1501, 1513, 1516, 1521, 1551, 1564, 1571, 1580});
  w.Last(Says(kMerchant, "また　来てね！"));

  w.ExpectNext(28);
  w.Treasure(30, 50, 23, 2, 410, 21, TreasureHidden);
  w.Treasure(32, 27, 54, 7, 409, 22, TreasureHidden);
  w.Treasure(34, 46, 12, 10, 408, 23, TreasureHidden);
  w.Treasure(36, 23, 23, 553, 407, 24, TreasureHidden);

  w.ExpectNext(44);
  w.Event(55).At(23, 44).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(11), 584, w.RecipeLearned(11));
  w.Cover(56, 12).At(23, 44);
  w.Event(57).At(48, 55).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(80), 596, w.RecipeLearned(80));
  w.Cover(58, 13).At(48, 55);
  w.ExpectNext(52);

  w.Condition(1, IfFlagSet(flags::kPrincessMet));
  w.Condition(2, IfFlagSet(flags::kPrisonersRing));
  w.Condition(12, IfFlagSet(584));
  w.Condition(13, IfFlagSet(596));
}

void Map1003(ScriptWriter& w) {
  w.Exit(1, Warp(1002, 33, 50, FaceKeep)).At(10, 16);
  w.Event(10).At(10, 12).Sprite(34).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"北の　山の　ふもとに◆古い　塔が　ある。", "召喚の　力が　ねむる　塔じゃ。",
                      "行くなら　心して◆行きなされ。"});
  w.Event(11).At(7, 13).Sprite(31).Trigger(5).Commands();
  w.Lines(OpMessage, {"ゆうべ　北の　山に◆なにかが　落ちたのよ。"});
  w.Event(12).At(13, 13).Sprite(33).Trigger(3).Commands();
  w.Lines(OpMessage, {"伝説の　ジョブを◆知って　いるかい？◆すべてを　きわめた　者の……",
                      "いや　ただの　言い伝えさ。◆本当か　どうかは　知らん。"});
  w.ExpectNext(8);
}

void Map1004(ScriptWriter& w) {
  w.Exit(1, Warp(1002, 45, 50, FaceKeep)).At(13, 17);
  w.Event(4).At(12, 9).At(14, 9).At(16, 9).Sprite(kShopKeeper).Trigger(TriggerExamine);
  w.ShopCounter(5, 12, 10, 1, ShopKindInn, {500});
  w.ShopCounter(6, 14, 10, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  w.ShopCounter(7, 16, 10, 3, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  for (const int e : {5, 6, 7}) w.Event(e).Condition(0);
  w.ExpectNext(5);
}

// A counter read from the next tile, as the building's counters are.
void Counter(ScriptWriter& w, int e, int x, int y, int row, int16_t kind, std::initializer_list<int16_t> goods) {
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.OpenShop(row, kind, goods);
}

void Map1005(ScriptWriter& w) {
  w.Exit(1, Warp(1002, 35, 41, FaceKeep)).At(14, 26);
  w.Event(4)
      .At(4, 20)
      .At(4, 18)
      .At(21, 6)
      .At(23, 6)
      .At(25, 6)
      .At(27, 6)
      .Sprite(kShopKeeper)
      .Trigger(TriggerExamine);
  w.Event(5).At(10, 6).At(12, 6).Sprite(kShopKeeper).Trigger(TriggerExamine);
  Counter(w, 10, 21, 7, 1, ShopKindAccessories, {812, 813, 814, 815, 816, 817, 818, 819});
  Counter(w, 11, 23, 7, 2, ShopKindAccessories, {801, 835, 834, 836, 837, 838, 871});
  Counter(w, 12, 25, 7, 3, ShopKindAccessories, {840, 841, 842, 843, 844, 849, 850});
  Counter(w, 13, 27, 7, 4, ShopKindAccessories, {855, 856, 857, 858, 846, 847, 848});
  Counter(w, 14, 5, 18, 5, ShopKindWeapons, {230, 249, 266, 286, 304, 319, 331});
  Counter(w, 15, 5, 20, 6, ShopKindWeapons, {116, 145, 150, 155, 161, 184, 217});
  Counter(w, 16, 10, 7, 7, ShopKindArmour, {587, 431, 713, 807, 407, 428});
  Counter(w, 17, 12, 7, 8, ShopKindArmour, {568, 576, 577, 459, 463, 481});
  w.ExpectNext(10);
  w.Treasure(30, 26, 13, 1670, 585, 21, TreasureFixed);
}

// The warehouse, and the same room once its back wall is broken.
void Map1006And1007(ScriptWriter& w) {
  w.Exit(1, Warp(1002, 28, 20, FaceKeep)).At(7, 13);
  w.Exit(2, Warp(1008, 15, 6, FaceKeep)).At(32, 16);
  if (w.MapId() == 1006) {
    w.Event(3).At(12, 6).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
    w.Add(Sound(803));
    w.Add(Shake(35, 35));
    w.Add(Wait(35));
    w.Add(Sound(807));
    w.Last(Warp(1007, 12, 7, FaceKeep, WarpAtOnce));
  }
  w.ExpectNext(w.MapId() == 1006 ? 8 : 3);
  // The guard is always there.
  w.Event(21).At(7, 8).Sprite(kVillageGuard).Trigger(TriggerExamine).Commands();
  w.Add(Choice(50, "見張り「おまえら　村の　者か？◆はい◆いいえ"));
  w.Last(Says(kGuard, "ふむ……◆見ない　顔だが　まあいい。"));
  w.JumpTo(50);
  w.Last(Says(kGuard, "正直で　よろしい。"));
}

void Map1008(ScriptWriter& w) {
  w.Exit(1, Warp(1007, 32, 15, FaceKeep)).At(15, 5);
  w.Exit(2, Warp(1009, 11, 5, FaceKeep)).At(5, 21);
}

// The dying prisoner hands over the ring meant for the woman he loves.
void Prisoner(ScriptWriter& w) {
  const std::string love = names::kRiverPrincess;
  w.Add(Says(Member(1), "だれか　いるの？"));
  Talk(w, OpMessage, kPrisoner, {"たのみが……　ある……。◆もう　長くは　もたない。"});
  w.Add(Message("　この　指輪を……◆" + love + "に　とどけて　くれ。◆川向こうの　城下町に　いる。"));
  w.Add(Message("　約束を　守れなかった……。"));
  w.Add(Message("　そう　伝えて　ほしい。"));
  w.Add(Message("　" + love + "……◆すまない……。"));
  w.Add(Sound(806));
  w.Add(Message("「" + w.ItemName(898) + "」を◆うけとった。"));
  w.Add(Item(898));
  w.Add(Says(kPrisoner, "ありがとう……◆これで　やっと……◆眠れる……。"));
  w.Add(Message("……。"));
  w.Add(Message("囚人は　しずかに◆息を　ひきとった。"));
  w.Last(SetFlag(flags::kPrisonersRing));
}

void Map1009(ScriptWriter& w) {
  w.Exit(1, Warp(1008, 5, 20, FaceKeep)).At(11, 4);
  w.Event(2).At(25, 11).Sprite(16).Trigger(TriggerExamine).Commands();
  Prisoner(w);
  w.Cover(3, 1).At(25, 11);
  // A row of seven alike crates, two of which hide a find.
  for (int x = 14; x <= 20; ++x) w.Event(4).At(x, 6);
  w.Event(4).Sprite(LookPot).Trigger(TriggerExamine);
  w.ExpectNext(15);
  w.Treasure(30, 27, 7, 90, 406, 21, TreasureHidden);
  w.Treasure(32, 16, 6, 11, 405, 22, TreasureFixed);
  w.Treasure(34, 17, 6, 21, 404, 23, TreasureFixed);
  w.ExpectNext(27);
  w.Event(50).At(27, 9).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(20), 583, w.RecipeLearned(20));
  w.Cover(51, 12).At(27, 9);
  w.ExpectNext(31);
  w.Condition(1, IfFlagSet(flags::kPrisonersRing));
  w.Condition(12, IfFlagSet(583));
}

constexpr MapBlock kBlocks[] = {
    {1001, Map1001},        {1002, Map1002},        {1003, Map1003}, {1004, Map1004}, {1005, Map1005},
    {1006, Map1006And1007}, {1007, Map1006And1007}, {1008, Map1008}, {1009, Map1009}, {1000, nullptr},
    {1010, nullptr},        {1011, nullptr},        {1012, nullptr}, {1013, nullptr}, {1014, nullptr},
};

}  // namespace

std::span<const MapBlock> PastWorldVillageBlocks() { return kBlocks; }

}  // namespace qrzt
