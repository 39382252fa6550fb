// The basement under the ancient tower (871..877): three floors in two
// states each, between which a lever on every floor moves the party at
// once; the third floor holds one of the eight dragons and six chests; the
// deepest floor a sword spirit whose timed trial gives a summon, a guardian
// who ambushes the party and leaves a seal token, and the chest of one of
// the four fangs. Map 870, the tower's entrance floor above, is the
// tower's own; the ids 878 and 879 hold no map.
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

constexpr int kSpiritsSword = 968;

const Speaker kBasementGuardian{names::kGuardians[7]};

// The lever on cells of the floor: the first state (odd id) moves to the
// second at once, the second back, to the same place and facing.
void Lever(ScriptWriter& w, std::initializer_list<std::pair<int, int>> cells) {
  const bool first = w.MapId() % 2 == 1;
  EventWriter lever = w.Event(31);
  for (const auto& [x, y] : cells) lever.At(x, y);
  lever.Sprite(first ? 1111 : 1161).Trigger(TriggerExamine).Commands();
  w.Add(SetFlag(flags::kSoldiersRingFindable));
  w.Add(Sound(806));
  w.Last(WarpBy(first ? 1 : -1, 0, 0, FaceKeep, WarpAtOnce));
}

void Map871And872(ScriptWriter& w) {
  w.Step(1).At(6, 29);
  w.Chain(Music(50));
  w.Last(Warp(870, 12, 22, FaceRightAlt));
  w.Exit(2, Warp(875, 30, 39, FaceKeep)).At(35, 6);
  Lever(w, {{24, 29}});
  w.Treasure(33, 20, 28, 7, 994, 1);
  w.Treasure(35, 13, 9, 8, 995, 2);
  w.Treasure(37, 8, 8, 161, 996, 3);
}

void Map873And874(ScriptWriter& w) {
  w.Exit(1, Warp(875, 30, 43, FaceKeep)).At(28, 41);
  w.DoorWarp(2, names::kTowerDepths, std::nullopt, Warp(877, 12, 22, FaceKeep)).At(39, 34);
  Lever(w, {{21, 17}, {36, 15}});
  w.Treasure(33, 24, 9, 313, 997, 1);
  w.Treasure(35, 5, 13, 829, 998, 2);
}

// The dragon; the shard follows only when the map was entered with the
// seven other dragons beaten.
void BasementDragon(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message("八竜の　一体が◆すがたを　あらわした！"));
  w.Add(Battle(217));
  w.Add(StopCountdown());
  w.Add(SetFlag(flags::kTowerBasementDragon));
  if (OtherDragonsBeaten(w, flags::kTowerBasementDragon)) {
    w.Add(Message("八竜を　すべて　たおした！"));
    w.Add(Message("竜の　からだから◆なにかが　こぼれおちた……◆ひかる　ものが　ある。"));
    w.Add(Message("これは……◆クリスタルの　かけらだ！"));
    w.Add(MemberAsLeader(0));
    w.FanfareSpin();
    w.Add(Message("かけらが　かがやいた！◆かけらから　「" + w.JobName(kEightDragonsJob) +
                  "」の◆ジョブを　さずかった！"));
    w.Add(GrantJobToAll(kEightDragonsJob));
    w.Add(ResumeMusic());
  }
  w.Last(UnlockInput());
}

void Map875And876(ScriptWriter& w) {
  w.Exit(1, Warp(871, 35, 7, FaceKeep)).At(30, 40);
  w.Exit(2, Warp(873, 28, 40, FaceKeep)).At(30, 42);
  Lever(w, {{23, 17}, {41, 16}});
  w.Treasure(33, 41, 37, 2, 999, 1);
  w.Chest(35, 16, 18, 2);
  w.Find(Gold(30000), 800, ScriptWriter::GoldObtained(30000));
  w.Treasure(37, 49, 29, 851, 801, 3);
  w.Treasure(39, 17, 43, 240, 802, 4);
  w.Treasure(41, 20, 39, 5, 803, 5);
  w.Treasure(43, 19, 44, 23, 804, 6);
  w.ExpectNext(30);
  w.Event(45).At(18, 40).Sprite(77).Trigger(WalkerTrigger(1, 1)).Commands();
  BasementDragon(w);
  w.Event(46).At(18, 40, 1).Sprite(LookInvisible).Trigger(TriggerExamine).Condition(7);
  w.SavePoint(11).At(41, 45);
  w.Condition(2, IfFlagSet(800));
  w.Condition(7, IfFlagSet(flags::kTowerBasementDragon));
}

// The sword spirit's trial: a timed battle, then its sword as a summon.
void SpiritsTrial(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessageBottom, kStranger,
       {"わが　ねむりを◆さましたのは　おまえたちか。", "よかろう　その　いどみ◆うけて　たとう。",
        "時は　二分。◆それまでに　わしを　たおせ。"});
  w.Add(Battle(215));
  w.Add(StopCountdown());
  Talk(w, OpMessageBottom, kStranger,
       {"おまえたちの　力◆しかと　見とどけた。", "わが　剣は◆おまえたちと　ともに　ある。"});
  w.Add(SetFlag(flags::kSwordSpiritTrialPassed));
  w.Add(MemberAsLeader(0));
  w.FanfareSpin();
  w.Add(Message("◆召喚獣　「" + w.ItemName(kSpiritsSword) + "」を◆手に入れた！"));
  w.Add(Item(kSpiritsSword));
  w.Chain(ResumeMusic());
  w.Add(Wait(10));
  w.Last(UnlockInput());
}

