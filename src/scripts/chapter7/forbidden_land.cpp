// The forbidden land (1200..1210): a transit room whose two cells spin the
// party away, to the land or back to the tower; the land's entrance hall
// with its pad and a room of twelve chests; a hub and its side rooms; floors
// crossed by hidden walkways; a dead end with a save point; and the trial:
// three one-time battles against an unseen voice and the summon god, who
// offers a fight and, beaten, gives itself as a summon and then points the
// party on (to the tower's top, or once that is over, to the world's
// centre). 1211..1229 stay empty.
#include <initializer_list>
#include <string>
#include <utility>

#include "frame/story_flags.h"
#include "scripts/chapter7/chapter7_patterns.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

using chapter7::LookWalkable;

constexpr int16_t LookGate = 1013;  // the 3 x 3 pad's top-left cell

// The leader spins on the spot, three turns, and is sent on.
void Spin(ScriptWriter &w, const ScriptCommand &warp, int music, std::string_view caption) {
  w.Add(LockInput());
  w.Add(HoldMusic());
  w.Add(Wait(10));
  w.Add(Sound(802));
  for (int turn = 0; turn < 3; ++turn) {
    for (const int facing : {FaceLeft, FaceUp, FaceRight, FaceDown}) {
      w.Chain(Face(0, facing));
      w.Add(Wait(3));
    }
  }
  w.Add(warp);
  w.Add(ResumeMusic());
  w.Chain(Music(music));
  w.Add(Caption(caption));
  w.Last(UnlockInput());
}

void Map1200(ScriptWriter &w) {
  w.Step(1).At(10, 10);
  Spin(w, Warp(1201, 18, 9, FaceDownAlt), 206, names::kForbiddenLand);
  w.ExpectNext(34);
  w.Step(2).At(10, 11).At(38, 58).At(39, 58);
  Spin(w, Warp(1187, 18, 16, FaceDownAlt), 207, names::kLastTower);
}

void Map1201(ScriptWriter &w) {
  w.Exit(1, Warp(1182, 38, 40, FaceKeep)).At(38, 39);
  // The pad back to the transit room: a gate of 3 x 3 cells walked over,
  // its centre the way.
  chapter7::ObjectCells(w, 2, 17, 7, 3, 3, LookGate, TriggerStep, 2);
  w.ExpectNext(2);
  w.Event(6).Commands();
  w.Last(Warp(1200, 10, 11, FaceDownAlt));
  w.Exit(12, Warp(1202, 29, 3, FaceKeep)).At(18, 38);
  w.ExpectNext(4);
  w.Treasure(20, 15, 26, 7, 525, 20);
  GoldChest(w, 22, 15, 27, 3000, 526, 21);
  w.ExpectNext(12);
  struct Chest {
    int x, y, item;
  };
  constexpr Chest kChests[] = {{15, 28, 59}, {15, 29, 1}, {15, 30, 23},   {15, 31, 4},  {21, 26, 55},
                               {21, 27, 7},  {21, 28, 3}, {21, 29, 1111}, {21, 30, 49}, {21, 31, 8}};
  for (int k = 0; k < 10; ++k)
    w.Treasure(24 + 2 * k, kChests[k].x, kChests[k].y, kChests[k].item, 527 + k, 22 + k);
}

void Map1202(ScriptWriter &w) {
  w.Exit(1, Warp(1201, 18, 37, FaceKeep)).At(29, 2);
  w.Exit(2, Warp(1203, 10, 13, FaceKeep)).At(16, 19);
  w.Exit(3, Warp(1204, 10, 13, FaceKeep)).At(38, 19);
  w.Exit(4, Warp(1205, 8, 4, FaceKeep)).At(11, 40);
  w.Exit(5, Warp(1205, 39, 5, FaceKeep)).At(42, 46);
}

void Map1203(ScriptWriter &w) {
  w.Exit(1, Warp(1202, 16, 20, FaceKeep)).At(10, 14);
  w.ExpectNext(2);
  w.Treasure(20, 10, 8, 108, 538, 20);
  w.Treasure(22, 7, 7, 247, 539, 21);
  w.Treasure(24, 13, 7, 151, 540, 22);
}

