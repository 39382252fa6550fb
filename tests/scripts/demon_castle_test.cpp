// The demon king's castle: the halls' doors on each side of the four-room
// and demon-king flags, the obstacle that differs between the halls, the
// shelves and their hidden treasures, the guardian's and the creature's
// scenes; the side passage; the demon king's floor and the fall through
// five floors; the four-room set's examine points and versions; the switch
// room's switches, patterns and double chests; the treasure room.
#include "frame/story_flags.h"
#include "last_dungeon_rows.h"

namespace qrzt {
namespace {

using namespace last_dungeon_rows;

// Takes Build, ExpectItemGet, ExpectBlinkOut and ExpectNothingBuilt from LastDungeonTest; each
// test builds one or more maps into g and reads back the last one built.
class DemonCastleTest : public LastDungeonTest {};

TEST_F(DemonCastleTest, TheHallsDoorsFollowTheirFlags) {
  // Halls 1305 and 1306 share every door, condition and warp checked in this loop; their obstacle
  // is checked after it.
  for (const int16_t hall : {1305, 1306}) {
    SCOPED_TRACE(hall);
    Build(hall);
    // The four-room door (35, 40) stacks events 5, 51, 52 and 53 on layers 0 to 3 with conditions
    // 0 to 3, and the demon-king door (29, 39) stacks 7 and 57, the upper one on condition 5.
    ExpectEvents(g, {{1, 34, 62, 0, 1001, 2, 0, 1},
                     {2, 47, 44, 0, 1001, 2, 0, 4},
                     {3, 47, 38, 0, 1001, 2, 0, 5},
                     {4, 40, 35, 0, 1001, 2, 0, 6},
                     {5, 35, 40, 0, 1001, 2, 0, 7},
                     {51, 35, 40, 1, 1001, 2, 1, 8},
                     {52, 35, 40, 2, 1001, 2, 2, 9},
                     {53, 35, 40, 3, 1001, 2, 3, 10},
                     {7, 29, 39, 0, 1001, 2, 0, 11},
                     {57, 29, 39, 1, 1001, 2, 5, 12},
                     {8, 20, 42, 0, 1001, 2, 0, 13},
                     {9, 36, 32, 0, 1001, 2, 0, 14},
                     {10, 29, 10, 0, 1001, 2, 0, 15},
                     {13, 34, 51, 0, 1001, 2, 0, 18}});
    // Conditions 1 to 3 are the four-room flags 278 to 280, condition 5 is flag 281, and 4 and 6
    // are the flags the guardian's and creature's covers wait on.
    ExpectConditions(g, {{1, CondFlagSet, "278"},
                         {2, CondFlagSet, "279"},
                         {3, CondFlagSet, "280"},
                         {4, CondFlagSet, "348"},
                         {5, CondFlagSet, "281"},
                         {6, CondFlagSet, "357"}});
    // Commands 7 to 10 send the four-room door's layers to rooms 1316 to 1319 in order, and 11 and
    // 12 send the demon-king door to 1309 or, once flag 281 is set, to 1315.
    ExpectCommands(g, {{1, OpMusic, "017", Chain},
                       {2, OpCaption, Text(2), Add},
                       {3, OpWarp, "1303 025 005 0 1", Last},
                       {4, OpWarp, "1320 030 035 0 1", Last},
                       {5, OpWarp, "1308 033 009 0 1", Last},
                       {6, OpWarp, "1320 006 011 0 1", Last},
                       {7, OpWarp, "1316 025 018 0 1", Last},
                       {8, OpWarp, "1317 025 018 0 1", Last},
                       {9, OpWarp, "1318 025 018 0 1", Last},
                       {10, OpWarp, "1319 025 018 0 1", Last},
                       {11, OpWarp, "1309 009 036 0 1", Last},
                       {12, OpWarp, "1315 009 036 0 1", Last},
                       {13, OpWarp, "1308 015 017 0 1", Last},
                       {14, OpWarp, "1315 009 002 1 1", Last},
                       {15, OpMusic, "059", Chain},
                       {16, OpCaption, Text(16), Add},
                       {17, OpWarp, "1330 006 005 1 1", Last},
                       {18, OpWarp, "1308 015 036 0 1", Last}});
    // The four-room door: the highest set flag wins.
    struct Case {
      std::initializer_list<int> flags;
      int event;
    };
    // Worked: flags 278 and 279 make conditions 1 and 2 hold, so layer 2's event 52 wins; with 280
    // in place of 279, layer 3's event 53 wins.
    for (const Case& c :
         {Case{{}, 5}, Case{{278}, 51}, Case{{279}, 52}, Case{{278, 280}, 53}, Case{{278, 279}, 52}}) {
      // Clearing before each case keeps one case's flags out of the next.
      g.EventFlags.fill(0);
      EXPECT_EQ(ActiveWith(g, 35, 40, c.flags), c.event);
    }
    g.EventFlags.fill(0);
    // With no flags the demon-king door is event 7, warping to 1309 at command 11; flag 281
    // switches it to event 57 and 1315.
    EXPECT_EQ(GetActiveEventAt(g, 29, 39), 7);
    EXPECT_EQ(ActiveWith(g, 29, 39, {281}), 57);
    // The walkable column.
    EXPECT_EQ(CellsOf(g, 12), 9);
    ExpectEvents(g, {{12, 13, 52, 0, 1051, 2, 0, 0}, {12, 13, 60, 0, 1051, 2, 0, 0}});
  }
  // The obstacle is the one difference; in hall 1305 the chest written
  // later replaces it on (25, 33).
  ExpectEvents(g, {{11, 39, 36, 0, 1000, 1, 0, 0}, {11, 39, 37, 0, 1000, 1, 0, 0}});
  Build(1305);
  // In 1305 obstacle event 11 keeps only (40, 31), so CellsOf finds one cell, and chest event 30
  // on (25, 33) runs from command 116.
  ExpectEvents(g, {{11, 40, 31, 0, 1000, 1, 0, 0}, {30, 25, 33, 0, 1002, 1, 0, 116}});
  EXPECT_EQ(CellsOf(g, 11), 1);
}

TEST_F(DemonCastleTest, TheHallsShelvesAndChests) {
  Build(1306);
  // Sixteen writes on fifteen shelves, four of which the treasures take.
  EXPECT_EQ(CellsOf(g, 20), 11);
  ExpectEvents(g, {{20, 53, 43, 0, 1009, 1, 0, 0},
                   {20, 54, 44, 0, 1009, 1, 0, 0},
                   {20, 23, 35, 0, 1009, 1, 0, 0},
                   {22, 54, 43, 0, 1009, 1, 0, 100},
                   {23, 54, 43, 1, 1009, 1, 22, 0},
                   {28, 22, 35, 0, 1009, 1, 0, 112},
                   {40, 40, 32, 0, 1002, 1, 0, 136}});
  // Each treasure spans four commands, so starts step by four from 100 to 136 while the last
  // argument counts 22 to 31 with them; the chest at (40, 32), event 40, is the tenth, from 136.
  ExpectItemGet(100, "0008", "0458", 22);
  ExpectItemGet(104, "1512", "0459", 23);
  ExpectItemGet(108, "0001", "0460", 24);
  ExpectItemGet(112, "1541", "0461", 25);
  ExpectItemGet(116, "0006", "0462", 26);
  ExpectItemGet(120, "0035", "0463", 27);
  ExpectItemGet(124, "0881", "0464", 28);
  ExpectItemGet(128, "0118", "0465", 29);
  ExpectItemGet(132, "0434", "0466", 30);
  ExpectItemGet(136, "0007", "0467", 31);
}

TEST_F(DemonCastleTest, TheGuardianAndTheCreatureFightOnceAndBlinkOut) {
  Build(1305);
  // The guardian (event 15, from command 19) and the creature (event 17, from 65) each sit under a
  // layer-1 event that waits on a condition.
  ExpectEvents(g, {{15, 29, 11, 0, 87, 1, 0, 19},
                   {16, 29, 11, 1, 1001, 2, 4, 0},
                   {17, 34, 52, 0, 98, 1, 0, 65},
                   {18, 34, 52, 1, 1001, 2, 6, 0}});
  ExpectCommands(
      g, {{19, OpLockInput, "1", Add},       {21, OpLeaderOverride, "01", Add}, {24, OpMusic, "217", Chain},
          {26, OpLeaderOverride, "03", Add}, {28, OpLeaderOverride, "00", Add}, {31, OpBattle, "00454", Add},
          {32, OpMusic, "208", Chain},       {33, OpLeaderOverride, "01", Add}, {35, OpLeaderOverride, "00", Add},
          {36, OpSpecial, "14", Add},        {37, OpKeyItem, "11 0", Add},      {38, OpMessage, Text(38), Add},
          {63, OpMessage, Text(63), Add},    {64, OpLockInput, "0", Last},      {65, OpLockInput, "1", Add},
          {68, OpLeaderOverride, "02", Add}, {72, OpBattle, "00472", Add},      {73, OpMessage, Text(73), Add},
          {74, OpLeaderOverride, "00", Add}, {99, OpLockInput, "0", Last}});
  // The other dialogue commands in the two scenes are all normal-window messages.
  for (const int i : {20, 23, 25, 29, 30, 66, 67, 70, 71})
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  ExpectSpeakers(g, {{22, "*1「"}, {27, "*3「"}, {34, "*1「"}, {69, "*2「"}});
  // The blink-out checks start right after the last checked command of each scene, 38 and 74.
  ExpectBlinkOut(39, flags::kHallGuardianGone);
  ExpectBlinkOut(75, flags::kHallCreatureGone);
  // Conditions 4 and 6 are flags 348 and 357, so these flags put the covers, events 16 and 18,
  // over the two fights.
  EXPECT_EQ(ActiveWith(g, 29, 11, {348}), 16);
  EXPECT_EQ(ActiveWith(g, 34, 52, {357}), 18);
}

TEST_F(DemonCastleTest, TheSidePassage) {
  Build(1308);
  // The side passage's three doors lead back to halls 1305 and 1306; event 34 at (16, 5) gives the
  // third treasure from command 12, and event 35 takes over on condition 22.
  ExpectEvents(g, {{1, 15, 37, 0, 1001, 2, 0, 1},
                   {2, 15, 18, 0, 1001, 2, 0, 2},
                   {3, 33, 10, 0, 1001, 2, 0, 3},
                   {34, 16, 5, 0, 1000, 1, 0, 12},
                   {35, 16, 5, 1, 1001, 1, 22, 0}});
  ExpectCommands(g, {{1, OpWarp, "1305 034 052 0 1", Last},
                     {2, OpWarp, "1305 020 043 0 1", Last},
                     {3, OpWarp, "1306 047 039 0 1", Last}});
  ExpectItemGet(4, "0003", "0468", 20);
  ExpectItemGet(8, "0589", "0469", 21);
  ExpectItemGet(12, "0007", "0470", 22);
}

TEST_F(DemonCastleTest, TheDemonKingsFloorAndItsFall) {
  // Floors 1309 and 1315 share all doors and the fight; only the fall's first warp differs,
  // checked after the loop.
  for (const int16_t floor : {1309, 1315}) {
    SCOPED_TRACE(floor);
    Build(floor);
    // (27, 34) stacks four doors on layers 0 to 3, one per room, and (9, 11) stacks the demon king
    // (event 7) under events 8 and 9 on conditions 4 and 5.
    ExpectEvents(g, {{1, 9, 37, 0, 1001, 2, 0, 1},
                     {2, 27, 34, 0, 1001, 2, 0, 2},
                     {3, 27, 34, 1, 1001, 2, 1, 3},
                     {4, 27, 34, 2, 1001, 2, 2, 4},
                     {5, 27, 34, 3, 1001, 2, 3, 5},
                     {6, 9, 1, 1, 1001, 2, 0, 6},
                     {7, 9, 11, 0, 79, 2, 0, 7},
                     {8, 9, 11, 1, 1000, 2, 4, 0},
                     {9, 9, 11, 2, 1001, 2, 5, 0}});
    // The door at (9, 1) is on layer 1 with condition 0, so layer 0 of that tile must stay empty.
    ExpectEmpty(g, {{9, 1, 0}});
    ExpectConditions(g, {{1, CondFlagSet, "278"},
                         {2, CondFlagSet, "279"},
                         {3, CondFlagSet, "280"},
                         {4, CondFlagSet, "281"},
                         {5, CondFlagSet, "282"}});
    // Command 48 sets flag 282, condition 5, after the fight; that flag is what lets event 9 cover
    // the demon king's tile.
    ExpectCommands(g, {{1, OpWarp, "1306 029 040 0 1", Last},
                       {2, OpWarp, "1316 009 008 0 1", Last},
                       {3, OpWarp, "1317 009 008 0 1", Last},
                       {4, OpWarp, "1318 009 008 0 1", Last},
                       {5, OpWarp, "1319 009 008 0 1", Last},
                       {6, OpWarp, "1305 036 033 1 1", Last},
                       {7, OpLockInput, "1", Add},
                       {12, OpLeaderOverride, "01", Add},
                       {14, OpLeaderOverride, "00", Add},
                       {16, OpBattle, "00453", Add},
                       {43, OpPanView, "0000 0048 000 001", Add},
                       {44, OpWait, "00040", Add},
                       {45, OpSound, "0803", Add},
                       {46, OpShake, "030 030", Add},
                       {47, OpWait, "00010", Add},
                       {48, OpSetFlag, "0282 1", Add}});
    ExpectSpeakers(g, {{13, "*1「"}});
    ExpectBlinkOut(19, flags::kDemonKingBeaten);
    EXPECT_EQ(GetActiveEventAt(g, 9, 11), 7);
    EXPECT_EQ(ActiveWith(g, 9, 11, {281}), 8);
    EXPECT_EQ(ActiveWith(g, 9, 11, {282}), 9);
    // Flags 279 and 280 together let layer 3's event 5 win, sending the door to 1319.
    EXPECT_EQ(ActiveWith(g, 27, 34, {279, 280}), 5);
  }
  // The fall starts at the first falling floor from either version of the
  // floor: map 1309 drops to the next id, map 1315 back to 1310.
  Build(1309);
  ExpectCommands(g, {{49, OpWarp, "+001 000 000 0 0", Last}});
  Build(1315);
  ExpectCommands(g, {{49, OpWarp, "-005 000 000 0 0", Last}});

  // Floors 1310 to 1313 each place event 1 on three tiles around (9, 11) and drop by a relative
  // +001 warp to the next floor.
  for (const int16_t falling : {1310, 1311, 1312, 1313}) {
    SCOPED_TRACE(falling);
    Build(falling);
    ExpectEvents(g, {{1, 8, 11, 0, 1001, 2, 0, 1}, {1, 10, 11, 0, 1001, 2, 0, 1}, {1, 9, 12, 0, 1001, 2, 0, 1}});
    EXPECT_EQ(CellsOf(g, 1), 3);
    ExpectCommands(g, {{1, OpSound, "0803", Add},
                       {2, OpShake, "005 005", Add},
                       {3, OpWait, "00005", Add},
                       {4, OpWarp, "+001 000 000 0 0", Last}});
  }
  // The last falling floor, 1314, adds a pan and a wait and releases input before the same
  // relative warp, the only falling floor here that does.
  Build(1314);
  EXPECT_EQ(CellsOf(g, 1), 3);
  ExpectCommands(g, {{1, OpSound, "0803", Add},
                     {2, OpShake, "005 005", Add},
                     {3, OpWait, "00005", Add},
                     {4, OpPanView, "0000 -048 000 -02", Add},
                     {5, OpWait, "00030", Add},
                     {6, OpLockInput, "0", Add},
                     {7, OpWarp, "+001 000 000 0 0", Last}});
}

TEST_F(DemonCastleTest, TheFourRoomSetsPointsAndVersions) {
  // All four room versions share doors and examine points; each adds one fixture or chest, checked
  // after the loop.
  for (const int16_t version : {1316, 1317, 1318, 1319}) {
    SCOPED_TRACE(version);
    Build(version);
    // Events 10 to 13 are the examine points, each running five commands from 4, 9, 14 and 19; the
    // two event-14 tiles are bare sprite-1000 tiles with no script.
    ExpectEvents(g, {{1, 25, 19, 0, 1001, 2, 0, 1},
                     {2, 9, 7, 0, 1001, 2, 0, 2},
                     {3, 9, 7, 1, 1001, 2, 4, 3},
                     {10, 7, 22, 0, 1001, 1, 0, 4},
                     {11, 7, 21, 0, 1001, 1, 0, 9},
                     {12, 19, 21, 0, 1001, 1, 0, 14},
                     {13, 19, 22, 0, 1001, 1, 0, 19},
                     {14, 7, 23, 0, 1000, 0, 0, 0},
                     {14, 19, 23, 0, 1000, 0, 0, 0}});
    ExpectConditions(g, {{4, CondFlagSet, "281"}});
    // Each point writes one combination of flags 278 to 280 and warps to the room those flags pick
    // at the hall door. Worked: point 11 runs 9 to 13, setting 278 alone and warping to 1317,
    // where the hall's event 51, won by 278 alone, also leads.
    ExpectCommands(g, {{1, OpWarp, "1306 035 041 0 1", Last},
                       {2, OpWarp, "1309 027 033 0 1", Last},
                       {3, OpWarp, "1315 027 033 0 1", Last},
                       {4, OpSetFlag, "0278 0", Add},
                       {5, OpSetFlag, "0279 0", Add},
                       {6, OpSetFlag, "0280 0", Add},
                       {7, OpSound, "0806", Add},
                       {8, OpWarp, "1316 008 022 0 0", Last},
                       {9, OpSetFlag, "0278 1", Add},
                       {10, OpSetFlag, "0279 0", Add},
                       {11, OpSetFlag, "0280 0", Add},
                       {13, OpWarp, "1317 008 021 0 0", Last},
                       {14, OpSetFlag, "0278 0", Add},
                       {15, OpSetFlag, "0279 1", Add},
                       {18, OpWarp, "1318 018 021 0 0", Last},
                       {21, OpSetFlag, "0280 1", Add},
                       {22, OpSound, "0806", Add},
                       {23, OpWarp, "1319 018 022 0 0", Last}});
  }
  Build(1316);
  ExpectEvents(g, {{20, 19, 12, 0, 1010, 2, 0, 24}});
  ExpectCommands(g, {{24, OpSound, "0134", Last}});
  Build(1317);
  // Only 1317's chest is checked with its opened event, event 22 on condition 26; the other two by
  // their layer-0 event alone.
  ExpectEvents(g, {{21, 7, 17, 0, 1002, 1, 0, 24}, {22, 7, 17, 1, 1026, 1, 26, 0}});
  ExpectItemGet(24, "0863", "0471", 26);
  Build(1318);
  ExpectEvents(g, {{23, 19, 19, 0, 1002, 1, 0, 24}});
  ExpectItemGet(24, "0140", "0472", 26);
  Build(1319);
  ExpectEvents(g, {{25, 7, 11, 0, 1002, 1, 0, 24}});
  ExpectItemGet(24, "0346", "0473", 26);
}

TEST_F(DemonCastleTest, TheSwitchRoomsSwitchesPatternsAndDoubleChests) {
  Build(1320);
  // Event 4 on layer 1 of (30, 36) waits on condition 4, the fourth switch pattern, and leads to
  // 1305 instead of the treasure room.
  ExpectEvents(g, {{1, 6, 12, 0, 1001, 2, 0, 1},
                   {2, 30, 36, 0, 1001, 2, 0, 2},
                   {4, 30, 36, 1, 1001, 2, 4, 3},
                   {10, 18, 8, 0, 1001, 2, 0, 4},
                   {10, 36, 8, 0, 1001, 2, 0, 4}});
  // Event 10 runs special 29 from command 4 on four cells, two of them checked.
  EXPECT_EQ(CellsOf(g, 10), 4);
  ExpectCommands(g, {{1, OpWarp, "1306 040 036 0 1", Last},
                     {2, OpWarp, "1321 010 005 0 1", Last},
                     {3, OpWarp, "1305 047 045 0 1", Last},
                     {4, OpSpecial, "29", Last}});
  // Worked: switch n = 1 is event 11 on (18, 9) running command 5 with argument "01"; n = 28 is
  // event 38 on (36, 28) running command 32 with "28".
  const std::pair<int, int> tiles[28] = {{18, 9},  {18, 15}, {18, 22}, {18, 28}, {21, 13}, {21, 19}, {21, 25},
                                         {24, 9},  {24, 14}, {24, 17}, {24, 20}, {24, 23}, {24, 28}, {24, 32},
                                         {27, 16}, {27, 22}, {27, 31}, {30, 9},  {30, 15}, {30, 18}, {30, 23},
                                         {30, 28}, {30, 32}, {30, 13}, {30, 25}, {36, 9},  {36, 16}, {36, 28}};
  for (int n = 1; n <= 28; ++n) {
    const auto [x, y] = tiles[n - 1];
    ExpectEvents(g, {{10 + n, x, y, 0, 1001, 2, 0, 4 + n}});
    // Four bytes hold the two digits of 1 to 28 plus the terminator.
    char arg[4];
    std::snprintf(arg, sizeof arg, "%02d", n);
    ExpectCommands(g, {{4 + n, OpSetSwitch, arg, Last}});
  }
  // Conditions 1 to 4 are the four switch patterns, each standing alone with no next condition.
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(p), CondSwitchPattern);
    EXPECT_EQ(g.field.ConditionText[static_cast<size_t>(p)],
              CanonicalConditionArg(CondSwitchPattern, std::to_string(p)));
    EXPECT_EQ(g.field.ConditionTable.ConditionNext(p), 0);
  }
  // The chests: first treasure, opened, second treasure while the pattern
  // holds, opened again.
  struct Chest {
    int e, x, y, pattern;
    const char *first_item, *first_flag, *second_item, *second_flag;
    int first_cmd;
  };
  // Worked for chest A: events 40 to 43 on conditions 0, 21, 1 and 24, the first treasure at
  // commands 33 to 36 and the second at 37 to 40.
  const Chest chests[] = {{40, 18, 37, 1, "0001", "0489", "0035", "0492", 33},
                          {44, 36, 37, 2, "0101", "0490", "0129", "0493", 41},
                          {48, 24, 37, 3, "0190", "0491", "0198", "0494", 49}};
  for (const Chest& c : chests) {
    SCOPED_TRACE(c.e);
    ExpectEvents(g, {{c.e, c.x, c.y, 0, 1002, 1, 0, c.first_cmd},
                     {c.e + 1, c.x, c.y, 1, 1026, 1, 20 + c.pattern, 0},
                     {c.e + 2, c.x, c.y, 2, 1002, 1, c.pattern, c.first_cmd + 4},
                     {c.e + 3, c.x, c.y, 3, 1026, 1, 23 + c.pattern, 0}});
    ExpectItemGet(c.first_cmd, c.first_item, c.first_flag, 20 + c.pattern);
    ExpectCommands(g, {{c.first_cmd + 4, OpItem, std::string(c.second_item) + " 1 0", Add},
                       {c.first_cmd + 5, OpSetFlag, std::string(c.second_flag) + " 1", Add},
                       {c.first_cmd + 6, OpSound, "0806", Add},
                       {c.first_cmd + 7, OpMessage, Text(c.first_cmd + 7), Last}});
    // Condition 23 + pattern tests the second flag and chains to the pattern, so the twice-opened
    // layer needs both.
    const int second = 23 + c.pattern;
    EXPECT_EQ(g.field.ConditionTable.ConditionKind(second), CondFlagSet);
    EXPECT_EQ(g.field.ConditionText[static_cast<size_t>(second)],
              CanonicalConditionArg(CondFlagSet, c.second_flag));
    EXPECT_EQ(g.field.ConditionTable.ConditionNext(second), c.pattern);
  }
  // Chest A by its flags and pattern 1; one extra switch breaks the pattern.
  auto set = [&](std::initializer_list<int> cells) {
    g.field.PuzzleSwitches.fill(0);
    for (const int cell : cells) g.field.PuzzleSwitches[static_cast<size_t>(cell)] = 1;
  };
  g.EventFlags.fill(0);
  set({});
  // With flags and switches cleared the chest is event 40; flag 489 raises it to 41.
  EXPECT_EQ(GetActiveEventAt(g, 18, 37), 40);
  EXPECT_EQ(ActiveWith(g, 18, 37, {489}), 41);
  set({1, 4, 5, 7, 9, 12, 15, 16, 20});
  EXPECT_EQ(GetActiveEventAt(g, 18, 37), 42);
  EXPECT_EQ(ActiveWith(g, 18, 37, {492}), 43);
  set({1, 4, 5, 7, 9, 12, 15, 16, 20, 28});
  // Switch 28 breaks the pattern, so conditions 1 and 24 fail and the tile drops to 41, which
  // rests on the flag the earlier ActiveWith call left, since nothing clears flags in between.
  EXPECT_EQ(GetActiveEventAt(g, 18, 37), 41);
  // The far door leads back to the hall while pattern 4 holds.
  EXPECT_EQ(GetActiveEventAt(g, 30, 36), 2);
  set({3, 6, 7, 10, 13, 15, 17, 19, 23, 24, 26});
  // These eleven cells form pattern 4, so layer 1's event 4 takes the door.
  EXPECT_EQ(GetActiveEventAt(g, 30, 36), 4);
}

TEST_F(DemonCastleTest, TheTreasureRoomAndTheEmptyIds) {
  // The treasure room's door returns to the switch room; its three treasures start at commands 2,
  // 6 and 10, the last on event 24 at (10, 14).
  Build(1321);
  ExpectEvents(g, {{1, 10, 4, 0, 1001, 2, 0, 1}, {24, 10, 14, 0, 1002, 1, 0, 10}});
  ExpectCommands(g, {{1, OpWarp, "1320 030 035 0 1", Last}});
  ExpectItemGet(2, "0001", "0486", 20);
  ExpectItemGet(6, "0004", "0487", 21);
  ExpectItemGet(10, "0008", "0488", 22);
  // ExpectNothingBuilt must hold for each of these ids.
  for (const int16_t id : {1307, 1322, 1325, 1329}) {
    SCOPED_TRACE(id);
    Build(id);
    ExpectNothingBuilt();
  }
}

}  // namespace
}  // namespace qrzt
