// The action queue's service: waits counted down, and the head entry made
// the current action when nothing runs.
#pragma once

namespace qrzt {

struct Game;

// Counts the queue's waits down and, when no action runs, starts the head
// entry: its substitutions, the per-target reset, the targets, the
// animation stagger and the start phase.
void ServiceActionQueue(Game& g);

}  // namespace qrzt
