// The fixture of the past world's maps: a map built through the range
// table with a set of flags, no fault reported; and the check of messages
// that end their events.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "map_rows.h"

namespace qrzt::map_rows {

class PastWorldTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  void Build(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Messages (either window) after which their events end.
  void ExpectLastMessages(std::initializer_list<int> commands) const {
    for (const int i : commands) {
      const int16_t code = g.events.ScriptTable.ScriptCode(i);
      EXPECT_TRUE(code == OpMessage || code == OpMessageBottom) << "command " << i << " is " << code;
      EXPECT_EQ(g.events.ScriptTable.ScriptNext(i), 0) << "command " << i;
    }
  }
  // A map without a block: nothing but the loader's event 499.
  void ExpectNothingBuilt(int16_t id) {
    Build(id);
    for (int layer = 0; layer < kEventLayers; ++layer) {
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          ASSERT_EQ(g.field.EventGrid(x, y, layer), 0)
              << "map " << id << " (" << x << ", " << y << ", " << layer << ")";
        }
      }
    }
    for (int i = 0; i < kScriptCount; ++i) ASSERT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << "map " << id;
  }
};

}  // namespace qrzt::map_rows
