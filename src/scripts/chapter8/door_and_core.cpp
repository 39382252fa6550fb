// The end of the timed crossing (1256..1258, 1265, 1266): the shut door
// whose guardian is fused with it and cannot be harmed there, the core high
// above that keeps him alive, and the builder who flies her airship into
// the core when her cannons fail. One cut-scene runs from the door room
// through the core's maps back to the door room, where the party mourns
// her, gets control back, and steps through the open doorway into the last
// dungeon, which stops the countdown.
#include <string>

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

constexpr int kDoorGuardianLook = 1091;
// Walker slots outside: the airship and the builder.
constexpr int kAirship = 1, kBuilder = 2;

constexpr StepOptions kHop{.no_count = true, .keep_facing = true, .through = true};

// The view jumps onto the core and the airship, and back onto the builder.
ScriptCommand ToTheCore() { return PanView(272, 288, 0, 0); }
ScriptCommand BackFromTheCore() { return PanView(-272, -288, 0, 0); }
ScriptCommand Next(int map, int x, int y) { return Warp(map, x, y, FaceKeep, WarpAtOnce); }

// The builder hops: a step up and back down, facing kept.
void Hop(ScriptWriter& w, int slot) {
  w.Add(WalkerStep(slot, StepUp, 8, kHop));
  w.Add(WalkerStep(slot, StepDown, 8, kHop));
}

// The door does not give; its guardian shows himself, is fought, and
// cannot be harmed; the gate guardian's voice tells of the core overhead.
void Map1256(ScriptWriter& w) {
  RefusingRow(w, 1, "（助けて　くれた◆みんなの　ためにも◆先へ　進まなくちゃ。）").Area(21, 84, 23, 84);
  w.Step(2).At(22, 35);
  w.Add(LockInput());
  w.Add(ToggleCountdownPause());
  w.Add(Face(0, FaceUpAlt));
  w.Speech(1, OpMessage, {"扉だ……！"});
  for (int i = 0; i < 10; ++i) {
    w.Add(Face(0, FaceUpAlt));
    w.Add(Wait(4));
    w.Add(Face(0, FaceUp));
    w.Add(Wait(4));
    if (i == 4) w.Add(Says(Member(1), "うっ……◆びくとも　しない！"));
  }
  w.ExpectNext(48);
  w.Add(Face(0, FaceDownAlt));
  Talk(w, OpMessage, Member(1), {"だめだ……◆開かない。", "こんな　ところで◆足止め　なんて……。"});
  w.Speech(2, OpMessage, {"この　扉……◆前にも　見た　ことが　ある。"});
  w.Add(Says(kStranger, "ふっふっふ……。"));
  w.Add(Face(0, FaceUpAlt));
  Blink(w, flags::kCrossingDoorGuardianShown, 6);
  w.ExpectNext(79);
  w.Speech(3, OpMessage, {std::string(names::kDoorGuardian) + "！？"});
  Talk(w, OpMessage, kDoorGuardian, {"ひさしぶりだな。", "この　扉　ごと◆よみがえらせて　もらったのさ！"});
  w.Add(KeepFieldMusicInBattle(false));
  w.Add(ToggleCountdownPause());
  w.Add(Battle(406));
  w.Add(ToggleCountdownPause());
  Talk(w, OpMessage, kDoorGuardian, {"むだ　むだ！", "ここに　いる　かぎり◆どんな　攻撃も　きかんのさ！"});
  w.ExpectNext(89);
  w.Speech(1, OpMessage, {"そんな……！"});
  w.Add(Says(kStranger, "……きこえるか。", OpMessageBottom));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(4, OpMessage, {"この　声は……◆" + std::string(names::kGateGuardian) + "！"});
  w.Add(Says(kDoorGuardian, "なに！？"));
  Talk(w, OpMessageBottom, kGateGuardian,
       {"その者の　心臓は◆べつの　場所に　ある。", "核を　こわせば◆その者も　消える。"});
  w.Speech(3, OpMessage, {"核……？◆どこに　あるの？"});
  w.Add(Says(kGateGuardian, "上だ……◆上を　見よ……。", OpMessageBottom));
  w.Speech(4, OpMessage, {"声が……◆とぎれた。"});
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Wait(10));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Wait(10));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Wait(10));
  w.Speech(2, OpMessage, {"そういえば　さっき◆上の　ほうで　なにかが◆光って　いたわ！"});
  w.Add(Face(0, FaceUpAlt));
  w.Speech(1, OpMessage, {"あれが　核か！"});
  w.ExpectNext(114);
  w.Add(MemberAsLeader(3));
  w.Add(PanView(0, 464, 0, 8));
  w.Add(Wait(60));
  w.Add(HideLeaderSprite(true));
  w.Last(Next(1265, 10, 62));
  w.Event(3).At(22, 34).Sprite(kDoorGuardianLook).Trigger(TriggerExamine).Condition(1);
  w.Condition(1, IfFlagSet(flags::kCrossingDoorGuardianShown));
}

