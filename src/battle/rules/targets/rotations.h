// The scripted rotations of some bosses, stepping through BattleVars
// ScriptStep, and the boss phases counted in BattleVars SecondStep. Parts of
// the special resolution of a started action.
#pragma once

namespace qrzt {

struct Game;

// The head of the queue takes the whole party as its target.
void AimAtPartySide(Game& g);

// Plays the row of the current step of the started rotation action and
// advances the step, wrapping it.
void RunRotation(Game& g);

// Counts the boss phase down and picks the phase's action.
void RunBossPhase(Game& g);

}  // namespace qrzt
