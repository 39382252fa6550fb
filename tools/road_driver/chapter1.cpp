// The first chapter's road: the fall into the cave, the crystal, home, on
// to the port town's mansion, down its cellar for the girl's pet, and out
// through the gate's rooms onto the world map.
#include <string>
#include <vector>

#include "frame/game.h"
#include "frame/story_flags.h"
#include "moves.h"
#include "outfit.h"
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

// From the prologue to the title, a new game and its fall; through the cave
// and its ambush, past the rock that moves, to the crystal's jobs.
void TheCave(Autopilot& p, Game& g) {
  for (int f = 0; f < 2; ++f) p.Frame();
  p.Press(Autopilot::kCancel);  // the prologue gives way to the title
  while (g.host.frame_number < 30) p.Frame();
  p.Press(Autopilot::kCheck);  // the new game
  p.Play([&] { return g.play.CurrentMapId == 505; }, "the prologue and the fall", 20000);
  p.Play([&] { return p.Flag(flags::kHomeAgain) == 1 && p.At(505, 33, 40); }, "the landing scene");
  p.WalkTo(24, 40);
  p.Play([&] { return p.Flag(flags::kSavingExplained) == 1 && p.Idle(); }, "the ambush");
  p.WalkTo(28, 14);
  p.Play([&] { return p.Flag(flags::kCaveDeadEndSeen) == 1 && p.Idle(); }, "the dead end");
  p.WalkTo(29, 12);
  p.Use(
      VkUp, [&] { return p.At(506, 29, 12); }, "the rock moves");
  p.WalkTo(40, 3);
  p.Use(
      VkUp, [&] { return p.At(507, 9, 23); }, "the deeper cave");
  p.WalkTo(18, 5);
  p.Use(
      VkUp, [&] { return p.At(508, 9, 17); }, "the crystal's chamber");
  p.WalkTo(9, 14);
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the guardian");
  p.WalkTo(9, 11);
  p.Use(
      VkUp, [&] { return p.Flag(flags::kWindCrystalSpoken) == 1 && p.Idle(); }, "the crystal's speech");
}

// Out onto the world map and home: the elders' shard, and out of the town's
// western edge onto the road.
void HomeAgain(Autopilot& p, Game&) {
  p.WalkTo(9, 4);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(112, 29, 66); }, "the world map below the cave");
  p.WalkTo(20, 64);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(511, 12, 17); }, "the homecoming and into the elders' house");
  p.WalkTo(6, 10);
  p.Use(
      VkUp, [&] { return p.Flag(flags::kEldersShardGiven) == 1 && p.Idle(); }, "the shard scene");
  constexpr Leg kOutOfTheTown[] = {{12, 18, 510, 7, 9}, {0, 9, 112, 19, 64}};
  Follow(p, kOutOfTheTown);
}

// Along the road to the port town and into its mansion.
void ThePortTown(Autopilot& p, Game&) {
  p.Through(66, 36, 516, 27, 47);
  p.Walk(VkUp, 37);
  p.Walk(VkLeft, 10);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(517, 12, 20); }, "into the mansion");
}

// Out of the mansion's door into the port town; the way back in leads into
// the mansion as the story has it then. The mansion's stairs down to the
// cellar.
constexpr Leg kOutOfTheMansion[] = {{12, 21, 516, 17, 10, Back::Up}};
constexpr Leg kDownToTheCellar[] = {{24, 4, 525, 9, 17}};
constexpr Leg kIntoTheMagicShop[] = {{31, 9, 518, 10, 16, Back::Down}};

// The girl's word, and back onto the arrival tile, where her pet runs off
// past the party; out of the mansion to her scream, and in again.
void ThePetRunsOff(Autopilot& p, Game& g) {
  TalkTo(
      p, g, 6, 17, [&] { return p.Flag(flags::kMansionGirlMet) == 1 && p.Idle(); }, "the girl's word");
  p.WalkTo(12, 20);
  p.Play([&] { return p.Flag(flags::kPetRanOff) == 1 && p.Idle(); }, "the pet runs off");
  Follow(p, kOutOfTheMansion);
  p.Play([&] { return p.Flag(flags::kMansionSceneDue) == 0 && p.Idle(); }, "the scream");
  Follow(p, Reversed(kOutOfTheMansion, 523));
}

// Down to the girl's row: she asks the party to find the pet.
void ThePlea(Autopilot& p, Game&) {
  p.WalkTo(23, 12);
  p.Play([&] { return p.Flag(flags::kMansionGirlMet) == 1 && p.Idle(); }, "the plea");
}

// From the mansion's door to the town's inn for a night, and back.
void RestAtTheInn(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheInn[] = {{19, 39, 521, 21, 22, Back::Down}};
  Follow(p, kIntoTheInn);
  StayAtInnOnStep(p, g, 23, 21);
  Follow(p, Reversed(kIntoTheInn, 516));
  p.WalkTo(17, 10);
}

