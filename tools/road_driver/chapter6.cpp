// The sixth chapter: the past world. The passage below the lost land takes
// the ship along to the deck, the flying beast and the crash; across the
// past world's field into the guardian's cave and down to its guardian,
// and north to where the airship rests; the princess of the castle town
// between rivers and the dying prisoner's ring; the rich man's mansion and
// its treasure's guardian; the tower of the summon; and the fortress road
// from the switch-door dungeon's throne to the keeper's gift, and out.
#include <functional>
#include <string>

#include "frame/game.h"
#include "frame/state.h"
#include "frame/story_flags.h"
#include "platform/keyboard.h"
#include "route.h"
#include "stretches.h"
#include "travel.h"

namespace qrzt::road {

namespace {

using platform::VkUp;

// East to the lost land, down beside the great object and into the passage
// beneath it: the deck's scene, the beast's battle, the crash and the
// landing on the past world's field.
void ThePassage(Autopilot& p, Game& g) {
  Travel(p, g, 150, 61, 45);
  Land(p, g);
  p.WalkTo(62, 45);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return g.play.CurrentMapId == 1030; }, "the passage takes the ship along");
  p.Play([&] { return p.At(1001, 13, 29); }, "the beast, the crash and the field", 40000);
}

// Across the field and down the guardian's cave to its chamber: the laugh,
// the guardian's battle and its seal token; north to the airship's resting
// place, and out onto the field below the airship.
void TheGuardiansCave(Autopilot& p, Game&) {
  constexpr Leg kDownTheCave[] = {
      {84, 50, 1015, 5, 6},   {44, 15, 1016, 32, 13}, {28, 48, 1017, 39, 29},
      {41, 19, 1018, 33, 13}, {3, 15, 1019, 6, 4},
  };
  Follow(p, kDownTheCave);
  p.WalkTo(20, 13);
  p.WalkTo(20, 12);
  p.Play([&] { return p.Idle() && p.Flag(flags::kGuardianCaveLaughHeard) == 1; }, "the laugh");
  p.WalkTo(20, 11);
  p.WalkTo(20, 10);
  p.Play([&] { return p.Idle() && p.Flag(flags::kGuardianCaveTokenGiven) == 1; },
         "the guardian's battle and its token", 30000);
  p.Through(20, 2, 1024, 13, 20);
  p.WalkTo(13, 12);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(1001, 86, 47); }, "out onto the field below the airship", 6000);
}

// Looks up at what stands above and speaks to it until done holds.
void SpeakAbove(Autopilot& p, const std::function<bool()>& done, const std::string& what) {
  p.TurnUp();
  p.Examine();
  p.Play(done, what);
}

// From the castle town's gate up through the castle and the throne hall to
// the princess's room; the way back down retraces it.
constexpr Leg kUpToThePrincess[] = {{40, 30, 1051, 22, 35, Back::Down},
                                    {22, 3, 1054, 23, 13, Back::Down},
                                    {23, 3, 1055, 27, 35, Back::Down},
                                    {10, 3, 1056, 17, 13, Back::Down}};

// From the field up through the castle town, the castle and the throne
// hall to the princess's room, before her.
void ToThePrincess(Autopilot& p, Game&) {
  p.Through(74, 56, 1050, 40, 55);
  Follow(p, kUpToThePrincess);
  p.WalkTo(24, 17);
}

// From the princess's room down and out of the castle town onto the field;
// the town's gate leads out onto another tile than the party came in by.
void FromThePrincess(Autopilot& p, Game&) {
  Follow(p, Reversed(kUpToThePrincess, 1050));
  p.Through(40, 56, 1001, 75, 58);
}

// Up through the castle town between rivers, its castle and the throne hall
// to the princess's room, where she speaks first.
void ThePrincess(Autopilot& p, Game& g) {
  ToThePrincess(p, g);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kPrincessMet) == 1 && p.Idle(); }, "the princess's first words");
}

