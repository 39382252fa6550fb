// Standard MIDI files: read for the player and for checking, written for the
// looping copy of a track and for the sample data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// A standard MIDI file held as events with absolute ticks, for checking and
// rewriting a file (the looping copy of a track, the sample data).
struct MidiEvent {
  uint32_t tick = 0;
  // The status byte and its data; a meta event is FF, type, then its data
  // (the length is written from the data); a system-exclusive event is F0 or
  // F7 followed by its data.
  std::vector<uint8_t> bytes;
};

struct MidiSong {
  uint16_t format = 1;
  uint16_t division = 480;                     // ticks per quarter note
  std::vector<std::vector<MidiEvent>> tracks;  // in tick order, without end-of-track events
  uint32_t end_tick = 0;                       // the last end-of-track of any track
};

// Parses a standard MIDI file (format 0 or 1, ticks per quarter note);
// throws FileError naming `name` and what is wrong.
MidiSong ParseMidi(std::span<const uint8_t> bytes, const std::string& name);
// Writes a format 0 or 1 file; every track ends at song.end_tick (or at its
// last event, when that is later).
std::vector<uint8_t> WriteMidi(const MidiSong& song);

}  // namespace platform
