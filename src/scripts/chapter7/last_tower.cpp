// The inside of the last tower (1181..1191): floors climbed from the ground
// floor to the top, side rooms with save points and a teleport pad to the
// forbidden land, twenty-six chests and a chest of gold. On four floors one
// of the four knights who once travelled with the party stands possessed
// by a fiend of the earth, fire, water or wind; beaten, the fiend lets go
// and the knight leaves a shard of a job. On the top floor the antagonist
// fights the party, rises again and leaves; his lieutenant stays behind and
// tells the party where to go. 1180 and 1192..1199 stay empty.
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/chapter7/chapter7_patterns.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookGate = 1013;  // the 3 x 3 pad's top-left cell
// This is the shard look that KnightEvents lays over a knight while its flicker flag is set.
constexpr int16_t LookShard = 1012;

void Say(ScriptWriter &w, const Speaker &who, std::string_view line) { w.Add(Says(who, line)); }
// The member is made leader before speaking, so the member shown is the one whose line appears;
// KnightFreed and TopFloorScene switch back with MemberAsLeader(0).
void SayAs(ScriptWriter &w, int member, std::string_view line) {
  w.Add(MemberAsLeader(member));
  w.Add(Says(Member(member), line));
}

// Holds a cell, an item id and a flag, all passed to Treasure unchanged.
struct Chest {
  int x, y, item, flag;
};
// Chests from event 20 and condition 20 up, in the table's order.
void Chests(ScriptWriter &w, std::initializer_list<Chest> chests) {
  // Events step by two and conditions by one. In Map1181, seven chests take events 20, 22, ... 32
  // and conditions 20 to 26, so the gold chest after them uses event 34 and condition 27.
  int e = 20, c = 20;
  for (const Chest &k : chests) {
    w.Treasure(e, k.x, k.y, k.item, k.flag, c);
    e += 2;
    ++c;
  }
}

