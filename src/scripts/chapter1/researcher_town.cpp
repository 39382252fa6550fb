// The researcher's town (537) and its buildings: the equipment shop (538),
// the magic shop (539), the inn with the item and synthesis shops (540) and
// the house whose owner hid a chest behind a hidden passage (541). The
// researcher's mansion (542..548) has a file of its own. Townspeople speak a
// second set of lines once the world has changed (flag 218); the sea objects
// stand until the sea calms (flag 78).
#include <string>
#include <vector>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kJobOfTheYoungMan = 8;

// A townsperson standing or walking, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int layer, int look, int trigger) {
  w.Event(e).At(x, y, layer).Sprite(look).Trigger(trigger).Commands();
}

void Townspeople(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) == 1;
  w.ExpectNext(10);
  Talker(w, 8, 21, 23, 0, 26, WalkerTrigger(0, 1));
  if (!changed) {
    w.Lines(OpMessage, {"むかしは　この先に　道が◆あったんだ。", "地震で　海に　しずんで◆しまったけどね。"});
  } else {
    w.Lines(OpMessage, {"本で　読んだんだ。◆竜に　乗って　空を　とぶ◆騎士の　はなしを。"});
  }
  w.ExpectNext(changed ? 11 : 12);
  Talker(w, 9, 32, 35, 0, 33, WalkerTrigger(0, 3));
  if (!changed) {
    w.Lines(OpMessage,
            {std::string(names::kScholar) + "は◆かわりものでね。", "自分の　屋敷に　魔物を◆はなしているのよ。"});
  } else {
    w.Lines(OpMessage,
            {"クリスタルには　それぞれ◆守り手が　いるという◆いいつたえが　あるの。", "ほんとうかしら？"});
  }
  w.ExpectNext(changed ? 13 : 14);
  Talker(w, 10, 27, 22, 0, 28, WalkerTrigger(0, 5));
  if (!changed) {
    w.Lines(OpMessage, {"いいことを　教えてやろう。", "ゾンビのような　魔物には◆回復の　まほうが　きくんだ。"});
  } else {
    w.Lines(OpMessage,
            {"北東に　あたらしい　砂漠が◆できたそうだ。", "旅の　商人たちが◆もう　行き来しているらしい。"});
  }
  w.ExpectNext(changed ? 15 : 16);
  Talker(w, 11, 9, 23, 0, 27, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {changed ? "内海が　きえて　しまった……。" : "海が　あれていて　船が◆出せないんだ。"});
  if (!changed) {
    w.Condition(15, IfFlagSet(flags::kSeaCalm));
    w.Event(12).At(9, 23, 1).Sprite(27).Trigger(WalkerTrigger(0, 4)).Condition(15).Commands();
    w.Lines(OpMessage, {"海が　やっと◆しずかに　なったよ。"});
  }
}

// The first commands of events 15, 16, 17, 19 and 21, which follow the
// townspeople's lines (two commands fewer in the second set) and the young
// man's gift (seven commands) or hope (one).
struct LaterFirstCommands {
  int young_man, his_gift, his_thanks, renaming, recipe;
};

LaterFirstCommands LaterFirsts(const ScriptWriter& w) {
  constexpr LaterFirstCommands kByCase[2][2] = {
      {{18, 22, 23, 26, 31}, {18, 22, 29, 32, 37}},  // the first set: hope, gift
      {{16, 20, 21, 24, 29}, {16, 20, 27, 30, 35}},  // the second set: hope, gift
  };
  return kByCase[w.Flag(flags::kSecondWorld) == 1][w.JobMastered(kJobOfTheYoungMan)];
}

