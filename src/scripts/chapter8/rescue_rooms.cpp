// The four rescue rooms of the timed crossing (1260..1263). In each a foe
// of the last enemy bars the way north and someone the party knows takes
// him on, so that the party can slip past: the dragoons' commander holds
// the bridge's general (1260), an old companion who fights on as a spirit
// holds the second foe (1261), the renamer's clan holds the third foe when
// the party has met it in all thirteen of its places, or the party fights
// him itself (1262), and the armoured corps' captain and his second hold
// the revived doctor (1263).
//
// Every room is one scene that starts on the arrival tile. The party is
// played by its double (walker 5) while the leader is hidden; the stage
// flags show guards, allies and the member who speaks. The countdown is
// paused while the scene runs, except for the battle of the third room.
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;
using namespace chapter8;

// Walker slots of the rooms.
constexpr int kFoe = 2, kAlly = 3, kDouble = 5;
constexpr int kClanFirst = 1, kClanSecond = 3, kClanStruck = 4;
constexpr int kCaptain = 3, kSecond = 4;

constexpr StepOptions kHop{.no_count = true, .keep_facing = true, .through = true};

// The scene on the arrival tile, input locked and the countdown paused.
void SceneStart(ScriptWriter& w) {
  w.Step(10).At(13, 25);
  w.Add(LockInput());
  w.Add(ToggleCountdownPause());
  w.Add(Wait(15));
}

// The view back on the party, the warp into the next corridor, the
// countdown running again and input unlocked.
void SceneEnd(ScriptWriter& w, int corridor) {
  w.Add(PanView(0, 0, 0, 0));
  w.Add(Warp(corridor, 22, 83, FaceUpAlt));
  w.Add(ToggleCountdownPause());
  w.Last(UnlockInput());
}

// A voice from the north; the foe and walker 3 turn south, the view goes
// up onto the foe, and the double walks up to him as member 1 while the
// leader is hidden.
void FoeAhead(ScriptWriter& w, std::string_view voice) {
  w.Add(Says(kStranger, voice));
  w.Add(Face(kFoe, FaceDownAlt));
  w.Add(Face(kAlly, FaceDownAlt));
  w.Add(PanView(0, 128, 0, 2));
  w.Add(Wait(80));
  w.Add(Face(kDouble, FaceUpAlt));
  w.ExpectNext(10);
  w.Add(SetFlag(DoubleFlag(1)));
  w.Steps(kDouble, StepUp, 2, 5);
  w.Add(HideLeaderSprite(true));
}

// The first two rooms: the foe and his cover, the ally, the double.
void TwoRoomsStage(ScriptWriter& w, int foe_look, int foe_cover, int ally_x, int ally_y, int ally_base,
                   int ally_look) {
  StageActor(w, 20, 13, 17, 0, foe_look, kFoe);
  StageActor(w, 21, 13, 17, 1, foe_cover, kFoe, 1);
  StageActor(w, 23, ally_x, ally_y, 0, ally_base, kAlly);
  StageActor(w, 24, ally_x, ally_y, 1, ally_look, kAlly, 2);
  PartyDouble(w, 40, 13, 24, 11);
  w.Condition(1, IfFlagSet(flags::kStageGuards));
  w.Condition(2, IfFlagSet(flags::kStageAllies));
}

