// The orphanage that also keeps an inn: its grounds (711, and 811 in the
// second world) and its house (712, and 812). The two ids of each map build
// the same block; flag 218 alone chooses the version. In the first world
// the keeper tells of her late teacher and the bookshelf holds a fragment;
// in the second a revived monster raids the house, is fought on the grounds
// and leaves a second fragment. The pots, chests and the recipe of the house
// are the same in both worlds.
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookHiddenWay = 1051;  // a bush over the back way, and the house's furniture
constexpr int16_t LookShard = 1012;
constexpr int16_t LookShelfThing = 1008;
constexpr int16_t LookKeeper = 61;
constexpr int16_t LookChild = 45;
constexpr int16_t LookGirl = 46;
constexpr int16_t LookSmallChild = 26;

bool SecondWorld(const ScriptWriter& w) { return w.Flag(flags::kSecondWorld) == 1; }

std::string Keeper() { return names::kOrphanageKeeper; }

// The back way between the grounds and the house, under a bush: the bush's
// look opens its tile to the party whatever the event's passage, so the way
// is walked into although the passage stays 0.
void BackWay(ScriptWriter& w, int map, int x, int y) {
  w.Exit(2, Warp(map, x, y, FaceKeep)).At(7, 5).Sprite(LookHiddenWay);
}

// The hidden item by the fence, in both versions.
void HiddenItem(ScriptWriter& w) {
  w.Event(4).At(16, 12).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.ItemGet(824, 848, 4);
  w.Event(5).At(16, 12, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(4);
}

// First world: an invisible wall round the grounds, the gate in its south
// side.
void FirstWorldGrounds(ScriptWriter& w) {
  BackWay(w, 712, 7, 6);
  w.Blocker(99).Area(1, 2, 1, 18).Area(19, 2, 19, 18).Area(1, 2, 19, 2).Area(1, 18, 19, 18);
  w.Exit(3, Warp(107, 68, 34, FaceKeep)).At(10, 18);
  w.ExpectNext(4);
}

// Beaten on the grounds, the monster leaves a fragment that grants a job.
void TheMonster(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Wait(20));
  w.Add(Shake(0, 0));
  w.Add(Message("ズシン……　ズシン……◆来るぞ！"));
  w.Add(Battle(193));
  w.Chain(Music(104));
  w.Add(Message("やった！◆魔物を　たおしたぞ！"));
  w.Add(SetFlag(303));
  w.Add(Message("魔物の　いた　ところに◆なにか　光って　いる。"));
  w.Add(Message("これは……◆クリスタルの　かけら！"));
  w.Add(Message("魔物が　もっていたんだ。◆もらって　いこう。"));
  w.Add(ClearFlag(303));
  w.Add(SetFlag(flags::kOrphanageMonsterBeaten));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(31) + "」の◆ジョブを　さずかった！", {GrantJobToAll(31)});
  w.Last(UnlockInput());
}

// Second world: most of the border leads out; the fight waits on the tile
// before the door once the attack has been seen inside.
void SecondWorldGrounds(ScriptWriter& w) {
  BackWay(w, 812, 7, 6);
  w.Exit(3, Warp(107, 68, 34, FaceDownAlt))
      .Area(1, 2, 1, 18)
      .Area(18, 2, 18, 18)
      .Area(1, 2, 19, 2)
      .Area(1, 18, 19, 18)
      .At(10, 18);
  w.Blocker(99).At(2, 18).At(5, 18).At(6, 18).Area(12, 18, 15, 18).At(18, 16).At(1, 10).At(1, 6).At(18, 8);
  w.Event(10).At(10, 14).Sprite(LookInvisible).Trigger(TriggerStep).Passage(2);
  w.ExpectNext(4);
  w.Step(11).At(10, 14, 1).Condition(10);
  TheMonster(w);
  w.ExpectNext(37);
  w.Event(12).At(10, 14, 2).Sprite(LookInvisible).Trigger(TriggerStep).Passage(2).Condition(12);
  w.Condition(10, IfFlagSet(flags::kOrphanageAttacked));
  w.Condition(11, IfFlagSet(303));
  w.Condition(12, IfFlagSet(flags::kOrphanageMonsterBeaten));
  w.Event(14).At(10, 15).Sprite(LookInvisible).Trigger(TriggerStep).Passage(2);
  w.Event(15).At(10, 15, 1).Sprite(LookShard).Trigger(TriggerStep).Condition(11);
}

