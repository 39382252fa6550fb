// The airship's resting place (map 572), the last block of the ship
// graveyard's range procedure.
#pragma once

namespace qrzt {

class ScriptWriter;

void BuildAirshipRest(ScriptWriter& w);

}  // namespace qrzt
