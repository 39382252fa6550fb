// The guardian's cave (1015..1019, 1022, 1023), the airship's resting place
// beyond it (1024) and the ruined village west of it (1021).
//
// Four floors of chests lead down to the chamber where a voice laughs (88),
// the guardian shows itself (89 while it is seen), is fought and leaves the
// seal token (90). North of the chamber the party sights the airship (95),
// which is set down on the field; from then on the chamber's north exit
// leads straight out to the field. The ruined village's name changer keeps
// an inn now, and stands there only while the renamer has not left the
// coast town.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kGuardianSlot = 3;
constexpr int16_t kGuardianLook = 85;
constexpr int16_t kMonsterChestClosed = 1111;
constexpr int16_t kMonsterChestOpened = 1112;
constexpr int16_t kRecipeLook = 1008;
constexpr int kNoStep = 7;

const Speaker kVoice{"？？？"};
const Speaker kGuardian{"守り神"};
const Speaker kNameChanger{"名づけ屋"};

void Map1015(ScriptWriter& w) {
  w.Exit(1, Warp(1001, 84, 51, FaceDownAlt)).At(5, 5);
  w.Exit(2, Warp(1016, 32, 13, FaceKeep)).At(44, 15);
  w.Exit(3, Warp(1016, 2, 43, FaceKeep)).At(5, 39);
  w.Exit(4, Warp(1016, 40, 43, FaceKeep)).At(38, 41);
  w.ExpectNext(5);
  w.Chest(26, 22, 11, 4);
  w.Find(Gold(30), 601, ScriptWriter::GoldObtained(30));
  w.Condition(4, IfFlagSet(601));
}

void Map1016(ScriptWriter& w) {
  w.Exit(1, Warp(1015, 44, 14, FaceKeep)).At(32, 12);
  w.Exit(2, Warp(1015, 5, 38, FaceKeep)).At(2, 42);
  w.Exit(3, Warp(1017, 39, 29, FaceKeep)).At(28, 48);
  w.Exit(4, Warp(1015, 38, 40, FaceKeep)).At(40, 42);
  w.Exit(5, Warp(1017, 35, 29, FaceKeep)).At(18, 29);
  w.Exit(6, Warp(1017, 8, 33, FaceKeep)).At(2, 29);
  w.ExpectNext(7);
  w.Treasure(20, 32, 29, 576, 602, 21);
  w.Treasure(22, 21, 44, 7, 603, 22);
  w.Treasure(24, 35, 21, 263, 604, 23);
  w.Treasure(26, 33, 30, 38, 605, 24);
  w.Treasure(28, 6, 40, 857, 606, 25);
}

void Map1017(ScriptWriter& w) {
  w.Exit(1, Warp(1016, 2, 28, FaceKeep)).At(8, 32);
  w.Exit(2, Warp(1018, 33, 13, FaceKeep)).At(41, 19);
  w.Exit(3, Warp(1018, 36, 23, FaceKeep)).At(43, 28);
  w.Exit(4, Warp(1016, 28, 47, FaceKeep)).At(39, 28);
  w.Exit(5, Warp(1016, 18, 28, FaceKeep)).At(35, 28);
  w.Blocker(6).At(32, 26);
  w.ExpectNext(6);
  w.Treasure(20, 23, 39, 42, 607, 21);
  w.Treasure(22, 24, 17, 2, 608, 22);
  w.Treasure(24, 34, 19, 35, 609, 23);
}

void Map1018(ScriptWriter& w) {
  w.Exit(1, Warp(1019, 6, 4, FaceKeep)).At(3, 15);
  w.Exit(2, Warp(1017, 41, 18, FaceKeep)).At(33, 12);
  w.Exit(3, Warp(1019, 24, 20, FaceKeep)).At(20, 19);
  w.Exit(4, Warp(1017, 43, 27, FaceKeep)).At(36, 22);
  w.Exit(5, Warp(1023, 6, 25, FaceKeep)).At(6, 5);
  w.Exit(6, Warp(1022, 16, 25, FaceKeep)).At(16, 5);
}

// The twin side rooms: both lead back to the fourth floor.
void Map1022And1023(ScriptWriter& w) {
  w.Exit(1, Warp(1018, 6, 6, FaceKeep)).At(6, 26);
  w.Exit(2, Warp(1018, 16, 6, FaceKeep)).At(16, 26);
  w.SavePoint(11).At(11, 12);
}