// A possessed knight on (x, y): the knight's look, which blocks and starts
// the scene (its commands written next); the shard's look over it while the
// flicker flag is set; and once the scene is over, an empty passable cell.
void KnightEvents(ScriptWriter &w, int x, int y, int16_t look, int flicker, int done) {
  // Events 11 to 13 and conditions 1 and 2 are fixed numbers, so this helper serves one knight per
  // map; each of the four knight floors calls it exactly once.
  w.Event(12).At(x, y, 1).Sprite(LookShard).Trigger(TriggerExamine).Condition(1);
  w.Event(13).At(x, y, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  // Condition 1 follows the flicker flag, so Blinking that flag in KnightFreed makes event 12's
  // shard appear and vanish over the knight. Condition 2 follows the done flag, which is set once
  // the knight falls.
  w.Condition(1, IfFlagSet(flicker));
  w.Condition(2, IfFlagSet(done));
  // Event 11 is written last so that its Commands() leaves the list open. The caller's dialogue,
  // battle and KnightFreed all go into it, after the input lock.
  w.Event(11).At(x, y, 0).Sprite(look).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
}

// After the battle's words: the knight flickers into the shard, the knight
// falls, and the shard of a job (and on some floors techniques) is the
// party's.
void KnightFreed(ScriptWriter &w, int flicker, int done, int shard, std::string_view fall, bool special_24,
                 std::initializer_list<int> techniques = {}) {
  Blink(w, flicker, 3, {.wait_first = true});
  // Member 0 is made leader again after the SayAs lines moved the lead.
  w.Add(MemberAsLeader(0));
  w.Add(Message(fall));
  // Only the earth knight's floor passes true.
  if (special_24) w.Add(NothingSpecial24());
  w.Add(Wait(3));
  // Setting done meets condition 2, so on later visits the knight's cell holds event 13's
  // invisible step event.
  w.Add(SetFlag(done));
  w.Add(Sound(806));
  // The shard id is both granted here and named in the message through ItemName.
  w.Add(Item(shard));
  w.Add(Message("ジョブの　かけら◆「" + w.ItemName(shard) + "」を手に入れた"));
  // This adds one learn command per technique id, and none for an empty list: the water knight
  // teaches 30 and 31, the wind knight 21.
  for (const int t : techniques) w.Add(LearnTechnique(t));
  // This closes the list that KnightEvents opened and lifts its input lock.
  w.Last(UnlockInput());
}

void Map1181(ScriptWriter &w) {
  const Speaker mage{names::kAllyMage};
  const Speaker fiend{names::kEarthFiend};  // speaking through the knight it holds
  // Exit 1 spans three cells of row 58, and any of them leads out to map 139.
  w.Exit(1, Warp(139, 70, 43, FaceDownAlt)).At(37, 58).At(38, 58).At(39, 58);
  w.Exit(2, Warp(1182, 38, 14, FaceKeep)).At(38, 14);
  w.Exit(3, Warp(1187, 18, 18, FaceKeep)).At(38, 45);
  w.ExpectNext(4);
  Chests(w, {{34, 54, 7, 698},
             {42, 54, 7, 699},
             {47, 45, 6, 500},
             {48, 45, 61, 501},
             {28, 45, 2, 502},
             {29, 45, 60, 503},
             {34, 14, 16, 504}});
  w.ExpectNext(32);
  GoldChest(w, 34, 42, 14, 60000, 505, 27);
  w.ExpectNext(36);
  // Flags 239 and 240 are this floor's flicker and done flags; each knight floor has its own pair.
  KnightEvents(w, 38, 18, 50, 239, 240);
  SayAs(w, 1, std::string(names::kAllyMage) + "！");
  Say(w, mage, "……よく　来たわね。");
  SayAs(w, 2, "ぶじだったのね！");
  Talk(w, OpMessage, mage, {"ぶじ……？", "ええ　とても　いい◆気分よ。", "ちからが　あふれて◆くるの。"});
  Say(w, mage, "あなたたちを◆たおせるくらいにね。");
  SayAs(w, 4, "なにを◆言ってるの！？");
  Talk(w, OpMessage, mage, {"ふふふ……。", "この　からだは◆もう　わたしの　ものだ。"});
  Talk(w, OpMessage, fiend, {"大地の　ちからを◆思い知れ！", "つぶれて　しまえ！"});
  w.ExpectNext(52);
  w.Add(Battle(401));
  Say(w, mage, "う……　わたし……？");
  Say(w, Member(4), std::string(names::kAllyMage) + "！◆しっかり！");
  Talk(w, OpMessage, mage, {"ごめんなさい……。", "まものに　心を◆のっとられて　いたの。"});
  SayAs(w, 4, "もう◆だいじょうぶよ。");
  Say(w, mage, "これを……◆うけとって……。");
  w.ExpectNext(60);
  KnightFreed(w, 239, 240, 1220, std::string(names::kAllyMage) + "は　ちからつきた……", true);
}

void Map1182(ScriptWriter &w) {
  // Exit 2 of 1181 at (38, 14) lands on (38, 14) here, one row above this exit at (38, 15), so
  // arriving never triggers the way back.
  w.Exit(1, Warp(1181, 38, 15, FaceKeep)).At(38, 15);
  w.Exit(2, Warp(1183, 38, 38, FaceKeep)).At(38, 39);
  w.Event(6).At(47, 34).Sprite(chapter7::LookWalkable).Trigger(TriggerStep);
  w.ExpectNext(3);
  Chests(w, {{30, 23, 66, 506},
             {45, 23, 67, 507},
             {34, 54, 711, 508},
             {42, 54, 180, 509},
             {39, 54, 3, 510},
             {37, 54, 5, 511}});
}

void Map1183(ScriptWriter &w) {
  const Speaker second{names::kAllySecond};
  const Speaker fiend{names::kFireFiend};  // speaking through the knight it holds
  w.Exit(1, Warp(1182, 38, 40, FaceKeep)).At(38, 39);
  // Exits 2 and 3 both lead to save room 1190. Its exits return to (38, 30) and (38, 24), each one
  // row past these cells.
  w.Exit(2, Warp(1190, 16, 24, FaceKeep)).At(38, 29);
  w.Exit(3, Warp(1190, 16, 16, FaceKeep)).At(38, 25);
  w.Exit(4, Warp(1184, 38, 15, FaceKeep)).At(38, 16);
  // Exits 5 and 6 pair with 1184's exits 3 and 4. For example, (35, 45) here lands on (35, 43)
  // there, and the exit at (35, 44) there returns to (35, 46).
  w.Exit(5, Warp(1184, 35, 43, FaceKeep)).At(35, 45);
  w.Exit(6, Warp(1184, 41, 43, FaceKeep)).At(41, 45);
  w.ExpectNext(7);
  Chests(w, {{38, 13, 7, 512}, {34, 42, 462, 513}, {42, 42, 433, 514}});
  w.ExpectNext(19);
  KnightEvents(w, 38, 18, 43, 241, 242);
  Say(w, second, "まって　いたわ。");
  SayAs(w, 2, std::string(names::kAllySecond) + "さん！");
  Say(w, fiend, "この　女の◆からだは　もらった。");
  Talk(w, OpMessage, fiend, {"ほのおに◆つつまれて◆もえつきるが　いい！", "ははは！", "かかって　こい！"});
  w.ExpectNext(27);
  w.Add(Battle(402));
  Talk(w, OpMessage, second,
       {"……わたし◆いったい……。", "そう……◆あやつられて　いたのね。", "ゆだん　したわ。", "みんな　ごめんなさい。",
        "でも　もう　ちからが◆のこって　いないの……。"});
  SayAs(w, 3, "しゃべるな！");
  Say(w, second, "これを◆もっていって……。");
  w.ExpectNext(36);
  KnightFreed(w, 241, 242, 1219, std::string(names::kAllySecond) + "は　しずかに◆目を　とじた……", false);
}

void Map1184(ScriptWriter &w) {
  w.Exit(1, Warp(1183, 38, 17, FaceKeep)).At(38, 16);
  w.Exit(2, Warp(1185, 38, 22, FaceKeep)).At(38, 23);
  w.Exit(3, Warp(1183, 35, 46, FaceKeep)).At(35, 44);
  w.Exit(4, Warp(1183, 41, 46, FaceKeep)).At(41, 44);
  w.ExpectNext(5);
  Chests(w, {{34, 50, 35, 515}, {42, 50, 152, 516}});
}

void Map1185(ScriptWriter &w) {
  const Speaker third{names::kAllyThird};
  const Speaker fiend{names::kWaterFiend};  // speaking through the knight it holds
  w.Exit(1, Warp(1184, 38, 24, FaceKeep)).At(38, 23);
  w.Exit(2, Warp(1186, 38, 34, FaceKeep)).At(38, 35);
  w.ExpectNext(3);
  Chests(w, {{51, 22, 157, 517}, {35, 36, 7, 518}, {37, 44, 23, 519}, {23, 48, 250, 520}, {45, 46, 42, 521}});
  w.ExpectNext(23);
  KnightEvents(w, 38, 14, 9, 243, 244);
  Talk(w, OpMessage, third, {"おまえたちか……。", "ここまで　来るとはな。"});
  SayAs(w, 4, std::string(names::kAllyThird) + "さん……？");
  Talk(w, OpMessage, fiend, {"この　男は◆娘に　会いたがって　いたぞ。", "かなわぬ　ゆめだがな！"});
  w.ExpectNext(30);
  w.Add(Battle(403));
  Say(w, third, "……すまん。");
  SayAs(w, 2, "しっかりして！");
  Talk(w, OpMessage, third, {"娘に……◆つたえて　くれ。", "父さんは　さいごまで◆たたかったと。", "たのむ……。"});
  SayAs(w, 2, "わかったわ……。");
  Say(w, third, "これを◆つかって　くれ。");
  w.ExpectNext(40);
  KnightFreed(w, 243, 244, 1218, std::string(names::kAllyThird) + "は　ほほえんで◆たおれた……", false, {30, 31});
}

void Map1186(ScriptWriter &w) {
  const Speaker leader{names::kAlliesLeader};
  const Speaker fiend{names::kWindFiend};  // speaking through the knight it holds
  w.Exit(1, Warp(1185, 38, 36, FaceKeep)).At(38, 35);
  w.Exit(2, Warp(1188, 12, 11, FaceKeep)).At(38, 38);
  // Exit 3 goes to the second save room, 1191, whose only exit returns to (38, 22), one row past
  // this cell.
  w.Exit(3, Warp(1191, 16, 24, FaceKeep)).At(38, 21);
  w.ExpectNext(4);
  Chests(w, {{34, 54, 709, 522}, {42, 54, 37, 523}, {38, 54, 8, 524}});
  w.ExpectNext(16);
  KnightEvents(w, 38, 44, 44, 293, 294);
  Talk(w, OpMessage, fiend,
       {"四天の　さいごの◆ひとり　わたしが　相手だ。", "この　騎士の　つるぎで◆きりさいて　やろう。", "風よ！",
        "すべてを　ふきとばせ！", "ゆくぞ！"});
  w.ExpectNext(22);
  w.Add(Battle(404));
  SayAs(w, 1, std::string(names::kAlliesLeader) + "！");
  Talk(w, OpMessage, leader,
       {"……すまない。", "騎士団の　みんなは……？", "そうか……　わたしが◆さいごか。",
        "まものに　とらわれ◆きみたちに　刃を　むけた。", "ゆるして　くれ。", "これは　騎士団の◆かけらだ。",
        "きみたちに　たくす。", "世界を……", "……たのんだ　ぞ。"});
  Say(w, Member(1), std::string(names::kAlliesLeader) + "ーっ！");
  w.ExpectNext(35);
  KnightFreed(w, 293, 294, 1217, std::string(names::kAlliesLeader) + "は　うごかなくなった……", false, {21});
}

void Map1187(ScriptWriter &w) {
  w.Exit(1, Warp(1181, 38, 46, FaceKeep)).At(18, 19);
  // This builds a 3 x 3 block of step cells from (17, 14) with the pad's look. Its final argument,
  // 2, is the position checked just below, where event 6's warp to map 1200 is written.
  chapter7::ObjectCells(w, 2, 17, 14, 3, 3, LookGate, TriggerStep, 2);
  w.ExpectNext(2);
  w.Event(6).Commands();
  w.Last(Warp(1200, 10, 10, FaceDownAlt));
}

void Map1188(ScriptWriter &w) {
  w.Exit(1, Warp(1186, 38, 39, FaceKeep)).At(12, 12);
  w.Exit(2, Warp(1189, 12, 17, FaceKeep)).At(12, 14);
}

// The top floor: the antagonist, his battle and his return; his
// lieutenant's account; the party's next goal.
void TopFloorScene(ScriptWriter &w) {
  const Speaker antagonist{names::kAntagonist};
  const Speaker lieutenant{names::kAntagonistsLieutenant};
  // The lieutenant speaks under this placeholder until it gives its name; after that, the
  // lieutenant speaker is used.
  const Speaker unknown{"？？？"};
  w.ExpectNext(3);
  // Input is locked from here to the final UnlockInput; the whole scene goes into the list of
  // Map1189's step event 9.
  w.Add(LockInput());
  w.Chain(Music(148));
  Talk(w, OpMessage, antagonist, {"よく　ここまで◆来たな。", "だが　ここで　おわりだ。"});
  SayAs(w, 1, std::string(names::kAntagonist) + "！");
  Say(w, Member(1), "もう　にがさない！");
  Talk(w, OpMessage, antagonist, {"ふん。", "かかって　くるが　いい。"});
  w.ExpectNext(12);
  w.Add(Battle(405));
  w.Chain(Music(207));
  Say(w, antagonist, "ぐっ……！");
  w.ExpectNext(15);
  // Blinking kGuardianAtGate toggles condition 1 of Map1189, which switches cell (12, 10) between
  // event 11's look 63 and event 12's invisible look.
  Blink(w, flags::kGuardianAtGate, 3, {.wait_first = true});
  w.Add(Wait(30));
  w.Add(Face(0, FaceDownAlt));
  Talk(w, OpMessage, Member(1), {"やった……のか？", "きえた……。"});
  w.ExpectNext(31);
  Blink(w, flags::kGuardianAtGate, 3, {.wait_first = true});
  w.ExpectNext(43);
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceUpAlt));
  Say(w, Member(3), "まて！◆なにか　いる！");
  w.Chain(Music(160));
  Blink(w, flags::kGuardianAtGate, 3, {.first = 1, .wait_first = true});
  w.ExpectNext(59);
  Say(w, antagonist, "この　ていどで◆わたしが　たおれると◆思ったか。");
  SayAs(w, 2, "そんな……！");
  Talk(
      w, OpMessage, antagonist,
      {"わたしの　ねがいは◆まだ　かなって　いない。",
       std::string(names::kResearchersLove) + "を　とりもどす◆その日まで……", "わたしは　なんどでも◆よみがえる。"});
  w.Add(Face(0, FaceDownAlt));
  SayAs(w, 4, "あなたの　ねがいの◆ために　世界を　こわすの！？");
  w.Add(Face(0, FaceUpAlt));
  Talk(w, OpMessage, antagonist, {"世界など◆どうでも　いい。", "……来い。"});
  w.ExpectNext(71);
  w.Chain(Music(39));
  w.Add(Face(2, FaceDownAlt));
  // kLieutenantShown drives condition 2, which switches cell (13, 8) from event 13's invisible
  // look to event 14's look 87.
  Blink(w, flags::kLieutenantShown, 5, {.wait_first = true});
  w.ExpectNext(93);
  // The view pans by 48 here and is panned back by -48 near the end, so the camera finishes where
  // it started.
  w.Add(PanView(0, 48, 0, 1));
  // Walker slot 2 is the lieutenant's event pair and slot 1 the antagonist's; the Face and
  // WalkerStep calls below use the same slots.
  w.Steps(2, StepDown, 1, 2);
  w.Chain(Face(1, FaceRightAlt));
  w.Add(Face(2, FaceLeftAlt));
  w.Chain(Face(1, FaceRightAlt));
  w.ExpectNext(99);
  Say(w, unknown, "およびで　しょうか。");
  Say(w, antagonist, "あとは　まかせる。");
  SayAs(w, 3, "まだ　仲間が◆いたのか！");
  w.Chain(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Say(w, antagonist, "こやつらの　あいてを◆して　やれ。");
  w.Add(Face(2, FaceLeftAlt));
  Say(w, unknown, "……◆おおせの　ままに。");
  Talk(w, OpMessage, antagonist, {"では　さらばだ。", "また　会おう。"});
  w.ExpectNext(110);
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Face(1, FaceUpAlt));
  SayAs(w, 1, "まて！");
  w.Add(WalkerStep(2, StepLeft, 1));
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, unknown, {"おいかけても◆むだです。", "あの　かたは◆もう　ここには　いない。"});
  w.Add(Face(1, FaceDownAlt));
  SayAs(w, 1, "にげる　気か！");
  Say(w, antagonist, "ふふふ……。");
  // Walker 1 steps up before the last blink of kGuardianAtGate, which runs six times with waits of
  // 5.
  w.Steps(1, StepUp, 1, 2);
  w.ExpectNext(124);
  Blink(w, flags::kGuardianAtGate, 6, {.wait = 5, .wait_first = true});
  w.ExpectNext(148);
  Say(w, lieutenant,
      "わたしは　" + std::string(names::kAntagonistsLieutenant) + "。◆あの　かたに　つかえる　者。");
  SayAs(w, 4, "たたかう　つもり？");
  SayAs(w, 3, "……いや◆ようすが　ちがう。");
  Say(w, lieutenant, "あなたがたと◆たたかう　つもりは　ない。");
  SayAs(w, 1, "どういう　ことだ？");
  w.Add(WalkerStep(2, StepUp, 1));
  Talk(w, OpMessage, lieutenant,
       {"あの　かたは◆かわって　しまわれた。", "かつては　心　やさしい◆学者だったのです。",
        "愛する　人を　うしない……"});
  w.Add(Face(2, FaceDownAlt));
  Talk(w, OpMessage, lieutenant,
       {"いまは　その人を◆よみがえらせる　ことしか◆見えて　いない。", "そのためなら◆世界が　どうなろうとも。",
        "わたしには　もう◆とめられない。", "だから　あなたがたに◆たのみたい。"});
  SayAs(w, 2, "あの人は　どこへ？");
  w.Add(WalkerStep(2, StepDown, 1));
  Talk(w, OpMessage, lieutenant,
       {std::string(names::Place(11)) + "へ。", "そこで　さいごの◆儀式を　おこなう　つもりです。",
        "時間は　あまり◆ありません。", "どうか……", "あの　かたを◆とめて　ください。"});
  SayAs(w, 1, "わかった。");
  Talk(w, OpMessage, lieutenant, {"ありがとう。", "では……。"});
  w.ExpectNext(177);
  Blink(w, flags::kLieutenantShown, 6, {.wait = 5, .first = 1, .wait_first = true});
  w.ExpectNext(201);
  w.Add(Wait(30));
  w.Add(PanView(0, -48, 0, -1));
  w.Chain(Music(207));
  w.Add(Face(0, FaceDownAlt));
  w.ExpectNext(205);
  w.Speech(3, OpMessage, {"あいつの◆言う　ことを　しんじるのか？", "わなかも◆しれんぞ。"});
  w.Speech(1, OpMessage, {"それでも　行くしか◆ない。", std::string(names::Place(11)) + "へ！"});
  w.ExpectNext(211);
  // Place(11), named in the lieutenant's lines, is marked known only after the party agrees to go.
  w.Add(PlaceKnown(11));
  Say(w, Member(1), "みんな　いこう！");
  SayAs(w, 4, "ええ！");
  SayAs(w, 2, "いそぎましょう。");
  // Member 0 leads again before input returns.
  w.Add(MemberAsLeader(0));
  w.Last(UnlockInput());
}

