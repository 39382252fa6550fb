// The hall of the military kingdom's castle (698). In the first world the
// king answers from his throne with one of four events: the first audience,
// which lets the party into the laboratory (kLabOpen); a dismissal; the
// second audience once the laboratory's doctor is dead (kDoctorDead), when the
// knights' captain returns (kCaptainReturned) and the secret unit of four comes and
// goes (kSecretUnitInHall); and the dismissal again. In the second world the king has
// vanished: unless he has gone to battle again (kEngineerLeftLab) the captain comes
// down to meet the party, with the search for the king or, once the party
// has seen the king's end (kKingsSoulTaken), with the royal treasure behind the
// throne, whose mechanism opens the storeroom's later version (kThroneMechanism).

#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// The soldiers' look in the hall. castle_grounds.cpp keeps its own constant with the same value.
constexpr int16_t LookSoldier = 30;
constexpr int16_t LookKing = 20;
constexpr int16_t LookCaptain = 15;
// The walkers of the hall.
constexpr int kSoldierWalker = 1;
// Walker 7 is the knights' captain, moved by both audiences and by the second-world scenes.
constexpr int kCaptainWalker = 7;
// Walker 0, turned by Face when the leader looks about.
constexpr int kLeader = 0;
// The four knights of the secret unit, walkers 3..6; 3 is their leader.
constexpr int kUnitLeader = 3;

// A namespace-scope speaker, built once from the unit's name and a fixed suffix. Every knight of
// the unit other than the leader speaks through it.
const Speaker kUnitKnight{std::string(names::kSecretUnit) + "の　騎士"};

// Someone standing, whose lines are written next.
EventWriter Talker(ScriptWriter& w, int e, int x, int y, int layer, int look, int trigger) {
  // Unlike the grounds' Talker, layer comes before look here. The event is returned so a caller
  // can add .Condition() while the commands that follow still belong to it.
  EventWriter event = w.Event(e);
  event.At(x, y, layer).Sprite(look).Trigger(trigger).Commands();
  return event;
}

// The lines of one scene in one window: each adds a line by its speaker.
class Scene {
 public:
  // Holds a reference to the writer, so a Scene must not outlive it. Every line it adds goes to
  // the window fixed here.
  Scene(ScriptWriter& w, int16_t window) : w_(w), window_(window) {}
  void King(std::string_view line) { w_.Add(Says(speakers::kDragoonKingShort, line, window_)); }
  void Captain(std::string_view line) { w_.Add(Says(speakers::kKnightsCaptain, line, window_)); }
  void Leader(std::string_view line) { w_.Add(Says(speakers::kSecretUnitLeader, line, window_)); }
  void Knight(std::string_view line) { w_.Add(Says(kUnitKnight, line, window_)); }
  // qrzt::Member and qrzt::Face are written out because the methods Member and Face hide those
  // namespace functions inside the class.
  void Member(int m, std::string_view line) { w_.Add(Says(qrzt::Member(m), line, window_)); }
  void Stranger(std::string_view line) { w_.Add(Says(speakers::kStranger, line, window_)); }
  // A line with no speaker, in the scene's window.
  void Plain(std::string_view line) { w_.Add(MessageIn(window_, line)); }
  void As(int member) { w_.Add(MemberAsLeader(member)); }
  void Face(int walker, int facing) { w_.Add(qrzt::Face(walker, facing)); }

 private:
  ScriptWriter& w_;
  int16_t window_;
};

