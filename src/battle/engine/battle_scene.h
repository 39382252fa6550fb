// The battle scene: the one procedure that builds the battle picture and
// advances the running action, once per battle frame.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// One battle frame for the running action of `actor` and `actionId` (the
// current action's own fields, so that a change of the action made by its
// phases is a change of the current action): the battlefield (still,
// animated, rising replacement or flash), the fighters the running action
// does not draw itself, the work of the action's phase, the message line,
// the status window, the run-away check and the command input.
void BattleScene(Game& g, int16_t& actor, int16_t& actionId);

// Whether the frame draws fighter f itself: after the impact the execution
// phase draws the fighters it animates, and while an action runs the phases
// draw the acting member (an action of class 3 leaves everyone to the frame).
bool SceneDrawsFighter(const Game& g, int32_t f, int16_t actor, int16_t actionId);

}  // namespace qrzt
