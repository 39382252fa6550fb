// The lower rooms of the mansion cellar: the rescue of the pet, the
// transport gate with the stranger, the talk or the ambush that destroys it,
// and the way out onto the world map.
#include "scripts/chapter1/cellar_gate.h"

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/story_flags.h"

namespace qrzt {

namespace {

// The pet is found, a monster attacks, and the party is brought back up
// into the mansion.
void RescueScene(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Speech(1, OpMessage, {"いた！　ポチだ！"});
  w.Add(OpFace, "01 8");
  w.Chain(OpMessage, "ワン！　ワン！");
  for (const char* step :
       {"4 01 0 0 01 08 1", "4 01 0 0 01 08 1", "4 01 0 0 01 08 1", "3 01 0 0 01 08 1", "4 01 0 0 01 08 1"}) {
    w.Add(OpWalkerStep, step);
  }
  w.Add(OpFace, "01 3");
  w.Add(OpFace, "00 5");
  w.Add(OpWait, "00010");
  w.Speech(2, OpMessage, {"にげちゃった……。"});
  w.Add(OpWalkerStep, "4 01 0 0 01 04 1");
  w.Add(OpWalkerStep, "2 01 0 0 01 04 1");
  w.Add(OpFace, "01 1");
  w.Add(OpFace, "00 1");
  w.Add(OpMessage, "なにか　こわがってる？");
  w.Add(OpLeaderOverride, "01");
  w.Chain(OpFace, "00 6");
  w.Add(OpWait, "00015");
  w.Chain(OpFace, "00 4");
  w.Add(OpWait, "00015");
  w.Chain(OpFace, "00 2");
  w.Add(OpWait, "00013");
  w.Add(OpSound, "0803");
  w.Add(OpShake, "025 025");
  w.Chain(OpMessage, "ワオーン！");
  w.Add(OpWait, "00003");
  w.Add(OpBattle, "00023");
  w.Add(OpSetFlag, "0018 1");
  w.Add(OpMessage, "ふう……もう　だいじょうぶだ。");
  w.Chain(OpFace, "00 8");
  w.Add(OpFace, "01 2");
  w.Add(OpLeaderOverride, "03");
  w.Add(OpMessageBottom, "ほら　おいで。");
  w.Add(OpMessageBottom, "クゥーン……。");
  w.Add(OpMessageBottom, "ん？　なにか　くわえてるぞ。");
  w.Add(OpMessageBottom, "ワン！");
  w.Add(OpLeaderOverride, "04");
  w.Add(OpMessageBottom, "カギ……？");
  w.Add(OpMessageBottom, "あの子の　ものかしら。");
  w.Add(OpSound, "0806");
  w.Add(OpMessageBottom, "屋敷の　むすめの　カギを◆手に入れた！");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpMessage, "さあ　かえろう。");
  w.Add(OpWarp, "0524 015 010 8 1");
  w.Add(OpLeaderOverride, "00");
  w.Add(OpLockInput, "0");
  w.Last(OpMusic, "159");
}

// The gate: a 3 x 3 block of objects whose centre (event 6) carries the
// party; the bottom-middle cell is left to the caller when it is not given.
void Gate(ScriptWriter& w, int x0, int y0, bool bottom_middle) {
  constexpr int16_t kLooks[] = {1013, 1014, 1015, 1038, 1039, 1040, 1063, 1064, 1065};
  for (int k = 0; k < 9; ++k) {
    if (k == 7 && !bottom_middle) continue;
    w.Event(2 + k).At(x0 + k % 3, y0 + k / 3).Sprite(kLooks[k]).Trigger(TriggerStep).Passage(2);
  }
  w.Event(6).Commands();
}

void StrangersScene(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Chain(OpMusic, "038");
  w.Add(OpWalkerStep, "1 01 0 0 02 02 1");
  w.Add(OpWait, "00013");
  w.Add(OpMessage, "……来たか。");
  w.Add(OpWalkerStep, "4 01 0 0 02 01 1");
  w.Add(OpWalkerStep, "4 01 0 0 02 01 1");
  w.Add(OpMessage, "この門を　ぬけて◆来る者が　いるとはな。");
  w.Speech(1, OpMessage, {"あなたは　だれ？"});
  w.Add(OpFace, "02 1");
  w.Add(OpMessage, "名乗るほどの　者ではない。");
  w.Add(OpMessageBottom, "クリスタルの　光を◆感じる……。");
  w.Add(OpFace, "02 7");
  w.Add(OpMessage, "この門は　古い　転送の門だ。");
  w.Add(OpWalkerStep, "1 01 0 0 02 01 1");
  w.Add(OpMessage, "いまは　この先へは◆行けぬ。");
  w.Speech(3, OpMessage, {"なにか　知っているのか？"});
  w.Add(OpWalkerStep, "4 01 0 0 02 01 1");
  w.Add(OpMessage, "いずれ　わかる。");
  w.Speech(2, OpMessage, {"待って！"});
  w.Add(OpFace, "02 2");
  w.Add(OpMessage, "風が　よわまっている。");
  w.Add(OpMessage, "いそぐことだ。");
  w.Add(OpMessageBottom, "また　会おう。");
  w.Add(OpMessage, "……。");
  w.Add(OpLeaderOverride, "00");
  for (int k = 0; k < 3; ++k) w.Add(OpWalkerStep, "1 01 0 0 02 02 1");
  w.Chain(OpMusic, "036");
  w.Add(OpSetFlag, "0028 1");
  w.Last(OpLockInput, "0");
}

// A flag switched off and on five times, with a wait after each switch.
void Flicker(ScriptWriter& w, int16_t code, const char* off, const char* on, const char* wait) {
  for (int k = 0; k < 5; ++k) {
    w.Add(code, off);
    w.Add(OpWait, wait);
    w.Add(code, on);
    w.Add(OpWait, wait);
  }
}

void AmbushDialogue(ScriptWriter& w) {
  w.Add(OpMessage, "フフフ……よく来たな。");
  w.Add(OpMessage, "おまえは！");
  w.Add(OpLeaderOverride, "03");
  w.Add(OpMessage, "なぜ　ここに！");
  w.Add(OpMessage, "この門は　もう　いらぬ。");
  w.Add(OpMessage, "おまえたちの　旅も◆ここまでだ。");
  w.Add(OpMessage, "そうは　させない！");
  w.Add(OpMessage, "ほう……？");
  w.Add(OpLeaderOverride, "02");
  w.Add(OpMessage, "みんな　気をつけて！");
  w.Add(OpFace, "01 1");
  w.Add(OpMessage, "クリスタルの　力など◆むだなこと。");
  w.Add(OpFace, "01 7");
  w.Add(OpMessage, "消えるがいい。");
  w.Add(OpMessage, "いやっ！");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpMessage, "にげろ！");
  w.Add(OpMessage, "おそい！");
  w.Add(OpMessage, "ハハハハ！");
  w.Add(OpLeaderOverride, "04");
  w.Add(OpMessage, "からだが……！");
  w.Add(OpMessage, "さらばだ。");
}