void Map1189(ScriptWriter &w) {
  w.Exit(1, Warp(1188, 12, 15, FaceKeep)).At(12, 18);
  w.ExpectNext(2);
  // This step event sits on (12, 17), the cell where 1188's exit 2 lands, and turns walker 1 to
  // face down when the party arrives.
  w.Step(2).At(12, 17);
  w.Last(Face(1, FaceDownAlt));
  w.Event(11).At(12, 10, 0).Sprite(63).Trigger(WalkerTrigger(9, 1));
  w.Event(12).At(12, 10, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1)).Condition(1);
  w.Event(13).At(13, 8, 0).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 2));
  w.Event(14).At(13, 8, 1).Sprite(87).Trigger(WalkerTrigger(9, 2)).Condition(2);
  // The scene trigger is a step event on (12, 11), just below the antagonist's cell (12, 10);
  // TopFloorScene writes its commands into it.
  w.Step(9).At(12, 11);
  TopFloorScene(w);
  // Event 8 covers that same cell under condition 1, the kGuardianAtGate test.
  w.Cover(8, 1).At(12, 11);
  w.Condition(1, IfFlagSet(flags::kGuardianAtGate));
  w.Condition(2, IfFlagSet(flags::kLieutenantShown));
}

// Both save rooms share this single save point, event 11 at (16, 20).
void SaveRoom(ScriptWriter &w) { w.SavePoint(11).At(16, 20); }

void Map1190(ScriptWriter &w) {
  w.Exit(1, Warp(1183, 38, 24, FaceKeep)).At(16, 15);
  w.Exit(2, Warp(1183, 38, 30, FaceKeep)).At(16, 25);
  w.ExpectNext(3);
  SaveRoom(w);
}

void Map1191(ScriptWriter &w) {
  w.Exit(1, Warp(1186, 38, 22, FaceKeep)).At(16, 25);
  w.ExpectNext(2);
  SaveRoom(w);
}

// Lists ids 1180 to 1199 in rising order, with nullptr where a map has no events.
constexpr MapBlock kBlocks[] = {
    {1180, nullptr}, {1181, Map1181}, {1182, Map1182}, {1183, Map1183}, {1184, Map1184},
    {1185, Map1185}, {1186, Map1186}, {1187, Map1187}, {1188, Map1188}, {1189, Map1189},
    {1190, Map1190}, {1191, Map1191}, {1192, nullptr}, {1193, nullptr}, {1194, nullptr},
    {1195, nullptr}, {1196, nullptr}, {1197, nullptr}, {1198, nullptr}, {1199, nullptr},
};

}  // namespace

std::span<const MapBlock> LastTowerBlocks() { return kBlocks; }

}  // namespace qrzt
