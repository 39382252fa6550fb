// The colosseum: the lobby's doors, barrier, match desk with its fixed
// branch targets and reward scenes, host, inn and item counters; the side
// rooms' doors, the owner's first welcome (flag 297) and the renaming man
// while flag 261 is clear; the betting hall on both sides of flag 309 and of
// the bettor's draw.
#include <gtest/gtest.h>

#include <memory>

#include "events/event_state.h"
#include "events/script_text.h"
#include "field/event_grid.h"
#include "frame/random.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets a fresh Game; g aliases the object owned by game_, which must be declared first.
class ColosseumTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;

  // This returns the argument text of command i. Tests compare messages and choices against
  // whatever the loader stored, rather than against literals.
  const std::string& Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Enters the betting hall with a generator that draws r first; returns
  // whether a seed drawing r was found.
  bool EnterHallDrawing(int r, std::initializer_list<int> flags) {
    // A probe generator gets the same seed as g.rnd, so its first RandomBelow(…, 6) equals the
    // first draw the hall will make from g.rnd with that bound. The loop takes the first seed from
    // 1 to 199 that yields r, and returns false if none does.
    for (uint32_t seed = 1; seed < 200; ++seed) {
      Random probe;
      probe.Seed(seed);
      if (RandomBelow(probe, 6) != r) continue;
      g.rnd.Seed(seed);
      Enter(g, 1245, flags);
      return true;
    }
    return false;
  }
};

TEST_F(ColosseumTest, TheLobbysDoorsBarrierAndPeople) {
  Enter(g, 1240);
  ExpectEvents(
      g, {{1, 18, 37, 0, 1001, 2, 0, 1},     {2, 4, 9, 0, 1001, 2, 0, 2},      {3, 32, 9, 0, 1001, 2, 0, 3},
          {4, 27, 26, 0, 1000, 0, 0, 0},     {4, 13, 4, 0, 1000, 0, 0, 0},     {11, 18, 4, 0, 30, 1, 0, 4},
          {12, 15, 5, 0, 30, 1, 0, 0},       {12, 21, 5, 0, 30, 1, 0, 0},      {13, 5, 25, 0, 23, 1, 0, 0},
          {13, 32, 25, 0, 23, 1, 0, 0},      {14, 15, 6, 0, 1000, 1, 0, 6},    {17, 21, 20, 0, 33, 1001, 0, 205},
          {18, 14, 9, 0, 30, 1002, 0, 207},  {19, 3, 10, 0, 30, 1, 0, 210},    {20, 7, 30, 0, 30, 1003, 0, 212},
          {21, 34, 30, 0, 26, 1004, 0, 215}, {22, 19, 32, 0, 30, 1, 0, 216},   {23, 30, 12, 0, 45, 1005, 0, 217},
          {24, 30, 26, 0, 1000, 1, 0, 218},  {25, 32, 26, 0, 1000, 1, 0, 219}, {26, 21, 6, 0, 1000, 1, 0, 220}});
  // 43 writes, 42 cells, five of them later taken by the desks and counters.
  EXPECT_EQ(CellsOf(g, 4), 37);
  // Commands 218 and 219 open item shops 002 and 003 for events 24 and 25 at (30,26) and (32,26).
  ExpectCommands(g, {{1, OpWarp, "0138 056 013 1 1", Last},
                     {2, OpWarp, "1241 013 023 0 1", Last},
                     {3, OpWarp, "1243 016 026 0 1", Last},
                     {5, OpMessage, Text(5), Last},
                     {206, OpMessage, Text(206), Last},
                     {209, OpMessage, Text(209), Last},
                     {211, OpMessage, Text(211), Last},
                     {214, OpMessage, Text(214), Last},
                     {215, OpMessage, Text(215), Last},
                     {216, OpMessage, Text(216), Last},
                     {217, OpMessage, Text(217), Last},
                     {218, OpOpenShop, "002", Last},
                     {219, OpOpenShop, "003", Last},
                     {220, OpMessage, Text(220), Add},
                     {221, OpMessage, Text(221), Last}});
  ExpectShop(g, 2, ShopKindItems, {1, 2, 8, 9, 10, 11, 12, 13});
  ExpectShop(g, 3, ShopKindItems, {14, 15, 1206, 4, 21, 22, 23});
  // The clerks behind the desks name the empty command 0.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(0), 0);
  EXPECT_EQ(Text(0), "");
}

