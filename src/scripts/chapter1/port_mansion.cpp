// The port town's mansion in its three versions, one block for maps 517
// (before the pet runs off), 523 (the girl asks for help) and 524 (after the
// rescue: thanks, letters or the pet's gift, or the girl's illness and the
// way into her inner world).

#include <cstdio>
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

// Reorders the arguments for the walker call: count first, then direction, walker and speed, with
// passing through on unless asked otherwise; Steps(w, 6, 1, 1, 2, false) asks walker 1 for six
// steps in direction 1 at speed 2, blocked by obstacles.
void Steps(ScriptWriter& w, int n, int dir, int walker, int speed, bool through = true) {
  w.Steps(walker, dir, speed, n, {.through = through});
}

// The pet runs off: down past the party, then up and away.
void PetScene(ScriptWriter& w) {
  // This flag is the first command on purpose: step 96 starts one command later, so a scene
  // entered while the flag is already on does not set it again.
  w.Add(SetFlag(flags::kMansionSceneDue));
  w.Add(LockInput());
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(1, StepDown, 8));
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(1, StepDown, 2));
  w.Add(MessageBottom("ワン！　ワンワン！"));
  w.Add(Face(0, FaceUp));
  w.Add(Face(2, FaceUp));
  w.Add(Says(speakers::kMansionGirl, "あっ　ポチ！◆まって！", OpMessageBottom));
  // The scene clears both flags that open steps 95 and 96 and sets the pet-ran-off flag, so it can
  // play only once; step 5 takes over afterwards.
  w.Add(ClearFlag(flags::kMansionGirlMet));
  w.Add(ClearFlag(flags::kMansionSceneDue));
  w.Add(SetFlag(flags::kPetRanOff));
  for (int k = 0; k < 6; ++k) w.Add(WalkerStep(1, StepUp, 16));
  w.Add(Says(speakers::kMansionGirl, "もう！　あなたたちが◆ドアを　あけるから！", OpMessageBottom));
  w.Last(UnlockInput());
}

void Map517(ScriptWriter& w) {
  // Condition 5 holds only while the elder's shard has not been given, and it gates the inert page
  // 97 below.
  w.Condition(5, IfFlagClear(flags::kEldersShardGiven));
  w.Event(2).At(6, 17).Sprite(32).Trigger(WalkerTrigger(9, 2)).Passage(1).Commands();
  w.Add(Says(speakers::kMansionGirl, "パパと　ママは◆旅に　出ているの。"));
  w.Add(SetFlag(flags::kMansionGirlMet));
  w.Last(Message("ここから　先は◆入っちゃ　だめよ！"));
  w.Event(3).At(6, 17, 1).Sprite(32).Trigger(WalkerTrigger(9, 2)).Condition(3).Commands();
  w.Last(Says(speakers::kMansionGirl, "ポチが　いなく◆なっちゃった……。"));
  w.Event(4).At(6, 10, 1).Sprite(24).Trigger(WalkerTrigger(9, 1));
  // The pet scene from its start (7), or from its second command (8).
  w.ExpectNext(7);
  // Page 1 runs the whole pet scene once the girl has been met; page 2, when the scene is due,
  // skips its first command, a flag that is already set.
  w.Step(95).At(12, 20, 1).Condition(1);
  w.Step(96).At(12, 20, 2).Condition(2).Script(w.Here() + 1);
  PetScene(w);
  // Page 3 puts an inert cell over the same spot while condition 5 holds.
  w.Inert(97).At(12, 20, 3).Condition(5);
  w.ExpectNext(30);
  // Once the pet has run off, stepping here sets the scene-due flag again and sends the party to
  // map 516.
  w.Step(5).At(12, 21, 1).Condition(3);
  w.Add(SetFlag(flags::kMansionSceneDue));
  w.Last(Warp(516, 17, 10, FaceDown));
  w.ExpectNext(32);  // the shared closing
}

