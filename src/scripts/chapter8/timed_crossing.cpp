// The gate and the corridors of the timed crossing (1251..1255). On the
// cape the guardian who turned against the last enemy keeps a bridge in
// being for twenty minutes: his first answer starts the countdown and sends
// the party onto the first corridor. Each corridor refuses the way back
// with the party's thought and leads north into the next rescue room; the
// exits after the first clear the stage flags of the rooms.
#include <string>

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

constexpr int kApproachMusic = 237;
constexpr int kGuardianLook = 87;
constexpr int kGuardianSlot = 1;

void Map1251(ScriptWriter& w) {
  w.Exit(1, Warp(138, 50, 51, FaceDownAlt)).Area(13, 89, 30, 89);
  w.Step(2).Area(13, 88, 30, 88);
  w.Last(Face(kGuardianSlot, FaceDownAlt));

  w.ExpectNext(3);
  w.Event(10).At(22, 73).Sprite(kGuardianLook).Trigger(WalkerTrigger(9, kGuardianSlot)).Condition(1).Commands();
  w.Add(LockInput());
  Talk(w, OpMessage, kGateGuardian,
       {"よく来た。◆この先が　やつの　城へ　つづく◆橋だ。", "いちど　わたれば◆もう　もどれぬかも　しれん。"});
  w.Add(Choice(50, "覚悟は　できたか？◆はい◆まだだ"));
  Talk(w, OpMessage, kGateGuardian,
       {"わたしの　力で　橋を◆たもてるのは◆二十分が　限度だ。", "そのあいだに　かならず◆わたりきってくれ！"});
  w.Add(Sound(134));
  w.Add(Face(0, FaceUpAlt));
  w.Add(StartEffect(2, 2, 34));
  w.Add(Wait(70));
  w.Add(WarpBy(1, 0, 0, FaceKeep, WarpAtOnce));
  w.Add(SetFlag(flags::kCrossingBridgeRaised));
  w.Add(SetMapDrawMode(2));
  w.Add(SetMapDrawMode(0));
  w.Add(StartCountdown20());
  w.Chain(Music(kApproachMusic));
  w.Add(KeepFieldMusicInBattle(true));
  w.Last(UnlockInput());

  w.JumpTo(50);
  w.Add(Says(kGateGuardian, "そうか。◆覚悟が　できたら　また◆来るがいい。"));
  w.Last(UnlockInput());

  w.Cover(11, 2).At(22, 73);
  w.Condition(1, IfFlagSet(flags::kGuardianAtGate));
  w.Condition(2, IfFlagSet(flags::kCrossingBridgeRaised));
}

// A corridor's exit into the next rescue room, the stage flags of the rooms
// cleared in the same frame.
void ClearingExit(ScriptWriter& w, int room) {
  w.Step(2).At(22, 15);
  for (int f = flags::kStageGuards; f <= DoubleFlag(4); ++f) w.Chain(ClearFlag(f));
  w.Last(Warp(room, 13, 25, FaceUpAlt));
}

void Map1252(ScriptWriter& w) {
  RefusingRow(w, 1, "（もう　時間が◆ない……。◆あともどりは　できない！）").Area(13, 89, 30, 89);
  w.Exit(2, Warp(1260, 13, 25, FaceUpAlt)).At(22, 15);
}

void Map1253(ScriptWriter& w) {
  RefusingRow(w, 1, "（あの人の　気持ちを◆むだには　できない。）").Area(21, 84, 23, 84);
  ClearingExit(w, 1261);
}

void Map1254(ScriptWriter& w) {
  RefusingRow(w, 1, "（あんな　ところまで◆来てくれるなんて……。◆でも　もどる　時間は　ない。）")
      .Area(21, 84, 23, 84);
  ClearingExit(w, 1262);
}

void Map1255(ScriptWriter& w) {
  RefusingRow(w, 1, "（とにかく◆突破するしか　ない！）").Area(21, 84, 23, 84);
  ClearingExit(w, 1263);
}

constexpr MapBlock kBlocks[] = {{1250, nullptr}, {1251, Map1251}, {1252, Map1252}, {1253, Map1253},
                                {1254, Map1254}, {1255, Map1255}, {1259, nullptr}, {1264, nullptr},
                                {1267, nullptr}, {1268, nullptr}, {1269, nullptr}};

}  // namespace

std::span<const MapBlock> TimedCrossingBlocks() { return kBlocks; }

}  // namespace qrzt
