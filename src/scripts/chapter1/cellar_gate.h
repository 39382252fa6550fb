// The lower rooms of the mansion cellar: the pet's room (532, 533), the
// transport gate's two rooms (534, 535) and the way out (536), built inside
// the cellar's range procedure.
#pragma once

namespace qrzt {

class ScriptWriter;

void PetsRoom(ScriptWriter& w);
void Map534(ScriptWriter& w);
void Map535(ScriptWriter& w);
void Map536(ScriptWriter& w);

}  // namespace qrzt
