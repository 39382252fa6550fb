// The formation swap, the save-point test, and the guest parties that take
// the party's place in two kinds of story battle.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Exchanges party positions a and b (0..3) with everything that belongs to
// the member there: name, marching place, record (but the experience for
// the next level), jobs, job points, abilities and statuses.
void SwapMembers(Game& g, int32_t a, int32_t b);

// 1 where the save command may be used: on the world and sky maps (100..200)
// and map 1001, on a tile holding a save point, and always with the
// development tools; else 0.
int16_t CanSaveHere(const Game& g);

// For a battle of the given kind: keeps the party, then for kinds 1 and 8
// puts the fixed guest party in its place; kind 3 only starts a two-minute
// countdown.
void SetGuestParty(Game& g, int32_t kind);
// After a battle of kind 1 or 8: the party comes back, the fighters'
// statuses and flags are erased.
void RestoreParty(Game& g, int32_t kind);

}  // namespace qrzt