// Down and out of the castle town to the village, where the guard has
// stepped aside; the warehouse's back wall, the passage and the dying
// prisoner's ring; and back out onto the field.
void ThePrisonersRing(Autopilot& p, Game& g) {
  constexpr Leg kIntoTheWarehouse[] = {{28, 19, 1006, 7, 12, Back::Down}};
  // From the warehouse, its back wall broken, down the passage.
  constexpr Leg kDownThePassage[] = {{32, 16, 1008, 15, 6, Back::Up}, {5, 21, 1009, 11, 5, Back::Up}};
  FromThePrincess(p, g);
  p.Through(84, 59, 1002, 40, 55);
  Follow(p, kIntoTheWarehouse);
  p.WalkTo(12, 7);
  SpeakAbove(
      p, [&] { return p.At(1007, 12, 7); }, "the back wall breaks open");
  Follow(p, kDownThePassage);
  p.WalkTo(25, 12);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kPrisonersRing) == 1 && p.Idle(); }, "the ring handed over");
  Follow(p, Reversed(kDownThePassage, 1007));
  Follow(p, Reversed(kIntoTheWarehouse, 1002));
  p.WalkTo(28, 56);
  p.Play([&] { return g.play.CurrentMapId == 1001 && p.Idle(); }, "out onto the field");
}

// Back up to the princess, who learns what became of him, and out again.
void ThePrincessLearns(Autopilot& p, Game& g) {
  ToThePrincess(p, g);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kRingDelivered) == 1 && p.Idle(); }, "the princess learns the news");
  FromThePrincess(p, g);
}

// From the field into the rich man's mansion and up to the master's room;
// from there through the inner part to the treasure's room. The ways back
// retrace them.
constexpr Leg kToTheMaster[] = {{24, 74, 1040, 19, 35, Back::Down}, {13, 4, 1043, 8, 18, Back::Down}};
constexpr Leg kToTheTreasure[] = {
    {14, 5, 1044, 32, 30, Back::Down},  {16, 33, 1045, 20, 16, Back::Up},  {20, 47, 1046, 2, 4, Back::Up},
    {27, 24, 1048, 11, 35, Back::Down}, {11, 5, 1049, 14, 22, Back::Down},
};

// South-west to the rich man's mansion: the master asks for the treasure
// in the back of his house; through the inner part, overrun by monsters,
// to the last room, where taking the treasure wakes its guardian.
void TheMansionsTreasure(Autopilot& p, Game&) {
  Follow(p, kToTheMaster);
  p.WalkTo(14, 12);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kRichMansTreasureAsked) == 1 && p.Idle(); }, "the master's request");
  Follow(p, kToTheTreasure);
  p.WalkTo(14, 14);
  SpeakAbove(
      p,
      [&] {
        return p.Flag(flags::kRichMansTreasureTaken) == 1 && p.Flag(flags::kRichMansGuardianShown) == 0 &&
               p.Idle();
      },
      "the guardian's battle and the seal token");
}

// Back through the inner part to the master, who confesses, and out of the
// mansion onto the field.
void TheMastersConfession(Autopilot& p, Game&) {
  Follow(p, Reversed(kToTheTreasure, 1043));
  p.WalkTo(14, 12);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kRichMansConfession) == 1 && p.Idle(); }, "the master's confession");
  Follow(p, Reversed(kToTheMaster, 1001));
}

// From the field up the tower of the summon's floors to the stairs of the
// top; the way down retraces them.
constexpr Leg kUpTheSummonTower[] = {
    {46, 91, 1062, 21, 35, Back::Down}, {24, 12, 1061, 49, 55, Back::Up},  {42, 10, 1064, 21, 9, Back::Down},
    {25, 2, 1066, 22, 35, Back::Down},  {22, 3, 1068, 38, 49, Back::Down},
};

// South to the tower of the summon: up its floors to the stairs of the top,
// where a row of tiles carries the party from id to id to the summon's
// guardian; its battle and the summon granted.
void TheSummonTower(Autopilot& p, Game& g) {
  Follow(p, kUpTheSummonTower);
  p.WalkTo(38, 45);
  p.Hold(VkUp);
  p.Play([&] { return g.play.MapY == 44 || g.GameVars[InputLock] == 1; }, "a step onto the row", 100);
  p.Release(VkUp);
  p.Play([&] { return p.At(1072, 38, 44) && p.Flag(flags::kSummonTowerGranted) == 1; },
         "the row, the guardian's battle and the summon", 30000);
}

