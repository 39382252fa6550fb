// The data folder's case-insensitive lookup, whole-file reading, atomic
// writing, and the checked binary and text field readers.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The length of the UTF-8 sequence at s[i], or 0 when none starts there
// (a stray continuation byte, an overlong form, a surrogate, a cut end).
size_t Utf8Length(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b = byte(i);
  size_t n = 0;
  uint8_t lo = 0x80, hi = 0xBF;  // the range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

std::string FileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

std::string OneLine(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<uint8_t>(text[i]);
    if (b >= 0x20 && b < 0x7F) {
      out += text[i++];
      continue;
    }
    if (const size_t n = b >= 0x80 ? Utf8Length(text, i) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 15];
    ++i;
  }
  return out;
}

std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 40;
  if (text.size() <= kShown) return "\"" + OneLine(text) + "\"";
  // Cut before a UTF-8 continuation byte rather than inside a character.
  size_t cut = kShown;
  while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + OneLine(text.substr(0, cut)) + "...\"";
}

FileError::FileError(const std::string& what) : std::runtime_error(OneLine(what)) {}

struct DataFolder::Listings {
  struct Directory {
    std::unordered_set<std::string> names;
    // Lower-cased name -> the entry's own name (the smallest one when
    // several differ only in case, so the choice does not depend on the
    // order the system lists them in).
    std::unordered_map<std::string, std::string> by_lower;
  };

  std::mutex mutex;
  std::unordered_map<std::string, Directory> directories;

  static std::optional<Directory> List(const std::string& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    Directory listing;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
      if (ec) return std::nullopt;
      std::string name = it->path().filename().string();
      auto [pos, inserted] = listing.by_lower.try_emplace(Lower(name), name);
      if (!inserted && name < pos->second) pos->second = name;
      listing.names.insert(std::move(name));
    }
    if (ec) return std::nullopt;
    return listing;
  }

  static std::optional<std::string> Match(const Directory& listing, const std::string& part) {
    if (listing.names.count(part) != 0) return part;
    const auto it = listing.by_lower.find(Lower(part));
    if (it == listing.by_lower.end()) return std::nullopt;
    return it->second;
  }

  // The entry of dir that part names, listing dir again when the cached
  // listing does not have it (the file may have been made since).
  std::optional<std::string> Find(const fs::path& dir, const std::string& part) {
    const std::string key = dir.empty() ? std::string(".") : dir.string();
    std::lock_guard<std::mutex> lock(mutex);
    auto it = directories.find(key);
    bool fresh = false;
    if (it == directories.end()) {
      std::optional<Directory> listing = List(key);
      if (!listing) return std::nullopt;
      it = directories.emplace(key, std::move(*listing)).first;
      fresh = true;
    }
    if (std::optional<std::string> found = Match(it->second, part)) return found;
    if (fresh) return std::nullopt;
    std::optional<Directory> listing = List(key);
    if (!listing) {
      directories.erase(it);
      return std::nullopt;
    }
    it->second = std::move(*listing);
    return Match(it->second, part);
  }
};

DataFolder::DataFolder() : listings_(std::make_shared<Listings>()) {}

DataFolder::DataFolder(fs::path root) : root_(std::move(root)), listings_(std::make_shared<Listings>()) {}

fs::path DataFolder::Resolve(std::string_view game_path) const {
  // Parts are resolved one by one below the root. ".." goes up one part but
  // never above the root, so a game path cannot reach outside the folder.
  std::vector<std::string> parts;
  size_t found = 0;  // how many leading parts name existing entries
  size_t start = 0;
  while (start <= game_path.size()) {
    size_t end = game_path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = game_path.size();
    const std::string part(game_path.substr(start, end - start));
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      if (found > parts.size()) found = parts.size();
      continue;
    }
    if (found == parts.size()) {
      fs::path dir = root_;
      for (const std::string& p : parts) dir /= p;
      if (std::optional<std::string> entry = listings_->Find(dir, part)) {
        parts.push_back(std::move(*entry));
        ++found;
        continue;
      }
    }
    parts.push_back(part);
  }
  fs::path result = root_;
  for (const std::string& p : parts) result /= p;
  return result;
}

bool DataFolder::Exists(std::string_view game_path) const {
  std::error_code ec;
  return fs::exists(Resolve(game_path), ec);
}

void CheckRegularFile(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) throw FileError(file.string() + ": cannot read it: " + ErrnoText(errno));
  if (!S_ISREG(st.st_mode)) throw FileError(file.string() + ": cannot read it: it is " + FileKind(st.st_mode));
}

