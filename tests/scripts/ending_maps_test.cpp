// The ending (maps 1340..1345): where the master fell and his last act, the
// place of light, the crystals' light, the allies left behind with the
// records, the transfer, and the epilogue with the cleared game and the quit
// choice; the ids after it are empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "map_rows.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Each test gets a fresh Game, and every helper reads it through g after Build has entered a map.
// The helpers check script commands by index: text, code, and runs of repeated patterns.
class EndingMaps : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // Members are initialized in declaration order, so g has to stay below game_; if the two were
  // swapped, g would bind to an object that does not exist yet.
  Game& g = *game_;
  // Returns a copy of command i's text. Tests use it both to pass the expected text back into
  // ExpectCommands and to compare texts from two indices.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // The fault list is cleared first so that a later Build in the same test, like the 1342, 1343
  // and 1344 sequence, fails only on its own faults. The streamed front() is evaluated only when
  // the assertion fails, so it never reads an empty list. As with any gtest ASSERT inside a
  // helper, a failure returns from Build, not from the test.
  void Build(int16_t id, std::initializer_list<int> flags = {}) {
    g.events.ScriptFaults.clear();
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // Returns the highest index from 1 to kScriptCount - 1 whose code is nonzero, or 0 when every
  // one is zero. Index 0 is never looked at.
  int LastCommand() const {
    int last = 0;
    // A zero code keeps the previous answer instead of ending the scan, so gaps are skipped. Map
    // 1345 has zeros at 252..299 but commands up to 304, so the result there would be 304.
    for (int i = 1; i < kScriptCount; ++i) last = g.events.ScriptTable.ScriptCode(i) != 0 ? i : last;
    return last;
  }
  // A blink of passes from first: the flag cleared, a wait, set, a wait.
  void ExpectBlink(int first, const std::string& flag, int passes, const std::string& wait) {
    for (int k = 0; k < passes; ++k) {
      // Pass k covers first + 4k through first + 4k + 3. ExpectBlink(53, "0373", 4, "00005")
      // covers 53..68, and 69 is left for the speech that ExpectSpeech checks.
      const int i = first + 4 * k;
      ExpectCommands(g, {{i, OpSetFlag, flag + " 0", Add},
                         {i + 1, OpWait, wait, Add},
                         {i + 2, OpSetFlag, flag + " 1", Add},
                         {i + 3, OpWait, wait, Add}});
    }
  }
  // Four white flashes from first, each with its sound.
  void ExpectFlashes(int first) {
    for (int k = 0; k < 4; ++k) {
      // Each flash takes three commands, so four flashes cover twelve. A first of 64 covers
      // 64..75, and command 76 is checked apart as the set of flag 0393.
      ExpectCommands(g, {{first + 3 * k, OpFlashColor, "005 255 255 255", Add},
                         {first + 3 * k + 1, OpSound, "0134", Add},
                         {first + 3 * k + 2, OpWait, "00005", Add}});
    }
  }
  // Only the code and a nonempty text are checked, never the wording, so the lines can be reworded
  // without breaking the test. OpMessageBottom lines pass code to use the other opcode.
  void ExpectSpeech(std::initializer_list<int> indices, int16_t code = OpMessage) {
    for (const int i : indices) {
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), code) << "command " << i;
      EXPECT_FALSE(Text(i).empty()) << "command " << i;
    }
  }
};

