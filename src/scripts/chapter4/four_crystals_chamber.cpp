// The chamber of the four crystals (742), where the four leaders wait. The
// row of steps across the way in starts the chapter's climax: the chief
// tells his plan, the knights come to the party's aid and fall to him after
// a battle, the crystals resonate, flicker and vanish, the darkness swallows
// the room and draws everyone in, and the party is sent on, unseen and
// without input, into the closing visions (743..764).
//
// Walker 5 stands for the party: five stacked events on its tile show the
// member who speaks (flags 214, 2018, 216, 217; the higher layer wins). The
// knights show up while flag 218 is set; the crystals glow while 219 is
// set and are gone while 220 is set.
#include <initializer_list>
#include <string>

#include "events/screen_effects_state.h"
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

// Walker slots of the scene.
constexpr int kSecond = 1, kChief = 2, kThird = 3, kFourth = 4, kParty = 5, kCaptain = 6;

constexpr StepOptions kInPlace{.no_count = true, .keep_facing = true, .through = true};
constexpr StepOptions kSideways{.no_count = true, .keep_facing = true, .through = false};

std::string Name(const char* name) { return name; }

// Steps of several walkers started in the same frame, the last one ending
// the group.
void Together(ScriptWriter& w, std::initializer_list<ScriptCommand> steps) {
  size_t left = steps.size();
  for (const ScriptCommand& step : steps) {
    if (--left > 0) {
      w.Chain(step);
    } else {
      w.Add(step);
    }
  }
}

// A flash with the crystals' sound.
void CrystalFlash(ScriptWriter& w) {
  w.Add(Sound(134));
  w.Add(Flash(9));
}

// The walkers 1..5 one step up at a speed, all in the same frame.
void AllUp(ScriptWriter& w, int speed, bool last_chained = false) {
  for (int slot = 1; slot <= 5; ++slot) {
    if (slot < 5 || last_chained) {
      w.Chain(WalkerStep(slot, StepUp, speed, kInPlace));
    } else {
      w.Add(WalkerStep(slot, StepUp, speed, kInPlace));
    }
  }
}

// The chief's welcome and his plan; the third member's refusal.
void ThePlan(ScriptWriter& w) {
  w.Add(LockInput());
  w.Chain(Music(160));
  for (int slot = 1; slot <= 5; ++slot) w.Add(Face(slot, FaceUpAlt));
  w.Add(PanView(0, 160, 0, 80));
  w.Add(Wait(2));
  Together(w, {Face(1, FaceDownAlt), Face(2, FaceDownAlt), Face(3, FaceDownAlt), Face(4, FaceDownAlt)});
  w.ExpectNext(15);
  Talk(w, OpMessageBottom, kLeadersChief, {"よく　来たな。◆クリスタルに◆えらばれし　者たちよ。"});
  Talk(w, OpMessageBottom, Member(1),
       {Name(names::kLeadersChief) + "……" + names::kAntagonist + "……◆" + names::kThirdLeader + "に　" +
        names::kFourthLeader + "まで！"});
  w.Chain(SetFlag(flags::kFirstMemberOnStage));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(kParty, StepUp, 2));
  w.Add(PanView(0, -16, 0, -2));
  w.Add(Wait(8));
  w.Add(WalkerStep(kFourth, StepDown, 1));
  w.ExpectNext(25);
  Talk(w, OpMessageBottom, kFourthLeader, {"四人　そろって◆出むかえだ。◆ありがたく　思え。"});
  Talk(w, OpMessageBottom, kLeadersChief, {"まもなく◆四つの　クリスタルが◆共鳴を　はじめる。"});
  w.Add(PanView(32, 64, 2, 2));
  w.Add(Wait(32));
  Talk(w, OpMessageBottom, kLeadersChief,
       {"そのとき　クリスタルの◆力を　すいとろうと　闇の力が◆すがたを　あらわす。",
        "その力を　わたしが◆手に　入れるのだ。"});
  w.Add(PanView(-32, -64, -2, -2));
  w.Add(Wait(32));
  Talk(w, OpMessageBottom, kLeadersChief, {"おまえたちは　そこで◆見ているが　いい。"});
  w.Add(ClearFlag(flags::kFirstMemberOnStage));
  w.Add(SetFlag(flags::kThirdMemberOnStage));
  Talk(w, OpMessageBottom, Member(3), {"だまって◆見ている　わけが◆ないだろう！"});
  w.Add(WalkerStep(kChief, StepUp, 2));
  w.Add(Face(kChief, FaceDownAlt));
  w.Add(ClearFlag(flags::kThirdMemberOnStage));
  w.Add(SetFlag(flags::kFirstMemberOnStage));
  Talk(w, OpMessageBottom, kLeadersChief,
       {"ほう……　わたしに◆はむかうと　いうのか。", "おもしろい。", "ならば　ここで◆消えて　もらおう！"});
}