// The plea: the girl walks down to the party's row (each cell enters the
// walk where the remaining steps reach it), then asks for help.
void Map523(ScriptWriter& w) {
  // Cell k sits at y = 12 - k and enters the script k commands in: the cell at y 12 starts at the
  // first command, and the cell at y 7 starts five commands later, in line with the six-step walk
  // that follows.
  for (int k = 0; k < 6; ++k) {
    w.Event(11 + k).At(23, 12 - k).Sprite(LookInvisible).Trigger(TriggerStep).Script(w.Here() + k);
  }
  Steps(w, 6, 1, 1, 2, false);
  w.Add(LockInput());
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Message("おねがい！　ポチを　さがして！"));
  w.Speech(2, OpMessage, {"ポチって◆さっきの　犬？"});
  w.Add(Message("地下の　とびらから◆にげこんじゃったの。"));
  w.Speech(1, OpMessage, {"地下？"});
  w.Add(Message("ずっと　使われていない◆通路なの。"));
  w.Speech(3, OpMessage, {"魔物が　すむって◆うわさの？"});
  w.Add(Message("……そうなの。"));
  w.Add(Message("わたし　ひとりじゃ◆こわくて……。"));
  w.Speech(1, OpMessage, {"わかった。"});
  w.Add(Message("ほんとう？"));
  w.Add(Message("とびらは　おくの　かいだんよ。"));
  w.Add(WalkerStep(1, 3, 2, {.through = false}));
  w.Add(Face(1, FaceLeftAlt));
  w.Add(Message("どうせ　船は　出ないしな。"));
  w.Add(Says(speakers::kMansionGirl, "ありがとう！"));
  w.Add(MemberAsLeader(0));
  w.Add(UnlockInput());
  w.Last(SetFlag(flags::kMansionGirlMet));
  w.Event(17).At(24, 6).Sprite(32).Trigger(WalkerTrigger(9, 1)).Commands();
  w.Last(Message("ポチを　たすけて！"));
  // Lies on layer 1 over the same column as the six step cells once condition 1 holds; the plea
  // sets that flag as its last command, so the walk plays once.
  w.Event(19).Layer(1).Area(23, 7, 23, 12).Sprite(LookInvisible).Trigger(0).Condition(1);
  w.ExpectNext(34);  // the shared closing
}

// The thanks scene: the girl comes down, the key the party found below is
// theirs to keep.
void ThanksScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Face(1, FaceDownAlt));
  w.Add(Face(2, FaceDownAlt));
  Steps(w, 3, 1, 1, 2);
  w.Add(Message("ポチを　たすけてくれて◆ありがとう！"));
  w.Speech(1, OpMessage, {"地下で　こんな　カギを◆ひろったんだ。"});
  // The key item handed over here is the one the dialogue names as the father's key.
  w.Add(KeyItem(12));
  w.Add(Message("それは　パパの　カギだわ。"));
  w.Add(Message("どこかの　とびらを◆あけるものらしいの。"));
  w.Speech(4, OpMessage, {"大事な◆ものなんじゃ？"});
  w.Add(Message("いいの。"));
  w.Add(Message("パパも　きっと◆そう言うわ。"));
  w.Speech(1, OpMessage, {"ほんとうに◆いいのかい？"});
  w.Speech(2, OpMessage, {"ありがたく◆もらおうよ。"});
  w.Add(Message("ええ　もっていって！"));
  Steps(w, 3, 1, 2, 2);
  Steps(w, 5, 1, 3, 16);
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Message("ワン！"));
  w.Add(Face(0, FaceUpAlt));
  w.Speech(1, OpMessage, {"ポチも　げんきでな。"});
  w.Add(Message("また　あそびに　来てね！"));
  w.Add(MemberAsLeader(0));
  w.Add(UnlockInput());
  w.Last(SetFlag(flags::kMansionGirlThanked));
}

