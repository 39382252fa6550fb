// The castle of the forest kingdom (608..611): the entrance hall with its
// people, the renaming clerk (while flag 261 is clear), a container and a
// hidden switch; the throne room, where the king holds the chapter's two
// audiences (the first sends the party to the sacred forest and sets flag
// 79, the second, once the forest has fallen, hands over the builder's
// letter and sets flag 116); the botanical garden with the gardener's dish,
// a visitor and two hidden finds; and the chest room, whose chest is there
// only once the hall's switch has been used and holds the ship's barrier.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookKing = 20;
constexpr int16_t LookGuard = 30;
constexpr int16_t LookCourtier = 4;
constexpr int16_t LookLady = 31;
constexpr int16_t LookRenamer = 82;
// The soldier who comes running in with the news: walker 2 of the throne
// room.
constexpr int kMessenger = 2;

const std::string kKingdom = names::kForestKingdom;
const std::string kForest = names::Place(32);
const std::string kMage = names::kAntagonist;
const std::string kBuilder = names::kShipBuilder;
const std::string kStone = names::kSkyStone;
const Speaker& kKing = speakers::kForestKing;
const Speaker& kSoldier = speakers::kSoldier;

EventWriter Person(ScriptWriter& w, int e, int x, int y, int look, int trigger) {
  return w.Event(e).At(x, y).Sprite(look).Trigger(trigger).Commands();
}

void King(ScriptWriter& w, std::string_view line) { w.Add(Says(kKing, line)); }
void Soldier(ScriptWriter& w, std::string_view line) { w.Add(Says(kSoldier, line)); }
void Said(ScriptWriter& w, int member, std::string_view line) { w.Add(Says(Member(member), line)); }

// The renaming clerk's service; its commands are written whether or not he
// stands in the hall, so the commands after it keep their numbers.
void Renamer(ScriptWriter& w) {
  w.ExpectNext(16);
  if (w.Flag(flags::kRenamerGone) == 0) Person(w, 17, 7, 28, LookRenamer, TriggerExamine);
  w.Add(Message("名前を　かえる　しごとを◆して　おります。"));
  w.Add(Message("さて　だれの　名前を◆かえましょうか？"));
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(270));
  w.Last(Message("また　名前を　かえたく◆なったら　どうぞ。"));
}

void Map608(ScriptWriter& w) {
  w.Exit(1, Warp(602, 29, 10, FaceKeep)).Area(17, 38, 19, 38);
  w.Exit(2, Warp(609, 15, 26, FaceKeep)).Area(17, 14, 19, 14);
  w.Exit(3, Warp(611, 11, 26, FaceKeep)).Area(33, 21, 35, 21);
  w.Exit(4, Warp(610, 9, 15, FaceKeep)).At(3, 33);
  w.Exit(5, Warp(1086, 10, 13, FaceKeep)).At(11, 19);
  w.ExpectNext(6);
  Person(w, 10, 16, 34, LookGuard, 5);
  w.Last(Message("ここは　" + kKingdom + "の◆城だ。"));
  w.Event(11).At(20, 34).Sprite(LookGuard).Trigger(3).Script(6);
  Person(w, 12, 29, 32, LookGuard, WalkerTrigger(0, 1));
  w.Lines(OpMessage, {"かたい　魔物には　やりが◆よく　きくぞ。", "よろいの　すきまを◆つけるからな。"});
  Person(w, 13, 8, 34, LookCourtier, WalkerTrigger(0, 2));
  w.Lines(OpMessage, {kForest + "は　聖なる　森。", "いまは　だれも◆立ち入れない　ことに◆なって　いるのです。"});
  Person(w, 14, 36, 28, LookGuard, WalkerTrigger(0, 3));
  w.Lines(OpMessage, {kForest + "は　この　城の◆南に　ひろがって　いる。"});
  Person(w, 15, 2, 35, LookLady, WalkerTrigger(0, 4));
  w.Lines(OpMessage, {"南の　国が　兵を◆あつめて　いるって◆うわさよ。", "いくさに　ならなければ◆いいけれど……。"});
  Person(w, 16, 11, 21, LookCourtier, WalkerTrigger(0, 5));
  w.Lines(OpMessage, {"東の　海の　むこうには◆島の　町が　あります。", "その　そばには◆火を　ふく　山も。"});
  Renamer(w);
  w.ExpectNext(21);
  w.Event(20).Area(9, 37, 11, 37).Area(24, 37, 26, 37).Sprite(LookPot).Trigger(TriggerExamine);
  w.Event(21).At(24, 37).Sprite(LookPot).Trigger(TriggerExamine).Commands();
  w.ItemGet(4, 874, 11);
  w.Event(22).At(24, 37, 1).Sprite(LookPot).Trigger(TriggerExamine).Condition(11);
  w.ExpectNext(25);
  w.Event(23).At(9, 26).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kHallSwitch));
  w.Add(Sound(807));
  w.Last(Message("どこかで　カチリと◆音が　した。"));
  w.Event(24).At(9, 26, 1).Sprite(LookBlocker).Trigger(TriggerExamine).Condition(12);
  w.Condition(12, IfFlagSet(flags::kHallSwitch));
}

