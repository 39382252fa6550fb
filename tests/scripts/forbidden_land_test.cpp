// The forbidden land: the transit room's two spins, the exits and pads, the
// chests and the gold chest, the walkways, the three trials and the summon
// god's offer, fight and gift, and its advice on each side of the tower's
// top scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "field/event_grid.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Zero-pads n to four digits, so 7 becomes "0007" and 1111 stays "1111". Values from 0 to 9999
// give exactly four characters.
std::string Four(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%04d", n);
  return text;
}

class ForbiddenLandTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game &g = *game_;
  // Returns a copy of the stored text, so a value kept from it survives a later EnterMap, as
  // TheSummonGodOffersAFightAndAdvisesOnceBeaten relies on.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // An ASSERT inside a void helper returns only from the helper, so the calling test goes on after
  // a fault. The streamed front() is evaluated only when the list is not empty, because gtest
  // builds the message only on failure.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Gives the first script line of whichever event is active at the cell. The exit test can then
  // find a warp by its cell alone, without knowing event ids.
  int FirstAt(int x, int y) { return g.field.EventTable.EventScript(GetActiveEventAt(g, x, y)); }
};

TEST_F(ForbiddenLandTest, TheTransitRoomSpinsThePartyOnToEitherSide) {
  EnterMap(1200);
  ExpectEvents(g, {{1, 10, 10, 0, 1001, 2, 0, 1},
                   {2, 10, 11, 0, 1001, 2, 0, 34},
                   {2, 38, 58, 0, 1001, 2, 0, 34},
                   {2, 39, 58, 0, 1001, 2, 0, 34}});
  EXPECT_EQ(CellsOf(g, 1), 1);
  // Each tuple holds the line offset (0 or 33), the warp text and the music id. Both spins share
  // the layout of lines s + 1 to s + 33.
  for (const auto &[s, warp, music] :
       {std::tuple{0, "1201 018 009 1 1", "206"}, {33, "1187 018 016 1 1", "207"}}) {
    // Input is locked and music held before the spin, and the warp comes only after the twelve
    // turns (s + 29). Only then are music and input released.
    ExpectCommands(g, {{s + 1, OpLockInput, "1", Add},
                       {s + 2, OpHoldMusic, "0", Add},
                       {s + 3, OpWait, "00010", Add},
                       {s + 4, OpSound, "0802", Add},
                       {s + 29, OpWarp, warp, Add},
                       {s + 30, OpHoldMusic, "1", Add},
                       {s + 31, OpMusic, music, Chain},
                       {s + 32, OpCaption, Text(s + 32), Add},
                       {s + 33, OpLockInput, "0", Last}});
    // The four facings repeat three times over twelve turns. Each turn on line s + 5 + 2k is
    // chained to a wait of 00003 on the next line, so k = 11 ends on s + 28, just before the warp.
    const char *facings[] = {"00 4", "00 8", "00 6", "00 2"};
    for (int k = 0; k < 12; ++k) {
      ExpectCommands(g, {{s + 5 + 2 * k, OpFace, facings[k % 4], Chain}, {s + 6 + 2 * k, OpWait, "00003", Add}});
    }
  }
  // The two spins must show different captions.
  EXPECT_NE(Text(32), Text(65));
}