// The pet's ring, once the girl is cured.
void PetGift(ScriptWriter& w) {
  w.Add(Message("ワン！　ワン！"));
  w.Speech(1, OpMessage, {"どうしたんだ？"});
  w.Add(Message("ワンワン！"));
  w.Add(Message("ポチが　なにかを◆さしだした。"));
  w.Speech(2, OpMessage, {"ゆびわだ！"});
  w.Add(Message("ワン！"));
  w.Speech(1, OpMessage, {"お礼の　つもりかな。"});
  w.Add(MemberAsLeader(0));
  w.Add(Item(1224));
  // Flag 315 records the gift; variant C's condition 10 reads it to swap the pet to the page that
  // only barks.
  w.Add(SetFlag(315));
  w.Add(Sound(806));
  w.Add(Message("「" + w.ItemName(1224) + "」を手に入れた"));
  w.Last(Message("ワン！"));
}

// Variant A (thanks), B (the father's letters) or C (the pet's gift).
void Thanks(ScriptWriter& w, char variant) {
  // Condition 1 is the thanked flag that ThanksScene sets last; it raises the inert page 21 over
  // the scene's trigger cell.
  w.Condition(1, IfFlagSet(flags::kMansionGirlThanked));
  if (variant == 'C') w.Condition(10, IfFlagSet(315));
  w.Event(3).At(15, 7).Sprite(32).Trigger(WalkerTrigger(0, 1)).Commands();
  if (variant == 'A') w.Lines(OpMessage, {"ポチを　ありがとう！"});
  if (variant == 'B') {
    w.Lines(OpMessage, {"パパからの　手紙が◆とどかなくなったの。", "世界が　かわってから◆ずっと……。",
                        "ぶじだと　いいけど。", "ポチが　いるから◆さびしくないわ。"});
  }
  if (variant == 'C') w.Lines(OpMessage, {"もう　すっかり◆元気に　なったわ！", "ほんとうに　ありがとう。"});
  // Each variant writes a different number of lines, so the number expected next differs: A 4, B
  // 7, C 5.
  w.ExpectNext(variant == 'A' ? 4 : variant == 'B' ? 7 : 5);
  w.Event(4).At(16, 7).Sprite(24).Trigger(WalkerTrigger(0, 2)).Commands();
  if (variant == 'A') w.Lines(OpMessage, {"ワン！"});
  if (variant == 'B') w.Lines(OpMessage, {"ワン！", "クゥーン……。"});
  if (variant == 'C') {
    PetGift(w);
    w.ExpectNext(21);
    w.Event(5).At(16, 7, 1).Sprite(24).Trigger(WalkerTrigger(0, 2)).Condition(10).Commands();
    w.Lines(OpMessage, {"ワン！"});
  }
  // C's count includes the gift run and the second pet page, which is why it jumps to 22.
  w.ExpectNext(variant == 'A' ? 5 : variant == 'B' ? 9 : 22);
  w.Event(30).At(15, 10).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 3)).Commands();
  ThanksScene(w);
  w.Inert(21).At(15, 10, 1).Condition(1);
  w.ExpectNext(variant == 'A' ? 44 : variant == 'B' ? 48 : 61);  // the shared closing
}

// The way back into the inner world, offered by the pet (the second answer
// at the fixed index 50).
void WayBackIn(ScriptWriter& w) {
  // Condition 6 is the flag for the pet being in the inner world; it also raises the inert page 5
  // over the pet's usual cell.
  w.ExpectNext(4);
  w.Event(6).At(5, 5).Sprite(24).Trigger(TriggerExamine).Condition(6).Commands();
  // The commands from here to the music form the first answer's branch: lock input, flash, then
  // warp into the inner world at map 1140.
  w.Add(Choice(50, "ワン？（夢の中へ　もどる？）◆もどる◆やめる"));
  w.Add(LockInput());
  w.Add(Message("ワン！"));
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(10));
  w.Add(Caption(names::kInnerWorld));
  w.Add(Warp(1140, 11, 24, FaceDownAlt));
  w.Add(UnlockInput());
  w.Last(Music(119));
  // Lines written after this jump belong to the second answer at index 50, so the pet only
  // whimpers.
  w.JumpTo(50);
  w.Last(Message("クゥーン……。"));
}

