// The core of the last dungeon (1337..1339): the hall where the master
// waits with the core's power and calls up the rulers of the dead, the hall
// where he raises the fallen and the allies come, and the place of the last
// battle, whose foe is as strong as the party has grown.
#include "scripts/chapter8/last_battle.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "party/status_rules.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace chapter8;

const Speaker kMaster{names::kLeadersChief};

constexpr int kRulersFormation = 469;
constexpr int kLastFormation = 470;
constexpr int kMasterLook = 63;
constexpr int kBackdropThump = 134;
constexpr int kRisingSound = 171;
// A walker pushed aside: no encounter steps, facing kept.
constexpr StepOptions kPushed{.no_count = true, .keep_facing = true};

const Speaker kRisenBoss{"亡者"};
const Speaker kCommander{names::kDragoonCommander};
const Speaker kElderSage{"長老"};
const Speaker kBuilder{names::kShipBuilder};
const Speaker kKnight1{names::kAlliesLeader};
const Speaker kKnight2{names::kAllySecond};
const Speaker kKnight3{names::kAllyThird};
const Speaker kKnight4{names::kAllyMage};

// The core's backdrop pulses once: up through pictures 6..9 and back to 5,
// a frame apart.
void PicturePulse(ScriptWriter& w) {
  // One pass loads eight pictures with a one-frame wait before each, plus a closing wait, so a
  // pulse lasts nine frames and always ends on picture 5; PicturePulses repeats it, and a count of
  // zero or less writes nothing.
  for (const int picture : {6, 7, 8, 9, 8, 7, 6, 5}) {
    w.Add(Wait(1));
    w.Add(LoadPicture(picture));
  }
  w.Add(Wait(1));
}

void PicturePulses(ScriptWriter& w, int count) {
  for (int k = 0; k < count; ++k) PicturePulse(w);
}

// The four figures of the party step together in one direction.
void FiguresStep(ScriptWriter& w, int direction, std::initializer_list<int> walkers) {
  // Every step but the last chains on, so that the figures move together.
  const int last = *(walkers.end() - 1);
  // The list must not be empty, since the last walker is read through end() - 1. The match is by
  // value, so the walker equal to the last one ends the chain with Add and every other one is
  // chained onto it.
  for (const int walker : walkers) {
    if (walker == last) {
      w.Add(WalkerStep(walker, direction, 1));
    } else {
      w.Chain(WalkerStep(walker, direction, 1));
    }
  }
}

// The stage of the party's four figures and the master, as each hall of the
// core places them (walkers 1..5, standing).
void MasterAndParty(ScriptWriter& w, int master_y, int party_y) {
  w.Event(30).At(18, master_y).Sprite(kMasterLook).Trigger(WalkerTrigger(9, 1)).Facing(FaceDownAlt);
  // The party stands in a T: the leader, one figure on each side, and one behind. For example,
  // party_y 20 gives (18,20), (17,20), (19,20) and (18,21).
  const int cells[4][2] = {{18, party_y}, {17, party_y}, {19, party_y}, {18, party_y + 1}};
  for (int k = 0; k < 4; ++k) {
    // Events 41..44 take triggers 1902..1905 in member order, paired with kMemberLooks.
    w.Event(41 + k).At(cells[k][0], cells[k][1]).Sprite(kMemberLooks[k]).Trigger(1902 + k).Facing(FaceUpAlt);
  }
}

