// The forms that the seventh chapter's maps (and the sixth chapter's last
// ones) share: the eight dragons and the job the last of them gives, the
// guardians' seal tokens, the blink of a thing flickering in or out, objects
// larger than a cell, the two-cell door, and the chests that hold gold or a
// monster. Each form writes its events and commands at the writer's counter
// as the maps' tables lay them out, so a map block names the form instead of
// repeating it.
#pragma once

#include <cstdint>
#include <string_view>

#include "scripts/eight_dragons.h"
#include "scripts/script_writer.h"

namespace qrzt::chapter7 {

// The seal token: a guardian beaten adds one to the condition counter and
// one token; a seal passed or a weapon taken spends one of each.
inline constexpr int32_t kSealToken = 11;
// A two-cell door's looks, upper and lower half.
inline constexpr int16_t LookDoorUpper = 1116;
inline constexpr int16_t LookDoorLower = 1117;
// A cell the party may always enter, whatever its tile.
inline constexpr int16_t LookWalkable = 1051;

// One of the eight dragons: a wandering walker (slot 1, move type 1) of its
// look on layer 0 of its cell, whose event fights it and sets its flag;
// event + 1 covers the cell on layer 1 (examined, no commands) once the flag
// is set, under condition c (written here). The battle's music is the
// field's when keeps_field_music (cleared before the fight, set after).
struct EightDragon {
  int32_t event;
  int32_t x, y;
  int16_t look;
  int32_t formation;
  int32_t flag;
  int32_t condition;
  bool keeps_field_music = false;
};
// The dragon's events and commands from the counter: the input held, the
// dragon's roar, the battle, its flag; when the seven others were beaten at
// map entry, the shard's three lines, the leader restored and the fanfare of
// the job; last the input released.
void EightDragonBattle(ScriptWriter& w, const EightDragon& d);

// A guardian's seal token gained (the counter up, the token added), and one
// spent.
void GainSealToken(ScriptWriter& w);
void SpendSealToken(ScriptWriter& w);

// A pass of a blink: the flag set to first, a wait, the flag set to the
// other value, a wait (the waits before the values when wait_first); the
// value written last is the one that stays.
struct BlinkForm {
  int32_t wait = 3;
  int32_t first = 0;
  bool wait_first = false;
};
void BlinkPass(ScriptWriter& w, int32_t flag, BlinkForm form = {});
// passes passes of the blink, one after another.
void Blink(ScriptWriter& w, int32_t flag, int32_t passes, BlinkForm form = {});

// An object of width x height cells whose top-left look is look: event
// first + width*r + c on cell (x + c, y + r) of layer 0 with look
// look + c + 25*r (the object sheet has 25 cells a row), its trigger and,
// when above 0, its passage; no commands.
void ObjectCells(ScriptWriter& w, int32_t first, int32_t x, int32_t y, int32_t width, int32_t height, int16_t look,
                 int16_t trigger, int16_t passage = 0);
// A two-cell door on layer 0: event upper on (x, y) and lower on (x, y + 1),
// examined, no commands.
void TwoCellDoor(ScriptWriter& w, int32_t upper, int32_t lower, int32_t x, int32_t y);

// A chest of gold on (x, y): events e and e + 1 as a treasure pair, the
// gold, its flag, the jingle and the message naming the amount (last);
// condition c, the flag set, written here.
void GoldChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t amount, int32_t flag, int32_t c);
// A chest with a monster on (x, y): events e and e + 1 as a treasure pair;
// the input held, the message, the battle, the flag and the input released
// (last); condition c, the flag set, written here. No item.
void MonsterChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t formation, int32_t flag, int32_t c,
                  std::string_view message);

}  // namespace qrzt::chapter7
