// Picture files (BMP, GIF, PNG) loaded into RGB565 surfaces, and frames
// saved as PNG.
#pragma once

#include <filesystem>

#include "platform/surface.h"

namespace platform {

// Loads a picture file as it is (no colour key set); throws FileError naming
// the file when it is missing or not a picture.
SurfaceRef LoadPicture(const std::filesystem::path& file);

// Writes a surface as a 24-bit PNG, each 565 component widened by repeating
// its top bits; throws FileError on failure.
void SavePng(const Surface& s, const std::filesystem::path& file);

// Writes a surface as a 24-bit BMP (the sample data generator's pictures).
void SaveBmp(const Surface& s, const std::filesystem::path& file);

}  // namespace platform
