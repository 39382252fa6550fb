// The range 807..829: the master's stronghold scene, the rebuilt airship
// and the three days before it, the orphanage's maps handed over, the cave
// of sector 137 with its exits, chests and crystal, and the ids left empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/story_flags.h"
#include "map_rows.h"
#include "scripts/places.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The fixture reuses MapTest, whose g, EnterMap and Text the tests below call.
class StrongholdAndShardCaveTest : public MapTest {};

TEST_F(StrongholdAndShardCaveTest, TheStrongholdSceneAndItsTrueForms) {
  EnterMap(807);
  // The events with script 0 are the figures of the scene. Layer-1 events 53, 57 and 58 use
  // condition 1, so they show only while flag 313 is set.
  ExpectEvents(g, {{1, 9, 8, 0, 1001, 2, 0, 1},
                   {21, 9, 12, 0, 63, 1901, 0, 0},
                   {32, 5, 8, 0, 79, 1912, 0, 0},
                   {24, 8, 8, 0, 87, 1904, 0, 0},
                   {31, 14, 9, 0, 79, 1911, 0, 0},
                   {53, 7, 9, 1, 1142, 1903, 1, 0},
                   {57, 10, 8, 1, 1094, 1907, 1, 0},
                   {58, 11, 7, 1, 1143, 1908, 1, 0}});
  // This condition stores the three-digit "313", while commands 35 and 57 write "0313" when they
  // clear and then set the flag.
  ExpectConditions(g, {{1, CondFlagSet, "313"}});
  ExpectCommands(g, {{1, OpHideLeader, "1", Add},
                     {2, OpMusic, "160", Chain},
                     {3, OpFace, "02 1", Chain},
                     {12, OpFace, "11 1", Chain},
                     {13, OpFace, "01 1", Add},
                     {15, OpWait, "00030", Add},
                     {18, OpWalkerStep, "1 01 0 0 04 01 1", Add},
                     {19, OpWalkerStep, "1 01 0 0 04 01 1", Add},
                     {20, OpFace, "01 7", Add},
                     {26, OpWalkerStep, "1 01 0 0 03 01 1", Add},
                     {27, OpFace, "04 3", Add},
                     {29, OpWalkerStep, "1 01 0 0 07 01 1", Chain},
                     {30, OpWalkerStep, "1 01 0 0 08 01 1", Add},
                     {33, OpWalkerStep, "1 01 0 0 08 01 1", Add},
                     {34, OpFace, "04 5", Add},
                     {35, OpSetFlag, "0313 0", Add},
                     {38, OpWait, "00003", Add},
                     {57, OpSetFlag, "0313 1", Add},
                     {58, OpWait, "00003", Add},
                     {60, OpFace, "04 1", Add},
                     {63, OpWalkerStep, "1 01 0 0 01 01 1", Add},
                     {68, OpLockInput, "0", Add},
                     {69, OpLeaderOverride, "00", Add},
                     {70, OpWarp, "0537 024 009 1 1", Add},
                     {71, OpMusic, "040", Last}});
  // The speaker checks cover one line of the leader's chief before the unknown voice at command 22
  // and one after it.
  ExpectSpeakers(g, {{16, names::kLeadersChief}, {22, "？？？"}, {25, names::kLeadersChief}});
  // Walker 12 is not turned by the opening.
  for (int i = 3; i <= 13; ++i) EXPECT_EQ(Text(i).rfind("12", 0), std::string::npos) << i;
}

