// Treasure and item-get builders. PlaceTreasure turns a tile into a chest
// (or a hidden item, a fixed object, a vanishing chest or a recipe) that
// gives its contents once: the closed event e on layer 0 runs the four
// item-get commands, which set the treasure's flag; the flag's condition
// then brings out the opened event e + 1 on layer 1, which runs nothing.
// The item-get builders are also called directly for items handed over in
// conversations. None of them changes the caller's command counter: the
// caller moves it past the four commands i .. i + 3.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

enum TreasureKind : int32_t {
  TreasureChest = 0,
  TreasureHidden = 1,
  TreasureChestAlt = 2,
  TreasureFixed = 3,
  TreasureVanishing = 4,
  TreasureRecipe = 5,
};

// The treasure jingle.
constexpr int16_t kTreasureSound = 806;

// The looks of a kind's two events: the closed one on layer 0 and the
// opened one on layer 1.
struct TreasureLooks {
  int16_t closed, opened;
};
// The looks of a kind 0..5; {0, 0} for any other kind.
TreasureLooks TreasureLooksOf(int32_t kind);

// Events e and e + 1 (e + 1 at most 499) on tile (x, y), the contents (an
// item id, or for a recipe its number), flag f, commands i .. i + 3,
// condition c, and the kind; any other kind places nothing.
void PlaceTreasure(Game& g, int32_t e, int32_t x, int32_t y, int32_t item, int32_t f, int32_t i, int32_t c,
                   int32_t kind);

// Commands i .. i + 3 (item, flag, jingle, message; the event ends after the
// message) and condition c: flag f set.
void AddItemGetCommands(Game& g, int32_t item, int32_t f, int32_t i, int32_t c);
// The same, with the message linked on to i + 4.
void AddItemGetCommandsOpen(Game& g, int32_t item, int32_t f, int32_t i, int32_t c);
// Commands i .. i + 3 that teach recipe r (0..99), and condition c.
void AddRecipeGetCommands(Game& g, int32_t r, int32_t f, int32_t i, int32_t c);

}  // namespace qrzt
