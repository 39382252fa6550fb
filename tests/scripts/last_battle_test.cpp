// The core of the last dungeon (maps 1337..1339): the confrontation with
// its battle, the dead raised in two versions chosen by the fallen foes,
// the last battle, and the strength of the last foe measured from the party.
#include "scripts/chapter8/last_battle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "frame/inventory.h"
#include "map_rows.h"
#include "scripts/proper_names.h"

namespace qrzt {
namespace {

using namespace map_rows;

// The fixture owns a fresh Game on the heap and exposes it as g. Tests here enter maps through
// Build, not MapTest.
class CoreOfTheLastDungeon : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  // The text of command i, read from ScriptText by index.
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Clears earlier faults, enters map id with the given flags set, then stops with the first fault
  // the map's script recorded, if any.
  void Build(int16_t id, std::initializer_list<int> flags = {}) {
    g.events.ScriptFaults.clear();
    Enter(g, id, flags);
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
  // One pulse of the core's backdrop from command first: up through 6..9
  // and back to 5, a frame's wait before each picture and after the last.
  void ExpectPulse(int first) {
    // A pulse fills 17 commands. Starting from 54, the waits fall at 54, 56, ..., 68, the pictures
    // at 55, 57, ..., 69, and the closing wait at 70. Back-to-back pulses therefore start 17
    // apart, as 54, 71 and 88 do.
    const char* pictures[8] = {"006", "007", "008", "009", "008", "007", "006", "005"};
    for (int k = 0; k < 8; ++k) {
      ExpectCommands(
          g, {{first + 2 * k, OpWait, "00001", Add}, {first + 2 * k + 1, OpLoadPicture, pictures[k], Add}});
    }
    ExpectCommands(g, {{first + 16, OpWait, "00001", Add}});
  }
  void ExpectSpeech(std::initializer_list<int> indices) {
    for (const int i : indices) {
      EXPECT_EQ(g.events.ScriptTable.ScriptCode(i), OpMessage) << "command " << i;
      EXPECT_FALSE(Text(i).empty()) << "command " << i;
    }
  }
  // Keeps the highest index from 1 upward that holds a code, so gaps inside a script do not end
  // the search. Returns 0 for an empty table.
  int LastCommand() const {
    int last = 0;
    for (int i = 1; i < kScriptCount; ++i) last = g.events.ScriptTable.ScriptCode(i) != 0 ? i : last;
    return last;
  }
};

TEST_F(CoreOfTheLastDungeon, TheEntranceHallHoldsTheThoughtTheConfrontationAndTheHiddenFigures) {
  Build(1337);
  // Event 1 at (18, 41) is the way back, from command 1. Event 2 at (18, 33) plays the thought
  // from 5 and yields to event 3 under flag 352. Event 4 starts the confrontation at 12. Events
  // 41..44 are the four figures, and 45..48 stand on the same cells with other sprites under
  // condition 2, which is flag 353, set at 23.
  ExpectEvents(g, {{1, 18, 41, 0, 1001, 2, 0, 1},
                   {2, 18, 33, 0, 1001, 2, 0, 5},
                   {3, 18, 33, 1, 1001, 2, 1, 0},
                   {4, 18, 28, 0, 1001, 2, 0, 12},
                   {30, 18, 17, 0, 63, 1901, 0, 0},
                   {41, 18, 24, 0, 1001, 1902, 0, 0},
                   {42, 17, 25, 0, 1001, 1903, 0, 0},
                   {43, 19, 25, 0, 1001, 1904, 0, 0},
                   {44, 18, 26, 0, 1001, 1905, 0, 0},
                   {45, 18, 24, 1, 65, 1902, 2, 0},
                   {46, 17, 25, 1, 13, 1903, 2, 0},
                   {47, 19, 25, 1, 39, 1904, 2, 0},
                   {48, 18, 26, 1, 6, 1905, 2, 0}});
  // Event 30 faces 1, while the four figures face 7.
  EXPECT_EQ(g.field.EventTable.EventFacing(30), 1);
  for (int e = 41; e <= 44; ++e) EXPECT_EQ(g.field.EventTable.EventFacing(e), 7) << e;
  // The way back clears flag 352 at command 2 before warping, so condition 1 fails again on the
  // next entry. The thought at 5..11 sets the flag once more.
  ExpectConditions(g, {{1, CondFlagSet, "352"}, {2, CondFlagSet, "353"}});
  // The way back, the thought, and the scene's fixed rows.
  ExpectCommands(g, {{1, OpMusic, "059", Chain},
                     {2, OpSetFlag, "0352 0", Chain},
                     {3, OpDeferPicture, "2", Chain},
                     {4, OpWarp, "1336 015 003 1 1", Last},
                     {5, OpLockInput, "1", Add},
                     {6, OpLeaderOverride, "01", Add},
                     {7, OpFace, "00 1", Add},
                     {9, OpLeaderOverride, "00", Add},
                     {10, OpSetFlag, "0352 1", Add},
                     {11, OpLockInput, "0", Last},
                     {12, OpLockInput, "1", Add},
                     {14, OpPanView, "0000 0192 000 001", Add},
                     {15, OpWait, "00192", Add},
                     {16, OpHideLeader, "1", Add},
                     {17, OpFace, "02 7", Chain},
                     {19, OpFace, "04 7", Chain},
                     {20, OpFace, "05 7", Add},
                     {21, OpPanView, "0000 -016 000 -01", Add},
                     {22, OpWalkerStep, "1 00 0 0 01 01 1", Add},
                     {23, OpSetFlag, "0353 1", Add},
                     {25, OpWalkerStep, "4 00 0 0 02 01 1", Chain},
                     {26, OpWalkerStep, "4 00 0 0 03 01 1", Chain},
                     {28, OpWalkerStep, "4 00 0 0 05 01 1", Add},
                     {33, OpWalkerStep, "4 00 0 0 02 01 1", Chain},
                     {36, OpWalkerStep, "4 00 0 0 05 01 1", Add},
                     {37, OpWalkerStep, "4 00 0 0 03 01 1", Chain},
                     {39, OpWalkerStep, "4 00 0 0 05 01 1", Add},
                     {41, OpWalkerStep, "4 00 0 0 04 01 1", Add},
                     {43, OpWalkerStep, "4 00 0 0 02 01 1", Add},
                     {48, OpWalkerStep, "4 00 0 0 03 01 1", Add},
                     {52, OpFlashColor, "020 000 000 200", Add},
                     {53, OpSound, "0134", Add},
                     {105, OpPanView, "0000 0016 000 001", Add},
                     {106, OpStartEffect, "01 1 043", Add},
                     {107, OpWait, "00140", Add},
                     {108, OpPanView, "0000 -016 000 -01", Add},
                     {109, OpWait, "00009", Add},
                     {110, OpBattle, "00469", Add},
                     {112, OpPanView, "0000 0016 000 001", Add},
                     {113, OpWalkerStep, "4 00 0 0 05 01 1", Add},
                     {114, OpFace, "05 1", Add},
                     {116, OpFace, "05 7", Add},
                     {121, OpSound, "0134", Add},
                     {122, OpFlashColor, "009 000 000 200", Add},
                     {123, OpWait, "00010", Add},
                     {124, OpWarp, "+001 000 000 0 0", Last}});
  // Each listed command must be a message with non-empty text.
  ExpectSpeech({8, 13, 24, 40, 42, 44, 45, 46, 47, 49, 50, 51, 111, 115, 117, 118, 119, 120});
  // Three pulses from 54 fill 54..104, ending just before the pan at 105.
  for (const int first : {54, 71, 88}) ExpectPulse(first);
  // The warp at 124 is the script's final command.
  EXPECT_EQ(LastCommand(), 124);
}

// The first rising and the leader's line that names the risen come only
// when a foe of the last journey has fallen; their figures stand by the
// same flags.
TEST_F(CoreOfTheLastDungeon, TheRisenFoesFollowTheFlagsOfTheFallen) {
  struct Case {
    bool first, second;
    int last;
  };
  // Without either foe the script is 226 commands long. With one or both it is 282, so the rising
  // takes 56 more commands.
  for (const Case& c :
       {Case{false, false, 226}, Case{true, false, 282}, Case{false, true, 282}, Case{true, true, 282}}) {
    SCOPED_TRACE(testing::Message() << "foe of flag 8 fallen " << c.first << ", of flag 13 " << c.second);
    if (c.first && c.second) {
      Build(1338, {8, 13});
    } else if (c.first || c.second) {
      Build(1338, {c.first ? 8 : 13});
    } else {
      Build(1338);
    }
    EXPECT_EQ(LastCommand(), c.last);
    // Each risen figure stands as a pair on its own cell: 50 and 52 at (15, 16) for flag 8, and 51
    // and 53 at (21, 16) for flag 13. Otherwise the cell stays empty.
    EXPECT_EQ(g.field.EventGrid(15, 16, 0), c.first ? 50 : 0);
    EXPECT_EQ(g.field.EventGrid(15, 16, 1), c.first ? 52 : 0);
    EXPECT_EQ(g.field.EventGrid(21, 16, 0), c.second ? 51 : 0);
    EXPECT_EQ(g.field.EventGrid(21, 16, 1), c.second ? 53 : 0);
    // Without the rising, the fixed rows sit 56 earlier. Flag 355 is at 44 instead of 100, flag
    // 356 at 199 instead of 255, and the warp at 226 instead of 282.
    const int shift = c.last == 282 ? 0 : 56;
    ExpectCommands(g, {{100 - shift, OpSetFlag, "0355 1", Add},
                       {255 - shift, OpSetFlag, "0356 1", Add},
                       {282 - shift, OpWarp, "+001 000 000 0 0", Last}});
    if (c.first || c.second) {
      // The rising plays a sound at 38 and then sets flag 354 at 39.
      ExpectCommands(g, {{39, OpSetFlag, "0354 1", Add}, {38, OpSound, "0171", Add}});
      // The leader's line names who rose.
      const std::string line = Text(57);
      // The leader's line at 57 names exactly the risen foes: kFirstRival only with flag 8, and
      // kSecondRival only with flag 13.
      EXPECT_EQ(line.find(names::kFirstRival) != std::string::npos, c.first) << line;
      EXPECT_EQ(line.find(names::kSecondRival) != std::string::npos, c.second) << line;
    }
  }
}

TEST_F(CoreOfTheLastDungeon, TheHallOfTheRisenPlacesItsFiguresAndPlaysItsScene) {
  Build(1338, {8, 13});
  ExpectEvents(
      g, {{1, 18, 28, 0, 1001, 2, 0, 1},     {30, 18, 18, 0, 63, 1901, 0, 0},   {41, 18, 20, 0, 65, 1902, 0, 0},
          {42, 17, 20, 0, 13, 1903, 0, 0},   {43, 19, 20, 0, 39, 1904, 0, 0},   {44, 18, 21, 0, 6, 1905, 0, 0},
          {50, 15, 16, 0, 1001, 1, 0, 0},    {52, 15, 16, 1, 47, 1, 1, 0},      {51, 21, 16, 0, 1001, 1, 0, 0},
          {53, 21, 16, 1, 64, 1, 1, 0},      {54, 16, 17, 0, 1001, 1906, 0, 0}, {55, 12, 20, 0, 1001, 1907, 0, 0},
          {56, 20, 17, 0, 1001, 1908, 0, 0}, {57, 24, 20, 0, 1001, 1909, 0, 0}, {58, 16, 17, 1, 79, 1906, 2, 0},
          {59, 12, 20, 1, 97, 1907, 2, 0},   {60, 20, 17, 1, 96, 1908, 2, 0},   {61, 24, 20, 1, 98, 1909, 2, 0},
          {62, 10, 18, 0, 15, 1910, 0, 0},   {63, 10, 21, 0, 21, 1911, 0, 0},   {64, 28, 18, 0, 52, 1912, 0, 0},
          {65, 28, 21, 0, 51, 1913, 0, 0},   {66, 18, 27, 0, 40, 1914, 0, 0},   {71, 18, 17, 0, 44, 1, 3, 0},
          {72, 17, 16, 0, 43, 1, 3, 0},      {73, 19, 16, 0, 9, 1, 3, 0},       {74, 18, 15, 0, 50, 1, 3, 0}});
  // Conditions 1..3 are flags 354, 355 and 356. The script sets these at 39, 100 and 255.
  ExpectConditions(g, {{1, CondFlagSet, "354"}, {2, CondFlagSet, "355"}, {3, CondFlagSet, "356"}});
  // Eight pulses, three pairs of them back to back: 4 and 21, 65 and 82, 208 and 225, each pair 17
  // apart.
  for (const int first : {4, 21, 40, 65, 82, 101, 208, 225}) ExpectPulse(first);
  ExpectCommands(g, {{2, OpFlashColor, "020 000 000 200", Add},
                     {58, OpFace, "06 1", Chain},
                     {61, OpFace, "09 3", Chain},
                     {62, OpPanView, "0000 -032 000 -01", Add},
                     {99, OpSound, "0171", Add},
                     {118, OpWait, "00010", Add},
                     {119, OpFace, "03 3", Chain},
                     {123, OpWalkerStep, "1 00 0 0 06 01 1", Add},
                     {129, OpWalkerStep, "2 00 0 0 09 01 1", Add},
                     {146, OpHoldMusic, "0", Add},
                     {150, OpHoldMusic, "1", Add},
                     {151, OpMusic, "054", Add},
                     {155, OpWalkerStep, "3 00 0 0 10 02 1", Add},
                     {156, OpWalkerStep, "3 00 0 0 10 02 1", Chain},
                     {160, OpWalkerStep, "3 01 1 1 07 02 1", Add},
                     {185, OpWalkerStep, "2 01 1 1 09 02 1", Add},
                     {186, OpWalkerStep, "2 00 0 0 12 02 1", Chain},
                     {192, OpWalkerStep, "4 00 0 0 14 02 1", Add},
                     {195, OpWalkerStep, "4 00 0 0 14 02 1", Add},
                     {201, OpWalkerStep, "1 00 0 0 01 01 1", Chain},
                     {205, OpPanView, "0000 0032 000 001", Add},
                     {249, OpLoadPicture, "009", Add},
                     {250, OpWait, "00001", Add},
                     {251, OpLoadPicture, "005", Add},
                     {252, OpWait, "00001", Add},
                     {253, OpFlashColor, "020 250 250 250", Add},
                     {257, OpFace, "01 7", Chain},
                     {261, OpFace, "05 7", Chain},
                     {273, OpFace, "01 1", Add},
                     {277, OpHoldMusic, "0", Add},
                     {278, OpFlashColor, "020 200 000 000", Chain},
                     {279, OpLoadPicture, "020", Add},
                     {281, OpWait, "00030", Add}});
  ExpectSpeech({1, 57, 121, 122, 124, 130, 131, 148, 164, 176, 177, 188, 191, 203, 204, 262, 272, 274, 275, 276});
}

TEST_F(CoreOfTheLastDungeon, TheLastBattleRestoresThePartyFightsAndLeadsOn) {
  Build(1339);
  // Event 30, with sprite 63, has a partner, event 31, on the same cell under condition 1. That
  // condition is flag 372, set at command 17 after battle 470.
  ExpectEvents(g, {{1, 18, 28, 0, 1001, 2, 0, 1},
                   {30, 18, 19, 0, 63, 1901, 0, 0},
                   {31, 18, 19, 1, 1001, 1901, 1, 0},
                   {41, 18, 20, 0, 65, 1902, 0, 0},
                   {42, 17, 20, 0, 13, 1903, 0, 0},
                   {43, 19, 20, 0, 39, 1904, 0, 0},
                   {44, 18, 21, 0, 6, 1905, 0, 0}});
  for (const auto& [e, facing] : {std::pair{30, 1}, {31, 1}, {41, 7}, {44, 7}}) {
    EXPECT_EQ(g.field.EventTable.EventFacing(e), facing) << e;
  }
  ExpectConditions(g, {{1, CondFlagSet, "372"}});
  // The party is restored and its statuses cleared at 13 and 14, just before the battle at 15.
  ExpectCommands(g, {{1, OpFlashColor, "020 200 000 000", Add},
                     {2, OpSound, "0134", Add},
                     {3, OpWait, "00030", Add},
                     {4, OpPanView, "0000 0032 000 001", Add},
                     {5, OpWalkerStep, "4 00 1 1 01 02 1", Add},
                     {8, OpWalkerStep, "4 00 1 1 01 02 1", Add},
                     {9, OpHoldMusic, "1", Add},
                     {10, OpMusic, "201", Chain},
                     {11, OpStartEffect, "01 1 044", Add},
                     {12, OpWait, "00260", Add},
                     {13, OpRecoverParty, "1", Add},
                     {14, OpClearStatuses, "1", Add},
                     {15, OpBattle, "00470", Add},
                     {16, OpHoldMusic, "0", Add},
                     {17, OpSetFlag, "0372 1", Add},
                     {18, OpPanView, "0000 -032 000 -01", Add},
                     {19, OpFlashColor, "010 255 255 255", Add},
                     {20, OpSound, "0134", Add},
                     {27, OpWait, "00010", Add},
                     {28, OpFlashColor, "005 255 255 255", Add},
                     {39, OpWait, "00005", Add},
                     {40, OpWarp, "+001 000 000 0 0", Last}});
}

// The last foe's strength from the party: mastered jobs 2..5 per slot,
// slots in one of those jobs, and the growing weapon while it is held.
TEST(LastFoeScaling, TheScoreOfThePartyGivesTheLastFoesStrength) {
  // The expected numbers follow one score S: hp is 150000 + 10000 × S, attack is 88 + S, and magic
  // is 65 + 2 × S. The empty party scores 0, giving 150000, 88 and 65. The worked example without
  // the weapon scores 5, giving 200000, 93 and 75.
  struct Case {
    const char* what;
    std::function<void(Game&)> party;
    int hp, attack, magic;
  };
  // Level 8 counts as mastered, while the level 7 case shows that 7 does not.
  const auto master = [](Game& g, int m, std::initializer_list<int> jobs) {
    for (const int j : jobs) g.party.JobLevels(m, j) = 8;
  };
  const auto weapon = [](Game& g, int attack) {
    // An item the inventory keeps: it has a name and a help text.
    g.db.ItemTexts.Name(kGrowingWeapon) = "そだつけん";
    g.db.ItemTexts.Help(kGrowingWeapon) = "せつめい";
    // Only the attack value set after GainItem moves the score.
    GainItem(g, kGrowingWeapon);
    g.db.ItemTable.Attack(kGrowingWeapon) = attack;
  };
  // The worked example scores two masteries for member 0 and one for member 1. Levels 3 and 1 fall
  // short, and of jobs 2, 7, 4 and 0 only slots 0 and 2 lie in 2..5. That gives 2 + 1 + 2 = 5.
  const auto worked = [&](Game& g) {
    master(g, 0, {2, 3});
    g.party.JobLevels(0, 4) = 3;
    master(g, 1, {5});
    g.party.JobLevels(1, 2) = 1;
    const int jobs[4] = {2, 7, 4, 0};
    for (int m = 0; m < 4; ++m) g.party.PartyRecord.Job(m) = jobs[m];
  };
  // The weapon's share as the cases expect it: attack 149 adds 0, 150 adds 3, 200 and 205 add 8,
  // and 220 and 230 add 13. The highest case scores 16 masteries, 4 slots and 13, so S = 33,
  // giving 480000, 121 and 131.
  const Case cases[] = {
      {"nothing", [](Game&) {}, 150000, 88, 65},
      {"the worked example", [&](Game& g) { worked(g), weapon(g, 205); }, 280000, 101, 91},
      {"the worked example without the weapon", worked, 200000, 93, 75},
      {"the highest score",
       [&](Game& g) {
         for (int m = 0; m < 4; ++m) master(g, m, {2, 3, 4, 5}), g.party.PartyRecord.Job(m) = 2 + m;
         weapon(g, 230);
       },
       480000, 121, 131},
      {"attack 149", [&](Game& g) { weapon(g, 149); }, 150000, 88, 65},
      {"attack 150", [&](Game& g) { weapon(g, 150); }, 180000, 91, 71},
      {"attack 200", [&](Game& g) { weapon(g, 200); }, 230000, 96, 81},
      {"attack 220", [&](Game& g) { weapon(g, 220); }, 280000, 101, 91},
      {"the weapon worn",
       [&](Game& g) {
         // Worn in member 2's right hand instead of carried, attack 220 still adds 13.
         g.party.PartyRecord.RightHand(2) = kGrowingWeapon;
         g.db.ItemTable.Attack(kGrowingWeapon) = 220;
       },
       280000, 101, 91},
      {"a strong weapon not held", [](Game& g) { g.db.ItemTable.Attack(kGrowingWeapon) = 225; }, 150000, 88, 65},
      {"level 7 is not mastered", [](Game& g) { g.party.JobLevels(0, 2) = 7; }, 150000, 88, 65},
      {"one member's four jobs and its current job",
       [&](Game& g) {
         // Four masteries plus one slot in job 5 score 5, the same as the worked example.
         master(g, 3, {2, 3, 4, 5}), g.party.PartyRecord.Job(3) = 5;
       },
       200000, 93, 75},
      {"jobs 1 and 6 count nothing",
       [&](Game& g) {
         // Masteries and slots in jobs 1 and 6 add nothing.
         master(g, 0, {1, 6}), g.party.PartyRecord.Job(0) = 6, g.party.PartyRecord.Job(1) = 1;
       },
       150000, 88, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Game for each case, so no level, flag or item carries over into the next case.
    auto game = std::make_unique<Game>();
    Game& g = *game;
    // The party is set before Enter, because the foes are written while 1339 is built. A weapon
    // given an attack but neither carried nor worn, as in the 225 case, adds nothing.
    c.party(g);
    Enter(g, 1339);
    for (const int e : kLastFoeEnemies) {
      EXPECT_EQ(g.db.EnemyTable.MaxHp(e), c.hp) << e;
      EXPECT_EQ(g.db.EnemyTable.Attack(e), c.attack) << e;
    }
    EXPECT_EQ(g.db.EnemyTable.Magic(793), c.magic);
    // 794's magic runs 20 below the others': 45 for the empty party.
    EXPECT_EQ(g.db.EnemyTable.Magic(794), c.magic - 20);
    EXPECT_EQ(g.db.EnemyTable.Magic(795), c.magic);
    // Nothing else of the enemy data changes.
    EXPECT_EQ(g.db.EnemyTable.MaxHp(792), 0);
    // 792 and 796 lie on either side of the three scaled entries and keep hp 0.
    EXPECT_EQ(g.db.EnemyTable.MaxHp(796), 0);
  }
}

TEST(LastFoeScaling, EnteringAgainWritesOnlyTheNewScore) {
  auto game = std::make_unique<Game>();
  Game& g = *game;
  // Member 0 masters jobs 2..5, so S = 4, giving hp 190000.
  for (int j = 2; j <= 5; ++j) g.party.JobLevels(0, j) = 8;
  Enter(g, 1339);
  EXPECT_EQ(g.db.EnemyTable.MaxHp(795), 190000);
  // Dropping one job to level 7 leaves S = 3. Entering again, even with flag 372 set, rewrites the
  // foes from the current party: hp 180000, attack 91, and for 794 magic 65 + 6 − 20 = 51.
  g.party.JobLevels(0, 2) = 7;
  Enter(g, 1339, {372});
  EXPECT_EQ(g.db.EnemyTable.MaxHp(795), 180000);
  EXPECT_EQ(g.db.EnemyTable.Attack(794), 91);
  EXPECT_EQ(g.db.EnemyTable.Magic(794), 51);
}

}  // namespace
}  // namespace qrzt
