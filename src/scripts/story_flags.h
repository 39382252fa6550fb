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

// The orphanage of the second world: the monster's attack seen inside the
// house arms the fight on the grounds, and the fight won.
inline constexpr int kOrphanageAttacked = 202;
inline constexpr int kOrphanageMonsterBeaten = 236;
// The four allies of the crystal room and its landing are gone from sight.
inline constexpr int kAlliesAway = 173;

}  // namespace qrzt::flags
