// The first stretch of the last dungeon (1270..1279): the entrance
// corridor where the crossing ends, with its gatekeeper and the door out
// to a cape of the outer world; the corridor's later version with one more
// door, down to the last floor; the cape; four desert screens whose edges
// lead into each other without end; and the caves, where the bridge's
// general waits in ambush before the labyrinth.
#include <initializer_list>
#include <string>
#include <string_view>

#include "frame/story_flags.h"
#include "scripts/chapter8/chapter8_idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;
using namespace chapter8;

constexpr int kCorridorMusic = 113;
constexpr int kDesertMusic = 191;
constexpr int kCapeMusic = 223;
constexpr int kLabyrinthMusic = 126;
constexpr int kLastFloorMusic = 59;
constexpr int kGatekeeperLook = 91;
constexpr int kGeneralSlot = 2;

// A door into another area: its music (chained), its caption, the warp.
EventWriter AreaDoor(ScriptWriter& w, int e, int x, int y, int layer, int music, const char* caption,
                     const ScriptCommand& warp) {
  EventWriter door = w.Event(e);
  door.At(x, y, layer).Sprite(LookInvisible).Trigger(TriggerStep).Commands();
  w.Chain(Music(music));
  w.Add(Caption(caption));
  w.Last(warp);
  return door;
}

// The gatekeeper speaks three lines and blinks out.
void GatekeeperSpeech(ScriptWriter& w, std::initializer_list<std::string_view> lines) {
  w.Add(LockInput());
  Talk(w, OpMessage, kGatekeeper, lines);
  Blink(w, flags::kGatekeeperGone, 6, {.wait_first = true});
  w.Last(UnlockInput());
}

// The corridor, and its later version with the door to the last floor.
void Corridor(ScriptWriter& w) {
  const bool later = w.MapId() == 1279;
  w.Inert(1).At(17, 35);
  AreaDoor(w, 2, 17, 35, 1, kCapeMusic, names::kOuterCape, Warp(1275, 22, 74, FaceDownAlt)).Condition(1);
  AreaDoor(w, 3, 11, 6, 0, kDesertMusic, names::kEndlessDesert, Warp(1270, 18, 18, FaceDownAlt));
  w.SavePoint(11).At(6, 16);
  w.ExpectNext(8);
  w.Event(12).At(17, 36).Sprite(kGatekeeperLook).Trigger(TriggerExamine).Commands();
  GatekeeperSpeech(w, {"この　扉の　先は　外の◆世界。", "鍵を　持たぬ　者を◆とおす　わけには　いかぬ。",
                       "鍵を　手に　入れてから◆来るが　よい。"});
  w.ExpectNext(37);
  w.Event(13).At(17, 36, 1).Sprite(kGatekeeperLook).Trigger(TriggerExamine).Condition(1).Commands();
  GatekeeperSpeech(
      w, {"その鍵……◆たしかに　見とどけた。", "扉の　先は　外の◆世界。", "わたしの　役目も◆これで　おわりだ……。"});
  w.ExpectNext(66);
  w.Event(14).At(17, 36, 2).Sprite(LookInvisible).Trigger(TriggerStep).Condition(2);
  if (later) {
    AreaDoor(w, 15, 14, 35, 0, kLastFloorMusic, names::kLastFloor, Warp(1336, 9, 7, FaceDownAlt));
  }
  w.Step(16).At(12, 37);
  w.Last(Music(kCorridorMusic));
  w.Condition(1, IfFlagSet(flags::kTowerLandWayFirst));
  w.Condition(2, IfFlagSet(flags::kGatekeeperGone));
}

// The cape: the door back into the corridor (its later version once the
// last floor's guardian is gone) and the edge out to the world map.
void Map1275(ScriptWriter& w) {
  AreaDoor(w, 1, 22, 73, 0, kCorridorMusic, names::kLastCorridor, Warp(1274, 17, 36, FaceDownAlt));
  AreaDoor(w, 2, 22, 73, 1, kCorridorMusic, names::kLastCorridor, Warp(1279, 17, 36, FaceDownAlt)).Condition(1);
  w.Exit(3, Warp(138, 50, 51, FaceDownAlt)).Area(13, 89, 30, 89);
  w.Condition(1, IfFlagSet(flags::kLaterCorridor));
}

// A desert screen's four edges: the rows lead to the screen above or below
// (map offset rows), the columns to the screen beside (columns), landing
// one tile inside the far edge. The columns go last and keep the corners.
void DesertEdges(ScriptWriter& w, int rows, int columns) {
  w.Exit(2, WarpBy(rows, 0, 93, FaceKeep, WarpAtOnce)).Area(3, 3, 97, 3);
  w.Exit(3, WarpBy(rows, 0, -93, FaceKeep, WarpAtOnce)).Area(3, 97, 97, 97);
  w.Exit(4, WarpBy(columns, 93, 0, FaceKeep, WarpAtOnce)).Area(3, 3, 3, 97);
  w.Exit(5, WarpBy(columns, -93, 0, FaceKeep, WarpAtOnce)).Area(97, 3, 97, 97);
}

