/*
 * Writes config.txt as three CRLF lines, 1, 6 and 2, throwing if the stream failed.
 */
#include <fstream>
#include <stdexcept>

#include "sampledata.h"

namespace sampledata {

void WriteConfig(const fs::path& out) {
  std::ofstream f(out / "config.txt", std::ios::binary);
  f << "1\r\n6\r\n2\r\n";
  if (!f) throw std::runtime_error("cannot write " + (out / "config.txt").string());
}

}  // namespace sampledata
