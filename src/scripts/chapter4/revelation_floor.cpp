// The floor where two of the leaders wait (737): stepping onto the row in
// front of them starts the revelation. The second leader tells the party
// that every seal it broke let a calamity loose, himself among them; the
// chief, whose voice the party took for the crystals', steps forward, names
// the hidden realm that stores the world's energy and the endless power he
// means to draw from it, and leaves with the second leader; the party talks
// it over. Flag kRevelationOver then hides both leaders and makes the row inert. The
// floor also has a save point and the ways back to the hub (734) and on to
// the guardian's floor (738).
#include <initializer_list>
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

constexpr int kSecond = 1, kChief = 2;
constexpr StepOptions kBlocked{.through = false};

std::string Name(const char* name) { return name; }

void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, speaker, lines);
}

// A member's speech: the member drawn as the leader, then the lines.
void MemberSays(ScriptWriter& w, int member, int16_t window, std::initializer_list<std::string_view> lines) {
  w.Add(MemberAsLeader(member));
  Talk(w, window, Member(member), lines);
}

// The second leader comes down and tells what breaking the seals did.
void TheSeals(ScriptWriter& w) {
  w.Add(LockInput());
  w.Chain(Music(38));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(kSecond, StepDown, 1));
  Bottom(w, kSecondLeader, {"よく　ここまで◆来たな。", "クリスタルに　えらばれし◆者たちよ。"});
  MemberSays(w, 3, OpMessageBottom, {"その　呼びかたは◆やめてくれ。", "おれたちには◆ちゃんと　名前が　ある。"});
  Bottom(w, kSecondLeader,
         {"いや　この名が◆いちばん　ふさわしい。", "自分たちが　何者か◆知らぬ　おまえたちには。"});
  w.Add(Face(kSecond, FaceUpAlt));
  MemberSays(w, 2, OpMessageBottom, {"どういう　意味？"});
  w.Add(Face(kSecond, FaceDownAlt));
  Bottom(w, kSecondLeader, {"おまえたちは　なぜ◆クリスタルを　もとめる？"});
  MemberSays(w, 1, OpMessageBottom, {"クリスタルの　封印を◆とき　世界に　平和を◆もたらす　ためだ！"});
  Bottom(w, kSecondLeader, {"なぜ　そう◆信じる？"});
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"なぜって……。"});
  Bottom(w, kSecondLeader, {"封印を　といたら◆平和が　来ると……", "だれが　約束した？"});
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Member(1), {"なにが　言いたい！"});
  w.ExpectNext(30);
  w.Add(WalkerStep(kSecond, StepUp, 1));
  w.Add(Face(kSecond, FaceDownAlt));
  Bottom(w, kSecondLeader,
         {"思いだして　みろ。", "封印を　とけと◆おまえたちに　命じたのは◆どこの　だれだ？",
          "どこで　その役目を◆あたえられた？"});
  Bottom(w, Member(1), {"それは……", "最初の　クリスタルが◆わたしたちに……。"});
  w.Add(WalkerStep(kSecond, StepDown, 1));
  Bottom(w, kSecondLeader,
         {"そう。◆クリスタルは　おまえたちを◆えらび　告げた。", "世界には　クリスタルの◆力が　必要だと。"});
  Bottom(w, Member(1), {"まさか……。", "いや　そんな　はずは……。"});
  Bottom(w, kSecondLeader,
         {"封印が　ひとつ◆とけるたび◆なにが　起きたか。", "魔物が　あふれ◆大地が　ゆれた。",
          "封じられて　いた　ものが◆解きはなたれたのだ。", "災いが　ひとつずつ。",
          "その　最後の　ひとつが◆このわたしだ。"});
  Bottom(w, Member(1), {"なんだって！？"});
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(kSecond, StepDown, 1));
  Bottom(w, kSecondLeader,
         {"わたし　だけでは◆ない。", "われら　四人　すべてだ。",
          "おまえたちが　封印を◆とくたび　世界は　ほろびへと◆近づいて　いった。", "それが　真実だ。"});
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"でも　わたしたちは◆たしかに　クリスタルの◆声を　聞いたんだ！"});
  Bottom(w, kSecondLeader,
         {"クリスタルは　なにも◆語らない。", "おまえたちに◆語りかけて　いたのは", "べつの　だれかだ。"});
  Bottom(w, kStranger, {"それは　わたしだよ。"});
}

