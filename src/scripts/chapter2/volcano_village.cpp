// The village at the foot of the volcano (641) with its houses: the old man
// who buried something (642), the market hall with eight counters and the
// renaming clerk (643), the inn (644) and the family of the soldier from the
// forest kingdom (645), whose house changes with the story: the first world,
// the second with the father away (his ring to be found), and the father
// home again. Villagers speak of the volcano, give battle hints and recipes;
// a spell book lies hidden at the village's edge.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// The look of every keeper in the market hall (643) and the inn (644).
constexpr int16_t LookKeeper = 23;

// Opens event e as one figure at (x, y) on layer 0 with the given look and trigger. Commands() is
// called last, so the writer calls that come right after (Lines, Add, Gift) become this figure's
// lines. Each call must therefore be followed by its own lines before the next event is opened.
void Villager(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

// Shared by the cook in both worlds. In the first world it is all he says; in the second it is
// what his layer-1 event says once the recipe has been given.
const std::string kJobHint = "「しらべる」の　とくいな◆ジョブなら　敵を　しらべる◆魔法は　いらないぜ。";

void Map641(ScriptWriter& w) {
  // Place 31 names the village. The market hall's greeting uses it too.
  const std::string village = names::Place(31);
  // One exit to the world map whose four areas trace the map's border: rows 1 and 38, and columns
  // 1 and 38, each from 0 to 38. Stepping onto any of them lands at (88, 19) on map 110.
  EventWriter edge = w.Exit(1, Warp(110, 88, 19, FaceDownAlt));
  edge.Area(0, 1, 38, 1).Area(0, 38, 38, 38).Area(1, 0, 1, 38).Area(38, 0, 38, 38);
  w.Exit(2, Warp(642, 10, 15, FaceKeep)).At(8, 16);
  // The three market doors at (18, 21), (22, 22) and (26, 21) lead to three spots in 643. That
  // map's exits return the party one row below the door it used; for example, the door at (18, 21)
  // brings it back to (18, 22).
  w.Exit(3, Warp(643, 8, 14, FaceKeep)).At(18, 21);
  w.Exit(4, Warp(643, 15, 17, FaceKeep)).At(22, 22);
  w.Exit(5, Warp(643, 22, 14, FaceKeep)).At(26, 21);
  w.Exit(6, Warp(644, 12, 17, FaceKeep)).At(30, 28);
  // Three doors lead into the family's house.
  w.Exit(7, Warp(645, 14, 27, FaceKeep)).At(4, 28).At(29, 9).At(30, 9);
  Villager(w, 10, 17, 35, 27, TriggerExamine);
  w.Lines(OpMessage, {"ここは　" + village + "。◆" + names::Place(30) + "の　ふもとの◆村さ。"});
  w.ExpectNext(9);
  // The world flag is read while the map is written, so only one branch's villagers exist. Both
  // branches use events 10 to 13 and 17 on the same tiles but change their words, and event 12's
  // look (31 or 28).
  const bool second = w.Flag(flags::kSecondWorld) != 0;
  if (!second) {
    Villager(w, 11, 4, 31, 37, WalkerTrigger(0, 2));
    // Speaking to him marks place 30 as known before his line appears.
    w.Add(PlaceKnown(30));
    w.Lines(OpMessage, {"東の　山は　" + names::Place(30) + "。◆中には　まっかな◆ようがんが　流れているよ。"});
    Villager(w, 12, 14, 15, 31, WalkerTrigger(0, 3));
    w.Lines(OpMessage,
            {"火山に　入った　冒険者は◆だれも　もどって　こない。", "だから　村の　者は◆近づかないんだ。"});
    Villager(w, 13, 24, 29, 38, 3);
    w.Lines(OpMessage, {"じばくする　魔物は◆のこりの　ＨＰを　そのまま◆ぶつけてくる。",
                        "先に　ＨＰを　へらして◆おくと　いいぞ。"});
    Villager(w, 17, 24, 7, 38, WalkerTrigger(0, 6));
    w.Lines(OpMessage, {kJobHint});
    w.ExpectNext(16);
  } else {
    Villager(w, 11, 4, 31, 37, WalkerTrigger(0, 2));
    w.Lines(OpMessage, {"伝説の　武器が　１３本◆あるという　うわさだ。"});
    Villager(w, 12, 14, 15, 28, WalkerTrigger(0, 3));
    w.Lines(OpMessage, {"伝説の　魔物たちが◆よみがえった　らしい。", "世界が　ひとつに　なって◆魔物も　ふえた。",
                        "これは　世界の◆おわりなのかねえ。"});
    Villager(w, 13, 24, 29, 38, 3);
    w.Lines(OpMessage, {"記憶を　なくしたら◆魔法で　なおせるぞ。"});
    // The cook gives his speciality's recipe once, then the job hint.
    Villager(w, 17, 24, 7, 38, WalkerTrigger(0, 6));
    w.Add(Message("わしの　自慢の　料理を◆ふるまいたいが　いまは◆つくる　ひまが　ない。"));
    w.Add(Message("レシピを　やるから◆あんたらが　つくって　みな。"));
    // Gift teaches recipe 92 with its line and sets kVillageCookRecipe. Condition 12 tests that
    // flag, so event 18, the same cook on layer 1 with only the job hint, takes over from then on.
    w.Gift(LearnRecipe(92), flags::kVillageCookRecipe, w.RecipeLearned(92));
    w.Event(18).At(24, 7, 1).Sprite(38).Trigger(WalkerTrigger(0, 6)).Condition(12).Commands();
    w.Lines(OpMessage, {kJobHint});
    w.Condition(12, IfFlagSet(flags::kVillageCookRecipe));
    w.ExpectNext(21);
  }
  // The spell book at the edge, covered once its spell is learned.
  w.Event(21).At(35, 16).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Item(924));
  w.Add(Sound(806));
  w.Last(Message("「" + w.ItemName(924) + "」を手に入れた"));
  w.Event(22).At(35, 16, 1).Sprite(LookBlocker).Trigger(0).Condition(3);
  // Condition 3 tests whether spell 23 is learned, not a flag. Learning the spell by any means
  // brings out the layer-1 blocker over the book.
  w.Condition(3, IfSpellLearned(23));
  Villager(w, 23, 27, 10, 69, TriggerExamine);
  w.Add(Message("おれは　旅の　職人。◆肉を　うまく◆しあげて　やるよ。"));
  w.Add(Message("なにを　つくる？"));
  // Shop 5 is a processing shop with four rows; he speaks two lines before it opens.
  w.OpenShop(5, ShopKindProcessing, {1743, 1744, 1745, 1746});
  // His farewell is written after the shop, where no event starts.
  w.Last(Message("また　肉を　もって◆きてくれよな。"));
  Villager(w, 24, 26, 10, 14, TriggerExamine);
  w.Add(MessageBottom("のろわれた　コインが◆あるなら　わしに◆まかせなさい。"));
  // Shop 6 is a synthesis shop, opened after one line in the bottom window. Unlike shop 5, it has
  // no closing line.
  w.OpenShop(6, ShopKindSynthesis, {1701, 1702, 1703, 1721});
}

