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
// The fifth chapter's continent risen from the sea: the witch of its cave,
// her talking brooms, and the crystals' scholar.
inline const Speaker kWitch{"魔女"};
inline const Speaker kBroom{"ほうき"};
inline const Speaker kCrystalScholar{"学者"};
inline const Speaker kTalkingChest{"たからばこ"};
inline const Speaker kElder{"長老"};
inline const Speaker kVillageOld{"年寄り"};
inline const Speaker kOrphanageKeeper{names::kOrphanageKeeper};
inline const Speaker kSwordsmansSpirit{names::kSwordsmansSpirit};
// The king who waits at the top of his royal line's tower (map 859).
inline const Speaker kTowerKing{"王"};
// The dragon who sealed itself away with its wisdom (map 888).
inline const Speaker kSealedDragon{"竜"};
inline const Speaker kAntagonist{names::kAntagonist};
// Chapter 2: the forest kingdom and its sacred forest.
inline const Speaker kForestKing{"王"};
inline const Speaker kSoldier{"兵士"};
inline const Speaker kGranddaughter{names::kKeepersGranddaughter};
inline const Speaker kKeepersBird{names::kKeepersBird};
inline const Speaker kGrandfather{"おじいさん"};
inline const Speaker kDragoonCommander{names::kDragoonCommander};
inline const Speaker kCrystal{"クリスタル"};
// The end of the sixth chapter (maps 1120..1138).
inline const Speaker kThroneMaster{"玉座の魔物"};
inline const Speaker kHallKeeper{names::kHallKeeper};
inline const Speaker kCook{"料理人"};
// The seventh chapter's hall of seals (maps 960..978).
inline const Speaker kSealsGuardian{"封印の守護者"};

// The summoners' village (maps 890..899).
inline const Speaker kBard{names::kBard};
inline const Speaker kVillageSummoner{names::kVillageSummoner};
inline const Speaker kSummonMaster{names::kSummonMaster};
// A speaker the party does not know by name yet: the bracket alone.
inline const Speaker kUnnamed{""};

// The last chapter's timed crossing and the last dungeon's entrance.
inline const Speaker kGateGuardian{names::kGateGuardian};
inline const Speaker kBridgeGeneral{names::kBridgeGeneral};
inline const Speaker kSecondFoe{names::kSecondFoe};
inline const Speaker kThirdFoe{names::kThirdFoe};
inline const Speaker kOldCompanion{names::kOldCompanion};
inline const Speaker kDoorGuardian{names::kDoorGuardian};
inline const Speaker kGatekeeper{"門番"};

}  // namespace qrzt::speakers
