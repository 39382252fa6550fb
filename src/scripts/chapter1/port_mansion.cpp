// The port town's mansion in its three versions, one block for maps 517
// (before the pet runs off), 523 (the girl asks for help) and 524 (after the
// rescue: thanks, letters or the pet's gift, or the girl's illness and the
// way into her inner world).
#include "scripts/chapter1/port_mansion.h"

#include <cstdio>
#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

const std::string kGirl = names::kMansionGirl;

// Walker w's step in direction dir (1 down, 2 left, 3 right, 4 up) at speed.
std::string StepOf(int dir, int walker, int speed, bool through = true) {
  char text[24];
  std::snprintf(text, sizeof text, "%d 00 0 0 %02d %02d %d", dir, walker, speed, through ? 1 : 0);
  return text;
}

void Steps(ScriptWriter& w, int n, int dir, int walker, int speed, bool through = true) {
  for (int k = 0; k < n; ++k) w.Add(OpWalkerStep, StepOf(dir, walker, speed, through));
}

// The pet runs off: down past the party, then up and away.
void PetScene(ScriptWriter& w) {
  w.Add(OpSetFlag, "0015 1");
  w.Add(OpLockInput, "1");
  for (int k = 0; k < 4; ++k) w.Add(OpWalkerStep, "1 01 0 0 01 08 1");
  for (int k = 0; k < 2; ++k) w.Add(OpWalkerStep, "1 01 0 0 01 02 1");
  w.Add(OpMessageBottom, "ワン！　ワンワン！");
  w.Add(OpFace, "00 8");
  w.Add(OpFace, "02 8");
  w.Add(OpMessageBottom, kGirl + "「あっ　ポチ！◆まって！」");
  w.Add(OpSetFlag, "0014 0");
  w.Add(OpSetFlag, "0015 0");
  w.Add(OpSetFlag, "0016 1");
  for (int k = 0; k < 6; ++k) w.Add(OpWalkerStep, "4 01 0 0 01 16 1");
  w.Add(OpMessageBottom, kGirl + "「もう！　あなたたちが◆ドアを　あけるから！」");
  w.Last(OpLockInput, "0");
}

void Map517(ScriptWriter& w) {
  w.Condition(5, CondFlagClear, "0193");
  w.Event(2).At(6, 17).Sprite(32).Trigger(WalkerTrigger(9, 2)).Passage(1).Commands();
  w.Add(OpMessage, kGirl + "「パパと　ママは◆旅に　出ているの。」");
  w.Add(OpSetFlag, "0014 1");
  w.Last(OpMessage, "ここから　先は◆入っちゃ　だめよ！");
  w.Event(3).At(6, 17, 1).Sprite(32).Trigger(WalkerTrigger(9, 2)).Condition(3).Commands();
  w.Last(OpMessage, kGirl + "「ポチが　いなく◆なっちゃった……。」");
  w.Event(4).At(6, 10, 1).Sprite(24).Trigger(WalkerTrigger(9, 1));
  w.Step(95).At(12, 20, 1).Condition(1);
  w.Step(96).At(12, 20, 2).Condition(2).Script(w.Here() + 1);
  PetScene(w);
  w.Inert(97).At(12, 20, 3).Condition(5);
  w.Step(5).At(12, 21, 1).Condition(3);
  w.Add(OpSetFlag, "0015 1");
  w.Last(OpWarp, "0516 017 010 2 1");
}

