/*
 * Steers the autopilot over the world map and on and off vehicles; each function walks or presses
 * keys, then blocks in Play until a game value shows the change and the autopilot is idle.
 */
#include "travel.h"

#include <string>

#include "frame/game.h"
#include "frame/state.h"
#include "platform/keyboard.h"

namespace qrzt::road {

using platform::VkDown;
using platform::VkLeft;
using platform::VkRight;
using platform::VkUp;

namespace {

// A world sector's row and column on its world's 5 x 5 torus.
int Row(int sector) { return (sector - 101) % 25 / 5; }
// Sector 113 is index 12, so column 2 here and row 2 in Row above; sectors from 126 wrap onto the
// same 5 x 5 grid.
int Column(int sector) { return (sector - 101) % 5; }

// The shorter way round the torus from a to b: -1, 0 or 1.
int Toward(int a, int b) {
  // Gives the forward distance 0..4 even when b < a: a=4, b=0 gives 1, one step forward over the
  // wrap, while 3 or 4 turn back instead.
  const int d = ((b - a) % 5 + 5) % 5;
  return d == 0 ? 0 : d <= 2 ? 1 : -1;
}

}  // namespace

void Travel(Autopilot& p, Game& g, int sector, int x, int y) {
  for (int leg = 0; leg < 10 && g.play.CurrentMapId != sector; ++leg) {
    const int from = g.play.CurrentMapId;
    const int down = Toward(Row(from), Row(sector)), right = Toward(Column(from), Column(sector));
    if (down != 0) {
      // Walks to tile 89 or 10 of the current column; one step more then crosses the edge.
      p.WalkTo(g.play.MapX, down > 0 ? 89 : 10);
      p.Walk(down > 0 ? VkDown : VkUp, 1);
    } else {
      p.WalkTo(right > 0 ? 89 : 10, g.play.MapY);
      p.Walk(right > 0 ? VkRight : VkLeft, 1);
    }
    p.Play([&] { return g.play.CurrentMapId != from && p.Idle(); }, "over the sector's edge");
  }
  p.WalkTo(x, y);
}

void Board(Autopilot& p, Game& g, int x, int y) {
  p.WalkTo(x, y, true);
  for (int f = 0; f < 40 && g.GameVars[Vehicle] != 4; ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 4 && p.Idle(); }, "aboard the airship");
}

void Land(Autopilot& p, Game& g) {
  p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle(); }, "the airship lands");
}

void Mount(Autopilot& p, Game& g, int x, int y, int vehicle) {
  p.WalkTo(x, y, true);
  for (int f = 0; f < 40 && g.GameVars[Vehicle] != vehicle; ++f) p.Press(Autopilot::kCheck);
  p.Play([&] { return g.GameVars[Vehicle] == vehicle && p.Idle(); },
         "mounted on vehicle " + std::to_string(vehicle));
}

void Dismount(Autopilot& p, Game& g) {
  for (int f = 0; f < 40 && g.GameVars[Vehicle] != 0; ++f) p.Press(Autopilot::kCheck);
  // Also waits for KeyWait to clear, so the next input is not swallowed.
  p.Play([&] { return g.GameVars[Vehicle] == 0 && p.Idle() && g.frame.KeyWait == 0; }, "down from the vehicle");
}

}  // namespace qrzt::road
