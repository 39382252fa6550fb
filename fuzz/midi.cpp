// Fuzz target: MIDI files, read, then written again as the player gets them
// (the copy must read back).
#include "platform/files.h"
#include "platform/midi_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::MidiSong song;
  try {
    song = platform::ParseMidi(qrzt::fuzz::Bytes(data, size), qrzt::fuzz::kInputName);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
    return 0;
  }
  const std::vector<uint8_t> copy = platform::WriteMidi(song);
  platform::ParseMidi(copy, "the written copy");  // a refusal here is a finding
  return 0;
}
