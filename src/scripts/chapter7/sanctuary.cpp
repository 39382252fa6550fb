// The sanctuary (1090..1105): an entrance hall where an unseen voice tries
// the party in battle; the main hall in two versions (1091, 1092) between
// which certain cells switch at the same position; rooms whose statues,
// pushed onto their marks, open doors; two switch rooms that each take one
// barrier out of the main hall; behind the first barrier a save room, behind
// the second one of the eight dragons and the chamber of the crystal shard,
// whose guardian leaves a seal token and whose shard gives a job. 1106..1109
// stay empty.
//
// A door once used stays open (its flag) and hides the room's statues on
// later visits; otherwise every statue starts on its first cell again.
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

// The triggers of walkers that stand still, by slot.
constexpr int16_t kStandingWalker[] = {0, WalkerTrigger(9, 1), WalkerTrigger(9, 2), WalkerTrigger(9, 3),
                                       WalkerTrigger(9, 4)};

constexpr int16_t LookBarrier = 1226;  // a 3 x 5 barrier's top-left cell
constexpr int16_t LookShard = 1012;

// A statue the party pushes: examined, it steps one cell the way the leader
// faces, never through what blocks it.
void Statue(ScriptWriter &w, int e, int x, int y, int16_t look, int slot) {
  w.Event(e).At(x, y).Sprite(look).Trigger(kStandingWalker[slot]).Commands();
  w.Last(WalkerStep(slot, StepAhead, 4, {.through = false}));
}

// A two-cell door at (x, y) and (x, y + 1), events door and door + 1; over
// it on layer 1 the way through (event way) while condition open holds,
// whose commands mark the door used and warp; on layer 2 the same way (event
// way + 1) once the door's flag is set.
void StatueDoor(ScriptWriter &w, int door, int way, int x, int y, int open, int used, int flag,
                const ScriptCommand &warp) {
  TwoCellDoor(w, door, door + 1, x, y);
  const int first = w.Here();
  w.Step(way).At(x, y, 1).At(x, y + 1, 1).Condition(open);
  w.Add(SetFlag(flag));
  w.Last(warp);
  w.Event(way + 1)
      .At(x, y, 2)
      .At(x, y + 1, 2)
      .Sprite(LookInvisible)
      .Trigger(TriggerStep)
      .Condition(used)
      .Script(first);
}

// Walkers 1, 2, ... each on its mark: conditions first, first + 1, ...
// chained.
void StatuesOnMarks(ScriptWriter &w, int first, std::initializer_list<std::pair<int, int>> marks) {
  int c = first, slot = 1;
  const int last = first + static_cast<int>(marks.size()) - 1;
  for (const auto &[x, y] : marks) {
    w.Condition(c, IfWalkerAt(slot, x, y), c < last ? c + 1 : 0);
    ++c;
    ++slot;
  }
}

void Map1090(ScriptWriter &w) {
  w.Step(1).At(29, 42).At(30, 42);
  w.Add(KeepFieldMusicInBattle(false));
  w.Last(Warp(146, 68, 63, FaceDownAlt));
  w.Exit(2, Warp(1091, 40, 59, FaceKeep)).At(21, 9);
  w.ExpectNext(4);
  w.Treasure(20, 40, 34, 23, 548, 20);
  w.Treasure(22, 11, 19, 7, 549, 21);
  w.Treasure(24, 16, 10, 72, 550, 22);
  w.ExpectNext(16);
  w.Event(10).At(21, 10).Sprite(LookBlocker).Trigger(TriggerExamine).Commands();
  w.Add(LockInput());
  w.Add(Message("どこからか　声が　ひびく……"));
  w.Add(Message("「聖域に　入りたくば◆ちからを　しめせ！」"));
  w.Add(KeepFieldMusicInBattle(false));
  w.Add(Battle(357));
  w.Add(KeepFieldMusicInBattle(true));
  w.Add(SetFlag(flags::kTrialPassed));
  w.Last(UnlockInput());
  w.Cover(11, 1).At(21, 10);
  w.Blocker(30).At(31, 42, 1);
  w.Condition(1, IfFlagSet(flags::kTrialPassed));
}

