#include "platform/sjis.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SjisTest, RoundTrips) {
  const struct {
    std::string utf8;
    std::string sjis;
  } cases[] = {
      {"どうぐ１２", "\x82\xc7\x82\xa4\x82\xae\x82\x50\x82\x51"},
      {"ＭＳ　ゴシック", "\x82\x6c\x82\x72\x81\x40\x83\x53\x83\x56\x83\x62\x83\x4e"},
      {"ｱｲｳ", "\xb1\xb2\xb3"},
      {"Hello, 123 ~\\", "Hello, 123 ~\\"},
      {"作曲：A",
       "\x8d\xec\x8b\xc8\x81\x46"
       "A"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis) << c.utf8;
    EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8) << c.utf8;
  }
  // Longer than any first guess at the output size.
  std::string long_text;
  for (int i = 0; i < 500; ++i) long_text += "どうぐ1ｱ";
  EXPECT_EQ(SjisToUtf8(Utf8ToSjis(long_text)), long_text);
}

TEST(SjisTest, InvalidShiftJisBecomesReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {"A\x82", "A" + r},                     // lead byte cut off at the end
      {"\x82 B", r + " B"},                   // lead byte without a trail byte
      {"\x82\x0a\x82\xa0", r + "\n" + "あ"},  // only the lead byte is dropped
      {"\xa0\x82\xa0", r + "あ"},             // not a character at all
      {"x\xff\xff"
       "y",
       "x" + r + r + "y"},
  };
  for (const auto& c : cases) EXPECT_EQ(SjisToUtf8(c.sjis), c.utf8);
}

TEST(SjisTest, WhatShiftJisCannotHoldBecomesOneQuestionMark) {
  const struct {
    std::string utf8;
    std::string sjis;
  } cases[] = {
      {"a€b", "a?b"},                     // no such character
      {"\xF0\x9F\x98\x80!", "?!"},        // four-byte character
      {"あ\xFFい", "\x82\xa0?\x82\xa2"},  // stray byte
      {"\xC3", "?"},                      // cut off at the end
      {"\xE3\x81"
       "z",
       "?z"},                   // cut off in the middle
      {"\xED\xA0\x80", "???"},  // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToSjis(c.utf8), c.sjis) << c.utf8;
}

}  // namespace
}  // namespace platform
