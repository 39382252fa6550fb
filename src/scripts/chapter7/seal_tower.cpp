// The tower of the seal guardian (1170..1179): a circuit of floors from the
// ground floor round to itself, a floor with a door back out to the world,
// a walkway across blocked ground, the guardian's room in front of a warp
// pad, and the pad's far end on the ground floor's side, sealed until the
// guardian falls. Twelve chests.
#include <string>

#include "frame/story_flags.h"
#include "scripts/chapter7/chapter7_patterns.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookGate = 1013;  // the 3 x 3 pad's top-left cell

// The pad: nine cells walked over at (8..10, 7..9); its centre, event 6,
// carries the commands written next.
void Pad(ScriptWriter &w) {
  chapter7::ObjectCells(w, 2, 8, 7, 3, 3, LookGate, TriggerStep, 2);
  w.Event(6).Commands();
}

void Map1170(ScriptWriter &w) {
  w.Exit(1, Warp(139, 70, 46, FaceDownAlt)).At(15, 36);
  w.Exit(2, Warp(1179, 9, 17, FaceKeep)).At(15, 29);
  w.Exit(3, Warp(1171, 37, 42, FaceKeep)).At(9, 13);
  w.Exit(4, Warp(1177, 8, 26, FaceKeep)).At(24, 7);
}

void Map1171(ScriptWriter &w) {
  w.Exit(1, Warp(1170, 9, 14, FaceKeep)).At(37, 43);
  w.Exit(2, Warp(1172, 38, 46, FaceKeep)).At(26, 15);
  w.ExpectNext(3);
  w.Treasure(20, 45, 24, 70, 686, 20);
  w.Treasure(22, 45, 10, 3, 687, 21);
}

void Map1172(ScriptWriter &w) {
  w.Exit(1, Warp(1171, 26, 16, FaceKeep)).At(38, 47);
  w.Exit(2, Warp(1173, 7, 35, FaceKeep)).At(38, 6);
  w.ExpectNext(3);
  w.Treasure(20, 37, 13, 41, 688, 20);
  w.Treasure(22, 39, 13, 42, 689, 21);
  w.Treasure(24, 33, 19, 328, 690, 22);
}

void Map1173(ScriptWriter &w) {
  w.Exit(1, Warp(1172, 38, 7, FaceKeep)).At(7, 36);
  w.Exit(2, Warp(1174, 8, 24, FaceKeep)).At(30, 4);
  w.ExpectNext(3);
  w.Treasure(20, 7, 5, 7, 691, 20);
}

void Map1174(ScriptWriter &w) {
  w.Exit(1, Warp(1173, 30, 5, FaceKeep)).At(8, 25);
  w.Exit(2, Warp(1175, 6, 9, FaceKeep)).At(24, 17);
  w.Exit(3, Warp(1178, 9, 17, FaceKeep)).At(8, 21);
  w.Exit(4, Warp(139, 70, 43, FaceUpAlt)).At(8, 5);
}

void Map1175(ScriptWriter &w) {
  w.Exit(1, Warp(1174, 24, 16, FaceKeep)).At(6, 8);
  w.Exit(2, Warp(1176, 17, 4, FaceKeep)).At(31, 38);
  w.ExpectNext(3);
  w.Treasure(20, 18, 10, 4, 692, 20);
  w.Treasure(22, 19, 10, 8, 693, 21);
  w.Treasure(24, 13, 33, 872, 694, 22);
  w.Treasure(26, 14, 33, 37, 695, 23);
}

void Map1176(ScriptWriter &w) {
  w.Exit(1, Warp(1175, 31, 37, FaceKeep)).At(17, 3);
  w.Exit(2, Warp(1177, 26, 10, FaceKeep)).At(17, 47);
  // A path across the ground that blocks elsewhere.
  for (int x = 25; x <= 43; ++x) w.Event(6).At(x, 24).Sprite(chapter7::LookWalkable).Trigger(TriggerStep);
  w.ExpectNext(3);
  w.Treasure(20, 23, 24, 320, 696, 20);
}

void Map1177(ScriptWriter &w) {
  w.Exit(1, Warp(1176, 17, 46, FaceKeep)).At(26, 9);
  w.Exit(2, Warp(1170, 24, 8, FaceKeep)).At(8, 27);
  w.ExpectNext(3);
  w.Treasure(20, 10, 7, 883, 697, 20);
}

// The guardian before the pad: stepping onto the row in front of it starts
// the fight; beaten, it leaves a seal token and fades.
void Map1178(ScriptWriter &w) {
  const Speaker guardian{names::kTowerSealGuardian};
  w.Exit(1, Warp(1174, 8, 22, FaceKeep)).At(9, 18);
  w.ExpectNext(2);
  Pad(w);
  w.Last(Warp(1179, 9, 9, FaceDownAlt));
  w.Event(11).At(9, 10).Sprite(1165).Trigger(TriggerExamine);
  w.Cover(12, 25).At(9, 10);
  w.ExpectNext(3);
  w.Step(13).At(8, 11).At(9, 11).At(10, 11);
  w.Add(LockInput());
  Talk(w, OpMessage, guardian, {"わたしは◆封印の　番人。", "この先へは　だれも◆通すなと　命じられている。"});
  w.Add(Battle(377));
  GainSealToken(w);
  w.ExpectNext(9);
  Talk(w, OpMessage, guardian,
       {"つよい……。", "そなたらの　ような　者を◆まって　いたのかも◆しれぬ。", "わが　役目は　ここまで。",
        "この　しるしを　もってゆけ。", "封印を　ひらく◆かぎと　なろう。", "だが　心せよ。",
        "封印の　おくに　ねむる◆ちからは……", "……さらばだ。"});
  w.ExpectNext(17);
  Blink(w, flags::kSealTowerGuardianBeaten, 3);
  w.ExpectNext(29);
  w.Add(Message("「" + std::string(names::kGuardiansSeal) + "」を手に入れた"));
  w.Last(UnlockInput());
  w.Cover(14, 25).At(8, 11).At(9, 11).At(10, 11);
  w.Condition(25, IfFlagSet(flags::kSealTowerGuardianBeaten));
}

void Map1179(ScriptWriter &w) {
  w.Exit(1, Warp(1170, 15, 30, FaceKeep)).At(9, 18);
  w.ExpectNext(2);
  Pad(w);
  w.Last(Message("なにかの　ちからで◆封じられている……"));
  w.ExpectNext(3);
  w.Event(16).At(9, 8, 1).Sprite(LookGate + 26).Trigger(TriggerStep).Passage(2).Condition(25).Commands();
  w.Last(Warp(1178, 9, 9, FaceDownAlt));
  w.Condition(25, IfFlagSet(flags::kSealTowerGuardianBeaten));
}

constexpr MapBlock kBlocks[] = {{1170, Map1170}, {1171, Map1171}, {1172, Map1172}, {1173, Map1173},
                                {1174, Map1174}, {1175, Map1175}, {1176, Map1176}, {1177, Map1177},
                                {1178, Map1178}, {1179, Map1179}};

}  // namespace

std::span<const MapBlock> SealTowerBlocks() { return kBlocks; }

}  // namespace qrzt