// The main hall in both versions; a switching cell moves the party to the
// other version where it stands.
void Map1091And1092(ScriptWriter &w) {
  const bool first_version = w.MapId() == 1091;
  w.Exit(1, Warp(1090, 21, 10, FaceKeep)).At(40, 60);
  w.Exit(2, Warp(1093, 11, 14, FaceKeep)).At(28, 13);
  if (first_version) {
    w.Exit(3, WarpBy(1, 0, 0, FaceKeep, WarpAtOnce)).At(43, 31).At(43, 32).At(52, 46).At(52, 39);
  } else {
    w.Exit(3, WarpBy(-1, 0, 0, FaceKeep, WarpAtOnce)).At(42, 31).At(42, 32).At(52, 45).At(52, 40);
  }
  // The same way on again: this event is the one that stands on the cell.
  w.Exit(4, Warp(1093, 11, 14, FaceKeep)).At(28, 13);
  w.ExpectNext(5);
  if (w.Flag(flags::kNorthBarrierGone) == 1) {
    w.Exit(21, Warp(1103, 11, 14, FaceKeep)).At(40, 17);
  } else {
    chapter7::ObjectCells(w, 21, 39, 14, 3, 5, LookBarrier, TriggerExamine);
  }
  if (w.Flag(flags::kEastBarrierGone) == 1) {
    w.Exit(41, Warp(1101, 16, 24, FaceKeep)).At(59, 40);
  } else {
    chapter7::ObjectCells(w, 41, 58, 37, 3, 5, LookBarrier, TriggerExamine);
  }
  w.Treasure(60, 52, 37, 881, 551, 20);
}

void Map1093(ScriptWriter &w) {
  w.Exit(1, Warp(1092, 28, 14, FaceKeep)).At(11, 15);
  w.Exit(2, Warp(1094, 26, 32, FaceKeep)).At(11, 7);
}

void Map1094(ScriptWriter &w) {
  w.Exit(1, Warp(1093, 11, 8, FaceKeep)).At(26, 33);
  w.ExpectNext(2);
  StatueDoor(w, 2, 4, 26, 15, 1, 2, flags::kSanctuaryFirstDoorUsed, Warp(1095, 22, 34, FaceKeep));
  w.ExpectNext(4);
  Statue(w, 10, 26, 22, 1111, 1);
  w.Cover(11, 2).At(26, 22);
  // Keeps a statue pushed down column 16 on its mark.
  w.Inert(12).At(16, 29, 1);
  StatuesOnMarks(w, 1, {{16, 28}});
  w.Condition(2, IfFlagSet(flags::kSanctuaryFirstDoorUsed));
}

void Map1095(ScriptWriter &w) {
  w.Exit(1, Warp(1094, 26, 17, FaceKeep)).At(22, 35);
  w.ExpectNext(2);
  StatueDoor(w, 2, 4, 21, 8, 1, 3, flags::kSanctuarySecondDoorUsed, Warp(1098, 10, 15, FaceKeep));
  w.ExpectNext(4);
  StatueDoor(w, 6, 8, 9, 8, 1, 3, flags::kSanctuarySecondDoorUsed, Warp(1097, 15, 15, FaceKeep));
  w.ExpectNext(6);
  Statue(w, 10, 22, 24, 1136, 1);
  Statue(w, 11, 21, 24, 1111, 2);
  w.Cover(12, 3).At(22, 24);
  w.Cover(13, 3).At(21, 24);
  StatuesOnMarks(w, 1, {{21, 11}, {9, 11}});
  w.Condition(3, IfFlagSet(flags::kSanctuarySecondDoorUsed));
}

void Map1097(ScriptWriter &w) {
  w.Exit(1, Warp(1095, 9, 10, FaceKeep)).At(15, 16);
  w.ExpectNext(2);
  w.Treasure(20, 10, 11, 146, 552, 20);
}

// A switch room: with the statue on its mark the floor trigger appears, and
// stepping on it takes a barrier out of the main hall.
void SwitchRoom(ScriptWriter &w, const ScriptCommand &way_back, int16_t statue_look, int flag) {
  w.Exit(1, way_back).At(10, 16);
  w.ExpectNext(2);
  w.Step(2).At(10, 11).Condition(1);
  w.Add(Sound(803));
  w.Add(Shake(35, 35));
  w.Add(Wait(20));
  w.Add(SetFlag(flag));
  w.Last(Message("どこかで　なにかが◆うごいた　ようだ……"));
  w.Cover(3, 2).At(10, 11);
  w.ExpectNext(7);
  Statue(w, 10, 10, 9, statue_look, 1);
  w.Cover(11, 2).At(10, 9);
  StatuesOnMarks(w, 1, {{10, 6}});
  w.Condition(2, IfFlagSet(flag));
}

