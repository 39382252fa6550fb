// The coast town of mages (580), the hungry man's house (584) and the
// mages' temple (585); its shop buildings (581..583) have a file of their
// own. The procedure erases the event tables once more before its blocks.
// The town's people speak of the sea routes and the places around, or, once
// the world has changed (flag 218), of the changed land and the new goods;
// the temple door leads elsewhere as the story goes on.
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// A townsperson standing or walking, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

// Where the temple door leads: the mages' temple in the first world, then
// the temple as the changed world and the later story have it.
ScriptCommand TempleDoor(const ScriptWriter& w) {
  int map = 815;
  if (w.Flag(flags::kTempleOpened) == 0) map = w.Flag(flags::kSecondWorld) == 0 ? 585 : 800;
  return Warp(map, 20, 36, FaceKeep);
}

void FirstWorldTownspeople(ScriptWriter& w) {
  w.ExpectNext(8);
  Talker(w, 11, 22, 28, 37, WalkerTrigger(0, 1));
  w.Lines(OpMessage, {"この　海岸ぞいに◆西へ　すすめば◆外海へ　出られるんだが……",
                      "うずしおが　あるかぎり◆どうにも　ならんよ。"});
  Talker(w, 12, 27, 34, 4, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"いつか　女神さまが◆魔物を　はらって　くださる。◆それまでの　しんぼうさ。"});
  w.ExpectNext(11);
  Talker(w, 13, 35, 23, 28, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {"西の海の　まんなかに◆古い　塔が　たっておる。",
                      std::string("わしらは　あの塔を◆「") + names::kSeaTowerByname + "」と◆よんでおるよ。"});
  w.ExpectNext(13);
  Talker(w, 15, 24, 23, 19, WalkerTrigger(2, 5));
  w.Lines(OpMessage, {"外海の　むこうには◆森の中の　王国が　あるの。",
                      std::string("それに　") + names::kDragoonKingdom + "という◆軍事国家も　あるそうよ。"});
  w.ExpectNext(15);
  Talker(w, 16, 17, 13, 3, WalkerTrigger(2, 7));
  w.Add(Message("町の　東に　洞窟が◆あるんだ。"));
  w.Add(PlaceKnown(29));
  w.Last(Message("でも　中は　すぐに◆いきどまりさ。"));
}

void SecondWorldTownspeople(ScriptWriter& w) {
  w.ExpectNext(8);
  Talker(w, 11, 22, 28, 37, WalkerTrigger(0, 1));
  w.Lines(OpMessage, {"どうも　土地の　かたちが◆かわって　しまったようだ。"});
  w.ExpectNext(9);
  Talker(w, 12, 27, 34, 4, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"町の外には　まえより　ずっと◆つよい　魔物が　うろついてる。",
                      "世界の　おわりだ……◆女神さま　おたすけを！"});
  w.ExpectNext(11);
  Talker(w, 13, 35, 23, 28, WalkerTrigger(0, 3));
  w.Lines(OpMessage,
          {"魔法研究所の　地下迷宮と◆いっしょに　見たこともない◆武器や　防具が　ほりだされた。",
           "むかし　この町で◆売られていた　品らしい。", "つよすぎると　いうので◆迷宮ごと　封じられて◆いたんだ。",
           "いまこそ　あの武器が　いる。◆だから　店で　売っているのさ。"});
  Talker(w, 15, 24, 23, 19, WalkerTrigger(2, 5));
  w.Lines(OpMessage,
          {std::string(names::kDragoonKingdom) + "の　軍隊でさえ◆魔物には　かなわなかったって◆うわさだよ。"});
}