void Map1270(ScriptWriter& w) {
  AreaDoor(w, 1, 18, 17, 0, kCorridorMusic, names::kLastCorridor, Warp(1274, 11, 7, FaceDownAlt));
  AreaDoor(w, 7, 18, 17, 1, kCorridorMusic, names::kLastCorridor, Warp(1279, 11, 7, FaceDownAlt)).Condition(1);
  w.ExpectNext(7);
  DesertEdges(w, 1, 2);
  w.Event(6).At(18, 15).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.Condition(1, IfFlagSet(flags::kLaterCorridor));
}

void Map1271(ScriptWriter& w) { DesertEdges(w, -1, 2); }
void Map1272(ScriptWriter& w) { DesertEdges(w, 1, -2); }

void Map1273(ScriptWriter& w) {
  w.Step(1).At(29, 44);
  w.Add(Caption(names::kDesertCaves));
  w.Last(Warp(1276, 11, 15, FaceKeep));
  DesertEdges(w, -1, -2);
  w.Event(6).At(29, 42).Sprite(LookBlocker).Trigger(TriggerExamine);
  w.ExpectNext(7);
  w.Treasure(40, 54, 24, 1297, 1030, 20, TreasureHidden);
}

void Map1276(ScriptWriter& w) {
  AreaDoor(w, 1, 11, 16, 0, kDesertMusic, names::kEndlessDesert, Warp(1273, 29, 45, FaceKeep));
  w.Exit(2, Warp(1277, 24, 54, FaceKeep)).At(8, 5);
}

void Map1277(ScriptWriter& w) {
  w.Exit(1, Warp(1276, 8, 6, FaceKeep)).At(24, 55);
  w.Exit(2, Warp(1278, 10, 16, FaceKeep)).At(21, 30);
  w.Event(10).At(25, 55).Sprite(LookBlocker).Trigger(TriggerStep);
  w.ExpectNext(3);
  w.Treasure(20, 7, 30, 7, 411, 20);
  w.Treasure(22, 50, 9, 1113, 412, 21);
  w.Treasure(24, 38, 8, 57, 413, 22);
  w.Treasure(26, 39, 8, 59, 414, 23);
  w.Treasure(28, 10, 10, 36, 415, 24);
}

// The bridge's general waits in ambush, is beaten and blinks out.
void Map1278(ScriptWriter& w) {
  w.Exit(1, Warp(1277, 21, 31, FaceKeep)).At(10, 17);
  w.Step(2).At(10, 5);
  w.Add(Caption(names::kWarpLabyrinth));
  w.Chain(Music(kLabyrinthMusic));
  w.Last(Warp(1280, 20, 36, FaceKeep));

  w.ExpectNext(5);
  w.Step(10).At(10, 16);
  w.Add(LockInput());
  w.Add(Wait(15));
  w.Add(Face(kGeneralSlot, FaceDownAlt));
  w.Add(Says(kStranger, "まって　いたぞ……。"));
  w.Add(PanView(0, 128, 0, 2));
  w.Add(Wait(64));
  w.Add(PanView(0, -128, 0, -1));
  w.Steps(kGeneralSlot, StepDown, 1, 7);
  w.Add(Wait(10));
  w.Add(SetFlag(flags::kBridgeGeneralAmbush));
  w.Add(Says(kBridgeGeneral, "橋では　じゃまが◆入ったが……。", OpMessageBottom));
  w.Speech(1, OpMessageBottom, {std::string(names::kBridgeGeneral) + "！"});
  Talk(w, OpMessageBottom, kBridgeGeneral,
       {"ここで　あったが◆百年め。", "あの　お方の　もとへは◆行かせん。", "ここが　きさまらの◆墓場だ！"});
  w.Speech(4, OpMessageBottom, {"しつこい　やつだ！"});
  Talk(w, OpMessageBottom, kBridgeGeneral, {"いくぞ！", "覚悟！"});
  w.Add(MemberAsLeader(0));
  w.Add(Battle(423));
  Talk(w, OpMessageBottom, kBridgeGeneral, {"ぐ……◆ぐぬぅ……。", "あの　お方……◆ばんざい……。"});
  w.ExpectNext(35);
  Blink(w, flags::kBridgeGeneralGone, 6, {.wait_first = true});
  w.Last(UnlockInput());

  w.Cover(11, 1).At(10, 16);
  StageActor(w, 20, 10, 7, 0, 96, kGeneralSlot);
  StageActor(w, 21, 10, 7, 1, LookInvisible, kGeneralSlot, 2);
  w.Condition(1, IfFlagSet(flags::kBridgeGeneralAmbush));
  w.Condition(2, IfFlagSet(flags::kBridgeGeneralGone));
}

constexpr MapBlock kBlocks[] = {{1270, Map1270},  {1271, Map1271, 0}, {1272, Map1272, 0}, {1273, Map1273},
                                {1274, Corridor}, {1275, Map1275},    {1276, Map1276},    {1277, Map1277},
                                {1278, Map1278},  {1279, Corridor}};

}  // namespace

std::span<const MapBlock> LastDungeonEntranceBlocks() { return kBlocks; }

}  // namespace qrzt