void Map1098(ScriptWriter &w) { SwitchRoom(w, Warp(1095, 21, 10, FaceKeep), 1186, flags::kNorthBarrierGone); }
void Map1099(ScriptWriter &w) { SwitchRoom(w, Warp(1105, 24, 12, FaceKeep), 1161, flags::kEastBarrierGone); }

void Map1103(ScriptWriter &w) {
  w.Exit(1, Warp(1091, 40, 18, FaceKeep)).At(11, 15);
  w.Exit(2, Warp(1096, 28, 44, FaceKeep)).At(11, 7);
  w.ExpectNext(3);
  w.SavePoint(11).At(11, 10);
}

void Map1096(ScriptWriter &w) {
  w.Exit(1, Warp(1103, 11, 8, FaceKeep)).At(28, 45);
  w.ExpectNext(2);
  StatueDoor(w, 2, 4, 13, 7, 1, 2, flags::kSanctuaryThirdDoorUsed, Warp(1104, 25, 37, FaceKeep));
  w.ExpectNext(4);
  Statue(w, 10, 30, 40, 1161, 1);
  w.Cover(11, 2).At(30, 40);
  StatuesOnMarks(w, 1, {{13, 10}});
  w.Condition(2, IfFlagSet(flags::kSanctuaryThirdDoorUsed));
}

void Map1104(ScriptWriter &w) {
  w.Exit(1, Warp(1096, 13, 9, FaceKeep)).At(25, 38);
  w.ExpectNext(2);
  StatueDoor(w, 2, 4, 25, 11, 1, 3, flags::kSanctuaryFourthDoorUsed, Warp(1105, 20, 25, FaceKeep));
  w.ExpectNext(4);
  Statue(w, 10, 24, 34, 1136, 1);
  Statue(w, 11, 26, 34, 1111, 2);
  w.Cover(12, 3).At(24, 34);
  w.Cover(13, 3).At(26, 34);
  StatuesOnMarks(w, 1, {{41, 26}, {10, 26}});
  w.Condition(3, IfFlagSet(flags::kSanctuaryFourthDoorUsed));
}

void Map1105(ScriptWriter &w) {
  w.Exit(1, Warp(1104, 25, 13, FaceKeep)).At(20, 26);
  w.Exit(6, Warp(1099, 10, 15, FaceKeep)).At(24, 11);
  w.ExpectNext(3);
  StatueDoor(w, 2, 4, 18, 10, 1, 5, 160, Warp(1100, 10, 15, FaceKeep));
  w.ExpectNext(5);
  Statue(w, 10, 19, 21, 1186, 1);
  Statue(w, 11, 20, 20, 1111, 2);
  Statue(w, 12, 22, 21, 1136, 3);
  Statue(w, 13, 21, 20, 1161, 4);
  w.Cover(14, 5).At(19, 21);
  w.Cover(15, 5).At(20, 20);
  w.Cover(16, 5).At(22, 21);
  w.Cover(17, 5).At(21, 20);
  StatuesOnMarks(w, 1, {{17, 15}, {19, 15}, {21, 15}, {23, 15}});
  w.Condition(5, IfFlagSet(160));
}

void Map1100(ScriptWriter &w) {
  w.Exit(1, Warp(1105, 18, 12, FaceKeep)).At(10, 16);
  w.ExpectNext(2);
  w.Treasure(20, 10, 6, 559, 553, 20);
}

void Map1101(ScriptWriter &w) {
  w.Exit(1, Warp(1091, 59, 41, FaceKeep)).At(16, 25);
  w.Exit(2, Warp(1102, 8, 17, FaceKeep)).At(16, 5);
  w.ExpectNext(3);
  chapter7::EightDragonBattle(w, {.event = 73,
                                  .x = 14,
                                  .y = 7,
                                  .look = 78,
                                  .formation = 473,
                                  .flag = flags::kSanctuaryDragon,
                                  .condition = 15,
                                  .keeps_field_music = true});
}

