// The last floor: the halls' exits, chests and wandering souls, the arrival
// scene that plays once, the renaming family's ancestor, the speaking
// souls, the prince's spirit on each side of the ring's flag and in the
// development start, the monster chests, the key's guardian with and
// without the key, and the summoner's spirit on each side of her flags.
#include "frame/story_flags.h"
#include "last_dungeon_rows.h"

namespace qrzt {
namespace {

using namespace last_dungeon_rows;

// Adds to the shared fixture a check for souls only; each soul's sixth event value is tied to its
// number, so one call covers its row, bob and facing.
class LastFloorTest : public LastDungeonTest {
 protected:
  // Soul e wanders from (x, y) in slot e - 50 with the look, bobbing, its
  // talk starting command first.
  void ExpectSoul(int e, int x, int y, int look, int first, int facing = 0) {
    // The sixth value is the soul's slot offset by 1000: soul 58 gives 1008 and soul 61 gives
    // 1011, so a soul placed in the wrong slot fails here.
    ExpectEvents(g, {{e, x, y, 0, look, 1000 + e - 50, 0, first}});
    // Bob must be exactly 1; facing defaults to 0, and only the souls that face 1 pass it
    // explicitly.
    EXPECT_EQ(g.field.EventTable.EventTalkBob(e), 1) << e;
    EXPECT_EQ(g.field.EventTable.EventFacing(e), facing) << e;
  }
};

// Map 1330 stacks two rows on (6, 5): event 3 on layer 0 starts the scene at command 9, and event
// 4 on layer 1 runs nothing and holds condition 1, which needs flag 349.
TEST_F(LastFloorTest, TheArrivalHallsScenePlaysOnce) {
  Build(1330);
  ExpectEvents(g, {{1, 6, 4, 0, 1001, 2, 0, 1},
                   {2, 15, 5, 0, 1001, 2, 0, 4},
                   {3, 6, 5, 0, 1001, 2, 0, 9},
                   {4, 6, 5, 1, 1001, 2, 1, 0},
                   {20, 43, 20, 0, 1002, 1, 0, 5}});
  ExpectConditions(g, {{1, CondFlagSet, "349"}});
  // Commands 9 to 38 form one locked-input run. Each OpLeaderOverride "0n" comes just before a
  // message tagged *n (10 then 13, 27 then 28, 30 then 31, 32 then 33), and 36 restores 00 before
  // 37 sets flag 349. The four pans' offsets cancel field by field: 0, -160, 0 and 160 in one
  // field, and -160, 0, 160 and 0 in the other.
  ExpectCommands(g, {{1, OpMusic, "208", Chain},
                     {2, OpCaption, Text(2), Add},
                     {3, OpWarp, "1305 029 011 1 1", Last},
                     {4, OpWarp, "1331 021 008 1 1", Last},
                     {9, OpLockInput, "1", Add},
                     {10, OpLeaderOverride, "01", Add},
                     {11, OpFace, "00 1", Add},
                     {12, OpWait, "00020", Add},
                     {13, OpMessageBottom, Text(13), Add},
                     {14, OpFace, "00 3", Add},
                     {16, OpFace, "00 5", Add},
                     {18, OpFace, "00 1", Add},
                     {19, OpPanView, "0000 -160 000 -02", Add},
                     {20, OpWait, "00080", Add},
                     {21, OpPanView, "-160 0000 -02 000", Add},
                     {23, OpPanView, "0000 0160 000 002", Add},
                     {25, OpPanView, "0160 0000 002 000", Add},
                     {26, OpWait, "00080", Add},
                     {27, OpLeaderOverride, "02", Add},
                     {30, OpLeaderOverride, "03", Add},
                     {32, OpLeaderOverride, "04", Add},
                     {36, OpLeaderOverride, "00", Add},
                     {37, OpSetFlag, "0349 1", Add},
                     {38, OpLockInput, "0", Last}});
  ExpectSpeakers(g, {{13, "*1「"}, {28, "*2「"}, {31, "*3「"}, {33, "*4「"}});
  // Chest event 20 at (43, 20) starts command 5, so its run spans 5 to 8, and condition 20 tests
  // flag 0474.
  ExpectItemGet(5, "0035", "0474", 20);
  // The cover and the souls run nothing when touched or spoken to.
  ExpectSoul(51, 4, 1, 38, 0);
  ExpectSoul(58, 20, 24, 60, 0, 1);
  ExpectSoul(61, 37, 14, 84, 0, 1);
  ExpectSoul(64, 24, 21, 23, 0);
  // With flag 349 set, condition 1 holds and the layer-1 event 4 wins over event 3. Re-entering
  // after command 37 has set the flag therefore plays nothing.
  EXPECT_EQ(ActiveWith(g, 6, 5, {349}), 4);
}

// Map 1331 holds event 11 at (37, 20). Its talk runs messages 4 and 5 and OpSpecial 18, sets flag
// 271, and ends on message 8.
TEST_F(LastFloorTest, TheAncestorsHallTheSpeakingSoulsAndTheSideRoom) {
  Build(1331);
  ExpectEvents(g, {{1, 21, 7, 0, 1001, 2, 0, 1},
                   {2, 21, 32, 0, 1001, 2, 0, 2},
                   {3, 12, 26, 0, 1001, 2, 0, 3},
                   {11, 37, 20, 0, 82, 1901, 0, 4}});
  // Event 11's sixth value is 1901, not 1000 + 11 - 50, so ExpectSoul cannot check it; bob and
  // facing are checked directly.
  EXPECT_EQ(g.field.EventTable.EventTalkBob(11), 1);
  EXPECT_EQ(g.field.EventTable.EventFacing(11), 1);
  // Exits pair across maps with the arrival one row off the exit: 1330's event 2 at (15, 5) warps
  // to 1331 (21, 8), and 1331's event 1 at (21, 7) returns to 1330 (15, 6).
  ExpectCommands(g, {{1, OpWarp, "1330 015 006 1 1", Last},
                     {2, OpWarp, "1332 020 022 7 1", Last},
                     {3, OpWarp, "1332 030 017 7 1", Last},
                     {4, OpMessage, Text(4), Add},
                     {5, OpMessage, Text(5), Add},
                     {6, OpSpecial, "18", Add},
                     {7, OpSetFlag, "0271 1", Add},
                     {8, OpMessage, Text(8), Last}});
  // The three chests' runs sit back to back from commands 9, 13 and 17, with conditions 20 to 22
  // testing flags 0475 to 0477.
  ExpectItemGet(9, "0007", "0475", 20);
  ExpectItemGet(13, "0219", "0476", 21);
  ExpectItemGet(17, "0484", "0477", 22);
  ExpectSoul(52, 13, 1, 58, 0);
  ExpectSoul(61, 40, 23, 62, 0, 1);
  ExpectSoul(64, 23, 3, 37, 0);
  // Slot 51 has no soul on this map, so its event covers no cell.
  EXPECT_EQ(CellsOf(g, 51), 0);

  // The same fixture builds the next map; Build clears the faults each time, and each group of
  // checks reads the tables that its own build leaves.
  Build(1332);
  ExpectCommands(g, {{1, OpWarp, "1331 021 031 7 1", Last},
                     {2, OpWarp, "1331 012 027 1 1", Last},
                     {3, OpWarp, "1333 009 015 7 1", Last},
                     {4, OpWarp, "1334 010 006 1 1", Last},
                     {13, OpMessage, Text(13), Add},
                     {14, OpMessage, Text(14), Add},
                     {15, OpMessage, Text(15), Last}});
  ExpectItemGet(5, "0060", "0478", 20);
  ExpectItemGet(9, "0003", "0479", 21);
  // Souls 51 and 53 share the talk run 13 to 15, which ends on the Last at 15.
  ExpectSoul(51, 3, 2, 28, 13);
  ExpectSoul(53, 15, 22, 31, 13);
  ExpectSoul(54, 6, 21, 14, 0);
  ExpectSoul(62, 27, 17, 42, 0, 1);
  ExpectSoul(65, 21, 2, 35, 0);

  Build(1333);
  // Event 20 at (9, 7) only plays sound 0134 and ends there.
  ExpectEvents(g, {{1, 9, 16, 0, 1001, 2, 0, 1}, {20, 9, 7, 0, 1010, 2, 0, 2}});
  ExpectCommands(g, {{1, OpWarp, "1332 030 021 1 1", Last}, {2, OpSound, "0134", Last}});
  ExpectSoul(52, 1, 11, 92, 0);
  ExpectSoul(56, 16, 3, 29, 0);

  Build(1334);
  ExpectCommands(g, {{1, OpWarp, "1332 020 038 1 1", Last}, {2, OpWarp, "1335 014 012 1 1", Last}});
  ExpectItemGet(3, "0037", "0480", 20);
  ExpectItemGet(7, "0038", "0481", 21);
  ExpectSoul(52, 6, 11, 71, 0);
  ExpectSoul(58, 11, 26, 7, 0);
}

// On map 1335, event 5 at (5, 40) shows only under condition 1 (flag 073) and starts the spirit's
// scene at 13. Event 7 on layer 1 of the same cell takes over under condition 3 (flag 319).
TEST_F(LastFloorTest, ThePrincesSpiritAndTheMonsterChests) {
  Build(1335);
  ExpectEvents(g, {{1, 14, 11, 0, 1001, 2, 0, 1},
                   {2, 38, 44, 0, 1001, 2, 0, 2},
                   {3, 32, 28, 0, 1001, 2, 0, 3},
                   {4, 26, 44, 0, 1001, 2, 0, 4},
                   {5, 5, 40, 0, 16, 1001, 1, 13},
                   {7, 5, 40, 1, 1001, 2, 3, 0},
                   {70, 32, 25, 0, 1002, 1, 0, 59},
                   {71, 32, 25, 1, 1026, 1, 31, 0},
                   {72, 26, 41, 0, 1002, 1, 0, 67},
                   {73, 26, 41, 1, 1026, 1, 32, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "073"}, {3, CondFlagSet, "319"}});
  // Commands 26 to 28 give item 1227 with the jingle and a message but set no flag, unlike an
  // ExpectItemGet run.
  ExpectCommands(g, {{1, OpWarp, "1334 010 023 1 1", Last},
                     {2, OpWarp, "1336 015 019 7 1", Last},
                     {3, OpWarp, "1336 005 007 7 1", Last},
                     {4, OpWarp, "1336 025 007 7 1", Last},
                     {13, OpLockInput, "1", Add},
                     {16, OpLeaderOverride, "01", Add},
                     {20, OpLeaderOverride, "04", Add},
                     {22, OpLeaderOverride, "00", Add},
                     {26, OpItem, "1227 1 0", Add},
                     {27, OpSound, "0806", Add},
                     {28, OpMessage, Text(28), Add},
                     {56, OpLockInput, "0", Last},
                     {57, OpMessage, Text(57), Add},
                     {58, OpMessage, Text(58), Last},
                     {59, OpLockInput, "1", Add},
                     {60, OpMessage, Text(60), Add},
                     {61, OpBattle, "00520", Add},
                     {62, OpLockInput, "0", Add},
                     {67, OpLockInput, "1", Add},
                     {69, OpBattle, "00521", Add},
                     {70, OpLockInput, "0", Add}});
  ExpectSpeakers(g, {{17, "*1「"}, {21, "*4「"}});
  // Six rounds of four from 32 fill 32 to 55, so the unlock at 56 closes the scene.
  ExpectBlinkOut(32, flags::kPrinceFaded);
  ExpectItemGet(5, "0464", "0483", 21);
  ExpectItemGet(9, "0252", "0484", 22);
  // Each monster chest fights first. Event 70 locks input at 59, fights 00520 at 61, and unlocks
  // at 62 with Add, so the run goes on into the item-get at 63. That item-get's condition 31 is
  // also the one held by the layer-1 event 71.
  ExpectItemGet(63, "0715", "1034", 31);
  ExpectItemGet(71, "0166", "1033", 32);
  ExpectSoul(52, 4, 4, 19, 57);
  ExpectSoul(53, 1, 19, 2, 0);
  ExpectSoul(66, 19, 16, 35, 0);
  // In normal play building the map leaves the ring's flag alone; the
  // development start sets it.
  EXPECT_EQ(g.EventFlags[flags::kRingDelivered], 0);
  // Debug mode is switched back off before the next build, so the checks that follow see normal
  // play.
  g.settings.DebugMode = 1;
  Build(1335);
  EXPECT_EQ(g.EventFlags[flags::kRingDelivered], 1);
  g.settings.DebugMode = 0;
  // Flag 73 meets condition 1, so the cell offers the spirit's event 5; adding flag 319 brings up
  // event 7 instead.
  Build(1335, {73});
  EXPECT_EQ(GetActiveEventAt(g, 5, 40), 5);
  EXPECT_EQ(ActiveWith(g, 5, 40, {319}), 7);
}

// Map 1336 stacks three rows on the guardian's cell (9, 7) and four on the summoner's (21, 7);
// each row's condition decides when it shows.
TEST_F(LastFloorTest, TheKeysGuardianAndTheSummonersSpirit) {
  Build(1336);
  ExpectEvents(g, {{1, 15, 20, 0, 1001, 2, 0, 1},
                   {2, 15, 2, 0, 1001, 2, 0, 2},
                   {3, 9, 6, 1, 1001, 2, 1, 10},
                   {16, 5, 6, 0, 1001, 2, 0, 13},
                   {17, 25, 6, 0, 1001, 2, 0, 14},
                   {12, 9, 7, 0, 95, 1, 0, 15},
                   {13, 9, 7, 1, 95, 1, 1, 44},
                   {14, 9, 7, 2, 1001, 2, 2, 0},
                   {5, 21, 7, 0, 83, 1, 3, 73},
                   {6, 21, 7, 1, 1001, 1, 4, 0},
                   {7, 21, 7, 2, 1010, 2, 5, 117},
                   {8, 21, 7, 3, 1001, 2, 6, 0},
                   {22, 21, 11, 0, 1002, 1, 0, 6}});
  ExpectEmpty(g, {{9, 6, 0}});
  ExpectConditions(g, {{1, CondFlagSet, "013"},
                       {2, CondFlagSet, "316"},
                       {3, CondFlagSet, "011"},
                       {4, CondFlagSet, "317"},
                       {5, CondFlagSet, "318"},
                       {6, CondFlagClear, "011"}});
  ExpectCommands(g, {{1, OpWarp, "1335 038 043 7 1", Last},
                     {2, OpDeferPicture, "5", Add},
                     {3, OpMusic, "148", Add},
                     {4, OpCaption, Text(4), Chain},
                     {5, OpWarp, "1337 018 040 7 1", Last},
                     {10, OpMusic, "113", Chain},
                     {11, OpCaption, Text(11), Add},
                     {12, OpWarp, "1279 014 036 1 1", Last},
                     {13, OpWarp, "1335 032 027 7 1", Last},
                     {14, OpWarp, "1335 026 043 7 1", Last},
                     {15, OpLockInput, "1", Add},
                     {43, OpLockInput, "0", Last},
                     {44, OpLockInput, "1", Add},
                     {72, OpLockInput, "0", Last},
                     {73, OpLockInput, "1", Add},
                     {75, OpLeaderOverride, "01", Add},
                     {77, OpLeaderOverride, "00", Add},
                     {82, OpSound, "0134", Add},
                     {83, OpRecoverParty, "", Add},
                     {84, OpFlash, "009", Add},
                     {85, OpMessage, Text(85), Chain},
                     {86, OpWait, "00010", Add},
                     {114, OpWait, "00010", Add},
                     {115, OpSetFlag, "0318 1", Add},
                     {116, OpLockInput, "0", Last},
                     {117, OpSound, "0134", Last}});
  // These eleven commands are checked for opcode only.
  for (const int i : {16, 17, 18, 45, 46, 47, 74, 78, 81, 87, 89})
    EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << i;
  ExpectSpeakers(g, {{76, "*1「"}});
  // The guardian's talks run 15 to 43 and 44 to 72. In each, three messages come before a
  // blink-out of kLaterCorridor, filling 19 to 42 or 48 to 71, and the unlock follows.
  ExpectBlinkOut(19, flags::kLaterCorridor);
  ExpectBlinkOut(48, flags::kLaterCorridor);
  // The summoner's run from 73 blinks out over 90 to 113, then waits at 114, sets flag 318 at 115
  // and unlocks at 116.
  ExpectBlinkOut(90, flags::kSummonerFaded);
  ExpectItemGet(6, "0007", "0485", 21);

  // The guardian: without the key, with it, and gone; the door only with
  // the key, whether or not he has spoken.
  struct Case {
    std::initializer_list<int> flags;
    int guardian, door;
  };
  // Flag 13 meets condition 1, giving guardian event 13 and door event 3. Flag 316 meets condition
  // 2, and the layer-2 event 14 wins even when flag 13 is also set. The door cell's layer 0 is
  // empty, so it reports 0 without flag 13.
  for (const Case& c : {Case{{}, 12, 0}, Case{{13}, 13, 3}, Case{{316}, 14, 0}, Case{{13, 316}, 14, 3}}) {
    // Flags are wiped for each case, and GetActiveEventAt reads the current flags without
    // rebuilding the map.
    g.EventFlags.fill(0);
    for (const int f : c.flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    EXPECT_EQ(GetActiveEventAt(g, 9, 7), c.guardian);
    EXPECT_EQ(GetActiveEventAt(g, 9, 6), c.door);
  }
  // The summoner's spot: hidden while she has not vanished, her spirit,
  // gone, and the glowing object.
  for (const Case& c : {Case{{}, 8, 0}, Case{{317, 318}, 8, 0}, Case{{11}, 5, 0}, Case{{11, 317}, 6, 0},
                        Case{{11, 317, 318}, 7, 0}}) {
    // Condition 6 holds whenever flag 11 is clear, and event 8 on layer 3 then wins even with 317
    // and 318 set. With flag 11 set, the highest row whose flag is set shows: 5, then 6 with 317,
    // then 7 with 318. The door field is unused here.
    g.EventFlags.fill(0);
    for (const int f : c.flags) g.EventFlags[static_cast<size_t>(f)] = 1;
    EXPECT_EQ(GetActiveEventAt(g, 21, 7), c.guardian);
  }
}

}  // namespace
}  // namespace qrzt
