// Reading the keyboard in every screen: which keys are pressed, the key lock
// after an accepted key, and the flush of presses made before a screen opened.
//
// A key counts as pressed when it is held now or was pressed since the last
// query of that key; every query clears the key's press latch. So a screen
// that asks whether any of several keys is pressed asks every one of them,
// even after one answered yes: each press is used up on the frame that saw
// it and never acts again on a later frame. AnyPressed and AllPressed do
// that; write them rather than joining Pressed calls with | or &. Where a
// screen asks its keys one after another and stops at the first (|| or an
// else-if chain), the keys after it keep their presses, and that too is the
// screen's rule.
#pragma once

#include <initializer_list>

namespace qrzt {

struct Game;

// Whether key vk (a virtual-key code) is held or was pressed since its last
// query; clears its press latch.
bool Pressed(Game& g, int vk);
// Whether any of the keys is pressed; asks every one of them, in order.
bool AnyPressed(Game& g, std::initializer_list<int> keys);
// Whether all of the keys are pressed; asks every one of them, in order.
bool AllPressed(Game& g, std::initializer_list<int> keys);
// Whether key vk is held down now (a press let go again does not count);
// clears its press latch like every query.
bool Held(Game& g, int vk);
// Whether the two keys are in the same state: both held, or both pressed
// since their last queries (their key states combined bit by bit). Asks
// both, in order.
bool HeldTogether(Game& g, int first, int second);

// The key-wait multiplier a screen's lock uses.
enum class KeyWaitMultiplier {
  // The one config.txt gave at start-up: the prologue, title, carry-over
  // and field-menu screens.
  Startup,
  // The one the configuration screen sets: the field, events, battle and
  // shops.
  Configured,
};

// The lock after an accepted key: KeyWait := -(cursor wait x multiplier).
// The frame loop counts it back up to 0, and keys are read only at 0.
void LockKeys(Game& g, KeyWaitMultiplier m);
// Whether the key lock still runs (keys are not to be read).
bool KeysLocked(const Game& g);

// Queries the eleven main keys once and throws the answers away, which
// clears their pressed-since-the-last-query state. E, Shift, Esc and the
// development keys keep theirs.
void FlushKeys(Game& g);

}  // namespace qrzt
