// Fuzz target: the game database file, unscrambled and read block by block
// as the start-up does, then the entries derived from it.
#include "frame/database.h"

#include <memory>

#include "platform/files.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto* db = new qrzt::Database;
  // The stored file unscrambled: the plain image, then two zero bytes.
  const std::vector<uint8_t> plain = qrzt::DatabaseScramble(qrzt::fuzz::Bytes(data, size));
  try {
    qrzt::ReadDatabaseBlocks(*db, std::span<const uint8_t>(plain).first(size == 0 ? 0 : size - 1),
                             qrzt::fuzz::kInputName, size);
    qrzt::ApplyDerivedDatabaseEntries(*db);
  } catch (const platform::FileError& e) {
    qrzt::fuzz::CheckRefusal(e);
  }
  return 0;
}
