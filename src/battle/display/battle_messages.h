// The one-line battle message and the announcement of the running action,
// in a small window near the top of the battlefield.
#pragma once

namespace qrzt {

struct Game;

// Draws, while an action runs or reactions wait, the item name of the item
// action, else the battle message (shown once, then emptied), else the
// display name of the action performed or answered; sets MessageShown
// when it draws. The special-effect message is copied into the message
// line at every call.
void DrawBattleMessage(Game& g);

}  // namespace qrzt
