// Moves the road's stretches share: turning toward a thing, examining it,
// speaking to the one standing on a tile, a step onto a scene's tile and a
// night at an inn.
#pragma once

#include <functional>
#include <string>

#include "autopilot.h"

namespace qrzt {

struct Game;

namespace road {

// Turns the leader the way of vk toward a blocking thing, without moving.
void Face(Autopilot& p, Game& g, int vk);
// Walks next to the one standing on (x, y), by the nearest side, turns to
// them and presses the check key, then plays on until done holds.
void TalkTo(Autopilot& p, Game& g, int x, int y, const std::function<bool()>& done, const std::string& what);
// Turns the way of vk and presses the check key on what stands there until
// something runs. A battle met on the last step may start a frame late: it
// is fought first, and the examining tried again.
void ExamineAhead(Autopilot& p, Game& g, int vk);
// One step the way of vk, held until the party has moved; what it starts
// plays on without waiting for the field to be quiet (a scene with battles
// outlasts a step's wait). The arrow is let go while a random battle comes
// in between, so that it moves no cursor of the battle's menus.
void StepOnto(Autopilot& p, Game& g, int vk);
// A night at an inn: from (x, y), the keeper across the counter the way of
// vk is asked, the stay taken, and the party plays on to the morning.
void StayAtInn(Autopilot& p, Game& g, int x, int y, int vk);
// ... at an inn whose counter opens as the party steps onto (x, y).
void StayAtInnOnStep(Autopilot& p, Game& g, int x, int y);

}  // namespace road
}  // namespace qrzt