void Map1337(ScriptWriter& w) {
  // Going back to 1336 clears kCoreThoughtSeen, the flag that condition 1 tests, before the warp.
  w.Step(1).At(18, 41);
  w.Chain(Music(59));
  w.Chain(ClearFlag(flags::kCoreThoughtSeen));
  w.Chain(DeferPicture(2));
  w.Last(Warp(1336, 15, 3, FaceDownAlt));
  w.ExpectNext(5);

  w.Step(2).At(18, 33);
  w.Add(LockInput());
  // Member 1 leads only for the thought, and member 0 is restored before the flag is set and input
  // is given back.
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Thinks(Member(1), "この　先が　中心……。◆もう　引き返せない◆かも　しれない。"));
  w.Add(MemberAsLeader(0));
  w.Add(SetFlag(flags::kCoreThoughtSeen));
  w.Last(UnlockInput());
  w.Cover(3, 1).At(18, 33);
  w.ExpectNext(12);

  w.Step(4).At(18, 28);
  // The master laughs; the view travels north to him and the party shows as
  // four figures.
  w.Add(LockInput());
  w.Add(Says(kMaster, "ふはははは……！"));
  // The wait matches the pan's 192 units at rate 1, so the view has arrived before the leader
  // sprite is hidden.
  w.Add(PanView(0, 192, 0, 1));
  w.Add(Wait(192));
  w.Add(HideLeaderSprite(true));
  // Walkers 2..4 are chained and walker 5 closes the group, so all four figures turn up together.
  for (const int walker : {2, 3, 4}) w.Chain(Face(walker, FaceUpAlt));
  w.Add(Face(5, FaceUpAlt));
  w.Add(PanView(0, -16, 0, -1));
  w.Add(WalkerStep(1, StepDown, 1));
  // This flag drives condition 2, which shows events 45..48, the four figures, when the map is
  // staged again.
  w.Add(SetFlag(flags::kCoreFiguresShown));
  w.Add(Says(kMaster, "よく　来たな。◆待ちくたびれたぞ。"));
  // The advance: three steps together, then the front row once more.
  for (int k = 0; k < 3; ++k) FiguresStep(w, StepUp, {2, 3, 4, 5});
  // Walker 2, the front figure, stays put here; walkers 4, 2 and 3 each step once more below, just
  // before their members speak.
  FiguresStep(w, StepUp, {3, 4, 5});
  w.ExpectNext(40);
  // The exchange: each figure steps forward before its member speaks.
  w.Add(Says(kMaster, "中心の　力は◆すでに　わたしの　ものだ。"));
  w.Add(WalkerStep(4, StepUp, 1));
  w.Add(Says(Member(3), "そんな　力で◆何を　する　つもりだ！"));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Says(Member(1), "世界を　おまえの◆好きには　させない！"));
  Talk(w, OpMessage, kMaster,
       {"世界など◆どうでも　よい。", "わたしは　すべてを　無に◆かえすのだ。", "そのために　力が　いる。"});
  w.Add(WalkerStep(3, StepUp, 1));
  w.Add(Says(Member(2), "そんなこと◆させない！"));
  Talk(w, OpMessage, kMaster, {"ならば◆見せてやろう。", "死者の　世界に　眠る◆王たちよ！　目を　さませ！"});
  w.ExpectNext(52);
  // The summoning: the backdrop pulses three times and the rulers rise.
  w.Add(FlashColor(20, 0, 0, 200));
  w.Add(Sound(kBackdropThump));
  // Three pulses take 27 frames after the red flash.
  PicturePulses(w, 3);
  w.ExpectNext(105);
  w.Add(PanView(0, 16, 0, 1));
  w.Add(StartEffect(1, 1, 43));
  w.Add(Wait(140));
  w.Add(PanView(0, -16, 0, -1));
  w.Add(Wait(9));
  // The view goes down 16 for the effect and comes back before the rulers' formation is fought.
  w.Add(Battle(kRulersFormation));
  w.ExpectNext(111);
  // After the battle.
  w.Add(Says(kMaster, "ほう……。◆その　力　本物の　ようだ。"));
  w.Add(PanView(0, 16, 0, 1));
  w.Add(WalkerStep(5, StepUp, 1));
  // Walker 5 turns to the party to speak and turns back to the master for the next line.
  w.Add(Face(5, FaceDownAlt));
  w.Add(Says(Member(4), "みんな◆まだ　いける？"));
  w.Add(Face(5, FaceUpAlt));
  w.Add(Says(Member(4), "これで◆終わりに　しよう！"));
  Talk(w, OpMessage, kMaster,
       {"ふはははは……！", "まだ　わかって◆おらぬ　ようだな。", "本当の　おそろしさは◆これからだ！"});
  w.Add(Sound(kBackdropThump));
  w.Add(FlashColor(9, 0, 0, 200));
  w.Add(Wait(10));
  // WarpBy's first argument is an offset from this map, so 1337 + 1 moves the party at once to
  // 1338.
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
  w.ExpectNext(125);

  w.Event(30).At(18, 17).Sprite(kMasterLook).Trigger(WalkerTrigger(9, 1)).Facing(FaceDownAlt);
  // Each figure: invisible until the scene shows the party as four.
  const int cells[4][2] = {{18, 24}, {17, 25}, {19, 25}, {18, 26}};
  for (int k = 0; k < 4; ++k) {
    // Page 0 of each of events 41..44 is invisible and bound to walkers 2..5. The visible copy,
    // events 45..48, sits on page 1 of the same cell behind condition 2.
    StageActor(w, 41 + k, cells[k][0], cells[k][1], 0, LookInvisible, 2 + k);
    w.Event(41 + k).Facing(FaceUpAlt);
    StageActor(w, 45 + k, cells[k][0], cells[k][1], 1, kMemberLooks[k], 2 + k, 2);
  }
  w.Condition(1, IfFlagSet(flags::kCoreThoughtSeen));
  w.Condition(2, IfFlagSet(flags::kCoreFiguresShown));
}