void Map642(ScriptWriter& w) {
  w.Exit(1, Warp(641, 8, 17, FaceKeep)).At(10, 16);
  Villager(w, 9, 9, 9, 28, 3);
  w.Lines(OpMessage, {"むかし　なにかを◆うめたんじゃが……。", "どこだったかのう。◆たしか　木の　根もとに……。"});
  Villager(w, 13, 6, 9, 29, 5);
  w.Lines(OpMessage, {"じいさんの　話は◆あてに　しないで。", "なにを　うめたのかも◆おぼえて　ないんだから。"});
  // Eight pots on a row; only the last holds the recipe.
  w.Event(31).At(14, 6).At(15, 6).At(16, 6).At(3, 6).At(4, 6).At(5, 6).At(6, 6).Sprite(1008).Trigger(
      TriggerExamine);
  w.ExpectNext(6);
  // Only this pot, the eighth at (17, 6), teaches recipe 45. Event 33 is the same pot on layer 1
  // under condition 12, once kVillageBuriedRecipe is set.
  w.Event(32).At(17, 6).Sprite(1008).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(45), flags::kVillageBuriedRecipe, w.RecipeLearned(45));
  w.Event(33).At(17, 6, 1).Sprite(1008).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, IfFlagSet(flags::kVillageBuriedRecipe));
}