// The first audience: the king tells of the crystals and lets the party
// into the laboratory.
void FirstAudience(ScriptWriter& w) {
  // Lines go to the bottom window. The king's first line is added directly with the full
  // kDragoonKing speaker; all later ones go through s.King with the short speaker.
  Scene s(w, OpMessageBottom);
  w.Add(LockInput());
  w.Add(Says(speakers::kDragoonKing, "よく来た。◆わしが　この国の　王じゃ。", OpMessageBottom));
  s.As(1);
  s.Member(1, "王さま　おききしたい◆ことが　あります。");
  s.Member(1, "クリスタルの◆ことです。");
  s.Member(1, "クリスタルを　集めて◆いるのは　なぜですか？");
  s.King("国を　まもる◆ためじゃ。");
  s.Member(1, "まもる　ため……？");
  s.King("クリスタルの　力は◆この国の　機械を　うごかす。");
  s.Member(1, "でも　クリスタルが◆なくなれば　世界が……。");
  s.King("そのような　話は◆きいた　ことが　ない。");
  s.Member(1, "森の国の　クリスタルも◆うばわれました。");
  s.Member(1, "あれは　この国の◆しわざでは　ないのですか。");
  s.King("わしは　そのような◆命令は　して　おらぬ。");
  s.As(2);
  s.Member(2, "王さまが　しらない◆ところで……？");
  s.Member(2, "だれかが　かってに◆うごいて　いるの？");
  s.King("ふむ……。");
  s.King("クリスタルの◆研究は　研究所の　博士に◆まかせて　ある。");
  s.King("博士は　ちかごろ◆なにかに　とりつかれた◆ようでな。");
  s.King("わしにも◆なにを　して　いるのか◆わからぬ。");
  s.As(3);
  s.Member(1, "その　博士に◆会わせて　ください。");
  s.Member(1, "たしかめたい　ことが◆あるんです。");
  s.King("……よかろう。");
  s.King("じゃが　博士は◆気むずかしい　男じゃ。");
  s.Face(kLeader, FaceDownAlt);
  s.As(1);
  s.Member(1, "（博士が◆クリスタルを……？）");
  s.As(2);
  s.Member(2, "（なにか　いやな◆よかんが　する……）");
  s.King("研究所は　城の◆中庭の　おくに　ある。");
  s.King("門番には　わしから◆話して　おこう。");
  s.Face(kLeader, FaceUp);
  s.As(1);
  s.Member(1, "ありがとう◆ございます。");
  s.King("ただし◆研究所の　中の　ものには◆手を　だすな。");
  s.Member(1, "はい。");
  s.King("研究所へ◆行くが　よい。");
  s.King("博士の　話を◆よく　きいて　まいれ。");
  s.As(4);
  s.Member(4, "いそぎましょう。");
  s.As(3);
  s.Plain("……。");
  s.As(0);
  s.King("気を　つけて◆まいれ。");
  s.King("研究所には◆まもりの　機械も◆おいて　あるからのう。");
  // kLabOpen is set just before input returns. It is condition 1 for the king's dismissal, event
  // 22, in this hall, and the flag the courtyard's laboratory guard tests.
  w.Add(SetFlag(flags::kLabOpen));
  w.Last(UnlockInput());
}

