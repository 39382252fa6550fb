// The arrival in the past world (1029..1031): the passage where the ship is
// taken along, the ship's deck over the floating continent where a flying
// beast attacks and the ship goes down, and the place the party comes to
// after the crash, from which it walks out onto the past world's field.
// Each block counts its commands from 0; nothing here depends on a flag.
#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kPassageLook = 1081;  // answers from the airship too

// The party's ship is taken on and the party goes on to the deck.
void Map1029(ScriptWriter& w) {
  w.Event(11).At(21, 20).Sprite(kPassageLook).Trigger(TriggerExamine).Passage(2).Commands();
  w.Add(UnlockInput());
  w.Add(LandAfterWarp());
  w.Add(Wait(20));
  w.Last(Warp(1030, 21, 20, FaceKeep));
}

// The four members look round from the deck (walkers 1..4).
void LookingRound(ScriptWriter& w) {
  w.Chain(Face(0, FaceUpAlt));
  w.Chain(HideLeaderSprite(false));
  w.Chain(Face(1, FaceUpAlt));
  w.Chain(Face(2, FaceRightAlt));
  w.Chain(Face(3, FaceDownAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(PanView(176, 128, 176, 128));
  w.Add(Wait(20));
  w.Add(Sound(813));
  w.Add(Says(Member(1), "見て！◆大地が　空に　浮いてる！"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Message("　こんな　景色　はじめてだ。"));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Face(2, FaceRightAlt));
  w.Add(Says(Member(2), "ここが　昔の◆世界……。　空気の◆においまで　ちがうわ。"));
  w.Add(Face(2, FaceDownAlt));
  w.Add(Message("　あの　大陸の　どこかに◆答えが　あるのかしら。"));
  w.Add(Message("　気を　ぬかないでね。"));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Wait(20));
  w.Add(Face(3, FaceLeftAlt));
  w.Add(WalkerStep(3, StepUp, 8, {.no_count = true, .keep_facing = true}));
  w.Add(WalkerStep(3, StepDown, 8, {.no_count = true, .keep_facing = true}));
  Talk(w, OpMessage, Member(3), {"船の　調子は◆いいぞ。", "このまま　陸まで　行こう。"});
  w.Add(Says(Member(1), "うん！"));
  w.Add(WalkerStep(1, StepLeft, 1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Says(Member(1), "……なにか　来る！"));
  w.Chain(Face(2, FaceLeftAlt));
  w.Add(Face(4, FaceLeftAlt));
}

// The beast sweeps past as a picture crossing the view, then attacks.
void TheBeastAttacks(ScriptWriter& w) {
  w.Chain(Music(86));
  w.ExpectNext(35);
  w.Add(ShowOverlay(3, -90, 80, 0, 270, 100, 85));
  w.Add(Sound(166));
  w.Chain(MoveOverlay(384, 0, 16, 0));
  w.Add(Sound(166));
  w.Add(Wait(20));
  w.Chain(Face(1, FaceRightAlt));
  w.Chain(Face(2, FaceRightAlt));
  w.Chain(Face(3, FaceRightAlt));
  w.Add(Face(4, FaceRightAlt));
  Talk(w, OpMessage, Member(4), {"巨大な　怪鳥だ！◆船を　ねらってる！"});
  w.Add(Says(Member(2), "むかえうつわよ！"));
  w.ExpectNext(46);
  w.Add(Battle(273));
}

// The ship is struck, loses its helm and goes down.
void TheCrash(ScriptWriter& w) {
  w.Add(HoldMusic());
  Talk(w, OpMessage, Member(4), {"なんとか◆追いはらった……。◆でも　船が　きしんでる。"});
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Chain(Music(65));
  w.Add(Sound(177));
  w.Add(Shake(999, 999));
  Talk(w, OpMessage, Member(1), {"かじが　きかない！"});
  w.Add(WalkerStep(1, StepUp, 4));
  w.Add(WalkerStep(1, StepRight, 4));
  w.Add(WalkerStep(1, StepUp, 4));
  w.Add(Sound(177));
  w.Add(Message("　だめだ　落ちる！"));
  w.Chain(Face(1, FaceDownAlt));
  w.Chain(Face(2, FaceUpAlt));
  w.Chain(Face(3, FaceUpAlt));
  w.Add(Face(4, FaceUpAlt));
  w.Add(Message("　みんな　なにかに◆しっかり　つかまって！"));
  w.Add(Face(3, FaceDownAlt));
  w.Add(Says(Member(3), "うわあああっ！"));
  w.Add(HideLeaderSprite(false));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Wait(100));
  w.Add(Shake(0, 0));
  w.Add(PanView(0, 0, 0, 0));
  w.Add(HoldMusic());
  w.ExpectNext(73);
  w.Last(Warp(1031, 13, 29, FaceDownAlt));
}

void Map1030(ScriptWriter& w) {
  w.Event(11).At(21, 20).Sprite(LookInvisible).Trigger(TriggerExamine).Passage(2).Commands();
  LookingRound(w);
  TheBeastAttacks(w);
  TheCrash(w);
  // The members on the deck have nothing to say. Written after the scene,
  // they name the index past its last command, where nothing is written:
  // command 0 would play the scene again.
  w.ExpectNext(74);
  w.Event(13).At(10, 12).Sprite(65).Trigger(WalkerTrigger(9, 1)).Commands();
  w.Event(15).At(12, 16).Sprite(13).Trigger(WalkerTrigger(9, 2)).Commands();
  w.Event(17).At(8, 15).Sprite(39).Trigger(WalkerTrigger(9, 3)).Commands();
  w.Event(19).At(10, 18).Sprite(6).Trigger(WalkerTrigger(9, 4)).Commands();
}

// After the crash: the party comes to and walks out onto the field.
void Map1031(ScriptWriter& w) {
  w.Step(11).At(13, 29);
  w.Add(Message("……みんな　ぶじか？"));
  w.Add(Message("船は　どこにも　見あたらない。◆ここが　どこかも　わからない。"));
  w.Add(Message("とにかく　歩いて◆まわりを　たしかめよう。"));
  w.Add(UnlockInput());
  w.Chain(Music(31));
  w.Add(SetFlag(flags::kPastWorldReached));
  w.Last(Warp(1001, 13, 29, FaceKeep, WarpAtOnce));
}

constexpr MapBlock kBlocks[] = {
    {1029, Map1029, 0}, {1030, Map1030, 0}, {1031, Map1031, 0}, {1032, nullptr}, {1033, nullptr}, {1034, nullptr},
    {1035, nullptr},    {1036, nullptr},    {1037, nullptr},    {1038, nullptr}, {1039, nullptr},
};

}  // namespace

std::span<const MapBlock> PastWorldArrivalBlocks() { return kBlocks; }

}  // namespace qrzt
