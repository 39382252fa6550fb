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

// The military kingdom (maps 690..710).
inline const Speaker kDragoonKing{names::kDragoonKing};
inline const Speaker kDragoonKingShort{names::kDragoonKingShort};
inline const Speaker kKnightsCaptain{names::kDragoonCommander};
inline const Speaker kInfirmaryNurse{names::kInfirmaryNurse};
inline const Speaker kHouseGirl{names::kHouseGirl};
inline const Speaker kRenamer{names::kRenamer};
inline const Speaker kSecretUnitLeader{names::kSecretUnitLeader};
inline const Speaker kArmouredCaptain{names::kArmouredCaptain};
inline const Speaker kArmouredSecond{names::kArmouredSecond};
inline const Speaker kLabDoctor{names::kLabDoctor};
inline const Speaker kDoctorsAdviser{names::kAntagonist};
// The end of the fourth chapter and the dim region (maps 742..772).
inline const Speaker kLeadersChief{names::kLeadersChief};
inline const Speaker kSecondLeader{names::kAntagonist};
inline const Speaker kThirdLeader{names::kThirdLeader};
inline const Speaker kFourthLeader{names::kFourthLeader};
inline const Speaker kAlliesLeader{names::kAlliesLeader};
inline const Speaker kAllySecond{names::kAllySecond};
inline const Speaker kAllyThird{names::kAllyThird};
inline const Speaker kAllyMage{names::kAllyMage};
inline const Speaker kResearchersLove{names::kResearchersLove};
inline const Speaker kTalkingChest{"たからばこ"};
inline const Speaker kElder{"長老"};
inline const Speaker kVillageOld{"年寄り"};
inline const Speaker kOrphanageKeeper{names::kOrphanageKeeper};
inline const Speaker kSwordsmansSpirit{names::kSwordsmansSpirit};
inline const Speaker kAntagonist{names::kAntagonist};
// Chapter 2: the forest kingdom and its sacred forest.
inline const Speaker kForestKing{"王"};
inline const Speaker kSoldier{"兵士"};
inline const Speaker kGranddaughter{names::kKeepersGranddaughter};
inline const Speaker kKeepersBird{names::kKeepersBird};
inline const Speaker kGrandfather{"おじいさん"};
inline const Speaker kDragoonCommander{names::kDragoonCommander};
inline const Speaker kCrystal{"クリスタル"};
// The last chapter's timed crossing and the last dungeon's entrance.
inline const Speaker kGateGuardian{names::kGateGuardian};
inline const Speaker kBridgeGeneral{names::kBridgeGeneral};
inline const Speaker kSecondFoe{names::kSecondFoe};
inline const Speaker kThirdFoe{names::kThirdFoe};
inline const Speaker kOldCompanion{names::kOldCompanion};
inline const Speaker kDoorGuardian{names::kDoorGuardian};
inline const Speaker kGatekeeper{"門番"};

}  // namespace qrzt::speakers