// The young man who longs to meet a master of job 8, on one cell in three
// states: his wish, his gift (or his hope), his thanks.
void YoungMan(ScriptWriter& w) {
  const LaterFirstCommands first = LaterFirsts(w);
  w.Condition(31, IfFlagSet(237));
  w.Condition(32, IfFlagSet(238));
  w.ExpectNext(first.young_man);
  Talker(w, 15, 36, 27, 0, 2, WalkerTrigger(9, 6));
  w.Add(Message("ぼく　この　ジョブを◆はじめた　ばかりなんだ。"));
  w.Add(Message("いつか　この　ジョブを◆きわめた人に　会いたいなあ。"));
  w.Add(SetFlag(237));
  w.Last(Message("きわめた人を　見かけたら◆おしえてね。"));
  w.ExpectNext(first.his_gift);
  w.Event(16).At(36, 27, 1).Sprite(2).Trigger(WalkerTrigger(9, 6)).Condition(31).Commands();
  if (w.JobMastered(kJobOfTheYoungMan)) {
    w.Add(Message("あっ！◆あなたは　この　ジョブを◆きわめた人ですね！"));
    w.Add(Message("やっと　会えた！◆うれしいなあ。"));
    w.Add(Message("これは　ほんの　お礼です。"));
    w.Gift(LearnRecipe(88), 238, w.RecipeLearned(88));
  } else {
    w.Last(Message("きわめた人に　いつか◆会えると　いいなあ。"));
  }
  w.ExpectNext(first.his_thanks);
  w.Event(17).At(36, 27, 2).Sprite(2).Trigger(WalkerTrigger(0, 6)).Condition(32).Commands();
  w.Lines(OpMessage, {"きわめた人に　会えて◆まんぞく　しちゃった。",
                      "あこがれは　あこがれの◆ままが　いいのかもね。", "ぼくは　ぼくの　ペースで◆いくよ。"});
}

// Cells of the sea objects that block the way until the sea calms.
constexpr std::pair<int, int> kSeaCells[] = {{4, 28}, {5, 22},  {6, 17}, {7, 15}, {8, 17}, {6, 15},
                                             {8, 10}, {10, 10}, {11, 7}, {9, 14}, {17, 2}, {18, 1},
                                             {25, 1}, {19, 3},  {31, 6}, {36, 5}, {37, 7}, {33, 8}};

void Map537(ScriptWriter& w) {
  w.Exit(1, Warp(112, 87, 73, FaceDown)).Border(0, 0, 39, 39);
  w.Exit(2, Warp(538, 8, 15, FaceKeep)).At(18, 29);
  w.Exit(3, Warp(540, 4, 17, FaceKeep)).At(35, 32);
  w.Exit(4, Warp(541, 10, 23, FaceKeep)).At(34, 17);
  w.Exit(5, Warp(539, 9, 16, FaceKeep)).At(17, 18);
  w.ExpectNext(6);
  w.Step(6).At(24, 8);
  w.Add(Warp(542, 10, 16, FaceKeep));
  w.Last(Music(34));
  w.ExpectNext(8);
  Talker(w, 7, 27, 35, 0, 29, 2);
  w.Lines(OpMessage, {names::Place(5) + "へ　ようこそ。",
                      "この町には　クリスタルを◆しらべている　かわりものの◆学者さまが　すんでいるのよ。"});
  Townspeople(w);
  YoungMan(w);
  // The renaming service's commands stand even after he has left.
  w.ExpectNext(LaterFirsts(w).renaming);
  if (w.Flag(flags::kRenamerGone) == 0) Talker(w, 19, 17, 10, 0, 82, WalkerTrigger(0, 7));
  w.Add(Message("ひさしぶりに　お日さまの◆下へ　出てきたよ。"));
  w.Add(Message("さて　しごと　しごと。"));
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(267));
  w.Last(Message("名前を　かえたく　なったら◆いつでも　おいで。"));
  if (w.Flag(flags::kSeaCalm) == 0) {
    EventWriter sea = w.Event(20);
    for (const auto& [x, y] : kSeaCells) sea.At(x, y);
    sea.Sprite(1034).Trigger(1000);
  }
  w.Condition(12, IfFlagSet(595));
  w.ExpectNext(LaterFirsts(w).recipe);
  w.Event(21).At(15, 37).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(26), 595, w.RecipeLearned(26));
  w.Cover(22, 12).At(15, 37);
}

