// The airship workshop's one scene: it starts at command 0, which every
// event of the map shares; its staging, flags, music and last warp; the 62
// messages where the scene has them; the objects and the two walkers.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "events/event_state.h"
#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

class AirshipWorkshopTest : public ::testing::Test {
 protected:
  // game_ is declared before g, and members initialize in declaration order, so g binds to a Game
  // that is already constructed.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
};

TEST_F(AirshipWorkshopTest, TheEventsAllStartTheSceneAtCommandZero) {
  Enter(g, 1440);
  // Every row ends in 0, the first command each event runs, so all twelve events enter the scene
  // at command 0. Events 2 and 3 share cell 8,20, as do 4 and 5 and 8 and 9, and in each pair only
  // the second row names a condition.
  ExpectEvents(g, {{1, 11, 17, 0, 1001, 2, 0, 0},
                   {2, 8, 20, 0, 1211, 1, 0, 0},
                   {3, 8, 20, 1, 1212, 1, 1, 0},
                   {4, 12, 15, 0, 1213, 1, 0, 0},
                   {5, 12, 15, 1, 1214, 1, 2, 0},
                   {6, 10, 8, 1, 65, 1901, 0, 0},
                   {7, 12, 18, 1, 40, 1902, 0, 0},
                   {8, 11, 12, 0, 1211, 1, 0, 0},
                   {9, 11, 12, 1, 1212, 1, 2, 0},
                   {11, 7, 8, 1, 39, 3, 0, 0},
                   {12, 15, 9, 1, 13, 5, 0, 0},
                   {13, 16, 9, 1, 6, 3, 0, 0}});
  // Condition 1 tests flag 2025 and condition 2 tests flag 2026. Event 3 names the first, and
  // events 5 and 9 name the second.
  ExpectConditions(g, {{1, CondFlagSet, "2025"}, {2, CondFlagSet, "2026"}});
  // The lathe shows its second look only while flag 2025 is set.
  EXPECT_EQ(ActiveWith(g, 8, 20, {}), 2);
  // Cell 12,15 pairs event 4 with event 5, which waits on flag 2026, so flag 2025 alone leaves
  // event 4 answering.
  EXPECT_EQ(ActiveWith(g, 12, 15, {2025}), 4);
  EXPECT_EQ(ActiveWith(g, 8, 20, {2025}), 3);
}

TEST_F(AirshipWorkshopTest, TheScene) {
  Enter(g, 1440);
  // Flag 2025 is set at command 22 and cleared at 30, the span in which the lathe shows its second
  // look. Flag 2023 is set at 4 and cleared at 54, and the scene ends with the warp at 138 marked
  // Last.
  ExpectCommands(g, {{0, OpWalkerSprite, "02 1322", Add},
                     {1, OpMusic, "022", Chain},
                     {2, OpFace, "01 1", Chain},
                     {3, OpLockInput, "1", Add},
                     {4, OpSetFlag, "2023 1", Add},
                     {5, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {7, OpWalkerStep, "2 01 0 0 01 01 1", Add},
                     {9, OpPanView, "0000 -064 000 -01", Add},
                     {14, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {19, OpFace, "01 5", Add},
                     {22, OpSetFlag, "2025 1", Add},
                     {27, OpWalkerSprite, "02 0000", Add},
                     {30, OpSetFlag, "2025 0", Add},
                     {31, OpWait, "00020", Add},
                     {39, OpWalkerSprite, "02 1323", Add},
                     {48, OpWalkerSprite, "01 1217", Add},
                     {51, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {53, OpHoldMusic, "0", Add},
                     {54, OpSetFlag, "2023 0", Add},
                     {61, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {65, OpWalkerSprite, "02 1320", Add},
                     {67, OpWalkerSprite, "02 1317", Add},
                     {73, OpWalkerStep, "3 01 0 0 01 01 1", Add},
                     {76, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {77, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {89, OpHoldMusic, "1", Chain},
                     {90, OpMusic, "054", Chain},
                     {93, OpFace, "01 2", Add},
                     {100, OpWalkerSprite, "02 1319", Add},
                     {114, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {124, OpWait, "00005", Add},
                     {130, OpWait, "00010", Add},
                     {136, OpWalkerSprite, "01 0000", Add},
                     {138, OpWarp, "0808 020 020 1 1", Last}});
  // Nothing is written past the warp, so 138 is the scene's final command.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(139), 0);
  // The messages, all in the top window, and no other command is one.
  const std::set<int> messages = {15,  16,  20,  21,  23,  24,  28,  29,  36,  37,  38,  40,  41,  43,  44,  47,
                                  49,  55,  57,  60,  62,  63,  64,  66,  68,  69,  71,  72,  75,  79,  80,  81,
                                  83,  85,  86,  88,  91,  94,  95,  96,  98,  99,  101, 104, 105, 107, 109, 111,
                                  112, 113, 115, 116, 117, 118, 123, 126, 127, 128, 129, 132, 133, 137};
  // A std::set drops duplicates, so this count catches a repeated or missing index in the literal.
  ASSERT_EQ(messages.size(), 62u);
  // Each command from 0 to 138 must be a message exactly when its index is in the set, which
  // catches both a missing message and a stray one.
  for (int i = 0; i <= 138; ++i) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i) == OpMessage, messages.count(i) == 1) << "command " << i;
  }
  // All six speaker rows fall on indices in the message set.
  ExpectSpeakers(g, {{20, "*1"}, {38, "*1"}, {43, "*1"}, {60, "*1"}, {91, "*1"}, {137, "*1"}});
}

}  // namespace
}  // namespace qrzt
