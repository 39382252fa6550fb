// The special actions of the special-action command and the colosseum
// prize: parked vehicles, cleared tiles, the refilled item, the screens
// they open, a colosseum visit's steps, the prize lists with their
// first-time rules, and the conversion of the special prizes.
#include "events/special_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/random.h"

namespace qrzt {
namespace {

// A seed whose first roll picks entry k of a list of n.
uint32_t SeedFor(int k, int n) {
  // Scans seeds in steps of 101 below 2^24, rolling a fresh Random for each, and returns the first
  // whose RandomBelow over n gives k. A test seeds g.rnd with it so that the draw under test lands
  // on entry k, as SeedFor(4, 13) does for rank 8's thirteen prizes.
  for (uint32_t seed = 0; seed < (1u << 24); seed += 101) {
    Random r(seed);
    if (RandomBelow(r, n) == k) return seed;
  }
  // When no seed fits, the test is marked failed but carries on with seed 0.
  ADD_FAILURE() << "no seed rolls " << k << " of " << n;
  return 0;
}

class SpecialActionsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each item that the prize draws and conversions below can hand out gets a name before any
    // action runs.
    for (const int item : {899, 1118, 1223, 1748, 1749, 1750, 1753, 1759, 5, 7, 916}) {
      g.db.ItemTexts.Name(item) = "アイテム";
    }
    g.db.ItemTable.Kind(965) = 7;  // the spell item of spell 64
  }
  // Clears PrizeDrawn so that this call draws afresh instead of returning a prize kept from
  // earlier. The win count is stored only for ranks 0..20, the bounds of ColosseumWins, so ranks
  // outside that range leave it untouched.
  int32_t Draw(int rank, int wins) {
    g.GameVars[PrizeDrawn] = 0;
    g.GameVars[ColosseumPrize] = rank;
    if (rank >= 0 && rank <= 20) g.play.ColosseumWins[static_cast<size_t>(rank)] = static_cast<int16_t>(wins);
    return PickColosseumPrize(g);
  }

  // Members initialise in declaration order, so game_ must come before the references g, v and
  // parked that point into it.
  std::unique_ptr<Game> game_ = std::make_unique<Game>();
  Game& g = *game_;
  std::array<int32_t, 100>& v = g.GameVars;
  Table3<int16_t, 11, 9, 3>& parked = g.field.ParkedVehicles;
};

