// The hall of seals and its approach (960..979): the hilltop's knight on
// both of its maps, the seal pictures of 963, the antechamber, the hall's
// seals (shut, open while a token is held, open for good once the vault's
// weapon is taken), the plaques, the guardian's scene with its token, and
// the vaults' pedestals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/event_grid.h"
#include "frame/game.h"
#include "map_rows.h"
#include "scripts/places.h"

namespace qrzt {
namespace {

using namespace map_rows;

// Exercises the seal hall maps 960..979 through a fixture whose EnterMap clears the condition
// counter and stops at once if loading recorded a script fault. Tests either check one map or loop
// over maps under SCOPED_TRACE, rebuilding expected indices for each row. The hilltop knight's
// commands start at 2 on 963 and 3 on 964. Each seal k offsets its events and commands by k, and
// each vault repeats one pedestal script with its own return warp, weapon and flag. EventGrid,
// GetActiveEventAt and ActiveWith then confirm which event covers a cell with and without its
// gating flag or counter.
class HallOfSealsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  // g binds to the Game owned by game_, which is declared first so it exists when g is bound.
  Game& g = *game_;
  std::string Text(int i) const { return g.events.ScriptText[static_cast<size_t>(i)]; }
  // Zeroing ConditionCounter before each Enter keeps a value set by an earlier step, as the seal
  // test does, from opening counter-gated events on the next map.
  void EnterMap(int16_t id, std::initializer_list<int> flags = {}) {
    g.GameVars[ConditionCounter] = 0;
    Enter(g, id, flags);
    // An ASSERT inside a helper returns only from EnterMap, so the calling test still runs its
    // later checks after a fault is reported.
    ASSERT_TRUE(g.events.ScriptFaults.empty()) << g.events.ScriptFaults.front();
  }
};

TEST_F(HallOfSealsTest, TheKnightKeepsHisCellOnBothHilltopsWithCommandsShifted) {
  for (const int16_t id : {963, 964}) {
    SCOPED_TRACE(id);
    EnterMap(id);
    // n is the first command of the knight's script, so every knight index shifts by one between
    // the maps; e.g. the battle is command 6 on 963 and 7 on 964.
    const int n = id == 963 ? 2 : 3;
    ExpectEvents(g, {{1, 25, 60, 0, 1001, 2, 0, 1},
                     {30, 25, 50, 0, 1000, 5, 0, n},
                     {31, 25, 50, 1, 1012, 3, 5, 0},
                     {32, 25, 50, 2, 1001, 3, 6, 0}});
    ExpectCommands(g, {{1, OpWarp, "0146 076 086 1 1", Last},
                       {n, OpLockInput, "1", Add},
                       {n + 4, OpBattle, "00252", Add},
                       {n + 5, OpMessageBottom, Text(n + 5), Add},
                       {n + 6, OpSetFlag, "0245 1", Add},
                       {n + 11, OpSetFlag, "0246 1", Add},
                       {n + 12, OpLeaderOverride, "00", Add},
                       {n + 13, OpHoldMusic, "0", Chain},
                       {n + 30, OpGrantJob, "99 024", Add},
                       {n + 31, OpHoldMusic, "1", Add},
                       {n + 32, OpLockInput, "0", Last}});
    // Conditions 5 and 6 are the same flag checks on both maps, even though the commands move.
    ExpectConditions(g, {{5, CondFlagSet, "245"}, {6, CondFlagSet, "246"}});
  }
  // After the loop, g holds map 964, where command 2 is the warp to the antechamber; on 963,
  // command 2 is the knight's input lock.
  ExpectCommands(g, {{2, OpWarp, "0960 020 040 0 1", Last}});
  // On 963, this top-layer cell holds the first seal picture, event 16; on 964 it stays empty.
  ExpectEmpty(g, {{19, 49, 1}});
  EnterMap(963);
  ExpectEmpty(g, {{25, 35, 0}});
  // Each picture gives its top-layer event e, the layer-0 event under it, e's condition index c,
  // and the flag that condition needs.
  struct Picture {
    int e, x, y, under, c, flag;
  } pictures[] = {
      {16, 19, 49, 11, 1, 499}, {29, 31, 42, 24, 2, 497}, {38, 19, 42, 33, 3, 990}, {49, 31, 50, 44, 4, 936}};
  // With no flags set, the lower event is active; setting the picture's flag brings e forward,
  // e.g. event 16 at 19,49 appears only with flag 499.
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.e);
    EXPECT_EQ(g.field.EventGrid(p.x, p.y, 1), p.e);
    EXPECT_EQ(g.field.EventGrid(p.x, p.y, 0), p.under);
    EXPECT_EQ(g.field.EventTable.EventCondition(p.e), p.c);
    EXPECT_EQ(GetActiveEventAt(g, p.x, p.y), p.under);
    EXPECT_EQ(ActiveWith(g, p.x, p.y, {p.flag}), p.e);
  }
  EXPECT_EQ(g.field.EventTable.EventSprite(16), 1119);
  EXPECT_EQ(g.field.EventTable.EventSprite(49), 1122);
  // The two cells of the third picture's top row have events of their own.
  EXPECT_NE(g.field.EventGrid(19, 41, 0), 0);
  EXPECT_NE(g.field.EventGrid(19, 41, 0), g.field.EventGrid(20, 41, 0));
  EXPECT_NE(g.field.EventGrid(19, 41, 0), 31);
}