// The king welcomes the party; a soldier runs in with news of an intruder
// in the forest, whom the party knows; the king tells of the crystal the
// forest hides and asks the party to guard it.
void FirstAudience(ScriptWriter& w) {
  w.Add(LockInput());
  King(w, "よくぞ　まいった。◆わが　" + kKingdom + "へ◆ようこそ。");
  w.Add(Wait(10));
  w.Add(WalkerStep(kMessenger, StepRight, 2));
  w.Add(SetFlag(flags::kForestWelcome));
  w.Add(Says(kSoldier, "王さま！◆たいへんです！", OpMessage));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Face(3, FaceDownAlt));  // walker 3, which the room does not fill
  w.Add(PanView(0, -160, 0, -8));
  w.Steps(kMessenger, StepUp, 2, 3);
  w.Add(PanView(0, 176, 0, 2));
  w.Steps(kMessenger, StepUp, 2, 7);
  King(w, "なにごとじゃ。");
  Soldier(w, kForest + "に◆なにものかが◆しのびこみました！");
  King(w, "なんと……！");
  King(w, "見はりは　なにを◆して　おったのじゃ。");
  Soldier(w, "それが……　だれも◆見た　ことの　ない◆魔道士で……。");
  w.Speech(4, OpMessage, {"魔道士……？"});
  w.Speech(1, OpMessage, {kMage + "だ……！"});
  w.Add(Face(0, FaceUpAlt));
  King(w, "知って　おるのか？");
  w.Add(Face(0, FaceDownAlt));
  Soldier(w, "青い　ころもの◆男　でした。");
  w.Add(Face(0, FaceUpAlt));
  Said(w, 1, "まちがい　ない。◆あいつは　クリスタルを◆ねらって　いるんです。");
  King(w, "クリスタルを……！");
  King(w, "そなたたち　なにを◆知って　おる？");
  Said(w, 1, "あいつは◆内海の　塔でも　クリスタルを◆ねらって　いました。");
  Said(w, 1, "この国の　森にも◆クリスタルが　あると◆聞いて　きたんです。");
  King(w, "……そうで　あったか。");
  w.Speech(2, OpMessage, {"王さま　森には◆ほんとうに　クリスタルが？"});
  King(w, "うむ……。");
  w.Add(Face(0, FaceDownAlt));
  w.Speech(4, OpMessage, {"あの　兵士さん◆その　魔道士は◆どこへ？"});
  w.Add(WalkerStep(kMessenger, StepUp, 2));
  Soldier(w, "森の　おくへ◆きえて　いきました。");
  w.Add(Face(0, FaceUpAlt));
  King(w, "……。");
  w.Speech(3, OpMessage, {"王さま　おしえて◆ください。"});
  King(w, "よかろう。");
  King(w, kForest + "の　おくには◆クリスタルが◆まつられて　おる。");
  King(w, "森は　クリスタルを◆かくす　ために◆あるのじゃ。");
  King(w, "森には　三びきの◆けものが　すみ◆森を　まもって　おる。");
  King(w, "森に　ゆるされた　者◆だけが　おくへ◆すすめるのじゃ。");
  King(w, "この　ことを　知る　者は◆わが王家の　ほかには◆おらぬ　はずじゃが……。");
  w.Speech(1, OpMessage, {"王さま　ぼくたちを◆森へ　行かせて　ください。"});
  King(w, "……よかろう。");
  King(w, "そなたたちの　目に◆うそは　ない。");
  King(w, "見はりの　兵には◆わしから　つたえて◆おこう。");
  King(w, "どうか　クリスタルを◆まもって　くれ。");
  King(w, "森の　けものたちが◆そなたたちを　ためす◆かも　しれぬ。");
  King(w, "気を　つけて◆まいれ。");
  Said(w, 1, "はい！");
  Said(w, 1, "かならず　クリスタルを◆まもって　みせます。");
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  Said(w, 4, kForest + "へ◆いそぎましょう！");
  w.Add(MemberAsLeader(0));
  w.Add(PanView(0, -16, 0, -4));
  w.Last(UnlockInput());
}