// The bridge's general bars the way; the dragoons' commander takes him on.
void Map1260(ScriptWriter& w) {
  SceneStart(w);
  w.Add(Face(kFoe, FaceDownAlt));
  w.Add(Face(kAlly, FaceDownAlt));
  w.Add(Face(kDouble, FaceUpAlt));
  w.Add(Says(kStranger, "そこに　いるのは◆だれだ！"));
  w.Speech(1, OpMessage, {"だれか　いる……！"});
  w.Add(PanView(0, 128, 0, 2));
  w.Add(Wait(80));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(13);
  w.Add(SetFlag(DoubleFlag(1)));
  w.Steps(kDouble, StepUp, 2, 5);
  w.Add(Says(kStranger, "ここまで◆来るとはな。"));
  Talk(w, OpMessage, kBridgeGeneral,
       {"わしは◆" + std::string(names::kBridgeGeneral) + "。　この橋の　守りを◆まかされた　者。",
        "ここから　先へは◆一歩も　とおさん！"});
  w.Add(HideLeaderSprite(true));
  w.ExpectNext(23);
  w.Add(SetFlag(DoubleFlag(3)));
  w.Add(ClearFlag(DoubleFlag(1)));
  w.Add(Says(Member(3), "どいて！◆わたしたちには◆時間が　ないの！"));
  w.Add(Says(kStranger, "ならば　おれが　相手に◆なろう！"));
  w.Add(Says(kBridgeGeneral, "なにやつ！？"));
  w.Add(SetFlag(flags::kStageGuards));
  w.Add(StartEffect(1, 1, 35));
  w.Add(Wait(40));
  w.Add(SetFlag(flags::kStageAllies));
  w.Add(ClearFlag(DoubleFlag(3)));
  w.Add(SetFlag(DoubleFlag(4)));
  w.Add(ClearFlag(flags::kStageGuards));
  w.ExpectNext(35);
  w.Add(Says(Member(4), std::string(names::kDragoonCommander) + "！"));
  w.Add(Says(kDragoonCommander, "ここは　おれに◆まかせろ！◆はやく　行け！"));
  w.Add(Says(kBridgeGeneral, "こしゃくな……！"));
  w.Add(Says(kDragoonCommander, "行け！◆時間が　ないのだろう！"));
  w.Add(SetFlag(DoubleFlag(1)));
  w.Add(ClearFlag(DoubleFlag(4)));
  w.Add(Says(Member(1), "みんな　行こう！"));
  w.ExpectNext(42);
  w.Add(WalkerStep(kDouble, StepLeft, 2));
  w.Add(PanView(0, 256, 0, 1));
  w.Steps(kDouble, StepUp, 2, 4);
  w.Add(WalkerStep(kDouble, StepRight, 2));
  w.Chain(Face(kFoe, FaceUp));
  w.Add(Face(kAlly, FaceUp));
  w.Steps(kDouble, StepUp, 2, 2);
  w.Chain(WalkerStep(kDouble, StepUp, 2));
  w.Add(WalkerStep(kFoe, StepUp, 2));
  w.Chain(ClearFlag(DoubleFlag(1)));
  w.ExpectNext(56);
  w.Steps(kAlly, StepUp, 4, 2);
  w.Add(WalkerStep(kAlly, StepLeft, 4));
  w.Add(Face(kAlly, FaceDownAlt));
  w.Add(Wait(10));
  w.Add(Face(kAlly, FaceUp));
  w.Add(Wait(15));
  w.Add(Face(kAlly, FaceDownAlt));
  w.Add(Wait(15));
  w.ExpectNext(65);
  SceneEnd(w, 1253);
  TwoRoomsStage(w, 96, LookBlocker, 14, 17, LookBlocker, 15);
}

