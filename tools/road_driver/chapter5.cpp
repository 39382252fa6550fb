// The fifth chapter's road, its first part: the awakening in the dim region
// and its visions, the warden of the way out and the return to the risen
// continent; the witch's cave and its transfer device, the forest temple,
// the fang cave and the scholar's library; the coast town's institute and
// the rebuilt airship; by airship the crystal's cave, the tower of the royal
// line and its king, the ancient tower's basement, the port town's transport
// gate to the sealed dragon, the sunken laboratory's fang, and on to the
// summoners' village.
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "moves.h"
#include "outfit.h"
#include "path_search.h"
#include "platform/keyboard.h"
#include "shared_routes.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// Over a world sector's edge the way of vk, into the neighbouring sector:
// the party walks to the edge's tile that it reaches soonest (the one
// nearest `near` along the edge among equals) and steps over.
void CrossSector(Autopilot& p, Game& g, int vk, int near) {
  const bool across = vk == VkLeft || vk == VkRight;
  const int edge = vk == VkLeft || vk == VkUp ? 10 : 89;
  size_t best_length = 0;
  int best = -1;
  for (int t = 10; t <= 89; ++t) {
    const int x = across ? edge : t, y = across ? t : edge;
    const bool here = g.play.MapX == x && g.play.MapY == y;
    const std::vector<int> keys = PathTo(g, x, y);
    if (keys.empty() && !here) continue;
    if (best < 0 || keys.size() < best_length ||
        (keys.size() == best_length && std::abs(t - near) < std::abs(best - near))) {
      best = t;
      best_length = keys.size();
    }
  }
  if (best < 0) {
    std::ostringstream out;
    out << "no way to the edge of sector " << g.play.CurrentMapId << " (" << p.Where() << ")";
    throw Failure(out.str());
  }
  const int map = g.play.CurrentMapId;
  p.WalkTo(across ? edge : best, across ? best : edge);
  p.Walk(vk, 1);
  p.Play([&] { return g.play.CurrentMapId != map && p.Idle(); }, "into the next sector");
}

// From the awakening in the arrival room through the three visions, the
// researcher's last memory and the warden of the way out.
void TheDimRegion(Autopilot& p, Game& g) {
  constexpr Leg kToTheSquadsVision[] = {{11, 7, 766, 13, 34}, {33, 2, 767}};
  constexpr Leg kToTheShards[] = {{22, 11, 771, 10, 17}, {10, 2, 772}};
  constexpr Leg kIntoTheResearchersRoom[] = {{16, 25, 774, 10, 4, Back::Up}};
  p.Play([&] { return p.Flag(flags::kFirstMemberOnStage) == 1 && p.Idle(); }, "the awakening");
  Follow(p, kToTheSquadsVision);
  p.Play([&] { return g.play.CurrentMapId == 768 && p.Idle(); }, "the squad's vision", 12000);
  p.Through(34, 3, 769);
  p.Play([&] { return g.play.CurrentMapId == 770 && p.Idle(); }, "the researcher's vision", 12000);
  Follow(p, kToTheShards);
  // The falling star and the shards, then the researcher's room, back out
  // of it, and the corridor beyond.
  p.Play([&] { return g.play.CurrentMapId == 774 && p.Flag(flags::kFourthMemberOnStage) == 1 && p.Idle(); },
         "the shards", 30000);
  p.Through(10, 3, 775);
  p.Play([&] { return g.play.CurrentMapId == 777 && p.Idle(); }, "the last memory", 20000);
  Follow(p, kIntoTheResearchersRoom);
  Follow(p, Reversed(kIntoTheResearchersRoom, 777));
  p.Through(16, 6, 778, 9, 16);
  p.WalkTo(9, 6);
  p.Play([&] { return p.Flag(flags::kDoorGuardianBeaten) == 1 && p.Idle(); }, "the warden's battle", 20000);
}

// Out of the dim region: the dark room, the reunion with the captain and his
// second in their house, and out of its door onto the risen continent.
void TheFriendsHouse(Autopilot& p, Game& g) {
  p.WalkTo(9, 4);
  p.Play([&] { return g.play.CurrentMapId == 780 && p.Flag(flags::kCorpsReunionOver) == 1 && p.Idle(); },
         "the reunion", 20000);
  p.WalkTo(13, 15);
  p.Play([&] { return g.play.CurrentMapId == 148 && p.Idle(); }, "out to the world");
}