void Grounds(ScriptWriter& w) {
  w.Exit(1, Warp(SecondWorld(w) ? 812 : 712, 18, 25, FaceKeep)).At(10, 13);
  if (SecondWorld(w)) {
    SecondWorldGrounds(w);
  } else {
    FirstWorldGrounds(w);
  }
  HiddenItem(w);
}

// A person of the house: look, trigger and cell; its commands follow.
EventWriter Person(ScriptWriter& w, int e, int x, int y, int layer, int look, int trigger) {
  return w.Event(e).At(x, y, layer).Sprite(look).Trigger(trigger).Commands();
}

// The keeper's story of her teacher and of the man who never gave up.
void TheKeepersStory(ScriptWriter& w) {
  const Speaker& keeper = speakers::kOrphanageKeeper;
  const std::string teacher = names::kKeepersTeacher;
  w.Add(LockInput());
  w.Add(Says(keeper, "あなたたちを◆見ていると◆ある人を　思いだすわ。"));
  w.Speech(1, OpMessage, {"ある人？"});
  for (const std::string& line :
       {"ここは　むかし◆" + teacher + "が◆まもっていた　家なの。", std::string("わたしも　ここで◆そだったのよ。"),
        teacher + "は　やさしく◆つよい　人だった。", std::string("でも　わかくして◆病に　たおれたの。"),
        std::string("先生の　もとには◆まいにち　ひとりの　男の人が◆かよって　きていたわ。"),
        std::string("その人は　先生の　病を◆なおす　くすりを　さがして◆なんども　旅に　出たの。"),
        std::string("遠い　国へも◆あぶない　ところへも◆出かけて　いった。"),
        std::string("いくら　さがしても◆くすりは　見つからなかった。"),
        std::string("それでも　あの人は◆あきらめなかったわ。"),
        std::string("先生が　なくなる◆その日まで　ずっと　ね。"),
        std::string("……ごめんなさいね。◆しんみりさせて。"),
        std::string("なんだか　あなたたちの◆まっすぐな　目が◆あの人に　にていたから。")}) {
    w.Add(Says(keeper, line));
  }
  w.Speech(2, OpMessage, {"すてきな　話ね……。"});
  w.Add(MemberAsLeader(0));
  w.Add(Says(keeper, "そうそう　このまえ◆あの人の　知りあいだという◆旅の人が　来てね。"));
  w.Add(Says(keeper, "あの人から◆あずかった　ものを◆おいていったの。"));
  w.Add(Says(keeper, "おくの　本だなに◆しまってあるわ。"));
  w.Add(Says(keeper, "よかったら◆もっていって。◆きっと　役に　たつわ。"));
  w.Add(UnlockInput());
  // Written straight into the table without a next link: the story ends
  // with the flag.
  w.ExpectNext(30);
  w.Last(SetFlag(181));
}

// The fragment in the bookshelf; the first world's version has member 4's
// thought on the man of the story.
void TheFragment(ScriptWriter& w, bool first_world) {
  w.Speech(1, OpMessage, {"本だなの　おくに◆なにか　ある。", "これは……。"});
  w.Add(SetFlag(182));
  w.Add(MessageBottom("クリスタルの　かけらだ！"));
  if (first_world) w.Speech(4, OpMessageBottom, {"あの話の　男の人が◆のこした　ものかしら。"});
  w.Speech(3, OpMessageBottom, {"これも◆なにかの　えんだな。", "ありがたく◆もらって　いきましょう。"});
  w.Add(SetFlag(183));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(23) + "」の◆ジョブを　さずかった！", {GrantJobToAll(23)});
  w.Add(SetFlag(183));
  w.Last(UnlockInput());
}

// The boy's secret, told once with long silences.
void TheBoysSecret(ScriptWriter& w) {
  w.Add(Message("すごい！◆よく　ここが　わかったね。"));
  w.Add(Message("ここは　ぼくの　ひみつの◆ばしょなんだ。"));
  w.Add(Message("見つけた　ごほうびに◆とっておきの　ひみつを◆おしえて　あげる。"));
  const std::string silence[] = {"……", "……", "……◆……", "……◆……◆……"};
  for (const std::string& s : silence) w.Add(Message(s));
  w.Add(Message(Keeper() + "さん　ほんとうは◆みんなが　思ってるより◆ずっと　としうえなんだよ。"));
  for (const std::string& s : silence) w.Add(Message(s));
  w.Add(SetFlag(189));
  w.Last(Message("なんだよ　その　かお！◆もっと　おどろいてよ！"));
}

