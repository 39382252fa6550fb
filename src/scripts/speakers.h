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

// Chapter 2: the forest kingdom and its sacred forest.
inline const Speaker kForestKing{"王"};
inline const Speaker kSoldier{"兵士"};
inline const Speaker kGranddaughter{names::kKeepersGranddaughter};
inline const Speaker kRidingBird{names::kRidingBird};
inline const Speaker kGrandfather{"おじいさん"};
inline const Speaker kAntagonist{names::kAntagonist};
inline const Speaker kDragoonCommander{names::kDragoonCommander};
inline const Speaker kCrystal{"クリスタル"};

}  // namespace qrzt::speakers