// A member's look on walker 5 while the leader is hidden: off one flag,
// on the next.
void SwitchLook(ScriptWriter& w, const ScriptCommand& off, const ScriptCommand& on) {
  w.Chain(off);
  w.Add(on);
}

// The flags 105..107 pick walker 5's page: CallScene sets 105, and then each switch leaves one of
// them on, in the order 107, 106, 105, 106 and 105; CallScene clears 105 afterwards.
void BedsideTalk(ScriptWriter& w) {
  w.Add(Says(Member(1), "ねむったまま◆目を　さまさない……。"));
  w.Add(Message("クゥーン……。"));
  w.Add(Face(5, FaceUpAlt));
  SwitchLook(w, ClearFlag(105), SetFlag(107));
  w.Add(Says(Member(3), "ただの　病気じゃ◆なさそうだ。"));
  w.Add(Message("……たすけて……。"));
  w.Add(Face(2, FaceUpAlt));
  SwitchLook(w, ClearFlag(107), SetFlag(106));
  w.Add(Says(Member(2), "いま　なにか◆言った？"));
  w.Add(Message("ワン！　ワン！"));
  w.Add(Face(2, FaceLeftAlt));
  w.Add(Face(5, FaceRightAlt));
  SwitchLook(w, SetFlag(105), ClearFlag(106));
  w.Add(Says(Member(1), "ポチ　なにか◆知っているのか？"));
  w.Add(Message("……くらいよ……。"));
  w.Add(Message("ワン！"));
  w.Add(Face(5, FaceUpAlt));
  SwitchLook(w, ClearFlag(105), SetFlag(106));
  w.Add(Says(Member(2), "夢の中で◆まよって　いるのかも。"));
  w.Add(Message("ワン！"));
  w.Add(Message("……だれか……。"));
  w.Add(Message("ワン！　ワン！"));
  w.Add(Face(2, FaceRightAlt));
  w.Add(Face(5, FaceLeftAlt));
  SwitchLook(w, SetFlag(105), ClearFlag(106));
  w.Add(Says(Member(1), "わかった。◆つれていってくれ！"));
  w.Add(Message("ワオーン！"));
  w.Add(Message("……まってる……。"));
  w.Add(Face(5, FaceUpAlt));
}

// The pet calls the party to the girl's bedside and leads them into her
// inner world.
void CallScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Chain(Music(119));
  w.Add(WalkerStep(2, 1, 16));
  Steps(w, 5, 1, 2, 2);
  w.Add(Message("ワン！　ワン！"));
  w.Speech(1, OpMessage, {"どうした　ポチ？"});
  w.Add(Message("ワン！"));
  w.Speech(2, OpMessage, {std::string(names::kMansionGirl) + "に　なにか◆あったのかも！", "いってみよう！"});
  w.Add(PanView(0, 160, 0, 2));
  Steps(w, 6, 4, 2, 2);
  Steps(w, 1, 2, 2, 2);
  Steps(w, 1, 4, 2, 2);
  w.Chain(SetFlag(105));
  // With flag 105 set and the leader's sprite hidden, walker 5 shows page 1 of the member looks in
  // the leader's place.
  w.Chain(HideLeaderSprite(true));
  w.Add(Face(2, FaceRightAlt));
  Steps(w, 5, 4, 5, 2);
  Steps(w, 1, 2, 5, 2);
  Steps(w, 3, 4, 5, 2);
  Steps(w, 1, 3, 5, 2);
  BedsideTalk(w);
  w.Add(Sound(134));
  w.Add(Flash(9));
  w.Add(Wait(10));
  // After the reload of map 524, clearing 105 brings walker 5 back to its invisible page 0 before
  // the warp into the inner world.
  w.Chain(Warp(524, 6, 5, FaceDownAlt, WarpAtOnce));
  w.Add(PanView(0, 0, 0, 0));
  w.Chain(ClearFlag(105));
  w.Add(Caption(names::kInnerWorld));
  w.Add(Warp(1140, 11, 24, FaceDownAlt));
  w.Last(Music(119));
}