// The chief strikes, the captain catches the blow and the knights step in;
// the battle.
void TheKnights(ScriptWriter& w) {
  w.ExpectNext(44);
  w.Add(Face(kCaptain, FaceUpAlt));
  for (int k = 0; k < 5; ++k) w.Add(WalkerStep(kChief, StepDown, 16));
  w.Add(SetFlag(flags::kSecondWorld));
  w.Add(Sound(103));
  w.Add(Message(Name(names::kLeadersChief) + "「なにっ！？」◆*1「" + names::kAlliesLeader + "隊長！」"));
  Talk(w, OpMessage, kLeadersChief, {"わたしの　一撃を◆受けとめた　だと……？"});
  w.Add(Face(kCaptain, FaceDownAlt));
  Talk(w, OpMessage, kAlliesLeader, {"ここからは◆" + Name(names::kKnightOrder) + "が　引きうける！"});
  w.Add(Face(kParty, FaceDownAlt));
  w.Chain(Music(32));
  w.Add(Face(kCaptain, FaceUpAlt));
  Together(w, {WalkerStep(7, StepUp, 1), WalkerStep(8, StepUp, 1), WalkerStep(9, StepUp, 1)});
  for (int k = 0; k < 2; ++k) {
    Together(w, {WalkerStep(7, StepUp, 1), WalkerStep(8, StepUp, 1), WalkerStep(kParty, StepLeft, 1, kSideways),
                 WalkerStep(9, StepUp, 1)});
  }
  w.Add(Face(kParty, FaceRightAlt));
  for (int k = 0; k < 2; ++k) {
    Together(w, {WalkerStep(7, StepUp, 1), WalkerStep(8, StepUp, 1), WalkerStep(9, StepUp, 1)});
  }
  w.ExpectNext(77);
  Talk(w, OpMessage, kAllySecond, {"あなたたちは◆さがって！"});
  Talk(w, OpMessage, kAllyThird, {"ここは　わしらに◆まかせろ！"});
  Talk(w, OpMessage, kAlliesLeader, {Name(names::kLeadersChief) + "！◆相手を　してもらうぞ！"});
  w.Chain(Music(148));
  Talk(w, OpMessage, kLeadersChief, {"ふはははは！"});
  Together(w, {WalkerStep(kSecond, StepUp, 1), WalkerStep(kThird, StepUp, 1), WalkerStep(kFourth, StepUp, 1)});
  for (const int slot : {kSecond, kThird, kFourth}) w.Add(Face(slot, FaceDownAlt));
  Talk(w, OpMessage, kLeadersChief, {"よかろう。◆まずは　きさまらから◆かたづけて　やる！"});
  w.ExpectNext(89);
  w.Add(Battle(130));
}

// The knights fall; the captain's last words; the members call them.
void TheKnightsFall(ScriptWriter& w) {
  w.Chain(Music(144));
  Together(w, {WalkerStep(9, StepDown, 8, kInPlace), WalkerStep(7, StepDown, 8, kInPlace),
               WalkerStep(8, StepDown, 8, kInPlace)});
  w.ExpectNext(94);
  Talk(w, OpMessage, Member(1), {"みんな！"});
  Talk(w, OpMessage, kLeadersChief, {"これで　終わりだ。"});
  w.Add(Sound(160));
  w.Add(WalkerStep(kCaptain, StepDown, 8, kInPlace));
  Talk(w, OpMessage, Member(1), {Name(names::kAlliesLeader) + "隊長！"});
  w.Add(Face(kParty, FaceRightAlt));
  Blink(w, flags::kSecondWorld, 3, {.wait = 2});
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(kParty, StepRight, 1));
  w.Add(Face(kCaptain, FaceLeftAlt));
  w.ExpectNext(115);
  Talk(w, OpMessage, kAlliesLeader,
       {"すまない……◆おまえたちを◆守りきれ　なかった。", "やつの　力は　本物だ……。", "ここは　にげろ。",
        "にげて……◆生きのびるんだ……。", "たのんだ　ぞ……。"});
  Blink(w, flags::kSecondWorld, 3, {.wait = 2});
  w.Add(ClearFlag(flags::kSecondWorld));
  w.Add(Wait(2));
  Talk(w, OpMessage, Member(1), {Name(names::kAlliesLeader) + "隊長ーっ！"});
  w.Add(ClearFlag(flags::kFirstMemberOnStage));
  w.Add(SetFlag(flags::kThirdMemberOnStage));
  Talk(w, OpMessage, Member(3), {Name(names::kAllySecond) + "……！"});
  w.Add(ClearFlag(flags::kThirdMemberOnStage));
  w.Add(SetFlag(flags::kSecondMemberOnStage));
  Talk(w, OpMessage, Member(2), {Name(names::kAllyThird) + "さん……！"});
  w.Add(ClearFlag(flags::kSecondMemberOnStage));
  w.Add(SetFlag(flags::kFourthMemberOnStage));
  Talk(w, OpMessage, Member(4), {Name(names::kAllyMage) + "……！"});
  w.Add(ClearFlag(flags::kFourthMemberOnStage));
  w.Add(SetFlag(flags::kFirstMemberOnStage));
  w.ExpectNext(146);
  Talk(w, OpMessage, kLeadersChief, {"さて……◆つぎは　おまえたちの　番だ。"});
  w.Add(Face(kParty, FaceUpAlt));
  Talk(w, OpMessage, Member(1), {"よくも……！", "ゆるさない！"});
  w.Add(Face(kParty, FaceDownAlt));
  w.Add(Thinks(Member(1), "でも……◆あんな　やつに◆かてるの……？"));
  w.Add(Face(kParty, FaceUpAlt));
  Talk(w, OpMessageBottom, kFourthLeader, {Name(names::kLeadersChief) + "！◆時が　来たぞ！"});
  w.Add(Face(kChief, FaceUpAlt));
  Talk(w, OpMessage, kLeadersChief, {"おお……　クリスタルが◆共鳴を　はじめた！"});
}