// The second audience: the doctor is dead; the captain returns and the
// secret unit comes before the king and leaves for the island to the south.
void SecondAudience(ScriptWriter& w) {
  Scene s(w, OpMessageBottom);
  w.Add(LockInput());
  s.King("博士が　死んだ◆そうじゃな。");
  s.King("研究所の　ことは◆きいた。");
  s.King("博士を　あやつって◆いた　者が　いたとは……。");
  s.Member(1, "その　者は◆にげて　しまいました。");
  s.King("うむ……。");
  s.King("じゃが　こちらも◆手を　うって　ある。");
  s.King("わが国の　ひみつの◆部隊を　うごかした。");
  s.Member(2, "ひみつの　部隊……？");
  s.King(std::string(names::kSecretUnit) + "が◆すでに　うごいて　おる。");
  s.Stranger("王よ　ただいま◆もどりました。");
  w.Chain(Music(44));
  s.Face(kLeader, FaceRightAlt);
  s.Face(kCaptainWalker, FaceLeftAlt);
  // kCaptainReturned is set before his walk. As condition 4 it brings out the captain's event 40,
  // soldier event 16 and the king's last dismissal, event 24.
  w.Add(SetFlag(flags::kCaptainReturned));
  // Steps takes walker, direction, 1 and a count: the captain walks 4 tiles left, then 2 up, then
  // 3 left.
  w.Steps(kCaptainWalker, StepLeft, 1, 4);
  w.Steps(kCaptainWalker, StepUp, 1, 2);
  w.Steps(kCaptainWalker, StepLeft, 1, 3);
  s.As(1);
  s.Member(1, "あなたは……？");
  s.As(4);
  s.Member(4, "けがは　もう◆いいのですか？");
  s.Captain("飛竜隊　隊長◆" + std::string(names::kDragoonCommander) + "だ。");
  s.Face(kCaptainWalker, FaceDownAlt);
  s.Captain("けがなど　もう◆なんとも　ない。");
  s.As(1);
  s.Member(1, "よかった。");
  s.Face(kCaptainWalker, FaceLeftAlt);
  s.As(0);
  s.Captain("王よ　" + std::string(names::kSecretUnit) + "の◆ことを　話しても◆よろしいですか。");
  s.Captain(std::string(names::kSecretUnit) + "は　王の◆ちょくぞくの　部隊だ。");
  s.Captain("その　名を　知る　者は◆ほとんど　いない。");
  s.Captain("隊員は　わずか４人。");
  s.Captain("だが　ひとりひとりが◆一軍に　ひってきする。");
  s.Captain("彼らが　いれば◆博士を　あやつった　者も◆おって　くれよう。");
  s.Captain("ちょうど　もどって◆きた　ようだ。");
  w.Add(Says(speakers::kStranger, "王よ！", OpMessage));
  s.Face(kLeader, FaceDownAlt);
  s.Face(kCaptainWalker, FaceDownAlt);
  // kSecretUnitInHall is condition 3. It brings out the four knights' layer-1 events 32, 34, 36
  // and 38 while they are in the hall.
  w.Add(SetFlag(flags::kSecretUnitInHall));
  w.Add(Message("！！"));
  w.Chain(Music(32));
  // Each of five rounds moves walkers 3 to 6 one tile up, three by Chain and the fourth by Add.
  // Each knight climbs 5 tiles.
  for (int round = 0; round < 5; ++round) {
    w.Chain(WalkerStep(3, StepUp, 1));
    w.Chain(WalkerStep(4, StepUp, 1));
    w.Chain(WalkerStep(5, StepUp, 1));
    w.Add(WalkerStep(6, StepUp, 1));
  }
  // The leader's extra step up is undone by his step down further on, so he ends level with the
  // other three.
  w.Add(WalkerStep(kUnitLeader, StepUp, 1));
  Scene t(w, OpMessage);
  t.Plain(std::string(names::kSecretUnit) + "　ただいま◆もどりました。");
  t.Leader("あやしい　者の◆ゆくえを　つかみました。");
  t.As(1);
  t.Member(1, "わたしたちも◆いっしょに◆行かせて　ください！");
  t.As(2);
  t.Member(2, "あいつには◆かりが　あるの！");
  w.Add(WalkerStep(kUnitLeader, StepDown, 1));
  t.Leader("それは　ならん。");
  t.Leader("これは　わが国の◆もんだいだ。");
  t.Leader("旅の　者を◆まきこむ　わけには◆いかぬ。");
  t.Face(kUnitLeader, FaceUpAlt);
  t.Leader("あなた方は◆この　件から◆手を　ひいて　ほしい。");
  t.Leader("よいな。");
  t.Member(2, "そんな……。");
  // Walker 6 steps up to speak and back down afterwards, returning to his tile.
  w.Add(WalkerStep(6, StepUp, 1));
  t.Knight("隊長の　いう◆とおりだ。");
  t.Face(6, FaceDownAlt);
  t.As(0);
  t.Plain("……。");
  w.Add(WalkerStep(6, StepDown, 1));
  t.Face(6, FaceUpAlt);
  t.Face(4, FaceDownAlt);
  t.Knight("隊長◆そろそろ　時間です。");
  t.Face(4, FaceLeftAlt);
  t.Face(kUnitLeader, FaceRightAlt);
  t.Knight("船の　したくが◆できて　おります。");
  t.Face(kUnitLeader, FaceDownAlt);
  t.Leader("うむ。");
  t.Face(kUnitLeader, FaceUpAlt);
  t.Leader("王よ　われらは◆" + std::string(names::kSouthIsland) + "へ　むかいます。");
  t.Leader("あやしい　者は◆そこへ　のがれた◆ようです。");
  // Place 52 becomes known in the middle of the leader's lines.
  w.Add(PlaceKnown(52));
  t.Leader("かならず　とらえて◆まいります。");
  t.Face(kUnitLeader, FaceDownAlt);
  t.Leader("では　行くぞ。");
  t.Face(5, FaceRightAlt);
  t.Knight("はっ！");
  t.Face(kUnitLeader, FaceLeftAlt);
  t.Face(4, FaceLeftAlt);
  t.Face(6, FaceLeftAlt);
  t.Leader("旅の　者よ。");
  t.Face(kUnitLeader, FaceUpAlt);
  t.Leader("王よ　しばしの◆おわかれです。");
  t.Leader("しつれい　します。");
  // Seven steps down against five up: each knight ends 2 tiles below where he started. Only then
  // is kSecretUnitInHall cleared and the layer-1 knights go.
  for (int round = 0; round < 7; ++round) {
    w.Chain(WalkerStep(3, StepDown, 1));
    w.Chain(WalkerStep(4, StepDown, 1));
    w.Chain(WalkerStep(5, StepDown, 1));
    w.Add(WalkerStep(6, StepDown, 1));
  }
  w.Add(ClearFlag(flags::kSecretUnitInHall));
  w.Chain(Music(114));
  s.Face(kCaptainWalker, FaceLeftAlt);
  s.Captain("あいかわらずの◆れんちゅうだ。");
  s.Face(kLeader, FaceRightAlt);
  s.As(1);
  s.Member(1, "わたしたちは◆どうすれば……。");
  s.Captain("きみたちは◆きみたちの　旅を◆つづけると　いい。");
  s.Captain("クリスタルの　ことは◆わすれない　でくれ。");
  s.Captain("わたしも　できる◆ことを　する。");
  s.As(4);
  s.Member(4, "はい。");
  s.As(0);
  w.Last(UnlockInput());
}

