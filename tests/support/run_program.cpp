#include "support/run_program.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#include "support/paths.h"

namespace qrzt::testing_support {

namespace {

RunResult Run(const std::filesystem::path& program, const std::string& args, bool errors_too) {
  const std::string command = program.string() + " " + args + (errors_too ? " 2>&1" : " 2>/dev/null");
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {-1, "popen failed"};
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

RunResult RunQrzt(const std::string& args, bool errors_too) { return Run(ProgramFile(), args, errors_too); }

RunResult RunRoad(const std::string& args) { return Run(RoadProgramFile(), args, true); }

}  // namespace qrzt::testing_support
