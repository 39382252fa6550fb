// The argument format of every event command and of every event condition:
// which numbers sit in which character columns, how the game writes each
// (its digits) and which values it may hold. One table serves both ways:
// the area scripts' writer formats every argument from typed values through
// it, and the integrity checks read every written argument back through it
// and name any text its command would read differently from how it was meant.
//
// A field is read as the command reads it: the characters at its columns
// (blanks skipped, an optional sign) as a number, or the whole argument. It
// is written right-aligned in its columns, zero-padded to its digits ("0170"
// for a four-digit flag, " 008" for a pan step of three digits in four
// columns); the columns between fields are blanks. Messages, captions and
// the question of a choice are free text from their column to the end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qrzt {

// One numeric field: 1-based first column and width (0 = the whole
// argument), the digits the game writes, and the values it may hold. A field
// the command does not read is always written as its min.
struct ArgFieldFormat {
  const char* name;
  uint8_t column;
  uint8_t width;
  uint8_t digits;
  int32_t min, max;
  bool unread = false;
};

// The format of a command code's argument (or of a condition kind's): its
// fields, then free text from text_column (0 = none), and the layout the
// game's tables write it in.
struct ArgFormat {
  int16_t code;
  const char* name;
  const char* layout;
  std::span<const ArgFieldFormat> fields;
  uint8_t text_column = 0;
};

// The format of command code `code`, for the argument text (a warp whose
// argument starts with a sign is relative and has a format of its own);
// nullptr for a code without a meaning.
const ArgFormat* CommandFormatOf(int16_t code, std::string_view text = {});
// The format of the argument of condition kind `kind`; nullptr for a kind
// without one.
const ArgFormat* ConditionFormatOf(int16_t kind);

// The argument text of the values (one per field, in order) and the free
// text; empty and a description in *fault when a value lies outside its
// field or there are too few or too many.
std::string FormatArg(const ArgFormat& format, std::initializer_list<int32_t> values, std::string_view text = {},
                      std::string* fault = nullptr);
std::string FormatArg(const ArgFormat& format, std::span<const int32_t> values, std::string_view text = {},
                      std::string* fault = nullptr);

// The values of every field as the command reads them from the text.
std::vector<int32_t> ReadArgFields(const ArgFormat& format, std::string_view text, bool condition = false);

// Why a written argument is not what its format writes (a number in the
// wrong columns, a value out of range, text where the command reads none),
// or nothing when it reads back as written. A code without a format is a
// fault too.
std::optional<std::string> CommandArgFault(int16_t code, std::string_view text);
std::optional<std::string> ConditionArgFault(int16_t kind, std::string_view text);

// The text a command's argument reads as: its fields written back in the
// game's columns and digits, and any free text, so that two arguments that a
// command reads alike look alike. The text as it stands for a code without a
// format.
std::string CanonicalCommandArg(int16_t code, std::string_view text);
std::string CanonicalConditionArg(int16_t kind, std::string_view text);

}  // namespace qrzt
