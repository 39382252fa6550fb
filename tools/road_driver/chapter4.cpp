// The fourth chapter's road.
#include "stretches.h"

namespace qrzt::road {

void ChapterFour(std::vector<Stretch>&) {}

}  // namespace qrzt::road