// A guardian shows itself and ambushes the party.
void GuardiansAmbush(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(kStranger, "まて。", OpMessageBottom));
  w.Add(MessageBottom("！！"));
  w.ExpectNext(37);
  Blink(w, flags::kBasementGuardianShown, 6);
  Talk(w, OpMessageBottom, kBasementGuardian,
       {"わが　名は◆" + std::string(names::kGuardians[7]) + "。", "十三人の　守護者の◆ひとり。",
        "あるじの　命により◆ここを　まもる。", "とおしは　せぬ。", "その　命◆ここで　おいて　ゆけ！"});
  w.ExpectNext(66);
  w.Add(Battle(214));
  GainSealToken(w);
  w.Add(MessageBottom("封印の　しるしを　手に入れた！"));
  w.Add(SetFlag(flags::kBasementGuardianShown, 0));
  w.Add(SetFlag(flags::kBasementGuardianBeaten));
  w.Add(Wait(20));
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(1));
  Talk(w, OpMessage, Member(1), {"守護者まで　あいてに◆しなくちゃ　ならないのか。"});
  w.Add(MemberAsLeader(2));
  w.Add(Message("*2◆「先は　まだ　長いわ。」"));
  w.Add(MemberAsLeader(0));
  w.Add(Face(1, FaceDownAlt));
  w.Last(UnlockInput());
}

// The chest of one of the four fangs; with the other fangs held when the
// map was entered, member 1 names the town to go to.
void FangChest(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(KeyItem(15));
  w.Add(SetFlag(flags::kBasementFangTaken));
  w.Add(Sound(806));
  w.Add(Wait(5));
  w.Add(MemberAsLeader(0));
  w.FanfareSpin();
  w.Add(Message("「" + std::string(names::kFang) + "」を　手に入れた！"));
  w.Add(ResumeMusic());
  if (w.Flag(flags::kAnnexFangTaken) == 1 && w.Flag(flags::kLaboratoryFangTaken) == 1) {
    w.Add(MemberAsLeader(1));
    Talk(w, OpMessage, Member(1), {"これで　四つの　牙が◆そろった！", "町へ　行って　みよう。"});
    w.Add(MemberAsLeader(0));
  }
  w.Last(UnlockInput());
}

void Map877(ScriptWriter& w) {
  w.Exit(1, Warp(873, 39, 35, FaceKeep)).At(12, 23);
  w.Blocker(2).At(11, 22).At(13, 22);
  w.Inert(21).At(12, 14);
  w.Event(22).At(12, 14, 1).Sprite(1142).Trigger(TriggerExamine).Condition(1);
  w.Event(31).At(11, 9).At(13, 9).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.Cover(32, 3).At(11, 9).At(13, 9);
  w.Event(24).At(12, 8, 1).Sprite(LookInvisible).Trigger(3).Condition(3);
  w.ExpectNext(2);
  w.Event(23).At(12, 8).Sprite(80).Trigger(WalkerTrigger(9, 1)).Commands();
  SpiritsTrial(w);
  w.ExpectNext(33);
  w.Event(12).At(12, 15, 1).Sprite(LookInvisible).Trigger(3).Condition(2).Commands();
  w.Last(Face(1, FaceDownAlt));
  w.Event(13).At(12, 15, 2).Sprite(LookInvisible).Trigger(3).Condition(3);
  w.Event(11).At(12, 15).Sprite(LookInvisible).Trigger(TriggerExamine).Commands();
  GuardiansAmbush(w);
  w.Event(44).At(19, 44, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(6);
  w.ExpectNext(81);
  w.Event(50).At(9, 9).Sprite(1113).Trigger(TriggerExamine).Commands();
  FangChest(w);
  w.Event(51).At(9, 9, 1).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(12);
  w.Treasure(52, 15, 9, 1272, 498, 21);
  w.Condition(1, IfFlagSet(flags::kBasementGuardianShown));
  w.Condition(2, IfFlagSet(flags::kBasementGuardianBeaten));
  w.Condition(3, IfFlagSet(flags::kSwordSpiritTrialPassed));
  w.Condition(6, IfFlagSet(flags::kPrinceFaded));
  w.Condition(12, IfFlagSet(flags::kBasementFangTaken));
}

constexpr MapBlock kBlocks[] = {{871, Map871And872}, {872, Map871And872}, {873, Map873And874},
                                {874, Map873And874}, {875, Map875And876}, {876, Map875And876},
                                {877, Map877},       {878, nullptr},      {879, nullptr}};

}  // namespace

std::span<const MapBlock> TowerBasementBlocks() { return kBlocks; }

}  // namespace qrzt
