// The second chapter's road: over the sea from the ancient tower to the
// forest kingdom and its king's first audience.
#include <string>

#include "frame/game.h"
#include "platform/keyboard.h"
#include "stretches.h"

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
// cannot enter), tapping the key until the leader faces it.
void Turn(Autopilot& p, Game& g, int vk) {
  const int facing = vk == VkDown ? 1 : vk == VkLeft ? 2 : vk == VkRight ? 3 : 4;
  Settle(p, g);
  for (int f = 0; f < 20 && (g.field.WalkerTable.Facing(0) + 1) / 2 != facing; ++f) {
    p.Press(vk);
    p.Frame();
  }
  p.Play([&] { return p.Idle() && g.frame.KeyWait == 0; }, "the turn ends");
  if ((g.field.WalkerTable.Facing(0) + 1) / 2 != facing)
    throw Failure("the turn toward " + std::to_string(facing) + " left the leader facing " +
                  std::to_string(g.field.WalkerTable.Facing(0)) + " (" + p.Where() + ")");
}

// Turns the way of vk (toward a tile the party cannot enter) and presses the
// check key: aboard, the airship lands there; on foot, it boards what
// stands there.
void Board(Autopilot& p, Game& g, int vk) {
  Turn(p, g, vk);
  p.Use(
      vk, [&] { return g.GameVars[Vehicle] == 1 && p.Idle() && g.frame.KeyWait == 0; }, "boarding the airship");
}

void Land(Autopilot& p, Game& g, int vk) {
  Turn(p, g, vk);
  p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle() && g.frame.KeyWait == 0; }, "landing");
}

// From the tower's door aboard the airship, east over the sea into the next
// sector, ashore on the forest kingdom's island and into its town.
void ToTheForestKingdom(Autopilot& p, Game& g) {
  p.WalkTo(12, 80);
  Board(p, g, VkRight);
  p.Through(90, 80, 109);
  p.WalkTo(46, 20);
  Land(p, g, VkLeft);
  p.Through(44, 20, 602, 29, 47);
}

// Up through the town to the castle's gate (the tile before it is quiet
// until the builder's letter is read), to the throne room and the king's
// welcome, and back down into the hall.
void TheFirstAudience(Autopilot& p, Game&) {
  p.WalkTo(29, 11);
  p.Walk(VkUp, 2);
  p.Play([&] { return p.At(608, 18, 37); }, "into the castle hall");
  p.Through(18, 14, 609, 15, 26);
  p.WalkTo(14, 9);
  p.TurnUp();
  p.Examine();
  p.Play([&] { return p.Flag(79) == 1 && p.Idle(); }, "the first audience", 12000);
  p.Through(15, 27, 608, 18, 15);
}

// Out of the castle and the town, aboard again, east and south round the
// coast to the sacred forest's land, and in at its entrance.
void ToTheSacredForest(Autopilot& p, Game& g) {
  p.Through(18, 38, 602, 29, 10);
  p.Through(29, 48, 109, 43, 22);
  p.WalkTo(45, 20);
  Board(p, g, VkRight);
  p.Through(90, 20, 110);
  p.Through(34, 90, 115);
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
  trial(VkLeft, 92, "the first beast's trial");
  p.Through(31, 1, 624, 18, 27);
  p.WalkTo(11, 12);
  trial(VkLeft, 93, "the second beast's trial");
  p.Through(2, 13, 625, 37, 15);
  p.WalkTo(9, 28);
  trial(VkLeft, 94, "the third beast's trial");
}

}  // namespace

void ChapterTwo(std::vector<Stretch>& road) {
  road.push_back({"to-the-forest-kingdom", ToTheForestKingdom, [](Checkpoint& c) {
                    c.Map(602, 29, 47);
                    c.Flags({78});
                  }});
  road.push_back({"the-first-audience", TheFirstAudience, [](Checkpoint& c) {
                    c.Map(608, 18, 15);
                    c.Flags({78, 79});
                  }});
  road.push_back({"to-the-sacred-forest", ToTheSacredForest, [](Checkpoint& c) {
                    c.Map(620, 49, 57);
                    c.Flags({78, 79});
                  }});
  road.push_back({"the-beasts-trials", TheBeastsTrials, [](Checkpoint& c) {
                    c.Map(625, 9, 28);
                    c.Flags({78, 79, 92, 93, 94});
                  }});
}

}  // namespace qrzt::road
