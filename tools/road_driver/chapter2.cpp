// The second chapter's road: aboard the airship from the ancient tower's
// shore to the forest kingdom and its king; the sacred forest's trials and
// its crystal's fall; the king's letter and the bird's cry; the speaking
// trees' medicine and the crystal beast; the bird cured; round the world's
// edge to the riding birds' ruins, their king and the timed maze's stone;
// the builder's new airship, and over the mountains to the military
// kingdom, where the third chapter begins. The town's inn rests the party
// on the way, and the castle's device keeps the sea's monsters off the
// airship.
#include <string>

#include "events/event_state.h"
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "moves.h"
#include "platform/keyboard.h"
#include "route.h"
#include "stretches.h"
#include "travel.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Waits until the party stands quiet: no event, no key lock, and no random
// battle on its way (its flash, or a count already due, holds the field's
// keys); a battle that starts is fought.
void Settle(Autopilot& p, Game& g) {
  p.Play(
      [&] {
        return p.Idle() && g.frame.KeyWait == 0 && g.field.EncounterFlashCount == 0 &&
               g.GameVars[FieldFlashNow] == 0 && g.world.EncounterSteps < g.world.EncounterThreshold;
      },
      "the party settles");
}

// Turns the leader the way of vk without stepping (toward a tile the party
// cannot enter), once the party has settled.
void Turn(Autopilot& p, Game& g, int vk) {
  Settle(p, g);
  Face(p, g, vk);
}

// Turns the way of vk toward the airship and boards it. Once the castle's
// device is fitted, the A key raises its wall against the monsters of the
// sea.
void Board(Autopilot& p, Game& g, int vk) {
  Turn(p, g, vk);
  p.Use(
      vk, [&] { return g.GameVars[Vehicle] == 1 && p.Idle() && g.frame.KeyWait == 0; }, "boarding the airship");
  if (p.Flag(flags::kShipWardDevice) == 0 || g.GameVars[VehicleFlying] == 1) return;
  p.Press('A');
  p.Play([&] { return g.GameVars[VehicleFlying] == 1 && p.Idle() && g.frame.KeyWait == 0; }, "the wall raised");
}

// Turns the airship the way of vk and lands there.
void Land(Autopilot& p, Game& g, int vk) {
  Turn(p, g, vk);
  for (int f = 0; f < 20 && g.GameVars[Vehicle] == 1; ++f) {
    p.Press(Autopilot::kCheck);
    p.Frame();
  }
  if (g.GameVars[Vehicle] == 1)
    throw Failure("landing: facing " + std::to_string(g.field.WalkerTable.Facing(0)) + " (" + p.Where() + ")");
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "landing");
}

// The forest kingdom's town: in from the shore west of it, and out by its
// south gate onto the shore beside the airship.
constexpr Leg kIntoTheTown[] = {{44, 20, 602, 29, 47}};
constexpr Leg kOutOfTheTown[] = {{29, 48, 109, 43, 22}};

// A night at the town's inn: in at its door, to the counter, a stay paid
// for (the first choice of its menu), and back out before the door.
void TheInn(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheInn[] = {{41, 42, 604, 5, 17, Back::Down}};
  Follow(p, kIntoTheInn);
  StayAtInn(p, g, 5, 12, VkUp);
  Follow(p, Reversed(kIntoTheInn, 602));
}

// From the tower's door aboard the airship, east over the sea into the next
// sector, ashore on the forest kingdom's island and into its town, and a
// night at its inn.
void ToTheForestKingdom(Autopilot& p, Game& g) {
  p.WalkTo(12, 80);
  Board(p, g, VkRight);
  p.Through(90, 80, 109);
  p.WalkTo(46, 20);
  Land(p, g, VkLeft);
  Follow(p, kIntoTheTown);
  TheInn(p, g);
}

// From the castle hall up into the throne room.
constexpr Leg kIntoTheThroneRoom[] = {{18, 14, 609, 15, 26, Back::Down}};

