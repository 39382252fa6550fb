// Rows that the last dungeon's maps share: a map's tables built by its
// block, the blink-out of a figure, a warp pad's eight commands, and the
// item-get run of a chest.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "events/script_text.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt::last_dungeon_rows {

using namespace map_rows;

class LastDungeonTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }

  // The map's tables as entering it builds them with these flags set, and
  // no fault reported.
  void Build(int16_t id, std::initializer_list<int> flags = {}) {
    g.events.ScriptFaults.clear();
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Nothing at all: no event on any cell, no condition, no command.
  void ExpectNothingBuilt() {
    int cells = 0;
    for (int layer = 0; layer < kEventLayers; ++layer) {
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) cells += g.field.EventGrid(x, y, layer) != 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(cells, 0);
    for (int i = 0; i < kScriptCount; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << "command " << i;
    for (int c = 0; c < 100; ++c) EXPECT_EQ(g.field.ConditionTable.ConditionKind(c), 0) << "condition " << c;
  }
  // Six rounds from command first: wait 3, flag cleared, wait 3, flag set.
  void ExpectBlinkOut(int first, int flag) {
    char set[8], clear[8];
    std::snprintf(set, sizeof set, "%04d 1", flag);
    std::snprintf(clear, sizeof clear, "%04d 0", flag);
    for (int k = 0; k < 6; ++k) {
      const int i = first + 4 * k;
      ExpectCommands(g, {{i, OpWait, "00003", Add},
                         {i + 1, OpSetFlag, clear, Add},
                         {i + 2, OpWait, "00003", Add},
                         {i + 3, OpSetFlag, set, Add}});
    }
  }
  // A warp pad's eight commands from first: the slide, its wait and the
  // warp within the map.
  void ExpectPad(int first, const std::string& pan, const std::string& wait, const std::string& warp) {
    ExpectCommands(g, {{first, OpLockInput, "1", Add},
                       {first + 1, OpHideLeader, "1", Add},
                       {first + 2, OpPanView, pan, Add},
                       {first + 3, OpWait, wait, Add},
                       {first + 4, OpPanView, "0000 0000 000 000", Chain},
                       {first + 5, OpWarp, warp, Add},
                       {first + 6, OpHideLeader, "0", Add},
                       {first + 7, OpLockInput, "0", Last}});
  }
  // A chest's item-get run from first: the item, its flag, the jingle and
  // the message naming it; its condition tests the flag.
  void ExpectItemGet(int first, const std::string& item, const std::string& flag, int c) {
    ExpectCommands(g, {{first, OpItem, item + " 1 0", Add},
                       {first + 1, OpSetFlag, flag + " 1", Add},
                       {first + 2, OpSound, "0806", Add},
                       {first + 3, OpMessage, Text(first + 3), Last}});
    EXPECT_NE(Text(first + 3).find("」を手に入れた"), std::string::npos) << Text(first + 3);
    ExpectConditions(g, {{c, CondFlagSet, flag}});
  }
};

}  // namespace qrzt::last_dungeon_rows