// The second foe wants the party for himself; the old companion, who has
// no body any more, fights him as a spirit.
void Map1261(ScriptWriter& w) {
  SceneStart(w);
  FoeAhead(w, "くっくっく……。");
  Talk(w, OpMessage, kStranger,
       {"おれの　名は◆" + std::string(names::kSecondFoe) + "。", "あの　将軍を　ぬけて◆きたか。",
        "ちょうど　いい。◆きさまらは　おれの　手で◆しとめる！"});
  w.ExpectNext(20);
  w.Add(ClearFlag(DoubleFlag(1)));
  w.Add(SetFlag(DoubleFlag(4)));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(Member(4), "へんな　やつが◆でてきたぞ……。"));
  w.Add(Face(kDouble, FaceUp));
  w.Add(Says(kSecondFoe, "だまれ！◆まとめて　消して　やる！"));
  w.Add(Wait(20));
  w.Add(StartEffect(0, 1, 36));
  w.Add(Wait(20));
  w.Add(Says(kSecondFoe, "な……　なんだ！？"));
  w.Add(Wait(10));
  w.Add(Says(kSecondFoe, "だれだ！"));
  w.Add(Says(kStranger, "はっはっは！"));
  w.ExpectNext(33);
  w.Add(SetFlag(DoubleFlag(1)));
  w.Add(ClearFlag(DoubleFlag(4)));
  w.Add(Says(Member(1), "この　声は……！"));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(SetFlag(flags::kStageAllies));
  w.Steps(kAlly, StepUp, 2, 4);
  w.Add(Says(Member(1), std::string(names::kOldCompanion) + "！◆どうして　ここに！？"));
  Talk(w, OpMessage, kOldCompanion,
       {"死者の　国の　近くでは◆なくした　からだの　力を◆感じられるのさ。", "いまなら　おれも◆戦える。",
        "ここは　おれに◆まかせて　くれ。", "おまえたちは　先へ◆行け。", "なあに　心配　するな。"});
  w.ExpectNext(48);
  w.Add(ClearFlag(DoubleFlag(1)));
  w.Add(SetFlag(DoubleFlag(2)));
  w.Add(Says(Member(2), "そんな……！"));
  w.Add(WalkerStep(kFoe, StepDown, 1));
  Talk(w, OpMessage, kSecondFoe,
       {"たましいだけの◆くせに。", "ここで　消されれば◆死者の　国へも　行けんぞ。", "それでも　いいのか？"});
  w.Add(Says(kOldCompanion, "かまわんさ。"));
  w.ExpectNext(56);
  w.Add(ClearFlag(DoubleFlag(2)));
  w.Add(SetFlag(DoubleFlag(1)));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(Member(1), "……その　気持ち◆むだには　しない！"));
  w.Add(WalkerStep(kDouble, StepLeft, 2));
  w.Steps(kDouble, StepUp, 2, 2);
  w.Chain(Face(kFoe, FaceUp));
  w.Add(Face(kAlly, FaceUp));
  w.Add(WalkerStep(kDouble, StepUp, 2));
  w.Add(WalkerStep(kDouble, StepRight, 2));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(kOldCompanion, "さあ　行け！"));
  w.Steps(kDouble, StepUp, 2, 3);
  w.Add(ClearFlag(DoubleFlag(1)));
  w.ExpectNext(73);
  w.Add(Says(kSecondFoe, "にがすか！"));
  w.Add(WalkerStep(kFoe, StepUp, 4));
  w.Add(StartEffect(1, 1, 36));
  w.Add(Wait(30));
  w.Add(Face(kFoe, FaceDownAlt));
  w.Add(PanView(0, 128, 0, 2));
  w.Add(Says(kOldCompanion, "おまえの　相手は◆この　おれだ！"));
  w.Add(WalkerStep(kAlly, StepLeft, 4));
  w.Add(Says(kSecondFoe, "いいだろう。◆まずは　きさまから　だ！"));
  w.Add(Face(kAlly, FaceUp));
  w.Add(Wait(40));
  w.ExpectNext(84);
  SceneEnd(w, 1254);
  TwoRoomsStage(w, 98, LookInvisible, 14, 24, LookInvisible, 55);
}

