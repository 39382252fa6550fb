#include "stretches.h"

namespace qrzt::road {

std::vector<Stretch> TheRoad() {
  std::vector<Stretch> road;
  // Each stretch is marked with the story's chapter it belongs to.
  const auto chapter = [&road](int n, void (*add)(std::vector<Stretch>&)) {
    const size_t first = road.size();
    add(road);
    for (size_t i = first; i < road.size(); ++i) road[i].chapter = n;
  };
  chapter(1, ChapterOne);
  chapter(1, ChapterOneSecondHalf);
  chapter(2, ChapterTwo);
  chapter(3, ChapterThree);
  chapter(4, ChapterFour);
  chapter(5, ChapterFive);
  chapter(5, ChapterFiveSecondPart);
  chapter(6, ChapterSix);
  chapter(7, ChapterSeven);
  chapter(8, ChapterEight);
  return road;
}

}  // namespace qrzt::road
