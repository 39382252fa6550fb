// Texts are Shift_JIS (code page 932) in data and save files and UTF-8 in
// memory and on screen; these convert at the file boundary.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes that are not valid Shift_JIS become U+FFFD.
std::string SjisToUtf8(std::string_view sjis);
// Characters that Shift_JIS cannot hold become "?".
std::string Utf8ToSjis(std::string_view utf8);

}  // namespace platform
