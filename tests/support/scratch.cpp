/*
 * Makes per-test folders under ScratchRoot: ScratchDir wipes and recreates a named folder, and the
 * other helpers name one after the running test, fill one with links to the sample data, remove
 * one, or write raw bytes to a file.
 */
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/paths.h"

namespace fs = std::filesystem;

namespace qrzt::testing_support {

fs::path ScratchDir(const std::string& name) {
  const fs::path dir = ScratchRoot() / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

fs::path TestScratchDir(const std::string& prefix) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Called outside a running test, the folder is named with "outside-a-test".
  std::string name = info != nullptr ? info->name() : "outside-a-test";
  std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests: Name/0
  return ScratchDir(prefix + "-" + name);
}

void RemoveScratchDir(const fs::path& dir) {
  std::error_code ec;
  // The error_code overload reports failure in ec instead of throwing, and ec is dropped.
  fs::remove_all(dir, ec);
}

fs::path LinkedSampleData(const std::string& name, const std::string& except) {
  const fs::path dir = ScratchDir(name);
  // Only top-level entries are linked, so a folder named in except is left out whole for the
  // caller to build.
  for (const auto& e : fs::directory_iterator(SampleDataDir()))
    if (e.path().filename() != except) fs::create_symlink(e.path(), dir / e.path().filename());
  return dir;
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace qrzt::testing_support
