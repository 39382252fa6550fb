// qrzt: the command line, then the program.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field/map_dump.h"
#include "frame/game.h"
#include "modes/saves.h"
#include "modes/startup.h"
#include "platform/files.h"

namespace {

constexpr const char* kUsage =
    "usage: qrzt [--data DIR] [--scale N] [--load FILE] [--state-out FILE]\n"
    "       qrzt --headless --frames N [--input FILE] [--shot FRAME:FILE.png ...] [--seed S]\n"
    "            [--data DIR] [--load FILE] [--state-out FILE]\n"
    "       qrzt --dump-map ID [--flags N=V,...] [--data DIR]\n";

// A string is accepted only when all of it is a number: "12x" and "" both fail, and from_chars
// accepts a leading '-' but not '+'.
bool ParseInt(std::string_view s, int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// --dump-map: the map to enter and the event flags to set first.
struct DumpRequest {
  bool wanted = false;
  int16_t map_id = 0;
  std::vector<std::pair<int, int>> flags;
};

// "N=V,N=V,...": event flag numbers 0..2999 and 16-bit values.
bool ParseFlags(std::string_view s, std::vector<std::pair<int, int>>& out) {
  // Each comma-separated item is split at its first '=', and pairs are appended to out as they are
  // parsed. "5=1,7=-2" gives (5, 1) then (7, -2). An empty string or a trailing comma ends the
  // loop with true. A bad item returns false and leaves the earlier pairs in out.
  while (!s.empty()) {
    const auto comma = s.find(',');
    const std::string_view item = s.substr(0, comma);
    const auto eq = item.find('=');
    int64_t flag = 0, value = 0;
    if (eq == std::string_view::npos || !ParseInt(item.substr(0, eq), flag) || flag < 0 || flag > 2999 ||
        !ParseInt(item.substr(eq + 1), value) || value < INT16_MIN || value > INT16_MAX) {
      return false;
    }
    out.emplace_back(static_cast<int>(flag), static_cast<int>(value));
    if (comma == std::string_view::npos) break;
    s.remove_prefix(comma + 1);
  }
  return true;
}

// The options the dump form takes besides --dump-map itself.
constexpr std::array<std::string_view, 2> kDumpOptions = {"--flags", "--data"};

// Fills the options; returns false (after a message) on a mistake.
bool ParseArguments(int argc, char** argv, qrzt::Options& o, DumpRequest& dump) {
  // Option values are consumed by advancing i inside value, so only option names and unknown
  // arguments reach this list. The --dump-map check below relies on that.
  std::vector<std::string_view> given;  // the options, in order
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    given.push_back(arg);
    // On success i is moved past the value, so the loop's next pass starts at the following
    // option. When the value is missing, i is left unchanged and nullptr comes back after a
    // message.
    const auto value = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "qrzt: %s needs %s\n", argv[i], what);
        return nullptr;
      }
      return argv[++i];
    };
    const auto number = [&](const char* what, int64_t lo, int64_t hi, int64_t& out) {
      const char* v = value(what);
      if (!v) return false;
      if (!ParseInt(v, out) || out < lo || out > hi) {
        // By now value has advanced i to the value itself, so the option's name is argv[i - 1].
        std::fprintf(stderr, "qrzt: %s needs %s, not \"%s\"\n", argv[i - 1], what, v);
        return false;
      }
      return true;
    };
    int64_t n = 0;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      // The checks after the loop treat frames >= 0 as given, which is why the accepted range
      // starts at 0.
      if (!number("a frame count", 0, INT64_MAX, n)) return false;
      o.frames = n;
    } else if (arg == "--seed") {
      // Any 32-bit seed passes, since UINT32_MAX fits in int64_t; seeded records that one was
      // given.
      if (!number("a seed 0..4294967295", 0, UINT32_MAX, n)) return false;
      o.seeded = true;
      o.seed = static_cast<uint32_t>(n);
    } else if (arg == "--scale") {
      if (!number("a scale 1..8", 1, 8, n)) return false;
      o.scale = static_cast<int>(n);
    } else if (arg == "--data") {
      const char* v = value("a folder");
      if (!v) return false;
      o.data_dir = v;
    } else if (arg == "--input") {
      const char* v = value("a file");
      if (!v) return false;
      o.input = v;
    } else if (arg == "--load") {
      const char* v = value("a save file");
      if (!v) return false;
      o.load = v;
    } else if (arg == "--state-out") {
      const char* v = value("a file");
      if (!v) return false;
      o.state_out = v;
    } else if (arg == "--shot") {
      const char* v = value("FRAME:FILE.png");
      if (!v) return false;
      const std::string_view s = v;
      const auto colon = s.find(':');
      int64_t frame = 0;
      // The split is at the first colon, so the file name may itself contain colons. "120:a.png"
      // gives frame 120 and file "a.png". A missing colon, a negative frame or an empty name is
      // refused. Repeated --shot options add shots.
      if (colon == std::string_view::npos || !ParseInt(s.substr(0, colon), frame) || frame < 0 ||
          colon + 1 == s.size()) {
        std::fprintf(stderr, "qrzt: --shot needs FRAME:FILE.png, not \"%s\"\n", v);
        return false;
      }
      o.shots.push_back({frame, std::string(s.substr(colon + 1))});
    } else if (arg == "--dump-map") {
      // The range keeps the later cast to int16_t lossless.
      if (!number("a map id 0..32767", 0, INT16_MAX, n)) return false;
      dump.wanted = true;
      dump.map_id = static_cast<int16_t>(n);
    } else if (arg == "--flags") {
      const char* v = value("N=V,...");
      if (!v) return false;
      // ParseFlags appends, so several --flags options add up.
      if (!ParseFlags(v, dump.flags)) {
        std::fprintf(stderr, "qrzt: --flags needs N=V,... with flags 0..2999, not \"%s\"\n", v);
        return false;
      }
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      // Exits at once with status 0, so arguments after --help are never checked.
      std::exit(0);
    } else {
      std::fprintf(stderr, "qrzt: unknown argument \"%s\"\n%s", argv[i], kUsage);
      return false;
    }
  }
  if (!dump.flags.empty() && !dump.wanted) {
    std::fprintf(stderr, "qrzt: --flags needs --dump-map\n");
    return false;
  }
  // In dump form only --dump-map, --flags and --data may appear: "--dump-map 5 --scale 2" is
  // refused. --help never gets here because it exits inside the loop.
  if (dump.wanted) {
    for (const std::string_view arg : given) {
      if (arg != "--dump-map" && std::find(kDumpOptions.begin(), kDumpOptions.end(), arg) == kDumpOptions.end()) {
        std::fprintf(stderr, "qrzt: %.*s does not apply to --dump-map\n%s", static_cast<int>(arg.size()),
                     arg.data(), kUsage);
        return false;
      }
    }
  }
  if (!o.headless && (o.frames >= 0 || !o.input.empty() || !o.shots.empty())) {
    std::fprintf(stderr, "qrzt: --frames, --input and --shot need --headless\n");
    return false;
  }
  if (o.headless && o.frames < 0) {
    std::fprintf(stderr, "qrzt: --headless needs --frames N\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  auto game = std::make_unique<qrzt::Game>();
  qrzt::Host& host = game->host;
  DumpRequest dump;
  // Argument mistakes end with status 2, while failures while running end with 1.
  if (!ParseArguments(argc, argv, host.options, dump)) return 2;
  host.headless = host.options.headless;
  // Without --data, the folder built into the program is used.
  host.data = platform::DataFolder(host.options.data_dir.empty() ? std::filesystem::path(QRZT_SAMPLE_DATA_DIR)
                                                                 : host.options.data_dir);
  // Dump form returns here, before the --load check, the clock and the input script.
  if (dump.wanted) {
    try {
      return qrzt::DumpMap(*game, dump.map_id, dump.flags);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "qrzt: %s\n", e.what());
      return 1;
    }
  }
  // A save to start from must be a regular file: it is refused before the
  // program starts (reading a FIFO would wait for a writer).
  if (!host.options.load.empty()) {
    try {
      platform::CheckRegularFile(host.options.load);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "qrzt: %s\n", e.what());
      return 1;
    }
  }
  // Headless runs use a virtual clock and may take an input script. A script that cannot be read
  // or parsed ends the program with status 1 before anything runs.
  if (host.headless) {
    host.clock = std::make_unique<platform::VirtualClock>();
    if (!host.options.input.empty()) {
      try {
        const auto bytes = platform::ReadWholeFile(host.options.input);
        host.script =
            qrzt::InputScript::Parse(std::string(bytes.begin(), bytes.end()), host.options.input.string());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "qrzt: %s\n", e.what());
        return 1;
      }
    }
  } else {
    host.clock = std::make_unique<platform::RealClock>();
  }
  int status = qrzt::RunProgram(*game);
  // The live game in the save-file format, once the run has ended normally.
  if (status == 0 && !host.options.state_out.empty()) {
    try {
      qrzt::WriteStateFile(*game, host.options.state_out);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "qrzt: %s\n", e.what());
      status = 1;
    }
  }
  return status;
}
