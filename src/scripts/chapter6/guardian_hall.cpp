// The fortress's inner part (1132..1138): two levels of stairs with chests
// (a chest with gold, one with a monster), a side room with a save point,
// the guardian's hall before the fight (1135) and after it (1136), where
// the hall's keeper walks in and asks the party to his quarters (1138): he
// gives the engine, and his cook teaches a recipe.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using speakers::kCook;
using speakers::kHallKeeper;

// Sprite looks for the keeper's events in 1136 and 1138 and for the cook's events in 1138.
constexpr int16_t LookKeeper = 105;
constexpr int16_t LookCook = 107;
constexpr int32_t kEngine = 7;  // the key item the keeper gives
// Used twice: LearnRecipe teaches it and RecipeLearned builds the message that reports it.
constexpr int32_t kCooksDish = 61;
constexpr int32_t kKeeper = 1;  // the keeper's walker slot

// Exits down to 1131 and up to 1133, then three ordinary chests and one monster chest.
void Map1132(ScriptWriter& w) {
  w.Exit(1, Warp(1131, 7, 24, FaceKeep)).At(7, 21);
  w.Exit(2, Warp(1131, 21, 17, FaceKeep)).At(21, 22);
  w.Exit(3, Warp(1131, 34, 18, FaceKeep)).At(34, 17);
  w.Exit(4, Warp(1133, 9, 11, FaceKeep)).At(9, 1);
  w.Exit(5, Warp(1133, 7, 30, FaceKeep)).At(7, 23);
  w.Exit(6, Warp(1133, 34, 12, FaceKeep)).At(34, 2);
  w.Exit(7, Warp(1133, 34, 33, FaceKeep)).At(34, 24);
  w.Treasure(20, 18, 17, 3, 623, 21);
  w.Treasure(22, 17, 37, 67, 624, 22);
  w.ExpectNext(16);
  MonsterChest(w, 31, 24, 17, 288, 625, 23, "宝箱の　中から◆魔物が　とびだしてきた！");
  w.Treasure(26, 26, 6, 227, 626, 24);
}

void Map1133(ScriptWriter& w) {
  w.Exit(1, Warp(1132, 9, 2, FaceKeep)).At(9, 12);
  w.Exit(2, Warp(1132, 7, 24, FaceKeep)).At(7, 31);
  w.Exit(3, Warp(1132, 34, 3, FaceKeep)).At(34, 13);
  w.Exit(4, Warp(1132, 34, 25, FaceKeep)).At(34, 34);
  // The stairs to the guardian's hall: before the fight, then after it.
  w.Exit(5, Warp(1135, 13, 26, FaceKeep)).At(19, 12);
  // Same cell as exit 5 but on level 1 under condition 1, so once kFortressKeeperMet is set the
  // stairs lead to the hall as it is after the fight; that flag is set at the end of the keeper's
  // scene in 1136, not by winning the battle in 1135.
  w.Exit(6, Warp(1136, 13, 26, FaceKeep)).At(19, 12, 1).Condition(1);
  w.Exit(7, Warp(1134, 10, 15, FaceKeep)).At(34, 16);
  w.Condition(1, IfFlagSet(flags::kFortressKeeperMet));
  w.Treasure(20, 13, 19, 3, 627, 21);
  w.ExpectNext(12);
  // The gold chest takes the amount, 300, where the chests around it take an item number.
  GoldChest(w, 22, 18, 37, 300, 628, 22);
  w.Treasure(24, 20, 37, 162, 629, 23);
  w.Treasure(26, 7, 25, 148, 630, 24);
}

void Map1134(ScriptWriter& w) {
  w.Exit(1, Warp(1133, 34, 17, FaceKeep)).At(10, 16);
  // The side room reached by exit 7 of 1133; besides the way back its only event is the save
  // point.
  w.SavePoint(11).At(10, 7);
}