// Down the tower and out onto the field.
void DownTheTower(Autopilot& p, Game&) { Follow(p, Reversed(kUpTheSummonTower, 1001)); }

// Steps onto a floor switch and waits for its rumble to set its flag.
void OntoSwitch(Autopilot& p, int x, int y, int flag) {
  p.WalkTo(x, y);
  p.Play([&] { return p.Flag(flag) == 1 && p.Idle(); }, "the switch rumbles");
}

// Steps onto a tile whose event moves the party on the same map at once.
void StepOn(Autopilot& p, Game& g, int x, int y, int to_x, int to_y) {
  p.WalkTo(x, y);
  p.Play([&] { return g.play.MapX == to_x && g.play.MapY == to_y && p.Idle(); }, "moved within the map");
}

// The switch-door dungeon's doors the way back out retraces: from its
// first hall into the lower hall, from there into the passage, and from
// the corridor into the throne's hall.
constexpr Leg kIntoTheLowerHall[] = {{18, 27, 1122, 16, 3, Back::Up}};
constexpr Leg kIntoThePassage[] = {{34, 48, 1124, 11, 2, Back::Up}};
constexpr Leg kIntoTheThroneHall[] = {{11, 17, 1125, 17, 49, Back::Up}};

// North-east into the switch-door dungeon: its switches and doors, the
// corridor walked in its order to the throne, and the throne's master, who
// is beaten and gives his job.
void TheThrone(Autopilot& p, Game& g) {
  p.Through(75, 34, 1120, 19, 7);
  OntoSwitch(p, 10, 7, flags::kEntryHallSwitch);
  Follow(p, kIntoTheLowerHall);
  OntoSwitch(p, 21, 34, flags::kLowerHallSwitch);
  p.Through(16, 16, 1127, 11, 16);
  // Four steps on the corridor's north tile and two on its south one.
  for (int k = 0; k < 4; ++k) StepOn(p, g, 11, 8, 11, 16);
  StepOn(p, g, 11, 17, 11, 9);
  Follow(p, kIntoTheThroneHall);
  p.WalkTo(24, 9);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kThroneJobGiven) == 1 && p.Idle(); }, "the master's battle and his job");
}

// Back through the corridor to the lower hall, its switch and door to the
// passage, and the ambush on the line.
void TheAmbush(Autopilot& p, Game& g) {
  Follow(p, Reversed(kIntoTheThroneHall, 1127));
  StepOn(p, g, 11, 8, 11, 16);
  p.Through(11, 17, 1122, 16, 18);
  Follow(p, kIntoThePassage);
  OntoSwitch(p, 5, 40, flags::kFortressWaySwitch);
  p.Through(30, 31, 1128, 18, 18);
  p.WalkTo(12, 9);
  p.Play([&] { return p.Flag(flags::kFortressAmbushDone) == 1 && p.Idle(); }, "the ambush", 30000);
}

// From the line up the fortress's floors to the guardian's hall, and from
// the hall, shaken, into the keeper's quarters; the way back out retraces
// them.
constexpr Leg kUpTheFortress[] = {
    {10, 19, 1129, 4, 11, Back::Up},  {17, 2, 1130, 18, 20, Back::Down}, {6, 2, 1131, 6, 9, Back::Down},
    {7, 23, 1132, 7, 20, Back::Down}, {9, 1, 1133, 9, 11, Back::Down},   {19, 12, 1135, 13, 26, Back::Down},
};
constexpr Leg kIntoTheKeepersQuarters[] = {{5, 6, 1138, 10, 15, Back::Down}};