// The third room's stage: the foe, three clan members as walkers, eleven
// more standing around them, and the double.
void ThirdRoomStage(ScriptWriter& w) {
  StageActor(w, 20, 13, 16, 0, 97, kFoe);
  StageActor(w, 19, 13, 16, 1, LookInvisible, kFoe, 15);
  StageActor(w, 27, 12, 22, 0, LookInvisible, kClanFirst);
  StageActor(w, 28, 12, 22, 1, 82, kClanFirst, 1);
  StageActor(w, 23, 14, 23, 0, LookInvisible, kClanSecond);
  StageActor(w, 24, 14, 23, 1, 82, kClanSecond, 1);
  StageActor(w, 25, 12, 23, 0, LookInvisible, kClanStruck);
  StageActor(w, 26, 12, 23, 1, 82, kClanStruck, 1);
  StageActor(w, 29, 12, 23, 2, 1196, kClanStruck, 3);
  StageActor(w, 21, 12, 23, 3, 1197, kClanStruck, 4);
  StageActor(w, 22, 12, 23, 4, 1198, kClanStruck, 5);
  w.Event(31)
      .Layer(1)
      .At(10, 23)
      .At(11, 23)
      .At(15, 23)
      .At(16, 23)
      .At(9, 24)
      .At(10, 24)
      .At(11, 24)
      .At(12, 24)
      .At(14, 24)
      .At(15, 24)
      .At(16, 24)
      .Sprite(82)
      .Trigger(8)
      .Condition(1);
  PartyDouble(w, 40, 13, 24, 11);
  w.Condition(1, IfFlagSet(flags::kStageGuards));
  w.Condition(3, IfFlagSet(254));
  w.Condition(4, IfFlagSet(255));
  w.Condition(5, IfFlagSet(256));
  w.Condition(15, IfFlagSet(flags::kThirdFoeGone));
}

