// The caves of the floating land, reached by airship: the landing place
// with the parked airship (730), two cave floors (731, 732: a chest holds a
// beast that lends the party its power), the hub with its two side rooms
// (734..736), the guardian's floor (738: fought, risen again, a fragment
// left behind), a treasure floor (739) and the save room beside the
// leaders' floor (741). Map 733 is left empty. The leaders' floors 737 and
// 740 are in their own files.
#include <string>

#include "events/event_state.h"
#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int16_t LookParkedAirship = 1054;
constexpr int16_t LookGuardian = 62;
constexpr int16_t LookShard = 1012;

// The way out boards the airship as the wipe runs.
void Map730(ScriptWriter& w) {
  w.Step(1).At(31, 26);
  w.Add(AirshipAfterWarp());
  w.Last(Warp(123, 51, 31, FaceDownAlt));
  w.Exit(2, Warp(731, 19, 27, FaceKeep)).At(13, 20);
  w.Event(11).At(32, 26).Sprite(LookParkedAirship).Trigger(TriggerExamine);
}

// A chest holding three of one item, given one by one with input locked.
void ChestOfThree(ScriptWriter& w, int e, int x, int y, int item, int flag, int c) {
  w.Chest(e, x, y, c);
  w.Add(LockInput());
  for (int k = 0; k < 3; ++k) w.Add(Item(item));
  w.Add(SetFlag(flag));
  w.Add(Sound(806));
  w.Add(UnlockInput());
  w.Last(Message("「" + w.ItemName(item) + "」を　３こ◆手に入れた！"));
  w.Condition(c, IfFlagSet(flag));
}

void Map731(ScriptWriter& w) {
  w.Exit(1, Warp(730, 13, 21, FaceKeep)).At(19, 28);
  w.Exit(2, Warp(732, 15, 24, FaceKeep)).At(6, 8);
  w.ExpectNext(3);
  ChestOfThree(w, 11, 9, 21, 2, 825, 1);
  w.ExpectNext(11);
  ChestOfThree(w, 13, 25, 6, 8, 826, 2);
}

// The chest holds a beast; beaten, it keeps its promise and lends the
// party its power (the fanfare's sound before the turns).
void Map732(ScriptWriter& w) {
  const std::string beast = names::kChestBeast;
  w.Exit(1, Warp(731, 6, 9, FaceKeep)).At(15, 25);
  w.Exit(2, Warp(734, 21, 35, FaceKeep)).At(26, 10);
  w.ExpectNext(3);
  w.Chest(11, 13, 8, 1);
  w.Add(LockInput());
  w.Add(Message("なんと　宝箱の　中には◆魔物が　ひそんで　いた！"));
  w.Add(Battle(145));
  w.Add(Item(964));
  w.Add(SetFlag(827));
  w.Add(Message(beast + "「まいった……◆おまえたちの　かちだ。」"));
  w.Add(Message(beast + "「やくそくどおり◆わたしの　力を　かそう。」"));
  w.Chain(HoldMusic());
  w.Chain(Sound(809));
  for (const int32_t facing : {FaceDown, FaceRight, FaceUp, FaceLeft, FaceDown, FaceRight, FaceUp, FaceLeft,
                               FaceDown, FaceRight, FaceUp, FaceLeft, FaceDown}) {
    w.Add(Face(0, facing));
  }
  w.Chain(Wait(100));
  w.Add(Message("召喚獣　「" + beast + "」が◆なかまに　なった！"));
  w.Add(ResumeMusic());
  w.Last(UnlockInput());
  w.Condition(1, IfFlagSet(827));
}

void Map734(ScriptWriter& w) {
  w.Exit(1, Warp(732, 26, 11, FaceKeep)).Area(20, 36, 22, 36);
  w.Exit(2, Warp(736, 14, 17, FaceKeep)).Area(36, 8, 37, 8);
  w.Exit(3, Warp(735, 7, 17, FaceKeep)).Area(12, 4, 13, 4);
  w.Exit(4, Warp(737, 12, 26, FaceKeep)).At(21, 14);
  w.ExpectNext(5);
  w.Treasure(11, 5, 12, 867, 828, 1);
}

void Map735(ScriptWriter& w) {
  w.Exit(1, Warp(734, 13, 5, FaceKeep)).Area(6, 18, 8, 18);
  w.Treasure(11, 6, 5, 7, 829, 1);
}

void Map736(ScriptWriter& w) {
  w.Exit(1, Warp(734, 36, 9, FaceKeep)).Area(13, 18, 15, 18);
  w.Treasure(11, 17, 5, 143, 830, 1);
}