void FirstWorld(ScriptWriter& w) {
  w.ExpectNext(4);
  Talker(w, 17, 14, 10, 0, LookSoldier, 1);
  w.Lines(OpMessage, {"王を　おまもり　する◆ことが　わたしの　つとめ。", "ここを　うごく　わけには◆いかない。"});
  Talker(w, 18, 16, 10, 0, LookSoldier, 1);
  w.Lines(OpMessage, {"そろそろ　あの方が◆もどられる　ころだ。", "そうすれば　この国も◆あんたいだ。"});
  Talker(w, 16, 16, 10, 1, LookSoldier, 1).Condition(4);
  w.Last(MessageBottom("見たか？◆あれが　うわさの◆" + std::string(names::kSecretUnit) + "だ。"));
  Talker(w, 19, 21, 14, 0, LookSoldier, WalkerTrigger(9, kSoldierWalker));
  w.Lines(OpMessage, {"飛竜隊は　隊長が◆たおれて　いらい◆うごけずに　いる。",
                      "いまは　" + std::string(names::kArmouredCorps) + "が◆国を　まもって　いるのだ。"});
  w.ExpectNext(11);
  // The king's events share tile (15, 10) on layers 0 to 3. Event 21 has no condition, 22 has
  // condition 1 (kLabOpen), 23 has condition 2 (kDoctorDead) and 24 has condition 4
  // (kCaptainReturned).
  Talker(w, 21, 15, 10, 0, LookKing, 1);
  FirstAudience(w);
  w.ExpectNext(60);
  // One string serves both dismissals, events 22 and 24.
  const std::string dismissal = "ごくろうじゃった。◆さがって　よいぞ。";
  Talker(w, 22, 15, 10, 1, LookKing, 1).Condition(1);
  w.Last(Says(speakers::kDragoonKingShort, dismissal, OpMessageBottom));
  w.ExpectNext(61);
  Talker(w, 23, 15, 10, 2, LookKing, 1).Condition(2);
  SecondAudience(w);
  w.ExpectNext(216);
  Talker(w, 24, 15, 10, 3, LookKing, 1).Condition(4);
  w.Last(Says(speakers::kDragoonKingShort, dismissal, OpMessageBottom));
  // The four knights, shown while flag kSecretUnitInHall holds, and the captain, shown
  // once he has returned.
  constexpr struct { int x, look; } kKnights[] = {{15, 44}, {16, 43}, {14, 9}, {17, 50}};
  // For k from 0 to 3 the events run from 31/32 to 37/38. Each pair is an invisible layer-0 event
  // and the knight's sprite on layer 1 under condition 3, both on row 19 and on walker 3's trigger
  // plus k. For example, k = 2 gives events 35 and 36 at x = 14 with look 9.
  for (int k = 0; k < 4; ++k) {
    const int e = 31 + 2 * k;
    const int16_t trigger = static_cast<int16_t>(WalkerTrigger(9, 3) + k);
    w.Event(e).At(kKnights[k].x, 19, 0).Sprite(LookInvisible).Trigger(trigger);
    w.Event(e + 1).At(kKnights[k].x, 19, 1).Sprite(kKnights[k].look).Trigger(trigger).Condition(3);
  }
  // The captain is invisible on layer 0; event 40 shows him on layer 1 under condition 4.
  w.Event(39).At(23, 13, 0).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kCaptainWalker));
  w.ExpectNext(217);
  Talker(w, 40, 23, 13, 1, LookCaptain, WalkerTrigger(9, kCaptainWalker)).Condition(4);
  w.Last(Says(speakers::kKnightsCaptain, "クリスタルを　ねらう◆者は　ほかにも　いる。◆ゆだんは　するなよ。"));
  // The conditions come after the events that use them, numbered to match those events' Condition
  // calls.
  w.Condition(1, IfFlagSet(flags::kLabOpen));
  w.Condition(2, IfFlagSet(flags::kDoctorDead));
  w.Condition(3, IfFlagSet(flags::kSecretUnitInHall));
  w.Condition(4, IfFlagSet(flags::kCaptainReturned));
}

