// Fuzz target: WAV sound files, decoded and converted to the mixer's format.
#include "platform/files.h"
#include "platform/sound.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const std::vector<float> s = platform::DecodeWav(qrzt::fuzz::Bytes(data, size), qrzt::fuzz::kInputName);
    if (s.empty() || s.size() % platform::kMixChannels != 0) __builtin_trap();  // a sound, or a refusal
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
