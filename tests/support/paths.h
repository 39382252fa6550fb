// Test support: where the build put the program, the sample data set and the
// tests' scratch folder. Only paths.cpp is compiled with the build folder's
// paths, so that no other file's compilation depends on where the checkout
// lives (a clone in another folder hits the compiler cache).
#pragma once

#include <filesystem>

namespace qrzt::testing_support {

// The sample data set the build generated.
const std::filesystem::path& SampleDataDir();
// The game program the build made.
const std::filesystem::path& ProgramFile();
// The road's program (tools/road).
const std::filesystem::path& RoadProgramFile();
// The checkout the build was made from.
const std::filesystem::path& SourceDir();
// The build's scratch folder; tests make folders of their own under it.
const std::filesystem::path& ScratchRoot();

}  // namespace qrzt::testing_support
