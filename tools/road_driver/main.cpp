// qrzt_road: plays the whole game from the title, stretch by stretch, and
// has the program play each stretch's keys again.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <string_view>

#include "road.h"

namespace {

// Printed after an unknown argument or a missing value, and on its own when --out, --data or
// --program is absent.
constexpr const char* kUsage =
    "usage: qrzt_road --out DIR --data DIR --program FILE [--until STRETCH]\n"
    "                 [--from STRETCH --start-state FILE] [--break STRETCH --flag N]\n"
    "  --until STRETCH       stop after that stretch\n"
    "  --from STRETCH        begin with that stretch, from the state in FILE\n"
    "  --break STRETCH       clear flag N in the state that stretch starts from\n"
    "  --list                print the stretches' names\n";

}  // namespace

int main(int argc, char** argv) {
  qrzt::road::RoadOptions o;
  const auto road = qrzt::road::TheRoad();
  // --from, --until and --break find a stretch by its name.
  std::set<std::string> names;
  // A repeated name stops the program with status 2 before any argument is read, since a stretch
  // could no longer be found by name.
  for (const auto& s : road) {
    if (!names.insert(s.name).second) {
      std::fprintf(stderr, "qrzt_road: two stretches are called \"%s\"\n", s.name.c_str());
      return 2;
    }
  }
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the following argv entry by advancing i, so the loop skips that entry; when the option
    // is the last argument, the program exits with 2 from inside the lambda.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "qrzt_road: %s needs a value\n%s", argv[i], kUsage);
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--out") {
      o.out = value();
    } else if (arg == "--data") {
      o.data = value();
    } else if (arg == "--program") {
      o.program = value();
    } else if (arg == "--until") {
      o.until = value();
    } else if (arg == "--from") {
      o.from = value();
    } else if (arg == "--start-state") {
      o.start_state = value();
    } else if (arg == "--break") {
      o.broken_stretch = value();
    } else if (arg == "--flag") {
      const std::string v = value();
      char* end = nullptr;
      // Base 10, and end must reach the terminator, so "" and "12x" are refused; "3000" and "-1"
      // fail the range 0..2999.
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 0 || n > 2999) {
        std::fprintf(stderr, "qrzt_road: --flag needs a flag 0..2999, not \"%s\"\n", v.c_str());
        return 2;
      }
      o.broken_flag = static_cast<int>(n);
    } else if (arg == "--list") {
      for (const auto& s : road) std::printf("%s\n", s.name.c_str());
      return 0;
    } else {
      std::fprintf(stderr, "qrzt_road: unknown argument \"%s\"\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (o.out.empty() || o.data.empty() || o.program.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (o.from.empty() != o.start_state.empty()) {
    std::fprintf(stderr, "qrzt_road: --from and --start-state go together\n");
    return 2;
  }
  // A negative broken_flag counts as no --flag, a value --flag itself never stores.
  if (o.broken_stretch.empty() != (o.broken_flag < 0)) {
    std::fprintf(stderr, "qrzt_road: --break and --flag go together\n");
    return 2;
  }
  // An empty name counts as known, so options left unset pass; any name given must match one
  // stretch.
  for (const std::string& name : {o.until, o.broken_stretch, o.from}) {
    bool known = name.empty();
    for (const auto& s : road) known = known || s.name == name;
    if (!known) {
      std::fprintf(stderr, "qrzt_road: no stretch is called \"%s\" (--list names them)\n", name.c_str());
      return 2;
    }
  }
  // A usage error gives status 2 and an exception escaping the run gives 1; otherwise RunRoad's
  // own result is the exit status.
  try {
    return qrzt::road::RunRoad(o, road);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qrzt_road: %s\n", e.what());
    return 1;
  }
}