void FirstWorldHouse(ScriptWriter& w) {
  w.Exit(2, Warp(711, 7, 4, FaceKeep)).At(7, 5);
  w.ExpectNext(3);
  w.Event(10).At(22, 20).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(Says(speakers::kOrphanageKeeper, "あら　めずらしい。◆お客さまね。", OpMessageBottom));
  w.Add(Says(speakers::kOrphanageKeeper, "ここは　みなしごの◆家だけど　宿も　やっているの。◆ひと晩　1Ｇよ。",
             OpMessageBottom));
  w.OpenShop(1, ShopKindInn, {1});
  w.ExpectNext(6);
  Person(w, 11, 22, 19, 0, LookKeeper, TriggerExamine);
  TheKeepersStory(w);
  w.ExpectNext(31);
  Person(w, 12, 22, 19, 1, LookKeeper, TriggerExamine).Condition(1);
  w.Lines(OpMessage, speakers::kOrphanageKeeper, {"あの　おくりものは◆役に　たったかしら？"});
  w.Event(13).At(24, 17).Sprite(LookInvisible).Trigger(TriggerExamine);
  w.ExpectNext(32);
  w.Event(14).At(24, 17, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(1).Commands();
  TheFragment(w, true);
  w.ExpectNext(65);
  w.Event(15).At(24, 17, 2).Sprite(LookShard).Trigger(TriggerExamine).Condition(2);
  w.Event(16).At(24, 17, 3).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(3);
  Person(w, 17, 17, 24, 0, LookChild, FaceRightAlt);
  w.Lines(OpMessage, {"ここは　みなしごの　家。◆でも　宿屋でも　あるんだよ。"});
  Person(w, 18, 11, 23, 0, LookGirl, WalkerTrigger(0, 5));
  w.Lines(OpMessage, {"ドクロの　マークが　出たら◆気を　つけてね。",
                      "かいふくする　たびに◆ぎゃくに　ダメージを◆うけちゃうの。",
                      "なおせるのは◆たった　ひとつの　どうぐ　だけ◆なんだって。"});
  Person(w, 19, 12, 15, 0, LookSmallChild, WalkerTrigger(4, 6));
  w.Lines(OpMessage, {Keeper() + "せんせい　だいすき！"});
  w.ExpectNext(70);
  Person(w, 20, 14, 6, 0, LookChild, WalkerTrigger(0, 7));
  TheBoysSecret(w);
  w.ExpectNext(84);
  Person(w, 21, 14, 6, 1, LookChild, WalkerTrigger(0, 7)).Condition(9);
  w.Lines(OpMessage, {"ちぇっ　つまんないの。",
                      "じゃあ　めがみさまの　石像に◆うまってる　ものの　ことも◆おしえて　あーげない。",
                      "……あっ！◆いまのは　なし！◆わすれて！"});
  w.Condition(1, IfFlagSet(181));
  w.Condition(2, IfFlagSet(182));
  w.Condition(3, IfFlagSet(183));
  w.Condition(9, IfFlagSet(189));
}

// The monster's attack: the keeper begs the travellers to flee, the party
// stays to fight, and the ground keeps shaking until the fight outside.
void Thud(ScriptWriter& w) {
  w.Add(Sound(223));
  w.Add(Shake(20, 20));
  w.Add(Wait(10));
}

void TheAttack(ScriptWriter& w) {
  const Speaker& keeper = speakers::kOrphanageKeeper;
  constexpr StepOptions kWalk{.through = false};
  constexpr StepOptions kStartle{.no_count = true, .keep_facing = true, .through = true};
  w.Add(LockInput());
  w.Add(Face(1, FaceDownAlt));
  w.Add(Wait(15));
  w.Add(Says(keeper, "あなたたち……◆旅の　かた？", OpMessageBottom));
  w.Add(Says(keeper, "どうして◆こんな　ときに……。", OpMessageBottom));
  w.Add(WalkerStep(1, StepDown, 1, kWalk));
  w.Speech(1, OpMessageBottom, {"なにが◆あったんですか？", "にわが◆めちゃくちゃだ。"});
  w.Add(Says(keeper, "はやく　にげて！", OpMessageBottom));
  w.Add(Says(keeper, "あいつが　来るわ！", OpMessageBottom));
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(2), "あいつって？", OpMessageBottom));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(keeper, "世界が　かわってから◆ふるい　魔物が◆めざめたの。", OpMessageBottom));
  w.Add(Says(keeper, "もう　なんにちも◆この家を◆おそって　くるのよ。", OpMessageBottom));
  w.Add(Says(keeper, "子どもたちは　すっかり◆おびえて　しまって……。", OpMessageBottom));
  w.Add(Says(keeper, "わたしの　魔法では◆もう　おいはらうのが◆やっとなの。", OpMessageBottom));
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(3), "ひどい……。", OpMessageBottom));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Wait(10));
  Thud(w);
  w.Add(WalkerStep(1, StepUp, 8, kStartle));
  w.Add(WalkerStep(1, StepDown, 8, kStartle));
  w.Add(MessageBottom("！？"));
  w.Chain(Music(86));
  Thud(w);
  w.Add(Says(keeper, "来たわ！", OpMessageBottom));
  w.Add(Says(keeper, "わたしが◆ひきつけて　おくから◆そのあいだに　にげて！", OpMessageBottom));
  w.Add(WalkerStep(1, StepDown, 1, kWalk));
  w.Add(WalkerStep(1, StepDown, 1, kWalk));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "そんな　からだで◆たたかうなんて　むりよ！", OpMessageBottom));
  Thud(w);
  w.Add(Says(keeper, "でも……。", OpMessageBottom));
  Thud(w);
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "ここは◆ぼくたちに　まかせて！", OpMessageBottom));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(1), "ああ。◆行こう！", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  Thud(w);
  w.Add(Says(keeper, "……おねがい。◆あの子たちを　まもって！"));
  w.Add(SetFlag(flags::kOrphanageAttacked));
  w.Add(Shake(999, 999));
  w.Last(UnlockInput());
}

