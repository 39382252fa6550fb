// The sample event map (map 2): a small room on chip set 1, walled round,
// where the tests put the sample events (tests/events/sample_event_map.cpp)
// that exercise the event commands before the chapters' area scripts exist.
// No area script covers map 2, so entering it leaves its tables empty.
#include <fstream>
#include <stdexcept>
#include <string>

#include "field/map_files.h"
#include "sampledata.h"

namespace sampledata {

std::string EventMapText() {
  constexpr int kWidth = 20, kHeight = 15;
  std::string s = std::to_string(kWidth) + "," + std::to_string(kHeight) + "\r\n";
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      if (y > 0) s += ',';
      const bool edge = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
      s += std::to_string(edge ? MapChip::Wall : MapChip::Floor);
    }
    s += "\r\n";
  }
  // The unused value, chip set 1, no random battles.
  s += "0\r\n1\r\n0,0\r\n";
  return s;
}

void WriteEventMap(const fs::path& out) {
  fs::create_directories(out / "mapdata");
  const std::string name = qrzt::MapFileName(kSampleEventMap);
  const fs::path file = out / "mapdata" / name.substr(name.find('\\') + 1);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << EventMapText();
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sampledata
