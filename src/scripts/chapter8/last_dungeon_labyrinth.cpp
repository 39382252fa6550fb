// The labyrinth of the last dungeon (1280..1284): a first floor and a main
// floor crossed by warp pads that fling the party across the maze, a side
// room with a save point, and the room where the revived doctor waits with
// his war machine before the way on to the connecting area. Map 1283 is
// left empty: no way leads into it.
#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace chapter8;

using namespace speakers;

void Map1280(ScriptWriter& w) {
  w.DoorWarp(1, names::kDesertCaves, Music(191), Warp(1278, 10, 6, FaceKeep)).At(20, 37);
  w.Exit(2, Warp(1281, 33, 12, FaceKeep)).At(19, 6);
  w.ExpectNext(5);
  WarpPad(w, 10, 16, 25, 13, 19, 50);
  WarpPad(w, 11, 24, 25, 26, 18, 60);
  WarpPad(w, 12, 29, 12, 25, 30, 150);
  WarpPad(w, 13, 12, 11, 15, 30, 152);
  w.ExpectNext(37);
  w.Treasure(20, 12, 15, 16, 416, 20);
}

// The pads of the main floor: their tiles, destinations and waits.
struct Pad {
  int x, y, to_x, to_y, wait;
};
constexpr Pad kMainFloorPads[] = {
    {33, 8, 39, 45, 298},  {17, 9, 20, 48, 312},  {45, 10, 43, 35, 200}, {16, 32, 13, 14, 144},
    {21, 30, 34, 35, 104}, {34, 41, 43, 35, 72},  {39, 41, 6, 47, 270},  {44, 41, 20, 48, 190},
    {18, 20, 39, 45, 200}, {34, 29, 13, 14, 166}, {42, 31, 33, 24, 72},  {45, 19, 20, 48, 232},
    {29, 20, 39, 45, 200}, {6, 42, 20, 48, 112},
};

void Map1281(ScriptWriter& w) {
  w.Exit(1, Warp(1280, 19, 7, FaceKeep)).At(33, 13);
  w.Exit(2, Warp(1282, 7, 13, FaceKeep)).At(37, 20);
  w.Exit(3, Warp(1284, 10, 23, FaceKeep)).At(33, 15);
  w.ExpectNext(4);
  int e = 10;
  for (const Pad& p : kMainFloorPads) WarpPad(w, e++, p.x, p.y, p.to_x, p.to_y, p.wait);
  // The barrier: walkable object tiles in three lines that start nothing.
  auto barrier = WalkableObject(w, 30);
  for (int x = 10; x <= 20; ++x) barrier.At(x, 49);
  for (int y = 26; y <= 49; ++y) barrier.At(10, y);
  for (int x = 10; x <= 18; ++x) barrier.At(x, 26);
  w.ExpectNext(116);
  w.Treasure(40, 31, 32, 1674, 417, 20);
  w.Treasure(42, 37, 32, 38, 418, 21);
  w.Treasure(44, 6, 44, 35, 419, 22);
  w.Treasure(46, 18, 22, 179, 420, 23);
}

void Map1282(ScriptWriter& w) {
  w.Exit(1, Warp(1281, 37, 21, FaceKeep)).At(7, 14);
  w.SavePoint(7).At(7, 10);
}

// The doctor's ambush: he turns, the view pans up to him and back, he walks
// down to the party, calls out his war machine, and after both battles he
// blinks out.
void DoctorsAmbush(ScriptWriter& w) {
  const Speaker& doctor = kLabDoctor;
  w.Add(LockInput());
  w.Add(Face(2, FaceDownAlt));
  w.Add(PanView(0, 64, 0, 2));
  w.Add(Says(kStranger, "くっくっく……◆よくぞ　ここまで　来たな。", OpMessageBottom));
  w.Add(Wait(32));
  w.Add(PanView(0, -64, 0, -1));
  for (int k = 0; k < 4; ++k) w.Add(WalkerStep(2, StepDown, 1, {.through = false}));
  Talk(w, OpMessageBottom, doctor,
       {"わしを◆おぼえて　おるか？", "この　体は　あの方が◆あたえて　くださったのだ！"});
  w.Add(MemberAsLeader(1));
  w.Add(WalkerStep(2, StepDown, 1));
  w.Add(Wait(10));
  w.Add(SetFlag(flags::kDoctorAmbushPlayed));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "生きていたのか！", OpMessageBottom));
  Talk(w, OpMessageBottom, doctor,
       {"わしの　研究は◆まだ　終わっては　おらん！", "見るがいい！", "わしの　最高けっさくを！",
        "ゆけ！　やつらを◆ひねりつぶせ！"});
  w.Add(Battle(424));
  Talk(w, OpMessageBottom, doctor, {"ば……　ばかな！", "ならば　わし　みずから◆あいてを　してくれる！"});
  w.Add(Battle(427));
  Talk(w, OpMessageBottom, doctor,
       {"ぐ……◆ぐおお……", "わしの　研究は……◆完ぺき　だった　はず……", "あの方に　もらった◆この　命も……",
        "ここまで　か……。"});
  Blink(w, flags::kDoctorGone, 6, {.wait_first = true});
  w.Add(Face(0, FaceDownAlt));
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "二度も　たたかう◆ことに　なるなんて……。", OpMessageBottom));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "死んだ　者まで◆よみがえらせるとは。", OpMessageBottom));
  w.Add(MemberAsLeader(3));
  Talk(w, OpMessageBottom, Member(3), {"この　先に　いる◆やつは　どれほどの◆力を……。", "先を　急ごう。"});
  w.Add(Face(0, FaceLeft));
  w.Add(MemberAsLeader(0));
  w.Last(UnlockInput());
}

void Map1284(ScriptWriter& w) {
  w.Exit(1, Warp(1281, 33, 16, FaceKeep)).At(10, 24);
  w.DoorWarp(2, names::kFortressDepths, std::nullopt, Warp(1285, 37, 56, FaceKeep)).At(10, 4);
  w.ExpectNext(4);
  w.Step(10).At(10, 18);
  DoctorsAmbush(w);
  w.ExpectNext(69);
  w.Cover(11, 1).At(10, 18);
  w.Event(20).At(10, 10).Sprite(48).Trigger(WalkerTrigger(9, 2));
  w.Event(21).At(10, 10, 1).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 2)).Condition(2);
  w.Condition(1, IfFlagSet(flags::kDoctorAmbushPlayed));
  w.Condition(2, IfFlagSet(flags::kDoctorGone));
}

constexpr MapBlock kBlocks[] = {
    {1280, Map1280}, {1281, Map1281}, {1282, Map1282}, {1283, nullptr}, {1284, Map1284},
};

}  // namespace

std::span<const MapBlock> LastDungeonLabyrinthBlocks() { return kBlocks; }

}  // namespace qrzt