// The fortress's floors up to the guardian's hall: the guardian, the hall
// shaking and the keeper's walk; and in his quarters, his gift.
void TheKeepersGift(Autopilot& p, Game& g) {
  Follow(p, kUpTheFortress);
  p.WalkTo(13, 16);
  p.Play([&] { return p.Flag(flags::kFortressKeeperMet) == 1 && g.play.CurrentMapId == 1136 && p.Idle(); },
         "the guardian, the hall shaking and the keeper's walk", 30000);
  Follow(p, kIntoTheKeepersQuarters);
  p.WalkTo(10, 11);
  SpeakAbove(
      p, [&] { return p.Flag(flags::kTempleOpened) == 1 && p.Idle(); }, "the keeper's gift");
}

// Down the fortress's floors and back along the passage and the halls of
// the switch-door dungeon, out onto the field. The line's way back into
// the passage lands two tiles off its way in, and the dungeon's door onto
// the field on another tile than the party came in by.
void OutOfTheFortress(Autopilot& p, Game&) {
  Follow(p, Reversed(kIntoTheKeepersQuarters, 1136));
  Follow(p, Reversed(kUpTheFortress, 1128));
  p.Through(18, 19, 1124, 30, 33);
  Follow(p, Reversed(kIntoThePassage, 1122));
  Follow(p, Reversed(kIntoTheLowerHall, 1120));
  p.Through(19, 6, 1001, 75, 35);
}

}  // namespace

void ChapterSix(std::vector<Stretch>& road) {
  road.push_back({"the-passage", ThePassage, [](Checkpoint& c) {
                    c.Map(1001, 13, 29);
                    c.Flags({flags::kPastWorldReached});
                  }});
  road.push_back(
      {"the-guardians-cave", TheGuardiansCave, [](Checkpoint& c) {
         c.Map(1001, 86, 47);
         c.Flags({flags::kGuardianCaveLaughHeard, flags::kGuardianCaveTokenGiven, flags::kPastAirshipFound});
       }});
  road.push_back({"the-princess", ThePrincess, [](Checkpoint& c) {
                    c.Map(1056, 24, 17);
                    c.Flags({flags::kPrincessMet});
                  }});
  road.push_back({"the-prisoners-ring", ThePrisonersRing, [](Checkpoint& c) {
                    c.Map(1001, 84, 60);
                    c.Flags({flags::kPrisonersRing});
                    c.Item(898);
                  }});
  road.push_back({"the-princess-learns", ThePrincessLearns, [](Checkpoint& c) {
                    c.Map(1001, 75, 58);
                    c.Flags({flags::kRingDelivered});
                  }});
  road.push_back({"the-mansions-treasure", TheMansionsTreasure, [](Checkpoint& c) {
                    c.Map(1049, 14, 14);
                    c.Flags({flags::kRichMansTreasureAsked, flags::kRichMansTreasureTaken});
                    c.Item(873);
                  }});
  road.push_back({"the-masters-confession", TheMastersConfession, [](Checkpoint& c) {
                    c.Map(1001, 24, 75);
                    c.Flags({flags::kRichMansConfession});
                  }});
  road.push_back({"the-summon-tower", TheSummonTower, [](Checkpoint& c) {
                    c.Map(1072, 38, 44);
                    c.Flags({flags::kSummonTowerGranted});
                  }});
  road.push_back({"down-the-tower", DownTheTower, [](Checkpoint& c) { c.Map(1001, 46, 92); }});
  road.push_back({"the-throne", TheThrone, [](Checkpoint& c) {
                    c.Map(1125, 24, 9);
                    c.Flags({flags::kThroneMasterBeaten, flags::kThroneJobGiven});
                    c.Job(32);
                  }});
  road.push_back({"the-ambush", TheAmbush, [](Checkpoint& c) {
                    c.Map(1128, 12, 9);
                    c.Flags({flags::kFortressAmbushDone});
                  }});
  road.push_back({"the-keepers-gift", TheKeepersGift, [](Checkpoint& c) {
                    c.Map(1138, 10, 11);
                    c.Flags({flags::kFortressKeeperMet, flags::kTempleOpened});
                  }});
  road.push_back({"out-of-the-fortress", OutOfTheFortress, [](Checkpoint& c) { c.Map(1001, 75, 35); }});
}

}  // namespace qrzt::road
