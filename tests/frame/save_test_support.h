// Shared pieces of the save tests: a game whose data folder is a scratch
// folder of the test's own (save files land there), and the item sizes of
// the save file as its layout gives them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "frame/game.h"
#include "support/paths.h"
#include "support/scratch.h"

namespace qrzt::testing_saves {

namespace fs = std::filesystem;
using testing_support::TestScratchDir;
using testing_support::WriteBytes;

// Bytes of items 1..81 with every string empty.
constexpr std::array<int, 82> kItemBytes = {
    0,    2,     2,   2,    2,    374,  2000, 4000,  236,   96,    72,   2,   480, 16,    408, 408, 8000,
    2400, 16,    200, 2,    2,    2,    4,    200,   22000, 84,    594,  2,   2,   2,     400, 200, 4000,
    800,  200,   602, 8,    8000, 2000, 400,  714,   124,   42,    6000, 602, 800, 22000, 8,   400, 4000,
    4000, 12000, 236, 96,   200,  2400, 80,   2040,  2040,  40000, 2400, 16,  8,   200,   800, 84,  12000,
    236,  96,    200, 2400, 80,   2040, 2040, 40000, 4000,  16,    8,    200, 800, 84,
};

// Offset of item k (1..82: 82 is the end of the file) with every string empty.
constexpr int ItemOffset(int k) {
  int offset = 0;
  for (int i = 1; i < k; ++i) offset += kItemBytes[static_cast<size_t>(i)];
  return offset;
}

inline std::vector<uint8_t> FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh game whose data folder is dir, with the sample data's map files
// (a load checks the save's place against its map). Every item id has a
// name and a help text (so that a load keeps the inventory and the item
// types as they are), and the settings are filled (so that a load keeps
// them).
inline std::unique_ptr<Game> SaveTestGame(const fs::path& dir) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(dir);
  std::error_code ec;
  if (!fs::exists(dir / "mapdata", ec))
    fs::create_directory_symlink(testing_support::SampleDataDir() / "mapdata", dir / "mapdata");
  for (int i = 1; i < kItemIds; ++i) {
    g->db.ItemTexts.Name(i) = "品" + std::to_string(i);
    g->db.ItemTexts.Help(i) = "説明";
  }
  g->settings.ConfigValues[CfgBattleSpeed] = 3;
  for (int f : {2006, 2030, 2041, 2051, 2059, 2064}) g->EventFlags[static_cast<size_t>(f)] = 1;
  g->play.MonsterRecords(577, 1) = 1;
  g->party.ChargeGauge.fill(300);
  g->play.CurrentMapId = 504;
  return g;
}

inline int16_t I16At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int16_t>(b.at(at) | (b.at(at + 1) << 8));
}
inline int32_t I32At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b.at(at)) | (static_cast<uint32_t>(b.at(at + 1)) << 8) |
                              (static_cast<uint32_t>(b.at(at + 2)) << 16) |
                              (static_cast<uint32_t>(b.at(at + 3)) << 24));
}

// A test with a game of its own whose data folder is a scratch folder.
class SaveFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestScratchDir("saves");
    g_ = SaveTestGame(dir_);
  }
  fs::path Slot(int n) const { return dir_ / ("S" + std::to_string(n) + ".dat"); }

  fs::path dir_;
  std::unique_ptr<Game> g_;
};

}  // namespace qrzt::testing_saves
