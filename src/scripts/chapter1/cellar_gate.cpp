// The lower rooms of the mansion cellar: the rescue of the pet, the
// transport gate with the stranger, the talk or the ambush that destroys it,
// and the way out onto the world map.
#include "scripts/chapter1/cellar_gate.h"

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

// The pet is found, a monster attacks, and the party is brought back up
// into the mansion.
void RescueScene(ScriptWriter& w) {
  // Input stays locked through the battle and the warp, and is unlocked only after the leader is
  // reset to 0.
  w.Add(LockInput());
  w.Speech(1, OpMessage, {"いた！　ポチだ！"});
  w.Add(Face(1, FaceUp));
  w.Chain(Message("ワン！　ワン！"));
  // Walker 1 takes five steps: up three times, then right, then up, each with 8 as its last
  // argument. The two later steps of 4 start from where this path ends.
  for (const int32_t direction : {StepUp, StepUp, StepUp, StepRight, StepUp}) w.Add(WalkerStep(1, direction, 8));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Wait(10));
  w.Speech(2, OpMessage, {"にげちゃった……。"});
  w.Add(WalkerStep(1, StepUp, 4));
  w.Add(WalkerStep(1, StepLeft, 4));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("なにか　こわがってる？"));
  w.Add(MemberAsLeader(1));
  w.Chain(Face(0, FaceRight));
  w.Add(Wait(15));
  w.Chain(Face(0, FaceLeft));
  w.Add(Wait(15));
  w.Chain(Face(0, FaceDown));
  w.Add(Wait(13));
  w.Add(Sound(803));
  w.Add(Shake(25, 25));
  w.Chain(Message("ワオーン！"));
  w.Add(Wait(3));
  // The battle comes before SetFlag, so kPetRescued is set only by the command that follows it.
  w.Add(Battle(23));
  w.Add(SetFlag(flags::kPetRescued));
  w.Add(Message("ふう……もう　だいじょうぶだ。"));
  w.Chain(Face(0, FaceUp));
  w.Add(Face(1, FaceDown));
  w.Add(MemberAsLeader(3));
  w.Add(MessageBottom("ほら　おいで。"));
  w.Add(MessageBottom("クゥーン……。"));
  w.Add(MessageBottom("ん？　なにか　くわえてるぞ。"));
  w.Add(MessageBottom("ワン！"));
  w.Add(MemberAsLeader(4));
  w.Add(MessageBottom("カギ……？"));
  w.Add(MessageBottom("あの子の　ものかしら。"));
  w.Add(Sound(806));
  w.Add(MessageBottom("屋敷の　むすめの　カギを◆手に入れた！"));
  w.Add(MemberAsLeader(1));
  w.Add(Message("さあ　かえろう。"));
  // The warp is added, not closed with Last, so the leader reset, the unlock and the music are
  // still written after it.
  w.Add(Warp(524, 15, 10, FaceUp));
  w.Add(MemberAsLeader(0));
  w.Add(UnlockInput());
  w.Last(Music(159));
}

// The gate: a 3 x 3 block of objects whose centre (event 6) carries the
// party; the bottom-middle cell is left to the caller when it is not given.
void Gate(ScriptWriter& w, int x0, int y0, bool bottom_middle) {
  // Cell sprites in row order: index k sits at column k % 3 and row k / 3. So k = 4 is (x0 + 1, y0
  // + 1), event 6, and k = 7 is (x0 + 1, y0 + 2), event 9.
  constexpr int16_t kLooks[] = {1013, 1014, 1015, 1038, 1039, 1040, 1063, 1064, 1065};
  for (int k = 0; k < 9; ++k) {
    // With bottom_middle false, event 9 is not written here. Map535 passes x0 = 8, y0 = 9 and then
    // places its own event 9 on (9, 11) with sprite 1064, which is kLooks[7].
    if (k == 7 && !bottom_middle) continue;
    w.Event(2 + k).At(x0 + k % 3, y0 + k / 3).Sprite(kLooks[k]).Trigger(TriggerStep).Passage(2);
  }
  // Event 6 is named again to open its command list, so whatever the caller adds next belongs to
  // the gate's centre.
  w.Event(6).Commands();
}

