// The last chapter's road: from the cape of the last dungeon over the timed
// crossing and its rescues, through the last dungeon to its last floor,
// into the core, the last battle and the ending; the cleared game saved
// from the menu the epilogue opens, and the title's carry-over new game.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "menus/menu_state.h"
#include "moves.h"
#include "path_search.h"
#include "platform/keyboard.h"
#include "route.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Plays on until done holds; a battle lost (which would lead on to the
// title and a new game) stops the road at once.
void Fight(Autopilot& p, Game& g, const std::function<bool()>& done, const std::string& what, int bound) {
  p.Play(
      [&] {
        if (g.frame.GameMode == ModeBattleLost) throw Failure("the party lost a battle: " + what);
        return done();
      },
      what, bound);
}

// Walks to (x, y) among wandering souls: the way is found again at every
// step, and a step a soul blocks is tried again.
void Roam(Autopilot& p, Game& g, int x, int y) {
  for (int tries = 0; tries < 400; ++tries) {
    if (g.play.MapX == x && g.play.MapY == y) return;
    const std::vector<int> keys = PathTo(g, x, y);
    if (keys.empty()) {
      p.Frame();
      continue;
    }
    const int map = g.play.CurrentMapId, from_x = g.play.MapX, from_y = g.play.MapY;
    p.Hold(keys.front());
    for (int f = 0; f < 20 && g.play.CurrentMapId == map && g.play.MapX == from_x && g.play.MapY == from_y; ++f)
      p.Frame();
    p.Release(keys.front());
    p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "a step among the souls");
  }
  if (g.play.MapX != x || g.play.MapY != y)
    throw Failure("roaming to (" + std::to_string(x) + ", " + std::to_string(y) + ") on " + p.Where());
}

// One step the way of vk, then speaks to the thing on the tile beyond it
// and plays on until done holds.
void StepAndSpeak(Autopilot& p, Game& g, int vk, const std::function<bool()>& done, const std::string& what,
                  int bound = 20000) {
  p.Walk(vk, 1);
  if (!done()) ExamineAhead(p, g, vk);
  p.Play(done, what, bound);
}

// From the cape onto the gate, where the guardian opens the bridge for
// twenty minutes; along the four corridors and through the four rescue
// rooms, the third of them fought.
void TheTimedCrossing(Autopilot& p, Game& g) {
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(1251, 22, 88); }, "the gate, the guardian turns");
  p.WalkTo(22, 74);
  p.Examine();
  p.Play([&] { return g.play.CurrentMapId == 1252 && p.Idle(); }, "the first answer, onto the bridge", 3000);
  p.WalkTo(22, 15);
  p.Play([&] { return p.At(1253, 22, 83); }, "the first rescue room's scene", 30000);
  for (const auto& [r, n] : {std::pair{1261, 1254}, std::pair{1262, 1255}, std::pair{1263, 1256}}) {
    const int room = r, next = n;
    p.WalkTo(22, 15);
    p.Play([&] { return g.play.CurrentMapId == room; }, "into the rescue room");
    p.Play([&] { return g.play.CurrentMapId == next && p.Idle(); }, "the rescue room's scene", 30000);
  }
}

// The door's guardian, who cannot be harmed; the builder's airship rams
// the core, and the open doorway leads into the last dungeon's corridor,
// where the gatekeeper turns the party away.
void TheCoreOfTheCrossing(Autopilot& p, Game&) {
  p.WalkTo(22, 35);
  p.Play([&] { return p.At(1258, 22, 35) && p.Flag(flags::kEngineerLeftLab) == 1; },
         "the door's guardian, the core and the mourning", 60000);
  p.WalkTo(22, 34);
  p.Play([&] { return p.At(1274, 12, 41); }, "into the last dungeon's corridor");
  p.WalkTo(17, 38);
  p.WalkTo(17, 37);
  p.Examine();
  p.Play([&] { return p.At(1274, 17, 37) && p.Flag(flags::kGatekeeperGone) == 1; }, "the gatekeeper's speech");
}