// West over the continent to the witch's cave: her story and the second
// eye, and the transfer device of her inner room back to the old continent.
void TheWitchsDwelling(Autopilot& p, Game& g) {
  CrossSector(p, g, VkLeft, 50);
  p.Through(71, 49, 790, 9, 17);
  p.WalkTo(9, 11);
  p.Play([&] { return p.Flag(flags::kWitchsStoryTold) == 1 && p.Idle(); }, "the witch's story", 20000);
  p.WalkTo(9, 4);
  p.Play([&] { return g.play.CurrentMapId == 791 && p.Idle(); }, "the witch's musing");
  p.WalkTo(11, 11, true);  // the device's middle, over its other tiles
  p.Play([&] { return g.play.CurrentMapId == 535 && p.Idle(); }, "the transfer");
  // Out through the mansion's cellar onto the old continent.
  p.Through(9, 15, 536, 9, 8);
  p.WalkTo(9, 15);
  p.Play([&] { return g.play.CurrentMapId < 150 && p.Idle(); }, "out of the cellar");
}

// East to the forest by the old continent's coast: the second eye lights on
// its trees, the scholar meets the party in the clearing, and the quake that
// raises the temple drops the party into the fang cave.
void TheForestTemple(Autopilot& p, Game& g) {
  CrossSector(p, g, VkRight, 70);
  p.Through(29, 78, 549, 8, 19);
  p.WalkTo(9, 19);
  p.Play([&] { return p.Flag(flags::kSecondEyeLit) == 1 && p.Idle(); }, "the second eye");
  p.WalkTo(21, 19);
  p.Play([&] { return g.play.CurrentMapId == 797 && p.Flag(flags::kForestTempleStands) == 1 && p.Idle(); },
         "the quake and the landing", 20000);
}

// Up through the fang cave's floors to the fang, its guardian and the
// scholar, who takes the party back out to the forest's edge.
void TheFangCave(Autopilot& p, Game& g) {
  constexpr Leg kUpTheFloors[] = {
      {4, 19, 795, 33, 5}, {12, 34, 794, 12, 5}, {12, 17, 793, 20, 30}, {7, 6, 792, 9, 15}};
  Follow(p, kUpTheFloors);
  p.WalkTo(9, 10);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return g.play.CurrentMapId == 138 && p.Idle(); }, "the fang, its guardian and the scholar", 30000);
}

// West to the castle town and into the scholar's house: the scholar's
// library, where the witch's eye shows the book's text and its guardian is
// fought; meanwhile, in the master's stronghold, the servants ask to deal
// with the party; back before the scholar's door.
void TheScholarsLibrary(Autopilot& p, Game& g) {
  CrossSector(p, g, VkLeft, 70);
  p.Through(87, 72, 537);
  p.WalkTo(24, 8);
  p.Play([&] { return g.play.CurrentMapId == 537 && p.Flag(flags::kBookTaken) == 1 && p.Idle(); },
         "the library and the stronghold", 40000);
}

// Out of a town over the nearest tile of its edge (a town of side tiles).
void LeaveTown(Autopilot& p, Game& g, int side) {
  const int map = g.play.CurrentMapId;
  size_t best_length = 0;
  int best_x = -1, best_y = -1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (x != 0 && y != 0 && x != side - 1 && y != side - 1) continue;
      const std::vector<int> keys = PathTo(g, x, y);
      if (keys.empty()) continue;
      if (best_x < 0 || keys.size() < best_length) {
        best_x = x;
        best_y = y;
        best_length = keys.size();
      }
    }
  }
  if (best_x < 0) throw Failure("no way out of the town (" + p.Where() + ")");
  p.WalkTo(best_x, best_y);
  p.Play([&] { return g.play.CurrentMapId != map && p.Idle(); }, "out of the town");
}

