// Picture files (BMP, GIF, PNG) loaded into RGB565 surfaces, and frames
// saved as PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/surface.h"

namespace platform {

// The largest picture read: each side at most kMaxPictureSide pixels and
// at most kMaxPicturePixels in all (32 MB as a 16-bit surface). The size in
// a file's header is checked against these before anything is allocated.
constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;

// Loads a picture file as it is (no colour key set); throws FileError naming
// the file when it is missing, not a regular file, not a BMP, GIF or PNG
// picture, larger than the bounds above, or damaged.
SurfaceRef LoadPicture(const std::filesystem::path& file);

// The same for a picture file's bytes; name is the file named in errors.
SurfaceRef DecodePicture(std::span<const uint8_t> bytes, const std::string& name);

// Writes a surface as a 24-bit PNG, each 565 component widened by repeating
// its top bits; throws FileError on failure.
void SavePng(const Surface& s, const std::filesystem::path& file);

// Writes a surface as a BMP (the sample data generator's pictures): 8-bit
// palette indexes when it holds at most 256 colours, a third of the bytes to
// read and decode, else 24-bit; widened as SavePng does either way.
void SaveBmp(const Surface& s, const std::filesystem::path& file);

}  // namespace platform