TEST_F(ColosseumTest, TheMatchDeskAndItsBranchTargets) {
  Enter(g, 1240);
  // The desk, event 14, starts at the choice in command 6. Specials 31–33, each with a two-unit
  // wait, lead to the spoils message and special 34. Command 92 reuses command 17's closing text.
  ExpectCommands(g, {{6, OpChoice, Text(6), Add},
                     {7, OpSpecial, "31", Add},
                     {8, OpWait, "00002", Add},
                     {9, OpSpecial, "32", Add},
                     {10, OpWait, "00002", Add},
                     {11, OpSpecial, "33", Add},
                     {12, OpWait, "00002", Add},
                     {13, OpMessage, Text(13), Add},
                     {14, OpSound, "0806", Add},
                     {15, OpMessage, "「戦利品」を手に入れた", Add},
                     {16, OpSpecial, "34", Add},
                     {17, OpMessage, Text(17), Last},
                     {90, OpMessage, Text(90), Add},
                     {91, OpSpecial, "35", Add},
                     {92, OpMessage, Text(17), Last},
                     {100, OpMessage, Text(100), Last}});
  // The number read from the choice's argument must be 100, the index of the other branch's
  // message.
  EXPECT_EQ(ArgField(Text(6), 1, 3), 100);
  // The three reward scenes: the turns, the fanfare, the message, the job
  // where there is one, the music resumed and the closing line.
  const struct {
    // first is where a scene starts; message, grant, resume and closing are absolute indexes. The
    // message always sits at first + 17: 127 = 110 + 17, and 197 = 180 + 17.
    int first;
    int message, grant, resume, closing;
    const char* job;
  } scenes[] = {
      {110, 127, 128, 129, 130, "99 034"}, {150, 167, 168, 169, 170, "99 014"}, {180, 197, 0, 198, 199, nullptr}};
  for (const auto& s : scenes) {
    SCOPED_TRACE(s.first);
    ExpectCommands(g, {{s.first, OpLeaderOverride, "00", Add},
                       {s.first + 1, OpHoldMusic, "0", Chain},
                       {s.first + 2, OpFace, "00 2", Add},
                       {s.first + 3, OpFace, "00 6", Add},
                       {s.first + 4, OpFace, "00 8", Add},
                       {s.first + 5, OpFace, "00 4", Add},
                       {s.first + 14, OpFace, "00 2", Add},
                       {s.first + 15, OpSound, "0809", Chain},
                       {s.first + 16, OpWait, "00100", Chain},
                       {s.message, OpMessage, Text(s.message), Add},
                       {s.resume, OpHoldMusic, "1", Add},
                       {s.closing, OpMessage, Text(17), Last}});
    if (s.job) ExpectCommands(g, {{s.grant, OpGrantJob, s.job, Add}});
    // Closing 199 is skipped because command 200 holds the host's explanation.
    if (s.closing != 199) {
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(s.closing + 1), 0);
    }
  }
  // The summon's scene names the summon; the job scenes name their job.
  EXPECT_NE(Text(197).find(names::kColosseumSummon), std::string::npos) << Text(197);
  // Job 34 is the one the first scene's grant "99 034" names.
  EXPECT_NE(Text(127).find(g.db.JobTexts.NameOr0(34)), std::string::npos) << Text(127);
  // Nothing else stands in the rows the desk's jumps skip.
  for (const int i : {22, 89, 93, 99, 101, 109, 131, 149, 171, 179, 222}) {
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
  }
}