void Map538(ScriptWriter& w) {
  w.Exit(1, Warp(537, 18, 30, FaceKeep)).At(8, 16);
  w.Event(2).At(5, 8).At(8, 8).At(11, 8).Sprite(23).Trigger(TriggerExamine);
  w.Event(3).At(8, 9).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindWeapons, {132, 160, 172, 191, 205});
  w.Event(4).At(5, 9).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(2, ShopKindArmour, {403, 422, 452, 472, 553, 582, 703});
  w.Event(5).At(11, 9).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(3, ShopKindAccessories, {801, 802, 810, 811});
}

void Map539(ScriptWriter& w) {
  w.Exit(1, Warp(537, 17, 19, FaceKeep)).At(9, 17);
  w.Event(2).At(7, 7).At(9, 7).At(11, 7).Sprite(23).Trigger(TriggerExamine);
  w.Event(3).At(7, 8).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindMagic, {901, 902, 903, 904, 905});
  w.Event(4).At(9, 8).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(2, ShopKindMagic, {919, 920, 921, 922, 923});
  w.Event(5).At(11, 8).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(5, ShopKindMagic, {937, 938, 939});
}

void Map540(ScriptWriter& w) {
  w.Exit(1, Warp(537, 35, 33, FaceKeep)).At(4, 18);
  w.Event(2).At(4, 11).Sprite(23).Trigger(TriggerExamine);
  w.Event(3).At(4, 12).Sprite(LookInvisible).Trigger(0).Commands();
  w.OpenShop(1, ShopKindInn, {100});
  w.Event(4).At(9, 5).At(9, 6).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(5).At(2, 11).Sprite(14).Trigger(TriggerExamine);
  w.ExpectNext(3);
  w.Event(6).At(2, 12).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(MessageBottom("ものと　ものを　あわせて◆あたらしい　ものを　作る。◆それが　合成屋の　しごとさ。"));
  w.OpenShop(5, ShopKindSynthesis, {1728, 1729, 1709});
  w.Event(7).At(6, 11).Sprite(23).Trigger(TriggerExamine);
  w.ExpectNext(5);
  w.Event(8).At(6, 12).Sprite(LookInvisible).Trigger(0).Commands();
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.OpenShop(3, ShopKindItems, {1, 2, 4, 8, 9, 10, 11, 23});
  } else {
    w.OpenShop(3, ShopKindItems, {1, 9, 10, 8, 21, 1206});
  }
}

void Map541(ScriptWriter& w) {
  w.Exit(1, Warp(537, 34, 18, FaceKeep)).At(10, 24);
  Talker(w, 2, 8, 17, 0, 28, 2);
  w.Last(Message("この家の　どこかに◆たからを　かくしたんだ。◆さがしてごらん。"));
  w.Event(3).At(8, 17, 1).Sprite(28).Trigger(2).Condition(1).Commands();
  w.Last(Message("よく　見つけたね！◆かくし通路は　歩けるけど◆走っては　通れないんだ。"));
  w.ExpectNext(4);
  w.Chest(4, 27, 12, 1);
  w.ItemGet(823, 715, 1);
  w.Event(6).Area(15, 14, 25, 14).Sprite(1051).Trigger(TriggerStep).Passage(2);
  w.Event(7).At(8, 14).At(9, 14).At(10, 14).Sprite(LookPot).Trigger(TriggerStep);
}

constexpr MapBlock kBlocks[] = {
    {537, Map537}, {538, Map538}, {539, Map539}, {540, Map540}, {541, Map541},
};

}  // namespace

std::span<const MapBlock> ResearcherTownBlocks() { return kBlocks; }

}  // namespace qrzt
