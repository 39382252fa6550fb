// The named speakers of the story's lines, as Says writes them:
// name「line」. Story members are named by their tokens (Member).
#pragma once

#include "scripts/proper_names.h"
#include "scripts/script_commands.h"

namespace qrzt::speakers {

inline const Speaker kShipBuilder{names::kShipBuilder};
inline const Speaker kBuildersFather{names::kBuildersFather};
inline const Speaker kMansionGirl{names::kMansionGirl};
// A voice the party does not know yet.
inline const Speaker kStranger{"？？？"};

inline const Speaker kOrphanageKeeper{names::kOrphanageKeeper};
inline const Speaker kSwordsmansSpirit{names::kSwordsmansSpirit};
inline const Speaker kAntagonist{names::kAntagonist};
inline const Speaker kAlliesLeader{names::kAlliesLeader};
inline const Speaker kAllySecond{names::kAllySecond};
inline const Speaker kAllyThird{names::kAllyThird};
inline const Speaker kAllyMage{names::kAllyMage};

}  // namespace qrzt::speakers
