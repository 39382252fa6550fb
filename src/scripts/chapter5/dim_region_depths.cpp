// The depths of the dim region (773..778): the room where the researcher
// shows himself to the party and tells it what it is (773), the corridor
// with a save point (774), the researcher's last memory, in which the master
// gives his followers their keys and destroys the researcher and the woman
// he loved (775), the falling lights over the forest (776), a plain corridor
// (777) and the way out, barred by the guardian of the door to the real
// world (778).
//
// The corridor's north exit leads to the last memory until the memory has
// left flag 218 set, afterwards past it; the guardian's scene runs once
// (flag 225) and leaves the barrier gone.
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// The roles of the visions: the researcher, the master and his two
// followers, and the woman the researcher loved.
const Speaker& kResearcher = kSecondLeader;
const Speaker& kMaster = kLeadersChief;
const Speaker& kFirstFollower = kThirdLeader;
const Speaker& kSecondFollower = kFourthLeader;

void Top(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessage, speaker, lines);
}
void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, speaker, lines);
}

// Walkers standing still in their slots, one event each.
void Standing(ScriptWriter& w, int e, int x, int y, int layer, int16_t look, int16_t trigger, int c = 0) {
  w.Event(e).At(x, y, layer).Sprite(look).Trigger(trigger).Condition(c);
}

// Several walkers turn at once.
void FaceAll(ScriptWriter& w, std::initializer_list<int> slots, int facing) {
  for (const int slot : slots) w.Add(Face(slot, facing));
}