// A night at the castle town's inn, then east over the old continent to
// the coast town, where the scholar heard the party's friend is in trouble.
void TheCoastTown(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheInn[] = {{35, 32, 540, 4, 17, Back::Down}};
  Follow(p, kIntoTheInn);
  StayAtInn(p, g, 4, 13, VkUp);
  Follow(p, Reversed(kIntoTheInn, 537));
  LeaveTown(p, g, 40);
  CrossSector(p, g, VkRight, 73);
  CrossSector(p, g, VkRight, 73);
  CrossSector(p, g, VkUp, 35);
  // Up the road to beside the town's entrance, off the land round it.
  p.WalkTo(35, 68);
  p.Walk(VkLeft, 1);
  p.Play([&] { return p.At(580, 12, 37); }, "into the coast town");
}

// At the magic shop's time counter the spell that takes three quarters of
// the foes' HP; the institute's news of the labyrinth, its floors down to
// the deepest, where the builder is found and the first follower's knight
// is fought; three days while she rebuilds the airship, and off aboard it.
constexpr int kWeighingBook = 949;

void TheInstitute(Autopilot& p, Game& g) {
  p.Through(35, 34, 581, 15, 25);
  BuyOnStep(p, g, 18, 19, {kWeighingBook});
  p.Through(15, 26, 580, 35, 35);
  p.WalkTo(30, 23);
  p.Play([&] { return g.play.CurrentMapId == 800 && p.Flag(flags::kLabyrinthNewsHeard) == 1 && p.Idle(); },
         "the news");
  constexpr Leg kDownTheLabyrinth[] = {{20, 16, 801, 11, 9}, {10, 28, 802, 22, 16}, {25, 41, 804, 12, 22}};
  Follow(p, kDownTheLabyrinth);
  p.WalkTo(22, 5);
  p.Play([&] { return g.play.CurrentMapId == 134 && p.Idle(); }, "the knight, three days and the airship", 40000);
}

// Down out of the airship onto the tile where it flies.
void Land(Autopilot& p, Game& g) {
  // The descent takes the hop's frames; a refused landing climbs again to
  // its top.
  for (int tries = 0; tries < 3 && g.GameVars[Vehicle] != 0; ++tries) {
    p.Play([&] { return p.Idle() && g.frame.KeyWait == 0 && g.GameVars[HopCounter] >= 0; }, "the airship aloft");
    p.Press(Autopilot::kCheck);
    p.Play([&] { return g.GameVars[Vehicle] == 0 || g.GameVars[HopCounter] >= 17; }, "the descent", 200);
  }
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "on the ground");
  if (g.GameVars[Vehicle] != 0) throw Failure("the airship does not land (" + p.Where() + ")");
}

// Aboard the airship parked on the party's tile.
void Board(Autopilot& p, Game& g) {
  for (int f = 0; f < 40 && g.GameVars[Vehicle] == 0; ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] != 0 && p.Idle(); }, "aboard the airship");
}

// Aboard the airship to the cave of the old continent's coast: down its
// floors to the crystal, which turns into a monster and, beaten, gives the
// party a job; out by the cave's other mouth.
void TheCrystalsCave(Autopilot& p, Game& g) {
  CrossSector(p, g, VkDown, 33);
  CrossSector(p, g, VkLeft, 68);
  CrossSector(p, g, VkLeft, 68);
  p.WalkTo(73, 68);
  Land(p, g);
  p.Walk(VkRight, 1);
  p.Play([&] { return g.play.CurrentMapId == 820 && p.Idle(); }, "into the cave");
  constexpr Leg kDownToTheCrystal[] = {{51, 34, 821, 9, 17}, {50, 37, 823, 9, 46}, {51, 20, 824, 10, 35}};
  Follow(p, kDownToTheCrystal);
  p.WalkTo(33, 36);
  p.Walk(VkRight, 1);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kShardCaveBeastBeaten) == 1 && p.Idle(); },
         "the crystal's monster and the job", 30000);
  p.Through(50, 25, 137);
  // Round the cave's walls back to the airship, and aboard.
  p.WalkTo(73, 68);
  Board(p, g);
}

// The tower of the royal line's stairs: from its ground floor up the first
// floors, and on up the upper floors to the king's; the ways down retrace
// them.
constexpr Leg kUpTheFirstFloors[] = {{16, 21, 852, 58, 58, Back::Up},
                                     {30, 12, 853, 55, 56, Back::Down},
                                     {30, 12, 854, 55, 56, Back::Down},
                                     {30, 12, 855, 55, 56, Back::Down}};
