// The castle of the castle town (553..556), built inside the town's range
// procedure: the entrance hall with its guards and people, the west room
// with a find in the floor and a hidden recipe, the east room, and the
// throne room where the king refuses the party his ship until its builder
// steps in and lends it (flags 48 and 49). The castle's people speak a
// second set of lines once the world has changed (flag 218).

#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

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

// The builder before she has given her name.

void HallPeople(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.ExpectNext(8);
  Talker(w, 9, 15, 27, 25, WalkerTrigger(0, 1));
  w.Add(Message("この城は　水の　神に◆まもられて　おるのじゃ。"));
  if (!changed) {
    w.Last(Message("城を　かこむ　水が◆神の　力を　はこんで◆くれるのじゃよ。"));
  } else {
    w.Add(Message("じゃが　海は　いまや◆遠くへ　ひいて　しまった。"));
    w.Last(Message("神の　力も　もう◆この城には　とどかぬ。"));
  }
  w.ExpectNext(changed ? 11 : 10);
  Talker(w, 10, 29, 32, 36, WalkerTrigger(0, 2));
  if (!changed) {
    w.Lines(OpMessage, {"わが国の　兵士の　よろいは◆青く　ぬって　あるんだ。", "内海の　色さ。"});
  } else {
    w.Lines(OpMessage, {"しらべに　行った　者の◆話では　工房は　地の　底へ◆しずんで　しまったそうだ。",
                        "あとには　洞窟が◆口を　あけて　いたらしい。", kBuilder + "どのは◆ぶじ　だろうか……。"});
  }
  w.ExpectNext(changed ? 14 : 12);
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
  w.Exit(1, Warp(552, 36, 10, FaceKeep)).Area(19, 38, 21, 38);
  w.Exit(2, Warp(554, 9, 17, FaceKeep)).At(10, 19);
  w.Exit(3, Warp(555, 10, 17, FaceKeep)).At(31, 19);
  w.Exit(4, Warp(556, 10, 27, FaceKeep)).At(19, 6);
  w.Exit(5, Warp(556, 11, 27, FaceKeep)).At(20, 6);
  w.Exit(6, Warp(556, 12, 27, FaceKeep)).At(21, 6);
  // The two guards at the door share one line.
  w.ExpectNext(7);
  Talker(w, 7, 18, 34, 36, 5);
  w.Last(Message(std::string("ここは　") + names::kCastle + "だ。"));
  w.Event(8).At(22, 34).Sprite(36).Trigger(3).Script(7);
  HallPeople(w);
}

void Map554(ScriptWriter& w) {
  w.Exit(1, Warp(553, 10, 20, FaceKeep)).At(9, 18);
  w.ExpectNext(2);
  Talker(w, 2, 5, 12, 4, WalkerTrigger(0, 1));
  w.Add(Message("城の　北の　海は◆じつは　大きな　湖なんだ。"));
  w.Add(Message("外へ　出る　道は◆運河　ひとつ　だけさ。"));
  w.Add(PlaceKnown(14));
  w.Last(Message("でも　その　運河には◆へんな　魔物が◆すみついて　いるらしい。"));
  w.ExpectNext(6);
  Talker(w, 3, 13, 13, 4, WalkerTrigger(0, 2));
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.Lines(OpMessage,
            {"ながされて　いく　船を◆見た　者が　いる。", "あれは　" + kBuilder + "どのの◆船だったそうだ。",
             "いずれ　船の墓場に◆たどりつくだろう。"});
  } else {
    w.Lines(OpMessage, {"内海の　ほとりには◆４つの　町が　あるんだ。", "船が　あれば◆どこへでも　行けるのにね。"});
  }
  // The third man's lines with the changed world are one command longer.
  const int longer = w.Flag(flags::kSecondWorld) == 1 ? 1 : 0;
  w.ExpectNext(8 + longer);
  w.Treasure(22, 10, 9, 1516, 564, 22, TreasureHidden);
  w.ExpectNext(12 + longer);
  w.Blocker(24).At(8, 9).Trigger(TriggerExamine).Commands();
  w.Gift(LearnRecipe(25), 563, w.RecipeLearned(25));
  w.Condition(12, IfFlagSet(563));
  w.Cover(25, 12).At(8, 9);
}

void Map555(ScriptWriter& w) {
  w.Exit(1, Warp(553, 31, 20, FaceKeep)).At(10, 18);
  w.ExpectNext(2);
  Talker(w, 2, 8, 11, 4, WalkerTrigger(0, 2));
  w.Add(Message("城の　北には◆船の墓場が　あるんだ。"));
  w.Add(PlaceKnown(10));
  w.Last(Message("かじを　なくした　船は◆みんな　あそこへ◆ながれつくのさ。"));
  w.ExpectNext(5);
  Talker(w, 3, 13, 13, 4, WalkerTrigger(0, 1));
  w.Lines(OpMessage, {"こおりついた　仲間は◆火の　まほうで　早めに◆とかして　やるんだ。",
                      "こおった　体は◆たたかれると　もろいからね。"});
}