// Map 1340 is entered with no flags. The test pins the event rows, the six flag conditions,
// selected commands, six blinking flag runs, the speech indices, and the script's end at the final
// warp.
TEST_F(EndingMaps, WhereTheMasterFellTheKnightsLeaveAndTheLightTakesHimAndTheLeader) {
  Build(1340);
  ExpectEvents(
      g, {{1, 18, 28, 0, 1001, 2, 0, 1},     {30, 18, 14, 0, 1001, 1901, 0, 0}, {31, 18, 14, 1, 103, 1901, 5, 0},
          {32, 18, 14, 2, 1001, 1901, 6, 0}, {41, 18, 19, 0, 65, 1902, 0, 0},   {45, 18, 19, 1, 1001, 1902, 6, 0},
          {42, 17, 20, 0, 13, 1903, 0, 0},   {43, 19, 20, 0, 39, 1904, 0, 0},   {44, 18, 21, 0, 6, 1905, 0, 0},
          {62, 13, 18, 0, 15, 1910, 0, 0},   {63, 13, 21, 0, 21, 1911, 0, 0},   {64, 23, 18, 0, 52, 1912, 0, 0},
          {65, 23, 21, 0, 51, 1913, 0, 0},   {66, 18, 22, 0, 40, 1914, 0, 0},   {71, 18, 17, 0, 44, 1906, 0, 0},
          {67, 18, 17, 1, 1001, 1906, 4, 0}, {72, 17, 16, 0, 43, 1, 0, 0},      {68, 17, 16, 1, 1001, 1, 3, 0},
          {73, 19, 16, 0, 9, 1, 0, 0},       {69, 19, 16, 1, 1001, 1, 2, 0},    {74, 18, 15, 0, 50, 1907, 0, 0},
          {70, 18, 15, 1, 1001, 1907, 1, 0}});
  // Facing is read straight from the event table for two of the rows above: 1 for event 31 and 0
  // for event 41.
  EXPECT_EQ(g.field.EventTable.EventFacing(31), 1);
  EXPECT_EQ(g.field.EventTable.EventFacing(41), 0);
  // These are the same six flags that the ExpectBlink calls below toggle: 373..377 and 388.
  ExpectConditions(g, {{1, CondFlagSet, "373"},
                       {2, CondFlagSet, "374"},
                       {3, CondFlagSet, "375"},
                       {4, CondFlagSet, "376"},
                       {5, CondFlagSet, "377"},
                       {6, CondFlagSet, "388"}});
  // Commands 1 and 2 clear flags 2060 and 2061, which map 1345's conditions test and which its
  // commands 120 and 243 set again. Only selected indices are listed here; the blinks and speech
  // below cover many of the gaps.
  ExpectCommands(g, {{1, OpSetFlag, "2060 0", Add},
                     {2, OpSetFlag, "2061 0", Add},
                     {3, OpHoldMusic, "1", Add},
                     {4, OpMusic, "210", Add},
                     {5, OpPanView, "0000 -016 000 -01", Add},
                     {6, OpFace, "02 7", Chain},
                     {16, OpFace, "14 7", Chain},
                     {17, OpFace, "02 1", Add},
                     {29, OpWalkerStep, "4 01 1 1 05 08 1", Add},
                     {37, OpWalkerStep, "1 01 1 1 05 08 1", Add},
                     {46, OpFace, "13 7", Chain},
                     {125, OpWalkerStep, "3 00 0 0 11 01 1", Chain},
                     {137, OpFace, "14 1", Chain},
                     {147, OpFace, "10 7", Add},
                     {151, OpFace, "05 1", Chain},
                     {162, OpWalkerStep, "2 00 0 0 13 01 1", Chain},
                     {184, OpWalkerStep, "2 00 0 0 13 04 1", Add},
                     {194, OpFace, "14 5", Chain},
                     {197, OpWalkerStep, "3 00 0 0 13 04 1", Add},
                     {206, OpWait, "00100", Add},
                     {207, OpHoldMusic, "0", Add},
                     {209, OpWalkerStep, "3 01 1 1 06 16 1", Chain},
                     {210, OpWalkerStep, "3 01 1 1 07 16 1", Chain},
                     {214, OpPanView, "0000 0080 000 001", Add},
                     {224, OpFace, "01 1", Chain},
                     {225, OpSound, "188", Add},
                     {226, OpMusic, "160", Add},
                     {244, OpWalkerStep, "1 00 0 0 01 01 1", Add},
                     {247, OpFace, "01 2", Add},
                     {252, OpShake, "999 999", Chain},
                     {253, OpWalkerStep, "4 00 0 0 04 01 1", Add},
                     {259, OpSound, "0188", Add},
                     {260, OpStartEffect, "01 1 045", Add},
                     {261, OpPanView, "0000 0064 000 001", Add},
                     {262, OpWalkerStep, "4 00 0 0 02 04 1", Add},
                     {266, OpWalkerStep, "4 00 0 0 02 04 1", Add},
                     {291, OpWait, "00010", Add},
                     {292, OpMapDrawMode, "02", Add},
                     {293, OpWait, "000400", Add},
                     {294, OpHoldMusic, "0", Add},
                     {295, OpLoadPicture, "5", Add},
                     {296, OpWarp, "+001 000 000 0 0", Last}});
  // Each call below covers 4 × passes commands. 53..68, 70..85, 88..103 and 105..120 leave 69, 86,
  // 87 and 104 for the speech list.
  ExpectBlink(53, "0373", 4, "00005");
  ExpectBlink(70, "0374", 4, "00005");
  ExpectBlink(88, "0375", 4, "00005");
  ExpectBlink(105, "0376", 4, "00005");
  ExpectBlink(227, "0377", 4, "00005");
  // Six passes with the shorter wait cover 267..290, so the wait checked at 291 comes right after.
  ExpectBlink(267, "0388", 6, "00003");
  // The indices fall in the gaps between the checked commands and the blink runs; 243, for
  // example, follows the 227..242 run for flag 0377.
  ExpectSpeech({18,  33,  47,  48,  49,  50,  51,  52,  69,  86,  87,  104, 123, 130, 152, 153, 157, 167, 169,
                170, 172, 174, 185, 199, 200, 202, 203, 205, 208, 212, 243, 245, 251, 254, 255, 256, 257, 258});
  // This confirms that the warp marked Last at 296 is the final nonzero command.
  EXPECT_EQ(LastCommand(), 296);
}