constexpr Leg kUpTheUpperFloors[] = {{30, 12, 856, 55, 56, Back::Down},
                                     {30, 12, 857, 55, 56, Back::Down},
                                     {30, 12, 858, 55, 56, Back::Down},
                                     {30, 12, 859, 55, 56, Back::Down}};

// Aboard the airship to the tower of the royal line, and up its first
// floors.
void UpTheRoyalTower(Autopilot& p, Game& g) {
  CrossSector(p, g, VkRight, 68);
  CrossSector(p, g, VkDown, 55);
  p.WalkTo(55, 38);
  Land(p, g);
  p.Walk(VkRight, 1);
  p.Play([&] { return p.At(850, 8, 23); }, "into the tower");
  Follow(p, kUpTheFirstFloors);
}

// Up the upper floors to the king, who fights the party and leaves his
// soul.
void TheTowersKing(Autopilot& p, Game&) {
  Follow(p, kUpTheUpperFloors);
  p.WalkTo(34, 15);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.Flag(flags::kKingsSoulTaken) == 1 && p.Idle(); }, "the king's battle and his soul", 30000);
}

// Down the tower's upper floors.
void DownTheRoyalTower(Autopilot& p, Game&) { Follow(p, Reversed(kUpTheUpperFloors, 855)); }

// Down the first floors and out to the airship.
void OutOfTheRoyalTower(Autopilot& p, Game& g) {
  Follow(p, Reversed(kUpTheFirstFloors, 850));
  p.Through(8, 24, 143, 56, 39);
  p.WalkTo(55, 38);
  Board(p, g);
}

// Down beside the royal tower, into the military kingdom's town next to
// it and up to its castle: the mechanism behind the throne opens the
// storeroom's way on, and the annex behind it holds one of the four fangs.
// The castle's library on the way out, and back to the airship.
void TheStoreroomAnnex(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheAnnex[] = {{26, 18, 1400, 6, 15, Back::Left}, {18, 16, 1401, 3, 15, Back::Left}};
  constexpr Leg kIntoTheLibrary[] = {{4, 20, 697, 20, 12, Back::Right}};
  Land(p, g);
  p.Through(56, 40, 690, 15, 47);
  Follow(p, kIntoTheWarCourtyard);
  Follow(p, kIntoTheWarThroneRoom);
  TalkTo(
      p, g, 15, 9, [&] { return p.Flag(flags::kThroneMechanism) == 1 && p.Idle(); }, "the throne's mechanism");
  Follow(p, kIntoTheAnnex);
  TalkTo(
      p, g, 12, 14, [&] { return p.Flag(flags::kAnnexFangTaken) == 1 && p.Idle(); }, "the annex's fang");
  Follow(p, Reversed(kIntoTheAnnex, 698));
  Follow(p, Reversed(kIntoTheWarThroneRoom, 696));
  // In the castle's library, a memo in a book tells of a monster sealed at
  // the bottom of a town's well.
  Follow(p, kIntoTheLibrary);
  TalkTo(
      p, g, 10, 17, [&] { return p.Flag(flags::kWellNoteRead) == 1 && p.Idle(); }, "the memo in the library");
  Follow(p, Reversed(kIntoTheLibrary, 696));
  Follow(p, kOutOfTheWarCourtyard);
  p.Through(15, 48, 143, 56, 42);
  p.WalkTo(55, 38);
  Board(p, g);
}

// Steps onto (x, y) from below and examines what lies above it.
void ExamineAbove(Autopilot& p, int x, int y) {
  p.WalkTo(x, y + 1);
  p.Walk(VkUp, 1);
  p.Examine();
}

// Through the basement's floors to the deepest; the way back up retraces
// it.
constexpr Leg kDownTheBasement[] = {
    {35, 6, 875, 30, 39, Back::Down}, {30, 42, 873, 28, 40, Back::Down}, {39, 34, 877, 12, 22, Back::Down}};