// The four talk over the forest's vision; the researcher shows himself,
// tells them what they are and fades away.
void TheResearchersWord(ScriptWriter& w) {
  const std::string researcher = names::kAntagonist;
  w.Add(LockInput());
  for (const int slot : {1, 2, 3}) w.Chain(Face(slot, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(Wait(20));
  w.Add(Face(1, FaceDownAlt));
  Top(w, Member(1),
      {"さっきの　四人……◆ある村の　長老たち　だった。", "あの　赤んぼうは……", "まさか　おれたち　なのか？"});
  w.Add(Face(2, FaceDownAlt));
  Top(w, Member(2), {"どういう　こと？"});
  w.Add(Face(2, FaceDownAlt));
  Top(w, Member(2), {"わたしたちが◆クリスタルの　かけら◆だなんて……", "そんなはず　ないわ！"});
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Face(3, FaceLeftAlt));
  Top(w, Member(3), {"*2……。"});
  w.Chain(WalkerStep(1, StepDown, 1));
  Top(w, Member(2), {"きっと　だれか　ほかの◆人の　過去よ。", "そうに　きまってる。"});

  w.ExpectNext(22);
  FaceAll(w, {1, 3, 4}, FaceDownAlt);
  Top(w, Member(1), {"……。"});
  w.Add(WalkerStep(1, StepUp, 1));
  Top(w, Member(1),
      {"でも　それなら◆説明が　つく。", researcher + "が　おれたちを◆えらばれし者と◆よんだ　わけも。",
       "封印を　とけたのも◆おれたち　だった　から……。"});
  w.Add(Face(1, FaceDownAlt));
  Top(w, Member(1), {"おれたちは◆クリスタルから　生まれた。"});
  FaceAll(w, {2, 3, 4}, FaceUpAlt);
  Top(w, Member(1), {"そういう◆ことなんだろう。"});

  w.ExpectNext(36);
  w.Add(Face(4, FaceDownAlt));
  Top(w, Member(4), {"じゃあ◆わたしたち……　" + std::string(names::kCrystalBeasts) + "と◆おなじ　なの？"});
  w.Add(Wait(20));
  w.Add(Face(5, FaceDownAlt));
  w.Add(Message("「いや　ちがう。」"));
  w.Add(Face(1, FaceUpAlt));
  Top(w, Member(1), {"だれだ！"});
  w.Add(PanView(0, 48, 0, 2));
  w.Add(Wait(10));
  Blink(w, flags::kSecondWorld, 4, {.wait_first = true});

  w.ExpectNext(61);
  for (const int slot : {2, 3}) w.Chain(Face(slot, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  Top(w, Member(1), {researcher + "！", "おまえも　まぼろし　なのか？"});
  w.Add(WalkerStep(5, StepDown, 1));
  Top(w, kResearcher,
      {"わたしは◆ほんもの　だ。", "大きな　力が◆時空に　さけめを　ひらいた。",
       "さけめは　生き物の◆ねむった　記憶を　よびさます。", "きみたちが　見たのは◆その　まぼろし　なのだ。"});
  w.Add(WalkerStep(4, StepUp, 1));
  Top(w, Member(4), {"あなたの　過去も◆見えたわ。"});
  w.Add(Face(5, FaceUpAlt));
  Top(w, kResearcher, {"……◆むかしの　ことだ。"});
  w.Add(Face(5, FaceDownAlt));
  Top(w, kResearcher,
      {"人は　わすれる。", "きみたちも　自分が◆生まれた　ときの　ことは◆おぼえて　いないだろう。",
       "それと　おなじだ。"});

  w.ExpectNext(79);
  w.Add(Face(1, FaceDownAlt));
  Top(w, Member(1), {"……そうか。"});
  w.Add(Face(2, FaceDownAlt));
  Top(w, Member(2), {"わたしたちの◆生まれが……。"});
  w.Add(Face(4, FaceDownAlt));
  Top(w, Member(4), {"クリスタル……。"});
  FaceAll(w, {1, 2, 3, 4}, FaceUpAlt);
  Top(w, kResearcher,
      {"わたしの◆研究は……", "命の　ない　ものから◆命を　つくる　こと。", "きみたちの　ような◆存在を　だ。",
       "クリスタルの　かけらは◆その　かぎ　だった。", "だが　わたしは◆そこまで　たどりつけなかった。"});
  w.Add(WalkerStep(4, StepUp, 1));
  Top(w, Member(4), {"だれかを◆生きかえらせたかったの？"});
  w.Add(WalkerStep(5, StepUp, 1));
  Top(w, kResearcher, {"……。"});
  w.Add(WalkerStep(3, StepUp, 1));

  w.ExpectNext(99);
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceRightAlt));
  w.Add(Face(4, FaceLeftAlt));
  w.Add(Face(5, FaceDownAlt));
  Top(w, Member(3), {"どこから◆生まれようと　おれたちは◆おれたちだ。", "だれの　実験でも　ない。"});
  FaceAll(w, {1, 2, 4}, FaceUpAlt);
  Top(w, kResearcher,
      {"そのとおりだ。", "実験は　もう　おわった。", "つぎに　見るのは◆わたしの　さいごの　記憶だ。",
       "目を　そらさずに◆見て　ほしい。"});
  w.Add(WalkerStep(1, StepUp, 1));
  Top(w, Member(1), {"さいごの　記憶……？"});
  w.Add(WalkerStep(5, StepDown, 1));
  Top(w, kResearcher, {"それを　見れば◆ここから　出られる。"});
  w.Add(WalkerStep(2, StepUp, 1));
  Top(w, Member(2), {"待って！◆どういう　いみ？"});
  Top(w, kResearcher, {"……。"});

  w.ExpectNext(119);
  w.Add(Wait(20));
  Blink(w, flags::kSecondWorld, 4, {.first = 1, .wait_first = true});
  w.Add(Wait(20));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(WalkerStep(1, StepUp, 1));
  Bottom(w, Member(1), {"きえた……。"});
  w.Add(Wait(20));
  w.Add(ClearFlag(flags::kFourthMemberOnStage));
  w.Add(UnlockInput());
  w.ExpectNext(143);
  w.Last(Warp(774, 10, 15, FaceUpAlt));
}

void Map773(ScriptWriter& w) {
  w.Step(1).At(10, 15);
  TheResearchersWord(w);
  // The four members as walkers 1..4, and the researcher unseen until flag
  // 218 shows him.
  constexpr int kMembers[4][3] = {{10, 12, 65}, {9, 13, 13}, {10, 13, 39}, {11, 13, 6}};
  for (int k = 0; k < 4; ++k) {
    const auto [x, y, look] = kMembers[k];
    Standing(w, 31 + k, x, y, 0, static_cast<int16_t>(look), static_cast<int16_t>(WalkerTrigger(9, 1) + k));
  }
  Standing(w, 35, 10, 8, 0, LookInvisible, WalkerTrigger(9, 5));
  Standing(w, 36, 10, 8, 1, 5, WalkerTrigger(9, 5), 1);
  w.Condition(1, IfFlagSet(flags::kSecondWorld));
}

void Map774(ScriptWriter& w) {
  // Arriving from the researcher's room: the leader shown again for the
  // walk (the room drew the members as walkers and hid it), the view back on
  // the party, the forest's flag set again and the memory's flag clear.
  w.Step(1).At(10, 15);
  w.Chain(HideLeaderSprite(false));
  w.Add(SetFlag(flags::kFourthMemberOnStage));
  w.Add(PanView(0, 0, 0, 0));
  w.Add(SetFlag(flags::kFourthMemberOnStage));
  w.Add(ClearFlag(flags::kSecondWorld));
  w.Last(UnlockInput());
  w.Event(2).At(10, 15, 1).Sprite(LookInvisible).Trigger(3).Condition(1);
  w.Exit(3, Warp(775, 16, 24, FaceKeep)).At(10, 3);
  w.Exit(4, Warp(777, 16, 24, FaceKeep)).At(10, 3, 1).Condition(2);
  w.Exit(5, Warp(771, 10, 3, FaceKeep)).At(10, 16);
  w.ExpectNext(10);
  w.SavePoint(11).At(10, 10);
  w.Condition(1, IfFlagSet(flags::kFourthMemberOnStage));
  w.Condition(2, IfFlagSet(flags::kSecondWorld));
}

// The vision breaks up: a wait, the party on its tile, a wait and the party
// away on (50, 50), three frames each.
void BreakUp(ScriptWriter& w, int passes) {
  for (int k = 0; k < passes; ++k) {
    w.Add(Wait(3));
    w.Add(Warp(w.MapId(), 16, 24, FaceKeep, WarpAtOnce));
    w.Add(Wait(3));
    w.Add(Warp(w.MapId(), 50, 50, FaceKeep, WarpAtOnce));
  }
}

// The master with the power in his hands gives his followers their keys.
void TheKeys(ScriptWriter& w) {
  w.Add(LockInput());
  w.Chain(LockInput());
  w.Chain(Face(1, FaceUpAlt));
  w.Chain(Face(2, FaceDownAlt));
  w.Chain(Face(3, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(PanView(0, 160, 0, 2));
  w.Add(Wait(60));
  w.Add(WalkerStep(2, StepDown, 1));
  Bottom(w, kMaster, {"ついに　この力を◆手に　いれたぞ……！"});
  w.Add(WalkerStep(3, StepRight, 1));
  w.Add(Face(3, FaceDownAlt));
  Bottom(w, kFirstFollower, {"これで　わたしたちは◆永遠に　生きられるのですね。"});
  Bottom(w, kMaster, {"ふはははは……！"});
  FaceAll(w, {3, 4}, FaceUpAlt);
  Bottom(w, kMaster, {"おまえたちに　これを◆あずけよう。", "ひとつずつ　鍵を◆もって　おけ。"});
  w.Add(Face(3, FaceDownAlt));
  Bottom(w, kFirstFollower, {"鍵……　ですか？"});
  w.Add(Face(4, FaceDownAlt));
  Bottom(w, kSecondFollower, {"なんの　鍵だ？"});
  FaceAll(w, {3, 4}, FaceUpAlt);
  Bottom(w, kMaster, {"力への　扉を◆ひらく　鍵だ。", "のぞむ　ときに◆つかうが　いい。"});
  w.Add(Face(3, FaceDownAlt));
  Bottom(w, kFirstFollower, {"ありがたく。"});
  w.Add(Face(4, FaceDownAlt));
  Bottom(w, kSecondFollower, {"おおせの　ままに。"});
}

// The researcher walks up and defies the master; the master calls up the
// woman he lost.
void TheDefiance(ScriptWriter& w) {
  const std::string love = names::kResearchersLove;
  w.ExpectNext(31);
  w.Add(PanView(0, 48, 0, 1));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Face(3, FaceRightAlt));
  w.Chain(Face(4, FaceLeftAlt));
  Top(w, kResearcher, {"その　ふたりに◆なにを　させる　つもりだ？"});
  w.Add(WalkerStep(2, StepUp, 1));
  Top(w, kMaster, {"来たか。"});
  w.Add(Face(2, FaceDownAlt));
  Top(w, kMaster,
      {"この力は　まだ◆わたしの　手に　あまる。", "だが　それも◆いまの　うちだ。",
       "この力の　ための　塔を◆きずいて　ある。", "そこで　力を　きわめる。",
       "それが　わたしの　つぎの◆仕事だ。"});
  w.Add(WalkerStep(2, StepDown, 1));
  Top(w, kMaster, {"おまえに　鍵は◆いらぬ。"});
  Top(w, kResearcher, {"なに……？"});
  Top(w, kMaster, {"おまえには　べつの◆役目が　ある。"});
  w.Add(HoldMusic());
  Top(w, kMaster, {"わたしの　実験の◆材料に　なって　もらう。"});

  w.ExpectNext(54);
  const StepOptions backing = {.no_count = true, .keep_facing = true};
  w.Add(WalkerStep(1, StepDown, 1, backing));
  Top(w, kResearcher, {"なんだと……！"});
  Top(w, kMaster,
      {"知って　いるぞ。", "おまえは　いまも◆うしなった　女の◆かげを　追っている。",
       "クリスタルの　研究も◆そのためだった。"});
  w.Chain(PanView(0, -16, 0, -1));
  w.Add(WalkerStep(1, StepDown, 1, backing));
  w.Add(Wait(16));
  Top(w, kMaster, {"あわれな　ものだ。", "この力が　あれば◆なんでも　できると　いうのに。"});
  w.Add(WalkerStep(1, StepDown, 1, backing));
  Top(w, kMaster, {"おそれる◆ことは　ない。"});
  w.Chain(PanView(0, -16, 0, -1));
  w.Chain(WalkerStep(2, StepDown, 1));
  w.Add(WalkerStep(1, StepDown, 1, backing));
  w.Add(Wait(16));
  Top(w, kMaster, {"わたしの　力を◆見せて　やろう。"});

  w.ExpectNext(71);
  w.Add(WalkerStep(1, StepUp, 1));
  Top(w, kResearcher,
      {"そうは　させん！", "わたしが　よみがえらせた◆いにしえの　呪文……", "いまこそ　うけて　みろ！"});
  w.Add(StartEffect(1, 1, FxCirclingOrbs));
  w.Add(Wait(30));
  Top(w, kResearcher, {"きえされ……◆……！？"});
  w.Add(Face(5, FaceDownAlt));
  w.Add(Wait(10));
  w.Add(Sound(144));
  w.Chain(ResumeMusic());
  w.Chain(Music(138));
  w.Add(SetFlag(flags::kCrystalsGlow));
  Blink(w, flags::kCrystalsGlow, 4, {.wait_first = true});

  w.ExpectNext(100);
  Top(w, kResearcher, {"きみは……！", love + "……。", "いや　まぼろしだ。◆だまされは　しない！"});
  w.Add(WalkerStep(5, StepDown, 1));
  Top(w, kResearchersLove, {"わたしに　かまわず◆呪文を　となえて。"});
  Top(w, kResearcher, {"……。"});
  w.Add(StartEffect(1, 1, FxNone));
}

// The master's spell takes both, and his orders to the followers.
void TheEnd(ScriptWriter& w) {
  const std::string love = names::kResearchersLove;
  w.ExpectNext(107);
  Top(w, kMaster,
      {"まぼろしでは　ない。", "おまえの　愛した◆" + love + "　その人だ。",
       "おまえが　おそれた◆この力で　よびもどした。", "たやすい　ことだ。"});
  Top(w, kResearcher, {"どういう◆ことだ……？"});
  Top(w, kMaster,
      {"この力は◆わたしの　ものだ。", "ふたり　そろって◆わたしの　呪文で◆きえるが　いい。", "さらばだ。"});
  w.Add(StartEffect(1, 1, FxBlueOrb));
  w.Add(Wait(110));
  Top(w, kResearcher, {love + "ーっ！！"});
  Blink(w, flags::kSecondWorld, 4, {.wait_first = true});

  w.ExpectNext(134);
  w.Add(Wait(20));
  w.Add(Face(3, FaceDownAlt));
  w.Chain(Music(140));
  Top(w, kFirstFollower, {"なんと　いう◆力……。", "ふたりとも◆あとかたも　ない。"});
  w.Add(Face(4, FaceDownAlt));
  Top(w, kSecondFollower, {"おそろしい……。"});
  w.Add(WalkerStep(1, StepDown, 1));
  Top(w, kMaster, {"これが　力だ。", "もはや　わたしに◆かなう　者は　いない。"});
  w.Add(WalkerStep(3, StepDown, 1));
  Top(w, kFirstFollower, {"ふふふ……。"});
  Top(w, kMaster, {"わたしは◆塔へ　行く。", "おまえたちには◆仕事を　たのむ。", "よく　聞け。"});
  w.Chain(Face(3, FaceRightAlt));
  w.Add(Face(4, FaceLeftAlt));
  w.Add(Message(kFirstFollower.name + "「はっ。」◆" + kSecondFollower.name + "「なんなりと。」"));
  w.Add(WalkerStep(1, StepUp, 1));
  Top(w, kMaster,
      {"この力は　まだ◆完全では　ない。", "力を　おさえて　いる◆なにかが　ある。", "それを　さがしだせ。",
       "そして　こわすのだ。", "わたしが　力を◆きわめる　前に。"});
  w.Chain(Face(3, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(Message("ふたり「おおせの　ままに。」"));
  w.Add(Face(2, FaceRightAlt));
  Top(w, kMaster, {kSecondFollower.name + "は　ひとつめの◆宝珠を　追え。"});
  w.Add(Face(2, FaceLeftAlt));
  Top(w, kMaster, {kFirstFollower.name + "は◆もうひとつを。"});
  w.Add(Face(2, FaceDownAlt));

  // The memory fades in and out while the last words break up.
  w.ExpectNext(166);
  BreakUp(w, 2);
  Top(w, kMaster, {"……は……◆わたしの……"});
  BreakUp(w, 2);
  w.Add(Face(4, FaceLeftAlt));
  Top(w, kSecondFollower, {"……では……◆その……？"});
  Top(w, Member(1), {"まぼろしが◆かすんで　いく……。"});
  BreakUp(w, 4);
  Top(w, kFirstFollower, {"……。"});
  w.Add(Face(3, FaceRightAlt));
  BreakUp(w, 4);
  Top(w, Member(2), {"あの人の　記憶が◆うすれて　いるのね。"});
  BreakUp(w, 5);
  Top(w, kMaster, {"……力……を……"});
  BreakUp(w, 4);

  w.ExpectNext(258);
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(0));
  w.Add(Message("…………。"));
  w.Add(PanView(0, -176, 0, -2));
  w.Add(Wait(88));
  w.Add(MemberAsLeader(3));
  Top(w, Member(3), {"あわれな◆やつだ……。"});
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"あいつの◆言う　とおりなら……", "もうすぐ　出口が◆あらわれる　はずだ。"});
  w.Add(UnlockInput());
  w.Add(ClearFlag(flags::kCrystalsGlow));
  w.ExpectNext(270);
  w.Last(Warp(777, 16, 24, FaceUpAlt));
}

void Map775(ScriptWriter& w) {
  w.Step(1).At(16, 24);
  TheKeys(w);
  TheDefiance(w);
  TheEnd(w);
  // The researcher (gone once flag 218 is set), the master, his two
  // followers, and the woman who shows with flag 219 and goes with 218.
  Standing(w, 40, 16, 19, 0, 5, WalkerTrigger(9, 1));
  Standing(w, 41, 16, 19, 1, LookInvisible, WalkerTrigger(9, 1), 2);
  Standing(w, 42, 16, 11, 0, 63, WalkerTrigger(9, 2));
  Standing(w, 44, 12, 15, 0, 64, WalkerTrigger(9, 3));
  Standing(w, 46, 20, 15, 0, 47, WalkerTrigger(9, 4));
  Standing(w, 48, 16, 14, 0, LookInvisible, WalkerTrigger(9, 5));
  Standing(w, 49, 16, 14, 1, 70, WalkerTrigger(9, 5), 1);
  Standing(w, 50, 16, 14, 2, LookInvisible, WalkerTrigger(9, 5), 2);
  w.Condition(1, IfFlagSet(flags::kCrystalsGlow));
  w.Condition(2, IfFlagSet(flags::kSecondWorld));
}

// Lights fall from the sky over the forest; the long shake goes on until
// the forest's next scene stops it.
void Map776(ScriptWriter& w) {
  w.Step(1).At(11, 11);
  w.Add(SetFlag(flags::kFourthMemberOnStage));
  w.Add(Wait(20));
  for (const int wait : {5, 10, 20}) {
    w.Add(Flash(10));
    w.Add(Wait(wait));
  }
  w.Add(SetMapDrawMode(1));
  w.Add(StartEffect(1, 1, FxSpeedLines));
  w.Add(Wait(110));
  w.Add(Shake(999, 999));
  w.Add(SetMapDrawMode(0));
  w.Add(Wait(80));
  w.ExpectNext(15);
  w.Last(Warp(772, 12, 14, FaceUpAlt, WarpAtOnce));
}

void Map777(ScriptWriter& w) {
  w.Exit(1, Warp(774, 10, 4, FaceKeep)).At(16, 25);
  w.Exit(2, Warp(778, 9, 16, FaceKeep)).At(16, 6);
}

// The wall nobody sees, its guardian (the first of the thirteen) and the
// battle; afterwards member 2 glimpses a glint nearby.
const Speaker kDoorWarden{names::kGuardians[0]};

void TheDoorsGuardian(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(MemberAsLeader(1));
  Top(w, Member(1), {"出口は　もうすぐだ。"});
  for (int k = 0; k < 10; ++k) {
    w.Add(Face(0, FaceUpAlt));
    w.Add(Wait(4));
    w.Add(Face(0, FaceUp));
    w.Add(Wait(4));
    if (k == 4) Top(w, Member(1), {"……？◆先へ　すすめない。"});
  }
  w.ExpectNext(47);
  Top(w, Member(1), {"見えない　かべが◆ある！"});
  Blink(w, flags::kLaterWorldTheme, 6);
  w.ExpectNext(72);
  Bottom(w, kStranger, {"ここから　先へは◆行かせぬ。", "この先は　現実の◆世界への　扉。"});
  Bottom(w, kDoorWarden,
         {"わが　名は◆" + kDoorWarden.name + "。　十三人の◆守護者の　ひとり。",
          std::string(names::kLeadersChief) + "さまの　めいにより◆扉を　まもる　者。", "扉は　ひらかせぬ！"});
  w.Add(Battle(152));
  GainSealToken(w);
  Bottom(w, kDoorWarden, {"ば……◆ばかな……。", "この　わたしが……。"});
  Blink(w, flags::kLaterWorldTheme, 6, {.first = 1});

  w.ExpectNext(106);
  w.Add(MessageBottom("「" + std::string(names::kGuardiansSeal) + "」を◆手に　いれた。"));
  w.Add(Wait(10));
  w.Add(Face(0, FaceDownAlt));
  Top(w, Member(1), {"力の　番人か……。", "やっかいな　ことに◆なりそうだ。"});
  w.Add(SetFlag(flags::kDoorGuardianBeaten));
  w.Add(SetFlag(257));
  w.Add(Wait(20));
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceLeftAlt));
  Bottom(w, Member(2), {"あら……？"});
  w.Add(MemberAsLeader(1));
  w.Add(Wait(20));
  w.Add(ClearFlag(257));
  Bottom(w, Member(1), {"どうした？"});
  w.Add(MemberAsLeader(2));
  Top(w, Member(2), {"いま　あそこで◆なにかが　光ったの。"});
  w.Add(MemberAsLeader(4));
  Bottom(w, Member(4), {"なにも◆見えないわよ？"});
  w.Add(MemberAsLeader(2));
  Bottom(w, Member(2), {"……◆気の　せいかしら。"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"とにかく　いまは◆もとの　世界へ　もどろう。"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(131);
  w.Last(UnlockInput());
}

void Map778(ScriptWriter& w) {
  w.Exit(1, Warp(777, 16, 7, FaceKeep)).At(9, 17);
  w.Exit(2, Warp(779, 7, 10, FaceDownAlt)).At(9, 4);
  w.Step(3).At(9, 6);
  TheDoorsGuardian(w);
  w.Cover(4, 1).At(9, 6);
  // The barrier while flag 233 is set, the glint while flag 257 is.
  w.Inert(5).At(9, 5);
  w.Event(6).At(9, 5, 1).Sprite(1091).Trigger(TriggerStep).Condition(2);
  w.Inert(7).At(5, 3);
  w.Event(8).At(5, 3, 1).Sprite(1169).Trigger(TriggerStep).Condition(3);
  w.Condition(1, IfFlagSet(flags::kDoorGuardianBeaten));
  w.Condition(2, IfFlagSet(flags::kLaterWorldTheme));
  w.Condition(3, IfFlagSet(257));
}

constexpr MapBlock kBlocks[] = {{773, Map773}, {774, Map774}, {775, Map775},
                                {776, Map776}, {777, Map777}, {778, Map778}};

}  // namespace

std::span<const MapBlock> DimRegionDepthsBlocks() { return kBlocks; }

}  // namespace qrzt
