// The yes/no tests every battle routine asks about one fighter slot: may
// it be targeted, is it on the field, does a side hold a target, may it act
// now, may the player command it, does it belong to a creature family.
// Results are 1 yes and 0 no (CanTakeCommand also 2, not now); callers
// count only 1 as yes.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// 1 when the fighter may be chosen as a target.
int16_t IsTargetable(const Game& g, int32_t fighter);

// 1 when the fighter is on the field, whatever its HP.
int16_t IsPresent(const Game& g, int32_t fighter);

// 1 when the side of the slot (party 0..3, enemies 4..11) holds a
// targetable fighter.
int16_t SideHasTargets(const Game& g, int32_t slot);

// 1 when the fighter may act now. Clears the one-shot override that the
// battle scene raises before testing the current actor.
int16_t CanAct(Game& g, int32_t fighter);

// 1 the player may give a command, 0 not, 2 not now: another fighter holds
// the forced turn.
int16_t CanTakeCommand(Game& g, int32_t fighter);

// 1 when the fighter belongs to the creature family.
int16_t FighterIsKind(const Game& g, int32_t fighter, int32_t family);

// Does nothing; CanAct calls it when the fighter cannot act.
void EmptyHook();

// Berserk: the status, or an ability that acts as it.
bool IsBerserk(const Game& g, int32_t fighter);

}  // namespace qrzt