// Through the wrapping desert and the caves, past the bridge's general's
// ambush, to the labyrinth's door.
void TheDesertAndTheCaves(Autopilot& p, Game& g) {
  constexpr Leg kToTheBridge[] = {
      {11, 6, 1270, 18, 18},  {97, 18, 1272, 4, 18}, {4, 3, 1273, 4, 96},
      {29, 44, 1276, 11, 15}, {8, 5, 1277, 24, 54},
  };
  Follow(p, kToTheBridge);
  p.WalkTo(21, 30);
  p.Play([&] { return p.At(1278, 10, 16) && p.Flag(flags::kBridgeGeneralGone) == 1; }, "the general's ambush",
         20000);
  p.WalkTo(10, 5);
  p.Play([&] { return g.play.CurrentMapId == 1280 && p.Idle(); }, "on into the labyrinth");
}

// The labyrinth to the doctor's room: his ambush and its two battles; on
// through the depths and the coast to the temple's beast.
void TheLabyrinthAndTheTemple(Autopilot& p, Game& g) {
  constexpr Leg kToTheDoctor[] = {{19, 6, 1281, 33, 12}, {33, 15, 1284, 10, 23}};
  constexpr Leg kToTheTemple[] = {{10, 4, 1285, 37, 56}, {46, 4, 1290, 12, 46}, {43, 39, 1293, 12, 4}};
  Follow(p, kToTheDoctor);
  p.WalkTo(10, 19);
  StepOnto(p, g, VkUp);
  p.Play([&] { return p.Idle() && p.Flag(flags::kDoctorGone) == 1; },
         "the doctor's ambush, both battles, his blink", 20000);
  Follow(p, kToTheTemple);
  p.WalkTo(42, 5);
  StepAndSpeak(
      p, g, VkRight, [&] { return p.Idle() && p.Flag(flags::kBeastGone) == 1; },
      "the beast's battle and its blink");
  p.Through(44, 3, 1295, 34, 57);
}

// The warlord met again in the middle area; the library and the creatures
// that merge; the castle's guardian and his token; the arrival on the last
// floor.
void TheMiddleAreaAndTheCastle(Autopilot& p, Game& g) {
  p.WalkTo(38, 28);
  StepOnto(p, g, VkRight);
  p.Play([&] { return p.Idle() && p.Flag(flags::kThirdFoeGone) == 1; }, "the warlord's battle and his blink",
         20000);
  constexpr Leg kToTheLibrary[] = {{46, 55, 1300, 13, 20}, {25, 2, 1301, 16, 37}, {27, 36, 1303, 7, 5}};
  Follow(p, kToTheLibrary);
  p.WalkTo(25, 19);
  StepOnto(p, g, VkUp);
  StepOnto(p, g, VkUp);
  p.Play([&] { return p.Idle() && p.Flag(flags::kCreatureGone) == 1; },
         "the creatures merge, their battle and their blink", 20000);
  p.Through(25, 4, 1305, 34, 61);
  p.WalkTo(29, 13);
  StepAndSpeak(
      p, g, VkUp, [&] { return p.Idle() && p.Flag(flags::kHallGuardianGone) == 1; },
      "the guardian's battle and his blink");
  p.WalkTo(29, 10, true);
  p.Play([&] { return g.play.CurrentMapId == 1330 && p.Idle() && p.Flag(flags::kArrivalSeen) == 1; },
         "the arrival on the last floor", 8000);
}