TEST_F(HallOfSealsTest, TheAntechamber) {
  EnterMap(960);
  ExpectEvents(g, {{1, 20, 41, 0, 1001, 2, 0, 1},
                   {2, 23, 22, 0, 1001, 2, 0, 2},
                   {3, 36, 30, 0, 1002, 1, 0, 5},
                   {5, 33, 22, 0, 1002, 1, 0, 9},
                   {10, 27, 18, 0, 1000, 0, 0, 0},
                   {10, 23, 23, 0, 1000, 0, 0, 0}});
  ExpectCommands(g, {{1, OpWarp, "0964 025 036 0 1", Last},
                     {2, OpCaption, Text(2), Add},
                     {3, OpMusic, "105", Chain},
                     {4, OpWarp, "0965 032 006 0 1", Last},
                     {5, OpItem, "0162 1 0", Add},
                     {6, OpSetFlag, "0772 1", Add},
                     {9, OpItem, "0007 1 0", Add},
                     {10, OpSetFlag, "0773 1", Add}});
  ExpectConditions(g, {{21, CondFlagSet, "772"}, {22, CondFlagSet, "773"}});
}

// Five of the seals, by offset k, each with the vault warp both of its open events use and the
// flag that opens it for good.
TEST_F(HallOfSealsTest, ASealOpensWhileATokenIsHeldAndForGoodOnceItsWeaponIsTaken) {
  struct Row {
    int k, x, y;
    const char* warp;
    int flag;
  } rows[] = {{0, 32, 28, "0966 008 027 0 1", 759},
              {1, 27, 32, "0967 008 027 0 1", 760},
              {6, 32, 52, "0972 008 027 0 1", 765},
              {9, 47, 40, "0975 008 027 0 1", 768},
              {12, 32, 40, "0978 008 027 0 1", 771}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.k);
    EnterMap(965);
    // Every index follows the offset k. For k=6: shut seal 28, top tile 48, counter-gated events
    // 8, opened-for-good event 88, and the plaque 68 to the right, which runs message 22.
    ExpectEvents(g, {{22 + r.k, r.x, r.y, 0, 1117, 1, 0, 0},
                     {42 + r.k, r.x, r.y - 1, 0, 1116, 1, 0, 0},
                     {2 + r.k, r.x, r.y, 1, 1001, 2, 1, 3 + r.k},
                     {2 + r.k, r.x, r.y - 1, 1, 1001, 2, 1, 3 + r.k},
                     {82 + r.k, r.x, r.y, 2, 1001, 2, 2 + r.k, 29 + r.k},
                     {62 + r.k, r.x + 1, r.y, 0, 1134, 1, 0, 16 + r.k}});
    ExpectCommands(g, {{3 + r.k, OpWarp, r.warp, Last},
                       {29 + r.k, OpWarp, r.warp, Last},
                       {16 + r.k, OpMessage, Text(16 + r.k), Last}});
    ExpectConditions(g, {{2 + r.k, CondFlagSet, std::to_string(r.flag)}});
    // With the counter at 0 and no flag, the shut seal's plain event is the active one.
    EXPECT_EQ(GetActiveEventAt(g, r.x, r.y), 22 + r.k);
    // Condition 1, asserted after the loop to be a counter check, passes at counter 1, so event
    // 2+k takes the top tile. The counter goes back to 0 so that the flag check below depends only
    // on the flag.
    g.GameVars[ConditionCounter] = 1;
    EXPECT_EQ(GetActiveEventAt(g, r.x, r.y - 1), 2 + r.k);
    g.GameVars[ConditionCounter] = 0;
    // The seal's flag alone brings the layer-2 event 82+k forward, the same warp as the
    // counter-gated one.
    EXPECT_EQ(ActiveWith(g, r.x, r.y, {r.flag}), 82 + r.k);
  }
  EXPECT_EQ(g.field.ConditionTable.ConditionKind(1), CondCounterSet);
}

