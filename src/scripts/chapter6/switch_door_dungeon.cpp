// The dungeon of switch doors at the end of the sixth chapter (1120..1127),
// entered from the field map: its doors stay shut until the party steps on
// a hidden floor switch of the same map, which rumbles and opens its door
// for good (in the side room 1121 it brings out a chest instead). A
// treasure room (1123), a save room (1126), a corridor that must be walked
// in a set order (1127) and the throne room (1125), whose master is fought
// and leaves the party a new job.
#include <string>

#include "frame/story_flags.h"
#include "scripts/places.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int16_t LookShutUpper = 1157;
constexpr int16_t LookShutLower = 1182;
constexpr int16_t LookThroneRelic = 1012;
constexpr int32_t kThroneJob = 32;

// A hidden floor switch on (x, y): never drawn, it rumbles, sets its flag
// and clicks. A cover over it once the flag is set, under condition c.
void FloorSwitch(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t flag) {
  w.Event(e).At(x, y).Sprite(LookInvisible).Trigger(0).Commands();
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(35));
  w.Add(SetFlag(flag));
  w.Last(Sound(807));
}
void SwitchCover(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t c) {
  w.Event(e).At(x, y, 1).Sprite(LookInvisible).Trigger(0).Condition(c);
}

// A shut door on (x, y) and (x, y + 1), and over both cells the way through
// once condition c holds; the way's commands are written next.
void ShutDoor(ScriptWriter& w, int32_t upper, int32_t lower, int32_t way, int32_t x, int32_t y, int32_t c) {
  w.Event(upper).At(x, y).Sprite(LookShutUpper).Trigger(TriggerStep);
  w.Event(lower).At(x, y + 1).Sprite(LookShutLower).Trigger(TriggerStep);
  w.Step(way).At(x, y, 1).At(x, y + 1, 1).Condition(c);
}

// The six corridor flags, each chained; mark names the one set (0 none).
void CorridorFlags(ScriptWriter& w, int32_t mark) {
  for (int32_t f = flags::kFirstCorridorSwitch; f <= flags::kLastCorridorSwitch; ++f)
    w.Chain(SetFlag(f, f == mark ? 1 : 0));
}

void Map1120(ScriptWriter& w) {
  w.Exit(1, Warp(1001, 75, 35, FaceDownAlt)).At(19, 6);
  ShutDoor(w, 2, 3, 4, 3, 3, 1);
  w.Last(Warp(1121, 10, 17, FaceKeep));
  FloorSwitch(w, 5, 10, 7, flags::kEntryHallSwitch);
  SwitchCover(w, 6, 10, 7, 1);
  w.Exit(7, Warp(1122, 16, 3, FaceKeep)).At(18, 27);
  w.ExpectNext(9);
  w.Condition(1, IfFlagSet(flags::kEntryHallSwitch));
}

// The side room's switch has no cover: each step rumbles again. It brings
// out the chest on (10, 11), where an empty event stood before.
void Map1121(ScriptWriter& w) {
  w.Exit(1, Warp(1120, 3, 5, FaceKeep)).At(10, 18);
  FloorSwitch(w, 2, 10, 7, 32);
  w.Event(3).At(10, 11).Sprite(LookInvisible).Trigger(TriggerExamine);
  w.Event(4).At(10, 11, 1).Sprite(LookChestClosed).Trigger(TriggerExamine).Condition(1).Commands();
  w.ItemGet(573, 594, 2);
  w.Event(5).At(10, 11, 2).Sprite(LookChestOpened).Trigger(TriggerExamine).Condition(2);
  w.Condition(1, IfFlagSet(32));
  w.ExpectNext(11);
  w.Treasure(20, 7, 8, 70, 592, 21);
  w.Treasure(22, 13, 8, 3, 593, 22);
}

void Map1122(ScriptWriter& w) {
  w.Exit(1, Warp(1120, 18, 26, FaceKeep)).At(16, 2);
  ShutDoor(w, 2, 3, 4, 16, 16, 1);
  CorridorFlags(w, 0);
  w.Last(Warp(1127, 11, 16, FaceKeep));
  FloorSwitch(w, 5, 21, 34, flags::kLowerHallSwitch);
  SwitchCover(w, 6, 21, 34, 1);
  ShutDoor(w, 7, 8, 9, 47, 9, 2);
  w.Last(Warp(1123, 11, 17, FaceKeep));
  FloorSwitch(w, 10, 42, 13, 34);
  SwitchCover(w, 11, 42, 13, 2);
  w.Exit(15, Warp(1124, 11, 2, FaceKeep)).At(34, 48, 1);
  w.Exit(16, Warp(1124, 12, 2, FaceKeep)).At(35, 48, 1);
  w.Condition(1, IfFlagSet(flags::kLowerHallSwitch));
  w.Condition(2, IfFlagSet(34));
  w.ExpectNext(22);
  w.Treasure(20, 21, 36, 4, 614, 21);
  w.Treasure(22, 14, 27, 41, 615, 22);
}

void Map1123(ScriptWriter& w) {
  w.Exit(1, Warp(1122, 47, 11, FaceKeep)).At(11, 18);
  w.Treasure(20, 11, 6, 38, 616, 21);
}

