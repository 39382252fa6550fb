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
#include "platform/keyboard.h"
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
  p.Through(84, 50, 1015, 5, 6);
  p.Through(44, 15, 1016, 32, 13);
  p.Through(28, 48, 1017, 39, 29);
  p.Through(41, 19, 1018, 33, 13);
  p.Through(3, 15, 1019, 6, 4);
  p.WalkTo(20, 13);
  p.WalkTo(20, 12);
  p.Play([&] { return p.Idle() && p.Flag(88) == 1; }, "the laugh");
  p.WalkTo(20, 11);
  p.WalkTo(20, 10);
  p.Play([&] { return p.Idle() && p.Flag(90) == 1; }, "the guardian's battle and its token", 30000);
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

// From the field up through the castle town, the castle and the throne
// hall to the princess's room, before her.
void ToThePrincess(Autopilot& p, Game&) {
  p.Through(74, 56, 1050, 40, 55);
  p.Through(40, 30, 1051, 22, 35);
  p.Through(22, 3, 1054, 23, 13);
  p.Through(23, 3, 1055, 27, 35);
  p.Through(10, 3, 1056, 17, 13);
  p.WalkTo(24, 17);
}

// From the princess's room down and out of the castle town onto the field.
void FromThePrincess(Autopilot& p, Game&) {
  p.Through(17, 14, 1055, 10, 4);
  p.Through(27, 36, 1054, 23, 4);
  p.Through(23, 14, 1051, 22, 4);
  p.Through(22, 36, 1050, 40, 31);
  p.Through(40, 56, 1001, 75, 58);
}

// Up through the castle town between rivers, its castle and the throne hall
// to the princess's room, where she speaks first.
void ThePrincess(Autopilot& p, Game& g) {
  ToThePrincess(p, g);
  SpeakAbove(
      p, [&] { return p.Flag(71) == 1 && p.Idle(); }, "the princess's first words");
}

// Down and out of the castle town to the village, where the guard has
// stepped aside; the warehouse's back wall, the passage and the dying
// prisoner's ring; and back out onto the field.
void ThePrisonersRing(Autopilot& p, Game& g) {
  FromThePrincess(p, g);
  p.Through(84, 59, 1002, 40, 55);
  p.Through(28, 19, 1006, 7, 12);
  p.WalkTo(12, 7);
  SpeakAbove(
      p, [&] { return p.At(1007, 12, 7); }, "the back wall breaks open");
  p.Through(32, 16, 1008, 15, 6);
  p.Through(5, 21, 1009, 11, 5);
  p.WalkTo(25, 12);
  SpeakAbove(
      p, [&] { return p.Flag(72) == 1 && p.Idle(); }, "the ring handed over");
  p.Through(11, 4, 1008, 5, 20);
  p.Through(15, 5, 1007, 32, 15);
  p.Through(7, 13, 1002, 28, 20);
  p.WalkTo(28, 56);
  p.Play([&] { return g.play.CurrentMapId == 1001 && p.Idle(); }, "out onto the field");
}

// Back up to the princess, who learns what became of him, and out again.
void ThePrincessLearns(Autopilot& p, Game& g) {
  ToThePrincess(p, g);
  SpeakAbove(
      p, [&] { return p.Flag(73) == 1 && p.Idle(); }, "the princess learns the news");
  FromThePrincess(p, g);
}

// South-west to the rich man's mansion: the master asks for the treasure
// in the back of his house; through the inner part, overrun by monsters,
// to the last room, where taking the treasure wakes its guardian.
void TheMansionsTreasure(Autopilot& p, Game&) {
  p.Through(24, 74, 1040, 19, 35);
  p.Through(13, 4, 1043, 8, 18);
  p.WalkTo(14, 12);
  SpeakAbove(
      p, [&] { return p.Flag(29) == 1 && p.Idle(); }, "the master's request");
  p.Through(14, 5, 1044, 32, 30);
  p.Through(16, 33, 1045, 20, 16);
  p.Through(20, 47, 1046, 2, 4);
  p.Through(27, 24, 1048, 11, 35);
  p.Through(11, 5, 1049, 14, 22);
  p.WalkTo(14, 14);
  SpeakAbove(
      p, [&] { return p.Flag(23) == 1 && p.Flag(25) == 0 && p.Idle(); },
      "the guardian's battle and the seal token");
}

