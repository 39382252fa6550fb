// Test support: running the real program; its data and input files go in
// scratch folders of the test's own.
#pragma once

#include <string>

#include "support/scratch.h"

namespace qrzt::testing_support {

struct RunResult {
  int status;          // the exit status, -1 when the program did not exit normally
  std::string output;  // what it printed
};

// Runs the program with the arguments (a shell command line); the output is
// standard output, with standard error too unless errors_too is false. A run
// still going after a minute is stopped, with status -1 and a last line
// saying so.
RunResult RunQrzt(const std::string& args, bool errors_too = true);
// Runs the road's program (tools/road) with the arguments; the output has
// standard error too.
RunResult RunRoad(const std::string& args);

}  // namespace qrzt::testing_support