void Map1124(ScriptWriter& w) {
  w.Exit(1, Warp(1122, 34, 47, FaceKeep)).At(11, 1);
  w.Exit(2, Warp(1122, 35, 47, FaceKeep)).At(12, 1);
  ShutDoor(w, 3, 4, 5, 30, 31, 1);
  w.Last(Warp(1128, 18, 18, FaceKeep));
  FloorSwitch(w, 6, 5, 40, flags::kFortressWaySwitch);
  SwitchCover(w, 7, 5, 40, 1);
  ShutDoor(w, 8, 9, 10, 36, 47, 2);
  w.Last(Warp(1126, 10, 16, FaceKeep));
  FloorSwitch(w, 11, 33, 48, 46);
  SwitchCover(w, 12, 33, 48, 2);
  w.Condition(1, IfFlagSet(flags::kFortressWaySwitch));
  w.Condition(2, IfFlagSet(46));
  w.ExpectNext(15);
  w.Treasure(20, 16, 8, 8, 617, 21);
  w.Treasure(22, 5, 15, 180, 618, 22);
  w.Treasure(24, 18, 41, 9, 619, 23);
}

// The throne's master is fought from the tile before the throne; beaten,
// it leaves a relic on the throne and vanishes, and the party gains a job.
void Map1125(ScriptWriter& w) {
  const Speaker& master = speakers::kThroneMaster;
  w.Exit(1, Warp(1127, 11, 16, FaceKeep)).At(17, 48);
  w.Event(30).At(24, 8).Sprite(LookBlocker).Trigger(5).Commands();
  w.Add(LockInput());
  w.Add(Says(Member(1), "だれも　いない……？"));
  w.Add(Says(speakers::kStranger, "ここまで◆たどりつくとは……"));
  w.Add(Says(Member(1), "だれだ！　すがたを◆みせろ！"));
  w.Add(Says(master, "この　玉座は◆わたさぬ！"));
  w.Add(Says(master, "きえうせろ！"));
  w.Add(Battle(329));
  w.Add(Says(master, "ぐ……◆ぐおおお……"));
  w.Add(SetFlag(flags::kThroneMasterBeaten));
  w.Add(Says(Member(1), "玉座に　なにか◆のこっている……"));
  w.Add(Says(master, "……ちからは◆おまえたちの　ものだ……"));
  w.Add(SetFlag(flags::kThroneJobGiven));
  w.Add(MemberAsLeader(0));
  w.Fanfare(OpMessage, "あたらしい　ジョブ◆「" + w.JobName(kThroneJob) + "」を　さずかった！",
            {GrantJobToAll(kThroneJob)});
  w.ExpectNext(34);
  w.Last(UnlockInput());
  w.Event(31).At(24, 8, 1).Sprite(LookThroneRelic).Trigger(3).Condition(5);
  w.Event(32).At(24, 8, 2).Sprite(LookInvisible).Trigger(3).Condition(6);
  w.Condition(5, IfFlagSet(flags::kThroneMasterBeaten));
  w.Condition(6, IfFlagSet(flags::kThroneJobGiven));
}

void Map1126(ScriptWriter& w) {
  w.Exit(1, Warp(1124, 36, 49, FaceKeep)).At(10, 17);
  w.SavePoint(11).At(10, 9);
}

// The corridor: four steps on its north tile and two on its south tile
// lead on to the throne; the south tile in another state leads back, and
// the side tiles wrap the corridor round, forgetting the count.
void Map1127(ScriptWriter& w) {
  w.Step(1).At(11, 17);
  CorridorFlags(w, 0);
  w.Last(Warp(1122, 16, 18, FaceKeep));
  constexpr struct {
    int32_t e, x, y, to_x;
  } kSides[] = {{21, 3, 12, 18}, {22, 3, 13, 18}, {23, 19, 12, 4}, {24, 19, 13, 4}};
  for (const auto& side : kSides) {
    w.Step(side.e).At(side.x, side.y);
    CorridorFlags(w, 0);
    w.Last(Warp(1127, side.to_x, side.y, FaceKeep, WarpAtOnce));
  }
  w.ExpectNext(36);
  // The north tile's stack: each layer's condition is the flag the one
  // below it sets; each marks the next flag and puts the party back.
  for (int32_t k = 0; k < 4; ++k) {
    w.Step(6 + k).At(11, 8, k).Condition(k);
    CorridorFlags(w, flags::kFirstCorridorSwitch + k);
    w.Last(Warp(1127, 11, 16, FaceKeep, WarpAtOnce));
  }
  w.Step(10).At(11, 17, 1).Condition(4);
  CorridorFlags(w, 56);
  w.Last(Warp(1127, 11, 9, FaceKeep, WarpAtOnce));
  w.Step(11).At(11, 17, 2).Condition(5);
  for (int32_t f = flags::kFirstCorridorSwitch; f <= 55; ++f) w.Chain(ClearFlag(f));
  w.Last(Warp(1125, 17, 49, FaceKeep));
  for (int32_t c = 1; c <= 5; ++c) w.Condition(c, IfFlagSet(flags::kFirstCorridorSwitch + c - 1));
  w.ExpectNext(76);
  w.Treasure(40, 11, 12, 710, 620, 21);
}

constexpr MapBlock kBlocks[] = {{1120, Map1120}, {1121, Map1121}, {1122, Map1122}, {1123, Map1123},
                                {1124, Map1124}, {1125, Map1125}, {1126, Map1126}, {1127, Map1127}};

}  // namespace

std::span<const MapBlock> SwitchDoorDungeonBlocks() { return kBlocks; }

}  // namespace qrzt
