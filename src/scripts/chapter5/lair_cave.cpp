// The cave of sector 139 (830..836): three floors down to a dragon's lair,
// a save room, and a passage into the inventor's laboratory, sunk and
// joined to the caves, where the guardian of life waits by a chest. The
// lair's dragon is one of the eight; beaten last of them, it leaves a
// crystal shard that gives a job. The ids 837..849 hold no map.
#include <string>

#include "frame/story_flags.h"
#include "scripts/eight_dragons.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

// The flags of the other fangs: with both set, this one completes the four.
constexpr int kOtherFangs[] = {flags::kAnnexFangTaken, flags::kBasementFangTaken};

// Speaker for the guardian's lines in GuardiansChest, named by entry 5 of names::kGuardians; the
// opening line before the guardian appears uses kStranger instead.
const Speaker kLifeGuardian{names::kGuardians[5]};

// A chest of count pieces of one item, given one by one.
void ChestOfMany(ScriptWriter& w, int e, int x, int y, int item, int count, int flag, int c) {
  // The chest event e at (x, y) takes condition c; the loop adds count − 1 pieces and Find gives
  // the last one with the flag and the message, so count 5 writes four Item commands before Find,
  // count 1 writes none, and the message still shows the full count.
  w.Chest(e, x, y, c);
  for (int k = 1; k < count; ++k) w.Add(Item(item));
  w.Find(Item(item), flag, "「" + w.ItemName(item) + "」を　" + std::to_string(count) + "こ◆手に入れた！");
  // Condition c reads the chest's own flag, so each chest on a map needs its own c: Map830 uses 1
  // and 2, Map831 uses 1 to 3.
  w.Condition(c, IfFlagSet(flag));
}

void Map830(ScriptWriter& w) {
  // Exit 1 leads back out to map 139; exit 2 goes down to 831, whose exit 1 strip returns to (17,
  // 8), one row above this exit's cell.
  w.Exit(1, Warp(139, 42, 23, FaceDownAlt)).At(18, 26);
  w.Exit(2, Warp(831, 13, 3, FaceKeep)).At(17, 9);
  ChestOfMany(w, 31, 6, 18, 2, 5, 970, 1);
  ChestOfMany(w, 33, 21, 5, 4, 5, 971, 2);
}

void Map831(ScriptWriter& w) {
  w.Exit(1, Warp(830, 17, 8, FaceKeep)).Area(12, 2, 14, 2);
  // Both exits go to 832, at different cells; 832's exits 1 and 2 bring the party back one row
  // above each of them, at (13, 20) and (28, 21).
  w.Exit(2, Warp(832, 16, 3, FaceKeep)).At(13, 21);
  w.Exit(3, Warp(832, 33, 9, FaceKeep)).At(28, 22);
  ChestOfMany(w, 31, 4, 12, 1, 10, 972, 1);
  ChestOfMany(w, 33, 4, 13, 1, 10, 973, 2);
  ChestOfMany(w, 35, 35, 10, 21, 5, 974, 3);
  w.ExpectNext(38);
  w.Treasure(37, 37, 15, 197, 975, 4);
  // Two unseen stones on the upper layer.
  w.Event(41).At(10, 17, 1).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.Event(42).At(15, 17, 1).Sprite(LookBlocker).Trigger(TriggerExamine);
}

void Map832(ScriptWriter& w) {
  w.Exit(1, Warp(831, 13, 20, FaceKeep)).At(16, 2);
  w.Exit(2, Warp(831, 28, 21, FaceKeep)).At(33, 8);
  w.Exit(3, Warp(833, 26, 3, FaceKeep)).At(22, 40);
  w.Treasure(31, 10, 15, 5, 976, 1);
  w.Treasure(33, 20, 19, 868, 977, 2);
}

// The dragon of the lair; the shard follows only when the map was entered
// with the seven other dragons beaten.
void LairDragon(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message("八竜の　一体が◆すがたを　あらわした！"));
  w.Add(Battle(192));
  w.Add(SetFlag(flags::kLairCaveDragon));
  // This if is decided while the map is built, not while the commands play, so the shard lines are
  // written only if the check passes with the flags as they stood at entry; the own flag passed in
  // is set by the command above only when the event plays.
  if (OtherDragonsBeaten(w, flags::kLairCaveDragon)) {
    w.Add(Message("八竜を　すべて　たおした！"));
    w.Add(Message("竜の　からだから◆なにかが　こぼれおちた。"));
    w.Add(Message("クリスタルの　かけらだ！"));
    w.Add(MemberAsLeader(0));
    w.FanfareSpin();
    w.Add(Message("かけらから　「" + w.JobName(kEightDragonsJob) + "」の◆ジョブを　さずかった！"));
    w.Add(GrantJobToAll(kEightDragonsJob));
    w.Add(ResumeMusic());
  }
  w.Last(UnlockInput());
}