// The captain's walk down to the arrival tile, after the view has panned
// down to it: 8 tiles down (4 of them quick), 1 left, 7 down.
void CaptainComesDown(ScriptWriter& w, bool greet_first, bool king_asked) {
  constexpr int kCaptain = kCaptainWalker;
  // The view pans 136 down before the walk. It pans back by -136 after seven of the eight steps
  // down, before any greeting.
  w.Add(PanView(0, 136, 0, 4));
  w.Steps(kCaptain, StepDown, 16, 4);
  w.Steps(kCaptain, StepDown, 1, 3);
  w.Add(PanView(0, -136, 0, -1));
  // greet_first adds one captain line mid-walk. king_asked picks between asking after the king and
  // the welcome.
  if (greet_first) {
    w.Add(Says(speakers::kKnightsCaptain, king_asked ? "王は　見つかったか？" : "*1　よく　もどって◆くれた。"));
  }
  w.Steps(kCaptain, StepDown, 1, 1);
  w.Steps(kCaptain, StepLeft, 1, 1);
  w.Steps(kCaptain, StepDown, 1, 7);
}

void TreasureScene(ScriptWriter& w) {
  Scene s(w, OpMessage);
  w.Add(LockInput());
  w.Add(Wait(10));
  // king_asked holds only when kSummonerFaded equals exactly 1.
  CaptainComesDown(w, true, w.Flag(flags::kSummonerFaded) == 1);
  s.As(1);
  s.Face(kSoldierWalker, FaceDownAlt);
  w.Add(Wait(30));
  s.Face(kCaptainWalker, FaceDownAlt);
  s.Member(1, "王さまは……。");
  w.Add(MessageBottom("一行は　塔で　おきた◆ことを　話した。"));
  s.Captain("そうか……。");
  s.Captain("王は　もう……。");
  s.Captain("王は　さいごまで◆国の　ことを◆おもって　おられたのだな。");
  s.Captain("話して　くれて◆かんしゃする。");
  s.Captain("じつは　王から◆たのまれて　いた◆ことが　ある。");
  s.Captain("まって　いてくれ。");
  // He goes 3 up, waits 30, and comes 3 back down to the same tile before telling of the treasure.
  w.Steps(kCaptainWalker, StepUp, 1, 3);
  w.Add(Wait(30));
  w.Add(Says(speakers::kKnightsCaptain, "……いや　ここで◆話そう。", OpMessageBottom));
  w.Steps(kCaptainWalker, StepDown, 1, 3);
  s.Captain("王は　こう　いって◆おられた。");
  s.Captain("『わしに　なにか◆あったときは』");
  s.Captain("『王家の　たからを◆あの者たちに　わたせ』");
  s.Captain("たからは　玉座の◆うらに　かくされて◆いる。");
  s.Captain("王の　ねがいだ。◆うけとって　くれ。");
  s.Captain("玉座の　うらを◆しらべて　みると　いい。");
  w.Add(Says(speakers::kKnightsCaptain, "わたしは　玉座の◆そばで　まっている。", OpMessageBottom));
  // He then walks 6 up, 1 right and 1 up toward the throne, before flag 2014 is set.
  w.Steps(kCaptainWalker, StepUp, 1, 6);
  w.Steps(kCaptainWalker, StepRight, 1, 1);
  w.Steps(kCaptainWalker, StepUp, 1, 1);
  // Flag 2014 is condition 4 in the second world. It brings out event 31 on layer 1 of the arrival
  // tile, which has no commands.
  w.Add(SetFlag(2014));
  w.Last(UnlockInput());
}

