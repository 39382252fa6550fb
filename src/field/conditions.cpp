/*
 * Decides whether an event's condition chain holds by walking ConditionTable entries from a start
 * index and testing each by its kind against flags, learned spells, gold, inventory, walker
 * positions, vehicle, floor switches or map tiles. Each entry's argument is read from
 * ConditionText with Val, and a walker argument is first cut into three fields with Mid. The
 * switch-pattern kind goes through CheckSwitchPuzzle, which compares PuzzleSwitches with one of
 * four fixed on-lists.
 */
#include "field/conditions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "frame/game.h"

namespace qrzt {

namespace {

// Only space and tab are skipped; any other character, a newline included, ends Val's reading, so
// such a text reads as 0.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The cells of each switch pattern that must be on; every other cell of
// 1..28 must be off.
constexpr std::array<std::array<int8_t, 12>, 4> kSwitchPatterns{{
    {1, 4, 5, 7, 9, 12, 15, 16, 20},
    {2, 5, 6, 8, 11, 16, 21, 25, 28},
    {14, 17, 18, 22, 24, 25, 27},
    {3, 6, 7, 10, 13, 15, 17, 19, 23, 24, 26},
}};

// Characters first .. first + length - 1 (1-based) of a text, as Mid$ cuts them.
std::string_view Mid(std::string_view s, size_t first, size_t length) {
  // A start past the end gives an empty text, which Val reads as 0: Mid("ab", 4, 2) is empty.
  if (first > s.size()) return {};
  // substr cuts the length short at the end of the text: Mid("03,1", 4, 2) gives "1".
  return s.substr(first - 1, length);
}

// The test of one entry: true when it holds.
bool ConditionHolds(const Game& g, int c) {
  const FieldState& f = g.field;
  const std::string& text = f.ConditionText[static_cast<size_t>(c)];
  switch (f.ConditionTable.ConditionKind(c)) {
    case CondFlagSet: {
      const int32_t n = Val(text);
      return n >= 0 && n < static_cast<int32_t>(g.EventFlags.size()) && g.EventFlags[static_cast<size_t>(n)] != 0;
    }
    case CondFlagClear: {
      const int32_t n = Val(text);
      // Any value other than 1 counts as clear, so a flag holding 2 passes this test.
      return n >= 0 && n < static_cast<int32_t>(g.EventFlags.size()) && g.EventFlags[static_cast<size_t>(n)] != 1;
    }
    case CondSpellLearned: {
      const int32_t n = Val(text);
      const auto& spells = g.party.LearnedSpells;
      return n >= 0 && n < static_cast<int32_t>(spells.size()) && spells[static_cast<size_t>(n)] != 0;
    }
    case CondGoldAtLeast: return g.play.PlayRecord[0] >= Val(text);
    case CondGoldAtMost: return g.play.PlayRecord[0] <= Val(text);
    case CondItemOwned: {
      const int32_t n = Val(text);
      return InventoryTable::InBounds(n, 1) && g.inventory.Inventory.Count(n) > 0;
    }
    case CondCounterSet: return g.GameVars[ConditionCounter] != 0;
    case CondWalkerAt: {
      // The argument holds the slot in characters 1-2, X in 4-5 and Y in 7-8: "03,12,07" holds
      // when walker slot 3 stands at (12, 7).
      const int32_t slot = Val(Mid(text, 1, 2));
      if (slot < 0 || slot >= kWalkerSlots) return false;
      return f.WalkerTable.X(slot) == Val(Mid(text, 4, 2)) && f.WalkerTable.Y(slot) == Val(Mid(text, 7, 2));
    }
    case CondVehicle: return g.GameVars[Vehicle] == Val(text);
    case CondSwitchPattern: return CheckSwitchPuzzle(g, Val(text)) == 1;
    case CondChip105Present: {
      const auto& tiles = f.MapTiles.data;
      return std::find(tiles.begin(), tiles.end(), int16_t{105}) != tiles.end();
    }
    // A kind without a test never fails, so it never ends the chain early.
    default:  // 9 and every kind without a test
      return true;
  }
}

}  // namespace

int32_t Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Capping at one past the largest int32 keeps long digit runs from overflowing and lets
    // "-2147483648" come out exact, while "99999999999" is clamped to 2147483647.
    v = std::min<int64_t>(v * 10 + (text[i] - '0'), int64_t{std::numeric_limits<int32_t>::max()} + 1);
  }
  if (negative) v = -v;
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int16_t CheckSwitchPuzzle(const Game& g, int32_t pattern) {
  if (pattern < 1 || pattern > 4) return 0;
  // Index 0 is unused so that cell numbers 1..28 index the array directly.
  std::array<int16_t, 29> wanted{};
  for (const int8_t cell : kSwitchPatterns[static_cast<size_t>(pattern - 1)]) {
    if (cell > 0) wanted[static_cast<size_t>(cell)] = 1;
  }
  const auto& cells = g.field.PuzzleSwitches;
  for (size_t cell = 1; cell <= 28; ++cell) {
    // One extra cell on or one wanted cell off is enough to fail the pattern.
    if (cells[cell] != wanted[cell]) return 0;
  }
  return 1;
}

int16_t TestEventCondition(const Game& g, int32_t first) {
  const ConditionTableT& t = g.field.ConditionTable;
  int32_t c = first;
  // A chain visits each entry at most once; a longer walk is a circle.
  for (int visited = 0; visited < kConditionCount; ++visited) {
    // An index off the table ends the walk as a failure.
    if (c < 0 || c >= kConditionCount) return 1;
    // A kind-0 entry ends the chain with every earlier entry holding, so a chain starting at one
    // passes.
    if (t.ConditionKind(c) == 0) return 0;
    if (!ConditionHolds(g, c)) return 1;
    c = t.ConditionNext(c);
    // A link of 0 ends the chain, so entry 0 can be tested only as the start.
    if (c == 0) return 0;
  }
  // After kConditionCount steps without an end, the links must have returned to an entry already
  // visited.
  return 1;
}

}  // namespace qrzt