TEST_F(ColosseumTest, TheInnAndTheHostTakeRowsOfTheirOwnBesideTheExplanation) {
  Enter(g, 1240);
  // The inn's and host's first commands are read from their events rather than fixed, so the test
  // only pins where they may fall.
  const int inn = g.field.EventTable.EventScript(15);
  const int host = g.field.EventTable.EventScript(16);
  ExpectEvents(g, {{15, 5, 26, 0, 1000, 1, 0, inn}, {16, 14, 7, 0, 93, 1, 0, host}});
  ExpectCommands(g, {{inn, OpOpenShop, "001", Last}});
  ExpectShop(g, 1, ShopKindInn, {2000});
  ExpectCommands(g, {{host, OpMessage, Text(host), Add},
                     {host + 1, OpChoice, Text(host + 1), Add},
                     {host + 2, OpMessage, Text(host + 2), Last},
                     {200, OpMessage, Text(200), Add},
                     {204, OpMessage, Text(204), Last}});
  // The host's choice branches to 200, the start of the explanation block that runs to 204.
  EXPECT_EQ(ArgField(Text(host + 1), 1, 3), 200);
  // None of them shares a row with the explanation or another command.
  for (const int i : {inn, host, host + 1, host + 2}) {
    // These ranges are the gaps between the desk's checked blocks: 18–89, 93–99, 101–109, 131–149,
    // 171–179, and 222 onward.
    EXPECT_TRUE((i >= 18 && i <= 89) || (i >= 93 && i <= 99) || (i >= 101 && i <= 109) || (i >= 131 && i <= 149) ||
                (i >= 171 && i <= 179) || i >= 222)
        << i;
  }
}

TEST_F(ColosseumTest, TheIdsWithoutABlockStayEmpty) {
  for (const int16_t id : {1246, 1247, 1248, 1249}) {
    SCOPED_TRACE(id);
    Enter(g, id);
    // Every cell of the 100 × 100 grid on each of the kEventLayers layers holds event 0, so
    // nothing was placed.
    EXPECT_EQ(CellsOf(g, 0), 100 * 100 * kEventLayers);
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  }
}

// Each warp lands one tile inside the partner door. 1240's door at (4,9) lands on 1241's (13,23),
// just north of its door at (13,24), whose warp lands on (4,10), just south of (4,9).
TEST_F(ColosseumTest, EveryDoorLeadsOneTileInsideTheDoorBack) {
  const struct {
    int16_t map;
    int x, y, e;
    const char* warp;
  } doors[] = {{1240, 4, 9, 2, "1241 013 023 0 1"},   {1241, 13, 24, 1, "1240 004 010 0 1"},
               {1241, 13, 4, 2, "1242 004 020 0 1"},  {1242, 4, 21, 1, "1241 013 005 0 1"},
               {1240, 32, 9, 3, "1243 016 026 0 1"},  {1243, 16, 27, 1, "1240 032 010 0 1"},
               {1243, 16, 10, 2, "1244 012 017 0 1"}, {1244, 12, 18, 1, "1243 016 011 0 1"},
               {1244, 29, 25, 2, "1245 009 005 0 1"}, {1245, 9, 4, 1, "1244 029 024 0 1"}};
  for (const auto& d : doors) {
    SCOPED_TRACE(std::to_string(d.map) + " door " + std::to_string(d.e));
    Enter(g, d.map);
    // The first command is read from the event itself, so the door's warp is checked wherever the
    // numbering put it.
    const int first = g.field.EventTable.EventScript(d.e);
    ExpectEvents(g, {{d.e, d.x, d.y, 0, 1001, 2, 0, first}});
    ExpectCommands(g, {{first, OpWarp, d.warp, Last}});
  }
}

TEST_F(ColosseumTest, TheOwnerWelcomesThePartyOnce) {
  Enter(g, 1242);
  // The owner's tile (16,7) stacks event 13 on layer 0 (first command 6) and event 14 on layer 1
  // under condition 1. Command 10 sets flag 297, which condition 1 tests, so afterwards only the
  // single line at 12 plays.
  ExpectEvents(g, {{11, 4, 8, 0, 30, 1, 0, 2},
                   {12, 20, 6, 0, 30, 1001, 0, 4},
                   {13, 16, 7, 0, 11, 1, 0, 6},
                   {14, 16, 7, 1, 11, 1, 1, 12}});
  ExpectCommands(g, {{9, OpMessage, Text(9), Add},
                     {10, OpSetFlag, "0297 1", Add},
                     {11, OpMessage, Text(11), Last},
                     {12, OpMessage, Text(12), Last}});
  ExpectConditions(g, {{1, CondFlagSet, "297"}});
  EXPECT_EQ(ActiveWith(g, 16, 7, {}), 13);
  EXPECT_EQ(ActiveWith(g, 16, 7, {297}), 14);
}

