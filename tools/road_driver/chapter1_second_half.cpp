// The first chapter's road from the mansion cellar's way out: the
// researcher's laboratory, the forest and its eye, the castle's audience,
// the ship graveyard and the airship, the canal's monster, the sealed tower
// and its crystal, and the voyage east to the forest kingdom.
#include "frame/game.h"
#include "frame/modes.h"
#include "frame/story_flags.h"
#include "moves.h"
#include "outfit.h"
#include "platform/keyboard.h"
#include "route.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

// The party rides vehicle v (0 on foot), or the stretch fails there.
void Riding(Autopilot& p, Game& g, int v, const std::string& where) {
  if (g.GameVars[Vehicle] != v) {
    throw Failure(where + ": vehicle " + std::to_string(g.GameVars[Vehicle]) + ", not " + std::to_string(v) +
                  " (" + p.Where() + ")");
  }
}

// Turns the ship towards the land on the side of vk and lands there.
void Land(Autopilot& p, Game& g, int vk) {
  p.Hold(vk);
  for (int f = 0; f < 4; ++f) p.Frame();
  p.Release(vk);
  for (int f = 0; f < 20; ++f) p.Frame();
  p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle() && g.frame.KeyWait == 0; }, "landing");
}

// Turns towards the ship on the side of vk and boards it.
void Board(Autopilot& p, Game& g, int vk) {
  p.Hold(vk);
  for (int f = 0; f < 4; ++f) p.Frame();
  p.Release(vk);
  for (int f = 0; f < 20; ++f) p.Frame();
  for (int f = 0; f < 40 && g.GameVars[Vehicle] == 0 && p.Idle(); ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 1 && p.Idle() && g.frame.KeyWait == 0; }, "boarding");
}

// From the sea below the coast town (on its sector): ashore, a night at its
// inn, whose counter opens as the party steps on it; at the magic shop's
// white counter the spells that mend more and raise the fallen; and aboard
// again.
constexpr int kCuraBook = 907, kRaiseBook = 908;

void ANightInTheCoastTown(Autopilot& p, Game& g) {
  constexpr Leg kToTheInn[] = {{33, 68, 580, 12, 37, Back::Down}, {13, 19, 582, 12, 25, Back::Down}};
  constexpr Leg kIntoTheMagicShop[] = {{35, 34, 581, 15, 25, Back::Down}};
  p.WalkTo(33, 70);
  Land(p, g, VkUp);
  Follow(p, kToTheInn);
  StayAtInnOnStep(p, g, 14, 17);
  constexpr auto kFromTheInn = Reversed(kToTheInn, 109);
  Follow(p, kFromTheInn[0]);
  Follow(p, kIntoTheMagicShop);
  BuyOnStep(p, g, 12, 19, {kCuraBook, kRaiseBook});
  Follow(p, Reversed(kIntoTheMagicShop, 580));
  Follow(p, kFromTheInn[1]);
  Board(p, g, VkDown);
}

// From the cellar's way out to the researcher's town, down through his
// mansion to the laboratory: the guardian's ambush and the researcher's
// scene, which ends on the ground floor with his shard's two jobs.
void TheLaboratory(Autopilot& p, Game&) {
  constexpr Leg kDownToTheLaboratory[] = {
      {87, 72, 537, 29, 37}, {24, 8, 542, 10, 16}, {10, 5, 543, 9, 16}, {9, 8, 544, 10, 5},
      {10, 16, 545, 20, 4},  {26, 17, 546, 5, 3},  {2, 16, 548, 8, 12},
  };
  Follow(p, kDownToTheLaboratory);
  p.WalkTo(12, 15);
  p.Play([&] { return p.Flag(flags::kResearcherGuardianBeaten) == 1 && p.Idle(); }, "the guardian beaten");
  p.WalkTo(19, 15, true);
  p.Play([&] { return p.Flag(flags::kForestWayKnown) == 1 && p.At(542, 10, 15); }, "the researcher's scene");
}

// Out through the town, east into the next sector and through the forest,
// whose first eye lights at its entrance; out of its east edge.
void TheForest(Autopilot& p, Game&) {
  constexpr Leg kToTheForest[] = {{10, 17, 537, 24, 9}, {29, 39, 112, 87, 73}, {90, 73, 113}};
  Follow(p, kToTheForest);
  p.WalkTo(29, 78);
  p.Play([&] { return p.Flag(flags::kFirstEyeLit) == 1 && p.At(549, 8, 19); }, "the first eye");
  p.Through(21, 16, 113, 32, 78);
}

// The castle town and the audience: the king refuses, the builder lends her
// ship, and at the town's gate she owns up that it drifted away.
void TheAudience(Autopilot& p, Game& g) {
  constexpr Leg kToTheCastle[] = {{73, 60, 552, 36, 51}, {36, 9, 553, 20, 37}};
  constexpr Leg kIntoTheThroneRoom[] = {{20, 6, 556, 11, 27, Back::Down}};
  constexpr Leg kIntoTheInn[] = {{28, 47, 561, 17, 26, Back::Down}};
  Follow(p, kToTheCastle);
  Follow(p, kIntoTheThroneRoom);
  p.WalkTo(11, 11);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kBuilderGoneAhead) == 1 && p.Idle(); }, "the audience");
  Follow(p, Reversed(kIntoTheThroneRoom, 553));
  p.WalkTo(20, 38);
  p.Play([&] { return g.play.CurrentMapId == 552 && p.Flag(flags::kBuilderAtGate) == 0 && p.Idle(); },
         "the builder at the gate");
  Follow(p, kIntoTheInn);
  StayAtInn(p, g, 17, 24, VkUp);
  Follow(p, Reversed(kIntoTheInn, 552));
  p.Through(36, 57, 113, 74, 61);
}