// Aboard the airship to the ancient tower, drained now, and down its
// stairs into the basement; through its floors to the deepest.
void TheTowerBasement(Autopilot& p, Game& g) {
  CrossSector(p, g, VkUp, 55);
  CrossSector(p, g, VkUp, 10);
  p.WalkTo(10, 80);
  Land(p, g);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(870, 18, 24); }, "into the tower");
  p.WalkTo(11, 22);
  p.Play([&] { return p.At(871, 6, 28); }, "down to the basement");
  Follow(p, kDownTheBasement);
}

// The deepest floor: the guardian's ambush, the sword spirit's trial and
// the fang's chest.
void TheBasementsDepths(Autopilot& p, Game&) {
  ExamineAbove(p, 12, 16);
  p.Play([&] { return p.Flag(flags::kBasementGuardianBeaten) == 1 && p.Idle(); }, "the guardian's ambush", 20000);
  ExamineAbove(p, 12, 9);
  p.Play([&] { return p.Flag(flags::kSwordSpiritTrialPassed) == 1 && p.Idle(); },
         "the spirit's trial and its sword", 20000);
  ExamineAbove(p, 9, 10);
  p.Play([&] { return p.Flag(flags::kBasementFangTaken) == 1 && p.Idle(); }, "the fang's chest");
}

// Back up through the basement and the tower's ground floor, and aboard the
// airship below its door.
void OutOfTheBasement(Autopilot& p, Game& g) {
  constexpr Leg kOutOfTheTower[] = {{6, 29, 870, 12, 22}, {18, 25, 133, 10, 80}};
  Follow(p, Reversed(kDownTheBasement, 871));
  Follow(p, kOutOfTheTower);
  Board(p, g);
}

// Steps onto the switch or door at (x, y) and lets it play out.
void StepOn(Autopilot& p, Game& g, int x, int y) {
  p.WalkTo(x, y);
  p.Play([&] { return g.GameVars[TouchLatch] == 1 && p.Idle(); }, "what the step started");
}

// From the port town into the mansion, down to its cellar and through the
// cellar's door to the transport gate; the way back up retraces it.
constexpr Leg kDownToTheGate[] = {
    {17, 9, 524, 12, 20, Back::Down}, {24, 4, 525, 9, 17, Back::Down}, {15, 10, 534, 11, 15, Back::Down}};

// Aboard the airship to the port town, through the mansion down to its
// cellar, and through the transport gate beyond the cellar's door to the
// far side: the sealed dragon's space.
void TheTransportGate(Autopilot& p, Game& g) {
  CrossSector(p, g, VkDown, 10);
  CrossSector(p, g, VkLeft, 36);
  p.WalkTo(66, 37);
  Land(p, g);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(516, 27, 47); }, "into the port town");
  Follow(p, kDownToTheGate);
  p.WalkTo(11, 11, true);  // the gate's middle, over its other tiles
  p.Play([&] { return g.play.CurrentMapId == 881 && p.Idle(); }, "through the gate");
}

// The sealed space's rooms from the gate's far side, one way on from each to
// the next, up to the dragon's; the way back retraces them.
constexpr Leg kThroughTheSealedSpace[] = {
    {15, 37, 882, 10, 5, Back::Up},   {17, 8, 883, 26, 33, Back::Down},  {26, 18, 885, 12, 17, Back::Down},
    {15, 6, 886, 29, 46, Back::Down}, {29, 10, 887, 19, 36, Back::Down}, {17, 6, 888, 10, 15, Back::Down},
};

// The sealed space's switch rooms and doors, the hidden chest, and the
// dragon who turns into its token and gives the party its job.
void TheSealedDragon(Autopilot& p, Game& g) {
  const auto& way_on = kThroughTheSealedSpace;
  Follow(p, way_on[0]);
  StepOn(p, g, 19, 21);
  Follow(p, way_on[1]);
  StepOn(p, g, 27, 8);
  Follow(p, way_on[2]);
  // The first four switches alone show the hidden chest.
  for (const auto& [x, y] : {std::pair{4, 8}, {11, 7}, {17, 15}, {3, 15}}) StepOn(p, g, x, y);
  ExamineAbove(p, 17, 6);
  p.Play([&] { return p.Flag(flags::kSealedSpaceHiddenChest) == 1 && p.Idle(); }, "the hidden chest");
  for (const auto& [x, y] : {std::pair{5, 13}, {13, 11}, {3, 5}, {11, 15}}) StepOn(p, g, x, y);
  Follow(p, way_on[3]);
  for (const auto& [x, y] : {std::pair{29, 30}, {23, 21}, {35, 21}}) StepOn(p, g, x, y);
  Follow(p, way_on[4]);
  for (const auto& [x, y] : {std::pair{3, 26}, {24, 24}, {3, 14}, {33, 22}, {18, 16}}) StepOn(p, g, x, y);
  Follow(p, way_on[5]);
  p.WalkTo(10, 10);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.Flag(flags::kSealedDragonJobGiven) == 1 && p.Idle(); },
         "the dragon, its token and its job", 30000);
}

