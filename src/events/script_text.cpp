/*
 * Cuts UTF-8 texts by 1-based character columns, reads fields as decimal numbers held in the int32
 * range, and replaces substrings; every column function measures through OffsetOfChar.
 */
#include "events/script_text.h"

#include <algorithm>
#include <limits>

namespace qrzt {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The byte offset of character n (0-based), or the text's size when it has
// n characters or fewer.
size_t OffsetOfChar(std::string_view text, size_t n) {
  // Each step passes one lead byte and then its continuation bytes: for a text of two 3-byte
  // characters, n = 1 gives 3 and n = 5 gives 6.
  size_t i = 0;
  while (i < text.size() && n > 0) {
    ++i;
    while (i < text.size() && IsContinuation(text[i])) ++i;
    --n;
  }
  return i;
}

}  // namespace

size_t CharPrefixBytes(std::string_view text, size_t n) { return OffsetOfChar(text, n); }

std::string_view CharMid(std::string_view text, size_t first, size_t length) {
  // Column 0 lies before the text, so it yields nothing.
  if (first < 1) return {};
  const size_t begin = OffsetOfChar(text, first - 1);
  const std::string_view rest = text.substr(begin);
  return rest.substr(0, OffsetOfChar(rest, length));
}

std::string_view CharRest(std::string_view text, size_t first) {
  if (first < 1) return text;
  return text.substr(OffsetOfChar(text, first - 1));
}

int32_t ReadNumber(std::string_view field) {
  // The cap of 2^31 lets -2147483648 read exactly and keeps a long run of digits from overflowing
  // v; the clamp then holds a positive value at 2147483647.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  size_t i = 0;
  while (i < field.size() && IsBlank(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  int64_t v = 0;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    // Blanks between digits are skipped, so "1 2" reads 12.
    if (IsBlank(c)) continue;
    if (c < '0' || c > '9') break;
    v = std::min<int64_t>(v * 10 + (c - '0'), kLimit);
  }
  if (negative) v = -v;
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  size_t pos = text.find(from);
  if (pos == std::string::npos) return;
  std::string out;
  out.reserve(text.size() + (to.size() > from.size() ? 2 * (to.size() - from.size()) : 0));
  size_t last = 0;
  while (pos != std::string::npos) {
    out.append(text, last, pos - last);
    out.append(to);
    last = pos + from.size();
    // The search resumes after the replaced match, so replacing "aa" in "aaa" makes one
    // replacement and keeps the trailing "a".
    pos = text.find(from, last);
  }
  out.append(text, last, std::string::npos);
  text = std::move(out);
}

}  // namespace qrzt
