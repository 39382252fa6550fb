// Fuzz target: the music table (midifile.dat).
#include "frame/music_table.h"

#include "frame/music.h"
#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* music = new qrzt::MusicState;
  try {
    qrzt::ReadMusicTable(*music, qrzt::fuzz::Text(data, size), qrzt::fuzz::kInputName);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