// A laugh ahead, heard once.
void FirstLaughter(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(SetFlag(flags::kGuardianCaveLaughHeard));
  w.Add(Says(kVoice, "ふっふっふ……。", OpMessageBottom));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Message("（いまの　声は……？）"));
  w.Add(Message("（この　奥から　聞こえた）"));
  w.Add(Face(0, FaceUpAlt));
  w.Last(UnlockInput());
}

// The guardian shows itself, walks up, challenges the party, is fought,
// blinks out and leaves the seal token.
void GuardianScene(ScriptWriter& w) {
  w.Add(LockInput());
  w.Chain(Music(39));
  w.Add(Says(kVoice, "ようこそ……◆旅の　者よ。", OpMessageBottom));
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "だれ！？◆どこに　いるの！"));
  w.Add(Says(kVoice, "ここだ……◆おまえたちの　すぐ　そばよ。", OpMessageBottom));
  w.Add(Face(0, FaceLeftAlt));

  w.ExpectNext(33);
  w.Add(PanView(64, 0, 1, 0));
  w.Add(Wait(56));
  w.Add(Face(kGuardianSlot, FaceUpAlt));
  w.Add(SetFlag(89));
  w.Add(Wait(4));
  w.Add(Face(kGuardianSlot, FaceUp));
  w.Add(Wait(4));
  w.Add(PanView(-64, 0, -1, 0));

  w.ExpectNext(41);
  for (int k = 0; k < 6; ++k) w.Add(WalkerStep(kGuardianSlot, StepRight, 1));
  w.Chain(Face(0, FaceUpAlt));
  w.Add(Face(kGuardianSlot, FaceDownAlt));
  w.Add(Wait(5));
  w.Add(WalkerStep(kGuardianSlot, StepRight, 1));
  w.Add(Face(kGuardianSlot, FaceDownAlt));

  w.ExpectNext(52);
  Talk(w, OpMessageBottom, kGuardian, {"わたしは　この　洞窟の◆守り神。◆しるしを　守る　者。"});
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "しるし……？◆なんの　ことだ？", OpMessageBottom));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "わたしたちは◆先を　急いで　いるの。", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  Talk(w, OpMessageBottom, kGuardian,
       {"しるしが　ほしくば◆力を　しめせ。", "わたしを　たおして◆みせるが　よい！◆いくぞ！"});

  w.ExpectNext(60);
  w.Add(WalkerStep(kGuardianSlot, StepUp, 1, {.keep_facing = true}));
  w.Add(WalkerStep(kGuardianSlot, StepUp, 1, {.keep_facing = true}));
  for (int k = 0; k < 3; ++k) w.Add(WalkerStep(kGuardianSlot, StepDown, 4));
  w.Add(Battle(286));
  GainSealToken(w);

  w.ExpectNext(68);
  Talk(w, OpMessageBottom, kGuardian,
       {"みごとだ……。◆その　力　本物だな。", "しるしを　さずけよう。", "さらばだ……　旅の　者よ。◆◆"});
  // Two pauses of a step's length: a direction that moves nobody.
  for (int k = 0; k < 2; ++k) w.Add(WalkerStep(kGuardianSlot, kNoStep, 1, {.no_count = true}));
  // The guardian blinks five times and is gone.
  w.ExpectNext(73);
  Blink(w, 89, 5, {.first = 1});
  w.ExpectNext(93);
  w.Add(MessageBottom("守り神の　しるしを◆手に入れた！"));
  w.Add(SetFlag(flags::kGuardianCaveTokenGiven));
  w.Chain(Music(116));
  w.Last(UnlockInput());
}

