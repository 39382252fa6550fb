// The escape spell's exit points: fixed rows, the gaps inside the ranges,
// and the rows that follow an event flag at the time of the call.
#include "party/exit_points.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "frame/game.h"

namespace qrzt {
namespace {

TEST(GetEscapePoint, ExitsByMapAndFlag) {
  const struct {
    int map;
    std::vector<std::pair<int, int16_t>> flags;
    std::array<int16_t, 3> exit;
  } cases[] = {
      {525, {}, {112, 66, 37}},
      {881, {}, {112, 66, 37}},
      {535, {}, {112, 66, 59}},
      {651, {}, {119, 47, 45}},
      {651, {{218, 1}}, {142, 26, 44}},
      {662, {{218, 2}}, {0, 0, 0}},  // a flag value the row does not name
      {795, {}, {0, 0, 0}},
      {795, {{2007, 1}}, {138, 28, 78}},
      {933, {}, {134, 63, 89}},
      {933, {{2042, 1}}, {134, 45, 69}},
      {937, {{2042, 1}}, {0, 0, 0}},
      {1300, {}, {1274, 12, 37}},
      {1300, {{316, 1}}, {1279, 12, 37}},
      {1274, {}, {0, 0, 0}},
      {1336, {{316, 5}}, {1274, 12, 37}},
      {950, {}, {940, 32, 14}},
      {940, {}, {940, 32, 14}},
      {730, {}, {0, 0, 0}},
      {731, {}, {730, 31, 26}},
      {1021, {}, {0, 0, 0}},
      {1189, {}, {0, 0, 0}},
      {1442, {}, {139, 85, 68}},
      {120, {}, {0, 0, 0}},
      {450, {}, {0, 0, 0}},
      {0, {}, {0, 0, 0}},
  };
  auto g = std::make_unique<Game>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    g->EventFlags = {};
    for (const auto& [flag, value] : c.flags) g->EventFlags[static_cast<size_t>(flag)] = value;
    for (int which = 0; which < 3; ++which)
      EXPECT_EQ(GetEscapePoint(*g, c.map, which), c.exit[static_cast<size_t>(which)]) << which;
    EXPECT_EQ(GetEscapePoint(*g, c.map, 3), 0);
  }
}

}  // namespace
}  // namespace qrzt