// The crystals resonate, flash and vanish; the dark power comes.
void TheCrystalsVanish(ScriptWriter& w) {
  w.ExpectNext(156);
  w.Chain(Music(156));
  for (const int slot : {kSecond, kThird, kFourth}) w.Add(Face(slot, FaceUpAlt));
  w.Add(SetFlag(flags::kCrystalsGlow));
  w.Add(PanView(0, 32, 0, 2));
  Talk(w, OpMessageBottom, Member(1), {"クリスタルが◆光って　いる！"});
  Talk(w, OpMessageBottom, kThirdLeader,
       {"四つの　クリスタルの◆エネルギーが　闇の力を◆よびよせるのよ。", "もう　だれにも◆止められないわ。"});
  Talk(w, OpMessageBottom, Member(1), {"やめてーっ！"});
  for (int k = 0; k < 2; ++k) {
    CrystalFlash(w);
    w.Add(Wait(9));
  }
  w.Add(SetFlag(flags::kCrystalsGone));
  w.Add(Wait(4));
  for (int k = 0; k < 3; ++k) {
    CrystalFlash(w);
    w.Add(SetFlag(flags::kCrystalsGone, k % 2 == 0 ? 0 : 1));
    w.Add(Wait(k % 2 == 0 ? 5 : 4));
  }
  CrystalFlash(w);
  w.Add(SetFlag(flags::kCrystalsGone));
  w.ExpectNext(189);
  Talk(w, OpMessageBottom, Member(1), {"クリスタルが……◆消えた……！"});
  w.Add(StartEffect(1, 1, FxFourRings));
  w.Add(Wait(10));
  Blink(w, flags::kCrystalsGone, 4, {.wait = 2, .first = 1});
  w.Add(SetMapDrawMode(2));
  w.Add(SetFlag(flags::kCrystalsGone));
  w.Add(Wait(20));
  w.Add(Face(kChief, FaceDownAlt));
  Talk(w, OpMessage, kLeadersChief, {"すばらしい……！", "これが　解きはなたれた◆クリスタルの　力か！"});
  w.Add(Face(kThird, FaceDownAlt));
  Talk(w, OpMessage, kThirdLeader, {"ついに　このときが◆来たのね。"});
  w.Add(Face(kFourth, FaceDownAlt));
  Talk(w, OpMessage, kFourthLeader, {"長かったぜ……。"});
  w.Add(Face(kSecond, FaceDownAlt));
  Talk(w, OpMessage, kSecondLeader, {"来るぞ……。", "闇の力が！"});
}