void Map1019(ScriptWriter& w) {
  w.Exit(1, Warp(1018, 3, 14, FaceKeep)).At(6, 3);
  w.Exit(2, Warp(1018, 20, 18, FaceKeep)).At(24, 19);
  w.Exit(3, Warp(1024, 13, 20, FaceKeep)).At(20, 2);
  w.Exit(4, Warp(1001, 86, 47, FaceKeep)).At(20, 2, 1).Condition(4);
  w.ExpectNext(5);
  w.Treasure(20, 45, 39, 180, 610, 21);
  w.Treasure(22, 44, 42, 181, 611, 22);
  w.Treasure(24, 43, 40, 171, 612, 23);
  w.ExpectNext(17);
  w.Step(10).At(20, 12);
  FirstLaughter(w);
  w.Cover(11, 1).At(20, 12);
  w.ExpectNext(25);
  w.Step(12).At(20, 10);
  GuardianScene(w);
  w.Cover(13, 3).At(20, 10);
  const int16_t guardian = WalkerTrigger(9, kGuardianSlot);
  w.Event(18).At(13, 8).Sprite(LookInvisible).Trigger(guardian);
  w.Event(19).At(13, 8, 1).Sprite(kGuardianLook).Trigger(guardian).Condition(2);
  w.ExpectNext(97);
  // The chest with a monster: the battle, then the find.
  MonsterChest(w, 31, 41, 44, 287, 613, 24, "たからばこの　中から　魔物が！",
               {.item = 406, .looks = {kMonsterChestClosed, kMonsterChestOpened}});
  w.ExpectNext(105);
  w.Condition(1, IfFlagSet(flags::kGuardianCaveLaughHeard));
  w.Condition(2, IfFlagSet(89));
  w.Condition(3, IfFlagSet(flags::kGuardianCaveTokenGiven));
  w.Condition(4, IfFlagSet(flags::kPastAirshipFound));
}

// Crossing the row, the party sights the airship and it is set down on
// the field.
void Map1024(ScriptWriter& w) {
  w.Exit(1, Warp(1019, 20, 3, FaceKeep)).At(13, 21);
  w.Step(2).Area(5, 11, 20, 11);
  w.Add(LockInput());
  w.Add(SetFlag(flags::kPastAirshipFound));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "見て！　飛空艇よ！◆これで　空を　行けるわ！"));
  w.Add(MemberAsLeader(0));
  w.Add(ParkAirshipAt1001());
  w.Add(UnlockInput());
  w.Last(Warp(1001, 86, 47, FaceKeep));
}

void Map1021(ScriptWriter& w) {
  w.Exit(1, Warp(1001, 13, 29, FaceDownAlt)).At(12, 38);
  w.Event(10).At(12, 30).Sprite(28).Trigger(TriggerExamine).Commands();
  w.Add(Message("ここは　遺跡の　村。◆むかしは　にぎやかだった。"));
  w.Add(Message("南に　行けば　長者の◆屋敷が　あるよ。"));
  w.Last(Message("屋敷の　東には◆川に　はさまれた　町が　ある。"));

  // The name changer stands here only while the renamer has not left the
  // coast town; his commands are written either way.
  w.ExpectNext(5);
  if (w.Flag(flags::kRenamerGone) == 0) {
    w.Event(11).At(8, 27).Sprite(82).Trigger(WalkerTrigger(0, 1)).Commands();
  }
  Talk(w, OpMessage, kNameChanger, {"いまは　宿屋を◆はじめてね。◆よって　いくかい？"});
  w.Add(OpenShop(1));
  w.ShopRow(1, ShopKindInn, {300});
  w.Add(Says(kNameChanger, "むかしの　仕事も◆まだ　やって　いるよ。◆名前を　どうぞ。"));
  w.Add(OpenRenameMenu());
  w.Add(SetFlag(274));
  w.Last(Says(kNameChanger, "いい　名前だ。◆大事に　するんだよ。"));

  w.ExpectNext(11);
  w.Event(12).At(19, 27).Sprite(35).Trigger(WalkerTrigger(2, 3)).Commands();
  w.Add(Message("このまえ　空を　飛ぶ◆船が　東に　落ちて　いった。"));
  w.Last(Message("あれは　いったい◆なんだったんだろう？"));

  w.ExpectNext(13);
  w.Event(50).At(21, 28).Sprite(kRecipeLook).Trigger(TriggerExamine).Condition(0).Commands();
  w.Gift(LearnRecipe(22), 586, w.RecipeLearned(22));
  w.Event(51).At(21, 28, 1).Sprite(kRecipeLook).Trigger(TriggerStep).Condition(12);
  w.Condition(12, IfFlagSet(586));
}

constexpr MapBlock kBlocks[] = {
    {1015, Map1015},        {1016, Map1016},        {1017, Map1017}, {1018, Map1018}, {1019, Map1019},
    {1022, Map1022And1023}, {1023, Map1022And1023}, {1024, Map1024}, {1021, Map1021}, {1020, nullptr},
    {1025, nullptr},        {1026, nullptr},        {1027, nullptr}, {1028, nullptr},
};

}  // namespace

std::span<const MapBlock> GuardiansCaveBlocks() { return kBlocks; }

}  // namespace qrzt
