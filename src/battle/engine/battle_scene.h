// The battle scene: one frame of the battlefield, the fighters and the running action's phases.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Draws the frame and runs the phase work of the current action; actor and
// actionId are CurrentAction.Actor and CurrentAction.ActionId themselves.
void BattleScene(Game& g, int16_t& actor, int16_t& actionId);

}  // namespace qrzt