// The guardian is beaten and fades out, blinking.
void TheGuardian(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message("グオオオオッ！"));
  w.Add(Battle(143));
  Blink(w, flags::kFloatingGuardianFaded, 4, {.wait = 2, .first = 1});
  w.Add(SetFlag(flags::kFloatingGuardianFaded));
  w.Add(Wait(2));
  w.Add(Says(Member(1), "ふう……◆なんとか　たおせた。"));
  w.Add(Says(Member(1), "さきを　いそごう。"));
  w.Last(UnlockInput());
}

// Stepping before its place, the guardian rises again, twitching, and is
// beaten for good; a fragment is left behind.
void TheGuardianRises(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Message("シュウウウ……。"));
  w.Add(MessageBottom("いまの　音は……？"));
  w.Add(Face(3, FaceDownAlt));
  w.Add(SetFlag(208));
  w.Add(Face(3, FaceDownAlt));
  for (int k = 0; k < 3; ++k) {
    w.Add(Wait(2));
    w.Add(Face(3, FaceLeftAlt));
    w.Add(Wait(2));
    w.Add(Face(3, FaceDownAlt));
  }
  w.Add(Wait(2));
  w.Add(Face(3, FaceLeftAlt));
  w.Add(MessageBottom("グ……　グオオ……！"));
  w.Add(MessageBottom("番人が　ゾンビと　なって◆よみがえった！"));
  w.Add(Battle(144));
  w.Add(Face(0, FaceUpAlt));
  w.Add(SetFlag(209));
  w.Add(MessageBottom("かけらの　力で　死ねずに◆いたのか……。"));
  w.Add(SetFlag(flags::kFloatingGuardianGone));
  w.Fanfare(OpMessage, "かけらから　「" + w.JobName(19) + "」の◆ジョブを　さずかった！", {GrantJobToAll(19)});
  w.Last(UnlockInput());
}

void Map738(ScriptWriter& w) {
  w.Exit(1, Warp(737, 12, 6, FaceKeep)).At(26, 42);
  w.Exit(2, Warp(739, 22, 33, FaceKeep)).At(26, 27);
  // Arriving from above turns the guardian to face the party.
  w.ExpectNext(3);
  w.Step(8).At(26, 41);
  w.Last(Face(3, FaceDownAlt));
  w.Treasure(11, 12, 23, 565, 831, 1);
  w.Treasure(13, 18, 22, 241, 832, 2);
  w.ExpectNext(12);
  const int16_t guardian = WalkerTrigger(9, 3);
  w.Event(23).At(22, 26).Sprite(LookGuardian).Trigger(guardian).Facing(1).Commands();
  TheGuardian(w);
  w.ExpectNext(36);
  w.Event(24).At(22, 26, 1).Sprite(LookInvisible).Trigger(guardian).Condition(3);
  w.Event(25).At(22, 26, 2).Sprite(LookGuardian).Trigger(guardian).Condition(4);
  w.Event(26).At(22, 26, 3).Sprite(LookShard).Trigger(guardian).Condition(5);
  w.Event(27).At(22, 26, 4).Sprite(LookInvisible).Trigger(guardian).Condition(6);
  w.Step(30).At(22, 27);
  TheGuardianRises(w);
  w.ExpectNext(83);
  w.Event(31).At(22, 27, 1).Sprite(LookInvisible).Trigger(3).Condition(6);
  w.Condition(3, IfFlagSet(flags::kFloatingGuardianFaded));
  w.Condition(4, IfFlagSet(208));
  w.Condition(5, IfFlagSet(209));
  w.Condition(6, IfFlagSet(flags::kFloatingGuardianGone));
}

void Map739(ScriptWriter& w) {
  w.Exit(1, Warp(738, 26, 28, FaceKeep)).At(22, 34);
  w.Exit(2, Warp(740, 24, 37, FaceKeep)).At(10, 9);
  w.ExpectNext(3);
  w.Treasure(11, 22, 10, 23, 833, 1);
  w.Treasure(13, 16, 7, 564, 834, 2);
  w.ExpectNext(11);
  w.Treasure(15, 4, 7, 7, 835, 3);
}

void Map741(ScriptWriter& w) {
  w.Exit(1, Warp(740, 30, 21, FaceKeep)).At(12, 15);
  w.SavePoint(11).At(12, 10);
}

constexpr MapBlock kBlocks[] = {
    {730, Map730}, {731, Map731}, {732, Map732}, {733, nullptr}, {734, Map734},
    {735, Map735}, {736, Map736}, {738, Map738}, {739, Map739},  {741, Map741},
};

}  // namespace

std::span<const MapBlock> FloatingCavesBlocks() { return kBlocks; }

}  // namespace qrzt
