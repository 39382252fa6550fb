// Resistances: what a fighter's worn items, abilities, enemy row and
// current statuses make of its resistance to a numbered attribute, how
// elemental affinities combine, and the percentage roll of an effect
// against a resistance.
//
// Attributes: 2, 4, 5, 6, 21 and 31..42 the statuses of those numbers;
// 51..56 effect attributes without a status; 61..69 the elements 1..9
// (attribute 60 + element). For an element the value is an Affinity code,
// for every other attribute a percentage taken off an effect's chance.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

enum Affinity : int32_t {
  AffinityNeutral = 0,
  AffinityWeak = 1,
  AffinityNull = 2,
  AffinityHalve = 3,
  AffinityAbsorb = 4,
};

// Elements 1..9: the element flags of a hit and the element columns of the
// tables; the resistance attribute of element e is 60 + e.
enum Element : int32_t {
  ElementFire = 1,
  ElementCold = 2,
  ElementThunder = 3,
  ElementWind = 4,
  ElementWater = 5,
  ElementEarth = 6,
  ElementHoly = 7,
  ElementDark = 8,
  ElementPoison = 9,
};
constexpr int32_t kElementAttributeBase = 60;
constexpr int32_t ElementAttribute(int32_t element) { return kElementAttributeBase + element; }

// The fighter's (0..11) resistance percentage, or for 61..69 its Affinity
// code. Reads only.
int32_t GetResistValue(const Game& g, int32_t fighter, int32_t attribute);

// Merges an added affinity code into the current one; an added code
// outside 1..4 leaves the current one.
int32_t CombineAffinity(int32_t current, int32_t added);

// One roll of an effect's chance (a percentage) against the resistance.
// Mode 0: 1 when the effect lands. Mode m above 0 (the chance is divided by
// m): 1 when the target resisted. One draw, made before the resistance is
// read.
int16_t RollAgainstResistance(Game& g, int32_t fighter, int32_t attribute, int32_t chance, int32_t mode);

}  // namespace qrzt