std::vector<uint8_t> ReadWholeFile(const fs::path& file) {
  // The kind of file is checked before it is opened (opening a FIFO waits
  // for a writer), and again on what was opened, without waiting, in case
  // the name was changed in between.
  CheckRegularFile(file);
  struct stat st {};
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw FileError(file.string() + ": cannot read it: " + ErrnoText(errno));
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    const bool regular = S_ISREG(st.st_mode);
    ::close(fd);
    throw FileError(file.string() +
                    ": cannot read it: " + (regular ? ErrnoText(error) : "it is " + FileKind(st.st_mode)));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // The vector is allocated once, for the size fstat gave; a file that
  // shrinks or grows meanwhile gives what it holds when read to its end.
  // Each piece goes through a buffer that stays in the cache and on with
  // memcpy: reading straight into the vector's freshly mapped pages measured
  // slower, and insert copies with memmove, which AddressSanitizer does a
  // byte at a time.
  std::vector<uint8_t> bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw FileError(file.string() + ": cannot read it: " + ErrnoText(error));
    }
    const size_t done = bytes.size();
    bytes.resize(done + static_cast<size_t>(n));
    std::memcpy(bytes.data() + done, buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

void WriteFileAtomic(const fs::path& file, std::span<const uint8_t> bytes) {
  fs::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid());
  int fd = -1;
  const auto fail = [&](int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw FileError(file.string() + ": cannot write it: " + ErrnoText(error));
  };

  fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) fail(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(errno);
  if (::rename(temp.c_str(), file.c_str()) != 0) fail(errno);

  // Make the rename itself durable; a folder that cannot be synced does not
  // make the write fail, since the file is already in place.
  fs::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    ::fsync(dir_fd);
    ::close(dir_fd);
  }
}

// ---------------------------------------------------------------------------
// Binary reading and writing

void ByteReader::Need(size_t n) {
  if (Remaining() >= n) return;
  throw FileError(name_ + ": file ends too early at byte " + std::to_string(pos_) + " (expected " +
                  std::to_string(n) + " more bytes, found " + std::to_string(Remaining()) + ")");
}

void ByteReader::Fail(const std::string& what) const {
  throw FileError(name_ + ": " + what + " (at byte " + std::to_string(pos_) + ")");
}

uint8_t ByteReader::U8() {
  Need(1);
  return bytes_[pos_++];
}

uint16_t ByteReader::U16() {
  Need(2);
  const uint16_t v = static_cast<uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

int16_t ByteReader::I16() { return static_cast<int16_t>(U16()); }

int32_t ByteReader::I32() {
  Need(4);
  const uint32_t v = static_cast<uint32_t>(bytes_[pos_]) | (static_cast<uint32_t>(bytes_[pos_ + 1]) << 8) |
                     (static_cast<uint32_t>(bytes_[pos_ + 2]) << 16) |
                     (static_cast<uint32_t>(bytes_[pos_ + 3]) << 24);
  pos_ += 4;
  return static_cast<int32_t>(v);
}

std::span<const uint8_t> ByteReader::Take(size_t n) {
  Need(n);
  const std::span<const uint8_t> part = bytes_.subspan(pos_, n);
  pos_ += n;
  return part;
}

std::string ByteReader::CountedBytes() {
  const uint16_t count = U16();
  const std::span<const uint8_t> text = Take(count);
  return std::string(text.begin(), text.end());
}

void ByteWriter::U16(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v & 0xFF));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::I16(int16_t v) { U16(static_cast<uint16_t>(v)); }

void ByteWriter::I32(int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>((u >> shift) & 0xFF));
}

void ByteWriter::CountedBytes(std::string_view s) {
  const size_t n = std::min<size_t>(s.size(), std::numeric_limits<uint16_t>::max());
  U16(static_cast<uint16_t>(n));
  bytes_.insert(bytes_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

// ---------------------------------------------------------------------------
// Text fields

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Blanks and line ends before a field: a blank line never makes a field.
void TextFieldReader::SkipBlanks() {
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
}

bool TextFieldReader::AtEnd() {
  SkipBlanks();
  return pos_ >= text_.size();
}

std::string TextFieldReader::Field() {
  SkipBlanks();
  ++field_;
  if (pos_ >= text_.size()) {
    throw FileError(name_ + ": unexpected end of file (expected field " + std::to_string(field_) + ")");
  }
  const auto at_separator = [this] { return text_[pos_] == ',' || IsLineEnd(text_[pos_]); };
  std::string field;
  if (text_[pos_] == '"') {
    const size_t close = text_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      field = text_.substr(pos_ + 1);
      pos_ = text_.size();
      return field;
    }
    field = text_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    while (pos_ < text_.size() && !at_separator()) ++pos_;
  } else {
    const size_t start = pos_;
    while (pos_ < text_.size() && !at_separator()) ++pos_;
    size_t end = pos_;
    while (end > start && IsBlank(text_[end - 1])) --end;
    field = text_.substr(start, end - start);
  }
  // One separator ends the field: a comma, or a line end (CR LF counts once).
  if (pos_ < text_.size()) {
    const char c = text_[pos_++];
    if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return field;
}

namespace {

// A decimal integer with an optional sign; an empty field is 0.
int64_t ParseField(const std::string& name, int number, const std::string& text, int64_t lo, int64_t hi) {
  const auto fail = [&](const char* what) -> int64_t {
    throw FileError(name + ": field " + std::to_string(number) + " " + what + " (" + Quoted(text) + ")");
  };
  if (text.empty()) return 0;
  size_t i = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') i = 1;
  if (i == text.size()) return fail("is not a number");
  int64_t value = 0;
  bool too_big = false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return fail("is not a number");
    if (value <= (int64_t{1} << 40)) {
      value = value * 10 + (text[i] - '0');
    } else {
      too_big = true;
    }
  }
  if (negative) value = -value;
  if (too_big || value < lo || value > hi) return fail("is out of range");
  return value;
}

}  // namespace

int16_t TextFieldReader::Integer() {
  const std::string text = Field();
  return static_cast<int16_t>(
      ParseField(name_, field_, text, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t TextFieldReader::Long() {
  const std::string text = Field();
  return static_cast<int32_t>(
      ParseField(name_, field_, text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace platform
