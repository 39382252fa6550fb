// The stretches of the road, a function per chapter adding its own in the
// order of the story.
#pragma once

#include <vector>

#include "road.h"

namespace qrzt::road {

void ChapterOne(std::vector<Stretch>& road);
void ChapterFive(std::vector<Stretch>& road);

}  // namespace qrzt::road
