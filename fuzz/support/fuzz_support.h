// What the fuzz targets share: the name their input goes by, and the check
// that a refusal reads as the game's refusals must: one line that names the
// file and says what is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>

namespace qrzt::fuzz {

// The file name every target gives its input.
inline const std::string kInputName = "fuzz-input.dat";

inline std::span<const uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, size}; }
inline std::string Text(const uint8_t* data, size_t size) { return std::string(data, data + size); }

// Aborts (a finding) when the message of a refusal is not one line of
// printable UTF-8 text, does not name the input, says nothing after the
// name, or runs past a few hundred characters.
void CheckRefusal(const std::exception& e);

}  // namespace qrzt::fuzz
