// The ways the road takes in more than one chapter: into places it comes
// back to later in the story. The ways back out that retrace them are
// derived where they are walked.
#pragma once

#include "route.h"

namespace qrzt::road {

// The military kingdom's castle: from the top of the town into the
// courtyard, from the courtyard up into the throne room, and out of the
// courtyard by its south gate into the town again.
inline constexpr Leg kIntoTheWarCourtyard[] = {{28, 15, 696, 42, 20}};
inline constexpr Leg kIntoTheWarThroneRoom[] = {{15, 4, 698, 15, 27, Back::Down}};
inline constexpr Leg kOutOfTheWarCourtyard[] = {{15, 31, 690, 15, 24}};

// The summoners' village from the airship's tile below its entrance: the
// forecourt and the village; and from the village into the shop hall.
inline constexpr Leg kIntoTheSummonersVillage[] = {{45, 55, 891, 25, 57, Back::Down},
                                                   {25, 39, 890, 42, 56, Back::Down}};
inline constexpr Leg kIntoTheShopHall[] = {{42, 44, 893, 29, 46, Back::Down}};

}  // namespace qrzt::road