// Up through the town to the castle's gate and the throne room, where the
// king speaks to the party.
void ToTheKing(Autopilot& p, Game& g, int flag) {
  p.WalkTo(29, 11);
  p.Walk(VkUp, 2);
  p.Play([&] { return p.At(608, 18, 37); }, "into the castle hall");
  Follow(p, kIntoTheThroneRoom);
  p.WalkTo(14, 9);
  ExamineAhead(p, g, VkUp);
  p.Play([&] { return p.Flag(flag) == 1 && p.Idle(); }, "the audience", 12000);
}

// Up through the town to the castle's gate (the tile before it is quiet
// until the builder's letter is read), to the throne room and the king's
// welcome, and back down into the hall; its hidden switch brings out the
// chest room's chest, which holds a device for the airship.
void TheFirstAudience(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheChestRoom[] = {{34, 21, 611, 11, 26, Back::Down}};
  ToTheKing(p, g, flags::kForestWelcome);
  Follow(p, Reversed(kIntoTheThroneRoom, 608));
  p.WalkTo(9, 27);
  Turn(p, g, VkUp);
  Settle(p, g);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kHallSwitch) == 1 && p.Idle(); }, "the hall's hidden switch");
  Follow(p, kIntoTheChestRoom);
  p.WalkTo(11, 10);
  Turn(p, g, VkUp);
  Settle(p, g);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kShipWardDevice) == 1 && p.Idle(); }, "the chest room's device");
  Follow(p, Reversed(kIntoTheChestRoom, 608));
}

// Out of the castle and the town, aboard again, east and south round the
// coast to the sacred forest's land, and in at its entrance.
void ToTheSacredForest(Autopilot& p, Game& g) {
  constexpr Leg kEastAndSouth[] = {{90, 20, 110}, {34, 90, 115}};
  p.Through(18, 38, 602, 29, 10);
  Follow(p, kOutOfTheTown);
  p.WalkTo(45, 20);
  Board(p, g, VkRight);
  Follow(p, kEastAndSouth);
  p.WalkTo(34, 39);
  Land(p, g, VkLeft);
  p.Through(31, 45, 620, 49, 57);
}

// Past the guards the king sent word to, the three beasts' trials.
void TheBeastsTrials(Autopilot& p, Game& g) {
  const auto trial = [&](int vk, int flag, const char* what) {
    Turn(p, g, vk);
    Settle(p, g);
    p.Examine();
    p.Play([&] { return p.Flag(flag) == 1 && p.Idle(); }, what, 30000);
  };
  p.WalkTo(46, 45);
  trial(VkLeft, flags::kSacredForestFirstBeast, "the first beast's trial");
  p.Through(31, 1, 624, 18, 27);
  p.WalkTo(11, 12);
  trial(VkLeft, flags::kSacredForestSecondBeast, "the second beast's trial");
  p.Through(2, 13, 625, 37, 15);
  p.WalkTo(9, 28);
  trial(VkLeft, flags::kSacredForestThirdBeast, "the third beast's trial");
}

// Down the forest's last path to the crystal chamber: one step north starts
// the stranger's scene, the fragment's battle, the soldiers' search and the
// seal's breaking, and the crystal sends the party out onto the ground
// where the forest was.
void TheCrystalChamber(Autopilot& p, Game& g) {
  constexpr Leg kDownTheLastPath[] = {{1, 29, 628, 37, 14}, {5, 25, 629, 10, 17}};
  Follow(p, kDownTheLastPath);
  Settle(p, g);
  p.Hold(VkUp);
  p.Play([&] { return g.events.EventState.Command() != 0; }, "the scene starts");
  p.Release(VkUp);
  p.Play([&] { return p.At(115, 31, 48) && g.frame.KeyWait == 0; }, "the chamber's scene and the fall", 60000);
}