// The last floor's halls among the wandering souls, one monster chest in
// the prince's hall, and the antechamber: the key's guardian and the
// summoner's spirit, who restores the party, before the way into the core.
void TheLastFloor(Autopilot& p, Game& g) {
  Roam(p, g, 15, 5);
  p.Play([&] { return g.play.CurrentMapId == 1331 && p.Idle(); }, "into the ancestor's hall");
  Roam(p, g, 21, 32);
  p.Play([&] { return g.play.CurrentMapId == 1332 && p.Idle(); }, "into the hall of the speaking souls");
  Roam(p, g, 20, 37);
  p.Play([&] { return g.play.CurrentMapId == 1334 && p.Idle(); }, "into the hall before the prince's");
  Roam(p, g, 10, 22);
  p.Play([&] { return g.play.CurrentMapId == 1335 && p.Idle(); }, "into the prince's hall");
  Roam(p, g, 32, 27);
  StepAndSpeak(
      p, g, VkUp, [&] { return p.Idle() && p.Flag(flags::kPrincesHallMonsterChest) == 1; },
      "the monster chest's battle and its treasure");
  Roam(p, g, 38, 44);
  p.Play([&] { return g.play.CurrentMapId == 1336 && p.Idle(); }, "into the antechamber");
  p.WalkTo(9, 9);
  StepAndSpeak(
      p, g, VkUp, [&] { return p.Idle() && p.Flag(flags::kLaterCorridor) == 1; }, "the key's guardian");
  p.WalkTo(21, 9);
  StepAndSpeak(
      p, g, VkUp, [&] { return p.Idle() && p.Flag(flags::kGlowLeft) == 1; }, "the summoner's spirit");
  p.WalkTo(15, 3);
}

// Into the core from the last floor: the leader's thought on the way
// north, before the confrontation.
void IntoTheCore(Autopilot& p, Game&) {
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(1337, 18, 40); }, "the core's way in");
  p.WalkTo(18, 33);
  p.Play([&] { return p.Flag(flags::kCoreThoughtSeen) == 1 && p.Idle(); }, "the leader's thought");
}

// Frames with no key held.
void Wait(Autopilot& p, int frames) {
  for (int f = 0; f < frames; ++f) p.Frame();
}

// The check key on the spot asks to end the game; the first answer goes
// back to the prologue screen, and on to the title, whose load screen reads
// the cleared slot: the left key on it starts the carry-over new game.
void TheCarryOver(Autopilot& p, Game& g) {
  p.Press(Autopilot::kCheck);
  for (int f = 0; f < 200 && g.events.EventState.MessageOpen() != 1; ++f) p.Frame();
  Wait(p, 40);
  p.Press(Autopilot::kCheck);
  for (int f = 0; f < 200 && g.frame.GameMode != ModePrologue; ++f) p.Frame();
  if (g.frame.GameMode != ModePrologue) throw Failure("the quit choice does not reach the prologue screen");
  for (int f = 0; f < 600 && g.frame.GameMode != ModeTitle; ++f)
    (f % 10 == 0) ? p.Press(Autopilot::kCheck) : p.Frame();
  if (g.frame.GameMode != ModeTitle) throw Failure("the prologue screen does not give way to the title");
  for (int f = 0; f < 300 && g.frame.GameMode == ModeTitle; ++f) (f % 10 == 0) ? p.Press(VkLeft) : p.Frame();
  if (g.frame.GameMode != ModeCarryOverStart && g.frame.GameMode != ModeCarryOver)
    throw Failure("the cleared slot starts no carry-over new game (" + p.Where() + ")");
  if (g.GameVars[GameCleared] != 1) throw Failure("the carry-over new game does not know the game was cleared");
}