// The people of the throne room around the king.
void Court(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.ExpectNext(4);
  Talker(w, 4, 16, 17, 4, 1);
  if (!changed) {
    w.Lines(OpMessage, {kBuilder + "どのは　空を　とぶ◆船の　研究も　して◆いるそうだ。",
                        "空を　とぶ　船なんて◆ゆめの　ような　話だ。", "いつか　見て　みたい　ものだ。"});
  } else {
    w.Lines(OpMessage, {kBuilder + "どのの◆お帰りが　まちどおしい。", "ぶじで　いて　くれると◆よいのだが……。"});
  }
  w.ExpectNext(changed ? 6 : 7);
  Talker(w, 5, 7, 10, 4, 2);
  if (!changed) {
    w.Lines(OpMessage, {"あの　船には　とても◆強い　エンジンが◆ついて　いるんだ。"});
  } else {
    w.Lines(OpMessage, {"あの　船には　魔物を◆よせつけない　部品が◆ついて　いたらしい。",
                        "だから　船の　旅では◆魔物に　おそわれないのさ。"});
  }
  // Event 4 has one line more and event 5 one fewer with the first world.
  w.ExpectNext(8);
  Talker(w, 8, 13, 20, 36, 3);
  if (!changed) {
    w.Lines(OpMessage, {"王国の　船を　作ったのは◆ある　若い　娘だそうだ。", "あの　若さで◆たいした　ものだ。"});
  } else {
    w.Lines(OpMessage, {kBuilder + "どのは　船だけ◆でなく　なんでも◆作って　しまう。", "まさに　天才だよ。"});
  }
  Talker(w, 7, 9, 20, 36, 5);
  w.Last(Message("王さまの　前だ。◆しずかに　したまえ。"));
  w.ExpectNext(11);
  w.Event(99).At(10, 10).At(12, 10).Sprite(36).Trigger(TriggerExamine).Commands();
  w.Lines(OpMessage, {"王さまに　ぶれいの◆ないように。", "へんな　まねを　したら◆ただでは　すまんぞ。"});
}

// The party asks for the ship and tells of the crystal; the king refuses.
void Request(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(PanView(0, 16, 0, 2));
  w.Add(Message("よくぞ　まいった。◆わしに　なにか　用か？"));
  w.Speech(1, OpMessage, {"王さま　おねがいが◆あります。", "この国の　船を◆かして　ください。"});
  w.Add(Message("船を　とな？◆なにゆえじゃ。"));
  w.Speech(2, OpMessage,
           {"内海の　塔に◆クリスタルが　あるんです。", "その　クリスタルが◆うずしおを　おこして◆いるの。"});
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(1));
  w.Add(Thinks(Member(1), "しんじて◆もらえる　かな……。"));
  w.Add(MemberAsLeader(2));
  w.Add(Thinks(Member(2), "おねがい……。"));
  w.Add(Face(0, FaceUpAlt));
  w.Add(MemberAsLeader(0));
  for (const char* line :
       {"内海の　塔は　はるか◆むかしに　ふうじられた。", "クリスタルの　話も◆いいつたえに　すぎぬ。",
        "うずしおの　せいで◆船は　いくつも◆しずんで　おる。", "そのような　話を◆しんじる　わけには◆いかぬ。"}) {
    w.Add(Message(line));
  }
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(4), "でも　ほんとう◆なんです！"));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Message("ならぬ！◆船は　かせぬ！"));
  w.Add(Says(speakers::kStranger, "まって！"));
}

// The builder walks in from the left and offers her ship; the king gives
// in, and she tells who she is.
void BuilderStepsIn(ScriptWriter& w) {
  w.Chain(HoldMusic());
  w.Add(Wait(10));
  w.Chain(ResumeMusic());
  w.Chain(Music(22));
  w.Chain(Face(0, FaceLeft));
  w.Add(SetFlag(flags::kBuilderAtGate));
  w.Add(PanView(96, 0, 8, 0));
  w.Add(Wait(20));
  w.Add(PanView(-96, 0, -2, 0));
  for (int k = 0; k < 7; ++k) w.Add(WalkerStep(9, StepRight, 2));
  w.Add(Says(Member(4), "だれ？"));
  w.Add(Says(speakers::kStranger, "王さま　その　船◆わたしが　かすよ！"));
  w.Add(Says(speakers::kStranger, "この人たちの　目は◆うそを　ついて◆いないもの。"));
  w.Chain(Face(9, FaceUp));
  w.Add(Message("船を　うごかせるのは◆どうせ　わたし　だけ◆だしね。"));
  w.Chain(Face(0, FaceUp));
  w.Add(Message("むむ……。"));
  w.Add(Message("……しかたあるまい。◆あの　船は　そなたの◆ものじゃ。"));
  w.Chain(Face(9, FaceDown));
  w.Add(Message("すきに　いたせ。"));
  w.Chain(Face(0, FaceLeft));
  w.Speech(3, OpMessage, {"あなたは◆いったい……？"});
  w.Chain(Face(9, FaceRight));
  w.Add(Says(speakers::kStranger, "わたしは　" + kBuilder + "。"));
  for (const int32_t facing :
       {FaceDown, FaceLeft, FaceUp, FaceRight, FaceDown, FaceLeft, FaceUp, FaceRight, FaceDown}) {
    w.Chain(Face(9, facing));
  }
  w.Add(Message("あの　船を　作った◆船大工さ！"));
  w.Chain(Face(0, FaceDown));
  w.Add(MemberAsLeader(4));
}