// Back through the sealed space and its gate, up through the cellar and the
// mansion to the airship by the port town, and aboard.
void BackFromTheSealedSpace(Autopilot& p, Game& g) {
  Follow(p, Reversed(kThroughTheSealedSpace, 881));
  p.WalkTo(15, 26, true);  // the circle's middle, over its other tiles
  p.Play([&] { return p.At(534, 11, 12); }, "back through the gate");
  Follow(p, Reversed(kDownToTheGate, 516));
  LeaveTown(p, g, 50);
  Board(p, g);
}

// Down the cave's floors from its first to the sunken laboratory; the way
// back up retraces them.
constexpr Leg kDownToTheLaboratory[] = {
    {17, 9, 831, 13, 3, Back::Up}, {13, 21, 832, 16, 3, Back::Up}, {22, 40, 833, 26, 3, Back::Up},
    {13, 35, 835, 9, 6, Back::Up}, {9, 17, 836, 6, 5, Back::Up},
};

// Aboard the airship east to the cave of the old continent's east, down its
// floors past the lair to the engineer's sunken laboratory, where the
// guardian of life fights the party and leaves a fang.
void TheSunkenLaboratory(Autopilot& p, Game& g) {
  CrossSector(p, g, VkRight, 40);
  CrossSector(p, g, VkRight, 40);
  p.WalkTo(42, 21);
  Land(p, g);
  p.Walk(VkDown, 1);
  p.Play([&] { return p.At(830, 18, 25); }, "into the cave");
  Follow(p, kDownToTheLaboratory);
  p.Play([&] { return p.Flag(flags::kSunkenLabArrival) == 1 && p.Idle(); }, "the laboratory's arrival");
  p.WalkTo(17, 12);
  p.Walk(VkUp, 1);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kLaboratoryFangTaken) == 1 && p.Idle(); },
         "the guardian's battle and the fang", 30000);
}

// Back up through the cave to the airship, and aboard it south over the sea
// to the risen continent: down beside the summoners' village.
void ToTheSummonersVillage(Autopilot& p, Game& g) {
  Follow(p, Reversed(kDownToTheLaboratory, 830));
  p.Through(18, 26, 139, 42, 23);
  p.WalkTo(42, 21);
  Board(p, g);
  CrossSector(p, g, VkDown, 45);
  CrossSector(p, g, VkDown, 45);
  CrossSector(p, g, VkLeft, 55);
  p.WalkTo(45, 56);
  Land(p, g);
}

}  // namespace

