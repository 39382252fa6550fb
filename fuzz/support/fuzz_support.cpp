#include "support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/files.h"

namespace qrzt::fuzz {

namespace {

constexpr size_t kLongestMessage = 400;

[[noreturn]] void Finding(const char* what, std::string_view message) {
  std::fprintf(stderr, "fuzz: the refusal %s:\n%.*s\n", what, static_cast<int>(message.size()), message.data());
  std::abort();
}

}  // namespace

void CheckRefusal(const std::exception& e) {
  const std::string_view message = e.what();
  // The message written again through the one-line form must not change.
  if (platform::OneLine(message) != message) Finding("is not one line of UTF-8 text", message);
  const size_t at = message.find(kInputName);
  if (at == std::string_view::npos) Finding("does not name the file", message);
  if (message.size() <= at + kInputName.size() + 2) Finding("says nothing about what is wrong", message);
  if (message.size() > kLongestMessage) Finding("is longer than a message should be", message);
}

}  // namespace qrzt::fuzz