// The renamer's clan, met in all thirteen of its places, turns up and holds
// the foe back; it leaves its posts for good.
void ClanHoldsTheFoe(ScriptWriter& w) {
  w.Add(Wait(10));
  w.Add(WalkerStep(kClanFirst, StepRight, 16));
  w.Add(WalkerStep(kClanFirst, StepDown, 16));
  w.Add(Face(kClanFirst, FaceUpAlt));
  w.Add(Says(kStranger, "まちな！"));
  w.Add(SetFlag(flags::kStageGuards));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(PanView(0, -128, 0, -2));
  w.Add(Wait(64));
  w.ExpectNext(36);
  w.Add(SetFlag(DoubleFlag(2)));
  w.Add(ClearFlag(DoubleFlag(3)));
  w.Add(SetFlag(flags::kRenamerGone));
  w.Add(Says(Member(2), "名づけ親の◆みんな！？", OpMessageBottom));
  w.Chain(WalkerStep(kFoe, StepDown, 1));
  w.Add(WalkerStep(kDouble, StepDown, 1));
  w.Chain(WalkerStep(kFoe, StepDown, 1));
  w.Add(WalkerStep(kDouble, StepDown, 1));
  w.Add(WalkerStep(kClanFirst, StepUp, 2));
  w.Add(Says(kRenamer, "名づけ親　一族！", OpMessageBottom));
  w.Add(WalkerStep(kClanSecond, StepUp, 2));
  w.Add(Says(kRenamer, "ここに　参上！", OpMessageBottom));
  w.Add(WalkerStep(kClanStruck, StepUp, 2));
  w.Add(Says(kRenamer, "あんたの　相手は◆あたしたちさ！", OpMessageBottom));
  w.Add(Says(kThirdFoe, "名づけ親　だと？◆ざこが　何人　来ようと◆同じだ。", OpMessageBottom));
  w.ExpectNext(51);
  w.Add(SetFlag(DoubleFlag(4)));
  w.Add(ClearFlag(DoubleFlag(2)));
  w.Add(Says(Member(4), "むちゃだ！◆あいては　ばけものだぞ！", OpMessageBottom));
  w.Add(WalkerStep(kClanFirst, StepDown, 2));
  w.Add(Face(kClanFirst, FaceDownAlt));
  Talk(w, OpMessageBottom, kRenamer,
       {"ちらばった　一族が◆また　ひとつに　なれたのは", "あんたたちの　おかげ◆なんだ。"});
  w.Add(Face(kClanFirst, FaceUpAlt));
  w.Add(Says(kRenamer, "その　恩を◆いま　かえさせて　おくれ！", OpMessageBottom));
  w.ExpectNext(60);
  w.Chain(WalkerStep(kClanFirst, StepUp, 4));
  w.Chain(WalkerStep(kClanSecond, StepUp, 4));
  w.Add(WalkerStep(kClanStruck, StepUp, 4));
  w.Chain(WalkerStep(kClanSecond, StepUp, 4));
  w.Chain(WalkerStep(kClanStruck, StepUp, 4));
  w.Add(WalkerStep(kClanFirst, StepUp, 4));
  w.Chain(WalkerStep(kClanSecond, StepUp, 4));
  w.Chain(WalkerStep(kClanStruck, StepUp, 4));
  w.Add(WalkerStep(kClanFirst, StepLeft, 4));
  w.Chain(WalkerStep(kClanSecond, StepUp, 4));
  w.Chain(WalkerStep(kClanStruck, StepUp, 4));
  w.Add(WalkerStep(kClanFirst, StepUp, 4));
  w.Chain(Face(kClanSecond, FaceLeftAlt));
  w.Add(Face(kClanStruck, FaceRightAlt));
  w.Add(WalkerStep(kClanFirst, StepUp, 4));
  w.Add(WalkerStep(kClanFirst, StepRight, 4));
  w.Add(Face(kClanFirst, FaceUpAlt));
  w.ExpectNext(77);
  w.Add(Says(kThirdFoe, "じゃまだ！", OpMessageBottom));
  w.Add(Face(kFoe, FaceLeftAlt));
  w.Add(Sound(160));
  w.Add(Says(kRenamer, "ぐあっ！", OpMessageBottom));
  w.Chain(Face(kDouble, FaceLeftAlt));
  w.Steps(kClanStruck, StepLeft, 8, 3, kHop);
  w.Add(Face(kClanFirst, FaceLeftAlt));
  w.Add(Wait(10));
  w.Add(SetFlag(254));
  w.Add(Wait(15));
  w.Add(SetFlag(255));
  w.Add(Wait(15));
  w.Add(SetFlag(256));
  w.Add(Wait(20));
  w.Add(WalkerStep(kClanFirst, StepLeft, 2));
  w.Add(Says(kRenamer, "しっかり　しな！", OpMessageBottom));
  w.Add(Says(kRenamer, "あたしは◆いいから……　はやく◆行かせて　やって……！", OpMessageBottom));
  w.ExpectNext(96);
  w.Chain(Face(kClanFirst, FaceDownAlt));
  w.Add(Face(kClanSecond, FaceDownAlt));
  w.Add(Says(kRenamer, "さあ◆いまの　うちに！", OpMessageBottom));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(Member(4), "すまない……！", OpMessageBottom));
  w.Steps(kDouble, StepRight, 4, 2);
  w.Add(PanView(0, 96, 0, 4));
  w.Steps(kDouble, StepUp, 4, 4);
  w.Chain(Face(kFoe, FaceRightAlt));
  w.Add(Face(kDouble, FaceLeftAlt));
  w.Steps(kDouble, StepUp, 4, 3);
  w.Add(Face(kFoe, FaceUpAlt));
  w.Steps(kDouble, StepLeft, 4, 2);
  w.Add(WalkerStep(kDouble, StepUp, 4));
  w.Add(ClearFlag(DoubleFlag(4)));
  w.ExpectNext(118);
  w.Add(Says(kThirdFoe, "まて！", OpMessageBottom));
  w.Add(Says(kRenamer, "おっと◆行かせないよ！", OpMessageBottom));
  w.Add(WalkerStep(kClanSecond, StepUp, 4));
  w.Chain(WalkerStep(kClanFirst, StepRight, 4));
  w.Add(WalkerStep(kClanSecond, StepLeft, 4));
  w.Chain(Face(kClanSecond, FaceDownAlt));
  w.Add(Face(kClanFirst, FaceUpAlt));
  w.Add(Says(kRenamer, "勝たなくて　いいさ。◆あの子たちが　扉に　つくまで◆時間を　かせげば　ね！"));
  w.Add(Face(kFoe, FaceDownAlt));
  Talk(w, OpMessage, kThirdFoe, {"なめるなよ……。", "まとめて　かたづけて◆やる！"});
  w.Add(Wait(40));
  w.ExpectNext(130);
  w.Add(PanView(0, 0, 0, 0));
  w.Add(Warp(1255, 22, 83, FaceUpAlt));
  w.Add(ToggleCountdownPause());
  w.Last(UnlockInput());
}