TEST_F(StrongholdAndShardCaveTest, TheAirshipIsHandedOverAfterThreeDays) {
  // On map 809, event 37 has script 0, yet commands 0..4 are in use. The block starts at command 0
  // and ends in a warp to map 1440.
  EnterMap(809);
  ExpectEvents(g, {{37, 20, 80, 0, 1001, 2, 0, 0}});
  ExpectCommands(g, {{0, OpHideLeader, "1", Chain},
                     {1, OpMessage, Text(1), Add},
                     {2, OpPanView, "0000 0000 000 000", Add},
                     {3, OpPanView, "0000 0064 000 064", Add},
                     {4, OpWarp, "1440 011 017 0 0", Last}});

  // Map 808's scene sets flag 233 at command 13 and warps to map 134 at (33,69) at command 21.
  EnterMap(808);
  ExpectEvents(g, {{1, 20, 20, 0, 1001, 2, 0, 1}, {2, 20, 27, 0, 40, 1901, 0, 0}});
  ExpectCommands(g, {{1, OpHideLeader, "1", Chain},
                     {2, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {6, OpWalkerStep, "4 01 0 0 01 01 1", Add},
                     {8, OpLeaderOverride, "02", Add},
                     {13, OpSetFlag, "0233 1", Add},
                     {14, OpLeaderOverride, "01", Add},
                     {16, OpLeaderOverride, "00", Add},
                     {18, OpLockInput, "0", Add},
                     {19, OpSpecial, "08", Add},
                     {20, OpWait, "00020", Add},
                     {21, OpWarp, "0134 033 069 0 1", Last}});
  ExpectSpeakers(g, {{7, names::kShipBuilder}, {9, "*2「"}, {11, names::kShipBuilder}, {15, "*1「"}});
  // The builder's first line, command 7, names the new airship.
  EXPECT_NE(Text(7).find(names::kNewAirship), std::string::npos);
}

TEST_F(StrongholdAndShardCaveTest, TheOrphanageIsBuiltByItsOwnPlaceAndTheOtherIdsAreEmpty) {
  // Maps 811 and 812, entered with flag 218 set, must match a Game built directly from
  // OrphanageBlocks. The comparison covers every grid cell on every layer, events 1..498 and all
  // script text.
  for (const int16_t id : {811, 812}) {
    SCOPED_TRACE(id);
    EnterMap(id, {218});
    // A separate Game is used, with only the second-world flag and the current map id set before
    // building, so the reference state does not depend on what entering did to g.
    const auto built = std::make_unique<Game>();
    built->EventFlags[flags::kSecondWorld] = 1;
    built->play.CurrentMapId = id;
    // A failed build ends the test here, since the comparisons below would only report the
    // differences that the failure caused.
    ASSERT_TRUE(BuildMapBlock(*built, id, OrphanageBlocks()));
    for (int layer = 0; layer < kEventLayers; ++layer) {
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          // ASSERT_EQ stops at the first cell that differs, instead of reporting every cell of the
          // 100 by 100 grid on each layer.
          ASSERT_EQ(g.field.EventGrid(x, y, layer), built->field.EventGrid(x, y, layer)) << x << ", " << y;
        }
      }
    }
    const EventTableT& a = g.field.EventTable;
    const EventTableT& b = built->field.EventTable;
    for (int e = 1; e < 499; ++e) {
      EXPECT_EQ(a.EventSprite(e), b.EventSprite(e)) << e;
      EXPECT_EQ(a.EventTrigger(e), b.EventTrigger(e)) << e;
      EXPECT_EQ(a.EventCondition(e), b.EventCondition(e)) << e;
      EXPECT_EQ(a.EventScript(e), b.EventScript(e)) << e;
    }
    EXPECT_EQ(g.events.ScriptText, built->events.ScriptText);
    // This requires event 1 to be placed, so that two empty maps cannot pass by matching each
    // other.
    EXPECT_GT(CellsOf(g, 1), 0);
  }
  // For each listed id, no event from 1 to 498 occupies any cell, and command 1 has code 0.
  for (const int16_t id : {810, 813, 814, 816, 817, 818, 819, 827, 828, 829}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    for (int e = 1; e < 499; ++e) EXPECT_EQ(CellsOf(g, e), 0) << "event " << e;
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(1), 0);
  }
}

TEST_F(StrongholdAndShardCaveTest, TheCavesExits) {
  struct Exit {
    int16_t map;
    int e, x, y, first;
    std::string warp;
  };
  // Some exits span two tiles with one script. On map 820, exit 1 sits at both (12,33) and
  // (12,35), and both warp to map 137 at (73,68). Map 825's exit 6 starts at command 7, not 6.
  const Exit exits[] = {
      {820, 1, 12, 33, 1, "0137 073 068 3 1"}, {820, 1, 12, 35, 1, "0137 073 068 3 1"},
      {820, 2, 51, 34, 2, "0821 009 017 0 1"}, {820, 3, 51, 35, 3, "0821 009 018 0 1"},
      {821, 1, 19, 8, 1, "0822 031 039 0 1"},  {821, 2, 20, 8, 2, "0822 032 039 0 1"},
      {821, 3, 8, 17, 3, "0820 050 034 0 1"},  {821, 4, 8, 18, 4, "0820 050 035 0 1"},
      {821, 5, 50, 37, 5, "0823 009 046 0 1"}, {821, 6, 50, 38, 6, "0823 009 047 0 1"},
      {822, 1, 31, 40, 1, "0821 019 009 0 1"}, {822, 2, 32, 40, 2, "0821 020 009 0 1"},
      {823, 1, 8, 46, 1, "0821 049 037 0 1"},  {823, 2, 8, 47, 2, "0821 049 038 0 1"},
      {823, 3, 51, 20, 3, "0824 010 035 0 1"}, {823, 4, 51, 21, 4, "0824 010 036 0 1"},
      {823, 5, 40, 26, 5, "0826 020 024 0 1"}, {825, 5, 40, 26, 5, "0826 020 024 0 1"},
      {825, 6, 32, 21, 7, "0826 013 007 0 1"}, {824, 1, 9, 35, 1, "0823 050 020 0 1"},
      {824, 2, 9, 36, 2, "0823 050 021 0 1"},  {824, 3, 50, 24, 3, "0137 086 070 1 1"},
      {824, 3, 50, 27, 3, "0137 086 070 1 1"}, {826, 1, 20, 25, 1, "0823 040 027 0 1"},
      {826, 2, 13, 6, 2, "0825 032 020 0 1"},
  };
  // Exits land one tile inside their partner. Map 820's exit at (51,34) warps to 821 at (9,17),
  // and 821's exit at (8,17) returns to 820 at (50,34).
  for (const Exit& x : exits) {
    SCOPED_TRACE(std::to_string(x.map));
    EnterMap(x.map);
    ExpectEvents(g, {{x.e, x.x, x.y, 0, 1001, 2, 0, x.first}});
    ExpectCommands(g, {{x.first, OpWarp, x.warp, Last}});
  }
  // Map 823 has no way into the upper part of 826.
  EnterMap(823);
  // (32,21) on layer 0 is where map 825's exit 6 sits. On map 823 that tile is empty, and event 6
  // has no cells at all.
  ExpectEmpty(g, {{32, 21, 0}});
  EXPECT_EQ(CellsOf(g, 6), 0);
}

