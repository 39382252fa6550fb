// The named speakers of the story's lines, as Says writes them:
// name「line」. Story members are named by their tokens (Member).
#pragma once

#include "scripts/proper_names.h"
#include "scripts/script_commands.h"

namespace qrzt::speakers {

inline const Speaker kShipBuilder{names::kShipBuilder};
inline const Speaker kBuildersFather{names::kBuildersFather};
inline const Speaker kMansionGirl{names::kMansionGirl};
inline const Speaker kBirdKing{names::kBirdKing};
inline const Speaker kElderTree{names::kElderTree};
// A voice the party does not know yet.
inline const Speaker kStranger{"？？？"};

}  // namespace qrzt::speakers