TEST_F(EndingMaps, ThePlaceOfLightWakesTheMembersAndTurnsThemIntoShards) {
  // Map 1341 is entered with no flags. Its three conditions test flags that its own commands set:
  // 393 at 76, 394 at 117, and 395 at 210.
  Build(1341);
  ExpectEvents(g, {{1, 18, 28, 0, 1001, 2, 0, 1},
                   {30, 18, 20, 0, 1001, 1901, 0, 0},
                   {31, 18, 20, 1, 5, 1902, 5, 0},
                   {41, 17, 22, 0, 65, 1902, 0, 0},
                   {49, 17, 22, 2, 1012, 1902, 7, 0},
                   {42, 15, 24, 0, 13, 1903, 0, 0},
                   {50, 15, 24, 2, 1012, 1903, 7, 0},
                   {43, 21, 23, 0, 39, 1904, 0, 0},
                   {51, 21, 23, 2, 1012, 1904, 7, 0},
                   {44, 18, 21, 0, 6, 1905, 0, 0},
                   {52, 18, 21, 2, 1012, 1905, 7, 0},
                   {32, 17, 24, 0, 1001, 1, 0, 0},
                   {33, 17, 24, 1, 1012, 1, 6, 0}});
  ExpectConditions(g, {{5, CondFlagSet, "393"}, {6, CondFlagSet, "394"}, {7, CondFlagSet, "395"}});
  // Condition 1 is checked only for a kind of 0; its flag is not checked.
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), 0);
  ExpectCommands(g, {{1, OpMapDrawMode, "01", Add},
                     {2, OpShake, "000 000", Chain},
                     {7, OpWalkerSprite, "02 1218", Chain},
                     {10, OpWalkerSprite, "05 1293", Chain},
                     {11, OpFace, "01 1", Chain},
                     {12, OpPanView, "0000 -416 000-416", Add},
                     {13, OpWait, "00006", Add},
                     {14, OpPanView, "0000 0288 000 001", Add},
                     {22, OpWalkerSprite, "02 1217", Add},
                     {24, OpWalkerSprite, "02 0000", Add},
                     {26, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {34, OpWalkerStep, "2 01 0 0 02 01 1", Add},
                     {35, OpWalkerStep, "3 01 0 0 05 01 1", Chain},
                     {41, OpWalkerStep, "1 01 0 0 05 01 1", Chain},
                     {55, OpFace, "04 3", Chain},
                     {61, OpFace, "02 1", Chain},
                     {76, OpSetFlag, "0393 1", Add},
                     {83, OpFace, "01 1", Chain},
                     {117, OpSetFlag, "0394 1", Add},
                     {131, OpWalkerStep, "2 01 0 0 05 02 1", Add},
                     {140, OpWalkerStep, "2 01 0 0 04 01 1", Add},
                     {142, OpSetFlag, "0394 0", Add},
                     {143, OpHoldMusic, "1", Add},
                     {144, OpMusic, "210", Add},
                     {148, OpFace, "05 1", Chain},
                     {149, OpSetFlag, "0389 1", Add},
                     {152, OpSetFlag, "0392 1", Add},
                     {153, OpStartEffect, "09 1 046", Add},
                     {154, OpWait, "00200", Add},
                     {162, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {197, OpHoldMusic, "0", Add},
                     {210, OpSetFlag, "0395 1", Add},
                     {212, OpWarp, "+001 000 000 0 0", Last}});
  // Each run covers twelve commands: 64..75, 102..113, 119..130 and 198..209. The flag sets at 76,
  // 117 and 210 sit just after three of them.
  for (const int first : {64, 102, 119, 198}) ExpectFlashes(first);
  ExpectSpeech({16,  18,  20,  23,  49,  57,  60,  62,  63,  77,  82,  84,  87,  89,  92,
                93,  98,  100, 101, 118, 134, 136, 141, 156, 158, 161, 164, 166, 168, 169,
                171, 173, 175, 177, 180, 182, 183, 185, 188, 191, 192, 196, 211});
  // The voice's third line names the four members.
  for (const char* token : {"*1", "*2", "*3", "*4"}) EXPECT_NE(Text(20).find(token), std::string::npos) << token;
  // The warp at 212 is the last nonzero command.
  EXPECT_EQ(LastCommand(), 212);
}

TEST_F(EndingMaps, TheCrystalsLightTheAlliesAndTheTransferChainOnToTheEpilogue) {
  // One test enters three ids in a row. Each Build clears the faults first, and the checks after
  // it are for the id it just entered.
  Build(1342);
  ExpectEvents(g, {{1, 18, 28, 0, 1001, 2, 0, 1},
                   {31, 18, 12, 0, 1001, 1, 0, 0},
                   {32, 18, 11, 0, 1031, 1, 1, 0},
                   {33, 18, 12, 1, 1056, 1, 1, 0}});
  // Flag 396 is set by this map's own command 18.
  ExpectConditions(g, {{1, CondFlagSet, "396"}});
  ExpectCommands(g, {{1, OpPanView, "0000 0144 000 001", Add},
                     {2, OpStartEffect, "01 1 047", Add},
                     {3, OpWait, "00050", Add},
                     {16, OpHoldMusic, "1", Add},
                     {17, OpMusic, "184", Add},
                     {18, OpSetFlag, "0396 1", Add},
                     {19, OpWait, "00100", Add},
                     {32, OpLoadPicture, "011", Add},
                     {33, OpWait, "00010", Add},
                     {44, OpLoadPicture, "017", Add},
                     {45, OpWait, "00200", Add},
                     {46, OpWarp, "+001 +04 000 0 0", Last}});
  // Flashes at 4..15 and 20..31; the commands checked at 16..19 and 32 sit just outside them.
  for (const int first : {4, 20}) ExpectFlashes(first);

  // Map 1343 is checked only up to its warp at 98, which is marked Last. LastCommand is not
  // checked for this map.
  Build(1343);
  ExpectEvents(g, {{1, 22, 28, 0, 1001, 2, 0, 1},
                   {62, 20, 75, 0, 15, 1910, 0, 0},
                   {63, 21, 77, 0, 55, 1911, 0, 0},
                   {64, 24, 79, 0, 52, 1912, 0, 0},
                   {65, 25, 78, 0, 51, 1913, 0, 0},
                   {66, 22, 79, 0, 40, 1914, 0, 0}});
  ExpectCommands(g, {{1, OpHideLeader, "1", Add},
                     {2, OpMapDrawMode, "00", Add},
                     {3, OpFace, "10 1", Add},
                     {7, OpFace, "14 7", Chain},
                     {8, OpPanView, "0000 0016 000 016", Add},
                     {9, OpPanView, "0000 -080 000 -80", Add},
                     {19, OpPanView, "0000 -080 000 -80", Add},
                     {20, OpPanView, "0000 -160 000 -01", Add},
                     {21, OpWait, "00130", Add},
                     {29, OpWalkerStep, "1 01 0 0 10 01 1", Add},
                     {39, OpWalkerSprite, "14 1317", Add},
                     {40, OpFace, "10 1", Chain},
                     {43, OpFace, "13 1", Chain},
                     {47, OpWalkerSprite, "14 1320", Add},
                     {51, OpWalkerSprite, "14 0000", Add},
                     {70, OpFace, "10 5", Add},
                     {78, OpWalkerStep, "4 01 0 0 14 01 1", Add},
                     {85, OpPanView, "0000 0800 000 008", Add},
                     {87, OpMapDrawMode, "01", Add},
                     {88, OpHoldMusic, "1", Add},
                     {89, OpMusic, "115", Add},
                     {90, OpStartEffect, "09 1 048", Add},
                     {91, OpWait, "20000", Add},
                     {96, OpStartEffect, "09 1 051", Add},
                     {97, OpWait, "20000", Add},
                     {98, OpWarp, "+001 000 000 0 0", Last}});
  ExpectSpeech({30, 31, 33, 35, 37, 50, 52, 53, 55, 56, 58, 59, 61, 62,
                64, 65, 67, 71, 72, 74, 75, 77, 79, 80, 82, 83, 84});

  // Map 1344 holds four commands. Its warp names 1345 with 022 075, the cell where the next test
  // finds events 1 and 2 of map 1345.
  Build(1344);
  ExpectEvents(g, {{1, 22, 28, 0, 1001, 2, 0, 1}});
  ExpectCommands(g, {{1, OpHideLeader, "1", Add},
                     {2, OpPanView, "0000 0000 000 000", Add},
                     {3, OpPanView, "0118 0928 118 928", Add},
                     {4, OpWarp, "1345 022 075 0 0", Last}});
  EXPECT_EQ(LastCommand(), 4);
}

TEST_F(EndingMaps, TheEpilogueClearsTheGameAndTheQuitChoiceWaitsOnThePartysTile) {
  // Map 1345 is entered with no flags. Its two conditions test flags 2060 and 2061, which this
  // script sets at 120 and 243 and which map 1340 clears.
  Build(1345);
  ExpectEvents(g, {{1, 22, 75, 0, 1010, 2, 0, 1},
                   {2, 22, 75, 1, 1010, 2, 2, 250},
                   {41, 15, 22, 0, 65, 1902, 0, 0},
                   {42, 14, 21, 0, 13, 1903, 0, 0},
                   {43, 16, 20, 0, 39, 1904, 0, 0},
                   {44, 17, 22, 0, 6, 1905, 0, 0},
                   {51, 15, 10, 0, 49, 1906, 0, 0},
                   {53, 16, 6, 0, 49, 1907, 0, 0}});
  // The alternate sprites step by 25 per event: 218, 243, 268, 293 for events 41..44.
  for (const auto& [e, alt] : {std::pair{41, 218}, {42, 243}, {43, 268}, {44, 293}}) {
    EXPECT_EQ(g.field.EventTable.EventAltSprite(e), alt) << e;
  }
  // The same event numbers, 55 and 56, are expected on each of the four cells.
  for (const auto& [x, y] : {std::pair{15, 26}, {14, 26}, {16, 25}, {17, 26}}) {
    ExpectEvents(g, {{55, x, y, 0, 1183, 1, 0, 0}, {56, x, y, 1, 1001, 1, 1, 0}});
  }
  // These four cells are the direct neighbours of (22,75), the cell of events 1 and 2, so event 57
  // sits on every side of that tile.
  for (const auto& [x, y] : {std::pair{22, 74}, {22, 76}, {23, 75}, {21, 75}}) {
    ExpectEvents(g, {{57, x, y, 1, 1000, 1, 0, 0}});
  }
  ExpectConditions(g, {{1, CondFlagSet, "2060"}, {2, CondFlagSet, "2061"}});
  // The script has two endings that each hold a lock release and special 36 marked Last: 248 and
  // 249, then 303 and 304. The prologue-mode command at 251 is compared with its own text.
  ExpectCommands(g, {{1, OpLockInput, "1", Add},
                     {2, OpHoldMusic, "0", Add},
                     {3, OpFace, "02 1", Chain},
                     {7, OpWalkerSprite, "02 1218", Chain},
                     {10, OpWalkerSprite, "05 1293", Chain},
                     {11, OpMusic, "145", Add},
                     {12, OpMapDrawMode, "00", Add},
                     {24, OpWalkerSprite, "05 1292", Add},
                     {43, OpFace, "04 1", Add},
                     {47, OpFace, "02 7", Add},
                     {50, OpFace, "05 7", Chain},
                     {51, OpPanView, "0000 0064 000 001", Add},
                     {55, OpWalkerStep, "1 01 0 0 06 01 1", Add},
                     {70, OpPanView, "0000 -048 000 -01", Add},
                     {72, OpWalkerStep, "1 01 0 0 03 01 1", Add},
                     {84, OpWalkerStep, "7 01 0 0 03 01 1", Add},
                     {86, OpWalkerStep, "4 01 1 1 06 08 1", Add},
                     {87, OpWalkerStep, "1 01 1 1 06 08 1", Add},
                     {104, OpWalkerStep, "1 01 0 0 02 01 1", Add},
                     {107, OpWalkerStep, "1 01 0 0 05 01 1", Chain},
                     {119, OpWalkerStep, "1 01 0 0 05 01 1", Chain},
                     {120, OpSetFlag, "2060 1", Add},
                     {121, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {132, OpWalkerStep, "4 01 0 0 05 01 1", Chain},
                     {133, OpPanView, "0000 0016 000 001", Add},
                     {138, OpWalkerStep, "4 01 0 0 06 01 1", Chain},
                     {141, OpWalkerStep, "1 01 0 0 07 16 1", Add},
                     {150, OpWalkerStep, "1 01 0 0 07 04 1", Add},
                     {156, OpWalkerStep, "1 01 0 0 07 04 1", Add},
                     {171, OpWalkerStep, "7 01 0 0 02 01 1", Add},
                     {174, OpWalkerStep, "2 01 0 0 05 01 1", Chain},
                     {176, OpWalkerStep, "4 01 0 0 07 01 1", Chain},
                     {177, OpWalkerStep, "4 01 0 0 02 01 1", Add},
                     {236, OpWalkerStep, "4 01 0 0 07 01 1", Chain},
                     {237, OpWait, "00010", Add},
                     {238, OpStartEffect, "09 1 052", Add},
                     {240, OpMapDrawMode, "01", Add},
                     {241, OpWait, "00400", Add},
                     {242, OpRecoverParty, "1", Add},
                     {243, OpSetFlag, "2061 1", Add},
                     {244, OpSpecial, "30", Add},
                     {248, OpLockInput, "0", Add},
                     {249, OpSpecial, "36", Last},
                     {251, OpPrologueMode, Text(251), Last},
                     {303, OpLockInput, "0", Add},
                     {304, OpSpecial, "36", Last}});
  // The choice at 250 has text beginning with 300, and the commands from 300 onward hold that
  // path.
  EXPECT_EQ(g.events.ScriptTable.ScriptCode(250), OpChoice);
  EXPECT_EQ(Text(250).substr(0, 3), "300");
  ExpectSpeech({17, 22, 33, 44, 46, 60, 62, 65, 158, 162, 165, 170, 245, 246, 247, 300, 301, 302});
  // Command 139 is the only line checked with the bottom message code.
  ExpectSpeech({139}, OpMessageBottom);
  // The notices after the choice are those of the epilogue's end.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Text(300 + k), Text(245 + k));
  // Nothing runs from 252 to 299, so only the choice path leads to the commands at 300 and beyond.
  for (int i = 252; i < 300; ++i) EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), 0) << i;
}

TEST_F(EndingMaps, IdsAfterTheEpilogueAreEmpty) {
  // Three ids after 1345 are sampled. Each must have no commands, and ExpectEmpty checks the cells
  // (22,75) and (18,28), which are the entry cells used by the maps above.
  for (const int16_t id : {1346, 1370, 1399}) {
    Build(id);
    EXPECT_EQ(LastCommand(), 0) << id;
    ExpectEmpty(g, {{22, 75, 0}, {18, 28, 0}});
  }
}

}  // namespace
}  // namespace qrzt