// The risen foes named by the leader: both, or the one whose flag is set.
std::string RisenLine(bool first_fell, bool second_fell) {
  const std::string first = names::kFirstRival;
  const std::string second = names::kSecondRival;
  // Both fell: the two are named together. Otherwise whichever fell is named; with neither fallen
  // the first would be named, but Map1338 calls this only when at least one fell.
  if (first_fell && second_fell) return first + "に◆" + second + "まで……！";
  return (second_fell ? second : first) + "……！◆たおした　はずなのに！";
}

// The master raises the dead; the allies come, and the spirits of the four
// fallen knights turn the power of the dead against him.
void Map1338(ScriptWriter& w) {
  // Both flags are read while the script is written, so the risen-foe part and events 50..53 exist
  // only for the rivals who fell at that moment.
  const bool first_fell = w.Flag(flags::kTowerLandWayFirst) != 0;
  const bool second_fell = w.Flag(flags::kTowerLandWaySecond) != 0;
  const bool foes_rise = first_fell || second_fell;
  w.Step(1).At(18, 28);
  w.Add(Says(kMaster, "死者は　わたしの◆意のままに　よみがえる。◆何度でもな！"));
  if (foes_rise) {
    // The fallen foes of the last journey rise first.
    w.Add(FlashColor(20, 0, 0, 200));
    w.Add(Sound(kBackdropThump));
    PicturePulses(w, 2);
    w.Add(Sound(kRisingSound));
    w.Add(SetFlag(flags::kRisenFoesStand));
    PicturePulse(w);
    w.Add(Says(Member(1), RisenLine(first_fell, second_fell)));
    w.ExpectNext(58);
  }
  // Four former bosses rise around the party.
  w.Chain(Face(6, FaceDownAlt));
  w.Chain(Face(7, FaceRightAlt));
  w.Chain(Face(8, FaceDownAlt));
  w.Chain(Face(9, FaceLeftAlt));
  w.Add(PanView(0, -32, 0, -1));
  w.Add(FlashColor(20, 0, 0, 200));
  w.Add(Sound(kBackdropThump));
  PicturePulses(w, 2);
  w.Add(Sound(kRisingSound));
  // Condition 2 then shows the bosses' visible events 58..61.
  w.Add(SetFlag(flags::kRisenBossesStand));
  PicturePulse(w);
  w.Add(Wait(10));
  w.Chain(Face(3, FaceLeftAlt));
  w.Add(Face(4, FaceRightAlt));
  w.Add(Says(Member(2), "うそ……。◆みんな　たおした　相手よ！"));
  w.Add(Says(Member(3), "かこまれた！"));
  w.Add(WalkerStep(6, StepDown, 1));
  w.Add(Says(kRisenBoss, "ふたたび　この　世に◆もどれるとは　な。"));
  w.Add(WalkerStep(7, StepRight, 1));
  w.Add(Says(kRisenBoss, "あの　時の　借りを◆返させて　もらう。"));
  w.Add(WalkerStep(8, StepDown, 1));
  w.Add(Says(kRisenBoss, "にがさぬぞ……。"));
  w.Add(WalkerStep(9, StepLeft, 1));
  Talk(w, OpMessage, kRisenBoss, {"ぐふふ……。", "今度こそ　ひねりつぶして◆くれるわ。"});
  Talk(w, OpMessage, kMaster, {"わかったか。", "おまえたちに◆勝ち目など　ないのだ。"});
  w.Add(Face(2, FaceDownAlt));
  w.Add(Says(Member(1), "こんな……。"));
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Wait(10));
  w.Add(Face(2, FaceRightAlt));
  w.Add(Wait(10));
  w.Add(Face(2, FaceDownAlt));
  w.Add(Says(Member(1), "どう　すれば……。"));
  w.Add(Face(2, FaceUpAlt));
  w.Add(Says(Member(1), "……それでも◆負けない！"));
  w.Add(Face(5, FaceDownAlt));
  w.Add(Says(Member(4), "でも◆この　数じゃ……。"));
  // A voice, and the allies come.
  w.Add(HoldMusic());
  w.Add(Wait(30));
  w.Add(Message("あきらめるのは◆まだ　早いぞ！"));
  w.Add(Wait(20));
  w.Add(ResumeMusic());
  w.Add(Music(54));
  w.Chain(Face(7, FaceLeftAlt));
  w.Chain(Face(2, FaceLeftAlt));
  w.Add(Face(3, FaceLeftAlt));
  // Walker 10 takes three steps and walker 11 two. Each Chain pairs a step of 10 with the step of
  // 11 that follows, so the two allies advance side by side.
  w.Add(WalkerStep(10, StepRight, 2));
  w.Chain(WalkerStep(10, StepRight, 2));
  w.Add(WalkerStep(11, StepRight, 2));
  w.Chain(WalkerStep(10, StepRight, 2));
  w.Add(WalkerStep(11, StepRight, 2));
  // The boss in the way slides right without turning and without counting steps.
  w.Add(WalkerStep(7, StepRight, 2, kPushed));
  Talk(w, OpMessage, Member(1), {std::string(names::kDragoonCommander) + "！", "来て　くれたのか！"});
  w.Add(Face(11, FaceDownAlt));
  w.Add(Message("わしも　おるぞ。"));
  w.Add(Says(Member(2), "長老さま！"));
  w.Add(WalkerStep(11, StepRight, 1));
  w.Add(Says(kElderSage, "からだは　なくとも◆力は　かせるでな。"));
  w.Add(WalkerStep(10, StepRight, 1));
  w.Add(WalkerStep(7, StepRight, 2, kPushed));
  Talk(w, OpMessage, kCommander,
       {"ここは　われらに◆まかせろ。", "おまえたちは　あいつだけを◆見て　いれば　よい。"});
  w.Add(Wait(20));
  w.Chain(Face(9, FaceRightAlt));
  w.Chain(Face(2, FaceRightAlt));
  w.Add(Face(4, FaceRightAlt));
  w.Add(Message("こっちも　わすれるなよ！"));
  w.Add(Message("おれたちも　いるぜ！"));
  // From the right, walker 12 takes five steps and walker 13 four. Boss 9 is pushed aside partway
  // through the advance.
  w.Add(WalkerStep(12, StepLeft, 2));
  w.Chain(WalkerStep(12, StepLeft, 2));
  w.Add(WalkerStep(13, StepLeft, 2));
  w.Chain(WalkerStep(12, StepLeft, 2));
  w.Add(WalkerStep(13, StepLeft, 2));
  w.Chain(WalkerStep(12, StepLeft, 2));
  w.Add(WalkerStep(13, StepLeft, 2));
  w.Add(WalkerStep(9, StepLeft, 2, kPushed));
  w.Chain(WalkerStep(12, StepLeft, 2));
  w.Add(WalkerStep(13, StepLeft, 2));
  w.Add(Says(Member(3), "隊長！◆副長も！"));
  w.Chain(Face(2, FaceDownAlt));
  w.Add(Face(5, FaceDownAlt));
  w.Add(Message("わたしも　いるよ！"));
  // Walker 14 comes up from the south by four separate two-unit steps, each one finishing before
  // the next.
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(14, StepUp, 2));
  w.Add(Says(Member(4), std::string(names::kShipBuilder) + "！"));
  w.Add(Face(14, FaceDownAlt));
  w.Add(Says(kBuilder, "飛空艇で　みんなを◆乗せて　きたの。"));
  w.Add(Face(14, FaceUpAlt));
  w.Add(Says(kBuilder, "さあ　行って！"));
  // The master calls on the rulers of the dead; the knights come instead.
  w.Chain(WalkerStep(1, StepDown, 1));
  w.Add(Face(2, FaceUpAlt));
  Talk(w, OpMessage, kMaster, {"こざかしい……。", "死者の　世界の　王たちよ！◆もう　一度　力を　かせ！"});
  w.Add(PanView(0, 32, 0, 1));
  w.Add(FlashColor(20, 0, 0, 200));
  w.Add(Sound(kBackdropThump));
  PicturePulses(w, 2);
  // A shortened pulse: pictures rise to 9 and then drop straight to 5, followed by a white flash
  // in place of the usual fall.
  for (const int picture : {6, 7, 8, 9}) {
    w.Add(Wait(1));
    w.Add(LoadPicture(picture));
  }
  w.Add(Wait(1));
  w.Add(LoadPicture(5));
  w.Add(Wait(1));
  w.Add(FlashColor(20, 250, 250, 250));
  w.Add(Sound(kBackdropThump));
  // Condition 3 shows the knights' events 71..74.
  w.Add(SetFlag(flags::kFallenKnightsCame));
  w.Add(Wait(20));
  for (int walker = 1; walker <= 5; ++walker) w.Chain(Face(walker, FaceUpAlt));
  w.Add(Says(Member(1), "あれは……！"));
  w.Add(Says(kMaster, "なに！？"));
  w.Add(Says(kKnight3, "死者の　世界の　力は◆おまえの　ものでは　ない。"));
  w.Add(Says(kKnight1, "おれたちが　かわりに◆来て　やったぜ。"));
  w.Add(Says(Member(1), std::string(names::kAlliesLeader) + "さん！"));
  w.Add(Says(kKnight4, "その　力　いまこそ◆あるべき　場所へ◆返しましょう。"));
  Talk(w, OpMessage, kMaster, {"ばかな……！", "死者が　わたしに◆さからう　だと！？"});
  Talk(w, OpMessage, kKnight2, {"あんたの◆思いどおりには　させないよ。", "さあ　みんな　今だ！"});
  w.Add(Says(kKnight1, "行け！"));
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessage, kMaster, {"おのれ……！", "ならば　見るが　よい！", "わたしの　真の　力を！"});
  // The music held here is resumed by the first step of 1339.
  w.Add(HoldMusic());
  w.Chain(FlashColor(20, 200, 0, 0));
  w.Add(LoadPicture(20));
  w.Add(Sound(kBackdropThump));
  w.Add(Wait(30));
  // The expected value depends on whether the risen-foe part above was written.
  w.ExpectNext(foes_rise ? 282 : 226);
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));

  // The master stands at (18,18), two rows ahead of the party's front at y 20.
  MasterAndParty(w, 18, 20);
  if (first_fell) {
    // Each rival has an invisible page 0 and, under condition 1, a visible page 1 on the same
    // cell.
    w.Event(50).At(15, 16, 0).Sprite(LookInvisible).Trigger(TriggerExamine);
    w.Event(52).At(15, 16, 1).Sprite(47).Trigger(TriggerExamine).Condition(1);
  }
  if (second_fell) {
    w.Event(51).At(21, 16, 0).Sprite(LookInvisible).Trigger(TriggerExamine);
    w.Event(53).At(21, 16, 1).Sprite(64).Trigger(TriggerExamine).Condition(1);
  }
  const int bosses[4][3] = {{16, 17, 79}, {12, 20, 97}, {20, 17, 96}, {24, 20, 98}};
  for (int k = 0; k < 4; ++k) {
    // Each bosses row holds x, y and sprite. Events 54..57 are invisible and bound to walkers
    // 6..9, and events 58..61 show them under condition 2.
    StageActor(w, 54 + k, bosses[k][0], bosses[k][1], 0, LookInvisible, 6 + k);
    StageActor(w, 58 + k, bosses[k][0], bosses[k][1], 1, bosses[k][2], 6 + k, 2);
  }
  const int allies[5][3] = {{10, 18, 15}, {10, 21, 21}, {28, 18, 52}, {28, 21, 51}, {18, 27, 40}};
  // Allies are events 62..66, bound to walkers 10..14. They carry no condition, so they are staged
  // with their sprites from the start.
  for (int k = 0; k < 5; ++k) StageActor(w, 62 + k, allies[k][0], allies[k][1], 0, allies[k][2], 10 + k);
  const int knights[4][3] = {{18, 17, 44}, {17, 16, 43}, {19, 16, 9}, {18, 15, 50}};
  for (int k = 0; k < 4; ++k) {
    // Knight rows hold x, y and sprite. The knights stand around the master's cell and appear only
    // under condition 3.
    w.Event(71 + k).At(knights[k][0], knights[k][1], 0).Sprite(knights[k][2]).Trigger(TriggerExamine).Condition(3);
  }
  w.Condition(1, IfFlagSet(flags::kRisenFoesStand));
  w.Condition(2, IfFlagSet(flags::kRisenBossesStand));
  w.Condition(3, IfFlagSet(flags::kFallenKnightsCame));
}

