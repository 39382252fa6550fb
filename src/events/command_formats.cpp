/*
 * Turns typed values into event command and condition arguments laid out in fixed character
 * columns, reads those columns back, and checks written arguments by rereading and rewriting them.
 * FormatArg checks each value's count, range and width and writes its digits right-aligned at the
 * field's column. ReadArgFields cuts each field back out. Canonical chains the two, so ArgFault
 * and the Canonical…Arg functions can compare a text against what its command would actually read,
 * or replace it with that.
 */
#include "events/command_formats.h"

#include <algorithm>
#include <cstdio>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/conditions.h"
#include "field/field_state.h"

namespace qrzt {

namespace {

using F = ArgFieldFormat;

// A value in the field's digits, signed where it is negative (and, for the
// relative warp's offset, where it is not).
std::string Digits(const F& f, int32_t v, bool plus) {
  char buf[24];
  if (plus || v < 0) {
    // The sign takes one of the field's digits: the relative warp's offset 5 in four digits writes
    // "+005" and -12 writes "-012". A one-digit field still keeps one digit after its sign.
    std::snprintf(buf, sizeof buf, "%c%0*d", v < 0 ? '-' : '+', std::max(f.digits - 1, 1), v < 0 ? -v : v);
  } else {
    // Zero-padded to the field's digits: flag 170 in four digits writes "0170".
    std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(f.digits), v);
  }
  return buf;
}

std::string Name(const ArgFormat& format) { return format.name; }

}  // namespace

std::string FormatArg(const ArgFormat& format, std::initializer_list<int32_t> values, std::string_view text,
                      std::string* fault) {
  return FormatArg(format, std::span<const int32_t>(values.begin(), values.size()), text, fault);
}

std::string FormatArg(const ArgFormat& format, std::span<const int32_t> values, std::string_view text,
                      std::string* fault) {
  auto fail = [&](std::string why) {
    if (fault) *fault = Name(format) + ": " + why;
    return std::string();
  };
  if (values.size() != format.fields.size()) {
    return fail(std::to_string(values.size()) + " values for " + std::to_string(format.fields.size()) + " fields");
  }
  // Compared by address, so only the kRelativeWarp table itself gets the signed first field.
  const bool relative = &format == &arg_formats::kRelativeWarp;
  std::string out;
  size_t k = 0;
  for (const int32_t v : values) {
    const F& f = format.fields[k];
    if (v < f.min || v > f.max) {
      return fail(std::string(f.name) + " " + std::to_string(v) + " lies outside " + std::to_string(f.min) + ".." +
                  std::to_string(f.max));
    }
    std::string digits = Digits(f, v, relative && k == 0);
    // A whole-argument field (width 0) takes exactly as many columns as its digits, so it can
    // never fail the fit test below.
    const size_t width = f.width == 0 ? digits.size() : f.width;
    if (digits.size() > width)
      return fail(std::string(f.name) + " " + std::to_string(v) + " does not fit its columns");
    if (out.size() < f.column - 1u) out.append(f.column - 1u - out.size(), ' ');
    // Right-aligns the digits: pan step 8, three digits in four columns at column 10, lands as "
    // 008" after nine earlier characters.
    out.append(width - digits.size(), ' ');
    out += digits;
    ++k;
  }
  if (format.text_column != 0) {
    // Blanks up to the text's column: OpChoice target 12 writes "012", one blank, then the
    // question from column 5.
    if (out.size() < format.text_column - 1u) out.append(format.text_column - 1u - out.size(), ' ');
    out += text;
  } else if (!text.empty()) {
    return fail("takes no text");
  }
  return out;
}

int32_t ReadArgField(const ArgFieldFormat& field, std::string_view text, bool condition) {
  const std::string_view cut = field.width == 0 ? text : CharMid(text, field.column, field.width);
  // Conditions read with Val and commands with ReadNumber, so each value matches what its runtime
  // reads.
  return condition ? Val(cut) : ReadNumber(cut);
}

std::vector<int32_t> ReadArgFields(const ArgFormat& format, std::string_view text, bool condition) {
  std::vector<int32_t> values;
  values.reserve(format.fields.size());
  for (const F& f : format.fields) values.push_back(ReadArgField(f, text, condition));
  return values;
}

namespace {

std::string Canonical(const ArgFormat& format, std::string_view text, bool condition, std::string* fault) {
  std::vector<int32_t> values = ReadArgFields(format, text, condition);
  for (size_t k = 0; k < values.size(); ++k) {
    // Unread fields are rewritten as their min, so any other value there makes ArgFault report the
    // text; kStep's count must read 1.
    if (format.fields[k].unread) values[k] = format.fields[k].min;
  }
  const std::string_view rest = format.text_column == 0 ? std::string_view() : CharRest(text, format.text_column);
  return FormatArg(format, std::span<const int32_t>(values), rest, fault);
}

std::optional<std::string> ArgFault(const ArgFormat* format, const char* what, int16_t code, std::string_view text,
                                    bool condition) {
  if (!format) return std::string(what) + " " + std::to_string(code) + " has no argument format";
  // A pure free-text argument has no columns to check.
  if (format->fields.empty() && format->text_column == 1) return std::nullopt;
  std::string fault;
  std::string canonical = Canonical(*format, text, condition, &fault);
  if (!fault.empty()) return fault + " in \"" + std::string(text) + "\"";
  if (format->text_column > 1) {
    // The separator column before the text is not read.
    const size_t sep = format->text_column - 2;
    // With OpChoice's text_column 5, sep is 3, the fourth character. Whatever stands there in the
    // text, even a character of several bytes, is copied over canonical's blank so it never counts
    // as a difference.
    if (CharCount(text) > sep && canonical.size() > sep) {
      const size_t at = CharPrefixBytes(text, sep);
      const size_t len = CharPrefixBytes(text.substr(at), 1);
      canonical.replace(sep, 1, text.substr(at, len));
    }
  }
  // Any other difference means the command would read the text unlike its layout.
  if (canonical != text) {
    return Name(*format) + ": \"" + std::string(text) + "\" reads as \"" + canonical + "\" (" + format->layout +
           ")";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CommandArgFault(int16_t code, std::string_view text) {
  return ArgFault(CommandFormatOf(code, text), "command code", code, text, false);
}

std::optional<std::string> ConditionArgFault(int16_t kind, std::string_view text) {
  return ArgFault(ConditionFormatOf(kind), "condition kind", kind, text, true);
}

std::string CanonicalCommandArg(int16_t code, std::string_view text) {
  const ArgFormat* format = CommandFormatOf(code, text);
  // Without a format, for pure text, or (below) on a fault, the text comes back unchanged, so
  // callers always get an argument.
  if (!format || (format->fields.empty() && format->text_column == 1)) return std::string(text);
  std::string fault;
  std::string out = Canonical(*format, text, false, &fault);
  return fault.empty() ? out : std::string(text);
}

std::string CanonicalConditionArg(int16_t kind, std::string_view text) {
  const ArgFormat* format = ConditionFormatOf(kind);
  if (!format) return std::string(text);
  std::string fault;
  std::string out = Canonical(*format, text, true, &fault);
  return fault.empty() ? out : std::string(text);
}

}  // namespace qrzt