void ChapterFive(std::vector<Stretch>& road) {
  road.push_back({"the-dim-region", TheDimRegion, [](Checkpoint& c) {
                    c.Map(778, 9, 6);
                    c.Flags({flags::kSquadVisionSeen, flags::kThirdMemberOnStage, flags::kFourthMemberOnStage,
                             flags::kSecondWorld, flags::kDoorGuardianBeaten, flags::kCrystalsGone});
                    c.Flags({flags::kLaterWorldTheme}, 0);
                  }});
  road.push_back({"the-friends-house", TheFriendsHouse, [](Checkpoint& c) {
                    c.Map(148, 38, 73);
                    c.Flags({flags::kCorpsReunionOver});
                    c.Flags({flags::kDoorGuardianBeaten, flags::kTalkingChestPaid, flags::kTalkingChestOpen}, 0);
                  }});
  road.push_back({"the-witchs-dwelling", TheWitchsDwelling, [](Checkpoint& c) {
                    c.Map(137, 66, 59);
                    c.Flags({flags::kWitchsStoryTold, flags::kWitchMused});
                  }});
  road.push_back({"the-forest-temple", TheForestTemple, [](Checkpoint& c) {
                    c.Map(797, 4, 12);
                    c.Flags({flags::kSecondEyeLit, flags::kForestTempleStands});
                  }});
  road.push_back({"the-fang-cave", TheFangCave, [](Checkpoint& c) {
                    c.Map(138, 28, 78);
                    c.Flags({flags::kCaveFangTaken, flags::kFangGuardianBeaten});
                    c.Flags({flags::kFangGuardianShown, flags::kScholarInFangChamber}, 0);
                  }});
  road.push_back({"the-scholars-library", TheScholarsLibrary, [](Checkpoint& c) {
                    c.Map(537, 24, 9);
                    c.Flags({flags::kBookTaken, flags::kServantsTrueForms});
                  }});
  road.push_back({"the-coast-town-revisited", TheCoastTown, [](Checkpoint& c) { c.Map(580, 12, 37); }});
  road.push_back(
      {"the-institute", TheInstitute, [](Checkpoint& c) {
         c.Map(134, 33, 69);
         c.Flags({flags::kLabyrinthNewsHeard, flags::kBuilderFoundInLabyrinth, flags::kLaterWorldTheme});
       }});
  road.push_back({"the-crystals-cave", TheCrystalsCave, [](Checkpoint& c) {
                    c.Map(137, 73, 68);
                    c.Flags({flags::kShardCaveBeastBeaten});
                    c.Job(29);
                  }});
  road.push_back({"up-the-royal-tower", UpTheRoyalTower, [](Checkpoint& c) { c.Map(855, 55, 56); }});
  road.push_back({"the-towers-king", TheTowersKing, [](Checkpoint& c) {
                    c.Map(859, 34, 14);
                    c.Flags({flags::kTowerKingGone, flags::kKingsSoulTaken});
                  }});
  road.push_back({"down-the-royal-tower", DownTheRoyalTower, [](Checkpoint& c) { c.Map(855, 30, 13); }});
  road.push_back({"out-of-the-royal-tower", OutOfTheRoyalTower, [](Checkpoint& c) { c.Map(143, 55, 38); }});
  road.push_back({"the-storeroom-annex", TheStoreroomAnnex, [](Checkpoint& c) {
                    c.Map(143, 55, 38);
                    c.Flags({flags::kThroneMechanism, flags::kAnnexFangTaken, flags::kWellNoteRead});
                  }});
  road.push_back({"the-tower-basement", TheTowerBasement, [](Checkpoint& c) { c.Map(877, 12, 22); }});
  road.push_back(
      {"the-basements-depths", TheBasementsDepths, [](Checkpoint& c) {
         c.Map(877, 9, 10);
         c.Flags({flags::kBasementGuardianBeaten, flags::kSwordSpiritTrialPassed, flags::kBasementFangTaken});
         c.Flags({flags::kBasementGuardianShown}, 0);
       }});
  road.push_back({"out-of-the-basement", OutOfTheBasement, [](Checkpoint& c) { c.Map(133, 10, 80); }});
  road.push_back({"the-transport-gate", TheTransportGate, [](Checkpoint& c) { c.Map(881, 15, 27); }});
  road.push_back({"the-sealed-dragon", TheSealedDragon, [](Checkpoint& c) {
                    c.Map(888, 10, 9);
                    c.Flags({flags::kSealedDragonToken, flags::kSealedDragonJobGiven});
                    c.Job(16);
                  }});
  road.push_back(
      {"back-from-the-sealed-space", BackFromTheSealedSpace, [](Checkpoint& c) { c.Map(137, 66, 37); }});
  road.push_back({"the-sunken-laboratory", TheSunkenLaboratory, [](Checkpoint& c) {
                    c.Map(836, 17, 11);
                    c.Flags({flags::kSunkenLabArrival, flags::kLaboratoryFangTaken});
                    c.Flags({flags::kLifeGuardianShown}, 0);
                  }});
  road.push_back({"to-the-summoners-village", ToTheSummonersVillage, [](Checkpoint& c) { c.Map(148, 45, 56); }});
}

}  // namespace qrzt::road
