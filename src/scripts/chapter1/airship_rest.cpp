// The airship's resting place (572): the engineer runs to her airship, the
// graveyard's guardian rises, is fought and fades, leaving a crystal shard
// with a job for every member, and the party leaves aboard the airship.
// Until it has left, the airship is parked here on every entry; every copy
// of a vehicle parked here becomes a boarding event of its own.
#include "scripts/chapter1/airship_rest.h"

#include <string>

#include "scripts/proper_names.h"
#include "scripts/script_writer.h"

namespace qrzt {

namespace {

constexpr int kEngineerSlot = 9;
constexpr int kGuardianSlot = 7;
constexpr int kAirshipLeft = 62;
constexpr int16_t LookEngineer = 40;
constexpr int16_t LookGuardian = 41;
constexpr int16_t LookShard = 1012;
constexpr int16_t LookAirship = 56;
constexpr int kAirship = 1;
constexpr int kShip = 2;
constexpr int kDepartureLength = 12;

std::string Engineer(const char* line) { return std::string(names::kShipBuilder) + "「" + line + "」"; }

// The flag that shows the guardian switched on and off, with two frames
// between, seven times.
void Flicker(ScriptWriter& w, bool from_on) {
  for (int k = 0; k < 7; ++k) {
    w.Add(OpSetFlag, (k % 2 == 0) == from_on ? "0060 1" : "0060 0");
    w.Add(OpWait, "00002");
  }
}

// The engineer runs up to her airship; the view follows her and comes back.
void Arrival(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Face(kEngineerSlot, FaceUp);
  w.Steps(kEngineerSlot, StepUp, 2, 1);
  w.Add(OpMessageBottom, Engineer("あった！　わたしの　飛空艇！"));
  w.Wait(10);
  w.Add(OpPanView, "0032 0160 002 008");
  w.Steps(kEngineerSlot, StepUp, 2, 2);
  w.Steps(kEngineerSlot, StepLeft, 2, 2);
  w.Steps(kEngineerSlot, StepUp, 2, 8);
  w.Wait(20);
  w.Add(OpMessageBottom, Engineer("みんなも　はやく　おいで！"));
  w.Add(OpLeaderOverride, "02");
  w.Chain(OpPanView, "-032 -080 -32 -80");
  w.Add(OpWarp, "0572 011 022 7 0");
  w.Face(0, FaceUp);
  w.Add(OpPanView, "0000 -080 000 -08");
  w.Wait(15);
  for (const int facing : {FaceLeft, FaceRight, FaceDown}) {
    w.Face(0, facing);
    w.Wait(20);
  }
  w.Add(OpMessage, "*2「なんだか　いやな◆けはいが　する……。」");
  w.Add(OpLeaderOverride, "00");
  w.Face(0, FaceUp);
  w.Add(OpSetFlag, "0058 1");
  w.Last(OpLockInput, "0");
}

// The guardian rises before the airship and is fought.
void GuardianRises(ScriptWriter& w) {
  w.Add(OpLockInput, "1");
  w.Add(OpMessage, Engineer("さあ　のって！◆すぐに　とびたつわよ。"));
  w.Add(OpSetFlag, "0058 0");
  w.Face(kEngineerSlot, FaceUp);
  w.Steps(kEngineerSlot, StepUp, 4, 2);
  w.Wait(20);
  w.Face(kEngineerSlot, FaceRight);
  w.Add(OpMessageBottom, Engineer("まって……◆なにか　いる！"));
  w.Steps(kEngineerSlot, StepUp, 4, 1);
  Flicker(w, true);
  w.Face(kGuardianSlot, FaceLeft);
  w.Face(0, FaceUp);
  w.Add(OpLeaderOverride, "01");
  w.Add(OpMessageBottom, "*1・" + std::string(names::kShipBuilder) + "「竜！？」");
  w.Add(OpMessageBottom, "ここは　ねむりの　地……。◆さわがす　ものは　ゆるさぬ……。");
  w.Face(kEngineerSlot, FaceUp);
  w.Wait(10);
  w.Face(kGuardianSlot, FaceDown);
  w.Add(OpLeaderOverride, "03");
  w.Add(OpMessageBottom, "*3「この　船の　墓場の◆番人か！」");
  w.Add(OpMessageBottom, "*3「やるしか　ない！」");
  w.Add(OpLeaderOverride, "02");
  w.Add(OpMessageBottom, "*2「でも　とても◆くるしそう……。」");
  w.Add(OpMessageBottom, "*2「ずっと　ここで◆ねむれずに　いたのかな。」");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpMessageBottom, "*1「くるぞ！」");
  w.Add(OpWalkerStep, "1 01 1 0 07 04 1");
  w.Add(OpWalkerStep, "1 01 1 0 07 04 1");
  w.Face(kGuardianSlot, FaceLeft);
  w.Face(0, FaceRight);
  w.Add(OpBattle, "00043");
  w.Chain(OpHoldMusic, "0");
}

// The guardian fades and leaves a crystal shard with job 11; the engineer
// goes aboard.
void GuardianFades(ScriptWriter& w) {
  w.Steps(kEngineerSlot, StepUp, 16, 1);
  w.Add(OpSound, "0201");
  w.Add(OpMessage, "グオオオオ……！");
  w.Wait(80);
  w.Face(kGuardianSlot, FaceDown);
  Flicker(w, false);
  w.Add(OpLeaderOverride, "04");
  w.Add(OpMessageBottom, "*4「きえちゃった……。」");
  w.Add(OpMessageBottom, Engineer("あれは……？"));
  w.Steps(kEngineerSlot, StepDown, 16, 1);
  w.Add(OpSetFlag, "0061 1");
  w.Add(OpLeaderOverride, "01");
  w.Add(OpMessageBottom, "*1「クリスタルの　かけらだ！」");
  w.Add(OpMessageBottom, Engineer("竜は　これを◆まもって　いたのね。"));
  w.Add(OpMessageBottom, Engineer("やっと　ゆっくり◆ねむれるわね。"));
  w.Add(OpMessageBottom, "*1「かけらが　ひかってる……！」");
  w.Add(OpSetFlag, "0060 0");
  w.Add(OpSetFlag, "0061 0");
  w.Add(OpLeaderOverride, "00");
  w.Chain(OpSound, "0809");
  w.Chain(OpWait, "00100");
  w.Add(OpMessage, "かけらから　あたらしい◆ジョブを　さずかった！");
  w.Add(OpGrantJob, "99 011");
  w.Chain(OpWait, "0030");
  w.Add(OpMessageBottom, Engineer("さあ　こんどこそ◆出発よ！"));
  w.Add(OpHoldMusic, "1");
  w.Steps(kEngineerSlot, StepUp, 2, 2);
  w.Add(OpSetFlag, "0059 1");
  w.Steps(kEngineerSlot, StepLeft, 2, 2);
  w.Last(OpLockInput, "0");
}

// Boarding and departure from a parked copy: the boarding command goes
// straight into the table, then the engineer tells where her workshop lies.
void Departure(ScriptWriter& w, int e, int x, int y) {
  const int i = w.Here();
  w.Event(e).At(x, y, 0).Sprite(LookAirship).Trigger(TriggerStep).Script(i);
  w.Put(i, OpBoardVehicle, "001", i + 1);
  w.JumpTo(i + 1);
  w.Add(OpLockInput, "1");
  w.Add(OpMessage, Engineer("みんな　ありがとう。"));
  w.Add(OpMessage, Engineer("この　飛空艇で◆どこへでも　つれて　いくわ。"));
  w.Add(OpMessage, Engineer("でも　その前に◆よりたい　ところが　あるの。"));
  w.Add(OpPlaceKnown, "015");
  w.Add(OpMessage, Engineer("わたしの　工房よ。◆東の　運河の　むこうに　あるの。"));
  w.Add(OpMessage, Engineer("この　飛空艇だけじゃ◆あれた　海は　こえられない。"));
  w.Add(OpMessage, Engineer("工房で　新しい　船の◆じゅんびを　しなくちゃ。"));
  w.Add(OpSetFlag, "0062 1");
  w.Add(OpLockInput, "0");
  w.Last(OpWarp, "0113 082 054 2 1");
}

}  // namespace