void Map833(ScriptWriter& w) {
  // Exit 1 has three cells: the way up at (26, 2) and the pair (12, 34), (12, 35), which exit 1 of
  // 834, 835 and 836 also carries.
  w.Exit(1, Warp(832, 22, 39, FaceKeep)).At(26, 2).At(12, 34).At(12, 35);
  w.Exit(2, Warp(834, 9, 6, FaceKeep)).At(32, 16);
  w.Exit(3, Warp(835, 9, 6, FaceKeep)).At(13, 35);
  w.Treasure(31, 24, 41, 459, 978, 1);
  w.Treasure(33, 27, 41, 843, 979, 2);
  // The gold chest pairs Chest with Find directly instead of using Treasure; its condition 3 is
  // bound to flag 980 at the end of this map.
  w.Chest(35, 23, 41, 3);
  w.Find(Gold(9999), 980, ScriptWriter::GoldObtained(9999));
  w.Treasure(37, 25, 42, 51, 981, 4);
  w.Treasure(39, 28, 40, 23, 982, 5);
  w.Treasure(41, 16, 7, 846, 983, 6);
  w.ExpectNext(28);
  w.Event(43).At(26, 25).Sprite(71).Trigger(WalkerTrigger(1, 1)).Commands();
  LairDragon(w);
  // A layer-1 event on the dragon's cell, invisible and gated by condition 7, the dragon's flag.
  w.Event(44).At(26, 25, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(7);
  // The hidden passage near the way to the laboratory.
  EventWriter passage = w.Event(50);
  // The passage spans 26 cells: column 10 rows 18..31 (14), rows 18 and 31 at columns 11..13 (3
  // each), (13, 17), and column 13 rows 28..32 (5).
  passage.Area(10, 18, 10, 31).Area(11, 18, 13, 18).Area(11, 31, 13, 31).At(13, 17).Area(13, 28, 13, 32);
  passage.Sprite(1051).Trigger(TriggerStep).Passage(2);
  w.Condition(3, IfFlagSet(980));
  w.Condition(7, IfFlagSet(flags::kLairCaveDragon));
}

void Map834(ScriptWriter& w) {
  w.Exit(1, Warp(833, 32, 15, FaceKeep)).At(9, 5).At(12, 34).At(12, 35);
  w.SavePoint(11).At(9, 11);
}

void Map835(ScriptWriter& w) {
  w.Exit(1, Warp(833, 13, 34, FaceKeep)).At(9, 5).At(12, 34).At(12, 35);
  // Exit 2 lands at (6, 5) in 836, the cell of that map's step event 11, so the arrival scene
  // starts on entry.
  w.Exit(2, Warp(836, 6, 5, FaceKeep)).At(9, 17);
}

void LabArrival(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Wait(15));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1),
       {"ここは……◆" + std::string(names::kShipBuilder) + "の　研究所！",
        "しずんで　洞窟と◆つながって　いたのか。"});
  w.Add(MemberAsLeader(2));
  Talk(w, OpMessage, Member(2), {std::string(names::kShipBuilder) + "は◆どこに　いるの……？"});
  w.Add(MemberAsLeader(0));
  // This flag is condition 1 of Map836, which gates the cover event 12 on the same cell as the
  // step.
  w.Add(SetFlag(flags::kSunkenLabArrival));
  w.Last(UnlockInput());
}