// Without the clan the party fights the foe with the countdown running.
void PartyFightsTheFoe(ScriptWriter& w) {
  w.Add(ToggleCountdownPause());
  w.Add(Battle(412));
  w.Add(ToggleCountdownPause());
  w.Add(Says(kThirdFoe, "ばかな……◆この　おれが……。"));
  Blink(w, flags::kThirdFoeGone, 6);
  w.ExpectNext(55);
  w.Add(SetFlag(DoubleFlag(1)));
  w.Add(ClearFlag(DoubleFlag(3)));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(Member(1), "いそごう！"));
  w.Chain(WalkerStep(kFoe, StepRight, 4));
  w.Steps(kDouble, StepUp, 2, 5);
  w.Add(ClearFlag(DoubleFlag(1)));
  w.Add(Wait(40));
  w.Add(Warp(1255, 22, 83, FaceUpAlt));
  w.Add(ToggleCountdownPause());
  w.Add(PanView(0, 0, 0, 0));
  w.Last(UnlockInput());
}

// The renamer's thirteen places have all been visited.
bool MetTheWholeClan(const ScriptWriter& w) {
  for (int f = flags::kFirstRenamerPlace; f <= flags::kLastRenamerPlace; ++f) {
    if (w.Flag(f) == 0) return false;
  }
  return true;
}

void Map1262(ScriptWriter& w) {
  SceneStart(w);
  w.Add(Face(kFoe, FaceDownAlt));
  w.Add(Face(kAlly, FaceDownAlt));
  w.Add(PanView(0, 160, 0, 2));
  w.Add(Wait(80));
  for (const int slot : {kDouble, kClanFirst, kClanSecond, kClanStruck}) w.Add(Face(slot, FaceUpAlt));
  w.ExpectNext(12);
  w.Add(SetFlag(DoubleFlag(1)));
  w.Steps(kDouble, StepUp, 2, 6);
  w.Add(HideLeaderSprite(true));
  w.Add(Says(kStranger, "ここまで　来たか。"));
  w.Add(Says(kThirdFoe, "わが　名は　" + std::string(names::kThirdFoe) + "。◆だれひとり　とおしは　せん。"));
  w.Add(SetFlag(DoubleFlag(3)));
  w.Add(ClearFlag(DoubleFlag(1)));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(Member(3), "こうなったら◆力ずくで　とおるまでよ！"));
  w.Add(Face(kDouble, FaceUp));
  w.ExpectNext(27);
  if (MetTheWholeClan(w)) {
    ClanHoldsTheFoe(w);
  } else {
    PartyFightsTheFoe(w);
  }
  ThirdRoomStage(w);
}