void SecondWorldHouse(ScriptWriter& w) {
  w.Exit(2, Warp(811, 7, 4, FaceKeep)).At(7, 5);
  w.ExpectNext(3);
  w.Event(14).At(24, 17).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  TheFragment(w, false);
  w.ExpectNext(34);
  w.Event(15).At(24, 17, 1).Sprite(LookShard).Trigger(TriggerExamine).Condition(2);
  w.Event(16).At(24, 17, 2).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(3);
  Person(w, 12, 18, 21, 0, LookKeeper, WalkerTrigger(0, 1));
  w.Lines(OpMessage, speakers::kOrphanageKeeper,
          {std::string(names::kKeepersTeacher) + "に　もっと◆魔法を　ならって　おけば◆よかった……。"});
  Person(w, 17, 8, 23, 0, LookChild, WalkerTrigger(4, 4));
  w.Lines(OpMessage, {"こわいよう……。"});
  Person(w, 18, 9, 23, 0, LookGirl, WalkerTrigger(4, 5));
  w.Lines(OpMessage, {"魔物に　たべられちゃうの？"});
  Person(w, 19, 8, 24, 0, LookSmallChild, WalkerTrigger(4, 6));
  w.Lines(OpMessage, {Keeper() + "せんせーい！"});
  Person(w, 20, 10, 23, 0, LookChild, WalkerTrigger(0, 7));
  w.Lines(OpMessage,
          {Keeper() + "せんせいは　魔法が◆つかえるんだ。", "でも　魔物を　おいはらう◆ことしか　できないんだ。",
           "だれか　あいつを◆やっつけて　くれないかな。"});
  w.ExpectNext(41);
  Person(w, 25, 18, 21, 1, LookKeeper, WalkerTrigger(0, 1)).Condition(15);
  w.Add(Says(speakers::kOrphanageKeeper, "ありがとう。◆あなたたちの　おかげで◆子どもたちも　ぶじよ。"));
  w.Add(Says(speakers::kOrphanageKeeper,
             std::string("むかし　") + names::kKeepersTeacher + "から◆きいた　話を　おしえて◆あげるわ。"));
  w.Add(Says(speakers::kOrphanageKeeper, "南の　小さな　島に◆ふるい　墓が　あるの。"));
  w.Add(Says(speakers::kOrphanageKeeper, "そこには　伝説の◆十三人の　英雄の　武具が◆ねむって　いるそうよ。"));
  w.Last(Says(speakers::kOrphanageKeeper, "あなたたちなら◆きっと　たどりつけるわ。"));
  Person(w, 27, 8, 23, 1, LookChild, WalkerTrigger(4, 4)).Condition(15);
  w.Lines(OpMessage, {"もう　こわくないよ！◆ありがとう！"});
  Person(w, 28, 9, 23, 1, LookGirl, WalkerTrigger(4, 5)).Condition(15);
  w.Lines(OpMessage, {"あたらしい　ジョブで◆お金に　こまった　ときも◆なんとか　なるかもね。"});
  Person(w, 29, 8, 24, 1, LookSmallChild, WalkerTrigger(4, 6)).Condition(15);
  w.Lines(OpMessage, {"家の　西には　ふしぎな◆かべが　あって　だれも◆外海に　出られないの。"});
  Person(w, 26, 10, 23, 1, LookChild, WalkerTrigger(0, 7)).Condition(15);
  w.Lines(OpMessage, {"伝説の　騎士が◆ねむって　いるんだって。", "水の　クリスタルと◆いっしょに　ね。",
                      "いつか　ぼくも◆会って　みたいなあ。"});
  w.ExpectNext(52);
  w.Step(21).At(18, 25);
  TheAttack(w);
  w.ExpectNext(112);
  w.Cover(22, 14).At(18, 25);
  w.Condition(2, IfFlagSet(182));
  w.Condition(3, IfFlagSet(183));
  w.Condition(14, IfFlagSet(flags::kOrphanageAttacked));
  w.Condition(15, IfFlagSet(flags::kOrphanageMonsterBeaten));
}

