// The dungeon's last floor (740), where three of the leaders meet. The row
// below them starts the first scene: the third leader arrives and scorns
// the party, the chief tells how the four overloaded a crystal to call up
// the hidden realm, how its backlash sealed them and how his mind guided
// the party to break the seals; the second leader stays behind to face the
// party and waits in front of the way on (kLeadersStoryTold). Examining him starts
// the duel (formation 129), after which the third leader calls him away
// and both vanish (212 during the call, 213 after), leaving the way to the
// crystals' chamber open. The floor also has a chest and the ways back to
// 739 and into the save room 741.
#include <initializer_list>
#include <string>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

constexpr int kSecond = 1, kChief = 2, kThird = 3;

std::string Name(const char* name) { return name; }

void Bottom(ScriptWriter& w, const Speaker& speaker, std::initializer_list<std::string_view> lines) {
  Talk(w, OpMessageBottom, speaker, lines);
}

void MemberSays(ScriptWriter& w, int member, std::initializer_list<std::string_view> lines) {
  w.Add(MemberAsLeader(member));
  Bottom(w, Member(member), lines);
}

void Faces(ScriptWriter& w, std::initializer_list<std::pair<int, int>> turns) {
  for (const auto& [walker, facing] : turns) w.Add(Face(walker, facing));
}

// The leaders wait; the third arrives and scorns the party.
void TheArrival(ScriptWriter& w) {
  w.Add(LockInput());
  Faces(w, {{kSecond, FaceDownAlt}, {kChief, FaceDownAlt}});
  w.Chain(Music(160));
  Bottom(w, Member(1), {"あれは……！"});
  w.Add(PanView(0, 64, 0, 2));
  w.Add(Wait(32));
  // The party moved to the middle of the row, whichever cell it stepped on.
  w.ExpectNext(15);
  w.Add(Warp(740, 24, 16, FaceKeep, WarpAtOnce));
  MemberSays(w, 1, {Name(names::kLeadersChief) + "！　" + names::kAntagonist + "！"});
  w.Add(PanView(0, -64, 0, -2));
  for (int k = 0; k < 3; ++k) {
    w.Chain(WalkerStep(kSecond, StepDown, 1));
    w.Add(WalkerStep(kChief, StepDown, 1));
  }
  Bottom(w, kSecondLeader, {"ここまで　来たか。", "番人は　やぶれたようだな。"});
  Bottom(w, Member(1), {"なぜ　まだ　ここに？◆クリスタルの　ところへ◆向かった　はずだろう！"});
  Bottom(w, kSecondLeader, {"人を　待って◆いるのだ。"});
  MemberSays(w, 3, {"待っている……？◆" + Name(names::kFourthLeader) + "か？"});
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(kThird, StepDown, 8));
  Bottom(w, kStranger, {"やっと　ここまで◆たどりついたわ。"});
  Faces(w, {{kSecond, FaceUpAlt}, {kChief, FaceUpAlt}});
  Bottom(w, kLeadersChief, {"その声……◆" + Name(names::kThirdLeader) + "だな。"});
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(kThird, StepDown, 1));
  w.Add(Face(kSecond, FaceRightAlt));
  w.Add(WalkerStep(kThird, StepDown, 1));
  w.Add(Face(kChief, FaceRightAlt));
  Bottom(w, kThirdLeader, {"ふうん……", "この子たちが　わたしたちを◆解きはなった　おばかさん？"});
  MemberSays(w, 4, {"なんですって！"});
  MemberSays(w, 2, {"ずいぶん　失礼な◆人ね！"});
  w.Add(Face(0, FaceDownAlt));
  MemberSays(w, 1, {"みんな　落ちついて。"});
  w.Add(Face(0, FaceUpAlt));
  Bottom(w, Member(1), {"封じられて　いたって◆ことは……　あなたも◆クリスタルの　研究を？"});
  w.Add(Face(kChief, FaceDownAlt));
  w.Add(WalkerStep(kSecond, StepDown, 1));
  Bottom(w, kSecondLeader, {"そうだ。◆クリスタルを　くだいた◆四人の　研究者の　ひとりだ。"});
  Faces(w, {{kSecond, FaceRightAlt}, {kChief, FaceRightAlt}, {kThird, FaceLeftAlt}});
  Bottom(w, kThirdLeader, {Name(names::kFourthLeader) + "も　もうすぐ◆クリスタルを◆もって　来るわ。"});
  Faces(w, {{kThird, FaceUpAlt}, {kSecond, FaceDownAlt}, {kChief, FaceDownAlt}});
  Bottom(w, kThirdLeader,
         {"あれは　クリスタルの◆置きみやげ　だった。", "くだける　ときの◆はねかえりで",
          "わたしたちを　封じた◆のだからね。"});
  w.Add(Face(kThird, FaceDownAlt));
  Bottom(w, Member(1), {"クリスタルの◆はねかえり……？"});
}

