// Test support: running the real program, and scratch folders of a test's own.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace qrzt::testing_support {

struct RunResult {
  int status;          // the exit status, -1 when the program did not exit normally
  std::string output;  // what it printed
};

// Runs the program with the arguments (a shell command line); the output is
// standard output, with standard error too unless errors_too is false.
inline RunResult RunQrzt(const std::string& args, bool errors_too = true) {
  const std::string command =
      std::string(QRZT_BINARY) + " " + args + (errors_too ? " 2>&1" : " 2>/dev/null");
  FILE* p = popen(command.c_str(), "r");
  if (!p) return {-1, "popen failed"};
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// An empty folder of the test's own under the build's scratch folder.
inline std::filesystem::path ScratchDir(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(QRZT_TEST_TMP) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A data folder of the test's own: every file of the sample data linked in
// but the one named in except (so the test can write its own).
inline std::filesystem::path LinkedSampleData(const std::string& name, const std::string& except = "") {
  const std::filesystem::path dir = ScratchDir(name);
  for (const auto& e : std::filesystem::directory_iterator(QRZT_SAMPLE_DATA_DIR))
    if (e.path().filename() != except) std::filesystem::create_symlink(e.path(), dir / e.path().filename());
  return dir;
}

}  // namespace qrzt::testing_support