// The plea: the girl walks down to the party's row (each cell enters the
// walk where the remaining steps reach it), then asks for help.
void Map523(ScriptWriter& w) {
  for (int k = 0; k < 6; ++k) {
    w.Event(11 + k).At(23, 12 - k).Sprite(LookInvisible).Trigger(TriggerStep).Script(w.Here() + k);
  }
  Steps(w, 6, 1, 1, 2, false);
  w.Add(OpLockInput, "1");
  w.Add(OpFace, "01 3");
  w.Add(OpMessage, "おねがい！　ポチを　さがして！");
  w.Speech(2, OpMessage, {"ポチって　さっきの　犬？"});
  w.Add(OpMessage, "地下の　とびらから◆にげこんじゃったの。");
  w.Speech(1, OpMessage, {"地下？"});
  w.Add(OpMessage, "ずっと　使われていない◆通路なの。");
  w.Speech(3, OpMessage, {"魔物が　すむって　うわさの？"});
  w.Add(OpMessage, "……そうなの。");
  w.Add(OpMessage, "わたし　ひとりじゃ◆こわくて……。");
  w.Speech(1, OpMessage, {"わかった。"});
  w.Add(OpMessage, "ほんとう？");
  w.Add(OpMessage, "とびらは　おくの　かいだんよ。");
  w.Add(OpWalkerStep, StepOf(3, 1, 2, false));
  w.Add(OpFace, "01 3");
  w.Add(OpMessage, "どうせ　船は　出ないしな。");
  w.Add(OpMessage, kGirl + "「ありがとう！」");
  w.Add(OpLeaderOverride, "00");
  w.Add(OpLockInput, "0");
  w.Last(OpSetFlag, "0014 1");
  w.Event(17).At(24, 6).Sprite(32).Trigger(WalkerTrigger(9, 1)).Commands();
  w.Last(OpMessage, "ポチを　たすけて！");
  w.Event(19).Layer(1).Area(23, 7, 23, 12).Sprite(LookInvisible).Trigger(0).Condition(1);
}

// The thanks scene: the girl comes down, the key the party found below is
// theirs to keep.
void ThanksScene(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpFace, "01 1");
  w.Add(OpFace, "02 1");
  Steps(w, 3, 1, 1, 2);
  w.Add(OpMessage, "ポチを　たすけてくれて◆ありがとう！");
  w.Speech(1, OpMessage, {"地下で　こんな　カギを◆ひろったんだ。"});
  w.Add(OpKeyItem, "12 0");
  w.Add(OpMessage, "それは　パパの　カギだわ。");
  w.Add(OpMessage, "どこかの　とびらを◆あけるものらしいの。");
  w.Speech(4, OpMessage, {"大事な　ものなんじゃ？"});
  w.Add(OpMessage, "いいの。");
  w.Add(OpMessage, "パパも　きっと◆そう言うわ。");
  w.Speech(1, OpMessage, {"ほんとうに　いいのかい？"});
  w.Speech(2, OpMessage, {"ありがたく　もらおうよ。"});
  w.Add(OpMessage, "ええ　もっていって！");
  Steps(w, 3, 1, 2, 2);
  Steps(w, 5, 1, 3, 16);
  w.Add(OpFace, "02 3");
  w.Add(OpFace, "00 5");
  w.Add(OpMessage, "ワン！");
  w.Add(OpFace, "00 7");
  w.Speech(1, OpMessage, {"ポチも　げんきでな。"});
  w.Add(OpMessage, "また　あそびに　来てね！");
  w.Add(OpLeaderOverride, "00");
  w.Add(OpLockInput, "0");
  w.Last(OpSetFlag, "0027 1");
}

// The pet's ring, once the girl is cured.
void PetGift(ScriptWriter& w) {
  w.Add(OpMessage, "ワン！　ワン！");
  w.Speech(1, OpMessage, {"どうしたんだ？"});
  w.Add(OpMessage, "ワンワン！");
  w.Add(OpMessage, "ポチが　なにかを◆さしだした。");
  w.Speech(2, OpMessage, {"ゆびわだ！"});
  w.Add(OpMessage, "ワン！");
  w.Speech(1, OpMessage, {"お礼の　つもりかな。"});
  w.Add(OpLeaderOverride, "00");
  w.Add(OpItem, "1224 1 0");
  w.Add(OpSetFlag, "0315 1");
  w.Add(OpSound, "0806");
  w.Add(OpMessage, "「" + w.ItemName(1224) + "」を手に入れた");
  w.Last(OpMessage, "ワン！");
}