// The chief steps forward and names his aim.
void TheChief(ScriptWriter& w) {
  w.ExpectNext(60);
  w.Chain(Music(160));
  w.Add(Face(kSecond, FaceUpAlt));
  w.Add(Face(0, FaceUpAlt));
  w.Add(WalkerStep(kChief, StepLeft, 16));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(kChief, StepDown, 1));
  w.Add(Face(kSecond, FaceDownAlt));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(kChief, StepDown, 1));
  Bottom(w, kSecondLeader, {Name(names::kLeadersChief) + "……。", "もう　もどったのか。"});
  MemberSays(w, 2, OpMessageBottom,
             {"あの人も……◆" + Name(names::kAntagonist) + "と　いっしょに", "クリスタルに　封じられて◆いたの？"});
  w.ExpectNext(74);
  w.Chain(WalkerStep(kChief, StepLeft, 1, kBlocked));
  w.Add(WalkerStep(kSecond, StepRight, 1, kBlocked));
  Bottom(w, kLeadersChief,
         {"わたしの　からだは◆はるか　とおくに◆封じられて　いてね。", "もどる　すべが◆なかったのだよ。"});
  w.Add(Face(kChief, FaceDownAlt));
  Bottom(w, kLeadersChief,
         {Name(names::kAntagonist) + "が◆からだを　はこんで◆くれて　たすかった。", "おっと……",
          "まだ　名のって◆いなかったね。"});
  w.Chain(WalkerStep(kSecond, StepUp, 1));
  w.Add(WalkerStep(kChief, StepDown, 1));
  w.Add(WalkerStep(kSecond, StepUp, 1));
  w.Add(Face(kSecond, FaceDownAlt));
  Bottom(w, kLeadersChief,
         {"わたしは　" + Name(names::kLeadersChief) + "。",
          "クリスタルを　とおして◆おまえたちに　語りかけて◆いた　声の　ぬしだ。", "そして　かつては",
          Name(names::kAntagonist) + "と　ともに◆研究を　していた　者だ。"});
  w.Add(Face(kChief, FaceUpAlt));
  w.Add(Wait(20));
  Bottom(w, kLeadersChief, {"むかし　われらは◆ひとつの　クリスタルを◆見つけ　研究を　かさねた。"});
  MemberSays(w, 3, OpMessageBottom, {"クリスタルの◆研究……？"});
  w.Add(Face(kChief, FaceDownAlt));
  Bottom(w, kLeadersChief,
         {"それは　" + Name(names::kHiddenRealm) + "を◆生みだす　ための　研究。", "だが　それは　失敗した。"});
  MemberSays(w, 4, OpMessageBottom, {Name(names::kHiddenRealm) + "って　なに？"});
  w.ExpectNext(100);
  w.Add(WalkerStep(kChief, StepDown, 1));
  Bottom(w, kLeadersChief,
         {Name(names::kHiddenRealm) + "は　世界の◆エネルギーを　たくわえる◆場所だ。",
          "生きとし　生ける　ものは◆みな　力を　もっている。", "だが　死ねば　その力は◆うしなわれる。", "では……"});
  w.Add(Face(kChief, FaceRightAlt));
  Bottom(w, kLeadersChief, {"その　力は　どこへ◆行くと　思う？"});
  w.Add(Face(kChief, FaceDownAlt));
  Bottom(w, kLeadersChief,
         {"すべて　" + Name(names::kHiddenRealm) + "へ◆流れこみ", "たくわえられて　いくのだ。",
          "はかり　しれぬ　ほどの◆エネルギーが　な。", "わかるかね？"});
  MemberSays(w, 1, OpMessageBottom, {"それを　手に入れて◆どうする　つもりだ！"});
  Bottom(w, kLeadersChief,
         {"つきる　ことの　ない◆エネルギー。", "それは　力。", "そして　命。", "永遠の　命だ。",
          "たとえ　クリスタルが◆消えようと……", "世界の　バランスが◆くずれようとも　な。",
          "わたしには　かかわりの◆ない　ことだ。"});
  MemberSays(w, 2, OpMessageBottom, {"なんて◆身がってな……！"});
  Bottom(w, kLeadersChief,
         {"さて　ぐずぐずしては◆いられない。",
          Name(names::kFourthLeader) + "が　四つめの◆クリスタルを　はこんで◆くる　ころだ。",
          "行くぞ　" + Name(names::kAntagonist) + "。◆最後の　クリスタルの　もとへ。"});
  w.ExpectNext(126);
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(kChief, StepUp, 1));
  for (int k = 0; k < 5; ++k) {
    w.Chain(WalkerStep(kSecond, StepUp, 1));
    w.Add(WalkerStep(kChief, StepUp, 1));
  }
  w.Add(Face(0, FaceDownAlt));
}

