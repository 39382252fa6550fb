// A small GIF89a writer for the sample data's GIF pictures: one image, one
// global colour table of the picture's own colours, LZW-compressed pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/surface.h"

namespace sampledata {

// The GIF file of a surface, each 565 pixel widened as the platform shows
// it. The colour table lists the colours in order of first appearance
// (row by row), so the top-left pixel is index 0. Throws std::runtime_error
// when the surface has more than 256 colours.
std::vector<uint8_t> EncodeGif(const platform::Surface& s);

// Encodes and writes the file. The data set is written whole by one run,
// so a file needs no atomic replacement.
void SaveGif(const platform::Surface& s, const std::filesystem::path& file);

}  // namespace sampledata