// Music 38 gives way to 36 once walker 2 has left. kGateStrangerMet becomes condition 1 in Map535,
// which turns on events 22 and 21 in FirstWorldGate.
void StrangersScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Chain(Music(38));
  w.Add(WalkerStep(2, StepDown, 2));
  w.Add(Wait(13));
  w.Add(Message("……来たか。"));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Message("この門を　ぬけて◆来る者が　いるとはな。"));
  w.Speech(1, OpMessage, {"あなたは　だれ？"});
  w.Add(Face(2, FaceDownAlt));
  w.Add(Message("名乗るほどの　者ではない。"));
  w.Add(MessageBottom("クリスタルの　光を◆感じる……。"));
  w.Add(Face(2, FaceUpAlt));
  w.Add(Message("この門は　古い　転送の門だ。"));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Message("いまは　この先へは◆行けぬ。"));
  w.Speech(3, OpMessage, {"なにか◆知っているのか？"});
  w.Add(WalkerStep(2, StepUp, 1));
  w.Add(Message("いずれ　わかる。"));
  w.Speech(2, OpMessage, {"待って！"});
  w.Add(Face(2, FaceDown));
  w.Add(Message("風が　よわまっている。"));
  w.Add(Message("いそぐことだ。"));
  w.Add(MessageBottom("また　会おう。"));
  w.Add(Message("……。"));
  w.Add(MemberAsLeader(0));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(2, StepDown, 2));
  w.Chain(Music(36));
  w.Add(SetFlag(flags::kGateStrangerMet));
  w.Last(UnlockInput());
}

// Only Add calls here: the list is left open for AmbushScene, which writes the rest and closes it
// with Last.
void AmbushDialogue(ScriptWriter& w) {
  w.Add(Message("フフフ……よく来たな。"));
  w.Add(Message("おまえは！"));
  w.Add(MemberAsLeader(3));
  w.Add(Message("なぜ　ここに！"));
  w.Add(Message("この門は　もう　いらぬ。"));
  w.Add(Message("おまえたちの　旅も◆ここまでだ。"));
  w.Add(Message("そうは　させない！"));
  w.Add(Message("ほう……？"));
  w.Add(MemberAsLeader(2));
  w.Add(Message("みんな　気をつけて！"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Message("クリスタルの　力など◆むだなこと。"));
  w.Add(Face(1, FaceUpAlt));
  w.Add(Message("消えるがいい。"));
  w.Add(Message("いやっ！"));
  w.Add(MemberAsLeader(1));
  w.Add(Message("にげろ！"));
  w.Add(Message("おそい！"));
  w.Add(Message("ハハハハ！"));
  w.Add(MemberAsLeader(4));
  w.Add(Message("からだが……！"));
  w.Add(Message("さらばだ。"));
}

void AmbushScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(MessageBottom("……まっていたぞ。"));
  w.Add(MessageBottom("光の　戦士たちよ。"));
  w.Add(MemberAsLeader(1));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("だれだ！"));
  w.Add(Face(1, FaceDownAlt));
  w.Add(Music(112));
  // kAmbushStrangerShown is cleared again before the closing warp. While it is set, condition 11
  // shows event 34 in AmbushGate.
  Blink(w, flags::kAmbushStrangerShown, 5, {.wait = 5});
  w.Add(Face(1, FaceUpAlt));
  AmbushDialogue(w);
  Blink(w, HideLeaderSprite(false), HideLeaderSprite(true), 5);
  w.Add(Message("次元の　はざまで◆さまようがいい！"));
  w.Add(WalkerStep(1, StepUp, 1));
  w.Add(Sound(188));
  w.Add(Wait(25));
  w.Add(Sound(189));
  // Flag 2015 is condition 10 in AmbushGate, under which the nine inert cells over the gate
  // appear.
  Blink(w, 2015, 5, {.wait = 2});
  w.Add(Face(1, FaceDownAlt));
  w.Add(Message("フハハハハ！"));
  w.Add(ClearFlag(flags::kAmbushStrangerShown));
  w.Last(Warp(1409, 12, 5, FaceKeep, WarpLateWipe));
}

void FirstWorldGate(ScriptWriter& w) {
  // Event 9 is the gate's bottom-middle cell, which Gate skips for Map535. Here it carries the
  // stranger's scene.
  w.Event(9).At(9, 11).Sprite(1064).Trigger(TriggerStep).Passage(2).Commands();
  StrangersScene(w);
  // Layers 1 and 2 of the same tile take over under conditions 1 (kGateStrangerMet) and 2 (flag
  // 230), both defined at the end of Map535.
  w.Event(22).At(9, 11, 1).Sprite(1064).Trigger(TriggerStep).Passage(2).Condition(1);
  w.Event(23).At(9, 11, 2).Sprite(1064).Trigger(TriggerStep).Passage(2).Condition(2);
  w.Event(20).At(9, 13).Sprite(5).Trigger(WalkerTrigger(9, 2, false));
  w.Inert(21).At(9, 13, 1).Condition(1);
}