void Map1339(ScriptWriter& w) {
  // The foes' stats are rewritten from the party as it stands while this block is written, before
  // the battle below reads them.
  ScaleLastFoe(w.Whole());
  w.Step(1).At(18, 28);
  w.Add(FlashColor(20, 200, 0, 0));
  w.Add(Sound(kBackdropThump));
  w.Add(Wait(30));
  w.Add(PanView(0, 32, 0, 1));
  // The master rises four times by two. The options have the same values as kPushed.
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(1, StepUp, 2, {.no_count = true, .keep_facing = true}));
  w.Add(ResumeMusic());
  w.Chain(Music(201));
  w.Add(StartEffect(1, 1, 44));
  w.Add(Wait(260));
  // The party is fully restored and its statuses cleared before the last battle.
  w.Add(RecoverParty());
  w.Add(ClearStatuses());
  w.Add(Battle(kLastFormation));
  w.ExpectNext(16);
  w.Add(HoldMusic());
  // Condition 1 then shows event 31 on the master's former cell.
  w.Add(SetFlag(flags::kMasterDefeated));
  w.Add(PanView(0, -32, 0, -1));
  // First come three flashes of 10 frames, then four of 5 frames. Each flash is followed by a wait
  // of its own length, 50 frames in all.
  for (const auto& [count, frames] : {std::pair{3, 10}, {4, 5}}) {
    for (int k = 0; k < count; ++k) {
      w.Add(FlashColor(frames, 255, 255, 255));
      w.Add(Sound(kBackdropThump));
      w.Add(Wait(frames));
    }
  }
  w.ExpectNext(40);
  // 1339 + 1 moves the party on to 1340.
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));

  // Master y 19 puts him directly ahead of the leader at (18,20).
  MasterAndParty(w, 19, 20);
  StageActor(w, 31, 18, 19, 1, LookInvisible, 1, 1);
  w.Event(31).Facing(FaceDownAlt);
  w.Condition(1, IfFlagSet(flags::kMasterDefeated));
}