void SearchScene(ScriptWriter& w) {
  Scene s(w, OpMessageBottom);
  w.Add(LockInput());
  w.Add(Wait(10));
  s.Stranger("きみたちは……！");
  CaptainComesDown(w, false, false);
  s.As(2);
  w.Add(Says(Member(2), "あなたは◆" + std::string(names::kDragoonCommander) + "さん！", OpMessage));
  w.Add(Says(Member(2), "なにが◆あったんですか？", OpMessage));
  s.Captain("よく　来て　くれた。");
  s.Face(kCaptainWalker, FaceRightAlt);
  s.Captain("じつは　たいへんな◆ことに　なって　いる。");
  s.As(4);
  w.Add(Says(Member(4), "たいへんな　こと？", OpMessage));
  s.Face(kCaptainWalker, FaceDownAlt);
  s.Captain("王が……◆すがたを　けして◆しまったのだ。");
  s.Captain("世界が　かわった◆その日　王は　玉座から◆きえた。");
  s.Captain("いまも　ゆくえは◆わからない。");
  s.As(3);
  s.Member(3, "そんな……。");
  s.Captain("兵たちにも◆さがさせて　いるが……。");
  // Right, up, left, down: a one-tile square that brings the captain back to his tile.
  w.Add(WalkerStep(kCaptainWalker, StepRight, 1));
  s.Captain("てがかりは　なにも◆ない。");
  w.Add(WalkerStep(kCaptainWalker, StepUp, 1));
  s.Captain("ただ　ひとつ　気に◆なる　ことが　ある。");
  w.Add(WalkerStep(kCaptainWalker, StepLeft, 1));
  w.Add(WalkerStep(kCaptainWalker, StepDown, 1));
  s.Captain("王が　きえた　日に◆北に　塔が　あらわれた。");
  s.As(1);
  s.Member(1, "塔……？");
  s.Face(kCaptainWalker, FaceRightAlt);
  s.Captain("そうだ。◆北の　山の　むこうに◆とつぜん　な。");
  s.Captain("王と　かかわりが◆あるのかも　しれない。");
  s.Captain("わたしは　まだ◆からだが　もどらず◆しらべに　行けぬ。");
  s.Captain("きみたちに◆たのみたい。");
  // Place 46 becomes known as the captain asks for help.
  w.Add(PlaceKnown(46));
  s.Face(kCaptainWalker, FaceDownAlt);
  s.Captain("それと　王の　ことは◆だれにも　いわないで◆くれ。");
  s.Captain("国の　者が　知れば◆おおさわぎに　なる。");
  s.Captain("たのんだぞ。");
  s.Captain("王を　見つけて◆くれ。");
  s.Face(kLeader, FaceDownAlt);
  w.Add(Says(Member(1), "わかりました。", OpMessage));
  s.Face(kLeader, FaceDownAlt);
  s.Captain("すまない。");
  s.As(0);
  // Flag 378 is condition 1, whose layer-1 event 31 at (15, 27) has no commands.
  w.Add(SetFlag(378));
  w.Last(UnlockInput());
}

// The mechanism behind the throne, worked once.
void ThroneMechanism(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(20));
  w.Add(Sound(807));
  // kThroneMechanism is condition 3 here, for blocker 33 and captain event 23. It is also
  // condition 9, which opens exit 3 to storeroom 1400 from this hall and from the infirmary. Input
  // unlocks before the closing message.
  w.Add(SetFlag(flags::kThroneMechanism));
  w.Add(UnlockInput());
  w.Last(Message("物置の　ほうで◆なにかが　うごく◆音が　した。"));
}

