// The settling of actions that decide what they do, or whom they hit, only
// as they start: random enemies, fallen members, roulettes, the scripted
// rotations of some bosses and the boss phases. Called by the battle engine
// once per started action, after the actor and action id of the queue head
// are in CurrentAction and before the head's target is copied: it may
// replace CurrentAction.ActionId and rewrite the head's target group and
// target. ResolvingAction keeps the id that was queued.
#pragma once

namespace qrzt {

struct Game;

void ResolveSpecialAction(Game& g);

}  // namespace qrzt
