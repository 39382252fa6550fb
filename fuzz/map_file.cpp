// Fuzz target: a map file (mapdata\map N.map).
#include <cstdio>

#include "field/field_state.h"
#include "field/map_files.h"
#include "frame/world_map.h"
#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* field = new qrzt::FieldState;
  static auto* world = new qrzt::WorldState;
  try {
    qrzt::ReadMapFile(*field, *world, qrzt::fuzz::Text(data, size), qrzt::fuzz::kInputName);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