// Variant A (thanks), B (the father's letters) or C (the pet's gift).
void Thanks(ScriptWriter& w, char variant) {
  w.Condition(1, CondFlagSet, "0027");
  if (variant == 'C') w.Condition(10, CondFlagSet, "0315");
  w.Event(3).At(15, 7).Sprite(32).Trigger(WalkerTrigger(0, 1)).Commands();
  if (variant == 'A') w.Lines(OpMessage, {"ポチを　ありがとう！"});
  if (variant == 'B') {
    w.Lines(OpMessage, {"パパからの　手紙が◆とどかなくなったの。", "世界が　かわってから◆ずっと……。",
                        "ぶじだと　いいけど。", "ポチが　いるから◆さびしくないわ。"});
  }
  if (variant == 'C') w.Lines(OpMessage, {"もう　すっかり◆元気に　なったわ！", "ほんとうに　ありがとう。"});
  w.Event(4).At(16, 7).Sprite(24).Trigger(WalkerTrigger(0, 2)).Commands();
  if (variant == 'A') w.Lines(OpMessage, {"ワン！"});
  if (variant == 'B') w.Lines(OpMessage, {"ワン！", "クゥーン……。"});
  if (variant == 'C') {
    PetGift(w);
    w.Event(5).At(16, 7, 1).Sprite(24).Trigger(WalkerTrigger(0, 2)).Condition(10).Commands();
    w.Lines(OpMessage, {"ワン！"});
  }
  w.Event(30).At(15, 10).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 3)).Commands();
  ThanksScene(w);
  w.Inert(21).At(15, 10, 1).Condition(1);
}

// The way back into the inner world, offered by the pet (the second answer
// at the fixed index 50).
void WayBackIn(ScriptWriter& w) {
  w.Event(6).At(5, 5).Sprite(24).Trigger(TriggerExamine).Condition(6).Commands();
  w.Add(OpChoice, "050 ワン？（夢の中へ　もどる？）◆もどる◆やめる");
  w.Add(OpLockInput, "1");
  w.Add(OpMessage, "ワン！");
  w.Add(OpSound, "0134");
  w.Add(OpFlash, "009");
  w.Add(OpWait, "00010");
  w.Add(OpCaption, names::kInnerWorld);
  w.Add(OpWarp, "1140 011 024 1 1");
  w.Add(OpLockInput, "0");
  w.Last(OpMusic, "119");
  w.JumpTo(50);
  w.Last(OpMessage, "クゥーン……。");
}

// A member's look on walker 5 while the leader is hidden: off one flag,
// on the next.
void SwitchLook(ScriptWriter& w, const char* off, const char* on) {
  w.Chain(OpSetFlag, off);
  w.Add(OpSetFlag, on);
}

void BedsideTalk(ScriptWriter& w) {
  w.Add(OpMessage, "*1「ねむったまま◆目を　さまさない……。」");
  w.Add(OpMessage, "クゥーン……。");
  w.Add(OpFace, "05 7");
  SwitchLook(w, "0105 0", "0107 1");
  w.Add(OpMessage, "*3「ただの　病気じゃ◆なさそうだ。」");
  w.Add(OpMessage, "……たすけて……。");
  w.Add(OpFace, "02 7");
  SwitchLook(w, "0107 0", "0106 1");
  w.Add(OpMessage, "*2「いま　なにか◆言った？」");
  w.Add(OpMessage, "ワン！　ワン！");
  w.Add(OpFace, "02 3");
  w.Add(OpFace, "05 5");
  SwitchLook(w, "0105 1", "0106 0");
  w.Add(OpMessage, "*1「ポチ　なにか◆知っているのか？」");
  w.Add(OpMessage, "……くらいよ……。");
  w.Add(OpMessage, "ワン！");
  w.Add(OpFace, "05 7");
  SwitchLook(w, "0105 0", "0106 1");
  w.Add(OpMessage, "*2「夢の中で◆まよって　いるのかも。」");
  w.Add(OpMessage, "ワン！");
  w.Add(OpMessage, "……だれか……。");
  w.Add(OpMessage, "ワン！　ワン！");
  w.Add(OpFace, "02 5");
  w.Add(OpFace, "05 3");
  SwitchLook(w, "0105 1", "0106 0");
  w.Add(OpMessage, "*1「わかった。◆つれていってくれ！」");
  w.Add(OpMessage, "ワオーン！");
  w.Add(OpMessage, "……まってる……。");
  w.Add(OpFace, "05 7");
}

