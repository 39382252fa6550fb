// Fuzz target: a chip attribute file (mapdata\mapchip N.dat).
#include "field/field_state.h"
#include "field/map_files.h"
#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* field = new qrzt::FieldState;
  try {
    qrzt::ReadChipAttributeFile(*field, qrzt::fuzz::Text(data, size), qrzt::fuzz::kInputName);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
