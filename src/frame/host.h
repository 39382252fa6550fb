// What the game takes from the machine it runs on: the data folder, the
// keyboard, the clock, the run's options and, in headless runs, the input
// script and the screenshots to take.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace qrzt {

// Which keys are held on which frames of a headless run.
class InputScript {
 public:
  // Parses the script text; throws platform::FileError naming the script and
  // the line on a mistake. Format (one entry a line, # starts a comment):
  //   FRAME KEY [KEY ...]        the keys are held on that frame
  //   FIRST-LAST KEY [KEY ...]   held on frames FIRST to LAST
  static InputScript Parse(const std::string& text, const std::string& name);
  // Holds the key on the frame, which lies at or after every frame held so
  // far: a key held on the frame before goes on being held.
  void Hold(int64_t frame, int vk);
  // The script in the form Parse reads, one line a span.
  std::string Text() const;
  // Calls f(vk) for each key held on frame n (a key may come more than once).
  // The spans are kept in the order of their first frames, so only those
  // that start late enough to reach the frame are looked at.
  template <typename F>
  void ForEachKeyAt(int64_t frame, F&& f) const {
    auto s = std::lower_bound(spans_.begin(), spans_.end(), frame - longest_,
                              [](const Span& span, int64_t first) { return span.first < first; });
    for (; s != spans_.end() && s->first <= frame; ++s)
      if (frame <= s->last) f(s->key);
  }
  bool Empty() const { return spans_.empty(); }

 private:
  struct Span {
    int64_t first, last;
    int key;
  };
  std::vector<Span> spans_;
  int64_t longest_ = 0;                     // the greatest last - first of any span
  std::map<int, size_t> last_span_of_key_;  // for Hold: the key's latest span
};

struct Shot {
  int64_t frame;
  std::filesystem::path file;
};

struct Options {
  bool headless = false;
  int64_t frames = -1;          // headless: frames to run (-1 = until the game ends)
  std::filesystem::path input;  // headless: input script
  std::vector<Shot> shots;
  bool seeded = false;
  uint32_t seed = 0;
  std::filesystem::path data_dir;
  int scale = 0;                    // window scale, 0 = fit the desktop
  std::filesystem::path load;       // a save file to start from, straight into the field
  std::filesystem::path state_out;  // where the live game is written when the run ends
};

struct Host {
  Options options;
  platform::DataFolder data;
  platform::Keyboard keys;
  std::unique_ptr<platform::Clock> clock = std::make_unique<platform::VirtualClock>();
  InputScript script;
  int64_t frame_number = 0;  // frames pumped so far
  bool headless = true;
};

}  // namespace qrzt