// Flag 4 is set at 60 and again at 70, then cleared at 72; flag 3 is set at 99, just before the
// unlock. Conditions 16 and 15 test those two flags.
TEST_F(HallOfSealsTest, TheGuardiansSceneGivesTheFirstToken) {
  EnterMap(965);
  ExpectEvents(g, {{15, 32, 20, 0, 1001, 2, 0, 42},
                   {16, 32, 20, 1, 1001, 2, 15, 0},
                   {17, 32, 18, 0, 1001, 2, 0, 0},
                   {18, 32, 18, 1, 1172, 2, 16, 0}});
  ExpectCommands(g, {{1, OpMusic, "091", Chain},
                     {2, OpWarp, "0960 023 021 0 1", Last},
                     {42, OpLockInput, "1", Add},
                     {44, OpPanView, "0180 -180 002 -02", Add},
                     {45, OpWait, "00090", Add},
                     {46, OpPanView, "-180 -180 -02 -02", Add},
                     {50, OpPanView, "0180 0180 002 002", Add},
                     {53, OpFace, "00 3", Add},
                     {58, OpWait, "00010", Add},
                     {60, OpSetFlag, "0004 1", Add},
                     {61, OpFace, "00 7", Add},
                     {62, OpMessageBottom, Text(62), Add},
                     {64, OpBattle, "00251", Add},
                     {65, OpSpecial, "14", Add},
                     {66, OpKeyItem, "11 0", Add},
                     {70, OpSetFlag, "0004 1", Add},
                     {72, OpSetFlag, "0004 0", Add},
                     {97, OpWait, "00003", Add},
                     {98, OpMessageBottom, Text(98), Add},
                     {99, OpSetFlag, "0003 1", Add},
                     {100, OpLockInput, "0", Last}});
  ExpectConditions(g, {{15, CondFlagSet, "003"}, {16, CondFlagSet, "004"}});
  EXPECT_EQ(GetActiveEventAt(g, 32, 18), 17);
  // Flag 4 shows event 18, the guardian's figure at 32,18, over the empty event 17.
  EXPECT_EQ(ActiveWith(g, 32, 18, {4}), 18);
  // Once flag 3 is set, event 16 covers the scene's trigger at 32,20, so the scene does not start
  // again.
  EXPECT_EQ(ActiveWith(g, 32, 20, {3}), 16);
}

// Each pedestal sets the flag its seal checks; e.g. map 966 sets 759, which opens seal k=0 (the
// one that warps to 966) for good.
TEST_F(HallOfSealsTest, EachVaultsPedestalSpendsATokenForItsWeapon) {
  struct Row {
    int16_t map;
    const char* back;
    const char* item;
    const char* flag;
  } rows[] = {{966, "0965 032 029 0 1", "0228 1 0", "0759 1"},
              {970, "0965 022 045 0 1", "0288 1 0", "0763 1"},
              {975, "0965 047 041 0 1", "0268 1 0", "0768 1"},
              {978, "0965 032 041 0 1", "0158 1 0", "0771 1"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.map);
    EnterMap(r.map);
    // Every vault puts its pedestal at the same cells, and its script at commands 2..9, so only
    // the return warp, item and flag vary by row.
    ExpectEvents(g, {{1, 8, 28, 0, 1001, 2, 0, 1}, {31, 8, 7, 0, 1111, 1, 0, 2}, {32, 8, 7, 1, 1112, 1, 21, 0}});
    ExpectCommands(g, {{1, OpWarp, r.back, Last},
                       {2, OpLockInput, "1", Add},
                       {3, OpSpecial, "15", Add},
                       {4, OpKeyItem, "11 1", Add},
                       {5, OpItem, r.item, Add},
                       {6, OpSetFlag, r.flag, Add},
                       {7, OpSound, "0806", Add},
                       {8, OpMessage, Text(8), Add},
                       {9, OpLockInput, "0", Last}});
  }
  // The three maps are expected to give the same CellsOf count for 0, 100*100*10 = 100000.
  for (const int16_t id : {961, 962, 979}) {
    EnterMap(id);
    EXPECT_EQ(CellsOf(g, 0), 100 * 100 * 10) << id;
  }
}

}  // namespace
}  // namespace qrzt