// The pet calls the party to the girl's bedside and leads them into her
// inner world.
void CallScene(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Chain(OpMusic, "119");
  w.Add(OpWalkerStep, StepOf(1, 2, 16));
  Steps(w, 5, 1, 2, 2);
  w.Add(OpMessage, "ワン！　ワン！");
  w.Speech(1, OpMessage, {"どうした　ポチ？"});
  w.Add(OpMessage, "ワン！");
  w.Speech(2, OpMessage, {kGirl + "に　なにか◆あったのかも！", "いってみよう！"});
  w.Add(OpPanView, "0000 0160 000 002");
  Steps(w, 6, 4, 2, 2);
  Steps(w, 1, 2, 2, 2);
  Steps(w, 1, 4, 2, 2);
  w.Chain(OpSetFlag, "0105 1");
  w.Chain(OpHideLeader, "1");
  w.Add(OpFace, "02 5");
  Steps(w, 5, 4, 5, 2);
  Steps(w, 1, 2, 5, 2);
  Steps(w, 3, 4, 5, 2);
  Steps(w, 1, 3, 5, 2);
  BedsideTalk(w);
  w.Add(OpSound, "0134");
  w.Add(OpFlash, "009");
  w.Add(OpWait, "00010");
  w.Chain(OpWarp, "0524 006 005 1 0");
  w.Add(OpPanView, "0000 0000 000 000");
  w.Chain(OpSetFlag, "0105 0");
  w.Add(OpCaption, names::kInnerWorld);
  w.Add(OpWarp, "1140 011 024 1 1");
  w.Last(OpMusic, "119");
}

void Illness(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "0105");
  w.Condition(2, CondFlagSet, "0106");
  w.Condition(3, CondFlagSet, "0107");
  w.Condition(4, CondFlagSet, "0108");
  w.Condition(6, CondFlagSet, "0110");
  w.Event(3).At(7, 6).Sprite(32).Trigger(TriggerExamine).Commands();
  w.Last(OpMessage, "……ううん……。");
  w.Event(4).At(6, 8).Sprite(24).Trigger(WalkerTrigger(9, 2));
  w.Inert(5).At(6, 8, 1).Condition(6);
  WayBackIn(w);
  constexpr int16_t kMemberLooks[] = {LookInvisible, 65, 13, 39, 6};
  for (int k = 0; k < 5; ++k) {
    w.Event(30 + k).At(5, 14, k).Sprite(kMemberLooks[k]).Trigger(WalkerTrigger(9, 5)).Condition(k);
  }
  w.Step(40).At(6, 15);
  CallScene(w);
  w.Inert(41).At(6, 15, 1).Condition(6);
}

void Map524(ScriptWriter& w) {
  const bool cured = w.Flag(125) == 1;
  if (w.Flag(369) == 0 || cured) {
    const bool changed = w.Flag(218) == 1;
    Thanks(w, !cured && !changed ? 'A' : cured && changed ? 'C' : 'B');
  } else {
    Illness(w);
  }
}

}  // namespace

void PortMansion(ScriptWriter& w) {
  w.Condition(1, CondFlagSet, "0014");
  w.Condition(2, CondFlagSet, "0015");
  w.Condition(3, CondFlagSet, "0016");
  w.Step(1).At(12, 21);
  w.Chain(OpMusic, "141");
  w.Last(OpWarp, "0516 017 010 2 1");
  w.Event(25).At(11, 5).At(23, 5).Sprite(LookBlocker).Trigger(0);
  if (w.MapId() == 517) Map517(w);
  if (w.MapId() == 523) Map523(w);
  if (w.MapId() == 524) Map524(w);
  w.Step(20).At(24, 4);
  w.Chain(OpMusic, "036");
  w.Last(OpWarp, "0525 009 017 8 1");
}

}  // namespace qrzt