// The confrontation and the rulers' battle, the dead raised, the last
// battle; the ending plays without input to the epilogue, whose menu saves
// the cleared game into the first slot before the party stands on its tile
// again.
void TheLastBattleAndTheEnding(Autopilot& p, Game& g) {
  p.WalkTo(18, 29);
  StepOnto(p, g, VkUp);
  Fight(
      p, g, [&] { return g.play.CurrentMapId == 1339; }, "the confrontation, the rulers' battle, the dead raised",
      40000);
  Fight(
      p, g, [&] { return g.play.CurrentMapId == 1340; }, "the last battle", 150000);
  p.Play([&] { return g.frame.GameMode == ModeMenu; }, "the ending, to the epilogue's menu", 120000);
  if (g.GameVars[GameCleared] != 1) throw Failure("the epilogue's menu opens on a game not cleared");
  // The menu opens on the items; three up past the top is the save, then
  // the first slot.
  Wait(p, 30);
  for (int k = 0; k < 3; ++k) {
    p.Press(VkUp);
    Wait(p, 20);
  }
  p.Press(Autopilot::kCheck);
  Wait(p, 30);
  if (g.menus.MenuState != MenuSave) throw Failure("the menu's save screen does not open (" + p.Where() + ")");
  p.Press(Autopilot::kCheck);
  Wait(p, 40);
  for (int k = 0; k < 4 && g.frame.GameMode != ModeField; ++k) {
    p.Press(Autopilot::kCancel);
    Wait(p, 20);
  }
  p.Play([&] { return p.At(1345, 22, 75); }, "back on the epilogue's tile");
  for (const int f :
       {flags::kCoreThoughtSeen, flags::kCoreFiguresShown, flags::kMasterDefeated, flags::kFourthKnightGone,
        flags::kThirdKnightGone, flags::kSecondKnightGone, flags::kFirstKnightGone, flags::kMasterRisen,
        flags::kLightTookMasterAndLeader, flags::kPartyResolved, flags::kMembersBecameShards,
        flags::kCrystalLightObjects, flags::kEpilogueDone})
    if (p.Flag(f) != 1) throw Failure("the ending leaves flag " + std::to_string(f) + " clear");
  // A game saved here loads back in the antechamber, so the quit choice
  // and the title's carry-over are played on in the same stretch.
  TheCarryOver(p, g);
}

}  // namespace

void ChapterEight(std::vector<Stretch>& road) {
  road.push_back({"the-timed-crossing", TheTimedCrossing, [](Checkpoint& c) {
                    c.Map(1256, 22, 83);
                    c.Flags({flags::kCrossingBridgeRaised, flags::kStageAllies, flags::kThirdFoeGone});
                  }});
  road.push_back({"the-core-of-the-crossing", TheCoreOfTheCrossing, [](Checkpoint& c) {
                    c.Map(1274, 17, 37);
                    c.Flags({flags::kCrossingDoorGuardianShown, flags::kCrossingCoreRammed,
                             flags::kEngineerLeftLab, flags::kGatekeeperGone});
                  }});
  road.push_back({"the-desert-and-the-caves", TheDesertAndTheCaves, [](Checkpoint& c) {
                    c.Map(1280, 20, 36);
                    c.Flags({flags::kBridgeGeneralAmbush, flags::kBridgeGeneralGone});
                  }});
  road.push_back({"the-labyrinth-and-the-temple", TheLabyrinthAndTheTemple, [](Checkpoint& c) {
                    c.Map(1295, 34, 57);
                    c.Flags({flags::kDoctorAmbushPlayed, flags::kDoctorGone, flags::kBeastGone});
                  }});
  road.push_back(
      {"the-middle-area-and-the-castle", TheMiddleAreaAndTheCastle, [](Checkpoint& c) {
         c.Map(1330, 6, 5);
         c.Flags({flags::kCreaturesMerged, flags::kCreatureGone, flags::kHallGuardianGone, flags::kArrivalSeen});
       }});
  road.push_back({"the-last-floor", TheLastFloor, [](Checkpoint& c) {
                    c.Map(1336, 15, 3);
                    c.Flags({flags::kLaterCorridor, flags::kGlowLeft, flags::kPrincesHallMonsterChest});
                  }});
  road.push_back({"into-the-core", IntoTheCore, [](Checkpoint& c) {
                    c.Map(1337, 18, 33);
                    c.Flags({flags::kCoreThoughtSeen});
                  }});
  road.push_back({"the-last-battle-and-the-ending", TheLastBattleAndTheEnding, [](Checkpoint& c) {
                    c.Flags({flags::kMasterDefeated, flags::kFourthKnightGone, flags::kThirdKnightGone,
                             flags::kSecondKnightGone, flags::kFirstKnightGone, flags::kMasterRisen,
                             flags::kLightTookMasterAndLeader, flags::kPartyResolved, flags::kMembersBecameShards,
                             flags::kCrystalLightObjects, flags::kEpilogueDone});
                    c.CarryOver();
                  }});
}

}  // namespace qrzt::road
