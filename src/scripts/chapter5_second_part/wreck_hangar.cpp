// The wrecks' hangar in the second world (907): at the end of the ship
// graveyard's later version the party finds its ship again, one of the
// guardians ambushes it on the way there and leaves key item 11 behind, and
// the ship carries the party out onto the world. The halls before it
// (900..906) are the graveyard's own blocks; 908 and 909 stay empty.
//
// Until the ambush the ship is parked north of its tile on every entry;
// afterwards it stands wherever the party left it. Every copy of a vehicle
// parked here becomes a boarding event with its own short scene.
#include <string>

#include "frame/story_flags.h"
#include "scripts/idioms.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"
#include "scripts/scene_talk.h"
#include "scripts/script_writer.h"
#include "scripts/speakers.h"

namespace qrzt {

namespace {

using namespace speakers;

constexpr int16_t LookGuardiansFigure = 1143;
constexpr int16_t LookParkedShip = 56;
constexpr int kShip = 1;
constexpr int kBoat = 2;
constexpr int kBoardingLength = 8;
// The guardian who waits for the party here.
const Speaker kHangarGuardian{names::kGuardians[10]};

// The party sees its ship; the view pans up to it and back.
void ShipFound(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(Wait(30));
  w.Add(MemberAsLeader(2));
  w.Add(Says(Member(2), "あっ！", OpMessageBottom));
  w.Add(PanView(32, 192, 2, 2));
  w.Add(Wait(100));
  w.Add(Says(Member(2), "みて！◆わたしたちの　船よ！", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  w.Add(PanView(-32, -192, -2, -2));
  w.Add(Wait(100));
  w.Add(SetFlag(flags::kWreckShipSeen));
  w.Last(UnlockInput());
}

// The guardian ambushes the party on the way to the ship.
void Ambush(ScriptWriter& w) {
  w.Add(LockInput());
  w.Add(SetFlag(flags::kHangarAmbushPlayed));
  w.Add(Says(kUnnamed, "ククク……"));
  w.Add(Says(Member(1), "だれだ！？"));
  w.Add(Says(kUnnamed, "まちくたびれたぞ。", OpMessageBottom));
  w.Add(MemberAsLeader(3));
  w.Add(Says(Member(3), "その　声……◆まさか　" + std::string(names::kGuardians[10]) + "！？", OpMessageBottom));
  w.Add(MemberAsLeader(0));
  w.Add(Says(kUnnamed, "いかにも。", OpMessageBottom));
  w.Add(Wait(10));
  w.ExpectNext(24);
  Blink(w, flags::kHangarGuardianShown, 6);
  w.ExpectNext(48);
  Talk(w, OpMessageBottom, kHangarGuardian,
       {"わたしは　守護者の◆ひとり。　この　船は◆わたしが　あずかって　いる。",
        "かえして　ほしくば◆ちからずくで　くるが　よい！"});
  w.Add(Battle(225));
  GainSealToken(w);
  Talk(w, OpMessageBottom, kHangarGuardian,
       {"ぐっ……◆フフフ……", "なるほど……◆ほかの　守護者が　やぶれた◆わけが　わかったよ。",
        "まけた　ものは……◆きえる　のみ……"});
  w.ExpectNext(56);
  Blink(w, flags::kHangarGuardianShown, 6, {.first = 1});
  w.Add(MessageBottom("だいじな　ものを　手に入れた！"));
  w.Last(UnlockInput());
}

// One parked copy: the boarding command, two members' words and the way
// out onto the world.
void Boarding(ScriptWriter& w, int e, int x, int y) {
  w.Event(e).At(x, y, 0).Sprite(LookParkedShip).Trigger(TriggerStep).Commands();
  w.Add(BoardVehicle(kShip));
  w.Add(LockInput());
  w.Add(Says(Member(4), "また　この　船に◆のれるとはな！", OpMessageBottom));
  w.Add(Says(Member(1), "よし　しゅっぱつだ！", OpMessageBottom));
  w.Add(MessageBottom("　いこう！"));
  w.Add(UnlockInput());
  w.Add(SetFlag(flags::kWreckShipBoarded));
  w.Last(Warp(139, 12, 62, FaceDown));
}

void Map907(ScriptWriter& w) {
  w.Exit(1, Warp(906, 14, 11, FaceKeep)).At(13, 27);
  w.Blocker(89).Layer(1).At(10, 17).At(12, 17).At(19, 25).At(19, 26).At(20, 24);
  if (w.Flag(flags::kBookTaken) != 1) return;
  w.Event(41).At(13, 26, 1).Sprite(LookInvisible).Trigger(3).Condition(1);
  w.ExpectNext(2);
  w.Step(40).At(13, 26);
  ShipFound(w);
  w.Condition(1, IfFlagSet(flags::kWreckShipSeen));
  w.Event(44).At(11, 16, 1).Sprite(LookGuardiansFigure).Trigger(TriggerExamine).Condition(3);
  w.Event(45).At(11, 16, 0).Sprite(LookInvisible).Trigger(TriggerExamine);
  w.Event(43).At(11, 18, 1).Sprite(LookInvisible).Trigger(3).Condition(2);
  w.ExpectNext(14);
  w.Step(42).At(11, 18);
  Ambush(w);
  w.ExpectNext(82);
  w.Condition(2, IfFlagSet(flags::kHangarAmbushPlayed));
  w.Condition(3, IfFlagSet(flags::kHangarGuardianShown));
  if (w.Flag(flags::kHangarAmbushPlayed) == 0) {
    w.UnparkVehicle(kShip);
    w.UnparkVehicle(kBoat);
    w.ParkVehicle(kShip, 0, 11, 12);
  }
  for (int v = 1; v <= 11; ++v) {
    for (const auto& [x, y] : w.ParkedCells(v)) {
      if (w.Here() + kBoardingLength > kScriptCount) return;
      Boarding(w, 100 + v, x, y);
    }
  }
}

constexpr MapBlock kBlocks[] = {{907, Map907}, {908, nullptr}, {909, nullptr}};

}  // namespace

std::span<const MapBlock> WreckHangarBlocks() { return kBlocks; }

}  // namespace qrzt