TEST_F(ForbiddenLandTest, EveryExitWarpsAsTheGraphSays) {
  struct Row {
    int16_t map;
    int x, y;
    std::string warp;
  };
  // Each row gives a map, an exit cell and the warp text. The last row warps within map 1210
  // itself and ends in 0 rather than 1.
  const Row rows[] = {
      {1201, 38, 39, "1182 038 040 0 1"}, {1201, 18, 8, "1200 010 011 1 1"},  {1201, 18, 38, "1202 029 003 0 1"},
      {1202, 29, 2, "1201 018 037 0 1"},  {1202, 16, 19, "1203 010 013 0 1"}, {1202, 38, 19, "1204 010 013 0 1"},
      {1202, 11, 40, "1205 008 004 0 1"}, {1202, 42, 46, "1205 039 005 0 1"}, {1203, 10, 14, "1202 016 020 0 1"},
      {1204, 10, 14, "1202 038 020 0 1"}, {1205, 8, 3, "1202 011 039 0 1"},   {1205, 39, 4, "1202 042 045 0 1"},
      {1205, 28, 46, "1206 020 003 0 1"}, {1206, 20, 2, "1205 028 045 0 1"},  {1206, 20, 31, "1207 011 018 0 1"},
      {1207, 11, 17, "1206 020 030 0 1"}, {1207, 11, 27, "1209 008 030 0 1"}, {1207, 11, 7, "1208 010 015 0 1"},
      {1208, 10, 16, "1207 011 008 0 1"}, {1209, 8, 29, "1207 011 026 0 1"},  {1209, 19, 4, "1210 012 026 0 1"},
      {1209, 20, 4, "1210 013 026 0 1"},  {1210, 12, 27, "1209 019 005 0 1"}, {1210, 12, 28, "1210 020 005 0 0"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + " (" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
    EnterMap(r.map);
    const int i = FirstAt(r.x, r.y);
    // A result of 0 means no active event with a script was found at the cell, and ASSERT_GT stops
    // the test before the command check would run.
    ASSERT_GT(i, 0);
    ExpectCommands(g, {{i, OpWarp, r.warp, Last}});
  }
  // The pad: nine walkable cells, only the centre warps.
  EnterMap(1201);
  // The pad is a 3x3 block at x 17..19, y 7..9, made of events 2..10. In the row's fifth field,
  // each column adds 1 and each row of the block adds 25.
  for (int k = 0; k < 9; ++k) {
    ExpectEvents(g, {{2 + k, 17 + k % 3, 7 + k / 3, 0, 1013 + k % 3 + 25 * (k / 3), 2, 0, k == 4 ? 2 : 0}});
    EXPECT_EQ(g.field.EventTable.EventPassage(2 + k), 2);
  }
}

// Every item chest pairs a layer-0 event with a layer-1 event conditioned on the chest's flag. The
// item command is on the first line and the flag is set on the next.
TEST_F(ForbiddenLandTest, ChestsAndTheGoldChestOpenOnce) {
  struct Row {
    int16_t map;
    int e, x, y, item, flag, c, first;
  };
  const Row rows[] = {
      {1201, 20, 15, 26, 7, 525, 20, 4},     {1201, 24, 15, 28, 59, 527, 22, 12},
      {1201, 26, 15, 29, 1, 528, 23, 16},    {1201, 28, 15, 30, 23, 529, 24, 20},
      {1201, 30, 15, 31, 4, 530, 25, 24},    {1201, 32, 21, 26, 55, 531, 26, 28},
      {1201, 34, 21, 27, 7, 532, 27, 32},    {1201, 36, 21, 28, 3, 533, 28, 36},
      {1201, 38, 21, 29, 1111, 534, 29, 40}, {1201, 40, 21, 30, 49, 535, 30, 44},
      {1201, 42, 21, 31, 8, 536, 31, 48},    {1203, 20, 10, 8, 108, 538, 20, 2},
      {1203, 22, 7, 7, 247, 539, 21, 6},     {1203, 24, 13, 7, 151, 540, 22, 10},
      {1204, 20, 10, 8, 710, 598, 20, 2},    {1205, 20, 8, 38, 289, 541, 20, 4},
      {1205, 22, 22, 27, 863, 542, 21, 8},   {1205, 24, 36, 13, 3, 543, 22, 12},
      {1205, 26, 11, 14, 7, 544, 23, 16},    {1206, 20, 36, 13, 6, 545, 20, 3},
      {1206, 22, 11, 14, 37, 546, 21, 7},    {1206, 24, 3, 5, 809, 547, 22, 11},
      {1208, 20, 26, 16, 461, 537, 20, 3},
  };
  for (const Row &r : rows) {
    // Tags failures with the chest's flag number, which is different for every row.
    SCOPED_TRACE(r.flag);
    EnterMap(r.map);
    ExpectEvents(g, {{r.e, r.x, r.y, 0, 1002, 1, 0, r.first}, {r.e + 1, r.x, r.y, 1, 1026, 1, r.c, 0}});
    ExpectCommands(
        g, {{r.first, OpItem, Four(r.item) + " 1 0", Add}, {r.first + 1, OpSetFlag, Four(r.flag) + " 1", Add}});
    // Here the condition text is compared in its four-digit form, for example "0525".
    ExpectConditions(g, {{r.c, CondFlagSet, Four(r.flag)}});
  }
  EnterMap(1201);
  ExpectEvents(g, {{22, 15, 27, 0, 1002, 1, 0, 8}, {23, 15, 27, 1, 1026, 1, 21, 0}});
  // The gold amount is written as eight digits; 00003000 gives 3000.
  ExpectCommands(g, {{8, OpGold, "0 00003000", Add},
                     {9, OpSetFlag, "0526 1", Add},
                     {10, OpSound, "0806", Add},
                     {11, OpMessage, Text(11), Last}});
  ExpectConditions(g, {{21, CondFlagSet, "0526"}});
}

TEST_F(ForbiddenLandTest, WalkwaysCoverTheirRunsWithOneEvent) {
  EnterMap(1206);
  // The walkway cells are built as runs. The set drops the four cells where runs meet, (14, 15),
  // (14, 6), (11, 34) and (36, 34), leaving 92 distinct cells from 96 insertions.
  std::set<std::pair<int, int>> cells = {{13, 15}, {14, 15}};
  for (int x = 25; x <= 34; ++x) cells.insert({x, 14});
  for (int y = 17; y <= 34; ++y) cells.insert({36, y});
  for (int x = 11; x <= 36; ++x) cells.insert({x, 34});
  for (int y = 16; y <= 34; ++y) cells.insert({11, y});
  for (int x = 4; x <= 14; ++x) cells.insert({x, 6});
  for (int y = 6; y <= 15; ++y) cells.insert({14, y});
  for (const auto &[x, y] : cells) ExpectEvents(g, {{6, x, y, 0, 1051, 2, 0, 0}});
  // Matching the count to the set size shows that event 6 covers no cells beyond these runs.
  EXPECT_EQ(CellsOf(g, 6), static_cast<int>(cells.size()));
  EnterMap(1208);
  ExpectEvents(g, {{6, 13, 16, 0, 1051, 2, 0, 0}, {6, 25, 17, 0, 1051, 2, 0, 0}, {11, 11, 11, 0, 1010, 2, 0, 2}});
  EXPECT_EQ(CellsOf(g, 6), 14);
  ExpectCommands(g, {{2, OpSound, "0134", Last}});
}

TEST_F(ForbiddenLandTest, EachTrialIsFoughtOnce) {
  struct Row {
    int16_t map;
    int e, first, flag, c;
    std::vector<std::pair<int, int>> cells;
  };
  // All three trials share battle 00386. The 1209 trial is one event on two cells, and map 1210
  // holds two trials as events 11 and 13.
  const Row rows[] = {{1209, 11, 4, 127, 1, {{19, 6}, {20, 6}}},
                      {1210, 11, 3, 132, 1, {{12, 14}}},
                      {1210, 13, 9, 133, 2, {{12, 22}}}};
  for (const Row &r : rows) {
    SCOPED_TRACE(r.flag);
    EnterMap(r.map);
    for (const auto &[x, y] : r.cells)
      ExpectEvents(g, {{r.e, x, y, 0, 1001, 2, 0, r.first}, {r.e + 1, x, y, 1, 1001, 2, r.c, 0}});
    ExpectCommands(g, {{r.first, OpLockInput, "1", Add},
                       {r.first + 1, OpMessage, Text(r.first + 1), Add},
                       {r.first + 2, OpBattle, "00386", Add},
                       {r.first + 3, OpMessage, Text(r.first + 3), Add},
                       {r.first + 4, OpSetFlag, Four(r.flag) + " 1", Add},
                       {r.first + 5, OpLockInput, "0", Last}});
    ExpectConditions(g, {{r.c, CondFlagSet, Four(r.flag)}});
    // With the trial's flag set, its first cell resolves to the scriptless page e + 1, so each
    // trial can be fought only once.
    EXPECT_EQ(ActiveWith(g, r.cells[0].first, r.cells[0].second, {r.flag}), r.e + 1);
  }
  EnterMap(1209);
  // Event 13 sits on two cells of 1209 with 0 as its first line, so it runs no script.
  ExpectEvents(g, {{13, 16, 7, 0, 1000, 0, 0, 0}, {13, 23, 7, 0, 1000, 0, 0, 0}});
}

TEST_F(ForbiddenLandTest, TheSummonGodOffersAFightAndAdvisesOnceBeaten) {
  EnterMap(1210);
  ExpectEvents(g, {{20, 12, 5, 0, 89, 1, 0, 15}, {21, 12, 5, 1, 89, 1, 3, 103}});
  ExpectConditions(g, {{3, CondFlagSet, "0135"}});
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(20), OpChoice);
  EXPECT_EQ(Text(20).substr(0, 3), "100");
  ExpectCommands(g, {{15, OpLockInput, "1", Add},
                     {22, OpBattle, "00378", Add},
                     {26, OpHoldMusic, "0", Chain},
                     {27, OpFace, "00 2", Add},
                     {39, OpFace, "00 2", Add},
                     {40, OpSetFlag, "0135 1", Add},
                     {41, OpSound, "0809", Chain},
                     {42, OpWait, "00100", Chain},
                     {44, OpItem, "0971 1 0", Add},
                     {45, OpWait, "00040", Add},
                     {46, OpHoldMusic, "1", Add},
                     {47, OpMusic, "206", Chain},
                     {48, OpLockInput, "0", Last},
                     {100, OpMessage, Text(100), Add},
                     {101, OpMessage, Text(101), Add},
                     {102, OpLockInput, "0", Last},
                     {104, OpMessage, Text(104), Last}});
  for (int i = 49; i < 100; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
  EXPECT_EQ(ActiveWith(g, 12, 5, {135}), 21);
  const std::string to_the_tower = Text(103);
  // After the tower's top: the other advice, on event 22.
  EnterMap(1210, {295});
  ExpectEvents(g, {{22, 12, 5, 1, 89, 1, 3, 103}});
  EXPECT_EQ(g.field.EventTable.EventSprite(21), 0);
  EXPECT_NE(Text(103), to_the_tower);
}

TEST_F(ForbiddenLandTest, TheRangesLastIdsAreEmpty) {
  for (int16_t id = 1211; id <= 1229; ++id) {
    EnterMap(id);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0) << id;
    EXPECT_EQ(CellsOf(g, 1), 0) << id;
  }
}

}  // namespace
}  // namespace qrzt
