// The port town's mansion, one block for its three versions (maps 517, 523
// and 524), built inside the port town's range procedure.
#pragma once

namespace qrzt {

class ScriptWriter;

void PortMansion(ScriptWriter& w);

}  // namespace qrzt
