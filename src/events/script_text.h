// Argument texts of event commands and the message texts they carry: fields
// cut out by 1-based character columns and read as decimal numbers, and the
// UTF-8 character counting that the columns and the message window need
// (texts are UTF-8 in memory; a column or a typed character is one
// character, whatever its byte length).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qrzt {

// A byte that continues a UTF-8 sequence rather than starting a character.
constexpr bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// The number of characters of a UTF-8 text.
constexpr size_t CharCount(std::string_view text) {
  size_t n = 0;
  for (const char c : text) n += !IsContinuation(c);
  return n;
}
// The byte length of the first n characters of a UTF-8 text (the whole text
// when it has fewer).
size_t CharPrefixBytes(std::string_view text, size_t n);
// Characters first .. first + length - 1 (1-based) of a UTF-8 text; empty
// when the text ends before first.
std::string_view CharMid(std::string_view text, size_t first, size_t length);
// The text from character first (1-based) to its end.
std::string_view CharRest(std::string_view text, size_t first);

// A field read as a decimal integer: blanks anywhere are skipped, an
// optional sign may come before the first digit, reading stops at the first
// other character, and no digits read 0. Values beyond the 32-bit range are
// held at its ends.
int32_t ReadNumber(std::string_view field);
// The field at columns first .. first + width - 1, read as a number.
inline int32_t ArgField(std::string_view arg, size_t first, size_t width) {
  return ReadNumber(CharMid(arg, first, width));
}

// Every occurrence of from in text replaced by to, left to right, without
// overlaps; an empty from changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace qrzt