TEST_F(ColosseumTest, TheRenamingManStaysWhileFlag261IsClear) {
  Enter(g, 1243);
  // Event 11 uses sprite field 82 and special 18, the same as the coast town's renamer.
  ExpectEvents(g, {{11, 13, 20, 0, 82, 1001, 0, 3}, {12, 21, 14, 0, 37, 1002, 0, 7}});
  ExpectCommands(g, {{5, OpSpecial, "18", Add}, {6, OpMessage, Text(6), Last}, {8, OpMessage, Text(8), Last}});
  // With the flag set, event 11 and its cell are gone, while commands 5 and 6 stay loaded.
  Enter(g, 1243, {flags::kRenamerGone});
  ExpectEmpty(g, {{13, 20, 0}});
  EXPECT_EQ(CellsOf(g, 11), 0);
  ExpectEvents(g, {{12, 21, 14, 0, 37, 1002, 0, 7}});
  ExpectCommands(g, {{5, OpSpecial, "18", Add}, {6, OpMessage, Text(6), Last}});
}

TEST_F(ColosseumTest, TheStandsPeople) {
  Enter(g, 1244);
  ExpectEvents(g, {{11, 12, 9, 0, 28, 1, 0, 3},
                   {12, 5, 12, 0, 31, 3, 0, 5},
                   {13, 16, 13, 0, 27, 1002, 0, 7},
                   {14, 30, 11, 0, 37, 3, 0, 10}});
  ExpectCommands(g,
                 {{4, OpMessage, Text(4), Last}, {9, OpMessage, Text(9), Last}, {12, OpMessage, Text(12), Last}});
}

// The first commands of the betting hall's people in the four cases of flag
// 309 and the draw.
TEST_F(ColosseumTest, TheBettingHallsNumberingMovesWithFlag309AndTheDraw) {
  // handed_over means flag 309 is set at entry, and r is the hall's first draw. With neither, the
  // clerk starts at 8 and the soldier at 13. Setting 309 shifts the early starts by 3 (8 to 11, 13
  // to 16). Drawing 5 inserts the gift's six commands, so the soldier moves from 13 to 19. The
  // ring always starts four after the soldier.
  const struct {
    bool handed_over;
    int r;
    int clerk, old_man, bettor, gift, soldier, ring;
  } cases[] = {{false, 0, 8, 11, 12, 0, 13, 17},
               {false, 5, 8, 11, 12, 13, 19, 23},
               {true, 3, 11, 14, 15, 0, 16, 20},
               {true, 5, 11, 14, 15, 16, 22, 26}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.handed_over) + " r " + std::to_string(c.r));
    // ASSERT stops the case when no seed below 200 draws r, since nothing after would mean
    // anything.
    ASSERT_TRUE(
        EnterHallDrawing(c.r, c.handed_over ? std::initializer_list<int>{309} : std::initializer_list<int>{}));
    ExpectEvents(g, {{14, 10, 27, 0, 23, 3, 0, c.clerk},
                     {15, 9, 28, 0, 28, 7, 0, c.old_man},
                     {18, 9, 26, 0, 30, 1, 0, c.soldier},
                     {19, 9, 26, 1, 30, 1, 2, c.ring},
                     {21, 9, 26, 2, 1001, 2, 4, 0}});
    // Event 12's first command moves from 4 to 8 when flag 309 is set at entry, which makes room
    // for the three extra slots.
    ExpectEvents(g, {{12, 12, 19, 0, 38, 3, 0, c.handed_over ? 8 : 4}, {13, 12, 19, 1, 38, 3, 4, 7}});
    if (c.r == 5) {
      // On a draw of 5, the gift (event 17) takes layer 0 of (8,27). The bettor (event 16) moves
      // to layer 1 under condition 1, flag 305, which the gift's command gift + 4 sets.
      ExpectEvents(g, {{17, 8, 27, 0, 19, 5, 0, c.gift}, {16, 8, 27, 1, 19, 5, 1, c.bettor}});
      ExpectCommands(g, {{c.gift + 2, OpSound, "0806", Chain},
                         {c.gift + 3, OpLearnRecipe, "32", Add},
                         {c.gift + 4, OpSetFlag, "0305 1", Add},
                         {c.gift + 5, OpMessage, Text(c.gift + 5), Last}});
    } else {
      EXPECT_EQ(CellsOf(g, 17), 0);
      // Without the gift, the bettor stands on layer 0; its fifth field is 3 for draws 0–2 and 19
      // for draws 3–4.
      ExpectEvents(g, {{16, 8, 27, 0, c.r <= 2 ? 3 : 19, 5, 0, c.bettor}});
    }
    // Both routes set flag 309 and pay "0 00040000": the ring's own run and the block at 100–107
    // that its choice branches to. The choice at 101 branches on to 110, whose run ends by setting
    // flag 310 at 115.
    ExpectCommands(g, {{c.soldier, OpSetFlag, "0306 1", Add},
                       {c.soldier + 3, OpMessage, Text(c.soldier + 3), Last},
                       {c.ring + 1, OpChoice, Text(c.ring + 1), Add},
                       {c.ring + 3, OpSetFlag, "0309 1", Add},
                       {c.ring + 4, OpGold, "0 00040000", Add},
                       {c.ring + 5, OpSound, "0806", Add},
                       {c.ring + 7, OpMessage, Text(c.ring + 7), Last},
                       {100, OpMessage, Text(100), Add},
                       {101, OpChoice, Text(101), Add},
                       {103, OpSetFlag, "0309 1", Add},
                       {104, OpGold, "0 00040000", Add},
                       {107, OpMessage, Text(107), Last},
                       {110, OpMessage, Text(110), Add},
                       {115, OpSetFlag, "0310 1", Last}});
    EXPECT_EQ(ArgField(Text(c.ring + 1), 1, 3), 100);
    EXPECT_EQ(ArgField(Text(101), 1, 3), 110);
    // Layer 3 of (9,26) under condition 3 (flag 309) holds event 22, with command 0, if 309 was
    // set at entry. Otherwise it holds event 20, whose lines are at 116–117.
    if (c.handed_over) {
      EXPECT_EQ(CellsOf(g, 20), 0);
      ExpectEvents(g, {{22, 9, 26, 3, 1001, 2, 3, 0}});
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(116), 0);
    } else {
      EXPECT_EQ(CellsOf(g, 22), 0);
      ExpectEvents(g, {{20, 9, 26, 3, 30, 1, 3, 116}});
      ExpectCommands(g, {{116, OpMessage, Text(116), Add}, {117, OpMessage, Text(117), Last}});
    }
    ExpectConditions(
        g, {{1, CondFlagSet, "305"}, {2, CondFlagSet, "308"}, {3, CondFlagSet, "309"}, {4, CondFlagSet, "310"}});
  }
}