// High above the door: the core, the builder's airship and its three
// shots; on the second visit the airship rams the core.
void Map1265(ScriptWriter& w) {
  w.Event(1).At(10, 18).Sprite(1169).Trigger(TriggerStep);
  StageActor(w, 2, 19, 18, 0, 100, kAirship);
  StageActor(w, 3, 31, 34, 0, 40, kBuilder);

  w.Event(10).At(10, 62).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(PanView(0, 272, 0, 8));
  w.Add(Wait(30));
  w.Add(Face(kAirship, FaceLeftAlt));
  w.Add(Face(kBuilder, FaceDownAlt));
  w.Add(Says(Member(3), "あれが……◆核！"));
  w.Add(Says(kDoorGuardian, "とどく　ものか！◆あきらめろ！"));
  w.Speech(4, OpMessage, {"くそっ……　あんな◆高い　ところ……！"});
  w.Add(Says(kStranger, "まかせて！"));
  w.Add(PanView(-80, 0, -2, 0));
  w.Add(MemberAsLeader(3));
  w.Add(Wait(40));
  w.Add(PanView(-272, -128, 0, 0));
  w.Add(PanView(0, -160, 0, -2));
  w.Add(Wait(60));
  w.Add(Says(Member(3), std::string(names::kShipBuilder) + "！", OpMessageBottom));
  Hop(w, kBuilder);
  Talk(w, OpMessage, kShipBuilder,
       {"飛空艇で◆かけつけたよ！", "あの　核を　こわせば◆いいんだね？", "大砲　一発め　いくよ！"});
  w.ExpectNext(22);
  w.Add(ToTheCore());
  w.Add(Wait(10));
  w.Add(StartEffect(1, 1, 37));
  w.Add(Wait(40));
  w.Add(BackFromTheCore());
  Talk(w, OpMessage, kShipBuilder, {"きいて　ない！？", "なら　二発め！"});
  w.Add(Wait(10));
  w.Add(ToTheCore());
  w.Add(StartEffect(1, 1, 38));
  w.Add(Wait(30));
  w.Add(BackFromTheCore());
  w.Add(Says(kShipBuilder, "まだ　まだ！◆これで　どうだ！"));
  Hop(w, kBuilder);
  w.Add(ToTheCore());
  w.Add(Wait(10));
  w.Add(StartEffect(1, 1, 39));
  w.Add(Wait(40));
  w.Add(BackFromTheCore());
  w.Add(Wait(10));
  w.Add(Face(kBuilder, FaceLeftAlt));
  w.Add(Says(kShipBuilder, "……ぜんぜん◆きかない。"));
  w.Add(Wait(20));
  w.Last(Next(1257, 22, 14));

  w.ExpectNext(47);
  w.Event(11).At(31, 35).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(Face(kBuilder, FaceLeftAlt));
  w.Add(Says(kShipBuilder, "……ひとつだけ　手が◆ある。", OpMessageBottom));
  w.Add(Face(kAirship, FaceLeftAlt));
  w.Add(Face(kBuilder, FaceDownAlt));
  w.Add(Message("……。"));
  w.Add(Face(kBuilder, FaceUpAlt));
  w.Add(Wait(30));
  w.Add(Face(kBuilder, FaceDownAlt));
  Hop(w, kBuilder);
  Talk(w, OpMessageBottom, kShipBuilder, {"飛空艇　ごと◆核に　ぶつかるんだ。", "それしか　ないよ。"});
  w.Add(Says(Member(1), "まさか……◆やめろ！"));
  Talk(w, OpMessageBottom, kShipBuilder,
       {"いいんだ。◆あの子は　いつも　空に◆いたがってた　から。", "みんなの　ことは◆わすれない。", "さよなら！"});
  w.Add(Says(Member(2), std::string(names::kShipBuilder) + "ーっ！"));
  w.Add(ToTheCore());
  w.Chain(HoldMusic());
  w.Add(Wait(30));
  w.Steps(kAirship, StepRight, 1, 2, kHop);
  w.Add(Says(kDoorGuardian, "な……◆なにを　する　気だ！？"));
  w.Chain(ResumeMusic());
  w.Chain(Music(107));
  w.Add(Wait(30));
  w.Steps(kAirship, StepLeft, 8, 4);
  w.Steps(kAirship, StepLeft, 16, 3);
  for (const int speed : {4, 2, 1}) w.Add(WalkerStep(kAirship, StepLeft, speed));
  w.Last(Next(1266, 31, 30));
}