void AmbushScene(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpMessageBottom, "……まっていたぞ。");
  w.Add(OpMessageBottom, "光の　戦士たちよ。");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpFace, "00 1");
  w.Add(OpMessage, "だれだ！");
  w.Add(OpFace, "01 1");
  w.Add(OpMusic, "112");
  Flicker(w, OpSetFlag, "2016 0", "2016 1", "0005 1");
  w.Add(OpFace, "01 7");
  AmbushDialogue(w);
  Flicker(w, OpHideLeader, "0", "1", "00003");
  w.Add(OpMessage, "次元の　はざまで◆さまようがいい！");
  w.Add(OpWalkerStep, "4 01 0 0 01 01 1");
  w.Add(OpSound, "0188");
  w.Add(OpWait, "00025");
  w.Add(OpSound, "0189");
  Flicker(w, OpSetFlag, "2015 0", "2015 1", "00002");
  w.Add(OpFace, "01 1");
  w.Add(OpMessage, "フハハハハ！");
  w.Add(OpSetFlag, "2016 0");
  w.Last(OpWarp, "1409 012 005 0 2");
}

void FirstWorldGate(ScriptWriter& w) {
  w.Event(9).At(9, 11).Sprite(1064).Trigger(TriggerStep).Passage(2).Commands();
  StrangersScene(w);
  w.Event(22).At(9, 11, 1).Sprite(1064).Trigger(TriggerStep).Passage(2).Condition(1);
  w.Event(23).At(9, 11, 2).Sprite(1064).Trigger(TriggerStep).Passage(2).Condition(2);
  w.Event(20).At(9, 13).Sprite(5).Trigger(WalkerTrigger(9, 2, false));
  w.Inert(21).At(9, 13, 1).Condition(1);
}