// Back through the inner part to the master, who confesses, and out of the
// mansion onto the field.
void TheMastersConfession(Autopilot& p, Game&) {
  p.Through(14, 23, 1048, 11, 6);
  p.Through(11, 36, 1046, 27, 25);
  p.Through(2, 3, 1045, 20, 46);
  p.Through(20, 15, 1044, 16, 32);
  p.Through(32, 31, 1043, 14, 6);
  p.WalkTo(14, 12);
  SpeakAbove(
      p, [&] { return p.Flag(30) == 1 && p.Idle(); }, "the master's confession");
  p.Through(8, 19, 1040, 13, 5);
  p.Through(19, 36, 1001, 24, 75);
}

// South to the tower of the summon: up its floors to the stairs of the top,
// where a row of tiles carries the party from id to id to the summon's
// guardian; its battle and the summon granted.
void TheSummonTower(Autopilot& p, Game& g) {
  p.Through(46, 91, 1062, 21, 35);
  p.Through(24, 12, 1061, 49, 55);
  p.Through(42, 10, 1064, 21, 9);
  p.Through(25, 2, 1066, 22, 35);
  p.Through(22, 3, 1068, 38, 49);
  p.WalkTo(38, 45);
  p.Hold(VkUp);
  p.Play([&] { return g.play.MapY == 44 || g.GameVars[InputLock] == 1; }, "a step onto the row", 100);
  p.Release(VkUp);
  p.Play([&] { return p.At(1072, 38, 44) && p.Flag(74) == 1; }, "the row, the guardian's battle and the summon",
         30000);
}

// Down the tower and out onto the field.
void DownTheTower(Autopilot& p, Game&) {
  p.Through(38, 50, 1066, 22, 4);
  p.Through(22, 36, 1064, 25, 3);
  p.Through(21, 10, 1061, 42, 11);
  p.Through(49, 54, 1062, 24, 11);
  p.Through(21, 36, 1001, 46, 92);
}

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

// North-east into the switch-door dungeon: its switches and doors, the
// corridor walked in its order to the throne, and the throne's master, who
// is beaten and gives his job.
void TheThrone(Autopilot& p, Game& g) {
  p.Through(75, 34, 1120, 19, 7);
  OntoSwitch(p, 10, 7, 31);
  p.Through(18, 27, 1122, 16, 3);
  OntoSwitch(p, 21, 34, 33);
  p.Through(16, 16, 1127, 11, 16);
  // Four steps on the corridor's north tile and two on its south one.
  for (int k = 0; k < 4; ++k) StepOn(p, g, 11, 8, 11, 16);
  StepOn(p, g, 11, 17, 11, 9);
  p.Through(11, 17, 1125, 17, 49);
  p.WalkTo(24, 9);
  SpeakAbove(
      p, [&] { return p.Flag(51) == 1 && p.Idle(); }, "the master's battle and his job");
}

// Back through the corridor to the lower hall, its switch and door to the
// passage, and the ambush on the line.
void TheAmbush(Autopilot& p, Game& g) {
  p.Through(17, 48, 1127, 11, 16);
  StepOn(p, g, 11, 8, 11, 16);
  p.Through(11, 17, 1122, 16, 18);
  p.Through(34, 48, 1124, 11, 2);
  OntoSwitch(p, 5, 40, 45);
  p.Through(30, 31, 1128, 18, 18);
  p.WalkTo(12, 9);
  p.Play([&] { return p.Flag(2033) == 1 && p.Idle(); }, "the ambush", 30000);
}

// The fortress's floors up to the guardian's hall: the guardian, the hall
// shaking and the keeper's walk; and in his quarters, his gift.
void TheKeepersGift(Autopilot& p, Game& g) {
  p.Through(10, 19, 1129, 4, 11);
  p.Through(17, 2, 1130, 18, 20);
  p.Through(6, 2, 1131, 6, 9);
  p.Through(7, 23, 1132, 7, 20);
  p.Through(9, 1, 1133, 9, 11);
  p.Through(19, 12, 1135, 13, 26);
  p.WalkTo(13, 16);
  p.Play([&] { return p.Flag(2034) == 1 && g.play.CurrentMapId == 1136 && p.Idle(); },
         "the guardian, the hall shaking and the keeper's walk", 30000);
  p.Through(5, 6, 1138, 10, 15);
  p.WalkTo(10, 11);
  SpeakAbove(
      p, [&] { return p.Flag(2035) == 1 && p.Idle(); }, "the keeper's gift");
}