// The door again: its guardian laughs at the failed shots.
void Map1257(ScriptWriter& w) {
  w.Event(3).At(22, 13).Sprite(kDoorGuardianLook).Trigger(TriggerExamine);
  w.Event(10).At(22, 14).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Chain(HideLeaderSprite(false));
  w.Add(PanView(0, 0, 0, 0));
  Talk(w, OpMessage, kDoorGuardian, {"はっはっは！", "核は　こわれん！◆時間切れを　待つが　いい！"});
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(1), "時間が……！"));
  w.Speech(4, OpMessage, {"このままじゃ　橋が◆消える……！"});
  w.Speech(2, OpMessage, {"なにか　ほかに◆手は……！"});
  w.Add(HideLeaderSprite(true));
  w.Last(Next(1265, 31, 35));
}

// The blasts: the airship and the core go up together.
void Map1266(ScriptWriter& w) {
  StageActor(w, 2, 10, 18, 0, 57, kAirship);
  StageActor(w, 4, 10, 18, 1, LookBlocker, kAirship, 1);
  StageActor(w, 3, 31, 34, 0, 99, kBuilder);
  w.Event(10).At(31, 30).Sprite(LookInvisible).Trigger(0).Commands();
  w.Chain(RequestPicture1());
  w.Chain(PanView(0, 0, 0, 0));
  w.Chain(Shake(999, 999));
  w.Chain(Face(kAirship, FaceLeftAlt));
  w.Add(Face(kBuilder, FaceDownAlt));
  w.Add(PanView(0, -80, 0, -2));
  w.Add(StartEffect(1, 1, 40));
  w.Add(Wait(50));
  w.Add(Says(kShipBuilder, "もう　すこし……！", OpMessageBottom));
  w.Add(StartEffect(1, 1, 40));
  w.Add(Wait(50));
  w.Add(Says(Member(4), "核に　ひびが！"));
  w.Add(Says(kDoorGuardian, "や……◆やめろぉぉ！"));
  w.Add(StartEffect(1, 1, 40));
  w.Add(Wait(50));
  w.Add(Says(kShipBuilder, "みんな……◆かならず　勝ってね！", OpMessageBottom));
  w.Add(StartEffect(1, 1, 40));
  w.Add(Wait(50));
  w.Add(Says(Member(1), std::string(names::kShipBuilder) + "ーっ！", OpMessageBottom));
  w.ExpectNext(20);
  w.Add(ToTheCore());
  w.Add(StartEffect(1, 1, 41));
  w.Add(Wait(50));
  w.Add(SetFlag(flags::kCrossingCoreRammed));
  w.Add(StartEffect(1, 1, 42));
  w.Add(Wait(20));
  w.Add(RequestPicture2());
  w.Add(Wait(30));
  w.Add(PanView(-272, 0, 0, 0));
  w.Add(StartEffect(2, 2, 0));
  w.Add(Wait(30));
  w.Add(ClearFlag(flags::kEngineerLeftLab));
  w.Chain(Shake(0, 0));
  w.Last(Next(1258, 22, 35));
  w.Condition(1, IfFlagSet(flags::kCrossingCoreRammed));
}

// The door room after its guardian's fall: the mourning, control back, and
// the open doorway into the last dungeon.
void Map1258(ScriptWriter& w) {
  RefusingRow(w, 1, "（" + std::string(names::kShipBuilder) + "の　思いを◆むだには　しない。）")
      .Area(21, 84, 23, 84);
  w.Step(2).At(22, 35);
  w.Add(PanView(0, 0, 0, 0));
  w.Add(Face(0, FaceDownAlt));
  w.Add(HideLeaderSprite(false));
  w.Add(Wait(10));
  w.Add(MemberAsLeader(3));
  w.Add(Face(0, FaceUpAlt));
  w.Add(Wait(20));
  w.Add(Says(Member(3), "扉が……◆消えてる。"));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(4, OpMessage, {std::string(names::kShipBuilder) + "……。"});
  w.Speech(1, OpMessage, {"泣いてる　ひまは◆ない。", "行こう。◆あいつの　ためにも！"});
  w.Chain(Music(237));
  w.Add(SetFlag(flags::kEngineerLeftLab));
  w.Add(MemberAsLeader(0));
  w.Add(ToggleCountdownPause());
  w.Last(UnlockInput());
  w.Cover(3, 1).At(22, 35);
  w.ExpectNext(21);
  w.Step(10).At(22, 34);
  w.Add(StopCountdown());
  w.Chain(Music(113));
  w.Add(Caption(names::kLastDungeon));
  w.Last(Warp(1274, 12, 41, FaceDownAlt));
  w.Condition(1, IfFlagSet(flags::kEngineerLeftLab));
}

constexpr MapBlock kBlocks[] = {
    {1256, Map1256}, {1257, Map1257}, {1258, Map1258}, {1265, Map1265}, {1266, Map1266}};

}  // namespace

std::span<const MapBlock> DoorAndCoreBlocks() { return kBlocks; }

}  // namespace qrzt