void AmbushGate(ScriptWriter& w) {
  w.Condition(10, CondFlagSet, "2015");
  w.Condition(11, CondFlagSet, "2016");
  w.Event(9).At(9, 11).Sprite(1064).Trigger(TriggerStep).Passage(2);
  w.Event(6).At(9, 10).Sprite(1039).Trigger(TriggerStep).Passage(2).Commands();
  AmbushScene(w);
  for (int k = 0; k < 9; ++k) w.Inert(22 + k).At(8 + k % 3, 9 + k / 3, 1).Condition(10);
  w.Event(33).At(9, 13).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1));
  w.Event(34).At(9, 13, 1).Sprite(47).Trigger(WalkerTrigger(9, 1)).Condition(11);
}

void TalkGate(ScriptWriter& w) {
  w.Event(9).At(9, 11).Sprite(1064).Trigger(TriggerStep).Passage(2).Commands();
  w.Add(OpLockInput, "1");
  w.Add(OpWait, "00020");
  w.Speech(1, OpMessage, {"この門……まだ　うごくのか。"});
  w.Speech(2, OpMessage, {"どこへ　つながって◆いるのかしら。"});
  w.Add(OpLeaderOverride, "00");
  w.Add(OpSetFlag, "0230 1");
  w.Last(OpLockInput, "0");
  w.Event(22).At(9, 11, 1).Sprite(1064).Trigger(TriggerStep).Passage(2).Condition(2);
}

}  // namespace

void PetsRoom(ScriptWriter& w) {
  w.Exit(1, "0531 010 016 8 1").At(9, 3);
  if (w.MapId() != 532) return;
  w.Event(2).At(9, 9).Sprite(24).Trigger(WalkerTrigger(9, 1));
  w.Step(3).At(9, 6);
  RescueScene(w);
}

void Map534(ScriptWriter& w) {
  w.Exit(1, "0525 015 011 2 1").At(11, 16);
  Gate(w, 10, 10, true);
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.Last(OpWarp, "0535 009 011 2 1");
  } else {
    w.Add(OpCaption, names::kGateFarSide);
    w.Chain(OpMusic, "190");
    w.Last(OpWarp, "0881 015 027 2 1");
  }
}

void Map535(ScriptWriter& w) {
  w.Exit(1, "0536 009 008 2 1").At(9, 15);
  Gate(w, 8, 9, false);
  if (w.Flag(flags::kSecondWorld) == 0) {
    w.Last(OpWarp, "0534 011 012 2 1");
  } else {
    w.Chain(OpMusic, "142");
    w.Last(OpWarp, "0791 011 012 2 1");
  }
  // Every version's commands begin at 4, after the longer form of the gate.
  w.JumpTo(4);
  if (w.Flag(flags::kSecondWorld) == 0) {
    FirstWorldGate(w);
  } else if (w.Flag(499) == 1 && w.Flag(497) == 1 && w.Flag(990) == 1) {
    AmbushGate(w);
  } else {
    TalkGate(w);
  }
  w.Condition(1, CondFlagSet, "0028");
  w.Condition(2, CondFlagSet, "0230");
}

void Map536(ScriptWriter& w) {
  w.Step(1).At(9, 15);
  w.Add(OpPlaceVisited, "004");
  w.Last(OpWarp, "0112 066 059 2 1");
  w.Exit(2, "0535 009 014 8 1").At(9, 7);
}

}  // namespace qrzt