TEST_F(SpecialActionsTest, SimpleActionsSetTheirValues) {
  struct Case {
    int n;
    std::function<void(const Game&)> check;
  };
  // Each case runs on its own fresh Game, so no action's effect can feed or hide another's.
  const Case cases[] = {
      {1, [](const Game& g) { EXPECT_EQ(g.field.ParkedVehicles(2, 0, 0), 109); }},
      {2, [](const Game& g) { EXPECT_EQ(g.GameVars[Countdown], 1801); }},
      {6, [](const Game& g) { EXPECT_EQ(g.field.ParkedVehicles(3, 0, 2), 24); }},
      {7, [](const Game& g) { EXPECT_EQ(g.GameVars[PendingVehicle], 1); }},
      {17, [](const Game& g) { EXPECT_EQ(g.GameVars[PendingVehicle], 4); }},
      {18, [](const Game& g) { EXPECT_EQ(g.frame.GameMode, ModeRenameMenu); }},
      {19, [](const Game& g) { EXPECT_EQ(g.party.LearnedTechniques[0], 1); }},
      {20, [](const Game& g) { EXPECT_EQ(g.field.ParkedVehicles(3, 0, 0), 1001); }},
      {21, [](const Game& g) { EXPECT_EQ(g.GameVars[PendingVehicle], 5); }},
      {25, [](const Game& g) { EXPECT_EQ(g.GameVars[Countdown], 1201); }},
      {26, [](const Game& g) { EXPECT_EQ(g.GameVars[DeferredPicture], 1); }},
      {27, [](const Game& g) { EXPECT_EQ(g.GameVars[PictureRequest], 1); }},
      {28, [](const Game& g) { EXPECT_EQ(g.GameVars[PictureRequest], 2); }},
      {30, [](const Game& g) { EXPECT_EQ(g.GameVars[GameCleared], 1); }},
      {36,
       [](const Game& g) {
         EXPECT_EQ(g.frame.GameMode, ModeMenu);
         EXPECT_EQ(g.GameVars[InputLock], 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const auto game = std::make_unique<Game>();
    // Setting InputLock to 1 first lets case 36 show that it clears the lock.
    game->GameVars[InputLock] = 1;
    SpecialEventAction(*game, c.n);
    c.check(*game);
  }
  // Numbers without an action change nothing.
  const auto before = std::make_unique<Game>();
  // The numbers that have no action run against the fixture's game, including -1 and 99 on either
  // side of the range.
  for (const int n : {0, 23, 24, 37, -1, 99}) SpecialEventAction(g, n);
  // Only these three parts are compared, because g already differs from a fresh game in the item
  // data that SetUp wrote.
  EXPECT_EQ(g.GameVars, before->GameVars);
  EXPECT_EQ(g.frame.GameMode, before->frame.GameMode);
  EXPECT_EQ(parked.data, before->field.ParkedVehicles.data);
}

TEST_F(SpecialActionsTest, CountdownsCountersSwitchesAndTheTitle) {
  SpecialEventAction(g, 2);
  // Action 4 undoes the countdown that action 2 started.
  SpecialEventAction(g, 4);
  EXPECT_EQ(v[Countdown], 0);
  SpecialEventAction(g, 14);
  SpecialEventAction(g, 14);
  // Two calls of 14 and one of 15 leave the counter at 1.
  SpecialEventAction(g, 15);
  EXPECT_EQ(v[ConditionCounter], 1);
  SpecialEventAction(g, 26);
  // A single call sets DeferredPicture to 1, as the table above shows, while two calls leave it at
  // 0.
  SpecialEventAction(g, 26);
  EXPECT_EQ(v[DeferredPicture], 0);
  // Both a low switch and switch 99 are set, showing that action 29 clears across the whole range.
  g.field.PuzzleSwitches[5] = 1;
  g.field.PuzzleSwitches[99] = 1;
  SpecialEventAction(g, 29);
  EXPECT_EQ(g.field.PuzzleSwitches[5], 0);
  EXPECT_EQ(g.field.PuzzleSwitches[99], 0);
  // These are made nonzero first so that the return to the title can be seen to clear them.
  g.battle.BattleVars[40] = 4;
  g.music.MusicResume = 300;
  SpecialEventAction(g, 3);
  EXPECT_EQ(g.frame.GameMode, ModeTitleStart);
  EXPECT_EQ(g.battle.BattleVars[40], 0);
  EXPECT_EQ(g.music.MusicResume, 0);
}

TEST_F(SpecialActionsTest, ParkedVehiclesMoveAsideFromEachOther) {
  // Action 5 parks slot 3 at (114, 39, 23).
  SpecialEventAction(g, 5);
  EXPECT_EQ(parked(3, 0, 0), 114);
  EXPECT_EQ(parked(3, 0, 1), 39);
  EXPECT_EQ(parked(3, 0, 2), 23);
  // When slot 2 holds exactly those three values, action 5 shifts its second value down by one to
  // 38. If any value differs, as with 24 below, it parks at 39 again.
  parked(2, 0, 0) = 114;
  parked(2, 0, 1) = 39;
  parked(2, 0, 2) = 23;
  SpecialEventAction(g, 5);
  EXPECT_EQ(parked(3, 0, 1), 38);
  parked(2, 0, 2) = 24;  // not exactly there: no move aside
  SpecialEventAction(g, 5);
  EXPECT_EQ(parked(3, 0, 1), 39);

  // Action 22 parks slot 2 at (134, 43) and action 10 puts slot 3's second value at 34.
  SpecialEventAction(g, 22);
  EXPECT_EQ(parked(2, 0, 0), 134);
  EXPECT_EQ(parked(2, 0, 1), 43);
  SpecialEventAction(g, 10);
  EXPECT_EQ(parked(3, 0, 1), 34);
  // With slot 3 at second value 43 and third value 22, action 22 shifts slot 2 up by one to 44
  // beside it.
  parked(3, 0, 1) = 43;
  parked(3, 0, 2) = 22;
  SpecialEventAction(g, 22);
  EXPECT_EQ(parked(2, 0, 1), 44);
  EXPECT_EQ(parked(2, 0, 2), 22);
}

TEST_F(SpecialActionsTest, TilesAreClearedFixedOrAheadOfTheLeader) {
  // fill marks all ten event layers of a tile nonzero, and empty holds only when all ten are zero.
  const auto fill = [this](int x, int y) {
    for (int layer = 0; layer < 10; ++layer) g.field.EventGrid(x, y, layer) = static_cast<int16_t>(layer + 1);
  };
  const auto empty = [this](int x, int y) {
    for (int layer = 0; layer < 10; ++layer)
      if (g.field.EventGrid(x, y, layer) != 0) return false;
    return true;
  };
  fill(23, 12);
  fill(23, 13);
  fill(20, 26);
  // Action 9 clears tiles (23, 12) and (23, 13) only, and (20, 26) stays until action 11 runs.
  SpecialEventAction(g, 9);
  EXPECT_TRUE(empty(23, 12));
  EXPECT_TRUE(empty(23, 13));
  EXPECT_FALSE(empty(20, 26));
  SpecialEventAction(g, 11);
  EXPECT_TRUE(empty(20, 26));

  struct Ahead {
    int16_t facing;
    int x, y;
  };
  // Each facing of walker 0 gives the tile ahead of (10, 10). Facings 1 and 2 give y + 1, facings
  // 3 and 4 give x - 1, 5 and 6 give x + 1, and 7 and 8 give y - 1. Action 12 clears that tile and
  // leaves the leader's own tile filled.
  const Ahead cases[] = {{1, 10, 11}, {2, 10, 11}, {3, 9, 10}, {4, 9, 10},
                         {5, 11, 10}, {6, 11, 10}, {7, 10, 9}, {8, 10, 9}};
  g.play.MapX = 10;
  g.play.MapY = 10;
  for (const Ahead& c : cases) {
    SCOPED_TRACE(c.facing);
    fill(c.x, c.y);
    fill(10, 10);
    g.field.WalkerTable.Facing(0) = c.facing;
    SpecialEventAction(g, 12);
    EXPECT_TRUE(empty(c.x, c.y));
    EXPECT_FALSE(empty(10, 10));
  }
  // At the map's corner the tile ahead lies outside: nothing happens.
  g.play.MapX = 0;
  g.field.WalkerTable.Facing(0) = 3;
  // No expectation follows, so the test passes as long as the call returns.
  SpecialEventAction(g, 12);
}

TEST_F(SpecialActionsTest, TheItemIsToppedUpToFiveCountingWhatIsWorn) {
  g.party.PartyRecord.RightHand(0) = 899;
  g.party.PartyRecord.Accessory(2) = 899;
  // Two worn copies plus one held copy make three. Action 13 tops the total up to five by raising
  // the held count to 3, and a second call changes nothing.
  GainItem(g, 899);
  SpecialEventAction(g, 13);
  EXPECT_EQ(g.inventory.Inventory.Count(899), 3);
  SpecialEventAction(g, 13);
  EXPECT_EQ(g.inventory.Inventory.Count(899), 3);
  GainItem(g, 899);
  GainItem(g, 899);
  // At five held plus two worn, the total is already over five, and the held count stays at 5.
  SpecialEventAction(g, 13);
  EXPECT_EQ(g.inventory.Inventory.Count(899), 5);
}

TEST_F(SpecialActionsTest, AColosseumVisitEntersFightsAndBranches) {
  // The six visit variables are preset to 9 so that action 31 can be seen to zero every one of
  // them.
  for (const int slot : {ChoiceAnswer, ChoiceTarget, ColosseumWon, ColosseumPrize, PrizeDrawn, DrawnPrize})
    v[static_cast<size_t>(slot)] = 9;
  SpecialEventAction(g, 31);
  EXPECT_EQ(g.frame.GameMode, ModeColosseumMenu);
  for (const int slot : {ChoiceAnswer, ChoiceTarget, ColosseumWon, ColosseumPrize, PrizeDrawn, DrawnPrize})
    EXPECT_EQ(v[static_cast<size_t>(slot)], 0) << slot;

  // No fighter chosen: on to command 100, no battle.
  g.world.EncounterThreshold = 30;
  // Without a win flag, action 32 branches to command 100 and leaves the encounter steps and the
  // formation untouched.
  SpecialEventAction(g, 32);
  EXPECT_EQ(v[ChoiceAnswer], 1);
  EXPECT_EQ(v[ChoiceTarget], 100);
  EXPECT_EQ(g.world.EncounterSteps, 0);
  EXPECT_EQ(v[ForcedFormation], 0);

  v[ChoiceAnswer] = 0;
  v[ColosseumWon] = 1;
  g.battle.EventBattle[2] = 8;
  // With ColosseumWon at 1 and rank 8 in EventBattle[2], action 32 sets formation 482 and
  // MapDrawMode 1, and copies the threshold of 30 into EncounterSteps.
  SpecialEventAction(g, 32);
  EXPECT_EQ(v[MapDrawMode], 1);
  EXPECT_EQ(v[ForcedFormation], 482);
  EXPECT_EQ(g.world.EncounterSteps, 30);
  EXPECT_EQ(v[ChoiceAnswer], 0);
  // A rank outside 0..8 starts the battle without a formation.
  v[ForcedFormation] = 0;
  g.world.EncounterSteps = 0;
  g.battle.EventBattle[2] = 9;
  SpecialEventAction(g, 32);
  EXPECT_EQ(v[ForcedFormation], 0);
  EXPECT_EQ(g.world.EncounterSteps, 30);

  // Lost: on to command 90.
  v[ColosseumWon] = 0;
  SpecialEventAction(g, 33);
  EXPECT_EQ(v[MapDrawMode], 0);
  EXPECT_EQ(v[ChoiceTarget], 90);
  // Won at rank 8: the prize is drawn and kept for the visit.
  v[ChoiceAnswer] = 0;
  v[ChoiceTarget] = 0;
  v[ColosseumWon] = 1;
  v[ColosseumPrize] = 8;
  g.rnd.Seed(SeedFor(4, 13));
  // The seed picks entry 4 of rank 8's thirteen prizes, which is 1683. The prize is stored in both
  // ColosseumPrize and DrawnPrize, PrizeDrawn is set, and a win leaves ChoiceTarget at 0.
  SpecialEventAction(g, 33);
  EXPECT_EQ(v[ColosseumPrize], 1683);
  EXPECT_EQ(v[DrawnPrize], 1683);
  EXPECT_EQ(v[PrizeDrawn], 1);
  EXPECT_EQ(v[ChoiceTarget], 0);
  // The random state is kept and the rank is changed to show that a second pick returns the kept
  // prize without rolling.
  const uint32_t after = g.rnd.State();
  v[ColosseumPrize] = 3;
  EXPECT_EQ(PickColosseumPrize(g), 1683);  // no second roll in one visit
  EXPECT_EQ(g.rnd.State(), after);
}

TEST_F(SpecialActionsTest, PrizeListsAndFirstTimeRules) {
  struct Case {
    const char* name;
    int rank, wins, k, n;
    std::function<void(Game&)> before;
    int32_t prize;
    int flag_set;  // 0 = none
  };
  // k and n are the entry and the size of the rank's list, and `before` sets up what a rule looks
  // at. For example, rank 0 at one win gives 1750, or 5 once recipe 15 is known. At three wins it
  // gives 1118 and sets flag 2066, unless 2066 is already set. Ranks 9, -1 and 21 all give 2.
  const Case cases[] = {
      {"rank 0, entry 20", 0, 0, 20, 30, nullptr, 1521, 0},
      {"rank 0, recipe 15 not known", 0, 1, 0, 30, nullptr, 1750, 0},
      {"rank 0, recipe 15 known", 0, 1, 0, 30, [](Game& g) { g.party.RecipeBook(15, 0) = 1; }, 5, 0},
      {"rank 0, three wins: the later rule wins", 0, 3, 0, 30, nullptr, 1118, 2066},
      {"rank 0, flag already set", 0, 3, 0, 30, [](Game& g) { g.EventFlags[2066] = 1; }, 1750, 0},
      {"rank 2, job 34 not open", 2, 1, 1, 30, nullptr, 1748, 0},
      {"rank 2, four wins, spell 15", 2, 4, 1, 30, [](Game& g) { g.party.LearnedSpells[15] = 1; }, 7, 0},
      {"rank 2, four wins, no spell", 2, 4, 1, 30, nullptr, 916, 0},
      {"rank 3, spell 64 unknown", 3, 1, 0, 16, nullptr, 1759, 0},
      {"rank 5, flag entry set", 5, 0, 16, 29, [](Game& g) { g.EventFlags[184] = 1; }, 1207, 0},
      {"rank 5, flag entry clear", 5, 0, 16, 29, nullptr, 7, 0},
      {"rank 5, last flag entry", 5, 0, 24, 29, nullptr, 36, 0},
      {"rank 5, after the flag entries", 5, 0, 25, 29, nullptr, 1209, 0},
      {"rank 6, first win", 6, 1, 0, 27, nullptr, 1753, 2076},
      {"rank 8", 8, 50, 12, 13, nullptr, 1691, 0},
      {"rank 9", 9, 5, 0, 1, nullptr, 2, 0},
      {"rank -1", -1, 0, 0, 1, nullptr, 2, 0},
      {"rank 21", 21, 0, 0, 1, nullptr, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto game = std::make_unique<Game>();
    Game& fresh = *game;
    if (c.before) c.before(fresh);
    // The flags are copied after the hook runs, so flags set by the hook count as the baseline.
    const auto flags_before = fresh.EventFlags;
    fresh.rnd.Seed(SeedFor(c.k, c.n));
    fresh.GameVars[ColosseumPrize] = c.rank;
    if (c.rank >= 0 && c.rank <= 20)
      fresh.play.ColosseumWins[static_cast<size_t>(c.rank)] = static_cast<int16_t>(c.wins);
    EXPECT_EQ(PickColosseumPrize(fresh), c.prize);
    // Every draw empties ColosseumPrize and keeps the prize in DrawnPrize.
    EXPECT_EQ(fresh.GameVars[ColosseumPrize], 0);
    EXPECT_EQ(fresh.GameVars[DrawnPrize], c.prize);
    auto flags = fresh.EventFlags;
    if (c.flag_set != 0) {
      EXPECT_EQ(flags[static_cast<size_t>(c.flag_set)], 1);
      // The expected flag is restored so that the comparison proves no other flag changed.
      flags[static_cast<size_t>(c.flag_set)] = flags_before[static_cast<size_t>(c.flag_set)];
    }
    EXPECT_EQ(flags, flags_before);
  }
}

TEST_F(SpecialActionsTest, RankSevenAtTwentyWinsSetsAllThreeFlags) {
  // At twenty wins rank 7 gives 1676 and sets flags 2073 to 2075. Draw clears PrizeDrawn, so the
  // next call draws again.
  EXPECT_EQ(Draw(7, 20), 1676);
  EXPECT_EQ(g.EventFlags[2073], 1);
  EXPECT_EQ(g.EventFlags[2074], 1);
  EXPECT_EQ(g.EventFlags[2075], 1);
  g.EventFlags[2073] = 0;
  g.EventFlags[2074] = 0;
  g.EventFlags[2075] = 1;
  // With only 2075 still set, seven wins give 715.
  EXPECT_EQ(Draw(7, 7), 715);
}

TEST_F(SpecialActionsTest, SpecialPrizesAreConvertedOnReceipt) {
  struct Case {
    int16_t item;
    std::function<void(const Game&)> check;
  };
  const Case cases[] = {
      {1750, [](const Game& g) { EXPECT_EQ(g.party.RecipeBook(15, 0), 1); }},
      {1753, [](const Game& g) { EXPECT_EQ(g.party.LearnedTechniques[33], 1); }},
      {1748,
       [](const Game& g) {
         EXPECT_EQ(g.GameVars[ChoiceAnswer], 1);
         EXPECT_EQ(g.GameVars[ChoiceTarget], 110);
       }},
      {1749, [](const Game& g) { EXPECT_EQ(g.GameVars[ChoiceTarget], 150); }},
      {1759,
       [](const Game& g) {
         EXPECT_EQ(g.GameVars[ChoiceTarget], 180);
         EXPECT_EQ(g.party.LearnedSpells[64], 1);  // item 965 teaches it
       }},
      {1223,
       [](const Game& g) {
         EXPECT_EQ(g.inventory.Inventory.Count(1223), 1);
         EXPECT_EQ(g.GameVars[ChoiceAnswer], 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const auto game = std::make_unique<Game>();
    Game& fresh = *game;
    fresh.db.ItemTexts.Name(c.item) = "アイテム";
    // Case 1759's check that spell 64 is learned relies on item 965 having kind 7 in each fresh
    // game.
    fresh.db.ItemTable.Kind(965) = 7;
    fresh.GameVars[ColosseumPrize] = c.item;
    SpecialEventAction(fresh, 34);
    // Every special prize except the ordinary 1223 must leave no count and fill no inventory slot,
    // and each of the kItemIds slots is checked.
    if (c.item != 1223) {
      EXPECT_EQ(fresh.inventory.Inventory.Count(c.item), 0);
      for (int i = 0; i < kItemIds; ++i) EXPECT_NE(fresh.inventory.Inventory.Slot(i), c.item);
    }
    c.check(fresh);
  }
}

}  // namespace
}  // namespace qrzt
