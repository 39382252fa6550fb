// Shift_JIS (code page 932) <-> UTF-8 through iconv, with replacement
// characters for what cannot be converted.
#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace platform {

namespace {

// One conversion direction, opened on first use in each thread.
class Converter {
 public:
  Converter(const char* to, const char* from) : to_(to), from_(from) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in, calling skip(rest, out) at each place iconv refuses; skip
  // appends a replacement and says how many input bytes it stands for.
  template <typename Skip>
  std::string Convert(std::string_view in, Skip skip) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      cd_ = iconv_open(to_, from_);
      if (cd_ == reinterpret_cast<iconv_t>(-1)) {
        throw std::runtime_error(std::string("iconv cannot convert from ") + from_ + " to " + to_);
      }
    }
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.resize(in.size() * 2 + 16);
    size_t used = 0;
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    while (src_left > 0) {
      char* dst = out.data() + used;
      size_t dst_left = out.size() - used;
      const size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      used = out.size() - dst_left;
      if (r != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ (invalid or unconvertible) or EINVAL (cut off at the end).
      out.resize(used);
      const size_t n = skip(std::string_view(src, src_left), out);
      src += n;
      src_left -= n;
      used = out.size();
      out.resize(used + src_left * 2 + 16);
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
  }

 private:
  const char* to_;
  const char* from_;
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

// How many bytes at the start of s one replacement stands for: a whole
// well-formed UTF-8 character, or else the longest start of one (at least
// one byte), as Unicode recommends.
size_t Utf8ReplacedLength(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(0);
  size_t n;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 1;
  }
  size_t i = 1;
  for (; i < n && i < s.size(); ++i) {
    const unsigned char b = byte(i);
    if (i == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) break;
  }
  return i;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
  thread_local Converter converter("UTF-8", "CP932");
  // A bad byte becomes U+FFFD; only that byte is skipped, so a lead byte
  // followed by something that is no trail byte keeps what follows.
  return converter.Convert(sjis, [](std::string_view, std::string& out) {
    out += "\xEF\xBF\xBD";
    return size_t{1};
  });
}

std::string Utf8ToSjis(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  // A character Shift_JIS does not have becomes one "?"; so does each
  // broken piece of UTF-8.
  return converter.Convert(utf8, [](std::string_view rest, std::string& out) {
    out += '?';
    return Utf8ReplacedLength(rest);
  });
}

}  // namespace platform