// The chief tells the story of the shattered crystal.
void TheStory(ScriptWriter& w) {
  w.ExpectNext(71);
  w.Add(WalkerStep(kChief, StepDown, 1));
  w.Add(Face(kSecond, FaceDownAlt));
  w.Add(MemberAsLeader(0));
  Bottom(w, kLeadersChief, {"かつて　われらは◆あの　クリスタルに◆力を　そそぎこみ"});
  w.Add(Face(kChief, FaceUpAlt));
  Bottom(w, kLeadersChief,
         {Name(names::kHiddenRealm) + "を　よびだそうと◆したのだ。",
          Name(names::kHiddenRealm) + "は　世界を◆ほろぼす　ほどの", "エネルギーが　放たれた◆ときに　だけ",
          "それを　すいとろうと◆すがたを　あらわす。", "だが　われらの　力は◆たりなかった。",
          "クリスタルは　たえきれず", "くだけ　ちった。"});
  w.Add(Face(kChief, FaceDownAlt));
  Bottom(w, kLeadersChief,
         {"クリスタルは　その◆エネルギーで　われら◆四人を　封じた。", "からだと　心を◆引きはなして　な。",
          "だが　わたしの　心は◆封じられた　まま", "クリスタルの　力を◆あやつる　すべを　えた。",
          "おまえたちに　語りかけ", "小さな　地ふるえを◆おこすくらいは　できた。",
          "封印を　とける　者さえ◆見つかれば", "それで　じゅうぶん　だった。"});
  Faces(w, {{kSecond, FaceRightAlt}, {kChief, FaceRightAlt}});
  Bottom(w, kThirdLeader, {"ふふ……◆あわれな　ものね。"});
  w.Add(Face(kThird, FaceLeftAlt));
  Bottom(w, kThirdLeader, {"それで　この子たちは◆どうするの？"});
  Faces(w, {{kSecond, FaceDownAlt}, {kChief, FaceDownAlt}, {kThird, FaceDownAlt}});
  Bottom(w, kThirdLeader, {"封印は◆すべて　とけた。◆もう　用は　ないわ。", "ここで　かたづけて◆しまいましょう。"});
  w.Add(Face(0, FaceDownAlt));
  Bottom(w, Member(1), {"くっ……！"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(WalkerStep(kSecond, StepDown, 1));
  Faces(w, {{kChief, FaceLeftAlt}, {kThird, FaceLeftAlt}});
  w.Add(WalkerStep(kSecond, StepDown, 1));
  Faces(w, {{kChief, FaceDownAlt}, {kThird, FaceDownAlt}});
  Bottom(w, kSecondLeader, {"ならば　わたしが◆相手を　しよう。", "こいつらには◆借りが　あるのでな。"});
  w.Add(Face(kSecond, FaceRightAlt));
  Bottom(w, kSecondLeader, {"ふたりは　先に◆行って　くれ。"});
  w.Add(Face(kChief, FaceDownAlt));
  Bottom(w, kLeadersChief, {"よかろう。"});
  w.Add(Face(kChief, FaceLeftAlt));
  Bottom(w, kLeadersChief, {"だが　妙な　まねは◆するなよ。"});
  w.Add(Face(kSecond, FaceUpAlt));
  Bottom(w, kSecondLeader, {"さあ……◆どうだかな。"});
  w.Add(WalkerStep(kChief, StepUp, 1));
  Bottom(w, kLeadersChief, {"……。"});
  Faces(w, {{kChief, FaceDownAlt}, {kSecond, FaceUpAlt}});
  Bottom(w, kLeadersChief,
         {"おまえは　むかしから◆なにを　考えて　いるのか◆わからん　やつだった。", "すきに　するが　いい。"});
  w.Add(Face(kChief, FaceUpAlt));
  Bottom(w, kLeadersChief, {"行くぞ　" + Name(names::kThirdLeader) + "。"});
  Bottom(w, kThirdLeader, {"ええ。"});
}

// The two leave; the second tells the party he will wait further on.
void TheSecondWaits(ScriptWriter& w) {
  w.ExpectNext(130);
  for (int k = 0; k < 6; ++k) {
    w.Chain(WalkerStep(kChief, StepUp, 1));
    w.Add(WalkerStep(kThird, StepUp, 1));
  }
  w.Add(WalkerStep(kSecond, StepUp, 1));
  w.Add(WalkerStep(kSecond, StepRight, 1));
  w.Add(Face(kSecond, FaceDownAlt));
  Bottom(w, kSecondLeader,
         {"ふたりは　行った。", "一度だけ　機会を　やろう。◆引きかえせ。",
          "たたかうも　にげるも◆おまえたちの　自由だ。", "わたしは　この先で◆待って　いる。"});
  for (int k = 0; k < 6; ++k) w.Add(WalkerStep(kSecond, StepUp, 1));
  w.Add(MemberAsLeader(0));
  w.Chain(Music(122));
  w.Add(SetFlag(flags::kLeadersStoryTold));
  w.Last(UnlockInput());
}

// The duel with the second leader, and the third leader's call.
void TheDuel(ScriptWriter& w) {
  w.ExpectNext(159);
  w.Add(LockInput());
  w.Chain(Music(38));
  Bottom(w, kSecondLeader, {"たたかう　ことを◆えらんだか。"});
  Bottom(
      w, Member(1),
      {"むぼう　なのは◆わかってる。",
       "でも　ここで　引いたら◆" + Name(names::kHiddenRealm) + "の　力は◆" + names::kLeadersChief + "の　ものだ。",
       "止めなきゃ　いけないんだ！"});
  Bottom(w, kSecondLeader, {"勇ましい　ことだ。", "さすがは　クリスタルに◆えらばれし　者たち。"});
  Bottom(w, Member(1), {"その　呼び名は　もう◆たくさんだ！", "あいつの　ことばに◆おどらされて　いた◆なんて……！"});
  Bottom(w, kSecondLeader, {"その名の　ほんとうの◆意味を　まだ◆わかって　いないようだな。"});
  Bottom(w, Member(1), {"どういう　ことだ？"});
  w.Chain(Music(96));
  w.Add(Wait(30));
  Bottom(w, kSecondLeader, {"それも　よかろう。", "なにも　知らぬ　まま◆消えるが　いい！"});
  w.ExpectNext(175);
  w.Add(Battle(129));
  w.Chain(Music(38));
  Bottom(w, kSecondLeader, {"見事だ……。", "ならば　わたしも◆真の　力を……"});
  w.Add(SetFlag(212));
  Bottom(w, kThirdLeader, {"なにを　あそんで◆いるの！"});
  w.Add(Face(0, FaceUpAlt));
  MemberSays(w, 2, {Name(names::kThirdLeader) + "！"});
  Bottom(w, kThirdLeader,
         {"その子たちに◆かまっている　ひまは◆ないわ。", Name(names::kFourthLeader) + "が　着いたの。",
          "四つの　クリスタルが◆そろったのよ。", Name(names::kHiddenRealm) + "が　いまにも◆あらわれる。",
          "ほうって　おいて◆すぐに　来なさい！"});
  Bottom(w, kSecondLeader, {"……わかった。"});
  w.Add(ClearFlag(212));
  w.Add(SetFlag(flags::kSecondLeaderGone));
  MemberSays(w, 1, {"待て！"});
  w.Add(MemberAsLeader(0));
  w.Chain(Music(122));
  w.Last(UnlockInput());
}

void Map740(ScriptWriter& w) {
  w.Exit(1, Warp(739, 10, 10, FaceKeep)).At(24, 38);
  w.Exit(2, Warp(741, 12, 14, FaceKeep)).At(30, 20);
  w.Exit(3, Warp(742, 23, 40, FaceKeep)).At(24, 4);
  w.ExpectNext(4);
  w.Chest(11, 18, 18, 1);
  w.ItemGet(114, 836, 1);
  w.ExpectNext(8);
  w.Step(20).Area(23, 16, 25, 16);
  TheArrival(w);
  TheStory(w);
  TheSecondWaits(w);
  // The second leader's figure in front of the way on; covered once the
  // duel is over, when the cell can be walked over.
  w.Event(46).At(24, 5, 0).Sprite(5).Trigger(TriggerExamine).Commands();
  TheDuel(w);
  w.Event(47).At(24, 5, 1).Sprite(LookInvisible).Trigger(TriggerStep).Condition(4);
  // The third leader on the exit's cell while she calls him away.
  w.Event(49).At(24, 4, 1).Sprite(64).Trigger(TriggerExamine).Condition(3);
  // The standing leaders and the row, covered once the first scene has
  // played; the row's cover carries walker 1's trigger.
  w.Event(21).Layer(1).Area(23, 16, 25, 16).Sprite(LookInvisible).Trigger(WalkerTrigger(0, 1)).Condition(2);
  constexpr int kLeaders[3][5] = {{40, 23, 9, 5, kSecond}, {42, 24, 10, 63, kChief}, {44, 25, 5, 64, kThird}};
  for (const auto& [e, x, y, look, slot] : kLeaders) {
    const int16_t trigger = static_cast<int16_t>(WalkerTrigger(9, 1) - 1 + slot);
    w.Event(e).At(x, y).Sprite(static_cast<int16_t>(look)).Trigger(trigger);
    w.Event(e + 1).At(x, y, 1).Sprite(LookInvisible).Trigger(trigger).Condition(2);
  }
  w.Condition(2, IfFlagSet(flags::kLeadersStoryTold));
  w.Condition(3, IfFlagSet(212));
  w.Condition(4, IfFlagSet(flags::kSecondLeaderGone));
}

constexpr MapBlock kBlocks[] = {{740, Map740}};

}  // namespace

std::span<const MapBlock> LeadersMeetingFloorBlocks() { return kBlocks; }

}  // namespace qrzt