// Maps 1337..1339 are paired with their writers; LastBattleBlocks exposes this static array.
constexpr MapBlock kBlocks[] = {{1337, Map1337}, {1338, Map1338}, {1339, Map1339}};

}  // namespace

void ScaleLastFoe(Game& g) {
  int32_t score = 0;
  for (int m = 0; m < 4; ++m) {
    // Each of the 4 member slots scores one for each job 2..5 at level exactly 8. This part is
    // worth at most 16.
    for (int j = 2; j <= 5; ++j) score += g.party.JobLevels.Get(m, j) == 8 ? 1 : 0;
  }
  for (int m = 0; m < 4; ++m) {
    const int32_t job = g.party.PartyRecord.Job(m);
    // Each slot whose current job is 2..5 adds one, at most 4 in all.
    score += job >= 2 && job <= 5 ? 1 : 0;
  }
  // The growing weapon adds its steps only while the party holds it.
  if (CountItemTotal(g, kGrowingWeapon) > 0) {
    const int32_t attack = g.db.ItemTable.Attack(kGrowingWeapon);
    // The thresholds add up cumulatively. An attack of 210 gives 3 + 5 = 8, and 220 or more gives
    // 13, so the score tops out at 33.
    score += (attack >= 150 ? 3 : 0) + (attack >= 200 ? 5 : 0) + (attack >= 220 ? 5 : 0);
  }
  // Score 10 gives HP 250000, attack 98 and magic 85. The largest score, 33, gives 480000, 121 and
  // 131, well inside int32_t.
  const int32_t hp = 150000 + 10000 * score;
  const int32_t magic = 65 + 2 * score;
  for (const int e : kLastFoeEnemies) {
    g.db.EnemyTable.MaxHp(e) = hp;
    g.db.EnemyTable.Attack(e) = 88 + score;
    // Only the middle enemy, 794, has 20 less magic; score 10 gives it 65.
    g.db.EnemyTable.Magic(e) = e == kLastFoeEnemies[1] ? magic - 20 : magic;
  }
}

// The span views a static array, so it stays valid after the call.
std::span<const MapBlock> LastBattleBlocks() { return kBlocks; }

}  // namespace qrzt