// The party alone talks it over.
void TheTalk(ScriptWriter& w) {
  w.ExpectNext(139);
  MemberSays(w, 1, OpMessage, {"あの男は……◆いったい　何者なんだ。"});
  MemberSays(w, 2, OpMessage, {"わからない。", "でも　おそろしい　人。", "力も……◆心も。"});
  MemberSays(w, 3, OpMessage,
             {"やつの　ねらいは◆" + Name(names::kHiddenRealm) + "の　力。", "その　ために◆クリスタルを　あつめ……",
              "おれたちに　封印を◆とかせたんだ。", "まんまと　利用された◆わけだ。"});
  MemberSays(w, 4, OpMessage, {"でも　あの人は◆封じられて　いたのよ。", "どうやって　クリスタルに◆語らせたの？"});
  MemberSays(w, 1, OpMessage, {"あとを　追おう。◆真実を　たしかめるんだ。"});
  MemberSays(w, 2, OpMessage, {"あの人……◆わたしたちの　知ってる◆名前を　口に　したわ。"});
  MemberSays(w, 3, OpMessage, {Name(names::kAntagonist) + "も……", "その　研究者の◆ひとり　だったのか。"});
  MemberSays(w, 4, OpMessage, {"この先で　また◆会う　ことに　なるの？"});
  MemberSays(w, 1, OpMessage, {"行こう！", "この先に　すべての◆答えが　あるはずだ。"});
  w.Add(MemberAsLeader(0));
  w.Chain(Music(122));
  w.Add(SetFlag(flags::kRevelationOver));
  w.Last(UnlockInput());
}

void Map737(ScriptWriter& w) {
  w.Exit(1, Warp(734, 21, 15, FaceKeep)).At(12, 27);
  w.Exit(2, Warp(738, 26, 41, FaceKeep)).Area(11, 5, 13, 5);
  w.SavePoint(11).At(12, 10);
  w.ExpectNext(4);
  w.Step(20).Area(11, 23, 13, 23);
  TheSeals(w);
  TheChief(w);
  TheTalk(w);
  w.ExpectNext(169);
  // Once the scene has played, the row does nothing and the leaders are
  // gone wherever they stand. The row's cover carries walker 1's trigger.
  w.Event(22).Layer(1).Area(11, 23, 13, 23).Sprite(LookInvisible).Trigger(WalkerTrigger(0, 1)).Condition(2);
  w.Event(40).At(12, 16).Sprite(5).Trigger(WalkerTrigger(9, kSecond));
  w.Event(41).At(12, 16, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kSecond)).Condition(2);
  w.Event(42).At(14, 16).Sprite(63).Trigger(WalkerTrigger(9, kChief));
  w.Event(43).At(14, 16, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, kChief)).Condition(2);
  w.Condition(2, IfFlagSet(flags::kRevelationOver));
}

constexpr MapBlock kBlocks[] = {{737, Map737}};

}  // namespace

std::span<const MapBlock> RevelationFloorBlocks() { return kBlocks; }

}  // namespace qrzt
