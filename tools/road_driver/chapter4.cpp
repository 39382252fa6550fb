// The fourth chapter's road: through the island's caves to the plant
// monster and its job, the corridor where the flying monster strikes and the
// allies come to help, the crystal room whose quake carries everyone away to
// the landing beside the kingdom's airship; on the airship to the risen
// object and through its floors, past two of the leaders, the guardian and
// the second leader, to the crystals' chamber, whose scene runs through the
// closing visions into the next chapter's first room.
#include <functional>
#include <string>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "moves.h"
#include "platform/keyboard.h"
#include "route.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// One step whose tile starts a long scene, played until done holds.
void StepInto(Autopilot& p, Game& g, int vk, const std::function<bool()>& done, const std::string& what) {
  StepOnto(p, g, vk);
  p.Play(done, what, 40000);
}

// Through the island's passages to the plant monster's room: the sprout,
// examined from below, is fought and leaves a job.
void ThePlantMonster(Autopilot& p, Game&) {
  constexpr Leg kToTheSprout[] = {
      {11, 15, 715, 14, 27}, {33, 35, 717, 37, 38}, {43, 11, 721, 20, 31}, {8, 16, 722, 12, 22}};
  Follow(p, kToTheSprout);
  p.WalkTo(12, 13);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return p.Flag(flags::kIslandSproutBeaten) == 1 && p.Idle(); }, "the plant monster's scene", 30000);
}

// The corridor: the flying monster, the battle lost, the allies' help; the
// crystal room, whose scene ends on the world map beside the airship.
void TheCrystalRoom(Autopilot& p, Game& g) {
  p.Through(12, 7, 725, 17, 32);
  p.WalkTo(17, 25);
  StepInto(
      p, g, VkUp, [&] { return p.Flag(flags::kWingedMonsterDrivenOff) == 1 && p.Idle(); }, "the corridor's scene");
  p.WalkTo(17, 14);
  StepInto(
      p, g, VkUp, [&] { return g.play.CurrentMapId == 123 && p.Idle() && g.music.WipeStep == 0; },
      "the crystal room and the landing");
}

// Onto the airship beside the landing and over the water to the risen
// object, whose top cell lets the airship in; through the landing place and
// the two cave floors to the hub, and up to the floor where two of the
// leaders wait.
void TheFloatingLand(Autopilot& p, Game& g) {
  p.Walk(VkLeft, 1);
  for (int f = 0; f < 40 && g.GameVars[Vehicle] != 4; ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 4 && p.Idle() && g.frame.KeyWait == 0; }, "aboard the airship");
  p.WalkTo(51, 28);
  p.Play([&] { return p.At(730, 29, 26); }, "onto the risen object", 8000);
  constexpr Leg kUpToTheLeaders[] = {
      {13, 20, 731, 19, 27}, {6, 8, 732, 15, 24}, {26, 10, 734, 21, 35}, {21, 14, 737, 12, 26}};
  Follow(p, kUpToTheLeaders);
}

// The row before the two leaders: the revelation and the party's talk.
void TheRevelation(Autopilot& p, Game& g) {
  p.WalkTo(12, 24);
  StepInto(
      p, g, VkUp, [&] { return p.Flag(flags::kRevelationOver) == 1 && p.Idle(); }, "the revelation");
}

// The guardian's floor: the guardian examined from beside it and beaten,
// then the cell before it, where it rises again and is beaten for good; its
// fragment gives a job.
void TheGuardian(Autopilot& p, Game& g) {
  p.Through(12, 5, 738, 26, 41);
  p.WalkTo(21, 26);
  p.Hold(VkRight);
  for (int f = 0; f < 30 && g.field.WalkerTable.Facing(0) != 5 && g.field.WalkerTable.Facing(0) != 6; ++f)
    p.Frame();
  p.Release(VkRight);
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  p.Examine();
  p.Play([&] { return p.Flag(flags::kFloatingGuardianFaded) == 1 && p.Idle(); }, "the guardian's first fight",
         30000);
  p.WalkTo(22, 27);
  p.Play([&] { return p.Flag(flags::kFloatingGuardianGone) == 1 && p.Idle(); },
         "the guardian risen and beaten again", 30000);
}

// The treasure floor, and the last floor: the row before the three leaders
// starts their story; the second leader, examined where he waits before the
// way on, is fought; the way on opens to the crystals' chamber.
void TheSecondLeader(Autopilot& p, Game& g) {
  constexpr Leg kToTheLastFloor[] = {{26, 27, 739, 22, 33}, {10, 9, 740, 24, 37}};
  Follow(p, kToTheLastFloor);
  p.WalkTo(24, 17);
  StepInto(
      p, g, VkUp, [&] { return p.Flag(flags::kLeadersStoryTold) == 1 && p.Idle(); }, "the leaders' story");
  p.WalkTo(24, 6);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return p.Flag(flags::kSecondLeaderGone) == 1 && p.Idle(); }, "the duel with the second leader",
         30000);
  p.Walk(VkUp, 2);
  p.Play([&] { return p.At(742, 23, 40); }, "into the crystals' chamber");
}

// The row of steps before the crystals: the chief's plan, the knights and
// their battle, the crystals' flash and the darkness; without input through
// the closing visions and the credits to the next chapter's first room,
// where the party comes to.
void TheCrystalsChamber(Autopilot& p, Game& g) {
  p.WalkTo(23, 27);
  StepInto(
      p, g, VkUp, [&] { return g.play.CurrentMapId == 765; }, "the crystals, the visions and the credits");
  p.Play([&] { return p.Flag(flags::kFirstMemberOnStage) == 1 && p.Idle(); }, "the awakening", 12000);
}

}  // namespace

void ChapterFour(std::vector<Stretch>& road) {
  road.push_back({"the-plant-monster", ThePlantMonster, [](Checkpoint& c) {
                    c.Map(722, 12, 13);
                    c.Flags({flags::kIslandSproutBeaten});
                    c.Job(27);
                  }});
  road.push_back({"the-crystal-room", TheCrystalRoom, [](Checkpoint& c) {
                    c.Map(123, 40, 24);
                    c.Flags({flags::kWingedMonsterDrivenOff, flags::kAntagonistAtIsland, flags::kAlliesAway});
                  }});
  road.push_back({"the-floating-land", TheFloatingLand, [](Checkpoint& c) { c.Map(737, 12, 26); }});
  road.push_back({"the-revelation", TheRevelation, [](Checkpoint& c) {
                    c.Map(737, 12, 23);
                    c.Flags({flags::kRevelationOver});
                  }});
  road.push_back({"the-guardian", TheGuardian, [](Checkpoint& c) {
                    c.Map(738, 22, 27);
                    c.Flags({flags::kFloatingGuardianGone});
                    c.Job(19);
                  }});
  road.push_back({"the-second-leader", TheSecondLeader, [](Checkpoint& c) {
                    c.Map(742, 23, 40);
                    c.Flags({flags::kLeadersStoryTold, flags::kSecondLeaderGone});
                  }});
  road.push_back({"the-crystals-chamber", TheCrystalsChamber, [](Checkpoint& c) {
                    c.Map(765, 11, 17);
                    c.Flags({flags::kFirstMemberOnStage});
                    c.Flags({flags::kSecondWorld, flags::kCrystalsGlow, flags::kCrystalsGone}, 0);
                  }});
}

}  // namespace qrzt::road
