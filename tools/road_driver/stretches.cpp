#include "stretches.h"

namespace qrzt::road {

std::vector<Stretch> TheRoad() {
  std::vector<Stretch> road;
  ChapterOne(road);
  ChapterOneSecondHalf(road);
  ChapterTwo(road);
  ChapterThree(road);
  ChapterFour(road);
  ChapterFive(road);
  ChapterFiveSecondPart(road);
  ChapterSix(road);
  ChapterSeven(road);
  ChapterEight(road);
  return road;
}

}  // namespace qrzt::road