// Out to the inn for a night before the cellar, the magic shop's cure for
// the white mages to mend with, and back into the mansion and down its
// stairs.
constexpr int kCureBook = 901;

void ANightAtTheInn(Autopilot& p, Game& g) {
  Follow(p, kOutOfTheMansion);
  RestAtTheInn(p, g);
  Follow(p, kIntoTheMagicShop);
  BuyOnStep(p, g, 10, 11, {kCureBook});
  Follow(p, Reversed(kIntoTheMagicShop, 516));
  Follow(p, Reversed(kOutOfTheMansion, 523));
  Follow(p, kDownToTheCellar);
}

// Down through the cellar's rooms to the landing before the pet's room.
void TheCellar(Autopilot& p, Game&) {
  constexpr Leg kDownTheCellar[] = {
      {9, 4, 526, 13, 27}, {24, 5, 527, 19, 26}, {3, 26, 529, 9, 5}, {10, 18, 531, 10, 5}, {10, 17, 532, 9, 4},
  };
  Follow(p, kDownTheCellar);
}

// The pet found, the monster that frightened it fought, and back up in the
// mansion the girl's thanks and her father's key.
void TheRescue(Autopilot& p, Game&) {
  p.WalkTo(9, 6);
  p.Play([&] { return p.Flag(flags::kPetRescued) == 1 && p.Idle(); }, "the rescue", 20000);
  p.Play([&] { return p.Flag(flags::kMansionGirlThanked) == 1 && p.Idle(); }, "the thanks");
}

// Another night at the inn, and down to the cellar's entrance hall.
void BackDownRested(Autopilot& p, Game& g) {
  Follow(p, kOutOfTheMansion);
  RestAtTheInn(p, g);
  Follow(p, Reversed(kOutOfTheMansion, 524));
  Follow(p, kDownToTheCellar);
}

// The cellar door opened, and through the gate to the stranger who waits
// beyond it.
void TheGate(Autopilot& p, Game& g) {
  TalkTo(
      p, g, 15, 10, [&] { return p.Flag(flags::kCellarDoorOpened) == 1 && p.Idle(); }, "the door opens");
  p.Through(15, 10, 534, 11, 15);
  p.WalkTo(11, 11, true);  // over the gate's rim onto its middle
  p.Play([&] { return p.Flag(flags::kGateStrangerMet) == 1 && p.Idle(); }, "the stranger");
}

// Out of the gate's far room onto the world map.
void OutOfTheCellar(Autopilot& p, Game&) {
  constexpr Leg kOutOfTheGate[] = {{9, 15, 536, 9, 8}, {9, 15, 112, 66, 59}};
  Follow(p, kOutOfTheGate);
}

}  // namespace

void ChapterOne(std::vector<Stretch>& road) {
  road.push_back({"the-cave", TheCave, [](Checkpoint& c) {
                    c.Map(508, 9, 11);
                    c.Flags({flags::kWindCrystalSpoken});
                  }});
  road.push_back({"home-again", HomeAgain, [](Checkpoint& c) {
                    c.Map(112, 19, 64);
                    c.Flags({flags::kEldersShardGiven});
                  }});
  road.push_back({"the-port-town", ThePortTown, [](Checkpoint& c) {
                    c.Map(517, 12, 20);
                    c.Flags({flags::kMansionGirlMet}, 0);
                  }});
  road.push_back({"the-pet-runs-off", ThePetRunsOff, [](Checkpoint& c) {
                    c.Map(523, 12, 20);
                    c.Flags({flags::kPetRanOff});
                    c.Flags({flags::kMansionSceneDue, flags::kPetRescued}, 0);
                  }});
  road.push_back({"the-plea", ThePlea, [](Checkpoint& c) {
                    c.Map(523, 23, 12);
                    c.Flags({flags::kMansionGirlMet});
                  }});
  road.push_back({"a-night-at-the-inn", ANightAtTheInn, [](Checkpoint& c) { c.Map(525, 9, 17); }});
  road.push_back({"the-cellar", TheCellar, [](Checkpoint& c) { c.Map(532, 9, 4); }});
  road.push_back({"the-rescue", TheRescue, [](Checkpoint& c) {
                    c.Map(524, 15, 10);
                    c.Flags({flags::kPetRescued, flags::kMansionGirlThanked});
                  }});
  road.push_back({"back-down-rested", BackDownRested, [](Checkpoint& c) {
                    c.Map(525, 9, 17);
                    c.Flags({flags::kCellarDoorOpened}, 0);
                  }});
  road.push_back({"the-gate", TheGate, [](Checkpoint& c) {
                    c.Map(535, 9, 11);
                    c.Flags({flags::kCellarDoorOpened, flags::kGateStrangerMet});
                  }});
  road.push_back({"out-of-the-cellar", OutOfTheCellar, [](Checkpoint& c) {
                    c.Map(112, 66, 59);
                    c.Flags({flags::kHomeAgain});
                  }});
}

}  // namespace qrzt::road