// The forest has fallen: the king sends the party after a way to fight in
// the sky, with the builder's letter asking for the stone her flying
// machine lacks.
void SecondAudience(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(PanView(0, 16, 0, 4));
  King(w, "森の　ことは◆聞いた。");
  King(w, "ふういんされて　いた◆魔物が　とき　はなたれた◆そうじゃな。");
  w.Speech(2, OpMessage, {"ごめんなさい……。", "わたしたちが　もっと◆しっかり　していれば……。"});
  King(w, "そなたたちの　せいでは◆ない。");
  King(w, "じゃが　あの　魔物を◆このまま　には　して◆おけぬ。");
  King(w, "南の　軍事国家も◆魔物を　ねらって◆うごきだした　ようじゃ。");
  King(w, "魔物は　空の　かなたへ◆とびさった　と　いう。");
  King(w, "空で　たたかう　すべが◆なければ　手も　足も◆でぬ。");
  King(w, "わが国には　そのような◆ちからは　ないのじゃ……。");
  w.Speech(1, OpMessage, {"空で　たたかう◆すべ……。"});
  King(w, "そうじゃ　そなたたちに◆手紙が　とどいて◆おるぞ。");
  King(w, kBuilder + "と　いう◆娘からじゃ。");
  w.Add(Message("一同「" + kBuilder + "から！？」"));
  Said(w, 1, "王さま　その　手紙を◆見せて　ください！");
  King(w, "うむ。◆読んで　みるが　よい。");
  w.Add(Music(22));
  w.Add(Message("『みんな　げんき？◆" + kBuilder + "だよ。』"));
  w.Add(Message("『いま　空を　とぶ◆からくりを◆作って　いるんだ。』"));
  w.Add(Message("『これが　できたら◆空の　魔物とも◆たたかえるよ。』"));
  w.Add(Message("『でも　かんじんの◆" + kStone + "が◆たりないの。』"));
  w.Add(Message("『" + kStone + "は　とても◆めずらしい　石で◆なかなか　見つからない。』"));
  w.Add(Message("『もし　見つけたら◆わたしの　ところへ◆もって　きて！』"));
  w.Add(Message("『まってるからね！◆" + kBuilder + "』"));
  w.Add(Music(60));
  w.Speech(4, OpMessage, {kStone + "……。"});
  King(w, kStone + "は　いにしえの◆遺跡に　ねむると◆いわれて　おる。");
  w.Speech(3, OpMessage, {"遺跡……　さがす◆かちは　ありそうね。"});
  w.Add(Face(0, FaceDownAlt));
  w.Speech(1, OpMessage, {"よし！◆" + kStone + "を　さがそう！"});
  w.Add(MemberAsLeader(0));
  w.Add(PanView(0, -16, 0, -4));
  w.Add(SetFlag(flags::kLetterRead));
  w.Last(UnlockInput());
}

void Map609(ScriptWriter& w) {
  w.Exit(1, Warp(608, 18, 15, FaceKeep)).Area(14, 27, 16, 27);
  w.Blocker(2).At(13, 8).At(15, 8);
  w.ExpectNext(2);
  Person(w, 10, 14, 8, LookKing, TriggerExamine);
  FirstAudience(w);
  w.ExpectNext(76);
  w.Event(11).At(14, 8, 1).Sprite(LookKing).Trigger(TriggerExamine).Condition(1).Commands();
  w.Lines(OpMessage, {"どうか　クリスタルを◆まもって　くれ。"});
  w.ExpectNext(77);
  w.Event(12).At(14, 8, 2).Sprite(LookKing).Trigger(TriggerExamine).Condition(2).Commands();
  SecondAudience(w);
  w.ExpectNext(118);
  w.Event(13).At(14, 8, 3).Sprite(LookKing).Trigger(TriggerExamine).Condition(3).Commands();
  w.Lines(OpMessage, {"まさか　森に◆あのような　魔物が◆ねむって　いたとは……。"});
  // Walker 2 shows nothing until the first audience brings the soldier in.
  w.Event(20).At(13, 23).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kMessenger));
  w.Event(21).At(13, 23, 1).Sprite(LookGuard).Trigger(WalkerTrigger(9, kMessenger)).Condition(1).Commands();
  w.Lines(OpMessage, {"あの　魔道士は◆いったい　なにもの◆なのだろう……。"});
  w.ExpectNext(120);
  Person(w, 22, 13, 25, LookGuard, 6);
  w.Lines(OpMessage, {"森の　入り口で◆声を　聞いた　者が◆いるんだ。",
                      "見えない　かべの　むこうから◆ひびいて　きたそうだ。", "森の　けものの　声◆だろうか……。"});
  Person(w, 23, 18, 25, LookGuard, 4);
  w.Lines(OpMessage, {"王さまの　前だ。◆しっかり　立って　いなければ。"});
  Person(w, 24, 18, 11, LookGuard, TriggerExamine);
  w.Lines(OpMessage, {"レベルを　さげる◆魔物の　わざには◆気を　つけろ。"});
  Person(w, 25, 23, 20, LookGuard, TriggerExamine);
  w.Lines(OpMessage, {"かたい　魔物には◆おのが　いちばんだ。"});
  Person(w, 26, 12, 17, LookGuard, TriggerExamine);
  w.Lines(OpMessage, {"石に　された　仲間は◆まほうで　もとに◆もどせるんだ。",
                      "その　まほうは　東の◆島の　町で　うって◆いるらしい。", "ひとつ　もって　おくと◆いいぞ。"});
  w.Condition(1, IfFlagSet(flags::kForestWelcome));
  w.Condition(2, IfFlagSet(flags::kForestFallen));
  w.Condition(3, IfFlagSet(flags::kLetterRead));
}

