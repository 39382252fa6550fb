// The story flags that several maps read, or that a map and its tests share:
// named once here and used by the area scripts and their tests alike. A flag
// that a map merely sets or tests keeps its number where the map's table
// gives it (w.Add(SetFlag(170))); a flag given a name is named here.
#pragma once

namespace qrzt::flags {

// The engineer has flown off in the airship from its resting place.
inline constexpr int kAirshipLeft = 62;
// The sea has calmed: the sea objects and the world's obstacles are gone.
inline constexpr int kSeaCalm = 78;
// The renamer has left the coast town's shop hall.
inline constexpr int kRenamerGone = 261;
// The barrier around the tower's land has fallen.
inline constexpr int kBarrierGone = 369;
// The two worlds have become one: towns speak their second lines and the
// later versions of maps are entered.
inline constexpr int kSecondWorld = 218;
// The forest temple by the coast town has been opened.
inline constexpr int kTempleOpened = 2035;

// Chapter 2: the volcano, its village, the riding birds, the speaking trees
// and the timed maze.
// The volcano's two lever flags, which choose the central cavern's version.
inline constexpr int kVolcanoLeverOne = 80;
inline constexpr int kVolcanoLeverTwo = 81;
// The volcano's shard has been taken and its master beaten.
inline constexpr int kVolcanoShardTaken = 86;
// The elder of the speaking trees has spoken.
inline constexpr int kElderTreeSpoke = 118;
// The riding birds' king has been beaten and has opened his doors.
inline constexpr int kBirdKingDoorsOpen = 120;
// The stone at the end of the timed maze has been taken.
inline constexpr int kTrialStoneTaken = 134;
// The renaming service of the volcano village's hall has been used.
inline constexpr int kVillageRenamed = 271;
// The village soldier's ring has been found; he has come home; his wife's
// gift has been given.
inline constexpr int kSoldiersRingFound = 308;
inline constexpr int kSoldierHome = 310;
inline constexpr int kSoldiersWifeGift = 311;
// The crystal beast's shard lies on the forest floor; the beast is beaten.
inline constexpr int kCrystalBeastShard = 398;
inline constexpr int kCrystalBeastBeaten = 399;
// The maze's healing chest has been opened.
inline constexpr int kTrialHealed = 496;

}  // namespace qrzt::flags