void AmbushGate(ScriptWriter& w) {
  // These two conditions are used only by the ambush. Map535 still adds conditions 1 and 2
  // afterwards.
  w.Condition(10, IfFlagSet(2015));
  w.Condition(11, IfFlagSet(flags::kAmbushStrangerShown));
  w.Event(9).At(9, 11).Sprite(1064).Trigger(TriggerStep).Passage(2);
  // Event 6 is written again on the gate centre (9, 10), with the ambush scene as its commands.
  w.Event(6).At(9, 10).Sprite(1039).Trigger(TriggerStep).Passage(2).Commands();
  AmbushScene(w);
  // Events 22..30 cover the gate's own 3 x 3 block: k = 0 is (8, 9) and k = 8 is (10, 11), all
  // shown under condition 10.
  for (int k = 0; k < 9; ++k) w.Inert(22 + k).At(8 + k % 3, 9 + k / 3, 1).Condition(10);
  w.Event(33).At(9, 13).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1));
  w.Event(34).At(9, 13, 1).Sprite(47).Trigger(WalkerTrigger(9, 1)).Condition(11);
}

void TalkGate(ScriptWriter& w) {
  w.Event(9).At(9, 11).Sprite(1064).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(LockInput());
  w.Add(Wait(20));
  w.Speech(1, OpMessage, {"この門……◆まだ　うごくのか。"});
  w.Speech(2, OpMessage, {"どこへ　つながって◆いるのかしら。"});
  w.Add(MemberAsLeader(0));
  // Flag 230 is condition 2, which enables event 22 on layer 1 of this tile.
  w.Add(SetFlag(230));
  w.Last(UnlockInput());
  w.Event(22).At(9, 11, 1).Sprite(1064).Trigger(TriggerStep).Passage(2).Condition(2);
}

}  // namespace

void PetsRoom(ScriptWriter& w) {
  w.Exit(1, Warp(531, 10, 16, FaceUp)).At(9, 3);
  // Maps other than 532 get only the exit. Map 532 also gets the pet and the rescue step.
  if (w.MapId() != 532) return;
  w.Event(2).At(9, 9).Sprite(24).Trigger(WalkerTrigger(9, 1));
  w.ExpectNext(2);
  w.Step(3).At(9, 6);
  RescueScene(w);
}

void Map534(ScriptWriter& w) {
  w.Exit(1, Warp(525, 15, 11, FaceDown)).At(11, 16);
  w.ExpectNext(2);
  Gate(w, 10, 10, true);
  // In the first world the centre sends the party to 535 on (9, 11), one tile below that room's
  // gate centre (9, 10). Otherwise a caption and music lead to map 881.
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.Last(Warp(535, 9, 11, FaceDown));
  } else {
    w.Add(Caption(names::kGateFarSide));
    w.Chain(Music(190));
    w.Last(Warp(881, 15, 27, FaceDown));
  }
}

void Map535(ScriptWriter& w) {
  w.Exit(1, Warp(536, 9, 8, FaceDown)).At(9, 15);
  w.ExpectNext(2);
  Gate(w, 8, 9, false);
  if (w.Flag(flags::kSecondWorld) == 0) {
    // Back to 534 on (11, 12), one tile below its gate centre (11, 11).
    w.Last(Warp(534, 11, 12, FaceDown));
  } else {
    w.Chain(Music(142));
    w.Last(Warp(791, 11, 12, FaceDown));
  }
  // Every version's commands begin at 4, after the longer form of the gate.
  w.JumpTo(4);
  if (w.Flag(flags::kSecondWorld) == 0) {
    FirstWorldGate(w);
  } else if (w.Flag(flags::kLaboratoryFangTaken) == 1 && w.Flag(flags::kBasementFangTaken) == 1 &&
             w.Flag(flags::kAnnexFangTaken) == 1) {
    AmbushGate(w);
  } else {
    TalkGate(w);
  }
  // Conditions 1 and 2 are added after whichever branch ran, for the layered events that test
  // them.
  w.Condition(1, IfFlagSet(flags::kGateStrangerMet));
  w.Condition(2, IfFlagSet(230));
}

void Map536(ScriptWriter& w) {
  // Map535's exit lands here on (9, 8). This step marks place 4 visited and leaves for map 112,
  // while the exit on (9, 7) returns to 535 at (9, 14).
  w.Step(1).At(9, 15);
  w.Add(PlaceVisited(4));
  w.Last(Warp(112, 66, 59, FaceDown));
  w.ExpectNext(3);
  w.Exit(2, Warp(535, 9, 14, FaceUp)).At(9, 7);
}

}  // namespace qrzt
