// The airship's resting place (572): the engineer runs to her airship, the
// graveyard's guardian rises, is fought and fades, leaving a crystal shard
// with a job for every member, and the party leaves aboard the airship.
// Until it has left, the airship is parked here on every entry; every copy
// of a vehicle parked here becomes a boarding event of its own.

#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

constexpr int kEngineerSlot = 9;
constexpr int kGuardianSlot = 7;
constexpr int16_t LookEngineer = 40;
constexpr int16_t LookGuardian = 41;
constexpr int16_t LookShard = 1012;
constexpr int16_t LookAirship = 56;
constexpr int kAirship = 1;
constexpr int kShip = 2;
constexpr int kDepartureLength = 12;

// The engineer runs up to her airship; the view follows her and comes back.
void Arrival(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Face(kEngineerSlot, FaceUp));
  w.Steps(kEngineerSlot, StepUp, 2, 1);
  w.Add(Says(speakers::kShipBuilder, "あった！◆わたしの　飛空艇！", OpMessageBottom));
  w.Add(Wait(10));
  w.Add(PanView(32, 160, 2, 8));
  w.Steps(kEngineerSlot, StepUp, 2, 2);
  w.Steps(kEngineerSlot, StepLeft, 2, 2);
  w.Steps(kEngineerSlot, StepUp, 2, 8);
  w.Add(Wait(20));
  w.Add(Says(speakers::kShipBuilder, "みんなも　はやく◆おいで！", OpMessageBottom));
  w.Add(MemberAsLeader(2));
  w.Chain(PanView(-32, -80, -32, -80));
  w.Add(Warp(572, 11, 22, FaceUpAlt, WarpAtOnce));
  w.Add(Face(0, FaceUp));
  w.Add(PanView(0, -80, 0, -8));
  w.Add(Wait(15));
  for (const int facing : {FaceLeft, FaceRight, FaceDown}) {
    w.Add(Face(0, facing));
    w.Add(Wait(20));
  }
  w.Add(Says(Member(2), "なんだか　いやな◆けはいが　する……。"));
  w.Add(MemberAsLeader(0));
  w.Add(Face(0, FaceUp));
  w.Add(SetFlag(flags::kEngineerAtAirship));
  w.Last(UnlockInput());
}

// The guardian rises before the airship and is fought.
void GuardianRises(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Says(speakers::kShipBuilder, "さあ　のって！◆すぐに　とびたつわよ。"));
  w.Add(ClearFlag(flags::kEngineerAtAirship));
  w.Add(Face(kEngineerSlot, FaceUp));
  w.Steps(kEngineerSlot, StepUp, 4, 2);
  w.Add(Wait(20));
  w.Add(Face(kEngineerSlot, FaceRight));
  w.Add(Says(speakers::kShipBuilder, "まって……◆なにか　いる！", OpMessageBottom));
  w.Steps(kEngineerSlot, StepUp, 4, 1);
  Blink(w, 60, 3, {.wait = 2, .first = 1, .closing_write = true});
  w.Add(Face(kGuardianSlot, FaceLeft));
  w.Add(Face(0, FaceUp));
  w.Add(MemberAsLeader(1));
  w.Add(MessageBottom("*1・" + std::string(names::kShipBuilder) + "「竜！？」"));
  w.Add(MessageBottom("ここは　ねむりの　地……。◆さわがす　ものは◆ゆるさぬ……。"));
  w.Add(Face(kEngineerSlot, FaceUp));
  w.Add(Wait(10));
  w.Add(Face(kGuardianSlot, FaceDown));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "この　船の◆墓場の　番人か！", OpMessageBottom));
  w.Add(Says(Member(3), "やるしか◆ない！", OpMessageBottom));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "でも　とても◆くるしそう……。", OpMessageBottom));
  w.Add(Says(Member(2), "ずっと　ここで◆ねむれずに　いたのかな。", OpMessageBottom));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "くるぞ！", OpMessageBottom));
  w.Add(WalkerStep(7, StepDown, 4, {.no_count = true}));
  w.Add(WalkerStep(7, StepDown, 4, {.no_count = true}));
  w.Add(Face(kGuardianSlot, FaceLeft));
  w.Add(Face(0, FaceRight));
  w.Add(Battle(43));
  w.Chain(HoldMusic());
}

