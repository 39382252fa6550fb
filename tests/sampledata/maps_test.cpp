// The sample map files read back through the game's own readers: every
// area map, world sector and test map, and every chip set they name.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "field/map_files.h"
#include "field/map_load.h"
#include "frame/game.h"
#include "sampledata.h"
#include "support/paths.h"

namespace qrzt {
namespace {

TEST(SampleMaps, EveryMapFileReadsBackWithItsSizeAndChipset) {
  auto g = std::make_unique<Game>();
  g->host.data = platform::DataFolder(testing_support::SampleDataDir());
  std::set<int16_t> chipsets;
  for (const sampledata::SampleMap& m : sampledata::SampleAreaMaps()) {
    SCOPED_TRACE(m.id);
    LoadMapFile(*g, m.id);
    EXPECT_EQ(g->field.MapLastX, m.width - 1);
    EXPECT_EQ(g->field.MapLastY, m.height - 1);
    EXPECT_EQ(g->field.ChipsetId, m.chipset);
    EXPECT_EQ(g->world.EncounterRange[1] != 0, m.encounters != 0);
    chipsets.insert(m.chipset);
  }
  for (const int16_t id : {1, 301, 101, 126, 150}) {
    SCOPED_TRACE(id);
    LoadMapFile(*g, id);
    chipsets.insert(g->field.ChipsetId);
  }
  for (const int16_t set : sampledata::kSampleChipsets) chipsets.insert(set);
  for (const int16_t set : chipsets) {
    SCOPED_TRACE(set);
    LoadMapChipset(*g, set);
    EXPECT_EQ(g->display.ChipsetSheet->Width(), 480);
    EXPECT_EQ(g->display.ChipsetSheet->Height(), 256);
  }
}

}  // namespace
}  // namespace qrzt