// Back over the fallen forest's land to the airship, north and west over
// the sea to the forest kingdom, a night at the inn, and to the king, who hands over the
// builder's letter; out of the castle the keepers' bird is heard crying.
void TheSecondAudience(Autopilot& p, Game& g) {
  p.WalkTo(33, 39);
  Board(p, g, VkRight);
  constexpr Leg kNorthAndWest[] = {{34, 9, 110}, {9, 20, 109}};
  Follow(p, kNorthAndWest);
  p.WalkTo(46, 20);
  Land(p, g, VkLeft);
  Follow(p, kIntoTheTown);
  TheInn(p, g);
  ToTheKing(p, g, flags::kLetterRead);
  Follow(p, Reversed(kIntoTheThroneRoom, 608));
  p.WalkTo(18, 38);
  p.Play([&] { return p.At(602, 29, 10) && p.Flag(flags::kBirdIll) == 1; }, "the bird's cry before the gate");
}

// From the shore through the outer forest to the elder tree's glade; the
// way back leads out to the shore again.
constexpr Leg kToTheElderTree[] = {{82, 73, 670, 25, 47, Back::Down}, {25, 1, 671, 15, 21, Back::Down}};
constexpr auto kFromTheElderTree = Reversed(kToTheElderTree, 102);

// Out of the town to the airship, west and north over the sea to the
// island of the speaking trees, and through its forest to the elder tree,
// who gives the party a medicine for the bird.
void TheSpeakingTrees(Autopilot& p, Game& g) {
  constexpr Leg kWestAndNorth[] = {{9, 20, 108}, {89, 9, 103}, {9, 89, 102}};
  Follow(p, kOutOfTheTown);
  p.WalkTo(45, 20);
  Board(p, g, VkRight);
  Follow(p, kWestAndNorth);
  p.WalkTo(80, 73);
  Land(p, g, VkRight);
  Follow(p, kToTheElderTree);
  p.WalkTo(15, 12);
  Turn(p, g, VkUp);
  Settle(p, g);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kBirdMedicine) == 1 && p.Idle(); }, "the elder tree's talk", 20000);
}

// Back across the outer forest, where the crystal beast lies in wait on its
// middle row: its battle and the job its shard gives; and out to the shore.
void TheCrystalBeast(Autopilot& p, Game& g) {
  Follow(p, kFromTheElderTree[0]);
  p.WalkTo(25, 31);
  Settle(p, g);
  p.Walk(VkDown, 1);
  p.Play([&] { return p.Flag(flags::kCrystalBeastBeaten) == 1 && p.Idle(); }, "the crystal beast's ambush", 20000);
  Follow(p, kFromTheElderTree[1]);
}

// Aboard again, back east and south over the sea to the forest kingdom, a
// night at the inn, and into the keepers' house: the medicine cures their
// bird, which the granddaughter lends the party.
void TheBirdsCure(Autopilot& p, Game& g) {
  constexpr Leg kEastAndSouth[] = {{90, 73, 103}, {10, 90, 108}, {90, 20, 109}};
  constexpr Leg kIntoTheKeepersHouse[] = {{9, 22, 607, 18, 24, Back::Down}};
  p.WalkTo(81, 73);
  Board(p, g, VkLeft);
  Follow(p, kEastAndSouth);
  p.WalkTo(46, 20);
  Land(p, g, VkLeft);
  Follow(p, kIntoTheTown);
  TheInn(p, g);
  Follow(p, kIntoTheKeepersHouse);
  p.WalkTo(10, 8);
  Settle(p, g);
  p.Hold(VkLeft);
  p.Play([&] { return g.events.EventState.Command() != 0; }, "the cure starts");
  p.Release(VkLeft);
  p.Play([&] { return p.Flag(flags::kBirdLent) == 1 && p.Idle(); }, "the bird cured and lent", 20000);
  Follow(p, Reversed(kIntoTheKeepersHouse, 602));
}

// Out of the town, on the keepers' bird that waits beside its way out to
// the airship, north over the sea and round the world's edge into the
// southern sea, ashore below the riding birds' ruins and up the valley to
// their door.
constexpr int kRidingBird = 3;  // the vehicle the keepers lend

