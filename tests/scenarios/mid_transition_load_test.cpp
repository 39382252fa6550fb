// States written by --state-out while the field was in a transition, kept
// among the play target's seeds: in the last frames of a map change's wipe
// (the leader, on foot or aboard the airship, still hidden by it) and during
// an encounter flash (the tiles zoomed). Neither transition goes on after a
// load, so the load ends it: the party is drawn and the tiles at their size.
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/save_file.h"
#include "frame/state.h"
#include "modes/saves.h"
#include "support/paths.h"
#include "visible_load.h"

namespace qrzt {
namespace {

namespace fs = std::filesystem;

TEST(MidTransitionLoad, TheFieldShowsThePartyAndTheTilesAtTheirSize) {
  const struct {
    const char* file;
    int32_t hidden, zoom, vehicle;
  } cases[] = {
      {"mid-wipe-on-foot.dat", 1, 0, 0},  // the world map, on foot
      {"mid-wipe-airship.dat", 1, 0, 4},  // the world map, the airship climbing
      {"mid-flash.dat", 0, 5, 0},         // the world map, an encounter flash
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path state = testing_support::SourceDir() / "fuzz/corpus/play" / c.file;
    // The state holds what the transition left in it.
    const auto s = ReadSaveFile(state);
    ASSERT_EQ(s->MergedGameVar(HideLeader), c.hidden);
    ASSERT_EQ(s->MergedGameVar(FieldZoom), c.zoom);
    ASSERT_EQ(s->MergedGameVar(Vehicle), c.vehicle);
    EXPECT_EQ(road::LoadedPartyProblem(testing_support::SampleDataDir(), state), "");
  }
}

}  // namespace
}  // namespace qrzt
