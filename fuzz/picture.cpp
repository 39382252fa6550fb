// Fuzz target: picture files (BMP, GIF, PNG): the size check of the header,
// then the decoder.
#include "platform/picture.h"

#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const platform::SurfaceRef s = platform::DecodePicture(qrzt::fuzz::Bytes(data, size), qrzt::fuzz::kInputName);
    if (!s || s->Width() < 1 || s->Height() < 1) __builtin_trap();  // a picture, or a refusal
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
