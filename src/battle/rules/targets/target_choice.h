// Target choice for actions the game picks itself: enemy actions,
// automatic actions and answers queued by the scene and the animations
// name a target mode, which becomes a target group and a target here. The
// player's commands carry the target chosen on screen and never pass here.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Target types of ActionTable.Target.
enum TargetType : int16_t {
  TargetSelf = 0,
  TargetOneFoe = 1,
  TargetOneAlly = 2,
  TargetAllFoes = 3,
  TargetAllAllies = 4,
  TargetChoice = 5,
  TargetEveryone = 6,
  TargetChoiceSingle = 7,
};

// Modes of QueueActionWithTarget. Sides are absolute: the party is slots
// 0..3 and the enemies 4..11, whoever acts.
enum TargetMode : int32_t {
  TargetActor = 0,
  TargetRandomMember = 1,  // nothing is queued without a candidate
  TargetRandomEnemy = 2,   // nothing is queued without a candidate
  TargetPartySide = 3,
  TargetEnemySide = 4,
  TargetEverybody = 5,
  TargetOtherEnemy = 6,   // not the actor; without a candidate a plain attack on a member
  TargetFallenEnemy = 7,  // one that can be brought back; likewise
};

// Turns the mode into a target group and target and queues the action. A
// confused actor's modes 1 and 2, and 3 and 4, change places unless the
// entry is a counterattack (kind 1). Modes outside 0..7 queue nothing.
void QueueActionWithTarget(Game& g, int32_t actor, int32_t action, int32_t mode, int32_t kind, int32_t keep_gauge);

// A random targetable fighter of side 1 (the party) or side 2 (the
// enemies); -1 when the side has none or the side is neither.
int32_t PickRandomTarget(Game& g, int32_t side);

}  // namespace qrzt
