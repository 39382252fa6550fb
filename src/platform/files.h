// File access: the data folder with case-insensitive lookup of the game's
// Windows-style paths, one checked reader for binary and text data files,
// and one writer that replaces a file atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file the game needs is missing or damaged. The message names the file
// and what is wrong with it, on one line: line breaks, other control
// characters and bytes that are not UTF-8 are written as \xNN escapes.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& what);
};

// The message text with control characters and bytes that are not UTF-8
// written as \xNN escapes, so that it stays one readable line.
std::string OneLine(std::string_view text);
// A piece of a damaged file quoted in a message: in double quotes, at most
// 40 bytes of it (then "..."), escaped as OneLine does.
std::string Quoted(std::string_view text);

class DataFolder {
 public:
  DataFolder();
  explicit DataFolder(std::filesystem::path root);
  const std::filesystem::path& Root() const { return root_; }

  // The file a game path names ("\battle\12.gif", "mapdata\QRZTmap.dat"):
  // backslashes and slashes separate folders, and each part is matched
  // without regard to letter case. A part that matches nothing is kept as
  // written, so the result names the file that was looked for.
  std::filesystem::path Resolve(std::string_view game_path) const;
  bool Exists(std::string_view game_path) const;

 private:
  // Directory listings by lower-cased name, kept between lookups (copies of
  // the folder share them) and listed again when a name is not found.
  struct Listings;
  std::filesystem::path root_;
  std::shared_ptr<Listings> listings_;
};

// Throws FileError naming the file when it is missing or not a regular file
// (a folder, a FIFO, a device), without opening it.
void CheckRegularFile(const std::filesystem::path& file);

// Reads a whole file; throws FileError naming it when it is missing,
// unreadable, or not a regular file (a folder, a FIFO or a device is refused
// without waiting on it).
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& file);

// Writes a file through a temporary file in the same folder, flushed and
// renamed over the target, so the target holds either its old or its new
// bytes whatever happens; throws FileError on failure (the target untouched).
void WriteFileAtomic(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// Reads little-endian values from bytes, checking each read against the end;
// a read past the end throws FileError naming the file, the offset and the
// sizes.
class ByteReader {
 public:
  ByteReader(std::span<const uint8_t> bytes, std::string name) : bytes_(bytes), name_(std::move(name)) {}
  int16_t I16();
  uint16_t U16();
  int32_t I32();
  uint8_t U8();
  // A 16-bit byte count, then that many bytes (returned as they are).
  std::string CountedBytes();
  std::span<const uint8_t> Take(size_t n);
  size_t Offset() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }
  const std::string& Name() const { return name_; }
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void Need(size_t n);
  std::span<const uint8_t> bytes_;
  std::string name_;
  size_t pos_ = 0;
};

class ByteWriter {
 public:
  void I16(int16_t v);
  void U16(uint16_t v);
  void I32(int32_t v);
  void U8(uint8_t v) { bytes_.push_back(v); }
  // A 16-bit byte count then the bytes; longer texts are cut at 65535 bytes.
  void CountedBytes(std::string_view s);
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads a text data file as the old run time's sequential input does: fields
// separated by commas or line ends, surrounding blanks dropped, a field in
// double quotes taken literally up to the closing quote.
class TextFieldReader {
 public:
  TextFieldReader(std::string text, std::string name) : text_(std::move(text)), name_(std::move(name)) {}
  bool AtEnd();
  // The next field as text; throws FileError at the end of the file.
  std::string Field();
  // The next field as a 16-bit or 32-bit integer; a field that is not a
  // number, or out of range, throws FileError naming the file and the field.
  int16_t Integer();
  int32_t Long();
  const std::string& Name() const { return name_; }

 private:
  void SkipBlanks();
  std::string text_;
  std::string name_;
  size_t pos_ = 0;
  int field_ = 0;
};

}  // namespace platform
