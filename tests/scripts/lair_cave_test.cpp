// The cave of sector 139: its floors' exits and chests, the lair's dragon
// on each side of the seven other dragons' flags, the save room, and the
// sunken laboratory's arrival, guardian, fang and recipe on each side of
// the other fangs' flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Flags of the seven other dragons. Entering 833 with all seven set makes the area script write
// the dragon's longer ending. Any six leave the short ending, as the third test checks by leaving
// out one flag at a time.
constexpr std::initializer_list<int> kSevenOtherDragons = {198, 200, 358, 362, 370, 2056, 2058};

class LairCaveTest : public MapTest {};

TEST_F(LairCaveTest, TheFloorsExits) {
  // One exit: event e on cell (x, y), whose script is a single warp at command first. The same
  // value is the event row's last column, which ties the event to the command checked.
  struct Exit {
    int16_t map;
    int e, x, y, first;
    std::string warp;
  };
  // Exits pair up across floors and land beside the opposite exit rather than on it. 831's exit at
  // (13, 21) warps to 832 at (16, 3), one row below 832's exit at (16, 2). That exit warps back to
  // (13, 20), one row above the first. Event 1 of 831 and of 833 appears twice, once for each cell
  // it covers.
  const Exit exits[] = {
      {830, 1, 18, 26, 1, "0139 042 023 1 1"}, {830, 2, 17, 9, 2, "0831 013 003 0 1"},
      {831, 1, 12, 2, 1, "0830 017 008 0 1"},  {831, 1, 14, 2, 1, "0830 017 008 0 1"},
      {831, 2, 13, 21, 2, "0832 016 003 0 1"}, {831, 3, 28, 22, 3, "0832 033 009 0 1"},
      {832, 1, 16, 2, 1, "0831 013 020 0 1"},  {832, 2, 33, 8, 2, "0831 028 021 0 1"},
      {832, 3, 22, 40, 3, "0833 026 003 0 1"}, {833, 1, 26, 2, 1, "0832 022 039 0 1"},
      {833, 1, 12, 35, 1, "0832 022 039 0 1"}, {833, 2, 32, 16, 2, "0834 009 006 0 1"},
      {833, 3, 13, 35, 3, "0835 009 006 0 1"}, {834, 1, 9, 5, 1, "0833 032 015 0 1"},
      {835, 1, 9, 5, 1, "0833 013 034 0 1"},   {835, 2, 9, 17, 2, "0836 006 005 0 1"},
      {836, 1, 6, 4, 1, "0835 009 016 0 1"},
  };
  for (const Exit& x : exits) {
    SCOPED_TRACE(std::to_string(x.map));
    EnterMap(x.map);
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
    ExpectCommands(g, {{x.first, OpWarp, x.warp, Last}});
  }
  // Event 11 on 834 has sprite 1010, and its script is a lone sound at command 2.
  EnterMap(834);
  ExpectEvents(g, {{11, 9, 11, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
  // These maps leave event 1 on no cell and command 1 empty.
  for (const int16_t id : {837, 842, 849}) {
    EnterMap(id);
    EXPECT_EQ(CellsOf(g, 1), 0);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  }
}

TEST_F(LairCaveTest, ChestsOfManyPiecesAndOfOne) {
  // Chests written out piece by piece: the item given count times, then the
  // flag, the sound and the message.
  struct Many {
    int16_t map;
    int e, x, y, item, count, flag, first, c;
  };
  // The pieces run back to back. On 830 the first chest takes items at 3..7, the flag at 8, the
  // sound at 9 and the message at 10, so the next chest starts at 11. On 831 the chests start at
  // 4, 17 and 30, and the one-piece chest follows at 38.
  const Many many[] = {{830, 31, 6, 18, 2, 5, 970, 3, 1},
                       {830, 33, 21, 5, 4, 5, 971, 11, 2},
                       {831, 31, 4, 12, 1, 10, 972, 4, 1},
                       {831, 33, 4, 13, 1, 10, 973, 17, 2},
                       {831, 35, 35, 10, 21, 5, 974, 30, 3}};
  for (const Many& m : many) {
    SCOPED_TRACE(std::to_string(m.map) + " chest " + std::to_string(m.e));
    EnterMap(m.map);
    // Each chest is two events on one cell. Event e, with sprite 1002, runs the script. Event e +
    // 1, with fourth value 1 and sprite 1026, has condition c, the chest's own flag, and no
    // commands.
    ExpectEvents(g, {{m.e, m.x, m.y, 0, 1002, 1, 0, m.first}, {m.e + 1, m.x, m.y, 1, 1026, 1, m.c, 0}});
    const std::string item = std::to_string(m.item);
    for (int k = 0; k < m.count; ++k) {
      // Item numbers are padded to four digits: item 2 gives "0002 1 0" and item 21 gives "0021 1
      // 0".
      ExpectCommands(g, {{m.first + k, OpItem, std::string(4 - item.size(), '0') + item + " 1 0", Add}});
    }
    const int i = m.first + m.count;
    // A single leading "0" fits the three-digit flags used here, so 970 becomes "0970 1". The
    // condition names the flag bare, as "970".
    ExpectCommands(g, {{i, OpSetFlag, "0" + std::to_string(m.flag) + " 1", Add},
                       {i + 1, OpSound, "0806", Add},
                       {i + 2, OpMessage, Text(i + 2), Last}});
    // The message must mention the count, such as "5" or "10".
    EXPECT_NE(Text(i + 2).find(std::to_string(m.count)), std::string::npos);
    ExpectConditions(g, {{m.c, CondFlagSet, std::to_string(m.flag)}});
  }
  // One-piece chests: only the flag command at first + 1 is checked, and the command at first is
  // left unchecked.
  struct One {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  // On 833 each chest takes four commands, starting at 4, 8, 16, 20 and 24, with conditions 1, 2,
  // 4, 5 and 6. The gold chest below fills the gap at 12 with condition 3.
  const One ones[] = {{831, 37, 37, 15, 197, 975, 38, 4}, {832, 31, 10, 15, 5, 976, 4, 1},
                      {832, 33, 20, 19, 868, 977, 8, 2},  {833, 31, 24, 41, 459, 978, 4, 1},
                      {833, 33, 27, 41, 843, 979, 8, 2},  {833, 37, 25, 42, 51, 981, 16, 4},
                      {833, 39, 28, 40, 23, 982, 20, 5},  {833, 41, 16, 7, 846, 983, 24, 6}};
  for (const One& o : ones) {
    SCOPED_TRACE(std::to_string(o.map) + " chest " + std::to_string(o.e));
    EnterMap(o.map);
    ExpectEvents(g, {{o.e, o.x, o.y, 0, 1002, 1, 0, o.first}, {o.e + 1, o.x, o.y, 1, 1026, 1, o.c, 0}});
    ExpectCommands(g, {{o.first + 1, OpSetFlag, "0" + std::to_string(o.flag) + " 1", Add}});
    ExpectConditions(g, {{o.c, CondFlagSet, std::to_string(o.flag)}});
  }
  // The gold chest's flag, 980, falls between its neighbours' 979 and 981, just as its commands
  // 12..15 fall between theirs.
  EnterMap(833);
  ExpectEvents(g, {{35, 23, 41, 0, 1002, 1, 0, 12}, {36, 23, 41, 1, 1026, 1, 3, 0}});
  ExpectCommands(g, {{12, OpGold, "0 00009999", Add},
                     {13, OpSetFlag, "0980 1", Add},
                     {14, OpSound, "0806", Add},
                     {15, OpMessage, Text(15), Last}});
  ExpectConditions(g, {{3, CondFlagSet, "980"}});
  // The two unseen stones of the second floor.
  EnterMap(831);
  // Two events with sprite 1000 and fourth value 1, with no condition and no script.
  ExpectEvents(g, {{41, 10, 17, 1, 1000, 1, 0, 0}, {42, 15, 17, 1, 1000, 1, 0, 0}});
}

TEST_F(LairCaveTest, TheLairsDragonGivesTheShardOnlyAsTheLastOfTheEight) {
  EnterMap(833);
  // The dragon is event 43 on (26, 25), with first command 28. Event 44 shares the cell under
  // condition 7, which is flag 302, set by command 31 after the battle.
  ExpectEvents(g, {{43, 26, 25, 0, 71, 1101, 0, 28}, {44, 26, 25, 1, 1001, 1, 7, 0}});
  ExpectConditions(g, {{7, CondFlagSet, "302"}});
  ExpectCommands(g, {{28, OpLockInput, "1", Add},
                     {29, OpMessage, Text(29), Add},
                     {30, OpBattle, "00192", Add},
                     {31, OpSetFlag, "0302 1", Add},
                     {32, OpLockInput, "0", Last}});
  // With 302 set, the cell answers with 44 instead of the dragon.
  EXPECT_EQ(ActiveWith(g, 26, 25, {302}), 44);
  // One of the seven missing: still no shard.
  for (const int missing : kSevenOtherDragons) {
    // The six flags that remain once missing is left out.
    std::vector<int> others;
    for (const int f : kSevenOtherDragons) {
      if (f != missing) others.push_back(f);
    }
    // Every flag is cleared and 833's tables are erased before the area script reruns, so command
    // 32 reflects only this set of six.
    g.EventFlags.fill(0);
    for (const int f : others) g.EventFlags[static_cast<size_t>(f)] = 1;
    g.play.CurrentMapId = 833;
    ScriptWriter(g, 833).EraseTables(true);
    RunAreaScript(g, 833);
    // Command 32 is still the input unlock that ends the short version.
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(32), OpLockInput) << "without " << missing;
  }
  // With all seven set, command 32 becomes a message and the script runs on to 55, where input is
  // unlocked after the job grant at 53.
  EnterMap(833, kSevenOtherDragons);
  ExpectCommands(g, {{31, OpSetFlag, "0302 1", Add},
                     {32, OpMessage, Text(32), Add},
                     {34, OpMessage, Text(34), Add},
                     {35, OpLeaderOverride, "00", Add},
                     {36, OpHoldMusic, "0", Chain},
                     {37, OpFace, "00 2", Add},
                     {49, OpFace, "00 2", Add},
                     {50, OpSound, "0809", Chain},
                     {51, OpWait, "00100", Chain},
                     {52, OpMessage, Text(52), Add},
                     {53, OpGrantJob, "99 036", Add},
                     {54, OpHoldMusic, "1", Add},
                     {55, OpLockInput, "0", Last}});
}

TEST_F(LairCaveTest, TheHiddenPassage) {
  EnterMap(833);
  const std::vector<std::array<int, 2>> cells = {{10, 18}, {10, 24}, {10, 31}, {11, 18}, {13, 18}, {11, 31},
                                                 {13, 31}, {13, 17}, {13, 28}, {13, 30}, {13, 32}};
  for (const auto& [x, y] : cells) ExpectEvents(g, {{50, x, y, 0, 1051, 2, 0, 0}});
  // The eleven cells checked are fewer than the event's full count below.
  EXPECT_EQ(g.field.EventTable.EventPassage(50), 2);
  EXPECT_EQ(CellsOf(g, 50), 25);  // (13, 31) is named twice
}

TEST_F(LairCaveTest, TheLaboratorysArrivalGuardianAndRecipe) {
  EnterMap(836);
  // Event 11 on (6, 5) runs the arrival from command 2. Event 12 shares that cell under condition
  // 1, which is flag 290, set at command 10. Event 51 gives way to 52 under flag 499, and event 32
  // starts the recipe at 120.
  ExpectEvents(g, {{11, 6, 5, 0, 1001, 2, 0, 2},
                   {12, 6, 5, 1, 1001, 3, 1, 0},
                   {51, 17, 10, 0, 1113, 1, 0, 12},
                   {52, 17, 10, 1, 1026, 1, 2, 0},
                   {33, 17, 6, 0, 1001, 1901, 0, 0},
                   {34, 17, 6, 1, 1094, 1901, 3, 0},
                   {32, 13, 4, 0, 1000, 1, 0, 120}});
  ExpectConditions(
      g, {{1, CondFlagSet, "290"}, {2, CondFlagSet, "499"}, {3, CondFlagSet, "292"}, {12, CondFlagSet, "0559"}});
  // The recipe's cover is found from the grid at (13, 4) with third argument 1, rather than by
  // number. It shows sprite 1001 under condition 12, which is flag 559, on that single cell.
  const int cover = g.field.EventGrid(13, 4, 1);
  EXPECT_NE(cover, 0);
  EXPECT_EQ(g.field.EventTable.EventSprite(cover), 1001);
  EXPECT_EQ(g.field.EventTable.EventCondition(cover), 12);
  EXPECT_EQ(CellsOf(g, cover), 1);
  // Flag 292 is condition 3, which event 34 at (17, 6) carries; the sets at 15, 37, 67 and 89
  // switch that condition during the guardian's scene. The guardian's script runs from 12 to 119,
  // and the recipe's from 120 to 123.
  ExpectCommands(g, {{2, OpLockInput, "1", Add},
                     {3, OpWait, "00015", Add},
                     {4, OpLeaderOverride, "01", Add},
                     {7, OpLeaderOverride, "02", Add},
                     {9, OpLeaderOverride, "00", Add},
                     {10, OpSetFlag, "0290 1", Add},
                     {11, OpLockInput, "0", Last},
                     {12, OpLockInput, "1", Add},
                     {13, OpMessageBottom, Text(13), Add},
                     {14, OpFace, "00 7", Add},
                     {15, OpSetFlag, "0292 0", Add},
                     {16, OpWait, "00004", Add},
                     {37, OpSetFlag, "0292 1", Add},
                     {39, OpLeaderOverride, "03", Add},
                     {41, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {43, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {50, OpBattle, "00191", Add},
                     {51, OpSpecial, "14", Add},
                     {52, OpKeyItem, "11 0", Add},
                     {54, OpLeaderOverride, "04", Add},
                     {60, OpLeaderOverride, "01", Add},
                     {67, OpSetFlag, "0292 1", Add},
                     {89, OpSetFlag, "0292 0", Add},
                     {90, OpWait, "00004", Add},
                     {92, OpWait, "00005", Add},
                     {93, OpKeyItem, "14 0", Add},
                     {94, OpSetFlag, "0499 1", Add},
                     {95, OpSound, "0806", Add},
                     {97, OpLeaderOverride, "00", Add},
                     {98, OpHoldMusic, "0", Chain},
                     {112, OpSound, "0809", Chain},
                     {113, OpWait, "00100", Chain},
                     {115, OpLeaderOverride, "04", Add},
                     {117, OpLeaderOverride, "01", Add},
                     {118, OpHoldMusic, "1", Add},
                     {119, OpLockInput, "0", Last},
                     {120, OpSound, "0806", Chain},
                     {121, OpLearnRecipe, "56", Add},
                     {122, OpSetFlag, "0559 1", Add},
                     {123, OpMessage, Text(123), Last}});
  // Member 1 speaks at 5 and 61, member 2 at 8, member 3 at 40, and member 4 at 55 and 116.
  ExpectSpeakers(g, {{5, "*1「"}, {8, "*2「"}, {40, "*3「"}, {55, "*4「"}, {61, "*1「"}, {116, "*4「"}});
  // The arrival plays once; the open chest and the learned recipe cover
  // their cells.
  EXPECT_EQ(GetActiveEventAt(g, 6, 5), 11);
  EXPECT_EQ(ActiveWith(g, 6, 5, {290}), 12);
  EXPECT_EQ(ActiveWith(g, 17, 10, {499}), 52);
  EXPECT_EQ(ActiveWith(g, 13, 4, {559}), cover);

  // With the other fangs held, member 1 says all four are gathered.
  EnterMap(836, {990, 497});
  ExpectCommands(g, {{118, OpHoldMusic, "1", Add},
                     {119, OpLeaderOverride, "01", Add},
                     {120, OpMessage, Text(120), Add},
                     {121, OpMessage, Text(121), Add},
                     {122, OpLeaderOverride, "00", Add},
                     {123, OpLockInput, "0", Last},
                     {124, OpSound, "0806", Chain},
                     {127, OpMessage, Text(127), Last}});
  ExpectEvents(g, {{32, 13, 4, 0, 1000, 1, 0, 124}});
  ExpectSpeakers(g, {{120, "*1「"}});
  // Either flag alone keeps the short ending, in which 119 still unlocks input.
  for (const int only : {990, 497}) {
    EnterMap(836, {only});
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(119), OpLockInput) << only;
  }
}

}  // namespace
}  // namespace qrzt