// The hall shakes after the answer, whichever it is, and the party finds
// itself in the hall after the fight, on the same cell.
void HallShakes(ScriptWriter& w) {
  // Both shakes pair Sound(803) with Shake(20, 20); the view pans between them and Sound(807)
  // comes just before the final warp.
  w.Add(Says(speakers::kStranger, "うおおおおっ……！"));
  w.Add(Sound(803));
  w.Add(Shake(20, 20));
  w.Add(Wait(20));
  w.Add(PanView(48, 0, 1, 0));
  w.Add(Sound(803));
  w.Add(Shake(20, 20));
  w.Add(Sound(807));
  w.Add(Wait(1));
  w.Last(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
}

void Map1135(ScriptWriter& w) {
  const Speaker& unseen = speakers::kStranger;
  w.Exit(1, Warp(1133, 19, 13, FaceKeep)).At(13, 27);
  // Stepping on (13,16) starts the whole scene; Map1136 puts its own step trigger on the same
  // cell.
  w.Step(2).At(13, 16);
  w.Add(LockInput());
  w.Add(Says(unseen, "……なにものだ。", OpMessageBottom));
  w.Add(Face(0, FaceLeftAlt));
  w.Add(Wait(10));
  w.Add(Face(0, FaceRightAlt));
  w.Add(Wait(10));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(1, OpMessageBottom, {"どこだ！　すがたを◆みせろ！"});
  w.Add(Says(unseen, "われは　この◆広間の　番人。", OpMessageBottom));
  w.Add(Says(unseen, "ここを◆とおりたくば……", OpMessageBottom));
  w.Add(Says(unseen, "ちからを　しめせ！", OpMessageBottom));
  w.Speech(3, OpMessageBottom, {"来るぞ！"});
  w.Add(MemberAsLeader(0));
  w.ExpectNext(17);
  w.Add(Battle(500));
  w.Speech(2, OpMessage, {"やったか……？"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(PanView(0, 48, 0, 1));
  w.Add(Says(Member(2), "まだ　けはいが◆する……", OpMessageBottom));
  w.Speech(4, OpMessageBottom, {"番人よ！", "わたしたちは　先へ◆すすみたいだけだ。"});
  w.Add(Face(0, FaceDownAlt));
  w.ExpectNext(27);
  // Choice 100 offers the two answers; HallShakes is written once before JumpTo(100) and once
  // after it, so either answer ends on the same shake and warp.
  w.Add(Choice(100, "番人に　なんと　こたえる？◆たたかいに　きたのではない◆とおして　もらう"));
  HallShakes(w);
  w.JumpTo(100);
  HallShakes(w);
}

// The keeper walks in, talks and walks off to his quarters; he vanishes
// where his walk ends, and the hall's cell is covered from then on.
void TheKeeperWalksIn(ScriptWriter& w) {
  // Every step of the keeper, in and out, shares this option with through switched off.
  const StepOptions walk{.through = false};
  w.Add(Face(0, FaceLeftAlt));
  w.Chain(Face(kKeeper, FaceDownAlt));
  w.Steps(kKeeper, StepDown, 1, 4, walk);
  w.Add(PanView(-48, 0, -1, 0));
  w.Steps(kKeeper, StepRight, 1, 3, walk);
  w.Steps(kKeeper, StepDown, 1, 2, walk);
  w.Add(Face(0, FaceUpAlt));
  w.Steps(kKeeper, StepRight, 1, 5, walk);
  w.Add(Face(kKeeper, FaceDownAlt));
  w.ExpectNext(22);
  w.Speech(1, OpMessage, {"あなたは……？"});
  w.Add(Says(kHallKeeper,
             "わしは　この　砦の◆番人の　世話を　しておる◆" + std::string(names::kHallKeeper) + "じゃ。"));
  w.Add(Says(kHallKeeper, "番人が　ひとを◆とおしたのは◆なんねんぶりかのう。"));
  w.Add(Says(kHallKeeper, "おぬしらの　ちからは◆ほんものと　いうことじゃ。"));
  w.Add(Says(kHallKeeper, "よくぞ　まいった。"));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(4, OpMessage, {"この　砦には◆なにが　あるのですか？"});
  w.Add(Face(0, FaceUpAlt));
  w.Add(Says(kHallKeeper, "むかしの　ひとびとが◆のこした◆たからが　ねむっておる。"));
  w.Add(Says(kHallKeeper, "おぬしらに　わたすべき◆ものじゃ。"));
  w.Speech(3, OpMessage, {"ぼくたちに？"});
  w.Add(Says(kHallKeeper, "はなしは　わしの◆へやで　しよう。"));
  w.Add(Says(kHallKeeper, "この　広間の　おくの◆とびらから　はいるがよい。"));
  w.Add(Says(kHallKeeper, "まっておるぞ。"));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(40);
  w.Add(PanView(0, -48, 0, -1));
  w.Steps(kKeeper, StepLeft, 1, 5, walk);
  w.Steps(kKeeper, StepUp, 1, 2, walk);
  w.Steps(kKeeper, StepLeft, 1, 3, walk);
  // kFortressKeeperMet makes condition 1 true here (covering the step trigger and hiding the
  // keeper) and in Map1133 (switching its stairs to 1136), so the scene plays once.
  w.Add(SetFlag(flags::kFortressKeeperMet));
  w.Last(UnlockInput());
}

void Map1136(ScriptWriter& w) {
  w.Exit(1, Warp(1133, 19, 13, FaceKeep)).At(13, 27);
  // The door to the keeper's quarters; Map1138's exit brings the party back to (5,7), the keeper's
  // cell here, which is empty once the flag is set.
  w.Exit(2, Warp(1138, 10, 15, FaceKeep)).At(5, 6);
  w.Step(5).At(13, 16);
  TheKeeperWalksIn(w);
  // Inert(6) on level 1 covers the Step(5) cell once condition 1 holds.
  w.Inert(6).At(13, 16, 1).Condition(1);
  const int16_t keeper = WalkerTrigger(9, kKeeper);
  // Event 10 shows the keeper next to the door to his quarters; event 11 on level 1 makes him
  // invisible under condition 1.
  w.Event(10).At(5, 7).Sprite(LookKeeper).Trigger(keeper);
  w.Event(11).At(5, 7, 1).Sprite(LookInvisible).Trigger(keeper).Condition(1);
  w.Condition(1, IfFlagSet(flags::kFortressKeeperMet));
}

// Played from event 10 in Map1138; kTempleOpened, set just before the closing UnlockInput, is what
// makes event 11 apply there instead.
void TheKeepersGift(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(kHallKeeper, "おお　きたか。◆まっておったぞ。"));
  w.Speech(2, OpMessage, {"わたすべき◆ものとは？", "おしえて　ください。"});
  w.Add(Says(kHallKeeper, "むかし　この　地に◆そらとぶ　ふねが　あった。"));
  w.Add(Says(kHallKeeper, "ふねを　うごかした◆きかんが　これじゃ。"));
  w.Add(Says(kHallKeeper, "わしは　これを◆まもるために◆ここに　おった。"));
  w.Add(Says(kHallKeeper, "番人を　こえた◆おぬしらに◆たくそう。"));
  w.Add(Says(kHallKeeper, "うけとって　くれ。"));
  w.ExpectNext(13);
  w.Add(Sound(806));
  w.Add(KeyItem(kEngine));
  w.Add(Message("「古代の機関」を　手に入れた！"));
  w.Speech(1, OpMessage, {"これが……"});
  w.Add(Says(kHallKeeper, "ふねを　つくる　ものに◆みせるが　よい。"));
  w.Add(Says(kHallKeeper, "きっと　つかいかたが◆わかるはずじゃ。"));
  w.Add(Says(kHallKeeper, "おぬしらの　旅の◆ちからに　なるじゃろう。"));
  w.Add(Says(Member(1), "ありがとう◆ございます。"));
  w.Add(Face(0, FaceDownAlt));
  w.Speech(4, OpMessage, {"さっそく◆もどりましょう。"});
  w.Speech(2, OpMessage, {"ええ。"});
  w.Speech(1, OpMessage, {"いこう！"});
  w.Add(MemberAsLeader(0));
  w.Add(SetFlag(flags::kTempleOpened));
  w.ExpectNext(31);
  w.Last(UnlockInput());
}

void Map1138(ScriptWriter& w) {
  w.Exit(1, Warp(1136, 5, 7, FaceKeep)).At(10, 16);
  // Level 1 page of the keeper under condition 1 (kTempleOpened): after the gift he only gives
  // this one farewell line.
  w.Event(11).At(10, 10, 1).Sprite(LookKeeper).Trigger(TriggerExamine).Condition(1).Commands();
  w.Last(Says(kHallKeeper, "また　いつでも◆たずねて　くるが　よい。"));
  w.Event(10).At(10, 10).Sprite(LookKeeper).Trigger(TriggerExamine).Commands();
  TheKeepersGift(w);
  // The cook's two events share this trigger and the cell (8,6); event 15 on level 1 takes over
  // once flag 2036 is set.
  const int16_t cook = WalkerTrigger(0, 2);
  w.Event(14).At(8, 6).Sprite(LookCook).Trigger(cook).Commands();
  w.Add(Says(kCook, "あら　おきゃくさま！"));
  w.Add(Says(kCook, "ここまで　くるなんて◆たいへん　だったでしょう。"));
  w.Add(Says(kCook, "とっておきの　料理を◆おしえて　あげるわ。"));
  w.Add(LearnRecipe(kCooksDish));
  // Flag 2036 is set before the sound and message, and it enables event 15, so the recipe is
  // taught once.
  w.Add(SetFlag(2036));
  w.Chain(Sound(806));
  w.Last(Message(w.RecipeLearned(kCooksDish)));
  w.Event(15).At(8, 6, 1).Sprite(LookCook).Trigger(cook).Condition(2).Commands();
  w.Last(Says(kCook, "りょうりは　こころを◆こめるのが　いちばんよ。"));
  w.Condition(1, IfFlagSet(flags::kTempleOpened));
  w.Condition(2, IfFlagSet(2036));
}

// 1137 and 1139 are listed with a null builder; no exit written in this file leads to either.
constexpr MapBlock kBlocks[] = {{1132, Map1132}, {1133, Map1133}, {1134, Map1134}, {1135, Map1135},
                                {1136, Map1136}, {1138, Map1138}, {1137, nullptr}, {1139, nullptr}};

}  // namespace

std::span<const MapBlock> GuardianHallBlocks() { return kBlocks; }

}  // namespace qrzt
