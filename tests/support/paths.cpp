/*
 * Each build path is a function-local static made once, on first call, from a compile-time
 * definition, so callers get a reference that stays valid for the whole run.
 */
#include "support/paths.h"

namespace qrzt::testing_support {

const std::filesystem::path& SampleDataDir() {
  static const std::filesystem::path dir = QRZT_SAMPLE_DATA_DIR;
  return dir;
}

const std::filesystem::path& ProgramFile() {
  static const std::filesystem::path file = QRZT_BINARY;
  return file;
}

const std::filesystem::path& RoadProgramFile() {
  static const std::filesystem::path file = QRZT_ROAD_BINARY;
  return file;
}

const std::filesystem::path& SourceDir() {
  static const std::filesystem::path dir = QRZT_SOURCE_DIR;
  return dir;
}

const std::filesystem::path& ScratchRoot() {
  static const std::filesystem::path dir = QRZT_TEST_TMP;
  return dir;
}

}  // namespace qrzt::testing_support