// The darkness swallows the room and draws everyone in; the marked picture,
// and on to the first vision.
void TheDarkness(ScriptWriter& w) {
  w.ExpectNext(221);
  w.Add(StartEffect(1, 1, FxShrinkingDisc));
  w.Add(SetMapDrawMode(1));
  w.Add(Wait(70));
  Talk(w, OpMessage, Member(3), {"まっくらに◆なった！？"});
  Talk(w, OpMessage, kLeadersChief, {"これこそ◆" + Name(names::kHiddenRealm) + "への　入口……◆闇の力だ！"});
  w.Add(Shake(999, 999));
  w.Add(WalkerStep(kChief, StepUp, 1, kInPlace));
  Talk(w, OpMessage, kLeadersChief, {"ふははははは！"});
  w.Add(ClearEventsAt23x12());  // the east crystal's tiles cleared on every layer
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(kChief, StepUp, 1, kInPlace));
  Talk(w, OpMessage, Member(1), {"すいこまれる……！"});
  AllUp(w, 1);
  for (int slot = 1; slot <= 4; ++slot) w.Chain(WalkerStep(slot, StepUp, 1, kInPlace));
  w.Add(Face(kParty, FaceDownAlt));
  Talk(w, OpMessage, Member(1), {"闇に……◆のみこまれて　いく……。"});
  w.Add(WalkerStep(kParty, StepUp, 1, kInPlace));
  for (const int speed : {2, 4, 8, 16, 16, 16, 16}) AllUp(w, speed);
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(kParty, StepUp, 16, kInPlace));
  w.ExpectNext(284);
  w.Add(HideLeaderSprite(true));
  w.Add(PanView(0, 0, 0, 0));
  w.Add(Wait(20));
  w.Add(Shake(0, 0));
  w.Add(StartEffect(1, 1, FxMarkedPicture));
  w.Add(Wait(400));
  w.Add(SetNoWorldView(true));
  w.Last(Warp(743, 8, 10, FaceKeep, WarpAtOnce));
}

void Map742(ScriptWriter& w) {
  w.Exit(1, Warp(740, 24, 5, FaceKeep)).At(23, 41);
  w.ExpectNext(2);
  w.Step(70).Area(22, 26, 24, 26);
  ThePlan(w);
  TheKnights(w);
  TheKnightsFall(w);
  TheCrystalsVanish(w);
  TheDarkness(w);

  // The four leaders, standing.
  w.Event(40).At(24, 18).Sprite(5).Trigger(WalkerTrigger(9, kSecond));
  w.Event(42).At(23, 15).Sprite(63).Trigger(WalkerTrigger(9, kChief));
  w.Event(44).At(25, 17).Sprite(64).Trigger(WalkerTrigger(9, kThird));
  w.Event(46).At(22, 16).Sprite(47).Trigger(WalkerTrigger(9, kFourth));
  // The party's figure: nothing, or the member the flags name.
  const int16_t party = WalkerTrigger(9, kParty);
  w.Event(30).At(23, 24).Sprite(LookInvisible).Trigger(party);
  w.Event(31).At(23, 24, 1).Sprite(65).Trigger(party).Condition(1);
  w.Event(32).At(23, 24, 2).Sprite(13).Trigger(party).Condition(2);
  w.Event(33).At(23, 24, 3).Sprite(39).Trigger(party).Condition(3);
  w.Event(34).At(23, 24, 4).Sprite(6).Trigger(party).Condition(4);
  // The captain and the three knights, shown while they are here.
  constexpr int kKnights[4][4] = {{48, 23, 19, 44}, {50, 23, 25, 43}, {52, 22, 25, 9}, {54, 24, 25, 50}};
  for (int k = 0; k < 4; ++k) {
    const auto [e, x, y, look] = kKnights[k];
    const int16_t trigger = static_cast<int16_t>(WalkerTrigger(9, kCaptain) + k);
    w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(trigger);
    w.Event(e + 1).At(x, y, 1).Sprite(look).Trigger(trigger).Condition(5);
  }
  // The four crystals, two cells each: glowing under flag 219, gone under 220.
  constexpr int kCrystals[4][2] = {{21, 10}, {19, 12}, {23, 12}, {21, 14}};
  for (const auto& [x, y] : kCrystals) {
    w.Event(60).At(x, y, 0).Sprite(1031).Trigger(TriggerExamine);
    w.Event(61).At(x, y + 1, 0).Sprite(1056).Trigger(TriggerExamine);
    w.Event(62).At(x, y, 1).Sprite(1133).Trigger(TriggerExamine).Condition(6);
    w.Event(63).At(x, y + 1, 1).Sprite(1158).Trigger(TriggerExamine).Condition(6);
    w.Event(64).At(x, y, 2).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(7);
    w.Event(65).At(x, y + 1, 2).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(7);
  }
  int c = 1;
  for (const int flag :
       {flags::kFirstMemberOnStage, flags::kSecondMemberOnStage, flags::kThirdMemberOnStage,
        flags::kFourthMemberOnStage, flags::kSecondWorld, flags::kCrystalsGlow, flags::kCrystalsGone}) {
    w.Condition(c++, IfFlagSet(flag));
  }
}

constexpr MapBlock kBlocks[] = {{742, Map742}};

}  // namespace

std::span<const MapBlock> FourCrystalsChamberBlocks() { return kBlocks; }

}  // namespace qrzt
