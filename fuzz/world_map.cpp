// Fuzz target: the world-map file.
#include "frame/world_map.h"

#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* world = new qrzt::WorldState;
  try {
    qrzt::ReadWorldMaps(*world, qrzt::fuzz::Bytes(data, size), qrzt::fuzz::kInputName);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