TEST_F(ColosseumTest, TheBettorByTheDraw) {
  // A draw of 5 is left out, because the gift moves the bettor off command 12.
  const struct { int r, look; } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 19}, {4, 19}};
  std::string lost_again, won, lost;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.r);
    ASSERT_TRUE(EnterHallDrawing(c.r, {}));
    ExpectEvents(g, {{16, 8, 27, 0, c.look, 5, 0, 12}});
    ExpectCommands(g, {{12, OpMessage, Text(12), Last}});
    (c.r <= 1 ? lost_again : c.r == 2 ? won : lost) = Text(12);
  }
  // The look splits between draws 2 and 3, but the text splits after draw 1 and again after draw
  // 2. Later draws overwrite earlier ones, so lost_again holds draw 1's text and lost holds draw
  // 4's.
  EXPECT_NE(lost_again, won);
  EXPECT_NE(won, lost);
  EXPECT_NE(lost_again, lost);
}

// The soldier's tile by the quest's flags: the topmost event whose condition
// holds.
TEST_F(ColosseumTest, TheSoldiersTileFollowsTheQuest) {
  const struct {
    std::initializer_list<int> at_entry;
    std::initializer_list<int> later;
    int active;
  } cases[] = {{{}, {}, 18},         {{306}, {}, 18},    {{306, 308}, {}, 19}, {{308}, {309}, 20},
               {{308, 309}, {}, 22}, {{308}, {310}, 21}, {{308, 310}, {}, 21}};
  for (const auto& c : cases) {
    // The draw is fixed at 0 so that the gift never takes a layer of the bettor's tile.
    ASSERT_TRUE(EnterHallDrawing(0, c.at_entry));
    EXPECT_EQ(ActiveWith(g, 9, 26, c.later), c.active);
  }
  // The man at (12, 19) once the soldier went home.
  ASSERT_TRUE(EnterHallDrawing(0, {310}));
  // Flag 310 meets condition 4 on event 13, layer 1 of (12,19), so it wins over event 12 on layer
  // 0.
  EXPECT_EQ(GetActiveEventAt(g, 12, 19), 13);
}

}  // namespace
}  // namespace qrzt