// The ship graveyard: she blows the cliff open; through the wrecks to the
// airship's resting place, its guardian, and away aboard the airship.
void TheShipGraveyard(Autopilot& p, Game& g) {
  p.WalkTo(86, 59);
  p.Play([&] { return p.Flag(flags::kEngineerInCave) == 1 && p.Idle(); }, "the blast and the open cave");
  constexpr Leg kThroughTheWrecks[] = {
      {14, 12, 565, 12, 16}, {14, 7, 566, 13, 25}, {20, 8, 568, 14, 36},
      {18, 24, 569, 11, 27}, {31, 9, 570, 13, 27}, {13, 5, 571, 11, 25},
  };
  Follow(p, kThroughTheWrecks);
  p.WalkTo(14, 10);
  p.Play([&] { return p.Flag(flags::kEngineerAtAirship) == 1 && p.At(572, 11, 22); }, "the arrival scene");
  p.WalkTo(11, 16);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kGraveyardGuardianBeaten) == 1 && p.Idle(); }, "the guardian scene");
  p.WalkTo(11, 13);
  p.Examine();
  p.Play([&] { return p.Flag(flags::kAirshipLeft) == 1 && p.At(113, 82, 54); },
         "the departure aboard the airship");
  Riding(p, g, 1, "the departure");
}

// East over the sea into the canal, where the monster under the hull stops
// the ship; its shard gives a job; out of the canal's northern end.
void TheCanal(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheCanal[] = {{90, 20, 114}, {13, 29, 573, 30, 41}};
  Follow(p, kIntoTheCanal);
  p.WalkTo(30, 16, true);
  p.Play([&] { return p.Flag(flags::kCanalMonsterBeaten) == 1 && p.Idle(); }, "the monster under the hull");
  p.Through(30, 6, 114, 13, 23);
  Riding(p, g, 1, "out of the canal");
}

// North over the sea to the coast town, a night at its inn, and aboard
// again.
void TheCoastTown(Autopilot& p, Game& g) {
  p.Through(13, 9, 109);
  ANightInTheCoastTown(p, g);
}

// West over the sea to the sealed tower's shore, and ashore.
void TheTowerShore(Autopilot& p, Game& g) {
  p.Through(9, 80, 108);
  p.WalkTo(13, 80);
  Land(p, g, VkLeft);
  if (!p.At(108, 12, 80)) throw Failure("ashore off the tower (" + p.Where() + ")");
}

// The tower: the seal broken, up the floors to the crystal chamber; its
// creature, the shard, the dragoons seizing the crystal, and the party sent
// back out onto the shore.
void TheSealedTower(Autopilot& p, Game& g) {
  p.Through(10, 79, 590, 18, 24);
  p.WalkTo(18, 15);
  p.Examine();
  p.Play([&] { return p.At(591, 18, 15); }, "the seal broken");
  constexpr Leg kUpTheTower[] = {
      {18, 14, 592, 20, 27}, {4, 2, 595, 15, 7}, {15, 14, 596, 9, 15}, {9, 4, 597, 10, 20}, {34, 33, 598, 21, 29},
  };
  Follow(p, kUpTheTower);
  p.WalkTo(21, 23);
  p.Hold(VkUp);
  p.Play([&] { return p.Flag(flags::kTowerCreatureShown) == 1; }, "the creature appears");
  p.Release(VkUp);
  p.Play([&] { return g.play.CurrentMapId == 599; }, "the battle and the shard", 20000);
  p.Play([&] { return p.At(108, 10, 80); }, "the crystal seized and the departure", 12000);
}

}  // namespace

void ChapterOneSecondHalf(std::vector<Stretch>& road) {
  road.push_back({"the-laboratory", TheLaboratory, [](Checkpoint& c) {
                    c.Map(542, 10, 15);
                    c.Flags({flags::kResearcherGuardianBeaten, flags::kForestWayKnown});
                    c.Job(12);
                    c.Job(13);
                  }});
  road.push_back({"the-forest-eye", TheForest, [](Checkpoint& c) {
                    c.Map(113, 32, 78);
                    c.Flags({flags::kFirstEyeLit});
                  }});
  road.push_back({"the-audience", TheAudience, [](Checkpoint& c) {
                    c.Map(113, 74, 61);
                    c.Flags({flags::kBuilderGoneAhead});
                    c.Flags({flags::kBuilderAtGate}, 0);
                  }});
  road.push_back({"the-ship-graveyard", TheShipGraveyard, [](Checkpoint& c) {
                    c.Map(113, 82, 54);
                    c.Flags({flags::kEngineerInCave, flags::kGraveyardGuardianBeaten, flags::kAirshipLeft});
                    c.Flags({flags::kEngineerAtAirship}, 0);
                    c.Job(11);
                  }});
  road.push_back({"the-canal", TheCanal, [](Checkpoint& c) {
                    c.Map(114, 13, 23);
                    c.Flags({flags::kCanalMonsterBeaten});
                    c.Job(22);
                  }});
  road.push_back({"the-coast-town", TheCoastTown, [](Checkpoint& c) { c.Map(109, 33, 70); }});
  road.push_back({"the-tower-shore", TheTowerShore, [](Checkpoint& c) { c.Map(108, 12, 80); }});
  road.push_back({"the-sealed-tower", TheSealedTower, [](Checkpoint& c) {
                    c.Map(108, 10, 80);
                    c.Flags({flags::kTowerSealOpened, flags::kTowerAntagonistGone, flags::kSeaCalm});
                    c.Flags({flags::kTowerCreatureShown, flags::kTowerShardShown}, 0);
                    c.Job(21);
                  }});
}

}  // namespace qrzt::road