void BuildAirshipRest(ScriptWriter& w) {
  w.Inert(1).At(13, 27);
  w.Exit(2, "0571 014 011 0 1").Layer(1).At(13, 27).Condition(2);
  w.Blocker(89).At(9, 15).At(9, 16).At(9, 17).At(10, 15).At(10, 16).At(10, 17).At(12, 17);
  w.Blocker(89).At(19, 25).At(19, 26).At(20, 24);
  const int16_t engineer = WalkerTrigger(9, kEngineerSlot);
  w.Event(42).At(13, 26).Sprite(LookEngineer).Trigger(engineer).Commands();
  Arrival(w);
  w.Event(43).At(13, 26, 1).Sprite(LookEngineer).Trigger(engineer).Condition(1).Commands();
  GuardianRises(w);
  GuardianFades(w);
  w.Event(44).At(13, 26, 2).Sprite(LookInvisible).Trigger(engineer).Condition(2);
  const int16_t guardian = WalkerTrigger(9, kGuardianSlot);
  w.Event(11).At(12, 14).Sprite(LookInvisible).Trigger(guardian);
  w.Event(12).At(12, 14, 1).Sprite(LookGuardian).Trigger(guardian).Condition(3);
  w.Event(13).At(12, 14, 2).Sprite(LookShard).Trigger(guardian).Condition(4);
  w.Condition(1, CondFlagSet, "0058");
  w.Condition(2, CondFlagSet, "0059");
  w.Condition(3, CondFlagSet, "0060");
  w.Condition(4, CondFlagSet, "0061");
  if (w.Flag(kAirshipLeft) == 0) {
    w.UnparkVehicle(kAirship);
    w.UnparkVehicle(kShip);
    w.ParkVehicle(kAirship, 0, 11, 12);
  }
  // Every parked copy boards the airship; a sequence that would run past
  // the command table is left out.
  for (int v = 1; v <= 11; ++v) {
    for (const auto& [x, y] : w.ParkedCells(v)) {
      if (w.Here() + kDepartureLength > kScriptCount) return;
      Departure(w, 100 + v, x, y);
    }
  }
}

}  // namespace qrzt