void GuardiansChest(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(kStranger, "よく　来たな◆クリスタルの　戦士たちよ。", OpMessageBottom));
  w.Add(Face(0, FaceUpAlt));
  // Blink drives kLifeGuardianShown, the flag of condition 3 that gates the guardian's visible
  // twin, event 34; the closing Blink after the farewell passes .first = 1.
  Blink(w, flags::kLifeGuardianShown, 6, {.wait = 4});
  w.ExpectNext(39);
  w.Add(MemberAsLeader(3));
  Talk(w, OpMessageBottom, Member(3), {"十三人の◆守護者の　ひとり……！"});
  w.Steps(1, StepDown, 1, 3);
  Talk(w, OpMessageBottom, kLifeGuardian,
       {"いかにも。◆われは　命を　つかさどる者。",
        "おまえたちは　四つの　牙を◆あつめ　究極の　召喚獣を◆よみがえらせる　つもりだな。",
        "かつて　われら　守護者が◆封じた　あの力を。", "わが　あるじの　命により……",
        "おまえたちの　命◆もらいうける！", "ゆくぞ！"});
  w.ExpectNext(50);
  w.Add(Battle(191));
  GainSealToken(w);
  Talk(w, OpMessageBottom, kLifeGuardian, {"ぐっ……◆見事だ……。"});
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessageBottom, Member(4), {std::string(names::kShipBuilder) + "は◆どこだ！"});
  Talk(w, OpMessageBottom, kLifeGuardian, {"ふっ……◆気に　なるか。"});
  Talk(w, OpMessageBottom, Member(4), {"まさか……◆あいつに　なにか　したのか！"});
  Talk(w, OpMessageBottom, kLifeGuardian, {"あんしん　しろ。", "あの　女は　生きて　いる。"});
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessageBottom, Member(1), {"ほんとうか！？"});
  Talk(w, OpMessageBottom, kLifeGuardian,
       {"われには◆命の　おわりが　見える。", "だが　それが　どこかは◆わからぬ。",
        "そして　わが　命も◆ここで　おわる……。", "おまえたちなら　究極の◆召喚獣を　手に　できるやも◆しれぬ。",
        "さらばだ……。"});
  w.ExpectNext(67);
  Blink(w, flags::kLifeGuardianShown, 6, {.wait = 4, .first = 1});
  w.Add(MessageBottom("封印の　しるしを◆手に入れた！"));
  w.Add(Wait(5));
  w.Add(KeyItem(14));
  // This flag is condition 2 of Map836, gating the opened-chest event 52 on the chest's cell.
  w.Add(SetFlag(flags::kLaboratoryFangTaken));
  w.Add(Sound(806));
  w.Add(Wait(5));
  w.Add(MemberAsLeader(0));
  w.FanfareSpin();
  w.Add(Message("「" + std::string(names::kFang) + "」を　手に入れた！"));
  w.Add(MemberAsLeader(4));
  Talk(w, OpMessage, Member(4), {std::string(names::kShipBuilder) + "……◆どこへ　行ったんだ。"});
  w.Add(MemberAsLeader(1));
  w.ExpectNext(118);
  w.Add(ResumeMusic());
  // Also decided at build time: the closing lines are written only if both other fang flags read 1
  // at entry; this fang's own flag, set a few commands above, is not part of the check.
  if (w.Flag(kOtherFangs[0]) == 1 && w.Flag(kOtherFangs[1]) == 1) {
    w.Add(MemberAsLeader(1));
    Talk(w, OpMessage, Member(1), {"これで　四つの　牙が◆そろった！", "あの　場所へ　行こう！"});
    w.Add(MemberAsLeader(0));
  }
  w.Last(UnlockInput());
}

void Map836(ScriptWriter& w) {
  w.Exit(1, Warp(835, 9, 16, FaceKeep)).At(6, 4).At(12, 34).At(12, 35);
  w.Step(11).At(6, 5);
  LabArrival(w);
  w.Cover(12, 1).At(6, 5).Trigger(3);
  w.ExpectNext(12);
  w.Event(51).At(17, 10).Sprite(1113).Trigger(TriggerExamine).Commands();
  GuardiansChest(w);
  w.Event(52).At(17, 10, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(2);
  // The guardian shows while the flag is set.
  w.Event(33).At(17, 6).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1));
  w.Event(34).At(17, 6, 1).Sprite(1094).Trigger(WalkerTrigger(9, 1)).Condition(3);
  w.Event(32).At(13, 4).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  // Event 32, an examinable blocker at (13, 4), teaches recipe 56; its flag kCanalRecipeLearned
  // satisfies condition 12 of the invisible twin, event 35.
  w.Gift(LearnRecipe(56), flags::kCanalRecipeLearned, w.RecipeLearned(56));
  w.Event(35).At(13, 4, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(12);
  w.Condition(1, IfFlagSet(flags::kSunkenLabArrival));
  w.Condition(2, IfFlagSet(flags::kLaboratoryFangTaken));
  w.Condition(3, IfFlagSet(flags::kLifeGuardianShown));
  w.Condition(12, IfFlagSet(flags::kCanalRecipeLearned));
}

// Every id from 830 to 849 has an entry, with 837..849 paired with nullptr.
constexpr MapBlock kBlocks[] = {{830, Map830},  {831, Map831},  {832, Map832},  {833, Map833},  {834, Map834},
                                {835, Map835},  {836, Map836},  {837, nullptr}, {838, nullptr}, {839, nullptr},
                                {840, nullptr}, {841, nullptr}, {842, nullptr}, {843, nullptr}, {844, nullptr},
                                {845, nullptr}, {846, nullptr}, {847, nullptr}, {848, nullptr}, {849, nullptr}};

}  // namespace

std::span<const MapBlock> LairCaveBlocks() { return kBlocks; }

}  // namespace qrzt
