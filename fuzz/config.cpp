// Fuzz target: config.txt, read as the start-up reads it: one integer field
// after the other into the start-up configuration.
#include "frame/state.h"
#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qrzt::SettingsState settings;
  try {
    platform::TextFieldReader in(qrzt::fuzz::Text(data, size), qrzt::fuzz::kInputName);
    for (auto& value : settings.StartupConfig) value = in.Integer();
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