void ToTheRidingBirdsRuins(Autopilot& p, Game& g) {
  Follow(p, kOutOfTheTown);
  Mount(p, g, 44, 22, kRidingBird);
  p.Walk(VkRight, 1);
  p.Walk(VkUp, 1);
  Dismount(p, g);
  p.WalkTo(45, 20);
  Board(p, g, VkRight);
  constexpr Leg kRoundTheWorldsEdge[] = {{46, 9, 104}, {60, 9, 124}, {60, 9, 119}};
  Follow(p, kRoundTheWorldsEdge);
  p.WalkTo(47, 81);
  Land(p, g, VkUp);
  p.Through(47, 44, 650, 16, 25);
}

// Through the ruins' halls to the king of the riding birds, his battle and
// his doors.
void TheBirdKing(Autopilot& p, Game& g) {
  constexpr Leg kThroughTheHalls[] = {
      {13, 15, 651, 15, 26}, {24, 4, 655, 13, 36}, {37, 18, 657, 9, 12},
      {9, 4, 659, 13, 17},   {8, 2, 660, 15, 27},  {15, 2, 661, 15, 27},
  };
  Follow(p, kThroughTheHalls);
  p.WalkTo(15, 11);
  Turn(p, g, VkUp);
  Settle(p, g);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kBirdKingDoorsOpen) == 1 && p.Idle(); },
         "the king's battle and his open doors", 20000);
}

// Through the king's right-hand door into the maze, against its clock to
// the stone; its trap, and out onto the world map.
void TheTimedMaze(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheMaze[] = {{18, 8, 675, 12, 13}, {9, 7, 676, 13, 34}};
  constexpr Leg kToTheStone[] = {
      {17, 5, 677, 15, 26}, {15, 4, 678, 19, 36}, {11, 37, 681, 12, 21}, {10, 18, 682, 4, 6}, {14, 5, 683, 10, 13},
  };
  Follow(p, kIntoTheMaze);
  p.Play([&] { return p.Idle() && g.GameVars[Countdown] > 0; }, "the clock starts");
  Follow(p, kToTheStone);
  p.WalkTo(10, 9);
  Turn(p, g, VkUp);
  Settle(p, g);
  p.Examine();
  p.Play([&] { return p.At(119, 47, 45) && g.frame.KeyWait == 0; }, "the stone, the trap and the way out", 30000);
}

// Down the valley to the airship, south round the world's edge into the
// northern sea and down to the builder's workshop, where the stone becomes
// her new airship.
void TheNewAirship(Autopilot& p, Game& g) {
  constexpr Leg kSouthRoundTheEdge[] = {{47, 90, 124}, {47, 90, 104}, {47, 90, 109}, {47, 90, 114}};
  constexpr Leg kIntoTheWorkshop[] = {{39, 21, 574, 18, 37, Back::Down}};
  p.WalkTo(47, 80);
  Board(p, g, VkDown);
  Follow(p, kSouthRoundTheEdge);
  p.WalkTo(37, 21);
  Land(p, g, VkRight);
  Follow(p, kIntoTheWorkshop);
  p.WalkTo(7, 31);
  Turn(p, g, VkLeft);
  Settle(p, g);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kNewAirshipBuilt) == 1 && p.Idle(); }, "the new airship built", 30000);
  Follow(p, Reversed(kIntoTheWorkshop, 114));
}

