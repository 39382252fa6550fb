// The castle of the castle town (553..556), built inside the town's range
// procedure: the entrance hall with its guards and people, the west room
// with a find in the floor and a hidden recipe, the east room, and the
// throne room where the king refuses the party his ship until its builder
// steps in and lends it (flags 48 and 49). The castle's people speak a
// second set of lines once the world has changed (flag 218).
#include "scripts/chapter1/castle.h"

#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

namespace {

constexpr int16_t LookKing = 20;
constexpr int16_t LookBuilder = 40;
// The builder stands as walker 9, still, whatever the flags.
constexpr int16_t kBuilderWalker = WalkerTrigger(9, 9);
const std::string kBuilder = names::kShipBuilder;

// A person standing or walking, whose lines are written next.
void Talker(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

std::string Builder(const std::string& line) { return kBuilder + "「" + line + "」"; }
// The builder before she has given her name.
std::string Stranger(const std::string& line) { return "？？？「" + line + "」"; }

void HallPeople(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  Talker(w, 9, 15, 27, 25, WalkerTrigger(0, 1));
  w.Add(OpMessage, "この城は　水の　神に◆まもられて　おるのじゃ。");
  if (!changed) {
    w.Last(OpMessage, "城を　かこむ　水が◆神の　力を　はこんで◆くれるのじゃよ。");
  } else {
    w.Add(OpMessage, "じゃが　海は　いまや◆遠くへ　ひいて　しまった。");
    w.Last(OpMessage, "神の　力も　もう◆この城には　とどかぬ。");
  }
  Talker(w, 10, 29, 32, 36, WalkerTrigger(0, 2));
  if (!changed) {
    w.Lines(OpMessage, {"わが国の　兵士の　よろいは◆青く　ぬって　あるんだ。", "内海の　色さ。"});
  } else {
    w.Lines(OpMessage, {"しらべに　行った　者の◆話では　工房は　地の　底へ◆しずんで　しまったそうだ。",
                        "あとには　洞窟が◆口を　あけて　いたらしい。", kBuilder + "どのは◆ぶじ　だろうか……。"});
  }
  Talker(w, 11, 30, 10, 4, WalkerTrigger(0, 3));
  if (!changed) {
    w.Lines(OpMessage,
            {"むかし　魔物を　よびよせて◆たたかわせる　ジョブが◆あったそうだ。",
             "魔物と　心を◆かよわせる　ことが◆できたらしい。", "いまでは　見かける　ことも◆ないけどね。"});
  } else {
    w.Lines(OpMessage, {"その　ジョブの　者たちが◆かくれすむ　村が　あると◆いう　伝説が　ある。",
                        "どこに　あるのかは◆だれも　知らないんだ。"});
  }
}

void Map553(ScriptWriter& w) {
  w.Exit(1, "0552 036 010 0 1").Area(19, 38, 21, 38);
  w.Exit(2, "0554 009 017 0 1").At(10, 19);
  w.Exit(3, "0555 010 017 0 1").At(31, 19);
  w.Exit(4, "0556 010 027 0 1").At(19, 6);
  w.Exit(5, "0556 011 027 0 1").At(20, 6);
  w.Exit(6, "0556 012 027 0 1").At(21, 6);
  // The two guards at the door share one line.
  Talker(w, 7, 18, 34, 36, 5);
  w.Last(OpMessage, std::string("ここは　") + names::kCastle + "だ。");
  w.Event(8).At(22, 34).Sprite(36).Trigger(3).Script(7);
  HallPeople(w);
}

void Map554(ScriptWriter& w) {
  w.Exit(1, "0553 010 020 0 1").At(9, 18);
  Talker(w, 2, 5, 12, 4, WalkerTrigger(0, 1));
  w.Add(OpMessage, "城の　北の　海は◆じつは　大きな　湖なんだ。");
  w.Add(OpMessage, "外へ　出る　道は◆運河　ひとつ　だけさ。");
  w.Add(OpPlaceKnown, "014");
  w.Last(OpMessage, "でも　その　運河には◆へんな　魔物が◆すみついて　いるらしい。");
  Talker(w, 3, 13, 13, 4, WalkerTrigger(0, 2));
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.Lines(OpMessage,
            {"ながされて　いく　船を◆見た　者が　いる。", "あれは　" + kBuilder + "どのの◆船だったそうだ。",
             "いずれ　船の墓場に◆たどりつくだろう。"});
  } else {
    w.Lines(OpMessage, {"内海の　ほとりには◆４つの　町が　あるんだ。", "船が　あれば◆どこへでも　行けるのにね。"});
  }
  w.Treasure(22, 10, 9, 1516, 564, 22, TreasureHidden);
  w.Blocker(24).At(8, 9).Trigger(TriggerExamine).Commands();
  w.Gift(OpLearnRecipe, "25", 563, w.RecipeLearned(25));
  w.Condition(12, CondFlagSet, "563");
  w.Cover(25, 12).At(8, 9);
}

void Map555(ScriptWriter& w) {
  w.Exit(1, "0553 031 020 0 1").At(10, 18);
  Talker(w, 2, 8, 11, 4, WalkerTrigger(0, 2));
  w.Add(OpMessage, "城の　北には◆船の墓場が　あるんだ。");
  w.Add(OpPlaceKnown, "010");
  w.Last(OpMessage, "かじを　なくした　船は◆みんな　あそこへ◆ながれつくのさ。");
  Talker(w, 3, 13, 13, 4, WalkerTrigger(0, 1));
  w.Lines(OpMessage, {"こおりついた　仲間は◆火の　まほうで　早めに◆とかして　やるんだ。",
                      "こおった　体は◆たたかれると　もろいからね。"});
}

// The people of the throne room around the king.
void Court(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  Talker(w, 4, 16, 17, 4, 1);
  if (!changed) {
    w.Lines(OpMessage, {kBuilder + "どのは　空を　とぶ◆船の　研究も　して◆いるそうだ。",
                        "空を　とぶ　船なんて◆ゆめの　ような　話だ。", "いつか　見て　みたい　ものだ。"});
  } else {
    w.Lines(OpMessage, {kBuilder + "どのの◆お帰りが　まちどおしい。", "ぶじで　いて　くれると◆よいのだが……。"});
  }
  Talker(w, 5, 7, 10, 4, 2);
  if (!changed) {
    w.Lines(OpMessage, {"あの　船には　とても◆強い　エンジンが◆ついて　いるんだ。"});
  } else {
    w.Lines(OpMessage, {"あの　船には　魔物を◆よせつけない　部品が◆ついて　いたらしい。",
                        "だから　船の　旅では◆魔物に　おそわれないのさ。"});
  }
  Talker(w, 8, 13, 20, 36, 3);
  if (!changed) {
    w.Lines(OpMessage, {"王国の　船を　作ったのは◆ある　若い　娘だそうだ。", "あの　若さで◆たいした　ものだ。"});
  } else {
    w.Lines(OpMessage, {kBuilder + "どのは　船だけ◆でなく　なんでも◆作って　しまう。", "まさに　天才だよ。"});
  }
  Talker(w, 7, 9, 20, 36, 5);
  w.Last(OpMessage, "王さまの　前だ。◆しずかに　したまえ。");
  w.Event(99).At(10, 10).At(12, 10).Sprite(36).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"王さまに　ぶれいの◆ないように。", "へんな　まねを　したら◆ただでは　すまんぞ。"});
}

