/*
 * Runs the numbered special actions that event scripts call, and the colosseum's prize draw.
 * SpecialEventAction looks an action up by its code in kSpecialActions; most actions set a game
 * variable, park a vehicle, clear event tiles or switch the game mode. The colosseum actions share
 * GameVars slots and run in order: ColosseumEntry clears the slots, ColosseumBattle sets up the
 * fight or branches away, ColosseumResult draws the prize through PickColosseumPrize, and
 * GiveColosseumPrize adds it and turns special prize items into their rewards. An event branches
 * through JumpTo, which sets ChoiceAnswer and ChoiceTarget.
 */
#include "events/special_actions.h"

#include <array>
#include <iterator>
#include <span>

#include "events/script_faults.h"
#include "field/event_grid.h"
#include "frame/basic_math.h"
#include "frame/game.h"
#include "frame/inventory.h"
#include "frame/random.h"
#include "party/status_rules.h"

namespace qrzt {

namespace {

// The colosseum's branch commands: the battle was lost, no fighter was
// chosen, and the three prizes that lead the event on to a scene of their own.
constexpr int32_t kLostCommand = 90;
constexpr int32_t kNoFighterCommand = 100;

// Ranks 0..8: the offset of the forced formation in ColosseumBattle and the index of the prize
// list.
constexpr int kColosseumRanks = 9;

// --- Shared helpers -------------------------------------------------------

void Park(Game& g, int vehicle, int16_t map, int16_t x, int16_t y) {
  // The vehicle number is 1-based, so vehicle 3 writes row 2; columns 0, 1 and 2 of the row's
  // first entry hold the map, x and y.
  auto& parked = g.field.ParkedVehicles;
  parked(vehicle - 1, 0, 0) = map;
  parked(vehicle - 1, 0, 1) = x;
  parked(vehicle - 1, 0, 2) = y;
}

bool ParkedAt(const Game& g, int vehicle, int16_t map, int16_t x, int16_t y) {
  const auto& parked = g.field.ParkedVehicles;
  return parked(vehicle - 1, 0, 0) == map && parked(vehicle - 1, 0, 1) == x && parked(vehicle - 1, 0, 2) == y;
}

// The event continues at command target instead of the command's link.
void JumpTo(Game& g, int32_t target) {
  g.GameVars[ChoiceAnswer] = 1;
  g.GameVars[ChoiceTarget] = target;
}

// Column 0 set to 1 is the value that RecipeUnknown tests for.
void LearnRecipe(Game& g, int recipe) { g.party.RecipeBook(recipe, 0) = 1; }

// --- The actions ------------------------------------------------------------

void ParkBirdAt109(Game& g) { Park(g, 3, 109, 44, 22); }
void StartCountdown30(Game& g) { g.GameVars[Countdown] = kCountdown30Minutes; }

void ReturnToTitle(Game& g) {
  // Besides switching to the title mode, every battle variable and MusicResume are set to 0.
  g.frame.GameMode = ModeTitleStart;
  g.battle.BattleVars.fill(0);
  g.music.MusicResume = 0;
}

void StopCountdown(Game& g) { g.GameVars[Countdown] = 0; }

// The airship goes to x 38 instead of 39 when the bird already stands at (39, 23) on map 114, so
// the two do not share a tile.
void ParkAirshipAt114(Game& g) { Park(g, 4, 114, ParkedAt(g, 3, 114, 39, 23) ? 38 : 39, 23); }
void ParkAirshipAt123(Game& g) { Park(g, 4, 123, 39, 24); }
void LandAfterWarp(Game& g) { g.GameVars[PendingVehicle] = 1; }
void AirshipAfterWarp(Game& g) { g.GameVars[PendingVehicle] = 2; }

void ClearEventsAt23x12(Game& g) {
  ClearEventsAt(g, 23, 12);
  ClearEventsAt(g, 23, 13);
}

void ParkAirshipAt134(Game& g) { Park(g, 4, 134, 34, 69); }
void ClearEventsAt20x26(Game& g) { ClearEventsAt(g, 20, 26); }

void ClearEventsAhead(Game& g) {
  // The tile one step ahead of the player: facings 1 and 2 add 1 to y, 3 and 4 take 1 from x, 5
  // and 6 add 1 to x, 7 and 8 take 1 from y; any other facing clears the player's own tile.
  int x = g.play.MapX;
  int y = g.play.MapY;
  switch (g.field.WalkerTable.Facing(0)) {
    case 1:
    case 2: y += 1; break;
    case 3:
    case 4: x -= 1; break;
    case 5:
    case 6: x += 1; break;
    case 7:
    case 8: y -= 1; break;
    default: break;
  }
  ClearEventsAt(g, x, y);
}

void RefillItem899(Game& g) {
  // Items are gained one at a time until the total is 5: with 2 held, three are added, and a total
  // of 5 or more gains nothing.
  for (int32_t count = CountItemTotal(g, 899); count < 5; ++count) GainItem(g, 899);
}

void CounterUp(Game& g) { g.GameVars[ConditionCounter] = AddSaturated(g.GameVars[ConditionCounter], 1); }
void CounterDown(Game& g) { g.GameVars[ConditionCounter] = AddSaturated(g.GameVars[ConditionCounter], -1); }
void WalkAfterWarp(Game& g) { g.GameVars[PendingVehicle] = 3; }
void ShipAfterWarp(Game& g) { g.GameVars[PendingVehicle] = 4; }
void OpenRenameMenu(Game& g) { g.frame.GameMode = ModeRenameMenu; }
void LearnTechnique0(Game& g) { g.party.LearnedTechniques[0] = 1; }
void ParkAirshipAt1001(Game& g) { Park(g, 4, 1001, 86, 39); }
void BirdAfterWarp(Game& g) { g.GameVars[PendingVehicle] = 5; }
// The bird goes to x 44 instead of 43 when the airship already stands at (43, 22) on map 134.
void ParkBirdAt134(Game& g) { Park(g, 3, 134, ParkedAt(g, 4, 134, 43, 22) ? 44 : 43, 22); }
void StartCountdown20(Game& g) { g.GameVars[Countdown] = kCountdown20Minutes; }
// 1 - v flips 0 and 1.
void ToggleCountdownPause(Game& g) { g.GameVars[DeferredPicture] = 1 - g.GameVars[DeferredPicture]; }
void RequestPicture1(Game& g) { g.GameVars[PictureRequest] = 1; }
void RequestPicture2(Game& g) { g.GameVars[PictureRequest] = 2; }
void ResetPuzzleSwitches(Game& g) { g.field.PuzzleSwitches.fill(0); }
void MarkGameCleared(Game& g) { g.GameVars[GameCleared] = 1; }

void ColosseumEntry(Game& g) {
  auto& vars = g.GameVars;
  // Every slot that the colosseum actions and PickColosseumPrize read is zeroed, PrizeDrawn among
  // them, so the next pick draws afresh.
  g.frame.GameMode = ModeColosseumMenu;
  for (const int slot : {ChoiceAnswer, ChoiceTarget, ColosseumWon, ColosseumPrize, PrizeDrawn, DrawnPrize}) {
    vars[static_cast<size_t>(slot)] = 0;
  }
}

void ColosseumBattle(Game& g) {
  auto& vars = g.GameVars;
  // ColosseumWon must be exactly 1 here; 0 or any other value branches to kNoFighterCommand.
  if (vars[ColosseumWon] != 1) {
    JumpTo(g, kNoFighterCommand);
    return;
  }
  // MapDrawMode stays 1 until ColosseumResult or NormalMapDraw sets it back to 0.
  vars[MapDrawMode] = 1;
  // The rank comes from EventBattle[2]; ranks 0..8 force formations 474..482 (rank 3 gives 477),
  // and any other rank leaves ForcedFormation as it was.
  const int rank = g.battle.EventBattle[2];
  if (rank >= 0 && rank < kColosseumRanks) vars[ForcedFormation] = 474 + rank;
  g.world.EncounterSteps = g.world.EncounterThreshold;
}

void ColosseumResult(Game& g) {
  auto& vars = g.GameVars;
  vars[MapDrawMode] = 0;
  // ColosseumWon 0 branches to kLostCommand. A value of 1 draws the prize, so ColosseumPrize,
  // which held the rank, now holds the item. Any other value changes only MapDrawMode.
  if (vars[ColosseumWon] == 0) {
    JumpTo(g, kLostCommand);
  } else if (vars[ColosseumWon] == 1) {
    vars[ColosseumPrize] = PickColosseumPrize(g);
  }
}

// The special prizes, taken out of the inventory on receipt for their reward.
struct PrizeConversion {
  int16_t item;
  void (*reward)(Game&);
};
// Items 1748, 1749 and 1759 branch the event to commands 110, 150 and 180, and 1759 also gives
// item 965; the others teach a recipe or a technique.
constexpr std::array<PrizeConversion, 8> kPrizeConversions{{
    {1748, [](Game& g) { JumpTo(g, 110); }},
    {1749, [](Game& g) { JumpTo(g, 150); }},
    {1759,
     [](Game& g) {
       JumpTo(g, 180);
       GainItem(g, 965);
     }},
    {1750, [](Game& g) { LearnRecipe(g, 15); }},
    {1751, [](Game& g) { LearnRecipe(g, 30); }},
    {1752, [](Game& g) { LearnRecipe(g, 14); }},
    {1753, [](Game& g) { g.party.LearnedTechniques[33] = 1; }},
    {1754, [](Game& g) { g.party.LearnedTechniques[32] = 1; }},
}};

void GiveColosseumPrize(Game& g) {
  // ColosseumPrize holds the item number here, as written by ColosseumResult.
  GainItem(g, g.GameVars[ColosseumPrize]);
  InventoryTable& inv = g.inventory.Inventory;
  // The whole inventory is scanned, so every conversion item held is removed and rewarded, not
  // only the one just gained; the slot and the count are set to 0 before the reward runs.
  for (int i = 0; i < kItemIds; ++i) {
    for (const PrizeConversion& c : kPrizeConversions) {
      if (inv.Slot(i) != c.item) continue;
      inv.Slot(i) = 0;
      inv.Count(c.item) = 0;
      c.reward(g);
    }
  }
}

void NormalMapDraw(Game& g) { g.GameVars[MapDrawMode] = 0; }

void OpenFieldMenu(Game& g) {
  g.frame.GameMode = ModeMenu;
  g.GameVars[InputLock] = 0;
}

// One row per special action, in the order of their codes (1..36); 23 and
// 24 have no function.
struct ActionRow {
  SpecialAction code;
  void (*run)(Game&);
};
constexpr std::array<ActionRow, 36> kSpecialActions{{
    {SpecialParkBirdAt109, ParkBirdAt109},
    {SpecialStartCountdown30, StartCountdown30},
    {SpecialReturnToTitle, ReturnToTitle},
    {SpecialStopCountdown, StopCountdown},
    {SpecialParkAirshipAt114, ParkAirshipAt114},
    {SpecialParkAirshipAt123, ParkAirshipAt123},
    {SpecialLandAfterWarp, LandAfterWarp},
    {SpecialAirshipAfterWarp, AirshipAfterWarp},
    {SpecialClearEventsAt23x12, ClearEventsAt23x12},
    {SpecialParkAirshipAt134, ParkAirshipAt134},
    {SpecialClearEventsAt20x26, ClearEventsAt20x26},
    {SpecialClearEventsAhead, ClearEventsAhead},
    {SpecialRefillItem899, RefillItem899},
    {SpecialCounterUp, CounterUp},
    {SpecialCounterDown, CounterDown},
    {SpecialWalkAfterWarp, WalkAfterWarp},
    {SpecialShipAfterWarp, ShipAfterWarp},
    {SpecialOpenRenameMenu, OpenRenameMenu},
    {SpecialLearnTechnique0, LearnTechnique0},
    {SpecialParkAirshipAt1001, ParkAirshipAt1001},
    {SpecialBirdAfterWarp, BirdAfterWarp},
    {SpecialParkBirdAt134, ParkBirdAt134},
    {SpecialNothing23, nullptr},
    {SpecialNothing24, nullptr},
    {SpecialStartCountdown20, StartCountdown20},
    {SpecialToggleCountdownPause, ToggleCountdownPause},
    {SpecialRequestPicture1, RequestPicture1},
    {SpecialRequestPicture2, RequestPicture2},
    {SpecialResetPuzzleSwitches, ResetPuzzleSwitches},
    {SpecialMarkGameCleared, MarkGameCleared},
    {SpecialColosseumEntry, ColosseumEntry},
    {SpecialColosseumBattle, ColosseumBattle},
    {SpecialColosseumResult, ColosseumResult},
    {SpecialGiveColosseumPrize, GiveColosseumPrize},
    {SpecialNormalMapDraw, NormalMapDraw},
    {SpecialOpenFieldMenu, OpenFieldMenu},
}};

// SpecialEventAction indexes the table by code - 1, so each row must carry code i + 1; this check
// fails the build when a row is moved.
constexpr bool InCodeOrder() {
  for (size_t i = 0; i < kSpecialActions.size(); ++i) {
    if (kSpecialActions[i].code != static_cast<int32_t>(i + 1)) return false;
  }
  return true;
}
static_assert(InCodeOrder(), "a special action's row lies at its code - 1");

// --- The colosseum prize ----------------------------------------------------

// The prize lists of ranks 0..8; an item listed twice is twice as likely.
// Rank 5's entries 16..24 depend on story flags (kRank5FlagEntries).
constexpr int16_t kRank0[] = {5,    31,   32,   33,   41,   150,  155,  161,  265,  330,
                              1228, 1229, 1230, 1662, 1661, 1660, 1659, 558,  832,  1669,
                              1521, 1521, 1521, 1521, 150,  155,  1228, 1229, 1230, 265};
constexpr int16_t kRank1[] = {5,    3,    37,   67,   1521, 1670, 890,  867,  427,  577,
                              573,  226,  1231, 1232, 1542, 1233, 1234, 1235, 1113, 1235,
                              1234, 1233, 1542, 1232, 1231, 226,  1521, 67,   3,    5};
constexpr int16_t kRank2[] = {3,   5,   862,  863,  37,   1542, 224,  142,  180,  242,
                              481, 184, 1663, 1664, 1236, 1237, 1238, 1239, 1240, 3,
                              5,   862, 863,  1663, 1664, 1236, 1237, 1238, 1239, 1240};
constexpr int16_t kRank3[] = {6,   1542, 1523, 162,  1663, 1664, 463,  266,
                              587, 345,  1202, 1242, 1241, 1243, 1244, 820};
constexpr int16_t kRank4[] = {6,   1523, 1674, 1541, 261, 1245, 245, 1246, 1247, 90,
                              846, 847,  848,  851,  405, 236,  833, 578,  38,   1289};
constexpr int16_t kRank5[] = {1523, 6, 1248, 1249, 1250, 1251, 112, 1290, 1222, 38, 60,   62,   178,  460, 860,
                              1292, 0, 0,    0,    0,    0,    0,   0,    0,    0,  1209, 1280, 1281, 1282};
constexpr int16_t kRank6[] = {7,    1523, 38,  60,  270, 874,  464,  482, 305, 341, 578, 250, 1253, 853,
                              1254, 709,  710, 711, 291, 1256, 1257, 435, 322, 188, 251, 307, 334};
constexpr int16_t kRank7[] = {1255, 709, 710, 711, 435, 339, 291, 1256, 1257, 1258,
                              188,  198, 232, 251, 307, 322, 334, 1226, 1223};
constexpr int16_t kRank8[] = {1679, 1680, 1681, 1682, 1683, 1684, 1685, 1686, 1687, 1688, 1689, 1690, 1691};

// Rank 5 must keep its nine zero entries at 16..24, because DrawListedPrize swaps them for
// kRank5FlagEntries.
static_assert(std::size(kRank0) == 30 && std::size(kRank1) == 30 && std::size(kRank2) == 30);
static_assert(std::size(kRank3) == 16 && std::size(kRank4) == 20 && std::size(kRank5) == 29);
static_assert(std::size(kRank6) == 27 && std::size(kRank7) == 19 && std::size(kRank8) == 13);

// Indexed by rank 0..8, as checked by PickColosseumPrize.
constexpr std::array<std::span<const int16_t>, kColosseumRanks> kPrizeLists{kRank0, kRank1, kRank2, kRank3, kRank4,
                                                                            kRank5, kRank6, kRank7, kRank8};

// Rank 5, entries 16..24: the first item when the flag is set, else the second.
struct FlagEntry {
  int16_t flag, when_set, when_clear;
};
constexpr int kRank5FirstFlagEntry = 16;
constexpr std::array<FlagEntry, 9> kRank5FlagEntries{{
    {184, 1207, 7},
    {185, 91, 3},
    {186, 94, 5},
    {187, 1208, 6},
    {188, 92, 42},
    {2037, 1275, 1248},
    {2038, 1276, 1249},
    {2039, 1277, 1250},
    {2040, 1278, 36},
}};

// A first-time rule: when it holds the prize becomes its item; a rule naming
// a flag needs it clear and sets it when it applies. The rules of a rank
// apply in order, a later one overriding an earlier one.
struct PrizeRule {
  int16_t rank;
  bool (*holds)(const Game& g, int32_t wins);
  int32_t (*item)(const Game& g);
  int16_t flag;  // 0 = none
};

// A recipe counts as known only when its RecipeBook cell is exactly 1, the value LearnRecipe
// writes.
bool RecipeUnknown(const Game& g, int recipe) { return g.party.RecipeBook(recipe, 0) != 1; }

// A rule with flag 0 applies every time its condition holds. The rules for 1750, 1751 and 1752
// stop holding once GiveColosseumPrize has taught the recipe they test for. Rank 8 has no rules.
constexpr std::array<PrizeRule, 18> kPrizeRules{{
    {0, [](const Game& g, int32_t w) { return w >= 1 && RecipeUnknown(g, 15); }, [](const Game&) { return 1750; },
     0},
    {0, [](const Game&, int32_t w) { return w >= 3; }, [](const Game&) { return 1118; }, 2066},
    {1, [](const Game&, int32_t w) { return w >= 2; }, [](const Game&) { return 1118; }, 2067},
    {1, [](const Game& g, int32_t w) { return w >= 4 && RecipeUnknown(g, 30); }, [](const Game&) { return 1751; },
     0},
    {2, [](const Game& g, int32_t w) { return w >= 1 && g.party.JobLevels(0, 34) == 0; },
     [](const Game&) { return 1748; }, 0},
    {2, [](const Game&, int32_t w) { return w == 4; },
     [](const Game& g) { return g.party.LearnedSpells[15] != 0 ? 7 : 916; }, 0},
    {3, [](const Game& g, int32_t w) { return w >= 2 && RecipeUnknown(g, 14); }, [](const Game&) { return 1752; },
     0},
    {3, [](const Game&, int32_t w) { return w >= 6; }, [](const Game&) { return 845; }, 2068},
    {3, [](const Game& g, int32_t w) { return w >= 1 && g.party.LearnedSpells[64] == 0; },
     [](const Game&) { return 1759; }, 0},
    {4, [](const Game&, int32_t w) { return w >= 2; }, [](const Game&) { return 1671; }, 2069},
    {4, [](const Game&, int32_t w) { return w >= 5; }, [](const Game&) { return 839; }, 2070},
    {5, [](const Game& g, int32_t w) { return w >= 3 && g.party.JobLevels(0, 14) == 0; },
     [](const Game&) { return 1749; }, 0},
    {5, [](const Game&, int32_t w) { return w >= 6; }, [](const Game&) { return 96; }, 2071},
    {6, [](const Game&, int32_t w) { return w >= 1; }, [](const Game&) { return 1753; }, 2076},
    {6, [](const Game&, int32_t w) { return w >= 7; }, [](const Game&) { return 559; }, 2072},
    {7, [](const Game&, int32_t w) { return w >= 2; }, [](const Game&) { return 1676; }, 2073},
    {7, [](const Game&, int32_t w) { return w >= 7; }, [](const Game&) { return 715; }, 2074},
    {7, [](const Game&, int32_t w) { return w >= 20; }, [](const Game&) { return 1676; }, 2075},
}};

int32_t DrawListedPrize(Game& g, int rank) {
  const std::span<const int16_t> list = kPrizeLists[static_cast<size_t>(rank)];
  // Every entry of the list is a candidate; an index at or past the end is taken as the last
  // entry.
  const auto k = static_cast<size_t>(RandomBelow(g.rnd, static_cast<int32_t>(list.size())));
  // For example, k = 21 picks kRank5FlagEntries[5]: flag 2037 equal to 1 gives 1275, and any other
  // value gives 1248.
  if (rank == 5 && k >= kRank5FirstFlagEntry && k < kRank5FirstFlagEntry + kRank5FlagEntries.size()) {
    const FlagEntry& e = kRank5FlagEntries[k - kRank5FirstFlagEntry];
    return g.EventFlags[static_cast<size_t>(e.flag)] == 1 ? e.when_set : e.when_clear;
  }
  return list[k < list.size() ? k : list.size() - 1];
}

void ApplyRule(Game& g, const PrizeRule& rule, int32_t wins, int32_t& prize) {
  // A rule with a flag is spent once that flag is nonzero. A rule that holds sets its flag even
  // when a later rule of the same rank replaces its item: rank 7 at 20 wins, with flags 2073..2075
  // clear, ends on 1676 with all three flags set.
  if (rule.flag != 0 && g.EventFlags[static_cast<size_t>(rule.flag)] != 0) return;
  if (!rule.holds(g, wins)) return;
  prize = rule.item(g);
  if (rule.flag != 0) g.EventFlags[static_cast<size_t>(rule.flag)] = 1;
}

}  // namespace

void SpecialEventAction(Game& g, int32_t n) {
  // Codes outside 1..36, and the empty rows 23 and 24, do nothing.
  if (n < 1 || n > static_cast<int32_t>(kSpecialActions.size())) return;
  if (const auto run = kSpecialActions[static_cast<size_t>(n - 1)].run) run(g);
}

int32_t PickColosseumPrize(Game& g) {
  auto& vars = g.GameVars;
  // Once a prize is drawn, the same prize comes back until ColosseumEntry clears PrizeDrawn.
  if (vars[PrizeDrawn] == 1) return vars[DrawnPrize];
  // On entry ColosseumPrize holds the rank; it is cleared below, and ColosseumResult then writes
  // the returned item into it.
  const int32_t rank = vars[ColosseumPrize];
  // A rank outside 0..8 yields 2 with no draw and no rule.
  int32_t prize = 2;
  // The record is read only for a rank the lists know.
  if (rank >= 0 && rank < kColosseumRanks) {
    const int32_t wins = g.play.ColosseumWins[static_cast<size_t>(rank)];
    prize = DrawListedPrize(g, rank);
    // The rules are checked in table order, so among the rank's rules that hold, the last one's
    // item stands. Example: rank 0 at 3 wins, with recipe 15 known and flag 2066 clear: the first
    // rule fails, and the second gives 1118 and sets 2066.
    for (const PrizeRule& rule : kPrizeRules) {
      if (rule.rank == rank) ApplyRule(g, rule, wins, prize);
    }
  }
  vars[DrawnPrize] = prize;
  vars[ColosseumPrize] = 0;
  vars[PrizeDrawn] = 1;
  return prize;
}

}  // namespace qrzt