// Down the fortress's floors and back along the passage and the halls of
// the switch-door dungeon, out onto the field.
void OutOfTheFortress(Autopilot& p, Game&) {
  p.Through(10, 16, 1136, 5, 7);
  p.Through(13, 27, 1133, 19, 13);
  p.Through(9, 12, 1132, 9, 2);
  p.Through(7, 21, 1131, 7, 24);
  p.Through(6, 10, 1130, 6, 3);
  p.Through(18, 21, 1129, 17, 3);
  p.Through(4, 10, 1128, 10, 18);
  p.Through(18, 19, 1124, 30, 33);
  p.Through(11, 1, 1122, 34, 47);
  p.Through(16, 2, 1120, 18, 26);
  p.Through(19, 6, 1001, 75, 35);
}

}  // namespace

void ChapterSix(std::vector<Stretch>& road) {
  road.push_back({"the-passage", ThePassage, [](Checkpoint& c) {
                    c.Map(1001, 13, 29);
                    c.Flags({218, 11, 22});
                  }});
  road.push_back({"the-guardians-cave", TheGuardiansCave, [](Checkpoint& c) {
                    c.Map(1001, 86, 47);
                    c.Flags({218, 11, 22, 88, 90, 95});
                  }});
  road.push_back({"the-princess", ThePrincess, [](Checkpoint& c) {
                    c.Map(1056, 24, 17);
                    c.Flags({218, 11, 22, 90, 95, 71});
                  }});
  road.push_back({"the-prisoners-ring", ThePrisonersRing, [](Checkpoint& c) {
                    c.Map(1001, 84, 60);
                    c.Flags({218, 11, 22, 90, 95, 71, 72});
                    c.Item(898);
                  }});
  road.push_back({"the-princess-learns", ThePrincessLearns, [](Checkpoint& c) {
                    c.Map(1001, 75, 58);
                    c.Flags({218, 11, 22, 90, 95, 71, 72, 73});
                  }});
  road.push_back({"the-mansions-treasure", TheMansionsTreasure, [](Checkpoint& c) {
                    c.Map(1049, 14, 14);
                    c.Flags({218, 11, 22, 90, 95, 73, 29, 23});
                    c.Item(873);
                  }});
  road.push_back({"the-masters-confession", TheMastersConfession, [](Checkpoint& c) {
                    c.Map(1001, 24, 75);
                    c.Flags({218, 11, 22, 90, 95, 73, 29, 23, 30});
                  }});
  road.push_back({"the-summon-tower", TheSummonTower, [](Checkpoint& c) {
                    c.Map(1072, 38, 44);
                    c.Flags({218, 11, 22, 90, 95, 73, 23, 30, 74});
                  }});
  road.push_back({"down-the-tower", DownTheTower, [](Checkpoint& c) {
                    c.Map(1001, 46, 92);
                    c.Flags({218, 11, 22, 90, 95, 73, 23, 30, 74});
                  }});
  road.push_back({"the-throne", TheThrone, [](Checkpoint& c) {
                    c.Map(1125, 24, 9);
                    c.Flags({218, 11, 22, 90, 95, 73, 23, 30, 74, 47, 51});
                    c.Job(32);
                  }});
  road.push_back({"the-ambush", TheAmbush, [](Checkpoint& c) {
                    c.Map(1128, 12, 9);
                    c.Flags({218, 11, 22, 90, 95, 73, 23, 30, 74, 51, 2033});
                  }});
  road.push_back({"the-keepers-gift", TheKeepersGift, [](Checkpoint& c) {
                    c.Map(1138, 10, 11);
                    c.Flags({218, 11, 22, 90, 95, 73, 23, 30, 74, 51, 2033, 2034, 2035});
                  }});
  road.push_back({"out-of-the-fortress", OutOfTheFortress, [](Checkpoint& c) {
                    c.Map(1001, 75, 35);
                    c.Flags({218, 11, 22, 90, 95, 73, 23, 30, 74, 51, 2033, 2034, 2035});
                  }});
}

}  // namespace qrzt::road
