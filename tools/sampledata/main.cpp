// qrzt_sampledata OUT_DIR: writes the sample data set into OUT_DIR.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "sampledata.h"

// Writes the whole sample data set into the directory named by the single argument, creating it
// first and calling each writer in a fixed order; a wrong argument count exits with 2, and any
// std::exception is reported on stderr with exit code 1.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qrzt_sampledata OUT_DIR\n");
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    sampledata::WriteConfig(out);
    sampledata::WritePictures(out);
    sampledata::WriteDatabase(out);
    sampledata::WriteWorldMaps(out);
    sampledata::WriteMaps(out);
    sampledata::WriteEventMap(out);
    sampledata::WriteMusic(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qrzt_sampledata: %s\n", e.what());
    return 1;
  }
  return 0;
}
