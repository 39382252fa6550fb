// The forms that the seventh chapter's maps share: the eight dragons and the
// job the last of them gives, and objects larger than a cell. Each form
// writes its events and commands at the writer's counter as the maps' tables
// lay them out, so a map block names the form instead of repeating it; the
// idioms other chapters write too are in scripts/idioms.h.
#pragma once

#include <cstdint>

#include "scripts/eight_dragons.h"
#include "scripts/script_writer.h"

namespace qrzt::chapter7 {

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

// An object of width x height cells whose top-left look is look: event
// first + width*r + c on cell (x + c, y + r) of layer 0 with look
// look + c + 25*r (the object sheet has 25 cells a row), its trigger and,
// when above 0, its passage; no commands.
void ObjectCells(ScriptWriter& w, int32_t first, int32_t x, int32_t y, int32_t width, int32_t height, int16_t look,
                 int16_t trigger, int16_t passage = 0);
}  // namespace qrzt::chapter7
