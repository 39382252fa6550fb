/*
 * Reads a headless run's input script into spans of frames on which a key is held, builds such
 * spans frame by frame through Hold, and writes them back as text. Parse makes one span per key on
 * each line, sorts the spans by first frame and records the longest, which ForEachKeyAt needs to
 * skip spans that end too early.
 */
#include "frame/host.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace qrzt {

namespace {

// Takes only a whole non-negative number: "12" passes, "12x" or "-3" fails.
bool ParseFrame(std::string_view s, int64_t& out) {
  const auto* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && out >= 0;
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& name) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    // The comment is cut off first, so a line holding only a comment or blanks is skipped below.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string range;
    if (!(words >> range)) continue;
    const auto fail = [&](const std::string& what) {
      throw platform::FileError(name + ": line " + std::to_string(line_no) + ": " + what);
    };
    int64_t first = 0, last = 0;
    // "10-20" gives first 10 and last 20; "20-10" fails because last < first.
    if (const auto dash = range.find('-'); dash != std::string::npos) {
      if (!ParseFrame(std::string_view(range).substr(0, dash), first) ||
          !ParseFrame(std::string_view(range).substr(dash + 1), last) || last < first)
        fail(platform::Quoted(range) + " is not a frame range FIRST-LAST");
    } else {
      if (!ParseFrame(range, first)) fail(platform::Quoted(range) + " is not a frame number");
      last = first;
    }
    std::string key;
    bool any = false;
    while (words >> key) {
      const auto vk = platform::KeyFromName(key);
      if (!vk) fail("unknown key " + platform::Quoted(key));
      script.spans_.push_back({first, last, *vk});
      any = true;
    }
    if (!any) fail("no key after the frame");
  }
  // Stable, so keys with the same first frame keep their script order.
  std::stable_sort(script.spans_.begin(), script.spans_.end(),
                   [](const Span& a, const Span& b) { return a.first < b.first; });
  for (const Span& s : script.spans_) script.longest_ = std::max(script.longest_, s.last - s.first);
  return script;
}

void InputScript::Hold(int64_t frame, int vk) {
  if (const auto it = last_span_of_key_.find(vk); it != last_span_of_key_.end()) {
    Span& s = spans_[it->second];
    // A span 5-7 held again on frame 8 grows to 5-8 instead of adding a span.
    if (s.last == frame - 1) {
      s.last = frame;
      longest_ = std::max(longest_, s.last - s.first);
      return;
    }
    if (s.last >= frame) return;  // already held
  }
  // Appended at the end, which keeps the spans sorted only while frames come in order.
  last_span_of_key_[vk] = spans_.size();
  spans_.push_back({frame, frame, vk});
}

std::string InputScript::Text() const {
  std::string text;
  for (const Span& s : spans_) {
    text += std::to_string(s.first);
    if (s.last != s.first) text += "-" + std::to_string(s.last);
    const auto name = platform::KeyName(s.key);
    // A nameless key would write text that Parse cannot read back.
    if (!name) throw std::logic_error("key code " + std::to_string(s.key) + " has no name in an input script");
    text += " " + *name + "\n";
  }
  return text;
}

}  // namespace qrzt