void Illness(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(105));
  w.Condition(2, IfFlagSet(106));
  w.Condition(3, IfFlagSet(107));
  w.Condition(4, IfFlagSet(108));
  w.Condition(6, IfFlagSet(flags::kPetInSpiritWorld));
  w.Event(3).At(7, 6).Sprite(32).Trigger(TriggerExamine).Commands();
  w.Last(Message("……ううん……。"));
  w.Event(4).At(6, 8).Sprite(24).Trigger(WalkerTrigger(9, 2));
  w.Inert(5).At(6, 8, 1).Condition(6);
  WayBackIn(w);
  // Walker 5 has one page per look: page k needs condition k, and conditions 1..4 are flags
  // 105..108, so the look follows whichever of those flags is set.
  constexpr int16_t kMemberLooks[] = {LookInvisible, 65, 13, 39, 6};
  for (int k = 0; k < 5; ++k) {
    w.Event(30 + k).At(5, 14, k).Sprite(kMemberLooks[k]).Trigger(WalkerTrigger(9, 5)).Condition(k);
  }
  w.ExpectNext(51);
  w.Step(40).At(6, 15);
  CallScene(w);
  w.Inert(41).At(6, 15, 1).Condition(6);
  w.ExpectNext(131);  // the shared closing
}

void Map524(ScriptWriter& w) {
  // Case choice: if the barrier is still up, or the girl is cured, the thanks block is written;
  // for example, barrier gone and not cured gives Illness.
  const bool cured = w.Flag(flags::kMansionGirlCured) == 1;
  if (w.Flag(flags::kBarrierGone) == 0 || cured) {
    const bool changed = w.Flag(flags::kSecondWorld) == 1;
    // Not cured in the first world gives A, cured in the second world gives C, and every other mix
    // gives B, such as cured in the first world.
    Thanks(w, !cured && !changed ? 'A' : cured && changed ? 'C' : 'B');
  } else {
    Illness(w);
  }
}

// One block serves the three ids; the exit at (12,21), blocker 25 and the exit up to map 525 are
// shared, and only the per-id part between them differs.
void PortMansion(ScriptWriter& w) {
  w.Condition(1, IfFlagSet(flags::kMansionGirlMet));
  w.Condition(2, IfFlagSet(flags::kMansionSceneDue));
  w.Condition(3, IfFlagSet(flags::kPetRanOff));
  w.Step(1).At(12, 21);
  w.Chain(Music(141));
  w.Last(Warp(516, 17, 10, FaceDown));
  w.Event(25).At(11, 5).At(23, 5).Sprite(LookBlocker).Trigger(0);
  w.ExpectNext(3);
  // Exactly one of these branches matches, because the block table binds only 517, 523 and 524.
  if (w.MapId() == 517) Map517(w);
  if (w.MapId() == 523) Map523(w);
  if (w.MapId() == 524) Map524(w);
  // Leads down to map 525 at (9,17), facing up, with music 36.
  w.Step(20).At(24, 4);
  w.Chain(Music(36));
  w.Last(Warp(525, 9, 17, FaceUp));
}

constexpr MapBlock kBlocks[] = {{517, PortMansion}, {523, PortMansion}, {524, PortMansion}};

}  // namespace

// Hands the id table to the caller, which picks the builder for the map being loaded.
std::span<const MapBlock> PortMansionBlocks() { return kBlocks; }

}  // namespace qrzt