// Member 4's surprise, the king's blessing, and the builder leaving ahead.
void Blessing(ScriptWriter& w, bool heard_at_the_mansion) {
  w.Add(Message(heard_at_the_mansion ? "*4「お屋敷で　聞いた◆船を　作った　娘さんって◆あなた　だったのね！」"
                                     : "*4「ええっ！？◆あなたが　あの　船を？」"));
  w.Chain(Face(9, FaceRight));
  w.Add(Says(speakers::kShipBuilder, "へへ……　まあね。"));
  w.Chain(Face(0, FaceLeft));
  w.Add(Says(Member(4), "すごい……！"));
  w.Add(Message(kBuilder + "は　この国　一の◆船大工じゃ。"));
  w.Add(MemberAsLeader(0));
  w.Add(Message("そなたたち　船を◆たのんだぞ。"));
  w.Add(Message("くれぐれも　気を◆つけて　まいれ。"));
  w.Chain(Face(9, FaceDown));
  w.Add(Says(speakers::kShipBuilder, "まかせて！"));
  w.Chain(Face(9, FaceRight));
  w.Add(Message("先に　行ってるから◆あとから　ついて　きてね！"));
  w.Add(PanView(0, -16, 0, -2));
  for (int k = 0; k < 10; ++k) w.Add(WalkerStep(9, StepDown, 2));
  w.Add(SetFlag(flags::kBuilderGoneAhead));
  w.Last(UnlockInput());
}

// The king after the audience, by the world and the builder's fate.
void KingAfterwards(ScriptWriter& w) {
  w.Event(10).At(11, 10, 1).Sprite(LookKing).Trigger(TriggerExamine).Condition(2).Commands();
  if (w.Flag(flags::kSecondWorld) == 1) {
    w.Lines(OpMessage, {"よくぞ　ぶじで◆もどった。",
                        "じつは　あの　天変地異で◆" + kBuilder + "の　工房が◆きえて　しまったのじゃ。",
                        "どうか　" + kBuilder + "を◆さがして　くれぬか。"});
  } else if (w.Flag(flags::kLaboratoryFangTaken) == 1) {
    w.Lines(OpMessage, {kBuilder + "が　ぶじと　聞いて◆ほっと　したぞ。", "そなたたちの　おかげじゃ。"});
  } else {
    w.Lines(OpMessage, {kBuilder + "が　えらんだ◆そなたたちじゃ。◆しんじて　おるぞ。"});
  }
}

void Map556(ScriptWriter& w) {
  w.Exit(1, Warp(553, 19, 7, FaceKeep)).At(10, 28);
  w.Exit(2, Warp(553, 20, 7, FaceKeep)).At(11, 28);
  w.Exit(3, Warp(553, 21, 7, FaceKeep)).At(12, 28);
  Court(w);
  w.ExpectNext(13);
  Talker(w, 9, 11, 10, LookKing, 2);
  Request(w);
  BuilderStepsIn(w);
  Blessing(w, w.Flag(flags::kHeardAtBuildersHome) == 1);
  // The audience takes 96 commands.
  w.ExpectNext(109);
  KingAfterwards(w);
  // Walker 9 is the builder only between her coming forward and the end of
  // the audience.
  w.Event(11).At(3, 11).Sprite(LookInvisible).Trigger(kBuilderWalker);
  w.Event(12).At(3, 11, 1).Sprite(LookBuilder).Trigger(kBuilderWalker).Condition(1);
  w.Event(13).At(3, 11, 2).Sprite(LookInvisible).Trigger(kBuilderWalker).Condition(2);
  w.Condition(1, IfFlagSet(flags::kBuilderAtGate));
  w.Condition(2, IfFlagSet(flags::kBuilderGoneAhead));
}

constexpr MapBlock kBlocks[] = {
    {553, Map553},
    {554, Map554},
    {555, Map555},
    {556, Map556},
};

}  // namespace

std::span<const MapBlock> CastleBlocks() { return kBlocks; }

}  // namespace qrzt
