// The middle floors of the last dungeon (1295..1304): the middle area where
// the revived warlord waits unless he fell at the approach, the library's
// entrance floor, its main floor in two versions (a wall that shakes open
// leads from the first to the second), the room of the little creatures
// that merge into one and fight, and a save room. Maps 1296..1299 are left
// empty.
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

const Speaker kWarlord{names::kThirdFoe};
const Speaker kMerged{names::kMergedCreature};

void WarlordsChallenge(ScriptWriter& w) {
  w.Add(LockInput());
  Talk(w, OpMessage, kWarlord,
       {"また　会ったな。", "あの　ときは　じゃまが◆入ったが……", "今度こそ　ここで◆ほうむって　くれる！"});
  w.Add(Battle(412));
  w.Add(Says(kWarlord, "ぐっ……　二度も◆やぶれる　とは……！"));
  Blink(w, flags::kThirdFoeGone, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

void Map1295(ScriptWriter& w) {
  w.Step(1).At(34, 58);
  w.Chain(Music(79));
  w.Add(Caption(names::kFortressTemple));
  w.Last(Warp(1293, 44, 4, FaceKeep));
  w.DoorWarp(2, names::kFortressLibrary, std::nullopt, Warp(1300, 13, 20, FaceKeep)).At(46, 55);
  auto obstacles = w.Event(10);
  obstacles.At(25, 36).At(31, 29).At(32, 29).At(61, 50).At(62, 53).At(52, 24).At(53, 24).At(51, 25);
  obstacles.At(51, 26).At(25, 55).At(26, 55).At(53, 23).At(61, 51).At(0, 0).At(0, 0);
  obstacles.Sprite(LookBlocker).Trigger(TriggerStep);
  w.ExpectNext(6);
  w.Treasure(30, 34, 44, 61, 442, 30);
  w.Treasure(32, 16, 17, 4, 443, 31);
  w.Treasure(34, 16, 16, 862, 444, 32);
  w.Treasure(36, 57, 53, 8, 445, 33);
  w.Treasure(38, 45, 50, 67, 446, 34);
  w.Treasure(42, 26, 22, 37, 1031, 35, TreasureHidden);
  w.ExpectNext(30);
  // Crossing row 45 turns the warlord toward the party; column 39 starts
  // his challenge. Once he is beaten both are voided.
  w.Step(11).At(26, 45).At(27, 45).At(28, 45);
  w.Last(Face(1, FaceLeftAlt));
  w.Cover(12, 1).At(26, 45).At(27, 45).At(28, 45);
  w.Event(16).Layer(1).At(39, 27).At(39, 28).At(39, 29).Sprite(LookInvisible).Condition(1);
  w.Step(15).At(39, 27).At(39, 28).At(39, 29);
  WarlordsChallenge(w);
  w.ExpectNext(62);
  w.Event(21).At(41, 28).Sprite(97).Trigger(WalkerTrigger(9, 1));
  w.Cover(22, 1).At(41, 28);
  w.Condition(1, IfFlagSet(flags::kThirdFoeGone));
}

void Map1300(ScriptWriter& w) {
  w.DoorWarp(1, names::kFortressMiddle, std::nullopt, Warp(1295, 46, 56, FaceKeep)).At(13, 21);
  w.Exit(2, Warp(1301, 16, 37, FaceKeep)).At(25, 2);
  w.ExpectNext(4);
  w.Treasure(20, 4, 20, 574, 447, 20);
  w.Treasure(22, 8, 20, 3, 448, 21);
  w.Treasure(24, 4, 5, 37, 449, 22);
  w.Treasure(26, 18, 18, 844, 450, 23);
}

// The main floor in both versions; in the first a wall shakes and lets the
// party through into the second, on the tile where it stands.
void Map1301And1302(ScriptWriter& w) {
  w.Exit(1, Warp(1300, 25, 3, FaceKeep)).At(16, 38);
  w.Exit(2, Warp(1304, 9, 4, FaceKeep)).At(39, 29);
  w.Exit(3, Warp(1303, 7, 5, FaceKeep)).At(27, 36);
  if (w.MapId() == 1301) {
    w.Event(5).At(8, 14).At(9, 14).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
    w.Add(LockInput());
    w.Add(Sound(803));
    w.Add(Shake(30, 30));
    w.Add(Wait(30));
    w.Add(Sound(806));
    w.Add(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
    w.Last(UnlockInput());
  }
  w.ExpectNext(w.MapId() == 1301 ? 11 : 4);
  w.Treasure(20, 6, 27, 270, 452, 20);
  w.Treasure(22, 26, 24, 83, 453, 21);
  w.Treasure(24, 17, 12, 234, 454, 22);
  w.Treasure(26, 12, 7, 3, 455, 23);
  w.Treasure(28, 13, 7, 6, 456, 24);
  w.Treasure(30, 41, 70, 1670, 457, 25);
}

// The three creatures turn toward the middle of the room.
void CreaturesTurn(ScriptWriter& w) {
  w.Chain(Face(1, FaceDownAlt));
  w.Chain(Face(2, FaceRightAlt));
  w.Last(Face(3, FaceLeftAlt));
}

// The creatures step together above the party, merge into one, turn round
// and fight; beaten, it blinks out.
void CreaturesMerge(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(speakers::kStranger, "わあい！　ニンゲンだ！◆ニンゲンが　来たよ！", OpMessageBottom));
  for (int round = 0; round < 2; ++round) {
    w.Chain(WalkerStep(1, StepDown, 1));
    w.Chain(WalkerStep(2, StepRight, 1));
    w.Add(WalkerStep(3, StepLeft, 1));
  }
  w.Add(WalkerStep(1, StepDown, 1));
  w.Add(SetFlag(flags::kCreaturesMerged));
  w.Add(Says(kMerged, "ねえ　ねえ！◆ボクらの　なかまに◆なってよ！", OpMessageBottom));
  for (const int facing : {FaceDown, FaceLeftAlt, FaceLeft}) {
    w.Add(Wait(2));
    w.Chain(Face(1, facing));
  }
  w.Add(Wait(2));
  w.Add(Says(kMerged, "いっしょに◆あそぼう！", OpMessageBottom));
  w.Add(Battle(426));
  w.Add(Says(kMerged, "ちぇっ……◆つまんないの……。", OpMessageBottom));
  Blink(w, flags::kCreatureGone, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

void Map1303(ScriptWriter& w) {
  w.Exit(1, Warp(1301, 27, 35, FaceKeep)).At(7, 4);
  w.Step(2).At(25, 4);
  w.Chain(Music(208));
  w.Add(Caption(names::kDemonCastle));
  w.Last(Warp(1305, 34, 61, FaceKeep));
  w.ExpectNext(5);
  w.Step(8).At(7, 17);
  CreaturesTurn(w);
  w.Step(9).At(25, 18);
  CreaturesTurn(w);
  w.Cover(11, 2).At(25, 17);
  w.ExpectNext(11);
  w.Step(10).At(25, 17);
  CreaturesMerge(w);
  w.ExpectNext(57);
  w.Event(21).At(25, 13).Sprite(101).Trigger(WalkerTrigger(9, 1));
  w.Event(22).At(25, 13, 1).Sprite(102).Trigger(WalkerTrigger(9, 1)).Condition(1);
  w.Event(23).At(22, 16).Sprite(101).Trigger(WalkerTrigger(9, 2));
  w.Event(24).At(28, 16).Sprite(101).Trigger(WalkerTrigger(9, 3));
  w.Event(25).At(25, 13, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  w.Cover(26, 1).At(22, 16);
  w.Cover(27, 1).At(28, 16);
  w.Condition(1, IfFlagSet(flags::kCreaturesMerged));
  w.Condition(2, IfFlagSet(flags::kCreatureGone));
}

void Map1304(ScriptWriter& w) {
  w.Exit(1, Warp(1301, 39, 28, FaceKeep)).At(9, 3);
  w.SavePoint(7).At(9, 10);
}

constexpr MapBlock kBlocks[] = {
    {1295, Map1295}, {1296, nullptr},        {1297, nullptr},        {1298, nullptr}, {1299, nullptr},
    {1300, Map1300}, {1301, Map1301And1302}, {1302, Map1301And1302}, {1303, Map1303}, {1304, Map1304},
};

}  // namespace

std::span<const MapBlock> LastDungeonLibraryBlocks() { return kBlocks; }

}  // namespace qrzt