void SecondWorld(ScriptWriter& w) {
  w.ExpectNext(4);
  Talker(w, 17, 14, 10, 0, LookSoldier, 1);
  w.Lines(OpMessage, {"王を　おまもり　する◆ことが　わたしの　つとめ。", "……だが　その　王が◆いないのだ。"});
  Talker(w, 18, 16, 10, 0, LookSoldier, 1);
  w.Lines(OpMessage, {"王は　いったい◆どこへ　行かれた　のか。", "はやく　もどって◆いただきたい。"});
  Talker(w, 19, 21, 14, 0, LookSoldier, WalkerTrigger(9, kSoldierWalker));
  w.Lines(OpMessage, {"王が　きえて◆城の　中は　大さわぎだ。", "北に　あらわれた◆塔の　うわさも　ある。"});
  // When kEngineerLeftLab equals 1 the function stops here, so no captain and no scene events are
  // written. Map698 still writes conditions 1 to 4 afterwards.
  if (w.Flag(flags::kEngineerLeftLab) == 1) return;
  // Read while the map is written, treasure picks the captain's line and which of the two scene
  // sets follows.
  const bool treasure = w.Flag(flags::kKingsSoulTaken) == 1;
  // The captain's trigger takes 0 where the first world's walker triggers take 9.
  constexpr int16_t kCaptainTrigger = WalkerTrigger(0, kCaptainWalker);
  w.ExpectNext(10);
  Talker(w, 22, 16, 11, 0, LookCaptain, kCaptainTrigger);
  w.Last(Says(speakers::kKnightsCaptain, treasure ? "玉座の　うらは◆しらべて　みたか？◆王家の　たからが　ある。"
                                                  : "王は　ぶじで◆おられる　だろうか……。"));
  if (treasure) {
    // The two lines of event 23 run on into the two of event 24.
    Talker(w, 23, 16, 11, 1, LookCaptain, kCaptainTrigger).Condition(3);
    w.Add(Says(speakers::kKnightsCaptain, "物置の　おくに◆とおり道が　あらわれた◆そうだ。"));
    w.Add(Says(speakers::kKnightsCaptain, "王が　のこした◆道だろう。"));
    // Layer 2 requires kBasementFangTaken through condition 5.
    Talker(w, 24, 16, 11, 2, LookCaptain, kCaptainTrigger).Condition(5);
    w.Lines(OpMessage, speakers::kKnightsCaptain,
            {"わたしも　ともに◆行けると　よいのだが。", "この　からだでは◆足手まといに　なる。"});
    w.ExpectNext(15);
    w.Event(30).At(15, 27, 0).Sprite(LookInvisible).Trigger(3).Commands();
    TreasureScene(w);
    w.Event(31).At(15, 27, 1).Sprite(LookInvisible).Trigger(3).Condition(4);
    w.ExpectNext(73);
    w.Blocker(32).At(15, 9, 0).Trigger(TriggerExamine).Commands();
    ThroneMechanism(w);
    w.Blocker(33).At(15, 9, 1).Trigger(TriggerExamine).Condition(3);
    w.Condition(5, IfFlagSet(flags::kBasementFangTaken));
  } else {
    w.ExpectNext(11);
    w.Event(30).At(15, 27, 0).Sprite(LookInvisible).Trigger(3).Commands();
    SearchScene(w);
    w.Event(31).At(15, 27, 1).Sprite(LookInvisible).Trigger(3).Condition(1);
    w.Event(32).At(15, 27, 2).Sprite(LookInvisible).Trigger(3).Condition(2);
  }
}

void Map698(ScriptWriter& w) {
  const bool changed = w.Flag(flags::kSecondWorld) != 0;
  w.Exit(1, Warp(696, 15, 5, FaceKeep)).Area(14, 28, 16, 28);
  w.Exit(2, Warp(699, 6, 15, FaceKeep)).At(26, 18);
  // Exit 3 sits on layer 1 of the same tile as exit 2, under condition 9, so once the mechanism
  // has been worked the door at (26, 18) leads to 1400.
  w.Exit(3, Warp(1400, 6, 15, FaceKeep)).At(26, 18, 1).Condition(9);
  w.Condition(9, IfFlagSet(flags::kThroneMechanism));
  if (!changed) {
    FirstWorld(w);
    w.ExpectNext(218);
  } else {
    SecondWorld(w);
    w.Condition(1, IfFlagSet(378));
    w.Condition(2, IfFlagSet(flags::kKingsSoulTaken));
    w.Condition(3, IfFlagSet(flags::kThroneMechanism));
    w.Condition(4, IfFlagSet(2014));
  }
  // This soldier, on walker 2, is written in both worlds, after the branch's own events.
  Talker(w, 20, 9, 17, 0, LookSoldier, WalkerTrigger(9, 2));
  w.Last(Message("この城には◆兵士が　おおいだろう？◆みんな　国の　じまんさ。"));
}

// This file's table holds only map 698.
constexpr MapBlock kBlocks[] = {{698, Map698}};

}  // namespace

// The span covers the constexpr table, which has static storage and stays valid for the program's
// run.
std::span<const MapBlock> CastleHallBlocks() { return kBlocks; }

}  // namespace qrzt