// Down onto the new airship (boarded with the check key on its tile), south
// and west over the mountains to the
// military kingdom, down beside its gate, and in: the next chapter begins.
void ToTheMilitaryKingdom(Autopilot& p, Game& g) {
  p.Walk(VkDown, 1);
  Settle(p, g);
  for (int f = 0; f < 20 && g.GameVars[Vehicle] != 4; ++f) {
    p.Press(Autopilot::kCheck);
    p.Frame();
  }
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0 && g.GameVars[HopCounter] > 16; }, "the airship climbs");
  constexpr Leg kOverTheMountains[] = {{20, 90, 119}, {9, 40, 118}};
  Follow(p, kOverTheMountains);
  p.WalkTo(55, 40);
  for (int f = 0; f < 20 && g.GameVars[HopCounter] > 0; ++f) {
    p.Press(Autopilot::kCheck);
    p.Frame();
  }
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle() && g.frame.KeyWait == 0; }, "the airship lands");
  p.Walk(VkRight, 1);
  p.Play([&] { return g.play.CurrentMapId == 690 && p.Idle() && g.frame.KeyWait == 0; }, "into the kingdom",
         30000);
}

}  // namespace

void ChapterTwo(std::vector<Stretch>& road) {
  road.push_back({"to-the-forest-kingdom", ToTheForestKingdom, [](Checkpoint& c) { c.Map(602, 41, 43); }});
  road.push_back({"the-first-audience", TheFirstAudience, [](Checkpoint& c) {
                    c.Map(608, 34, 22);
                    c.Flags({flags::kForestWelcome, flags::kHallSwitch, flags::kShipWardDevice});
                  }});
  road.push_back({"to-the-sacred-forest", ToTheSacredForest, [](Checkpoint& c) { c.Map(620, 49, 57); }});
  road.push_back({"the-beasts-trials", TheBeastsTrials, [](Checkpoint& c) {
                    c.Map(625, 9, 28);
                    c.Flags({flags::kSacredForestFirstBeast, flags::kSacredForestSecondBeast,
                             flags::kSacredForestThirdBeast});
                  }});
  road.push_back({"the-crystal-chamber", TheCrystalChamber, [](Checkpoint& c) {
                    c.Map(115, 31, 48);
                    c.Flags({flags::kForestAntagonistShown, flags::kForestSoldiersNoticed, flags::kForestFallen,
                             flags::kForestSecondSweep});
                    c.Flags({flags::kForestFragmentShown}, 0);
                    c.Job(26);
                  }});
  road.push_back({"the-second-audience", TheSecondAudience, [](Checkpoint& c) {
                    c.Map(602, 29, 10);
                    c.Flags({flags::kLetterRead, flags::kBirdIll});
                  }});
  road.push_back({"the-speaking-trees", TheSpeakingTrees, [](Checkpoint& c) {
                    c.Map(671, 15, 12);
                    c.Flags({flags::kBirdMedicine});
                  }});
  road.push_back({"the-crystal-beast", TheCrystalBeast, [](Checkpoint& c) {
                    c.Map(102, 82, 74);
                    c.Flags({flags::kCrystalBeastBeaten});
                    c.Flags({flags::kCrystalBeastShard}, 0);
                    c.Job(20);
                  }});
  road.push_back({"the-birds-cure", TheBirdsCure, [](Checkpoint& c) {
                    c.Map(602, 9, 23);
                    c.Flags({flags::kBirdLent});
                  }});
  road.push_back({"to-the-riding-birds-ruins", ToTheRidingBirdsRuins, [](Checkpoint& c) { c.Map(650, 16, 25); }});
  road.push_back({"the-bird-king", TheBirdKing, [](Checkpoint& c) {
                    c.Map(661, 15, 11);
                    c.Flags({flags::kBirdKingDoorsOpen});
                  }});
  road.push_back({"the-timed-maze", TheTimedMaze, [](Checkpoint& c) {
                    c.Map(119, 47, 45);
                    c.Flags({flags::kTrialStoneTaken});
                  }});
  road.push_back({"the-new-airship", TheNewAirship, [](Checkpoint& c) {
                    c.Map(114, 39, 22);
                    c.Flags({flags::kNewAirshipBuilt});
                  }});
  road.push_back({"to-the-military-kingdom", ToTheMilitaryKingdom, [](Checkpoint& c) { c.Map(690, 15, 47); }});
}

}  // namespace qrzt::road
