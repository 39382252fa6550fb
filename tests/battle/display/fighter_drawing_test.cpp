// Fighter drawing in battle: which pose a member's state calls for, the
// hover that leaves the record as it was, what hides a fighter, and an
// enemy's fall display.
#include "battle/display/fighter_drawing.h"

#include <functional>

#include "battle/battle_state.h"
#include "display_fixture.h"
#include "party/fighter_stats.h"

namespace qrzt {
namespace {

using display_testing::Box;
using display_testing::DisplayFixture;
using display_testing::kEnemyColour;
using display_testing::PoseColour;

// Pose writes this first, so a draw that records no pose leaves it in place.
constexpr int16_t kNotDrawn = -1;

class FighterDrawingTest : public DisplayFixture {
 protected:
  void SetUp() override {
    DisplayFixture::SetUp();
    PlaceMember(1, 1, 200, 80);
    // HP is set to the maximum that GetFighterStat reports, so Reset and the weak test measure
    // against the same value.
    g.battle.FighterRecord.MaxHpBonus(1) = 1000;
    max_hp = static_cast<int32_t>(GetFighterStat(g, 1, 1));
    g.battle.FighterRecord.Hp(1) = max_hp;
  }
  // The pose member 1 is drawn in, or kNotDrawn.
  int16_t Pose() {
    g.battle.FighterFlags.Pose(1) = kNotDrawn;
    DrawPartyFighter(g, 1);
    return g.battle.FighterFlags.Pose(1);
  }
  void Status(int s, int16_t v = 1) { g.statuses.FighterStatus(1, s) = v; }
  // Member 1 standing at full HP with nothing set.
  void Reset() {
    // Reset puts back every input the cases write in game, frame, battle and status state. The db
    // entries are not reset, so each queued-action case writes Category(300) itself.
    g.frame.GameMode = ModeBattle;
    g.frame.FrameCycle = 0;
    g.battle.BattleBackgroundId = 0;
    g.battle.EscapeProgress = 0;
    g.statuses.FighterStatus = {};
    g.battle.FighterFlags = {};
    g.battle.BattleVars = {};
    for (int k = 0; k <= 20; ++k) g.battle.ActionQueue.Actor(k) = ActionQueueTable::Empty;
    // The down cases set HP to 0, so it is restored here.
    g.battle.FighterRecord.Hp(1) = max_hp;
  }
  int32_t max_hp = 0;
};

TEST_F(FighterDrawingTest, ThePoseOfAMemberByTheFirstRuleThatHolds) {
  struct Case {
    const char* name;
    std::function<void(Game&)> set;
    int16_t pose;
  };
  const Case cases[] = {
      {"nothing", [](Game&) {}, 0},
      {"petrified, over down",
       [](Game& g) {
         // Petrified and down at once give 14, not down's 12: petrification comes first.
         g.statuses.FighterStatus(1, StatusPetrify) = 1;
         g.battle.FighterRecord.Hp(1) = 0;
       },
       14},
      {"down", [](Game& g) { g.battle.FighterRecord.Hp(1) = 0; }, 12},
      {"victory, odd quarter",
       [](Game& g) {
         g.frame.GameMode = ModeBattleWon;
         // Cycle 4 is quarter 1 (odd) and gives the victory pose 11. Cycle 8 in the next case is
         // quarter 2 (even) and gives 0.
         g.frame.FrameCycle = 4;
       },
       11},
      {"victory, even quarter",
       [](Game& g) {
         g.frame.GameMode = ModeBattleWon;
         g.frame.FrameCycle = 8;
       },
       0},
      {"victory on background 31: the ordinary rules",
       [](Game& g) {
         g.frame.GameMode = ModeBattleWon;
         g.frame.FrameCycle = 4;
         // On background 31 the same cycle-4 victory falls through to the ordinary rules and gives
         // standing.
         g.battle.BattleBackgroundId = 31;
       },
       0},
      {"asleep", [](Game& g) { g.statuses.FighterStatus(1, StatusSleep) = 1; }, 10},
      {"paralysed", [](Game& g) { g.statuses.FighterStatus(1, StatusParalysis) = 1; }, 10},
      {"confused, running and queued: confusion first",
       [](Game& g) {
         // Escape progress, a queued action in slot 0 and cycle 7 all stand beside confusion, and
         // confusion's 13 still wins.
         g.statuses.FighterStatus(1, StatusConfusion) = 1;
         g.battle.EscapeProgress = 5;
         g.battle.ActionQueue.Actor(0) = 1;
         g.frame.FrameCycle = 7;
       },
       13},
      {"running away, odd pair",
       [](Game& g) {
         g.battle.EscapeProgress = 5;
         // Cycle 2 is pair 1, an odd one, so the escaping member shows pose 1.
         g.frame.FrameCycle = 2;
       },
       1},
      {"helper in its short window",
       [](Game& g) {
         g.statuses.FighterStatus(1, StatusHelper) = 20012;
         // With the helper status, a timer of 10 gives 8 and a timer of 11 gives 7, so the short
         // window ends at 10.
         g.statuses.FighterStatus(1, StatusHelperTimer) = 10;
       },
       8},
      {"helper",
       [](Game& g) {
         g.statuses.FighterStatus(1, StatusHelper) = 20012;
         g.statuses.FighterStatus(1, StatusHelperTimer) = 11;
       },
       7},
      {"poisoned", [](Game& g) { g.statuses.FighterStatus(1, StatusPoison) = 1; }, 10},
      {"undead", [](Game& g) { g.statuses.FighterStatus(1, StatusUndead) = 1; }, 10},
      {"queued weapon category",
       [](Game& g) {
         g.db.ActionTable.Category(300) = 19;
         // The queued entry is in slot 3, not the first. Category 19 gives 7 and category 20 gives
         // 6.
         g.battle.ActionQueue.Actor(3) = 1;
         g.battle.ActionQueue.ActionId(3) = 300;
       },
       7},
      {"queued other category",
       [](Game& g) {
         g.db.ActionTable.Category(300) = 20;
         g.battle.ActionQueue.Actor(3) = 1;
         g.battle.ActionQueue.ActionId(3) = 300;
       },
       6},
      {"defending", [](Game& g) { g.battle.FighterFlags.Defending(1) = 1; }, 6},
      {"reaction target: standing whatever its state",
       [](Game& g) {
         // A reaction target of 2 leaves member 1 standing although it is petrified.
         g.battle.BattleVars.ReactionTarget() = 2;
         g.statuses.FighterStatus(1, StatusPetrify) = 1;
       },
       0},
      {"hidden party", [](Game& g) { g.battle.BattleVars.HidePartySprites() = 1; }, kNotDrawn},
      {"absent", [](Game& g) { g.battle.FighterFlags.Absent(1) = 1; }, kNotDrawn},
      {"vanished", [](Game& g) { g.battle.FighterFlags.Vanished(1) = 2; }, kNotDrawn},
  };
  for (const Case& c : cases) {
    Reset();
    c.set(g);
    EXPECT_EQ(Pose(), c.pose) << c.name;
  }
}

// Maximum HP / 8 is the line: at it the member stands, one below it is weak.
TEST_F(FighterDrawingTest, WeakBelowAnEighthOfMaximumHp) {
  // Integer division sets the line: with a maximum of 1000, 125 stands and 124 is weak.
  g.battle.FighterRecord.Hp(1) = max_hp / 8;
  EXPECT_EQ(Pose(), 0);
  g.battle.FighterRecord.Hp(1) = max_hp / 8 - 1;
  EXPECT_EQ(Pose(), 10);
}

// A floating member is drawn 4 to 6 pixels up with a 1-pixel sway while its
// shadow stays at its feet, and its record is unchanged afterwards.
TEST_F(FighterDrawingTest, AHoveringMemberFloatsAndIsPutBack) {
  Status(StatusFloat);
  struct Case {
    int16_t cycle;
    Box sprite;
  };
  // cycle 4: p 1 gives x +1; q (4 + 2) / 6 = 1 gives y +1 - 5.
  // cycle 12: p 3, p mod 4 = 3 gives x -1; q 2 gives y 0 - 5.
  // cycle 0: no sway; y -5.
  const Case cases[] = {{4, {201, 76, 27, 27}}, {12, {199, 75, 27, 27}}, {0, {200, 75, 27, 27}}};
  for (const Case& c : cases) {
    g.frame.FrameCycle = c.cycle;
    Clear();
    DrawPartyFighter(g, 1);
    EXPECT_EQ(Find(PoseColour(0)), c.sprite) << c.cycle;
    // The record is checked after each draw, so the hover offsets must be undone before
    // DrawPartyFighter returns.
    EXPECT_EQ(g.battle.FighterRecord.X(1), 200);
    EXPECT_EQ(g.battle.FighterRecord.Y(1), 80);
  }
}

TEST_F(FighterDrawingTest, AnEnemysFallAndTheCounterScan) {
  PlaceEnemy(6, 30, 100, 60, 40, 40);
  struct Case {
    const char* name;
    int32_t hp, fall, counter_drawn, counter_queued;
    int16_t vanished;
    int mode;
    Box drawn;
  };
  // With no fall, mode 1 grows the 40 x 40 enemy by 4 on each side. A fall counter of 5 draws the
  // bottom half instead, whatever the mode. At HP 0 the enemy shows only when the counter scan is
  // on and a counter is queued.
  const Case cases[] = {
      {"active", 50, 0, 0, 0, 0, 0, {100, 60, 40, 40}},
      {"acting", 50, 0, 0, 0, 0, 1, {96, 56, 48, 48}},
      {"fall display even when active and asked to act", 50, 5, 0, 0, 0, 1, {100, 80, 40, 20}},
      {"down, fall over", 0, 0, 0, 0, 0, 0, {}},
      {"vanished while falling", 0, 5, 0, 0, 2, 0, {}},
      {"down with a counter waiting", 0, 5, 1, 1, 0, 0, {100, 60, 40, 40}},
      {"down, counter scan, nothing queued", 0, 5, 1, 0, 0, 0, {}},
      {"mode 2 asked of an active enemy", 50, 0, 0, 0, 0, 2, {}},
  };
  for (const Case& c : cases) {
    // Each case writes all five inputs, so nothing carries over from the one before.
    g.battle.FighterRecord.Hp(6) = c.hp;
    g.battle.HitState.FallCounter(6) = c.fall;
    g.battle.BattleVars.EnemyActing() = c.counter_drawn;
    g.battle.HitState.CounterQueued(6) = c.counter_queued;
    g.battle.FighterFlags.Vanished(6) = c.vanished;
    Clear();
    DrawEnemyFighter(g, 6, c.mode);
    EXPECT_EQ(Find(kEnemyColour), c.drawn) << c.name;
  }
}

}  // namespace
}  // namespace qrzt
