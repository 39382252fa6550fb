// The hall of graves (729): thirteen inscriptions and the unseen knight.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Enters map 729 and checks its event rows, the knight scene's commands and its two flag
// conditions. It then walks commands 2..14 to confirm that each of the thirteen inscriptions is a
// single message that ends its event, with thirteen distinct texts. The last check shows that with
// flag 246 set, the topmost event 32 wins at the knight's cell 17,30.
TEST(HallOfGravesTest, TheInscriptionsAndTheKnight) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  Enter(g, 729);
  ExpectEvents(g, {{1, 17, 34, 0, 1001, 2, 0, 1},
                   {11, 17, 27, 0, 1000, 1, 0, 2},
                   {12, 14, 24, 0, 1000, 1, 0, 3},
                   {13, 11, 21, 0, 1000, 1, 0, 4},
                   {14, 8, 18, 0, 1000, 1, 0, 5},
                   {15, 23, 15, 0, 1000, 1, 0, 6},
                   {16, 11, 15, 0, 1000, 1, 0, 7},
                   {17, 14, 12, 0, 1000, 1, 0, 8},
                   {18, 17, 9, 0, 1000, 1, 0, 9},
                   {19, 20, 12, 0, 1000, 1, 0, 10},
                   {20, 26, 18, 0, 1000, 1, 0, 11},
                   {21, 23, 21, 0, 1000, 1, 0, 12},
                   {22, 20, 24, 0, 1000, 1, 0, 13},
                   {23, 17, 18, 0, 1000, 1, 0, 14},
                   {30, 17, 30, 0, 1000, 1, 0, 15},
                   {31, 17, 30, 1, 1012, 3, 1, 0},
                   {32, 17, 30, 2, 1001, 3, 2, 0}});
  // The knight's script runs from the input lock at 15 to the unlock at 47. It sets flag 245 after
  // the battle and 246 later, the two flags tested by conditions 1 and 2.
  ExpectCommands(g, {{1, OpWarp, "0121 076 084 1 1", Last},
                     {15, OpLockInput, "1", Add},
                     {18, OpMessage, g.events.ScriptText[18], Add},
                     {19, OpBattle, "00146", Add},
                     {20, OpMessageBottom, g.events.ScriptText[20], Add},
                     {21, OpSetFlag, "0245 1", Add},
                     {26, OpSetFlag, "0246 1", Add},
                     {27, OpLeaderOverride, "00", Add},
                     {28, OpHoldMusic, "0", Chain},
                     {41, OpFace, "00 2", Add},
                     {42, OpSound, "0809", Chain},
                     {43, OpWait, "00100", Chain},
                     {45, OpGrantJob, "99 024", Add},
                     {46, OpHoldMusic, "1", Add},
                     {47, OpLockInput, "0", Last}});
  // Each sign names a guardian of its own and ends its event.
  std::set<std::string> texts;
  // Indices 2..14 are the command numbers of events 11..23, one per sign.
  for (int i = 2; i <= 14; ++i) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
    // A next of 0 is expected for every sign, so a second command chained onto any sign fails
    // here.
    EXPECT_EQ(g.events.ScriptTable.ScriptNext(i), 0) << i;
    texts.insert(g.events.ScriptText[static_cast<size_t>(i)]);
  }
  // The set drops duplicates, so a size of 13 fails if any two signs share a text.
  EXPECT_EQ(texts.size(), 13u);
  ExpectConditions(g, {{1, CondFlagSet, "245"}, {2, CondFlagSet, "246"}});
  EXPECT_EQ(ActiveWith(g, 17, 30, {246}), 32);
}

}  // namespace
}  // namespace qrzt
