// The fighters' statuses: the status numbers, and the table of every
// fighter's statuses, which the battle sets and counts down, the party
// keeps between battles (its rows are the party's), the party rules cure
// and read, the field's steps hurt by, and the party's sprites show. It lies
// below every layer that reads it.
#pragma once

#include <cstdint>

#include "frame/tables.h"

namespace qrzt {

// The battle's fighter slots: 0..3 the party's rows, 4..11 the enemies.
constexpr int kFighters = 12;

// A status or battle counter that stays until it is cured or the battle
// ends; below it the value counts down.
constexpr int16_t kLasting = 20000;

// Status numbers of FighterStatus (fighter x status 0..99). A value of 0 is
// off, 1..19999 ticks left, 20000 lasting, 20000 + k a lasting coded value.
// Every subsystem names statuses through this one enum.
enum Status : int {
  StatusRegen = 1,  // the periodic healing action 7 runs while set
  StatusBerserk = 2,
  StatusFloat = 3,  // hovers: counts as creature family 1
  StatusStop = 4,
  StatusFrozen = 5,           // cannot act; fire thaws, a landed blow shatters it
  StatusBurning = 6,          // cold puts it out
  StatusMagicBarrier = 7,     // halves magic hits
  StatusPhysicalBarrier = 8,  // halves evadable physical hits
  StatusDeflect = 9,
  StatusEffectShield = 10,        // immune to effect attributes 51 and 55
  StatusElementShieldFirst = 11,  // 11..13: elements 1..3 nulled
  StatusImmunity = 14,
  StatusGuardStance = 15,  // 20016: a stance that adds 30 to defence
  StatusMagicStance = 16,  // halves the magic defence that counts
  StatusLevelOne = 17,
  StatusStunned = 18,     // cannot act while it counts
  StatusImage = 19,       // 20000 + n: the next n + 1 physical hits miss
  StatusAutoStrike = 20,  // every turn starts with action 1709
  StatusSlow = 21,
  StatusHaste = 22,
  StatusBlade = 24,
  StatusWard = 25,
  StatusControlLink = 26,  // with 27 and 28 on a commanded enemy
  StatusControlGroup = 27,
  StatusControlTarget = 28,
  StatusHeld = 29,  // cannot act
  StatusHelper = 30,
  StatusPoison = 31,
  StatusSilence = 32,
  StatusSleep = 33,  // cannot act; a landed blow wakes
  StatusBlind = 34,
  StatusConfusion = 35,
  StatusParalysis = 36,  // cannot act
  StatusPetrify = 37,
  StatusLevelDrain = 38,  // the level bonus drops every 50 frames
  StatusShrunk = 39,
  // Drawn changed; no defence and half magic defence, attacks become
  // action 18, actions and commands marked for it are sealed.
  StatusChangedForm = 40,
  StatusUndead = 41,           // healing turns against it, as against creature family 3
  StatusActionCountdown = 42,  // action 19 when it runs out
  StatusHpDrain = 43,          // 1 HP every third frame, down to 1
  StatusMpDrain = 44,          // 1 MP every tenth frame
  StatusHelperTimer = 45,
  StatusMpRegen = 46,      // the periodic action 5 runs while set
  StatusCommandLock = 47,  // commands other than 1 and 2 are unusable
  StatusNoDefence = 49,
  StatusMagicNull = 50,           // positive magic and plain amounts do nothing
  StatusElementNulledFirst = 61,  // 61..69: element 1..9 nulled
  StatusElementWeakFirst = 71,    // 71..79: weakness to element 1..9
  StatusVulnerable = 81,
  StatusNonElementalNull = 82,  // hits without an element do nothing
};
constexpr int kStatusCount = 100;

struct StatusState {
  // Fighter by status: 0 off, 1..19999 ticks left, 20000 and above lasting.
  // Outside battle the party's rows keep their statuses and the enemies'
  // rows those of the last battle.
  Table2<int16_t, kFighters, kStatusCount> FighterStatus;
};

}  // namespace qrzt