void Map1204(ScriptWriter &w) {
  w.Exit(1, Warp(1202, 38, 20, FaceKeep)).At(10, 14);
  w.ExpectNext(2);
  w.Treasure(20, 10, 8, 710, 598, 20);
}

void Map1205(ScriptWriter &w) {
  w.Exit(1, Warp(1202, 11, 39, FaceKeep)).At(8, 3);
  w.Exit(2, Warp(1202, 42, 45, FaceKeep)).At(39, 4);
  w.Exit(3, Warp(1206, 20, 3, FaceKeep)).At(28, 46);
  w.ExpectNext(4);
  w.Treasure(20, 8, 38, 289, 541, 20);
  w.Treasure(22, 22, 27, 863, 542, 21);
  w.Treasure(24, 36, 13, 3, 543, 22);
  w.Treasure(26, 11, 14, 7, 544, 23);
}

// Walkway cells of event 6 along a row (x1..x2 on y) or a column.
void Row(ScriptWriter &w, int x1, int x2, int y) {
  for (int x = x1; x <= x2; ++x) w.Event(6).At(x, y).Sprite(LookWalkable).Trigger(TriggerStep);
}
void Column(ScriptWriter &w, int x, int y1, int y2) {
  for (int y = y1; y <= y2; ++y) w.Event(6).At(x, y).Sprite(LookWalkable).Trigger(TriggerStep);
}

void Map1206(ScriptWriter &w) {
  w.Exit(1, Warp(1205, 28, 45, FaceKeep)).At(20, 2);
  w.Exit(2, Warp(1207, 11, 18, FaceKeep)).At(20, 31);
  Row(w, 13, 14, 15);
  Row(w, 25, 34, 14);
  Column(w, 36, 17, 34);
  Row(w, 11, 36, 34);
  Column(w, 11, 16, 34);
  Row(w, 4, 14, 6);
  Column(w, 14, 6, 15);
  w.ExpectNext(3);
  w.Treasure(20, 36, 13, 6, 545, 20);
  w.Treasure(22, 11, 14, 37, 546, 21);
  w.Treasure(24, 3, 5, 809, 547, 22);
}

void Map1207(ScriptWriter &w) {
  w.Exit(1, Warp(1206, 20, 30, FaceKeep)).At(11, 17);
  w.Exit(2, Warp(1209, 8, 30, FaceKeep)).At(11, 27);
  w.Exit(3, Warp(1208, 10, 15, FaceKeep)).At(11, 7);
}

void Map1208(ScriptWriter &w) {
  w.Exit(1, Warp(1207, 11, 8, FaceKeep)).At(10, 16);
  w.ExpectNext(2);
  w.SavePoint(11).At(11, 11);
  Row(w, 13, 13, 16);
  Row(w, 13, 25, 17);
  w.ExpectNext(3);
  w.Treasure(20, 26, 16, 461, 537, 20);
}

// One of the trials: the unseen voice, a battle, the voice again, and the
// trial's flag, which covers its cells for good.
void Trial(ScriptWriter &w, int flag) {
  w.Add(LockInput());
  w.Add(Message("「ここは　召喚神の　試練の場。◆ちからを　しめせ！」"));
  w.Add(Battle(386));
  w.Add(Message("「よかろう……◆先へ　すすむが　よい」"));
  w.Add(SetFlag(flag));
  w.Last(UnlockInput());
}

void Map1209(ScriptWriter &w) {
  w.Exit(1, Warp(1207, 11, 26, FaceKeep)).At(8, 29);
  w.Exit(2, Warp(1210, 12, 26, FaceKeep)).At(19, 4);
  w.Exit(3, Warp(1210, 13, 26, FaceKeep)).At(20, 4);
  w.ExpectNext(4);
  w.Step(11).At(19, 6).At(20, 6);
  Trial(w, flags::kGodsFirstTrialPassed);
  w.Cover(12, 1).At(19, 6).At(20, 6);
  w.Blocker(13).At(16, 7).At(23, 7);
  w.Condition(1, IfFlagSet(flags::kGodsFirstTrialPassed));
}