// The party asks for the ship and tells of the crystal; the king refuses.
void Request(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpPanView, "0000 0016 000 002");
  w.Add(OpMessage, "よくぞ　まいった。◆わしに　なにか　用か？");
  w.Speech(1, OpMessage, {"*1「王さま　おねがいが◆あります。」", "*1「この国の　船を◆かして　ください。」"});
  w.Add(OpMessage, "船を　とな？◆なにゆえじゃ。");
  w.Speech(
      2, OpMessage,
      {"*2「内海の　塔に◆クリスタルが　あるんです。」", "*2「その　クリスタルが◆うずしおを　おこして◆いるの。」"});
  w.Add(OpFace, "00 1");
  w.Speech(1, OpMessage, {"*1（しんじて◆もらえる　かな……。）"});
  w.Speech(2, OpMessage, {"*2（おねがい……。）"});
  w.Add(OpFace, "00 7");
  w.Add(OpLeaderOverride, "00");
  for (const char* line :
       {"内海の　塔は　はるか◆むかしに　ふうじられた。", "クリスタルの　話も◆いいつたえに　すぎぬ。",
        "うずしおの　せいで◆船は　いくつも◆しずんで　おる。", "そのような　話を◆しんじる　わけには◆いかぬ。"}) {
    w.Add(OpMessage, line);
  }
  w.Add(OpLeaderOverride, "04");
  w.Add(OpFace, "00 1");
  w.Add(OpMessage, "*4「でも　ほんとう　なんです！」");
  w.Add(OpFace, "00 7");
  w.Add(OpMessage, "ならぬ！◆船は　かせぬ！");
  w.Add(OpMessage, Stranger("まって！"));
}

