// The special actions of the special-action command: one-off story effects
// (vehicles parked at story places, countdowns, cleared tiles, an item
// topped up, screens opened) and the steps of a colosseum visit (entry,
// battle, result, prize), with the draw of the colosseum prize.
#pragma once

#include <cstdint>

namespace qrzt {

struct Game;

// The special actions by number, as the special-action command's argument
// gives them; the table in special_actions.cpp holds one row per code.
// Vehicle 1 is the ship, 3 the riding bird, 4 the airship. An "after the
// warp" action leaves the vehicle change to the field, which makes it while
// the next warp's wipe hides the map.
enum SpecialAction : int32_t {
  SpecialParkBirdAt109 = 1,        // the riding bird parked on map 109 at (44, 22)
  SpecialStartCountdown30 = 2,     // the countdown set to kCountdown30Minutes
  SpecialReturnToTitle = 3,        // the title's start, the battle variables and the held music cleared
  SpecialStopCountdown = 4,        // the countdown set to 0
  SpecialParkAirshipAt114 = 5,     // the airship parked on map 114 at (39, 23), or (38, 23) beside the bird
  SpecialParkAirshipAt123 = 6,     // the airship parked on map 123 at (39, 24)
  SpecialLandAfterWarp = 7,        // after the warp: on foot, the airship's height reset
  SpecialAirshipAfterWarp = 8,     // after the warp: in the airship, high
  SpecialClearEventsAt23x12 = 9,   // the events of (23, 12) and (23, 13) cleared on every layer
  SpecialParkAirshipAt134 = 10,    // the airship parked on map 134 at (34, 69)
  SpecialClearEventsAt20x26 = 11,  // the events of (20, 26) cleared on every layer
  SpecialClearEventsAhead = 12,    // the events of the tile the leader faces cleared on every layer
  SpecialRefillItem899 = 13,       // item 899 topped up to 5
  SpecialCounterUp = 14,           // the condition counter raised by one
  SpecialCounterDown = 15,         // the condition counter lowered by one
  SpecialWalkAfterWarp = 16,       // after the warp: on foot
  SpecialShipAfterWarp = 17,       // after the warp: on the ship
  SpecialOpenRenameMenu = 18,      // the renaming menu opened
  SpecialLearnTechnique0 = 19,     // technique 0 learned
  SpecialParkAirshipAt1001 = 20,   // the airship parked on map 1001 at (86, 39)
  SpecialBirdAfterWarp = 21,       // after the warp: on the riding bird
  SpecialParkBirdAt134 = 22,       // the riding bird parked on map 134 at (43, 22), or (44, 22) beside the airship
  SpecialNothing23 = 23,           // nothing
  SpecialNothing24 = 24,           // nothing
  SpecialStartCountdown20 = 25,    // the countdown set to kCountdown20Minutes
  SpecialToggleCountdownPause = 26,  // the countdown (and the deferred picture) paused or resumed
  SpecialRequestPicture1 = 27,       // picture 1 asked for
  SpecialRequestPicture2 = 28,       // picture 2 asked for
  SpecialResetPuzzleSwitches = 29,   // every puzzle switch off
  SpecialMarkGameCleared = 30,       // the game marked as finished
  SpecialColosseumEntry = 31,        // the match cleared and the fighter choice opened
  SpecialColosseumBattle = 32,       // the rank's battle armed, or the event on at command 100
  SpecialColosseumResult = 33,       // the prize drawn, or the event on at command 90
  SpecialGiveColosseumPrize = 34,    // the prize given; the special prizes go on at 110, 150 or 180
  SpecialNormalMapDraw = 35,         // the map drawn as usual again
  SpecialOpenFieldMenu = 36,         // the field menu opened, the input released
};

// Runs special action n (1..36); 23, 24 and every other number do nothing.
void SpecialEventAction(Game& g, int32_t n);

// The prize of the colosseum rank won (ColosseumPrize): drawn once per
// visit from the rank's list, replaced by a first-time reward where the
// record at the rank calls for one; item 2 for a rank outside 0..8.
int32_t PickColosseumPrize(Game& g);

}  // namespace qrzt
