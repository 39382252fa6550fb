// The first chapter's road: the fall into the cave, the crystal, home, and
// on to the port town's mansion.
#include "frame/game.h"
#include "platform/keyboard.h"
#include "stretches.h"

namespace qrzt::road {

namespace {

using platform::VkLeft;
using platform::VkUp;

// From the prologue to the title, a new game and its fall; through the cave
// and its ambush, past the rock that moves, to the crystal's jobs.
void TheCave(Autopilot& p, Game& g) {
  for (int f = 0; f < 2; ++f) p.Frame();
  p.Press('Z');  // the prologue gives way to the title
  while (g.host.frame_number < 30) p.Frame();
  p.Press(Autopilot::kCheck);  // the new game
  p.Play([&] { return g.play.CurrentMapId == 505; }, "the prologue and the fall", 20000);
  p.Play([&] { return p.Flag(1) == 1 && p.At(505, 33, 40); }, "the landing scene");
  p.WalkTo(24, 40);
  p.Play([&] { return p.Flag(2) == 1 && p.Idle(); }, "the ambush");
  p.WalkTo(28, 14);
  p.Play([&] { return p.Flag(7) == 1 && p.Idle(); }, "the dead end");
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
      VkUp, [&] { return p.Flag(10) == 1 && p.Idle(); }, "the crystal's speech");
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
      VkUp, [&] { return p.Flag(193) == 1 && p.Idle(); }, "the shard scene");
  p.Through(12, 18, 510, 7, 9);
  p.Through(0, 9, 112, 19, 64);
}

// Along the road to the port town and into its mansion.
void ThePortTown(Autopilot& p, Game&) {
  p.Through(66, 36, 516, 27, 47);
  p.Walk(VkUp, 37);
  p.Walk(VkLeft, 10);
  p.Walk(VkUp, 1);
  p.Play([&] { return p.At(517, 12, 20); }, "into the mansion");
}

}  // namespace

void ChapterOne(std::vector<Stretch>& road) {
  road.push_back({"the-cave", TheCave, [](Checkpoint& c) {
                    c.Map(508, 9, 11);
                    c.Flags({10});
                  }});
  road.push_back({"home-again", HomeAgain, [](Checkpoint& c) {
                    c.Map(112, 19, 64);
                    c.Flags({10, 193});
                  }});
  road.push_back({"the-port-town", ThePortTown, [](Checkpoint& c) {
                    c.Map(517, 12, 20);
                    c.Flags({10, 193});
                    c.Flags({14}, 0);
                  }});
}

}  // namespace qrzt::road
