// The crystals' chamber: the way back, the stacked figures and crystals with
// their flags, and the climax scene's fixed commands from the trigger row
// to the warp into the closing sequence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Every test builds its own Game on the heap through game_, and g is a reference to it; g can be
// bound only because game_ is declared first and so is constructed before g.
class FourCrystalsChamberTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // Returns a copy of script text i from ScriptText, so the messages test can look inside a single
  // message rather than only at whole commands.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
};

TEST_F(FourCrystalsChamberTest, TheWayBackTheTriggerRowAndTheConditions) {
  Enter(g, 742);
  // Event 1 at (23, 41) starts at command 1. Event 70 covers the three tiles x 22 to 24 on row 26,
  // and every one of those tiles starts at command 2, so any step onto that row starts the scene.
  ExpectEvents(g, {{1, 23, 41, 0, 1001, 2, 0, 1},
                   {70, 22, 26, 0, 1001, 2, 0, 2},
                   {70, 23, 26, 0, 1001, 2, 0, 2},
                   {70, 24, 26, 0, 1001, 2, 0, 2}});
  // Command 1 is a lone warp to map 740 that ends its script. Command 2 locks input and goes on
  // into the scene that the scene test checks further on.
  ExpectCommands(g, {{1, OpWarp, "0740 024 005 0 1", Last}, {2, OpLockInput, "1", Add}});
  // The event rows refer to conditions by number. Condition 5 therefore means flag 218, and
  // conditions 6 and 7 mean flags 219 and 220.
  ExpectConditions(g, {{1, CondFlagSet, "214"},
                       {2, CondFlagSet, "2018"},
                       {3, CondFlagSet, "216"},
                       {4, CondFlagSet, "217"},
                       {5, CondFlagSet, "218"},
                       {6, CondFlagSet, "219"},
                       {7, CondFlagSet, "220"}});
  // Nothing at command 0: examining a leader or a crystal runs nothing.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
}