void Map610(ScriptWriter& w) {
  w.Exit(1, Warp(608, 3, 34, FaceKeep)).At(9, 16).At(15, 27).At(16, 27);
  w.ExpectNext(2);
  Person(w, 10, 10, 10, LookLady, 3);
  w.Add(Message("ようこそ　城の◆しょくぶつえんへ。"));
  w.Add(Message("この国の　名物を◆つかった　りょうりを◆めしあがれ。"));
  w.Add(Message("……◆……◆……"));
  w.Gift(LearnRecipe(60), flags::kHungryManMet, w.RecipeLearned(60));
  w.Event(12).At(10, 10, 1).Sprite(LookLady).Trigger(3).Condition(12).Commands();
  w.Lines(OpMessage, {"この　にわの　草花は◆みんな　わたしが◆そだてたのよ。", "きれい　でしょう？"});
  w.ExpectNext(11);
  Person(w, 11, 3, 10, 3, 5);
  w.Add(Message("わたしは　森が　すきで◆あちこちの　森を◆たずねて　いるんです。"));
  w.Add(Message("北の　海を　こえた◆西に　" + names::Place(43) + "が◆あって"));
  w.Add(PlaceKnown(43));
  w.Last(Message("その　そばにも◆ふしぎな　森が　ある◆そうですよ。"));
  w.ExpectNext(15);
  w.Treasure(20, 6, 7, 1511, 567, 21, TreasureHidden);
  w.Treasure(22, 8, 7, 1512, 568, 22, TreasureHidden);
  w.Condition(12, IfFlagSet(flags::kHungryManMet));
}

void Map611(ScriptWriter& w) {
  w.Exit(1, Warp(608, 34, 22, FaceKeep)).Area(10, 27, 12, 27);
  w.Inert(11).At(11, 9);
  w.ExpectNext(2);
  w.Event(12).At(11, 9, 1).Sprite(LookChestClosed).Trigger(TriggerExamine).Condition(1).Commands();
  w.Add(SetFlag(flags::kShipWardDevice));
  w.Add(Sound(807));
  w.Add(Message("中には　ふしぎな　きかいと◆せつめいしょが　入っていた。"));
  w.Add(Message("『この　そうちを◆船に　とりつけて◆ください。』"));
  w.Add(Message("『船に　のって　Ａキーを◆おすと　魔物を　よせつけない◆かべが　はられます。』"));
  w.Add(Message("『もう　いちど　おすと◆かべは　きえます。』"));
  w.Add(Message("『旅の　ぶじを◆いのって　おります。』"));
  w.Add(Sound(kTreasureSound));
  w.Add(KeyItem(10));
  w.Last(Message("ふしぎな　そうちを◆手に入れた"));
  w.Event(13).At(11, 9, 2).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(2);
  w.Condition(1, IfFlagSet(flags::kHallSwitch));
  w.Condition(2, IfFlagSet(flags::kShipWardDevice));
}

constexpr MapBlock kBlocks[] = {{608, Map608}, {609, Map609}, {610, Map610}, {611, Map611}};

}  // namespace

std::span<const MapBlock> ForestCastleBlocks() { return kBlocks; }

}  // namespace qrzt