// A pot, box or chest holding one item; its layer-1 look stays once taken.
void Find(ScriptWriter& w, int e, int x, int y, int16_t look, int16_t opened, int item, int flag, int c) {
  w.Event(e).At(x, y).Sprite(look).Trigger(TriggerExamine).Commands();
  w.ItemGet(item, flag, c);
  w.Event(e + 1).At(x, y, 1).Sprite(opened).Trigger(TriggerExamine).Condition(c);
}

// The house's furniture, pots, chests and the recipe, the same in both
// worlds.
void FixedContents(ScriptWriter& w) {
  w.Event(6)
      .Area(10, 10, 25, 10)
      .Area(27, 10, 27, 28)
      .At(24, 6)
      .At(26, 25)
      .At(26, 23)
      .At(25, 23)
      .At(10, 9)
      .At(26, 15)
      .Sprite(LookHiddenWay)
      .Trigger(TriggerStep)
      .Passage(1);
  w.Event(41)
      .At(23, 22)
      .At(23, 23)
      .At(24, 22)
      .At(23, 24)
      .At(23, 25)
      .At(24, 25)
      .At(10, 14)
      .At(10, 15)
      .At(6, 11)
      .At(7, 11)
      .Sprite(LookPot)
      .Trigger(TriggerExamine);
  Find(w, 42, 24, 25, LookPot, LookPot, 821, 849, 4);
  Find(w, 44, 23, 23, LookShelfThing, LookShelfThing, 15, 850, 5);
  Find(w, 46, 24, 22, LookShelfThing, LookShelfThing, 2, 851, 6);
  Find(w, 48, 26, 6, LookChestClosed, LookChestOpened, 192, 852, 7);
  Find(w, 50, 27, 6, LookChestClosed, LookChestOpened, 23, 853, 8);
  Find(w, 52, 6, 11, LookPot, LookPot, 14, 854, 10);
  Find(w, 54, 7, 11, LookShelfThing, LookShelfThing, 1653, 855, 11);
  w.Event(56).At(6, 17).Sprite(LookShelfThing).Trigger(TriggerExamine).Commands();
  w.Chain(Sound(806));
  w.Add(LearnRecipe(17));
  w.Add(SetFlag(575));
  w.Last(Message(w.RecipeLearned(17)));
  w.Condition(12, IfFlagSet(575));
  w.Event(57).At(6, 17, 1).Sprite(LookShelfThing).Trigger(TriggerExamine).Condition(12);
}

void House(ScriptWriter& w) {
  w.Exit(1, Warp(SecondWorld(w) ? 811 : 711, 10, 14, FaceKeep)).At(18, 26);
  if (SecondWorld(w)) {
    SecondWorldHouse(w);
  } else {
    FirstWorldHouse(w);
  }
  FixedContents(w);
}

// The second world's ids build the same blocks; the range 800..829 hands
// them over.
constexpr MapBlock kBlocks[] = {{711, Grounds}, {712, House}, {811, Grounds}, {812, House}};

}  // namespace

std::span<const MapBlock> OrphanageBlocks() { return kBlocks; }

}  // namespace qrzt
