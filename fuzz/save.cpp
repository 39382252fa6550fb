// Fuzz target: the save file reader and its checks.
#include <memory>

#include "frame/save_file.h"
#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto image = std::make_unique<qrzt::SaveImage>();
  try {
    qrzt::ReadSaveImage(qrzt::fuzz::Bytes(data, size), qrzt::fuzz::kInputName, *image);
    // What was read can be written again.
    qrzt::SaveImageBytes(*image);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