// The builder walks in from the left and offers her ship; the king gives
// in, and she tells who she is.
void BuilderStepsIn(ScriptWriter& w) {
  w.Chain(OpHoldMusic, "0");
  w.Add(OpWait, "00010");
  w.Chain(OpHoldMusic, "1");
  w.Chain(OpMusic, "022");
  w.Chain(OpFace, "00 4");
  w.Add(OpSetFlag, "0048 1");
  w.Add(OpPanView, "0096 0000 008 000");
  w.Add(OpWait, "00020");
  w.Add(OpPanView, "-096 0000 -02 000");
  for (int k = 0; k < 7; ++k) w.Add(OpWalkerStep, "3 01 0 0 09 02 1");
  w.Add(OpMessage, "*4「だれ？」");
  w.Add(OpMessage, Stranger("王さま　その　船◆わたしが　かすよ！"));
  w.Add(OpMessage, Stranger("この人たちの　目は◆うそを　ついて◆いないもの。"));
  w.Chain(OpFace, "09 8");
  w.Add(OpMessage, "船を　うごかせるのは◆どうせ　わたし　だけ◆だしね。");
  w.Chain(OpFace, "00 8");
  w.Add(OpMessage, "むむ……。");
  w.Add(OpMessage, "……しかたあるまい。◆あの　船は　そなたの◆ものじゃ。");
  w.Chain(OpFace, "09 2");
  w.Add(OpMessage, "すきに　いたせ。");
  w.Chain(OpFace, "00 4");
  w.Speech(3, OpMessage, {"*3「あなたは　いったい……？」"});
  w.Chain(OpFace, "09 6");
  w.Add(OpMessage, Stranger("わたしは　" + kBuilder + "。"));
  for (const char* turn : {"09 2", "09 4", "09 8", "09 6", "09 2", "09 4", "09 8", "09 6", "09 2"}) {
    w.Chain(OpFace, turn);
  }
  w.Add(OpMessage, "あの　船を　作った◆船大工さ！");
  w.Chain(OpFace, "00 2");
  w.Add(OpLeaderOverride, "04");
}

// Member 4's surprise, the king's blessing, and the builder leaving ahead.
void Blessing(ScriptWriter& w, bool heard_at_the_mansion) {
  w.Add(OpMessage, heard_at_the_mansion ? "*4「お屋敷で　聞いた◆船を　作った　娘さんって◆あなた　だったのね！」"
                                        : "*4「ええっ！？◆あなたが　あの　船を？」");
  w.Chain(OpFace, "09 6");
  w.Add(OpMessage, Builder("へへ……　まあね。"));
  w.Chain(OpFace, "00 4");
  w.Add(OpMessage, "*4「すごい……！」");
  w.Add(OpMessage, kBuilder + "は　この国　一の◆船大工じゃ。");
  w.Add(OpLeaderOverride, "00");
  w.Add(OpMessage, "そなたたち　船を◆たのんだぞ。");
  w.Add(OpMessage, "くれぐれも　気を◆つけて　まいれ。");
  w.Chain(OpFace, "09 2");
  w.Add(OpMessage, Builder("まかせて！"));
  w.Chain(OpFace, "09 6");
  w.Add(OpMessage, "先に　行ってるから◆あとから　ついて　きてね！");
  w.Add(OpPanView, "0000 -016 000 -02");
  for (int k = 0; k < 10; ++k) w.Add(OpWalkerStep, "1 01 0 0 09 02 1");
  w.Add(OpSetFlag, "0049 1");
  w.Last(OpLockInput, "0");
}

// The king after the audience, by the world and the builder's fate.
void KingAfterwards(ScriptWriter& w) {
  w.Event(10).At(11, 10, 1).Sprite(LookKing).Trigger(TriggerExamine).Condition(2).Commands();
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.Lines(OpMessage, {"よくぞ　ぶじで◆もどった。",
                        "じつは　あの　天変地異で◆" + kBuilder + "の　工房が◆きえて　しまったのじゃ。",
                        "どうか　" + kBuilder + "を◆さがして　くれぬか。"});
  } else if (w.Flag(499) == 1) {
    w.Lines(OpMessage, {kBuilder + "が　ぶじと　聞いて◆ほっと　したぞ。", "そなたたちの　おかげじゃ。"});
  } else {
    w.Lines(OpMessage, {kBuilder + "が　えらんだ◆そなたたちじゃ。◆しんじて　おるぞ。"});
  }
}

void Map556(ScriptWriter& w) {
  w.Exit(1, "0553 019 007 0 1").At(10, 28);
  w.Exit(2, "0553 020 007 0 1").At(11, 28);
  w.Exit(3, "0553 021 007 0 1").At(12, 28);
  Court(w);
  Talker(w, 9, 11, 10, LookKing, 2);
  Request(w);
  BuilderStepsIn(w);
  Blessing(w, w.Flag(2048) == 1);
  KingAfterwards(w);
  // Walker 9 is the builder only between her coming forward and the end of
  // the audience.
  w.Event(11).At(3, 11).Sprite(LookInvisible).Trigger(kBuilderWalker);
  w.Event(12).At(3, 11, 1).Sprite(LookBuilder).Trigger(kBuilderWalker).Condition(1);
  w.Event(13).At(3, 11, 2).Sprite(LookInvisible).Trigger(kBuilderWalker).Condition(2);
  w.Condition(1, CondFlagSet, "048");
  w.Condition(2, CondFlagSet, "049");
}

constexpr MapBlock kBlocks[] = {
    {553, Map553},
    {554, Map554},
    {555, Map555},
    {556, Map556},
};

}  // namespace

void BuildCastle(Game& g, int16_t map_id) { BuildMapBlock(g, map_id, kBlocks); }

}  // namespace qrzt