// The renaming clerk stands at the hall only until he leaves (flag 261);
// his lines are written either way.
void RenamingClerk(ScriptWriter& w) {
  if (w.Flag(flags::kRenamerGone) == 0) w.Event(21).At(19, 11).Sprite(82).Trigger(TriggerExamine).Commands();
  w.Add(Message("この　市場の　品は◆どれも　すばらしい。"));
  w.Add(Message("さて　しょうばいだ。◆名前を　かえて　あげよう。"));
  // The rename menu opens before kVillageRenamed is set, so within this event the flag follows the
  // menu.
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(flags::kVillageRenamed));
  w.Last(Message("また　名前を　かえたく◆なったら　おいで。"));
}

void Map643(ScriptWriter& w) {
  // Each exit lands one row below the village door that leads to it.
  w.Exit(1, Warp(641, 18, 22, FaceKeep)).At(8, 15);
  w.Exit(2, Warp(641, 22, 23, FaceKeep)).At(15, 18);
  w.Exit(3, Warp(641, 26, 22, FaceKeep)).At(22, 15);
  // Six keepers in one event, with a look and an examine trigger but no commands written for them.
  w.Event(4)
      .At(5, 12)
      .At(8, 9)
      .At(12, 9)
      .At(17, 9)
      .At(22, 9)
      .At(26, 12)
      .Sprite(LookKeeper)
      .Trigger(TriggerExamine);
  w.Event(5).At(6, 11).Sprite(LookKeeper).Trigger(5);
  w.Event(6).At(25, 11).Sprite(LookKeeper).Trigger(3);
  // A keeper's greeting, written where no event starts.
  w.Last(Message("いらっしゃい！◆" + names::Place(31) + "の　市場へ◆ようこそ。"));
  w.ExpectNext(5);
  // Eight counters whose fourth argument runs from 1 to 8 in the order written. Each counter gets
  // its kind and its list of rows.
  w.ShopCounter(10, 7, 11, 1, ShopKindWeapons, {105, 136, 255, 256, 257, 173, 174, 175});
  w.ShopCounter(11, 8, 10, 2, ShopKindArmour, {424, 454, 474, 554, 561, 705});
  w.ShopCounter(12, 5, 13, 3, ShopKindAccessories, {810, 811, 812, 813, 814, 815, 817, 818});
  w.ShopCounter(13, 12, 10, 4, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  w.ShopCounter(14, 17, 10, 5, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  w.ShopCounter(15, 24, 11, 6, ShopKindMagic, {925, 926, 927});
  w.ShopCounter(16, 22, 10, 7, ShopKindMagic, {907, 908, 909, 910});
  w.ShopCounter(17, 26, 13, 8, ShopKindMagic, {943, 944});
  w.ExpectNext(13);
  RenamingClerk(w);
}

void Map644(ScriptWriter& w) {
  w.Exit(1, Warp(641, 30, 29, FaceKeep)).At(12, 18);
  w.Event(3).At(12, 14).Sprite(LookKeeper).Trigger(TriggerExamine);
  // The inn is this map's counter 1, of the inn kind, with one row, 300. Keeper event 3 beside it
  // has no commands.
  w.ShopCounter(4, 12, 15, 1, ShopKindInn, {300});
}

// The family keeps events 10, 11 and 12 in every version that writes them. FatherAway writes no
// husband, which leaves 11 unused there.
void Wife(ScriptWriter& w) { Villager(w, 10, 10, 9, 31, TriggerExamine); }
void Husband(ScriptWriter& w) { Villager(w, 11, 11, 10, 30, TriggerExamine); }
void Daughter(ScriptWriter& w) { Villager(w, 12, 17, 26, 26, TriggerExamine); }

void FatherHome(ScriptWriter& w) {
  Wife(w);
  w.Add(Message("夫を　たすけて　くれて◆ほんとうに　ありがとう。"));
  w.Add(Message("これは　ほんの　お礼です。"));
  // The sound is chained to her second line, ahead of the recipe.
  w.Chain(Sound(806));
  w.Add(LearnRecipe(4));
  // The flag is set together with the recipe. Through condition 3 it brings out event 13, her
  // plain thanks on layer 1, on the same tile.
  w.Add(SetFlag(flags::kSoldiersWifeGift));
  // The recipe line runs on into her thanks.
  w.Add(Message(w.RecipeLearned(4)));
  w.ExpectNext(8);
  w.Event(13).At(10, 9, 1).Sprite(31).Trigger(TriggerExamine).Condition(3).Commands();
  w.Lines(OpMessage, {"あなたたちには◆感謝しても　しきれないわ。"});
  w.Condition(3, IfFlagSet(flags::kSoldiersWifeGift));
  Husband(w);
  w.Lines(OpMessage,
          {"かけごとは　もう　やめた。", "これからは　家族の　そばに◆いるよ。", "もう　心配は　かけないさ。"});
  Daughter(w);
  w.Lines(OpMessage, {"おとうさんが◆かえって　きたの！"});
}

void FirstWorld(ScriptWriter& w) {
  Wife(w);
  w.Lines(OpMessage, {"夫は　むかし◆" + std::string(names::kForestKingdom) + "の◆兵士だったのよ。"});
  Husband(w);
  w.Lines(OpMessage, {"よろいは　いまも◆手放せなくてな。", "国を　はなれて　この村に◆住みついたんだ。",
                      "そうだ　城の　大広間の◆よろいの　ひとつには◆ひみつが　あるんだ。",
                      "おれは　ためした　ことは◆ないがね。"});
  Daughter(w);
  w.Lines(OpMessage, {"パパと　ママは◆" + std::string(names::kForestKingdom) + "で◆結婚したんだって。"});
}

void FatherAway(ScriptWriter& w) {
  Wife(w);
  w.Lines(OpMessage, {"夫が　旅に　でたきり◆もどって　こないの。", "どこで　なにを　して◆いるのか……。"});
  Daughter(w);
  w.Lines(OpMessage, {"おとうさんに◆あいたいな……。"});
  w.Event(20).At(18, 15).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.ExpectNext(5);
  w.Event(21).At(18, 15, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(1).Commands();
  w.Add(Says(Member(1), "これかな？"));
  w.Add(Sound(806));
  w.Add(Message("「" + std::string(names::kSoldiersRing) + "」を手に入れた"));
  w.Add(KeyItem(13));
  // The found flag comes last, after the key item has been given.
  w.Last(SetFlag(flags::kSoldiersRingFound));
  w.Event(22).At(18, 15, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  // Condition 1 makes the ring takeable only while kSoldiersRingFindable is set. Condition 2, set
  // after the pickup, puts an invisible step event on layer 2 of the same tile.
  w.Condition(1, IfFlagSet(flags::kSoldiersRingFindable));
  w.Condition(2, IfFlagSet(flags::kSoldiersRingFound));
}

void Map645(ScriptWriter& w) {
  w.Exit(1, Warp(641, 4, 29, FaceKeep)).At(14, 28);
  int next = 0;
  // The father being home is tested first, so that version wins in either world. Otherwise the
  // world flag chooses between the first-world family and the father away. next becomes 13, 8 or
  // 10 accordingly.
  if (w.Flag(flags::kSoldierHome) != 0) {
    FatherHome(w);
    next = 13;
  } else if (w.Flag(flags::kSecondWorld) == 0) {
    FirstWorld(w);
    next = 8;
  } else {
    FatherAway(w);
    next = 10;
  }
  w.ExpectNext(next);
  // The hidden recipe, events 32 and 33 at (19, 15), is written after whichever version was
  // chosen, so every version has it.
  w.Event(32).At(19, 15).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(41), flags::kVillageHiddenRecipe, w.RecipeLearned(41));
  w.Event(33).At(19, 15, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(10);
  w.Condition(10, IfFlagSet(flags::kVillageHiddenRecipe));
}

// Maps 641 to 649 in order. 646 to 649 hold nullptr, so this file writes nothing for them.
constexpr MapBlock kBlocks[] = {
    {641, Map641},  {642, Map642},  {643, Map643},  {644, Map644},  {645, Map645},
    {646, nullptr}, {647, nullptr}, {648, nullptr}, {649, nullptr},
};

}  // namespace

// The span covers the whole constexpr array, which has static storage and stays valid for the
// program's run.
std::span<const MapBlock> VolcanoVillageBlocks() { return kBlocks; }

}  // namespace qrzt