// The summon god: its offer, the fight, the gift; the second answer keeps
// the offer open.
void SummonGod(ScriptWriter &w) {
  const Speaker god{names::kSummonGod};
  w.ExpectNext(15);
  w.Add(LockInput());
  Talk(w, OpMessage, god,
       {"よくぞ　試練を◆のりこえた。", "わたしは　召喚神。", "ちからを　しめした　者には◆わが　ちからを　かそう。",
        "だが　まずは◆わたしと　たたかって　もらう。"});
  w.Add(Choice(100, "いま　たたかうか？◆たたかう◆また　こんど"));
  w.Add(Says(god, "では　まいるぞ！"));
  w.Add(Battle(378));
  Talk(w, OpMessage, god,
       {"みごとだ……。", "約束どおり　わが　ちから◆そなたらに　あずけよう。", "うまく　つかうが　よい。"});
  w.ExpectNext(26);
  w.Chain(HoldMusic());
  for (int turn = 0; turn < 3; ++turn) {
    for (const int facing : {FaceDown, FaceRight, FaceUp, FaceLeft}) w.Add(Face(0, facing));
  }
  w.Add(Face(0, FaceDown));
  w.ExpectNext(40);
  w.Add(SetFlag(flags::kGodBeaten));
  w.Chain(Sound(809));
  w.Chain(Wait(100));
  w.Add(Message("召喚獣　「" + w.ItemName(971) + "」を◆手に入れた！"));
  w.Add(Item(971));
  w.Add(Wait(40));
  w.Add(ResumeMusic());
  w.Chain(Music(206));
  w.Last(UnlockInput());
  w.JumpTo(100);
  Talk(w, OpMessage, god, {"そうか。", "気が　かわったら◆また　来るが　よい。"});
  w.Last(UnlockInput());
}

void Map1210(ScriptWriter &w) {
  w.Exit(1, Warp(1209, 19, 5, FaceKeep)).At(12, 27);
  w.Exit(2, Warp(1210, 20, 5, FaceKeep, WarpAtOnce)).At(12, 28);
  w.ExpectNext(3);
  w.Step(11).At(12, 14);
  Trial(w, flags::kGodsThirdTrialPassed);
  w.Cover(12, 1).At(12, 14);
  w.ExpectNext(9);
  w.Step(13).At(12, 22);
  Trial(w, flags::kGodsSecondTrialPassed);
  w.Cover(14, 2).At(12, 22);
  w.Event(20).At(12, 5).Sprite(89).Trigger(TriggerExamine).Commands();
  SummonGod(w);
  w.ExpectNext(103);
  const Speaker god{names::kSummonGod};
  const bool tower_over = w.Flag(flags::kGuardianAtGate) != 0;
  w.Event(tower_over ? 22 : 21).At(12, 5, 1).Sprite(89).Trigger(TriggerExamine).Condition(3).Commands();
  if (tower_over) {
    std::string centre = names::Place(53);
    if (centre.starts_with(' ')) centre.erase(0, 1);
    Talk(w, OpMessage, god, {"世界の　中心……◆" + centre + "へ　ゆけ。"});
    w.Last(Message("　そこに　すべての◆こたえが　ある。"));
  } else {
    Talk(w, OpMessage, god, {std::string(names::kLastTower) + "の◆いただきへ　ゆけ。"});
    w.Last(Message("　そこで　そなたらを◆まつ　者が　いる。"));
  }
  w.Condition(1, IfFlagSet(flags::kGodsThirdTrialPassed));
  w.Condition(2, IfFlagSet(flags::kGodsSecondTrialPassed));
  w.Condition(3, IfFlagSet(flags::kGodBeaten));
}

constexpr MapBlock kBlocks[] = {
    {1200, Map1200}, {1201, Map1201}, {1202, Map1202}, {1203, Map1203}, {1204, Map1204}, {1205, Map1205},
    {1206, Map1206}, {1207, Map1207}, {1208, Map1208}, {1209, Map1209}, {1210, Map1210}, {1211, nullptr},
    {1212, nullptr}, {1213, nullptr}, {1214, nullptr}, {1215, nullptr}, {1216, nullptr}, {1217, nullptr},
    {1218, nullptr}, {1219, nullptr}, {1220, nullptr}, {1221, nullptr}, {1222, nullptr}, {1223, nullptr},
    {1224, nullptr}, {1225, nullptr}, {1226, nullptr}, {1227, nullptr}, {1228, nullptr}, {1229, nullptr},
};

}  // namespace

std::span<const MapBlock> ForbiddenLandBlocks() { return kBlocks; }

}  // namespace qrzt
