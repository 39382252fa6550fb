// The shared sets of statuses to cure, and two small party tests: whether a
// member holds a command, and how many of an item the party has in all.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// Sets to 0 the status counters of one fighter (0..11) that the group
// (0..9) names. Any other group changes nothing.
void ClearStatuses(Game& g, int32_t fighter, int32_t group);

// 1 when one of the member's four command slots holds the command, else 0.
int16_t HasCommand(const Game& g, int32_t member, int32_t command);

// The owned count of the item plus every worn-item slot of the four party
// rows that holds it (a weapon in both hands counts twice).
int32_t CountItemTotal(const Game& g, int32_t item);

}  // namespace qrzt
