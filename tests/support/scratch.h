// Test support: scratch folders of a test's own under the build's scratch
// folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qrzt::testing_support {

// An empty folder <scratch root>/<name> (emptied when it was there).
std::filesystem::path ScratchDir(const std::string& name);
// An empty folder of the running test's own: the prefix and the test's name.
std::filesystem::path TestScratchDir(const std::string& prefix);
// Removes a scratch folder and everything in it; a folder already gone is
// no error.
void RemoveScratchDir(const std::filesystem::path& dir);
// A data folder of the test's own: every file of the sample data linked in
// but the one named in except (so the test can write its own).
std::filesystem::path LinkedSampleData(const std::string& name, const std::string& except = "");
// Writes the bytes as the whole file (a test's own input files; the game's
// files go through its own writer).
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace qrzt::testing_support