TEST_F(FourCrystalsChamberTest, TheLeadersThePartysFigureAndTheKnights) {
  Enter(g, 742);
  // The four leaders sit on layer 0 with condition 0 and command 0. Tile (23, 24) stacks events 30
  // to 34 on layers 0 to 4 under conditions 0 to 4. Each knight pair on row 19 or row 25 shows its
  // layer-1 event only under condition 5.
  ExpectEvents(g, {{40, 24, 18, 0, 5, 1901, 0, 0},
                   {42, 23, 15, 0, 63, 1902, 0, 0},
                   {44, 25, 17, 0, 64, 1903, 0, 0},
                   {46, 22, 16, 0, 47, 1904, 0, 0},
                   {30, 23, 24, 0, 1001, 1905, 0, 0},
                   {31, 23, 24, 1, 65, 1905, 1, 0},
                   {32, 23, 24, 2, 13, 1905, 2, 0},
                   {33, 23, 24, 3, 39, 1905, 3, 0},
                   {34, 23, 24, 4, 6, 1905, 4, 0},
                   {48, 23, 19, 0, 1001, 1906, 0, 0},
                   {49, 23, 19, 1, 44, 1906, 5, 0},
                   {50, 23, 25, 0, 1001, 1907, 0, 0},
                   {51, 23, 25, 1, 43, 1907, 5, 0},
                   {52, 22, 25, 0, 1001, 1908, 0, 0},
                   {53, 22, 25, 1, 9, 1908, 5, 0},
                   {54, 24, 25, 0, 1001, 1909, 0, 0},
                   {55, 24, 25, 1, 50, 1909, 5, 0}});
  // The party's figure shows the highest layer whose flag is set.
  struct Case {
    std::vector<int> flags;
    int event;
  };
  // Traced: with no flags only the unconditional layer 0 qualifies, giving 30. {214, 2018} meets
  // conditions 1 and 2, so layer 2 (event 32) wins. {2018, 216} meets condition 3 without 1,
  // giving 33. {214, 216, 217} reaches condition 4, giving 34.
  const Case cases[] = {{{}, 30}, {{214}, 31}, {{214, 2018}, 32}, {{2018, 216}, 33}, {{214, 216, 217}, 34}};
  for (const Case& c : cases) {
    // Flags are cleared before every case, so flags left over from the case before cannot raise
    // the result.
    g.EventFlags.fill(0);
    for (const int f : c.flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    EXPECT_EQ(GetActiveEventAt(g, 23, 24), c.event);
  }
}

TEST_F(FourCrystalsChamberTest, TheCrystalsGlowAndVanish) {
  Enter(g, 742);
  // The same six event ids are placed at all four crystals, and each crystal fills its tile (x, y)
  // and the tile below it.
  constexpr std::pair<int, int> kCrystals[] = {{21, 10}, {19, 12}, {23, 12}, {21, 14}};
  for (const auto& [x, y] : kCrystals) {
    SCOPED_TRACE("crystal at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    // Both tiles have three layers: layer 0 is unconditional, layer 1 uses condition 6 (flag 219,
    // the glow) and layer 2 uses condition 7 (flag 220).
    ExpectEvents(g, {{60, x, y, 0, 1031, 1, 0, 0},
                     {61, x, y + 1, 0, 1056, 1, 0, 0},
                     {62, x, y, 1, 1133, 1, 6, 0},
                     {63, x, y + 1, 1, 1158, 1, 6, 0},
                     {64, x, y, 2, 1001, 1, 7, 0},
                     {65, x, y + 1, 2, 1001, 1, 7, 0}});
    g.EventFlags.fill(0);
    // With no flags set, only layer 0 qualifies, so (x, y) gives 60.
    EXPECT_EQ(GetActiveEventAt(g, x, y), 60);
    EXPECT_EQ(ActiveWith(g, x, y + 1, {219}), 63);
    // Gone whatever the glow says.
    EXPECT_EQ(ActiveWith(g, x, y, {220}), 64);
    // Flags are cleared again so that the lower tile's check sees flag 220 alone.
    g.EventFlags.fill(0);
    EXPECT_EQ(ActiveWith(g, x, y + 1, {220}), 65);
  }
  // Events 60 and 65 each fill exactly four cells, one for each crystal.
  EXPECT_EQ(CellsOf(g, 60), 4);
  EXPECT_EQ(CellsOf(g, 65), 4);
}

TEST_F(FourCrystalsChamberTest, TheSceneTheBattleAndTheCrystals) {
  Enter(g, 742);
  // Only the listed command indices are checked here. Flags 214, 216, 2018 and 218 decide which
  // figure and knights show. Flag 219 makes the crystals glow at command 160, and flag 220, set
  // from command 172 on, takes them away. The pans at 27 and 31 cancel each other out (±32 and
  // ±64). Draw mode goes to 02 at 208 and back to 01 at 222. The shake starts with 999 999 at 226
  // and is reset to 000 000 at 287.
  ExpectCommands(g, {{3, OpMusic, "160", Chain},
                     {4, OpFace, "01 7", Add},
                     {8, OpFace, "05 7", Add},
                     {9, OpPanView, "0000 0160 000 080", Add},
                     {11, OpFace, "01 1", Chain},
                     {14, OpFace, "04 1", Add},
                     {17, OpSetFlag, "0214 1", Chain},
                     {18, OpWalkerStep, "4 01 0 0 05 02 1", Add},
                     {21, OpWalkerStep, "4 01 0 0 05 02 1", Add},
                     {22, OpPanView, "0000 -016 000 -02", Add},
                     {24, OpWalkerStep, "1 01 0 0 04 01 1", Add},
                     {27, OpPanView, "0032 0064 002 002", Add},
                     {31, OpPanView, "-032 -064 -02 -02", Add},
                     {34, OpSetFlag, "0214 0", Add},
                     {35, OpSetFlag, "0216 1", Add},
                     {37, OpWalkerStep, "4 01 0 0 02 02 1", Add},
                     {44, OpFace, "06 7", Add},
                     {45, OpWalkerStep, "1 01 0 0 02 16 1", Add},
                     {49, OpWalkerStep, "1 01 0 0 02 16 1", Add},
                     {50, OpSetFlag, "0218 1", Add},
                     {51, OpSound, "0103", Add},
                     {57, OpMusic, "032", Chain},
                     {59, OpWalkerStep, "4 01 0 0 07 01 1", Chain},
                     {61, OpWalkerStep, "4 01 0 0 09 01 1", Add},
                     {64, OpWalkerStep, "2 01 1 1 05 01 0", Chain},
                     {65, OpWalkerStep, "4 01 0 0 09 01 1", Add},
                     {68, OpWalkerStep, "2 01 1 1 05 01 0", Chain},
                     {70, OpFace, "05 5", Add},
                     {76, OpWalkerStep, "4 01 0 0 09 01 1", Add},
                     {80, OpMusic, "148", Chain},
                     {84, OpWalkerStep, "4 01 0 0 04 01 1", Add},
                     {87, OpFace, "04 1", Add},
                     {89, OpBattle, "00130", Add},
                     {90, OpMusic, "144", Chain},
                     {91, OpWalkerStep, "1 01 1 1 09 08 1", Chain},
                     {93, OpWalkerStep, "1 01 1 1 08 08 1", Add},
                     {96, OpSound, "0160", Add},
                     {97, OpWalkerStep, "1 01 1 1 06 08 1", Add},
                     {100, OpSetFlag, "0218 0", Add},
                     {111, OpWait, "00002", Add},
                     {112, OpWalkerStep, "3 01 0 0 05 01 1", Add},
                     {114, OpFace, "06 3", Add},
                     {132, OpSetFlag, "0218 0", Add},
                     {138, OpSetFlag, "0216 0", Add},
                     {139, OpSetFlag, "2018 1", Add},
                     {145, OpSetFlag, "0214 1", Add},
                     {156, OpMusic, "156", Chain},
                     {160, OpSetFlag, "0219 1", Add},
                     {161, OpPanView, "0000 0032 000 002", Add},
                     {171, OpWait, "00009", Add},
                     {172, OpSetFlag, "0220 1", Add},
                     {176, OpSetFlag, "0220 0", Add},
                     {180, OpSetFlag, "0220 1", Add},
                     {185, OpWait, "00005", Add},
                     {188, OpSetFlag, "0220 1", Add},
                     {190, OpStartEffect, "01 1 001", Add},
                     {207, OpWait, "00002", Add},
                     {208, OpMapDrawMode, "02", Add},
                     {209, OpSetFlag, "0220 1", Add},
                     {221, OpStartEffect, "01 1 002", Add},
                     {222, OpMapDrawMode, "01", Add},
                     {226, OpShake, "999 999", Add},
                     {229, OpSpecial, "09", Add},
                     {238, OpWalkerStep, "4 01 1 1 05 01 1", Add},
                     {242, OpWalkerStep, "4 01 1 1 04 01 1", Chain},
                     {243, OpFace, "05 1", Add},
                     {250, OpWalkerStep, "4 01 1 1 05 02 1", Add},
                     {260, OpWalkerStep, "4 01 1 1 05 08 1", Add},
                     {276, OpWalkerStep, "4 01 1 1 01 16 1", Chain},
                     {283, OpWalkerStep, "4 01 1 1 05 16 1", Add},
                     {284, OpHideLeader, "1", Add},
                     {285, OpPanView, "0000 000 000 000", Add},
                     {287, OpShake, "000 000", Add},
                     {288, OpStartEffect, "01 1 003", Add},
                     {289, OpWait, "00400", Add},
                     {290, OpNoWorldView, "1", Add},
                     {291, OpWarp, "0743 008 010 0 0", Last}});
  // Command 292 is empty, so the warp to map 743 at 291 is the scene's final command.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(292), 0);
}

TEST_F(FourCrystalsChamberTest, TheMessagesSitInTheirWindowsAndNameTheirSpeakers) {
  Enter(g, 742);
  int top = 0, bottom = 0;
  // Counts top-window and bottom-window messages across commands 2 to 291; every other code adds
  // nothing to either count.
  for (int i = 2; i <= 291; ++i) {
    const int16_t code = g.events.ScriptTable.ScriptCode(i);
    top += code == OpMessage ? 1 : 0;
    bottom += code == OpMessageBottom ? 1 : 0;
  }
  // There are 53 messages in all, and the two lists below pin 35 of them to their window by index.
  EXPECT_EQ(top + bottom, 53);
  // These 14 messages belong in the bottom window.
  for (const int i : {15, 16, 25, 26, 29, 30, 33, 36, 41, 43, 153, 162, 165, 189}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessageBottom) << i;
  }
  // These 21 messages belong in the top window.
  for (const int i :
       {52, 53, 55, 77, 79, 81, 88, 94, 98, 115, 119, 134, 146, 151, 155, 212, 220, 224, 228, 233, 244}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  }
  // The members who call the fallen knights, each shown by walker 5 then.
  ExpectSpeakers(g, {{16, "*1「"}, {36, "*3「"}, {134, "*1「"}, {137, "*3「"}, {140, "*2「"}, {143, "*4「"}});
  // The captain's last words go on in one speech.
  EXPECT_EQ(Text(116).rfind("　", 0), 0u) << Text(116);
  // The thought of the first member is set in parentheses.
  EXPECT_NE(Text(151).find("（"), std::string::npos) << Text(151);
}

}  // namespace
}  // namespace qrzt
