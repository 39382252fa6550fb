// The town in the rift between dimensions (1409), built by people who
// strayed in through distortions of space. The party lands on (12, 5) from
// the sabotaged transfer gate and comes to; the elder walks up, tells them
// nobody has ever gone back, and points to the pedestal beyond the town
// (flag 2024 plays this once). Four residents, the doors of the equipment
// shop, the inn house and the house, and the way out to the wilds.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookElder = 34;
constexpr int32_t kElderWalker = 1;
constexpr int32_t kDazedSprite = 1218;
constexpr int32_t kWakingSprite = 1217;

const Speaker& Elder() {
  static const Speaker elder{names::kRiftElder};
  return elder;
}

// The party comes to and wonders where it is.
void ComingTo(ScriptWriter& w) {
  w.Add(WalkerSprite(0, kDazedSprite));
  w.Add(SetFlag(flags::kRiftArrived));
  w.Add(LockInput());
  w.Add(HoldMusic());
  w.Add(WalkerSprite(0, kDazedSprite));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Wait(100));
  w.Add(WalkerSprite(0, kWakingSprite));
  w.Add(Wait(20));
  w.Add(WalkerSprite(0, 0));
  w.Add(ResumeMusic());
  w.Chain(Music(176));
  w.Add(Says(Member(1), "う……　ここは……？"));
  w.Add(MemberAsLeader(2));
  w.Add(Face(0, FaceLeft));
  w.Add(Wait(20));
  w.Add(Face(0, FaceRight));
  w.Add(Wait(20));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(2), "見おぼえの　ない◆ところね。"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "転送の　装置の◆あいだで　まよいこんで◆しまったのかも。"));
  w.Add(MemberAsLeader(0));
  w.Add(Says(speakers::kStranger, "また　まよいこんだ◆者たちが　おるようじゃな。"));
  w.ExpectNext(26);
  w.Steps(kElderWalker, StepUp, 16, 2, {.through = true});
  w.Steps(kElderWalker, StepUp, 1, 5, {.through = true});
  w.Add(Face(kElderWalker, FaceDownAlt));
}

// The elder's explanation, with each member's line after the member is
// drawn as the leader.
void TheElder(ScriptWriter& w) {
  const std::string town = names::kRiftTown;
  w.ExpectNext(34);
  w.Add(Says(Elder(), "わしは　この町の長老。◆ここは　" + town + "じゃ。"));
  w.Add(Face(kElderWalker, FaceUp));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "ここは　いったい◆どこなんです？"));
  w.Add(Says(Elder(), "おまえさんたちの◆世界とは　べつの　空間じゃ。"));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "どうすれば　もとの◆世界に　もどれるの？"));
  w.Add(Says(Elder(), "もどる方法は　ない。"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "そんな……！"));
  w.Add(MemberAsLeader(0));
  w.Add(Face(kElderWalker, FaceDownAlt));
  w.Add(Says(Elder(), "この町の　者は　みな◆おまえさんたちと　おなじ◆世界から　きたのじゃ。"));
  w.Add(Says(Elder(), "時空の　ゆがみに◆まきこまれてな。"));
  w.Add(Says(Elder(), "そして　みなで◆この町を　つくったのじゃ。"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "おれたちも　ここで◆一生を　すごせと？"));
  w.Add(Face(kElderWalker, FaceUpAlt));
  w.Add(Says(Elder(), "そういう　ことに◆なるのう。"));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "ほんとうに　ここを◆でる　方法は　ないの？"));
  w.Add(Says(Elder(), "はじめは　みな◆そう　いうのじゃ。"));
  w.Add(Says(Elder(), "だが　けっきょくは◆ここで　くらして　おる。"));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "わたしは◆あきらめない！"));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "なんと　しても◆もどって　みせる。"));
  w.Add(MemberAsLeader(0));
  w.Add(Wait(40));
  w.Add(Face(kElderWalker, FaceUpAlt));
  w.Add(Says(Elder(), "のぞみを　すてぬのは◆よい　ことじゃ。"));
  w.Add(Says(Elder(), "町の　そとの　さきに◆台座が　ある。"));
  w.Add(Says(Elder(), "おまえさんたちの◆世界に◆いちばん　ちかい　場所じゃ。"));
  w.Add(Says(Elder(), "そとには◆魔物が　おおく　たどりつくのも◆たいへんじゃが……"));
  w.Add(Says(Elder(), "あそこなら　道が◆ひらけるかも　しれん。"));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "のぞみが◆あるなら◆いって　みるしか　ないな。"));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(72);
  w.Last(UnlockInput());
}

void Map1409(ScriptWriter& w) {
  w.Step(1).At(12, 5);
  ComingTo(w);
  TheElder(w);
  w.Cover(2, 1).At(12, 5);
  w.Condition(1, IfFlagSet(flags::kRiftArrived));
  w.ExpectNext(73);
  w.Event(20).At(12, 16).Sprite(LookElder).Trigger(WalkerTrigger(9, kElderWalker)).Commands();
  w.Last(Says(Elder(), "おまえさんたちなら◆なにかを　なしとげる◆かもしれんのう。"));
  w.Event(21).At(20, 21).Sprite(37).Trigger(TriggerStep).Commands();
  w.Add(Message("そとへ　でるのは◆あきらめな。"));
  w.Last(Message("魔物は　つよいし◆時間の　むだだよ。"));
  w.Event(22).At(11, 28).Sprite(33).Trigger(3).Commands();
  w.Add(Message("すこし　まえにも◆あんたたちみたいな　人が◆きたんだけど……"));
  w.Last(Message("そとへ　でていった　きり◆もどって　こないの。"));
  w.Event(23).At(4, 21).Sprite(29).Trigger(4).Commands();
  w.Last(Message("ここの　くらしも◆わるくは　ないよ。"));
  w.ExpectNext(79);
  w.Event(10).At(4, 26).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1411, 3, 6, FaceKeep));
  w.Event(11).At(23, 17).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1410, 7, 12, FaceKeep));
  w.Event(12).At(22, 26).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1413, 16, 12, FaceKeep));
  w.Event(13).At(12, 39).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  w.Last(Warp(1403, 11, 4, FaceKeep));
}

constexpr MapBlock kBlocks[] = {{1409, Map1409}};

}  // namespace

std::span<const MapBlock> RiftTownBlocks() { return kBlocks; }

}  // namespace qrzt
