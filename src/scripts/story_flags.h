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

// Chapter 2: the forest kingdom and its sacred forest.
// The king has welcomed the party: the forest's guards let it pass.
inline constexpr int kForestWelcome = 79;
// The sealed monster is loose and the sacred forest has fallen.
inline constexpr int kForestFallen = 103;
// The hall's hidden switch has been used: the chest room's chest is there.
inline constexpr int kHallSwitch = 114;
// The builder's letter has been read: the bird's cry is heard in the town.
inline constexpr int kLetterRead = 116;
// The cry was heard: the keepers' bird has fallen ill.
inline constexpr int kBirdIll = 117;
// The party carries the bird's medicine.
inline constexpr int kBirdMedicine = 118;
// The bird is cured and lent to the party.
inline constexpr int kBirdLent = 119;

}  // namespace qrzt::flags
