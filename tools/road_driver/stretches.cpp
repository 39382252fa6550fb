#include "stretches.h"

namespace qrzt::road {

std::vector<Stretch> TheRoad() {
  std::vector<Stretch> road;
  ChapterOne(road);
  ChapterFive(road);
  return road;
}

}  // namespace qrzt::road
