// The idioms that the maps of more than one chapter write: a flag (or a
// sprite) that blinks, a chest with a monster inside, a chest of gold, a
// two-cell door, the guardians' seal token, the story members' looks and the
// unseen knight's trial. Each writes its events and commands at the writer's
// counter as the maps' tables lay them out, with its variants as named
// options, so that a map block names the idiom instead of repeating it; a
// chapter's own files keep what only that chapter writes.
#pragma once

#include <cstdint>
#include <string_view>

#include "events/treasure.h"
#include "scripts/script_writer.h"

namespace qrzt {

// How a thing blinks. A pass writes the first value and then the other, each
// write with a wait of `wait` frames after it (before it when wait_first);
// the value written last is the one that stays. When chained, the first
// command of each write and its wait runs in the same frame as the second.
// A closing write ends the blink with one more write of the first value and
// its wait.
struct BlinkForm {
  int32_t wait = 3;
  int32_t first = 0;
  bool wait_first = false;
  bool chained = false;
  bool closing_write = false;
};
// A flag that blinks: passes passes of the form (four commands a pass).
void Blink(ScriptWriter& w, int32_t flag, int32_t passes, BlinkForm form = {});
// The same with two commands in place of the flag's two values (form.first
// is not read): a pass writes first, then second.
void Blink(ScriptWriter& w, const ScriptCommand& first, const ScriptCommand& second, int32_t passes,
           BlinkForm form = {});

// What a monster chest holds and how its commands run: with no item the
// battle sets the flag; with one, the treasure builders' find follows the
// battle, and the input is released after the find (last) or, when
// unlock_first, before it (the find's message ends the event). The message
// comes before the input is held when message_first. The chest's looks are
// those of a plain chest unless named.
struct MonsterChestForm {
  int32_t item = 0;
  bool message_first = false;
  bool unlock_first = false;
  TreasureLooks looks{LookChestClosed, LookChestOpened};
};
// A chest with a monster on (x, y): the closed event e, examined, whose
// commands hold the input, show the message, force the battle with the
// formation and then set the flag or find the item; the opened event e + 1
// on layer 1 while condition c (the flag set, written here) holds.
void MonsterChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t formation, int32_t flag, int32_t c,
                  std::string_view message, MonsterChestForm form = {});

// A chest of gold on (x, y): events e and e + 1 as a treasure pair, the
// gold, its flag, the jingle and the message naming the amount (last);
// condition c, the flag set, written here.
void GoldChest(ScriptWriter& w, int32_t e, int32_t x, int32_t y, int32_t amount, int32_t flag, int32_t c);

// A two-cell door's looks, upper and lower half.
inline constexpr int16_t LookDoorUpper = 1116;
inline constexpr int16_t LookDoorLower = 1117;
// A two-cell door on layer 0: event upper on (x, y) and lower on (x, y + 1),
// examined, no commands.
void TwoCellDoor(ScriptWriter& w, int32_t upper, int32_t lower, int32_t x, int32_t y);

// The guardians' seal token (key item 11): a guardian beaten adds one to the
// condition counter and one token; a seal passed or a weapon taken spends
// one of each.
inline constexpr int32_t kSealToken = 11;
void GainSealToken(ScriptWriter& w);
void SpendSealToken(ScriptWriter& w);

// The looks of story members 1..4 as walkers.
inline constexpr int16_t kMemberLooks[4] = {65, 13, 39, 6};

// The unseen knight who keeps a crystal fragment, met in the hall of graves
// (729) or, once the worlds are one, on the hilltop by the hall of seals
// (963, 964), and only once in a game: his challenge, the fight with the
// formation, and the job he hands over; 33 commands from the counter, the
// last one ending the event.
void TheKnight(ScriptWriter& w, int32_t formation);

}  // namespace qrzt