// The revived doctor bars the way; the armoured corps' captain and his
// second come up behind the party and take him on.
void Map1263(ScriptWriter& w) {
  SceneStart(w);
  FoeAhead(w, "ひさしぶり　だね。");
  w.Add(Says(Member(1), std::string(names::kLabDoctor) + "！？◆生きて　いたのか！"));
  Talk(w, OpMessage, kLabDoctor,
       {"いちど◆死んだ　さ。", "だが　あの方が◆この　からだを　くださった。",
        "鋼の　からだだ。◆もう　老いも　しない。", "さあ　研究の　成果を◆見せて　あげよう。",
        "きみたちの◆からだでね！"});
  w.Add(Says(kStranger, "そうは　させん！"));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(kLabDoctor, "その　声は……。"));
  w.ExpectNext(26);
  w.Add(SetFlag(flags::kStageAllies));
  for (int k = 0; k < 5; ++k) {
    w.Chain(WalkerStep(kCaptain, StepUp, 2));
    w.Add(WalkerStep(kSecond, StepUp, 2));
  }
  w.Chain(Face(kCaptain, FaceRightAlt));
  w.Add(Face(kSecond, FaceLeftAlt));
  w.Add(Wait(20));
  w.Chain(Face(kCaptain, FaceDownAlt));
  w.Add(Face(kDouble, FaceLeftAlt));
  w.Add(WalkerStep(kCaptain, StepUp, 8, kHop));
  w.Add(WalkerStep(kCaptain, StepDown, 8, kHop));
  w.Add(Says(kArmouredCaptain, "機甲兵団　団長◆" + std::string(names::kArmouredCaptain) + "！"));
  w.Chain(Face(kSecond, FaceDownAlt));
  w.Add(Face(kDouble, FaceRightAlt));
  w.Add(WalkerStep(kSecond, StepUp, 8, kHop));
  w.Add(WalkerStep(kSecond, StepDown, 8, kHop));
  w.Add(Says(kArmouredSecond, "同じく　副団長◆" + std::string(names::kArmouredSecond) + "！"));
  w.ExpectNext(50);
  w.Chain(Face(kFoe, FaceDownAlt));
  w.Chain(Face(kCaptain, FaceUpAlt));
  w.Add(Face(kDouble, FaceLeftAlt));
  w.Add(Says(kArmouredCaptain, "博士の　後始末は◆われらの　つとめだ。"));
  w.Add(Says(kLabDoctor, "ふん……◆できそこないの　兵隊が。"));
  w.Chain(Face(kSecond, FaceLeftAlt));
  w.Add(Face(kDouble, FaceRightAlt));
  w.Add(Says(kArmouredSecond, "ここは　まかせて◆先へ　行って　ください！"));
  w.ExpectNext(58);
  w.Add(SetFlag(DoubleFlag(2)));
  w.Add(ClearFlag(DoubleFlag(1)));
  w.Add(Says(Member(2), "でも……！"));
  w.Chain(Face(kSecond, FaceUpAlt));
  w.Add(Face(kDouble, FaceRightAlt));
  w.Add(Says(kArmouredCaptain, "われらを　信じろ！"));
  w.Chain(WalkerStep(kCaptain, StepUp, 2));
  w.Add(WalkerStep(kSecond, StepUp, 2));
  w.Add(Face(kDouble, FaceUpAlt));
  w.Chain(WalkerStep(kCaptain, StepUp, 2));
  w.Add(WalkerStep(kSecond, StepUp, 2));
  w.Chain(Face(kCaptain, FaceRightAlt));
  w.Add(Face(kSecond, FaceLeftAlt));
  w.ExpectNext(71);
  w.Add(SetFlag(DoubleFlag(3)));
  w.Add(ClearFlag(DoubleFlag(2)));
  w.Add(Face(kDouble, FaceDownAlt));
  w.Add(Says(Member(3), "……わかった！◆かならず　追いついて！"));
  w.Steps(kDouble, StepLeft, 2, 2);
  w.Add(PanView(0, 96, 0, 2));
  w.Steps(kDouble, StepUp, 2, 4);
  w.Steps(kDouble, StepRight, 2, 2);
  w.Steps(kDouble, StepUp, 2, 2);
  w.Add(ClearFlag(DoubleFlag(3)));
  w.Add(Wait(10));
  w.ExpectNext(88);
  SceneEnd(w, 1256);
  StageActor(w, 20, 13, 17, 0, 48, kFoe);
  StageActor(w, 21, 13, 17, 1, LookInvisible, kFoe, 1);
  StageActor(w, 23, 12, 24, 0, LookInvisible, kCaptain);
  StageActor(w, 24, 12, 24, 1, 52, kCaptain, 2);
  StageActor(w, 25, 14, 24, 0, LookInvisible, kSecond);
  StageActor(w, 26, 14, 24, 1, 51, kSecond, 2);
  PartyDouble(w, 40, 13, 24, 11);
  w.Condition(1, IfFlagSet(flags::kStageGuards));
  w.Condition(2, IfFlagSet(flags::kStageAllies));
}

constexpr MapBlock kBlocks[] = {{1260, Map1260}, {1261, Map1261}, {1262, Map1262}, {1263, Map1263}};

}  // namespace

std::span<const MapBlock> RescueRoomsBlocks() { return kBlocks; }

}  // namespace qrzt
