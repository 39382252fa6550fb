#include "support/run_program.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/paths.h"

namespace qrzt::testing_support {

namespace {

constexpr int kLongestGameRun = 60;  // seconds
constexpr int kTimedOut = 124;       // timeout's status for a command it stopped

// Runs the program; one still going after `seconds` (when above 0) is
// stopped rather than left to hang the tests.
RunResult Run(const std::filesystem::path& program, const std::string& args, bool errors_too, int seconds) {
  const std::string limit = seconds > 0 ? "timeout -k 5 " + std::to_string(seconds) + " " : "";
  const std::string command = limit + program.string() + " " + args + (errors_too ? " 2>&1" : " 2>/dev/null");
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {-1, "popen failed"};
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int status = pclose(p);
  if (seconds > 0 && WIFEXITED(status) && WEXITSTATUS(status) == kTimedOut) {
    out += "(stopped: still running after " + std::to_string(seconds) + " s)\n";
    return {-1, out};
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

RunResult RunQrzt(const std::string& args, bool errors_too) {
  return Run(ProgramFile(), args, errors_too, kLongestGameRun);
}

RunResult RunRoad(const std::string& args) { return Run(RoadProgramFile(), args, true, 0); }

}  // namespace qrzt::testing_support
