// The researcher's mansion (maps 542..548), built inside the researcher's
// town's range procedure; other ids leave the tables as they are.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

void BuildResearcherMansion(Game& g, int16_t map_id);

}  // namespace qrzt
