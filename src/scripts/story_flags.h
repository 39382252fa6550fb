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

// The colosseum's betting hall and the soldier's home town: the wedding
// ring handed back to the soldier, or refused twice so that he went home.
inline constexpr int kRingHandedOver = 309;
inline constexpr int kSoldierWentHome = 310;
// The fang of the storeroom annex taken; with the other fangs (497, 499)
// it opens the way into the rift at the transfer gate.
inline constexpr int kAnnexFangTaken = 990;
// The rift: the arrival in its town played (also set at the assassins'
// cave), the assassins' ambush played (also at that cave), and the two
// companions shown at the pedestal (the landing's scene on map 661 clears
// it).
inline constexpr int kRiftArrived = 2024;
inline constexpr int kAssassinsAmbushDone = 2029;
inline constexpr int kRiftCompanionsShown = 2021;

}  // namespace qrzt::flags