TEST_F(StrongholdAndShardCaveTest, TheCavesChestsAndTheGlint) {
  struct Chest {
    int16_t map;
    int e, x, y, item, flag, first, c;
  };
  // Maps 823 and 825 list the same chests, with the same tiles and flags 967 and 968, but their
  // scripts start one command later on 825.
  const Chest chests[] = {{820, 11, 42, 39, 5, 962, 4, 1},    {821, 11, 16, 32, 457, 963, 7, 1},
                          {821, 13, 33, 14, 7, 964, 11, 2},   {822, 11, 32, 19, 177, 965, 3, 1},
                          {822, 13, 31, 19, 23, 966, 7, 2},   {823, 13, 35, 29, 2, 967, 7, 2},
                          {823, 15, 32, 15, 139, 968, 11, 1}, {825, 13, 35, 29, 2, 967, 8, 2},
                          {825, 15, 32, 15, 139, 968, 12, 1}, {826, 11, 28, 12, 574, 969, 3, 1}};
  for (const Chest& c : chests) {
    SCOPED_TRACE(std::to_string(c.map) + " chest " + std::to_string(c.e));
    EnterMap(c.map);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first}, {c.e + 1, c.x, c.y, 1, 1026, 1, c.c, 0}});
    const std::string item = std::to_string(c.item);
    // The item is padded to four digits, so 5 becomes "0005" and 457 becomes "0457". The flag gets
    // a single leading "0" because every flag here has three digits, which turns 962 into "0962".
    // The condition holds the bare "962".
    ExpectCommands(g, {{c.first, OpItem, std::string(4 - item.size(), '0') + item + " 1 0", Add},
                       {c.first + 1, OpSetFlag, "0" + std::to_string(c.flag) + " 1", Add},
                       {c.first + 2, OpSound, "0806", Add}});
    ExpectConditions(g, {{c.c, CondFlagSet, std::to_string(c.flag)}});
  }
  // The floor's two states share the chests: opened on one, open on both.
  for (const int16_t id : {823, 825}) {
    EnterMap(id, {967});
    EXPECT_EQ(GetActiveEventAt(g, 35, 29), 14);
    EXPECT_EQ(GetActiveEventAt(g, 32, 15), 15);
    // The glow is event 11 at (18,28). Its whole script is command 6, one sound marked Last.
    ExpectEvents(g, {{11, 18, 28, 0, 1010, 2, 0, 6}});
    EXPECT_EQ(g.field.EventTable.EventPassage(11), 2);
    ExpectCommands(g, {{6, OpSound, "0134", Last}});
  }
}

TEST_F(StrongholdAndShardCaveTest, TheCrystalBecomesAMonsterAndGivesAJob) {
  EnterMap(824);
  // The crystal is event 11 at (35,36), starting at command 4. Command 24 sets flag 247, which
  // condition 1 tests, so layer-1 event 12, with no script, covers it afterwards. Command 47
  // grants job 29.
  ExpectEvents(g, {{11, 35, 36, 0, 1012, 1, 0, 4}, {12, 35, 36, 1, 1001, 3, 1, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "0247"}});
  ExpectCommands(
      g, {{4, OpLockInput, "1", Add},        {6, OpSound, "0134", Add},         {7, OpFlash, "009", Add},
          {11, OpWait, "00010", Add},        {14, OpBattle, "00164", Add},      {15, OpLeaderOverride, "02", Add},
          {16, OpFace, "00 1", Add},         {22, OpLeaderOverride, "04", Add}, {24, OpSetFlag, "0247 1", Add},
          {25, OpLeaderOverride, "00", Add}, {26, OpHoldMusic, "0", Chain},     {27, OpFace, "00 2", Add},
          {39, OpFace, "00 2", Add},         {40, OpSound, "0809", Chain},      {41, OpWait, "00100", Chain},
          {42, OpMessage, Text(42), Add},    {43, OpWait, "00030", Add},        {47, OpGrantJob, "99 029", Add},
          {48, OpHoldMusic, "1", Add},       {49, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{17, "*2「"}, {20, "*1「"}, {23, "*4「"}, {45, "*1「"}});
  EXPECT_EQ(GetActiveEventAt(g, 35, 36), 11);
  // With flag 247 set, layer-1 event 12 is the active event at the crystal's tile.
  EXPECT_EQ(ActiveWith(g, 35, 36, {247}), 12);
}

}  // namespace
}  // namespace qrzt