// The guardian fades and leaves a crystal shard with job 11; the engineer
// goes aboard.
void GuardianFades(ScriptWriter& w) {
  w.Steps(kEngineerSlot, StepUp, 16, 1);
  w.Add(Sound(201));
  w.Add(Message("グオオオオ……！"));
  w.Add(Wait(80));
  w.Add(Face(kGuardianSlot, FaceDown));
  Blink(w, 60, 3, {.wait = 2, .closing_write = true});
  w.Add(MemberAsLeader(4));
  w.Add(Says(Member(4), "きえちゃった……。", OpMessageBottom));
  w.Add(Says(speakers::kShipBuilder, "あれは……？", OpMessageBottom));
  w.Steps(kEngineerSlot, StepDown, 16, 1);
  w.Add(SetFlag(61));
  w.Add(MemberAsLeader(1));
  w.Add(Says(Member(1), "クリスタルの◆かけらだ！", OpMessageBottom));
  w.Add(Says(speakers::kShipBuilder, "竜は　これを◆まもって　いたのね。", OpMessageBottom));
  w.Add(Says(speakers::kShipBuilder, "やっと　ゆっくり◆ねむれるわね。", OpMessageBottom));
  w.Add(Says(Member(1), "かけらが◆ひかってる……！", OpMessageBottom));
  w.Add(ClearFlag(60));
  w.Add(ClearFlag(61));
  w.Add(MemberAsLeader(0));
  w.Chain(Sound(809));
  w.Chain(Wait(100));
  w.Add(Message("かけらから　「" + w.JobName(11) + "」の◆ジョブを　さずかった！"));
  w.Add(GrantJobToAll(11));
  w.Chain(Wait(30));
  w.Add(Says(speakers::kShipBuilder, "さあ　こんどこそ◆出発よ！", OpMessageBottom));
  w.Add(ResumeMusic());
  w.Steps(kEngineerSlot, StepUp, 2, 2);
  w.Add(SetFlag(flags::kGraveyardGuardianBeaten));
  w.Steps(kEngineerSlot, StepLeft, 2, 2);
  w.Last(UnlockInput());
}

// Boarding and departure from a parked copy: the boarding command goes
// straight into the table, then the engineer tells where her workshop lies.
void Departure(ScriptWriter& w, int e, int x, int y) {
  const int i = w.Here();
  w.Event(e).At(x, y, 0).Sprite(LookAirship).Trigger(TriggerStep).Script(i);
  w.Put(i, BoardVehicle(1), i + 1);
  w.JumpTo(i + 1);
  w.Add(LockInput());
  w.Add(Says(speakers::kShipBuilder, "みんな◆ありがとう。"));
  w.Add(Says(speakers::kShipBuilder, "この　飛空艇で◆どこへでも　つれて　いくわ。"));
  w.Add(Says(speakers::kShipBuilder, "でも　その前に◆よりたい　ところが　あるの。"));
  w.Add(PlaceKnown(15));
  w.Add(Says(speakers::kShipBuilder, "わたしの　工房よ。◆東の　運河の　むこうに◆あるの。"));
  w.Add(Says(speakers::kShipBuilder, "この　飛空艇だけじゃ◆あれた　海は　こえられない。"));
  w.Add(Says(speakers::kShipBuilder, "工房で　新しい　船の◆じゅんびを　しなくちゃ。"));
  w.Add(SetFlag(flags::kAirshipLeft));
  w.Add(UnlockInput());
  w.Last(Warp(113, 82, 54, FaceDown));
}

void BuildAirshipRest(ScriptWriter& w) {
  w.Inert(1).At(13, 27);
  w.Exit(2, Warp(571, 14, 11, FaceKeep)).Layer(1).At(13, 27).Condition(2);
  w.Blocker(89).At(9, 15).At(9, 16).At(9, 17).At(10, 15).At(10, 16).At(10, 17).At(12, 17);
  w.Blocker(89).At(19, 25).At(19, 26).At(20, 24);
  const int16_t engineer = WalkerTrigger(9, kEngineerSlot);
  w.ExpectNext(2);
  w.Event(42).At(13, 26).Sprite(LookEngineer).Trigger(engineer).Commands();
  Arrival(w);
  w.ExpectNext(39);
  w.Event(43).At(13, 26, 1).Sprite(LookEngineer).Trigger(engineer).Condition(1).Commands();
  GuardianRises(w);
  w.ExpectNext(85);
  GuardianFades(w);
  w.Event(44).At(13, 26, 2).Sprite(LookInvisible).Trigger(engineer).Condition(2);
  const int16_t guardian = WalkerTrigger(9, kGuardianSlot);
  w.Event(11).At(12, 14).Sprite(LookInvisible).Trigger(guardian);
  w.Event(12).At(12, 14, 1).Sprite(LookGuardian).Trigger(guardian).Condition(3);
  w.Event(13).At(12, 14, 2).Sprite(LookShard).Trigger(guardian).Condition(4);
  w.Condition(1, IfFlagSet(flags::kEngineerAtAirship));
  w.Condition(2, IfFlagSet(flags::kGraveyardGuardianBeaten));
  w.Condition(3, IfFlagSet(60));
  w.Condition(4, IfFlagSet(61));
  if (w.Flag(flags::kAirshipLeft) == 0) {
    w.UnparkVehicle(kAirship);
    w.UnparkVehicle(kShip);
    w.ParkVehicle(kAirship, 0, 11, 12);
  }
  // Every parked copy boards the airship; a sequence that would run past
  // the command table is left out.
  w.ExpectNext(130);
  for (int v = 1; v <= 11; ++v) {
    for (const auto& [x, y] : w.ParkedCells(v)) {
      if (w.Here() + kDepartureLength > kScriptCount) return;
      Departure(w, 100 + v, x, y);
    }
  }
}

constexpr MapBlock kBlocks[] = {{572, BuildAirshipRest}};

}  // namespace

std::span<const MapBlock> AirshipRestBlocks() { return kBlocks; }

}  // namespace qrzt