// The crystal shard and its guardian.
void ShardScene(ScriptWriter &w) {
  const Speaker guardian{names::kShardGuardian};
  w.ExpectNext(2);
  w.Add(LockInput());
  w.Speech(1, OpMessage, {"クリスタルの◆かけらだ！"});
  w.Add(WalkerStep(1, StepLeft, 16));
  for (const char *line : {"「まて……」", "「その　かけらに◆ふれては　ならぬ」", "「かけらを　のぞむ　者は……」",
                           "「わが　ちからを◆こえねば　ならぬ」"}) {
    w.Add(Message(line));
  }
  w.ExpectNext(10);
  w.Add(MemberAsLeader(4));
  w.Add(Face(0, FaceDownAlt));
  w.Add(Says(Member(4), "だれ！？"));
  w.Chain(Music(39));
  w.Add(SetFlag(flags::kGuardianShown));
  w.Steps(1, StepUp, 1, 5);
  w.ExpectNext(20);
  Talk(w, OpMessage, guardian,
       {"わたしは◆この　聖域を　まもる　者。", "クリスタルの　かけらは◆世界の　ちからの　みなもと。",
        "たやすく　わたす　わけには◆いかぬ。"});
  w.Speech(3, OpMessage, {"たたかうしか◆ないようだな。"});
  w.Add(MemberAsLeader(0));
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessage, guardian, {"ゆくぞ！", "そなたらの　ちから◆見せて　もらう！"});
  w.Add(Face(1, FaceUpAlt));
  w.Add(Says(guardian, "まいれ！"));
  w.ExpectNext(31);
  w.Add(KeepFieldMusicInBattle(false));
  w.Add(Battle(358));
  w.Add(KeepFieldMusicInBattle(true));
  Talk(w, OpMessage, guardian, {"みごとだ……。", "そなたらに　なら◆かけらを　たくせる。", "だが　わすれるな。"});
  w.Speech(2, OpMessage, {"なにを？"});
  w.Add(Face(1, FaceDownAlt));
  Talk(w, OpMessage, guardian,
       {"ちからには◆責任が　ともなう　ことを。", "この　しるしも◆もって　ゆくが　よい。",
        "封印を　とく　かぎと◆なろう。", "さらばだ……。"});
  w.Add(Face(1, FaceUpAlt));
  w.Add(Says(guardian, "世界を◆たのむ……。"));
  w.ExpectNext(46);
  GainSealToken(w);
  w.Add(Face(1, FaceDownAlt));
  Blink(w, flags::kGuardianShown, 5, {.first = 1});
  w.ExpectNext(69);
  w.Add(Message("「" + std::string(names::kGuardiansSeal) + "」を手に入れた"));
  w.Speech(2, OpMessage, {"きえちゃった……。"});
  w.Speech(4, OpMessage, {"かけらを　もらって◆いきましょう。"});
  w.Add(SetFlag(flags::kShardTaken));
  w.Add(MemberAsLeader(0));
  w.ExpectNext(76);
  w.Fanfare(OpMessage, "クリスタルの　かけらから◆「" + w.JobName(35) + "」の　ジョブを◆さずかった！",
            {GrantJobToAll(35)});
  w.ExpectNext(95);
  w.Chain(Music(99));
  w.Last(UnlockInput());
}

void Map1102(ScriptWriter &w) {
  w.Exit(1, Warp(1101, 16, 6, FaceKeep)).At(8, 18);
  w.Event(12).At(9, 17, 0).Sprite(LookInvisible).Trigger(WalkerTrigger(9, 1));
  w.Event(13).At(9, 17, 1).Sprite(88).Trigger(WalkerTrigger(9, 1)).Condition(1);
  EventWriter wall = w.Event(14);
  for (const auto &[x, y] :
       {std::pair{4, 10}, {5, 9}, {6, 8}, {7, 7}, {8, 7}, {9, 7}, {10, 8}, {11, 9}, {12, 10}}) {
    wall.At(x, y, 0);
  }
  wall.Sprite(LookBlocker).Trigger(TriggerExamine);
  w.Event(10).At(8, 9).Sprite(LookShard).Trigger(TriggerExamine).Commands();
  ShardScene(w);
  w.Cover(11, 2).At(8, 9);
  w.Condition(1, IfFlagSet(flags::kGuardianShown));
  w.Condition(2, IfFlagSet(flags::kShardTaken));
}

constexpr MapBlock kBlocks[] = {
    {1090, Map1090}, {1091, Map1091And1092}, {1092, Map1091And1092}, {1093, Map1093}, {1094, Map1094},
    {1095, Map1095}, {1096, Map1096},        {1097, Map1097},        {1098, Map1098}, {1099, Map1099},
    {1100, Map1100}, {1101, Map1101},        {1102, Map1102},        {1103, Map1103}, {1104, Map1104},
    {1105, Map1105}, {1106, nullptr},        {1107, nullptr},        {1108, nullptr}, {1109, nullptr},
};

}  // namespace

std::span<const MapBlock> SanctuaryBlocks() { return kBlocks; }

}  // namespace qrzt