// The people of both worlds and the statue with the hidden recipe. The
// library's townsperson stands on a tile of his own.
void TownspeopleOfBothWorlds(ScriptWriter& w) {
  // The first world's townspeople take commands 8..17, the second world's
  // 8..15.
  const int first = w.Flag(flags::kSecondWorld) == 0 ? 18 : 16;
  w.ExpectNext(first);
  Talker(w, 14, 16, 30, 3, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {"いいことを　教えよう。◆図鑑には　魔物から◆ぬすんだ　品も　のるんだ。"});
  Talker(w, 17, 34, 9, 4, WalkerTrigger(0, 6));
  w.Lines(OpMessage, {"カエルや　小人に　かえる◆まほうは　ふつうの◆魔法屋では　売っていないよ。"});
  Talker(w, 18, 10, 33, 19, TriggerExamine);
  w.Lines(OpMessage, {"ここは　" + names::Place(25) + "。"});
  w.ExpectNext(first + 3);
  w.Event(32).At(26, 22).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(Message("ブロンズ像に◆らくがきが　ある。◆なにかの　つくりかた　らしい。"));
  w.Gift(LearnRecipe(50), 599, w.RecipeLearned(50));
  w.Condition(12, IfFlagSet(599));
  w.Event(33).At(26, 22, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(12);
}

void Map580(ScriptWriter& w) {
  w.Exit(1, Warp(109, 33, 69, FaceDownAlt)).Border(1, 1, 38, 38);
  w.Exit(2, Warp(582, 12, 25, FaceKeep)).At(13, 19);
  w.Exit(3, Warp(583, 7, 26, FaceKeep)).At(23, 15);
  w.Exit(4, Warp(583, 22, 26, FaceKeep)).At(30, 15);
  w.Exit(5, TempleDoor(w)).At(30, 23);
  w.Exit(6, Warp(584, 9, 17, FaceKeep)).At(35, 8);
  w.Exit(7, Warp(581, 15, 25, FaceKeep)).At(35, 34);
  if (w.Flag(flags::kSecondWorld) == 0) {
    FirstWorldTownspeople(w);
  } else {
    SecondWorldTownspeople(w);
  }
  TownspeopleOfBothWorlds(w);
}

// The hungry man (8, 12) in three states and the cook beside him (11, 12)
// once she has come (flag 174), who sells ingredients.
void Map584(ScriptWriter& w) {
  w.Exit(1, Warp(580, 35, 9, FaceKeep)).At(9, 18);
  w.ExpectNext(2);
  w.Event(2).At(8, 12).Sprite(38).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kHungryManMet));
  w.Last(Message("ああ……　はらが　へった……。◆どこかに　うでのいい◆料理人は　いないものか……。"));
  w.ExpectNext(4);
  w.Event(3).At(8, 12, 1).Sprite(38).Trigger(5).Condition(1).Commands();
  w.Add(LockInput());
  w.Add(SetFlag(175));
  w.Add(Message("あんたたちが　つれてきて◆くれた　料理人の　料理は◆じつに　うまい！"));
  w.Add(Message("おかげで　いのちびろいしたよ。◆ありがとう。"));
  w.Add(Message("これは　ほんの　お礼だ。"));
  w.Chain(Sound(806));
  w.Add(Item(1212));
  w.Add(Message("「" + w.ItemName(1212) + "」を手に入れた"));
  w.Last(UnlockInput());
  w.ExpectNext(13);
  w.Event(4).At(8, 12, 2).Sprite(38).Trigger(5).Condition(2).Commands();
  w.Add(Message("まいにち　食べても◆あきない　味だよ。"));
  w.Last(Message("おかげで　いのちびろいしたよ。◆ありがとう。"));
  w.Inert(6).At(11, 12);
  w.ExpectNext(15);
  w.Event(7).At(11, 12, 1).Sprite(69).Trigger(3).Condition(1).Commands();
  w.Add(LockInput());
  w.Add(SetFlag(176));
  w.Add(Message("わたしの　料理を　こんなに◆よろこんで　もらえたのは◆はじめてよ。"));
  w.Add(Message("いつも　おおぜいの　ために◆料理を　してきたけれど……"));
  w.Add(Message("ひとりの　ために　つくる◆料理も　いいものね。"));
  w.Add(Message("そうだ　手もちの　食材を◆わけて　あげましょうか？"));
  w.Add(OpenShop(1));
  w.Last(UnlockInput());
  w.ExpectNext(23);
  w.Event(8).At(11, 12, 2).Sprite(69).Trigger(3).Condition(3).Commands();
  w.Add(LockInput());
  w.Add(Message("料理で　ひとが　よろこぶ◆すがたは　なんど　見ても◆うれしいものね。"));
  w.Add(Message("食材は　いりようかしら？"));
  w.Add(OpenShop(1));
  w.ShopRow(1, ShopKindIngredients, {1505, 1510, 1538, 1565, 1571, 1580, 1583});
  w.Last(UnlockInput());
  w.Condition(1, IfFlagSet(flags::kCookCame));
  w.Condition(2, IfFlagSet(175));
  w.Condition(3, IfFlagSet(176));
  w.ExpectNext(28);
  w.Event(32).At(13, 11).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(40), 400, w.RecipeLearned(40));
  w.Condition(12, IfFlagSet(400));
  w.Cover(33, 12).At(13, 11);
}

void Map585(ScriptWriter& w) {
  w.Exit(1, Warp(580, 30, 24, FaceKeep)).Area(19, 37, 21, 37);
  w.ExpectNext(1);
  Talker(w, 2, 8, 21, 3, TriggerExamine);
  w.Lines(OpMessage, {"わたしたちは　魔法が◆どこから　きて　どこへ◆いくのかを　しらべている。",
                      "それが　わかれば◆もっと　つよい　魔法を◆うみだせるはずなのだ。"});
  w.ExpectNext(3);
  Talker(w, 3, 12, 26, 3, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {"魔法に　ちからを　あたえたのは◆女神さまだと　わたしたちは◆しんじている。",
                      "外の　像は◆女神さまの　おすがたよ。"});
  Talker(w, 4, 25, 31, 4, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {"魔法を　きわめたとき◆女神さまは　すがたを◆あらわされる　はずです。"});
  w.ExpectNext(6);
  Talker(w, 5, 28, 32, 3, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {"白　黒　時の　魔法の　ほかに◆わたしたちは　まもりの◆魔法を　あみだした。",
                      "まもりの　魔法は◆ひとを　まもる　ための◆魔法なのだ。"});
  Talker(w, 6, 10, 31, 3, WalkerTrigger(0, 5));
  w.Lines(OpMessage, {"まもりの　魔法は◆聖なる　神に　いのって◆つかうのです。"});
  w.ExpectNext(9);
  Talker(w, 7, 18, 34, 19, TriggerExamine);
  w.Lines(OpMessage, {"ここは　女神さまの　神殿。", "でも　ほんとうは　魔法の◆研究者が　あつまる◆研究所なのさ。"});
  Talker(w, 8, 10, 20, 19, WalkerTrigger(0, 6));
  w.Lines(OpMessage, {"ここは　ひろいけど◆ほとんど　つかわれて◆いないのよ。"});
  w.ExpectNext(12);
  Talker(w, 9, 17, 24, 19, WalkerTrigger(0, 7));
  w.Lines(OpMessage, {"この町　いちばんの　魔道士は◆ある日　魔法を　きわめる◆旅に　出た。",
                      std::string("わたしたちは　かれを◆") + names::kSage + "と　よんでいる。"});
}

constexpr MapBlock kBlocks[] = {
    {580, Map580}, {584, Map584}, {585, Map585, 0}, {586, nullptr}, {587, nullptr}, {588, nullptr}, {589, nullptr},
};

}  // namespace

std::span<const MapBlock> CoastTownBlocks() { return kBlocks; }

}  // namespace qrzt
